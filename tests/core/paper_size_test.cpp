// The paper size of the region: Letter or A4 from the millimetres glibc
// gives, and which locale variables decide it.
#include "paper_size.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "locale_variables.hpp"

namespace quillaro {
namespace {

// Decides between Letter and A4, first from bare millimetres, then from the locale that the
// environment names. Height comes before width, and only 279 by 216 gives Letter; swapped sides,
// other formats and zeros all give A4. The environment tests change variables of the whole
// process, so each goes through an object that puts the old values back when its scope ends.
TEST(PaperSizeFromMillimetres, LetterOnlyForLetter) {
    EXPECT_EQ(PaperSizeFromMillimetres(279, 216), PaperSize::Letter);
    EXPECT_EQ(PaperSizeFromMillimetres(297, 210), PaperSize::A4);
    EXPECT_EQ(PaperSizeFromMillimetres(216, 279), PaperSize::A4);  // height and width apart
    EXPECT_EQ(PaperSizeFromMillimetres(356, 216), PaperSize::A4);  // legal: not offered
    EXPECT_EQ(PaperSizeFromMillimetres(0, 0), PaperSize::A4);
}

// LC_ALL for the test's lifetime, put back afterwards.
class ScopedLocaleVariable {
public:
    explicit ScopedLocaleVariable(const char* value) {
        // Copied before setenv runs, since that call may invalidate the pointer from getenv. An
        // empty LC_ALL counts as unset when a locale is chosen, so an empty saved_ can stand for
        // both.
        if (const char* saved = std::getenv("LC_ALL")) saved_ = saved;
        setenv("LC_ALL", value, 1);
    }
    ~ScopedLocaleVariable() {
        if (saved_.empty())
            unsetenv("LC_ALL");
        else
            setenv("LC_ALL", saved_.c_str(), 1);
    }
    // A copy would restore the variable a second time, possibly over a value set in between.
    ScopedLocaleVariable(const ScopedLocaleVariable&) = delete;
    ScopedLocaleVariable& operator=(const ScopedLocaleVariable&) = delete;

private:
    std::string saved_;
};

// LC_ALL overrides the other locale variables, so they can keep whatever values they have here.
TEST(RegionalPaperSize, FollowsTheRegion) {
    const std::pair<const char*, PaperSize> regions[] = {
        {"en_US.UTF-8", PaperSize::Letter},
        {"en_CA.UTF-8", PaperSize::Letter},
        {"de_DE.UTF-8", PaperSize::A4},
        {"en_GB.UTF-8", PaperSize::A4},
        {"C", PaperSize::A4},
        {"xx_NOWHERE", PaperSize::A4},
    };
    for (const auto& [region, paper] : regions) {
        // Lives for one pass of the loop, so the old value is back before the next region is set.
        const ScopedLocaleVariable setting(region);
        EXPECT_EQ(RegionalPaperSize(), paper) << region;
    }
}

struct PaperEnvironmentCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> variables;  // all others unset
    PaperSize expected;
    const char* why;
};

void PrintTo(const PaperEnvironmentCase& c, std::ostream* os) {
    *os << c.name;
}

// Every locale variable unset but those of the case, the old ones put back.
class RegionalPaperSizeFrom : public ::testing::TestWithParam<PaperEnvironmentCase> {
private:
    // Constructed before the test body sets the case's variables and destroyed after it, so the
    // cases cannot affect each other. No reload is needed, as RegionalPaperSize is asked anew in
    // each test.
    ClearedLocaleVariables cleared_;
};

TEST_P(RegionalPaperSizeFrom, Variables) {
    for (const auto& [name, value] : GetParam().variables) setenv(name, value, 1);
    EXPECT_EQ(RegionalPaperSize(), GetParam().expected) << GetParam().why;
}

// The first variable that is set decides, in the order LC_ALL, LC_PAPER, LANG, and a locale that
// cannot be read does not pass the choice on: in PaperMissing, LANG names a Letter region, yet the
// result is A4. Unlike the regional formats, the paper does not suffer from a missing locale in
// another category.
const PaperEnvironmentCase kPaperEnvironments[] = {
    {"PaperAlone", {{"LC_PAPER", "en_US.UTF-8"}}, PaperSize::Letter, "LC_PAPER names the region's paper"},
    {"AnotherCategoryMissing",
     {{"LC_PAPER", "en_US.UTF-8"}, {"LC_TIME", "xx_XX.UTF-8"}},
     PaperSize::Letter,
     "a locale missing for the month names says nothing about the paper"},
    {"LangMissing",
     {{"LANG", "xx_XX.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}},
     PaperSize::Letter,
     "LANG stands only for the categories that have no variable of their own"},
    {"PaperOverLang",
     {{"LANG", "de_DE.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}},
     PaperSize::Letter,
     "LC_PAPER comes first"},
    {"LangWithoutPaper", {{"LANG", "en_US.UTF-8"}}, PaperSize::Letter, "LANG stands for LC_PAPER when it is unset"},
    {"AllOverPaper",
     {{"LC_ALL", "de_DE.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}},
     PaperSize::A4,
     "LC_ALL overrides every category"},
    {"PaperMissing",
     {{"LC_PAPER", "xx_XX.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     PaperSize::A4,
     "A4 when it cannot be read"},
};

INSTANTIATE_TEST_SUITE_P(Environments, RegionalPaperSizeFrom, ::testing::ValuesIn(kPaperEnvironments),
                         [](const ::testing::TestParamInfo<PaperEnvironmentCase>& info) {
                             // The case's name becomes part of the test's name, so it must be
                             // unique and free of spaces and hyphens.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quillaro
