// Many loans in one run: one entry per input line, one record per entry, as
// JSON Lines or CSV. It streams: a line is read, computed and written before
// the next is read, so memory stays flat however long the input.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "command_line.hpp"
#include "locale_formats.hpp"

namespace quillaro::cli {

enum class BatchForm {
    JsonSummaries,  // {"line":N,"entry":{...},"summary":{...}}
    JsonWithRows,   // the same with "rows" and "yearlyTotals"
    CsvSummaries,   // a heading record, then one record per line
};

// A line longer than this, without its line end, is refused without being
// held: no entry needs more than a few dozen characters.
inline constexpr std::size_t kMaxBatchLineBytes = 4096;

struct BatchOutcome {
    bool AnyRejected = false;
    // Reading or writing failed and the run stopped, with the system's error
    // number; the caller names the file.
    enum class Failure { None, Read, Write };
    Failure Failed = Failure::None;
    int Error = 0;
};

// One kind of entry that a batch reads, and the records it writes.
class BatchRecords {
public:
    virtual ~BatchRecords() = default;
    // The heading, for a form that has one.
    virtual void Begin(std::string& out) = 0;
    // The record of one line, split into words as argv is (argv[0] a
    // placeholder, argv[argc] null); false when the line was rejected.
    virtual bool Entry(long long lineNumber, int argc, char** argv, std::string& out) = 0;
    // The record of a line refused before its words were read.
    virtual void Rejected(long long lineNumber, std::string_view reason, std::string& out) = 0;
};

// {"line":N,"error":"reason"} and ,"field":"name" when a field is named, then
// the line end: the JSON record of a rejected line, whatever its entry.
void AppendJsonRejection(std::string& out, std::string_view lineNumber, std::string_view reason,
                         std::string_view field);

// Reads the lines and writes their records as below, whatever the entries.
BatchOutcome RunBatch(std::FILE* input, std::FILE* output, BatchRecords& records);

// Blank lines and lines whose first non-blank character is '#' are skipped;
// a line that gives no schedule becomes a record with its line number and
// the reason. Entries without --start start in defaultStart.
BatchOutcome RunBatch(std::FILE* input, std::FILE* output, BatchForm form, StartMonth defaultStart,
                      const LocaleFormats& formats);

}  // namespace quillaro::cli
