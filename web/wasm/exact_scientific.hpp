// The decimal scientific form of a double with a given number of digits
// after the point, rounded to nearest, ties to even, on the exact binary
// value: what std::to_chars(first, last, value, std::chars_format::scientific,
// precision) writes. Emscripten's libc++ has no floating-point to_chars, and
// the money texts rest on it; this one is exact by construction (big-integer
// arithmetic on the value's whole decimal expansion), so it needs no tables.
#pragma once

#include <cstddef>

namespace quillaro::web {

// Writes "d.ddd...e±XX" (at least two exponent digits, as to_chars does) for
// a finite value, "inf", "-inf" or "nan" otherwise. Returns the end, or
// nullptr when [first, last) is too small or the precision is outside 0 to
// 1,000; nothing past last is touched.
char* WriteScientific(char* first, char* last, double value, int precision);

}  // namespace quillaro::web
