// quillaro-schedule --batch over any bytes: it never crashes, writes exactly
// one record per line that is neither blank nor a comment, numbered as the
// lines are, and stays valid UTF-8 whatever the input holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "batch.hpp"
#include "locale_formats.hpp"

namespace {

// The records the input must give: every line but the blank and the
// commented ones (an overlong line is rejected, never skipped).
std::size_t ExpectedRecords(std::string_view input) {
    std::size_t records = 0;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(" \t");
        const bool skipped =
            line.size() <= quillaro::cli::kMaxBatchLineBytes && (first == std::string_view::npos || line[first] == '#');
        if (!skipped) ++records;
    }
    return records;
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF), checked on its own terms rather than with the writer's code.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
        const unsigned char lead = byte(at);
        std::size_t length = 1;
        std::uint32_t point = lead;
        if (lead >= 0x80) {
            if (lead >= 0xC2 && lead <= 0xDF)
                length = 2, point = lead & 0x1F;
            else if (lead >= 0xE0 && lead <= 0xEF)
                length = 3, point = lead & 0x0F;
            else if (lead >= 0xF0 && lead <= 0xF4)
                length = 4, point = lead & 0x07;
            else
                return false;
            if (at + length > text.size()) return false;
            for (std::size_t index = at + 1; index < at + length; ++index) {
                if ((byte(index) & 0xC0) != 0x80) return false;
                point = point << 6 | (byte(index) & 0x3F);
            }
            const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
            if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        }
        at += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* out = open_memstream(&written, &writtenSize);
    if (size == 0) in = std::fopen("/dev/null", "r");  // fmemopen refuses an empty buffer
    if (in == nullptr || out == nullptr) std::abort();

    static const quillaro::LocaleFormats formats;
    const auto outcome = quillaro::cli::RunBatch(in, out, quillaro::cli::BatchForm::JsonSummaries, {2024, 1}, formats);
    std::fclose(in);
    std::fclose(out);
    const std::string_view output(written, writtenSize);

    if (outcome.Failed != quillaro::cli::BatchOutcome::Failure::None) std::abort();
    std::size_t records = 0;
    long long lastLine = 0;
    for (std::string_view rest = output; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) std::abort();  // every record ends its line
        const std::string_view record = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (!record.starts_with("{\"line\":") || !record.ends_with('}')) std::abort();
        const long long line = std::atoll(std::string(record.substr(8, 20)).c_str());
        if (line <= lastLine) std::abort();
        lastLine = line;
        ++records;
    }
    if (records != ExpectedRecords(input)) std::abort();
    if (!IsValidUtf8(output)) std::abort();
    std::free(written);
    return 0;
}
