// The plan beside the same loan without its extras: the chart's figures,
// its text alternative and the report's model.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "plan.hpp"
#include "plan_report.hpp"
#include "plan_texts.hpp"

namespace quillaro {
namespace {

// Builds a small loan of 10,000 over one year, compares it with and without a one-off payment, and
// checks what the chart, the report and the file name make of it. Entry texts are validated into
// PlanTerms, ComparePlan computes one or two schedules from them, and MakePlanChart and
// MakePlanReport turn the terms and that comparison into texts and figures. These formats differ
// from the defaults only in the dollar sign, so the expected dates and separators are the
// defaults.
LocaleFormats DollarFormats() {
    LocaleFormats formats;
    formats.CurrencySymbol = "$";
    return formats;
}

// Goes through ValidatePlanEntry instead of filling PlanTerms by hand, so the tests work on terms
// that validation has produced. A rejection is recorded with ADD_FAILURE and empty terms are
// returned, because GoogleTest's ASSERT macros cannot be used in a function that returns a value.
PlanTerms Terms(std::vector<PlanLump> lumps) {
    PlanEntry entry;
    entry.AmountText = "10000";
    entry.TermText = "1y";
    entry.RateText = "12";
    entry.FirstPayment = {2027, 1};
    entry.Lumps = std::move(lumps);
    auto result = ValidatePlanEntry(entry, ".");
    if (const auto* rejection = std::get_if<PlanRejection>(&result)) {
        ADD_FAILURE() << rejection->Message;
        return {};
    }
    return std::get<PlanTerms>(result);
}

std::vector<std::string> Labels(const std::vector<AxisTick>& ticks) {
    std::vector<std::string> labels;
    for (const AxisTick& tick : ticks) labels.push_back(tick.Label);
    return labels;
}

TEST(PlanComparisonTest, APlanWithoutExtrasHasNothingBesideIt) {
    const PlanTerms terms = Terms({});
    const PlanComparison comparison = ComparePlan(terms);
    EXPECT_FALSE(comparison.WithoutExtras.has_value());

    const PlanChart chart = MakePlanChart(terms, comparison, DollarFormats());
    EXPECT_TRUE(chart.BalanceWithout.empty());
    // Four texts, for one loan only; with extras there are six, the last two for the loan without
    // them.
    EXPECT_EQ(chart.Summary, (std::vector<std::string>{"$10,000.00", "Jan, 2027", "12", "Dec, 2027"}));
}

TEST(PlanComparisonTest, AOneOffPaymentIsComparedWithTheLoanWithoutIt) {
    const PlanTerms terms = Terms({{"5000", {2027, 3}}});
    const PlanComparison comparison = ComparePlan(terms);
    ASSERT_TRUE(comparison.WithoutExtras.has_value());
    const PlanSummary& with = comparison.Plan.Summary;
    const PlanSummary& without = comparison.WithoutExtras->Summary;
    EXPECT_EQ(without.Payments, 12);
    // The savings stored in the plan's summary must equal the difference of the two summaries
    // exactly, with no tolerance.
    EXPECT_EQ(without.Payments - with.Payments, with.PaymentsSaved);
    EXPECT_EQ(without.TotalInterest - with.TotalInterest, with.InterestSaved);
    EXPECT_EQ(without.TotalExtra, 0);

    const PlanChart chart = MakePlanChart(terms, comparison, DollarFormats());
    // ASSERTs, because the lines below index into both series and take their last elements.
    ASSERT_EQ(chart.Balance.size(), comparison.Plan.Rows.size());
    ASSERT_EQ(chart.BalanceWithout.size(), 12u);
    EXPECT_EQ(chart.StartBalance, 0x1.388p+13);  // 10,000
    EXPECT_EQ(chart.Balance.back(), 0.0);
    EXPECT_EQ(chart.BalanceWithout.back(), 0.0);
    // The balance after the one-off payment in March is its whole cents as
    // the chart's double, 5,000 below the balance without it and more.
    EXPECT_EQ(chart.Balance[2], static_cast<double>(comparison.Plan.Rows[2].Balance) / 100.0);
    // Index 2 is March, the third payment. The strict comparison with 4999 accepts a gap of
    // exactly 5,000 as well as a larger one.
    EXPECT_LT(chart.Balance[2], chart.BalanceWithout[2] - 4999);
    // The date axis spans the longer of the two.
    EXPECT_EQ(Labels(chart.DateTicks), (std::vector<std::string>{"Jan, 2027", "Mar, 2027", "May, 2027", "Jul, 2027",
                                                                 "Sep, 2027", "Nov, 2027"}));
    // Steps of 2,000 from zero to the start balance: 10,000 / 2,000 is five steps, hence six
    // ticks.
    EXPECT_EQ(Labels(chart.BalanceAxis.Ticks),
              (std::vector<std::string>{"$0.00", "$2,000.00", "$4,000.00", "$6,000.00", "$8,000.00", "$10,000.00"}));
    ASSERT_EQ(chart.Summary.size(), 6u);
    // Entry 2 is the number of payments with the extra; entries 4 and 5 give the number and the
    // last month without it.
    EXPECT_EQ(chart.Summary[2], std::to_string(with.Payments));
    EXPECT_EQ(chart.Summary[4], "12");
    EXPECT_EQ(chart.Summary[5], "Dec, 2027");
}

TEST(PlanReportTest, HoldsBothSummariesTheYearsAndTheRows) {
    const PlanTerms terms = Terms({{"5000", {2027, 3}}});
    const PlanComparison comparison = ComparePlan(terms);
    const PlanReport report = MakePlanReport(terms, comparison, DollarFormats());

    ASSERT_TRUE(report.SummaryWithoutExtras.has_value());
    // The enumerator's value serves as the index into both summaries, so its order and theirs must
    // stay in step.
    const auto payments = static_cast<std::size_t>(PlanSummaryItem::Payments);
    EXPECT_EQ((*report.SummaryWithoutExtras)[payments], "12");
    EXPECT_EQ(report.Summary[payments], std::to_string(comparison.Plan.Summary.Payments));
    EXPECT_EQ(report.Rows.size(), comparison.Plan.Rows.size());
    // Payments start in January 2027 and twelve at most follow, so they all fall into one calendar
    // year.
    ASSERT_EQ(report.Years.size(), 1u);
    EXPECT_EQ(report.Years[0][0], "2027");
    // The one-off payment is an entry line of its own, after the extra's choice.
    ASSERT_FALSE(report.Entry.empty());
    EXPECT_EQ(report.Entry.back().Item, PlanEntryItem::After);
    // The last line is the After choice, so the one-off payment is the one before it.
    EXPECT_EQ(report.Entry[report.Entry.size() - 2].Text, "$5,000.00 in Mar, 2027");
}

// The term is given in months, so 1y becomes 12m, and trailing zeros are dropped: 18643010 cents
// are 186430.10 and appear as 186430.1, and 68750 ten-thousandths are 6.875 percent. The caller
// supplies the extension with its dot.
TEST(PlanFileNameTest, NamesTheAmountTermRateAndFirstPayment) {
    PlanTerms terms = Terms({});
    EXPECT_EQ(PlanFileName(terms, ".csv"), "quillaro-plan-10000-12m-12pct-2027-01.csv");
    terms.AmountCents = 18643010;
    terms.RateTenThousandths = 68750;
    EXPECT_EQ(PlanFileName(terms, ".pdf"), "quillaro-plan-186430.1-12m-6.875pct-2027-01.pdf");
}

}  // namespace
}  // namespace quillaro
