#include "floating_point.hpp"

#include <cfenv>

#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#define QUILLARO_X87_CONTROL_WORD 1
#endif

namespace quillaro {
namespace {

#if defined(QUILLARO_X87_CONTROL_WORD)
// Precision and rounding control of the x87 control word.
constexpr fpu_control_t kPrecisionAndRounding = 0x300 | 0xC00;
constexpr fpu_control_t kExtendedToNearest = _FPU_EXTENDED | _FPU_RC_NEAREST;

fpu_control_t ControlWord() {
    fpu_control_t word;
    _FPU_GETCW(word);
    return word;
}
#endif

}  // namespace

void EstablishFloatingPointSettings() {
    std::fesetround(FE_TONEAREST);
#if defined(QUILLARO_X87_CONTROL_WORD)
    fpu_control_t word = (ControlWord() & ~kPrecisionAndRounding) | kExtendedToNearest;
    _FPU_SETCW(word);
#endif
}

bool FloatingPointSettingsInPlace() {
    if (std::fegetround() != FE_TONEAREST) return false;
#if defined(QUILLARO_X87_CONTROL_WORD)
    if ((ControlWord() & kPrecisionAndRounding) != kExtendedToNearest) return false;
#endif
    return true;
}

}  // namespace quillaro
