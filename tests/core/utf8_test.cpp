// The one UTF-8 check that the JSON writer and the regional settings share:
// a malformed sequence must never pass, a well-formed one must never be cut;
// and the printable form of a text from outside.
#include "utf8.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace quillaro {
namespace {

// One row feeds four functions. The first sequence is 0 when the text is empty or starts
// malformed. The code point count is nullopt when anything in the text is malformed, and so also
// serves as the expected validity.
struct Utf8Case {
    const char* name;
    std::string text;
    std::size_t firstSequence;               // Utf8SequenceLength
    std::optional<std::size_t> codePoints;   // CountCodePoints
    std::size_t utf16Units;                  // Utf16Length, for well-formed texts
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the case name instead of raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

// The three measures differ by row: FourBytesBeyondTheBasicPlane is 4 bytes, 1 code point and 2
// UTF-16 units, a surrogate pair. TruncatedAtTheEnd has a first sequence of 1 for its "a" although
// the whole text is invalid, since that function judges only the start.
const Utf8Case kCases[] = {
    {"Empty", "", 0, 0, 0},
    {"Ascii", "Jan", 1, 3, 3},
    {"TwoBytes", "\xc3\xa4r", 2, 2, 2},
    {"ThreeBytesEuro", "\xe2\x82\xac", 3, 1, 1},
    {"FourBytesBeyondTheBasicPlane", "\xf0\x9f\x92\xb6", 4, 1, 2},
    {"LastCodePoint", "\xf4\x8f\xbf\xbf", 4, 1, 2},
    {"LoneContinuation", "\x80", 0, std::nullopt, 0},
    {"OverlongTwoByteLead", "\xc1\xbf", 0, std::nullopt, 0},
    {"OverlongThreeBytes", "\xe0\x9f\xbf", 0, std::nullopt, 0},
    {"OverlongFourBytes", "\xf0\x8f\xbf\xbf", 0, std::nullopt, 0},
    {"Surrogate", "\xed\xa0\x80", 0, std::nullopt, 0},
    {"PastTheLastCodePoint", "\xf4\x90\x80\x80", 0, std::nullopt, 0},
    {"NoLeadAtAll", "\xff", 0, std::nullopt, 0},
    {"TruncatedAtTheEnd", "a\xe2\x82", 1, std::nullopt, 0},
    {"ContinuationMissing", "\xe2\x28\xa1", 0, std::nullopt, 0},
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, SequencesCodePointsAndUtf16Units) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(Utf8SequenceLength(c.text), c.firstSequence);
    EXPECT_EQ(CountCodePoints(c.text), c.codePoints);
    EXPECT_EQ(IsValidUtf8(c.text), c.codePoints.has_value());
    // Malformed rows carry 0 units merely to fill the field; it is not an expected result.
    if (c.codePoints) {
        EXPECT_EQ(Utf16Length(c.text), c.utf16Units);
    }
}

// GoogleTest accepts only unique names of letters, digits and underscores here, so a case name
// can't contain blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PrintableCase {
    const char* name;
    std::string text;
    std::string printable;
};
void PrintTo(const PrintableCase& c, std::ostream* os) {
    *os << c.name;
}

class Printable : public ::testing::TestWithParam<PrintableCase> {};

// The validity check runs on the output, so it must hold for malformed input too.
TEST_P(Printable, IsWellFormedWithoutControlCharacters) {
    const std::string printable = PrintableText(GetParam().text);
    EXPECT_EQ(printable, GetParam().printable);
    EXPECT_TRUE(IsValidUtf8(printable));
}

const PrintableCase kPrintableCases[] = {
    {"PlainTextAsItIs", "--frobnicate", "--frobnicate"},
    {"WellFormedKept", "\xe2\x82\xac \xf0\x9f\x92\xb6 \xc2\xa0", "\xe2\x82\xac \xf0\x9f\x92\xb6 \xc2\xa0"},
    {"TerminalEscapeShown", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
    {"LineEndsShown", "a\r\nb\tc", "a\\x0d\\x0ab\\x09c"},
    {"DeleteShown", "\x7f", "\\x7f"},
    {"ControlSequenceIntroducerShown", "\xc2\x9b" "31m", "\\u009b31m"},
    {"InvalidBytesReplaced", "\xff\xfe" "a\xe2\x82", "\xef\xbf\xbd\xef\xbf\xbd" "a\xef\xbf\xbd\xef\xbf\xbd"},
    {"SurrogateReplacedByteByByte", "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    {"NulShown", std::string("a\0b", 3), "a\\x00b"},
    // Every bidirectional control, from U+061C to U+2069; its neighbours kept.
    {"RightToLeftOverrideShown",
     "a\xe2\x80\xae"
     "txt.exe",
     "a\\u202etxt.exe"},
    {"BidiControlsShown", "\xd8\x9c\xe2\x80\x8e\xe2\x80\x8f\xe2\x80\xaa\xe2\x80\xac\xe2\x81\xa6\xe2\x81\xa9",
     "\\u061c\\u200e\\u200f\\u202a\\u202c\\u2066\\u2069"},
    {"NeighboursOfBidiControlsKept", "\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xaa", "\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xaa"},
};

INSTANTIATE_TEST_SUITE_P(Texts, Printable, ::testing::ValuesIn(kPrintableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillaro
