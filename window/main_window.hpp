// The calculator's one window: the loan entry, the two commands and the web
// link in a group frame, the schedule grid under it, and six summary lines.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "controls.hpp"
#include "desktop_centring.hpp"
#include "schedule_export.hpp"
#include "schedule_grid.hpp"

namespace quillaro {

class TFormMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 518;
    static constexpr int kClientHeight = 664;

    // Builds every control, then runs FormCreate, all before the first show.
    explicit TFormMain(QWidget* parent = nullptr);

    // The controls, owned by the window (Qt parent-child) for its whole life.
    QGroupBox* GroupBox1;
    AutoSizeLabel* LabelAmount;
    AutoSizeLabel* LabelLength;
    AutoSizeLabel* LabelInterest;
    AutoSizeLabel* LabelPeriodicity;
    AutoSelectEdit* EditAmount;
    AutoSelectEdit* EditLength;
    AutoSelectEdit* EditInterest;
    QComboBox* ComboPeriod;
    AutoSizeLabel* Label1;
    AutoSizeLabel* Label2;
    AutoSizeLabel* Label3;
    QPushButton* ButtonCalculate;
    ScheduleGrid* SGResult;
    QPushButton* BtnClose;
    AutoSizeLabel* LabelTotalInterest;
    AutoSizeLabel* LabelTotalPrincipal;
    AutoSizeLabel* LabelTotalPeriod;
    AutoSizeLabel* LabelPayment;
    LinkLabel* Label4;
    AutoSizeLabel* Label5;
    QComboBox* StartMonth;
    QComboBox* StartYear;
    AutoSizeLabel* LabelStart;
    AutoSizeLabel* LabelEnd;

public slots:
    void FormCreate();
    void BtnCloseClick();
    void ButtonCalculateClick();
    void Label4Click();

private:
    // Save As, Export PDF and Print of the schedule on display.
    ScheduleExport* export_;
};

}  // namespace quillaro
