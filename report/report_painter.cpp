/*
 * Paints the loan schedule's report on a paged device, measured in points from the corner of the
 * printable area. PaintScheduleReport opens the painter and passes the area's size to
 * PaintReportPages, which takes one layout and uses it both to paginate and to paint. The header
 * and the chart go in as a callback for the first page, while the two tables go in as cell
 * functions that PaintPaginatedTables draws from. Those functions only refer to the schedule and
 * to the yearly rows, so both must live until the painting returns.
 */
#include "report_painter.hpp"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core_texts.hpp"
#include "report_canvas.hpp"
#include "report_figures.hpp"
#include "report_model.hpp"
#include "texts.hpp"
#include "utf8_text.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

namespace {

// The entry lines stand beside the summary lines and add no height of their own. An entry with
// more lines than the summary would run below the header into the gap above the chart.
constexpr qreal kHeaderHeight = kReportTitleHeight + kScheduleSummaryLineCount * kReportLineHeight;
constexpr qreal kPanelGap = 18;
// The share of the height left for both panels once the gap is taken off: of 240 points the
// balance gets 132 and the payments 108.
constexpr qreal kBalancePanelShare = 0.55;
// Shares of the width for Period, the three amounts and the payment date.
const std::vector<qreal> kColumnShares = {0.10, 0.22, 0.22, 0.24, 0.22};
// And for the year, the count of payments and the three amounts.
const std::vector<qreal> kYearlyColumnShares = {0.12, 0.14, 0.24, 0.24, 0.26};

// The panels and the legend both take their shades from these three names, which keeps the
// swatches in step with the areas they explain.
const QColor& kBalanceFill = kReportLightFill;
const QColor& kPrincipalFill = kReportMiddleFill;
const QColor& kInterestFill = kReportDarkFill;

// The entry lines in the user's language: each label translated, the
// amount, rate and month as the core wrote them, the length and the
// periodicity in words of the language.
std::array<QString, kReportEntryLineCount> EntryLineTexts(const LoanTerms& terms, const ReportFigures& figures) {
    // Places 1 and 3 are passed over, because the length and the periodicity are worded from the
    // terms instead. The other places must keep the order amount, length, interest, periodicity,
    // start.
    const auto& values = figures.EntryValues;
    return {
        EntryLineText(EntryItem::Amount, FromUtf8(values[0])),
        //: The loan's length in the report, such as "10 years".
        EntryLineText(EntryItem::Length,
                      QCoreApplication::translate("ScheduleReport", "%n year(s)", nullptr, terms.LengthYears)),
        EntryLineText(EntryItem::Interest, FromUtf8(values[2])),
        EntryLineText(EntryItem::Periodicity, PeriodicityText(terms.PaymentsPerYear)),
        EntryLineText(EntryItem::Start, FromUtf8(values[4])),
    };
}

// Entry on the left half, summary on the right, both starting at the same height under the title.
// drawText takes a baseline, so the font's ascent is added to the top of each line.
void PaintHeader(ReportCanvas& canvas, const ShownSchedule& shown, const ReportFigures& figures, const QRectF& header) {
    QPainter& painter = canvas.painter();
    painter.setPen(Qt::black);
    const QFont title = canvas.Font(kReportTitleSize, true);
    painter.setFont(title);
    painter.drawText(QPointF(header.left(), header.top() + canvas.Metrics(title).ascent()), ReportTitle());

    const QFont text = canvas.Font(kReportTextSize);
    painter.setFont(text);
    const qreal ascent = canvas.Metrics(text).ascent();
    const qreal top = header.top() + kReportTitleHeight;
    const auto entryLines = EntryLineTexts(shown.Terms, figures);
    for (std::size_t line = 0; line < entryLines.size(); ++line)
        painter.drawText(QPointF(header.left(), top + line * kReportLineHeight + ascent), entryLines[line]);
    const qreal summaryLeft = header.left() + header.width() / 2;
    const auto& summary = shown.Texts.SummaryValues;
    // The index is cast straight to a SummaryItem, so the values must stand in the order of that
    // enumeration.
    for (std::size_t line = 0; line < summary.size(); ++line)
        painter.drawText(QPointF(summaryLeft, top + line * kReportLineHeight + ascent),
                         SummaryLineText(static_cast<SummaryItem>(line), summary[line]));
}

// The line has one point more than there are payments: the start balance at 0, then the balance
// after the first payment at 1, and so on.
void PaintBalancePanel(ReportCanvas& canvas, const ChartSeries& series, const PanelScale& scale) {
    QPainterPath line;
    line.moveTo(scale.X(0), scale.Y(series.StartBalance));
    for (std::size_t payment = 0; payment < series.Balance.size(); ++payment)
        line.lineTo(scale.X(static_cast<qreal>(payment + 1)), scale.Y(series.Balance[payment]));
    // The area is closed on a copy, so that the stroke follows the balance alone and not the
    // panel's sides and bottom. The stroke comes after the fill, which would otherwise cover half
    // its width.
    QPainterPath area = line;
    area.lineTo(scale.X(scale.Payments), scale.Panel.bottom());
    area.lineTo(scale.X(0), scale.Panel.bottom());
    area.closeSubpath();
    QPainter& painter = canvas.painter();
    painter.fillPath(area, kBalanceFill);
    painter.strokePath(line, QPen(Qt::black, 1.4));
}

// Each payment a column as wide as its period: the principal from the
// bottom, the interest stacked on it up to the payment.
void PaintPaymentPanel(ReportCanvas& canvas, const ChartSeries& series, const PanelScale& scale) {
    // The count comes from the payments, and the principal is read at the same index, so that
    // series must be at least as long.
    const std::size_t count = series.Payment.size();
    QPolygonF principalTop;
    QPolygonF paymentTop;
    principalTop.reserve(static_cast<qsizetype>(count * 2));
    paymentTop.reserve(static_cast<qsizetype>(count * 2));
    for (std::size_t payment = 0; payment < count; ++payment) {
        const qreal left = scale.X(static_cast<qreal>(payment));
        const qreal right = scale.X(static_cast<qreal>(payment + 1));
        const qreal principal = scale.Y(series.Principal[payment]);
        const qreal total = scale.Y(series.Payment[payment]);
        // Two points at one height for each payment turn the outline into steps: the second
        // payment, index 1, is level from X(1) to X(2).
        principalTop << QPointF(left, principal) << QPointF(right, principal);
        paymentTop << QPointF(left, total) << QPointF(right, total);
    }
    QPainter& painter = canvas.painter();
    // Without this, each area would get an outline in whatever pen was last set.
    painter.setPen(Qt::NoPen);

    QPolygonF principalArea = principalTop;
    principalArea << QPointF(scale.X(scale.Payments), scale.Panel.bottom())
                  << QPointF(scale.X(0), scale.Panel.bottom());
    painter.setBrush(kPrincipalFill);
    painter.drawPolygon(principalArea);

    // Along the top of the payments from left to right, then back along the top of the principal
    // from right to left. Added in forward order, the second edge would make the polygon cross
    // itself.
    QPolygonF interestArea = paymentTop;
    for (auto point = principalTop.crbegin(); point != principalTop.crend(); ++point) interestArea << *point;
    painter.setBrush(kInterestFill);
    painter.drawPolygon(interestArea);
    painter.setBrush(Qt::NoBrush);
}

std::vector<LegendEntry> Legend() {
    std::vector<LegendEntry> entries;
    for (const auto& [shade, item] : {std::pair{kBalanceFill, ChartLegendItem::Balance},
                                      std::pair{kPrincipalFill, ChartLegendItem::Principal},
                                      std::pair{kInterestFill, ChartLegendItem::Interest}})
        entries.push_back({[shade = shade](QPainter& painter, const QRectF& square) {
                               // The swatch sets its own pen and brush, as it cannot count on what
                               // the painter was last used for. The thin outline sets the light
                               // balance shade off from white paper.
                               painter.setPen(QPen(Qt::black, 0.6));
                               painter.setBrush(shade);
                               painter.drawRect(square);
                           },
                           ChartLegendText(item)});
    return entries;
}

// Places both panels inside the chart's rectangle, then paints each one followed by its axis, so
// that what the axis draws inside the panel lies over the fills.
void PaintChart(ReportCanvas& canvas, const ReportFigures& figures, const QRectF& chart) {
    const QFont axisFont = canvas.Font(kReportAxisSize);
    const QFontMetricsF metrics = canvas.Metrics(axisFont);
    // Both panels start right of the widest label of either axis. With one left edge and one
    // width, a payment stands at the same x in both.
    const qreal labelWidth =
        std::max(LargestLabelWidth(metrics, figures.BalanceAxis), LargestLabelWidth(metrics, figures.PaymentAxis));
    // PanelScale divides by this number, so a schedule without payments counts as 1.
    const qreal payments = std::max<qreal>(static_cast<qreal>(figures.Series.Payment.size()), 1);

    PaintLegend(canvas, chart, axisFont, Legend());
    const qreal left = chart.left() + labelWidth + 6;
    // Half the width of four digits stays free at the right, so that a label of that width centred
    // on the last mark still fits in the chart.
    const qreal right = chart.right() - metrics.horizontalAdvance(QStringLiteral("0000")) / 2;
    const qreal panelsTop = chart.top() + kReportLegendHeight + metrics.height() / 2;
    // Of a chart 300 points high, the legend's 16, the date labels' 14 and the gap's 18 leave 252,
    // less half a line of axis text, for the two panels.
    const qreal panelsHeight = chart.bottom() - kReportDateLabelHeight - panelsTop - kPanelGap;
    const qreal balanceHeight = panelsHeight * kBalancePanelShare;
    const PanelScale balance{QRectF(left, panelsTop, right - left, balanceHeight), figures.BalanceAxis.Top, payments};
    const PanelScale payment{
        QRectF(left, panelsTop + balanceHeight + kPanelGap, right - left, panelsHeight - balanceHeight),
        figures.PaymentAxis.Top, payments};

    PaintBalancePanel(canvas, figures.Series, balance);
    PaintMoneyAxis(canvas, balance, figures.BalanceAxis, axisFont);
    PaintPaymentPanel(canvas, figures.Series, payment);
    PaintMoneyAxis(canvas, payment, figures.PaymentAxis, axisFont);

    PaintDateTicks(canvas, payment, figures.DateTicks, axisFont);
    // The balance panel marks the same dates, unlabelled.
    QPainter& painter = canvas.painter();
    painter.setPen(Qt::black);
    for (const AxisTick& tick : figures.DateTicks) {
        // A tick's position is counted in payments, the same unit as the panel's width.
        const qreal x = balance.X(tick.Position);
        painter.drawLine(QPointF(x, balance.Panel.bottom()), QPointF(x, balance.Panel.bottom() + 3));
    }
}

// The cell function keeps a reference to the schedule, so the table must not outlive it. Headings
// and alignments are added in column order and must match kColumnShares in number; the shares add
// up to 1.
ReportTable ScheduleTable(const ShownSchedule& shown) {
    ReportTable table{{}, kColumnShares, {}, [&shown](int row, int column) {
                          return FromUtf8(shown.Texts.Rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
                      }};
    for (int column = 0; column < kScheduleColumnCount; ++column) {
        const auto scheduleColumn = static_cast<ScheduleColumn>(column);
        table.Headings.push_back(ColumnHeadingText(scheduleColumn));
        table.LeftAligned.push_back(scheduleColumn == ScheduleColumn::PaymentDate);
    }
    return table;
}

// Built like the schedule's table, but over the yearly rows, which it refers to and does not own.
// Only the year stands at the left.
ReportTable YearlyTable(const std::vector<YearlyCellTexts>& rows) {
    ReportTable table{{}, kYearlyColumnShares, {}, [&rows](int row, int column) {
                          return FromUtf8(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
                      }};
    for (int column = 0; column < kYearlyColumnCount; ++column) {
        const auto yearlyColumn = static_cast<YearlyColumn>(column);
        table.Headings.push_back(YearlyColumnHeadingText(yearlyColumn));
        table.LeftAligned.push_back(yearlyColumn == YearlyColumn::Year);
    }
    return table;
}

}  // namespace

QString ReportTitle() {
    //: The report's heading, and the title of the PDF file and of the print job.
    return QCoreApplication::translate("ScheduleReport", "Amortization schedule");
}

ReportPageLayout LayOutReportPage(const QSizeF& areaPoints) {
    ReportPageLayout layout{};
    layout.Header = QRectF(0, 0, areaPoints.width(), kHeaderHeight);
    // An area 700 points high gives a chart of 280; from 750 points on, the limit of 300 holds and
    // the tables gain the rest.
    const qreal chartHeight = std::min(kReportChartMostHeight, areaPoints.height() * kReportChartShareOfPage);
    layout.Chart = QRectF(0, kHeaderHeight + kReportChartGap, areaPoints.width(), chartHeight);
    layout.TableTop = layout.Chart.bottom() + kReportTableGap;
    layout.FooterTop = areaPoints.height() - kReportFooterHeight;
    layout.HeadingHeight = kReportHeadingHeight;
    layout.RowHeight = kReportRowHeight;
    return layout;
}

// The painter must already be active, since its device is read at once.
bool PaintReportPages(const ShownSchedule& shown, const QSizeF& area, QPainter& painter,
                      const std::function<bool()>& nextPage) {
    ReportCanvas canvas(painter, *painter.device());
    const ReportPageLayout layout = LayOutReportPage(area);
    // The pagination gets the same heights and edges that the painting uses. If the two differed,
    // the rows counted for a page could run into the footer or leave a hole. The values go by
    // position, so their order matters.
    const ReportRoom room{layout.TableTop, kReportSectionTitleHeight, layout.HeadingHeight,
                          layout.RowHeight,  kReportTableGap,           layout.FooterTop};
    // Kept in a local because the yearly table and the first page's callback refer into it while
    // the pages are painted.
    const ScheduleReport report = MakeScheduleReport(shown, room);
    return PaintPaginatedTables(
        canvas, report.Pages, YearlyTable(report.YearlyRows), ScheduleTable(shown), area, layout.TableTop,
        layout.FooterTop,
        [&] {
            PaintHeader(canvas, shown, report.Figures, layout.Header);
            PaintChart(canvas, report.Figures, layout.Chart);
        },
        nextPage);
}

bool PaintScheduleReport(const ShownSchedule& shown, QPagedPaintDevice& device) {
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const bool painted = PaintReportPages(shown, area.size(), painter, [&device] { return device.newPage(); });
    // end() stands first so that it runs even when a page failed; the other way round, the &&
    // would skip it. A failure in end() also makes the result false.
    return painter.end() && painted;
}

}  // namespace quillaro
