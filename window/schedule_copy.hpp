// The text that Copy puts on the clipboard from the schedule grid: the
// selected rectangle as tab-separated lines, the form that spreadsheets and
// text editors both take when pasting.
#pragma once

#include <QAbstractItemModel>
#include <QItemSelection>
#include <QString>

namespace quillaro {

// The cells of the rectangle that bounds the selection, one line per row and
// a tab between cells; lines are separated by "\n" and the last has no line
// break after it, so that a single copied cell pastes as just its text (into
// an edit, say). When the rectangle takes in every row of its columns, the
// column headings come first, as one more line. A tab or line break inside a
// cell text becomes a space, so that the pasted cells keep their places.
// An empty selection gives an empty text.
QString SelectedCellsText(const QAbstractItemModel& cells, const QItemSelection& selection);

}  // namespace quillaro
