#include "locale_formats.hpp"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstddef>
#include <optional>
#include <string_view>

#include "utf8.hpp"

namespace quillaro {
namespace {

// One character, none, or the fallback for anything longer or malformed.
std::string SingleCharacterOr(const std::string& setting, const char* fallback) {
    const auto count = CountCodePoints(setting);
    if (count && *count <= 1) return setting;
    return fallback;
}

// Converts a setting from the locale's character set to UTF-8. A locale such
// as de_DE@euro gives its symbol in ISO-8859-15; the texts are UTF-8 always.
class SettingDecoder {
public:
    explicit SettingDecoder(const char* codeset) {
        const std::string_view name = codeset ? codeset : "";
        if (name != "UTF-8" && name != "utf8") converter_ = iconv_open("UTF-8", codeset);
    }
    ~SettingDecoder() {
        if (converter_ != kNoConverter) iconv_close(converter_);
    }
    SettingDecoder(const SettingDecoder&) = delete;
    SettingDecoder& operator=(const SettingDecoder&) = delete;

    // The text in UTF-8. A text that cannot be converted is passed on as
    // it is, so that LocaleFormatsFromSettings sees malformed UTF-8 and
    // gives that field its fallback.
    std::string operator()(const char* text) const {
        if (text == nullptr) return {};
        std::string raw(text);
        if (converter_ == kNoConverter) return raw;
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        std::string converted(raw.size() * 4 + 4, '\0');
        char* input = raw.data();
        std::size_t inputLeft = raw.size();
        char* output = converted.data();
        std::size_t outputLeft = converted.size();
        if (iconv(converter_, &input, &inputLeft, &output, &outputLeft) == static_cast<std::size_t>(-1)) {
            return raw;
        }
        converted.resize(converted.size() - outputLeft);
        return converted;
    }

private:
    static inline const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
    iconv_t converter_ = kNoConverter;
};

int FlagValue(const char* text) {
    // glibc gives each monetary flag as the first char of a string.
    return text ? static_cast<int>(static_cast<signed char>(text[0])) : -1;
}

}  // namespace

int PositiveLayoutFromFlags(int symbolPrecedes, int separatedBySpace) {
    if (symbolPrecedes < 0 || symbolPrecedes > 1 || separatedBySpace < 0 || separatedBySpace > 2) {
        return -1;
    }
    const bool separated = separatedBySpace >= 1;
    if (symbolPrecedes == 1) return separated ? 2 : 0;
    return separated ? 3 : 1;
}

int NegativeLayoutFromFlags(int symbolPrecedes, int separatedBySpace, int signPosition) {
    if (symbolPrecedes < 0 || symbolPrecedes > 1 || separatedBySpace < 0 || separatedBySpace > 2 ||
        signPosition < 0 || signPosition > 4) {
        return -1;
    }
    // Rows: symbol first without blank, with blank, symbol last without
    // blank, with blank. Columns: the glibc sign positions 0 to 4.
    static constexpr int kLayouts[4][5] = {
        {0, 1, 3, 1, 2},
        {14, 9, 11, 9, 12},
        {4, 5, 7, 6, 7},
        {15, 8, 10, 13, 10},
    };
    const int row = (symbolPrecedes == 1 ? 0 : 2) + (separatedBySpace >= 1 ? 1 : 0);
    return kLayouts[row][signPosition];
}

LocaleFormats LocaleFormatsFromSettings(const RegionalSettings& settings) {
    LocaleFormats formats;
    if (IsValidUtf8(settings.CurrencySymbol)) formats.CurrencySymbol = settings.CurrencySymbol;
    const int positive = PositiveLayoutFromFlags(settings.PositiveSymbolPrecedes, settings.PositiveSeparatedBySpace);
    if (positive >= 0) formats.PositiveCurrencyLayout = positive;
    const int negative = NegativeLayoutFromFlags(settings.NegativeSymbolPrecedes, settings.NegativeSeparatedBySpace,
                                                 settings.NegativeSignPosition);
    if (negative >= 0) formats.NegativeCurrencyLayout = negative;
    formats.GroupSeparator = SingleCharacterOr(settings.ThousandsSeparator, ",");
    formats.DecimalMark = SingleCharacterOr(settings.RadixCharacter, ".");
    for (std::size_t month = 0; month < formats.MonthAbbreviations.size(); ++month) {
        const std::string& name = settings.MonthAbbreviations[month];
        if (!name.empty() && IsValidUtf8(name)) formats.MonthAbbreviations[month] = name;
    }
    if (!settings.DateFormat.empty() && IsValidUtf8(settings.DateFormat)) {
        formats.ShortDatePattern = settings.DateFormat;
    }
    return formats;
}

std::optional<RegionalSettings> ReadRegionalSettings(const char* localeName) {
    const locale_t locale = newlocale(LC_ALL_MASK, localeName, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;

    const auto item = [locale](nl_item name) { return nl_langinfo_l(name, locale); };
    RegionalSettings settings;
    {
        // Each category may have its own character set (LC_MONETARY of one
        // locale, LC_NUMERIC of another); CODESET follows LC_CTYPE, which is
        // what the names are encoded in for the usual single-locale case.
        const SettingDecoder decode(item(CODESET));
        settings.CurrencySymbol = decode(item(CURRENCY_SYMBOL));
        settings.PositiveSymbolPrecedes = FlagValue(item(P_CS_PRECEDES));
        settings.PositiveSeparatedBySpace = FlagValue(item(P_SEP_BY_SPACE));
        settings.NegativeSymbolPrecedes = FlagValue(item(N_CS_PRECEDES));
        settings.NegativeSeparatedBySpace = FlagValue(item(N_SEP_BY_SPACE));
        settings.NegativeSignPosition = FlagValue(item(N_SIGN_POSN));
        settings.ThousandsSeparator = decode(item(THOUSEP));
        settings.RadixCharacter = decode(item(RADIXCHAR));
        static constexpr nl_item kMonthItems[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                                    ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
        for (std::size_t month = 0; month < 12; ++month) {
            settings.MonthAbbreviations[month] = decode(item(kMonthItems[month]));
        }
        settings.DateFormat = decode(item(D_FMT));
    }
    freelocale(locale);
    return settings;
}

LocaleFormats ReadLocaleFormatsFromEnvironment() {
    const std::optional<RegionalSettings> settings = ReadRegionalSettings("");
    return settings ? LocaleFormatsFromSettings(*settings) : LocaleFormats{};
}

LocaleFormats& ProcessLocaleFormats() {
    static LocaleFormats formats = ReadLocaleFormatsFromEnvironment();
    return formats;
}

void ReloadProcessLocaleFormats() { ProcessLocaleFormats() = ReadLocaleFormatsFromEnvironment(); }

}  // namespace quillaro
