/*
 * Turns loan terms into a fixed payment and one row per period. ComputeSchedule passes the amount
 * to ComputeScheduleIn, which rounds the rates to double, takes the discount from InversePower and
 * has PayOffMonth check the dates before it sizes the rows. One loop then carries the balance, the
 * totals and the month from row to row, so a change in one step reaches all the rows after it.
 */
#include "computation.hpp"

#include "calendar.hpp"
#include "computation_generic.hpp"
#include "double_steps.hpp"

namespace quillaro {
namespace {

const char* FailureText(ArithmeticFailure::Kind kind) {
    return kind == ArithmeticFailure::Kind::InvalidOperation ? "Invalid floating point operation"
                                                             : "Floating point division by zero";
}

// b^-n by repeated squaring, consuming the bits of n from the lowest upward.
// The order of the products fixes the last bits of the payment, so no
// logarithm-based power function may stand in for it.
template <class Number>
Number InversePower(const Number& base, std::int32_t exponent) {
    // An exponent of 0 has no bit set, so the loop below would never reach its break.
    if (exponent == 0) return Number(1);
    Number product(1);
    Number square = base;
    auto remaining = static_cast<std::uint32_t>(exponent);
    for (;;) {
        // For n = 5, binary 101, the product takes b, passes over b^2 and takes b^4.
        const bool bit = (remaining & 1u) != 0;
        remaining >>= 1;
        if (bit) {
            product = product * square;
            if (remaining == 0) break;
        }
        square = square * square;
    }
    return Number(1) / product;
}

ScheduleMonth MonthOf(std::int32_t year, std::int32_t month) {
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month)};
}

// The month of the last payment, checked against the calendar's range before
// any row is built.
ScheduleMonth PayOffMonth(const LoanTerms& terms) {
    // LastPaymentMonth takes the start month unchecked, so this test comes first.
    if (terms.StartCalendarMonth < 1 || terms.StartCalendarMonth > kMonthsPerYear)
        throw std::out_of_range("Start month out of range");
    const CalendarMonth last = LastPaymentMonth(terms);
    // The rows run forward from the start, so checking both ends covers them all. Ten years of
    // monthly payments from January 9990 end in December 9999 and pass; from February they would
    // end in January 10000.
    if (terms.StartCalendarYear < kFirstYear || last.Year > kLastYear)
        throw std::out_of_range("Payment year out of range");
    return MonthOf(static_cast<std::int32_t>(last.Year), last.Month);
}

}  // namespace

ArithmeticFailure::ArithmeticFailure(Kind kind) : std::runtime_error(FailureText(kind)), kind_(kind) {}

template <class Number>
AmortizationSchedule ComputeScheduleIn(const LoanTerms& terms, const Number& amount) {
    using Extended = Number;
    const std::int32_t periods = terms.LengthYears * terms.PaymentsPerYear;

    // Rates are held as double: the second rounding is part of the result.
    const double annualRate = static_cast<double>(Extended(terms.InterestPercent) / Extended(100));
    const double periodicRate = static_cast<double>(Extended(annualRate) / Extended(terms.PaymentsPerYear));
    const Extended growth = Extended(1) + Extended(periodicRate);
    const Extended discount = InversePower(growth, periods);
    const Extended divisor = Extended(1) - discount;
    // At a rate of 0 the discount is 1 and the payment would be 0/0, an invalid operation; with no
    // periods but a positive rate it would be a division by zero.
    if (divisor == Extended(0)) {
        throw ArithmeticFailure(periodicRate == 0 ? ArithmeticFailure::Kind::InvalidOperation
                                                  : ArithmeticFailure::Kind::DivisionByZero);
    }
    const Extended paymentFactor = Extended(periodicRate) / divisor;

    AmortizationSchedule schedule;
    schedule.PaymentPerPeriod = static_cast<double>(amount * paymentFactor);
    schedule.TotalPeriods = periods;
    schedule.LoanStart = MonthOf(terms.StartCalendarYear, terms.StartCalendarMonth);
    // This throws for a bad month or year, so the start month narrowed just above never reaches a
    // caller unchecked.
    schedule.PayOffDate = PayOffMonth(terms);

    // The payment comes from the extended amount, the balance from the double one.
    double balance = static_cast<double>(amount);
    double totalInterest = 0;
    double totalPrincipal = 0;
    std::int32_t year = terms.StartCalendarYear;
    std::int32_t month = terms.StartCalendarMonth;
    schedule.Rows.resize(static_cast<std::size_t>(periods));
    for (std::int32_t period = 1; period <= periods; ++period) {
        ScheduleRow& row = schedule.Rows[static_cast<std::size_t>(period - 1)];
        row.PeriodNumber = period;
        using Step = DoubleSteps<Number>;
        // Interest is taken on the balance before this payment lowers it. The payment stays the
        // same in each row; only its split changes.
        row.InterestPart = Step::Product(balance, periodicRate);
        row.PrincipalPart = Step::Difference(schedule.PaymentPerPeriod, row.InterestPart);
        balance = Step::Difference(balance, row.PrincipalPart);
        row.RemainingBalance = balance;
        totalInterest = Step::Sum(totalInterest, row.InterestPart);
        totalPrincipal = Step::Sum(totalPrincipal, row.PrincipalPart);

        // The date is stored before the month advances, so the first payment falls in the start
        // month itself.
        row.PaymentDate = MonthOf(year, month);
        if (terms.PaymentsPerYear == kMonthsPerYear) {
            if (++month > kMonthsPerYear) {
                month = 1;
                ++year;
            }
        } else {
            ++year;
        }
    }
    schedule.TotalInterest = totalInterest;
    schedule.TotalPrincipal = totalPrincipal;
    return schedule;
}

// The template's body is visible only here, so another number type needs its own line.
template AmortizationSchedule ComputeScheduleIn<SoftExtended>(const LoanTerms&, const SoftExtended&);
template AmortizationSchedule ComputeScheduleIn<long double>(const LoanTerms&, const long double&);

AmortizationSchedule ComputeSchedule(const LoanTerms& terms) { return ComputeScheduleIn(terms, terms.Amount); }

}  // namespace quillaro
