// The JSON pieces that every record is made of: strings that stay valid JSON
// whatever bytes a message quotes, and numbers that read back exactly.
#include "json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Runs tables of strings and numbers through the two append functions and compares the JSON text
// exactly. Strings go in as raw bytes and must come out quoted, escaped and in valid UTF-8. Finite
// numbers are also parsed back, so that the text is held against the value itself and not only
// against the table. The text here is a std::string because one case holds a null byte.
struct StringCase {
    const char* name;
    std::string text;
    std::string json;
};
void PrintTo(const StringCase& c, std::ostream* os) {
    *os << c.name;
}

const StringCase kStrings[] = {
    {"Plain", "Loan amount is not valid.", R"("Loan amount is not valid.")"},
    {"QuoteAndBackslash", R"(say "a\b")", R"("say \"a\\b\"")"},
    {"ControlCharacters", std::string("tab\tline\nnul\0end", 16), R"("tab\u0009line\u000anul\u0000end")"},
    {"Delete", "\x7f", R"("\u007f")"},
    {"EuroAndNoBreakSpace", "1.234,56\xc2\xa0\xe2\x82\xac", "\"1.234,56\xc2\xa0\xe2\x82\xac\""},
    {"FourByteCharacter", "\xf0\x9f\x92\xb6", "\"\xf0\x9f\x92\xb6\""},
    {"LoneContinuationByte", "a\x80z", R"("a\ufffdz")"},
    {"TruncatedSequence", "a\xe2\x82", R"("a\ufffd\ufffd")"},
    {"OverlongSlash", "\xc0\xaf", R"("\ufffd\ufffd")"},
    {"Surrogate", "\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
    {"PastTheLastCodePoint", "\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
};

class JsonString : public ::testing::TestWithParam<StringCase> {};

TEST_P(JsonString, IsEscapedAndValidUtf8) {
    std::string out;
    quillaro::AppendJsonString(out, GetParam().text);
    EXPECT_EQ(out, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonString, ::testing::ValuesIn(kStrings),
                         [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    double value;
    const char* json;
};
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

// Plain digits run from a millionth up to, but not including, 1e21; outside that range the
// exponent form takes over, with a plus sign when it is positive. Infinity and NaN have no JSON
// number and become null.
const NumberCase kNumbers[] = {
    {"Integral", 150000.0, "150000"},
    {"ShortestNotSeventeenDigits", 0x1.b580000000000p+9, "875"},
    {"NeedsSeventeenDigits", 0x1.d4bff9de5feb4p+16, "119999.97604941839"},
    {"TheResidueOfALastBalance", 0x1.0p-40, "9.094947017729282e-13"},
    {"NegativeZeroKeepsItsSign", -0.0, "-0"},
    {"Zero", 0.0, "0"},
    {"RoundHundredThousandWithoutExponent", 100000.0, "100000"},
    {"NegativeIntegral", -2500.0, "-2500"},
    {"Fraction", 0x1.c9a3e0p+10, "1830.560546875"},
    {"LastPlainBeforeTwentyOneDigits", 1e20, "100000000000000000000"},
    {"ExponentFromTwentyOneDigits", 1e21, "1e+21"},
    {"ExponentWithFraction", 1.5e300, "1.5e+300"},
    {"SmallestPlainFraction", 1e-6, "0.000001"},
    {"PlainFractionWithDigits", 0.000123, "0.000123"},
    {"ExponentBelowAMillionth", 1.5e-7, "1.5e-7"},
    {"SmallestSubnormal", 0x0.0000000000001p-1022, "5e-324"},
    {"Largest", 0x1.fffffffffffffp+1023, "1.7976931348623157e+308"},
    {"Infinity", std::numeric_limits<double>::infinity(), "null"},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), "null"},
};

class JsonNumber : public ::testing::TestWithParam<NumberCase> {};

// The exact text pins the format, and reading it back catches a wrong digit that the table itself
// might hold.
TEST_P(JsonNumber, IsTheShortestTextThatReadsBack) {
    const NumberCase& c = GetParam();
    std::string out;
    quillaro::AppendJsonNumber(out, c.value);
    EXPECT_EQ(out, c.json);
    // The cases that give null end here, since from_chars would find no number in that text and
    // leave back at 0.
    if (out == "null") return;
    double back = 0;
    std::from_chars(out.data(), out.data() + out.size(), back);
    // The bits are compared because == holds 0 and -0 equal and would not notice a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(c.value));
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonNumber, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
