// The largest schedule the window shows (150000, 100 years, 7 %, monthly:
// 1,200 rows) computed with the software extended type, beside the same
// computation on the x87 unit. Where long double is not the x87 format the
// baseline is that other long double, and the ratio says little.
#include <benchmark/benchmark.h>

#include "computation_generic.hpp"
#include "ratio_reporter.hpp"

namespace {

quillaro::LoanTerms LargestTerms() {
    quillaro::LoanTerms terms;
    terms.LengthYears = 100;
    terms.InterestPercent = 7;
    terms.PaymentsPerYear = 12;
    terms.StartCalendarMonth = 12;
    terms.StartCalendarYear = 2024;
    return terms;
}

template <class Number>
void Schedule(benchmark::State& state) {
    const quillaro::LoanTerms terms = LargestTerms();
    Number amount(150000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        auto schedule = quillaro::ComputeScheduleIn(terms, amount);
        benchmark::DoNotOptimize(schedule.Rows.data());
        benchmark::ClobberMemory();
    }
}

void SoftExtendedSchedule(benchmark::State& state) { Schedule<quillaro::SoftExtended>(state); }
void NativeExtendedSchedule(benchmark::State& state) { Schedule<long double>(state); }
BENCHMARK(SoftExtendedSchedule);
BENCHMARK(NativeExtendedSchedule);

}  // namespace

int main(int argc, char** argv) {
    return quillaro::bench::RunWithRatio(argc, argv, "SoftExtendedSchedule", "NativeExtendedSchedule", 3.0);
}
