/*
 * Reads the texts of a loan entry into numbers. ScanDecimalText splits a decimal text into a sign,
 * digits and a power of ten without floating point, and the currency, cents and float parsers each
 * take that exact value further in their own way. ParseIntegerText has a separate grammar that
 * includes hexadecimal. Malformed text throws ConversionFailure; ValidateLoanEntry turns that into
 * a rejected field for the amount, length and interest, but lets it through for the start year.
 */
#include "entry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

namespace quillaro {
namespace {

constexpr std::int32_t kMaxLengthYears = 100;
constexpr std::int32_t kMaxInterestPercent = 100;

// The largest finite extended value has this many decimal digits; a decimal
// text whose digits, read as one whole number, exceed it is refused.
constexpr std::size_t kMaxSignificantDigits = 4933;
// Exponent digits are read until the exponent reaches this bound.
constexpr int kExponentDigitBound = 500;
// Below 10^-4952 a value rounds to zero in extended precision, whatever its
// digits; texts beyond that are not converted at all.
constexpr std::int64_t kBelowExtendedRange = -4960;
// Currency counts are ten-thousandths of a unit.
constexpr std::int64_t kCurrencyScale = 4;
// Nineteen nines are less than 2^64, so a count of this length cannot wrap while it is built. The
// tighter signed limits are checked by the callers.
constexpr std::size_t kMaxCountDigits = 19;
// The lowest 64-bit signed value has this magnitude, one more than the highest has.
constexpr std::uint64_t kMaxNegativeMagnitude = std::uint64_t{1} << 63;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only the space character is skipped, so a tab makes a number fail.
std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// The decimal digits of the largest finite extended value, (2^64 - 1) * 2^16320,
// made once by schoolbook multiplication in base 10^9.
const std::string& LargestExtendedDigits() {
    static const std::string digits = [] {
        constexpr std::uint64_t kBase = 1000000000;
        constexpr int kShift = 30;
        constexpr int kTotalShift = 16383 - 63;
        std::vector<std::uint64_t> limbs;
        for (std::uint64_t value = std::numeric_limits<std::uint64_t>::max(); value != 0; value /= kBase)
            limbs.push_back(value % kBase);
        for (int shifted = 0; shifted < kTotalShift; shifted += kShift) {
            const int step = std::min(kShift, kTotalShift - shifted);
            std::uint64_t carry = 0;
            for (auto& limb : limbs) {
                // A limb is below 2^30, so after the shift it is below 2^60 and the carry still
                // fits in 64 bits.
                const std::uint64_t product = (limb << step) + carry;
                limb = product % kBase;
                carry = product / kBase;
            }
            // The last carry can itself exceed 10^9, so it may need more than one new limb.
            while (carry != 0) {
                limbs.push_back(carry % kBase);
                carry /= kBase;
            }
        }
        std::string text = std::to_string(limbs.back());
        // The limbs are stored lowest first. Each one below the top is padded to nine digits, so
        // that 42 becomes 000000042 and keeps its place.
        for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }();
    return digits;
}

// A decimal text that matched the grammar: the value is
// (negative ? -1 : 1) * Significant * 10^PowerOfTen.
struct DecimalValue {
    bool Negative = false;
    std::string Significant;  // no leading zeros; empty for zero
    std::int64_t PowerOfTen = 0;
};

// With "." as the mark, "-012.50e1" gives a negative sign, the digits 1250 and the power 1 - 2 =
// -1, which is -125.
DecimalValue ScanDecimalText(std::string_view text, std::string_view decimalMark) {
    DecimalValue value;
    std::size_t at = SkipSpaces(text, 0);
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        value.Negative = text[at] == '-';
        ++at;
    }

    bool hasMantissa = false;
    std::int64_t fractionDigits = 0;
    auto takeDigit = [&](char digit) {
        hasMantissa = true;
        // Leading zeros are dropped even after the mark, while the caller's loop still counts them
        // as fraction digits: "0.05" becomes 5 with power -2.
        if (value.Significant.empty() && digit == '0') return;
        if (value.Significant.size() == kMaxSignificantDigits) throw ConversionFailure();
        value.Significant.push_back(digit);
    };
    for (; at < text.size() && IsDigit(text[at]); ++at) takeDigit(text[at]);
    // An empty mark would match at any position, so it is ruled out first; no fraction can then be
    // read.
    if (!decimalMark.empty() && text.substr(at).starts_with(decimalMark)) {
        // The mark counts as a mantissa by itself, so a lone mark reads as zero.
        hasMantissa = true;
        for (at += decimalMark.size(); at < text.size() && IsDigit(text[at]); ++at) {
            takeDigit(text[at]);
            ++fractionDigits;
        }
    }
    if (!hasMantissa) throw ConversionFailure();

    std::int64_t exponent = 0;
    // The digits after the letter may be absent: "5e" is read as 5.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            // The test is made before each further digit, so the exponent stays small: e4999
            // passes because 499 is below the bound, and e5000 fails at its last digit.
            if (exponent >= kExponentDigitBound) throw ConversionFailure();
            exponent = exponent * 10 + (text[at] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (SkipSpaces(text, at) != text.size()) throw ConversionFailure();

    // Both texts have the same length and no leading zeros, so comparing them as strings compares
    // their values. The exponent plays no part in this limit.
    if (value.Significant.size() == kMaxSignificantDigits && value.Significant > LargestExtendedDigits())
        throw ConversionFailure();
    value.PowerOfTen = exponent - fractionDigits;
    return value;
}

bool AnyNonZero(std::string_view digits) { return digits.find_first_not_of('0') != std::string_view::npos; }

std::uint64_t DigitsValue(std::string_view digits) {
    std::uint64_t value = 0;
    for (char digit : digits) value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    return value;
}

// The count of ten-thousandths of a scanned value, rounded half to even on
// the decimal digits themselves.
std::uint64_t CountMagnitude(const DecimalValue& value) {
    // "1.23455" has the digits 123455 and the power -5, so the scale is -1. It keeps 12345 and
    // drops a 5 with nothing after it; the tie goes to the even 12346. "1.23445" stays at 12344.
    const std::string_view digits = value.Significant;
    if (digits.empty()) return 0;
    const std::int64_t scale = value.PowerOfTen + kCurrencyScale;
    if (scale >= 0) {
        // The length is checked before any multiplication, so the zeros added below cannot
        // overflow the count.
        if (static_cast<std::int64_t>(digits.size()) + scale > static_cast<std::int64_t>(kMaxCountDigits))
            throw ConversionFailure();
        std::uint64_t count = DigitsValue(digits);
        for (std::int64_t zero = 0; zero < scale; ++zero) count *= 10;
        return count;
    }
    const std::int64_t kept = static_cast<std::int64_t>(digits.size()) + scale;
    // Keeping no digits at all is not the same case: it goes on, because the first dropped digit
    // may round up. 0.00006 gives a count of 1, and 0.00005 is a tie that goes to 0.
    if (kept < 0) return 0;  // below a twentieth of a ten-thousandth
    if (kept > static_cast<std::int64_t>(kMaxCountDigits)) throw ConversionFailure();
    const auto keptDigits = static_cast<std::size_t>(kept);
    std::uint64_t count = DigitsValue(digits.substr(0, keptDigits));
    // The scale is negative here, so at least one digit is dropped and this index is in range.
    const char firstDropped = digits[keptDigits];
    const bool restNonZero = AnyNonZero(digits.substr(keptDigits + 1));
    if (firstDropped > '5' || (firstDropped == '5' && (restNonZero || count % 2 == 1))) ++count;
    return count;
}

#if !defined(QUILLARO_SOFT_EXTENDED)
locale_t ConversionLocale() {
    // The library converter reads only digits and an exponent here, but it
    // gets the fixed "C" locale all the same, never the user's.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}
#endif

}  // namespace

std::string_view ValidationMessage(LoanField field) {
    switch (field) {
        case LoanField::Amount: return "Loan amount is not valid.";
        case LoanField::Length: return "Loan length is not valid.";
        case LoanField::Interest: return "Annual interest is not valid.";
    }
    return {};
}

// Takes decimal digits, or hexadecimal after "$", "x" or "0x", with an optional sign in front of
// the prefix. Spaces may lead but not follow: "12 " fails.
std::int32_t ParseIntegerText(std::string_view text) {
    std::size_t at = SkipSpaces(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // This stays equal to the current position unless a prefix is found, so "010" is decimal 10.
    std::size_t hexStart = at;
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X'))
        hexStart = at + 1;
    else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X'))
        hexStart = at + 2;

    if (hexStart != at) {
        if (hexStart == text.size()) throw ConversionFailure();
        constexpr int kMaxHexDigits = 8;
        std::uint32_t bits = 0;
        int significant = 0;
        for (std::size_t i = hexStart; i < text.size(); ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0) throw ConversionFailure();
            // Leading zeros do not count towards the eight digits. All 32 bits may be used, so
            // "$FFFFFFFF" is -1 and not a failure.
            if (significant == 0 && digit == 0) continue;
            if (++significant > kMaxHexDigits) throw ConversionFailure();
            bits = (bits << 4) | static_cast<std::uint32_t>(digit);
        }
        // Two's complement reading, then the sign: "-$80000000" wraps to itself.
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }

    if (at == text.size()) throw ConversionFailure();
    // The loop lets 2^31 pass because it is valid after a minus sign; the positive case refuses it
    // at the end.
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
    std::uint64_t magnitude = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (!IsDigit(text[i])) throw ConversionFailure();
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // Testing after each digit keeps the magnitude far below the 64-bit limit, however long
        // the text is.
        if (magnitude > kLimit) throw ConversionFailure();
    }
    // The negation is done in 64 bits, since 2^31 does not fit in the 32-bit type.
    if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    if (magnitude == kLimit) throw ConversionFailure();
    return static_cast<std::int32_t>(magnitude);
}

std::int64_t ParseCurrencyText(std::string_view text, std::string_view decimalMark) {
    const DecimalValue value = ScanDecimalText(text, decimalMark);
    const std::uint64_t magnitude = CountMagnitude(value);
    if (value.Negative) {
        if (magnitude > kMaxNegativeMagnitude) throw ConversionFailure();
        // Negating while still unsigned also works for 2^63, which has no positive signed form.
        return static_cast<std::int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw ConversionFailure();
    return static_cast<std::int64_t>(magnitude);
}

// Malformed text throws, while a well-formed amount that is not whole cents, or is too long, gives
// no value. "12.500" gives 1250 and "12.505" gives nothing.
std::optional<std::int64_t> ParseWholeCentsText(std::string_view text, std::string_view decimalMark) {
    constexpr std::int64_t kCentsScale = 2;
    const DecimalValue value = ScanDecimalText(text, decimalMark);
    const std::string_view digits = value.Significant;
    if (digits.empty()) return 0;
    const std::int64_t scale = value.PowerOfTen + kCentsScale;
    std::string_view kept = digits;
    if (scale < 0) {
        // The first digit is never zero, so an amount with no digit left to keep is a fraction of
        // a cent.
        if (static_cast<std::int64_t>(digits.size()) + scale <= 0) return std::nullopt;
        const std::size_t keptDigits = digits.size() - static_cast<std::size_t>(-scale);
        if (AnyNonZero(digits.substr(keptDigits))) return std::nullopt;
        kept = digits.substr(0, keptDigits);
    }
    const std::int64_t zeros = scale > 0 ? scale : 0;
    // Eighteen digits always fit in the signed type, with either sign.
    if (static_cast<std::int64_t>(kept.size()) + zeros > static_cast<std::int64_t>(kMaxCountDigits - 1))
        return std::nullopt;
    std::int64_t cents = static_cast<std::int64_t>(DigitsValue(kept));
    for (std::int64_t zero = 0; zero < zeros; ++zero) cents *= 10;
    return value.Negative ? -cents : cents;
}

Extended ParseFloatText(std::string_view text, std::string_view decimalMark) {
    DecimalValue value = ScanDecimalText(text, decimalMark);
    std::string& digits = value.Significant;
    const std::size_t lastNonZero = digits.find_last_not_of('0');
    // A zero keeps the sign of its text, so "-0" gives negative zero.
    const Extended zero = value.Negative ? -Extended(0) : Extended(0);
    if (lastNonZero == std::string::npos) return zero;
    // Trailing zeros move into the power, so "1500" becomes 15 with power 2. The old length is
    // needed here, so this comes before the resize.
    value.PowerOfTen += static_cast<std::int64_t>(digits.size() - (lastNonZero + 1));
    digits.resize(lastNonZero + 1);
    if (static_cast<std::int64_t>(digits.size()) + value.PowerOfTen < kBelowExtendedRange) return zero;
    // At least one nonzero digit remains, so a larger power is certainly out of range. Values
    // nearer the limit are caught after conversion, when the result is infinite.
    if (value.PowerOfTen > static_cast<std::int64_t>(kMaxSignificantDigits)) throw ConversionFailure();

#if defined(QUILLARO_SOFT_EXTENDED)
    const Extended result = SoftExtendedFromDecimal(value.Negative, digits, value.PowerOfTen);
    if (result.IsInfinite()) throw ConversionFailure();
    return result;
#else
    // Only digits and an exponent reach the converter, which rounds correctly.
    digits += 'e';
    digits += std::to_string(value.PowerOfTen);
    const Extended magnitude = strtold_l(digits.c_str(), nullptr, ConversionLocale());
    if (std::isinf(magnitude)) throw ConversionFailure();
    return value.Negative ? -magnitude : magnitude;
#endif
}

// The fields are checked in the order amount, length, interest, and the first that fails is the
// one reported.
std::variant<LoanTerms, ValidationFailure> ValidateLoanEntry(const LoanEntry& entry,
                                                             std::string_view decimalMark) {
    auto reject = [](LoanField field) { return ValidationFailure{field, std::string(ValidationMessage(field))}; };

    try {
        // The currency reading serves only as a check on form and range. For "1.23456" it gives a
        // count of 12346, but the terms take their amount from ParseFloatText, without that
        // rounding to four decimals.
        if (ParseCurrencyText(entry.AmountText, decimalMark) < 0) return reject(LoanField::Amount);
    } catch (const ConversionFailure&) {
        return reject(LoanField::Amount);
    }

    // Text that cannot be read and a number out of range both come back empty, so the caller
    // rejects them alike.
    auto wholeNumberUpTo = [](const std::string& text, std::int32_t highest) -> std::optional<std::int32_t> {
        try {
            const std::int32_t value = ParseIntegerText(text);
            if (value >= 0 && value <= highest) return value;
        } catch (const ConversionFailure&) {
        }
        return std::nullopt;
    };
    const auto length = wholeNumberUpTo(entry.LengthText, kMaxLengthYears);
    if (!length) return reject(LoanField::Length);
    const auto interest = wholeNumberUpTo(entry.InterestText, kMaxInterestPercent);
    if (!interest) return reject(LoanField::Interest);

    LoanTerms terms;
    // This can stand outside the try: the same text has already been scanned, and its range is far
    // inside that of the extended type.
    terms.Amount = ParseFloatText(entry.AmountText, decimalMark);
    terms.LengthYears = *length;
    terms.InterestPercent = *interest;
    // A bad index throws instead of naming a field, since ValidationFailure is kept for the three
    // typed values.
    if (entry.PeriodIndex < 0 || entry.PeriodIndex >= static_cast<std::int32_t>(PeriodsPerYear.size()))
        throw std::out_of_range("Pay periodicity index out of range");
    terms.PaymentsPerYear = PeriodsPerYear[static_cast<std::size_t>(entry.PeriodIndex)];
    // The index counts from 0, so 0 becomes January. Its range is not tested here; ComputeSchedule
    // throws for a month outside 1 to 12.
    terms.StartCalendarMonth = entry.StartMonthIndex + 1;
    // The window writes the year texts itself; a failure here is a program
    // error, not a rejected field, so it propagates.
    terms.StartCalendarYear = ParseIntegerText(entry.StartYearText);
    return terms;
}

}  // namespace quillaro
