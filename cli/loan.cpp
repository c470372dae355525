/*
 * Turns one entry's three texts and a start month into a computed loan or the first refusal met.
 * ComputeLoan checks the start year, validates, checks the last month, then computes;
 * LastPaymentMonth and ComputeSchedule both read the validated terms, so that order matters.
 */
#include "loan.hpp"

#include <stdexcept>

#include "calendar.hpp"

namespace quillaro::cli {

namespace {

std::string PastLastYearMessage() {
    return "this schedule would run past the year " + std::to_string(kLastYear) + "; choose an earlier start";
}

}  // namespace

std::variant<ComputedLoan, Refusal> ComputeLoan(const std::vector<std::string>& values, bool annually, StartMonth start,
                                                std::string_view decimalMark) {
    if (start.Year < kFirstYear)
        return Refusal{"the start year must be " + std::to_string(kFirstYear) + " or later", kExitUsage, {}};
    if (start.Year > kLastYear) return Refusal{PastLastYearMessage(), kExitUsage, {}};

    ComputedLoan loan;
    // The month goes in counted from 0, so January, 1, becomes 0. A missing value throws from
    // at(), outside the try below, and so leaves the function.
    loan.Entry = LoanEntry{values.at(0),     values.at(1),    values.at(2),
                           annually ? 1 : 0, start.Month - 1, std::to_string(start.Year)};
    auto validated = ValidateLoanEntry(loan.Entry, decimalMark);
    if (const auto* failure = std::get_if<ValidationFailure>(&validated))
        return Refusal{failure->Message, kExitNoSchedule, failure->Field};
    loan.Terms = std::get<LoanTerms>(validated);
    // A start in range can still end past it, which counts as a usage error, status 2.
    if (LastPaymentMonth(loan.Terms).Year > kLastYear) return Refusal{PastLastYearMessage(), kExitUsage, {}};

    try {
        loan.Schedule = ComputeSchedule(loan.Terms);
    } catch (const ArithmeticFailure& failure) {
        return Refusal{failure.kind() == ArithmeticFailure::Kind::InvalidOperation
                           ? "Annual interest of 0 gives no schedule."
                           : "Loan length of 0 gives no schedule.",
                       kExitNoSchedule,
                       {}};
    } catch (const std::out_of_range&) {
        return Refusal{PastLastYearMessage(), kExitUsage, {}};
    }
    return loan;
}

}  // namespace quillaro::cli
