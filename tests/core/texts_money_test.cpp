// Money texts: the cut to eight significant digits and two decimals, the
// scientific form, grouping and every currency layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>
#include <ostream>
#include <string>

#include "exact_scientific.hpp"
#include "reference_data.hpp"
#include "texts.hpp"

namespace quillaro {
namespace {

using testing::SettingsA;
using testing::SettingsB;

struct MoneyCase {
    const char* name;
    double value;
    const char* underA;
    const char* underB;
};
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }

const MoneyCase kMoneyCases[] = {
    {"Zero", 0.0, "$0.00", "0,00 €"},
    {"NegativeZeroHasNoSign", -0.0, "$0.00", "0,00 €"},
    {"DefaultPayment", 1741.6271882793608, "$1,741.63", "1.741,63 €"},
    {"TieGoesAwayFromZero", 0.125, "$0.13", "0,13 €"},
    {"NegativeTieGoesAwayFromZero", -0.125, "($0.13)", "-0,13 €"},
    {"BelowHalfCentIsZero", 0.004, "$0.00", "0,00 €"},
    {"NegativeBelowHalfCentLosesSign", -0.004, "$0.00", "0,00 €"},
    {"NegativeAboveHalfCentKeepsSign", -0.006, "($0.01)", "-0,01 €"},
    {"StoredJustBelowMidpointRoundsDown", 0.015, "$0.01", "0,01 €"},
    {"ThreeDigitsBeforeGrouping", 999.0, "$999.00", "999,00 €"},
    {"NegativeGrouped", -1234.5, "($1,234.50)", "-1.234,50 €"},
    {"CarryAddsAGroup", 999999.996, "$1,000,000.00", "1.000.000,00 €"},
    {"MillionsRoundToTenths", 1234567.891, "$1,234,567.90", "1.234.567,90 €"},
    {"TenMillionsRoundToUnits", 12345678.9, "$12,345,679.00", "12.345.679,00 €"},
    {"CarryIntoScientificForm", 99999999.996, "1E08", "1E08"},
    {"ScientificForm", 123456789.0, "1.2345679E08", "1,2345679E08"},
    {"NegativeScientificForm", -123456789.0, "-1.2345679E08", "-1,2345679E08"},
    {"ScientificTrailingZerosDropped", 75000000000000.0, "7.5E13", "7,5E13"},
    {"ThreeDigitExponent", std::numeric_limits<double>::max(), "1.7976931E308", "1,7976931E308"},
    {"MonthlyResidueIsZero", 27 * 0x1p-38, "$0.00", "0,00 €"},
    {"AnnualNegativeResidueIsZero", -7 * 0x1p-38, "$0.00", "0,00 €"},
    {"HalfCentFromBelowBecomesCent", 0.005, "$0.01", "0,01 €"},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "$0.00", "0,00 €"},
};

// WriteMoneyText's text, checked to stay within the room it asks for: the
// bytes after that room are left as they were.
std::string WrittenMoneyText(double value, const LocaleFormats& formats) {
    const std::size_t room = MoneyTextRoom(formats);
    std::string buffer(room + 8, '#');
    const char* end = WriteMoneyText(buffer.data(), value, formats);
    const auto length = static_cast<std::size_t>(end - buffer.data());
    EXPECT_LE(length, room) << value;
    EXPECT_EQ(buffer.substr(room), std::string(8, '#')) << value;
    return buffer.substr(0, length);
}

class MoneyTextTable : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextTable, UnderBothSettings) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(FormatMoneyText(c.value, SettingsA()), c.underA);
    EXPECT_EQ(FormatMoneyText(c.value, SettingsB()), c.underB);
    EXPECT_EQ(WrittenMoneyText(c.value, SettingsA()), c.underA);
    EXPECT_EQ(WrittenMoneyText(c.value, SettingsB()), c.underB);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyTextTable, ::testing::ValuesIn(kMoneyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyText, MatchesEveryReferenceText) {
    const LocaleFormats settingsA = SettingsA();
    const LocaleFormats settingsB = SettingsB();
    const auto records = testing::ReadReferenceTable("money_texts.tsv");
    ASSERT_GT(records.size(), 400u);
    for (const auto& record : records) {
        ASSERT_EQ(record.size(), 4u);
        const double value = testing::HexDouble(record[0]);
        EXPECT_EQ(FormatMoneyText(value, settingsA), record[2]) << record[0] << " " << record[1];
        EXPECT_EQ(FormatMoneyText(value, settingsB), record[3]) << record[0] << " " << record[1];
    }
}

// The text a count of cents must give under settings A, built with integer
// arithmetic only.
std::string CentsText(std::int64_t cents) {
    std::string whole = std::to_string(cents / 100);
    for (int position = static_cast<int>(whole.size()) - 3; position > 0; position -= 3)
        whole.insert(static_cast<std::size_t>(position), ",");
    const std::int64_t fraction = cents % 100;
    return "$" + whole + "." + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

// Below a million every amount rounds to whole cents; the double nearest to a
// number of cents lies far closer to it than half a cent, so it must show
// exactly that number, carries across "999" included.
TEST(MoneyText, NearestDoubleOfCentsShowsThoseCentsOverManyAmounts) {
    const LocaleFormats settingsA = SettingsA();
    std::mt19937_64 generator(20261215);
    std::uniform_int_distribution<std::int64_t> anyCents(0, 99'999'999);
    for (int draw = 0; draw < 200'000; ++draw) {
        const std::int64_t cents = anyCents(generator);
        const double value = static_cast<double>(cents) / 100.0;
        ASSERT_EQ(FormatMoneyText(value, settingsA), CentsText(cents)) << cents;
    }
    for (const std::int64_t cents : {999LL, 99'999LL, 100'000LL, 99'999'999LL, 1LL, 10LL})
        EXPECT_EQ(FormatMoneyText(static_cast<double>(cents) / 100.0, settingsA), CentsText(cents)) << cents;
}

struct LayoutCase {
    int layout;
    const char* text;
};

// 1.1 in every layout, symbol "$": the table of the regional layouts.
const LayoutCase kPositiveLayouts[] = {{0, "$1.10"}, {1, "1.10$"}, {2, "$ 1.10"}, {3, "1.10 $"}};
const LayoutCase kNegativeLayouts[] = {
    {0, "($1.10)"},  {1, "-$1.10"},  {2, "$-1.10"},  {3, "$1.10-"},   {4, "(1.10$)"},   {5, "-1.10$"},
    {6, "1.10-$"},   {7, "1.10$-"},  {8, "-1.10 $"}, {9, "-$ 1.10"},  {10, "1.10 $-"},  {11, "$ 1.10-"},
    {12, "$ -1.10"}, {13, "1.10- $"}, {14, "($ 1.10)"}, {15, "(1.10 $)"},
};

TEST(MoneyText, EveryPositiveLayout) {
    for (const LayoutCase& c : kPositiveLayouts) {
        LocaleFormats formats = SettingsA();
        formats.PositiveCurrencyLayout = c.layout;
        EXPECT_EQ(FormatMoneyText(1.1, formats), c.text) << "layout " << c.layout;
    }
}

TEST(MoneyText, EveryNegativeLayout) {
    for (const LayoutCase& c : kNegativeLayouts) {
        LocaleFormats formats = SettingsA();
        formats.NegativeCurrencyLayout = c.layout;
        EXPECT_EQ(FormatMoneyText(-1.1, formats), c.text) << "layout " << c.layout;
    }
}

TEST(MoneyText, LayoutNumbersBeyondTheRangeCountAsTheLast) {
    LocaleFormats formats = SettingsA();
    formats.PositiveCurrencyLayout = 7;
    formats.NegativeCurrencyLayout = 40;
    EXPECT_EQ(FormatMoneyText(1.1, formats), "1.10 $");
    EXPECT_EQ(FormatMoneyText(-1.1, formats), "(1.10 $)");
}

TEST(MoneyText, ScientificFormIgnoresSymbolLayoutAndGrouping) {
    LocaleFormats formats = SettingsB();
    formats.NegativeCurrencyLayout = 0;
    EXPECT_EQ(FormatMoneyText(-250000000.0, formats), "-2,5E08");
}

struct SeparatorCase {
    const char* name;
    const char* groupSeparator;
    const char* decimalMark;
    const char* symbol;
    const char* expected;
};
void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

const SeparatorCase kSeparatorCases[] = {
    {"NarrowNoBreakSpaceGroups", "\u202F", ",", "€", "€1\u202F234\u202F567,90"},
    {"NoGroupSeparator", "", ".", "$", "$1234567.90"},
    {"NoDecimalMark", ",", "", "$", "$1,234,56790"},
    {"EmptySymbol", ",", ".", "", "1,234,567.90"},
    {"LongSymbol", ",", ".", "CHF", "CHF1,234,567.90"},
};

class MoneyTextSeparators : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(MoneyTextSeparators, AreWrittenAsGiven) {
    const SeparatorCase& c = GetParam();
    LocaleFormats formats;
    formats.GroupSeparator = c.groupSeparator;
    formats.DecimalMark = c.decimalMark;
    formats.CurrencySymbol = c.symbol;
    EXPECT_EQ(FormatMoneyText(1234567.891, formats), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyTextSeparators, ::testing::ValuesIn(kSeparatorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyText, NonFiniteValues) {
    const LocaleFormats formats = SettingsA();
    EXPECT_EQ(FormatMoneyText(std::numeric_limits<double>::infinity(), formats), "INF");
    EXPECT_EQ(FormatMoneyText(-std::numeric_limits<double>::infinity(), formats), "-INF");
    EXPECT_EQ(FormatMoneyText(std::numeric_limits<double>::quiet_NaN(), formats), "NAN");
    EXPECT_EQ(FormatMoneyText(-std::numeric_limits<double>::quiet_NaN(), formats), "NAN");
    EXPECT_EQ(WrittenMoneyText(-std::numeric_limits<double>::infinity(), formats), "-INF");
    EXPECT_EQ(WrittenMoneyText(std::numeric_limits<double>::quiet_NaN(), formats), "NAN");
}

// The longest texts of the widest layout, with long separators and symbol,
// fill the writer's room without passing it.
TEST(MoneyText, WriterStaysWithinItsRoom) {
    LocaleFormats formats;
    formats.CurrencySymbol = "\xe2\x82\xac\xe2\x82\xac";
    formats.GroupSeparator = "\xe2\x80\xaf";
    formats.DecimalMark = "\xd9\xab";
    formats.PositiveCurrencyLayout = 3;
    formats.NegativeCurrencyLayout = 15;
    for (const double value : {-99999999.99, 99999999.99, -12345678.9, -123456789.0, -1.2345678e-300,
                               -std::numeric_limits<double>::max(), -0.005})
        EXPECT_EQ(WrittenMoneyText(value, formats), FormatMoneyText(value, formats));
}

// The cut as the digits decide it, written again here as the oracle: the
// 18 significant digits of the exact double (std::to_chars, or the core's
// own exact conversion where the library lacks it), cut at the
// cents and rounded half up on the first dropped digit; for magnitudes
// below 999,999.99, whose texts keep exactly two decimals.
std::string CentsByTheDigits(double magnitude) {
    char text[40];
    ScientificChars(text, text + sizeof text, magnitude, 17);
    std::string digits(1, text[0]);
    digits.append(text + 2, text + 19);  // d.ddddddddddddddddde±XX
    const int exponent = (text[20] == '-' ? -1 : 1) * ((text[21] - '0') * 10 + (text[22] - '0'));
    const int kept = exponent + 3;  // digits down to the cents
    std::uint64_t cents = 0;
    for (int position = 0; position < kept; ++position) cents = cents * 10 + static_cast<std::uint64_t>(digits[position] - '0');
    if (kept >= 0 && digits[static_cast<std::size_t>(kept)] >= '5') ++cents;
    std::string integer = std::to_string(cents / 100);
    for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3) integer.insert(static_cast<std::size_t>(at), ",");
    const unsigned decimals = static_cast<unsigned>(cents % 100);
    return integer + "." + static_cast<char>('0' + decimals / 10) + static_cast<char>('0' + decimals % 10);
}

// The usual amounts take a shorter way to their cents than the digits; both
// must give the same text, above all next to a half cent.
TEST(MoneyText, CentsAgreeWithTheDigitsOverWholeRangeAndNextToHalfCents) {
    const LocaleFormats plain;  // no symbol, "," and "."
    std::mt19937_64 random(20261216);
    std::vector<double> magnitudes;
    std::uniform_int_distribution<int> binaryExponent(-13, 19);
    std::uniform_int_distribution<std::uint64_t> fraction(0, (std::uint64_t{1} << 52) - 1);
    for (int sample = 0; sample < 200000; ++sample)
        magnitudes.push_back(std::ldexp(1 + std::ldexp(static_cast<double>(fraction(random)), -52), binaryExponent(random)));
    std::uniform_int_distribution<std::uint64_t> cents(0, 99999998);
    for (int sample = 0; sample < 100000; ++sample) {
        double near = static_cast<double>(2 * cents(random) + 1) / 200;  // the double nearest a half cent
        for (int step = 0; step < 3; ++step) near = std::nextafter(near, 0.0);
        for (int step = 0; step < 7; ++step, near = std::nextafter(near, 1e9)) magnitudes.push_back(near);
    }
    int compared = 0;
    for (const double magnitude : magnitudes) {
        if (magnitude >= 999999.99) continue;
        ASSERT_EQ(FormatMoneyText(magnitude, plain), CentsByTheDigits(magnitude)) << std::hexfloat << magnitude;
        ++compared;
    }
    EXPECT_GT(compared, 800000);
}

}  // namespace
}  // namespace quillaro
