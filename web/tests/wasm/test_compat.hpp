// Included before every core test source in the WebAssembly build: beside
// what the core needs (libcxx_compat.hpp), the hexadecimal from_chars for
// double with which the tests read their tables. It reads exactly or refuses
// (a value of more than 53 significant bits, or one that is not a normal or
// subnormal double exactly), so a table value is never silently rounded.
#pragma once

#include "libcxx_compat.hpp"

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <bit>
#include <cstdint>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value, chars_format format) {
    if (format != chars_format::hex) return {first, errc::invalid_argument};
    const char* at = first;
    const bool negative = at < last && *at == '-';
    if (negative) ++at;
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
        if ((significand >> 60) != 0) return {first, errc::invalid_argument};  // beyond 64 bits
        significand = (significand << 4) | static_cast<std::uint64_t>(nibble);
        if (afterPoint) binaryExponent -= 4;
    }
    if (!anyDigit) return {first, errc::invalid_argument};
    if (at < last && (*at == 'p' || *at == 'P')) {
        ++at;
        const bool negativeExponent = at < last && *at == '-';
        if (at < last && (*at == '-' || *at == '+')) ++at;
        int exponent = 0;
        const char* digitsStart = at;
        for (; at < last && *at >= '0' && *at <= '9'; ++at) exponent = exponent * 10 + (*at - '0');
        if (at == digitsStart) return {first, errc::invalid_argument};
        binaryExponent += negativeExponent ? -exponent : exponent;
    }
    // Normalise to 53 bits at most, exactly.
    if (significand != 0) {
        while ((significand & 1) == 0) {
            significand >>= 1;
            ++binaryExponent;
        }
    }
    if (significand >> 53 != 0) return {first, errc::invalid_argument};
    double result = static_cast<double>(significand);
    // Scale by powers of two in steps that stay exact; refuse a loss.
    while (binaryExponent > 0) {
        result *= 2;
        --binaryExponent;
    }
    while (binaryExponent < 0) {
        const double halved = result / 2;
        if (halved * 2 != result) return {first, errc::result_out_of_range};
        result = halved;
        ++binaryExponent;
    }
    value = negative ? -result : result;
    return {at, errc{}};
}

}  // namespace std

#endif
