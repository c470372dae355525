// The calendar that schedules live in: the years 1 to 9999, twelve months a
// year, and the month in which a loan's last payment falls.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "entry.hpp"

namespace quillaro {

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;
inline constexpr int kMonthsPerYear = 12;

// The entry offers start years from this many years before the current one
// to this many after it, in the window and on the page alike.
inline constexpr int kStartYearsBefore = 20;
inline constexpr int kStartYearsAfter = 10;

// A month that may lie outside the years a schedule allows, so that a caller
// can say how far outside before any row is built.
struct CalendarMonth {
    std::int64_t Year = kFirstYear;
    std::int32_t Month = 1;
};

// The month of the last payment of the terms (monthly: the start month plus
// one month less than the payments; annually: the start month, one year less
// than the payments later). Terms with no payment give the start month. The
// start month is taken as it is; the caller checks it.
CalendarMonth LastPaymentMonth(const LoanTerms& terms);

// A month as the command line and the page's address write it, "YYYY-MM":
// four ASCII digits, a dash and two, the month 01 to 12; nothing else, so that
// "27-1" is never read as the year 27. FormatYearMonth writes the same form.
std::optional<CalendarMonth> ReadYearMonth(std::string_view text);

}  // namespace quillaro
