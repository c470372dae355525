// The main window as the user meets it: every control where the layout puts
// it, the tab cycle, the initial state, the keys that must do nothing, and a
// grid that shows texts but never edits them.
#include "main_window.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <vector>

#include "event_wait.hpp"
#include "named_case.hpp"
#include "screen_centring.hpp"
#include "window_controls.hpp"

namespace quillaro {
namespace {

using testing_support::kEventTimeoutMs;
using testing_support::WindowControls;

// Chooses the widget class and the checks that a row of the layout table gets in the test's
// switch.
enum class Kind { Label, Edit, List, Button, Group, Grid };

// A row of the expected layout. Positions count from the parent's corner, so EditAmount at (104,
// 24) in the group at (8, 8) stands at (112, 32) in the window.
struct LayoutRow {
    // The object name, by which the test finds the control, and the last part of the test's own
    // name.
    const char* name;
    const char* parent;
    Kind kind;
    int left;
    int top;
    int width;  // labels: the width of the text they fit to, in the layout's own font
    int height;
    // Null leaves a list's items unchecked, while an empty string demands an empty text.
    const char* text;  // lists: the items, separated by "|"
    int selected;      // lists only: the selected item, -1 for none
    int fontPixels;
};

// The start lists get today's month and year list at creation, which the
// window's command tests check.
constexpr int kSetAtCreation = -2;
// In calendar order, and all twelve, so the drop-down has more items than the eight it shows at a
// time.
constexpr const char* kMonths = "Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec";

// Used twice: each row is a test of its own, and the names together are the full list of controls
// the window may have. A new control in the window therefore needs a row here.
const LayoutRow kControls[] = {
    {"LabelTotalInterest", "FormMain", Kind::Label, 200, 616, 3, 13, "", 0, 11},
    {"LabelTotalPrincipal", "FormMain", Kind::Label, 200, 640, 3, 13, "", 0, 11},
    {"LabelTotalPeriod", "FormMain", Kind::Label, 11, 616, 3, 13, "", 0, 11},
    {"LabelPayment", "FormMain", Kind::Label, 11, 640, 3, 13, "", 0, 11},
    {"LabelStart", "FormMain", Kind::Label, 380, 616, 3, 13, "", 0, 11},
    {"LabelEnd", "FormMain", Kind::Label, 380, 640, 3, 13, "", 0, 11},
    {"GroupBox1", "FormMain", Kind::Group, 8, 8, 505, 185, "Loan Parameters", 0, 11},
    {"LabelAmount", "GroupBox1", Kind::Label, 22, 29, 68, 13, "Loan amount: ", 0, 11},
    {"LabelLength", "GroupBox1", Kind::Label, 312, 28, 59, 13, "Loan length:", 0, 11},
    {"LabelInterest", "GroupBox1", Kind::Label, 300, 66, 73, 13, "Annual interest:", 0, 11},
    {"LabelPeriodicity", "GroupBox1", Kind::Label, 16, 68, 71, 13, "Pay periodicity:", 0, 11},
    {"Label1", "GroupBox1", Kind::Label, 224, 29, 6, 13, "$", 0, 11},
    {"Label2", "GroupBox1", Kind::Label, 456, 28, 25, 13, "years", 0, 11},
    {"Label3", "GroupBox1", Kind::Label, 456, 66, 8, 13, "%", 0, 11},
    {"Label4", "GroupBox1", Kind::Label, 192, 144, 131, 16, "https://quillaro.example", 0, 13},
    {"Label5", "GroupBox1", Kind::Label, 35, 108, 52, 13, "Loan Start:", 0, 11},
    {"EditAmount", "GroupBox1", Kind::Edit, 104, 24, 113, 21, "150000", 0, 11},
    {"EditLength", "GroupBox1", Kind::Edit, 384, 24, 65, 21, "10", 0, 11},
    {"EditInterest", "GroupBox1", Kind::Edit, 384, 64, 65, 21, "7", 0, 11},
    {"ComboPeriod", "GroupBox1", Kind::List, 104, 64, 137, 21, "Monthly|Annually", 0, 11},
    {"ButtonCalculate", "GroupBox1", Kind::Button, 8, 144, 113, 25, "Calculate", 0, 11},
    {"BtnClose", "GroupBox1", Kind::Button, 368, 144, 121, 25, "Close", 0, 11},
    {"StartMonth", "GroupBox1", Kind::List, 104, 104, 65, 21, kMonths, kSetAtCreation, 11},
    {"StartYear", "GroupBox1", Kind::List, 176, 104, 73, 21, nullptr, kSetAtCreation, 11},
    {"SGResult", "FormMain", Kind::Grid, 8, 200, 505, 401, "", 0, 11},
};

// Copies the items in their order, so that a whole list can be compared, and printed, at once.
QStringList ItemsOf(const QComboBox& list) {
    QStringList items;
    for (int index = 0; index < list.count(); ++index) items << list.itemText(index);
    return items;
}

// Splitting an empty string would give a list with one empty item, which does not equal the list
// of an empty combo box.
QStringList SplitItems(const char* text) {
    const QString items = QString::fromUtf8(text);
    return items.isEmpty() ? QStringList{} : items.split(QLatin1Char('|'));
}

// A new window for each row. The controls are looked up in the window, so window has to be
// declared, and thus built, first.
class ControlLayout : public testing::TestWithParam<LayoutRow> {
protected:
    MainWindow window;
    const WindowControls ui{window};
};

// Checks what all controls have in common, then what belongs to the kind of control. Names,
// classes and parents are checked by ASSERT or by value before anything that needs them is read.
TEST_P(ControlLayout, MatchesTheLayoutTable) {
    const LayoutRow& row = GetParam();
    // The search goes through all levels, so the parent is checked separately below.
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->parentWidget(), nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(row.parent));
    EXPECT_EQ(control->y(), row.top);
    EXPECT_EQ(control->height(), row.height);
    EXPECT_EQ(control->font().pixelSize(), row.fontPixels);
    // StartYear has no text in its row, and a null pointer becomes an empty string here.
    const QString text = QString::fromUtf8(row.text ? row.text : "");

    switch (row.kind) {
        case Kind::Label: {
            auto* label = qobject_cast<QLabel*>(control);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), text);
            // Sized to its text in the font at hand, which is seldom the layout's.
            EXPECT_EQ(label->width(), label->sizeHint().width());
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text));
            // That the text ends before its neighbour is the text room test's.
            EXPECT_EQ(label->x(), row.left);
            break;
        }
        case Kind::Edit: {
            auto* edit = qobject_cast<QLineEdit*>(control);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), text);
            EXPECT_FALSE(edit->isReadOnly());
            EXPECT_EQ(edit->maxLength(), std::numeric_limits<int>::max());  // no length limit
            break;
        }
        case Kind::List: {
            auto* list = qobject_cast<QComboBox*>(control);
            ASSERT_NE(list, nullptr);
            // The items of StartYear change with the calendar, so its row leaves them out.
            if (row.text != nullptr) {
                EXPECT_EQ(ItemsOf(*list), SplitItems(row.text));
            }
            if (row.selected != kSetAtCreation) {
                EXPECT_EQ(list->currentIndex(), row.selected);
            }
            EXPECT_FALSE(list->isEditable());
            EXPECT_EQ(list->maxVisibleItems(), 8);
            break;
        }
        case Kind::Button: {
            auto* button = qobject_cast<QPushButton*>(control);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), text);
            // A default button would take the Return key from the edits, which the inert key tests
            // forbid.
            EXPECT_FALSE(button->isDefault());
            break;
        }
        case Kind::Group: {
            auto* group = qobject_cast<QGroupBox*>(control);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->title(), text);
            // Without a focus policy the group stays out of the tab cycle; only the controls
            // inside it are stops.
            EXPECT_EQ(group->focusPolicy(), Qt::NoFocus);
            break;
        }
        case Kind::Grid:
            EXPECT_NE(qobject_cast<QTableView*>(control), nullptr);
            break;
    }
    // Everything but a label has its place and width fixed by the table, whatever font is at hand.
    if (row.kind != Kind::Label) {
        EXPECT_EQ(control->x(), row.left);
        EXPECT_EQ(control->width(), row.width);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlLayout, testing::ValuesIn(kControls),
                         [](const testing::TestParamInfo<LayoutRow>& info) { return std::string(info.param.name); });

// The other direction from the table test: that one finds what is missing, this one finds what the
// window has too much.
TEST(MainWindow, HoldsExactlyTheControlsOfTheLayout) {
    MainWindow window;
    const WindowControls ui{window};
    QStringList names;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child) ||
                             qobject_cast<QComboBox*>(child) || qobject_cast<QPushButton*>(child) ||
                             qobject_cast<QGroupBox*>(child) || qobject_cast<QTableView*>(child);
        // Parts of a control (the grid's headers, a list's view) are not controls.
        const QWidget* parent = child->parentWidget();
        // The search also returns the inner widgets that Qt builds for its controls. Only children
        // of the window or of the group count.
        if (control && (parent == &window || parent == ui.loanGroup)) names << child->objectName();
    }
    // Both lists are sorted because the order in which widgets were created says nothing here. A
    // name that occurs twice still shows.
    names.sort();
    QStringList expected;
    for (const LayoutRow& row : kControls) expected << QString::fromLatin1(row.name);
    expected.sort();
    EXPECT_EQ(names, expected);
}

// The hints are checked one by one: with CustomizeWindowHint Qt gives a window only the title bar
// parts that are asked for, here the title and the close button.
TEST(MainWindow, HasTheCaptionTheFrameAndTheFixedClientArea) {
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillaro - https://quillaro.example"));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(window.windowType(), Qt::Window);
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.size(), QSize(518, 664));
    // Minimum and maximum equal to the size itself are what keep the user from resizing the
    // window.
    EXPECT_EQ(window.minimumSize(), QSize(518, 664));
    EXPECT_EQ(window.maximumSize(), QSize(518, 664));
    EXPECT_EQ(window.font().pixelSize(), 11);
    EXPECT_EQ(window.backgroundRole(), QPalette::Window);
}

// Before the window is shown its frame is not known, so the client area alone is what gets
// centred.
TEST(MainWindow, StandsCentredOnItsScreenBeforeItIsShown) {
    MainWindow window;
    const QRect area = window.screen()->availableGeometry();
    EXPECT_EQ(window.pos(), ScreenCentredPosition(area, QSize(518, 664)));
}

// The offscreen platform reports a thin frame, as a window manager reports
// its title bar and borders once it has framed the window.
TEST(MainWindow, StandsCentredWithItsFrameOnceTheFrameIsKnown) {
    // The second placing: once the frame is known, the whole framed window has to be centred, so
    // the client area moves a little from where it first stood.
    MainWindow window;
    const QRect area = window.screen()->availableGeometry();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kEventTimeoutMs));
    const QRect frame = window.frameGeometry();
    // With no frame the first and the second placing would be the same, and the check below would
    // pass without proving anything.
    ASSERT_NE(frame.size(), window.size()) << "no frame reported; nothing to centre by";
    EXPECT_EQ(frame.topLeft(), ScreenCentredPosition(area, frame.size()));
    EXPECT_EQ(window.size(), QSize(518, 664));

    // Once placed, the window stays where the user puts it.
    const QPoint placed = frame.topLeft() + QPoint(30, 20);
    window.move(placed);
    // Once the platform has moved it, the events that the move sends are
    // handled: none of them moves it back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == placed; }, kEventTimeoutMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().topLeft(), placed);
}

// The available area is one screen's, without its panels.
struct Centring {
    const char* name;
    // In coordinates of the whole desktop, so a second screen does not start at 0.
    QRect area;
    QPoint expected;
};

class ScreenCentring : public testing::TestWithParam<Centring> {};

TEST_P(ScreenCentring, CentresAndKeepsToTheAreasTopLeft) {
    // The window's own size is the same in all cases; only the area changes.
    EXPECT_EQ(ScreenCentredPosition(GetParam().area, QSize(518, 664)), GetParam().expected);
}

// Half of the spare room goes before the window. FullHd: (1920 - 518) / 2 = 701 and (1080 - 664) /
// 2 = 208. An odd 761 gives 380. An area of 600 would put the top at -32, so it is held at the
// area's own edge, 0. With panels the area's corner is added: 100 + 241 = 341 and 50 + 68 = 118.
const Centring kCentrings[] = {
    {"FullHd", {0, 0, 1920, 1080}, {701, 208}},
    {"OddSpareWidth", {0, 0, 1279, 1024}, {380, 180}},
    {"ScreenRightOfThePrimary", {1920, 0, 1920, 1080}, {2621, 208}},
    // Left of the primary the coordinates are negative; clamping at 0 would
    // put the window on the other screen.
    {"ScreenLeftOfThePrimary", {-1920, 0, 1920, 1080}, {-1219, 208}},
    {"LowerThanTheWindow", {0, 0, 800, 600}, {141, 0}},
    {"SmallerThanTheWindow", {0, 0, 400, 300}, {0, 0}},
    {"SmallerAndLeftOfThePrimary", {-400, 0, 400, 300}, {-400, 0}},
    {"PanelsAtTheTopAndLeft", {100, 50, 1000, 800}, {341, 118}},
};

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCentring, testing::ValuesIn(kCentrings),
                         [](const testing::TestParamInfo<Centring>& info) { return std::string(info.param.name); });

// A window shown and active, as the user first meets it.
class ShownWindow : public testing::Test {
protected:
    // Focus and keys belong to the active window, so a test may begin only after the platform has
    // made it active. Showing it is not enough.
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));
    }

    // A name for "no focus" gives a readable failure where the pointer would be null.
    QString FocusName() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    // In the coordinates of the grid's viewport, so clicks at this point have to be sent to the
    // viewport and not to the grid.
    QPoint CellCentre(int row, int column) const {
        return ui.scheduleGrid->visualRect(ui.scheduleGrid->model()->index(row, column)).center();
    }

    // Declared before ui, which looks up its controls in it.
    MainWindow window;
    const WindowControls ui{window};
};

// A user can type an amount at once, without clicking and without deleting the default.
TEST_F(ShownWindow, StartsWithTheFocusInTheAmountAndItsTextSelected) {
    EXPECT_EQ(FocusName(), QStringLiteral("EditAmount"));
    EXPECT_EQ(ui.amountEdit->selectedText(), QStringLiteral("150000"));
}

TEST_F(ShownWindow, StartsWithTheEntryDefaultsAndNothingCalculated) {
    EXPECT_EQ(ui.amountEdit->text(), QStringLiteral("150000"));
    EXPECT_EQ(ui.lengthEdit->text(), QStringLiteral("10"));
    EXPECT_EQ(ui.interestEdit->text(), QStringLiteral("7"));
    EXPECT_EQ(ui.periodicityList->currentText(), QStringLiteral("Monthly"));
    // The summary labels exist from the start, but stay empty until something is calculated.
    for (const QLabel* summary : {ui.totalInterestLine, ui.totalPrincipalLine, ui.totalPeriodsLine, ui.paymentLine,
                                  ui.loanStartLine, ui.payOffLine})
        EXPECT_TRUE(summary->text().isEmpty()) << summary->objectName().toStdString();
}

// Sets the texts directly, without a calculation, and reads the size straight after, so the label
// has to resize within setText() and not at some later event.
TEST_F(ShownWindow, SummaryLineGrowsToTheRightToFitItsNewText) {
    AutoSizeLabel& summary = *ui.totalInterestLine;
    const QPoint origin = summary.pos();
    summary.setText(QStringLiteral("Total Interest: $59,000.62"));
    EXPECT_EQ(summary.pos(), origin);
    EXPECT_EQ(summary.height(), 13);
    EXPECT_GE(summary.width(), summary.fontMetrics().horizontalAdvance(summary.text()));
    const int wide = summary.width();
    // A shorter text must make the label narrower again, so it cannot merely grow to the widest
    // text so far.
    summary.setText(QStringLiteral("Total Interest: $0.00"));
    EXPECT_LT(summary.width(), wide);
}

struct TabCycle {
    const char* name;
    Qt::Key key;
    // The names met after each key press. The last is the control where the focus began, which
    // closes the circle.
    std::vector<const char*> order;
};

class TabOrder : public ShownWindow, public testing::WithParamInterface<TabCycle> {};

// Starts from the amount, where a new window has its focus, and sends each key to whatever has the
// focus by then. One step per name is just enough to come back.
TEST_P(TabOrder, CyclesThroughEveryFocusableControl) {
    QStringList visited;
    for (std::size_t step = 0; step < GetParam().order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), GetParam().key);
        visited << FocusName();
    }
    QStringList expected;
    for (const char* name : GetParam().order) expected << QString::fromLatin1(name);
    EXPECT_EQ(visited, expected);
}

// Backward is the forward list from its end, with EditAmount last in both, as both begin there.
const TabCycle kTabCycles[] = {
    {"Forward",
     Qt::Key_Tab,
     {"EditLength", "EditInterest", "ComboPeriod", "ButtonCalculate", "BtnClose", "StartMonth", "StartYear", "SGResult",
      "EditAmount"}},
    {"Backward",
     Qt::Key_Backtab,
     {"SGResult", "StartYear", "StartMonth", "BtnClose", "ButtonCalculate", "ComboPeriod", "EditInterest", "EditLength",
      "EditAmount"}},
};

INSTANTIATE_TEST_SUITE_P(BothWays, TabOrder, testing::ValuesIn(kTabCycles),
                         [](const testing::TestParamInfo<TabCycle>& info) { return std::string(info.param.name); });

TEST_F(ShownWindow, EditSelectsItsTextWhenTabbedInto) {
    ui.lengthEdit->setText(QStringLiteral("25"));
    // Selection is cleared first, so what is selected at the end can only come from the tab.
    ui.lengthEdit->deselect();
    QTest::keyClick(ui.amountEdit, Qt::Key_Tab);
    ASSERT_EQ(FocusName(), QStringLiteral("EditLength"));
    EXPECT_EQ(ui.lengthEdit->selectedText(), QStringLiteral("25"));
}

TEST_F(ShownWindow, EditSelectsItsTextWhenTheFocusIsMovedThere) {
    ui.interestEdit->deselect();
    // QLineEdit by itself selects its text for the tab and shortcut reasons, but not for this one,
    // so the window's edits have to do it themselves.
    ui.interestEdit->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(ui.interestEdit->selectedText(), QStringLiteral("7"));
}

TEST_F(ShownWindow, EditClickedIntoKeepsTheCursorWhereTheClickPutIt) {
    ui.lengthEdit->setText(QStringLiteral("12345"));
    // Four pixels from the right edge lies behind the short text, so the cursor lands after the
    // fifth character. Selecting everything on each focus would spoil this click.
    QTest::mouseClick(ui.lengthEdit, Qt::LeftButton, {}, QPoint(ui.lengthEdit->width() - 4, 10));
    ASSERT_EQ(FocusName(), QStringLiteral("EditLength"));
    EXPECT_FALSE(ui.lengthEdit->hasSelectedText());
    EXPECT_EQ(ui.lengthEdit->cursorPosition(), 5);
}

// A key and the control that gets it, where neither button may react.
struct InertKey {
    const char* name;
    const char* control;
    Qt::Key key;
};

class KeyThatPressesNothing : public ShownWindow, public testing::WithParamInterface<InertKey> {};

// The spies count the clicks of both buttons. Visibility is checked separately, as a window could
// close on Escape without its button being clicked.
TEST_P(KeyThatPressesNothing, LeavesTheButtonsAndTheWindowAlone) {
    QSignalSpy calculate(ui.calculateButton, &QPushButton::clicked);
    QSignalSpy close(ui.closeButton, &QPushButton::clicked);
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(GetParam().control));
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, GetParam().key);
    EXPECT_EQ(calculate.count(), 0);
    EXPECT_EQ(close.count(), 0);
    EXPECT_TRUE(window.isVisible());
}

// Return and Enter are the keys that would press a default button, and Escape the one that would
// close a dialog.
const InertKey kInertKeys[] = {
    {"ReturnInAmount", "EditAmount", Qt::Key_Return},     {"EnterInLength", "EditLength", Qt::Key_Enter},
    {"ReturnInInterest", "EditInterest", Qt::Key_Return}, {"EscInAmount", "EditAmount", Qt::Key_Escape},
    {"EscInPeriodicity", "ComboPeriod", Qt::Key_Escape},  {"EscInGrid", "SGResult", Qt::Key_Escape},
    {"ReturnInGrid", "SGResult", Qt::Key_Return},
};

INSTANTIATE_TEST_SUITE_P(EditsListsAndGrid, KeyThatPressesNothing, testing::ValuesIn(kInertKeys),
                         [](const testing::TestParamInfo<InertKey>& info) { return std::string(info.param.name); });

// A key that has to press the button that holds the focus.
struct PressingKey {
    const char* name;
    Qt::Key key;
};

class KeyOnAFocusedButton : public ShownWindow, public testing::WithParamInterface<PressingKey> {};

// Exactly one click is wanted: none would mean a dead key, and two that the press and the release
// both counted.
TEST_P(KeyOnAFocusedButton, PressesThatButtonOnly) {
    QSignalSpy calculate(ui.calculateButton, &QPushButton::clicked);
    QSignalSpy close(ui.closeButton, &QPushButton::clicked);
    ui.calculateButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.calculateButton, GetParam().key);
    EXPECT_EQ(calculate.count(), 1);
    EXPECT_EQ(close.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(SpaceAndEnter, KeyOnAFocusedButton,
                         testing::Values(PressingKey{"Space", Qt::Key_Space}, PressingKey{"Return", Qt::Key_Return},
                                         PressingKey{"Enter", Qt::Key_Enter}),
                         [](const testing::TestParamInfo<PressingKey>& info) { return std::string(info.param.name); });

TEST_F(ShownWindow, ListTakesNoTypedTextButMovesToAMatchingItem) {
    ui.periodicityList->setFocus(Qt::TabFocusReason);
    // The "A" moves from Monthly to Annually. No item fits the "x", which must neither move the
    // list again nor become part of a text.
    QTest::keyClicks(ui.periodicityList, QStringLiteral("Ax"));
    EXPECT_EQ(ui.periodicityList->lineEdit(), nullptr);
    EXPECT_EQ(ui.periodicityList->currentText(), QStringLiteral("Annually"));
    EXPECT_EQ(ItemsOf(*ui.periodicityList), (QStringList{QStringLiteral("Monthly"), QStringLiteral("Annually")}));
}

// Twelve months and room for eight leave four to scroll to.
TEST_F(ShownWindow, ListDropsDownWithAtMostEightItemsVisible) {
    ui.startMonthList->showPopup();
    QAbstractItemView* view = ui.startMonthList->view();
    ASSERT_TRUE(view->isVisible());
    const int rowHeight = view->sizeHintForRow(0);
    // Fatal, because the height is the divisor in the next check.
    ASSERT_GT(rowHeight, 0);
    // Whole-number division, so spare pixels of less than a row do not count as a ninth item.
    EXPECT_EQ(view->viewport()->height() / rowHeight, 8);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    ui.startMonthList->hidePopup();
}

// A drop-down's list view costs the window's start; it is built when the
// user first opens that list, and a click (which makes Qt build the view
// just before it drops down) still gives the scrolling drop-down.
TEST_F(ShownWindow, ListBuildsItsDropDownOnlyWhenFirstOpened) {
    // Counts the list's views without asking for one. view() would build the missing view itself
    // and make the count meaningless, so it is called only after the click.
    const auto views = [](const QComboBox* list) { return list->findChildren<QAbstractItemView*>().size(); };
    for (const QComboBox* list : {ui.periodicityList, ui.startMonthList, ui.startYearList})
        EXPECT_EQ(views(list), 0) << list->objectName().toStdString();
    QTest::mouseClick(ui.startYearList, Qt::LeftButton);
    QAbstractItemView* view = ui.startYearList->view();
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(views(ui.startYearList), 1);
    EXPECT_EQ(view->viewport()->height() / view->sizeHintForRow(0), 8);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    ui.startYearList->hidePopup();
    // Opening one list must not build the views of the others.
    EXPECT_EQ(views(ui.periodicityList), 0);
}

TEST_F(ShownWindow, GridStartsWithTheHeadingRowAndFourEmptyRows) {
    ScheduleGrid& grid = *ui.scheduleGrid;
    QAbstractItemModel& cells = *grid.model();
    ASSERT_EQ(cells.columnCount(), 5);
    // The headings are not a row of the model, so these are the four empty rows alone.
    ASSERT_EQ(cells.rowCount(), 4);
    EXPECT_TRUE(grid.horizontalHeader()->isVisible());
    EXPECT_FALSE(grid.verticalHeader()->isVisible());
    EXPECT_EQ(grid.horizontalHeader()->height(), 24);
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 4; ++row) EXPECT_TRUE(cells.index(row, column).data().toString().isEmpty());
    // The heading is as high as a row, 24 pixels, so the whole grid has even lines.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(grid.rowHeight(row), 24);
    EXPECT_TRUE(grid.showGrid());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
}

// Tries the ways in which Qt's views usually start an editor, a double click, F2 and typing, and
// also the deleting keys, which must leave the cell's text alone.
TEST_F(ShownWindow, GridCellsCannotBeEdited) {
    ScheduleGrid& grid = *ui.scheduleGrid;
    grid.cells().replaceRows(testing_support::SharedRows({{"1", "a", "b", "c", "d"}}));
    grid.setFocus(Qt::TabFocusReason);
    // An editor would be a line edit inside the grid, holding the focus.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    EXPECT_EQ(FocusName(), QStringLiteral("SGResult"));
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_X, Qt::Key_Return, Qt::Key_Delete, Qt::Key_Backspace}) {
        QTest::keyClick(&grid, key);
        EXPECT_EQ(FocusName(), QStringLiteral("SGResult")) << key;
    }
    EXPECT_EQ(grid.findChildren<QLineEdit*>().size(), 0);
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), QStringLiteral("a"));
    // The model itself refuses editing, so the rule does not rest on the settings of the view
    // alone.
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 1)).testFlag(Qt::ItemIsEditable));
}

// From (1, 1) to (3, 3) is 3 × 3 = 9 cells. Shift and Right take in the last column, which gives 3
// × 4 = 12.
TEST_F(ShownWindow, GridSelectsARectangleOfCells) {
    ScheduleGrid& grid = *ui.scheduleGrid;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(3, 3));
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 9);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 12);
    // A click elsewhere starts a new range instead of adding a second one.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(0, 0));
    // selection() counts ranges, not cells. With Ctrl a view usually adds a second range beside
    // the first; here there may be one at most.
    EXPECT_LE(grid.selectionModel()->selection().size(), 1);
}

// Replaces the rows twice, first with many and then with few, and looks for anything left over
// from before: widths, heights, texts and row count.
TEST_F(ShownWindow, GridKeepsItsColumnWidthsWhenAScheduleReplacesItsRows) {
    ScheduleGrid& grid = *ui.scheduleGrid;
    const int widths[] = {45, 100, 100, 105, 100};
    for (int column = 0; column < 5; ++column) grid.setColumnWidth(column, widths[column]);
    std::vector<ScheduleCellTexts> rows(1200);
    // Only the first column is filled, with a number from 1, so the row at index 1199 must read
    // "1200".
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row][0] = std::to_string(row + 1);
    grid.cells().replaceRows(testing_support::SharedRows(std::move(rows)));
    // The view lays itself out again from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.verticalScrollBar()->isVisible(); }, kEventTimeoutMs));

    ASSERT_EQ(grid.model()->rowCount(), 1200);
    for (int column = 0; column < 5; ++column) EXPECT_EQ(grid.columnWidth(column), widths[column]);
    EXPECT_EQ(grid.rowHeight(1199), 24);
    EXPECT_EQ(grid.model()->index(1199, 0).data().toString(), QStringLiteral("1200"));
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());

    grid.cells().replaceRows(testing_support::SharedRows(std::vector<ScheduleCellTexts>(12)));
    EXPECT_EQ(grid.model()->rowCount(), 12);
    // Twelve rows end at index 11, so index 12 must be gone after the shorter schedule.
    EXPECT_FALSE(grid.model()->index(12, 0).isValid());
}

TEST_F(ShownWindow, GridHeadingsComeFromTheModel) {
    // Changed after the window is up, so the heading has to be read from the model's present
    // state.
    ui.scheduleGrid->cells().setHeading(3, QStringLiteral("Balance"));
    EXPECT_EQ(ui.scheduleGrid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Balance"));
}

// Item views can use Tab to walk from cell to cell, which would trap a keyboard user in a long
// schedule. The focus must go on to the amount, and the current cell must stay.
TEST_F(ShownWindow, TabLeavesTheGridInsteadOfMovingToTheNextCell) {
    ui.scheduleGrid->setFocus(Qt::TabFocusReason);
    const QModelIndex before = ui.scheduleGrid->currentIndex();
    QTest::keyClick(ui.scheduleGrid, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("EditAmount"));
    EXPECT_EQ(ui.scheduleGrid->currentIndex(), before);
}

TEST_F(ShownWindow, LinkLooksLikeALink) {
    const QLabel& link = *ui.publisherLink;
    EXPECT_TRUE(link.font().underline());
    // The test runs on a light desktop, where the link is plain blue.
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
}

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    // Has to be a slot with this one QUrl parameter, because QDesktopServices calls it by its
    // name, given as the string "open".
    void open(const QUrl& url) { opened << url; }
};

TEST_F(ShownWindow, LinkClickOpensThePublisherAddressWithATrailingSlash) {
    UrlRecorder recorder;
    // From here on, https addresses go to the recorder and no browser starts.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QTest::mouseClick(ui.publisherLink, Qt::LeftButton);
    // Removed before the check and while the recorder still exists, so that no later test reaches
    // a destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The label shows the address without the slash. Comparing the whole list also demands that it
    // was opened just once.
    EXPECT_EQ(recorder.opened, (QList<QUrl>{QUrl(QStringLiteral("https://quillaro.example/"))}));
}

TEST_F(ShownWindow, LinkDoubleClickOpensThePageOnce) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // Through the window system's road, where Qt makes the second press a
    // double click, as a real double click arrives.
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    // The click goes to the native window, so the label's centre is taken through global
    // coordinates into that window's own.
    const QPoint link = handle->mapFromGlobal(ui.publisherLink->mapToGlobal(ui.publisherLink->rect().center()));
    QTest::mouseDClick(handle, Qt::LeftButton, {}, link);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The first press has already opened the page; the second must not open it again.
    EXPECT_EQ(recorder.opened, (QList<QUrl>{QUrl(QStringLiteral("https://quillaro.example/"))}));
}

// The click goes to the real button, so the test covers its connection to the window as well as
// the closing.
TEST_F(ShownWindow, CloseButtonClosesTheWindow) {
    QTest::mouseClick(ui.closeButton, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// Leaves the window as the user first sees it, for the README and for eyes.
TEST_F(ShownWindow, ScreenshotIsSaved) {
    const QPixmap shot = window.grab();
    // A pixmap's size counts device pixels, so this holds at a screen scale of 1, where one pixel
    // of the window is one of the picture.
    EXPECT_EQ(shot.size(), QSize(518, 664));
    EXPECT_TRUE(shot.save(QStringLiteral(QUILLARO_SCREENSHOT_PATH))) << QUILLARO_SCREENSHOT_PATH;
}

}  // namespace
}  // namespace quillaro

#include "main_window_test.moc"
