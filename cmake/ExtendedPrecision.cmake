# The schedule arithmetic rounds every step to a 64-bit significand. Where
# long double is exactly that format (x87 extended) the hardware does it;
# anywhere else, and on request, the software type does, with the same bits.
option(QUILLARO_SOFT_EXTENDED
  "Do the extended-precision arithmetic in software even where long double is the x87 format" OFF)

include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-std=c++20")
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, \"significand\");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, \"exponent\");
static_assert(std::numeric_limits<long double>::is_iec559, \"iec559\");
int main() { return 0; }
" QUILLARO_HAS_X87_EXTENDED)
unset(CMAKE_REQUIRED_FLAGS)

if(QUILLARO_SOFT_EXTENDED OR NOT QUILLARO_HAS_X87_EXTENDED)
  # Every target sees the same choice, so a header never disagrees with the
  # library it was built into. extended.hpp refuses the native type when
  # long double is not the x87 format, whatever the definitions say.
  add_compile_definitions(QUILLARO_SOFT_EXTENDED=1)
  message(STATUS "Extended precision: software (QUILLARO_SOFT_EXTENDED)")
else()
  message(STATUS "Extended precision: native x87 long double")
endif()
