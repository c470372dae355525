// Every text of the window stands whole in the face the window really gets:
// each label ends before what stands to its right, each heading fits its
// column, each button holds its text, the widest summary lines end before the
// next column of lines, and a message box shows its whole message. A text
// that cannot fit is cut at its room's edge, never written over its
// neighbour. The same tests run in every language the window speaks (see
// test_language.hpp), each with its own regional formats too.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cfloat>
#include <string>
#include <vector>

#include "core_texts.hpp"
#include "event_wait.hpp"
#include "main_window.hpp"
#include "plan_dialog.hpp"
#include "message_box.hpp"
#include "modal.hpp"
#include "named_case.hpp"
#include "schedule_grid.hpp"
#include "test_language.hpp"
#include "texts.hpp"
#include "window_fixture.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

using testing_support::WindowControls;

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The faces with the widths that the layout was measured in.
const QStringList kLayoutFaces = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Nimbus Sans")};

TEST(WindowFace, IsOneWithTheWidthsOfTheLayoutsFace) {
    MainWindow window;
    const WindowControls ui{window};
    for (const QWidget* control : {static_cast<QWidget*>(&window), static_cast<QWidget*>(ui.publisherLink),
                                   static_cast<QWidget*>(ui.amountLabel)}) {
        const QFontInfo face(control->font());
        EXPECT_TRUE(kLayoutFaces.contains(face.family())) << Utf8(control->objectName()) << " is drawn in "
                                                          << Utf8(face.family()) << "; is fonts-liberation2 installed?";
    }
    EXPECT_EQ(QFontInfo(window.font()).pixelSize(), 11);
    EXPECT_EQ(QFontInfo(ui.publisherLink->font()).pixelSize(), 13);
}

// What stands to a label's right: another control (by name), or an edge.
constexpr const char* kGroupEdge = "(group frame)";

struct LabelRoom {
    const char* name;
    const char* neighbour;
};

class LabelText : public testing::TestWithParam<LabelRoom> {
protected:
    // Where the label's room ends, in its parent's coordinates.
    int RoomEnd(const QWidget& label) const {
        const char* neighbour = GetParam().neighbour;
        // The etched frame line is two pixels wide.
        if (std::string(neighbour) == kGroupEdge) return ui.loanGroup->width() - 2;
        const auto* next = window.findChild<QWidget*>(QString::fromLatin1(neighbour));
        EXPECT_NE(next, nullptr) << neighbour;
        EXPECT_EQ(next ? next->parentWidget() : nullptr, label.parentWidget());
        return next ? next->x() : 0;
    }

    MainWindow window;
    const WindowControls ui{window};
};

TEST_P(LabelText, EndsBeforeWhatStandsToItsRight) {
    const auto* label = window.findChild<AutoSizeLabel*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(label, nullptr);
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_GE(label->width(), textWidth) << "the label is narrower than its text";
    EXPECT_LE(label->x() + textWidth, RoomEnd(*label)) << Utf8(label->text()) << " is " << textWidth << " px wide";
}

const LabelRoom kLabelRooms[] = {
    {"LabelAmount", "EditAmount"},
    {"Label1", "LabelLength"},
    {"LabelLength", "EditLength"},
    {"Label2", kGroupEdge},
    {"LabelPeriodicity", "ComboPeriod"},
    {"LabelInterest", "EditInterest"},
    {"Label3", kGroupEdge},
    {"Label5", "StartMonth"},
    {"Label4", "BtnClose"},
};

INSTANTIATE_TEST_SUITE_P(EveryLabel, LabelText, testing::ValuesIn(kLabelRooms),
                         [](const testing::TestParamInfo<LabelRoom>& info) { return std::string(info.param.name); });

TEST(GridHeading, FitsItsColumnAfterTheInset) {
    MainWindow window;
    const WindowControls ui{window};
    const QHeaderView& header = *ui.scheduleGrid->horizontalHeader();
    for (int column = 0; column < kScheduleColumnCount; ++column) {
        const QString heading = ui.scheduleGrid->model()->headerData(column, Qt::Horizontal).toString();
        const int room = ui.scheduleGrid->columnWidth(column) - kCellTextInset;
        EXPECT_LE(header.fontMetrics().horizontalAdvance(heading), room) << Utf8(heading);
    }
}

// A schedule with the given payment and totals, starting and ending in the
// given month: only its summary lines are shown.
AmortizationSchedule SummaryOnly(double money, int month) {
    AmortizationSchedule schedule;
    schedule.PaymentPerPeriod = money;
    schedule.TotalInterest = money;
    schedule.TotalPrincipal = money;
    schedule.TotalPeriods = 1200;
    schedule.LoanStart = {9999, static_cast<std::uint16_t>(month)};
    schedule.PayOffDate = {9999, static_cast<std::uint16_t>(month)};
    return schedule;
}

struct WidestSummary {
    const char* name;
    const char* locale;
    double money;
};

class SummaryLines : public testing_support::ActiveWindow {
protected:
    // Writes the lines as the window does after a calculation.
    void Show(const AmortizationSchedule& schedule, LocaleFormats& formats) {
        const auto values = ScheduleSummaryValueTexts(schedule, formats);
        for (std::size_t line = 0; line < values.size(); ++line)
            Lines()[line]->setText(SummaryLineText(static_cast<SummaryItem>(line), values[line]));
    }

    std::array<AutoSizeLabel*, 6> Lines() {
        return {ui.totalInterestLine, ui.totalPrincipalLine, ui.totalPeriodsLine,
                ui.paymentLine,       ui.loanStartLine,      ui.payOffLine};
    }

    // Each column of lines ends where the next begins, the last at the
    // window's edge.
    int RoomEnd(const AutoSizeLabel& line) {
        if (line.x() == ui.totalPeriodsLine->x()) return ui.totalInterestLine->x();
        if (line.x() == ui.totalInterestLine->x()) return ui.loanStartLine->x();
        return window.width();
    }
};

class WidestSummaryLines : public SummaryLines, public testing::WithParamInterface<WidestSummary> {};

TEST_P(WidestSummaryLines, EndBeforeTheNextColumn) {
    const testing_support::ScopedRegionalSettings region(GetParam().locale);
    LocaleFormats formats = ProcessLocaleFormats();
    for (int month = 1; month <= 12; ++month) {
        Show(SummaryOnly(GetParam().money, month), formats);
        for (const AutoSizeLabel* line : Lines()) {
            const int textWidth = line->fontMetrics().horizontalAdvance(line->text());
            EXPECT_LE(line->x() + textWidth, RoomEnd(*line)) << Utf8(line->text()) << " is " << textWidth << " px wide";
            EXPECT_EQ(line->width(), line->sizeHint().width()) << Utf8(line->text()) << " was cut";
            EXPECT_TRUE(line->toolTip().isEmpty()) << Utf8(line->text());
        }
    }
}

const WidestSummary kWidestSummaries[] = {
    // The most digits the plain form shows: eight, two decimals, grouped.
    {"PlainDollars", "en_US.UTF-8", 99999999.0},
    {"PlainEuros", "de_DE.UTF-8", 99999999.0},
    {"PlainWithCentsDollars", "en_US.UTF-8", 9999999.99},
    {"PlainWithCentsEuros", "de_DE.UTF-8", 9999999.99},
    // From 100,000,000 on, the bare scientific form with a three-digit exponent.
    {"ScientificDollars", "en_US.UTF-8", DBL_MAX},
    {"ScientificEuros", "de_DE.UTF-8", DBL_MAX},
};

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, WidestSummaryLines, testing::ValuesIn(kWidestSummaries),
                         [](const testing::TestParamInfo<WidestSummary>& info) {
                             return std::string(info.param.name);
                         });

// A language's speakers mostly have their own country's formats: its
// currency symbol, separators and month abbreviations ("févr., 2026").
struct HomeRegion {
    const char* language;
    const char* locale;
};

const HomeRegion kHomeRegions[] = {
    {"en", "en_GB.UTF-8"}, {"de", "de_AT.UTF-8"}, {"fr", "fr_FR.UTF-8"}, {"es", "es_ES.UTF-8"},
    {"it", "it_IT.UTF-8"}, {"nl", "nl_NL.UTF-8"}, {"pl", "pl_PL.UTF-8"}, {"pt_BR", "pt_BR.UTF-8"},
};

std::vector<WidestSummary> HomeRegionSummaries() {
    std::vector<WidestSummary> cases;
    for (const HomeRegion& region : kHomeRegions) {
        if (testing_support::ExpectedLanguage() != QLatin1String(region.language)) continue;
        cases.push_back({"Plain", region.locale, 99999999.0});
        cases.push_back({"PlainWithCents", region.locale, 9999999.99});
        cases.push_back({"Scientific", region.locale, DBL_MAX});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(HomeRegionOfTheLanguage, WidestSummaryLines, testing::ValuesIn(HomeRegionSummaries()),
                         [](const testing::TestParamInfo<WidestSummary>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SummaryLines, TooWideForItsRoomIsCutThereAndKeptWholeForReadersAndTooltip) {
    if (testing_support::ExpectedLanguage() != QLatin1String("en"))
        GTEST_SKIP() << "the cut is the same in every language; the English run checks it with a line known too wide";
    LocaleFormats swiss = testing_support::DollarFormats();
    swiss.CurrencySymbol = "CHF";
    swiss.PositiveCurrencyLayout = 2;  // "CHF 1.1"
    swiss.GroupSeparator = "'";
    Show(SummaryOnly(99999999.0, 5), swiss);

    AutoSizeLabel& payment = *ui.paymentLine;
    const QString whole = QStringLiteral("Payment Per Period: CHF 99'999'999.00");
    ASSERT_EQ(Utf8(payment.text()), Utf8(whole));
    ASSERT_GT(payment.x() + payment.fontMetrics().horizontalAdvance(whole), RoomEnd(payment))
        << "this text should not fit; the test needs a wider one";
    EXPECT_EQ(payment.x() + payment.width(), RoomEnd(payment));
    EXPECT_EQ(payment.toolTip(), whole);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&payment)->text(QAccessible::Name), whole);

    // A shorter text afterwards stands whole again, without the tooltip.
    Show(SummaryOnly(1741.63, 5), swiss);
    EXPECT_EQ(payment.width(), payment.sizeHint().width());
    EXPECT_TRUE(payment.toolTip().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&payment)->text(QAccessible::Name), payment.text());
}

TEST(ButtonText, StandsWholeInTheButton) {
    MainWindow window;
    const WindowControls ui{window};
    for (const QPushButton* button : {ui.calculateButton, ui.closeButton}) {
        // The style's size for the text with its margins and focus frame.
        EXPECT_LE(button->sizeHint().width(), button->width()) << Utf8(button->text());
        EXPECT_LE(button->sizeHint().height(), button->height()) << Utf8(button->text());
    }
}

// The lender's plan's dialog, with a one-off payment's row and a plan with
// extras on display: every caption, button and list as wide as its text
// needs, every value and heading whole, and the dialog within a 1024 by
// 768 screen.
TEST(PlanDialogText, StandsWholeInItsRoom) {
    const LocaleFormats saved = ProcessLocaleFormats();
    PlanDialog dialog(PlanOpening{QStringLiteral("999999999"), QStringLiteral("100"), QStringLiteral("7"), 12, 12, 2026},
                      nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kEventTimeoutMs));
    auto* extra = dialog.findChild<QLineEdit*>(QStringLiteral("PlanExtra"));
    ASSERT_NE(extra, nullptr);
    extra->setText(QStringLiteral("100"));
    dialog.addOneOffPayment();
    dialog.findChildren<QLineEdit*>(QStringLiteral("PlanOneOffAmount")).constFirst()->setText(QStringLiteral("5000"));
    dialog.calculate();
    ASSERT_NE(dialog.shownPlan(), nullptr);
    QApplication::processEvents();
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (!qobject_cast<const QLabel*>(widget) && !qobject_cast<const QPushButton*>(widget) &&
            !qobject_cast<const QComboBox*>(widget))
            continue;
        EXPECT_GE(widget->width(), widget->sizeHint().width()) << Utf8(widget->objectName()) << " "
                                                                << Utf8(widget->accessibleName());
    }
    const auto* table = dialog.findChild<ScheduleGrid*>(QStringLiteral("PlanTable"));
    ASSERT_NE(table, nullptr);
    const QHeaderView& header = *table->horizontalHeader();
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_LE(header.fontMetrics().horizontalAdvance(heading), table->columnWidth(column) - kCellTextInset)
            << Utf8(heading);
        const QString last = table->model()->index(table->model()->rowCount() - 1, column).data().toString();
        EXPECT_LE(table->fontMetrics().horizontalAdvance(last), table->columnWidth(column) - 2 * kCellTextInset)
            << Utf8(last);
    }
    EXPECT_LE(dialog.frameGeometry().width(), 1024);
    EXPECT_LE(dialog.frameGeometry().height(), 740);
    ProcessLocaleFormats() = saved;
}

// Every message that the window, the report's commands and the application
// can show, in the language of the run.
struct Message {
    const char* name;
    const char* context;
    const char* english;
};

class MessageText : public testing::TestWithParam<Message> {};

TEST_P(MessageText, StandsWholeInTheMessageBox) {
    QString text = QCoreApplication::translate(GetParam().context, GetParam().english);
    // A failed write names a file and the system's reason.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(QStringLiteral("/home/user/Documents/quillaro-150000-10y-7pct-2026-12.csv"),
                        QStringLiteral("No space left on device"));
    bool whole = false;
    QString shown;
    const auto box = testing_support::WhenMessageBoxShows([&](QMessageBox& message) {
        const auto* label = message.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr) return;
        shown = label->text();
        const QRect inBox(label->mapTo(&message, QPoint(0, 0)), label->size());
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        whole = message.rect().contains(inBox) && label->height() >= needed &&
                (label->wordWrap() || label->width() >= label->sizeHint().width()) &&
                message.screen()->availableGeometry().contains(message.frameGeometry());
    });
    ShowMessage(text);
    ASSERT_TRUE(box->shown);
    EXPECT_EQ(shown, text);
    EXPECT_TRUE(whole) << Utf8(text);
}

const Message kMessages[] = {
    {"RejectedAmount", "CoreTexts", "Loan amount is not valid."},
    {"RejectedLength", "CoreTexts", "Loan length is not valid."},
    {"RejectedInterest", "CoreTexts", "Annual interest is not valid."},
    {"ProgramError", "quillaro::MainWindow", "Program Error"},
    {"LinkError", "quillaro::MainWindow", "Link Error"},
    {"FailedWrite", "quillaro::ScheduleExport", "Could not write \"%1\": %2"},
    {"NoReport", "quillaro::ScheduleExport", "The report could not be made."},
    {"PrinterRefused", "quillaro::ScheduleExport", "The printer did not accept the pages."},
    {"UnexpectedFailure", "quillaro::QuillaroApplication", "An unexpected failure occurred."},
};

INSTANTIATE_TEST_SUITE_P(EveryMessage, MessageText, testing::ValuesIn(kMessages),
                         [](const testing::TestParamInfo<Message>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillaro
