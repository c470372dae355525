#include "exact_scientific.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "bit_cast.hpp"

namespace quillaro {
namespace {

// Limbs of nine decimal digits, least significant first. A double's exact
// expansion has at most 767 significant digits (and 309 integer digits), so
// a fixed array holds every one.
constexpr std::uint32_t kLimbBase = 1000000000;
constexpr int kLimbDigits = 9;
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

    explicit Decimal(std::uint64_t value) {
        do {
            Limbs[Count++] = static_cast<std::uint32_t>(value % kLimbBase);
            value /= kLimbBase;
        } while (value != 0);
    }

    void MultiplyBy(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (int index = 0; index < Count; ++index) {
            const std::uint64_t product = Limbs[index] * factor + carry;
            Limbs[index] = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        while (carry != 0) {
            Limbs[Count++] = static_cast<std::uint32_t>(carry % kLimbBase);
            carry /= kLimbBase;
        }
    }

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

// Significant digits of a value, most significant first, without leading
// zeros; a zero is the one digit "0".
struct ExactDigits {
    int Count = 1;
    int DecimalExponent = 0;     // of the first digit
    bool NonZeroBeyond = false;  // a non-zero digit follows the ones written
};

// Every digit: significand * 2^e for e >= 0, and significand * 5^-e times
// 10^e otherwise.
ExactDigits WriteAllDigits(std::uint64_t significand, int binaryExponent, char* digits) {
    Decimal exact(significand);
    int pointShift = 0;  // the value is digits * 10^pointShift
    if (binaryExponent >= 0) {
        exact.MultiplyByPowerOf(2, binaryExponent, kTwosPerStep);
    } else {
        exact.MultiplyByPowerOf(5, -binaryExponent, kFivesPerStep);
        pointShift = binaryExponent;
    }
    const int count = exact.WriteDigits(digits);
    return ExactDigits{count, count - 1 + pointShift, false};
}

// The money texts' values lie well inside 2^-8 to 2^64, where 64-bit
// integers hold the exact value: the integer part as it is, the fraction as
// a numerator over 2^k with k <= 60, so that ten times it still fits. Writes
// only the digits that rounding needs (wanted), reports whether a non-zero
// digit follows them, and declines values outside that range.
constexpr int kMaxIntegerShift = 11;  // 2^53 * 2^11 = 2^64
constexpr int kMaxFractionBits = 60;  // 10 * 2^60 < 2^64

bool WriteShortDigits(std::uint64_t significand, int binaryExponent, int wanted, char* digits, ExactDigits& out) {
    if (binaryExponent > kMaxIntegerShift || binaryExponent < -kMaxFractionBits) return false;
    out = ExactDigits{0, 0, false};
    const int fractionBits = binaryExponent < 0 ? -binaryExponent : 0;
    const std::uint64_t integer = binaryExponent >= 0 ? significand << binaryExponent : significand >> fractionBits;
    const std::uint64_t mask = (std::uint64_t{1} << fractionBits) - 1;
    std::uint64_t fraction = binaryExponent >= 0 ? 0 : significand & mask;

    if (integer != 0) {
        char reversed[20];
        int length = 0;
        for (std::uint64_t rest = integer; rest != 0; rest /= 10)
            reversed[length++] = static_cast<char>('0' + rest % 10);
        out.DecimalExponent = length - 1;
        while (length > 0 && out.Count < wanted) digits[out.Count++] = reversed[--length];
        while (length > 0) out.NonZeroBeyond |= reversed[--length] != '0';
    } else {
        out.DecimalExponent = -1;
    }
    while (out.Count < wanted && fraction != 0) {
        fraction *= 10;
        const auto digit = static_cast<char>('0' + (fraction >> fractionBits));
        fraction &= mask;
        if (out.Count == 0 && digit == '0') {
            --out.DecimalExponent;  // a leading zero of a value below 1
            continue;
        }
        digits[out.Count++] = digit;
    }
    out.NonZeroBeyond |= fraction != 0;
    return true;
}

char* CopyText(char* first, char* last, std::string_view text) {
    if (last - first < static_cast<std::ptrdiff_t>(text.size())) return nullptr;
    std::memcpy(first, text.data(), text.size());
    return first + text.size();
}

}  // namespace

char* WriteScientific(char* first, char* last, double value, int precision) {
    if (std::isnan(value)) return CopyText(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return CopyText(first, last, value < 0 ? "-inf" : "inf");

    const auto bits = BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // value = significand * 2^binaryExponent exactly.
    const std::uint64_t significand = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int binaryExponent = (field == 0 ? 1 : field) - 1075;

    if (precision < 0 || precision > kMaxPrecision) return nullptr;
    const int kept = precision + 1;

    // The significant digits of the exact value, or as many of them as
    // rounding needs when the short way applies.
    char digits[kMaxDigits];
    digits[0] = '0';
    ExactDigits exact;
    if (significand != 0 && !WriteShortDigits(significand, binaryExponent, kept + 1, digits, exact))
        exact = WriteAllDigits(significand, binaryExponent, digits);
    const int digitCount = exact.Count;
    int decimalExponent = exact.DecimalExponent;

    // Keep precision + 1 significant digits, rounding the rest to nearest,
    // ties to even; a carry out of the first digit moves the exponent.
    if (digitCount > kept) {
        const char firstDropped = digits[kept];
        bool restNonZero = exact.NonZeroBeyond;
        for (int index = kept + 1; index < digitCount && !restNonZero; ++index) restNonZero = digits[index] != '0';
        const bool lastKeptOdd = ((digits[kept - 1] - '0') & 1) != 0;
        if (firstDropped > '5' || (firstDropped == '5' && (restNonZero || lastKeptOdd))) {
            int position = kept - 1;
            while (position >= 0 && digits[position] == '9') digits[position--] = '0';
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
    if (magnitude < 10) *out++ = '0';
    out = WriteUnsigned(out, static_cast<std::uint32_t>(magnitude));
    return CopyText(first, last, std::string_view(text, static_cast<std::size_t>(out - text)));
}

}  // namespace quillaro
