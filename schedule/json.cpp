/*
 * Builds the JSON text by appending to one string that is passed down by reference and never read
 * back. A record nests from the member list through objects and arrays to single key-value pairs,
 * and numbers all end in plain ASCII digits or null. The small appenders write neither a leading
 * nor a trailing comma, so each caller places the separators between its members. Line breaks come
 * only from a layout, which lets the same code produce both the one-line record and the indented
 * document.
 */
#include "json.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include "texts.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

namespace {

// Writes the key unescaped, so a key holding a quote, a backslash or a control character would
// break the JSON.
void AppendKey(std::string& out, std::string_view key) {
    out += '"';
    out += key;  // the keys are this file's own ASCII names
    out += "\":";
}

// Appends two members: key "interest" gives "interest":12.5,"interestText":"...". The text goes
// through the string escaper because the regional symbols and separators in it may need it. A
// value that is not finite becomes null in the first member only.
void AppendMoney(std::string& out, std::string_view key, double value, const LocaleFormats& formats) {
    AppendKey(out, key);
    AppendJsonNumber(out, value);
    out += ",\"";
    out += key;
    out += "Text\":";
    AppendJsonString(out, FormatMoneyText(value, formats));
}

// The formatted integer goes out unquoted, so it has to be plain digits with at most a minus sign;
// a group separator would make the JSON invalid.
void AppendInteger(std::string& out, std::string_view key, std::int32_t value) {
    AppendKey(out, key);
    out += FormatIntegerText(value);
}

void AppendMonth(std::string& out, std::string_view key, ScheduleMonth month, const LocaleFormats& formats) {
    AppendKey(out, key);
    AppendJsonString(out, FormatYearMonth(month.Year, month.Month));
    out += ",\"";
    out += key;
    out += "Text\":";
    AppendJsonString(out, MonthText(month, formats));
}

void AppendEntry(std::string& out, const LoanEntry& entry, const LoanTerms& terms) {
    out += '{';
    // The amount as the nearest double, which is what a JSON reader holds;
    // the typed text beside it keeps every digit.
    AppendKey(out, "amount");
    AppendJsonNumber(out, static_cast<double>(terms.Amount));
    out += ",\"amountText\":";
    AppendJsonString(out, entry.AmountText);
    out += ',';
    AppendInteger(out, "years", terms.LengthYears);
    out += ',';
    AppendInteger(out, "interest", terms.InterestPercent);
    out += ",\"periodicity\":";
    // Only exactly one payment a year reads "annually"; every other count falls to "monthly".
    AppendJsonString(out, terms.PaymentsPerYear == 1 ? "annually" : "monthly");
    out += ",\"start\":";
    AppendJsonString(out, FormatYearMonth(terms.StartCalendarYear, terms.StartCalendarMonth));
    out += '}';
}

// The six summary values in the order of the summary lines.
void AppendSummary(std::string& out, const AmortizationSchedule& schedule, const LocaleFormats& formats) {
    out += '{';
    AppendMoney(out, "totalInterest", schedule.TotalInterest, formats);
    out += ',';
    AppendMoney(out, "totalPrincipal", schedule.TotalPrincipal, formats);
    out += ',';
    AppendInteger(out, "totalPeriods", schedule.TotalPeriods);
    out += ',';
    AppendMoney(out, "paymentPerPeriod", schedule.PaymentPerPeriod, formats);
    out += ',';
    AppendMonth(out, "loanStart", schedule.LoanStart, formats);
    out += ',';
    AppendMonth(out, "payOffDate", schedule.PayOffDate, formats);
    out += '}';
}

void AppendRow(std::string& out, const ScheduleRow& row, const LocaleFormats& formats) {
    out += '{';
    AppendInteger(out, "period", row.PeriodNumber);
    out += ',';
    AppendMoney(out, "interest", row.InterestPart, formats);
    out += ',';
    AppendMoney(out, "principal", row.PrincipalPart, formats);
    out += ',';
    AppendMoney(out, "balance", row.RemainingBalance, formats);
    out += ',';
    AppendMonth(out, "date", row.PaymentDate, formats);
    out += '}';
}

void AppendYear(std::string& out, const YearlyTotal& year, const LocaleFormats& formats) {
    out += '{';
    AppendInteger(out, "year", year.Year);
    out += ',';
    AppendInteger(out, "payments", year.Payments);
    out += ',';
    AppendMoney(out, "interestPaid", year.InterestPaid, formats);
    out += ',';
    AppendMoney(out, "principalPaid", year.PrincipalPaid, formats);
    out += ',';
    AppendMoney(out, "balanceAtYearEnd", year.BalanceAtYearEnd, formats);
    out += '}';
}

// "[a,b]" on one line, or with each element on a line of its own.
template <class Items, class AppendItem>
void AppendArray(std::string& out, const Items& items, std::string_view elementStart, std::string_view close,
                 AppendItem appendItem) {
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ',';
        first = false;
        out += elementStart;
        appendItem(item);
    }
    // An empty list skips the closing break and stays "[]" in either layout.
    if (!items.empty()) out += close;
    out += ']';
}

// The breaks and indentation put between elements. They must be JSON whitespace or empty, so that
// the layout never changes what a reader parses.
struct Layout {
    std::string_view memberStart;   // before each top-level member
    std::string_view elementStart;  // before each row or year
    std::string_view arrayClose;    // before an array's closing bracket
};

constexpr Layout kOneLine{"", "", ""};
constexpr Layout kDocument{"\n  ", "\n    ", "\n  "};

void AppendMembers(std::string& out, const LoanEntry& entry, const LoanTerms& terms,
                   const AmortizationSchedule& schedule, const LocaleFormats& formats, JsonParts parts,
                   const Layout& layout) {
    out += layout.memberStart;
    AppendKey(out, "entry");
    AppendEntry(out, entry, terms);
    out += ',';
    out += layout.memberStart;
    AppendKey(out, "summary");
    AppendSummary(out, schedule, formats);
    // Leaves before the next comma is written, so a summary-only record has no trailing comma.
    if (parts == JsonParts::Summary) return;
    out += ',';
    out += layout.memberStart;
    AppendKey(out, "rows");
    AppendArray(out, schedule.Rows, layout.elementStart, layout.arrayClose,
                [&](const ScheduleRow& row) { AppendRow(out, row, formats); });
    out += ',';
    out += layout.memberStart;
    AppendKey(out, "yearlyTotals");
    // The totals are a temporary that lives until this call returns, long enough for the loop over
    // it.
    AppendArray(out, ComputeYearlyTotals(schedule), layout.elementStart, layout.arrayClose,
                [&](const YearlyTotal& year) { AppendYear(out, year, formats); });
}

}  // namespace

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The shortest digits that read back, as d.ddde±x; then laid out the way
    // JavaScript writes a number, which is what JSON readers and people expect
    // ("100000", not "1e+05"). The sign of zero stays, so that -0 reads back.
    char scientific[32];
    // The sign is left out here and written separately below. At most 17 digits, a point and an
    // exponent such as e-308 make 23 characters, so the buffer always suffices. No terminator is
    // written; the scan below relies on the 'e' that this format always contains.
    const auto written =
        std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value), std::chars_format::scientific);
    char digits[20];
    int digitCount = 0;
    const char* at = scientific;
    for (; *at != 'e'; ++at)
        if (*at != '.') digits[digitCount++] = *at;
    int exponent = 0;
    // Starts past the 'e' and its sign, since from_chars rejects a leading '+'; the sign is
    // applied afterwards.
    std::from_chars(at + 2, written.ptr, exponent);
    if (at[1] == '-') exponent = -exponent;
    // value = 0.digits × 10^point
    const int point = exponent + 1;
    const std::string_view significant(digits, static_cast<std::size_t>(digitCount));

    // signbit also sees the sign of -0, which a comparison with zero would miss.
    if (std::signbit(value)) out += '-';
    // Whole numbers: 100000 arrives as 1e+05, so one digit and point 6 give "1" and five zeros.
    // Zero has the digit "0" and point 1, and needs no case of its own.
    if (digitCount <= point && point <= 21) {
        out += significant;
        out.append(static_cast<std::size_t>(point - digitCount), '0');
    } else if (0 < point && point <= 21) {
        // The point falls inside the digits: 1234.5 has digits 12345 and point 4, giving "1234",
        // "." and "5".
        out += significant.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += significant.substr(static_cast<std::size_t>(point));
    } else if (-6 < point && point <= 0) {
        // Values below 1: 0.05 has digit 5 and point -1, so one zero goes between "0." and the 5.
        // The last value with a single digit here is 0.000001, at point -5.
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += significant;
    } else {
        // Very large or small values: 1e21 has point 22 and becomes "1e+21", and 1.5e-9 becomes
        // "1.5e-9". A single digit gets no decimal point.
        out += significant.front();
        if (digitCount > 1) {
            out += '.';
            out += significant.substr(1);
        }
        out += exponent < 0 ? "e-" : "e+";
        out += FormatIntegerText(exponent < 0 ? -exponent : exponent);
    }
}

void AppendScheduleJsonMembers(std::string& out, const LoanEntry& entry, const LoanTerms& terms,
                               const AmortizationSchedule& schedule, const LocaleFormats& formats, JsonParts parts) {
    AppendMembers(out, entry, terms, schedule, formats, parts, kOneLine);
}

std::string ScheduleJson(const LoanEntry& entry, const LoanTerms& terms, const AmortizationSchedule& schedule,
                         const LocaleFormats& formats) {
    std::string out;
    constexpr std::size_t kTypicalRowBytes = 200;
    // Only an estimate to avoid repeated reallocation, with two rows' worth added for the entry
    // and summary; a longer text still grows the string.
    out.reserve(kTypicalRowBytes * (schedule.Rows.size() + 2));
    out += '{';
    AppendMembers(out, entry, terms, schedule, formats, JsonParts::SummaryRowsAndYears, kDocument);
    // The last member ends without a break, so the closing brace brings its own.
    out += "\n}\n";
    return out;
}

}  // namespace quillaro
