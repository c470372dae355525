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
#include <vector>

#include "computation.hpp"
#include "locale_formats.hpp"

namespace quillaro {

// The grid's columns, in display order.
enum class ScheduleColumn { Period = 0, InterestPaid, PrincipalPaid, RemainingBalance, PaymentDate };
inline constexpr int kScheduleColumnCount = 5;
inline constexpr int kScheduleSummaryLineCount = 6;

// The cell texts of one period, in column order.
using ScheduleCellTexts = std::array<std::string, kScheduleColumnCount>;

// The texts of one shown schedule: the cell texts of every period and the
// values of the six summary lines. Each front puts a summary item's label
// before its value in its own language.
struct ScheduleTexts {
    std::vector<ScheduleCellTexts> Rows;
    std::array<std::string, kScheduleSummaryLineCount> SummaryValues;
};

// What the user states of a loan, in the order of the window's entry group;
// the report names them the same way.
enum class EntryItem { Amount = 0, Length, Interest, Periodicity, Start };
inline constexpr int kEntryItemCount = 5;

// "Period", "Interest Paid", "Principal Paid", "Remaining Balance",
// "Payment Date". Throws std::invalid_argument for a value outside the enum.
std::string_view ScheduleColumnHeading(ScheduleColumn column);

// The five headings in column order.
ScheduleCellTexts ScheduleColumnHeadings();

// "Loan amount", "Loan length", "Annual interest", "Pay periodicity",
// "Loan Start": the label without its colon. Throws std::invalid_argument for
// a value outside the enum.
std::string_view EntryItemLabel(EntryItem item);

// The summary lines' items, in the order of the lines.
enum class SummaryItem { TotalInterest = 0, TotalPrincipal, TotalPeriods, PaymentPerPeriod, LoanStart, PayOffDate };

// "Total Interest", "Total Principal", "Total Periods", "Payment Per
// Period", "Loan Start" (the entry's own label) and "Pay-off Date": the label
// without its colon. Throws std::invalid_argument for a value outside the
// enum.
std::string_view SummaryItemLabel(SummaryItem item);

// "label: value": how every English text puts a label before its value.
std::string LabelledText(std::string_view label, std::string_view value);

// "Annually" for one payment a year, "Monthly" otherwise.
std::string_view PeriodicityName(std::int32_t paymentsPerYear);

// Decimal digits with a leading "-" when negative; never grouped.
std::string FormatIntegerText(std::int32_t value);

// The money text of the exact double: at most eight significant digits and
// two decimals (ties away from zero, decided on the 18-digit form), grouped
// in threes, placed by the currency layout; from 100,000,000 on the bare
// scientific form such as "1.2345679E08". A value that rounds to zero is
// never negative. Non-finite values give "INF", "-INF", "NAN".
std::string FormatMoneyText(double value, const LocaleFormats& formats);

// The money text of a whole number of cents with every digit: grouped in
// threes, two decimals, placed by the currency layout, never cut or turned
// scientific, as a lender's statement shows it.
std::string FormatCentsText(std::int64_t cents, const LocaleFormats& formats);

// The date by the pattern: "mmm" the month's abbreviation, "mm" / "m" the
// month with / without a leading zero, "dd" / "d" likewise for the day,
// "yyyy" the year in four digits, "yy" its last two. Any other character, and
// a run of letters of another length, stands for itself. month is 1..12.
std::string FormatDateText(std::string_view pattern, int year, int month, int day, const LocaleFormats& formats);

// Stores "mmm, yyyy" as formats.ShortDatePattern, then formats the first of
// the month with it: e.g. "Jan, 2024".
std::string FormatMonthText(ScheduleMonth month, LocaleFormats& formats = ProcessLocaleFormats());

// The text FormatMonthText gives, without the store. Every other text maker
// formats its months through this, so that it can take its formats const:
// the stored pattern is the only thing FormatMonthText would change, and it
// is always "mmm, yyyy" by the time a month is formatted.
std::string MonthText(ScheduleMonth month, const LocaleFormats& formats);

// The same texts written into a caller's buffer, for a caller that lays
// thousands of them end to end: each writes at out, which has room for the
// bytes its ...Room gives, and returns the end.
inline constexpr std::size_t kIntegerTextRoom = 11;  // "-2147483648"
std::size_t MoneyTextRoom(const LocaleFormats& formats);
std::size_t MonthTextRoom(ScheduleMonth month, const LocaleFormats& formats);
char* WriteIntegerText(char* out, std::int32_t value);
char* WriteMoneyText(char* out, double value, const LocaleFormats& formats);
char* WriteMonthText(char* out, ScheduleMonth month, const LocaleFormats& formats);

// "2024-01": the four-digit year and the two-digit month, whatever the
// regional formats; for file names and machine-readable output.
std::string FormatYearMonth(int year, int month);

// The five cell texts of one period, in column order (the month text last).
ScheduleCellTexts ScheduleRowTexts(const ScheduleRow& row, const LocaleFormats& formats = ProcessLocaleFormats());

// The same cells written one after another at out, which has room for
// ScheduleRowRoom bytes; ends[column] is where each cell ends.
std::size_t ScheduleRowRoom(const ScheduleRow& row, const LocaleFormats& formats);
char* WriteScheduleRowCells(char* out, const ScheduleRow& row, const LocaleFormats& formats,
                            std::array<const char*, kScheduleColumnCount>& ends);

// The six summary values' texts, in the order of the lines: the totals and
// the payment as money, the count as digits, the two months as month texts.
std::array<std::string, kScheduleSummaryLineCount> ScheduleSummaryValueTexts(const AmortizationSchedule& schedule,
                                                                             const LocaleFormats& formats);

// The six summary lines in English: each item's label before its value,
// such as "Total Interest: $58,995.26".
std::array<std::string, kScheduleSummaryLineCount> ScheduleSummaryLines(
    const std::array<std::string, kScheduleSummaryLineCount>& values);
std::array<std::string, kScheduleSummaryLineCount> ScheduleSummaryTexts(
    const AmortizationSchedule& schedule, const LocaleFormats& formats = ProcessLocaleFormats());

// Every row text, then the summary values.
ScheduleTexts MakeScheduleTexts(const AmortizationSchedule& schedule, const LocaleFormats& formats);

}  // namespace quillaro
