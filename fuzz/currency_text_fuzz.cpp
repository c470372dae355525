// ParseCurrencyText against an exact reading of the same text in decimal
// digit strings. The first byte picks the decimal mark.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "decimal_oracle.hpp"
#include "entry.hpp"
#include "grammar_checks.hpp"

namespace {

using quillaro::fuzz::DecimalParts;

// The count of ten-thousandths, rounded half to even, by digit strings.
std::optional<std::int64_t> Expected(const DecimalParts& parts) {
    const std::string significant = quillaro::fuzz::WithoutLeadingZeros(parts.digits);
    // The digits are judged here as one integer, before the mark and exponent count, so a long
    // enough text is refused even where a negative exponent would make its value small.
    if (quillaro::fuzz::BeyondExtended(significant)) return std::nullopt;
    // The power of ten that turns the digits into ten-thousandths: "1.5e2" gives the digits 15 and
    // a shift of 2 - 1 + 4 = 5, hence 1500000.
    const long long shift = parts.exponent - parts.fractionDigits + 4;
    std::string whole;
    bool roundUp = false;
    if (shift >= 0) {
        // Checked before the zeros are appended; 19 digits are the most an int64 takes. A zero has
        // no significant digits and passes with whatever exponent.
        if (!significant.empty() && static_cast<long long>(significant.size()) + shift > 19) return std::nullopt;
        whole = significant + std::string(significant.empty() ? 0 : static_cast<std::size_t>(shift), '0');
    } else {
        // How many leading digits survive. "0.00015" keeps one digit of "15" and drops "5", an
        // exact half; the kept 1 is odd, so the result is 2. A negative count pads the dropped
        // part with zeros on the left.
        const long long keep = static_cast<long long>(significant.size()) + shift;
        if (keep > 0) whole = significant.substr(0, static_cast<std::size_t>(keep));
        const std::string dropped =
            keep >= 0 ? significant.substr(static_cast<std::size_t>(keep))
                      : std::string(static_cast<std::size_t>(-keep), '0') + significant;
        // Compare the dropped part with one half: "5" followed by zeros.
        const std::string half = "5" + std::string(dropped.size() - (dropped.empty() ? 0 : 1), '0');
        if (!dropped.empty()) {
            const bool lastOdd = !whole.empty() && (whole.back() - '0') % 2 == 1;
            roundUp = dropped > half || (dropped == half && lastOdd);
        }
    }
    whole = quillaro::fuzz::WithoutLeadingZeros(whole);
    if (whole.size() > 19) return std::nullopt;
    // Nineteen digits fit an unsigned 64-bit integer, with room for the increment below.
    unsigned long long magnitude = whole.empty() ? 0 : std::stoull(whole);
    if (roundUp) ++magnitude;
    const unsigned long long limit = parts.negative ? 9223372036854775808ull : 9223372036854775807ull;
    if (magnitude > limit) return std::nullopt;
    // The unsigned negation wraps, so a magnitude of 2^63 becomes the least int64 without signed
    // overflow.
    return parts.negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = quillaro::fuzz::SplitFuzzInput(data, size);
    if (!input) return 0;
    const auto [mark, text] = *input;
    const auto parts = quillaro::fuzz::SplitDecimal(text, mark);
    const std::optional<std::int64_t> expected = parts ? Expected(*parts) : std::nullopt;
    std::optional<std::int64_t> actual;
    try {
        actual = quillaro::ParseCurrencyText(text, mark);
    } catch (const quillaro::ConversionFailure&) {
    }
    // The predicate must accept exactly the texts that the conversion accepts.
    if (actual != expected || quillaro::IsCurrencyText(text, mark) != expected.has_value()) std::abort();
    return 0;
}
