/*
 * Covers what the inline arithmetic leaves out of line: special operands, division, the bridge to
 * long double and the decimal conversion. Sum, Product and Quotient hand over to the special cases
 * once an operand has the special exponent. Quotient and the decimal conversion compute an integer
 * with more bits than are kept, note in a sticky flag whether anything nonzero was left below it,
 * and leave the single rounding to Round. BigUnsigned serves the decimal conversion alone.
 */
#include "soft_extended.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "extended.hpp"

namespace quillaro {
namespace {

constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// The x87 "real indefinite", the NaN that an invalid operation makes.
constexpr SoftExtended DefaultNaN() {
    return SoftExtended::FromFields(true, SoftExtended::kSpecialExponent, SoftExtended::kLeadingBit | kQuietBit);
}

constexpr SoftExtended Infinity(bool negative) {
    return SoftExtended::FromFields(negative, SoftExtended::kSpecialExponent, SoftExtended::kLeadingBit);
}

constexpr SoftExtended Quiet(const SoftExtended& nan) {
    return SoftExtended::FromFields(nan.Negative(), nan.BiasedExponent(), nan.Significand() | kQuietBit);
}

// The x87 choice between NaN operands: a quiet one before a signalling one,
// then the larger significand.
SoftExtended PropagateNaN(const SoftExtended& a, const SoftExtended& b) {
    // At least one operand must be a NaN: when b is not, a is taken for one unchecked.
    if (!b.IsNaN()) return Quiet(a);
    if (!a.IsNaN()) return Quiet(b);
    const bool aQuiet = (a.Significand() & kQuietBit) != 0;
    const bool bQuiet = (b.Significand() & kQuietBit) != 0;
    if (aQuiet != bQuiet) return aQuiet ? a : b;
    return Quiet(a.Significand() >= b.Significand() ? a : b);
}

// ---- exact unsigned integers for the decimal conversion ----

class BigUnsigned {
public:
    explicit BigUnsigned(std::uint32_t value = 0) {
        if (value != 0) limbs_.push_back(value);
    }

    bool IsZero() const { return limbs_.empty(); }

    std::int64_t BitLength() const {
        if (limbs_.empty()) return 0;
        // The top limb is never zero, so its leading zeros are the only bits to take off: 2^32 has
        // limbs {0, 1} and 64 - 31 = 33 bits.
        return static_cast<std::int64_t>(limbs_.size()) * 32 - std::countl_zero(limbs_.back());
    }

    // The largest product plus carry, (2^32 - 1)^2 + 2^32 - 1, still fits 64 bits. On zero the
    // addend becomes the value. A factor of 0 would leave zero limbs at the top, so callers must
    // not pass it.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void ShiftLeft(std::int64_t bits) {
        if (limbs_.empty() || bits == 0) return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        // With part at 0 the shift by 32 - part would be undefined on a 32-bit limb.
        if (part != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    // Runs from the top limb down, each handing its lowest bit to the next as bit 31; the value's
    // own lowest bit is dropped.
    void ShiftRightOne() {
        std::uint32_t carry = 0;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            const std::uint32_t next = *limb << 31;
            *limb = (*limb >> 1) | carry;
            carry = next;
        }
        Trim();
    }

    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }

    // Requires *this >= other.
    void Subtract(const BigUnsigned& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
            borrow = difference < 0 ? 1 : 0;
            // Adding 2^32 after a borrow brings the difference back into a limb's range. A borrow
            // left at the end would be lost, hence the precondition.
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

    // Shifts right; yields whether a set bit fell out.
    bool ShiftRight(std::int64_t bits) {
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        bool lost = false;
        for (std::size_t i = 0; i < whole && i < limbs_.size(); ++i) lost = lost || limbs_[i] != 0;
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(std::min(whole, limbs_.size())));
        if (part != 0 && !limbs_.empty()) {
            lost = lost || (limbs_.front() & ((std::uint32_t{1} << part) - 1)) != 0;
            // Upwards, so that the limb above is still unshifted when its low bits are taken.
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                const std::uint32_t above = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - part) : 0;
                limbs_[i] = (limbs_[i] >> part) | above;
            }
        }
        Trim();
        return lost;
    }

    // The value, which must have at most 128 bits.
    SoftUInt128 Low128() const {
        SoftUInt128 value = 0;
        for (std::size_t i = std::min<std::size_t>(limbs_.size(), 4); i-- > 0;) value = (value << 32) | limbs_[i];
        return value;
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    // Least significant limb first, with no zero limb at the top; zero is the empty vector.
    // IsZero, BitLength and the comparison rely on this, so operations that can shrink the value
    // end in Trim.
    std::vector<std::uint32_t> limbs_;
};

// Nine digits at a time, as 10^9 is the largest power of ten in 32 bits. The odd digits go first
// so that the rest are full chunks: "12345678901" gives 12, then 12 * 10^9 + 345678901.
BigUnsigned FromDigits(std::string_view digits) {
    constexpr std::size_t kChunk = 9;
    constexpr std::uint32_t kChunkScale = 1000000000;
    BigUnsigned value;
    std::size_t at = 0;
    const std::size_t head = digits.size() % kChunk;
    std::uint32_t scale = 1;
    std::uint32_t chunk = 0;
    for (; at < head; ++at) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digits[at] - '0');
        scale *= 10;
    }
    if (head != 0) value.MultiplyAdd(scale, chunk);
    while (at < digits.size()) {
        chunk = 0;
        for (std::size_t end = at + kChunk; at < end; ++at) chunk = chunk * 10 + static_cast<std::uint32_t>(digits[at] - '0');
        value.MultiplyAdd(kChunkScale, chunk);
    }
    return value;
}

// 5^13 is the largest power of five in 32 bits. An exponent of 30 multiplies twice by it and once
// by 5^4.
void MultiplyByPowerOfFive(BigUnsigned& value, std::int64_t exponent) {
    constexpr std::uint32_t kFiveToThe13 = 1220703125;
    for (; exponent >= 13; exponent -= 13) value.MultiplyAdd(kFiveToThe13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    value.MultiplyAdd(rest, 0);
}

}  // namespace

SoftExtended SoftExtended::SpecialSum(const SoftExtended& a, const SoftExtended& b) noexcept {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a.IsNaN() ? a : b, a.IsNaN() ? b : a);
    // Sum has already flipped b's sign for a difference, so infinity minus infinity arrives here
    // with opposite signs and is invalid.
    if (a.IsInfinite() && b.IsInfinite()) return a.Negative() == b.Negative() ? a : DefaultNaN();
    return a.IsInfinite() ? a : b;
}

SoftExtended SoftExtended::SpecialProduct(const SoftExtended& a, const SoftExtended& b) noexcept {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a.IsNaN() ? a : b, a.IsNaN() ? b : a);
    if (a.IsZero() || b.IsZero()) return DefaultNaN();
    return Infinity(a.Negative() != b.Negative());
}

SoftExtended SoftExtended::SpecialQuotient(const SoftExtended& a, const SoftExtended& b) noexcept {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a.IsNaN() ? a : b, a.IsNaN() ? b : a);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinite()) return b.IsInfinite() ? DefaultNaN() : Infinity(negative);
    return FromFields(negative, 0, 0);  // finite / infinity
}

SoftExtended SoftExtended::Quotient(const SoftExtended& a, const SoftExtended& b) noexcept {
    if (a.BiasedExponent() == kSpecialExponent || b.BiasedExponent() == kSpecialExponent)
        return SpecialQuotient(a, b);
    const bool negative = a.Negative() != b.Negative();
    // Tested before the zero dividend, because 0 / 0 is invalid and not zero.
    if (b.IsZero()) return a.IsZero() ? DefaultNaN() : Infinity(negative);
    if (a.IsZero()) return FromFields(negative, 0, 0);

    // Subnormals have leading zeros too. With both leading bits at 63, dividend / divisor lies
    // between 1/2 and 2, so the first quotient fits 64 bits; the second does because the remainder
    // is below the divisor.
    const int aShift = std::countl_zero(a.significand_);
    const int bShift = std::countl_zero(b.significand_);
    const std::uint64_t dividend = a.significand_ << aShift;
    const std::uint64_t divisor = b.significand_ << bShift;
    // Two steps of long division give 127 or 128 quotient bits, more than
    // the 64 kept and the round bit; the remainder decides the sticky bit.
    const SoftUInt128 first = static_cast<SoftUInt128>(dividend) << 63;
    const auto high = static_cast<std::uint64_t>(first / divisor);
    const auto remainder = static_cast<std::uint64_t>(first % divisor);
    const SoftUInt128 second = static_cast<SoftUInt128>(remainder) << 64;
    const auto low = static_cast<std::uint64_t>(second / divisor);
    const bool sticky = second % divisor != 0;
    // The quotient is scaled by 2^127, which the exponent takes back. For 1 / 1, high is 2^63 and
    // low 0, so the quotient is 2^127 and the exponent -127.
    const std::int64_t exponent = static_cast<std::int64_t>(a.UnitExponent() - aShift) -
                                  (b.UnitExponent() - bShift) - 63 - 64;
    return Round(negative, (static_cast<SoftUInt128>(high) << 64) | low, exponent, sticky);
}

// Out of line on purpose: see the shortcuts in the header.
[[gnu::noinline]] double SoftExtended::GeneralDoubleProduct(double a, double b) noexcept {
    return static_cast<double>(SoftExtended(a) * SoftExtended(b));
}

// DoubleDifference comes here too, with b negated.
[[gnu::noinline]] double SoftExtended::GeneralDoubleSum(double a, double b) noexcept {
    return static_cast<double>(SoftExtended(a) + SoftExtended(b));
}

SoftExtended::SoftExtended(long double value) noexcept {
    if constexpr (kNativeExtendedIsX87) {
        // The x87 format stores the significand in the first eight bytes and the sign and exponent
        // in the next two; padding after them is not read.
        std::memcpy(&significand_, &value, sizeof significand_);
        std::memcpy(&signExponent_, reinterpret_cast<const unsigned char*>(&value) + sizeof significand_,
                    sizeof signExponent_);
    } else {
        const bool negative = std::signbit(value);
        if (std::isnan(value)) {
            *this = DefaultNaN();
        } else if (std::isinf(value)) {
            *this = Infinity(negative);
        } else if (value == 0) {
            *this = FromFields(negative, 0, 0);
        } else {
            // frexp gives a fraction in [0.5, 1), so scaled lies in [2^63, 2^64) and its whole
            // part fits 64 bits.
            int exponent = 0;
            const long double scaled = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
            const auto whole = static_cast<std::uint64_t>(scaled);
            *this = Round(negative, whole, exponent - 64, scaled != static_cast<long double>(whole));
        }
    }
}

SoftExtended::operator long double() const noexcept {
    if constexpr (kNativeExtendedIsX87) {
        long double value = 0;
        std::memcpy(&value, &significand_, sizeof significand_);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand_, &signExponent_,
                    sizeof signExponent_);
        return value;
    } else {
        if (IsNaN()) return std::numeric_limits<long double>::quiet_NaN();
        const long double sign = Negative() ? -1.0L : 1.0L;
        if (IsInfinite()) return sign * std::numeric_limits<long double>::infinity();
        return sign * std::ldexp(static_cast<long double>(significand_), UnitExponent());
    }
}

SoftExtended SoftExtendedFromDecimal(bool negative, std::string_view digits, std::int64_t powerOfTen) {
    if (digits.empty()) return SoftExtended::FromFields(negative, 0, 0);
    // Beyond these the value is infinite or below half the least subnormal
    // whatever the digits; the bounds keep the integers below small.
    const auto magnitude = static_cast<std::int64_t>(digits.size()) + powerOfTen;
    // The first digit is not zero, so the value lies from 10^(magnitude - 1) to below
    // 10^magnitude: "123" with a power of -1 has magnitude 2, and 12.3 is between 10 and 100.
    constexpr std::int64_t kAboveRange = 4934;
    constexpr std::int64_t kBelowRange = -4952;
    if (magnitude > kAboveRange) return Infinity(negative);
    if (magnitude < kBelowRange) return SoftExtended::FromFields(negative, 0, 0);

    // 10^p = 5^p * 2^p: only the power of five needs big arithmetic.
    BigUnsigned numerator = FromDigits(digits);
    if (powerOfTen >= 0) {
        MultiplyByPowerOfFive(numerator, powerOfTen);
        const std::int64_t dropped = std::max<std::int64_t>(0, numerator.BitLength() - 128);
        const bool sticky = numerator.ShiftRight(dropped);
        // The power of five is in the integer, so powerOfTen goes on as the power of two: 1 * 10^3
        // becomes 125 * 2^3. Bits dropped from the integer raise the exponent to match.
        return SoftExtended::Round(negative, numerator.Low128(), powerOfTen + dropped, sticky);
    }

    // digits / 5^-p: scale so that the quotient has 66 or 67 bits, enough
    // for the 64 kept, the round bit and more; the remainder is the sticky bit.
    BigUnsigned divisor(1);
    MultiplyByPowerOfFive(divisor, -powerOfTen);
    constexpr std::int64_t kQuotientBits = 66;
    // For 0.1 the numerator 1 has one bit and the divisor 5 has three, so scale is 68; 2^68 / 5
    // has 66 bits and is rounded with exponent -69.
    const std::int64_t scale = kQuotientBits - (numerator.BitLength() - divisor.BitLength());
    // One side is shifted left rather than the other right, so no bit is lost before the division.
    if (scale >= 0)
        numerator.ShiftLeft(scale);
    else
        divisor.ShiftLeft(-scale);
    constexpr int kTopQuotientBit = 67;
    divisor.ShiftLeft(kTopQuotientBit);
    SoftUInt128 quotient = 0;
    // Binary long division: the divisor starts 67 places up and comes down one place each turn,
    // and what is left of the numerator at the end is the remainder.
    for (int bit = kTopQuotientBit; bit >= 0; --bit) {
        if (numerator >= divisor) {
            numerator.Subtract(divisor);
            quotient |= static_cast<SoftUInt128>(1) << bit;
        }
        divisor.ShiftRightOne();
    }
    return SoftExtended::Round(negative, quotient, powerOfTen - scale, !numerator.IsZero());
}

}  // namespace quillaro
