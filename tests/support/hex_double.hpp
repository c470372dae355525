// A C99 hexadecimal float text such as "-0x1.bp-34", read exactly: the
// tests' tables hold every double so, and python3's float.hex() writes them.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <version>

namespace quillaro::testing {

namespace detail {

#if defined(__cpp_lib_to_chars)
inline std::optional<double> ReadHexDigits(const char* first, const char* last, bool negative) {
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::hex);
    if (error != std::errc() || end != last) return std::nullopt;
    return negative ? -value : value;
}
#else
// A library without floating-point from_chars (Emscripten's libc++): this
// reads exactly or refuses (more than 53 significant bits, or a value that
// is not a normal or subnormal double exactly), so a table value is never
// silently rounded.
inline std::optional<double> ReadHexDigits(const char* first, const char* last, bool negative) {
    const char* at = first;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::uint64_t significand = 0;
    int binaryExponent = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    for (; at < last; ++at) {
        if (*at == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        const int nibble = digit(*at);
        if (nibble < 0) break;
        anyDigit = true;
        if ((significand >> 60) != 0) return std::nullopt;  // beyond 64 bits
        significand = (significand << 4) | static_cast<std::uint64_t>(nibble);
        if (afterPoint) binaryExponent -= 4;
    }
    if (!anyDigit) return std::nullopt;
    if (at < last && (*at == 'p' || *at == 'P')) {
        ++at;
        const bool negativeExponent = at < last && *at == '-';
        if (at < last && (*at == '-' || *at == '+')) ++at;
        int exponent = 0;
        const char* digitsStart = at;
        for (; at < last && *at >= '0' && *at <= '9'; ++at) exponent = exponent * 10 + (*at - '0');
        if (at == digitsStart) return std::nullopt;
        binaryExponent += negativeExponent ? -exponent : exponent;
    }
    // Normalise to 53 bits at most, exactly.
    if (significand != 0) {
        while ((significand & 1) == 0) {
            significand >>= 1;
            ++binaryExponent;
        }
    }
    if (significand >> 53 != 0) return std::nullopt;
    double result = static_cast<double>(significand);
    // Scale by powers of two in steps that stay exact; refuse a loss.
    while (binaryExponent > 0) {
        result *= 2;
        --binaryExponent;
    }
    while (binaryExponent < 0) {
        const double halved = result / 2;
        if (halved * 2 != result) return std::nullopt;
        result = halved;
        ++binaryExponent;
    }
    if (at != last) return std::nullopt;
    return negative ? -result : result;
}
#endif

}  // namespace detail

inline double HexDouble(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    const auto value = detail::ReadHexDigits(text.data(), text.data() + text.size(), negative);
    if (!value) throw std::runtime_error("bad hex float in test data: " + std::string(text));
    return *value;
}

}  // namespace quillaro::testing
