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
        const std::int64_t monthsFromJanuary = (last.Month - 1) + (periods - 1);
        last.Year += monthsFromJanuary / kMonthsPerYear;
        last.Month = static_cast<std::int32_t>(monthsFromJanuary % kMonthsPerYear + 1);
    } else {
        last.Year += periods - 1;
    }
    return last;
}

std::optional<CalendarMonth> ReadYearMonth(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view yearText = text.substr(0, dash);
    const std::string_view monthText = text.substr(dash + 1);
    if (!IsDigits(yearText) || !IsDigits(monthText) || monthText.size() > 2) return std::nullopt;
    CalendarMonth month{0, 0};
    const auto yearRead = std::from_chars(yearText.data(), yearText.data() + yearText.size(), month.Year);
    if (yearRead.ec == std::errc::result_out_of_range) month.Year = kLastYear + 1;
    std::from_chars(monthText.data(), monthText.data() + monthText.size(), month.Month);
    if (month.Month < 1 || month.Month > kMonthsPerYear) return std::nullopt;
    return month;
}

}  // namespace quillaro
