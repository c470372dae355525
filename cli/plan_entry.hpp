// A lender's plan from the command line or a plan batch's line, taken
// through the core: the options made an entry, validated, computed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "batch.hpp"
#include "command_line.hpp"
#include "loan.hpp"
#include "plan.hpp"

namespace quillaro::cli {

struct ComputedPlan {
    PlanTerms Terms;
    PlanSchedule Schedule;
};

struct PlanRefusal {
    std::string Message;
    int ExitStatus = kExitNoSchedule;
    std::optional<PlanField> Field;  // set when the plan refused a member
};

// options.Values are AMOUNT TERM RATE; start is the first payment's month.
std::variant<ComputedPlan, PlanRefusal> ComputePlanFrom(const Options& options, StartMonth start,
                                                        std::string_view decimalMark, PlanRows rows);

// A batch of plans: each line written as the arguments are, "200000 30y
// 6.875 --extra 100@2027-01 --start 2026-12"; its records as RunBatch's.
BatchOutcome RunPlanBatch(std::FILE* input, std::FILE* output, BatchForm form, StartMonth defaultStart,
                          const LocaleFormats& formats);

}  // namespace quillaro::cli
