/*
 * Draws the parts of a printed report: axes, legend, tables, section titles and footers, all
 * measured in points. ReportCanvas makes this possible by scaling the painter on each page and
 * shrinking its fonts to match, so BeginPage must come before anything is drawn on a page.
 * PaintPaginatedTables drives the pages, taking the rows for each from a finished pagination and
 * leaving the first page's own content to a callback. The functions share one painter, and each
 * sets the font and pen it needs.
 */
#include "report_canvas.hpp"

#include <QCoreApplication>
#include <QPen>
#include <algorithm>

#include "faces.hpp"
#include "utf8_text.hpp"

namespace quillaro {

namespace {

constexpr qreal kPointsPerInch = 72;
constexpr qreal kCellPadding = 6;

struct TableColumns {
    std::vector<qreal> Left;
    std::vector<qreal> Right;
};

TableColumns ColumnsOf(const ReportTable& table, qreal width) {
    TableColumns columns;
    qreal left = 0;
    for (const qreal share : table.Shares) {
        columns.Left.push_back(left);
        left += width * share;
        columns.Right.push_back(left);
    }
    return columns;
}

// The month and year texts stand at the left of their column, numbers at the right.
void DrawCell(QPainter& painter, const QFontMetricsF& metrics, const ReportTable& table, const TableColumns& columns,
              std::size_t column, qreal baseline, const QString& text) {
    // In a column from 100 to 200, a number 40 wide starts at 200 - 6 - 40 = 154 and so ends 6
    // short of the edge; a left-aligned text starts at 112.
    const qreal x = table.LeftAligned[column] ? columns.Left[column] + 2 * kCellPadding
                                              : columns.Right[column] - kCellPadding - metrics.horizontalAdvance(text);
    painter.drawText(QPointF(x, baseline), text);
}

}  // namespace

// The reference to the painter is kept, so the painter must outlive the canvas.
ReportCanvas::ReportCanvas(QPainter& painter, const QPaintDevice& device)
    : painter_(painter), dotsPerPoint_(device.logicalDpiY() / kPointsPerInch) {}

// Makes one unit a point, whatever the device's resolution. The transform is reset first because
// scale() multiplies the current one, and a second page would otherwise be scaled twice.
void ReportCanvas::BeginPage() {
    painter_.resetTransform();
    painter_.scale(painter_.device()->logicalDpiX() / kPointsPerInch, dotsPerPoint_);
    painter_.setRenderHint(QPainter::Antialiasing);
}

QFont ReportCanvas::Font(qreal points, bool bold) const {
    QFont font;
    font.setFamilies(LayoutFaceFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    // A point size is already converted by the device's resolution, and the painter's scale would
    // enlarge it again. At 720 dots per inch dotsPerPoint_ is 10: a 9-point font is asked for as
    // 0.9, which is 9 dots, and the scale makes them 90, the true 9 points.
    font.setPointSizeF(points / dotsPerPoint_);
    font.setBold(bold);
    return font;
}

// Measured for the painter's device, with the shrunk font, the results come out in points like all
// other coordinates here.
QFontMetricsF ReportCanvas::Metrics(const QFont& font) const {
    return QFontMetricsF(font, painter_.device());
}

// Amounts grow upwards while y grows downwards. With a bottom at 300, a height of 200 and a Top of
// 1000, 250 lands at 300 - 50 = 250. Amounts outside 0 to Top are held at the panel's edge. Top
// must be above zero, as it is the divisor.
qreal PanelScale::Y(double amount) const {
    const qreal clamped = std::clamp(static_cast<qreal>(amount), qreal{0}, Top);
    return Panel.bottom() - Panel.height() * clamped / Top;
}

// Gives 0 for an axis without ticks.
qreal LargestLabelWidth(const QFontMetricsF& metrics, const MoneyAxis& axis) {
    qreal widest = 0;
    for (const AxisTick& tick : axis.Ticks) widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(tick.Label)));
    return widest;
}

void PaintMoneyAxis(ReportCanvas& canvas, const PanelScale& scale, const MoneyAxis& axis, const QFont& font) {
    QPainter& painter = canvas.painter();
    const QFontMetricsF metrics = canvas.Metrics(font);
    painter.setFont(font);
    for (const AxisTick& tick : axis.Ticks) {
        const qreal y = scale.Y(tick.Position);
        painter.setPen(QPen(kReportGridLine, 0.4));
        painter.drawLine(QPointF(scale.Panel.left(), y), QPointF(scale.Panel.right(), y));
        painter.setPen(Qt::black);
        const QString label = FromUtf8(tick.Label);
        // The label ends 4 points left of the panel and is centred on its grid line: with an
        // ascent of 8 and a descent of 2 the baseline is 3 below the line, and the text reaches 5
        // to either side.
        painter.drawText(QPointF(scale.Panel.left() - 4 - metrics.horizontalAdvance(label),
                                 y + metrics.ascent() / 2 - metrics.descent() / 2),
                         label);
    }
    // The frame comes after the grid lines, covering their ends. It has no brush, as a filled
    // rectangle would hide what is already drawn in the panel.
    painter.setPen(QPen(Qt::black, 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(scale.Panel);
}

void PaintDateTicks(ReportCanvas& canvas, const PanelScale& scale, const std::vector<AxisTick>& ticks,
                    const QFont& font) {
    QPainter& painter = canvas.painter();
    const QFontMetricsF metrics = canvas.Metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const AxisTick& tick : ticks) {
        const qreal x = scale.X(tick.Position);
        painter.drawLine(QPointF(x, scale.Panel.bottom()), QPointF(x, scale.Panel.bottom() + 3));
        const QString label = FromUtf8(tick.Label);
        // Centred on the tick, so the first and last labels may reach past the panel by half their
        // width; the caller has to leave that room.
        painter.drawText(
            QPointF(x - metrics.horizontalAdvance(label) / 2, scale.Panel.bottom() + 4 + metrics.ascent()), label);
    }
}

void PaintLegend(ReportCanvas& canvas, const QRectF& chart, const QFont& font, const std::vector<LegendEntry>& entries) {
    QPainter& painter = canvas.painter();
    const QFontMetricsF metrics = canvas.Metrics(font);
    painter.setFont(font);
    qreal left = chart.left();
    const qreal top = chart.top() + (kReportLegendHeight - kReportSwatchSize) / 2;
    for (const LegendEntry& entry : entries) {
        // A swatch may change the pen, the brush or other state; save and restore keep that from
        // the captions and the next entries.
        painter.save();
        entry.PaintSwatch(painter, QRectF(left, top, kReportSwatchSize, kReportSwatchSize));
        painter.restore();
        painter.setPen(Qt::black);
        painter.drawText(QPointF(left + kReportSwatchSize + 4, top + kReportSwatchSize - 1), entry.Caption);
        // Entries run on in one line without wrapping: the swatch, 4 points, the caption, then 16
        // points before the next entry.
        left += kReportSwatchSize + 4 + metrics.horizontalAdvance(entry.Caption) + 16;
    }
    painter.setBrush(Qt::NoBrush);
}

// Draws the headings and then only the rows that page names, so every page repeats the headings.
// Headings sets the number of columns; Shares and LeftAligned must have at least as many entries.
void PaintTable(ReportCanvas& canvas, const ReportTable& table, const ReportPageRows& page, qreal top, qreal width) {
    QPainter& painter = canvas.painter();
    const TableColumns columns = ColumnsOf(table, width);
    painter.setPen(Qt::black);

    const QFont heading = canvas.Font(kReportTableSize, true);
    const QFontMetricsF headingMetrics = canvas.Metrics(heading);
    painter.setFont(heading);
    // Centres the text in its band: with a height of 16, an ascent of 8 and a descent of 2 the
    // baseline is 11 below the top, leaving 3 free above and below.
    const qreal headingBaseline =
        top + (kReportHeadingHeight + headingMetrics.ascent() - headingMetrics.descent()) / 2;
    for (std::size_t column = 0; column < table.Headings.size(); ++column)
        DrawCell(painter, headingMetrics, table, columns, column, headingBaseline, table.Headings[column]);
    painter.setPen(QPen(Qt::black, 0.6));
    painter.drawLine(QPointF(0, top + kReportHeadingHeight), QPointF(width, top + kReportHeadingHeight));

    const QFont text = canvas.Font(kReportTableSize);
    const QFontMetricsF metrics = canvas.Metrics(text);
    painter.setFont(text);
    painter.setPen(Qt::black);
    const qreal firstBaseline =
        top + kReportHeadingHeight + (kReportRowHeight + metrics.ascent() - metrics.descent()) / 2;
    // The row counts from the page's top for the position, while FirstRow is added for the
    // content: with FirstRow 40, the third line shows row 42 of the table.
    for (int row = 0; row < page.RowCount; ++row) {
        const qreal baseline = firstBaseline + row * kReportRowHeight;
        for (std::size_t column = 0; column < table.Headings.size(); ++column)
            DrawCell(painter, metrics, table, columns, column, baseline,
                     table.Cell(page.FirstRow + row, static_cast<int>(column)));
    }
}

void PaintSectionTitle(ReportCanvas& canvas, const QString& title, qreal top) {
    QPainter& painter = canvas.painter();
    const QFont font = canvas.Font(kReportTextSize, true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, top + canvas.Metrics(font).ascent()), title);
}

void PaintFooter(ReportCanvas& canvas, int pageNumber, int pageCount, const QSizeF& area, qreal footerTop) {
    QPainter& painter = canvas.painter();
    const QFont font = canvas.Font(kReportAxisSize + 1);
    const QFontMetricsF metrics = canvas.Metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    //: The report's page footer: %1 this page's number, %2 the number of pages.
    const QString text = QCoreApplication::translate("ScheduleReport", "Page %1 of %2").arg(pageNumber).arg(pageCount);
    painter.drawText(QPointF((area.width() - metrics.horizontalAdvance(text)) / 2,
                             footerTop + kReportFooterHeight - metrics.descent()),
                     text);
}

QString YearlyTotalsTitle() {
    //: The title of the report's table of what was paid in each calendar year.
    return QCoreApplication::translate("ScheduleReport", "Yearly totals");
}

// Gives false as soon as nextPage does; the pages before that are already painted. One page can
// hold the end of the yearly table and the start of the rows.
bool PaintPaginatedTables(ReportCanvas& canvas, const ReportPagination& pages, const ReportTable& yearly,
                          const ReportTable& rows, const QSizeF& area, qreal tableTop, qreal footerTop,
                          const std::function<void()>& paintFirstPage, const std::function<bool()>& nextPage) {
    for (int index = 0; index < pages.PageCount; ++index) {
        // The device starts out on a page, so a new one is asked for only from the second on, and
        // before BeginPage sets the scale.
        if (index > 0 && !nextPage()) return false;
        canvas.BeginPage();
        if (index == 0) paintFirstPage();
        const auto page = static_cast<std::size_t>(index);
        if (page < pages.YearlyPages.size() && pages.YearlyPages[page].RowCount > 0) {
            if (index == 0) PaintSectionTitle(canvas, YearlyTotalsTitle(), tableTop);
            // Only the first page has other content above the yearly table; on later pages it goes
            // on from the top edge.
            PaintTable(canvas, yearly, pages.YearlyPages[page], index == 0 ? pages.YearlyTop : 0, area.width());
        }
        // Negative on pages before the rows begin: with RowsFirstPage 1, page index 0 gives -1 and
        // is skipped, and index 1 gives the first entry of RowPages. That list must reach to the
        // last page, as its length is not checked here.
        const int rowPage = index - pages.RowsFirstPage;
        if (rowPage >= 0 && pages.RowPages[static_cast<std::size_t>(rowPage)].RowCount > 0)
            PaintTable(canvas, rows, pages.RowPages[static_cast<std::size_t>(rowPage)],
                       rowPage == 0 ? pages.RowsTop : 0, area.width());
        PaintFooter(canvas, index + 1, pages.PageCount, area, footerTop);
    }
    return true;
}

}  // namespace quillaro
