// The loan entry as the window holds it, its validation, and the three
// text-to-number conversions that validation rests on. The grammars are the
// program's input syntax toward the user and are matched exactly.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "extended.hpp"

namespace quillaro {

// The six raw inputs of one calculation, as typed or picked in the window.
struct LoanEntry {
    std::string AmountText;
    std::string LengthText;
    std::string InterestText;
    std::int32_t PeriodIndex = 0;      // 0 "Monthly", 1 "Annually"
    std::int32_t StartMonthIndex = 0;  // 0 January .. 11 December
    std::string StartYearText;
};

// What the computation works from. Amount keeps every digit the user typed,
// rounded only once, to extended precision.
struct LoanTerms {
    Extended Amount = 0;
    std::int32_t LengthYears = 0;
    std::int32_t InterestPercent = 0;
    std::int32_t PaymentsPerYear = 12;
    std::int32_t StartCalendarMonth = 1;
    std::int32_t StartCalendarYear = 0;
};

// Payments per year at each periodicity index of the window's list.
inline constexpr std::array<std::int32_t, 2> PeriodsPerYear = {12, 1};

enum class LoanField { Amount, Length, Interest };

struct ValidationFailure {
    LoanField Field;
    std::string Message;
};

// A text that is malformed, or whose value lies outside the conversion's range.
class ConversionFailure : public std::runtime_error {
public:
    ConversionFailure() : std::runtime_error("Invalid number text") {}
};

// The message and field of each way an entry can be rejected.
std::string_view ValidationMessage(LoanField field);

// The rejection of a start year that is not a whole number from 1 to 9999,
// for the fronts whose caller gives the year as a text rather than choosing
// it from the window's list.
inline constexpr std::string_view kStartYearRejection = "Start year is not valid.";

// Yields the terms, or the first bad field in the order amount, length,
// interest. A ConversionFailure of the start year, and any other failure
// (memory), is no rejected field: it propagates to the caller.
std::variant<LoanTerms, ValidationFailure> ValidateLoanEntry(const LoanEntry& entry,
                                                             std::string_view decimalMark);

// Leading spaces, optional sign, then decimal digits or a hexadecimal body
// ("$", "x", "X", "0x", "0X" and hex digits), and nothing after.
std::int32_t ParseIntegerText(std::string_view text);

// The decimal grammar shared by the amount conversions. decimalMark is one
// character held as its UTF-8 bytes, or empty for none (no fraction then).
// Count of ten-thousandths, rounded half to even, exactly in decimal.
std::int64_t ParseCurrencyText(std::string_view text, std::string_view decimalMark);

// The same grammar's exact value as a count of cents, when it is a whole
// number of them that an int64 holds; nothing otherwise (a fraction of a
// cent, or too large). Negative values keep their sign.
std::optional<std::int64_t> ParseWholeCentsText(std::string_view text, std::string_view decimalMark);

// The value rounded correctly to extended precision.
Extended ParseFloatText(std::string_view text, std::string_view decimalMark);

}  // namespace quillaro
