// ParseFloatText (the build's conversion: strtold on the x87) against the
// software conversion fed by a separate reading of the grammar, bit for bit.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "decimal_oracle.hpp"
#include "entry.hpp"
#include "soft_extended.hpp"

namespace {

std::optional<quillaro::SoftExtended> Expected(const quillaro::fuzz::DecimalParts& parts) {
    const std::string significant = quillaro::fuzz::WithoutLeadingZeros(parts.digits);
    // Tested on the unscaled digits, so that too long a digit string is refused whatever its
    // exponent.
    if (quillaro::fuzz::BeyondExtended(significant)) return std::nullopt;
    // The digits go in as one integer with a power of ten: "12.5e3" becomes 125 and 3 - 1 = 2.
    const quillaro::SoftExtended value = quillaro::SoftExtendedFromDecimal(
        parts.negative, significant,
        parts.exponent - parts.fractionDigits);
    // An overflow in scaling gives infinity, which has to match a ConversionFailure from the
    // parser.
    if (value.IsInfinite()) return std::nullopt;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = quillaro::fuzz::SplitFuzzInput(data, size);
    if (!input) return 0;
    const auto [mark, text] = *input;
    const auto parts = quillaro::fuzz::SplitDecimal(text, mark);
    const auto expected = parts ? Expected(*parts) : std::nullopt;
    std::optional<quillaro::SoftExtended> actual;
    try {
        actual = quillaro::SoftExtended(quillaro::ParseFloatText(text, mark));
    } catch (const quillaro::ConversionFailure&) {
    }
    if (actual.has_value() != expected.has_value()) std::abort();
    // The check above has made sure that expected holds a value here. Comparing bits also tells a
    // negative zero from a positive one.
    if (actual && !actual->SameBits(*expected)) std::abort();
    return 0;
}
