// The core's fixed English texts as the window and the report show them:
// through the translation catalogues, so that a translated window speaks one
// language. Value texts (amounts, months, counts) are never translated: they
// come in the regional formats already. Only labels are translated; each
// language joins a label to its value in its own way ("Total Interest: $1.00",
// "Total des intérêts : 1,00 €").
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report_figures.hpp"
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

// An entry item's label with the colon that the language writes after it
// ("Loan length:"), as the window's entry group shows it.
QString EntryCaptionText(EntryItem item);

// "Monthly" or "Annually" in the language.
QString PeriodicityText(std::int32_t paymentsPerYear);

// The label in the language, then the value as it is: "Loan Start: Jan, 2024".
QString EntryLineText(EntryItem item, const QString& value);
QString SummaryLineText(SummaryItem item, std::string_view value);

// A chart legend's caption ("Remaining balance", ...).
QString ChartLegendText(ChartLegendItem item);

// Any of the core's fixed English texts (a label, a heading, a name) in the
// language; a text that no catalogue holds is shown as it is.
QString CoreText(std::string_view english);

// One of the core's English patterns ("%1 in %2") in the language, each %N
// filled with the Nth argument as it is (amounts, months and counts come in
// the regional formats already).
QString CorePatternText(std::string_view pattern, const std::vector<std::string>& arguments);

// A label in the language joined to its value: "Total Paid: $1.00".
QString LabelledLineText(std::string_view label, const QString& value);

}  // namespace quillaro
