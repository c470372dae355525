/*
 * Counts months or years from a loan's start to its last payment, and reads a "YYYY-MM" text.
 * Neither checks the range of the year: "0000-01" is read as the year 0.
 */
#include "calendar.hpp"

#include <charconv>
#include <system_error>

namespace quillaro {

namespace {

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

CalendarMonth LastPaymentMonth(const LoanTerms& terms) {
    const std::int64_t periods = static_cast<std::int64_t>(terms.LengthYears) * terms.PaymentsPerYear;
    CalendarMonth last{terms.StartCalendarYear, terms.StartCalendarMonth};
    if (periods < 1) return last;
    if (terms.PaymentsPerYear == kMonthsPerYear) {
        // With January as 0 the carry is a plain division: November 2024 with 12 payments gives 10
        // + 11 = 21, so one year on and month 9 + 1, October 2025.
        const std::int64_t monthsFromJanuary = (last.Month - 1) + (periods - 1);
        last.Year += monthsFromJanuary / kMonthsPerYear;
        last.Month = static_cast<std::int32_t>(monthsFromJanuary % kMonthsPerYear + 1);
    } else {
        last.Year += periods - 1;
    }
    return last;
}

std::optional<CalendarMonth> ReadYearMonth(std::string_view text) {
    constexpr std::size_t kYearDigits = 4;
    constexpr std::size_t kMonthDigits = 2;
    if (text.size() != kYearDigits + 1 + kMonthDigits || text[kYearDigits] != '-') return std::nullopt;
    const std::string_view yearText = text.substr(0, kYearDigits);
    const std::string_view monthText = text.substr(kYearDigits + 1);
    // std::from_chars takes a minus sign and stops quietly at a letter, so the digits are checked
    // before it runs.
    if (!IsDigits(yearText) || !IsDigits(monthText)) return std::nullopt;
    CalendarMonth month{0, 0};
    std::from_chars(yearText.data(), yearText.data() + yearText.size(), month.Year);
    std::from_chars(monthText.data(), monthText.data() + monthText.size(), month.Month);
    if (month.Month < 1 || month.Month > kMonthsPerYear) return std::nullopt;
    return month;
}

}  // namespace quillaro
