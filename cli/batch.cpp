#include "batch.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <variant>
#include <vector>

#include "json.hpp"
#include "loan.hpp"
#include "texts.hpp"
#include "utf8.hpp"
#include "writers.hpp"

namespace quillaro::cli {

namespace {

// Reads lines through a fixed buffer, so that a line without end cannot make
// it grow.
class LineReader {
public:
    enum class Status { Line, TooLong, End, Failed };

    explicit LineReader(std::FILE* input) : input_(input) {}

    // The next line without its line end (LF, or CR LF). A line longer than
    // kMaxBatchLineBytes without its end is reported TooLong as soon as it
    // passes the limit, and the next call skips the rest of it: a line that
    // never ends (/dev/zero) is refused at once, not read in silence.
    Status Next(std::string& line) {
        line.clear();
        for (;;) {
            if (next_ == filled_ && !Refill()) {
                if (std::ferror(input_)) {
                    error_ = errno;
                    return Status::Failed;
                }
                const bool lastLine = midLine_ && !skipping_;
                midLine_ = false;
                skipping_ = false;
                return lastLine ? Ended(line) : Status::End;
            }
            const char* const start = buffer_.data() + next_;
            const std::size_t available = filled_ - next_;
            const void* const found = std::memchr(start, '\n', available);
            const std::size_t taken =
                found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - start) : available;
            next_ += taken + (found != nullptr ? 1 : 0);
            if (skipping_) {
                skipping_ = found == nullptr;
                continue;
            }
            midLine_ = found == nullptr;
            // One byte of room for the CR of a CR LF, which is no part of the line.
            if (line.size() + taken > kMaxBatchLineBytes + 1) {
                line.clear();
                skipping_ = midLine_;
                midLine_ = false;
                return Status::TooLong;
            }
            line.append(start, taken);
            if (found != nullptr) return Ended(line);
        }
    }

    // The system's error number of a Failed read.
    int Error() const { return error_; }

private:
    static Status Ended(std::string& line) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a file from Windows
        if (line.size() <= kMaxBatchLineBytes) return Status::Line;
        line.clear();
        return Status::TooLong;
    }

    bool Refill() {
        next_ = 0;
        filled_ = std::fread(buffer_.data(), 1, buffer_.size(), input_);
        return filled_ > 0;
    }

    std::FILE* input_;
    std::array<char, 1 << 16> buffer_{};
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    bool midLine_ = false;
    bool skipping_ = false;
    int error_ = 0;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Blank, or a comment.
bool IsSkipped(std::string_view line) {
    for (const char c : line) {
        if (IsBlank(c)) continue;
        return c == '#';
    }
    return true;
}

// Splits the line in place at blanks, into an argv for the option reader.
std::vector<char*> Words(std::string& line) {
    static char placeholder[] = "line";
    std::vector<char*> words{placeholder};
    bool inWord = false;
    for (char& c : line) {
        if (IsBlank(c)) {
            c = '\0';
            inWord = false;
        } else if (!inWord) {
            words.push_back(&c);
            inWord = true;
        }
    }
    words.push_back(nullptr);
    return words;
}

std::string_view FieldName(LoanField field) {
    switch (field) {
        case LoanField::Amount:
            return "amount";
        case LoanField::Length:
            return "length";
        case LoanField::Interest:
            return "interest";
    }
    return "";
}

// The line and the entry's fields, the six summary values, and the reason of
// a rejected line.
constexpr std::size_t kEntryFieldCount = 6;
constexpr std::size_t kCsvFieldCount = kEntryFieldCount + kScheduleSummaryLineCount + 1;
using CsvFields = std::array<std::string_view, kCsvFieldCount>;

// The summary's columns are headed by the summary lines' own labels.
CsvFields CsvHeadings() {
    CsvFields headings{"Line", "Amount", "Years", "Interest", "Periodicity", "Start"};
    for (int item = 0; item < kScheduleSummaryLineCount; ++item)
        headings[kEntryFieldCount + static_cast<std::size_t>(item)] = SummaryItemLabel(static_cast<SummaryItem>(item));
    headings.back() = "Error";
    return headings;
}

class LoanRecords final : public BatchRecords {
public:
    LoanRecords(BatchForm form, StartMonth defaultStart, const LocaleFormats& formats)
        : form_(form), defaultStart_(defaultStart), formats_(formats) {}

    void Begin(std::string& out) override {
        if (form_ == BatchForm::CsvSummaries) AppendCsvRecord(out, CsvHeadings());
    }

    bool Entry(long long lineNumber, int argc, char** argv, std::string& out) override {
        const auto parsed = ParseArguments(argc, argv, Grammar::BatchLine);
        if (const auto* error = std::get_if<UsageError>(&parsed)) {
            Rejected(lineNumber, error->Message, std::nullopt, out);
            return false;
        }
        const Options& options = std::get<Options>(parsed);
        const auto loan = ComputeLoan(options.Values, options.Annually, options.Start.value_or(defaultStart_),
                                      formats_.DecimalMark);
        if (const auto* refusal = std::get_if<Refusal>(&loan)) {
            Rejected(lineNumber, refusal->Message, refusal->Field, out);
            return false;
        }
        Computed(lineNumber, std::get<ComputedLoan>(loan), out);
        return true;
    }

    void Rejected(long long lineNumber, std::string_view reason, std::string& out) override {
        Rejected(lineNumber, reason, std::nullopt, out);
    }

private:
    void Computed(long long lineNumber, const ComputedLoan& loan, std::string& pending_) {
        const std::string number = std::to_string(lineNumber);
        if (form_ == BatchForm::CsvSummaries) {
            const auto values = ScheduleSummaryValueTexts(loan.Schedule, formats_);
            const std::string years = FormatIntegerText(loan.Terms.LengthYears);
            const std::string interest = FormatIntegerText(loan.Terms.InterestPercent);
            const std::string start = FormatYearMonth(loan.Terms.StartCalendarYear, loan.Terms.StartCalendarMonth);
            AppendCsvRecord(pending_, CsvFields{number, loan.Entry.AmountText, years, interest,
                                                PeriodicityName(loan.Terms.PaymentsPerYear), start, values[0],
                                                values[1], values[2], values[3], values[4], values[5], ""});
            return;
        }
        pending_ += "{\"line\":";
        pending_ += number;
        pending_ += ',';
        AppendScheduleJsonMembers(
            pending_, loan.Entry, loan.Terms, loan.Schedule, formats_,
            form_ == BatchForm::JsonWithRows ? JsonParts::SummaryRowsAndYears : JsonParts::Summary);
        pending_ += "}\n";
    }

    void Rejected(long long lineNumber, std::string_view reason, std::optional<LoanField> field,
                  std::string& pending_) {
        const std::string number = std::to_string(lineNumber);
        if (form_ == BatchForm::CsvSummaries) {
            // The reason may quote the line: no raw bytes of it in a spreadsheet.
            const std::string printable = PrintableText(reason);
            AppendCsvRecord(pending_, CsvFields{number, "", "", "", "", "", "", "", "", "", "", "", printable});
            return;
        }
        AppendJsonRejection(pending_, number, reason, field ? FieldName(*field) : std::string_view{});
    }

    BatchForm form_;
    StartMonth defaultStart_;
    const LocaleFormats& formats_;
};

// Collects records and writes them in large pieces.
class RecordWriter {
public:
    explicit RecordWriter(std::FILE* output) : output_(output) { pending_.reserve(kFlushBytes + kMaxBatchLineBytes); }

    std::string& Pending() { return pending_; }

    // False when the output cannot take what was written.
    bool FlushIfFull() { return pending_.size() < kFlushBytes || Flush(); }

    bool Flush() {
        const bool written = std::fwrite(pending_.data(), 1, pending_.size(), output_) == pending_.size();
        pending_.clear();
        return written;
    }

private:
    static constexpr std::size_t kFlushBytes = 1 << 16;

    std::FILE* output_;
    std::string pending_;
};

}  // namespace

void AppendJsonRejection(std::string& out, std::string_view lineNumber, std::string_view reason,
                         std::string_view field) {
    out += "{\"line\":";
    out += lineNumber;
    out += ",\"error\":";
    AppendJsonString(out, reason);
    if (!field.empty()) {
        out += ",\"field\":";
        AppendJsonString(out, field);
    }
    out += "}\n";
}

BatchOutcome RunBatch(std::FILE* input, std::FILE* output, BatchRecords& records) {
    BatchOutcome outcome;
    LineReader reader(input);
    RecordWriter writer(output);
    const auto writeFailed = [&outcome] {
        outcome.Failed = BatchOutcome::Failure::Write;
        outcome.Error = errno;
        return outcome;
    };
    // The heading once the input has given something: nothing before a
    // failed first read.
    bool begun = false;
    std::string line;
    for (long long lineNumber = 1;; ++lineNumber) {
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::Failed) {
            outcome.Failed = BatchOutcome::Failure::Read;
            outcome.Error = reader.Error();
            break;
        }
        if (!begun) {
            records.Begin(writer.Pending());
            begun = true;
        }
        if (status == LineReader::Status::End) break;
        if (status == LineReader::Status::TooLong) {
            outcome.AnyRejected = true;
            records.Rejected(lineNumber, "the line is longer than " + std::to_string(kMaxBatchLineBytes) + " bytes",
                             writer.Pending());
            // Said at once: the rest of the line may never end.
            if (!writer.Flush() || std::fflush(output) != 0) return writeFailed();
        } else if (line.find('\0') != std::string::npos && !IsSkipped(line)) {
            // A C string would end there and drop the rest of the line.
            outcome.AnyRejected = true;
            records.Rejected(lineNumber, "the line holds a NUL character", writer.Pending());
        } else if (!IsSkipped(line)) {
            std::vector<char*> words = Words(line);
            if (!records.Entry(lineNumber, static_cast<int>(words.size() - 1), words.data(), writer.Pending()))
                outcome.AnyRejected = true;
        }
        if (!writer.FlushIfFull()) return writeFailed();
    }
    if (!writer.Flush() || std::fflush(output) != 0) return writeFailed();
    return outcome;
}

BatchOutcome RunBatch(std::FILE* input, std::FILE* output, BatchForm form, StartMonth defaultStart,
                      const LocaleFormats& formats) {
    LoanRecords records(form, defaultStart, formats);
    return RunBatch(input, output, records);
}

}  // namespace quillaro::cli
