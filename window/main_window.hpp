// The calculator's one window: the loan entry, the two commands and the web
// link in a group frame, the schedule grid under it, and six summary lines.
// Each control keeps its form name as its objectName ("EditAmount",
// "SGResult", ...), by which tests and tools find it.
#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QPushButton;
class QStyle;

namespace quillaro {

class AutoSelectEdit;
class AutoSizeLabel;
class LinkLabel;
class ScheduleExport;
class ScheduleGrid;
class PlanCommand;
class YearlyTotalsCommand;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 518;
    static constexpr int kClientHeight = 664;

    // Builds every control and offers this month as the loan's start, all
    // before the first show.
    explicit MainWindow(QWidget* parent = nullptr);

private slots:
    // Validates the entry, computes the schedule and shows it; a rejected
    // entry is named in a message and the schedule on display stays.
    void calculate();
    void openPublisherPage();

private:
    void buildEntryGroup(QStyle* formStyle);
    void buildGrid();
    void buildSummary();
    void describeForScreenReaders();
    void chainTabOrder();
    void offerCurrentMonthAsStart();

    QGroupBox* loanGroup_ = nullptr;
    AutoSizeLabel* amountLabel_ = nullptr;
    AutoSizeLabel* lengthLabel_ = nullptr;
    AutoSizeLabel* interestLabel_ = nullptr;
    AutoSizeLabel* periodicityLabel_ = nullptr;
    AutoSizeLabel* currencySignLabel_ = nullptr;
    AutoSizeLabel* yearsSignLabel_ = nullptr;
    AutoSizeLabel* percentSignLabel_ = nullptr;
    AutoSizeLabel* startLabel_ = nullptr;
    AutoSelectEdit* amountEdit_ = nullptr;
    AutoSelectEdit* lengthEdit_ = nullptr;
    AutoSelectEdit* interestEdit_ = nullptr;
    QComboBox* periodicityList_ = nullptr;
    QComboBox* startMonthList_ = nullptr;
    QComboBox* startYearList_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    LinkLabel* publisherLink_ = nullptr;
    ScheduleGrid* scheduleGrid_ = nullptr;
    AutoSizeLabel* totalInterestLine_ = nullptr;
    AutoSizeLabel* totalPrincipalLine_ = nullptr;
    AutoSizeLabel* totalPeriodsLine_ = nullptr;
    AutoSizeLabel* paymentLine_ = nullptr;
    AutoSizeLabel* loanStartLine_ = nullptr;
    AutoSizeLabel* payOffLine_ = nullptr;
    // Save As, Export PDF and Print of the schedule on display.
    ScheduleExport* export_ = nullptr;
    // Yearly Totals, of the same schedule.
    YearlyTotalsCommand* yearlyTotals_ = nullptr;
    // What If…, the lender's plan of the entry in the controls.
    PlanCommand* whatIf_ = nullptr;
};

}  // namespace quillaro
