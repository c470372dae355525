// Reads the tab-separated reference files in tests/data: one record a line,
// fields between tabs taken literally, "#" lines skipped.
#pragma once

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hex_double.hpp"
#include "locale_formats.hpp"

namespace quillaro::testing {

inline std::vector<std::vector<std::string>> ReadReferenceTable(const std::string& name) {
    std::ifstream file(std::string(QUILLARO_TEST_DATA) + "/" + name, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open test data " + name);
    std::vector<std::vector<std::string>> records;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        records.push_back(std::move(fields));
    }
    return records;
}

}  // namespace quillaro::testing

namespace quillaro::testing {

// A readable test name from a case's description: "leading tab" -> "LeadingTab".
inline std::string CaseName(std::string_view why) {
    std::string name;
    bool upper = true;
    for (char c : why) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) {
            upper = true;
            continue;
        }
        name += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    return name;
}

}  // namespace quillaro::testing

namespace quillaro::testing {

// Settings A of the reference texts: "$", layouts 0 and 0, "," and ".".
inline LocaleFormats SettingsA() {
    LocaleFormats formats;
    formats.CurrencySymbol = "$";
    formats.PositiveCurrencyLayout = 0;
    formats.NegativeCurrencyLayout = 0;
    formats.GroupSeparator = ",";
    formats.DecimalMark = ".";
    return formats;
}

// Settings B: "€", number-blank-symbol, minus-number-blank-symbol, "." and ",".
inline LocaleFormats SettingsB() {
    LocaleFormats formats;
    formats.CurrencySymbol = "€";
    formats.PositiveCurrencyLayout = 3;
    formats.NegativeCurrencyLayout = 8;
    formats.GroupSeparator = ".";
    formats.DecimalMark = ",";
    return formats;
}

}  // namespace quillaro::testing
