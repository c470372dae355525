// The extended-precision format done in integer arithmetic: sign, 15-bit
// exponent and a 64-bit significand with an explicit leading bit, laid out
// as the x87 80-bit format, subnormals included. Every operation rounds to
// nearest, ties to even, exactly as the x87 unit does with its default
// control word, so that a target without that unit gives the same bits.
// Nothing here uses long double but the bridge to the native type at the end.
#pragma once

#include <bit>
#include <cfloat>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

#include "bit_cast.hpp"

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
    // and so on, without building the extended value where the operands
    // are normal doubles well inside their range (and those of a sum at most
    // 63 binary places apart) and the result is a normal double.
    static double DoubleProduct(double a, double b) noexcept;
    static double DoubleSum(double a, double b) noexcept;
    static double DoubleDifference(double a, double b) noexcept;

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
    // The rows' steps where their shortcut does not apply.
    static double GeneralDoubleProduct(double a, double b) noexcept;
    static double GeneralDoubleSum(double a, double b) noexcept;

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
    const auto bits = BitCast<std::uint64_t>(value);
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
        if ((significand_ << 1) == 0) return BitCast<double>(sign | (std::uint64_t{0x7ff} << 52));
        const std::uint64_t payload = (significand_ >> 11) & ((std::uint64_t{1} << 52) - 1);
        return BitCast<double>(sign | (std::uint64_t{0x7ff} << 52) | (std::uint64_t{1} << 51) | payload);
    }
    // Every extended subnormal, and every normal value below 2^-1076, is
    // less than half the smallest subnormal double.
    constexpr int kLowestKept = -1076;
    const int unbiased = field - kExponentBias;
    if (field == 0 || unbiased < kLowestKept) return BitCast<double>(sign);
    if (unbiased > 1023) return BitCast<double>(sign | (std::uint64_t{0x7ff} << 52));
    constexpr std::uint64_t kDroppedBits = 0x7ff;
    constexpr std::uint64_t kHalf = 0x400;
    if (unbiased >= -1022) {
        std::uint64_t kept = significand_ >> 11;
        const std::uint64_t rest = significand_ & kDroppedBits;
        if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
        // kept is 2^52..2^53; its leading bit carries into the exponent field.
        const std::uint64_t bits = (static_cast<std::uint64_t>(unbiased + 1023 - 1) << 52) + kept;
        if ((bits >> 52) >= 0x7ff) return BitCast<double>(sign | (std::uint64_t{0x7ff} << 52));
        return BitCast<double>(sign | bits);
    }
    // A subnormal double: more significand bits fall below its last place.
    const int dropped = 11 + (-1022 - unbiased);
    const SoftUInt128 wide = static_cast<SoftUInt128>(significand_) << 64 >> dropped;
    std::uint64_t kept = static_cast<std::uint64_t>(wide >> 64);
    const auto rest = static_cast<std::uint64_t>(wide);
    if (rest > kLeadingBit || (rest == kLeadingBit && (kept & 1) != 0)) ++kept;
    return BitCast<double>(sign | kept);  // 2^52 here is the least normal
}

namespace soft_extended_detail {

// The rows' steps below decide with arithmetic rather than branches where
// the data decides: whether a result rounds up is as good as random, and a
// mispredicted branch costs more than the whole step. The branches left pick
// a path by the operands' classes, which stay the same row after row. What
// the shortcut does not cover goes to the general path, kept out of line so
// that it does not weigh on the common one.

// The biased exponent field of a double.
inline std::uint64_t FieldOf(std::uint64_t bits) noexcept { return (bits >> 52) & 0x7ff; }

// The exact value kept.below * 2^(e - 63), kept with its bit 63 set, where
// field = e + 1023 is the result's exponent field before any carry, 1 to
// 2045 (a carry may reach 2046, never infinity); rounded to 64 bits and then
// to 53, each to nearest even, with the sign bit put on.
[[gnu::always_inline]] inline void RoundTwiceToDouble(std::uint64_t sign, std::uint64_t kept, std::uint64_t below,
                                                      std::int64_t field, std::uint64_t& result) noexcept {
    // Nearest even at 53 bits, as if the 64 were exact: up when the 11 bits
    // under the significand, plus one when it is odd, exceed half. The
    // significand's bit 52 adds the one the field is short by; a carry out
    // of the significand moves into the exponent as it should.
    const std::uint64_t significand = kept >> 11;
    const std::uint64_t rest = (kept & 0x7ff) + (significand & 1);
    result = sign + (static_cast<std::uint64_t>(field - 1) << 52) + significand + ((rest + 0x3ff) >> 11);
    // Rounding up at 64 bits first (when below + (kept odd) exceeds half)
    // changes that only where the rest sat exactly at half, and then it
    // rounds up. Rare: the branch keeps this test off the result's path.
    if (rest + ((below >> 52) & 0x800) == 0xc00) [[unlikely]] {
        constexpr std::uint64_t kBelowHalf = SoftExtended::kLeadingBit - 1;
        const std::uint64_t biased = below + (kBelowHalf + (kept & 1));
        result += static_cast<std::uint64_t>(biased < below);
    }
}

[[gnu::always_inline]] inline bool ShortProduct(std::uint64_t a, std::uint64_t b, std::uint64_t& result) noexcept {
    // Both operands of a magnitude from 2^-511 to 2^511, so that the product
    // is a normal double, its field from 1 to 2045 before rounding; the rest
    // (zero, subnormal, infinite, NaN and far from 1) takes the general path.
    const std::uint64_t aField = FieldOf(a);
    const std::uint64_t bField = FieldOf(b);
    if ((aField - 512 > 1021) | (bField - 512 > 1021)) return false;
    // Both significands with their leading bit at 63: the product's is at
    // 127, or at 126 and is moved up.
    const SoftUInt128 product = static_cast<SoftUInt128>((a << 11) | SoftExtended::kLeadingBit) *
                                ((b << 11) | SoftExtended::kLeadingBit);
    const auto high = static_cast<std::uint64_t>(product >> 64);
    const auto low = static_cast<std::uint64_t>(product);
    const bool top = (high >> 63) != 0;
    const std::uint64_t kept = top ? high : (high << 1) | (low >> 63);
    const std::uint64_t below = top ? low : low << 1;
    const auto field = static_cast<std::int64_t>(aField + bField) - 1023 + static_cast<std::int64_t>(top);
    RoundTwiceToDouble((a ^ b) & SoftExtended::kLeadingBit, kept, below, field, result);
    return true;
}

// A sum of two doubles, the first of at least the magnitude of the second,
// so that a difference is never negative and the result has its sign.
[[gnu::always_inline]] inline bool OrderedSum(std::uint64_t large, std::uint64_t small, std::uint64_t& result) noexcept {
    constexpr std::uint64_t kSign = SoftExtended::kLeadingBit;
    const std::uint64_t largeField = FieldOf(large);
    const std::uint64_t smallField = FieldOf(small);
    // Operands at most 63 places apart, the smaller one's field from 2 to
    // 1981 (so the larger one's is at most 2044): the result is a normal
    // double but where a cancellation of more than one place goes below them,
    // which is checked where it happens. The rest (zero, subnormal, infinite,
    // NaN, too far apart to share 128 bits, near the edges of the range)
    // takes the general path.
    const std::uint64_t distance = largeField - smallField;
    if ((smallField - 2 > 1979) | (distance > 63)) return false;

    // The larger significand at bit 62 of the upper word, the smaller one
    // under it across both words, exactly.
    const std::uint64_t largeAligned = ((large << 11) | kSign) >> 1;
    const std::uint64_t smallAligned = ((small << 11) | kSign) >> 1;
    const std::uint64_t smallHigh = smallAligned >> distance;
    const std::uint64_t smallLow = (smallAligned << 1) << (distance ^ 63);  // by 64 - distance, 0 to 64
    const std::uint64_t sign = large & kSign;
    const auto field = static_cast<std::int64_t>(largeField);
    if (((large ^ small) & kSign) == 0) {
        // A sum: the leading bit lands at 63 or 62.
        const std::uint64_t upper = largeAligned + smallHigh;
        const bool carried = (upper >> 63) != 0;
        const std::uint64_t kept = carried ? upper : (upper << 1) | (smallLow >> 63);
        const std::uint64_t below = carried ? smallLow : smallLow << 1;
        RoundTwiceToDouble(sign, kept, below, field + static_cast<std::int64_t>(carried), result);
        return true;
    }
    if (distance >= 2) {
        // A difference of operands at least two places apart: the leading
        // bit lands at 62 or 61.
        const std::uint64_t upper = largeAligned - smallHigh - static_cast<std::uint64_t>(smallLow != 0);
        const std::uint64_t below = 0 - smallLow;
        const bool stayed = (upper >> 62) != 0;
        const std::uint64_t kept = stayed ? (upper << 1) | (below >> 63) : (upper << 2) | (below >> 62);
        RoundTwiceToDouble(sign, kept, stayed ? below << 1 : below << 2, field - static_cast<std::int64_t>(!stayed),
                           result);
        return true;
    }
    // A difference of operands at most one place apart is exact in the upper
    // word (the lower one is empty), and may cancel to any length.
    const std::uint64_t difference = largeAligned - smallHigh;
    if (difference == 0) {
        result = 0;  // an exact cancellation is +0 when rounding to nearest
        return true;
    }
    const int shift = std::countl_zero(difference);
    if (field + 1 - shift < 1) return false;
    RoundTwiceToDouble(sign, difference << shift, 0, field + 1 - shift, result);
    return true;
}

// The same steps in the hardware's doubles, which round to nearest even on
// every target this builds for (with contraction off): the double nearest
// the exact result, and the exact remainder by the error-free
// transformations. That double is also the result rounded first to 64 bits,
// unless the exact value lies within a 2^-10 place of halfway to the next
// double, where the first rounding could land on the halfway point; that,
// and a result that is not a normal double well inside the range or is a
// power of two (whose place below is half the one above), is left to the
// integer steps. Cheaper than those where a 128-bit product is a call.
// Only where a double's arithmetic is done in doubles: the transformations
// are exact only then.
inline constexpr bool kDoublesEvaluateAsDoubles = FLT_EVAL_METHOD == 0;

[[gnu::always_inline]] inline bool NearestIsTwiceRounded(double nearest, double remainder) noexcept {
    const std::uint64_t bits = BitCast<std::uint64_t>(nearest);
    const std::uint64_t field = FieldOf(bits);
    if ((field - 55 > 2045 - 55) | ((bits << 12) == 0)) return false;
    const double halfPlace = BitCast<double>((field - 53) << 52);
    return (remainder < 0 ? -remainder : remainder) < halfPlace * 0x1.ffp-1;  // NaN: false
}

// Knuth's two-sum: exact for finite operands whose sum does not overflow.
[[gnu::always_inline]] inline bool FloatSum(double a, double b, double& result) noexcept {
    if constexpr (!kDoublesEvaluateAsDoubles) return false;
    const double sum = a + b;
    const double bPart = sum - a;
    const double remainder = (a - (sum - bPart)) + (b - bPart);
    result = sum;
    return NearestIsTwiceRounded(sum, remainder);
}

// Dekker's product, split at 2^27 + 1: exact where no split overflows and no
// partial product leaves the normal range, which operands from 2^-400 to
// 2^400 ensure.
[[gnu::always_inline]] inline bool FloatProduct(double a, double b, double& result) noexcept {
    if constexpr (!kDoublesEvaluateAsDoubles) return false;
    constexpr std::uint64_t kLowestField = 1023 - 400;
    constexpr std::uint64_t kFieldSpan = 800;
    const std::uint64_t aField = FieldOf(BitCast<std::uint64_t>(a));
    const std::uint64_t bField = FieldOf(BitCast<std::uint64_t>(b));
    if ((aField - kLowestField > kFieldSpan) | (bField - kLowestField > kFieldSpan)) return false;
    constexpr double kSplitter = 0x1.0000002p27;
    const double aScaled = a * kSplitter;
    const double aHigh = aScaled - (aScaled - a);
    const double aLow = a - aHigh;
    const double bScaled = b * kSplitter;
    const double bHigh = bScaled - (bScaled - b);
    const double bLow = b - bHigh;
    const double product = a * b;
    const double remainder = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    result = product;
    return NearestIsTwiceRounded(product, remainder);
}

[[gnu::always_inline]] inline bool ShortSum(std::uint64_t a, std::uint64_t b, std::uint64_t& result) noexcept {
    // Which operand is the larger stays the same from row to row: a branch
    // is cheaper here than selecting both ways.
    if ((a << 1) >= (b << 1)) return OrderedSum(a, b, result);
    return OrderedSum(b, a, result);
}

}  // namespace soft_extended_detail

[[gnu::always_inline]] inline double SoftExtended::DoubleProduct(double a, double b) noexcept {
    if (double nearest; soft_extended_detail::FloatProduct(a, b, nearest)) return nearest;
    std::uint64_t result;
    if (soft_extended_detail::ShortProduct(BitCast<std::uint64_t>(a), BitCast<std::uint64_t>(b), result))
        return BitCast<double>(result);
    return GeneralDoubleProduct(a, b);
}

[[gnu::always_inline]] inline double SoftExtended::DoubleSum(double a, double b) noexcept {
    if (double nearest; soft_extended_detail::FloatSum(a, b, nearest)) return nearest;
    std::uint64_t result;
    if (soft_extended_detail::ShortSum(BitCast<std::uint64_t>(a), BitCast<std::uint64_t>(b), result))
        return BitCast<double>(result);
    return GeneralDoubleSum(a, b);
}

[[gnu::always_inline]] inline double SoftExtended::DoubleDifference(double a, double b) noexcept {
    if (double nearest; soft_extended_detail::FloatSum(a, -b, nearest)) return nearest;
    std::uint64_t result;
    if (soft_extended_detail::ShortSum(BitCast<std::uint64_t>(a), BitCast<std::uint64_t>(b) ^ kLeadingBit,
                                       result))
        return BitCast<double>(result);
    return GeneralDoubleSum(a, -b);
}

}  // namespace quillaro
