// The extended-precision format of the money arithmetic: a 64-bit significand
// and a 15-bit exponent, each operation rounded to nearest, ties to even.
#pragma once

#include <limits>

namespace quillaro {

// The x87 extended type does the rounding in hardware; the build refuses a
// target whose long double is anything else.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "long double must be the x87 extended format");

}  // namespace quillaro
