// What every printed report shares: painting in points, the chart's money
// axis, a table of texts under its headings and the page footer. The
// schedule's report and the plan's place their own parts with these.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

#include "report_figures.hpp"
#include "report_model.hpp"

namespace quillaro {

inline constexpr qreal kReportTitleSize = 16;
inline constexpr qreal kReportTextSize = 9;
inline constexpr qreal kReportTableSize = 8.5;
inline constexpr qreal kReportAxisSize = 7;
inline constexpr qreal kReportTitleHeight = 28;
inline constexpr qreal kReportLineHeight = 13;
inline constexpr qreal kReportChartGap = 12;
inline constexpr qreal kReportChartMostHeight = 300;
inline constexpr qreal kReportChartShareOfPage = 0.40;
inline constexpr qreal kReportLegendHeight = 16;
inline constexpr qreal kReportDateLabelHeight = 14;
inline constexpr qreal kReportTableGap = 18;
inline constexpr qreal kReportSectionTitleHeight = 16;
inline constexpr qreal kReportHeadingHeight = 16;
inline constexpr qreal kReportRowHeight = 12.5;
inline constexpr qreal kReportFooterHeight = 16;
inline constexpr qreal kReportSwatchSize = 8;

// Shades that stay apart when printed in black and white.
inline const QColor kReportLightFill(0xd9, 0xd9, 0xd9);
inline const QColor kReportMiddleFill(0x8c, 0x8c, 0x8c);
inline const QColor kReportDarkFill(0x40, 0x40, 0x40);
inline const QColor kReportGridLine(0xbf, 0xbf, 0xbf);

// Painting in points: the painter is scaled from device pixels, and a font
// of a size in points is set so that, after that scaling, it has that size.
class ReportCanvas {
public:
    ReportCanvas(QPainter& painter, const QPaintDevice& device);

    void BeginPage();
    QFont Font(qreal points, bool bold = false) const;
    QFontMetricsF Metrics(const QFont& font) const;
    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
    qreal dotsPerPoint_;
};

// Maps amounts on an axis from 0 to top onto a panel, 0 at its bottom;
// the small negative residue of a last balance is drawn at 0.
struct PanelScale {
    QRectF Panel;
    qreal Top;
    qreal Payments;
    qreal X(qreal payments) const { return Panel.left() + Panel.width() * payments / Payments; }
    qreal Y(double amount) const;
};

qreal LargestLabelWidth(const QFontMetricsF& metrics, const MoneyAxis& axis);
void PaintMoneyAxis(ReportCanvas& canvas, const PanelScale& scale, const MoneyAxis& axis, const QFont& font);
// The date marks under a panel, each label centred on its mark.
void PaintDateTicks(ReportCanvas& canvas, const PanelScale& scale, const std::vector<AxisTick>& ticks,
                    const QFont& font);

// A legend entry: a swatch drawn by paintSwatch in the square given, then
// the caption.
struct LegendEntry {
    std::function<void(QPainter&, const QRectF&)> PaintSwatch;
    QString Caption;
};
void PaintLegend(ReportCanvas& canvas, const QRectF& chart, const QFont& font, const std::vector<LegendEntry>& entries);

// A table of the report: its headings, the share of the width each column
// takes, which columns stand at the left (months and years) rather than at
// the right (numbers), and its cells.
struct ReportTable {
    std::vector<QString> Headings;
    std::vector<qreal> Shares;
    std::vector<bool> LeftAligned;
    std::function<QString(int row, int column)> Cell;
};

void PaintTable(ReportCanvas& canvas, const ReportTable& table, const ReportPageRows& page, qreal top, qreal width);
void PaintSectionTitle(ReportCanvas& canvas, const QString& title, qreal top);
void PaintFooter(ReportCanvas& canvas, int pageNumber, int pageCount, const QSizeF& area, qreal footerTop);

// "Yearly totals", the title over the years' table in every report.
QString YearlyTotalsTitle();

// Paints every page of a report: the first page's own parts, then the
// yearly totals and the rows where the pagination puts them, and each
// page's footer. nextPage moves on to a fresh page or gives false.
bool PaintPaginatedTables(ReportCanvas& canvas, const ReportPagination& pages, const ReportTable& yearly,
                          const ReportTable& rows, const QSizeF& area, qreal tableTop, qreal footerTop,
                          const std::function<void()>& paintFirstPage, const std::function<bool()>& nextPage);

}  // namespace quillaro
