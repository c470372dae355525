/*
 * Returns the summary captions as views of string literals, valid for the program's whole run.
 */
#include "summary_captions.hpp"

namespace quillaro {

std::array<std::string_view, kSummaryCaptionCount> ScheduleSummaryCaptions() {
    return {"Total Interest: ",     "Total Principal: ", "Total Periods: ",
            "Payment Per Period: ", "Loan Start: ",      "Pay-off Date: "};
}

}  // namespace quillaro
