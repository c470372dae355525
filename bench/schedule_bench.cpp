// Validation and computation of the largest schedule the window shows
// (150000, 100 years, 7 %, monthly: 1,200 rows), beside a bare loop that
// performs the same extended-precision operations without building rows.
#include <benchmark/benchmark.h>

#include "computation.hpp"
#include "entry.hpp"
#include "ratio_reporter.hpp"

namespace {

using quillaro::Extended;

// The amount, years, rate and year are texts, so turning them into numbers is part of what is
// measured.
const quillaro::LoanEntry kLargestEntry{"150000", "100", "7", 0, 11, "2024"};

void ValidateAndCompute(benchmark::State& state) {
    for (auto _ : state) {
        // std::get throws if validation returns anything but terms, so a rejected entry cannot
        // pass for a very fast run.
        auto terms = std::get<quillaro::LoanTerms>(quillaro::ValidateLoanEntry(kLargestEntry, "."));
        benchmark::DoNotOptimize(terms);
        auto schedule = quillaro::ComputeSchedule(terms);
        benchmark::DoNotOptimize(schedule.Rows.data());
        // With the address of the rows already escaped, this makes the compiler treat their memory
        // as read, so the writes that fill them stay in.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ValidateAndCompute);

// The same arithmetic as the computation, kept in registers.
void BareArithmeticBaseline(benchmark::State& state) {
    for (auto _ : state) {
        Extended amount = 150000;
        // Hides the amount from the optimizer, so that the payment and the balances cannot be
        // worked out at compile time.
        benchmark::DoNotOptimize(amount);
        const int periods = 1200;
        const double annualRate = static_cast<double>(Extended(7) / Extended(100));
        const double rate = static_cast<double>(Extended(annualRate) / Extended(12));
        Extended product = 1, square = Extended(1) + Extended(rate);
        // Raises 1 + rate to the 1,200th power by repeated squaring. 1200 is 1024 + 128 + 32 + 16,
        // so four squares are multiplied into product. The loop leaves right after the highest
        // bit, which saves a last unused squaring; periods must not be 0, or it would never reach
        // the break.
        for (unsigned e = periods;;) {
            const bool bit = e & 1u;
            e >>= 1;
            if (bit) {
                product = product * square;
                if (e == 0) break;
            }
            square = square * square;
        }
        const Extended factor = Extended(rate) / (Extended(1) - Extended(1) / product);
        const double payment = static_cast<double>(amount * factor);
        double balance = static_cast<double>(amount), totalInterest = 0, totalPrincipal = 0;
        for (int period = 0; period < periods; ++period) {
            // Each result is rounded to double before the next step uses it. In the first month
            // the interest is 875 and the payment about 875.8, so less than 1 goes to principal.
            const double interest = static_cast<double>(Extended(balance) * Extended(rate));
            const double principal = static_cast<double>(Extended(payment) - Extended(interest));
            balance = static_cast<double>(Extended(balance) - Extended(principal));
            totalInterest = static_cast<double>(Extended(totalInterest) + Extended(interest));
            totalPrincipal = static_cast<double>(Extended(totalPrincipal) + Extended(principal));
            benchmark::DoNotOptimize(balance);
        }
        benchmark::DoNotOptimize(totalInterest);
        benchmark::DoNotOptimize(totalPrincipal);
    }
}
BENCHMARK(BareArithmeticBaseline);

}  // namespace

int main(int argc, char** argv) {
    return quillaro::bench::RunWithRatio(argc, argv, "ValidateAndCompute", "BareArithmeticBaseline", 1.5);
}
