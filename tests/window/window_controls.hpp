// The window's controls as the tests reach them: by the object names that
// they keep from the form (EditAmount, SGResult, ...), as tools and
// screen-reader scripts find them too.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "controls.hpp"
#include "schedule_grid.hpp"

namespace quillaro::testing_support {

// Rows for the grid's model, which shares them with whoever made them.
inline std::shared_ptr<const std::vector<ScheduleCellTexts>> SharedRows(std::vector<ScheduleCellTexts> rows) {
    // The rows arrive by value and are moved on, so a caller that passes a temporary pays for no
    // copy of them. The const element type keeps every holder of the pointer from changing rows
    // that the others still read.
    return std::make_shared<const std::vector<ScheduleCellTexts>>(std::move(rows));
}

// Control cannot be deduced from the arguments, so each call names it. It is part of the search: a
// child with the right name but another class gives null, just as a missing one does.
template <typename Control>
Control* Find(const QWidget& window, const char* objectName) {
    auto* control = window.findChild<Control*>(QLatin1String(objectName));
    // An ASSERT macro would not compile here, since it returns no value from a function that must
    // return one. The failure is recorded and the null pointer still goes back to the caller, so
    // several missing names show up in one run.
    EXPECT_NE(control, nullptr) << "no control named " << objectName;
    return control;
}

// The pointers are looked up once and not owned, so the window must be built first and outlive
// this object. Fixtures therefore declare `window` above `ui`, as members are initialised in
// declaration order. A const WindowControls still lets tests type and click, because only the
// pointers are const.
struct WindowControls {
    explicit WindowControls(const QWidget& window)
        : loanGroup(Find<QGroupBox>(window, "GroupBox1")),
          amountLabel(Find<AutoSizeLabel>(window, "LabelAmount")),
          lengthLabel(Find<AutoSizeLabel>(window, "LabelLength")),
          interestLabel(Find<AutoSizeLabel>(window, "LabelInterest")),
          periodicityLabel(Find<AutoSizeLabel>(window, "LabelPeriodicity")),
          amountEdit(Find<AutoSelectEdit>(window, "EditAmount")),
          lengthEdit(Find<AutoSelectEdit>(window, "EditLength")),
          interestEdit(Find<AutoSelectEdit>(window, "EditInterest")),
          periodicityList(Find<QComboBox>(window, "ComboPeriod")),
          currencySignLabel(Find<AutoSizeLabel>(window, "Label1")),
          yearsSignLabel(Find<AutoSizeLabel>(window, "Label2")),
          percentSignLabel(Find<AutoSizeLabel>(window, "Label3")),
          calculateButton(Find<QPushButton>(window, "ButtonCalculate")),
          scheduleGrid(Find<ScheduleGrid>(window, "SGResult")),
          closeButton(Find<QPushButton>(window, "BtnClose")),
          totalInterestLine(Find<AutoSizeLabel>(window, "LabelTotalInterest")),
          totalPrincipalLine(Find<AutoSizeLabel>(window, "LabelTotalPrincipal")),
          totalPeriodsLine(Find<AutoSizeLabel>(window, "LabelTotalPeriod")),
          paymentLine(Find<AutoSizeLabel>(window, "LabelPayment")),
          publisherLink(Find<LinkLabel>(window, "Label4")),
          startLabel(Find<AutoSizeLabel>(window, "Label5")),
          startMonthList(Find<QComboBox>(window, "StartMonth")),
          startYearList(Find<QComboBox>(window, "StartYear")),
          loanStartLine(Find<AutoSizeLabel>(window, "LabelStart")),
          payOffLine(Find<AutoSizeLabel>(window, "LabelEnd")) {}

    QGroupBox* loanGroup;
    AutoSizeLabel* amountLabel;
    AutoSizeLabel* lengthLabel;
    AutoSizeLabel* interestLabel;
    AutoSizeLabel* periodicityLabel;
    AutoSelectEdit* amountEdit;
    AutoSelectEdit* lengthEdit;
    AutoSelectEdit* interestEdit;
    QComboBox* periodicityList;
    AutoSizeLabel* currencySignLabel;
    AutoSizeLabel* yearsSignLabel;
    AutoSizeLabel* percentSignLabel;
    QPushButton* calculateButton;
    ScheduleGrid* scheduleGrid;
    QPushButton* closeButton;
    AutoSizeLabel* totalInterestLine;
    AutoSizeLabel* totalPrincipalLine;
    AutoSizeLabel* totalPeriodsLine;
    AutoSizeLabel* paymentLine;
    // The label tests also look up "Label4" as an AutoSizeLabel, so LinkLabel has to stay derived
    // from that class.
    LinkLabel* publisherLink;
    AutoSizeLabel* startLabel;
    QComboBox* startMonthList;
    QComboBox* startYearList;
    AutoSizeLabel* loanStartLine;
    AutoSizeLabel* payOffLine;
};

}  // namespace quillaro::testing_support
