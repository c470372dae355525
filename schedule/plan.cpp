/*
 * Reads a loan plan from typed text, checks it and works out its payment schedule. The small
 * parsers turn amounts, rates, terms and months into integers: cents, ten-thousandths of a
 * percent, and month indexes. ValidatePlanEntry runs them in a fixed order and gives either
 * complete terms or the first fault. ComputePlan expects terms that passed that check, because it
 * does not test periods, frequencies or the order of the one-off payments again. It runs the
 * schedule once with the extras and, where the plan has some, once more without them to measure
 * what they save.
 */
#include "plan.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>

#include "calendar.hpp"
#include "entry.hpp"
#include "texts.hpp"

namespace quillaro {

namespace {

// ParsePlanRate scales the whole percent by 10000 to match these four decimals; the two change
// together, and kHighestPlanRate with them.
constexpr int kRateDecimals = 4;

// A rejection keeps only a view of its pattern, so patterns must be texts that last as long as the
// program, as these literals do.
constexpr std::string_view kExtraAmountRejection = "the extra payment must be whole cents above 0, not %1";
constexpr std::string_view kLumpAmountRejection = "a one-off payment must be whole cents above 0, not %1";

// Compares character codes directly, so the locale has no influence and no byte of a multi-byte
// UTF-8 character counts as a digit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Each accepted number divides 12, which keeps the months per period a whole number wherever 12 is
// divided by it.
bool IsFrequency(int perYear) {
    return std::find(std::begin(kPlanFrequencies), std::end(kPlanFrequencies), perYear) != std::end(kPlanFrequencies);
}

std::string MonthName(MonthIndex index) {
    const ScheduleMonth month = FromMonthIndex(index);
    return FormatYearMonth(month.Year, month.Month);
}

// Has to look at the month as given: ToMonthIndex would turn month 13 of 2024 into January 2025,
// and the fault would no longer show.
bool InCalendar(ScheduleMonth month) {
    return month.Year >= kFirstYear && month.Year <= kLastYear && month.Month >= 1 && month.Month <= kMonthsPerYear;
}

// A run of ASCII digits from at: its value, or nothing when there is no
// digit or, past its leading zeros, more than mostDigits of them (so that
// "0005" and "05.5" are read alike, and nothing overflows).
std::optional<std::int64_t> DigitRun(std::string_view text, std::size_t& at, std::size_t mostDigits) {
    const std::size_t start = at;
    std::int64_t value = 0;
    std::size_t significant = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        // Leading zeros move the position on without counting as digits, so "0005" uses up one
        // digit of the limit.
        if (value == 0 && text[at] == '0') continue;
        // Stops in the middle of the run, so after a failure the position means nothing and the
        // caller has to give up on the text.
        if (++significant > mostDigits) return std::nullopt;
        value = value * 10 + (text[at] - '0');
    }
    // Tells a run of zeros, which is the value 0, from no digit at all.
    if (at == start) return std::nullopt;
    return value;
}

// An amount as the plan reads it on every front: digits, and decimals after
// the regional mark, none past the cents but zeros; no sign, blank, grouping
// or exponent.
// Whole cents above 0 and at most the largest amount, or nothing.
std::optional<std::int64_t> PositiveCents(std::string_view text, std::string_view decimalMark) {
    constexpr std::size_t kWholeDigits = 12;  // 999,999,999,999.99 at most
    constexpr std::size_t kCentDigits = 2;
    std::size_t at = 0;
    std::int64_t whole = 0;
    // The whole part may be missing: with the mark ".", the text ".50" is 50 cents.
    const bool anyWhole = at < text.size() && IsDigit(text[at]);
    if (anyWhole) {
        const auto digits = DigitRun(text, at, kWholeDigits);
        if (!digits) return std::nullopt;
        whole = *digits;
    }
    std::int64_t cents = 0;
    // The mark can take several bytes in UTF-8, so it is compared and skipped as a whole.
    if (!decimalMark.empty() && text.substr(at).starts_with(decimalMark)) {
        at += decimalMark.size();
        std::size_t decimals = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            // Zeros past the cents change nothing; any other digit is a fraction of a cent.
            if (++decimals > kCentDigits) {
                // "1.500" passes as 150 cents, while "1.505" is refused rather than rounded.
                if (text[at] != '0') return std::nullopt;
                continue;
            }
            cents = cents * 10 + (text[at] - '0');
        }
        // A mark needs a digit on at least one side: "5." is 500 cents, a mark alone is nothing.
        if (decimals == 0 && !anyWhole) return std::nullopt;
        // Fills up to two decimals: "3.5" has read 5 with one decimal, which becomes 50 cents.
        // Without this it would count as 3.05.
        for (; decimals < kCentDigits; ++decimals) cents *= 10;
    } else if (!anyWhole) {
        return std::nullopt;
    }
    // Whatever the grammar did not consume, such as a blank, a second mark or a letter, refuses
    // the whole text.
    if (at != text.size()) return std::nullopt;
    // Twelve whole digits and two decimals give at most 99999999999999, so the sum cannot
    // overflow.
    const std::int64_t amount = whole * 100 + cents;
    if (amount <= 0 || amount > kLargestPlanAmountCents) return std::nullopt;
    return amount;
}

}  // namespace

// A month of a plan option: YYYY-MM within the calendar's years.
std::optional<ScheduleMonth> ParsePlanMonth(std::string_view text) {
    const auto month = ReadYearMonth(text);
    // The year is bounded before the casts below narrow it to 16 bits, where a larger number could
    // wrap into a valid year.
    if (!month || month->Year < kFirstYear || month->Year > kLastYear) return std::nullopt;
    return ScheduleMonth{static_cast<std::uint16_t>(month->Year), static_cast<std::uint16_t>(month->Month)};
}

// AMOUNT@YYYY-MM; the amount is the plan's to judge.
std::optional<PlanLump> ParsePlanLump(std::string_view text) {
    // The last '@' divides the text, so an earlier one stays in the amount, and the validation
    // then refuses that amount and quotes it.
    const auto at = text.rfind('@');
    if (at == std::string_view::npos) return std::nullopt;
    const auto month = ParsePlanMonth(text.substr(at + 1));
    if (!month) return std::nullopt;
    return PlanLump{std::string(text.substr(0, at)), *month};
}

// AMOUNT, AMOUNT@YYYY-MM (from that month) or AMOUNT@YYYY-MM..YYYY-MM.
std::optional<PlanExtra> ParsePlanExtra(std::string_view text) {
    const auto at = text.rfind('@');
    if (at == std::string_view::npos) return PlanExtra{std::string(text), std::nullopt, std::nullopt};
    PlanExtra extra{std::string(text.substr(0, at)), std::nullopt, std::nullopt};
    const std::string_view months = text.substr(at + 1);
    const auto dots = months.find("..");
    // Without ".." the position is npos, and substr then takes all of the text after the '@' as
    // the first month.
    extra.First = ParsePlanMonth(months.substr(0, dots));
    if (!extra.First) return std::nullopt;
    if (dots != std::string_view::npos) {
        extra.Last = ParsePlanMonth(months.substr(dots + 2));
        if (!extra.Last) return std::nullopt;
    }
    return extra;
}

// January 2024 is 2024 * 12 + 0 = 24288 and March 2024 is 24290. The year is widened first, so the
// product is worked out in 64 bits.
MonthIndex ToMonthIndex(ScheduleMonth month) {
    return static_cast<MonthIndex>(month.Year) * kMonthsPerYear + (month.Month - 1);
}

// The inverse of ToMonthIndex for indexes from 0 up: 24290 / 12 is 2024 with remainder 2, which is
// month 3. The year must fit 16 bits; a last payment quoted from beyond 9999 still does, as a term
// spans at most 1200 months.
ScheduleMonth FromMonthIndex(MonthIndex index) {
    return ScheduleMonth{static_cast<std::uint16_t>(index / kMonthsPerYear),
                         static_cast<std::uint16_t>(index % kMonthsPerYear + 1)};
}

namespace {

// N, Ny, Nm or NyMm; each number of at most four digits past its leading
// zeros. The runs of digits, or nothing.
constexpr std::size_t kMostTermDigits = 4;

// The run must reach the end of the text, so "12x" fails. What counts is that DigitRun gave a
// value, not which one, so "0" passes.
bool TermDigits(std::string_view digits) {
    std::size_t at = 0;
    return DigitRun(digits, at, kMostTermDigits) && at == digits.size();
}

// Also true for an empty text, which ComposePlanTerm needs in order to treat an unfilled field as
// no number rather than a wrong one.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace

std::optional<PlanTermFields> SplitPlanTerm(std::string_view text) {
    PlanTermFields fields;
    const auto year = text.find('y');
    if (year == std::string_view::npos) {
        if (text.ends_with('m'))
            fields.Months = text.substr(0, text.size() - 1);
        else
            fields.Years = text;
        // Just one field can be filled here. For an empty text or a lone "m" both are empty, and
        // TermDigits refuses the empty run.
        if (!TermDigits(fields.Years.empty() ? fields.Months : fields.Years)) return std::nullopt;
        return fields;
    }
    fields.Years = text.substr(0, year);
    const std::string_view rest = text.substr(year + 1);
    // A 'y' needs digits before it, and after it either nothing or digits with an 'm': "y6m",
    // "5y6" and "5ym" are all refused.
    if (!TermDigits(fields.Years)) return std::nullopt;
    if (rest.empty()) return fields;
    if (!rest.ends_with('m')) return std::nullopt;
    fields.Months = rest.substr(0, rest.size() - 1);
    if (!TermDigits(fields.Months)) return std::nullopt;
    return fields;
}

std::optional<std::int32_t> ParsePlanTerm(std::string_view text) {
    const auto fields = SplitPlanTerm(text);
    if (!fields) return std::nullopt;
    // An empty field counts as 0. The result of DigitRun can be used unchecked because
    // SplitPlanTerm has already accepted the same digits under the same limit.
    const auto value = [](const std::string& digits) {
        std::size_t at = 0;
        return digits.empty() ? 0 : *DigitRun(digits, at, kMostTermDigits);
    };
    // "5y6m" gives 5 * 12 + 6 = 66. The months may exceed 11, so "1y18m" is 30. Four digits in
    // each field keep the sum far below any overflow before the range is checked.
    const std::int64_t months = value(fields->Years) * kMonthsPerYear + value(fields->Months);
    if (months < 1 || months > kLongestPlanMonths) return std::nullopt;
    return static_cast<std::int32_t>(months);
}

ComposedPlanTerm ComposePlanTerm(std::string_view years, std::string_view months) {
    // An empty field and one of zeros both count as none.
    const auto none = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    };
    // The fields are tested for stray characters before they are joined: years of "3m" with months
    // of "6" must come back as "3m", not as part of a longer text. Years go first, so they are
    // blamed when both fields are wrong.
    if (!AllDigits(years)) return {std::string(years), false};
    if (!AllDigits(months)) return {std::string(months), true};
    // Two empty fields also end here, giving an empty text that the validation refuses with the
    // years at fault.
    if (none(months)) return {std::string(years), false};
    if (none(years)) return {std::string(months) + 'm', true};
    return {std::string(years) + 'y' + std::string(months) + 'm', false};
}

// Works like PositiveCents but accepts 0 and refuses a fifth decimal even when it is a zero.
std::optional<std::int64_t> ParsePlanRate(std::string_view text, std::string_view decimalMark) {
    constexpr std::size_t kMostWholeDigits = 3;
    std::size_t at = 0;
    std::int64_t whole = 0;
    bool anyDigit = at < text.size() && IsDigit(text[at]);
    if (anyDigit) {
        const auto digits = DigitRun(text, at, kMostWholeDigits);
        if (!digits) return std::nullopt;
        whole = *digits;
    }
    std::int64_t fraction = 0;
    int decimals = 0;
    if (!decimalMark.empty() && text.substr(at).starts_with(decimalMark)) {
        at += decimalMark.size();
        while (at < text.size() && IsDigit(text[at])) {
            if (++decimals > kRateDecimals) return std::nullopt;
            fraction = fraction * 10 + (text[at] - '0');
            ++at;
            anyDigit = true;
        }
    }
    if (!anyDigit || at != text.size()) return std::nullopt;
    // With the mark ".", "4.25" has read 25 with two decimals; it becomes 2500, and the rate 4 *
    // 10000 + 2500 = 42500.
    for (; decimals < kRateDecimals; ++decimals) fraction *= 10;
    const std::int64_t rate = whole * 10000 + fraction;
    if (rate > kHighestPlanRate) return std::nullopt;
    return rate;
}

// Goes through the pattern once and never scans the inserted arguments, so a "%1" that the user
// typed appears unchanged in the message. A placeholder without an argument stays as written, and
// only one digit is read after the '%'.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            text += arguments[number - 1];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

namespace {

// Fills the message before the arguments are moved into the rejection; the other way round, the
// placeholders would have nothing to take.
PlanRejection Rejection(PlanField field, std::string_view pattern, std::vector<std::string> arguments,
                        PlanPart part = PlanPart::Whole) {
    std::string message = FillPattern(pattern, arguments);
    PlanRejection rejection{field, std::move(message), pattern, std::move(arguments)};
    rejection.Part = part;
    return rejection;
}

}  // namespace

// Returns at the first fault, and later steps rely on earlier ones: the periods need the term and
// the frequency, the last payment needs the periods, and the extras are judged against the first
// and last payment. Keep that order when adding a check.
std::variant<PlanTerms, PlanRejection> ValidatePlanEntry(const PlanEntry& entry, std::string_view decimalMark) {
    PlanTerms terms;
    const auto amount = PositiveCents(entry.AmountText, decimalMark);
    if (!amount)
        return Rejection(PlanField::Amount, "the amount must be whole cents above 0 and at most %1, not %2",
                         {"999999999999" + std::string(decimalMark) + "99", QuotedText(entry.AmountText)});
    terms.AmountCents = *amount;

    const auto months = ParsePlanTerm(entry.TermText);
    if (!months)
        return Rejection(PlanField::Term,
                         "the term must be years or months such as 30, 30y, 360m or 5y6m, 1 to 1200 months, not %1",
                         {QuotedText(entry.TermText)});
    terms.TermMonths = *months;

    const auto rate = ParsePlanRate(entry.RateText, decimalMark);
    if (!rate)
        return Rejection(PlanField::Rate, "the rate must be a percent from 0 to 100 with at most four decimals, not %1",
                         {QuotedText(entry.RateText)});
    terms.RateTenThousandths = *rate;

    if (!IsFrequency(entry.PaymentsPerYear))
        return Rejection(PlanField::Frequency, "the payment frequency must be 12, 4, 2 or 1 payments a year", {});
    terms.PaymentsPerYear = entry.PaymentsPerYear;
    terms.CompoundingPerYear = entry.CompoundingPerYear.value_or(entry.PaymentsPerYear);
    if (!IsFrequency(terms.CompoundingPerYear))
        return Rejection(PlanField::Compounding, "the compounding must be 12, 4, 2 or 1 times a year", {});

    // Four payments a year make periods of 3 months: a term of 66 months has 22 of them. With one
    // payment a year the period is 12 months, and 66 is refused.
    const int monthsPerPeriod = kMonthsPerYear / terms.PaymentsPerYear;
    if (terms.TermMonths % monthsPerPeriod != 0)
        return Rejection(PlanField::Term,
                         terms.TermMonths == 1 ? "a term of %1 month is not a whole number of periods of %2 months"
                                               : "a term of %1 months is not a whole number of periods of %2 months",
                         {std::to_string(terms.TermMonths), std::to_string(monthsPerPeriod)});
    terms.Periods = terms.TermMonths / monthsPerPeriod;

    if (!InCalendar(entry.FirstPayment))
        return Rejection(PlanField::FirstPayment, "the first payment's month must lie in the years 1 to 9999", {});
    terms.FirstPayment = ToMonthIndex(entry.FirstPayment);
    // PaymentMonth reads FirstPayment and PaymentsPerYear from the terms, so both must be set by
    // now. 360 monthly periods from January 2024 end in December 2053.
    const MonthIndex lastPayment = terms.PaymentMonth(terms.Periods);
    if (lastPayment > ToMonthIndex(ScheduleMonth{kLastYear, kMonthsPerYear}))
        return Rejection(PlanField::FirstPayment,
                         "the last payment would fall in %1, after the year 9999; choose an earlier first payment",
                         {MonthName(lastPayment)});
    terms.Rounding = entry.Rounding;

    if (entry.Extra) {
        const auto extra = PositiveCents(entry.Extra->AmountText, decimalMark);
        if (!extra)
            return Rejection(PlanField::Extra, kExtraAmountRejection, {QuotedText(entry.Extra->AmountText)},
                             PlanPart::Amount);
        terms.ExtraCents = *extra;
        // Months left out take the first and last payment's, so RunPlan always has a complete
        // range. The indexes mean nothing until the calendar check below has passed.
        terms.ExtraFirst = entry.Extra->First ? ToMonthIndex(*entry.Extra->First) : terms.FirstPayment;
        terms.ExtraLast = entry.Extra->Last ? ToMonthIndex(*entry.Extra->Last) : lastPayment;
        if ((entry.Extra->First && !InCalendar(*entry.Extra->First)) ||
            (entry.Extra->Last && !InCalendar(*entry.Extra->Last)))
            return Rejection(PlanField::Extra, "the extra payment's months must lie in the years 1 to 9999", {},
                             entry.Extra->First && !InCalendar(*entry.Extra->First) ? PlanPart::FirstMonth
                                                                                    : PlanPart::LastMonth);
        // Compared only when both months were typed. Otherwise a first month after the loan's end
        // would be reported against a last month that the user never gave.
        if (entry.Extra->First && entry.Extra->Last && terms.ExtraLast < terms.ExtraFirst)
            return Rejection(PlanField::Extra, "the extra payment's last month, %1, comes before its first, %2",
                             {MonthName(terms.ExtraLast), MonthName(terms.ExtraFirst)}, PlanPart::LastMonth);
        // A month the user did not type is quoted as the payment it is.
        if (terms.ExtraFirst > lastPayment)
            return Rejection(PlanField::Extra,
                             "the extra payment's first month, %1, comes after the last payment, in %2",
                             {MonthName(terms.ExtraFirst), MonthName(lastPayment)}, PlanPart::FirstMonth);
        if (terms.ExtraLast < terms.FirstPayment)
            return Rejection(PlanField::Extra,
                             "the extra payment's last month, %1, comes before the first payment, in %2",
                             {MonthName(terms.ExtraLast), MonthName(terms.FirstPayment)}, PlanPart::LastMonth);
    }

    // The map joins payments of the same month and sorts them by month, whatever their order in
    // the entry; RunPlan depends on both.
    std::map<MonthIndex, std::int64_t> lumps;
    for (std::size_t index = 0; index < entry.Lumps.size(); ++index) {
        const PlanLump& lump = entry.Lumps[index];
        const auto refuse = [&](std::string_view pattern, std::vector<std::string> arguments, PlanPart part) {
            PlanRejection rejection = Rejection(PlanField::Lump, pattern, std::move(arguments), part);
            rejection.LumpIndex = static_cast<int>(index);
            return rejection;
        };
        const auto cents = PositiveCents(lump.AmountText, decimalMark);
        if (!cents) return refuse(kLumpAmountRejection, {QuotedText(lump.AmountText)}, PlanPart::Amount);
        const MonthIndex month = ToMonthIndex(lump.Month);
        const MonthIndex sinceFirst = month - terms.FirstPayment;
        // With quarterly payments from January 2024, April is 3 months on and accepted, May is 4
        // and refused. The message formats the month as given, because its index would show an
        // impossible month as one of the next year.
        if (!InCalendar(lump.Month) || sinceFirst < 0 || month > lastPayment || sinceFirst % monthsPerPeriod != 0)
            return refuse("no payment falls in %1, the month of a one-off payment",
                          {FormatYearMonth(lump.Month.Year, lump.Month.Month)}, PlanPart::FirstMonth);
        // Several in one month add up, to no more than the largest amount:
        // a sum beyond it is refused rather than cut.
        std::int64_t& sum = lumps[month];
        // Compares with the room left instead of adding first, so the stored sum never goes beyond
        // the limit. A month's first payment finds a sum of 0.
        if (*cents > kLargestPlanAmountCents - sum)
            return refuse("the one-off payments in %1 add up to more than %2",
                          {MonthName(month), "999999999999" + std::string(decimalMark) + "99"}, PlanPart::Amount);
        sum += *cents;
    }
    terms.Lumps.assign(lumps.begin(), lumps.end());
    terms.After = entry.After;
    return terms;
}

namespace {

// Walks the periods from the full amount down to a balance of 0. The caller passes in the regular
// payment so that runs with and without extras start alike; rows may be null when only the summary
// is wanted.
PlanSummary RunPlan(const PlanTerms& terms, const PeriodicRate& rate, std::int64_t payment, bool withExtras,
                    std::vector<PlanRow>* rows) {
    PlanSummary summary;
    summary.Payment = payment;
    summary.FirstPayment = FromMonthIndex(terms.FirstPayment);
    std::int64_t balance = terms.AmountCents;
    // The payment in force, which a recast lowers; the summary keeps the one the loan started
    // with.
    std::int64_t current = payment;
    auto lump = terms.Lumps.begin();
    for (std::int32_t period = 1; period <= terms.Periods; ++period) {
        const MonthIndex month = terms.PaymentMonth(period);
        const std::int64_t interest = rate.Interest(balance);
        PlanRow row;
        row.Period = period;
        row.Month = FromMonthIndex(month);
        row.Interest = interest;
        // The last period takes whatever is left, so cents lost or gained by rounding end up in
        // its payment. An earlier period closes the loan too once the payment covers the debt: a
        // balance of 30000 with 150 interest and a payment of 50000 gives a last payment of 30150.
        // A closing payment takes no extra.
        if (period == terms.Periods || balance + interest <= current) {
            row.Payment = balance + interest;
            row.Principal = balance;
            balance = 0;
        } else {
            row.Payment = current;
            row.Principal = current - interest;
            std::int64_t due = 0;
            if (withExtras) {
                if (terms.ExtraCents > 0 && month >= terms.ExtraFirst && month <= terms.ExtraLast)
                    due = terms.ExtraCents;
                while (lump != terms.Lumps.end() && lump->first < month) ++lump;
                if (lump != terms.Lumps.end() && lump->first == month) due += lump->second;
            }
            // An extra never exceeds what the regular payment leaves: with a balance of 100000,
            // principal of 40000 and 80000 due, only 60000 is taken and the balance is 0.
            row.Extra = std::min(due, balance - row.Principal);
            balance -= row.Principal + row.Extra;
        }
        row.Balance = balance;
        summary.Payments = period;
        summary.LastPayment = row.Payment;
        summary.TotalInterest += row.Interest;
        summary.TotalExtra += row.Extra;
        summary.TotalPaid += row.Payment + row.Extra;
        summary.PayOff = row.Month;
        if (rows != nullptr) rows->push_back(row);
        // Ends the schedule early when extras have paid off the loan, so the summary can count
        // fewer payments than the terms have periods.
        if (balance == 0) break;
        // Spreads the reduced balance over the periods that remain. At least one does, because the
        // last period brings the balance to 0 and has left the loop above. Under ReduceTerm the
        // payment stays the same and the loan ends sooner.
        if (terms.After == AfterExtra::Recast && row.Extra > 0)
            current = rate.Payment(balance, terms.Periods - period, terms.Rounding);
    }
    return summary;
}

}  // namespace

// Both runs share the rate and the starting payment, so any difference between them comes from the
// extras alone. Without extras the second run is skipped and the savings stay 0.
PlanSchedule ComputePlan(const PlanTerms& terms, PlanRows rows) {
    const PeriodicRate rate(terms.RateTenThousandths, terms.CompoundingPerYear, terms.PaymentsPerYear);
    const std::int64_t payment = rate.Payment(terms.AmountCents, terms.Periods, terms.Rounding);
    PlanSchedule schedule;
    if (rows == PlanRows::Keep) schedule.Rows.reserve(static_cast<std::size_t>(terms.Periods));
    schedule.Summary = RunPlan(terms, rate, payment, true, rows == PlanRows::Keep ? &schedule.Rows : nullptr);
    if (terms.HasExtras()) {
        const PlanSummary without = RunPlan(terms, rate, payment, false, nullptr);
        schedule.Summary.InterestSaved = without.TotalInterest - schedule.Summary.TotalInterest;
        schedule.Summary.PaymentsSaved = without.Payments - schedule.Summary.Payments;
    }
    return schedule;
}

// Starts a new record whenever the year differs from the previous row's, so the rows must be in
// date order as ComputePlan gives them; otherwise a year would appear twice. No rows give no
// years.
std::vector<PlanYear> PlanYearlyTotals(const std::vector<PlanRow>& rows) {
    std::vector<PlanYear> years;
    for (const PlanRow& row : rows) {
        if (years.empty() || years.back().Year != row.Month.Year) years.push_back(PlanYear{row.Month.Year});
        PlanYear& year = years.back();
        ++year.Payments;
        year.Paid += row.Payment + row.Extra;
        year.Interest += row.Interest;
        year.Principal += row.Principal;
        year.Extra += row.Extra;
        // Overwritten rather than added, so the balance after the year's last row remains.
        year.Balance = row.Balance;
    }
    return years;
}

std::string QuotedText(std::string_view text) {
    std::string quoted = "'";
    quoted += text;
    quoted += '\'';
    return quoted;
}

}  // namespace quillaro
