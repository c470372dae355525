// The plan's texts: the English labels that every front shows or translates,
// the names that command lines and JSON use, and the texts of an entry, a row,
// the summary and a year in the regional formats, every digit of each amount
// shown. Then the plan as tab-separated lines, CSV records and JSON.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "locale_formats.hpp"
#include "plan.hpp"

namespace quillaro {

enum class PlanColumn { Period = 0, PaymentDate, Payment, Interest, Principal, Extra, Balance };
inline constexpr int kPlanColumnCount = 7;

enum class PlanSummaryItem {
    Payments = 0,
    Payment,
    LastPayment,
    TotalInterest,
    TotalExtra,
    TotalPaid,
    FirstPayment,
    PayOff,
    InterestSaved,
    PaymentsSaved
};
inline constexpr int kPlanSummaryItemCount = 10;

enum class PlanEntryItem { Amount = 0, Term, Rate, Frequency, Compounding, FirstPayment, Rounding, Extra, Lump, After };
inline constexpr int kPlanEntryItemCount = 10;

enum class PlanYearColumn { Year = 0, Payments, Paid, Interest, Principal, Extra, Balance };
inline constexpr int kPlanYearColumnCount = 7;

// The English labels, without colons. Each throws std::invalid_argument for
// a value outside its enum.
std::string_view PlanColumnHeading(PlanColumn column);
std::string_view PlanSummaryItemLabel(PlanSummaryItem item);
std::string_view PlanEntryItemLabel(PlanEntryItem item);
std::string_view PlanYearColumnHeading(PlanYearColumn column);

// "amount", "term", "rate", "frequency", "compounding", "firstPayment",
// "extra", "lump": how records name the member a plan refused.
std::string_view PlanFieldName(PlanField field);

// "", "amount", "firstMonth", "lastMonth": how the package names the part at fault.
std::string_view PlanPartName(PlanPart part);

// The summary's JSON member names, "payments" to "paymentsSaved".
std::string_view PlanSummaryItemKey(PlanSummaryItem item);

// "monthly", "quarterly", "semiannually", "annually" for 12, 4, 2, 1 a year:
// the command line's words and JSON's values; and the English names shown,
// "Monthly" to "Annually".
std::string_view PlanFrequencyWord(int perYear);
std::string_view PlanFrequencyName(int perYear);
// The frequency a word, or an unambiguous start of one, names.
std::optional<int> PlanFrequencyFromWord(std::string_view word);

// "half-up" / "up", and "reduce-term" / "recast", for JSON.
std::string_view PaymentRoundingWord(PaymentRounding rounding);
std::string_view AfterExtraWord(AfterExtra after);

// "6.875%": the rate's digits with the regional mark, no trailing zeros.
std::string PlanRateText(std::int64_t rateTenThousandths, const LocaleFormats& formats);

using PlanCellTexts = std::array<std::string, kPlanColumnCount>;
using PlanYearTexts = std::array<std::string, kPlanYearColumnCount>;
using PlanSummaryTexts = std::array<std::string, kPlanSummaryItemCount>;

PlanCellTexts PlanColumnHeadings();
PlanCellTexts PlanRowTexts(const PlanRow& row, const LocaleFormats& formats);
PlanSummaryTexts PlanSummaryValueTexts(const PlanSummary& summary, const LocaleFormats& formats);

// The summary as lines and tables show it: savings below zero (extras that
// cost more than they save, as when a recast payment rounds down while the
// plan without extras rounds up) read as what they are, "Extra Interest"
// and "Extra Payments", by their size. Records for programs (JSON, the
// batch's CSV) keep the signed values under their one name.
using PlanSummaryLabels = std::array<std::string_view, kPlanSummaryItemCount>;
PlanSummaryLabels PlanSummaryShownLabels(const PlanSummary& summary);
PlanSummaryTexts PlanSummaryShownTexts(const PlanSummary& summary, const LocaleFormats& formats);
PlanYearTexts PlanYearColumnHeadings();
PlanYearTexts PlanYearValueTexts(const PlanYear& year, const LocaleFormats& formats);

// "Half up" / "Up", and "Shorter term" / "Lower payment": the choices' names shown.
std::string_view PaymentRoundingName(PaymentRounding rounding);
std::string_view AfterExtraName(AfterExtra after);

// The compounding's choice that follows the payments.
inline constexpr std::string_view kCompoundingAsPaymentsName = "As payments";

// How the entry's composed values read in English, for a front to translate.
inline constexpr std::string_view kPlanTermPattern = "%1 months";
inline constexpr std::string_view kPlanTermOneMonthPattern = "%1 month";  // a term of one month
inline constexpr std::string_view kPlanExtraPattern = "%1 from %2 to %3";  // amount, first and last month
inline constexpr std::string_view kPlanLumpPattern = "%1 in %2";           // amount, month

// An entry item's value as text, and as the English pattern (a name, or a
// form with %1, %2 ...) with its arguments, for a front that translates it.
struct PlanEntryValue {
    PlanEntryItem Item;
    std::string_view Pattern;
    std::vector<std::string> Arguments;
    std::string Text;
};

// The entry's items and their values: one per member, one per one-off
// payment; the extra's only when there are extras.
std::vector<PlanEntryValue> PlanEntryValues(const PlanTerms& terms, const LocaleFormats& formats);

// The same, text only.
std::vector<std::pair<PlanEntryItem, std::string>> PlanEntryValueTexts(const PlanTerms& terms,
                                                                      const LocaleFormats& formats);

// The same as "label: value" lines.
std::vector<std::string> PlanEntryLines(const PlanTerms& terms, const LocaleFormats& formats);

// The entry's lines, an empty line, the table, an empty line, the summary's
// "label: value" lines; tab-separated, lines ending in "\n".
std::string PlanTabSeparated(const PlanTerms& terms, const PlanSchedule& schedule, const LocaleFormats& formats);
// The table, an empty record, the summary lines as one-field records (RFC 4180).
std::string PlanCsv(const PlanSchedule& schedule, const LocaleFormats& formats);
// The yearly totals in the same two forms, followed by the summary lines.
std::string PlanYearlyTabSeparated(const PlanSchedule& schedule, const LocaleFormats& formats);
std::string PlanYearlyCsv(const PlanSchedule& schedule, const LocaleFormats& formats);

// The exact decimal of a whole number of cents, as a JSON number: 1864.3.
void AppendCentsJsonNumber(std::string& out, std::int64_t cents);

enum class PlanJsonParts { Summary, SummaryRowsAndYears };

// "entry":{...},"summary":{...} and, when asked, "rows":[...],"yearlyTotals":[...],
// on one line, without the enclosing braces.
void AppendPlanJsonMembers(std::string& out, const PlanTerms& terms, const PlanSchedule& schedule,
                           const LocaleFormats& formats, PlanJsonParts parts);

// One plan as a JSON document, one row or year to a line; ends in "\n".
std::string PlanJson(const PlanTerms& terms, const PlanSchedule& schedule, const LocaleFormats& formats);

}  // namespace quillaro
