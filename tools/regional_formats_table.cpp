// quillaro-regional-formats: writes the regional settings of every UTF-8
// locale that the C library here has (`locale -a`), read through the core's
// own ReadRegionalSettings, as a tab-separated table: into the file that its
// one argument names (written only when whole), or on standard output. The
// web edition is built from it, so that its formats are the very ones that
// quillaro-schedule reads under LC_ALL of the same name.
//
// Each line: the name to give LC_ALL (xx_YY.UTF-8[@modifier]), the decimal
// mark, the group separator, the currency symbol, the five monetary flags
// (P_CS_PRECEDES, P_SEP_BY_SPACE, N_CS_PRECEDES, N_SEP_BY_SPACE,
// N_SIGN_POSN) and the twelve month abbreviations. The first line has an
// empty name: the formats that the program falls back to under a locale the
// system lacks, as settings that give the core's default LocaleFormats.
#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "locale_formats.hpp"

namespace {

using quillaro::RegionalSettings;

// The UTF-8 name of a `locale -a` entry: de_DE.utf8 and de_DE@euro both
// give de_DE.UTF-8 (the latter with @euro), which may or may not exist.
std::optional<std::string> Utf8Name(std::string_view listed) {
    std::string_view modifier;
    if (const auto at = listed.find('@'); at != std::string_view::npos) {
        modifier = listed.substr(at);
        listed = listed.substr(0, at);
    }
    if (const auto dot = listed.find('.'); dot != std::string_view::npos) listed = listed.substr(0, dot);
    // C and POSIX name no language and no region.
    if (listed.empty() || listed == "C" || listed == "POSIX") return std::nullopt;
    return std::string(listed) + ".UTF-8" + std::string(modifier);
}

bool IsUtf8Locale(const std::string& name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return false;
    const bool utf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return utf8;
}

std::vector<std::string> ListedLocales() {
    std::vector<std::string> names;
    std::FILE* listing = popen("locale -a", "r");
    if (listing == nullptr) return names;
    std::string line;
    for (int character; (character = std::fgetc(listing)) != EOF;) {
        if (character != '\n') {
            line += static_cast<char>(character);
        } else if (!line.empty()) {
            names.push_back(line);
            line.clear();
        }
    }
    if (pclose(listing) != 0) names.clear();
    return names;
}

std::string Number(int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

// The fallback formats as settings: the flags whose layouts are those of a
// default LocaleFormats, English months, and separators as the fallback has.
std::optional<RegionalSettings> FallbackSettings() {
    const quillaro::LocaleFormats fallback;
    RegionalSettings settings;
    settings.CurrencySymbol = fallback.CurrencySymbol;
    settings.ThousandsSeparator = fallback.GroupSeparator;
    settings.RadixCharacter = fallback.DecimalMark;
    settings.MonthAbbreviations = fallback.MonthAbbreviations;
    settings.PositiveSymbolPrecedes = -1;
    settings.NegativeSymbolPrecedes = -1;
    for (int precedes = 1; precedes >= 0; --precedes) {
        for (int separated = 0; separated <= 2; ++separated) {
            if (settings.PositiveSymbolPrecedes < 0 &&
                quillaro::PositiveLayoutFromFlags(precedes, separated) == fallback.PositiveCurrencyLayout) {
                settings.PositiveSymbolPrecedes = precedes;
                settings.PositiveSeparatedBySpace = separated;
            }
            for (int sign = 0; sign <= 4; ++sign) {
                if (settings.NegativeSymbolPrecedes < 0 &&
                    quillaro::NegativeLayoutFromFlags(precedes, separated, sign) == fallback.NegativeCurrencyLayout) {
                    settings.NegativeSymbolPrecedes = precedes;
                    settings.NegativeSeparatedBySpace = separated;
                    settings.NegativeSignPosition = sign;
                }
            }
        }
    }
    if (quillaro::LocaleFormatsFromSettings(settings) != fallback) return std::nullopt;
    return settings;
}

// One line of the table, or nothing if a text would break the table's form.
std::optional<std::string> Line(const std::string& name, const RegionalSettings& settings) {
    std::vector<std::string> fields = {name,
                                       settings.RadixCharacter,
                                       settings.ThousandsSeparator,
                                       settings.CurrencySymbol,
                                       Number(settings.PositiveSymbolPrecedes),
                                       Number(settings.PositiveSeparatedBySpace),
                                       Number(settings.NegativeSymbolPrecedes),
                                       Number(settings.NegativeSeparatedBySpace),
                                       Number(settings.NegativeSignPosition)};
    fields.insert(fields.end(), settings.MonthAbbreviations.begin(), settings.MonthAbbreviations.end());
    std::string line;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (fields[index].find_first_of("\t\n\r") != std::string::npos) return std::nullopt;
        line += fields[index];
        line += index + 1 < fields.size() ? '\t' : '\n';
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<RegionalSettings> fallback = FallbackSettings();
    if (!fallback) {
        std::fputs("quillaro-regional-formats: no glibc flags give the default layouts\n", stderr);
        return 1;
    }
    std::string table = *Line("", *fallback);

    std::set<std::string> names;
    for (const std::string& listed : ListedLocales()) {
        if (const auto name = Utf8Name(listed); name && IsUtf8Locale(*name)) names.insert(*name);
    }
    if (names.empty()) {
        std::fputs("quillaro-regional-formats: `locale -a` lists no UTF-8 locale\n", stderr);
        return 1;
    }
    for (const std::string& name : names) {
        const std::optional<RegionalSettings> settings = quillaro::ReadRegionalSettings(name.c_str());
        const std::optional<std::string> line = settings ? Line(name, *settings) : std::nullopt;
        if (!line) {
            std::fprintf(stderr, "quillaro-regional-formats: cannot put %s in the table\n", name.c_str());
            return 1;
        }
        table += *line;
    }
    std::FILE* output = argc > 1 ? std::fopen(argv[1], "wb") : stdout;
    bool written = output != nullptr && std::fwrite(table.data(), 1, table.size(), output) == table.size() &&
                   std::fflush(output) == 0;
    if (output != nullptr && output != stdout) written = std::fclose(output) == 0 && written;
    if (!written) {
        // No half table for the web build to take as whole.
        if (argc > 1) std::remove(argv[1]);
        std::fputs("quillaro-regional-formats: cannot write the table\n", stderr);
        return 1;
    }
    return 0;
}
