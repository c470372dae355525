// The exact scientific conversion that the money texts rest on where the
// standard library has no floating-point to_chars, held against the
// library's own where it has one: the same digits, ties to even included.
#include "exact_scientific.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <version>

#include "bit_cast.hpp"

namespace quillaro {
namespace {

std::string Exact(double value, int precision) {
    char text[1100];
    char* const end = WriteScientific(text, text + sizeof text, value, precision);
    return end == nullptr ? std::string("(refused)") : std::string(text, end);
}

struct EdgeCase {
    const char* name;
    double value;
    const char* text;
};

const EdgeCase kEdges[] = {
    {"Zero", 0.0, "0.00000000000000000e+00"},
    {"NegativeZeroKeepsItsSign", -0.0, "-0.00000000000000000e+00"},
    {"LeastSubnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841246544e-324"},
    {"GreatestDouble", std::numeric_limits<double>::max(), "1.79769313486231571e+308"},
    {"CarryThroughEveryDigit", 9.999999999999999e22, "9.99999999999999916e+22"},
    // 1000000000000000.125 has 19 significant digits and ends in 5: a tie.
    {"TieRoundsToTheEvenDigit2", 1000000000000000.125, "1.00000000000000012e+15"},
    {"TieRoundsToTheEvenDigit8", 1000000000000000.375, "1.00000000000000038e+15"},
    {"Infinity", std::numeric_limits<double>::infinity(), "inf"},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-inf"},
};

class ExactScientificEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ExactScientificEdge, WritesTheExactDigits) {
    EXPECT_EQ(Exact(GetParam().value, 17), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactScientificEdge, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExactScientific, RefusesAPrecisionBeyondAThousandDigitsAndAShortBuffer) {
    EXPECT_EQ(Exact(1.0, 1001), "(refused)");
    char text[8];
    EXPECT_EQ(WriteScientific(text, text + sizeof text, 1.0, 17), nullptr);
}

// Random bit patterns cover every magnitude; the precisions cover the money
// texts' 17 and the short and long forms around it.
TEST(ExactScientific, AgreesWithTheLibrarysToChars) {
#if defined(__cpp_lib_to_chars)
    std::mt19937_64 bits(20240611);
    int compared = 0;
    for (int round = 0; round < 50000; ++round) {
        const double value = BitCast<double>(bits());
        if (value != value || value - value != 0) continue;  // NaN, infinities
        for (const int precision : {17, round % 41}) {
            char expected[1100];
            const auto written =
                std::to_chars(expected, expected + sizeof expected, value, std::chars_format::scientific, precision);
            ASSERT_EQ(written.ec, std::errc());
            ASSERT_EQ(Exact(value, precision), std::string(expected, written.ptr))
                << "bits " << BitCast<std::uint64_t>(value) << " precision " << precision;
            ++compared;
        }
    }
    EXPECT_GT(compared, 90000);
#else
    GTEST_SKIP() << "this standard library has no floating-point to_chars to compare with";
#endif
}

}  // namespace
}  // namespace quillaro
