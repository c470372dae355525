// The printed form of a schedule, one layout for the PDF export and the
// printer: the title, the entry and the summary, the chart, the yearly
// totals, then the rows, each table under its headings on as many pages as
// it needs, each page numbered.
// Everything is laid out in points (1/72 inch) on the page's printable area.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

#include "shown_schedule.hpp"

namespace quillaro {

// The margin that the PDF export leaves on every side.
inline constexpr qreal kReportMarginMillimetres = 15;

// Where the parts of the first page stand on a printable area of this size.
struct ReportPageLayout {
    QRectF Header;   // title, entry and summary
    QRectF Chart;    // both panels with their axis labels and the legend
    qreal TableTop;  // the first table below the chart: the yearly totals' title
    qreal FooterTop;
    qreal HeadingHeight;
    qreal RowHeight;
};
ReportPageLayout LayOutReportPage(const QSizeF& areaPoints);

// "Amortization schedule": the report's heading, and the title of the PDF
// and of the print job.
QString ReportTitle();

// Paints the report onto a PDF writer or a printer, starting on its current
// page. Gives false when the device could not start a page.
bool PaintScheduleReport(const ShownSchedule& shown, QPagedPaintDevice& device);

// The same report through any painter whose printable area is areaPoints:
// nextPage moves the painter on to a fresh page, or gives false when it
// cannot, which ends the report there.
bool PaintReportPages(const ShownSchedule& shown, const QSizeF& areaPoints, QPainter& painter,
                      const std::function<bool()>& nextPage);

}  // namespace quillaro
