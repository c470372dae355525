// What a front shows of a plan beyond its rows: the same loan without its
// extras beside it, the chart of both balances, and the printed report's
// whole model, made once and only placed by a painter.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "locale_formats.hpp"
#include "plan.hpp"
#include "plan_texts.hpp"
#include "report_figures.hpp"

namespace quillaro {

// The same loan as the lender first states it: no recurring extra, no one-off
// payments.
PlanTerms PlanTermsWithoutExtras(const PlanTerms& terms);

// A plan and, when it has extras, the same loan without them.
struct PlanComparison {
    PlanSchedule Plan;
    std::optional<PlanSchedule> WithoutExtras;
};
PlanComparison ComparePlan(const PlanTerms& terms);

// The summary items shown for both sides: what the extras change.
inline constexpr PlanSummaryItem kPlanComparedItems[] = {
    PlanSummaryItem::Payment,       PlanSummaryItem::LastPayment, PlanSummaryItem::Payments,
    PlanSummaryItem::TotalInterest, PlanSummaryItem::TotalPaid,   PlanSummaryItem::PayOff};
bool IsPlanComparedItem(PlanSummaryItem item);

// The summary's items as shown: with extras every item, without them those
// that an extra would change or date.
std::vector<PlanSummaryItem> PlanShownSummaryItems(bool hasExtras);

// "With extras" / "Without extras": the headings over the two summaries.
std::string_view PlanComparisonHeading(bool withExtras);

// The chart's lines, in their order: the balance with the extras, then
// without them (drawn only when there are extras).
enum class PlanChartLine { WithExtras = 0, WithoutExtras };
inline constexpr int kPlanChartLineCount = 2;

// "Balance with extras", "Balance without extras". Throws
// std::invalid_argument for a value outside the enum.
std::string_view PlanChartLineLabel(PlanChartLine line);

// "Lender's schedule": the plan's report title and its dialog's heading.
std::string_view PlanReportTitle();

// The balance over the payments, as the chart draws it: every figure is the
// core's whole cents held as double for drawing only.
struct PlanChart {
    double StartBalance = 0;             // the amount, before the first payment
    std::vector<double> Balance;         // after each payment, with the extras
    std::vector<double> BalanceWithout;  // the same without them; empty when there are none
    MoneyAxis BalanceAxis;
    std::vector<AxisTick> DateTicks;  // over the longer of the two
    // The text alternative's figures: the amount, the first payment's month,
    // the number of payments and the pay-off month; then, when there are
    // extras, the number of payments and the pay-off month without them.
    std::vector<std::string> Summary;
};
PlanChart MakePlanChart(const PlanTerms& terms, const PlanComparison& comparison, const LocaleFormats& formats);

// The name a plan's file is offered under, such as
// "quillaro-plan-200000-360m-6.875pct-2026-12.csv": its amount, term,
// rate and first payment, in characters every file system takes.
std::string PlanFileName(const PlanTerms& terms, std::string_view extension);

// A plan as a front shows it: its terms, the plan beside the loan without its
// extras, and the regional formats its texts were made in.
struct ShownPlan {
    PlanTerms Terms;
    PlanComparison Comparison;
    LocaleFormats Formats;
};

// The printed report: the entry, the summary with and (when there are
// extras) without them, the chart, the yearly totals' and the rows' texts.
// How the tables fall onto pages depends on the entry's height on the
// first page, which only the painter measures: it paginates with
// PaginateReport.
struct PlanReport {
    std::vector<PlanEntryValue> Entry;
    PlanSummaryLabels SummaryLabels;  // as shown for this plan: its savings may be extras
    PlanSummaryTexts Summary;
    std::optional<PlanSummaryTexts> SummaryWithoutExtras;
    PlanChart Chart;
    std::vector<PlanYearTexts> Years;
    std::vector<PlanCellTexts> Rows;
};
PlanReport MakePlanReport(const PlanTerms& terms, const PlanComparison& comparison, const LocaleFormats& formats);

}  // namespace quillaro
