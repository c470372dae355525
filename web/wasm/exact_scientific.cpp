/*
 * Turns a double into scientific text through exact integer arithmetic. The bits are split into a
 * 53-bit significand and a power of two, a Decimal multiplies that out into base-10^9 limbs, and
 * its digits are then rounded once, in decimal, so no earlier step loses anything. The text is
 * assembled in a local buffer and copied out last, so a range that is too short is left untouched.
 */
#include "exact_scientific.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quillaro::web {
namespace {

// Limbs of nine decimal digits, least significant first. A double's exact
// expansion has at most 767 significant digits (and 309 integer digits), so
// a fixed array holds every one.
constexpr std::uint32_t kLimbBase = 1000000000;
constexpr int kLimbDigits = 9;
// 128 limbs give 1152 digits, which also covers the 1001 digits that the longest precision pads
// to.
constexpr int kMaxLimbs = 128;
constexpr int kMaxDigits = kMaxLimbs * kLimbDigits;
constexpr int kMaxPrecision = 1000;
// The largest powers that keep limb * factor + carry within 64 bits.
constexpr int kFivesPerStep = 13;  // 5^13 = 1220703125
constexpr int kTwosPerStep = 30;

// Plain digits, no locale in the way.
char* WriteUnsigned(char* out, std::uint32_t value) {
    char reversed[10];
    int length = 0;
    do {
        reversed[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (length > 0) *out++ = reversed[--length];
    return out;
}

struct Decimal {
    std::uint32_t Limbs[kMaxLimbs];
    int Count = 0;

    // Zero still gets one limb, so Count is at least 1 and WriteDigits can read Limbs[Count - 1].
    explicit Decimal(std::uint64_t value) {
        do {
            Limbs[Count++] = static_cast<std::uint32_t>(value % kLimbBase);
            value /= kLimbBase;
        } while (value != 0);
    }

    // The carry stays below factor, so each product is below 10^9 * factor; at 5^13 that is about
    // 1.2e18, within 64 bits.
    void MultiplyBy(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (int index = 0; index < Count; ++index) {
            const std::uint64_t product = Limbs[index] * factor + carry;
            Limbs[index] = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        // The carry can exceed one limb: 999999999 * 5^13 leaves 1220703123, stored as 220703123
        // and then 1.
        while (carry != 0) {
            Limbs[Count++] = static_cast<std::uint32_t>(carry % kLimbBase);
            carry /= kLimbBase;
        }
    }

    // For 5^1074 this makes 82 steps of 5^13 and a last one of 5^8.
    void MultiplyByPowerOf(std::uint64_t base, int exponent, int perStep) {
        std::uint64_t stepFactor = 1;
        for (int i = 0; i < perStep; ++i) stepFactor *= base;
        for (; exponent >= perStep; exponent -= perStep) MultiplyBy(stepFactor);
        std::uint64_t rest = 1;
        for (int i = 0; i < exponent; ++i) rest *= base;
        if (rest != 1) MultiplyBy(rest);
    }

    // All decimal digits, most significant first, without leading zeros;
    // returns their count.
    int WriteDigits(char* out) const {
        char* start = out;
        out = WriteUnsigned(out, Limbs[Count - 1]);
        // Limbs below the top one keep their leading zeros: 42 is written as 000000042.
        for (int index = Count - 2; index >= 0; --index) {
            std::uint32_t limb = Limbs[index];
            for (int digit = kLimbDigits - 1; digit >= 0; --digit) {
                out[digit] = static_cast<char>('0' + limb % 10);
                limb /= 10;
            }
            out += kLimbDigits;
        }
        return static_cast<int>(out - start);
    }
};

char* CopyText(char* first, char* last, std::string_view text) {
    if (last - first < static_cast<std::ptrdiff_t>(text.size())) return nullptr;
    std::memcpy(first, text.data(), text.size());
    return first + text.size();
}

}  // namespace

char* WriteScientific(char* first, char* last, double value, int precision) {
    // NaN and infinity must leave here, since their exponent field of 0x7ff would be decoded below
    // as an ordinary number.
    if (std::isnan(value)) return CopyText(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return CopyText(first, last, value < 0 ? "-inf" : "inf");

    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Taken from the bit rather than a comparison, so that -0.0 keeps its minus.
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // value = significand * 2^binaryExponent exactly.
    const std::uint64_t significand = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    // 1075 is the bias 1023 plus the 52 fraction bits. Subnormals share field 1's exponent, -1074,
    // but lack the implicit bit.
    const int binaryExponent = (field == 0 ? 1 : field) - 1075;

    // Every digit of the exact value: significand * 2^e for e >= 0, and
    // significand * 5^-e times 10^e otherwise.
    char digits[kMaxDigits];
    int digitCount = 1;
    int pointShift = 0;  // the value is digits * 10^pointShift
    digits[0] = '0';
    if (significand != 0) {
        Decimal exact(significand);
        if (binaryExponent >= 0) {
            exact.MultiplyByPowerOf(2, binaryExponent, kTwosPerStep);
        } else {
            // 2^-k equals 5^k * 10^-k. For 0.5, 2^52 * 5^53 is a 5 and 52 zeros; with pointShift
            // -53 the decimal exponent is 53 - 1 - 53 = -1.
            exact.MultiplyByPowerOf(5, -binaryExponent, kFivesPerStep);
            pointShift = binaryExponent;
        }
        digitCount = exact.WriteDigits(digits);
    }

    // Keep precision + 1 significant digits, rounding the rest to nearest,
    // ties to even; a carry out of the first digit moves the exponent.
    const int kept = precision + 1;
    if (precision < 0 || precision > kMaxPrecision) return nullptr;
    int decimalExponent = digitCount - 1 + pointShift;
    if (significand == 0) decimalExponent = 0;
    if (digitCount > kept) {
        const char firstDropped = digits[kept];
        bool restNonZero = false;
        for (int index = kept + 1; index < digitCount && !restNonZero; ++index) restNonZero = digits[index] != '0';
        const bool lastKeptOdd = ((digits[kept - 1] - '0') & 1) != 0;
        // At precision 0, 2.5 is a tie with an even 2 and stays 2, while 3.5 goes up to 4.
        if (firstDropped > '5' || (firstDropped == '5' && (restNonZero || lastKeptOdd))) {
            int position = kept - 1;
            while (position >= 0 && digits[position] == '9') digits[position--] = '0';
            // Every kept digit was 9 and is now 0: 9.96875 at precision 1 becomes 1.0e+01.
            if (position < 0) {
                digits[0] = '1';
                ++decimalExponent;
            } else {
                ++digits[position];
            }
        }
    } else {
        std::fill(digits + digitCount, digits + kept, '0');
    }

    char text[kMaxDigits + 16];
    char* out = text;
    if (negative) *out++ = '-';
    *out++ = digits[0];
    if (precision > 0) {
        *out++ = '.';
        out = std::copy(digits + 1, digits + kept, out);
    }
    *out++ = 'e';
    *out++ = decimalExponent < 0 ? '-' : '+';
    const int magnitude = decimalExponent < 0 ? -decimalExponent : decimalExponent;
    // Pads to two exponent digits; zero gives e+00.
    if (magnitude < 10) *out++ = '0';
    out = WriteUnsigned(out, static_cast<std::uint32_t>(magnitude));
    return CopyText(first, last, std::string_view(text, static_cast<std::size_t>(out - text)));
}

}  // namespace quillaro::web
