// The extended-precision format of the money arithmetic: a 64-bit significand
// and a 15-bit exponent, each operation rounded to nearest, ties to even.
#pragma once

#include <limits>

#if defined(QUILLARO_SOFT_EXTENDED)
#include "soft_extended.hpp"
#endif

namespace quillaro {

// Whether long double is the x87 format here: the hardware then does the
// arithmetic, or serves as the reference that the software type must match.
inline constexpr bool kNativeExtendedIsX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

#if defined(QUILLARO_SOFT_EXTENDED)
// Chosen by the build where long double is another format (binary128 on
// ARM64, a plain double elsewhere), or on request to prove the software type.
using Extended = SoftExtended;
#else
// The x87 extended type does the rounding in hardware. A compiler whose long
// double is anything else must not get here: the build selects the software
// type for it, and this refuses a build that bypassed that choice.
using Extended = long double;
static_assert(kNativeExtendedIsX87, "long double is not the x87 extended format: build with QUILLARO_SOFT_EXTENDED");
#endif

}  // namespace quillaro
