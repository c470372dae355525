# The schedule arithmetic rounds every step to a 64-bit significand. Until a
# portable implementation exists, only targets whose long double is exactly
# that format (x87 extended) can give the right digits; refuse the rest here
# rather than build a calculator that silently shows other numbers.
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
if(NOT QUILLARO_HAS_X87_EXTENDED)
  message(FATAL_ERROR
    "Quillaro needs a long double with a 64-bit significand and a 15-bit "
    "exponent (the x87 extended format, as on x86-64 Linux). This compiler's "
    "long double is another format, so the loan schedule would show other "
    "digits than it must. Build on x86-64 (or i386) with GCC or Clang.")
endif()
