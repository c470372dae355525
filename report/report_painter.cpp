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
#include "faces.hpp"
#include "report_figures.hpp"
#include "report_model.hpp"
#include "texts.hpp"
#include "utf8_text.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

namespace {

constexpr qreal kPointsPerInch = 72;
constexpr qreal kTitleSize = 16;
constexpr qreal kTextSize = 9;
constexpr qreal kTableSize = 8.5;
constexpr qreal kAxisSize = 7;
constexpr qreal kTitleHeight = 28;
constexpr qreal kLineHeight = 13;
constexpr qreal kHeaderHeight = kTitleHeight + kScheduleSummaryLineCount * kLineHeight;
constexpr qreal kChartGap = 12;
constexpr qreal kChartMostHeight = 300;
constexpr qreal kChartShareOfPage = 0.40;
constexpr qreal kLegendHeight = 16;
constexpr qreal kDateLabelHeight = 14;
constexpr qreal kPanelGap = 18;
constexpr qreal kBalancePanelShare = 0.55;
constexpr qreal kTableGap = 18;
constexpr qreal kSectionTitleHeight = 16;
constexpr qreal kHeadingHeight = 16;
constexpr qreal kRowHeight = 12.5;
constexpr qreal kFooterHeight = 16;
constexpr qreal kCellPadding = 6;
constexpr qreal kSwatchSize = 8;
// Shares of the width for Period, the three amounts and the payment date.
constexpr std::array<qreal, kScheduleColumnCount> kColumnShares = {0.10, 0.22, 0.22, 0.24, 0.22};
// And for the year, the count of payments and the three amounts.
constexpr std::array<qreal, kYearlyColumnCount> kYearlyColumnShares = {0.12, 0.14, 0.24, 0.24, 0.26};
// Both tables are drawn by the same code, five texts to a row.
static_assert(std::is_same_v<YearlyCellTexts, ScheduleCellTexts>);

// Shades that stay apart when printed in black and white.
const QColor kBalanceFill(0xd9, 0xd9, 0xd9);
const QColor kPrincipalFill(0x8c, 0x8c, 0x8c);
const QColor kInterestFill(0x40, 0x40, 0x40);
const QColor kGridLine(0xbf, 0xbf, 0xbf);

// Painting in points: the painter is scaled from device pixels, and a font
// of a size in points is set so that, after that scaling, it has that size.
class ReportCanvas {
public:
    ReportCanvas(QPainter& painter, const QPaintDevice& device)
        : painter_(painter), dotsPerPoint_(device.logicalDpiY() / kPointsPerInch) {}

    void BeginPage() {
        painter_.resetTransform();
        painter_.scale(painter_.device()->logicalDpiX() / kPointsPerInch, dotsPerPoint_);
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    QFont Font(qreal points, bool bold = false) const {
        QFont font;
        font.setFamilies(LayoutFaceFamilies());
        font.setStyleHint(QFont::SansSerif);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setPointSizeF(points / dotsPerPoint_);
        font.setBold(bold);
        return font;
    }

    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, painter_.device()); }

    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
    qreal dotsPerPoint_;
};

// The entry lines in the user's language: each label translated, the
// amount, rate and month as the core wrote them, the length and the
// periodicity in words of the language.
std::array<QString, kReportEntryLineCount> EntryLineTexts(const LoanTerms& terms, const ReportFigures& figures) {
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

void PaintHeader(ReportCanvas& canvas, const ShownSchedule& shown, const ReportFigures& figures, const QRectF& header) {
    QPainter& painter = canvas.painter();
    painter.setPen(Qt::black);
    const QFont title = canvas.Font(kTitleSize, true);
    painter.setFont(title);
    painter.drawText(QPointF(header.left(), header.top() + canvas.Metrics(title).ascent()), ReportTitle());

    const QFont text = canvas.Font(kTextSize);
    painter.setFont(text);
    const qreal ascent = canvas.Metrics(text).ascent();
    const qreal top = header.top() + kTitleHeight;
    const auto entryLines = EntryLineTexts(shown.Terms, figures);
    for (std::size_t line = 0; line < entryLines.size(); ++line)
        painter.drawText(QPointF(header.left(), top + line * kLineHeight + ascent), entryLines[line]);
    const qreal summaryLeft = header.left() + header.width() / 2;
    const auto& summary = shown.Texts.SummaryValues;
    for (std::size_t line = 0; line < summary.size(); ++line)
        painter.drawText(QPointF(summaryLeft, top + line * kLineHeight + ascent),
                         SummaryLineText(static_cast<SummaryItem>(line), summary[line]));
}

qreal LargestLabelWidth(const QFontMetricsF& metrics, const MoneyAxis& axis) {
    qreal widest = 0;
    for (const AxisTick& tick : axis.Ticks) widest = std::max(widest, metrics.horizontalAdvance(FromUtf8(tick.Label)));
    return widest;
}

// Maps amounts on an axis from 0 to top onto a panel, 0 at its bottom;
// the small negative residue of a last balance is drawn at 0.
struct PanelScale {
    QRectF Panel;
    qreal Top;
    qreal Payments;
    qreal X(qreal payments) const { return Panel.left() + Panel.width() * payments / Payments; }
    qreal Y(double amount) const {
        const qreal clamped = std::clamp(static_cast<qreal>(amount), qreal{0}, Top);
        return Panel.bottom() - Panel.height() * clamped / Top;
    }
};

void PaintMoneyAxis(ReportCanvas& canvas, const PanelScale& scale, const MoneyAxis& axis, const QFont& font) {
    QPainter& painter = canvas.painter();
    const QFontMetricsF metrics = canvas.Metrics(font);
    painter.setFont(font);
    for (const AxisTick& tick : axis.Ticks) {
        const qreal y = scale.Y(tick.Position);
        painter.setPen(QPen(kGridLine, 0.4));
        painter.drawLine(QPointF(scale.Panel.left(), y), QPointF(scale.Panel.right(), y));
        painter.setPen(Qt::black);
        const QString label = FromUtf8(tick.Label);
        painter.drawText(QPointF(scale.Panel.left() - 4 - metrics.horizontalAdvance(label),
                                 y + metrics.ascent() / 2 - metrics.descent() / 2),
                         label);
    }
    painter.setPen(QPen(Qt::black, 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(scale.Panel);
}

void PaintBalancePanel(ReportCanvas& canvas, const ChartSeries& series, const PanelScale& scale) {
    QPainterPath line;
    line.moveTo(scale.X(0), scale.Y(series.StartBalance));
    for (std::size_t payment = 0; payment < series.Balance.size(); ++payment)
        line.lineTo(scale.X(static_cast<qreal>(payment + 1)), scale.Y(series.Balance[payment]));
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
        principalTop << QPointF(left, principal) << QPointF(right, principal);
        paymentTop << QPointF(left, total) << QPointF(right, total);
    }
    QPainter& painter = canvas.painter();
    painter.setPen(Qt::NoPen);

    QPolygonF principalArea = principalTop;
    principalArea << QPointF(scale.X(scale.Payments), scale.Panel.bottom())
                  << QPointF(scale.X(0), scale.Panel.bottom());
    painter.setBrush(kPrincipalFill);
    painter.drawPolygon(principalArea);

    QPolygonF interestArea = paymentTop;
    for (auto point = principalTop.crbegin(); point != principalTop.crend(); ++point) interestArea << *point;
    painter.setBrush(kInterestFill);
    painter.drawPolygon(interestArea);
    painter.setBrush(Qt::NoBrush);
}

void PaintLegend(ReportCanvas& canvas, const QRectF& chart, const QFont& font) {
    QPainter& painter = canvas.painter();
    const QFontMetricsF metrics = canvas.Metrics(font);
    painter.setFont(font);
    qreal left = chart.left();
    const qreal top = chart.top() + (kLegendHeight - kSwatchSize) / 2;
    const std::pair<QColor, QString> entries[] = {
        {kBalanceFill, ChartLegendText(ChartLegendItem::Balance)},
        {kPrincipalFill, ChartLegendText(ChartLegendItem::Principal)},
        {kInterestFill, ChartLegendText(ChartLegendItem::Interest)}};
    for (const auto& [shade, caption] : entries) {
        painter.setPen(QPen(Qt::black, 0.6));
        painter.setBrush(shade);
        painter.drawRect(QRectF(left, top, kSwatchSize, kSwatchSize));
        painter.drawText(QPointF(left + kSwatchSize + 4, top + kSwatchSize - 1), caption);
        left += kSwatchSize + 4 + metrics.horizontalAdvance(caption) + 16;
    }
    painter.setBrush(Qt::NoBrush);
}

void PaintChart(ReportCanvas& canvas, const ReportFigures& figures, const QRectF& chart) {
    const QFont axisFont = canvas.Font(kAxisSize);
    const QFontMetricsF metrics = canvas.Metrics(axisFont);
    const qreal labelWidth =
        std::max(LargestLabelWidth(metrics, figures.BalanceAxis), LargestLabelWidth(metrics, figures.PaymentAxis));
    const qreal payments = std::max<qreal>(static_cast<qreal>(figures.Series.Payment.size()), 1);

    PaintLegend(canvas, chart, axisFont);
    const qreal left = chart.left() + labelWidth + 6;
    const qreal right = chart.right() - metrics.horizontalAdvance(QStringLiteral("0000")) / 2;
    const qreal panelsTop = chart.top() + kLegendHeight + metrics.height() / 2;
    const qreal panelsHeight = chart.bottom() - kDateLabelHeight - panelsTop - kPanelGap;
    const qreal balanceHeight = panelsHeight * kBalancePanelShare;
    const PanelScale balance{QRectF(left, panelsTop, right - left, balanceHeight), figures.BalanceAxis.Top, payments};
    const PanelScale payment{
        QRectF(left, panelsTop + balanceHeight + kPanelGap, right - left, panelsHeight - balanceHeight),
        figures.PaymentAxis.Top, payments};

    PaintBalancePanel(canvas, figures.Series, balance);
    PaintMoneyAxis(canvas, balance, figures.BalanceAxis, axisFont);
    PaintPaymentPanel(canvas, figures.Series, payment);
    PaintMoneyAxis(canvas, payment, figures.PaymentAxis, axisFont);

    QPainter& painter = canvas.painter();
    painter.setPen(Qt::black);
    for (const AxisTick& tick : figures.DateTicks) {
        const qreal x = payment.X(tick.Position);
        painter.drawLine(QPointF(x, payment.Panel.bottom()), QPointF(x, payment.Panel.bottom() + 3));
        painter.drawLine(QPointF(x, balance.Panel.bottom()), QPointF(x, balance.Panel.bottom() + 3));
        const QString label = FromUtf8(tick.Label);
        painter.drawText(
            QPointF(x - metrics.horizontalAdvance(label) / 2, payment.Panel.bottom() + 4 + metrics.ascent()), label);
    }
}

// A table of the report: its headings, its rows, the share of the width
// that each column takes, and which columns stand at the left (months and
// years) rather than at the right (numbers).
struct ReportTable {
    std::array<QString, kScheduleColumnCount> Headings;
    const std::vector<ScheduleCellTexts>& Rows;
    std::array<qreal, kScheduleColumnCount> Shares;
    std::array<bool, kScheduleColumnCount> LeftAligned;
};

ReportTable ScheduleTable(const ShownSchedule& shown) {
    ReportTable table{{}, shown.Texts.Rows, kColumnShares, {}};
    for (int column = 0; column < kScheduleColumnCount; ++column) {
        const auto scheduleColumn = static_cast<ScheduleColumn>(column);
        table.Headings[static_cast<std::size_t>(column)] = ColumnHeadingText(scheduleColumn);
        table.LeftAligned[static_cast<std::size_t>(column)] = scheduleColumn == ScheduleColumn::PaymentDate;
    }
    return table;
}

ReportTable YearlyTable(const std::vector<YearlyCellTexts>& rows) {
    ReportTable table{{}, rows, kYearlyColumnShares, {}};
    for (int column = 0; column < kYearlyColumnCount; ++column) {
        const auto yearlyColumn = static_cast<YearlyColumn>(column);
        table.Headings[static_cast<std::size_t>(column)] = YearlyColumnHeadingText(yearlyColumn);
        table.LeftAligned[static_cast<std::size_t>(column)] = yearlyColumn == YearlyColumn::Year;
    }
    return table;
}

struct TableColumns {
    qreal Left[kScheduleColumnCount];
    qreal Right[kScheduleColumnCount];
};

TableColumns ColumnsOf(const ReportTable& table, qreal width) {
    TableColumns columns{};
    qreal left = 0;
    for (int column = 0; column < kScheduleColumnCount; ++column) {
        columns.Left[column] = left;
        left += width * table.Shares[static_cast<std::size_t>(column)];
        columns.Right[column] = left;
    }
    return columns;
}

// The month and year texts stand at the left of their column, numbers at the right.
void DrawCell(QPainter& painter, const QFontMetricsF& metrics, const ReportTable& table, const TableColumns& columns,
              int column, qreal baseline, const QString& text) {
    const qreal x = table.LeftAligned[static_cast<std::size_t>(column)]
                        ? columns.Left[column] + 2 * kCellPadding
                        : columns.Right[column] - kCellPadding - metrics.horizontalAdvance(text);
    painter.drawText(QPointF(x, baseline), text);
}

void PaintTable(ReportCanvas& canvas, const ReportTable& table, const ReportPageRows& page, qreal top, qreal width) {
    QPainter& painter = canvas.painter();
    const TableColumns columns = ColumnsOf(table, width);
    painter.setPen(Qt::black);

    const QFont heading = canvas.Font(kTableSize, true);
    const QFontMetricsF headingMetrics = canvas.Metrics(heading);
    painter.setFont(heading);
    const qreal headingBaseline = top + (kHeadingHeight + headingMetrics.ascent() - headingMetrics.descent()) / 2;
    for (int column = 0; column < kScheduleColumnCount; ++column)
        DrawCell(painter, headingMetrics, table, columns, column, headingBaseline,
                 table.Headings[static_cast<std::size_t>(column)]);
    painter.setPen(QPen(Qt::black, 0.6));
    painter.drawLine(QPointF(0, top + kHeadingHeight), QPointF(width, top + kHeadingHeight));

    const QFont text = canvas.Font(kTableSize);
    const QFontMetricsF metrics = canvas.Metrics(text);
    painter.setFont(text);
    painter.setPen(Qt::black);
    const qreal firstBaseline = top + kHeadingHeight + (kRowHeight + metrics.ascent() - metrics.descent()) / 2;
    for (int row = 0; row < page.RowCount; ++row) {
        const ScheduleCellTexts& cells = table.Rows[static_cast<std::size_t>(page.FirstRow + row)];
        const qreal baseline = firstBaseline + row * kRowHeight;
        for (int column = 0; column < kScheduleColumnCount; ++column)
            DrawCell(painter, metrics, table, columns, column, baseline,
                     FromUtf8(cells[static_cast<std::size_t>(column)]));
    }
}

void PaintSectionTitle(ReportCanvas& canvas, const QString& title, qreal top) {
    QPainter& painter = canvas.painter();
    const QFont font = canvas.Font(kTextSize, true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, top + canvas.Metrics(font).ascent()), title);
}

void PaintFooter(ReportCanvas& canvas, int pageNumber, int pageCount, const QSizeF& area, qreal footerTop) {
    QPainter& painter = canvas.painter();
    const QFont font = canvas.Font(kAxisSize + 1);
    const QFontMetricsF metrics = canvas.Metrics(font);
    painter.setFont(font);
    painter.setPen(Qt::black);
    //: The report's page footer: %1 this page's number, %2 the number of pages.
    const QString text = QCoreApplication::translate("ScheduleReport", "Page %1 of %2").arg(pageNumber).arg(pageCount);
    painter.drawText(
        QPointF((area.width() - metrics.horizontalAdvance(text)) / 2, footerTop + kFooterHeight - metrics.descent()),
        text);
}

}  // namespace

QString ReportTitle() {
    //: The report's heading, and the title of the PDF file and of the print job.
    return QCoreApplication::translate("ScheduleReport", "Amortization schedule");
}

ReportPageLayout LayOutReportPage(const QSizeF& areaPoints) {
    ReportPageLayout layout{};
    layout.Header = QRectF(0, 0, areaPoints.width(), kHeaderHeight);
    const qreal chartHeight = std::min(kChartMostHeight, areaPoints.height() * kChartShareOfPage);
    layout.Chart = QRectF(0, kHeaderHeight + kChartGap, areaPoints.width(), chartHeight);
    layout.TableTop = layout.Chart.bottom() + kTableGap;
    layout.FooterTop = areaPoints.height() - kFooterHeight;
    layout.HeadingHeight = kHeadingHeight;
    layout.RowHeight = kRowHeight;
    return layout;
}

bool PaintReportPages(const ShownSchedule& shown, const QSizeF& area, QPainter& painter,
                      const std::function<bool()>& nextPage) {
    ReportCanvas canvas(painter, *painter.device());
    const ReportPageLayout layout = LayOutReportPage(area);
    const ReportRoom room{layout.TableTop, kSectionTitleHeight, layout.HeadingHeight,
                          layout.RowHeight,  kTableGap,           layout.FooterTop};
    const ScheduleReport report = MakeScheduleReport(shown, room);
    const ReportPagination& pages = report.Pages;

    const ReportTable yearly = YearlyTable(report.YearlyRows);
    const ReportTable schedule = ScheduleTable(shown);
    for (int index = 0; index < pages.PageCount; ++index) {
        if (index > 0 && !nextPage()) return false;
        canvas.BeginPage();
        if (index == 0) {
            PaintHeader(canvas, shown, report.Figures, layout.Header);
            PaintChart(canvas, report.Figures, layout.Chart);
        }
        const auto page = static_cast<std::size_t>(index);
        if (page < pages.YearlyPages.size() && pages.YearlyPages[page].RowCount > 0) {
            if (index == 0)
                //: The title of the report's table of what was paid in each calendar year.
                PaintSectionTitle(canvas, QCoreApplication::translate("ScheduleReport", "Yearly totals"),
                                  layout.TableTop);
            PaintTable(canvas, yearly, pages.YearlyPages[page], index == 0 ? pages.YearlyTop : 0, area.width());
        }
        const int rowPage = index - pages.RowsFirstPage;
        if (rowPage >= 0 && pages.RowPages[static_cast<std::size_t>(rowPage)].RowCount > 0)
            PaintTable(canvas, schedule, pages.RowPages[static_cast<std::size_t>(rowPage)],
                       rowPage == 0 ? pages.RowsTop : 0, area.width());
        PaintFooter(canvas, index + 1, pages.PageCount, area, layout.FooterTop);
    }
    return true;
}

bool PaintScheduleReport(const ShownSchedule& shown, QPagedPaintDevice& device) {
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const bool painted = PaintReportPages(shown, area.size(), painter, [&device] { return device.newPage(); });
    return painter.end() && painted;
}

}  // namespace quillaro
