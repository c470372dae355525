#include "floating_point.hpp"

#include <cfenv>

#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#define QUILLARO_X87_CONTROL_WORD 1
#elif defined(__aarch64__)
#include <fpu_control.h>
#define QUILLARO_ARM64_CONTROL_REGISTER 1
#endif

namespace quillaro {
namespace {

#if defined(QUILLARO_X87_CONTROL_WORD)
// Precision and rounding control of the x87 control word.
constexpr fpu_control_t kPrecisionAndRounding = 0x300 | 0xC00;
constexpr fpu_control_t kExtendedToNearest = _FPU_EXTENDED | _FPU_RC_NEAREST;
#endif

#if defined(QUILLARO_ARM64_CONTROL_REGISTER)
// The FPCR's rounding mode (RMode, bits 23-22: zero is to nearest) and
// flush-to-zero (FZ, bit 24), which would turn subnormal results and
// operands of the conversions into zeros.
constexpr fpu_control_t kFlushToZero = fpu_control_t{1} << 24;
constexpr fpu_control_t kRoundingAndFlush = _FPU_FPCR_RM_MASK | kFlushToZero;
#endif

#if defined(QUILLARO_X87_CONTROL_WORD) || defined(QUILLARO_ARM64_CONTROL_REGISTER)
// The x87 control word or the FPCR: glibc reads either through _FPU_GETCW.
fpu_control_t ControlRegister() {
    fpu_control_t value;
    _FPU_GETCW(value);
    return value;
}
#endif

}  // namespace

void EstablishFloatingPointSettings() {
    std::fesetround(FE_TONEAREST);
#if defined(QUILLARO_X87_CONTROL_WORD)
    fpu_control_t word = (ControlRegister() & ~kPrecisionAndRounding) | kExtendedToNearest;
    _FPU_SETCW(word);
#elif defined(QUILLARO_ARM64_CONTROL_REGISTER)
    fpu_control_t value = ControlRegister() & ~kRoundingAndFlush;
    _FPU_SETCW(value);
#endif
}

bool FloatingPointSettingsInPlace() {
    if (std::fegetround() != FE_TONEAREST) return false;
#if defined(QUILLARO_X87_CONTROL_WORD)
    if ((ControlRegister() & kPrecisionAndRounding) != kExtendedToNearest) return false;
#elif defined(QUILLARO_ARM64_CONTROL_REGISTER)
    if ((ControlRegister() & kRoundingAndFlush) != 0) return false;
#endif
    return true;
}

}  // namespace quillaro
