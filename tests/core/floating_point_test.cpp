#include "floating_point.hpp"

#include <gtest/gtest.h>

#include "computation.hpp"

#if defined(__i386__) || defined(__x86_64__)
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

TEST(FloatingPointSettings, AreInPlaceOnceEstablished) {
    EstablishFloatingPointSettings();
    EXPECT_TRUE(FloatingPointSettingsInPlace());
}

}  // namespace
}  // namespace quillaro
