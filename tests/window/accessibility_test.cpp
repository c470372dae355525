// The window as a screen reader meets it, through Qt's accessibility
// interfaces: the names of the controls, the grid as a table of headings and
// cells, the summary lines as text and the web link as a link.
#include "accessibility.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QGroupBox>
#include <QTest>
#include <QUrl>
#include <vector>

#include "desktop_link.hpp"
#include "locale_formats.hpp"
#include "main_window.hpp"
#include "named_case.hpp"
#include "window_fixture.hpp"

namespace quillaro {
namespace {

// Compared as UTF-8 so that a failure prints the texts.
std::string Utf8(const QString& text) {
    return text.toStdString();
}

// Qt hands these out and keeps them; they live as long as their object. On
// the offscreen platform accessibility never becomes active (no screen reader
// can connect), so the views send no change events to interfaces that exist
// already: each test asks for an interface after the window state it checks.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

struct LabelNameCase {
    const char* name;
    const char* label;
    const char* accessibleName;
};

class NameFromLabel : public testing::TestWithParam<LabelNameCase> {};

TEST_P(NameFromLabel, DropsTheBlanksAndTheEndingColon) {
    EXPECT_EQ(Utf8(AccessibleNameFromLabel(QString::fromUtf8(GetParam().label))), GetParam().accessibleName);
}

const LabelNameCase kLabelNames[] = {
    {"TrailingColonAndBlank", "Loan amount: ", "Loan amount"}, {"TrailingColon", "Annual interest:", "Annual interest"},
    {"BlankBeforeTheColon", " Loan Start :", "Loan Start"},    {"NoColon", "years", "years"},
    {"ColonInsideKept", "Ratio: a:b", "Ratio: a:b"},           {"OnlyAColon", ":", ""},
};

INSTANTIATE_TEST_SUITE_P(LabelTexts, NameFromLabel, testing::ValuesIn(kLabelNames),
                         [](const testing::TestParamInfo<LabelNameCase>& info) {
                             return std::string(info.param.name);
                         });

// The window shown after the default calculation from January 2024.
using AccessibleWindow = testing_support::ActiveWindow;

struct NamedControl {
    const char* name;
    QAccessible::Role role;
    const char* accessibleName;
    // Qt on Linux announces a list by its selected item, as AT-SPI screen
    // readers expect, and takes the list's label from the label relation.
    bool announcesSelectedItem;
    const char* description;  // the unit sign beside an edit; which start list
    const char* label;        // the label that a screen reader relates it to
};

class ControlName : public AccessibleWindow, public testing::WithParamInterface<NamedControl> {};

TEST_P(ControlName, ComesFromTheLabelBesideIt) {
    const NamedControl& row = GetParam();
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* accessible = Accessible(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), row.role);
    if (row.announcesSelectedItem) {
        const auto* list = qobject_cast<QComboBox*>(control);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Utf8(accessible->text(QAccessible::Name)), Utf8(list->currentText()));
        // The name that Qt gives on the other desktops.
        EXPECT_EQ(Utf8(control->accessibleName()), row.accessibleName);
    } else {
        EXPECT_EQ(Utf8(accessible->text(QAccessible::Name)), row.accessibleName);
    }
    EXPECT_EQ(Utf8(accessible->text(QAccessible::Description)), row.description);

    // The group frame labels every control in it as well; the label beside
    // the control is the one that matters here.
    QStringList labelledBy;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
        if (qobject_cast<QLabel*>(other->object())) labelledBy << other->object()->objectName();
    EXPECT_EQ(labelledBy, row.label[0] ? QStringList{QString::fromLatin1(row.label)} : QStringList{});
}

const NamedControl kNamedControls[] = {
    {"EditAmount", QAccessible::EditableText, "Loan amount", false, "$", "LabelAmount"},
    {"EditLength", QAccessible::EditableText, "Loan length", false, "years", "LabelLength"},
    {"EditInterest", QAccessible::EditableText, "Annual interest", false, "%", "LabelInterest"},
    {"ComboPeriod", QAccessible::ComboBox, "Pay periodicity", true, "", "LabelPeriodicity"},
    {"StartMonth", QAccessible::ComboBox, "Start month", true, "Start month", "Label5"},
    {"StartYear", QAccessible::ComboBox, "Start year", true, "Start year", "StartYearLabel"},
    {"ButtonCalculate", QAccessible::Button, "Calculate", false, "", ""},
    {"BtnClose", QAccessible::Button, "Close", false, "", ""},
    {"SGResult", QAccessible::Table, "Schedule", false, "", ""},
};

INSTANTIATE_TEST_SUITE_P(EachControl, ControlName, testing::ValuesIn(kNamedControls),
                         [](const testing::TestParamInfo<NamedControl>& info) { return std::string(info.param.name); });

struct ListLabel {
    const char* name;
    const char* labelText;
};

class ListLabelledBy : public AccessibleWindow, public testing::WithParamInterface<ListLabel> {};

// The group frame's title would announce every list as "Loan Parameters".
TEST_P(ListLabelledBy, ItsOwnLabelAndNotTheGroupTitle) {
    auto* list = window.findChild<QComboBox*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* accessible = Accessible(list);
    ASSERT_NE(accessible, nullptr);
    QStringList labels;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
        EXPECT_EQ(qobject_cast<QGroupBox*>(other->object()), nullptr) << "labelled by the group frame";
        labels << other->text(QAccessible::Name);
    }
    EXPECT_EQ(labels, QStringList{QString::fromUtf8(GetParam().labelText)});
}

const ListLabel kListLabels[] = {
    {"ComboPeriod", "Pay periodicity:"},
    {"StartMonth", "Loan Start:"},
    {"StartYear", "Start year"},
};

INSTANTIATE_TEST_SUITE_P(EachList, ListLabelledBy, testing::ValuesIn(kListLabels),
                         [](const testing::TestParamInfo<ListLabel>& info) { return std::string(info.param.name); });

TEST_F(AccessibleWindow, ListStillActsAsADropDownList) {
    QAccessibleInterface* year = Accessible(ui.startYearList);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(Utf8(year->text(QAccessible::Value)), Utf8(ui.startYearList->currentText()));
    ASSERT_EQ(year->childCount(), 1);
    EXPECT_EQ(year->child(0)->object(), ui.startYearList->view());
    EXPECT_EQ(year->indexOfChild(year->child(0)), 0);
    QAccessibleActionInterface* actions = year->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(ui.startYearList->view()->isVisible());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(ui.startYearList->view()->isVisible());
    // The label that only screen readers use is never seen.
    const auto* own = ui.startYearList->findChild<QLabel*>(QStringLiteral("StartYearLabel"));
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->isVisible());
}

// Walks the Tab cycle itself, so that a control added later without a name
// fails here even if nobody adds it to the table above.
TEST_F(AccessibleWindow, EveryControlInTheTabCycleHasAName) {
    int named = 0;
    QWidget* widget = &window;
    do {
        widget = widget->nextInFocusChain();
        if (widget == &window || !widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus)) continue;
        QAccessibleInterface* accessible = Accessible(widget);
        ASSERT_NE(accessible, nullptr) << Utf8(widget->objectName());
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty()) << Utf8(widget->objectName());
        ++named;
    } while (widget != &window);
    EXPECT_EQ(named, 9);
}

TEST_F(AccessibleWindow, GridTableGivesTheHeadingsAndTheCellTextsOfTheCalculation) {
    CalculateFromJanuary2024(QStringLiteral("Monthly"));
    QAccessibleTableInterface* table = Accessible(ui.scheduleGrid)->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 120);
    ASSERT_EQ(table->columnCount(), 5);
    const QStringList headings = {"Period", "Interest Paid", "Principal Paid", "Remaining Balance", "Payment Date"};
    const QStringList first = {"1", "$875.00", "$866.63", "$149,133.37", "Jan, 2024"};
    const QStringList last = {"120", "$10.10", "$1,731.53", "$0.00", "Dec, 2033"};
    for (int column = 0; column < 5; ++column) {
        QAccessibleInterface* cell = table->cellAt(0, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(Utf8(cell->text(QAccessible::Name)), Utf8(first[column]));
        ASSERT_NE(table->cellAt(119, column), nullptr);
        EXPECT_EQ(Utf8(table->cellAt(119, column)->text(QAccessible::Name)), Utf8(last[column]));
        EXPECT_EQ(Utf8(table->columnDescription(column)), Utf8(headings[column]));

        QAccessibleTableCellInterface* position = cell->tableCellInterface();
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->rowIndex(), 0);
        EXPECT_EQ(position->columnIndex(), column);
        const QList<QAccessibleInterface*> headers = position->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(Utf8(headers[0]->text(QAccessible::Name)), Utf8(headings[column]));
        // Qt 6.4 makes new header cells for every call and leaves them to the
        // caller; given to the cache and deleted from it, they are freed
        // whether or not a Qt version keeps them there itself.
        for (QAccessibleInterface* header : headers)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    }
}

TEST_F(AccessibleWindow, SummaryLinesReadAsTextAfterACalculation) {
    CalculateFromJanuary2024(QStringLiteral("Monthly"));
    for (const QLabel* line : {ui.totalInterestLine, ui.totalPrincipalLine, ui.totalPeriodsLine, ui.paymentLine,
                               ui.loanStartLine, ui.payOffLine}) {
        QAccessibleInterface* accessible = Accessible(const_cast<QLabel*>(line));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::StaticText) << Utf8(line->objectName());
        EXPECT_EQ(accessible->text(QAccessible::Name), line->text());
    }
    EXPECT_EQ(Accessible(ui.paymentLine)->text(QAccessible::Name), QStringLiteral("Payment Per Period: $1,741.63"));
}

TEST_F(AccessibleWindow, WebLinkIsALinkWhosePressActionFollowsIt) {
    QAccessibleInterface* link = Accessible(ui.publisherLink);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("https://quillaro.example"));
    EXPECT_TRUE(link->state().linked);
    QAccessibleActionInterface* actions = link->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    std::vector<QUrl> opened;
    const UrlOpener desktop = DesktopUrlOpener();
    DesktopUrlOpener() = [&](const QUrl& address) { opened.push_back(address); };
    actions->doAction(QAccessibleActionInterface::pressAction());
    DesktopUrlOpener() = desktop;
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://quillaro.example/"))}));
}

TEST_F(AccessibleWindow, OtherLabelsStayStaticText) {
    for (const QLabel* label : {ui.amountLabel, ui.currencySignLabel, ui.startLabel})
        EXPECT_EQ(Accessible(const_cast<QLabel*>(label))->role(), QAccessible::StaticText) << Utf8(label->objectName());
}

}  // namespace
}  // namespace quillaro
