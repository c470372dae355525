// Many loans in one run: one entry per input line, one record per entry, as
// JSON Lines or CSV. It streams: a line is read, computed and written before
// the next is read, so memory stays flat however long the input.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "command_line.hpp"
#include "locale_formats.hpp"

namespace quillaro::cli {

enum class BatchForm {
    JsonSummaries,  // {"line":N,"entry":{...},"summary":{...}}
    JsonWithRows,   // the same with "rows" and "yearlyTotals"
    CsvSummaries,   // a heading record, then one record per line
};

// A line longer than this is refused without being held: no entry needs
// more than a few dozen characters.
inline constexpr std::size_t kMaxBatchLineBytes = 4096;

struct BatchOutcome {
    bool AnyRejected = false;
    std::optional<std::string> Failure;  // reading or writing failed; the run stopped
};

// Blank lines and lines whose first non-blank character is '#' are skipped;
// a line that gives no schedule becomes a record with its line number and
// the reason. Entries without --start start in defaultStart.
BatchOutcome RunBatch(std::FILE* input, std::FILE* output, BatchForm form, StartMonth defaultStart,
                      const LocaleFormats& formats);

}  // namespace quillaro::cli
