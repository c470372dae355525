/*
 * Checks how typed text becomes a number in three ways: as a 32-bit integer, as currency counted
 * in ten-thousandths, and as an extended-precision float. Each table row gives a text with its
 * exact result or, for integers and currency, the demand that it fail. For those two the throwing
 * parser and the matching yes-or-no grammar check run on the same text and must agree, so a change
 * to one has to be made in the other. The float tests add rounding to the last bit, the sign of
 * zero and the limits of the range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "entry.hpp"
#include "grammar_checks.hpp"
#include "reference_data.hpp"

namespace quillaro {
namespace {

using namespace std::string_literals;

// The text is a std::string and not a char pointer, so that a row can hold an embedded NUL.
struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> value;  // nullopt: the text must fail
    const char* why;
};

class IntegerText : public ::testing::TestWithParam<IntegerCase> {};

// A missing value asks for failure, which must be a ConversionFailure; an exception of another
// type fails the test.
TEST_P(IntegerText, ConvertsOrFails) {
    const IntegerCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(ParseIntegerText(c.text), *c.value) << c.why;
        EXPECT_TRUE(IsIntegerText(c.text)) << c.why;
    } else {
        EXPECT_THROW(ParseIntegerText(c.text), ConversionFailure) << c.why;
        EXPECT_FALSE(IsIntegerText(c.text)) << c.why;
    }
}

// Leading blanks, one sign and a hex prefix may come before the digits, in that order, and nothing
// may follow them. "$64" is 6 * 16 + 4 = 100. Hex fills 32 bits and is then read as signed, so
// "$FFFFFFFF" is -1 where the decimal 2147483648 is out of range. The NUL row is written as two
// literals because "\00" would be a single octal escape. Case names are made from the last column,
// so its texts must differ within a suite.
INSTANTIATE_TEST_SUITE_P(
    Grammar, IntegerText,
    ::testing::Values(
        IntegerCase{"10", 10, "plain digits"}, IntegerCase{"010", 10, "leading zeros"},
        IntegerCase{"+10", 10, "plus sign"}, IntegerCase{"-10", -10, "minus sign"},
        IntegerCase{"   10", 10, "leading blanks"}, IntegerCase{"0", 0, "zero"},
        IntegerCase{"-0", 0, "negative zero"}, IntegerCase{"0000000000000000000000000042", 42, "many zeros"},
        IntegerCase{"2147483647", 2147483647, "largest"},
        IntegerCase{"-2147483648", std::numeric_limits<std::int32_t>::min(), "smallest"},
        IntegerCase{"2147483648", std::nullopt, "one above the largest"},
        IntegerCase{"-2147483649", std::nullopt, "one below the smallest"},
        IntegerCase{"99999999999", std::nullopt, "far out of range"},
        IntegerCase{"$64", 100, "dollar prefix"}, IntegerCase{"x64", 100, "x prefix"},
        IntegerCase{"X64", 100, "capital X prefix"}, IntegerCase{"0x64", 100, "zero x prefix"},
        IntegerCase{"0X64", 100, "zero capital X prefix"}, IntegerCase{"$aF", 175, "mixed-case hex digits"},
        IntegerCase{"-$10", -16, "negated hex"}, IntegerCase{" +x10", 16, "blanks and sign before hex"},
        IntegerCase{"$FFFFFFFF", -1, "32 bits read as two's complement"},
        IntegerCase{"-$FFFFFFFF", 1, "then negated"},
        IntegerCase{"$80000000", std::numeric_limits<std::int32_t>::min(), "lowest in hex"},
        IntegerCase{"-$80000000", std::numeric_limits<std::int32_t>::min(), "negating the lowest wraps"},
        IntegerCase{"$00000000FFFFFFFF", -1, "leading hex zeros do not count"},
        IntegerCase{"$100000000", std::nullopt, "nine significant hex digits"},
        IntegerCase{"", std::nullopt, "empty"}, IntegerCase{"   ", std::nullopt, "blanks alone"},
        IntegerCase{"+", std::nullopt, "sign alone"}, IntegerCase{"-", std::nullopt, "minus alone"},
        IntegerCase{"$", std::nullopt, "prefix alone"}, IntegerCase{"0x", std::nullopt, "0x alone"},
        IntegerCase{"-$", std::nullopt, "sign and prefix"}, IntegerCase{"10 ", std::nullopt, "trailing blank"},
        IntegerCase{"- 10", std::nullopt, "blank after the sign"}, IntegerCase{"+-1", std::nullopt, "two signs"},
        IntegerCase{"7.5", std::nullopt, "decimal point"}, IntegerCase{"7,5", std::nullopt, "comma"},
        IntegerCase{"7e0", std::nullopt, "exponent"}, IntegerCase{"7%", std::nullopt, "percent sign"},
        IntegerCase{"\t10", std::nullopt, "leading tab"}, IntegerCase{"10\t", std::nullopt, "trailing tab"},
        IntegerCase{"$G", std::nullopt, "not a hex digit"}, IntegerCase{"00x10", std::nullopt, "zero before 0x"},
        IntegerCase{"1\0"s "0", std::nullopt, "embedded NUL"},
        IntegerCase{"\xef\xbc\x91", std::nullopt, "full-width digit one"},
        IntegerCase{"\x80", std::nullopt, "high byte"}),
    [](const auto& info) { return testing::CaseName(info.param.why); });

// The count is the amount times 10000: "1.25" is expected as 12500. The mark is a string because a
// separator can take several bytes in UTF-8, and an empty one means that no fraction can be
// written.
struct DecimalCase {
    std::string text;
    std::string mark;
    std::optional<std::int64_t> count;  // nullopt: the text must fail
    const char* why;
};

class CurrencyText : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(CurrencyText, CountsTenThousandths) {
    const DecimalCase& c = GetParam();
    if (c.count) {
        EXPECT_EQ(ParseCurrencyText(c.text, c.mark), *c.count) << c.why;
        EXPECT_TRUE(IsCurrencyText(c.text, c.mark)) << c.why;
    } else {
        EXPECT_THROW(ParseCurrencyText(c.text, c.mark), ConversionFailure) << c.why;
        EXPECT_FALSE(IsCurrencyText(c.text, c.mark)) << c.why;
    }
}

// Halves go to the even count: 0.00015 is 1.5 units and 0.00025 is 2.5, and both give 2. The
// slightest digit beyond the tie tips it, which shows that rounding sees all the digits. The mark
// decides the meaning of "150,000": malformed with a point, 150 with a comma. The limits are those
// of a signed 64-bit count, and 922337203685477.58074 still fits because it is rounded before the
// check.
INSTANTIATE_TEST_SUITE_P(
    Grammar, CurrencyText,
    ::testing::Values(
        DecimalCase{"150000", ".", 1500000000, "plain"}, DecimalCase{"  150000  ", ".", 1500000000, "blanks around"},
        DecimalCase{"5", ".", 50000, "digit"}, DecimalCase{"5.", ".", 50000, "separator last"},
        DecimalCase{".5", ".", 5000, "separator first"}, DecimalCase{".", ".", 0, "separator alone"},
        DecimalCase{"-0", ".", 0, "negative zero"}, DecimalCase{"+1.25", ".", 12500, "plus sign"},
        DecimalCase{"1e3", ".", 10000000, "exponent"}, DecimalCase{"1.5E+3", ".", 15000000, "signed exponent"},
        DecimalCase{"5e", ".", 50000, "exponent without digits"}, DecimalCase{"5e+", ".", 50000, "exponent plus alone"},
        DecimalCase{"5e-", ".", 50000, "exponent minus alone"}, DecimalCase{".e7", ".", 0, "zero with exponent"},
        DecimalCase{"1e0499", ".", std::nullopt, "exponent read whole, then out of range"},
        DecimalCase{"1e-500", ".", 0, "tiny value counts zero"},
        DecimalCase{"1e-5000", ".", std::nullopt, "fifth exponent digit after 500"},
        DecimalCase{"1e-0499", ".", 0, "leading exponent zero"},
        DecimalCase{"150,000", ".", std::nullopt, "comma while the separator is a point"},
        DecimalCase{"150,000", ",", 1500000, "comma as separator"},
        DecimalCase{"1\xe2\x80\xaf" "5", "\xe2\x80\xaf", 15000, "multi-byte separator"},
        DecimalCase{"1.5", "", std::nullopt, "no separator: no fraction"},
        DecimalCase{"15", "", 150000, "no separator: whole digits"},
        DecimalCase{"1.2.3", ".", std::nullopt, "second separator"},
        DecimalCase{"$150000", ".", std::nullopt, "currency symbol"},
        DecimalCase{"150000 $", ".", std::nullopt, "trailing symbol"},
        DecimalCase{"(5)", ".", std::nullopt, "parentheses"}, DecimalCase{"0x10", ".", std::nullopt, "hex"},
        DecimalCase{"", ".", std::nullopt, "empty"}, DecimalCase{"   ", ".", std::nullopt, "blanks alone"},
        DecimalCase{"+", ".", std::nullopt, "sign alone"}, DecimalCase{"e5", ".", std::nullopt, "exponent alone"},
        DecimalCase{"- 5", ".", std::nullopt, "blank after sign"}, DecimalCase{"5 e3", ".", std::nullopt, "blank before e"},
        DecimalCase{"\t5", ".", std::nullopt, "leading tab"}, DecimalCase{"5\t", ".", std::nullopt, "trailing tab"},
        DecimalCase{"5\0"s, ".", std::nullopt, "embedded NUL"}, DecimalCase{"5\xa0", ".", std::nullopt, "high byte"},
        DecimalCase{"0.00005", ".", 0, "half a unit rounds to even zero"},
        DecimalCase{"0.00015", ".", 2, "half a unit rounds to even two"},
        DecimalCase{"0.00025", ".", 2, "half a unit rounds down to even"},
        DecimalCase{"0.000250000000000000000001", ".", 3, "just above the tie"},
        DecimalCase{"0.00006", ".", 1, "above half"}, DecimalCase{"-0.00005", ".", 0, "negative tie to zero"},
        DecimalCase{"-0.00006", ".", -1, "negative above half"},
        DecimalCase{"-0.0001", ".", -1, "negative unit"},
        DecimalCase{"1000.123456", ".", 10001235, "six decimals round"},
        DecimalCase{"922337203685477.5807", ".", std::numeric_limits<std::int64_t>::max(), "largest"},
        DecimalCase{"922337203685477.58074", ".", std::numeric_limits<std::int64_t>::max(), "rounds to largest"},
        DecimalCase{"922337203685477.5808", ".", std::nullopt, "one above the largest"},
        DecimalCase{"-922337203685477.5808", ".", std::numeric_limits<std::int64_t>::min(), "smallest"},
        DecimalCase{"-922337203685477.5809", ".", std::nullopt, "below the smallest"},
        DecimalCase{"1e15", ".", std::nullopt, "1e15 is beyond the range"},
        DecimalCase{"99999999999999999999e-20", ".", 10000, "twenty digits scaled down"},
        DecimalCase{"0.0000000000000000000000000000001e31", ".", 10000, "exponent undoes fraction"}),
    [](const auto& info) { return testing::CaseName(info.param.why); });

TEST(CurrencyText, DigitsBeyondTheLargestExtendedValueFailWhateverTheExponent) {
    // The largest finite extended value has 4933 digits starting 11897314953572317650.
    const std::string tooMany = "1" + std::string(4933, '0');
    EXPECT_THROW(ParseCurrencyText(tooMany + "e-5000", "."), ConversionFailure);
    // The value is only 0.1, yet it fails: the digits are limited as one whole number, before the
    // decimal point scales them down.
    EXPECT_THROW(ParseCurrencyText("0." + tooMany, "."), ConversionFailure);
    const std::string justBelow = "11897314953572317649" + std::string(4913, '0');
    // These 4933 digits stay just under the limit. The value is about 0.11897, or 1189.7 units,
    // which rounds to 1190; raising the twentieth digit from 7649 to 7651 is enough to fail.
    EXPECT_EQ(ParseCurrencyText("0." + justBelow, "."), 1190);
    const std::string justAbove = "11897314953572317651" + std::string(4913, '0');
    EXPECT_THROW(ParseCurrencyText("0." + justAbove, "."), ConversionFailure);
}

// The expected values use all 64 bits of an x87 significand, so they need a platform where long
// double is that wide.
struct FloatCase {
    std::string text;
    long double value;
    const char* why;
};

class FloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, RoundsCorrectlyToExtended) {
    const FloatCase& c = GetParam();
    const auto value = static_cast<long double>(ParseFloatText(c.text, "."));
    EXPECT_EQ(value, c.value) << c.why;
    // -0.0 == 0.0 holds, so the comparison above cannot see a lost minus sign.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.why;
}

// Above 2^64 the representable values are 2 apart. 2^64 + 1 lies halfway and goes down to the even
// 2^64; 2^64 + 3 is halfway too and goes up to the even 2^64 + 4. At the other end, 1e-4950
// becomes three of the smallest subnormal units, and 1e-4960 quietly becomes zero.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatText,
    ::testing::Values(
        FloatCase{"150000", 0x1.24f8p+17L, "integer"}, FloatCase{"-0", -0.0L, "negative zero keeps its sign"},
        FloatCase{".", 0.0L, "separator alone"}, FloatCase{"-0.00005", -0xd1b71758e219652cp-78L, "tiny negative"},
        FloatCase{"0.1", 0xcccccccccccccccdp-67L, "a tenth rounds up in the last place"},
        FloatCase{"1000.123456", 0xfa07e6b3fe9fadb0p-54L, "keeps every decimal"},
        FloatCase{"1.5E+3", 1500.0L, "exponent"},
        FloatCase{"922337203685477.5807", 0xd1b71758e219652ap-14L, "largest currency amount"},
        FloatCase{"1e-500", 0x833ada2003db9a80p-1724L, "tiny positive"},
        FloatCase{"1e-4960", 0.0L, "below the extended range"},
        FloatCase{"1e-4950", 0xc000000000000000p-16507L, "subnormal"},
        FloatCase{"0.5e1", 5.0L, "fraction and exponent together"},
        FloatCase{"18446744073709551617", 0x8000000000000000p+1L, "tie rounds to even"},
        FloatCase{"18446744073709551619", 0x8000000000000002p+1L, "above the tie rounds up"}),
    [](const auto& info) { return testing::CaseName(info.param.why); });

TEST(FloatText, MalformedTextsFailAsForCurrency) {
    // "1e-5000" fails for its exponent and not for its size: 1e-4960 above is just as far below
    // the range and yields zero.
    for (const char* text : {"", " ", "+", "e5", "- 5", "5 e3", "\t5", "5\t", "1.2.3", "$5", "0x10", "1e-5000"})
        EXPECT_THROW(ParseFloatText(text, "."), ConversionFailure) << '"' << text << '"';
}

TEST(FloatText, ValuesBeyondTheExtendedRangeFail) {
    // The largest extended value is about 1.19e4932, so one more power of ten is too much with
    // either sign. Too large a value throws, unlike one too small, which turns into zero.
    EXPECT_THROW(ParseFloatText("1e4933", "."), ConversionFailure);
    EXPECT_THROW(ParseFloatText("-1e4933", "."), ConversionFailure);
    EXPECT_NO_THROW(ParseFloatText("1e4932", "."));
}

}  // namespace
}  // namespace quillaro
