// What the printed report works out before it draws: its title, the entry
// lines, the chart's money and date axes, and how the rows fall onto pages.
// All of it is toolkit-free; the painter only places it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "computation.hpp"
#include "entry.hpp"
#include "locale_formats.hpp"
#include "texts.hpp"

namespace quillaro {

// One line for each item of the entry.
inline constexpr int kReportEntryLineCount = kEntryItemCount;

// One labelled mark on a chart axis. Along the money axis Position is an
// amount; along the date axis it is the number of payments before the mark.
struct AxisTick {
    double Position = 0;
    std::string Label;
};

// A money axis from 0 to Top, with a mark at every multiple of a round step.
struct MoneyAxis {
    double Top = 1;
    std::vector<AxisTick> Ticks;
};

// What the chart draws, one figure of each kind per payment in payment
// order: the balance after it, its interest and principal, and the payment
// itself as the extended sum of the two, held as double. The balance line
// starts at StartBalance, the whole amount before the first payment. Every
// front draws these, so that no front adds amounts of its own.
struct ChartSeries {
    double StartBalance = 0;
    std::vector<double> Balance;
    std::vector<double> Interest;
    std::vector<double> Principal;
    std::vector<double> Payment;
};

// The chart's legend, in its order: the balance's area, then each payment's
// principal, drawn from the bottom of its column, and its interest, stacked
// on the principal.
enum class ChartLegendItem { Balance = 0, Principal, Interest };
inline constexpr int kChartLegendItemCount = 3;

// "Remaining balance", "Principal of each payment", "Interest of each
// payment". Throws std::invalid_argument for a value outside the enum.
std::string_view ChartLegendLabel(ChartLegendItem item);

// The chart's two panels: the balance over the payments, and each payment's
// interest and principal; the panels share the date axis.
struct ReportFigures {
    std::array<std::string, kReportEntryLineCount> EntryValues;
    MoneyAxis BalanceAxis;
    MoneyAxis PaymentAxis;
    std::vector<AxisTick> DateTicks;
    ChartSeries Series;
    // What the chart's text alternative states, as value texts: how many
    // payments, the first and last payment's months, then the balance, the
    // interest and the principal, each after the first and after the last
    // payment. Empty for a schedule without rows.
    std::vector<std::string> ChartSummary;
};

// The entry's values as the report states them, in the order of the entry
// items: the amount as money, the length in years ("10 years"), the
// interest ("7 %"), the pay periodicity's name and the loan start's month,
// in the regional formats.
std::array<std::string, kReportEntryLineCount> ReportEntryValues(const LoanTerms& terms, const LocaleFormats& formats);

// The same in English lines, each value after its entry item's label.
std::array<std::string, kReportEntryLineCount> ReportEntryLines(const LoanTerms& terms, const LocaleFormats& formats);

// An axis from 0 that reaches largest in at most five steps of 1, 2, 2.5 or
// 5 times a power of ten (never below one cent); a largest of 0 or less, or
// one that is not finite, gives the axis 0 to 1.
MoneyAxis ChartMoneyAxis(double largest, const LocaleFormats& formats);

// Marks at the first payment and then every so many payments (whole years
// once the loan is longer than one), at most six, labelled with the month.
std::vector<AxisTick> ChartDateTicks(const AmortizationSchedule& schedule, std::int32_t paymentsPerYear,
                                     const LocaleFormats& formats);
// The same marks over any payments, paymentsPerYear a year, monthOf giving
// the month of the payment at an index from 0.
std::vector<AxisTick> ChartDateTicks(int payments, std::int32_t paymentsPerYear,
                                     const std::function<ScheduleMonth(int)>& monthOf, const LocaleFormats& formats);

// A payment's interest and principal together, held as double.
double PaymentTotal(const ScheduleRow& row);

ChartSeries MakeChartSeries(const LoanTerms& terms, const AmortizationSchedule& schedule);

ReportFigures MakeReportFigures(const LoanTerms& terms, const AmortizationSchedule& schedule,
                                const LocaleFormats& formats);

// Rows of the schedule on one page of the report.
struct ReportPageRows {
    int FirstRow = 0;
    int RowCount = 0;
};

// The pages that rowCount rows take when the first page holds rowsOnFirstPage
// of them (it may hold none, below the chart) and every later page
// rowsPerPage. There is always a first page; a page with room for fewer than
// one row still takes one, so that every row is somewhere.
std::vector<ReportPageRows> SplitRowsIntoPages(int rowCount, int rowsOnFirstPage, int rowsPerPage);

}  // namespace quillaro
