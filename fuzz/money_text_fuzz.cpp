// FormatMoneyText of any double in any layout reads back to within half a
// unit of its last digit of the 18-digit form the text is cut from, with the
// sign of the value and the grouping of the layout.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "texts.hpp"

namespace {

// __extension__ keeps a pedantic build from warning about the non-standard type.
__extension__ typedef __int128 Int128;

constexpr std::string_view kSymbols[] = {"", "$", "\xe2\x82\xac", "kr", "CHF"};
constexpr std::string_view kGroups[] = {"", ",", ".", " ", "\xe2\x80\xaf", "'"};
constexpr std::string_view kMarks[] = {".", ","};

[[noreturn]] void Fail() { std::abort(); }

void RemoveAll(std::string& text, std::string_view part) {
    // An empty part would be found at every position and erase nothing, so the loop would not end.
    if (part.empty()) return;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Exact for exponents from zero up; a negative one would give 1, so callers pass differences from
// the smallest exponent.
Int128 Power10(int exponent) {
    Int128 value = 1;
    while (exponent-- > 0) value *= 10;
    return value;
}

// A money text reduced to an integer and a power of ten: "-1,234.50" becomes negative, "123450"
// and -2.
struct ReadBack {
    bool negative = false;
    std::string digits;  // no sign, no separators
    int exponent = 0;    // value = digits * 10^exponent
};

// Takes a finite value's text apart and fails on a shape that no layout allows. The caller handles
// NAN and INF first, as they have no decimal mark and would fail here.
ReadBack Read(std::string text, const quillaro::LocaleFormats& formats) {
    ReadBack back;
    // A capital E marks the scientific form. This relies on no entry of kSymbols containing one.
    if (text.find('E') != std::string::npos) {
        // d[.ddddddd]E[dd]: no symbol, no grouping.
        if (text[0] == '-') {
            back.negative = true;
            text.erase(0, 1);
        }
        std::string mantissa = text.substr(0, text.find('E'));
        const std::string shown = text.substr(text.find('E') + 1);
        if (!AllDigits(shown) || shown.size() < 2) Fail();
        std::string fraction;
        if (const auto mark = mantissa.find(formats.DecimalMark); mark != std::string::npos) {
            fraction = mantissa.substr(mark + formats.DecimalMark.size());
            mantissa.erase(mark);
        }
        if (mantissa.size() != 1 || !AllDigits(mantissa) || (!fraction.empty() && !AllDigits(fraction))) Fail();
        back.digits = mantissa + fraction;
        // Each fraction digit joined to the mantissa lowers the exponent by one: "1.2345E15" reads
        // as 12345 and 15 - 4 = 11.
        back.exponent = std::stoi(shown) - static_cast<int>(fraction.size());
        return back;
    }
    RemoveAll(text, formats.CurrencySymbol);
    // A minus sign or an opening parenthesis shows a negative value, wherever the layout puts it.
    back.negative = text.find_first_of("-(") != std::string::npos;
    if (text.find('(') != std::string::npos && text.find(')') == std::string::npos) Fail();
    for (const char drop : {'(', ')', '-'}) RemoveAll(text, std::string(1, drop));
    // A blank may come from the layout or be the group separator, and the two can't be told apart
    // here. All are removed, which is why the grouping check below leaves out the blank separator.
    RemoveAll(text, " ");
    const auto mark = text.find(formats.DecimalMark);
    if (mark == std::string::npos) Fail();
    const std::string decimals = text.substr(mark + formats.DecimalMark.size());
    std::string whole = text.substr(0, mark);
    if (decimals.size() != 2 || !AllDigits(decimals)) Fail();
    if (!formats.GroupSeparator.empty() && formats.GroupSeparator != " ") {
        // Groups of three from the right, the first of one to three digits.
        std::string plain;
        std::size_t start = 0;
        bool first = true;
        for (;;) {
            const auto separator = whole.find(formats.GroupSeparator, start);
            // In the last group separator is npos; the count is then larger than what remains, and
            // substr takes the rest.
            const std::string group = whole.substr(start, separator - start);
            // "1,234,567" passes as 1, 234 and 567, while "1234,567" fails on its first group.
            if (!AllDigits(group) || (first ? group.size() > 3 : group.size() != 3)) Fail();
            plain += group;
            first = false;
            if (separator == std::string::npos) break;
            start = separator + formats.GroupSeparator.size();
        }
        whole = plain;
    }
    // A leading zero is allowed only as the single digit before the mark, as in "0.50".
    if (!AllDigits(whole) || (whole.size() > 1 && whole[0] == '0')) Fail();
    back.digits = whole + decimals;
    back.exponent = -2;
    return back;
}

}  // namespace

// Input: three bytes choosing symbol, separators and layouts, then the
// double's eight bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 + sizeof(double)) return 0;
    quillaro::LocaleFormats formats;
    formats.CurrencySymbol = kSymbols[data[0] % std::size(kSymbols)];
    formats.DecimalMark = kMarks[(data[0] >> 4) % std::size(kMarks)];
    formats.GroupSeparator = kGroups[data[1] % std::size(kGroups)];
    // With one sign for both, the first separator would be taken for the decimal mark, so the
    // grouping is dropped.
    if (formats.GroupSeparator == formats.DecimalMark) formats.GroupSeparator = "";
    formats.PositiveCurrencyLayout = (data[1] >> 4) % 6;  // 4 and 5 count as 3
    formats.NegativeCurrencyLayout = data[2] % 18;        // 16 and 17 count as 15
    double value = 0;
    std::memcpy(&value, data + 3, sizeof value);

    const std::string text = quillaro::FormatMoneyText(value, formats);
    // The writer gives the same bytes, within the room it asks for.
    std::string laidEndToEnd(quillaro::MoneyTextRoom(formats), '\0');
    // WriteMoneyText returns the end of what it wrote; the unused room is cut off before the
    // comparison.
    laidEndToEnd.resize(
        static_cast<std::size_t>(quillaro::WriteMoneyText(laidEndToEnd.data(), value, formats) - laidEndToEnd.data()));
    if (laidEndToEnd != text) Fail();
    if (std::isnan(value)) {
        // A NaN has one text, whatever its sign bit or the layout.
        if (text != "NAN") Fail();
        return 0;
    }
    if (std::isinf(value)) {
        if (text != (value > 0 ? "INF" : "-INF")) Fail();
        return 0;
    }
    const ReadBack back = Read(text, formats);

    // The 18-digit form: mantissa * 10^(exponent - 17).
    char form[40];
    // Precision 17 fixes the positions: the digit at 0, the point at 1, the fraction at 2 to 18,
    // the e at 19 and the signed exponent from 20.
    const auto written = std::to_chars(form, form + sizeof form, std::fabs(value), std::chars_format::scientific, 17);
    std::string mantissaDigits(form, form + 1);
    mantissaDigits.append(form + 2, form + 19);
    // The mantissa is read as an 18-digit integer, so the exponent drops by 17: 1500 is
    // 150000000000000000 with exponent 3 - 17 = -14.
    const int formExponent = std::stoi(std::string(form + 20, written.ptr)) - 17;
    const long long mantissa = value == 0 ? 0 : std::stoll(mantissaDigits);
    const int magnitude = formExponent + 18;  // the value lies below 10^magnitude
    // The place value the text must be right to: hundredths, or the eighth significant digit where
    // that is coarser. 1500 has magnitude 4 and unit -2; 1234567.89 has magnitude 7 and unit -1.
    const int unit = std::max(-2, magnitude - 8);

    const bool readZero = back.digits.find_first_not_of('0') == std::string::npos;
    // A negative value that shows as zero must carry no sign, so -0.001 and negative zero read as
    // plain zero.
    if (back.negative != (std::signbit(value) && !readZero)) Fail();
    // At a magnitude of -3 or less the value lies below 0.001, too small to show in two decimals.
    if (value == 0 || magnitude <= -3) {
        if (!readZero) Fail();
        return 0;
    }
    // Scaling all three numbers to the smallest exponent makes them integers, so the comparison is
    // exact. unit - 1 is included because half a unit is written as 5 * 10^(unit - 1).
    const int common = std::min({back.exponent, formExponent, unit - 1});
    const Int128 shown = static_cast<Int128>(std::stoll(back.digits)) * Power10(back.exponent - common);
    const Int128 exact = static_cast<Int128>(mantissa) * Power10(formExponent - common);
    const Int128 halfUnit = 5 * Power10(unit - 1 - common);
    const Int128 difference = shown > exact ? shown - exact : exact - shown;
    if (difference > halfUnit) Fail();
    return 0;
}
