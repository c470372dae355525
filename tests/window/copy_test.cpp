// Copying from the schedule grid: the text that a selection becomes, and the
// ways a user selects and copies (mouse, Shift with arrows, Ctrl+A, Ctrl+C,
// the context menu), read back from the clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <vector>

#include "event_wait.hpp"
#include "locale_formats.hpp"
#include "main_window.hpp"
#include "named_case.hpp"
#include "schedule_copy.hpp"
#include "window_fixture.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

struct CellRect {
    int top;
    int left;
    int bottom;
    int right;
};

struct CopyCase {
    const char* name;
    std::vector<CellRect> ranges;
    const char* text;  // UTF-8
};

// Three rows under the headings "N" and "A" to "D"; a money text with U+202F as its
// group separator and a cell holding a tab and a line break.
class SelectedCellsTextTest : public testing::TestWithParam<CopyCase> {
protected:
    void SetUp() override {
        const char* headings[] = {"N", "A", "B", "C", "D"};
        for (int column = 0; column < 5; ++column) cells.setHeading(column, QString::fromLatin1(headings[column]));
        cells.replaceRows(testing_support::SharedRows({{"1", "a1", "b1", "c1", "d1"},
                                                       {"2", "1\u202f234,56\u00a0€", "b2", "c2", "d2"},
                                                       {"3", "a3", "b\t3", "c\n3", "d3"}}));
    }

    ScheduleGridModel cells;
};

TEST_P(SelectedCellsTextTest, GivesTheRectangleAsTabSeparatedLines) {
    QItemSelection selection;
    for (const CellRect& range : GetParam().ranges)
        selection.select(cells.index(range.top, range.left), cells.index(range.bottom, range.right));
    EXPECT_EQ(SelectedCellsText(cells, selection).toStdString(), GetParam().text);
}

const CopyCase kCopyCases[] = {
    {"OneCellWithoutALineBreak", {{0, 1, 0, 1}}, "a1"},
    {"RectangleInsideTheRows", {{0, 1, 1, 2}}, "a1\tb1\n1\u202f234,56\u00a0€\tb2"},
    {"AllButTheLastRowHasNoHeadings", {{0, 0, 1, 0}}, "1\n2"},
    {"AllButTheFirstRowHasNoHeadings", {{1, 4, 2, 4}}, "d2\nd3"},
    {"WholeColumnsStartWithTheirHeadings", {{0, 3, 2, 4}}, "C\tD\nc1\td1\nc2\td2\nc 3\td3"},
    {"EverythingStartsWithEveryHeading",
     {{0, 0, 2, 4}},
     "N\tA\tB\tC\tD\n1\ta1\tb1\tc1\td1\n2\t1\u202f234,56\u00a0€\tb2\tc2\td2\n3\ta3\tb 3\tc 3\td3"},
    {"TabAndLineBreakInACellBecomeSpaces", {{2, 2, 2, 3}}, "b 3\tc 3"},
    {"SeveralRangesGiveTheirBoundingRectangle", {{0, 1, 0, 1}, {1, 2, 1, 2}}, "a1\tb1\n1\u202f234,56\u00a0€\tb2"},
    {"NothingSelectedGivesNothing", {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Selections, SelectedCellsTextTest, testing::ValuesIn(kCopyCases),
                         [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// The window after the default calculation from January 2024: 120 monthly
// rows, the first two of which the tests copy.
class GridCopy : public testing_support::ActiveWindow {
protected:
    void SetUp() override {
        ActiveWindow::SetUp();
        if (HasFatalFailure()) return;
        CalculateFromJanuary2024();
        ASSERT_EQ(grid().model()->rowCount(), 120);
        QGuiApplication::clipboard()->setText(kUntouched);
    }

    void TearDown() override {
        if (QMenu* menu = ContextMenu()) menu->hide();
        ActiveWindow::TearDown();
    }

    ScheduleGrid& grid() { return *ui.scheduleGrid; }

    QPoint CellCentre(int row, int column) { return grid().visualRect(grid().model()->index(row, column)).center(); }

    // Through the window, as the platform delivers it: Qt makes a context
    // menu event of a right button press only on that road.
    void RightClick(int row, int column) {
        const QPoint inWindow = grid().viewport()->mapTo(&window, CellCentre(row, column));
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, inWindow);
    }

    // The menu key: the desktop's platform turns it into a keyboard context
    // menu event for the focus widget; the offscreen platform does not, so
    // the test delivers that event itself.
    void MenuKey() {
        ASSERT_TRUE(grid().hasFocus());
        QContextMenuEvent event(QContextMenuEvent::Keyboard, grid().rect().center(),
                                grid().mapToGlobal(grid().rect().center()));
        QApplication::sendEvent(&grid(), &event);
    }

    QMenu* ContextMenu() { return grid().findChild<QMenu*>(QStringLiteral("GridContextMenu")); }

    // The menu's visible item with this text, clicked as a user would.
    void ClickMenuItem(const QString& text) {
        QMenu* menu = ContextMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, kEventTimeoutMs));
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        FAIL() << "no menu item " << text.toStdString();
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    static inline const QString kUntouched = QStringLiteral("what the user copied before");
};

const QString kFirstTwoRowsMiddle = QStringLiteral("$875.00\t$866.63\n$869.94\t$871.68");

TEST_F(GridCopy, CtrlCCopiesARangeDraggedWithTheMouse) {
    QTest::mousePress(grid().viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    QTest::mouseMove(grid().viewport(), CellCentre(1, 2));
    QTest::mouseRelease(grid().viewport(), Qt::LeftButton, {}, CellCentre(1, 2));
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), kFirstTwoRowsMiddle);
}

TEST_F(GridCopy, CtrlCCopiesARangeExtendedWithShiftAndArrows) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    QTest::keyClick(&grid(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), kFirstTwoRowsMiddle);
}

TEST_F(GridCopy, CtrlACtrlCCopiesTheHeadingsAndEveryRow) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(3, 3));
    QTest::keyClick(&grid(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = Clipboard().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 121);
    EXPECT_EQ(lines[0], QStringLiteral("Period\tInterest Paid\tPrincipal Paid\tRemaining Balance\tPayment Date"));
    EXPECT_EQ(lines[1], QStringLiteral("1\t$875.00\t$866.63\t$149,133.37\tJan, 2024"));
    EXPECT_EQ(lines[120], QStringLiteral("120\t$10.10\t$1,731.53\t$0.00\tDec, 2033"));
}

TEST_F(GridCopy, CopyWithNothingSelectedLeavesTheClipboardAlone) {
    grid().setFocus(Qt::TabFocusReason);
    grid().clearSelection();
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), kUntouched);
}

TEST_F(GridCopy, CtrlCInAnEditCopiesTheEditsTextNotTheGrid) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    ui.amountEdit->setFocus(Qt::TabFocusReason);  // selects "150000"
    QTest::keyClick(ui.amountEdit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("150000"));
    QTest::keyClick(ui.amountEdit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid().selectionModel()->selectedIndexes().size(), 1);
}

TEST_F(GridCopy, ContextMenuOffersCopyAndSelectAll) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(0, 0));
    RightClick(0, 0);
    QMenu* menu = ContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, kEventTimeoutMs));
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items << action->text();
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    // Below a separator, the commands that take the schedule elsewhere;
    // below another, its yearly totals and the lender's plan of the entry.
    EXPECT_EQ(items, (QStringList{QStringLiteral("Copy"), QStringLiteral("Select All"), QString(),
                                  QStringLiteral("Save As…"), QStringLiteral("Export PDF…"), QStringLiteral("Print…"),
                                  QString(), QStringLiteral("Yearly Totals…"), QStringLiteral("What If…")}));
}

TEST_F(GridCopy, ContextMenuCopyTakesTheRangeThatWasRightClicked) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(1, 2));
    // A right click inside the selection keeps it, as in a spreadsheet.
    RightClick(1, 1);
    ClickMenuItem(QStringLiteral("Copy"));
    EXPECT_EQ(Clipboard(), kFirstTwoRowsMiddle);
}

TEST_F(GridCopy, ContextMenuFromTheKeyboardSelectsAll) {
    grid().setFocus(Qt::TabFocusReason);
    MenuKey();
    ClickMenuItem(QStringLiteral("Select All"));
    EXPECT_EQ(grid().selectionModel()->selectedIndexes().size(), 120 * 5);
}

TEST_F(GridCopy, ContextMenuCopyIsDisabledWithNothingSelected) {
    grid().setFocus(Qt::TabFocusReason);
    grid().clearSelection();
    MenuKey();
    QMenu* menu = ContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, kEventTimeoutMs));
    ASSERT_EQ(menu->actions().size(), 9);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(menu->actions()[1]->isEnabled());

    // Once the menu is gone, Ctrl+C works again for the next selection.
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_FALSE(menu->isVisible());
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(1, 3));
    QTest::keyClick(&grid(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("$148,261.69\tFeb, 2024"));
}

// "n €" with a decimal comma and a narrow no-break space between thousands.
TEST_F(GridCopy, ClipboardCarriesNonAsciiCellTextsUnchanged) {
    LocaleFormats euro;
    euro.CurrencySymbol = "€";
    euro.DecimalMark = ",";
    euro.GroupSeparator = "\u202f";
    euro.PositiveCurrencyLayout = 3;
    ProcessLocaleFormats() = euro;
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, CellCentre(0, 2));
    QTest::keyClick(&grid(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QString::fromUtf8("866,63 €\t149\u202f133,37 €"));
}

}  // namespace
}  // namespace quillaro
