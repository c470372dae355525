// The printed form of a schedule, one layout for the PDF export and the
// printer: the title, the entry and the summary, the chart, then the rows
// under their headings on as many pages as they need, each page numbered.
// Everything is laid out in points (1/72 inch) on the page's printable area.
#pragma once

#include <QImage>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "shown_schedule.hpp"

namespace quillaro {

// The margin that the PDF export leaves on every side.
inline constexpr qreal kReportMarginMillimetres = 15;

// Where the parts of the first page stand on a printable area of this size.
struct ReportPageLayout {
    QRectF Header;   // title, entry and summary
    QRectF Chart;    // both panels with their axis labels and the legend
    qreal TableTop;  // the headings of the first page's rows
    qreal FooterTop;
    qreal HeadingHeight;
    qreal RowHeight;
};
ReportPageLayout LayOutReportPage(const QSizeF& areaPoints);

// Paints the report onto a PDF writer or a printer, starting on its current
// page. Gives false when the device could not start a page.
bool PaintScheduleReport(const ShownSchedule& shown, QPagedPaintDevice& device);

// The same report painted onto one image per page, each of the size of the
// printable area at the given resolution.
std::vector<QImage> PaintScheduleReportImages(const ShownSchedule& shown, const QSizeF& areaPoints, int dotsPerInch);

}  // namespace quillaro
