/*
 * Formats a schedule into texts, then joins those texts into CSV records. ScheduleCsv works on
 * finished strings alone and so does no rounding of its own; a change to how a number looks
 * belongs in the formatting that MakeScheduleTexts calls.
 */
#include "csv.hpp"

#include <cstddef>

namespace quillaro {

namespace {

constexpr std::string_view kRecordEnd = "\r\n";
// Room for a typical record, so that a 1,200-row schedule grows its text once.
constexpr std::size_t kTypicalRecordBytes = 64;

template <std::size_t N>
void AppendRecord(std::string& out, const std::array<std::string, N>& fields) {
    for (std::size_t index = 0; index < N; ++index) {
        if (index > 0) out += ',';
        AppendCsvField(out, fields[index]);
    }
    out += kRecordEnd;
}

}  // namespace

ScheduleTexts MakeScheduleTexts(const AmortizationSchedule& schedule, LocaleFormats& formats) {
    ScheduleTexts texts;
    texts.Rows.reserve(schedule.Rows.size());
    for (const ScheduleRow& row : schedule.Rows) texts.Rows.push_back(ScheduleRowTexts(row, formats));
    texts.Summary = ScheduleSummaryTexts(schedule, formats);
    return texts;
}

void AppendCsvField(std::string& out, std::string_view field) {
    // A plain field, even an empty one, goes out as it is. A text such as 1,234.50 gains quotes,
    // so its comma does not split it into two fields.
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string ScheduleCsv(const ScheduleTexts& texts) {
    std::string out;
    // The 2 counts the heading record and the empty line before the summary.
    out.reserve(kTypicalRecordBytes * (texts.Rows.size() + kScheduleSummaryLineCount + 2));
    ScheduleCellTexts headings;
    for (int column = 0; column < kScheduleColumnCount; ++column)
        headings[static_cast<std::size_t>(column)] = ScheduleColumnHeading(static_cast<ScheduleColumn>(column));
    AppendRecord(out, headings);
    for (const ScheduleCellTexts& row : texts.Rows) AppendRecord(out, row);
    out += kRecordEnd;
    // Each summary line becomes an array of one, so AppendRecord writes no separator but still
    // quotes the line if it holds a comma.
    for (const std::string& line : texts.Summary) AppendRecord(out, std::array{line});
    return out;
}

}  // namespace quillaro
