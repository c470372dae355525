// The schedule as comma-separated records (RFC 4180, CRLF line ends), the
// form that spreadsheets open: the headings, one record per period, an empty
// line, then the six summary lines as one-field records. The command-line
// printer and the window's Save As both write exactly these bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "computation.hpp"
#include "locale_formats.hpp"
#include "texts.hpp"

namespace quillaro {

using ScheduleCellTexts = std::array<std::string, kScheduleColumnCount>;

// The texts of one shown schedule: the cell texts of every period and the six
// summary lines, as the window displays them.
struct ScheduleTexts {
    std::vector<ScheduleCellTexts> Rows;
    std::array<std::string, kScheduleSummaryLineCount> Summary;
};

// Every row text, then the summary lines, in that order (the month texts
// store their pattern in formats as they go).
ScheduleTexts MakeScheduleTexts(const AmortizationSchedule& schedule, LocaleFormats& formats);

// A field with a comma, a quote or a line break is quoted, its quotes doubled.
void AppendCsvField(std::string& out, std::string_view field);

std::string ScheduleCsv(const ScheduleTexts& texts);

}  // namespace quillaro
