// ParseIntegerText against a reading through std::from_chars.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "entry.hpp"
#include "grammar_checks.hpp"

namespace {

std::optional<std::int32_t> Expected(std::string_view text) {
    // Only leading blanks are skipped; a trailing one stops from_chars early and so refuses the
    // text.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // At most one prefix is taken off: "xx1" keeps its second x, which is no hexadecimal digit,
    // and fails.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            base = 16;
            text.remove_prefix(prefix.size());
            break;
        }
    }
    // from_chars takes no sign for unsigned types: a second sign fails here.
    if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
    // Wider than the result, so that values just past 32 bits are still read and then refused by
    // the range checks.
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // An overflowing number still has its digits consumed, so it passes this check and is caught
    // through error below.
    if (end != text.data() + text.size()) return std::nullopt;
    if (base == 16) {
        // Hexadecimal text may fill all 32 bits and is taken as a bit pattern: "$FFFFFFFF" gives
        // -1, and "-$FFFFFFFF" wraps round to 1.
        if (error != std::errc() || value > 0xFFFFFFFFu) return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(value);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    // Decimal text keeps to the signed range, which reaches one further below zero: "-2147483648"
    // passes, "2147483648" does not.
    if (error != std::errc() || value > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
    // Negated in 64 bits, since 2147483648 has no positive int32 form.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Expected(text);
    std::optional<std::int32_t> actual;
    try {
        actual = quillaro::ParseIntegerText(text);
    } catch (const quillaro::ConversionFailure&) {
    }
    if (actual != expected || quillaro::IsIntegerText(text) != expected.has_value()) std::abort();
    return 0;
}
