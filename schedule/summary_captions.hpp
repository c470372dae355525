// The captions of the six summary lines. Each line that the texts make is
// its caption followed directly by its value text, so that a front which
// speaks another language can put its own caption before the same value.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quillaro {

// One caption per summary line.
inline constexpr std::size_t kSummaryCaptionCount = 6;

// "Total Interest: ", "Total Principal: ", "Total Periods: ",
// "Payment Per Period: ", "Loan Start: ", "Pay-off Date: ", in the order of
// the summary lines; each ends in one blank.
std::array<std::string_view, kSummaryCaptionCount> ScheduleSummaryCaptions();

}  // namespace quillaro
