// The periodic rate of a lender's plan and the two roundings that rest on it:
// a period's interest and the payment that clears a balance. The rate is held
// exactly (a fraction, or the root of one), so that no binary floating point
// decides a cent: a fast bracket of the rate decides almost every rounding,
// and an exact comparison in big integers decides the rest.
#pragma once

#include <cstdint>
#include <memory>

namespace quillaro {

// A balance times a rate's numerator can pass 64 bits; GCC and Clang have the
// 128-bit type on every target built here.
__extension__ typedef unsigned __int128 PlanWideUnsigned;

enum class PaymentRounding { HalfUp, Up };

class PeriodicRate {
public:
    // annualTenThousandths: the nominal annual rate in ten-thousandths of a
    // percent (6.875 % is 68750), 0 to 1,000,000; compounding and payments a
    // year each 1, 2, 4 or 12. The rate per payment is the nominal rate over
    // the payments when they are equal, else (1 + j/m)^(m/p) - 1.
    PeriodicRate(std::int64_t annualTenThousandths, int compoundingPerYear, int paymentsPerYear);
    ~PeriodicRate();
    PeriodicRate(const PeriodicRate&);
    PeriodicRate& operator=(const PeriodicRate&);

    bool IsZero() const { return small_ && numerator_ == 0; }

    // balance * rate, rounded half up to the cent; balance in cents, below 2^47.
    std::int64_t Interest(std::int64_t balanceCents) const {
        if (small_) {
            const auto balance = static_cast<std::uint64_t>(balanceCents);
            if (balance <= narrowLimit_) {
                // floor(dividend / divisor) by the divisor's reciprocal: the
                // estimate is the quotient or one less, and one step corrects it.
                const std::uint64_t dividend = 2 * balance * numerator_ + denominator_;
                std::uint64_t quotient =
                    static_cast<std::uint64_t>((static_cast<PlanWideUnsigned>(dividend) * reciprocal_) >> 64);
                if (dividend - quotient * divisor_ >= divisor_) ++quotient;
                return static_cast<std::int64_t>(quotient);
            }
            const auto wide = static_cast<PlanWideUnsigned>(balance);
            return static_cast<std::int64_t>((2 * wide * numerator_ + denominator_) / (2 * denominator_));
        }
        return BigInterest(balanceCents);
    }

    // The level payment that clears balanceCents in periods payments,
    // balance * i / (1 - (1 + i)^-periods), or balance / periods at rate 0,
    // rounded to the cent as asked.
    std::int64_t Payment(std::int64_t balanceCents, std::int32_t periods, PaymentRounding rounding) const;

    struct Exact;

private:
    std::int64_t BigInterest(std::int64_t balanceCents) const;

    // A rate that is a fraction of two small numbers (compounding equal to the
    // payments): its interest in one or two machine words.
    bool small_ = false;
    std::uint64_t numerator_ = 0;
    std::uint64_t denominator_ = 1;
    std::uint64_t narrowLimit_ = 0;  // balances up to this stay within 64 bits
    std::uint64_t divisor_ = 2;      // 2 * denominator_
    std::uint64_t reciprocal_ = 0;   // floor(2^64 / divisor_)
    std::unique_ptr<Exact> exact_;
};

}  // namespace quillaro
