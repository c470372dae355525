// The lender's plan: a loan as lenders state it (a decimal rate, a term in
// months, a payment frequency, a compounding, extra payments) and the schedule
// they send, in whole cents: the payment and each period's interest rounded to
// the cent, the last payment taking up what is left. A room of its own beside
// the calculator's schedule, which it neither reads nor changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "computation.hpp"
#include "plan_rate.hpp"

namespace quillaro {

enum class AfterExtra { ReduceTerm, Recast };

// Payments or compoundings a year: 12, 4, 2 or 1.
inline constexpr int kPlanFrequencies[] = {12, 4, 2, 1};

struct PlanExtra {
    std::string AmountText;
    std::optional<ScheduleMonth> First;  // absent: the first payment's month
    std::optional<ScheduleMonth> Last;   // absent: the last payment's month
};

struct PlanLump {
    std::string AmountText;
    ScheduleMonth Month;
};

// A plan as it is stated: the amount, term and rate as typed, the rest picked.
struct PlanEntry {
    std::string AmountText;
    std::string TermText;  // "30", "30y", "360m", "5y6m"
    std::string RateText;  // annual nominal percent, up to four decimals
    int PaymentsPerYear = 12;
    std::optional<int> CompoundingPerYear;  // absent: as the payments
    ScheduleMonth FirstPayment;
    PaymentRounding Rounding = PaymentRounding::HalfUp;
    std::optional<PlanExtra> Extra;
    std::vector<PlanLump> Lumps;
    AfterExtra After = AfterExtra::ReduceTerm;
};

enum class PlanField { Amount, Term, Rate, Frequency, Compounding, FirstPayment, Extra, Lump };

// The part of a refused extra or one-off payment that is at fault, for a
// front that points at its own field: the amount, or a month (a one-off
// payment's month is its first).
enum class PlanPart { Whole, Amount, FirstMonth, LastMonth };

struct PlanRejection {
    PlanField Field;
    std::string Message;  // names the field, or the month at fault
    // The same in a form to translate: the English pattern with %1, %2 ...
    // where Arguments stand (the entry's text, a month, a count).
    std::string_view Pattern;
    std::vector<std::string> Arguments;
    int LumpIndex = -1;  // for a one-off payment: which, counted from 0 in the entry's order
    PlanPart Part = PlanPart::Whole;
};

// Pattern with each %N replaced by the Nth of arguments.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments);

// Months counted from January of the year 0, so that a span is a difference.
using MonthIndex = std::int64_t;
MonthIndex ToMonthIndex(ScheduleMonth month);
ScheduleMonth FromMonthIndex(MonthIndex index);

inline constexpr std::int64_t kLargestPlanAmountCents = 99999999999999;  // 999,999,999,999.99
inline constexpr std::int32_t kLongestPlanMonths = 1200;
inline constexpr std::int64_t kHighestPlanRate = 1000000;  // 100 % in ten-thousandths of a percent

// The extra payments as the command line writes them, for every front:
// YYYY-MM within the calendar's years; a one-off payment AMOUNT@YYYY-MM; the
// recurring extra AMOUNT, AMOUNT@YYYY-MM (from that month) or
// AMOUNT@YYYY-MM..YYYY-MM. Nothing for another text; the amounts are the
// validation's to judge.
std::optional<ScheduleMonth> ParsePlanMonth(std::string_view text);
std::optional<PlanLump> ParsePlanLump(std::string_view text);
std::optional<PlanExtra> ParsePlanExtra(std::string_view text);

// What the computation works from: money in cents, the rate in
// ten-thousandths of a percent, months as indexes.
struct PlanTerms {
    std::int64_t AmountCents = 0;
    std::int32_t TermMonths = 0;
    std::int64_t RateTenThousandths = 0;
    int PaymentsPerYear = 12;
    int CompoundingPerYear = 12;
    std::int32_t Periods = 0;
    MonthIndex FirstPayment = 0;
    PaymentRounding Rounding = PaymentRounding::HalfUp;
    std::int64_t ExtraCents = 0;  // 0: no recurring extra
    MonthIndex ExtraFirst = 0;
    MonthIndex ExtraLast = 0;
    std::vector<std::pair<MonthIndex, std::int64_t>> Lumps;  // by month, one per month, summed
    AfterExtra After = AfterExtra::ReduceTerm;

    bool HasExtras() const { return ExtraCents > 0 || !Lumps.empty(); }
    MonthIndex PaymentMonth(std::int32_t period) const {
        return FirstPayment + static_cast<MonthIndex>(period - 1) * (12 / PaymentsPerYear);
    }
};

// The terms, or the first fault in the order of the entry's members.
std::variant<PlanTerms, PlanRejection> ValidatePlanEntry(const PlanEntry& entry, std::string_view decimalMark);

// "30", "30y", "360m", "5y6m": the months, or nothing for another text or
// one outside 1 to 1,200 months.
std::optional<std::int32_t> ParsePlanTerm(std::string_view text);

// A term as two fields take it, years and months, each the digits as
// written (empty where the term has none).
struct PlanTermFields {
    std::string Years;
    std::string Months;
};

// The term's fields, for a text of the term's form whatever its months
// (so "0y" gives a field of 0 for the validation to refuse); nothing for
// another text.
std::optional<PlanTermFields> SplitPlanTerm(std::string_view text);

// The term's text from its two fields as typed: "30", "360m", "5y6m". A
// field that holds no number goes alone, so that a refusal quotes what was
// typed there; the field at fault is the one the text came from (the years
// where it came from both).
struct ComposedPlanTerm {
    std::string Text;
    bool MonthsAtFault = false;
};
ComposedPlanTerm ComposePlanTerm(std::string_view years, std::string_view months);

// A decimal with at most four decimals and the regional mark: ten-thousandths
// of a percent, or nothing for another text or one above 100.
std::optional<std::int64_t> ParsePlanRate(std::string_view text, std::string_view decimalMark);

struct PlanRow {
    std::int32_t Period = 0;
    ScheduleMonth Month;
    std::int64_t Payment = 0;  // the regular payment, without the extra
    std::int64_t Interest = 0;
    std::int64_t Principal = 0;
    std::int64_t Extra = 0;
    std::int64_t Balance = 0;
};

struct PlanSummary {
    std::int32_t Payments = 0;
    std::int64_t Payment = 0;
    std::int64_t LastPayment = 0;
    std::int64_t TotalInterest = 0;
    std::int64_t TotalExtra = 0;
    std::int64_t TotalPaid = 0;  // every payment and every extra
    ScheduleMonth FirstPayment;
    ScheduleMonth PayOff;
    std::int64_t InterestSaved = 0;  // against the same entry without extras
    std::int32_t PaymentsSaved = 0;
};

struct PlanSchedule {
    std::vector<PlanRow> Rows;  // empty unless asked for
    PlanSummary Summary;
};

enum class PlanRows { Keep, Drop };

PlanSchedule ComputePlan(const PlanTerms& terms, PlanRows rows = PlanRows::Keep);

// What was paid in each calendar year in which a payment falls.
struct PlanYear {
    std::int32_t Year = 0;
    std::int32_t Payments = 0;
    std::int64_t Paid = 0;  // payments and extras
    std::int64_t Interest = 0;
    std::int64_t Principal = 0;
    std::int64_t Extra = 0;
    std::int64_t Balance = 0;  // after the year's last payment
};

std::vector<PlanYear> PlanYearlyTotals(const std::vector<PlanRow>& rows);

// A text from the entry as the plan's messages quote it: 'text'.
std::string QuotedText(std::string_view text);

}  // namespace quillaro
