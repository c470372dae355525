// The core's fixed English texts as the window and the report show them:
// through the translation catalogues, so that a translated window speaks one
// language. Value texts (amounts, months, counts) are never translated: they
// come in the regional formats already.
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

#include "texts.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

// A grid column's heading ("Period", "Interest Paid", ...).
QString ColumnHeadingText(ScheduleColumn column);

// A yearly totals column's heading ("Year", "Payments", "Interest Paid",
// ...); the two amounts paid share the grid's translations.
QString YearlyColumnHeadingText(YearlyColumn column);

// A message that the core gives for a rejected entry, such as "Loan amount
// is not valid."; a text that no catalogue holds is shown as it is.
QString CoreMessageText(std::string_view message);

// Summary line number line as the core made it ("Total Interest: $1.00"):
// its caption translated, its value text as it is. A text that does not
// begin with that line's caption is shown as it is.
QString SummaryLineText(std::size_t line, std::string_view text);

}  // namespace quillaro
