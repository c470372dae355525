// Included before every core source in the WebAssembly build: what the core
// uses that Emscripten 3.1.6 (libc++ 13, musl) lacks. Nothing here changes a
// result; each piece is the standard's or glibc's own definition.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <charconv>
#include <system_error>
#include <type_traits>

#include "exact_scientific.hpp"

namespace std {

// C++20's bit_cast, which clang provides as a builtin.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// The one floating-point to_chars form the texts use; exact, see
// exact_scientific.hpp.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    if (format != chars_format::scientific) return {last, errc::value_too_large};
    char* const end = quillaro::web::WriteScientific(first, last, value, precision);
    if (end == nullptr) return {last, errc::value_too_large};
    return {end, errc{}};
}

}  // namespace std

#endif

// glibc's names for settings that musl does not keep. The page takes its
// regional formats from the browser, never from a C locale; these only let
// the core's reader of the environment build, where musl answers "" for each.
#if defined(__EMSCRIPTEN__)
#include <langinfo.h>
#if !defined(CURRENCY_SYMBOL)
#define QUILLARO_MUSL_MONETARY_ITEM(index) (0x40000 | (index))
#define CURRENCY_SYMBOL QUILLARO_MUSL_MONETARY_ITEM(1)
#define P_CS_PRECEDES QUILLARO_MUSL_MONETARY_ITEM(2)
#define P_SEP_BY_SPACE QUILLARO_MUSL_MONETARY_ITEM(3)
#define N_CS_PRECEDES QUILLARO_MUSL_MONETARY_ITEM(4)
#define N_SEP_BY_SPACE QUILLARO_MUSL_MONETARY_ITEM(5)
#define N_SIGN_POSN QUILLARO_MUSL_MONETARY_ITEM(6)
#endif
#if !defined(_NL_PAPER_HEIGHT)
#define _NL_PAPER_HEIGHT 0x70000
#define _NL_PAPER_WIDTH 0x70001
#endif
// musl has no paper category either; the page never asks for a paper size.
#if !defined(LC_PAPER_MASK)
#define LC_PAPER_MASK LC_ALL_MASK
#endif
#endif
