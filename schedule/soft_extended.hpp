// The extended-precision format done in integer arithmetic: sign, 15-bit
// exponent and a 64-bit significand with an explicit leading bit, laid out
// as the x87 80-bit format, subnormals included. Every operation rounds to
// nearest, ties to even, exactly as the x87 unit does with its default
// control word, so that a target without that unit gives the same bits.
// Nothing here uses long double but the bridge to the native type at the end.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quillaro {

__extension__ typedef unsigned __int128 SoftUInt128;

class SoftExtended {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kSpecialExponent = 0x7fff;  // infinities and NaNs
    static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

    constexpr SoftExtended() noexcept = default;

    // Integers and doubles convert exactly (a 64-bit integer has at most 64
    // significant bits).
    template <std::integral Integer>
    constexpr SoftExtended(Integer value) noexcept {
        if constexpr (std::is_signed_v<Integer>) {
            const bool negative = value < 0;
            const auto magnitude = static_cast<std::uint64_t>(value);
            *this = FromMagnitude(negative, negative ? 0 - magnitude : magnitude);
        } else {
            *this = FromMagnitude(false, static_cast<std::uint64_t>(value));
        }
    }
    SoftExtended(double value) noexcept;

    // The bridge to the native long double: exact where that type is the x87
    // format (a copy of the bits), for literals and comparisons in tests.
    SoftExtended(long double value) noexcept;
    explicit operator long double() const noexcept;

    // Rounded to nearest even at 53 bits, subnormal doubles and overflow to
    // infinity included.
    explicit operator double() const noexcept { return ToDouble(); }
    double ToDouble() const noexcept;

    // One step on two doubles, rounded to extended and then held as double:
    // the same bits as static_cast<double>(SoftExtended(a) * SoftExtended(b))
    // and so on, without building the extended value where the exact result
    // fits in 128 bits and lands among the normal doubles.
    static double DoubleProduct(double a, double b) noexcept;
    static double DoubleSum(double a, double b) noexcept;
    static double DoubleDifference(double a, double b) noexcept { return DoubleSum(a, -b); }

    static constexpr SoftExtended FromFields(bool negative, std::uint16_t biasedExponent,
                                             std::uint64_t significand) noexcept {
        SoftExtended result;
        result.significand_ = significand;
        result.signExponent_ = static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | (biasedExponent & 0x7fffu));
        return result;
    }
    constexpr bool Negative() const noexcept { return (signExponent_ & 0x8000u) != 0; }
    constexpr std::uint16_t BiasedExponent() const noexcept { return signExponent_ & 0x7fffu; }
    constexpr std::uint64_t Significand() const noexcept { return significand_; }

    constexpr bool IsZero() const noexcept { return BiasedExponent() == 0 && significand_ == 0; }
    constexpr bool IsNaN() const noexcept {
        return BiasedExponent() == kSpecialExponent && (significand_ << 1) != 0;
    }
    constexpr bool IsInfinite() const noexcept {
        return BiasedExponent() == kSpecialExponent && (significand_ << 1) == 0;
    }
    constexpr bool IsFinite() const noexcept { return BiasedExponent() != kSpecialExponent; }
    constexpr bool SameBits(const SoftExtended& other) const noexcept {
        return significand_ == other.significand_ && signExponent_ == other.signExponent_;
    }

    constexpr SoftExtended operator-() const noexcept {
        SoftExtended result = *this;
        result.signExponent_ ^= 0x8000u;
        return result;
    }
    constexpr SoftExtended operator+() const noexcept { return *this; }

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) noexcept {
        return Sum(a, b, false);
    }
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) noexcept {
        return Sum(a, b, true);
    }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) noexcept { return Product(a, b); }
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) noexcept { return Quotient(a, b); }
    SoftExtended& operator+=(const SoftExtended& b) noexcept { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) noexcept { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) noexcept { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) noexcept { return *this = *this / b; }

    // IEEE comparison: a NaN is unordered, and -0 equals +0.
    friend constexpr bool operator==(const SoftExtended& a, const SoftExtended& b) noexcept {
        if (a.IsNaN() || b.IsNaN()) return false;
        if (a.IsZero() && b.IsZero()) return true;
        return a.SameBits(b);
    }
    friend constexpr std::partial_ordering operator<=>(const SoftExtended& a, const SoftExtended& b) noexcept {
        if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
        if (a.Negative() != b.Negative())
            return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
        // For canonical encodings the exponent field, then the significand,
        // orders the magnitudes.
        const auto magnitude = (a.BiasedExponent() <=> b.BiasedExponent()) != 0
                                   ? a.BiasedExponent() <=> b.BiasedExponent()
                                   : a.significand_ <=> b.significand_;
        return a.Negative() ? 0 <=> magnitude : magnitude <=> 0;
    }

    // The value (ldexp-style) significand * 2^exponent, with an extra
    // nonzero fraction below its last bit when sticky, rounded once.
    static SoftExtended Round(bool negative, SoftUInt128 significand, std::int64_t exponent, bool sticky) noexcept;

private:
    // A biased exponent b gives the value significand * 2^(b - kSignificandShift).
    static constexpr int kSignificandShift = kExponentBias + 63;

    static constexpr SoftExtended FromMagnitude(bool negative, std::uint64_t magnitude) noexcept {
        if (magnitude == 0) return FromFields(negative, 0, 0);
        const int shift = std::countl_zero(magnitude);
        return FromFields(negative, static_cast<std::uint16_t>(kExponentBias + 63 - shift), magnitude << shift);
    }

    // The exponent of the last significand bit.
    constexpr int UnitExponent() const noexcept {
        return (BiasedExponent() == 0 ? 1 : BiasedExponent()) - kSignificandShift;
    }

    static SoftExtended Sum(const SoftExtended& a, const SoftExtended& b, bool subtract) noexcept;
    static SoftExtended Product(const SoftExtended& a, const SoftExtended& b) noexcept;
    static SoftExtended Quotient(const SoftExtended& a, const SoftExtended& b) noexcept;
    static SoftExtended SpecialSum(const SoftExtended& a, const SoftExtended& b) noexcept;
    static SoftExtended SpecialProduct(const SoftExtended& a, const SoftExtended& b) noexcept;
    static SoftExtended SpecialQuotient(const SoftExtended& a, const SoftExtended& b) noexcept;

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// The decimal value digits * 10^powerOfTen (digits: decimal digits, any
// length, the first not zero; empty for zero), negated when negative,
// rounded correctly to extended precision; infinity beyond the range. Exact
// big-integer arithmetic: the cost grows with the number of digits, never
// with luck.
SoftExtended SoftExtendedFromDecimal(bool negative, std::string_view digits, std::int64_t powerOfTen);

// ---- inline arithmetic: the schedule's hot path ----

inline SoftExtended SoftExtended::Round(bool negative, SoftUInt128 significand, std::int64_t exponent,
                                        bool sticky) noexcept {
    if (significand == 0) return FromFields(negative, 0, 0);
    const auto high = static_cast<std::uint64_t>(significand >> 64);
    const int leadingZeros =
        high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(significand));
    significand <<= leadingZeros;
    exponent -= leadingZeros;
    // The 64 upper bits are the significand of the biased exponent below.
    std::int64_t biased = exponent + 64 + kSignificandShift;
    if (biased < 1) {
        const std::int64_t shift = 1 - biased;
        if (shift >= 128) {
            sticky = true;
            significand = 0;
        } else {
            sticky = sticky || (significand << (128 - shift)) != 0;
            significand >>= shift;
        }
        biased = 0;
    }
    std::uint64_t kept = static_cast<std::uint64_t>(significand >> 64);
    const auto rest = static_cast<std::uint64_t>(significand);
    const bool roundUp = rest > kLeadingBit || (rest == kLeadingBit && (sticky || (kept & 1) != 0));
    if (roundUp && ++kept == 0) {
        kept = kLeadingBit;
        ++biased;
    }
    if (biased == 0 && (kept & kLeadingBit) != 0) biased = 1;  // rounded up out of the subnormals
    if (biased >= kSpecialExponent) return FromFields(negative, kSpecialExponent, kLeadingBit);
    return FromFields(negative, static_cast<std::uint16_t>(biased), kept);
}

inline SoftExtended SoftExtended::Sum(const SoftExtended& a, const SoftExtended& bIn, bool subtract) noexcept {
    SoftExtended b = bIn;
    if (subtract) b.signExponent_ ^= 0x8000u;
    if (a.BiasedExponent() == kSpecialExponent || b.BiasedExponent() == kSpecialExponent) return SpecialSum(a, b);
    if (b.IsZero()) {
        // -0 + -0 is -0; any other sum of zeros is +0.
        if (a.IsZero()) return FromFields(a.Negative() && b.Negative(), 0, 0);
        return a;
    }
    if (a.IsZero()) return b;

    const SoftExtended* large = &a;
    const SoftExtended* small = &b;
    if (a.UnitExponent() < b.UnitExponent()) std::swap(large, small);
    const int distance = large->UnitExponent() - small->UnitExponent();
    const bool sameSign = large->Negative() == small->Negative();
    int biased = large->BiasedExponent();

    // Both normal, and no cancellation beyond one bit: the 64 bits below the
    // significand (low) and a sticky bit carry everything the rounding needs.
    if (biased != 0 && small->BiasedExponent() != 0 && (sameSign || (distance >= 2 && biased > 1))) {
        const std::uint64_t smallSignificand = small->significand_;
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        bool sticky = false;
        if (distance == 0) {
            high = smallSignificand;
        } else if (distance < 64) {
            high = smallSignificand >> distance;
            low = smallSignificand << (64 - distance);
        } else if (distance == 64) {
            low = smallSignificand;
        } else if (distance < 128) {
            low = smallSignificand >> (distance - 64);
            sticky = (smallSignificand << (128 - distance)) != 0;
        } else {
            sticky = true;
        }
        std::uint64_t kept = large->significand_;
        if (sameSign) {
            const std::uint64_t sum = kept + high;
            if (sum < kept) {
                sticky = sticky || (low & 1) != 0;
                low = (low >> 1) | (sum << 63);
                kept = (sum >> 1) | kLeadingBit;
                ++biased;
            } else {
                kept = sum;
            }
        } else {
            // Bits lost below low are jammed into its last bit: with a shift
            // of at most one below, that bit stays far under the round bit.
            low |= static_cast<std::uint64_t>(sticky);
            sticky = false;
            const std::uint64_t borrow = low != 0 ? 1 : 0;
            low = 0 - low;
            kept = kept - high - borrow;
            if ((kept & kLeadingBit) == 0) {
                kept = (kept << 1) | (low >> 63);
                low <<= 1;
                --biased;
            }
        }
        const bool roundUp = low > kLeadingBit || (low == kLeadingBit && (sticky || (kept & 1) != 0));
        if (roundUp && ++kept == 0) {
            kept = kLeadingBit;
            ++biased;
        }
        if (biased >= kSpecialExponent) return FromFields(large->Negative(), kSpecialExponent, kLeadingBit);
        return FromFields(large->Negative(), static_cast<std::uint16_t>(biased), kept);
    }

    // The general case: subnormals, and cancellation, which is exact.
    // 63 guard bits below the significand; bits shifted out further are
    // jammed into the lowest one, which keeps the rounding exact.
    const SoftUInt128 largePart = static_cast<SoftUInt128>(large->significand_) << 63;
    SoftUInt128 smallPart = static_cast<SoftUInt128>(small->significand_) << 63;
    if (distance >= 128) {
        smallPart = 1;
    } else if (distance > 0) {
        const bool lost = (smallPart << (128 - distance)) != 0;
        smallPart = (smallPart >> distance) | static_cast<SoftUInt128>(lost);
    }
    const std::int64_t exponent = large->UnitExponent() - 63;
    if (sameSign) return Round(large->Negative(), largePart + smallPart, exponent, false);
    if (largePart == smallPart) return FromFields(false, 0, 0);
    if (largePart > smallPart) return Round(large->Negative(), largePart - smallPart, exponent, false);
    return Round(small->Negative(), smallPart - largePart, exponent, false);
}

inline SoftExtended SoftExtended::Product(const SoftExtended& a, const SoftExtended& b) noexcept {
    if (a.BiasedExponent() == kSpecialExponent || b.BiasedExponent() == kSpecialExponent)
        return SpecialProduct(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsZero() || b.IsZero()) return FromFields(negative, 0, 0);
    return Round(negative, static_cast<SoftUInt128>(a.significand_) * b.significand_,
                 static_cast<std::int64_t>(a.UnitExponent()) + b.UnitExponent(), false);
}

inline SoftExtended::SoftExtended(double value) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto field = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    constexpr int kDoubleBias = 1023;
    if (field == 0x7ff) {
        // Infinity, or a NaN with its payload, made quiet.
        *this = FromFields(negative, kSpecialExponent,
                           fraction == 0 ? kLeadingBit : kLeadingBit | (std::uint64_t{1} << 62) | (fraction << 11));
    } else if (field == 0) {
        if (fraction == 0) {
            *this = FromFields(negative, 0, 0);
        } else {
            const int shift = std::countl_zero(fraction);
            // fraction * 2^-1074 with its leading bit moved to bit 63.
            *this = FromFields(negative, static_cast<std::uint16_t>(kExponentBias - 1022 - (shift - 11)),
                               fraction << shift);
        }
    } else {
        *this = FromFields(negative, static_cast<std::uint16_t>(field - kDoubleBias + kExponentBias),
                           (fraction | (std::uint64_t{1} << 52)) << 11);
    }
}

inline double SoftExtended::ToDouble() const noexcept {
    const std::uint64_t sign = Negative() ? std::uint64_t{1} << 63 : 0;
    const int field = BiasedExponent();
    if (field == kSpecialExponent) {
        if ((significand_ << 1) == 0) return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52));
        const std::uint64_t payload = (significand_ >> 11) & ((std::uint64_t{1} << 52) - 1);
        return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52) | (std::uint64_t{1} << 51) | payload);
    }
    // Every extended subnormal, and every normal value below 2^-1076, is
    // less than half the smallest subnormal double.
    constexpr int kLowestKept = -1076;
    const int unbiased = field - kExponentBias;
    if (field == 0 || unbiased < kLowestKept) return std::bit_cast<double>(sign);
    if (unbiased > 1023) return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52));
    constexpr std::uint64_t kDroppedBits = 0x7ff;
    constexpr std::uint64_t kHalf = 0x400;
    if (unbiased >= -1022) {
        std::uint64_t kept = significand_ >> 11;
        const std::uint64_t rest = significand_ & kDroppedBits;
        if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
        // kept is 2^52..2^53; its leading bit carries into the exponent field.
        const std::uint64_t bits = (static_cast<std::uint64_t>(unbiased + 1023 - 1) << 52) + kept;
        if ((bits >> 52) >= 0x7ff) return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52));
        return std::bit_cast<double>(sign | bits);
    }
    // A subnormal double: more significand bits fall below its last place.
    const int dropped = 11 + (-1022 - unbiased);
    const SoftUInt128 wide = static_cast<SoftUInt128>(significand_) << 64 >> dropped;
    std::uint64_t kept = static_cast<std::uint64_t>(wide >> 64);
    const auto rest = static_cast<std::uint64_t>(wide);
    if (rest > kLeadingBit || (rest == kLeadingBit && (kept & 1) != 0)) ++kept;
    return std::bit_cast<double>(sign | kept);  // 2^52 here is the least normal
}

namespace soft_extended_detail {

// A finite, normal, non-zero double as significand * 2^exponent, the
// significand with its leading bit 52 set.
struct DoubleParts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

inline bool NormalParts(double value, DoubleParts& parts) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto field = static_cast<int>((bits >> 52) & 0x7ff);
    if (field == 0 || field == 0x7ff) return false;
    parts.negative = (bits >> 63) != 0;
    parts.exponent = field - 1023 - 52;
    parts.significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    return true;
}

// value * 2^exponent, non-zero, rounded to 64 bits and then to 53 (each to
// nearest even). False when the result would not be a normal double, which
// the caller then leaves to the general path.
inline bool RoundTwiceToDouble(bool negative, SoftUInt128 value, int exponent, double& result) noexcept {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const int length = high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(value));
    std::uint64_t kept;
    if (length > 64) {
        const int shift = length - 64;
        kept = static_cast<std::uint64_t>(value >> shift);
        const SoftUInt128 rest = value & ((static_cast<SoftUInt128>(1) << shift) - 1);
        const SoftUInt128 half = static_cast<SoftUInt128>(1) << (shift - 1);
        exponent += shift;
        if ((rest > half || (rest == half && (kept & 1) != 0)) && ++kept == 0) {
            kept = SoftExtended::kLeadingBit;
            ++exponent;
        }
    } else {
        kept = static_cast<std::uint64_t>(value) << (64 - length);
        exponent -= 64 - length;
    }
    constexpr std::uint64_t kDropped = 0x7ff;
    constexpr std::uint64_t kHalf = 0x400;
    std::uint64_t significand = kept >> 11;
    const std::uint64_t rest = kept & kDropped;
    exponent += 11;
    if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
        if (++significand == (std::uint64_t{1} << 53)) {
            significand >>= 1;
            ++exponent;
        }
    }
    const int leading = exponent + 52;
    if (leading < -1022 || leading > 1023) return false;
    const std::uint64_t sign = negative ? std::uint64_t{1} << 63 : 0;
    result = std::bit_cast<double>(sign | (static_cast<std::uint64_t>(leading + 1023) << 52) |
                                   (significand & ((std::uint64_t{1} << 52) - 1)));
    return true;
}

}  // namespace soft_extended_detail

inline double SoftExtended::DoubleProduct(double a, double b) noexcept {
    using namespace soft_extended_detail;
    DoubleParts x, y;
    double result;
    if (NormalParts(a, x) && NormalParts(b, y) &&
        RoundTwiceToDouble(x.negative != y.negative, static_cast<SoftUInt128>(x.significand) * y.significand,
                           x.exponent + y.exponent, result))
        return result;
    return static_cast<double>(SoftExtended(a) * SoftExtended(b));
}

inline double SoftExtended::DoubleSum(double a, double b) noexcept {
    using namespace soft_extended_detail;
    // Up to 63 bits apart, both significands fit one 128-bit integer exactly.
    constexpr int kWidestAlignment = 63;
    DoubleParts x, y;
    double result;
    if (NormalParts(a, x) && NormalParts(b, y)) {
        if (x.exponent < y.exponent) std::swap(x, y);
        const int distance = x.exponent - y.exponent;
        if (distance <= kWidestAlignment) {
            const SoftUInt128 large = static_cast<SoftUInt128>(x.significand) << distance;
            const SoftUInt128 small = y.significand;
            if (x.negative == y.negative) {
                if (RoundTwiceToDouble(x.negative, large + small, y.exponent, result)) return result;
            } else if (large == small) {
                return 0.0;  // an exact cancellation is +0 when rounding to nearest
            } else if (large > small) {
                if (RoundTwiceToDouble(x.negative, large - small, y.exponent, result)) return result;
            } else if (RoundTwiceToDouble(y.negative, small - large, y.exponent, result)) {
                return result;
            }
        }
    }
    return static_cast<double>(SoftExtended(a) + SoftExtended(b));
}

}  // namespace quillaro
