// The lender's plan: its worked figures, the edges of its rules, its
// rejections, its grammars and its money texts. Every expectation is an
// exact count of cents or an exact text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan.hpp"
#include "plan_rate.hpp"
#include "plan_texts.hpp"
#include "texts.hpp"

namespace quillaro {
namespace {

// Builds plan entries from typed texts and follows them through ValidatePlanEntry, which yields
// either terms or a rejection, and ComputePlan, which turns terms into a summary and rows. Helpers
// take an entry by value, change it and return it, so a table line can nest them around a basic
// entry. Parameterised tests walk tables of computed plans, rejections and the amount, term and
// rate grammars; plain tests cover what needs a setup of its own. The periodic rate and the money
// texts are tested directly, without an entry. Basic entries start in the month below, and
// expectations that name a month depend on it.
constexpr ScheduleMonth kJanuary2027{2027, 1};

// The amount is typed in whole units, so "100000" stands for 10,000,000 cents, and a term without
// a letter counts years. With compounding left unset, the monthly cases bear a twelfth of the
// yearly rate: 100,000.00 at 4.5 % gives 375.00 of interest in the first month.
PlanEntry Entry(std::string amount, std::string term, std::string rate, int perYear = 12,
                std::optional<int> compounding = std::nullopt) {
    PlanEntry entry;
    entry.AmountText = std::move(amount);
    entry.TermText = std::move(term);
    entry.RateText = std::move(rate);
    entry.PaymentsPerYear = perYear;
    entry.CompoundingPerYear = compounding;
    // This start fixes the calendar of the cases: ten monthly payments end in 2027-10 and one year
    // ends in 2027-12. Another month here would move the lumps and extras in or out of the plan
    // and change the months quoted in the rejections.
    entry.FirstPayment = kJanuary2027;
    return entry;
}

// Gives the terms of an entry that the test expects to be accepted. The mark "." is passed
// explicitly, so the texts here are read the same way whatever the machine's regional settings.
PlanTerms Validated(const PlanEntry& entry) {
    auto result = ValidatePlanEntry(entry, ".");
    if (const auto* rejection = std::get_if<PlanRejection>(&result)) {
        // ADD_FAILURE marks the test as failed without leaving it, because googletest's fatal
        // assertions can't be used in a function that returns a value. The caller goes on with
        // default terms, so further failures after this message are only its consequences.
        ADD_FAILURE() << rejection->Message;
        return {};
    }
    return std::get<PlanTerms>(result);
}

// One accepted entry and its figures in cents. LastPayment stands apart from Payment because the
// last one settles what rounding has left over: 1,000.00 over 3 months at rate 0 is 333.33 twice
// and then 333.34.
struct PlanCase {
    const char* Name;
    PlanEntry Entry;
    std::int32_t Payments;
    std::int64_t Payment;
    std::int64_t LastPayment;
    std::int64_t TotalInterest;
    PlanRow FirstRow;  // Period and Month are not compared
};

// Appends rather than replaces, so nested calls give an entry several lumps. The choice of what
// follows an extra is overwritten on every call, though: an outer call that leaves it out sets
// ReduceTerm again, even if the inner one asked for Recast.
PlanEntry WithLump(PlanEntry entry, std::string amount, ScheduleMonth month, AfterExtra after = AfterExtra::ReduceTerm) {
    entry.Lumps.push_back({std::move(amount), month});
    entry.After = after;
    return entry;
}

// Rounding up can shorten a plan: 1.00 over 120 months at rate 0 is 0.83 cents a month, which
// becomes 1 cent and repays the amount after 100 payments.
PlanEntry RoundedUp(PlanEntry entry) {
    entry.Rounding = PaymentRounding::Up;
    return entry;
}

class PlanRules : public testing::TestWithParam<PlanCase> {};

// Compares the summary and the first row with the case, then checks sums that hold for the whole
// plan, so a slip in a middle row shows too. In the recast case the lump leaves 4,000.00 for 9
// payments: 444.44 eight times makes 3,555.52, and the last is 444.48. At the largest amount a
// month's interest is 8,333,333,333,333 cents, equal to the payment, so the balance stays whole
// until the last payment adds it to the interest.
TEST_P(PlanRules, GiveTheExactCents) {
    const PlanCase& expected = GetParam();
    const PlanSchedule plan = ComputePlan(Validated(expected.Entry));
    EXPECT_EQ(plan.Summary.Payments, expected.Payments);
    EXPECT_EQ(plan.Summary.Payment, expected.Payment);
    EXPECT_EQ(plan.Summary.LastPayment, expected.LastPayment);
    EXPECT_EQ(plan.Summary.TotalInterest, expected.TotalInterest);
    // The rows are counted against the plan's own summary, not against the case, so the two parts
    // of the result have to agree with each other. A mismatch ends the test before the rows are
    // read.
    ASSERT_EQ(plan.Rows.size(), static_cast<std::size_t>(plan.Summary.Payments));
    const PlanRow& first = plan.Rows.front();
    EXPECT_EQ(first.Payment, expected.FirstRow.Payment);
    EXPECT_EQ(first.Interest, expected.FirstRow.Interest);
    EXPECT_EQ(first.Principal, expected.FirstRow.Principal);
    EXPECT_EQ(first.Extra, expected.FirstRow.Extra);
    EXPECT_EQ(first.Balance, expected.FirstRow.Balance);
    // What every plan owes to its amount: the principal and extras repay it,
    // the last balance is 0, and all that was paid is the amount and the interest.
    std::int64_t repaid = 0;
    // Extras are added apart from the principal because a row's principal covers just the regular
    // payment. In the capped case the single row repays 100.00 of principal and 900.00 of extra,
    // which together make the 1,000.00 borrowed, although 5,000.00 was offered.
    for (const PlanRow& row : plan.Rows) repaid += row.Principal + row.Extra;
    EXPECT_EQ(repaid, Validated(expected.Entry).AmountCents);
    EXPECT_EQ(plan.Rows.back().Balance, 0);
    EXPECT_EQ(plan.Summary.TotalPaid, repaid + plan.Summary.TotalInterest);
}

// The figures lenders publish, then the rules' edges, each checked against
// the exact model in tests/cli/plan_model.py.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanRules,
    testing::Values(
        PlanCase{"Published100000At4_5For60Months", Entry("100000", "60m", "4.5"), 60, 186430, 186443, 1185813,
                 {0, {}, 186430, 37500, 148930, 0, 9851070}},
        PlanCase{"Published300000At5For360Months", Entry("300000", "360m", "5"), 360, 161046, 161455, 27976969,
                 {0, {}, 161046, 125000, 36046, 0, 29963954}},
        PlanCase{"Published180000At4_25For360Months", Entry("180000", "360m", "4.25"), 360, 88549, 88685, 13877776,
                 {0, {}, 88549, 63750, 24799, 0, 17975201}},
        // Canadian: compounded twice a year, paid monthly; the rate is a root.
        PlanCase{"PublishedCanadian500000At5Over25Years", Entry("500000", "25y", "5", 12, 2), 300, 290802, 291102,
                 37240900, {0, {}, 290802, 206196, 84606, 0, 49915394}},
        PlanCase{"RateZero", Entry("1000", "3m", "0"), 3, 33333, 33334, 0, {0, {}, 33333, 0, 33333, 0, 66667}},
        PlanCase{"OneCentWhosePaymentRoundsToZero", Entry("0.01", "12m", "1"), 12, 0, 1, 0, {0, {}, 0, 0, 0, 0, 1}},
        PlanCase{"RoundingUpEndsEarly", RoundedUp(Entry("1", "120m", "0")), 100, 1, 1, 0, {0, {}, 1, 0, 1, 0, 99}},
        PlanCase{"LastPaymentBelowThePayment", Entry("500000", "25y", "5", 4, 12), 100, 880544, 880518, 38054374,
                 {0, {}, 880544, 627608, 252936, 0, 49747064}},
        PlanCase{"ExtraCappedAtTheBalance", WithLump(Entry("1000", "10m", "0"), "5000", kJanuary2027), 1, 10000,
                 10000, 0, {0, {}, 10000, 0, 10000, 90000, 0}},
        PlanCase{"LumpInTheLastMonthLeavesTheLastPaymentWhole",
                 WithLump(Entry("1000", "10m", "0"), "50", ScheduleMonth{2027, 10}), 10, 10000, 10000, 0,
                 {0, {}, 10000, 0, 10000, 0, 90000}},
        PlanCase{"RecastLowersThePaymentAndKeepsTheEnd",
                 WithLump(Entry("10000", "10m", "0"), "5000", kJanuary2027, AfterExtra::Recast), 10, 100000, 44448, 0,
                 {0, {}, 100000, 0, 100000, 500000, 400000}},
        PlanCase{"SemiannualCompoundingPaidAnnually", Entry("10000", "1", "10", 1, 2), 1, 1102500, 1102500, 102500,
                 {0, {}, 1102500, 102500, 1000000, 0, 0}},
        PlanCase{"MonthlyCompoundingPaidAnnually", Entry("10000", "1", "12", 1, 12), 1, 1126825, 1126825, 126825,
                 {0, {}, 1126825, 126825, 1000000, 0, 0}},
        // 21 % compounded yearly is exactly 10 % a half-year: a root that is
        // a fraction, where 0.5 cent of interest is a true tie and rounds up.
        PlanCase{"RootThatIsAFractionRoundsItsTieUp", Entry("0.05", "6m", "21", 2, 1), 1, 6, 6, 1,
                 {0, {}, 6, 1, 5, 0, 0}},
        // The largest amount over 1,200 months at 100 %: the interest takes
        // the whole payment until the last, and the totals pass 2^53 cents.
        PlanCase{"LargestAmountOver1200MonthsAt100", Entry("999999999999.99", "1200m", "100"), 1200, 8333333333333,
                 108333333333332, 9999999999999600, {0, {}, 8333333333333, 8333333333333, 0, 0, 99999999999999}}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.Name); });

// An extra without a first or last month already counts with the first payment. The second row's
// interest shows that it lowers the balance at once: 199,670.59 at 5.25 % over 12 is 873.559,
// which rounds to 873.56.
TEST(PlanExtras, PublishedHundredMoreEachMonth) {
    PlanEntry entry = Entry("200000", "360m", "5.25");
    entry.Extra = PlanExtra{"100", std::nullopt, std::nullopt};
    const PlanSchedule plan = ComputePlan(Validated(entry));
    // The published principal holds the extra: 229.41 + 100 = 329.41.
    EXPECT_EQ(plan.Rows[0].Interest, 87500);
    // The plan keeps principal and extra in separate fields, so they are added here before the
    // comparison with the published figure.
    EXPECT_EQ(plan.Rows[0].Principal + plan.Rows[0].Extra, 32941);
    EXPECT_EQ(plan.Rows[0].Balance, 19967059);
    EXPECT_EQ(plan.Rows[1].Interest, 87356);
}

// The term "30" means 360 months, and the lump leaves the payment as it was and shortens the plan
// instead: 356 payments made and 4 saved. The total extra holds the lump alone, 100,000 cents.
TEST(PlanExtras, PublishedThousandWithTheFirstPayment) {
    const PlanSchedule plan = ComputePlan(Validated(WithLump(Entry("200000", "30", "5"), "1000", kJanuary2027)));
    EXPECT_EQ(plan.Summary.Payments, 356);
    EXPECT_EQ(plan.Summary.PaymentsSaved, 4);
    EXPECT_EQ(plan.Summary.InterestSaved, 342012);
    EXPECT_EQ(plan.Summary.TotalExtra, 100000);
}

// Both ends of the recurring range count, so March and April get the 1.00. In April the two lumps
// join it: 1.00 + 2.00 + 3.00 is 600 cents in a single row.
TEST(PlanExtras, RecurringExtraOnlyInItsMonthsAndLumpsInOneMonthAddUp) {
    PlanEntry entry = Entry("1000", "10m", "0");
    entry.Extra = PlanExtra{"1", ScheduleMonth{2027, 3}, ScheduleMonth{2027, 4}};
    entry.Lumps = {{"2", ScheduleMonth{2027, 4}}, {"3", ScheduleMonth{2027, 4}}};
    const PlanSchedule plan = ComputePlan(Validated(entry));
    std::vector<std::int64_t> extras;
    for (const PlanRow& row : plan.Rows) extras.push_back(row.Extra);
    EXPECT_EQ(extras, (std::vector<std::int64_t>{0, 0, 100, 600, 0, 0, 0, 0, 0, 0}));
}

TEST(PlanYearlyTotals, SumEachCalendarYear) {
    PlanEntry entry = Entry("1800", "18m", "0");
    entry.FirstPayment = ScheduleMonth{2026, 12};
    entry.Lumps = {{"10", ScheduleMonth{2027, 2}}};
    const auto years = PlanYearlyTotals(ComputePlan(Validated(entry)).Rows);
    ASSERT_EQ(years.size(), 3u);
    EXPECT_EQ(years[0].Year, 2026);
    EXPECT_EQ(years[0].Payments, 1);
    EXPECT_EQ(years[0].Paid, 10000);
    EXPECT_EQ(years[0].Balance, 170000);
    EXPECT_EQ(years[1].Payments, 12);
    EXPECT_EQ(years[1].Extra, 1000);
    EXPECT_EQ(years[1].Paid, 121000);
    EXPECT_EQ(years[2].Year, 2028);
    EXPECT_EQ(years[2].Payments, 5);
    EXPECT_EQ(years[2].Paid, 49000);
    EXPECT_EQ(years[2].Balance, 0);
}

// A refused entry, the field that the rejection has to name and a piece of its message. The piece
// is mostly the typed text in quotes or the month at fault, which leaves the rest of the wording
// free to change.
struct RejectionCase {
    const char* Name;
    PlanEntry Entry;
    PlanField Field;
    const char* MessagePart;
};

// Sets the one recurring extra of the entry, replacing an earlier one, unlike WithLump, which
// appends. An unset month leaves that end of the range open.
PlanEntry WithExtra(PlanEntry entry, std::string amount, std::optional<ScheduleMonth> first,
                    std::optional<ScheduleMonth> last) {
    entry.Extra = PlanExtra{std::move(amount), first, last};
    return entry;
}

// Needed for plans that run into the end of the calendar: 360 monthly payments from 9980-01 end in
// 10009-12, a year of five digits that validation refuses.
PlanEntry StartingIn(PlanEntry entry, ScheduleMonth month) {
    entry.FirstPayment = month;
    return entry;
}

class PlanRejections : public testing::TestWithParam<RejectionCase> {};

// Validation is called directly here, since the Validated helper would report the expected
// rejection as a failure.
TEST_P(PlanRejections, NameTheFieldOrMonth) {
    const RejectionCase& expected = GetParam();
    const auto result = ValidatePlanEntry(expected.Entry, ".");
    // Fatal, because std::get on a variant that holds terms would throw and hide which case was
    // accepted by mistake.
    ASSERT_TRUE(std::holds_alternative<PlanRejection>(result));
    const auto& rejection = std::get<PlanRejection>(result);
    EXPECT_EQ(rejection.Field, expected.Field);
    // The whole message is printed on failure, as a result of find alone wouldn't show what the
    // text said instead.
    EXPECT_NE(rejection.Message.find(expected.MessagePart), std::string::npos) << rejection.Message;
}

// Apart from its fault an entry is kept valid, so that no other check can answer first. Some
// faults arise from two fields together: 61 months is a fine term for monthly payments, but isn't
// a whole number of quarters, and payments every quarter from January leave none in February for a
// lump. The sum of the lumps in one month is held to the largest amount too, so one cent on top of
// 999,999,999,999.99 is refused although both lumps are valid alone.
INSTANTIATE_TEST_SUITE_P(
    Entries, PlanRejections,
    testing::Values(
        RejectionCase{"AmountZero", Entry("0", "30", "5"), PlanField::Amount, "amount"},
        RejectionCase{"AmountNegative", Entry("-5", "30", "5"), PlanField::Amount, "'-5'"},
        RejectionCase{"AmountFractionOfACent", Entry("1.005", "30", "5"), PlanField::Amount, "'1.005'"},
        RejectionCase{"AmountAboveTheLargest", Entry("1e12", "30", "5"), PlanField::Amount, "'1e12'"},
        RejectionCase{"AmountMalformed", Entry("12a", "30", "5"), PlanField::Amount, "'12a'"},
        RejectionCase{"TermZero", Entry("1000", "0m", "5"), PlanField::Term, "'0m'"},
        RejectionCase{"TermBeyond1200Months", Entry("1000", "100y1m", "5"), PlanField::Term, "'100y1m'"},
        RejectionCase{"TermMalformed", Entry("1000", "5m6y", "5"), PlanField::Term, "'5m6y'"},
        RejectionCase{"TermNotWholeQuarters", Entry("1000", "61m", "5", 4), PlanField::Term, "61 months"},
        RejectionCase{"RateAbove100", Entry("1000", "30", "100.0001"), PlanField::Rate, "'100.0001'"},
        RejectionCase{"RateFiveDecimals", Entry("1000", "30", "6.87501"), PlanField::Rate, "'6.87501'"},
        RejectionCase{"RateWithPercentSign", Entry("1000", "30", "6%"), PlanField::Rate, "'6%'"},
        RejectionCase{"FrequencyNotOffered", Entry("1000", "30", "5", 3), PlanField::Frequency, "frequency"},
        RejectionCase{"CompoundingNotOffered", Entry("1000", "30", "5", 12, 6), PlanField::Compounding, "compounding"},
        RejectionCase{"LastPaymentAfter9999", StartingIn(Entry("1000", "30", "5"), {9980, 1}), PlanField::FirstPayment,
                      "10009-12"},
        RejectionCase{"ExtraZero", WithExtra(Entry("1000", "30", "5"), "0", std::nullopt, std::nullopt),
                      PlanField::Extra, "'0'"},
        RejectionCase{"ExtraEndsBeforeItStarts",
                      WithExtra(Entry("1000", "30", "5"), "1", ScheduleMonth{2028, 1}, ScheduleMonth{2027, 6}),
                      PlanField::Extra, "2027-06"},
        RejectionCase{"LumpBeforeTheFirstPayment", WithLump(Entry("1000", "30", "5"), "1", {2026, 12}), PlanField::Lump,
                      "2026-12"},
        RejectionCase{"LumpAfterTheLastPayment", WithLump(Entry("1000", "1", "5"), "1", {2028, 1}), PlanField::Lump,
                      "2028-01"},
        RejectionCase{"LumpBetweenQuarterlyPayments", WithLump(Entry("1000", "1", "5", 4), "1", {2027, 2}),
                      PlanField::Lump, "2027-02"},
        RejectionCase{"LumpOfAFractionOfACent", WithLump(Entry("1000", "1", "5"), "0.001", {2027, 1}),
                      PlanField::Lump, "'0.001'"},
        // The plan's amounts are digits and decimals only, on every front.
        RejectionCase{"AmountSigned", Entry("+5", "30", "5"), PlanField::Amount, "'+5'"},
        RejectionCase{"AmountAfterABlank", Entry(" 5", "30", "5"), PlanField::Amount, "' 5'"},
        RejectionCase{"AmountBeforeABlank", Entry("5 ", "30", "5"), PlanField::Amount, "'5 '"},
        RejectionCase{"AmountGrouped", Entry("1,000", "30", "5"), PlanField::Amount, "'1,000'"},
        RejectionCase{"AmountWithAnExponent", Entry("1e3", "30", "5"), PlanField::Amount, "'1e3'"},
        RejectionCase{"AmountOfAMarkAlone", Entry(".", "30", "5"), PlanField::Amount, "'.'"},
        // An extra whose months hold no payment names the months typed, and
        // the payment it misses as that payment.
        RejectionCase{"ExtraFromAfterTheLastPayment",
                      WithExtra(Entry("1000", "1", "5"), "1", ScheduleMonth{2028, 1}, std::nullopt), PlanField::Extra,
                      "first month, 2028-01, comes after the last payment, in 2027-12"},
        RejectionCase{"ExtraEndingBeforeTheFirstPayment",
                      WithExtra(Entry("1000", "1", "5"), "1", ScheduleMonth{2026, 1}, ScheduleMonth{2026, 12}),
                      PlanField::Extra, "last month, 2026-12, comes before the first payment, in 2027-01"},
        RejectionCase{"LumpsOfAMonthAboveTheLargest",
                      WithLump(WithLump(Entry("1000", "1", "5"), "999999999999.99", {2027, 3}), "0.01", {2027, 3}),
                      PlanField::Lump, "in 2027-03 add up to more than 999999999999.99"}),
    [](const testing::TestParamInfo<RejectionCase>& info) { return std::string(info.param.Name); });

// An accepted amount text and its value in cents; refused texts stand among the rejection cases,
// where the field is checked as well.
struct AmountCase {
    const char* Text;
    std::int64_t Cents;
};

class PlanAmountGrammar : public testing::TestWithParam<AmountCase> {};

// The amount is read through the full validation, so the term and the rate are fixed at valid
// values and only the amount can cause a rejection.
TEST_P(PlanAmountGrammar, ReadsDigitsAndCents) {
    EXPECT_EQ(Validated(Entry(GetParam().Text, "1", "5")).AmountCents, GetParam().Cents) << GetParam().Text;
}

// Leading zeros are read as in the rate and the term; zeros past the cents
// change nothing.
INSTANTIATE_TEST_SUITE_P(Texts, PlanAmountGrammar,
                         testing::Values(AmountCase{"1864.3", 186430}, AmountCase{"0005", 500}, AmountCase{"05.5", 550},
                                         AmountCase{".5", 50}, AmountCase{"5.", 500}, AmountCase{"1.000", 100},
                                         AmountCase{"000999999999999.99", 99999999999999}));

// Twelve good lumps take the indexes 0 to 11, one for each month of the plan. The next has a month
// outside the plan and the one after it an amount that can't be read.
TEST(PlanLumpRefusal, NamesTheOneOffPaymentAtFaultInTheEntrysOrder) {
    PlanEntry entry = Entry("1000", "1", "5");
    for (int month = 1; month <= 12; ++month) entry = WithLump(entry, "1", {2027, static_cast<std::uint16_t>(month)});
    entry = WithLump(entry, "1", {2099, 1});
    entry = WithLump(entry, "x", {2027, 1});
    const auto result = ValidatePlanEntry(entry, ".");
    ASSERT_TRUE(std::holds_alternative<PlanRejection>(result));
    // Index 12, not 13, shows that a lump is judged as a whole before the next one is looked at. A
    // pass over the amounts followed by a pass over the months would report the "x" first. The
    // index counts from 0.
    EXPECT_EQ(std::get<PlanRejection>(result).LumpIndex, 12);
    EXPECT_EQ(std::get<PlanRejection>(result).Part, PlanPart::FirstMonth);
}

// Months is empty where the text has to be refused, so accepted and refused texts share one table
// and one comparison.
struct TermCase {
    const char* Text;
    std::optional<std::int32_t> Months;
};

class PlanTermGrammar : public testing::TestWithParam<TermCase> {};

TEST_P(PlanTermGrammar, ReadsYearsAndMonths) {
    EXPECT_EQ(ParsePlanTerm(GetParam().Text), GetParam().Months) << GetParam().Text;
}

// A bare number counts years, so "100" is the longest term at 1,200 months and "101" would be
// 1,212. Leading zeros don't count towards a limit on digits: "0030y" is 360 months, while
// "000012345m" is refused for its value. A second number without its letter, as in "5y6", is
// refused rather than guessed.
INSTANTIATE_TEST_SUITE_P(Texts, PlanTermGrammar,
                         testing::Values(TermCase{"30", 360}, TermCase{"30y", 360}, TermCase{"360m", 360},
                                         TermCase{"5y6m", 66}, TermCase{"0y6m", 6}, TermCase{"1200m", 1200},
                                         TermCase{"100", 1200}, TermCase{"", std::nullopt}, TermCase{"m", std::nullopt},
                                         TermCase{"5y6", std::nullopt}, TermCase{"5y6y", std::nullopt},
                                         TermCase{" 30", std::nullopt}, TermCase{"30 ", std::nullopt},
                                         TermCase{"12345m", std::nullopt}, TermCase{"101", std::nullopt},
                                         TermCase{"-1", std::nullopt}, TermCase{"0030y", 360},
                                         TermCase{"0005y00006m", 66}, TermCase{"000012345m", std::nullopt}));

// The term's form, split into the fields as written whatever its months;
// the months' range is the validation's.
TEST(PlanTermFieldsOfText, SplitsTheFormOnly) {
    // Fields is empty where the text doesn't have the form of a term; otherwise it holds the years
    // and months as texts, with an empty text for a part that wasn't written.
    struct Case {
        const char* Text;
        std::optional<std::pair<std::string, std::string>> Fields;
    };
    // The digits stay as typed, so "0030y" keeps its zeros. "0y" and "9999m" split although
    // neither is a valid term, whereas the five digits of "12345" are already too many for the
    // form.
    const Case cases[] = {
        {"30", std::pair{"30", ""}},      {"30y", std::pair{"30", ""}},     {"360m", std::pair{"", "360"}},
        {"5y6m", std::pair{"5", "6"}},    {"0y", std::pair{"0", ""}},       {"0030y", std::pair{"0030", ""}},
        {"9999m", std::pair{"", "9999"}}, {"12345", std::nullopt},          {"5y6", std::nullopt},
        {"5m6", std::nullopt},            {"y6m", std::nullopt},            {"5y6mm", std::nullopt},
        {"1.5y", std::nullopt},           {"", std::nullopt},               {"m", std::nullopt},
    };
    for (const Case& item : cases) {
        const auto fields = SplitPlanTerm(item.Text);
        // Fatal, so that the expected pair below is dereferenced only when it exists.
        ASSERT_EQ(fields.has_value(), item.Fields.has_value()) << item.Text;
        if (fields) {
            EXPECT_EQ(std::pair(fields->Years, fields->Months), *item.Fields) << item.Text;
        }
    }
}

// Two fields as typed: the text quotes a field that holds no number alone,
// and names the field the text came from.
TEST(PlanTermFromFields, WritesTheGrammarsTextAndTheFieldAtFault) {
    // MonthsAtFault tells which field the text came from, and is set even when nothing is wrong:
    // no years and "6" months give the valid text "6m" with the flag true. A caller can then point
    // at the right field if validation refuses the text.
    struct Case {
        const char* Years;
        const char* Months;
        const char* Text;
        bool MonthsAtFault;
    };
    // A part that is zero or empty is dropped when the other has a number, so "30" and "0" give
    // "30", and "0" and "6" give "6m". When neither has one, the years win as typed: "00" and
    // "000" give "00". A years field that can't be read hides the months altogether, as "1.5" with
    // "6" shows.
    const Case cases[] = {
        {"30", "", "30", false},     {"30", "0", "30", false},    {"5", "6", "5y6m", false},
        {"", "6", "6m", true},       {"0", "6", "6m", true},      {"1.5", "", "1.5", false},
        {"1.5", "6", "1.5", false},  {"5", "x", "x", true},       {"", "x", "x", true},
        {"", "", "", false},         {"0", "", "0", false},       {"00", "000", "00", false},
    };
    for (const Case& item : cases) {
        const ComposedPlanTerm term = ComposePlanTerm(item.Years, item.Months);
        EXPECT_EQ(term.Text, item.Text) << item.Years << "|" << item.Months;
        EXPECT_EQ(term.MonthsAtFault, item.MonthsAtFault) << item.Years << "|" << item.Months;
    }
}

// The rate is held as a whole number of ten-thousandths of a percent, so four decimals fit without
// a fraction: 6.875 % is 68,750 and 100 % is 1,000,000.
struct RateCase {
    const char* Text;
    const char* Mark;
    std::optional<std::int64_t> TenThousandths;
};

class PlanRateGrammar : public testing::TestWithParam<RateCase> {};

TEST_P(PlanRateGrammar, ReadsUpToFourDecimals) {
    EXPECT_EQ(ParsePlanRate(GetParam().Text, GetParam().Mark), GetParam().TenThousandths) << GetParam().Text;
}

// The same digits pass or fail by the mark: "6.875" is refused when the mark is a comma, instead
// of being taken for a grouped number. Leading zeros are free, so "0100" is the highest rate,
// while "1000" is above it.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlanRateGrammar,
    testing::Values(RateCase{"6.875", ".", 68750}, RateCase{"6,875", ",", 68750}, RateCase{"0", ".", 0},
                    RateCase{"100", ".", 1000000}, RateCase{"100.0000", ".", 1000000}, RateCase{".5", ".", 5000},
                    RateCase{"4.1234", ".", 41234}, RateCase{"6.875", ",", std::nullopt},
                    RateCase{"6.87501", ".", std::nullopt}, RateCase{"-1", ".", std::nullopt},
                    RateCase{"1e1", ".", std::nullopt}, RateCase{".", ".", std::nullopt}, RateCase{"", ".", std::nullopt},
                    RateCase{"0100", ".", 1000000}, RateCase{"0005", ".", 50000},
                    RateCase{"05.5", ".", 55000}, RateCase{"1000", ".", std::nullopt}));

// The constructor takes the rate in ten-thousandths of a percent, then the compoundings and the
// payments in a year.
TEST(PeriodicRateExactness, TiesOfAFractionalRateRoundUpAndTheirNeighboursDoNot) {
    // 10 % compounded twice a year, paid yearly: 10.25 % exactly, a fraction
    // of big powers; 2.00 * 10.25 % is 20.5 cents.
    const PeriodicRate rate(100000, 2, 1);
    EXPECT_EQ(rate.Interest(200), 21);
    // The neighbours lie at 20.3975 and 20.6025 cents, either side of the tie. Together the three
    // amounts catch a rounding that treats the tie as slightly less than a half, as an approximate
    // root or power could.
    EXPECT_EQ(rate.Interest(199), 20);
    EXPECT_EQ(rate.Interest(201), 21);
}

// Rounding up has to tell an exact quotient from one with a remainder. An error of the smallest
// size above 4 would turn 12 cents over 3 payments into 5 each, while 13 cents, at 4.33, really do
// need 5.
TEST(PeriodicRateExactness, RoundingUpNeverRoundsAnExactPaymentFurther) {
    // 12 cents over 3 payments at rate 0 is exactly 4 cents, up or half up.
    const PeriodicRate zero(0, 2, 12);
    EXPECT_EQ(zero.Payment(12, 3, PaymentRounding::Up), 4);
    EXPECT_EQ(zero.Payment(13, 3, PaymentRounding::Up), 5);
    EXPECT_EQ(zero.Payment(13, 3, PaymentRounding::HalfUp), 4);
    // 100 % compounded once, paid once: 1.00 becomes exactly 2.00.
    const PeriodicRate whole(1000000, 1, 1);
    EXPECT_EQ(whole.Payment(100, 1, PaymentRounding::Up), 200);
}

// The rate is 5 % compounded twice a year and paid monthly, a sixth root without an exact decimal
// form, and the amounts are those of the published Canadian case.
TEST(PeriodicRateExactness, ACopyAndAnAssignedRateRoundAsTheOriginal) {
    const PeriodicRate root(50000, 2, 12);
    const PeriodicRate copy(root);
    // Starts as a different rate, so the assignment has to replace a state already in place rather
    // than fill an empty one.
    PeriodicRate assigned(0, 12, 12);
    assigned = root;
    // The cast gives both pointers the same type, without which the braced list wouldn't compile,
    // as the copy is const and the assigned rate isn't.
    for (const PeriodicRate* rate : {&copy, static_cast<const PeriodicRate*>(&assigned)}) {
        EXPECT_EQ(rate->Payment(50000000, 300, PaymentRounding::HalfUp), 290802);
        EXPECT_EQ(rate->Interest(50000000), 206196);
    }
}

struct CentsCase {
    std::int64_t Cents;
    const char* Text;
};

class PlanCentsTexts : public testing::TestWithParam<CentsCase> {};

// Only the symbol and the negative layout are set; the comma, the point and the positive layout
// come from the defaults of LocaleFormats.
TEST_P(PlanCentsTexts, ShowEveryDigit) {
    LocaleFormats formats;
    formats.CurrencySymbol = "$";
    formats.NegativeCurrencyLayout = 1;  // -$n
    EXPECT_EQ(FormatCentsText(GetParam().Cents, formats), GetParam().Text);
}

// The smallest amounts check that the zeros before and after the mark are filled in. The largest
// is the total interest of the 1,200-month case: above 2^53 a double can't hold every whole cent,
// so the text has to be made from the integer.
INSTANTIATE_TEST_SUITE_P(Amounts, PlanCentsTexts,
                         testing::Values(CentsCase{0, "$0.00"}, CentsCase{1, "$0.01"}, CentsCase{10, "$0.10"},
                                         CentsCase{186430, "$1,864.30"}, CentsCase{-320, "-$3.20"},
                                         CentsCase{12345678901, "$123,456,789.01"},
                                         CentsCase{9999999999999600, "$99,999,999,999,996.00"}));

// The group separator and the symbol take several bytes each in UTF-8, so they have to be inserted
// as whole strings and not as single characters.
TEST(PlanCentsTexts, FollowTheRegionalSeparatorsAndLayout) {
    LocaleFormats formats;
    formats.DecimalMark = ",";
    formats.GroupSeparator = "\u202f";
    formats.CurrencySymbol = "€";
    formats.PositiveCurrencyLayout = 3;  // n $
    EXPECT_EQ(FormatCentsText(123456789, formats), "1\u202f234\u202f567,89 €");
}

// Zeros at the end are dropped, and the mark goes with them when no decimals remain: 68,750 gives
// "6,875%" and 50,000 gives "5%". Zeros between the mark and the first digit have to stay, or 1
// would not read as 0,0001.
TEST(PlanTexts, RateKeepsItsDigitsAndTheRegionalMark) {
    LocaleFormats formats;
    formats.DecimalMark = ",";
    EXPECT_EQ(PlanRateText(68750, formats), "6,875%");
    EXPECT_EQ(PlanRateText(50000, formats), "5%");
    EXPECT_EQ(PlanRateText(1, formats), "0,0001%");
}

// The result is the number of payments in a year. An empty word is the beginning of every word, so
// it settles nothing and gives no value, just like a word that isn't offered.
TEST(PlanTexts, FrequencyWordsMayBeShortenedWhileUnambiguous) {
    EXPECT_EQ(PlanFrequencyFromWord("semi"), 2);
    EXPECT_EQ(PlanFrequencyFromWord("q"), 4);
    EXPECT_EQ(PlanFrequencyFromWord("annually"), 1);
    EXPECT_EQ(PlanFrequencyFromWord("weekly"), std::nullopt);
    EXPECT_EQ(PlanFrequencyFromWord(""), std::nullopt);
}

}  // namespace
}  // namespace quillaro
