#include "calendar.hpp"

namespace quillaro {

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

}  // namespace quillaro
