// The window's commands as a user drives them: typing into the edits,
// clicking the buttons and the link, picking from the lists, and reading and
// closing the message boxes that come up.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <stdexcept>
#include <vector>

#include "desktop_link.hpp"
#include "event_wait.hpp"
#include "locale_formats.hpp"
#include "main_window.hpp"
#include "modal.hpp"
#include "named_case.hpp"
#include "window_fixture.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

using testing_support::WindowControls;

using testing_support::WhenMessageBoxShows;

// An index outside the model gives an empty string rather than a failure, so tests that read far
// down the schedule assert the row count first.
QString Cell(const MainWindow& window, int row, int column) {
    const WindowControls ui{window};
    return ui.scheduleGrid->model()->index(row, column).data().toString();
}

// The five texts come in heading order, so element 4 of the result is the payment date.
QStringList RowTexts(const MainWindow& window, int row) {
    QStringList texts;
    for (int column = 0; column < 5; ++column) texts << Cell(window, row, column);
    return texts;
}

QStringList SummaryTexts(const MainWindow& window) {
    const WindowControls ui{window};
    QStringList texts;
    // This order is the one that the expected lists in the tests follow. Tests also compare the
    // whole list before and after a failed calculation, so a label left out here would go
    // unchecked there.
    for (const QLabel* label : {ui.totalInterestLine, ui.totalPrincipalLine, ui.totalPeriodsLine, ui.paymentLine,
                                ui.loanStartLine, ui.payOffLine})
        texts << label->text();
    return texts;
}

// Adds the gestures of a user to the active window that the base fixture provides. The tests read
// results back through the free functions above, which take the window and look up its controls
// themselves.
class WindowCommands : public testing_support::ActiveWindow {
protected:
    // Clears an edit as a user would (select all, delete), then types.
    void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::TabFocusReason);
        // Tab focus selects the text only when the focus really arrives; an edit that already had
        // it needs Ctrl+A.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // Needed for an empty text: keyClicks then sends nothing, and the old text would stay.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        // Catches keys that the edit refused or changed. A failure here leaves only this function,
        // and the calling test runs on.
        ASSERT_EQ(edit->text(), text);
    }

    // Fixing the start makes the expected dates independent of the day on which the tests run; the
    // lists otherwise stand at the current month and year.
    void StartIn(const QString& month, const QString& year) {
        Pick(ui.startMonthList, month);
        Pick(ui.startYearList, year);
    }

    void ClickCalculate() { QTest::mouseClick(ui.calculateButton, Qt::LeftButton); }

    // Clicks Calculate and returns the text of the message box it brings up
    // ("" when none comes), closing the box with Enter.
    QString ClickCalculateExpectingMessage() {
        QString caption, text;
        int buttons = 0;
        // Armed before the click, because the results are read as soon as the click returns: the
        // box has to open, be read and be closed while the click is still being handled. The
        // handler writes to locals of this function, so it must not run later than that.
        auto outcome = WhenMessageBoxShows(
            [&](QMessageBox& box) {
                caption = box.windowTitle();
                text = box.text();
                buttons = static_cast<int>(box.buttons().size());
            },
            Qt::Key_Return);
        ClickCalculate();
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. A missing box therefore fails the test and still gives "".
        EXPECT_TRUE(outcome->shown);
        EXPECT_TRUE(outcome->closedByKey);
        EXPECT_EQ(caption, QStringLiteral("Quillaro"));
        EXPECT_EQ(buttons, 1);
        // The focus comes back once the window is active again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));
        return text;
    }

    // Gives the object name, such as "EditAmount" or "ButtonCalculate". The fallback keeps a null
    // focus widget from crashing the test and makes the failed comparison readable.
    QString FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }
};

TEST_F(WindowCommands, CreationWritesTheHeadingsWidthsAndTodaysMonthAndYear) {
    const QStringList headings = {"Period", "Interest Paid", "Principal Paid", "Remaining Balance", "Payment Date"};
    const int widths[] = {45, 100, 100, 105, 100};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(ui.scheduleGrid->model()->headerData(column, Qt::Horizontal).toString(), headings[column]);
        EXPECT_EQ(ui.scheduleGrid->columnWidth(column), widths[column]);
    }
    const QDate today = QDate::currentDate();
    // QDate counts months from 1 and the list from 0: March is month 3 and item 2.
    EXPECT_EQ(ui.startMonthList->currentIndex(), today.month() - 1);
    // The years run from twenty before today's to ten after it. In 2024 item 0 is 2004, item 20 is
    // 2024 and item 30 is 2034.
    ASSERT_EQ(ui.startYearList->count(), 31);
    for (int item = 0; item < 31; ++item)
        EXPECT_EQ(ui.startYearList->itemText(item), QString::number(today.year() - 20 + item));
    EXPECT_EQ(ui.startYearList->currentIndex(), 20);
    EXPECT_EQ(ui.periodicityList->currentText(), QStringLiteral("Monthly"));
    // The grid has four rows before any schedule is in it; BeforeAnySuccessLeavesTheEmptyGrid
    // counts on the same number.
    EXPECT_EQ(ui.scheduleGrid->model()->rowCount(), 4);
}

// Nothing is typed, so this also pins the entry that the window starts with: 150000 over 10 years
// at 7 percent, paid monthly.
TEST_F(WindowCommands, DefaultEntryFillsOneRowPerMonthAndTheSummary) {
    StartIn("Jan", "2024");
    ClickCalculate();
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 120);  // with the heading row, 121
    // One month's interest is 150,000 × 0.07 / 12 = 875.00. The payment of 1,741.63 leaves 866.63
    // for the principal, and 150,000 less that is 149,133.37.
    EXPECT_EQ(RowTexts(window, 0), (QStringList{"1", "$875.00", "$866.63", "$149,133.37", "Jan, 2024"}));
    // Each amount is rounded for display on its own, so a row need not add up to the cent: 869.94
    // and 871.68 make 1,741.62, one cent below the payment shown.
    EXPECT_EQ(RowTexts(window, 1), (QStringList{"2", "$869.94", "$871.68", "$148,261.69", "Feb, 2024"}));
    // Row 117 is period 118, and 117 months after January 2024 is October 2033.
    EXPECT_EQ(RowTexts(window, 117), (QStringList{"118", "$30.13", "$1,711.50", "$3,453.01", "Oct, 2033"}));
    EXPECT_EQ(RowTexts(window, 119), (QStringList{"120", "$10.10", "$1,731.53", "$0.00", "Dec, 2033"}));
    // The total interest comes from unrounded payments: 120 × 1,741.63 − 150,000 would give
    // 58,995.60, not 58,995.26.
    EXPECT_EQ(SummaryTexts(window),
              (QStringList{"Total Interest: $58,995.26", "Total Principal: $150,000.00", "Total Periods: 120",
                           "Payment Per Period: $1,741.63", "Loan Start: Jan, 2024", "Pay-off Date: Dec, 2033"}));
    // The entry and the selections stay as they were.
    EXPECT_EQ(ui.amountEdit->text(), QStringLiteral("150000"));
    EXPECT_EQ(ui.startMonthList->currentText(), QStringLiteral("Jan"));
    EXPECT_EQ(ui.startYearList->currentText(), QStringLiteral("2024"));
}

TEST_F(WindowCommands, AnnualPaymentsGiveTenRows) {
    StartIn("Jan", "2024");
    Pick(ui.periodicityList, "Annually");
    ClickCalculate();
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 10);
    // A whole year's interest, 150,000 × 0.07 = 10,500.00, is due in the first row, and the dates
    // step by a year, so the tenth row falls in January 2033.
    EXPECT_EQ(RowTexts(window, 0), (QStringList{"1", "$10,500.00", "$10,856.63", "$139,143.37", "Jan, 2024"}));
    EXPECT_EQ(RowTexts(window, 9), (QStringList{"10", "$1,397.16", "$19,959.46", "$0.00", "Jan, 2033"}));
    EXPECT_EQ(ui.paymentLine->text(), QStringLiteral("Payment Per Period: $21,356.63"));
}

TEST_F(WindowCommands, HundredYearsMonthlyGiveTwelveHundredRows) {
    // Starting in December makes the second payment cross into a new year. The last row lies 1,199
    // months on, which is 99 years and 11 months, in November 2124.
    StartIn("Dec", "2024");
    Type(ui.lengthEdit, "100");
    ClickCalculate();
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 1200);
    EXPECT_EQ(Cell(window, 1199, 0), QStringLiteral("1200"));
    EXPECT_EQ(Cell(window, 1199, 4), QStringLiteral("Nov, 2124"));
    EXPECT_EQ(ui.totalInterestLine->text(), QStringLiteral("Total Interest: $900,978.06"));
    EXPECT_EQ(ui.scheduleGrid->rowHeight(1199), 24);
    // The view may lay out its scroll bar only after the click has returned, so the test waits for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.scheduleGrid->verticalScrollBar()->isVisible(); }, kEventTimeoutMs));
}

TEST_F(WindowCommands, ShorterScheduleLeavesNothingOfTheLongerOne) {
    StartIn("Jan", "2024");
    ClickCalculate();
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 120);
    // The view is left at the end of the long schedule, so that a scroll position kept from it
    // would show up in the check of the scroll bar below.
    ui.scheduleGrid->scrollToBottom();
    Type(ui.lengthEdit, "1");
    ClickCalculate();
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 12);
    // Row 12 would be the thirteenth. An invalid index proves that the row is gone and not merely
    // blank.
    EXPECT_FALSE(ui.scheduleGrid->model()->index(12, 0).isValid());
    EXPECT_EQ(RowTexts(window, 11)[4], QStringLiteral("Dec, 2024"));
    // Twelve rows of 24 pixels fit the grid: nothing left to scroll to.
    QScrollBar* scrollBar = ui.scheduleGrid->verticalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scrollBar->isVisible() && scrollBar->maximum() == 0; }, kEventTimeoutMs));
    EXPECT_EQ(ui.totalPeriodsLine->text(), QStringLiteral("Total Periods: 12"));
}

// One entry that the window must refuse, with the message it gives and the edit it points to. The
// name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct Rejection {
    const char* name;
    const char* amount;
    const char* length;
    const char* interest;
    const char* message;
    const char* focus;
    const char* selected;  // the text the focused edit has selected
};

// The fields are checked in the order amount, length, interest, and the first bad one is named:
// the first case has three bad fields and LengthBeforeInterest has two. A trailing blank ("10 ")
// and a fraction in the interest ("7.5") are refused, as is 101, one above the highest length that
// another test accepts.
const Rejection kRejections[] = {
    {"AllBadNamesTheAmount", "abc", "x", "7.5", "Loan amount is not valid.", "EditAmount", "abc"},
    {"NegativeAmount", "-1", "10", "7", "Loan amount is not valid.", "EditAmount", "-1"},
    {"EmptyAmount", "", "10", "7", "Loan amount is not valid.", "EditAmount", ""},
    {"LengthAbove100", "150000", "101", "7", "Loan length is not valid.", "EditLength", "101"},
    {"LengthBeforeInterest", "150000", "10 ", "x", "Loan length is not valid.", "EditLength", "10 "},
    {"FractionalInterest", "150000", "10", "7.5", "Annual interest is not valid.", "EditInterest", "7.5"},
    {"InterestAbove100", "150000", "10", "101", "Annual interest is not valid.", "EditInterest", "101"},
};

class RejectedEntry : public WindowCommands, public testing::WithParamInterface<Rejection> {};

TEST_P(RejectedEntry, NamesTheFieldAndPutsTheFocusInItWithItsTextSelected) {
    const Rejection& c = GetParam();
    StartIn("Jan", "2024");
    ClickCalculate();  // a schedule on display, which the rejection must keep
    const QStringList summaryBefore = SummaryTexts(window);

    Type(ui.amountEdit, c.amount);
    Type(ui.lengthEdit, c.length);
    Type(ui.interestEdit, c.interest);
    EXPECT_EQ(ClickCalculateExpectingMessage(), QString::fromUtf8(c.message));
    EXPECT_EQ(FocusName(), QString::fromLatin1(c.focus));
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(c.focus));
    ASSERT_NE(edit, nullptr);
    // The selection must equal the whole text, so that the next key typed replaces it. For the
    // empty amount both are empty.
    EXPECT_EQ(edit->selectedText(), QString::fromUtf8(c.selected));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.selected));
    EXPECT_EQ(ui.scheduleGrid->model()->rowCount(), 120);
    EXPECT_EQ(SummaryTexts(window), summaryBefore);
}

INSTANTIATE_TEST_SUITE_P(Fields, RejectedEntry, testing::ValuesIn(kRejections),
                         [](const auto& info) { return std::string(info.param.name); });

struct ProgramError {
    const char* name;
    const char* length;
    const char* interest;
};

// Zero passes the checks of the fields, whose messages would name the field, and fails only in the
// calculation, which gives the general message.
const ProgramError kProgramErrors[] = {{"ZeroInterest", "10", "0"}, {"ZeroLength", "0", "7"}};

class FailedCalculation : public WindowCommands, public testing::WithParamInterface<ProgramError> {};

TEST_P(FailedCalculation, ShowsProgramErrorAndKeepsWhatWasShown) {
    StartIn("Jan", "2024");
    // One year gives 12 rows, a number that neither the starting grid (4) nor the default entry
    // (120) has, so the kept schedule cannot be mistaken for either.
    Type(ui.lengthEdit, "1");
    ClickCalculate();
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 12);
    const QStringList lastRow = RowTexts(window, 11);
    const QStringList summary = SummaryTexts(window);

    Type(ui.lengthEdit, GetParam().length);
    Type(ui.interestEdit, GetParam().interest);
    // The message blames no field, so the focus should stay where it was. Putting it on the button
    // first gives the check at the end a known place.
    ui.calculateButton->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ClickCalculateExpectingMessage(), QStringLiteral("Program Error"));
    EXPECT_EQ(ui.scheduleGrid->model()->rowCount(), 12);
    EXPECT_EQ(RowTexts(window, 11), lastRow);
    EXPECT_EQ(SummaryTexts(window), summary);
    EXPECT_EQ(FocusName(), QStringLiteral("ButtonCalculate"));
}

// No start is picked, because no date is looked at.
TEST_P(FailedCalculation, BeforeAnySuccessLeavesTheEmptyGrid) {
    Type(ui.lengthEdit, GetParam().length);
    Type(ui.interestEdit, GetParam().interest);
    EXPECT_EQ(ClickCalculateExpectingMessage(), QStringLiteral("Program Error"));
    EXPECT_EQ(ui.scheduleGrid->model()->rowCount(), 4);
    EXPECT_TRUE(Cell(window, 0, 0).isEmpty());
    EXPECT_TRUE(ui.totalPeriodsLine->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedCalculation, testing::ValuesIn(kProgramErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// An edit has no length limit of its own: a pasted text arrives whole.
TEST_F(WindowCommands, LongPastedAmountIsReadWhole) {
    // Leading zeros keep the value at 150000 while the text grows to 40,006 characters, beyond the
    // 32,767 that a QLineEdit takes by default.
    const QString amount = QString(40000, QLatin1Char('0')) + QStringLiteral("150000");
    QGuiApplication::clipboard()->setText(amount);
    // Tab focus selects the old amount, so the paste replaces it.
    ui.amountEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.amountEdit, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(ui.amountEdit->text(), amount);
    ClickCalculate();
    EXPECT_EQ(ui.paymentLine->text(), QStringLiteral("Payment Per Period: $1,741.63"));
}

TEST_F(WindowCommands, EnterOnTheFocusedCalculateButtonCalculates) {
    ui.calculateButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.calculateButton, Qt::Key_Return);
    EXPECT_EQ(ui.scheduleGrid->model()->rowCount(), 120);
}

TEST_F(WindowCommands, NextCalculationUsesChangedRegionalSettings) {
    // The window already exists when the region changes, so the German texts below prove that a
    // calculation reads the settings anew.
    const testing_support::ScopedRegionalSettings german("de_DE.UTF-8");
    StartIn("Jan", "2024");           // the list keeps its English items
    Type(ui.amountEdit, "150000,0");  // the German decimal comma
    ClickCalculate();
    // The grid keeps "Jan" while the summary's pay-off date turns to "Dez": the two month names
    // come by different ways.
    EXPECT_EQ(RowTexts(window, 0), (QStringList{"1", "875,00 €", "866,63 €", "149.133,37 €", "Jan, 2024"}));
    EXPECT_EQ(ui.payOffLine->text(), QStringLiteral("Pay-off Date: Dez, 2033"));
}

TEST_F(WindowCommands, LinkAsksTheDesktopToOpenThePublisherPage) {
    std::vector<QUrl> opened;
    // The opener is shared by the whole program, so it is kept here and put back before the check;
    // the replacement refers to a local vector and must not outlive this test.
    const UrlOpener desktop = DesktopUrlOpener();
    DesktopUrlOpener() = [&](const QUrl& address) { opened.push_back(address); };
    QTest::mouseClick(ui.publisherLink, Qt::LeftButton);
    DesktopUrlOpener() = desktop;
    // Comparing the whole vector also proves that one click asks only once.
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://quillaro.example/"))}));
}

TEST_F(WindowCommands, FailureWhileAskingForTheLinkShowsLinkError) {
    const UrlOpener desktop = DesktopUrlOpener();
    // Qt does not support exceptions that leave an event handler, so the window has to catch this
    // one itself and turn it into a message.
    DesktopUrlOpener() = [](const QUrl&) { throw std::runtime_error("no desktop"); };
    QString text;
    auto outcome = WhenMessageBoxShows([&](QMessageBox& box) { text = box.text(); }, Qt::Key_Return);
    QTest::mouseClick(ui.publisherLink, Qt::LeftButton);
    DesktopUrlOpener() = desktop;
    EXPECT_TRUE(outcome->shown);
    EXPECT_EQ(text, QStringLiteral("Link Error"));
}

}  // namespace
}  // namespace quillaro
