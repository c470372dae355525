// One step of arithmetic on two doubles in the extended format: the exact
// result rounded to extended, then held as double. The schedule's rows and
// every running total over them (the summary, the yearly totals, a payment's
// interest and principal together) take their steps from here, so that each
// sum is the same bits wherever it is made.
#pragma once

#include "extended.hpp"
#include "soft_extended.hpp"

namespace quillaro {

template <class Number>
struct DoubleSteps {
    static double Product(double a, double b) { return static_cast<double>(Number(a) * Number(b)); }
    static double Sum(double a, double b) { return static_cast<double>(Number(a) + Number(b)); }
    static double Difference(double a, double b) { return static_cast<double>(Number(a) - Number(b)); }
};

// The software type has a shortcut for these; the hardware needs none.
template <>
struct DoubleSteps<SoftExtended> {
    [[gnu::always_inline]] static double Product(double a, double b) { return SoftExtended::DoubleProduct(a, b); }
    [[gnu::always_inline]] static double Sum(double a, double b) { return SoftExtended::DoubleSum(a, b); }
    [[gnu::always_inline]] static double Difference(double a, double b) {
        return SoftExtended::DoubleDifference(a, b);
    }
};

// a + b in the build's extended type, held as double.
inline double ExtendedSum(double a, double b) {
    return DoubleSteps<Extended>::Sum(a, b);
}

}  // namespace quillaro
