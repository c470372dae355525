// The conversion that the money texts rest on in this build, reachable from
// JavaScript for package/scientific.test.mjs alone: the package itself ships
// no entry for tests.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "exact_scientific.hpp"

extern "C" {

// Writes the scientific form into out (size bytes); its length, or -1.
EMSCRIPTEN_KEEPALIVE std::int32_t quillaro_scientific(double value, std::int32_t precision, char* out,
                                                      std::int32_t size) {
    const char* const end = quillaro::WriteScientific(out, out + size, value, precision);
    return end == nullptr ? -1 : static_cast<std::int32_t>(end - out);
}
}
