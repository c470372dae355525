// The user's regional formats that the schedule texts and the amount grammar
// read: separators, currency symbol and layouts, month names, date pattern.
// They come from the environment (LC_ALL, LC_MONETARY / LC_NUMERIC / LC_TIME,
// LANG) through a glibc locale object of their own; the process-global locale,
// which Qt sets at start-up, is neither read nor changed.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace quillaro {

// All texts are UTF-8. A default-constructed record holds the fallback of
// every field, which is what a failed read gives.
struct LocaleFormats {
    // One code point as its UTF-8 bytes, or empty for none (nothing written).
    std::string DecimalMark = ".";
    std::string GroupSeparator = ",";
    std::string CurrencySymbol;      // may be empty
    int PositiveCurrencyLayout = 0;  // 0..3; above 3 counts as 3
    int NegativeCurrencyLayout = 0;  // 0..15; above 15 counts as 15
    std::array<std::string, 12> MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // As read at first; every month text stores "mmm, yyyy" here before it
    // formats, and it stays until the next read.
    std::string ShortDatePattern = "m/d/yy";

    friend bool operator==(const LocaleFormats&, const LocaleFormats&) = default;
};

// The settings as a glibc locale gives them, already converted to UTF-8.
// The monetary numbers are the raw char values; CHAR_MAX (or anything out of
// range) means "not specified" and makes that layout a failed read.
struct RegionalSettings {
    std::string CurrencySymbol;          // CURRENCY_SYMBOL
    int PositiveSymbolPrecedes = 0;      // P_CS_PRECEDES
    int PositiveSeparatedBySpace = 0;    // P_SEP_BY_SPACE
    int NegativeSymbolPrecedes = 0;      // N_CS_PRECEDES
    int NegativeSeparatedBySpace = 0;    // N_SEP_BY_SPACE
    int NegativeSignPosition = 0;        // N_SIGN_POSN
    std::string ThousandsSeparator;      // THOUSEP
    std::string RadixCharacter;          // RADIXCHAR
    std::array<std::string, 12> MonthAbbreviations;  // ABMON_1 .. ABMON_12
    std::string DateFormat;              // D_FMT
};

// Maps raw settings onto the record: the layout numbers from the glibc
// monetary flags, a separator of two or more code points (or invalid UTF-8)
// to its fallback, an empty month name to the English one.
LocaleFormats LocaleFormatsFromSettings(const RegionalSettings& settings);

// Layout numbers for glibc's flags, or -1 when the combination is not one
// that glibc defines (a failed read).
int PositiveLayoutFromFlags(int symbolPrecedes, int separatedBySpace);
int NegativeLayoutFromFlags(int symbolPrecedes, int separatedBySpace, int signPosition);

// Reads the raw settings of the locale that LC_ALL would name by localeName,
// or of the environment for "". Nothing when that locale (any category of
// it) is not available. The web edition's table of regional formats is made
// by this, so that it holds what quillaro-schedule reads under that LC_ALL.
std::optional<RegionalSettings> ReadRegionalSettings(const char* localeName);

// Reads the formats of the environment now. If the locale that the
// environment names is not available (in any of its categories), every field
// takes its fallback.
LocaleFormats ReadLocaleFormatsFromEnvironment();

// The one process-wide record that the texts read by default. It is read from
// the environment on first use; the caller may change it (tests, the month
// text's pattern). Not synchronised: use it from one thread.
LocaleFormats& ProcessLocaleFormats();

// Reads every field again from the environment, ShortDatePattern included.
// The window calls this on a change of the regional settings.
void ReloadProcessLocaleFormats();

}  // namespace quillaro
