/*
 * Shows a read-only table of texts and copies its selection to the clipboard. The model holds its
 * rows behind an untyped shared pointer, next to a reader function that knows their real type; a
 * reset swaps both, and a text becomes a QString when the view asks for it. Cells and headings are
 * painted alike: the style draws the background, then DrawCellText places the text, so both share
 * insets and alignment. The grid joins model, heading row and delegate, and uses the same actions
 * for its shortcuts and its context menu.
 */
#include "schedule_grid.hpp"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <stdexcept>
#include <utility>

#include "header_strips.hpp"
#include "schedule_copy.hpp"
#include "utf8_text.hpp"

namespace quillaro {

namespace {

// Reduces the alignment to right or left: without the AlignRight flag a text stands at the left,
// and vertical flags are dropped, since texts hang from the top. In a cell 64 wide and 24 high,
// the text's rectangle starts at 2, 2 and is 62 wide for left-aligned text, 60 for right-aligned.
void DrawCellText(QPainter* painter, const QRect& cell, const QString& text, Qt::Alignment alignment) {
    const Qt::Alignment horizontal = alignment & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft;
    const int rightInset = horizontal == Qt::AlignRight ? kCellTextInset : 0;
    // Saved so that this cell's clip does not stay on the painter for the next one.
    painter->save();
    painter->setClipRect(cell);
    painter->drawText(cell.adjusted(kCellTextInset, kCellTextInset, -rightInset, 0),
                      horizontal | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

}  // namespace

namespace {

// The empty rows of a new grid.
std::string_view EmptyCell(const void*, int, int) {
    // Ignores the rows pointer, which is null until replaceCells brings the first rows.
    return {};
}

}  // namespace

ScheduleGridModel::ScheduleGridModel(QObject* parent, int columns)
    : QAbstractTableModel(parent),
      columnCount_(columns),
      headings_(static_cast<std::size_t>(columns)),
      alignments_(static_cast<std::size_t>(columns), Qt::AlignLeft),
      cell_(EmptyCell) {}

int ScheduleGridModel::rowCount(const QModelIndex& parent) const {
    // A table has no rows below a cell, so a valid parent has none; the same holds for columns.
    return parent.isValid() ? 0 : rowCount_;
}

int ScheduleGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant ScheduleGridModel::data(const QModelIndex& index, int role) const {
    // The reader indexes the rows without a bounds check, so an index that is out of range or
    // belongs to another model has to stop here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role == Qt::TextAlignmentRole) return static_cast<int>(alignments_[static_cast<std::size_t>(index.column())]);
    if (role != Qt::DisplayRole) return {};
    return FromUtf8(cell_(rows_.get(), index.row(), index.column()));
}

QVariant ScheduleGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount_) return {};
    if (role == Qt::TextAlignmentRole) return static_cast<int>(alignments_[static_cast<std::size_t>(section)]);
    if (role != Qt::DisplayRole) return {};
    return headings_[static_cast<std::size_t>(section)];
}

Qt::ItemFlags ScheduleGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ScheduleGridModel::setHeading(int column, const QString& text) {
    // at() throws std::out_of_range for a column the grid lacks; a negative one turns into a huge
    // index and throws too. The signal goes out only after the text is stored, as the header reads
    // it back through headerData.
    headings_.at(static_cast<std::size_t>(column)) = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ScheduleGridModel::setAlignment(int column, Qt::Alignment horizontal) {
    alignments_.at(static_cast<std::size_t>(column)) = horizontal;
    emit headerDataChanged(Qt::Horizontal, column, column);
    // With no rows the last row would be -1 and the index invalid, so only the heading is
    // announced.
    if (rowCount_ > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

// The reader casts the untyped pointer back to the type it was made for, so rows and cell must
// come as a pair, as replaceRows passes them. rowCount must match the rows as well, because data()
// trusts it as the limit.
void ScheduleGridModel::replaceCells(std::shared_ptr<const void> rows, int rowCount, int columns, CellReader cell) {
    // Checked before the reset begins, so a throw leaves the old rows in place. A narrower row
    // would be read past its end, as the reader takes any column below columnCount_.
    if (columns != columnCount_) throw std::invalid_argument("rows of another width than the grid's");
    // Rows, count and reader change between the two reset calls, so the view never reads new rows
    // with the old reader or count. The reset also drops the selection and the current cell.
    beginResetModel();
    rows_ = std::move(rows);
    rowCount_ = rowCount;
    cell_ = cell;
    endResetModel();
}

void CellTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    // Fills in the text, font, state and alignment for this index; the text has to be taken out
    // before it is cleared for the style.
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // The style draws background, selection and focus; the text is placed here.
    cell.text.clear();
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    // Disabled wins over inactive, so the text takes its colour from the palette group that fits
    // the state of the cell.
    QPalette::ColorGroup group = QPalette::Normal;
    if (!(cell.state & QStyle::State_Enabled))
        group = QPalette::Disabled;
    else if (!(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const bool selected = cell.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    DrawCellText(painter, cell.rect, text, cell.displayAlignment);
    painter->restore();
}

HeadingRow::HeadingRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsMovable(false);
    // A click on a heading selects nothing, as on any other fixed row.
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultSectionSize(ScheduleGrid::kDefaultColumnWidth);
    setMinimumSectionSize(0);
    setFixedHeight(ScheduleGrid::kRowHeight);
}

QSize HeadingRow::sizeHint() const {
    return {length(), ScheduleGrid::kRowHeight};
}

void HeadingRow::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    QStyleOptionHeader section;
    initStyleOption(&section);
    section.rect = rect;
    section.section = logicalIndex;
    section.state |= QStyle::State_Raised;
    // Tells the style which neighbours the section has. With five columns, the first on view is
    // Beginning, the next three Middle and the fifth End; a lone column is tested first, as it
    // would otherwise count as Beginning.
    if (count() == 1)
        section.position = QStyleOptionHeader::OnlyOneSection;
    else if (visualIndex(logicalIndex) == 0)
        section.position = QStyleOptionHeader::Beginning;
    else if (visualIndex(logicalIndex) == count() - 1)
        section.position = QStyleOptionHeader::End;
    else
        section.position = QStyleOptionHeader::Middle;
    DrawHeaderSection(*style(), section, *painter, this);

    painter->save();
    painter->setPen(palette().color(QPalette::ButtonText));
    // A header can be painted before it has a model; then only its face is drawn.
    if (model()) {
        const auto alignment =
            Qt::Alignment::fromInt(model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        DrawCellText(painter, rect, model()->headerData(logicalIndex, Qt::Horizontal).toString(), alignment);
    }
    painter->restore();
}

ScheduleGrid::ScheduleGrid(QWidget* parent, int columns)
    : QTableView(parent), cells_(new ScheduleGridModel(this, columns)) {
    setHorizontalHeader(new HeadingRow(this));
    // Hidden before the rows arrive: a shown row header measures its numbers.
    verticalHeader()->hide();
    // Though hidden, the row header still sets the height of the rows: each is kRowHeight,
    // whatever its texts.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setModel(cells_);
    setItemDelegate(new CellTextDelegate(this));

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab and Shift+Tab leave the grid for the next control.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A single flat line around the grid.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);

    // Widget shortcuts: they act only while the grid has the focus, so Ctrl+C
    // and Ctrl+A in an edit keep working on the edit's text.
    copyAction_ = new QAction(tr("Copy"), this);
    copyAction_->setObjectName(QStringLiteral("CopyAction"));
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, &ScheduleGrid::copySelection);
    selectAllAction_ = new QAction(tr("Select All"), this);
    selectAllAction_->setObjectName(QStringLiteral("SelectAllAction"));
    selectAllAction_->setShortcut(QKeySequence::SelectAll);
    selectAllAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(selectAllAction_, &QAction::triggered, this, &QAbstractItemView::selectAll);
    // Adding the actions to the grid itself is what makes their shortcuts work; being in the menu
    // alone would not give the grid the focus-bound keys.
    addAction(copyAction_);
    addAction(selectAllAction_);
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("GridContextMenu"));
    contextMenu_->addAction(copyAction_);
    contextMenu_->addAction(selectAllAction_);
    // The menu disables Copy while nothing is selected; the shortcut must not
    // stay disabled with it once the menu has gone.
    connect(contextMenu_, &QMenu::aboutToHide, copyAction_, [this] { copyAction_->setEnabled(true); });
}

void ScheduleGrid::copySelection() const {
    if (!selectionModel()->hasSelection()) return;
    // The model passed must be the one the view shows, as SelectedCellsText skips ranges of any
    // other.
    QGuiApplication::clipboard()->setText(SelectedCellsText(*cells_, selectionModel()->selection()));
}

// Each call begins with a separator, so commands passed together form one group. The menu does not
// take ownership: the caller keeps the actions alive.
void ScheduleGrid::addMenuCommands(const QList<QAction*>& commands) {
    contextMenu_->addSeparator();
    contextMenu_->addActions(commands);
}

void ScheduleGrid::contextMenuEvent(QContextMenuEvent* event) {
    copyAction_->setEnabled(selectionModel()->hasSelection());
    QPoint where = event->globalPos();
    // From the keyboard, the menu opens at the current cell rather than
    // wherever the mouse pointer happens to rest.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QRect cell = visualRect(currentIndex());
        // The current cell may be missing or scrolled out of view; then the position that came
        // with the event stays.
        if (cell.isValid() && viewport()->rect().intersects(cell)) where = viewport()->mapToGlobal(cell.center());
    }
    // popup() returns at once, while the menu is still open, so Copy is enabled again from
    // aboutToHide and not after this call.
    contextMenu_->popup(where);
    event->accept();
}

}  // namespace quillaro
