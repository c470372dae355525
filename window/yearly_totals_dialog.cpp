#include "yearly_totals_dialog.hpp"

#include <QAction>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "core_texts.hpp"
#include "schedule_grid.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

namespace {

// The grid's view and its copy serve the yearly rows as they are.
static_assert(std::is_same_v<YearlyCellTexts, ScheduleCellTexts>);

// Room between a column's widest text and the next column's.
constexpr int kColumnPadding = 10;

}  // namespace

YearlyTotalsDialog::YearlyTotalsDialog(const ShownSchedule& shown, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("YearlyTotalsDialog"));
    //: The yearly totals dialog's title.
    setWindowTitle(tr("Yearly Totals"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog takes the application's font rather than its parent's; the
    // amounts stand here in the grid's face and size.
    if (parent) setFont(parent->font());

    totalsTable_ = new ScheduleGrid(this);
    totalsTable_->setObjectName(QStringLiteral("YearlyTotalsTable"));
    //: The yearly totals table's name for screen readers.
    totalsTable_->setAccessibleName(tr("Totals by calendar year"));
    ScheduleGridModel& cells = totalsTable_->cells();
    for (int column = 0; column < kYearlyColumnCount; ++column) {
        const auto yearlyColumn = static_cast<YearlyColumn>(column);
        cells.setHeading(column, YearlyColumnHeadingText(yearlyColumn));
        // The year reads as a label, the counts and amounts line up on the right.
        cells.setAlignment(column, yearlyColumn == YearlyColumn::Year ? Qt::AlignLeft : Qt::AlignRight);
    }
    cells.replaceRows(
        std::make_shared<const std::vector<YearlyCellTexts>>(MakeYearlyTotalTexts(shown.YearlyTotals, shown.Formats)));

    //: The button that closes the yearly totals dialog.
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(closeButton_, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(totalsTable_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fitTableToItsTexts();
    totalsTable_->setFocus(Qt::OtherFocusReason);
}

void YearlyTotalsDialog::fitTableToItsTexts() {
    const QAbstractItemModel& cells = *totalsTable_->model();
    const QFontMetrics metrics = totalsTable_->fontMetrics();
    int tableWidth = 0;
    for (int column = 0; column < cells.columnCount(); ++column) {
        int widest = metrics.horizontalAdvance(cells.headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < cells.rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(cells.index(row, column).data().toString()));
        const int width = widest + 2 * kCellTextInset + kColumnPadding;
        totalsTable_->setColumnWidth(column, width);
        tableWidth += width;
    }
    const int visibleYears = std::min(cells.rowCount(), kMostVisibleYears);
    const int frame = 2 * totalsTable_->frameWidth();
    // The scroll bar takes its room beside the columns, not from them.
    const int scrollBar =
        cells.rowCount() > visibleYears ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, totalsTable_) : 0;
    totalsTable_->setFixedSize(tableWidth + frame + scrollBar, (visibleYears + 1) * ScheduleGrid::kRowHeight + frame);
}

YearlyTotalsCommand::YearlyTotalsCommand(QWidget* window)
    : QObject(window),
      window_(window),
      //: The grid's context menu item that opens the yearly totals; keep the ellipsis.
      open_(new QAction(tr("Yearly Totals…"), this)) {
    open_->setObjectName(QStringLiteral("YearlyTotalsAction"));
    open_->setEnabled(false);
    connect(open_, &QAction::triggered, this, &YearlyTotalsCommand::showTotals);
}

void YearlyTotalsCommand::setSchedule(std::shared_ptr<const ShownSchedule> shown) {
    shown_ = std::move(shown);
    open_->setEnabled(shown_ != nullptr);
}

void YearlyTotalsCommand::showTotals() {
    if (!shown_) return;
    // open(), not exec(): the window's event loop goes on, and the dialog
    // deletes itself once closed.
    auto* dialog = new YearlyTotalsDialog(*shown_, window_);
    dialog->open();
}

}  // namespace quillaro
