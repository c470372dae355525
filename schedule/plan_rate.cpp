#include "plan_rate.hpp"

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <stdexcept>

namespace quillaro {

namespace {

using boost::multiprecision::cpp_int;
using Fast = boost::multiprecision::uint256_t;

// The fast bracket's fraction bits: the rate (below 2) and 1/(1 + i) (below
// 1) times 2^124, and the products of two of them, stay within 256 bits.
constexpr unsigned kFastBits = 124;
// A narrower bracket in machine words tries first: a payment's in 64
// fraction bits within 128-bit products, an interest's rate in 62 bits,
// so that a balance (below 2^47) times it stays within 128 bits.
constexpr unsigned kNarrowBits = 64;
constexpr unsigned kNarrowRateBits = 62;
// The root path widens its bracket up to this before it gives up, which an
// irrational rate never makes it do.
constexpr unsigned kMostBits = 1u << 16;
constexpr std::int64_t kPercentScale = 1000000;  // ten-thousandths of a percent per unit

cpp_int Power(const cpp_int& base, unsigned exponent) {
    return boost::multiprecision::pow(base, exponent);
}

// floor(value^(1/degree)), by Newton's step from above.
cpp_int IntegerRoot(const cpp_int& value, unsigned degree) {
    if (value < 2 || degree == 1) return value;
    const unsigned bits = static_cast<unsigned>(boost::multiprecision::msb(value)) + 1;
    cpp_int root = cpp_int(1) << ((bits + degree - 1) / degree);
    for (;;) {
        const cpp_int next = ((degree - 1) * root + value / Power(root, degree - 1)) / degree;
        if (next >= root) return root;
        root = next;
    }
}

// Lower and upper values of i and of w = 1/(1 + i), times 2^Bits.
template <class Int>
struct Bracket {
    Int RateLow, RateHigh, DiscountLow, DiscountHigh;
    unsigned Bits = 0;
};

// Fixed-point products rounded down and up.
template <class Int>
Int TimesDown(const Int& a, const Int& b, unsigned bits) {
    return (a * b) >> bits;
}
template <class Int>
Int TimesUp(const Int& a, const Int& b, unsigned bits) {
    return (a * b + ((Int(1) << bits) - 1)) >> bits;
}

// w^k with every step rounded one way.
template <class Int, bool Up>
Int PowerOf(Int w, std::uint32_t k, unsigned bits) {
    Int result = Int(1) << bits;
    while (k != 0) {
        if (k & 1u) result = Up ? TimesUp(result, w, bits) : TimesDown(result, w, bits);
        k >>= 1;
        if (k != 0) w = Up ? TimesUp(w, w, bits) : TimesDown(w, w, bits);
    }
    return result;
}

cpp_int CeilDivide(const cpp_int& a, const cpp_int& b) {
    return (a + b - 1) / b;
}

}  // namespace

struct PeriodicRate::Exact {
    // Rational: 1 + i = Upper / Lower. Root: 1 + i = (Upper / Lower)^(1/Degree),
    // irrational, so that no rounding of it can fall on a tie.
    bool Root = false;
    cpp_int Upper, Lower;
    unsigned Degree = 1;
    Bracket<Fast> FastBracket;
    Bracket<PlanWideUnsigned> NarrowBracket;
    std::uint64_t NarrowRateLow = 0, NarrowRateHigh = 0;  // i times 2^62, down and up

    Bracket<cpp_int> MakeBracket(unsigned bits) const {
        Bracket<cpp_int> bracket;
        bracket.Bits = bits;
        const cpp_int one = cpp_int(1) << bits;
        if (!Root) {
            const cpp_int scaledRate = (Upper - Lower) << bits;
            bracket.RateLow = scaledRate / Lower;
            bracket.RateHigh = CeilDivide(scaledRate, Lower);
            bracket.DiscountLow = (Lower << bits) / Upper;
            bracket.DiscountHigh = CeilDivide(Lower << bits, Upper);
            return bracket;
        }
        // floor(q 2^bits) < q 2^bits < floor(q 2^bits) + 1 for irrational q.
        const cpp_int factorLow = IntegerRoot((Upper << (bits * Degree)) / Lower, Degree);
        bracket.RateLow = factorLow - one;
        bracket.RateHigh = bracket.RateLow + 1;
        const cpp_int oneSquared = cpp_int(1) << (2 * bits);
        bracket.DiscountLow = oneSquared / (factorLow + 1);
        bracket.DiscountHigh = CeilDivide(oneSquared, factorLow);
        return bracket;
    }
};

namespace {

// The sign of P - num/den for P = balance i / (1 - w^periods), from a bracket
// of i and w: 0 when the bracket cannot tell.
template <class Int>
class PaymentBounds {
public:
    PaymentBounds(const Bracket<Int>& bracket, std::int64_t balance, std::uint32_t periods)
        : one_(Int(1) << bracket.Bits),
          low_(Int(static_cast<std::uint64_t>(balance)) * bracket.RateLow),
          high_(Int(static_cast<std::uint64_t>(balance)) * bracket.RateHigh),
          // 1 - w^k is largest where w^k is smallest, which gives the least payment.
          largestShare_(one_ - PowerOf<Int, false>(bracket.DiscountLow, periods, bracket.Bits)) {
        const Int highDiscountPower = PowerOf<Int, true>(bracket.DiscountHigh, periods, bracket.Bits);
        smallestShareKnown_ = highDiscountPower < one_;
        if (smallestShareKnown_) smallestShare_ = one_ - highDiscountPower;
    }

    int Sign(std::uint64_t numerator, std::uint64_t denominator) const {
        const Int num(numerator);
        const Int den(denominator);
        if (den * low_ > num * largestShare_) return 1;
        if (smallestShareKnown_ && den * high_ < num * smallestShare_) return -1;
        return 0;
    }

private:
    Int one_, low_, high_, largestShare_, smallestShare_;
    bool smallestShareKnown_ = false;
};

}  // namespace

PeriodicRate::PeriodicRate(std::int64_t annualTenThousandths, int compoundingPerYear, int paymentsPerYear) {
    if (annualTenThousandths < 0 || annualTenThousandths > 100 * 10000 || compoundingPerYear < 1 ||
        paymentsPerYear < 1 || 12 % compoundingPerYear != 0 || 12 % paymentsPerYear != 0)
        throw std::invalid_argument("no such periodic rate");
    // 1 + j/(100 m) = (M + J) / M with M = 10^6 m, reduced.
    const std::int64_t compoundingScale = kPercentScale * compoundingPerYear;
    std::int64_t upper = compoundingScale + annualTenThousandths;
    std::int64_t lower = compoundingScale;
    const std::int64_t common = std::gcd(upper, lower);
    upper /= common;
    lower /= common;
    const int exponentCommon = std::gcd(compoundingPerYear, paymentsPerYear);
    const auto power = static_cast<unsigned>(compoundingPerYear / exponentCommon);
    const auto degree = static_cast<unsigned>(paymentsPerYear / exponentCommon);

    // Rate 0 is 0 per period whatever the compounding.
    if ((power == 1 && degree == 1) || annualTenThousandths == 0) {
        small_ = true;
        numerator_ = static_cast<std::uint64_t>(upper - lower);
        denominator_ = static_cast<std::uint64_t>(lower);
        narrowLimit_ = numerator_ == 0 ? std::numeric_limits<std::uint64_t>::max()
                                       : (std::numeric_limits<std::uint64_t>::max() - denominator_) / (2 * numerator_);
        divisor_ = 2 * denominator_;
        reciprocal_ = static_cast<std::uint64_t>((PlanWideUnsigned{1} << 64) / divisor_);
    }
    exact_ = std::make_unique<Exact>();
    Exact& exact = *exact_;
    exact.Upper = Power(cpp_int(upper), power);
    exact.Lower = Power(cpp_int(lower), power);
    if (degree > 1) {
        // A root of a fraction whose terms are both powers is a fraction again.
        const cpp_int upperRoot = IntegerRoot(exact.Upper, degree);
        const cpp_int lowerRoot = IntegerRoot(exact.Lower, degree);
        if (Power(upperRoot, degree) == exact.Upper && Power(lowerRoot, degree) == exact.Lower) {
            exact.Upper = upperRoot;
            exact.Lower = lowerRoot;
        } else {
            exact.Root = true;
            exact.Degree = degree;
        }
    }
    const Bracket<cpp_int> bracket = exact.MakeBracket(kFastBits);
    exact.FastBracket = {Fast(bracket.RateLow), Fast(bracket.RateHigh), Fast(bracket.DiscountLow),
                         Fast(bracket.DiscountHigh), kFastBits};
    // The narrow brackets: lower ends cut down, upper ends rounded up.
    auto down = [](const cpp_int& value, unsigned bits) { return value >> (kFastBits - bits); };
    auto up = [](const cpp_int& value, unsigned bits) {
        return (value + ((cpp_int(1) << (kFastBits - bits)) - 1)) >> (kFastBits - bits);
    };
    exact.NarrowBracket = {down(bracket.RateLow, kNarrowBits).convert_to<PlanWideUnsigned>(),
                           up(bracket.RateHigh, kNarrowBits).convert_to<PlanWideUnsigned>(),
                           down(bracket.DiscountLow, kNarrowBits).convert_to<PlanWideUnsigned>(),
                           up(bracket.DiscountHigh, kNarrowBits).convert_to<PlanWideUnsigned>(), kNarrowBits};
    exact.NarrowRateLow = down(bracket.RateLow, kNarrowRateBits).convert_to<std::uint64_t>();
    exact.NarrowRateHigh = up(bracket.RateHigh, kNarrowRateBits).convert_to<std::uint64_t>();
}

PeriodicRate::~PeriodicRate() = default;

PeriodicRate::PeriodicRate(const PeriodicRate& other)
    : small_(other.small_),
      numerator_(other.numerator_),
      denominator_(other.denominator_),
      narrowLimit_(other.narrowLimit_),
      divisor_(other.divisor_),
      reciprocal_(other.reciprocal_),
      exact_(std::make_unique<Exact>(*other.exact_)) {}

PeriodicRate& PeriodicRate::operator=(const PeriodicRate& other) {
    if (this == &other) return *this;
    auto exact = std::make_unique<Exact>(*other.exact_);
    small_ = other.small_;
    numerator_ = other.numerator_;
    denominator_ = other.denominator_;
    narrowLimit_ = other.narrowLimit_;
    divisor_ = other.divisor_;
    reciprocal_ = other.reciprocal_;
    exact_ = std::move(exact);
    return *this;
}

std::int64_t PeriodicRate::BigInterest(std::int64_t balanceCents) const {
    const Exact& exact = *exact_;
    {
        const PlanWideUnsigned balance = static_cast<std::uint64_t>(balanceCents);
        const PlanWideUnsigned half = PlanWideUnsigned{1} << kNarrowRateBits;
        const PlanWideUnsigned low = (2 * balance * exact.NarrowRateLow + half) >> (kNarrowRateBits + 1);
        const PlanWideUnsigned high = (2 * balance * exact.NarrowRateHigh + half) >> (kNarrowRateBits + 1);
        if (low == high) return static_cast<std::int64_t>(low);
    }
    const Bracket<Fast>& bracket = exact.FastBracket;
    const Fast balance(static_cast<std::uint64_t>(balanceCents));
    const Fast half = Fast(1) << bracket.Bits;
    const Fast low = (2 * balance * bracket.RateLow + half) >> (bracket.Bits + 1);
    const Fast high = (2 * balance * bracket.RateHigh + half) >> (bracket.Bits + 1);
    const auto candidate = static_cast<std::int64_t>(low);
    if (low == high) return candidate;
    // Between candidate and candidate + 1: is balance i at least candidate + 1/2?
    const cpp_int twiceBalance = 2 * cpp_int(balanceCents);
    const cpp_int twiceThreshold = twiceBalance + 2 * cpp_int(candidate) + 1;  // 2 (balance + candidate + 1/2)
    bool reaches;
    if (!exact.Root) {
        // balance (U - L) / L >= candidate + 1/2
        reaches = twiceBalance * (exact.Upper - exact.Lower) >= (2 * cpp_int(candidate) + 1) * exact.Lower;
    } else {
        // q >= (balance + candidate + 1/2) / balance, raised to the root's degree.
        reaches = exact.Upper * Power(twiceBalance, exact.Degree) >= exact.Lower * Power(twiceThreshold, exact.Degree);
    }
    return reaches ? candidate + 1 : candidate;
}

std::int64_t PeriodicRate::Payment(std::int64_t balanceCents, std::int32_t periods, PaymentRounding rounding) const {
    if (periods < 1) throw std::invalid_argument("a payment needs a period");
    const auto k = static_cast<std::uint32_t>(periods);
    if (IsZero()) {
        const std::int64_t n = periods;
        return rounding == PaymentRounding::Up ? (balanceCents + n - 1) / n : (2 * balanceCents + n) / (2 * n);
    }
    const Exact& exact = *exact_;

    // The sign of P - num/den: the narrow bracket, the fast one, then exactly.
    const PaymentBounds<PlanWideUnsigned> narrowBounds(exact.NarrowBracket, balanceCents, k);
    std::optional<PaymentBounds<Fast>> fastBounds;
    auto sign = [&](std::int64_t num, std::int64_t den) -> int {
        const int narrow = narrowBounds.Sign(static_cast<std::uint64_t>(num), static_cast<std::uint64_t>(den));
        if (narrow != 0) return narrow;
        if (!fastBounds) fastBounds.emplace(exact.FastBracket, balanceCents, k);
        const int fast = fastBounds->Sign(static_cast<std::uint64_t>(num), static_cast<std::uint64_t>(den));
        if (fast != 0) return fast;
        if (!exact.Root) {
            // balance (U - L) U^k against num/den L (U^k - L^k), both times den.
            const cpp_int upperPower = Power(exact.Upper, k);
            const cpp_int lhs = den * cpp_int(balanceCents) * (exact.Upper - exact.Lower) * upperPower;
            const cpp_int rhs = num * exact.Lower * (upperPower - Power(exact.Lower, k));
            return lhs > rhs ? 1 : lhs < rhs ? -1 : 0;
        }
        for (unsigned bits = 2 * kFastBits; bits <= kMostBits; bits *= 2) {
            const PaymentBounds<cpp_int> bounds(exact.MakeBracket(bits), balanceCents, k);
            if (const int wide = bounds.Sign(static_cast<std::uint64_t>(num), static_cast<std::uint64_t>(den)); wide != 0)
                return wide;
        }
        throw std::logic_error("a root rate's payment fell on a rounding boundary");
    };

    // A first guess from the bracket's lower rate; the exact signs below
    // move it to the rounded payment, so the guess only saves steps.
    const double rate = std::ldexp(static_cast<double>(exact.NarrowBracket.RateLow), -static_cast<int>(kNarrowBits));
    const double approximate =
        static_cast<double>(balanceCents) * rate / -std::expm1(-static_cast<double>(periods) * std::log1p(rate));
    std::int64_t payment = 0;
    if (std::isfinite(approximate) && approximate > 0 && approximate < static_cast<double>(balanceCents) * 4)
        payment = static_cast<std::int64_t>(std::llround(approximate));

    if (rounding == PaymentRounding::HalfUp) {
        // payment - 1/2 <= P < payment + 1/2
        for (;;) {
            if (sign(2 * payment + 1, 2) >= 0) {
                ++payment;
            } else if (payment > 0 && sign(2 * payment - 1, 2) < 0) {
                --payment;
            } else {
                return payment;
            }
        }
    }
    // payment - 1 < P <= payment
    if (payment < 1) payment = 1;
    for (;;) {
        if (sign(payment, 1) > 0) {
            ++payment;
        } else if (payment > 1 && sign(payment - 1, 1) <= 0) {
            --payment;
        } else {
            return payment;
        }
    }
}

}  // namespace quillaro
