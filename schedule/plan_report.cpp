/*
 * Turns computed plans into what a front displays: a comparison, chart data, a file name and a
 * report of ready-made texts. ComparePlan runs first, computing the plan and, if the terms have
 * extras, a second schedule from a stripped copy of them. MakePlanChart and MakePlanReport then
 * read that comparison together with the terms, so both must describe the same loan. Whether the
 * second schedule is present decides if the figures without extras appear. No state is kept
 * between calls.
 */
#include "plan_report.hpp"

#include <algorithm>
#include <stdexcept>

#include "calendar.hpp"
#include "texts.hpp"

namespace quillaro {

namespace {

// Whole cents as the chart's double; the chart decides no amount.
double ChartFigure(std::int64_t cents) {
    return static_cast<double>(cents) / 100.0;
}

// Keeps the rows' order, so the figure at index i is the balance after payment i + 1; the date
// ticks in MakePlanChart count on that offset.
std::vector<double> BalanceFigures(const PlanSchedule& schedule) {
    std::vector<double> figures;
    figures.reserve(schedule.Rows.size());
    for (const PlanRow& row : schedule.Rows) figures.push_back(ChartFigure(row.Balance));
    return figures;
}

}  // namespace

PlanTerms PlanTermsWithoutExtras(const PlanTerms& terms) {
    PlanTerms without = terms;
    without.ExtraCents = 0;
    without.ExtraFirst = 0;
    without.ExtraLast = 0;
    without.Lumps.clear();
    return without;
}

PlanComparison ComparePlan(const PlanTerms& terms) {
    PlanComparison comparison{ComputePlan(terms), std::nullopt};
    // The optional doubles as the flag for extras: the chart and report builders test it and don't
    // ask the terms again.
    if (terms.HasExtras()) comparison.WithoutExtras = ComputePlan(PlanTermsWithoutExtras(terms));
    return comparison;
}

bool IsPlanComparedItem(PlanSummaryItem item) {
    return std::find(std::begin(kPlanComparedItems), std::end(kPlanComparedItems), item) != std::end(kPlanComparedItems);
}

std::vector<PlanSummaryItem> PlanShownSummaryItems(bool hasExtras) {
    std::vector<PlanSummaryItem> items;
    for (int item = 0; item < kPlanSummaryItemCount; ++item) {
        // The cast needs the enumerators to run from 0 to kPlanSummaryItemCount - 1 without gaps;
        // the items come out in that order.
        const auto summaryItem = static_cast<PlanSummaryItem>(item);
        const bool aboutExtras = summaryItem == PlanSummaryItem::TotalExtra ||
                                 summaryItem == PlanSummaryItem::InterestSaved ||
                                 summaryItem == PlanSummaryItem::PaymentsSaved;
        if (hasExtras || !aboutExtras) items.push_back(summaryItem);
    }
    return items;
}

std::string_view PlanComparisonHeading(bool withExtras) {
    return withExtras ? "With extras" : "Without extras";
}

std::string_view PlanChartLineLabel(PlanChartLine line) {
    switch (line) {
        case PlanChartLine::WithExtras:
            return "Balance with extras";
        case PlanChartLine::WithoutExtras:
            return "Balance without extras";
    }
    // Reached only by a value cast from outside the enum, as both enumerators return above.
    throw std::invalid_argument("no such chart line");
}

std::string_view PlanReportTitle() {
    return "Lender's schedule";
}

PlanChart MakePlanChart(const PlanTerms& terms, const PlanComparison& comparison, const LocaleFormats& formats) {
    PlanChart chart;
    chart.StartBalance = ChartFigure(terms.AmountCents);
    chart.Balance = BalanceFigures(comparison.Plan);
    if (comparison.WithoutExtras) chart.BalanceWithout = BalanceFigures(*comparison.WithoutExtras);
    // No payment raises the balance above the amount: the amount tops the axis.
    chart.BalanceAxis = ChartMoneyAxis(chart.StartBalance, formats);
    // The two schedules can differ in length, so the axis spans the longer one. Without extras
    // BalanceWithout is empty and the plan's own length wins.
    const auto payments = static_cast<int>(std::max(chart.Balance.size(), chart.BalanceWithout.size()));
    chart.DateTicks = ChartDateTicks(
        payments, terms.PaymentsPerYear,
        [&terms](int payment) { return FromMonthIndex(terms.PaymentMonth(payment + 1)); }, formats);

    const PlanSummary& summary = comparison.Plan.Summary;
    // Readers tell these texts apart by position: four come first, and the two for the loan
    // without extras can only follow them.
    chart.Summary = {FormatCentsText(terms.AmountCents, formats), MonthText(summary.FirstPayment, formats),
                     FormatIntegerText(summary.Payments), MonthText(summary.PayOff, formats)};
    if (comparison.WithoutExtras) {
        const PlanSummary& without = comparison.WithoutExtras->Summary;
        chart.Summary.push_back(FormatIntegerText(without.Payments));
        chart.Summary.push_back(MonthText(without.PayOff, formats));
    }
    return chart;
}

std::string PlanFileName(const PlanTerms& terms, std::string_view extension) {
    // Written with a point whatever the region: a name, not a shown amount.
    std::string name = "quillaro-plan-";
    AppendCentsJsonNumber(name, terms.AmountCents);
    name += "-" + std::to_string(terms.TermMonths) + "m-";
    const std::int64_t whole = terms.RateTenThousandths / 10000;
    // Adding 10000 keeps the fraction's leading zeros: 60500 leaves 500, which becomes "10500",
    // then "0500", and trimmed "05", giving 6.05. A whole rate such as 70000 trims to nothing and
    // gets no point.
    std::string fraction = std::to_string(terms.RateTenThousandths % 10000 + 10000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    name += std::to_string(whole) + (fraction.empty() ? "" : "." + fraction) + "pct-";
    name += FormatYearMonth(FromMonthIndex(terms.FirstPayment).Year, FromMonthIndex(terms.FirstPayment).Month);
    // Appended as passed, so the extension must bring its own dot.
    name += extension;
    return name;
}

PlanReport MakePlanReport(const PlanTerms& terms, const PlanComparison& comparison, const LocaleFormats& formats) {
    PlanReport report;
    report.Entry = PlanEntryValues(terms, formats);
    // Labels and texts are both drawn from the same summary, so that they match item for item.
    report.SummaryLabels = PlanSummaryShownLabels(comparison.Plan.Summary);
    report.Summary = PlanSummaryShownTexts(comparison.Plan.Summary, formats);
    if (comparison.WithoutExtras)
        report.SummaryWithoutExtras = PlanSummaryValueTexts(comparison.WithoutExtras->Summary, formats);
    report.Chart = MakePlanChart(terms, comparison, formats);
    for (const PlanYear& year : PlanYearlyTotals(comparison.Plan.Rows))
        report.Years.push_back(PlanYearValueTexts(year, formats));
    report.Rows.reserve(comparison.Plan.Rows.size());
    for (const PlanRow& row : comparison.Plan.Rows) report.Rows.push_back(PlanRowTexts(row, formats));
    return report;
}

}  // namespace quillaro
