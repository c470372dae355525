/*
 * Turns a loan's terms and its calculated schedule into finished texts, axis ranges and chart
 * figures. MakeReportFigures drives the work: it builds the chart series first, finds the largest
 * balance and payment in it, and passes those to the axis code, which picks round steps and labels
 * the marks. The date marks and the summary are read straight from the schedule's rows.
 * SplitRowsIntoPages stands apart and works on row counts alone.
 */
#include "report_figures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "calendar.hpp"
#include "double_steps.hpp"
#include "texts.hpp"

namespace quillaro {

namespace {

constexpr int kMaxMoneySteps = 5;
constexpr int kMaxDateTicks = 6;
constexpr long double kSmallestMoneyStep = 0.01L;
// Multiples of a power of ten that make round steps.
constexpr long double kRoundSteps[] = {1.0L, 2.0L, 2.5L, 5.0L, 10.0L};
// Steps of the date axis in months for loans of up to a year, and in years
// beyond.
constexpr int kMonthSteps[] = {1, 2, 3, 6};
// ChartDateTicks takes the first step that fits and falls back on the last, so both lists must
// stay in ascending order.
constexpr int kYearSteps[] = {1, 2, 5, 10, 20, 25, 50, 100};

// At most one of the two loops runs. Negative powers carry a rounding error, since a tenth has no
// exact binary form.
long double PowerOfTen(int exponent) {
    long double power = 1.0L;
    for (int step = 0; step < exponent; ++step) power *= 10.0L;
    for (int step = 0; step > exponent; --step) power /= 10.0L;
    return power;
}

}  // namespace

// ReportEntryLines pairs these with labels by position alone, casting each index to an EntryItem,
// so the initialisers below must keep the order of that enum.
std::array<std::string, kReportEntryLineCount> ReportEntryValues(const LoanTerms& terms, const LocaleFormats& formats) {
    const ScheduleMonth start{static_cast<std::uint16_t>(terms.StartCalendarYear),
                              static_cast<std::uint16_t>(terms.StartCalendarMonth)};
    return {
        FormatMoneyText(static_cast<double>(terms.Amount), formats),
        FormatIntegerText(terms.LengthYears) + (terms.LengthYears == 1 ? " year" : " years"),
        FormatIntegerText(terms.InterestPercent) + " %",
        std::string(PeriodicityName(terms.PaymentsPerYear)),
        MonthText(start, formats),
    };
}

std::array<std::string, kReportEntryLineCount> ReportEntryLines(const LoanTerms& terms, const LocaleFormats& formats) {
    const auto values = ReportEntryValues(terms, formats);
    std::array<std::string, kReportEntryLineCount> lines;
    for (std::size_t item = 0; item < lines.size(); ++item)
        lines[item] = LabelledText(EntryItemLabel(static_cast<EntryItem>(item)), values[item]);
    return lines;
}

// The ideal step, largest / 5, is raised to a round one. For 1161, wanted is 232.2 and the power
// 100; 2.5 is the first multiple that reaches it, so the step is 250 and the top 1250, with six
// marks.
MoneyAxis ChartMoneyAxis(double largest, const LocaleFormats& formats) {
    long double step = 1.0L;
    long double top = 1.0L;
    // log10 of zero, a negative or a non-finite number would give a value that cannot be cast to
    // int.
    if (std::isfinite(largest) && largest > 0) {
        const long double wanted = static_cast<long double>(largest) / kMaxMoneySteps;
        const long double power = PowerOfTen(static_cast<int>(std::floor(std::log10(wanted))));
        // Kept only if rounding in log10 or in the power leaves even the last multiple short of
        // wanted.
        step = power * kRoundSteps[std::size(kRoundSteps) - 1];
        for (const long double multiple : kRoundSteps) {
            if (power * multiple >= wanted) {
                step = power * multiple;
                break;
            }
        }
        step = std::max(step, kSmallestMoneyStep);
        top = std::ceil(static_cast<long double>(largest) / step) * step;
    }
    MoneyAxis axis;
    axis.Top = static_cast<double>(top);
    // The quotient is whole but for rounding; a plain cast could turn 4.999... into 4 and lose the
    // top mark.
    const auto count = static_cast<int>(std::lround(top / step));
    for (int mark = 0; mark <= count; ++mark) {
        const auto value = static_cast<double>(step * mark);
        axis.Ticks.push_back({value, FormatMoneyText(value, formats)});
    }
    return axis;
}

// Takes the smallest step that keeps the marks within the limit. For 360 monthly payments, 12
// gives 30 marks and 24 gives 15, but 60 gives 6, so a mark falls on every fifth year.
std::vector<AxisTick> ChartDateTicks(int payments, std::int32_t paymentsPerYear,
                                     const std::function<ScheduleMonth(int)>& monthOf, const LocaleFormats& formats) {
    std::vector<int> steps;
    if (paymentsPerYear == kMonthsPerYear) steps.assign(std::begin(kMonthSteps), std::end(kMonthSteps));
    // The floor of 1 keeps a zero out of the steps, which would divide by zero below and stall the
    // marking loop.
    for (const int years : kYearSteps) steps.push_back(years * std::max(paymentsPerYear, 1));
    int step = steps.back();
    for (const int candidate : steps) {
        // Rounded up, because a started interval has its mark: 13 payments in steps of 12 have
        // marks at 0 and 12.
        if ((payments + candidate - 1) / candidate <= kMaxDateTicks) {
            step = candidate;
            break;
        }
    }
    std::vector<AxisTick> ticks;
    for (int payment = 0; payment < payments; payment += step)
        ticks.push_back({static_cast<double>(payment), MonthText(monthOf(payment), formats)});
    return ticks;
}

std::vector<AxisTick> ChartDateTicks(const AmortizationSchedule& schedule, std::int32_t paymentsPerYear,
                                     const LocaleFormats& formats) {
    return ChartDateTicks(
        static_cast<int>(schedule.Rows.size()), paymentsPerYear,
        [&schedule](int payment) { return schedule.Rows[static_cast<std::size_t>(payment)].PaymentDate; }, formats);
}

double PaymentTotal(const ScheduleRow& row) {
    return ExtendedSum(row.InterestPart, row.PrincipalPart);
}

std::string_view ChartLegendLabel(ChartLegendItem item) {
    switch (item) {
        case ChartLegendItem::Balance:
            return "Remaining balance";
        case ChartLegendItem::Principal:
            return "Principal of each payment";
        case ChartLegendItem::Interest:
            return "Interest of each payment";
    }
    throw std::invalid_argument("no such legend item");
}

// All four lists stay equally long, and an index means the same payment in each as in
// schedule.Rows.
ChartSeries MakeChartSeries(const LoanTerms& terms, const AmortizationSchedule& schedule) {
    ChartSeries series;
    series.StartBalance = static_cast<double>(terms.Amount);
    const std::size_t count = schedule.Rows.size();
    series.Balance.reserve(count);
    series.Interest.reserve(count);
    series.Principal.reserve(count);
    series.Payment.reserve(count);
    for (const ScheduleRow& row : schedule.Rows) {
        series.Balance.push_back(row.RemainingBalance);
        series.Interest.push_back(row.InterestPart);
        series.Principal.push_back(row.PrincipalPart);
        series.Payment.push_back(PaymentTotal(row));
    }
    return series;
}

namespace {

std::vector<std::string> ChartSummaryTexts(const AmortizationSchedule& schedule, const LocaleFormats& formats) {
    // front and back are undefined on an empty list. With one row both name the same row, and its
    // texts appear twice.
    if (schedule.Rows.empty()) return {};
    const ScheduleRow& first = schedule.Rows.front();
    const ScheduleRow& last = schedule.Rows.back();
    return {
        FormatIntegerText(static_cast<std::int32_t>(schedule.Rows.size())),
        MonthText(first.PaymentDate, formats),
        MonthText(last.PaymentDate, formats),
        FormatMoneyText(first.RemainingBalance, formats),
        FormatMoneyText(last.RemainingBalance, formats),
        FormatMoneyText(first.InterestPart, formats),
        FormatMoneyText(last.InterestPart, formats),
        FormatMoneyText(first.PrincipalPart, formats),
        FormatMoneyText(last.PrincipalPart, formats),
    };
}

}  // namespace

ReportFigures MakeReportFigures(const LoanTerms& terms, const AmortizationSchedule& schedule,
                                const LocaleFormats& formats) {
    ReportFigures figures;
    figures.EntryValues = ReportEntryValues(terms, formats);
    figures.Series = MakeChartSeries(terms, schedule);
    // The balance starts at the whole amount, before the first payment.
    double largestBalance = figures.Series.StartBalance;
    for (const double balance : figures.Series.Balance) largestBalance = std::max(largestBalance, balance);
    // Without rows this stays 0, which gives the payment axis its 0 to 1 range.
    double largestPayment = 0;
    for (const double payment : figures.Series.Payment) largestPayment = std::max(largestPayment, payment);
    figures.BalanceAxis = ChartMoneyAxis(largestBalance, formats);
    figures.PaymentAxis = ChartMoneyAxis(largestPayment, formats);
    figures.DateTicks = ChartDateTicks(schedule, terms.PaymentsPerYear, formats);
    figures.ChartSummary = ChartSummaryTexts(schedule, formats);
    return figures;
}

// 100 rows with 20 on the first page and 45 on later ones give {0, 20}, {20, 45} and {65, 35}.
std::vector<ReportPageRows> SplitRowsIntoPages(int rowCount, int rowsOnFirstPage, int rowsPerPage) {
    rowsOnFirstPage = std::max(rowsOnFirstPage, 0);
    // Below 1 the loop would never advance.
    rowsPerPage = std::max(rowsPerPage, 1);
    std::vector<ReportPageRows> pages;
    int first = std::min(rowsOnFirstPage, std::max(rowCount, 0));
    pages.push_back({0, first});
    while (first < rowCount) {
        const int count = std::min(rowsPerPage, rowCount - first);
        pages.push_back({first, count});
        first += count;
    }
    return pages;
}

}  // namespace quillaro
