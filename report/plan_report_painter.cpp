/*
 * Lays out and paints the plan report in page points. PaintPlanReport opens a painter on the
 * device and passes it to PaintPlanReportPages, which builds the report's texts and figures and
 * measures the header, because the chart, the tables and the page breaks all depend on its height.
 * PaintPaginatedTables then runs through the pages and calls back once, on the first, for the
 * header and the chart. MeasureHeader and PaintHeader must step through the same lines with the
 * same heights, or the header runs into the chart.
 */
#include "plan_report_painter.hpp"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <vector>

#include "core_texts.hpp"
#include "plan_texts.hpp"
#include "report_canvas.hpp"
#include "utf8_text.hpp"

namespace quillaro {

namespace {

// The chart takes the smaller of the two limits: on an area 800 points high 30% would be 240, so
// it gets 220; on one 600 high it gets 180.
constexpr qreal kChartMostHeight = 220;
constexpr qreal kChartShareOfPage = 0.30;
// The entry may list many one-off payments: past this share of the page
// they are cut short (each stays in the rows' Extra column).
constexpr qreal kMostHeaderShareOfPage = 0.30;
constexpr qreal kValueGap = 12;
// Shares of the table's width, one for each column in column order. Each list adds up to 1, so
// that the last column ends at the right edge; a changed share has to be made up in another.
const std::vector<qreal> kRowShares = {0.08, 0.14, 0.15, 0.15, 0.15, 0.14, 0.19};
const std::vector<qreal> kYearShares = {0.10, 0.10, 0.16, 0.16, 0.16, 0.14, 0.18};

QString EntryLine(const PlanEntryValue& value) {
    return LabelledLineText(PlanEntryItemLabel(value.Item), CorePatternText(value.Pattern, value.Arguments));
}

// The entry's lines; the one-off payments, however many, as one paragraph.
struct HeaderTexts {
    std::vector<QString> Lines;  // before the paragraph
    QString Lumps;               // empty when there are none
    std::vector<QString> After;  // after it
};

// The first one-off payment switches the target: entries before it go to Lines, later ones that
// are not one-off payments to After. The one-off payments are gathered into one paragraph even if
// other entries stand between them. Without any, everything stays in Lines and Lumps stays empty.
HeaderTexts EntryTexts(const std::vector<PlanEntryValue>& entry) {
    HeaderTexts texts;
    QStringList lumps;
    for (const PlanEntryValue& value : entry) {
        if (value.Item == PlanEntryItem::Lump)
            lumps << CorePatternText(value.Pattern, value.Arguments);
        else
            (lumps.isEmpty() ? texts.Lines : texts.After).push_back(EntryLine(value));
    }
    if (!lumps.isEmpty())
        texts.Lumps = LabelledLineText(PlanEntryItemLabel(PlanEntryItem::Lump),
                                       lumps.join(QCoreApplication::translate("ScheduleReport", ", ")));
    return texts;
}

// What MeasureHeader hands to PaintHeader: the paragraph's place, relative to the top left of the
// area, and the height of the whole header. The chart starts below that height.
struct HeaderLayout {
    QRectF LumpsRect;
    qreal Height = 0;
};

// Adds up the entry's column on the left and the summary's on the right without painting. The
// metrics come from the device and not from the painter's transform, so this can run before the
// first page has been begun.
HeaderLayout MeasureHeader(ReportCanvas& canvas, bool compared, const HeaderTexts& texts, const QSizeF& area) {
    const QFontMetricsF metrics = canvas.Metrics(canvas.Font(kReportTextSize));
    // The entry has the left half less a gap: in an area 500 points wide the paragraph wraps at
    // 238, and the summary's labels start at 250.
    const qreal columnWidth = area.width() / 2 - kValueGap;
    HeaderLayout layout;
    const qreal lumpsTop = kReportTitleHeight + texts.Lines.size() * kReportLineHeight;
    qreal lumpsHeight = 0;
    if (!texts.Lumps.isEmpty()) {
        const qreal most = area.height() * kMostHeaderShareOfPage;
        lumpsHeight = metrics.boundingRect(QRectF(0, 0, columnWidth, most), Qt::TextWordWrap, texts.Lumps).height();
        lumpsHeight = std::min(lumpsHeight, most);
    }
    layout.LumpsRect = QRectF(0, lumpsTop, columnWidth, lumpsHeight);
    // Without one-off payments lumpsHeight is 0 and After is empty, so this is simply the bottom
    // of Lines.
    const qreal entryBottom = lumpsTop + lumpsHeight + texts.After.size() * kReportLineHeight;
    // A compared summary has one line more, for the headings above its two value columns.
    const std::size_t summaryLines = PlanShownSummaryItems(compared).size() + (compared ? 1 : 0);
    // The two columns stand side by side, so the taller one decides where the chart may start.
    layout.Height = std::max(entryBottom, kReportTitleHeight + summaryLines * kReportLineHeight);
    return layout;
}

void PaintHeader(ReportCanvas& canvas, const PlanReport& report, const HeaderTexts& texts,
                 const HeaderLayout& layout, const QSizeF& area) {
    QPainter& painter = canvas.painter();
    painter.setPen(Qt::black);
    const QFont title = canvas.Font(kReportTitleSize, true);
    painter.setFont(title);
    painter.drawText(QPointF(0, canvas.Metrics(title).ascent()), PlanReportTitleText());

    const QFont text = canvas.Font(kReportTextSize);
    const QFont bold = canvas.Font(kReportTextSize, true);
    const QFontMetricsF metrics = canvas.Metrics(text);
    painter.setFont(text);
    const qreal ascent = metrics.ascent();
    // From here on top is the upper edge of the next line; drawText wants a baseline, hence the
    // ascent added at each call.
    qreal top = kReportTitleHeight;
    for (const QString& line : texts.Lines) {
        painter.drawText(QPointF(0, top + ascent), line);
        top += kReportLineHeight;
    }
    // The text is measured again with practically no limit on height, since the height in the
    // layout may already be capped; half a point of tolerance absorbs rounding. The elision gets
    // one width for all lines together: a rectangle 238 wide and 100 high with a line spacing of
    // 14 has 7 whole lines, so 7 * 238 = 1666 points of text. The maximum with 1 keeps at least
    // one line's width.
    if (!texts.Lumps.isEmpty()) {
        // Cut at the last whole line that fits, with an ellipsis.
        const QString shown =
            metrics.boundingRect(QRectF(0, 0, layout.LumpsRect.width(), 1e6), Qt::TextWordWrap, texts.Lumps).height() >
                    layout.LumpsRect.height() + 0.5
                ? metrics.elidedText(texts.Lumps, Qt::ElideRight,
                                     layout.LumpsRect.width() *
                                         std::max<qreal>(1, std::floor(layout.LumpsRect.height() / metrics.lineSpacing())))
                : texts.Lumps;
        painter.drawText(layout.LumpsRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, shown);
        // Goes on from the measured bottom and not from the text's own, so that the lines after
        // the paragraph end where MeasureHeader counted them.
        top = layout.LumpsRect.bottom();
    }
    for (const QString& line : texts.After) {
        painter.drawText(QPointF(0, top + ascent), line);
        top += kReportLineHeight;
    }

    // The summary: label, then the value with the extras and, where they
    // change it, the value without them.
    const bool compared = report.SummaryWithoutExtras.has_value();
    const qreal labelLeft = area.width() / 2;
    // Right edges of the value columns. In an area 500 points wide a compared report ends the
    // values with extras at 410 - 12 = 398 and those without at 500; otherwise the only value
    // column ends at 500.
    const qreal withRight = compared ? area.width() * 0.82 - kValueGap : area.width();
    const qreal withoutRight = area.width();
    qreal line = kReportTitleHeight;
    // Captures line by reference, so each call draws on the current summary line. It measures with
    // the regular font, which must be the painter's font at that moment.
    const auto drawRight = [&](const QString& value, qreal right) {
        painter.drawText(QPointF(right - metrics.horizontalAdvance(value), line + ascent), value);
    };
    if (compared) {
        painter.setFont(bold);
        const QFontMetricsF boldMetrics = canvas.Metrics(bold);
        // The headings are bold and therefore wider, so they are placed by their own metrics and
        // not through drawRight.
        for (const auto& [withExtras, right] : {std::pair{true, withRight}, std::pair{false, withoutRight}}) {
            const QString heading = CoreText(PlanComparisonHeading(withExtras));
            painter.drawText(QPointF(right - boldMetrics.horizontalAdvance(heading), line + ascent), heading);
        }
        painter.setFont(text);
        line += kReportLineHeight;
    }
    for (const PlanSummaryItem item : PlanShownSummaryItems(compared)) {
        // The labels and both sets of values are indexed by the item's enum value, not by its
        // position among the shown items, so leaving an item out does not shift the others.
        const auto index = static_cast<std::size_t>(item);
        painter.drawText(QPointF(labelLeft, line + ascent),
                         QCoreApplication::translate("CoreTexts", "%1:").arg(CoreText(report.SummaryLabels[index])));
        drawRight(FromUtf8(report.Summary[index]), withRight);
        // SummaryWithoutExtras may be read only when compared is true; an item that is not
        // compared leaves its second column blank.
        if (compared && IsPlanComparedItem(item))
            drawRight(FromUtf8((*report.SummaryWithoutExtras)[index]), withoutRight);
        line += kReportLineHeight;
    }
}

// The line starts at payment 0 with the opening balance, and balance[i] is the point at payment i
// + 1: three balances give four points, at 0, 1, 2 and 3.
void StrokeBalance(QPainter& painter, const PanelScale& scale, double start, const std::vector<double>& balance,
                   const QPen& pen) {
    QPainterPath path;
    path.moveTo(scale.X(0), scale.Y(start));
    for (std::size_t payment = 0; payment < balance.size(); ++payment)
        path.lineTo(scale.X(static_cast<qreal>(payment + 1)), scale.Y(balance[payment]));
    painter.strokePath(path, pen);
}

const QPen kWithExtrasPen(Qt::black, 1.4);
const QPen kWithoutExtrasPen(kReportMiddleFill, 1.4, Qt::DashLine);

// An empty BalanceWithout means that there is nothing to compare, and both its line and its legend
// entry are left out.
void PaintChart(ReportCanvas& canvas, const PlanChart& chart, const QRectF& area) {
    const QFont axisFont = canvas.Font(kReportAxisSize);
    const QFontMetricsF metrics = canvas.Metrics(axisFont);
    std::vector<LegendEntry> legend;
    // The pen is captured by value because the swatch is painted later, in PaintLegend, when the
    // parameter no longer exists.
    const auto lineSwatch = [](QPen pen) {
        return [pen](QPainter& painter, const QRectF& square) {
            painter.setPen(pen);
            painter.drawLine(QPointF(square.left(), square.center().y()), QPointF(square.right(), square.center().y()));
        };
    };
    legend.push_back({lineSwatch(kWithExtrasPen), CoreText(PlanChartLineLabel(PlanChartLine::WithExtras))});
    if (!chart.BalanceWithout.empty())
        legend.push_back({lineSwatch(kWithoutExtrasPen), CoreText(PlanChartLineLabel(PlanChartLine::WithoutExtras))});
    PaintLegend(canvas, area, axisFont, legend);

    // Both lines share one horizontal scale, as long as the longer of them: 300 payments with
    // extras and 360 without give 360. At least 1 keeps the range from being zero when both are
    // empty.
    const qreal payments =
        std::max<qreal>(static_cast<qreal>(std::max(chart.Balance.size(), chart.BalanceWithout.size())), 1);
    // The panel is inset by what is drawn around it: the money labels at the left, half a date
    // label at the right because date labels are centred on their ticks, and half a line at the
    // top for the highest money label.
    const qreal left = area.left() + LargestLabelWidth(metrics, chart.BalanceAxis) + 6;
    const qreal right = area.right() - metrics.horizontalAdvance(QStringLiteral("0000")) / 2;
    const qreal top = area.top() + kReportLegendHeight + metrics.height() / 2;
    const PanelScale scale{QRectF(left, top, right - left, area.bottom() - kReportDateLabelHeight - top),
                           chart.BalanceAxis.Top, payments};
    QPainter& painter = canvas.painter();
    // The line without extras goes first, so that the solid one stays on top where the two
    // coincide.
    if (!chart.BalanceWithout.empty())
        StrokeBalance(painter, scale, chart.StartBalance, chart.BalanceWithout, kWithoutExtrasPen);
    StrokeBalance(painter, scale, chart.StartBalance, chart.Balance, kWithExtrasPen);
    PaintMoneyAxis(canvas, scale, chart.BalanceAxis, axisFont);
    PaintDateTicks(canvas, scale, chart.DateTicks, axisFont);
}

// The cell function keeps a reference to rows, so they must outlive the table. The headings and
// shares need Columns entries each, in the order of the row arrays. Only leftColumn is
// left-aligned.
template <std::size_t Columns>
ReportTable TableOf(const std::vector<std::array<std::string, Columns>>& rows, std::vector<QString> headings,
                    std::vector<qreal> shares, std::size_t leftColumn) {
    ReportTable table{std::move(headings), std::move(shares), std::vector<bool>(Columns, false),
                      [&rows](int row, int column) {
                          return FromUtf8(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
                      }};
    table.LeftAligned[leftColumn] = true;
    return table;
}

}  // namespace

QString PlanReportTitleText() {
    return CoreText(PlanReportTitle());
}

// The painter must already be active, as its device is dereferenced at once. The report stays a
// local until the painting is over, because the tables and the first-page callback refer to it.
bool PaintPlanReportPages(const ShownPlan& plan, const QSizeF& area, QPainter& painter,
                          const std::function<bool()>& nextPage) {
    ReportCanvas canvas(painter, *painter.device());
    const PlanReport report = MakePlanReport(plan.Terms, plan.Comparison, plan.Formats);
    // The header is as tall as the entry's lines, and the tables start below it.
    const HeaderTexts texts = EntryTexts(report.Entry);
    const HeaderLayout header = MeasureHeader(canvas, report.SummaryWithoutExtras.has_value(), texts, area);
    const qreal chartHeight = std::min(kChartMostHeight, area.height() * kChartShareOfPage);
    const QRectF chart(0, header.Height + kReportChartGap, area.width(), chartHeight);
    const qreal tableTop = chart.bottom() + kReportTableGap;
    const qreal footerTop = area.height() - kReportFooterHeight;
    // Tables may fill the first page from tableTop and every page down to footerTop. The heights
    // given here are the ones that the painting functions step by; a difference would let rows run
    // into the footer.
    const ReportPagination pages =
        PaginateReport(static_cast<int>(report.Years.size()), static_cast<int>(report.Rows.size()),
                       ReportRoom{tableTop, kReportSectionTitleHeight, kReportHeadingHeight, kReportRowHeight,
                                  kReportTableGap, footerTop});
    std::vector<QString> rowHeadings;
    for (const std::string& heading : PlanColumnHeadings()) rowHeadings.push_back(CoreText(heading));
    std::vector<QString> yearHeadings;
    for (const std::string& heading : PlanYearColumnHeadings()) yearHeadings.push_back(CoreText(heading));
    return PaintPaginatedTables(
        canvas, pages,
        TableOf(report.Years, std::move(yearHeadings), kYearShares, static_cast<std::size_t>(PlanYearColumn::Year)),
        TableOf(report.Rows, std::move(rowHeadings), kRowShares, static_cast<std::size_t>(PlanColumn::PaymentDate)),
        area, tableTop, footerTop,
        [&] {
            PaintHeader(canvas, report, texts, header, area);
            PaintChart(canvas, report.Chart, chart);
        },
        nextPage);
}

// The painter is closed whether or not the pages succeeded, since end() stands first in the
// condition. A failure to begin, to get a new page or to end gives false.
bool PaintPlanReport(const ShownPlan& plan, QPagedPaintDevice& device) {
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const bool painted = PaintPlanReportPages(plan, area.size(), painter, [&device] { return device.newPage(); });
    return painter.end() && painted;
}

}  // namespace quillaro
