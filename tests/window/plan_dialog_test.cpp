// "What If…" as a user reaches it: from the grid's context menu by mouse or
// by the menu key, or by its shortcut, before any calculation; a plan typed
// with a decimal rate, a compounding, an extra and a one-off payment added
// and removed by keyboard; its summary and rows read as a screen reader
// reads them, held against quillaro-schedule --plan; a refused field; copy,
// Save As and Export PDF.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "event_wait.hpp"
#include "main_window.hpp"
#include "modal.hpp"
#include "plan_dialog.hpp"
#include "schedule_export.hpp"
#include "schedule_grid.hpp"
#include "window_fixture.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

using testing_support::ScopedRegionalSettings;
using testing_support::WhenMessageBoxShows;

const QString kWhatIf = QStringLiteral("What If…");
const QString kHeadings = QStringLiteral("Period\tPayment Date\tPayment\tInterest\tPrincipal\tExtra\tBalance");

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// A tool's standard output under the locale; the test fails unless it succeeds.
QByteArray RunTool(const QString& program, const QStringList& arguments, const QString& locale) {
    QProcess process;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << Utf8(program);
    EXPECT_EQ(process.exitCode(), 0) << Utf8(program) << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The plan that the tests type: a decimal rate, Canadian compounding, an
// extra over four years and a one-off payment, as the command line takes it.
const QStringList kPlanArguments = {
    QStringLiteral("--plan"),   QStringLiteral("--start"),         QStringLiteral("2026-12"),
    QStringLiteral("--compounding"), QStringLiteral("semiannually"), QStringLiteral("--extra"),
    QStringLiteral("100@2027-01..2030-12"), QStringLiteral("--lump"), QStringLiteral("5000@2028-06"),
    QStringLiteral("200000"),   QStringLiteral("30"),              QStringLiteral("6.875")};

class WhatIf : public testing_support::ActiveWindow {
protected:
    void SetUp() override {
        ActiveWindow::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(folder.isValid());
        savedChooser_ = FileNameChooser();
        FileNameChooser() = [this](QWidget*, const QString&, const QString& suggested, const QString&) {
            suggestions.push_back(suggested);
            return answer;
        };
    }

    void TearDown() override {
        FileNameChooser() = savedChooser_;
        if (QMenu* menu = ContextMenu()) menu->hide();
        if (PlanDialog* dialog = Dialog()) dialog->done(0);
        ActiveWindow::TearDown();
    }

    QMenu* ContextMenu() { return ui.scheduleGrid->findChild<QMenu*>(QStringLiteral("GridContextMenu")); }
    PlanDialog* Dialog() { return window.findChild<PlanDialog*>(QStringLiteral("PlanDialog")); }

    QMenu* OpenedMenu() {
        QMenu* menu = ContextMenu();
        if (menu == nullptr || !QTest::qWaitFor([&] { return menu->isVisible(); }, kEventTimeoutMs)) return nullptr;
        return menu;
    }

    void RightClickTheGrid() {
        ScheduleGrid& grid = *ui.scheduleGrid;
        const QPoint cell = grid.visualRect(grid.model()->index(0, 0)).center();
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, grid.viewport()->mapTo(&window, cell));
    }

    // The desktop's menu key: the offscreen platform makes no event of it.
    void PressTheMenuKey() {
        ScheduleGrid& grid = *ui.scheduleGrid;
        grid.setFocus(Qt::TabFocusReason);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, grid.rect().center(),
                                grid.mapToGlobal(grid.rect().center()));
        QApplication::sendEvent(&grid, &event);
    }

    static QAction* MenuItem(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions())
            if (action->text() == text) return action;
        return nullptr;
    }

    PlanDialog* ShownDialog() {
        PlanDialog* dialog = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                dialog = Dialog();
                return dialog && dialog->isVisible();
            },
            kEventTimeoutMs);
        if (!shown || !QTest::qWaitForWindowActive(dialog, kEventTimeoutMs)) return nullptr;
        return dialog;
    }

    PlanDialog* OpenByMouse() {
        RightClickTheGrid();
        QMenu* menu = OpenedMenu();
        if (menu == nullptr) return nullptr;
        QAction* item = MenuItem(*menu, kWhatIf);
        if (item == nullptr) return nullptr;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return ShownDialog();
    }

    // Opened by mouse over the window's entry, its start March 2027.
    PlanDialog* OpenStartingInMarch2027() {
        Pick(ui.startMonthList, QStringLiteral("Mar"));
        Pick(ui.startYearList, QStringLiteral("2027"));
        return OpenByMouse();
    }

    template <class Control>
    static Control* Find(PlanDialog& dialog, const char* name) {
        auto* control = dialog.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Replaces an edit's text by typing, as a user does after Ctrl+A.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    static void PickItem(QComboBox* list, const QString& item) {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(list, item);
        ASSERT_EQ(list->currentText(), item);
    }

    static void TypeYear(QSpinBox* box, int year) {
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::number(year));
        ASSERT_EQ(box->value(), year);
    }

    // Types the plan of kPlanArguments; the one-off payment's row is added
    // with the keyboard: Space on the add button.
    void TypeThePlan(PlanDialog& dialog) {
        Type(Find<QLineEdit>(dialog, "PlanAmount"), QStringLiteral("200000"));
        Type(Find<QLineEdit>(dialog, "PlanYears"), QStringLiteral("30"));
        Type(Find<QLineEdit>(dialog, "PlanMonths"), QStringLiteral("0"));
        Type(Find<QLineEdit>(dialog, "PlanRate"), QStringLiteral("6.875"));
        PickItem(Find<QComboBox>(dialog, "PlanCompounding"), QStringLiteral("Semiannually"));
        PickItem(Find<QComboBox>(dialog, "PlanFirstPaymentMonth"), QStringLiteral("Dec"));
        TypeYear(Find<QSpinBox>(dialog, "PlanFirstPaymentYear"), 2026);
        Type(Find<QLineEdit>(dialog, "PlanExtra"), QStringLiteral("100"));
        PickItem(Find<QComboBox>(dialog, "PlanExtraFromMonth"), QStringLiteral("Jan"));
        TypeYear(Find<QSpinBox>(dialog, "PlanExtraFromYear"), 2027);
        PickItem(Find<QComboBox>(dialog, "PlanExtraToMonth"), QStringLiteral("Dec"));
        TypeYear(Find<QSpinBox>(dialog, "PlanExtraToYear"), 2030);
        auto* add = Find<QPushButton>(dialog, "PlanAddOneOff");
        add->setFocus(Qt::TabFocusReason);
        QTest::keyClick(add, Qt::Key_Space);
        // The new row's amount has the focus.
        auto* amount = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(amount, nullptr);
        ASSERT_EQ(amount->objectName(), QStringLiteral("PlanOneOffAmount"));
        QTest::keyClicks(amount, QStringLiteral("5000"));
        QTest::keyClick(amount, Qt::Key_Tab);
        auto* month = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(month, nullptr) << (QApplication::focusWidget() ? Utf8(QApplication::focusWidget()->objectName()) : "none");
        QTest::keyClicks(month, QStringLiteral("Jun"));
        QTest::keyClick(month, Qt::Key_Tab);
        auto* year = qobject_cast<QSpinBox*>(QApplication::focusWidget());
        ASSERT_NE(year, nullptr);
        year->selectAll();
        QTest::keyClicks(year, QStringLiteral("2028"));
        ASSERT_EQ(year->value(), 2028);
    }

    static ScheduleGrid& Table(PlanDialog& dialog) { return *Find<ScheduleGrid>(dialog, "PlanTable"); }

    // What a screen reader reads of the summary: the names of the values shown.
    static QStringList SummaryNames(PlanDialog& dialog) {
        QStringList names;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && label->textInteractionFlags() & Qt::TextSelectableByMouse)
                names << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        return names;
    }

    // A row as a screen reader reads its cells, tab-separated.
    static QString AccessibleRow(PlanDialog& dialog, int row) {
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&Table(dialog))->tableInterface();
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->cellAt(row, column)->text(QAccessible::Name);
        return cells.join(QLatin1Char('\t'));
    }

    QTemporaryDir folder;
    QString answer;
    std::vector<QString> suggestions;

private:
    SaveFileNameChooser savedChooser_;
};

TEST_F(WhatIf, OpensBeforeTheFirstCalculationWithTheEntryInTheWindow) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    PlanDialog* dialog = OpenStartingInMarch2027();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(Find<QLineEdit>(*dialog, "PlanAmount")->text(), QStringLiteral("150000"));
    EXPECT_EQ(Find<QLineEdit>(*dialog, "PlanYears")->text(), QStringLiteral("10"));
    EXPECT_EQ(Find<QLineEdit>(*dialog, "PlanRate")->text(), QStringLiteral("7"));
    EXPECT_EQ(Find<QComboBox>(*dialog, "PlanFrequency")->currentText(), QStringLiteral("Monthly"));
    EXPECT_EQ(Find<QComboBox>(*dialog, "PlanFirstPaymentMonth")->currentText(), QStringLiteral("Mar"));
    EXPECT_EQ(Find<QSpinBox>(*dialog, "PlanFirstPaymentYear")->value(), 2027);
    // Shown at once: the window's entry is a plan too.
    ASSERT_EQ(Table(*dialog).model()->rowCount(), 120);
    EXPECT_EQ(Utf8(AccessibleRow(*dialog, 0)), "1\tMar, 2027\t$1,741.63\t$875.00\t$866.63\t$0.00\t$149,133.37");
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Dialog() == nullptr; }, kEventTimeoutMs));
}

// The extra runs to the term's last payment: typing another term or first
// payment moves its last month along, until the user picks one.
TEST_F(WhatIf, TheExtrasLastMonthFollowsTheTermUntilChosen) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    PlanDialog* dialog = OpenStartingInMarch2027();
    ASSERT_NE(dialog, nullptr);
    auto* toMonth = Find<QComboBox>(*dialog, "PlanExtraToMonth");
    auto* toYear = Find<QSpinBox>(*dialog, "PlanExtraToYear");
    const auto lastMonth = [&] { return std::make_pair(toMonth->currentText(), toYear->value()); };
    EXPECT_EQ(lastMonth(), std::make_pair(QStringLiteral("Feb"), 2037));
    Type(Find<QLineEdit>(*dialog, "PlanYears"), QStringLiteral("20"));
    EXPECT_EQ(lastMonth(), std::make_pair(QStringLiteral("Feb"), 2047));
    Type(Find<QLineEdit>(*dialog, "PlanMonths"), QStringLiteral("6"));
    EXPECT_EQ(lastMonth(), std::make_pair(QStringLiteral("Aug"), 2047));
    PickItem(Find<QComboBox>(*dialog, "PlanFirstPaymentMonth"), QStringLiteral("Jan"));
    EXPECT_EQ(lastMonth(), std::make_pair(QStringLiteral("Jun"), 2047));
    // Chosen: it stays.
    TypeYear(toYear, 2030);
    Type(Find<QLineEdit>(*dialog, "PlanYears"), QStringLiteral("5"));
    EXPECT_EQ(lastMonth(), std::make_pair(QStringLiteral("Jun"), 2030));
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Dialog() == nullptr; }, kEventTimeoutMs));
}

TEST_F(WhatIf, OpensFromTheMenuKeyAndByItsShortcutShownInTheMenu) {
    PressTheMenuKey();
    QMenu* menu = OpenedMenu();
    ASSERT_NE(menu, nullptr);
    // The last item, after Yearly Totals…; Up from no item reaches it.
    QTest::keyClick(menu, Qt::Key_Up);
    ASSERT_NE(menu->activeAction(), nullptr);
    ASSERT_EQ(menu->activeAction()->text(), kWhatIf);
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[items.size() - 2]->text(), QStringLiteral("Yearly Totals…"));
    EXPECT_EQ(menu->activeAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    QTest::keyClick(menu, Qt::Key_Return);
    PlanDialog* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->done(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dialog() == nullptr; }, kEventTimeoutMs));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));

    ui.amountEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.amountEdit, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(ShownDialog(), nullptr);
}

TEST_F(WhatIf, TypedPlanReadsAsTheCommandLinesPlanAndLeavesAsItsCsvAndReport) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    PlanDialog* dialog = OpenByMouse();
    ASSERT_NE(dialog, nullptr);
    TypeThePlan(*dialog);
    if (HasFatalFailure()) return;
    QTest::mouseClick(Find<QPushButton>(*dialog, "PlanCalculate"), Qt::LeftButton);

    const QString cli = QString::fromUtf8(RunTool(QStringLiteral(QUILLARO_SCHEDULE_BINARY), kPlanArguments,
                                                  QStringLiteral("en_US.UTF-8")));
    // Every summary value with the extras is one of the command line's
    // summary lines; the three that the extras change stand beside it.
    const QStringList names = SummaryNames(*dialog);
    int withExtras = 0;
    for (const QString& name : names) {
        if (name.contains(QStringLiteral("Without extras"))) continue;
        EXPECT_TRUE(cli.contains(QLatin1Char('\n') + name + QLatin1Char('\n'))) << Utf8(name);
        ++withExtras;
    }
    EXPECT_EQ(withExtras, 10);
    EXPECT_TRUE(names.contains(QStringLiteral("Payments, Without extras: 360"))) << Utf8(names.join(u'|'));
    EXPECT_TRUE(names.contains(QStringLiteral("Pay-off Date, Without extras: Nov, 2056"))) << Utf8(names.join(u'|'));

    // Every row as a screen reader reads it is the command line's.
    const QStringList lines = cli.split(QLatin1Char('\n'));
    const qsizetype headings = lines.indexOf(kHeadings);
    ASSERT_GE(headings, 0);
    ASSERT_EQ(Table(*dialog).model()->rowCount(), 316);
    for (int row : {0, 1, 18, 315})
        EXPECT_EQ(Utf8(AccessibleRow(*dialog, row)), Utf8(lines[headings + 1 + row]));

    // Copy: the headings and every row.
    ScheduleGrid& table = Table(*dialog);
    table.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(copied.size(), 317);
    EXPECT_EQ(copied[0], kHeadings);
    EXPECT_EQ(Utf8(copied[316]), Utf8(lines[headings + 316]));

    // Save As: the command line's --csv bytes, under the plan's own name.
    answer = folder.filePath(QStringLiteral("plan.csv"));
    QTest::keyClick(&table, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_TRUE(suggestions[0].endsWith(QStringLiteral("/quillaro-plan-200000-360m-6.875pct-2026-12.csv")))
        << Utf8(suggestions[0]);
    QFile saved(answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), RunTool(QStringLiteral(QUILLARO_SCHEDULE_BINARY),
                                       QStringList{QStringLiteral("--csv")} + kPlanArguments,
                                       QStringLiteral("en_US.UTF-8")));

    // Export PDF: the report's title, entry, summaries, and every row.
    answer = folder.filePath(QStringLiteral("plan.pdf"));
    QTest::mouseClick(Find<QPushButton>(*dialog, "PlanExportPdf"), Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(answer));
    const QString text = QString::fromUtf8(
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), answer, QStringLiteral("-")},
                QStringLiteral("C.UTF-8")));
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GT(pages.size(), 5);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Lender's schedule")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Extra payment: $100.00 from Jan, 2027 to Dec, 2030")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("With extras")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Balance without extras")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Yearly totals")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1 of %1").arg(pages.size())));
    const QString simplified = text.simplified();
    for (int row : {0, 315}) {
        const QString shown = QString(lines[headings + 1 + row]).replace(QLatin1Char('\t'), QLatin1Char(' '));
        EXPECT_TRUE(simplified.contains(shown)) << Utf8(shown);
    }
    // The screenshot for the README, and the report for eyes.
    EXPECT_TRUE(dialog->grab().save(QStringLiteral(QUILLARO_SCREENSHOT_FOLDER "/quillaro-what-if.png")));
    const QString report = QStringLiteral(QUILLARO_SCREENSHOT_FOLDER "/quillaro-what-if.pdf");
    QFile::remove(report);
    EXPECT_TRUE(QFile::copy(answer, report));
}

// Every control that Tab reaches has a name for screen readers, one-off
// payments' rows included; a list, which a screen reader announces by its
// item, by the label it is related to.
TEST_F(WhatIf, EveryControlInTheTabCycleHasAName) {
    PlanDialog* dialog = OpenByMouse();
    ASSERT_NE(dialog, nullptr);
    auto* add = Find<QPushButton>(*dialog, "PlanAddOneOff");
    add->setFocus(Qt::TabFocusReason);
    QTest::keyClick(add, Qt::Key_Space);
    QStringList names;
    QWidget* widget = dialog;
    do {
        widget = widget->nextInFocusChain();
        if (widget == dialog || !widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus)) continue;
        // A spin box's own edit: the box is the control.
        if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << Utf8(widget->objectName());
        QString name = accessible->text(QAccessible::Name).trimmed();
        if (qobject_cast<QComboBox*>(widget)) {
            const auto labels = accessible->relations(QAccessible::Label);
            name = labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
            if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        }
        EXPECT_FALSE(name.isEmpty()) << Utf8(widget->objectName());
        names << name;
    } while (widget != dialog);
    for (const char* expected : {"Term in years", "Term in months", "Compounding", "Extra payment to, month",
                                 "First Payment, year", "Extra payment from, month",
                                 "One-off payment 1", "One-off payment 1, month", "Remove One-off payment 1",
                                 "Payments of the plan"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(expected))) << expected << " in " << Utf8(names.join(u'|'));
}

struct Refusal {
    const char* name;
    const char* field;  // the edit whose text is replaced
    const char* text;
    const char* message;
    const char* focused;  // the control that gets the focus
};

const Refusal kRefusals[] = {
    {"RateWithFiveDecimals", "PlanRate", "6.87501",
     "The rate must be a percent from 0 to 100 with at most four decimals, not '6.87501'.", "PlanRate"},
    {"ZeroAmount", "PlanAmount", "0",
     "The amount must be whole cents above 0 and at most 999999999999.99, not '0'.", "PlanAmount"},
    {"MonthsNotANumber", "PlanMonths", "six",
     "The term must be years or months such as 30, 30y, 360m or 5y6m, 1 to 1200 months, not 'six'.",
     "PlanMonths"},
    {"ExtraOfNoCents", "PlanExtra", "-5", "The extra payment must be whole cents above 0, not '-5'.", "PlanExtra"},
};

class RefusedField : public WhatIf, public testing::WithParamInterface<Refusal> {};

// The reason in a message, the focus on the field with its text selected,
// and the plan on display stays.
TEST_P(RefusedField, NamesTheReasonAndSelectsTheField) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    PlanDialog* dialog = OpenByMouse();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(Table(*dialog).model()->rowCount(), 120);
    const std::shared_ptr<const ShownPlan> before = dialog->shownPlan();
    Type(Find<QLineEdit>(*dialog, GetParam().field), QString::fromUtf8(GetParam().text));
    QString message;
    const auto outcome = WhenMessageBoxShows([&](QMessageBox& box) { message = box.text(); });
    QTest::mouseClick(Find<QPushButton>(*dialog, "PlanCalculate"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome->shown; }, kEventTimeoutMs));
    EXPECT_EQ(Utf8(message), GetParam().message);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, kEventTimeoutMs));
    QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(Utf8(focused->objectName()), GetParam().focused);
    if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
        EXPECT_EQ(edit->selectedText(), edit->text());
    }
    EXPECT_EQ(dialog->shownPlan(), before);
    EXPECT_EQ(Table(*dialog).model()->rowCount(), 120);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefusedField, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A one-off payment in a month without a payment: the focus goes to that
// row's year, and a row removed by keyboard leaves the plan without it.
TEST_F(WhatIf, OneOffPaymentsAreAddedAndRemovedByKeyboard) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    PlanDialog* dialog = OpenByMouse();
    ASSERT_NE(dialog, nullptr);
    auto* add = Find<QPushButton>(*dialog, "PlanAddOneOff");
    for (const char* amount : {"1000", "2000"}) {
        add->setFocus(Qt::TabFocusReason);
        QTest::keyClick(add, Qt::Key_Space);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(amount));
    }
    QList<QLineEdit*> amounts = dialog->findChildren<QLineEdit*>(QStringLiteral("PlanOneOffAmount"));
    ASSERT_EQ(amounts.size(), 2);
    // The first row's month, pushed past the last payment.
    QSpinBox* firstYear = amounts[0]->parentWidget()->findChild<QSpinBox*>();
    ASSERT_NE(firstYear, nullptr);
    TypeYear(firstYear, 2099);
    const auto outcome = WhenMessageBoxShows([](QMessageBox&) {});
    QTest::mouseClick(Find<QPushButton>(*dialog, "PlanCalculate"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome->shown; }, kEventTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == firstYear; }, kEventTimeoutMs));

    // Tab from the year reaches the row's Remove; Space removes the row.
    QTest::keyClick(firstYear, Qt::Key_Tab);
    auto* remove = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->objectName(), QStringLiteral("PlanRemoveOneOff"));
    QTest::keyClick(remove, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog->findChildren<QLineEdit*>(QStringLiteral("PlanOneOffAmount")).size() == 1; },
        kEventTimeoutMs));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("PlanOneOffAmount"));
    QTest::mouseClick(Find<QPushButton>(*dialog, "PlanCalculate"), Qt::LeftButton);
    ASSERT_NE(dialog->shownPlan(), nullptr);
    const PlanTerms& terms = dialog->shownPlan()->Terms;
    ASSERT_EQ(terms.Lumps.size(), 1u);
    EXPECT_EQ(terms.Lumps[0].second, 200000);
}

}  // namespace
}  // namespace quillaro
