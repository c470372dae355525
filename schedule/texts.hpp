// The texts of a schedule as the window shows them: the five grid headings,
// five cell texts per period and six summary lines. Amounts use the regional
// money format cut to eight significant digits and two decimals, months read
// "mmm, yyyy", counts are plain digits. Nothing here reads the process-global
// locale; the regional formats come from a LocaleFormats record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "computation.hpp"
#include "locale_formats.hpp"

namespace quillaro {

// The grid's columns, in display order.
enum class ScheduleColumn { Period = 0, InterestPaid, PrincipalPaid, RemainingBalance, PaymentDate };
inline constexpr int kScheduleColumnCount = 5;
inline constexpr int kScheduleSummaryLineCount = 6;

// "Period", "Interest Paid", "Principal Paid", "Remaining Balance",
// "Payment Date". Throws std::invalid_argument for a value outside the enum.
std::string_view ScheduleColumnHeading(ScheduleColumn column);

// Decimal digits with a leading "-" when negative; never grouped.
std::string FormatIntegerText(std::int32_t value);

// The money text of the exact double: at most eight significant digits and
// two decimals (ties away from zero, decided on the 18-digit form), grouped
// in threes, placed by the currency layout; from 100,000,000 on the bare
// scientific form such as "1.2345679E08". A value that rounds to zero is
// never negative. Non-finite values give "INF", "-INF", "NAN".
std::string FormatMoneyText(double value, const LocaleFormats& formats);

// The date by the pattern: "mmm" the month's abbreviation, "mm" / "m" the
// month with / without a leading zero, "dd" / "d" likewise for the day,
// "yyyy" the year in four digits, "yy" its last two. Any other character, and
// a run of letters of another length, stands for itself. month is 1..12.
std::string FormatDateText(std::string_view pattern, int year, int month, int day, const LocaleFormats& formats);

// Stores "mmm, yyyy" as formats.ShortDatePattern, then formats the first of
// the month with it: e.g. "Jan, 2024".
std::string FormatMonthText(ScheduleMonth month, LocaleFormats& formats = ProcessLocaleFormats());

// The five cell texts of one period, in column order (the month text last).
std::array<std::string, kScheduleColumnCount> ScheduleRowTexts(const ScheduleRow& row,
                                                               LocaleFormats& formats = ProcessLocaleFormats());

// The six summary lines: "Total Interest: ", "Total Principal: ",
// "Total Periods: ", "Payment Per Period: ", "Loan Start: ", "Pay-off Date: ",
// each followed by its value text. Make them after the row texts.
std::array<std::string, kScheduleSummaryLineCount> ScheduleSummaryTexts(
    const AmortizationSchedule& schedule, LocaleFormats& formats = ProcessLocaleFormats());

}  // namespace quillaro
