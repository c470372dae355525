// A second, deliberately plain reading of the decimal grammar for the fuzz
// targets: split the text into its elements first, then judge them, where
// the program scans in one pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace quillaro::fuzz {

struct DecimalParts {
    bool negative = false;
    std::string digits;        // whole and fraction digits, as typed
    long long fractionDigits = 0;
    long long exponent = 0;
};

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// nullopt when the text is no decimal text (the exponent rule included).
inline std::optional<DecimalParts> SplitDecimal(std::string_view text, std::string_view mark) {
    DecimalParts parts;
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(' ');
    std::string_view body = text.substr(first, last - first + 1);
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        parts.negative = body[0] == '-';
        body.remove_prefix(1);
    }
    std::size_t at = 0;
    while (at < body.size() && IsDigit(body[at])) parts.digits += body[at++];
    bool hasMark = false;
    if (!mark.empty() && body.substr(at, mark.size()) == mark) {
        hasMark = true;
        at += mark.size();
        while (at < body.size() && IsDigit(body[at])) {
            parts.digits += body[at++];
            ++parts.fractionDigits;
        }
    }
    if (parts.digits.empty() && !hasMark) return std::nullopt;
    if (at < body.size() && (body[at] == 'e' || body[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < body.size() && (body[at] == '+' || body[at] == '-')) negativeExponent = body[at++] == '-';
        const std::size_t start = at;
        while (at < body.size() && IsDigit(body[at])) ++at;
        // Digits count while the exponent so far is below 500.
        for (std::size_t i = start; i < at; ++i) {
            if (parts.exponent >= 500) return std::nullopt;
            parts.exponent = parts.exponent * 10 + (body[i] - '0');
        }
        if (negativeExponent) parts.exponent = -parts.exponent;
    }
    if (at != body.size()) return std::nullopt;
    return parts;
}

inline std::string WithoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// Decimal digits of 2 * a, for a decimal digit string.
inline std::string Doubled(const std::string& digits) {
    std::string result(digits.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        const int value = (digits[i] - '0') * 2 + carry;
        result[i + 1] = static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    result[0] = static_cast<char>('0' + carry);
    return WithoutLeadingZeros(result);
}

// The largest finite extended value, (2^64 - 1) * 2^16320, by doubling.
inline const std::string& LargestExtended() {
    static const std::string digits = [] {
        std::string value = "18446744073709551615";
        for (int i = 0; i < 16320; ++i) value = Doubled(value);
        return value;
    }();
    return digits;
}

// Whether a digit string (no leading zeros) exceeds the largest extended value.
inline bool BeyondExtended(const std::string& digits) {
    const std::string& largest = LargestExtended();
    return digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest);
}

// A fuzz input for the decimal conversions: its first byte picks the
// decimal mark (the point, the comma, none, or a multi-byte one), the rest
// is the text. Empty inputs give nothing.
struct DecimalInput {
    std::string_view mark;
    std::string_view text;
};

inline std::optional<DecimalInput> SplitFuzzInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::string_view kMarks[] = {".", ",", "", "\xe2\x80\xaf"};
    if (size == 0) return std::nullopt;
    return DecimalInput{kMarks[data[0] % std::size(kMarks)],
                        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)};
}

}  // namespace quillaro::fuzz
