// The schedule grid: a heading row and rows of cell texts (five for the
// schedule, as many as its table has for a dialog's), read-only,
// with rectangular selection that Copy takes to the clipboard. The cells live
// in a small table model so that a whole schedule (up to 1,200 rows) can
// replace the previous one at once.
#pragma once

#include <QAbstractTableModel>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTableView>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "texts.hpp"

namespace quillaro {

// The rows are the core's cell texts in UTF-8 (ScheduleCellTexts, or any
// array of texts as wide as the grid): the model turns only the cells on
// display into QStrings, so a 1,200-row schedule moves in without 6,000
// conversions.

class ScheduleGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The rows below the heading; a new grid shows four empty ones.
    static constexpr int kInitialRowCount = 4;

    explicit ScheduleGridModel(QObject* parent = nullptr, int columns = kScheduleColumnCount);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setHeading(int column, const QString& text);
    // Where a column's texts and its heading stand in their cells: at the
    // left (Qt::AlignLeft, as every column starts) or at the right
    // (Qt::AlignRight), so that the digits of amounts line up.
    void setAlignment(int column, Qt::Alignment horizontal);
    // One reset for the whole schedule: the view rebuilds once, not per row.
    // The rows are shared with the export commands, not copied.
    template <std::size_t Columns>
    void replaceRows(std::shared_ptr<const std::vector<std::array<std::string, Columns>>> rows) {
        using Rows = std::vector<std::array<std::string, Columns>>;
        const auto count = static_cast<int>(rows->size());
        replaceCells(std::move(rows), count, static_cast<int>(Columns), [](const void* source, int row, int column) {
            return std::string_view((*static_cast<const Rows*>(source))[static_cast<std::size_t>(row)]
                                                                       [static_cast<std::size_t>(column)]);
        });
    }

private:
    using CellReader = std::string_view (*)(const void* rows, int row, int column);
    void replaceCells(std::shared_ptr<const void> rows, int rowCount, int columns, CellReader cell);

    int columnCount_;
    std::vector<QString> headings_;
    std::vector<Qt::Alignment> alignments_;
    std::shared_ptr<const void> rows_;
    int rowCount_ = kInitialRowCount;
    CellReader cell_;
};

// Cell texts start 2 pixels in from the left edge (or end 2 pixels before
// the right one) and 2 down from the top, on one line, clipped to the cell.
inline constexpr int kCellTextInset = 2;

class CellTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The heading row, drawn like the cells but on the header's face.
class HeadingRow : public QHeaderView {
    Q_OBJECT
public:
    explicit HeadingRow(QWidget* parent = nullptr);
    // Its sections' widths and its height are set, never taken from the
    // headings, so nothing is measured (Qt's own hint would set every
    // heading in bold to measure it).
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class ScheduleGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 24;
    static constexpr int kDefaultColumnWidth = 64;

    explicit ScheduleGrid(QWidget* parent = nullptr, int columns = kScheduleColumnCount);

    ScheduleGridModel& cells() { return *cells_; }
    const ScheduleGridModel& cells() const { return *cells_; }

    // Puts the selected cells on the clipboard as tab-separated lines; with
    // nothing selected, the clipboard keeps what it held.
    void copySelection() const;

    // Further commands for the context menu, below Copy and Select All.
    void addMenuCommands(const QList<QAction*>& commands);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Children of the grid, so that they outlive every use the view makes of them.
    ScheduleGridModel* cells_;
    // Ctrl+C and Ctrl+A while the grid has the focus, and its context menu.
    QAction* copyAction_;
    QAction* selectAllAction_;
    QMenu* contextMenu_;
};

}  // namespace quillaro
