// The yearly totals dialog as a user reaches it: from the grid's context
// menu by mouse or by keyboard, its rows read back from its table, its cells
// copied to the clipboard, and closed with Esc or its Close button.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>

#include "event_wait.hpp"
#include "main_window.hpp"
#include "modal.hpp"
#include "named_case.hpp"
#include "schedule_export.hpp"
#include "schedule_grid.hpp"
#include "window_fixture.hpp"
#include "yearly_totals_dialog.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

using testing_support::ScopedRegionalSettings;

const QString kYearlyTotals = QStringLiteral("Yearly Totals…");
const std::string kHeadings = "Year\tPayments\tInterest Paid\tPrincipal Paid\tBalance at Year End";

// 150000 over 10 years at 7 %, monthly from December 2026, in en_US formats:
// one payment in 2026, eleven in 2036. Held against the grid's rows: each
// year's principal is the fall of the balance over the year, the last year's
// is the balance that the year before left, and the interest sums to the
// total interest, each within the cent that the rows' own rounding leaves.
const std::string kReferenceRows =
    "2026\t1\t$875.00\t$866.63\t$149,133.37\n"
    "2027\t12\t$10,097.13\t$10,802.40\t$138,330.97\n"
    "2028\t12\t$9,316.22\t$11,583.31\t$126,747.67\n"
    "2029\t12\t$8,478.86\t$12,420.66\t$114,327.00\n"
    "2030\t12\t$7,580.97\t$13,318.56\t$101,008.45\n"
    "2031\t12\t$6,618.17\t$14,281.35\t$86,727.09\n"
    "2032\t12\t$5,585.77\t$15,313.75\t$71,413.34\n"
    "2033\t12\t$4,478.74\t$16,420.79\t$54,992.55\n"
    "2034\t12\t$3,291.68\t$17,607.85\t$37,384.70\n"
    "2035\t12\t$2,018.81\t$18,880.72\t$18,503.98\n"
    "2036\t11\t$653.92\t$18,503.98\t$0.00";

class YearlyTotals : public testing_support::ActiveWindow {
protected:
    void TearDown() override {
        if (QMenu* menu = ContextMenu()) menu->hide();
        if (YearlyTotalsDialog* dialog = Dialog()) dialog->done(0);
        ActiveWindow::TearDown();
    }

    // The reference entry, calculated by a click.
    void CalculateFromDecember2026() {
        Pick(ui.startMonthList, QStringLiteral("Dec"));
        Pick(ui.startYearList, QStringLiteral("2026"));
        QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
        ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 120);
    }

    QMenu* ContextMenu() { return ui.scheduleGrid->findChild<QMenu*>(QStringLiteral("GridContextMenu")); }

    YearlyTotalsDialog* Dialog() { return window.findChild<YearlyTotalsDialog*>(QStringLiteral("YearlyTotalsDialog")); }

    // A right click on the grid's first cell, through the window as the
    // platform delivers it.
    void RightClickTheGrid() {
        ScheduleGrid& grid = *ui.scheduleGrid;
        const QPoint cell = grid.visualRect(grid.model()->index(0, 0)).center();
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, grid.viewport()->mapTo(&window, cell));
    }

    // The menu key: the offscreen platform makes no event of it, so the test
    // delivers the one that the desktop's platform would.
    void PressTheMenuKey() {
        ScheduleGrid& grid = *ui.scheduleGrid;
        grid.setFocus(Qt::TabFocusReason);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, grid.rect().center(),
                                grid.mapToGlobal(grid.rect().center()));
        QApplication::sendEvent(&grid, &event);
    }

    QMenu* OpenedMenu() {
        QMenu* menu = ContextMenu();
        if (menu == nullptr || !QTest::qWaitFor([&] { return menu->isVisible(); }, kEventTimeoutMs)) return nullptr;
        return menu;
    }

    static QAction* MenuItem(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions())
            if (action->text() == text) return action;
        return nullptr;
    }

    // Opens the dialog with a right click and a click on the item; gives it
    // once it is shown.
    YearlyTotalsDialog* OpenDialog() {
        RightClickTheGrid();
        QMenu* menu = OpenedMenu();
        if (menu == nullptr) return nullptr;
        QAction* item = MenuItem(*menu, kYearlyTotals);
        if (item == nullptr) return nullptr;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return ShownDialog();
    }

    // The dialog once it is shown and active, as a desktop activates a new
    // dialog; nullptr when none comes.
    YearlyTotalsDialog* ShownDialog() {
        YearlyTotalsDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                dialog = Dialog();
                return dialog && dialog->isVisible();
            },
            kEventTimeoutMs);
        if (!shown || !QTest::qWaitForWindowActive(dialog, kEventTimeoutMs)) return nullptr;
        return dialog;
    }

    static ScheduleGrid& Table(YearlyTotalsDialog& dialog) {
        auto* table = dialog.findChild<ScheduleGrid*>(QStringLiteral("YearlyTotalsTable"));
        EXPECT_NE(table, nullptr);
        return *table;
    }

    // Every row of the table as the clipboard carries it, a line each.
    static std::string Rows(YearlyTotalsDialog& dialog) {
        return RowList(dialog).join(QLatin1Char('\n')).toStdString();
    }

    static QStringList RowList(YearlyTotalsDialog& dialog) {
        const QAbstractItemModel& cells = *Table(dialog).model();
        QStringList rows;
        for (int row = 0; row < cells.rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < cells.columnCount(); ++column)
                texts << cells.index(row, column).data().toString();
            rows << texts.join(QLatin1Char('\t'));
        }
        return rows;
    }

    static std::string Headings(YearlyTotalsDialog& dialog) {
        const QAbstractItemModel& cells = *Table(dialog).model();
        QStringList texts;
        for (int column = 0; column < cells.columnCount(); ++column)
            texts << cells.headerData(column, Qt::Horizontal).toString();
        return texts.join(QLatin1Char('\t')).toStdString();
    }

    static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
};

TEST_F(YearlyTotals, CommandIsGreyedOutBeforeTheFirstCalculation) {
    RightClickTheGrid();
    QMenu* menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    QAction* item = MenuItem(*menu, kYearlyTotals);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QApplication::processEvents();
    EXPECT_EQ(Dialog(), nullptr);
}

struct OpeningWay {
    const char* name;
    bool byKeyboard;  // the menu key, then the arrow keys and Enter
};

class OpenedFromTheMenu : public YearlyTotals, public testing::WithParamInterface<OpeningWay> {};

TEST_P(OpenedFromTheMenu, ShowsOneRowPerCalendarYearOfTheShownSchedule) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    CalculateFromDecember2026();
    if (HasFatalFailure()) return;
    if (GetParam().byKeyboard) {
        PressTheMenuKey();
        QMenu* menu = OpenedMenu();
        ASSERT_NE(menu, nullptr);
        // The yearly totals come just before the last item, What If…: Up
        // twice from no item reaches them.
        QTest::keyClick(menu, Qt::Key_Up);
        QTest::keyClick(menu, Qt::Key_Up);
        ASSERT_NE(menu->activeAction(), nullptr);
        ASSERT_EQ(menu->activeAction()->text(), kYearlyTotals);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        RightClickTheGrid();
        QMenu* menu = OpenedMenu();
        ASSERT_NE(menu, nullptr);
        QAction* item = MenuItem(*menu, kYearlyTotals);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
    YearlyTotalsDialog* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Yearly Totals"));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(Headings(*dialog), kHeadings);
    EXPECT_EQ(Rows(*dialog), kReferenceRows);
    // Ready for Ctrl+A and Ctrl+C at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Table(*dialog).hasFocus(); }, kEventTimeoutMs));
}

const OpeningWay kOpeningWays[] = {{"RightClickAndMouse", false}, {"MenuKeyAndArrows", true}};

INSTANTIATE_TEST_SUITE_P(Ways, OpenedFromTheMenu, testing::ValuesIn(kOpeningWays),
                         [](const testing::TestParamInfo<OpeningWay>& info) { return std::string(info.param.name); });

TEST_F(YearlyTotals, CtrlACtrlCCopiesTheHeadingsAndEveryYear) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    CalculateFromDecember2026();
    if (HasFatalFailure()) return;
    YearlyTotalsDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ScheduleGrid& table = Table(*dialog);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), kHeadings + "\n" + kReferenceRows);
}

TEST_F(YearlyTotals, CtrlCCopiesARangeExtendedWithShiftAndArrows) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    CalculateFromDecember2026();
    if (HasFatalFailure()) return;
    YearlyTotalsDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ScheduleGrid& table = Table(*dialog);
    const QPoint lastYearsInterest = table.visualRect(table.model()->index(9, 2)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, lastYearsInterest);
    QTest::keyClick(&table, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "$2,018.81\t$18,880.72\n$653.92\t$18,503.98");
}

// The dialog's texts come from the formats of the calculation, as the grid's
// rows do, even after the regional settings have changed since.
TEST_F(YearlyTotals, KeepsTheRegionalFormatsOfTheGrid) {
    {
        const ScopedRegionalSettings region("de_DE.UTF-8");
        CalculateFromDecember2026();
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(ui.scheduleGrid->model()->index(0, 1).data().toString(), QStringLiteral("875,00 €"));
    YearlyTotalsDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const QStringList rows = RowList(*dialog);
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows[0].toStdString(), "2026\t1\t875,00 €\t866,63 €\t149.133,37 €");
    EXPECT_EQ(rows[10].toStdString(), "2036\t11\t653,92 €\t18.503,98 €\t0,00 €");
}

TEST_F(YearlyTotals, FollowTheScheduleOnDisplayNotARejectedEntry) {
    CalculateFromDecember2026();
    if (HasFatalFailure()) return;
    ui.lengthEdit->setFocus(Qt::TabFocusReason);  // selects "10"
    QTest::keyClicks(ui.lengthEdit, QStringLiteral("1"));
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 12);
    const std::string oneYear =
        "2026\t1\t$875.00\t$12,104.01\t$137,895.99\n"
        "2027\t11\t$4,873.14\t$137,895.99\t$0.00";
    YearlyTotalsDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Rows(*dialog), oneYear);
    dialog->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialog() == nullptr; }, kEventTimeoutMs));
    // The offscreen platform hands the activation back to no one when a
    // dialog closes; a desktop gives it to the window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));

    // A rejected amount leaves the one-year schedule on display.
    ui.amountEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ui.amountEdit, QStringLiteral("x"));
    testing_support::WhenMessageBoxShows([](QMessageBox&) {}, Qt::Key_Return);
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));
    dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Rows(*dialog), oneYear);
}

struct ClosingWay {
    const char* name;
    void (*close)(YearlyTotalsDialog& dialog, QPushButton& closeButton);
};

class ClosedBy : public YearlyTotals, public testing::WithParamInterface<ClosingWay> {};

TEST_P(ClosedBy, GoesAwayAndUnblocksTheWindow) {
    CalculateFromDecember2026();
    if (HasFatalFailure()) return;
    QPointer<YearlyTotalsDialog> dialog = OpenDialog();
    ASSERT_FALSE(dialog.isNull());
    auto* closeButton = dialog->findChild<QPushButton*>(QStringLiteral("CloseButton"));
    ASSERT_NE(closeButton, nullptr);
    EXPECT_EQ(closeButton->text(), QStringLiteral("Close"));
    GetParam().close(*dialog, *closeButton);
    // Closed, and deleted with what it held; the window takes input again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, kEventTimeoutMs));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ui.scheduleGrid->model()->rowCount(), 120);
}

const ClosingWay kClosingWays[] = {
    {"EscapeInTheTable",
     [](YearlyTotalsDialog& dialog, QPushButton&) {
         QTest::keyClick(dialog.findChild<ScheduleGrid*>(QStringLiteral("YearlyTotalsTable")), Qt::Key_Escape);
     }},
    {"ClickOnClose", [](YearlyTotalsDialog&, QPushButton& close) { QTest::mouseClick(&close, Qt::LeftButton); }},
    {"TabToCloseAndSpace",
     [](YearlyTotalsDialog& dialog, QPushButton& close) {
         QTest::keyClick(&dialog, Qt::Key_Tab);
         EXPECT_TRUE(close.hasFocus());
         QTest::keyClick(&close, Qt::Key_Space);
     }},
};

INSTANTIATE_TEST_SUITE_P(Ways, ClosedBy, testing::ValuesIn(kClosingWays),
                         [](const testing::TestParamInfo<ClosingWay>& info) { return std::string(info.param.name); });

// A screen reader announces the dialog by its title and the table as a table
// of eleven years and five columns, by its own name.
TEST_F(YearlyTotals, DialogAndTableHaveNamesForScreenReaders) {
    CalculateFromDecember2026();
    if (HasFatalFailure()) return;
    YearlyTotalsDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    QAccessibleInterface* accessibleDialog = QAccessible::queryAccessibleInterface(dialog);
    ASSERT_NE(accessibleDialog, nullptr);
    EXPECT_EQ(accessibleDialog->text(QAccessible::Name), QStringLiteral("Yearly Totals"));
    QAccessibleInterface* accessibleTable = QAccessible::queryAccessibleInterface(&Table(*dialog));
    ASSERT_NE(accessibleTable, nullptr);
    EXPECT_EQ(accessibleTable->role(), QAccessible::Table);
    EXPECT_EQ(accessibleTable->text(QAccessible::Name), QStringLiteral("Totals by calendar year"));
    QAccessibleTableInterface* cells = accessibleTable->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 11);
    EXPECT_EQ(cells->columnCount(), 5);
}

// The exported report of the reference entry: its first page holds the
// chart, then the yearly table with the dialog's very texts, then the rows.
TEST_F(YearlyTotals, ReportHoldsTheYearsAfterTheChartAndBeforeTheRows) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    CalculateFromDecember2026();
    if (HasFatalFailure()) return;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const SaveFileNameChooser platformChooser = FileNameChooser();
    FileNameChooser() = [&](QWidget*, const QString&, const QString&, const QString&) { return path; };
    RightClickTheGrid();
    QMenu* menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    QAction* exportPdf = MenuItem(*menu, QStringLiteral("Export PDF…"));
    ASSERT_NE(exportPdf, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(exportPdf).center());
    FileNameChooser() = platformChooser;

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                     QStringLiteral("1"), path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    QStringList lines;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    const qsizetype legend = lines.indexOf(QRegularExpression(QStringLiteral("Remaining balance .*")));
    const qsizetype title = lines.indexOf(QStringLiteral("Yearly totals"));
    ASSERT_GE(legend, 0);
    ASSERT_GT(title, legend);
    // The title, the headings, the eleven years, then the rows' headings.
    ASSERT_GE(lines.size(), title + 14);
    const QStringList table = lines.mid(title + 1, 13);
    std::string expected = kHeadings + "\n" + kReferenceRows + "\n" +
                           "Period\tInterest Paid\tPrincipal Paid\tRemaining Balance\tPayment Date";
    std::replace(expected.begin(), expected.end(), '\t', ' ');
    EXPECT_EQ(table.join(QLatin1Char('\n')).toStdString(), expected);
}

}  // namespace
}  // namespace quillaro
