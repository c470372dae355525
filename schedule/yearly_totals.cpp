/*
 * Sums a schedule's rows by calendar year and turns the sums into table cells. ComputeYearlyTotals
 * makes the figures, and MakeYearlyTotalTexts formats them year by year in the order of
 * YearlyColumn, the same order the headings take.
 */
#include "yearly_totals.hpp"

#include <cstddef>
#include <stdexcept>

#include "double_steps.hpp"
#include "texts.hpp"

namespace quillaro {

// Compares each row with the last total only, so the rows must come in date order; a year that
// came back would get a second entry. An empty schedule gives no totals.
std::vector<YearlyTotal> ComputeYearlyTotals(const AmortizationSchedule& schedule) {
    std::vector<YearlyTotal> totals;
    for (const ScheduleRow& row : schedule.Rows) {
        if (totals.empty() || totals.back().Year != row.PaymentDate.Year)
            totals.push_back(YearlyTotal{row.PaymentDate.Year, 0, 0, 0, 0});
        YearlyTotal& year = totals.back();
        ++year.Payments;
        year.InterestPaid = ExtendedSum(year.InterestPaid, row.InterestPart);
        year.PrincipalPaid = ExtendedSum(year.PrincipalPaid, row.PrincipalPart);
        // Overwritten by each row, so the year's last payment decides it.
        year.BalanceAtYearEnd = row.RemainingBalance;
    }
    return totals;
}

std::string_view YearlyColumnHeading(YearlyColumn column) {
    switch (column) {
        case YearlyColumn::Year:
            return "Year";
        case YearlyColumn::Payments:
            return "Payments";
        case YearlyColumn::InterestPaid:
            return "Interest Paid";
        case YearlyColumn::PrincipalPaid:
            return "Principal Paid";
        case YearlyColumn::BalanceAtYearEnd:
            return "Balance at Year End";
    }
    throw std::invalid_argument("no such yearly column");
}

YearlyCellTexts YearlyColumnHeadings() {
    YearlyCellTexts headings;
    // Relies on the enumerators running from 0 without gaps.
    for (int column = 0; column < kYearlyColumnCount; ++column)
        headings[static_cast<std::size_t>(column)] = YearlyColumnHeading(static_cast<YearlyColumn>(column));
    return headings;
}

YearlyCellTexts YearlyTotalTexts(const YearlyTotal& total, const LocaleFormats& formats) {
    // Month and day are fillers; the pattern shows the year alone.
    return {FormatDateText("yyyy", total.Year, 1, 1, formats), FormatIntegerText(total.Payments),
            FormatMoneyText(total.InterestPaid, formats), FormatMoneyText(total.PrincipalPaid, formats),
            FormatMoneyText(total.BalanceAtYearEnd, formats)};
}

std::vector<YearlyCellTexts> MakeYearlyTotalTexts(const std::vector<YearlyTotal>& totals,
                                                  const LocaleFormats& formats) {
    std::vector<YearlyCellTexts> texts;
    texts.reserve(totals.size());
    for (const YearlyTotal& total : totals) texts.push_back(YearlyTotalTexts(total, formats));
    return texts;
}

}  // namespace quillaro
