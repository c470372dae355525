/*
 * Lays out already formatted texts as one string, in CSV or tab-separated form. Each public table
 * function picks a form type and hands headings, rows and summary lines to TableRecords, which
 * sends them one by one through AppendRecord; the form settles only the separator, the record end
 * and how a field is written. SuggestedFileName stands apart and builds a bounded ASCII name from
 * the entry.
 */
#include "writers.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

namespace quillaro {

namespace {

// Room for a typical record, so that a 1,200-row schedule grows its text once.
constexpr std::size_t kTypicalRecordBytes = 64;

struct CsvRecords {
    static constexpr char kSeparator = ',';
    static constexpr std::string_view kRecordEnd = "\r\n";
    static void AppendField(std::string& out, std::string_view field) { AppendCsvField(out, field); }
};

// Nothing is quoted or escaped in this form, so the columns hold only while no field has a tab or
// a line break in it.
struct TabSeparatedLines {
    static constexpr char kSeparator = '\t';
    static constexpr std::string_view kRecordEnd = "\n";
    static void AppendField(std::string& out, std::string_view field) { out += field; }
};

template <class Form, class Fields>
void AppendRecord(std::string& out, const Fields& fields) {
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0) out += Form::kSeparator;
        Form::AppendField(out, fields[index]);
    }
    out += Form::kRecordEnd;
}

// The schedule's rows and the yearly totals have five columns alike.
static_assert(std::is_same_v<ScheduleCellTexts, YearlyCellTexts>);

template <class Form>
std::string TableRecords(const ScheduleCellTexts& headings, const std::vector<ScheduleCellTexts>& rows,
                         const std::array<std::string, kScheduleSummaryLineCount>& summary) {
    std::string out;
    // The 2 stands for the headings and the empty line: 1,200 rows and six summary lines reserve
    // 64 * 1,208 = 77,312 bytes. Longer texts still fit, at the cost of another growth.
    out.reserve(kTypicalRecordBytes * (rows.size() + kScheduleSummaryLineCount + 2));
    AppendRecord<Form>(out, headings);
    for (const ScheduleCellTexts& row : rows) AppendRecord<Form>(out, row);
    out += Form::kRecordEnd;
    // Wrapped as a one-field record, a summary line passes through the form's AppendField, so one
    // that holds a comma is quoted in the CSV instead of splitting into columns.
    for (const std::string& line : summary) AppendRecord<Form>(out, std::array{line});
    return out;
}

bool IsFileNameSafe(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == ',' ||
           c == '+' || c == '-';
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        // Doubling the quote keeps it from ending the field: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendCsvRecord(std::string& out, std::span<const std::string_view> fields) {
    AppendRecord<CsvRecords>(out, fields);
}

std::string ScheduleCsv(const ScheduleTexts& texts) {
    return TableRecords<CsvRecords>(ScheduleColumnHeadings(), texts.Rows, ScheduleSummaryLines(texts.SummaryValues));
}

std::string ScheduleTabSeparated(const ScheduleTexts& texts) {
    return TableRecords<TabSeparatedLines>(ScheduleColumnHeadings(), texts.Rows,
                                          ScheduleSummaryLines(texts.SummaryValues));
}

std::string YearlyTotalsCsv(const std::vector<YearlyCellTexts>& years,
                            const std::array<std::string, kScheduleSummaryLineCount>& summary) {
    return TableRecords<CsvRecords>(YearlyColumnHeadings(), years, summary);
}

std::string YearlyTotalsTabSeparated(const std::vector<YearlyCellTexts>& years,
                                     const std::array<std::string, kScheduleSummaryLineCount>& summary) {
    return TableRecords<TabSeparatedLines>(YearlyColumnHeadings(), years, summary);
}

std::string SuggestedFileName(const LoanEntry& entry, const LoanTerms& terms, std::string_view extension) {
    std::string amount;
    // Works byte by byte, so a character of several UTF-8 bytes gives several underscores: "150
    // 000 €" becomes "150000___".
    for (const char c : entry.AmountText) {
        if (c == ' ' || c == '\t') continue;
        amount += IsFileNameSafe(c) ? c : '_';
    }
    std::string rest = "-" + FormatIntegerText(terms.LengthYears) + "y-" + FormatIntegerText(terms.InterestPercent) +
                       "pct-";
    if (terms.PaymentsPerYear == 1) rest += "annual-";
    rest += FormatYearMonth(terms.StartCalendarYear, terms.StartCalendarMonth);
    rest += extension;
    const std::string_view prefix = "quillaro-";
    // File systems take names of at most 255 bytes; a long amount text gives
    // way, its leading digits kept (every character of it is ASCII here).
    const std::size_t room = kMostFileNameBytes - std::min(kMostFileNameBytes, prefix.size() + rest.size());
    if (amount.size() > room) amount.resize(room);
    return std::string(prefix) + amount + rest;
}

}  // namespace quillaro
