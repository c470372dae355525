// The schedule computation in a chosen extended-precision type, so that the
// hardware and the software arithmetic can be run side by side on one
// machine. ComputeSchedule uses the build's Extended; these are for the
// comparison and its benchmark.
#pragma once

#include "computation.hpp"
#include "soft_extended.hpp"

namespace quillaro {

// As ComputeSchedule, with every extended step done in Number and the
// amount given in it.
template <class Number>
AmortizationSchedule ComputeScheduleIn(const LoanTerms& terms, const Number& amount);

extern template AmortizationSchedule ComputeScheduleIn<SoftExtended>(const LoanTerms&, const SoftExtended&);

extern template AmortizationSchedule ComputeScheduleIn<long double>(const LoanTerms&, const long double&);

}  // namespace quillaro
