// Included before every core source in the WebAssembly build: glibc's names
// for settings that musl does not keep. The page and the package hand the
// core their regional formats; they never read a C locale. These only let
// the core's reader of the environment build, where musl answers "" for each.
#pragma once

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
