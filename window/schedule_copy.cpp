/*
 * Turns a grid selection into tab-separated text. The selection is first reduced to one bounding
 * rectangle, then its texts are read from the model row by row, each passing through OneCellText
 * before joining.
 */
#include "schedule_copy.hpp"

#include <QStringList>
#include <algorithm>

namespace quillaro {

namespace {

// Works on its own copy of the text. Each tab or break becomes exactly one space, so "\r\n" leaves
// two.
QString OneCellText(QString text) {
    for (QChar& character : text)
        if (character == QLatin1Char('\t') || character == QLatin1Char('\n') || character == QLatin1Char('\r'))
            character = QLatin1Char(' ');
    return text;
}

}  // namespace

QString SelectedCellsText(const QAbstractItemModel& cells, const QItemSelection& selection) {
    // The grid selects one rectangle; should a selection ever hold several
    // ranges, their bounding rectangle keeps the pasted cells rectangular.
    int top = cells.rowCount(), bottom = -1, left = cells.columnCount(), right = -1;
    for (const QItemSelectionRange& range : selection) {
        // A range of another model has row and column numbers that mean nothing here.
        if (!range.isValid() || range.model() != &cells) continue;
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    // Without a usable range, bottom and right are still -1, so this returns before any cell is
    // read. Ranges over rows 2-3, columns 1-2 and row 5, column 0 give rows 2-5, columns 0-2: four
    // lines of three cells.
    if (bottom < top || right < left) return {};

    QStringList lines;
    QStringList line;
    const bool wholeColumns = top == 0 && bottom == cells.rowCount() - 1;
    if (wholeColumns) {
        for (int column = left; column <= right; ++column)
            line << OneCellText(cells.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        lines << line.join(QLatin1Char('\t'));
    }
    for (int row = top; row <= bottom; ++row) {
        // The list still holds the headings or the previous row.
        line.clear();
        for (int column = left; column <= right; ++column)
            line << OneCellText(cells.index(row, column).data(Qt::DisplayRole).toString());
        lines << line.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace quillaro
