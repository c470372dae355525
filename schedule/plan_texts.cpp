/*
 * Turns a plan's terms and computed schedule into text: labels and names, regional value texts,
 * tab-separated lines, CSV records and JSON. The exporters at the end build one string from start
 * to end, passing it by reference through small append helpers that add at its tail and leave
 * separators to their callers. Tables and summaries rest on arrays whose positions follow the
 * column and item enums, so headings, labels and values line up by index alone. The JSON pairs
 * exact numbers, which take a plain point, with regional texts of the same amounts. No state is
 * kept between calls, and the yearly totals are worked out anew from the schedule's rows at each
 * export.
 */
#include "plan_texts.hpp"

#include <charconv>
#include <stdexcept>

#include "json.hpp"
#include "texts.hpp"
#include "writers.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

namespace {

// One payment or compounding frequency: PerYear is what lookups by number match, Word is the
// lower-case form that is parsed and written to JSON, and Name is the form shown to people.
struct FrequencyNames {
    int PerYear;
    std::string_view Word;
    std::string_view Name;
};

// The one source for both directions, number to word and word to number. The four words begin with
// different letters, so a single letter is already enough to pick one. A new row whose word shares
// a start with another would make the shared start ambiguous.
constexpr FrequencyNames kFrequencyNames[] = {
    {12, "monthly", "Monthly"},
    {4, "quarterly", "Quarterly"},
    {2, "semiannually", "Semiannually"},
    {1, "annually", "Annually"},
};

// Returns a reference into the constant table, so the views taken from it stay valid for the
// program's life. A count that is not in the table, such as 3, throws, and that reaches callers
// through PlanFrequencyWord and PlanFrequencyName.
const FrequencyNames& NamesOf(int perYear) {
    for (const FrequencyNames& names : kFrequencyNames)
        if (names.PerYear == perYear) return names;
    throw std::invalid_argument("no such frequency");
}

// The digits of value / 10^decimals with the mark, trailing zeros dropped.
std::string ScaledDecimal(std::int64_t value, int decimals, std::string_view mark) {
    // Works in integers throughout, so no binary rounding touches the digits. With 4 decimals,
    // 68750 splits by 10000 into 6 and 8750 and reads "6.875"; with 2 decimals, -186430 reads
    // "-1864.3".
    const bool negative = value < 0;
    // The value is made unsigned before it is negated. The lowest 64-bit number has no positive
    // counterpart in the signed type, so negating it there would overflow, while the unsigned
    // subtraction gives its true size.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The scale fits in 64 unsigned bits up to 19 decimals; the callers here ask for 2 and 4.
    std::uint64_t scale = 1;
    for (int decimal = 0; decimal < decimals; ++decimal) scale *= 10;
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / scale);
    std::uint64_t fraction = magnitude % scale;
    // A whole value gets neither mark nor zeros: 500 cents reads "5".
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // to_string drops the fraction's leading zeros, so they are put back before the mark is
        // added. For 1005 cents the fraction is 5, which must become "05" to give "10.05" and not
        // "10.5".
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
        // The fraction is not zero here, so a last non-zero digit is found and at least one digit
        // stays. "8750" becomes "875".
        digits.erase(digits.find_last_not_of('0') + 1);
        text += mark;
        text += digits;
    }
    return text;
}

// The terms hold months as a MonthIndex, while rows and the summary hold a ScheduleMonth. This
// converts first, so both kinds end in the same MonthText form.
std::string MonthsText(MonthIndex month, const LocaleFormats& formats) {
    return MonthText(FromMonthIndex(month), formats);
}

// The key goes out without escaping, so it must hold no quote, backslash or control character.
// Values take the other way, through AppendJsonString.
void AppendKey(std::string& out, std::string_view key) {
    out += '"';
    out += key;  // this file's own ASCII names
    out += "\":";
}

// Writes two members for one amount: key "payment" with 186430 cents gives "payment":1864.3 and
// then "paymentText" with the regional form. Programs can read the first and people the second. No
// comma follows, so the caller adds one before the next member.
void AppendMoney(std::string& out, std::string_view key, std::int64_t cents, const LocaleFormats& formats) {
    AppendKey(out, key);
    AppendCentsJsonNumber(out, cents);
    out += ",\"";
    out += key;
    out += "Text\":";
    AppendJsonString(out, FormatCentsText(cents, formats));
}

void AppendCount(std::string& out, std::string_view key, std::int64_t count) {
    AppendKey(out, key);
    out += std::to_string(count);
}

void AppendWord(std::string& out, std::string_view key, std::string_view word) {
    AppendKey(out, key);
    AppendJsonString(out, word);
}

// Like AppendMoney, writes a pair of members: the year and month under the key itself, and the
// regional text under the key with "Text" added. The longer key is built in a local string, which
// lives through the call that reads it.
void AppendMonth(std::string& out, std::string_view key, ScheduleMonth month, const LocaleFormats& formats) {
    AppendWord(out, key, FormatYearMonth(month.Year, month.Month));
    out += ',';
    std::string textKey(key);
    textKey += "Text";
    AppendWord(out, textKey, MonthText(month, formats));
}

// Writes the terms as one JSON object with the same members whatever the plan holds: a plan
// without a regular extra gets null, one without lumps an empty array, and afterExtra is written
// even when there are no extras. This differs from PlanEntryValues, which leaves such items out.
// An unknown frequency throws partway and leaves the text written so far in out.
void AppendEntry(std::string& out, const PlanTerms& terms, const LocaleFormats& formats) {
    out += '{';
    AppendMoney(out, "amount", terms.AmountCents, formats);
    out += ',';
    AppendCount(out, "termMonths", terms.TermMonths);
    out += ",\"rate\":";
    // A JSON number needs a point whatever the region, so the mark is fixed here; the regional
    // mark appears in rateText just after.
    out += ScaledDecimal(terms.RateTenThousandths, 4, ".");
    out += ',';
    AppendWord(out, "rateText", PlanRateText(terms.RateTenThousandths, formats));
    out += ',';
    AppendWord(out, "frequency", PlanFrequencyWord(terms.PaymentsPerYear));
    out += ',';
    AppendWord(out, "compounding", PlanFrequencyWord(terms.CompoundingPerYear));
    out += ',';
    AppendCount(out, "periods", terms.Periods);
    out += ',';
    AppendMonth(out, "firstPayment", FromMonthIndex(terms.FirstPayment), formats);
    out += ',';
    AppendWord(out, "rounding", PaymentRoundingWord(terms.Rounding));
    out += ",\"extra\":";
    if (terms.ExtraCents > 0) {
        out += '{';
        AppendMoney(out, "amount", terms.ExtraCents, formats);
        out += ',';
        AppendMonth(out, "from", FromMonthIndex(terms.ExtraFirst), formats);
        out += ',';
        AppendMonth(out, "to", FromMonthIndex(terms.ExtraLast), formats);
        out += '}';
    } else {
        out += "null";
    }
    out += ",\"lumps\":[";
    // A lump is a pair of month and cents, in that order, while the JSON gives the amount first.
    for (std::size_t index = 0; index < terms.Lumps.size(); ++index) {
        if (index > 0) out += ',';
        out += '{';
        AppendMoney(out, "amount", terms.Lumps[index].second, formats);
        out += ',';
        AppendMonth(out, "month", FromMonthIndex(terms.Lumps[index].first), formats);
        out += '}';
    }
    out += "],";
    AppendWord(out, "afterExtra", AfterExtraWord(terms.After));
    out += '}';
}

// The member names come from PlanSummaryItemKey, not from literals here, so a rename there changes
// this output. Savings keep their sign and their name: an InterestSaved of -250 cents is written
// as -2.5 under "interestSaved", unlike the lines built by SummaryLines.
void AppendSummary(std::string& out, const PlanSummary& summary, const LocaleFormats& formats) {
    auto key = [](PlanSummaryItem item) { return PlanSummaryItemKey(item); };
    out += '{';
    AppendCount(out, key(PlanSummaryItem::Payments), summary.Payments);
    out += ',';
    AppendMoney(out, key(PlanSummaryItem::Payment), summary.Payment, formats);
    out += ',';
    AppendMoney(out, key(PlanSummaryItem::LastPayment), summary.LastPayment, formats);
    out += ',';
    AppendMoney(out, key(PlanSummaryItem::TotalInterest), summary.TotalInterest, formats);
    out += ',';
    AppendMoney(out, key(PlanSummaryItem::TotalExtra), summary.TotalExtra, formats);
    out += ',';
    AppendMoney(out, key(PlanSummaryItem::TotalPaid), summary.TotalPaid, formats);
    out += ',';
    AppendMonth(out, key(PlanSummaryItem::FirstPayment), summary.FirstPayment, formats);
    out += ',';
    AppendMonth(out, key(PlanSummaryItem::PayOff), summary.PayOff, formats);
    out += ',';
    AppendMoney(out, key(PlanSummaryItem::InterestSaved), summary.InterestSaved, formats);
    out += ',';
    AppendCount(out, key(PlanSummaryItem::PaymentsSaved), summary.PaymentsSaved);
    out += '}';
}

// Writes the whole row without a line break; where a row starts on a new line is up to
// AppendArray's elementStart.
void AppendRow(std::string& out, const PlanRow& row, const LocaleFormats& formats) {
    out += '{';
    AppendCount(out, "period", row.Period);
    out += ',';
    AppendMonth(out, "month", row.Month, formats);
    out += ',';
    AppendMoney(out, "payment", row.Payment, formats);
    out += ',';
    AppendMoney(out, "interest", row.Interest, formats);
    out += ',';
    AppendMoney(out, "principal", row.Principal, formats);
    out += ',';
    AppendMoney(out, "extra", row.Extra, formats);
    out += ',';
    AppendMoney(out, "balance", row.Balance, formats);
    out += '}';
}

void AppendYear(std::string& out, const PlanYear& year, const LocaleFormats& formats) {
    out += '{';
    AppendCount(out, "year", year.Year);
    out += ',';
    AppendCount(out, "payments", year.Payments);
    out += ',';
    AppendMoney(out, "paid", year.Paid, formats);
    out += ',';
    AppendMoney(out, "interest", year.Interest, formats);
    out += ',';
    AppendMoney(out, "principal", year.Principal, formats);
    out += ',';
    AppendMoney(out, "extra", year.Extra, formats);
    out += ',';
    AppendMoney(out, "balance", year.Balance, formats);
    out += '}';
}

// Joins the items with commas, writing elementStart before each one and close before the final
// bracket. close is skipped for an empty list, so that reads "[]" even in the indented layout.
// Items needs size, empty and indexing, and appendItem must write exactly one JSON value.
template <class Items, class AppendItem>
void AppendArray(std::string& out, const Items& items, std::string_view elementStart, std::string_view close,
                 AppendItem appendItem) {
    out += '[';
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (index > 0) out += ',';
        out += elementStart;
        appendItem(items[index]);
    }
    if (!items.empty()) out += close;
    out += ']';
}

// The shared body of both JSON forms, which differ in the three layout strings: memberStart goes
// before each top-level member, elementStart before each array element and arrayClose before a
// closing bracket. They land between JSON tokens, so they may hold nothing but white space. The
// enclosing braces are the caller's.
void AppendMembers(std::string& out, const PlanTerms& terms, const PlanSchedule& schedule,
                   const LocaleFormats& formats, PlanJsonParts parts, std::string_view memberStart,
                   std::string_view elementStart, std::string_view arrayClose) {
    out += memberStart;
    AppendKey(out, "entry");
    AppendEntry(out, terms, formats);
    out += ',';
    out += memberStart;
    AppendKey(out, "summary");
    AppendSummary(out, schedule.Summary, formats);
    // Leaves before the comma is written, so a summary-only result has no trailing comma.
    if (parts == PlanJsonParts::Summary) return;
    out += ',';
    out += memberStart;
    AppendKey(out, "rows");
    AppendArray(out, schedule.Rows, elementStart, arrayClose, [&](const PlanRow& row) { AppendRow(out, row, formats); });
    out += ',';
    out += memberStart;
    AppendKey(out, "yearlyTotals");
    // The totals are a temporary, which lives until the end of this call, long enough for
    // AppendArray to read it by reference.
    AppendArray(out, PlanYearlyTotals(schedule.Rows), elementStart, arrayClose,
                [&](const PlanYear& year) { AppendYear(out, year, formats); });
}

// Fields go out as they are, without quoting, so they must hold no tab or line break, or the
// columns after them would shift.
template <std::size_t Count>
void AppendTabLine(std::string& out, const std::array<std::string, Count>& fields) {
    for (std::size_t index = 0; index < Count; ++index) {
        if (index > 0) out += '\t';
        out += fields[index];
    }
    out += '\n';
}

template <std::size_t Count>
void AppendCsvLine(std::string& out, const std::array<std::string, Count>& fields) {
    // The views point into the caller's strings and are used before this returns, so the cell
    // texts are not copied to make a record.
    std::array<std::string_view, Count> views;
    for (std::size_t index = 0; index < Count; ++index) views[index] = fields[index];
    AppendCsvRecord(out, views);
}

// Pairs labels and values by index, which holds because both arrays follow the order of
// PlanSummaryItem. Both calls get the same signed summary, so a negative saving takes its "Extra
// ..." label and its unsigned amount together.
std::vector<std::string> SummaryLines(const PlanSummary& summary, const LocaleFormats& formats) {
    const PlanSummaryTexts values = PlanSummaryShownTexts(summary, formats);
    const PlanSummaryLabels labels = PlanSummaryShownLabels(summary);
    std::vector<std::string> lines;
    for (std::size_t item = 0; item < values.size(); ++item) lines.push_back(LabelledText(labels[item], values[item]));
    return lines;
}

// Each summary line becomes a single field, label and value together, not two columns. Going
// through AppendCsvRecord leaves any quoting, such as for an amount with a comma in it, to the one
// place that writes records.
void AppendSummaryCsv(std::string& out, const PlanSummary& summary, const LocaleFormats& formats) {
    AppendCsvRecord(out, std::array<std::string_view, 1>{""});
    for (const std::string& line : SummaryLines(summary, formats))
        AppendCsvRecord(out, std::array<std::string_view, 1>{line});
}

void AppendSummaryTab(std::string& out, const PlanSummary& summary, const LocaleFormats& formats) {
    out += '\n';
    for (const std::string& line : SummaryLines(summary, formats)) {
        out += line;
        out += '\n';
    }
}

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a column added
// without a heading. The first two headings are borrowed from the schedule's own, which keeps one
// wording for both tables.
std::string_view PlanColumnHeading(PlanColumn column) {
    switch (column) {
        case PlanColumn::Period: return ScheduleColumnHeading(ScheduleColumn::Period);
        case PlanColumn::PaymentDate: return ScheduleColumnHeading(ScheduleColumn::PaymentDate);
        case PlanColumn::Payment: return "Payment";
        case PlanColumn::Interest: return "Interest";
        case PlanColumn::Principal: return "Principal";
        case PlanColumn::Extra: return "Extra";
        case PlanColumn::Balance: return "Balance";
    }
    throw std::invalid_argument("no such plan column");
}

std::string_view PlanSummaryItemLabel(PlanSummaryItem item) {
    switch (item) {
        case PlanSummaryItem::Payments: return "Payments";
        case PlanSummaryItem::Payment: return PlanColumnHeading(PlanColumn::Payment);
        case PlanSummaryItem::LastPayment: return "Last Payment";
        case PlanSummaryItem::TotalInterest: return SummaryItemLabel(SummaryItem::TotalInterest);
        case PlanSummaryItem::TotalExtra: return "Total Extra";
        case PlanSummaryItem::TotalPaid: return "Total Paid";
        case PlanSummaryItem::FirstPayment: return "First Payment";
        case PlanSummaryItem::PayOff: return SummaryItemLabel(SummaryItem::PayOffDate);
        case PlanSummaryItem::InterestSaved: return "Interest Saved";
        case PlanSummaryItem::PaymentsSaved: return "Payments Saved";
    }
    throw std::invalid_argument("no such plan summary item");
}

// These names are not always the keys that AppendEntry writes: the term is "term" here but
// "termMonths" there, and a lump is "lump" here but sits in "lumps" there.
std::string_view PlanFieldName(PlanField field) {
    switch (field) {
        case PlanField::Amount: return "amount";
        case PlanField::Term: return "term";
        case PlanField::Rate: return "rate";
        case PlanField::Frequency: return "frequency";
        case PlanField::Compounding: return "compounding";
        case PlanField::FirstPayment: return "firstPayment";
        case PlanField::Extra: return "extra";
        case PlanField::Lump: return "lump";
    }
    throw std::invalid_argument("no such plan field");
}

std::string_view PlanPartName(PlanPart part) {
    switch (part) {
        case PlanPart::Whole: return "";
        case PlanPart::Amount: return "amount";
        case PlanPart::FirstMonth: return "firstMonth";
        case PlanPart::LastMonth: return "lastMonth";
    }
    throw std::invalid_argument("no such plan part");
}

// Amounts and months also get a second member made from the same name, as in "payOff" and
// "payOffText", so a new key must not clash with another one plus "Text".
std::string_view PlanSummaryItemKey(PlanSummaryItem item) {
    switch (item) {
        case PlanSummaryItem::Payments: return "payments";
        case PlanSummaryItem::Payment: return "payment";
        case PlanSummaryItem::LastPayment: return "lastPayment";
        case PlanSummaryItem::TotalInterest: return "totalInterest";
        case PlanSummaryItem::TotalExtra: return "totalExtra";
        case PlanSummaryItem::TotalPaid: return "totalPaid";
        case PlanSummaryItem::FirstPayment: return "firstPayment";
        case PlanSummaryItem::PayOff: return "payOff";
        case PlanSummaryItem::InterestSaved: return "interestSaved";
        case PlanSummaryItem::PaymentsSaved: return "paymentsSaved";
    }
    throw std::invalid_argument("no such plan summary item");
}

std::string_view PlanEntryItemLabel(PlanEntryItem item) {
    switch (item) {
        case PlanEntryItem::Amount: return EntryItemLabel(EntryItem::Amount);
        case PlanEntryItem::Term: return "Term";
        case PlanEntryItem::Rate: return "Annual rate";
        case PlanEntryItem::Frequency: return "Payment frequency";
        case PlanEntryItem::Compounding: return "Compounding";
        case PlanEntryItem::FirstPayment: return PlanSummaryItemLabel(PlanSummaryItem::FirstPayment);
        case PlanEntryItem::Rounding: return "Payment rounding";
        case PlanEntryItem::Extra: return "Extra payment";
        case PlanEntryItem::Lump: return "One-off payment";
        case PlanEntryItem::After: return "After an extra";
    }
    throw std::invalid_argument("no such plan entry item");
}

// Most headings come from the schedule's yearly table; "Paid" and "Extra Paid" are spelled out
// here.
std::string_view PlanYearColumnHeading(PlanYearColumn column) {
    switch (column) {
        case PlanYearColumn::Year: return YearlyColumnHeading(YearlyColumn::Year);
        case PlanYearColumn::Payments: return YearlyColumnHeading(YearlyColumn::Payments);
        case PlanYearColumn::Paid: return "Paid";
        case PlanYearColumn::Interest: return YearlyColumnHeading(YearlyColumn::InterestPaid);
        case PlanYearColumn::Principal: return YearlyColumnHeading(YearlyColumn::PrincipalPaid);
        case PlanYearColumn::Extra: return "Extra Paid";
        case PlanYearColumn::Balance: return YearlyColumnHeading(YearlyColumn::BalanceAtYearEnd);
    }
    throw std::invalid_argument("no such plan year column");
}

std::string_view PlanFrequencyWord(int perYear) {
    return NamesOf(perYear).Word;
}

std::string_view PlanFrequencyName(int perYear) {
    return NamesOf(perYear).Name;
}

// Matches exactly and by case: "q" and "quarterly" both give 4, "semi" gives 2, while "Monthly",
// "weekly" and "monthlyx" give nothing.
std::optional<int> PlanFrequencyFromWord(std::string_view word) {
    std::optional<int> found;
    for (const FrequencyNames& names : kFrequencyNames) {
        if (names.Word == word) return names.PerYear;
        // Every word starts with the empty text, so without the first test an empty word would
        // count as a start of each.
        if (!word.empty() && names.Word.starts_with(word)) {
            if (found) return std::nullopt;  // ambiguous
            found = names.PerYear;
        }
    }
    return found;
}

// Up is the one value tested for, so whatever else comes in reads "half-up"; unlike the label
// functions, this does not throw. PaymentRoundingName, AfterExtraWord and AfterExtraName choose
// the same way, and a third choice in either enum would need a change in both of its functions.
std::string_view PaymentRoundingWord(PaymentRounding rounding) {
    return rounding == PaymentRounding::Up ? "up" : "half-up";
}

std::string_view AfterExtraWord(AfterExtra after) {
    return after == AfterExtra::Recast ? "recast" : "reduce-term";
}

// The rate counts ten-thousandths of a percent, so 50000 gives "5%" and 68750 gives 6, the
// regional mark, 875 and the percent sign.
std::string PlanRateText(std::int64_t rateTenThousandths, const LocaleFormats& formats) {
    return ScaledDecimal(rateTenThousandths, 4, formats.DecimalMark) + "%";
}

PlanCellTexts PlanColumnHeadings() {
    PlanCellTexts headings;
    // Casts each index to its column, which needs the enum to run from 0 without gaps and
    // kPlanColumnCount to equal its length. A count that is too high would make PlanColumnHeading
    // throw.
    for (int column = 0; column < kPlanColumnCount; ++column)
        headings[static_cast<std::size_t>(column)] = PlanColumnHeading(static_cast<PlanColumn>(column));
    return headings;
}

// The cells are matched to PlanColumnHeadings by position alone, so a reordered PlanColumn needs
// the same reordering here; the compiler would not notice, as all the cells are strings.
PlanCellTexts PlanRowTexts(const PlanRow& row, const LocaleFormats& formats) {
    return {std::to_string(row.Period),
            MonthText(row.Month, formats),
            FormatCentsText(row.Payment, formats),
            FormatCentsText(row.Interest, formats),
            FormatCentsText(row.Principal, formats),
            FormatCentsText(row.Extra, formats),
            FormatCentsText(row.Balance, formats)};
}

// Takes the signed summary, before PlanSummaryShownTexts removes the sign. With PaymentsSaved at
// -2 the label becomes "Extra Payments" and the value "2"; at zero the usual label stays.
PlanSummaryLabels PlanSummaryShownLabels(const PlanSummary& summary) {
    PlanSummaryLabels labels;
    for (int item = 0; item < kPlanSummaryItemCount; ++item)
        labels[static_cast<std::size_t>(item)] = PlanSummaryItemLabel(static_cast<PlanSummaryItem>(item));
    if (summary.InterestSaved < 0) labels[static_cast<std::size_t>(PlanSummaryItem::InterestSaved)] = "Extra Interest";
    if (summary.PaymentsSaved < 0) labels[static_cast<std::size_t>(PlanSummaryItem::PaymentsSaved)] = "Extra Payments";
    return labels;
}

// Changes a copy, so the caller's signed values stay as they were. The result has lost its signs
// and should be shown with the labels from PlanSummaryShownLabels, since the label is then all
// that tells a saving from an extra cost.
PlanSummaryTexts PlanSummaryShownTexts(const PlanSummary& summary, const LocaleFormats& formats) {
    PlanSummary shown = summary;
    shown.InterestSaved = summary.InterestSaved < 0 ? -summary.InterestSaved : summary.InterestSaved;
    shown.PaymentsSaved = summary.PaymentsSaved < 0 ? -summary.PaymentsSaved : summary.PaymentsSaved;
    return PlanSummaryValueTexts(shown, formats);
}

// Keeps negative savings negative, so these texts go with the fixed names of PlanSummaryItemKey or
// PlanSummaryItemLabel. The order must follow PlanSummaryItem.
PlanSummaryTexts PlanSummaryValueTexts(const PlanSummary& summary, const LocaleFormats& formats) {
    return {std::to_string(summary.Payments),
            FormatCentsText(summary.Payment, formats),
            FormatCentsText(summary.LastPayment, formats),
            FormatCentsText(summary.TotalInterest, formats),
            FormatCentsText(summary.TotalExtra, formats),
            FormatCentsText(summary.TotalPaid, formats),
            MonthText(summary.FirstPayment, formats),
            MonthText(summary.PayOff, formats),
            FormatCentsText(summary.InterestSaved, formats),
            std::to_string(summary.PaymentsSaved)};
}

PlanYearTexts PlanYearColumnHeadings() {
    PlanYearTexts headings;
    for (int column = 0; column < kPlanYearColumnCount; ++column)
        headings[static_cast<std::size_t>(column)] = PlanYearColumnHeading(static_cast<PlanYearColumn>(column));
    return headings;
}

// The order must follow PlanYearColumn, as with PlanRowTexts. The year goes through the date
// formatter and not to_string; the month and day of 1 merely complete the date, as the pattern
// asks for the year alone.
PlanYearTexts PlanYearValueTexts(const PlanYear& year, const LocaleFormats& formats) {
    return {FormatDateText("yyyy", year.Year, 1, 1, formats),
            std::to_string(year.Payments),
            FormatCentsText(year.Paid, formats),
            FormatCentsText(year.Interest, formats),
            FormatCentsText(year.Principal, formats),
            FormatCentsText(year.Extra, formats),
            FormatCentsText(year.Balance, formats)};
}

std::string_view PaymentRoundingName(PaymentRounding rounding) {
    return rounding == PaymentRounding::Up ? "Up" : "Half up";
}

std::string_view AfterExtraName(AfterExtra after) {
    return after == AfterExtra::Recast ? "Lower payment" : "Shorter term";
}

// Builds the list in the order it is shown. The regular extra, the lumps and the choice after an
// extra appear when the terms have them, so the length varies and an entry must be found by its
// Item, not its position. Lump can occur several times.
std::vector<PlanEntryValue> PlanEntryValues(const PlanTerms& terms, const LocaleFormats& formats) {
    std::vector<PlanEntryValue> values;
    const auto add = [&values](PlanEntryItem item, std::string_view pattern, std::vector<std::string> arguments) {
        // The text is filled in before the arguments are moved into the value; the other way round
        // the pattern would be filled from an emptied list. The pattern is kept as a view, so
        // callers of add must pass text that outlives the values, as literals, constants and the
        // frequency table do.
        std::string text = FillPattern(pattern, arguments);
        values.push_back({item, pattern, std::move(arguments), std::move(text)});
    };
    add(PlanEntryItem::Amount, "%1", {FormatCentsText(terms.AmountCents, formats)});
    // A term of 1 takes its own pattern and reads "1 month", while 12 reads "12 months". Both keep
    // the number as an argument, so a translated pattern can place it.
    add(PlanEntryItem::Term, terms.TermMonths == 1 ? kPlanTermOneMonthPattern : kPlanTermPattern,
        {std::to_string(terms.TermMonths)});
    add(PlanEntryItem::Rate, "%1", {PlanRateText(terms.RateTenThousandths, formats)});
    // A name without arguments serves as its own pattern, so a front can translate it by the same
    // route as the composed values.
    add(PlanEntryItem::Frequency, PlanFrequencyName(terms.PaymentsPerYear), {});
    add(PlanEntryItem::Compounding, PlanFrequencyName(terms.CompoundingPerYear), {});
    add(PlanEntryItem::FirstPayment, "%1", {MonthsText(terms.FirstPayment, formats)});
    add(PlanEntryItem::Rounding, PaymentRoundingName(terms.Rounding), {});
    if (terms.ExtraCents > 0)
        add(PlanEntryItem::Extra, kPlanExtraPattern,
            {FormatCentsText(terms.ExtraCents, formats), MonthsText(terms.ExtraFirst, formats),
             MonthsText(terms.ExtraLast, formats)});
    // The pair holds the month first, but the pattern "%1 in %2" wants the amount first, so the
    // arguments are swapped here.
    for (const auto& [month, cents] : terms.Lumps)
        add(PlanEntryItem::Lump, kPlanLumpPattern, {FormatCentsText(cents, formats), MonthsText(month, formats)});
    if (terms.HasExtras()) add(PlanEntryItem::After, AfterExtraName(terms.After), {});
    return values;
}

std::vector<std::pair<PlanEntryItem, std::string>> PlanEntryValueTexts(const PlanTerms& terms,
                                                                      const LocaleFormats& formats) {
    std::vector<std::pair<PlanEntryItem, std::string>> items;
    // The reference is not const so that each text can be moved out; the list is a temporary that
    // nobody reads afterwards, and the loop keeps it alive to its end.
    for (PlanEntryValue& value : PlanEntryValues(terms, formats)) items.emplace_back(value.Item, std::move(value.Text));
    return items;
}

std::vector<std::string> PlanEntryLines(const PlanTerms& terms, const LocaleFormats& formats) {
    std::vector<std::string> lines;
    for (const auto& [item, value] : PlanEntryValueTexts(terms, formats))
        lines.push_back(LabelledText(PlanEntryItemLabel(item), value));
    return lines;
}

// This is the one of the four table exports that includes the entry, which is why it alone takes
// the terms.
std::string PlanTabSeparated(const PlanTerms& terms, const PlanSchedule& schedule, const LocaleFormats& formats) {
    std::string out;
    for (const std::string& line : PlanEntryLines(terms, formats)) {
        out += line;
        out += '\n';
    }
    out += '\n';
    AppendTabLine(out, PlanColumnHeadings());
    for (const PlanRow& row : schedule.Rows) AppendTabLine(out, PlanRowTexts(row, formats));
    AppendSummaryTab(out, schedule.Summary, formats);
    return out;
}

std::string PlanCsv(const PlanSchedule& schedule, const LocaleFormats& formats) {
    std::string out;
    AppendCsvLine(out, PlanColumnHeadings());
    for (const PlanRow& row : schedule.Rows) AppendCsvLine(out, PlanRowTexts(row, formats));
    AppendSummaryCsv(out, schedule.Summary, formats);
    return out;
}

std::string PlanYearlyTabSeparated(const PlanSchedule& schedule, const LocaleFormats& formats) {
    std::string out;
    AppendTabLine(out, PlanYearColumnHeadings());
    // The loop holds the returned totals until it ends. They are derived from the same rows that
    // PlanTabSeparated prints, and the summary after them is the same in both exports.
    for (const PlanYear& year : PlanYearlyTotals(schedule.Rows)) AppendTabLine(out, PlanYearValueTexts(year, formats));
    AppendSummaryTab(out, schedule.Summary, formats);
    return out;
}

std::string PlanYearlyCsv(const PlanSchedule& schedule, const LocaleFormats& formats) {
    std::string out;
    AppendCsvLine(out, PlanYearColumnHeadings());
    for (const PlanYear& year : PlanYearlyTotals(schedule.Rows)) AppendCsvLine(out, PlanYearValueTexts(year, formats));
    AppendSummaryCsv(out, schedule.Summary, formats);
    return out;
}

// Adds no text beyond the number and never rounds: 186430 gives 1864.3, 5 gives 0.05 and 100 gives
// 1. A reader must not expect two decimals.
void AppendCentsJsonNumber(std::string& out, std::int64_t cents) {
    out += ScaledDecimal(cents, 2, ".");
}

// Appends to whatever out already holds, so the caller writes the opening brace and any comma
// before this call, and the closing brace after it.
void AppendPlanJsonMembers(std::string& out, const PlanTerms& terms, const PlanSchedule& schedule,
                           const LocaleFormats& formats, PlanJsonParts parts) {
    AppendMembers(out, terms, schedule, formats, parts, "", "", "");
}

// Members are indented by two spaces and array elements by four, and a filled array's bracket
// returns to two. Each row or year thus has its own line, while the entry and the summary each
// stay on the line of their key.
std::string PlanJson(const PlanTerms& terms, const PlanSchedule& schedule, const LocaleFormats& formats) {
    std::string out = "{";
    AppendMembers(out, terms, schedule, formats, PlanJsonParts::SummaryRowsAndYears, "\n  ", "\n    ", "\n  ");
    out += "\n}\n";
    return out;
}

}  // namespace quillaro
