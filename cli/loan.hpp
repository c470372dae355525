// One entry from the command line or a batch line, taken through the core:
// validated, checked against the calendar, computed. A refusal carries the
// message the user reads and the exit status it gives on its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "command_line.hpp"
#include "computation.hpp"
#include "entry.hpp"

namespace quillaro::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitNoSchedule = 1;
inline constexpr int kExitUsage = 2;

struct ComputedLoan {
    LoanEntry Entry;
    LoanTerms Terms;
    AmortizationSchedule Schedule;
};

struct Refusal {
    std::string Message;
    int ExitStatus = kExitNoSchedule;
    std::optional<LoanField> Field;  // set when a typed value was rejected
};

// values are AMOUNT YEARS INTEREST; start is the month of the first payment.
std::variant<ComputedLoan, Refusal> ComputeLoan(const std::vector<std::string>& values, bool annually, StartMonth start,
                                                std::string_view decimalMark);

}  // namespace quillaro::cli
