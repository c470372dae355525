// The software extended type against the x87 unit, bit for bit: millions of
// random operations whose operands reach every magnitude, subnormals and
// exact ties, the decimal conversion against strtold, and whole schedules.
// Runs wherever long double is the x87 format, in either build.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "bit_cast.hpp"
#include "computation_generic.hpp"
#include "soft_extended.hpp"

namespace quillaro {
namespace {

// A million operations of each kind, also in the sanitized copy of the
// tests (about a second there).
constexpr int kOperationsPerKind = 1'000'000;

// One value in both forms. Make fills native by converting soft, so a check starts from equal
// operands and a difference found later lies in the operation, provided that this conversion keeps
// the bits.
struct Operand {
    SoftExtended soft;
    long double native;
};

// Prints the raw fields rather than a decimal value, so that two results one last bit apart, or +0
// and -0, stay distinguishable in a message. std::hex stays set on the stream and covers the
// significand too.
std::string Describe(const SoftExtended& value) {
    std::ostringstream text;
    text << (value.Negative() ? '-' : '+') << " exponent 0x" << std::hex << value.BiasedExponent()
         << " significand 0x" << value.Significand();
    return text.str();
}

class OperandSource {
public:
    // The seed is fixed by each test, so a failing run can be repeated with the same operands.
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    // bound must be at least 1. With 0, bound - 1 wraps to the largest 64-bit number and the draw
    // covers the whole range.
    std::uint64_t Below(std::uint64_t bound) { return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(random_); }

    // A significand with a random number of significant bits, so that sums
    // and products land exactly on ties as well as between them.
    std::uint64_t Significand() {
        std::uint64_t significand = Bits() | SoftExtended::kLeadingBit;
        if (Below(2) == 0) {
            // kept runs from 1 to 64, which holds the shift between 0 and 63; a shift by 64 would
            // be undefined. The leading bit survives every mask, and kept = 1 leaves nothing else,
            // a power of two.
            const int kept = 1 + static_cast<int>(Below(64));
            significand &= ~std::uint64_t{0} << (64 - kept);
        }
        return significand;
    }

    // Finite values over every class: ordinary, near 1, near the
    // subnormal boundary, subnormal, near overflow, zero.
    Operand Value() {
        const bool negative = Below(2) == 0;
        std::uint16_t exponent = 0;
        std::uint64_t significand = Significand();
        switch (Below(8)) {
            // Every normal exponent, 1 to 32766, is equally likely here. The narrower cases below
            // exist because such a draw seldom comes near 1 or near either end of the range.
            case 0: exponent = static_cast<std::uint16_t>(1 + Below(32766)); break;
            case 1:
            case 2:
            // Exponents 16343 to 16422, that is 2^-40 to 2^39. Three of the eight cases lead here,
            // so two independent operands are often close enough to overlap.
            case 3: exponent = static_cast<std::uint16_t>(16383 - 40 + Below(80)); break;
            case 4: exponent = static_cast<std::uint16_t>(1 + Below(80)); break;
            case 5:
                exponent = 0;
                // Shifting by 1 to 63 clears the leading bit, as exponent 0 needs for a subnormal,
                // but cannot shift out the highest set bit, so the value is not zero.
                significand >>= 1 + Below(63);
                break;
            case 6: exponent = static_cast<std::uint16_t>(32766 - Below(80)); break;
            default:
                // Zero comes up once in 32 draws and keeps the random sign, so -0 is drawn as
                // well. The other branch spans 2^-1100 to 2^1099, a little more than the range of
                // a double.
                if (Below(4) == 0) significand = 0, exponent = 0;
                else exponent = static_cast<std::uint16_t>(16383 - 1100 + Below(2200));
        }
        return Make(SoftExtended::FromFields(negative, exponent, significand));
    }

    // A second operand close in exponent to the first, so that additions
    // cancel, round at every distance, and tie.
    Operand Near(const Operand& first) {
        // The distance is -70 to 69 places, so the smaller operand can also lie wholly below the
        // 64-bit significand of the larger and act on the rounding alone.
        const int exponent = first.soft.BiasedExponent() + static_cast<int>(Below(140)) - 70;
        // Outside the normal exponents there is no near operand to build, and an independent one
        // is used. This is common when first is zero or subnormal, since its exponent field is 0.
        if (exponent < 1 || exponent > 32766) return Value();
        return Make(SoftExtended::FromFields(Below(2) == 0, static_cast<std::uint16_t>(exponent), Significand()));
    }

    static Operand Make(const SoftExtended& soft) { return {soft, static_cast<long double>(soft)}; }

private:
    std::mt19937_64 random_;
};

// Counts all differences but keeps the text of the first alone, so a broken operation gives one
// readable failure instead of a million.
struct Mismatches {
    int count = 0;
    std::string first;
    void Note(const std::string& what) {
        if (count++ == 0) first = what;
    }
};

void ExpectNone(const Mismatches& mismatches, const char* kind) {
    EXPECT_EQ(mismatches.count, 0) << kind << ", first difference: " << mismatches.first;
}

// operands names the operation; it is formed only for a difference.
template <class Operands>
void CheckSame(Mismatches& mismatches, const SoftExtended& soft, long double native, const Operands& operands) {
    // The native result is brought into the software form and compared by bits. Comparison with ==
    // would not do: +0 and -0 are equal under it, and a lost sign would pass.
    const SoftExtended expected(native);
    if (!soft.SameBits(expected))
        mismatches.Note(std::string(operands()) + ": soft " + Describe(soft) + ", x87 " + Describe(expected));
}

// Captures copies of both operands, so the returned function does not depend on the lifetime of
// the arguments. The text itself is formed when CheckSame calls it.
std::function<std::string()> Named(const char* operation, const SoftExtended& a, const SoftExtended& b) {
    return [=] { return Describe(a) + operation + Describe(b); };
}

class SoftExtendedAgainstX87 : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running. Elsewhere long double has another
    // precision or range, and bit equality with it would mean nothing.
    void SetUp() override {
        if (!kNativeExtendedIsX87) GTEST_SKIP() << "long double is not the x87 format here";
    }
};

using BinaryCheck = std::function<void(Mismatches&, const Operand&, const Operand&)>;

struct ArithmeticKind {
    const char* name;
    BinaryCheck check;
};

TEST_F(SoftExtendedAgainstX87, ArithmeticIsBitIdentical) {
    const ArithmeticKind kinds[] = {
        {"add", [](Mismatches& m, const Operand& a, const Operand& b) {
             CheckSame(m, a.soft + b.soft, a.native + b.native, [&] { return Describe(a.soft) + " + " + Describe(b.soft); });
         }},
        {"subtract", [](Mismatches& m, const Operand& a, const Operand& b) {
             CheckSame(m, a.soft - b.soft, a.native - b.native, [&] { return Describe(a.soft) + " - " + Describe(b.soft); });
         }},
        {"multiply", [](Mismatches& m, const Operand& a, const Operand& b) {
             CheckSame(m, a.soft * b.soft, a.native * b.native, [&] { return Describe(a.soft) + " * " + Describe(b.soft); });
         }},
        {"divide", [](Mismatches& m, const Operand& a, const Operand& b) {
             CheckSame(m, a.soft / b.soft, a.native / b.native, [&] { return Describe(a.soft) + " / " + Describe(b.soft); });
         }},
        {"compare", [](Mismatches& m, const Operand& a, const Operand& b) {
             // Each relation is compared on its own, so an error in one operator cannot hide
             // behind the others. IsZero has to agree with native == 0, which holds for -0 too.
             const bool same = (a.soft == b.soft) == (a.native == b.native) &&
                               (a.soft < b.soft) == (a.native < b.native) &&
                               (a.soft > b.soft) == (a.native > b.native) && a.soft.IsZero() == (a.native == 0);
             if (!same) m.Note(Describe(a.soft) + " <=> " + Describe(b.soft));
         }},
    };
    std::uint64_t seed = 1;
    for (const ArithmeticKind& kind : kinds) {
        // Each kind gets its own source, with seeds 1 to 5, so its operands do not depend on how
        // many draws the kinds before it made.
        OperandSource source(seed++);
        Mismatches mismatches;
        for (int i = 0; i < kOperationsPerKind; ++i) {
            const Operand a = source.Value();
            // Even rounds take a neighbour of a, where cancellation and ties happen; odd rounds
            // take an unrelated value, which exercises overflow, underflow and operands far apart.
            const Operand b = (i % 2 == 0) ? source.Near(a) : source.Value();
            kind.check(mismatches, a, b);
            if (i % 64 == 0) kind.check(mismatches, a, a);  // x - x, x / x, equal operands
        }
        ExpectNone(mismatches, kind.name);
    }
}

TEST_F(SoftExtendedAgainstX87, SpecialOperandsAgree) {
    // Infinity is the special exponent with the leading bit as the only significand bit; other
    // significand bits would make it a NaN.
    const SoftExtended infinity = SoftExtended::FromFields(false, SoftExtended::kSpecialExponent, SoftExtended::kLeadingBit);
    const SoftExtended values[] = {infinity, -infinity, SoftExtended(0), -SoftExtended(0), SoftExtended(1),
                                   SoftExtended(-3), SoftExtended::FromFields(false, 0, 1)};
    Mismatches mismatches;
    // All 49 ordered pairs go through four operations. Among them are infinity - infinity, 0 *
    // infinity, 0 / 0 and 1 / -0, which random finite operands reach rarely or not at all.
    for (const SoftExtended& x : values) {
        for (const SoftExtended& y : values) {
            const Operand a = OperandSource::Make(x), b = OperandSource::Make(y);
            CheckSame(mismatches, x + y, a.native + b.native, Named(" + ", x, y));
            CheckSame(mismatches, x - y, a.native - b.native, Named(" - ", x, y));
            CheckSame(mismatches, x * y, a.native * b.native, Named(" * ", x, y));
            CheckSame(mismatches, x / y, a.native / b.native, Named(" / ", x, y));
        }
    }
    ExpectNone(mismatches, "special operands");
}

TEST_F(SoftExtendedAgainstX87, IntegerConversionsAreExact) {
    OperandSource source(11);
    Mismatches mismatches32, mismatches64;
    for (int i = 0; i < kOperationsPerKind; ++i) {
        // Drawing the width first makes small and large integers equally common; plain 64-bit
        // draws would nearly all be huge. The shifts stay below 64 because bits is at least 1.
        const int bits = 1 + static_cast<int>(source.Below(64));
        const auto wide = static_cast<std::int64_t>(source.Bits() >> (64 - bits));
        // Widths of 32 and more all give a full 32-bit pattern, 33 draws in 64, and half of those
        // become negative in the cast. The wide value is negative only at the full width of 64.
        const auto narrow = static_cast<std::int32_t>(source.Bits() >> (64 - std::min(bits, 32)));
        CheckSame(mismatches64, SoftExtended(wide), static_cast<long double>(wide), [&] { return std::to_string(wide); });
        CheckSame(mismatches32, SoftExtended(narrow), static_cast<long double>(narrow),
                  [&] { return std::to_string(narrow); });
    }
    // The minimum is the awkward edge: its magnitude, 2^63, has no positive int64, so a conversion
    // that negates first in the signed type would overflow.
    for (const std::int64_t edge : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                    std::int64_t{0}, std::int64_t{-1}})
        CheckSame(mismatches64, SoftExtended(edge), static_cast<long double>(edge), [&] { return std::to_string(edge); });
    CheckSame(mismatches32, SoftExtended(std::numeric_limits<std::int32_t>::min()),
              static_cast<long double>(std::numeric_limits<std::int32_t>::min()), [] { return "int32 min"; });
    ExpectNone(mismatches64, "from int64");
    ExpectNone(mismatches32, "from int32");
}

TEST_F(SoftExtendedAgainstX87, DoubleConversionsAgree) {
    OperandSource source(12);
    Mismatches from, to;
    for (int i = 0; i < kOperationsPerKind; ++i) {
        // Every double bit pattern class: the exponent field drawn whole,
        // or near the subnormal end and the top.
        std::uint64_t bits = source.Bits();
        // The mask leaves the lowest exponent bit random: the field becomes 0 or 1, a subnormal or
        // one of the smallest normal doubles.
        if (i % 4 == 1) bits &= ~(std::uint64_t{0x7fe} << 52);
        // Here the field becomes 0x7fe or 0x7ff, so the value is one of the largest finite
        // doubles, or an infinity or NaN. The message therefore shows the bit pattern, not the
        // value.
        if (i % 4 == 2) bits |= std::uint64_t{0x7fe} << 52;
        const double value = quillaro::BitCast<double>(bits);
        CheckSame(from, SoftExtended(value), static_cast<long double>(value), [&] { return std::to_string(bits); });

        // Extended values around the double range: subnormal doubles,
        // overflow, and ties at the 53rd bit.
        SoftExtended wide = source.Value().soft;
        if (i % 2 == 0) {
            std::uint64_t significand = source.Significand();
            // A normal double drops the last 11 of the 64 significand bits. Setting these to 0x400
            // is exactly half a place, so the choice falls to the even neighbour; a subnormal
            // result drops more bits and is no tie.
            if (i % 8 == 0) significand = (significand & ~std::uint64_t{0x7ff}) | 0x400;
            const int exponent = 16383 + static_cast<int>(source.Below(2200)) - 1100;
            wide = SoftExtended::FromFields(source.Below(2) == 0, static_cast<std::uint16_t>(exponent), significand);
        }
        const double soft = static_cast<double>(wide);
        const double native = static_cast<double>(static_cast<long double>(wide));
        // Compared as bits so that a value too small for a double must become a zero with the
        // right sign.
        if (quillaro::BitCast<std::uint64_t>(soft) != quillaro::BitCast<std::uint64_t>(native))
            to.Note(Describe(wide) + " to double");
    }
    ExpectNone(from, "from double");
    ExpectNone(to, "to double");
}

// The decimal text of a random value, written so that it often lies exactly
// halfway between two extended values or a step beside such a point.
class DecimalSource {
public:
    explicit DecimalSource(std::uint64_t seed) : source_(seed) {}

    // Stands for the integer in digits times ten to powerOfTen: digits "125" with power -2 is
    // 1.25.
    struct Text {
        std::string digits;
        std::int64_t powerOfTen;
    };

    Text Next() {
        switch (source_.Below(4)) {
            case 0: return Tie();
            case 1: return Random(1 + static_cast<int>(source_.Below(25)), 30);
            case 2: return Random(1 + static_cast<int>(source_.Below(60)), 4960);
            default: return Random(1 + static_cast<int>(source_.Below(40)), 400);
        }
    }

    // Up to 4933 digits, to exercise the conversion with far more digits than a 64-bit significand
    // can hold.
    Text Long() { return Random(static_cast<int>(source_.Below(4933)) + 1, 4960); }

private:
    Text Random(int digitCount, std::int64_t powerRange) {
        std::string digits(static_cast<std::size_t>(digitCount), '0');
        for (auto& digit : digits) digit = static_cast<char>('0' + source_.Below(10));
        digits.front() = static_cast<char>('1' + source_.Below(9));
        // Subtracting digitCount makes the magnitude independent of the length: the value is 0.ddd
        // times 10^p, with p from -powerRange to powerRange - 1. A range of 4960 thus goes past
        // both the largest extended value, near 10^4932, and the smallest subnormal, near
        // 10^-4951.
        const std::int64_t power = static_cast<std::int64_t>(source_.Below(static_cast<std::uint64_t>(2 * powerRange))) -
                                   powerRange - digitCount;
        return {digits, power};
    }

    // (2m + 1) * 2^(k - 1) for a 64-bit m: exactly halfway between two
    // neighbouring extended values; as a decimal (2m + 1) * 5^j * 10^-j.
    Text Tie() {
        const SoftUInt128 odd = (static_cast<SoftUInt128>(source_.Significand()) << 1) | 1;
        // At most 26 fives: odd is below 2^65 and 5^26 below 2^61, so the product stays below
        // 2^126 and fits the 128 bits. One factor of 5 with power -1 halves odd exactly.
        const int fives = static_cast<int>(source_.Below(27));
        SoftUInt128 value = odd;
        for (int i = 0; i < fives; ++i) value *= 5;
        std::string digits;
        for (; value != 0; value /= 10) digits.insert(digits.begin(), static_cast<char>('0' + value % 10));
        // Often nudge the last digit or append one, just off the tie.
        switch (source_.Below(4)) {
            // The appended digit puts the text above the tie by a tenth or nine tenths of its
            // former last place, and the power drops by one to make room for it. A conversion that
            // ignores late digits would take it for a tie. Half of the draws stay exactly on the
            // tie.
            case 0: digits += '1'; return {digits, -fives - 1};
            case 1: digits += '9'; return {digits, -fives - 1};
            default: return {digits, -fives};
        }
    }

    OperandSource source_;
};

// A double of any class: normal at any magnitude, near 1, near the edges of
// the normal range, subnormal, zero; or one within 80 binary places of
// another, so that sums cancel and land on ties at 64 and at 53 bits.
double RandomDouble(OperandSource& source) {
    const std::uint64_t sign = source.Below(2) << 63;
    std::uint64_t fraction = source.Bits() & ((std::uint64_t{1} << 52) - 1);
    // Clears 0 to 52 low bits. A shift by 52 empties the fraction and leaves a power of two when
    // the field is not 0.
    if (source.Below(2) == 0) fraction &= ~std::uint64_t{0} << source.Below(53);
    std::uint64_t field = 0;
    switch (source.Below(6)) {
        case 0: field = 1 + source.Below(2046); break;
        case 1:
        case 2: field = 1023 - 30 + source.Below(60); break;
        case 3: field = source.Below(2) == 0 ? 1 + source.Below(60) : 2046 - source.Below(60); break;
        case 4: field = 0; break;
        // A zero of either sign. No case gives field 2047, so infinities and NaNs are not among
        // the operands.
        default: return quillaro::BitCast<double>(sign);
    }
    return quillaro::BitCast<double>(sign | (field << 52) | fraction);
}

double RandomDoubleNear(OperandSource& source, double first) {
    const auto firstField = static_cast<int>((quillaro::BitCast<std::uint64_t>(first) >> 52) & 0x7ff);
    // The second exponent is 0 to 79 below the first, so it needs a check at the lower end alone.
    // A zero or subnormal first has no exponent to step down from and gets an independent partner.
    const int field = firstField - static_cast<int>(source.Below(80));
    if (firstField == 0 || field < 1) return RandomDouble(source);
    std::uint64_t fraction = source.Bits() & ((std::uint64_t{1} << 52) - 1);
    if (source.Below(2) == 0) fraction &= ~std::uint64_t{0} << source.Below(53);
    return quillaro::BitCast<double>((source.Below(2) << 63) | (static_cast<std::uint64_t>(field) << 52) | fraction);
}

// The rows' steps on two doubles take a shortcut in the software type.
TEST_F(SoftExtendedAgainstX87, DoubleStepsAreBitIdentical) {
    OperandSource source(20261215);
    Mismatches products, sums, differences;
    auto note = [](Mismatches& m, double soft, double native, const char* operation, double a, double b) {
        // Signed zeros must match, while two NaNs count as equal whatever their sign and payload.
        if (quillaro::BitCast<std::uint64_t>(soft) != quillaro::BitCast<std::uint64_t>(native) &&
            !(std::isnan(soft) && std::isnan(native))) {
            std::ostringstream text;
            text << std::hexfloat << a << operation << b << ": soft " << soft << ", x87 " << native;
            m.Note(text.str());
        }
    };
    for (int i = 0; i < kOperationsPerKind; ++i) {
        const double a = RandomDouble(source);
        const double b = source.Below(2) == 0 ? RandomDouble(source) : RandomDoubleNear(source, a);
        const auto x = static_cast<long double>(a);
        const auto y = static_cast<long double>(b);
        // The x87 way rounds twice: x * y to 64 bits, then the cast to 53. The software shortcut
        // has to give this doubly rounded result, not the correctly rounded product.
        note(products, SoftExtended::DoubleProduct(a, b), static_cast<double>(x * y), " * ", a, b);
        note(sums, SoftExtended::DoubleSum(a, b), static_cast<double>(x + y), " + ", a, b);
        note(differences, SoftExtended::DoubleDifference(a, b), static_cast<double>(x - y), " - ", a, b);
    }
    ExpectNone(products, "double product");
    ExpectNone(sums, "double sum");
    ExpectNone(differences, "double difference");
}

// Ties made on purpose: half a place of the 64-bit significand, half a place
// of the double, and both at once, where rounding twice differs from
// rounding once.
TEST_F(SoftExtendedAgainstX87, DoubleStepsRoundTiesAsTheX87Does) {
    OperandSource source(7);
    Mismatches sums;
    for (int i = 0; i < 100'000; ++i) {
        const double fraction = std::ldexp(static_cast<double>(source.Below(std::uint64_t{1} << 52)), -52);
        // Below 2^52 the fraction is exact, so a is any double from 2^-100 up to 2^100, and ilogb
        // gives back the exponent used here.
        const double a = std::ldexp(1.0 + fraction, static_cast<int>(source.Below(200)) - 100);
        // For a in [1, 2) the last extended place is 2^-63 and the last double place 2^-52, so the
        // halves are 2^-64 and 2^-53.
        const double halfExtendedPlace = std::ldexp(1.0, std::ilogb(a) - 64);
        const double halfDoublePlace = std::ldexp(1.0, std::ilogb(a) - 53);
        // The fourth entry shows the double rounding. With a = 1 the sum is 1 + 2^-53 + 2^-64; the
        // first rounding is a tie that drops 2^-64, the second a tie that goes to the even 1.
        // Rounded once, it would be 1 + 2^-52.
        const double ties[] = {halfExtendedPlace, 3 * halfExtendedPlace, halfDoublePlace,
                               halfDoublePlace + halfExtendedPlace, halfDoublePlace - halfExtendedPlace};
        const double half = ties[source.Below(std::size(ties))];
        const double b = source.Below(2) == 0 ? half : -half;
        const double x87 = static_cast<double>(static_cast<long double>(a) + static_cast<long double>(b));
        const double soft = SoftExtended::DoubleSum(a, b);
        if (quillaro::BitCast<std::uint64_t>(soft) != quillaro::BitCast<std::uint64_t>(x87)) {
            std::ostringstream text;
            text << std::hexfloat << a << " + " << b << ": soft " << soft << ", x87 " << x87;
            sums.Note(text.str());
        }
    }
    ExpectNone(sums, "tied double sum");
}

TEST_F(SoftExtendedAgainstX87, DecimalConversionMatchesStrtold) {
    // Long texts are slow under the sanitizers; a tenth of them there.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kTexts = 20'000, kLongTexts = 50;
#else
    constexpr int kTexts = 200'000, kLongTexts = 500;
#endif
    DecimalSource source(13);
    Mismatches mismatches;
    auto compare = [&](const DecimalSource::Text& text, bool negative) {
        const std::string written = text.digits + "e" + std::to_string(text.powerOfTen);
        const long double native = std::strtold(written.c_str(), nullptr);
        // The sign is passed apart from the digits, so strtold reads the unsigned text and its
        // result is negated, which is exact and turns an underflowed 0 into -0. The message is cut
        // to 60 characters because the text can run to thousands.
        CheckSame(mismatches, SoftExtendedFromDecimal(negative, text.digits, text.powerOfTen),
                  negative ? -native : native, [&] { return (negative ? "-" : "") + written.substr(0, 60); });
    };
    for (int i = 0; i < kTexts; ++i) compare(source.Next(), i % 2 == 1);
    for (int i = 0; i < kLongTexts; ++i) compare(source.Long(), false);
    ExpectNone(mismatches, "decimal to extended");
}

// Amounts are compared by bits, so 0 and -0 count as different. The row counts are compared first,
// which keeps the indexing of b.Rows below in range.
bool SameSchedule(const AmortizationSchedule& a, const AmortizationSchedule& b) {
    auto same = [](double x, double y) { return quillaro::BitCast<std::uint64_t>(x) == quillaro::BitCast<std::uint64_t>(y); };
    if (a.Rows.size() != b.Rows.size() || !same(a.PaymentPerPeriod, b.PaymentPerPeriod) ||
        !same(a.TotalInterest, b.TotalInterest) || !same(a.TotalPrincipal, b.TotalPrincipal) ||
        a.TotalPeriods != b.TotalPeriods || a.PayOffDate != b.PayOffDate)
        return false;
    for (std::size_t i = 0; i < a.Rows.size(); ++i) {
        const ScheduleRow& x = a.Rows[i];
        const ScheduleRow& y = b.Rows[i];
        if (!same(x.InterestPart, y.InterestPart) || !same(x.PrincipalPart, y.PrincipalPart) ||
            !same(x.RemainingBalance, y.RemainingBalance) || x.PaymentDate != y.PaymentDate)
            return false;
    }
    return true;
}

TEST_F(SoftExtendedAgainstX87, WholeSchedulesAreBitIdentical) {
    constexpr int kEntries = 400;
    OperandSource source(14);
    int compared = 0;
    for (int i = 0; i < kEntries; ++i) {
        LoanTerms terms;
        // Amounts up to the largest currency amount, with every bit of the
        // significand in play, and some with the typed digits' rounding.
        const int exponent = static_cast<int>(source.Below(50)) - 14;
        const SoftExtended amount =
            SoftExtended::FromFields(i % 16 == 0, static_cast<std::uint16_t>(16383 + exponent), source.Significand());
        // Years and percent start at 1, because a zero in either makes the computation throw;
        // FailingSchedulesFailAlike covers those terms.
        terms.LengthYears = 1 + static_cast<std::int32_t>(source.Below(100));
        terms.InterestPercent = 1 + static_cast<std::int32_t>(source.Below(100));
        terms.PaymentsPerYear = source.Below(2) == 0 ? 12 : 1;
        terms.StartCalendarMonth = 1 + static_cast<std::int32_t>(source.Below(12));
        terms.StartCalendarYear = 2000 + static_cast<std::int32_t>(source.Below(40));
        // The type of the second argument selects the arithmetic. Both amounts come from the same
        // bits, so the schedules may differ only through the computation.
        const AmortizationSchedule native = ComputeScheduleIn(terms, static_cast<long double>(amount));
        const AmortizationSchedule soft = ComputeScheduleIn(terms, amount);
        EXPECT_TRUE(SameSchedule(native, soft)) << "amount " << Describe(amount) << ", " << terms.LengthYears
                                                << " years at " << terms.InterestPercent << " %, "
                                                << terms.PaymentsPerYear << " a year";
        compared += static_cast<int>(native.Rows.size());
    }
    // Two empty schedules would compare as equal; the total must exceed one row per loan on
    // average.
    EXPECT_GT(compared, kEntries);  // the rows were there to compare
}

TEST_F(SoftExtendedAgainstX87, FailingSchedulesFailAlike) {
    for (const auto& [years, percent] : {std::pair{0, 7}, std::pair{10, 0}, std::pair{0, 0}}) {
        LoanTerms terms;
        terms.LengthYears = years;
        terms.InterestPercent = percent;
        // Both kinds start with the same value and would match if neither call threw, hence the
        // ADD_FAILURE after each call.
        ArithmeticFailure::Kind nativeKind{}, softKind{};
        try {
            // The L suffix makes the amount a long double and so picks the native arithmetic.
            ComputeScheduleIn(terms, 150000.0L);
            ADD_FAILURE() << "no failure";
        } catch (const ArithmeticFailure& failure) {
            nativeKind = failure.kind();
        }
        try {
            ComputeScheduleIn(terms, SoftExtended(150000));
            ADD_FAILURE() << "no failure";
        } catch (const ArithmeticFailure& failure) {
            softKind = failure.kind();
        }
        EXPECT_EQ(nativeKind, softKind) << years << " years at " << percent << " %";
    }
}

}  // namespace
}  // namespace quillaro
