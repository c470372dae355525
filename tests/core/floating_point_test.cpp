#include "floating_point.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "computation.hpp"

#if defined(__i386__) || defined(__x86_64__) || defined(__aarch64__)
#include <fpu_control.h>
#endif

namespace quillaro {
namespace {

#if defined(__i386__) || defined(__x86_64__)
// The x87 unit set to round every result to a double's 53 bits, as some
// libraries do: the default entry's payment then comes out in other bits.
TEST(FloatingPointSettings, ArePutBackAfterALibraryChangedThePrecision) {
    fpu_control_t original;
    _FPU_GETCW(original);
    fpu_control_t doublePrecision = (original & ~fpu_control_t{0x300}) | _FPU_DOUBLE;
    _FPU_SETCW(doublePrecision);
    const bool noticed = !FloatingPointSettingsInPlace();
    const LoanTerms terms{150000, 10, 7, 12, 1, 2024};
    const double paymentAtDoublePrecision = ComputeSchedule(terms).PaymentPerPeriod;

    EstablishFloatingPointSettings();
    const bool inPlace = FloatingPointSettingsInPlace();
    const double payment = ComputeSchedule(terms).PaymentPerPeriod;
    _FPU_SETCW(original);

    EXPECT_TRUE(noticed);
    EXPECT_TRUE(inPlace);
    EXPECT_EQ(payment, 0x1.b36823da4f128p+10);  // 1741.6271882793608
#if !defined(QUILLARO_SOFT_EXTENDED)
    EXPECT_NE(paymentAtDoublePrecision, payment);
#else
    EXPECT_EQ(paymentAtDoublePrecision, payment);  // the software type is immune
#endif
}
#endif

#if defined(__aarch64__)
// What a library may leave in the FPCR: another rounding mode, subnormals
// flushed to zero. Each is noticed, and put back as the unit itself shows.
struct ControlRegisterChange {
    const char* name;
    fpu_control_t bits;
};

constexpr fpu_control_t kTowardZero = fpu_control_t{3} << 22;  // RMode
constexpr fpu_control_t kFlushToZero = fpu_control_t{1} << 24;  // FZ
constexpr ControlRegisterChange kControlRegisterChanges[] = {
    {"TowardZero", kTowardZero},
    {"FlushToZero", kFlushToZero},
    {"Both", kTowardZero | kFlushToZero},
};
void PrintTo(const ControlRegisterChange& c, std::ostream* os) { *os << c.name; }

class FloatingPointControlRegister : public ::testing::TestWithParam<ControlRegisterChange> {};

TEST_P(FloatingPointControlRegister, IsNoticedAndPutBack) {
    fpu_control_t original;
    _FPU_GETCW(original);
    fpu_control_t changed = original | GetParam().bits;
    _FPU_SETCW(changed);
    const bool noticed = !FloatingPointSettingsInPlace();
    EstablishFloatingPointSettings();
    const bool inPlace = FloatingPointSettingsInPlace();
    // Probes of the unit: 0.75 of a place above 1 rounds up only to nearest;
    // the least subnormal survives a product only without flushing.
    volatile double one = 1.0;
    volatile double threeQuartersOfAPlace = 0x1.8p-53;
    volatile double leastSubnormal = 0x1p-1074;
    const double sum = one + threeQuartersOfAPlace;
    const double product = leastSubnormal * one;
    _FPU_SETCW(original);

    EXPECT_TRUE(noticed);
    EXPECT_TRUE(inPlace);
    EXPECT_EQ(sum, 0x1.0000000000001p+0);
    EXPECT_EQ(product, 0x1p-1074);
}

INSTANTIATE_TEST_SUITE_P(Changes, FloatingPointControlRegister, ::testing::ValuesIn(kControlRegisterChanges),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

TEST(FloatingPointSettings, AreInPlaceOnceEstablished) {
    EstablishFloatingPointSettings();
    EXPECT_TRUE(FloatingPointSettingsInPlace());
}

}  // namespace
}  // namespace quillaro
