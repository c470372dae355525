// Whether a text belongs to a conversion's grammar: it converts, or it throws
// ConversionFailure. The conversion tests and the fuzz targets ask this of
// the core; the program itself only ever converts.
#pragma once

#include <string_view>

#include "entry.hpp"

namespace quillaro {

inline bool IsIntegerText(std::string_view text) {
    try {
        ParseIntegerText(text);
        return true;
    } catch (const ConversionFailure&) {
        return false;
    }
}

inline bool IsCurrencyText(std::string_view text, std::string_view decimalMark) {
    try {
        ParseCurrencyText(text, decimalMark);
        return true;
    } catch (const ConversionFailure&) {
        return false;
    }
}

}  // namespace quillaro
