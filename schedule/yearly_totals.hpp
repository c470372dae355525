// What was paid in each calendar year of a schedule: the number of payments,
// the interest and the principal they paid, and the balance after the year's
// last payment. The sums are made as the schedule's totals are, each step in
// the extended format and held as double, and start again from 0 each year.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "computation.hpp"
#include "locale_formats.hpp"

namespace quillaro {

struct YearlyTotal {
    std::int32_t Year = 0;
    std::int32_t Payments = 0;
    double InterestPaid = 0;
    double PrincipalPaid = 0;
    double BalanceAtYearEnd = 0;
};

// One entry per calendar year in which a payment falls, in calendar order.
std::vector<YearlyTotal> ComputeYearlyTotals(const AmortizationSchedule& schedule);

// The yearly table's columns, in display order.
enum class YearlyColumn { Year = 0, Payments, InterestPaid, PrincipalPaid, BalanceAtYearEnd };
inline constexpr int kYearlyColumnCount = 5;

using YearlyCellTexts = std::array<std::string, kYearlyColumnCount>;

// "Year", "Payments", "Interest Paid", "Principal Paid", "Balance at Year
// End". Throws std::invalid_argument for a value outside the enum.
std::string_view YearlyColumnHeading(YearlyColumn column);

// The five headings in column order.
YearlyCellTexts YearlyColumnHeadings();

// The year in four digits as in the month texts, the count as plain digits,
// the amounts as money texts.
YearlyCellTexts YearlyTotalTexts(const YearlyTotal& total, const LocaleFormats& formats);

std::vector<YearlyCellTexts> MakeYearlyTotalTexts(const std::vector<YearlyTotal>& totals, const LocaleFormats& formats);

}  // namespace quillaro
