// The schedule as the files and streams it is written to, side by side: CSV
// records (RFC 4180, CRLF line ends), the form that spreadsheets open, and
// tab-separated lines for the terminal and for scripts. Each holds the
// headings, one record per period, an empty line, then the six summary lines
// as one-field records. quillaro-schedule prints both; the window's Save As
// writes exactly the CSV bytes.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entry.hpp"
#include "texts.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

// A field with a comma, a quote or a line break is quoted, its quotes doubled.
void AppendCsvField(std::string& out, std::string_view field);

// One record: the fields as AppendCsvField writes them, separated by commas
// and ended by CR LF.
void AppendCsvRecord(std::string& out, std::span<const std::string_view> fields);

std::string ScheduleCsv(const ScheduleTexts& texts);

// Fields as they are, separated by tabs; lines end in "\n".
std::string ScheduleTabSeparated(const ScheduleTexts& texts);

// The yearly table in the same two forms: its headings, one record per
// calendar year, an empty line, then the six summary lines.
std::string YearlyTotalsCsv(const std::vector<YearlyCellTexts>& years,
                            const std::array<std::string, kScheduleSummaryLineCount>& summary);
std::string YearlyTotalsTabSeparated(const std::vector<YearlyCellTexts>& years,
                                     const std::array<std::string, kScheduleSummaryLineCount>& summary);

// The name that Save As and Export PDF suggest, from the entry as calculated:
// "quillaro-150000-10y-7pct-2026-12" with the extension (".csv", ".pdf")
// appended; "-annual" follows the interest for annual payments. The amount
// is the typed text without blanks, any character a file name should not
// hold replaced by "_", and cut so that the name takes at most
// kMostFileNameBytes.
inline constexpr std::size_t kMostFileNameBytes = 255;
std::string SuggestedFileName(const LoanEntry& entry, const LoanTerms& terms, std::string_view extension);

}  // namespace quillaro
