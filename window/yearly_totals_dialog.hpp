// What was paid in each calendar year of the schedule on display, in a small
// dialog of its own: one row per year under the core's five headings, in the
// regional formats that the grid's rows were written in. Its cells select
// and copy as the grid's do. "Yearly Totals…" in the grid's context menu
// opens it, and stays greyed out until a schedule is shown.
#pragma once

#include <QDialog>
#include <QObject>
#include <memory>

#include "shown_schedule.hpp"

class QAction;
class QPushButton;
class QWidget;

namespace quillaro {

class ScheduleGrid;

class YearlyTotalsDialog : public QDialog {
    Q_OBJECT
public:
    // At most this many years stand on view; more scroll.
    static constexpr int kMostVisibleYears = 16;

    // The totals of shown, set in the face of parent (the window's).
    YearlyTotalsDialog(const ShownSchedule& shown, QWidget* parent);

private:
    // Each column as wide as its widest text, the table as wide as its
    // columns: the translated headings and the longest amounts stand whole.
    void fitTableToItsTexts();

    ScheduleGrid* totalsTable_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

// The context menu's command. The dialog is modal to the window: while it is
// open no new schedule can replace the one whose totals it shows.
class YearlyTotalsCommand : public QObject {
    Q_OBJECT
public:
    explicit YearlyTotalsCommand(QWidget* window);

    QAction* action() const { return open_; }

    // The schedule now on display; the command becomes available.
    void setSchedule(std::shared_ptr<const ShownSchedule> shown);

public slots:
    void showTotals();

private:
    QWidget* window_;
    std::shared_ptr<const ShownSchedule> shown_;
    QAction* open_;
};

}  // namespace quillaro
