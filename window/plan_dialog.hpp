// "What If…": the lender's plan of a loan, in a dialog of its own beside the
// window. It opens with the entry on display (the amount, the years as the
// term, the rate, the payments and the start as the first payment) and takes
// what a lender states: a rate with decimals, a term in years and months,
// quarterly or semiannual payments, a compounding, the rounding, an extra
// with every payment and one-off payments. It shows the summary beside the
// same loan without the extras, and every row; the rows select and copy as
// the grid's do, and leave as the CSV of quillaro-schedule --plan --csv or
// as the plan's report in a PDF.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "plan_report.hpp"
#include "plan_texts.hpp"

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace quillaro {

class ScheduleGrid;

// The entry the dialog opens with, as the window's controls hold it.
struct PlanOpening {
    QString Amount;
    QString Years;
    QString Rate;
    int PaymentsPerYear = 12;
    int FirstMonth = 1;  // 1 to 12
    int FirstYear = 2026;
};

// A month as a list of the months' names beside a year.
struct MonthFields {
    QComboBox* Month = nullptr;
    QSpinBox* Year = nullptr;
};

class PlanDialog : public QDialog {
    Q_OBJECT
public:
    // At most this many rows stand on view; more scroll.
    static constexpr int kMostVisibleRows = 12;

    PlanDialog(const PlanOpening& opening, QWidget* parent);

    // The plan on display, or null before the first calculation that succeeds.
    std::shared_ptr<const ShownPlan> shownPlan() const { return shown_; }

public slots:
    // Reads the fields, and shows the plan; a refused field is named in a
    // message and gets the focus with its text selected, and what was shown
    // stays.
    void calculate();
    void addOneOffPayment();
    void saveAs();
    void exportPdf();

private:
    struct OneOff {
        QWidget* Row;
        QLineEdit* Amount;
        MonthFields Month;
    };

    void buildSummary(QGridLayout& grid);
    // The plan's entry as typed, and, on a refusal, the control at fault.
    PlanEntry gatherEntry() const;
    // The years and months fields as the term's text, and the one at fault.
    ComposedPlanTerm composedTerm() const;
    QWidget* controlAtFault(const PlanRejection& rejection) const;
    void removeOneOffPayment(QWidget* row);
    void keepExtraToTheTermsEnd();
    void display(std::shared_ptr<const ShownPlan> plan);
    void fitTableToItsTexts();
    QString askFileName(const QString& caption, const char* extension, const QString& filter);

    QLineEdit* amountEdit_ = nullptr;
    QLineEdit* yearsEdit_ = nullptr;
    QLineEdit* monthsEdit_ = nullptr;
    QLineEdit* rateEdit_ = nullptr;
    QComboBox* frequencyList_ = nullptr;
    QComboBox* compoundingList_ = nullptr;
    MonthFields firstPayment_;
    QComboBox* roundingList_ = nullptr;
    QLineEdit* extraEdit_ = nullptr;
    MonthFields extraFrom_;
    MonthFields extraTo_;
    bool extraToChosen_ = false;  // once the user picks the extra's last month, the term no longer moves it
    QComboBox* afterList_ = nullptr;
    QVBoxLayout* oneOffRows_ = nullptr;
    std::vector<OneOff> oneOffs_;
    QPushButton* addOneOffButton_ = nullptr;
    QPushButton* calculateButton_ = nullptr;

    // The summary: per item its label and its values with and without the extras.
    struct SummaryLine {
        QLabel* Label;
        QLabel* With;
        QLabel* Without;
    };
    std::vector<SummaryLine> summaryLines_;
    QLabel* withHeading_ = nullptr;
    QLabel* withoutHeading_ = nullptr;

    ScheduleGrid* rowsTable_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    QPushButton* saveAsButton_ = nullptr;
    QPushButton* exportPdfButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    std::shared_ptr<const ShownPlan> shown_;
};

// The context menu's command, with its shortcut: available from the start,
// it opens the dialog with whatever entry the window holds then.
class PlanCommand : public QObject {
    Q_OBJECT
public:
    PlanCommand(QWidget* window, std::function<PlanOpening()> currentEntry);

    QAction* action() const { return open_; }

public slots:
    void showPlan();

private:
    QWidget* window_;
    std::function<PlanOpening()> currentEntry_;
    QAction* open_;
};

}  // namespace quillaro
