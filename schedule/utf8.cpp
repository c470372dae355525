/*
 * Walks UTF-8 text one sequence at a time, with Utf8SequenceLength as the sole judge of what is
 * well formed. Counting and validation give up at its first 0, while PrintableText writes a
 * replacement there and carries on. DecodeSequence and Utf16Length check nothing themselves and
 * depend on well-formed input. No state is kept between calls, and the loops shorten their own
 * copy of the view, so the caller's stays as it was.
 */
#include "utf8.hpp"

namespace quillaro {

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The range allowed for the second byte, narrowed below for four leads; later bytes take the
    // full 0x80 to 0xBF. So E0 80 80 fails because 0x80 is under 0xA0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;  // a continuation byte, an overlong lead, or no lead at all
    }
    // Must come before the reads below, which would otherwise run past the end of a truncated
    // sequence.
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t index = 2; index < length; ++index)
        if (byte(index) < 0x80 || byte(index) > 0xBF) return 0;
    return length;
}

std::optional<std::size_t> CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) return std::nullopt;
        text.remove_prefix(length);
        ++count;
    }
    return count;
}

bool IsValidUtf8(std::string_view text) {
    return CountCodePoints(text).has_value();
}

std::size_t Utf16Length(std::string_view text) {
    // A unit for each byte that starts a sequence, one more for each lead
    // byte of four.
    std::size_t units = 0;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        // A four-byte sequence such as F0 9F 98 80 adds 2 for its lead and 0 for the rest.
        units += ((value & 0xC0) != 0x80 ? 1 : 0) + (value >= 0xF0 ? 1 : 0);
    }
    return units;
}

namespace {

// The code point of a well-formed sequence of length bytes.
char32_t DecodeSequence(std::string_view text, std::size_t length) {
    const auto byte = [&](std::size_t index) { return static_cast<char32_t>(static_cast<unsigned char>(text[index])); };
    // Indexed by sequence length, so entry 0 is never used. E2 80 AE gives 0x2, then 0x80, then
    // 0x202E.
    constexpr char32_t kLeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = byte(0) & kLeadMasks[length];
    for (std::size_t index = 1; index < length; ++index) code = (code << 6) | (byte(index) & 0x3F);
    return code;
}

// Unicode's Bidi_Control characters: they reorder what a reader sees
// around them (U+202E turns "exe.txt" into "txt.exe") without being seen.
bool IsBidiControl(char32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string PrintableText(std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string printable;
    printable.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            printable += kReplacement;
            // Dropping a single byte lets the next pass resynchronise: E2 82 41 yields two
            // replacements, then "A".
            text.remove_prefix(1);
        } else if (lead < 0x20 || lead == 0x7F) {
            printable += "\\x";
            printable += kHexDigits[lead >> 4];
            printable += kHexDigits[lead & 0xF];
            text.remove_prefix(1);
        } else if (lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
            // The second byte equals the code point, since lead C2 contributes exactly 0x80: C2 9B
            // is U+009B.
            const auto code = static_cast<unsigned char>(text[1]);  // U+0080 to U+009F
            printable += "\\u00";
            printable += kHexDigits[code >> 4];
            printable += kHexDigits[code & 0xF];
            text.remove_prefix(2);
        } else if (const char32_t code = DecodeSequence(text, length); IsBidiControl(code)) {
            printable += "\\u";
            // Four digits suffice because every code IsBidiControl accepts is below 0x10000.
            for (int shift = 12; shift >= 0; shift -= 4) printable += kHexDigits[(code >> shift) & 0xF];
            text.remove_prefix(length);
        } else {
            printable += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return printable;
}

}  // namespace quillaro
