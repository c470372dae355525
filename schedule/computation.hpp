// The amortization schedule of an annuity loan, computed in binary floating
// point: each step rounded to a 64-bit significand, and a value that is held
// as double rounded a second time to 53 bits. Both roundings are part of the
// result, down to the residue that the last balance keeps.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "entry.hpp"

namespace quillaro {

// A calendar month; where a date is needed it is the first of the month.
struct ScheduleMonth {
    std::uint16_t Year = 1;   // 1..9999
    std::uint16_t Month = 1;  // 1..12
    friend bool operator==(const ScheduleMonth&, const ScheduleMonth&) = default;
};

struct ScheduleRow {
    std::int32_t PeriodNumber = 0;
    double InterestPart = 0;
    double PrincipalPart = 0;
    double RemainingBalance = 0;
    ScheduleMonth PaymentDate;
};

struct AmortizationSchedule {
    std::vector<ScheduleRow> Rows;
    double PaymentPerPeriod = 0;
    double TotalInterest = 0;
    double TotalPrincipal = 0;
    std::int32_t TotalPeriods = 0;
    ScheduleMonth LoanStart;
    ScheduleMonth PayOffDate;
};

class ArithmeticFailure : public std::runtime_error {
public:
    enum class Kind { InvalidOperation, DivisionByZero };
    explicit ArithmeticFailure(Kind kind);
    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

// Throws ArithmeticFailure when the payment cannot be formed (a rate of 0, or
// a length of 0 years), and std::out_of_range for a start month outside 1..12
// or a row that would fall outside the years 1..9999. No schedule is produced
// then.
AmortizationSchedule ComputeSchedule(const LoanTerms& terms);

}  // namespace quillaro
