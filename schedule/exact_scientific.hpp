// The decimal scientific form of a double with a given number of digits
// after the point, rounded to nearest, ties to even, on the exact binary
// value: what std::to_chars(first, last, value, std::chars_format::scientific,
// precision) writes. The money texts rest on it, and a standard library
// without floating-point to_chars (Emscripten's libc++) gets this one: exact
// by construction (big-integer arithmetic on the value's whole decimal
// expansion), so it needs no tables.
#pragma once

#include <charconv>
#include <cstddef>
#include <system_error>
#include <version>

namespace quillaro {

// Writes "d.ddd...e±XX" (at least two exponent digits, as to_chars does) for
// a finite value, "inf", "-inf" or "nan" otherwise. Returns the end, or
// nullptr when [first, last) is too small or the precision is outside 0 to
// 1,000; nothing past last is touched.
char* WriteScientific(char* first, char* last, double value, int precision);

// The same through the standard library's to_chars where it has one.
inline char* ScientificChars(char* first, char* last, double value, int precision) {
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(first, last, value, std::chars_format::scientific, precision);
    return written.ec == std::errc{} ? written.ptr : nullptr;
#else
    return WriteScientific(first, last, value, precision);
#endif
}

}  // namespace quillaro
