// The schedule for other programs: JSON in which every amount is the shortest
// number that reads back to the very double the core holds, with its text in
// the regional formats beside it ("interest" and "interestText"), and months
// as "YYYY-MM". A document for one loan, and one-line records for JSON Lines.
#pragma once

#include <string>
#include <string_view>

#include "computation.hpp"
#include "entry.hpp"
#include "locale_formats.hpp"

namespace quillaro {

// A JSON string: quotes, backslashes and control characters escaped; bytes
// that are not UTF-8 become U+FFFD, so that the output stays valid JSON
// whatever a message quotes from its input.
void AppendJsonString(std::string& out, std::string_view text);

// The shortest decimal that reads back to value, spelled as JavaScript
// writes numbers (plain digits from 1e-7 up to below 1e21, an exponent
// beyond), but with the sign of a negative zero kept; null for an infinity
// or a NaN, which JSON cannot hold.
void AppendJsonNumber(std::string& out, double value);

// Which parts a record holds beside the entry and the summary.
enum class JsonParts { Summary, SummaryRowsAndYears };

// {"entry":{...},"summary":{...}} and, for SummaryRowsAndYears,
// "rows":[...],"yearlyTotals":[...]: the members of one loan's object,
// without its braces, on one line. entry is the text as given, terms its
// validated form, schedule what was computed from them.
void AppendScheduleJsonMembers(std::string& out, const LoanEntry& entry, const LoanTerms& terms,
                               const AmortizationSchedule& schedule, const LocaleFormats& formats, JsonParts parts);

// One loan as a JSON document: the entry, the summary, the rows and the
// yearly totals, one row or year to a line; ends in "\n".
std::string ScheduleJson(const LoanEntry& entry, const LoanTerms& terms, const AmortizationSchedule& schedule,
                         const LocaleFormats& formats);

}  // namespace quillaro
