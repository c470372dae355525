// Regional formats: the mapping of glibc's settings onto LocaleFormats with
// its fallbacks, and the settings of real locales read from the environment.
#include <gtest/gtest.h>
#include <iconv.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "locale_formats.hpp"
#include "locale_variables.hpp"

namespace quillaro {
namespace {

// Follows regional settings from raw flags to finished formats. The first tests map the C
// library's currency flags to layout numbers, the next turn hand-made RegionalSettings into
// LocaleFormats with a fallback for each unusable field, and the last read real locales through
// environment variables. Those last tests share the process's environment and its stored formats,
// so their fixture clears the variables before each test and restores both afterwards.
struct PositiveFlagsCase {
    int symbolPrecedes;
    int separatedBySpace;
    int layout;
};

// Layouts 0 and 1 put the symbol before and after the amount without a space, 2 and 3 the same
// with one. Separation values 1 and 2 differ only in where the space stands relative to the sign,
// so a positive amount gets the same layout from both.
TEST(PositiveLayoutFromFlags, MapsEveryDefinedCombination) {
    const PositiveFlagsCase cases[] = {
        {1, 0, 0}, {0, 0, 1}, {1, 1, 2}, {1, 2, 2}, {0, 1, 3}, {0, 2, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositiveLayoutFromFlags(c.symbolPrecedes, c.separatedBySpace), c.layout)
            << c.symbolPrecedes << "," << c.separatedBySpace;
}

TEST(NegativeLayoutFromFlags, MapsEveryDefinedCombination) {
    // Rows (symbol precedes, separated by space); columns sign position 0..4.
    struct Row {
        int symbolPrecedes;
        int separatedBySpace;
        // The index is the C library's sign position: 0 parentheses, 1 before amount and symbol, 2
        // after both, 3 just before the symbol, 4 just after it.
        int layouts[5];
    };
    // Some positions coincide. With the symbol first, "before both" and "just before the symbol"
    // are the same place, so columns 1 and 3 agree (1 and 1, 9 and 9); with the symbol last,
    // columns 2 and 4 agree (7 and 7, 10 and 10).
    const Row rows[] = {
        {1, 0, {0, 1, 3, 1, 2}},     {1, 1, {14, 9, 11, 9, 12}}, {1, 2, {14, 9, 11, 9, 12}},
        {0, 0, {4, 5, 7, 6, 7}},     {0, 1, {15, 8, 10, 13, 10}}, {0, 2, {15, 8, 10, 13, 10}},
    };
    for (const Row& row : rows)
        for (int sign = 0; sign < 5; ++sign)
            EXPECT_EQ(NegativeLayoutFromFlags(row.symbolPrecedes, row.separatedBySpace, sign), row.layouts[sign])
                << row.symbolPrecedes << "," << row.separatedBySpace << " sign " << sign;
}

// CHAR_MAX is how the C library marks a flag as unspecified. The other bad values lie just outside
// the ranges: precedes 0 to 1, separation 0 to 2, sign position 0 to 4. The -1 is not a layout;
// LocaleFormatsFromSettings turns it into 0.
TEST(LayoutFromFlags, UnspecifiedOrOutOfRangeIsAFailedRead) {
    EXPECT_EQ(PositiveLayoutFromFlags(CHAR_MAX, 0), -1);
    EXPECT_EQ(PositiveLayoutFromFlags(1, -1), -1);
    EXPECT_EQ(PositiveLayoutFromFlags(2, 0), -1);
    EXPECT_EQ(NegativeLayoutFromFlags(1, 0, CHAR_MAX), -1);
    EXPECT_EQ(NegativeLayoutFromFlags(1, 3, 1), -1);
    EXPECT_EQ(NegativeLayoutFromFlags(-1, 0, 1), -1);
    EXPECT_EQ(NegativeLayoutFromFlags(0, 0, 5), -1);
}

// The settings that glibc gives for en_US.UTF-8.
RegionalSettings AmericanSettings() {
    RegionalSettings settings;
    settings.CurrencySymbol = "$";
    settings.PositiveSymbolPrecedes = 1;
    settings.PositiveSeparatedBySpace = 0;
    settings.NegativeSymbolPrecedes = 1;
    settings.NegativeSeparatedBySpace = 0;
    // With the symbol first and no space, sign position 1 selects negative layout 1 in the table
    // above.
    settings.NegativeSignPosition = 1;
    settings.ThousandsSeparator = ",";
    settings.RadixCharacter = ".";
    settings.MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    settings.DateFormat = "%m/%d/%Y";
    return settings;
}

TEST(LocaleFormatsFromSettings, TakesWellFormedSettingsAsTheyAre) {
    RegionalSettings settings = AmericanSettings();
    // The narrow no-break space takes three bytes in UTF-8 but is one character, so it must pass
    // as a separator.
    settings.ThousandsSeparator = "\u202F";
    settings.MonthAbbreviations[0] = "janv.";
    const LocaleFormats formats = LocaleFormatsFromSettings(settings);
    EXPECT_EQ(formats.CurrencySymbol, "$");
    EXPECT_EQ(formats.PositiveCurrencyLayout, 0);
    EXPECT_EQ(formats.NegativeCurrencyLayout, 1);
    EXPECT_EQ(formats.GroupSeparator, "\u202F");
    EXPECT_EQ(formats.DecimalMark, ".");
    EXPECT_EQ(formats.MonthAbbreviations[0], "janv.");
    EXPECT_EQ(formats.MonthAbbreviations[11], "Dec");
    EXPECT_EQ(formats.ShortDatePattern, "%m/%d/%Y");
}

// One setting is given to both fields because their fallbacks differ: a comma for the groups, a
// point for the decimals.
struct SeparatorSettingCase {
    const char* name;
    const char* setting;
    const char* groupSeparator;  // what a thousands separator setting gives
    const char* decimalMark;     // what the same radix setting gives
};
void PrintTo(const SeparatorSettingCase& c, std::ostream* os) { *os << c.name; }

// A setting is kept when it is empty or exactly one well-formed UTF-8 character; anything else
// falls back. The bytes C0 AE are an overlong point, so a lax decoder would also give "." as the
// decimal mark; it is the comma in the group column that shows the rejection.
const SeparatorSettingCase kSeparatorSettings[] = {
    {"OneAsciiCharacter", "'", "'", "'"},
    {"OneMultiByteCharacter", "\u00A0", "\u00A0", "\u00A0"},
    {"EmptyMeansNone", "", "", ""},
    {"TwoCharactersFallBack", "..", ",", "."},
    {"TwoCodePointsFallBack", "\u202F\u202F", ",", "."},
    {"TruncatedUtf8FallsBack", "\xE2\x80", ",", "."},
    {"OverlongUtf8FallsBack", "\xC0\xAE", ",", "."},
    {"Latin1ByteFallsBack", "\xA0", ",", "."},
};

class SeparatorSettings : public ::testing::TestWithParam<SeparatorSettingCase> {};

TEST_P(SeparatorSettings, GiveOneCharacterNoneOrTheFallback) {
    const SeparatorSettingCase& c = GetParam();
    RegionalSettings settings = AmericanSettings();
    settings.ThousandsSeparator = c.setting;
    settings.RadixCharacter = c.setting;
    const LocaleFormats formats = LocaleFormatsFromSettings(settings);
    EXPECT_EQ(formats.GroupSeparator, c.groupSeparator);
    EXPECT_EQ(formats.DecimalMark, c.decimalMark);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparatorSettings, ::testing::ValuesIn(kSeparatorSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleFormatsFromSettings, UnspecifiedLayoutsFallBackToZero) {
    RegionalSettings settings = AmericanSettings();
    settings.PositiveSymbolPrecedes = CHAR_MAX;
    // Without this change the negative layout would be 1, so the 0 expected below can come only
    // from the fallback.
    settings.NegativeSignPosition = -1;
    const LocaleFormats formats = LocaleFormatsFromSettings(settings);
    EXPECT_EQ(formats.PositiveCurrencyLayout, 0);
    EXPECT_EQ(formats.NegativeCurrencyLayout, 0);
}

// Each field falls back alone, and each month too: only May and June are replaced here. The
// symbol's fallback is no symbol at all, not the dollar, and the date's is a pattern in letters
// instead of percent codes.
TEST(LocaleFormatsFromSettings, EmptyOrMalformedTextsFallBack) {
    RegionalSettings settings = AmericanSettings();
    settings.CurrencySymbol = "\xFF";
    settings.MonthAbbreviations[4] = "";
    settings.MonthAbbreviations[5] = "\xFF";
    settings.DateFormat = "";
    const LocaleFormats formats = LocaleFormatsFromSettings(settings);
    EXPECT_EQ(formats.CurrencySymbol, "");
    EXPECT_EQ(formats.MonthAbbreviations[4], "May");
    EXPECT_EQ(formats.MonthAbbreviations[5], "Jun");
    EXPECT_EQ(formats.ShortDatePattern, "m/d/yy");
}

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnvironment : public ::testing::Test {
protected:
    // The order matters: the variables must be back before the reload, or the process's formats
    // would be read from the test's settings and leak into later tests.
    void TearDown() override {
        cleared_.reset();
        ReloadProcessLocaleFormats();
    }
    // The last argument makes setenv replace an existing value, so a test can set the same
    // variable twice.
    static void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    // Built together with the fixture, so the variables are already cleared when a test body
    // starts. It is optional so that TearDown can end it before the reload; a plain member would
    // live until the fixture's destructor, which runs after TearDown.
    std::optional<ClearedLocaleVariables> cleared_{std::in_place};
};

struct InstalledLocaleCase {
    const char* name;
    const char* locale;
    const char* symbol;
    int positiveLayout;
    int negativeLayout;
    const char* groupSeparator;
    const char* decimalMark;
    const char* january;
    const char* datePattern;
    const char* legacyCharset = nullptr;  // converted to UTF-8 by iconv
};
void PrintTo(const InstalledLocaleCase& c, std::ostream* os) { *os << c.name; }

// Whether glibc has a converter from this character set to UTF-8 here; a
// cross build's C library, run under an emulator, may come without them.
bool ConverterInstalled(const char* charset) {
    const iconv_t converter = iconv_open("UTF-8", charset);
    // iconv_open reports failure as -1 cast to its handle type, not as a null pointer.
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(converter);
    return true;
}

// The layouts can be checked against the tables above. German and French 3 and 8 put the symbol
// after the amount with a space and the sign in front; Japanese 0 and 2 put the symbol first and
// the sign between it and the amount. The space in the Japanese January belongs to the locale's
// own text and must be kept.
const InstalledLocaleCase kInstalledLocales[] = {
    {"American", "en_US.UTF-8", "$", 0, 1, ",", ".", "Jan", "%m/%d/%Y"},
    {"German", "de_DE.UTF-8", "€", 3, 8, ".", ",", "Jan", "%d.%m.%Y"},
    {"French", "fr_FR.UTF-8", "€", 3, 8, "\u202F", ",", "janv.", "%d/%m/%Y"},
    {"Japanese", "ja_JP.UTF-8", "￥", 0, 2, ",", ".", " 1月", "%Y年%m月%d日"},
    {"PlainUtf8", "C.UTF-8", "", 0, 0, "", ".", "Jan", "%m/%d/%y"},
    // A legacy character set: the euro sign arrives as one ISO-8859-15 byte
    // and must become UTF-8.
    {"GermanLatin9", "de_DE@euro", "€", 3, 8, ".", ",", "Jan", "%d.%m.%Y", "ISO-8859-15"},
};

// The parameter comes through WithParamInterface because TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class InstalledLocales : public LocaleEnvironment, public ::testing::WithParamInterface<InstalledLocaleCase> {};

TEST_P(InstalledLocales, AreReadFromTheEnvironment) {
    const InstalledLocaleCase& c = GetParam();
    if (c.legacyCharset != nullptr && !ConverterInstalled(c.legacyCharset))
        GTEST_SKIP() << "no converter from " << c.legacyCharset << " installed (glibc's gconv modules)";
    Set("LC_ALL", c.locale);
    const LocaleFormats formats = ReadLocaleFormatsFromEnvironment();
    EXPECT_EQ(formats.CurrencySymbol, c.symbol);
    EXPECT_EQ(formats.PositiveCurrencyLayout, c.positiveLayout);
    EXPECT_EQ(formats.NegativeCurrencyLayout, c.negativeLayout);
    EXPECT_EQ(formats.GroupSeparator, c.groupSeparator);
    EXPECT_EQ(formats.DecimalMark, c.decimalMark);
    EXPECT_EQ(formats.MonthAbbreviations[0], c.january);
    EXPECT_EQ(formats.ShortDatePattern, c.datePattern);
}

// The web edition's table is read by name; each entry must be what the
// program reads under LC_ALL of that name, whatever the environment holds.
TEST_P(InstalledLocales, AreReadByNameAsUnderLcAll) {
    const InstalledLocaleCase& c = GetParam();
    if (c.legacyCharset != nullptr && !ConverterInstalled(c.legacyCharset))
        GTEST_SKIP() << "no converter from " << c.legacyCharset << " installed (glibc's gconv modules)";
    // LANG names a locale that does not exist, so a read by name that consulted the environment
    // would not find its settings.
    Set("LANG", "xx_YY.UTF-8");
    const std::optional<RegionalSettings> settings = ReadRegionalSettings(c.locale);
    // An ASSERT, because the optional is dereferenced below.
    ASSERT_TRUE(settings.has_value());
    // Set only after the read by name, so that the first result cannot have come from LC_ALL.
    Set("LC_ALL", c.locale);
    EXPECT_EQ(LocaleFormatsFromSettings(*settings), ReadLocaleFormatsFromEnvironment());
    // Looks at the settings before the mapping: the symbol must already be UTF-8 at this stage,
    // also for the ISO-8859-15 locale.
    EXPECT_EQ(settings->CurrencySymbol, c.symbol);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstalledLocales, ::testing::ValuesIn(kInstalledLocales),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture has cleared the other variables, so LANG alone decides every category.
TEST_F(LocaleEnvironment, MissingLocaleGivesEveryFallback) {
    Set("LANG", "xx_YY.UTF-8");
    EXPECT_EQ(ReadLocaleFormatsFromEnvironment(), LocaleFormats{});
}

TEST_F(LocaleEnvironment, MissingNamedLocaleGivesNothing) {
    // A locale that may well exist, to show that the name asked for is not replaced by the
    // environment's.
    Set("LC_ALL", "de_DE.UTF-8");
    EXPECT_FALSE(ReadRegionalSettings("xx_YY.UTF-8").has_value());
}

// Reading is all or nothing: with LC_TIME unreadable, the German symbol and separators that LANG
// could supply are dropped too, so that no mixture of two regions appears.
TEST_F(LocaleEnvironment, OneMissingCategoryGivesEveryFallback) {
    Set("LANG", "de_DE.UTF-8");
    Set("LC_TIME", "xx_YY.UTF-8");
    EXPECT_EQ(ReadLocaleFormatsFromEnvironment(), LocaleFormats{});
}

// LC_NUMERIC is unset, so the separators come from the American LANG, while the euro and its
// layout come from LC_MONETARY and the month from LC_TIME.
TEST_F(LocaleEnvironment, EachCategoryComesFromItsOwnVariable) {
    Set("LANG", "en_US.UTF-8");
    Set("LC_MONETARY", "de_DE.UTF-8");
    Set("LC_TIME", "fr_FR.UTF-8");
    const LocaleFormats formats = ReadLocaleFormatsFromEnvironment();
    EXPECT_EQ(formats.CurrencySymbol, "€");
    EXPECT_EQ(formats.PositiveCurrencyLayout, 3);
    EXPECT_EQ(formats.DecimalMark, ".");
    EXPECT_EQ(formats.GroupSeparator, ",");
    EXPECT_EQ(formats.MonthAbbreviations[1], "févr.");
}

TEST_F(LocaleEnvironment, LcAllOverridesTheCategories) {
    Set("LC_NUMERIC", "de_DE.UTF-8");
    Set("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(ReadLocaleFormatsFromEnvironment().DecimalMark, ".");
}

TEST_F(LocaleEnvironment, ReloadReadsEveryFieldAgain) {
    Set("LC_ALL", "en_US.UTF-8");
    ReloadProcessLocaleFormats();
    // This writes into the formats that the whole process shares; the second reload must replace
    // the edited pattern as well as the fields nobody touched.
    ProcessLocaleFormats().ShortDatePattern = "mmm, yyyy";
    EXPECT_EQ(ProcessLocaleFormats().DecimalMark, ".");

    Set("LC_ALL", "de_DE.UTF-8");
    ReloadProcessLocaleFormats();
    EXPECT_EQ(ProcessLocaleFormats().DecimalMark, ",");
    EXPECT_EQ(ProcessLocaleFormats().CurrencySymbol, "€");
    EXPECT_EQ(ProcessLocaleFormats().ShortDatePattern, "%d.%m.%Y");
}

TEST_F(LocaleEnvironment, ReadingLeavesTheGlobalLocaleAlone) {
    Set("LC_ALL", "de_DE.UTF-8");
    // Copied into a string because a later setlocale call may overwrite the text its pointer
    // refers to.
    const std::string before = setlocale(LC_ALL, nullptr);
    ReadLocaleFormatsFromEnvironment();
    EXPECT_EQ(setlocale(LC_ALL, nullptr), before);
}

}  // namespace
}  // namespace quillaro
