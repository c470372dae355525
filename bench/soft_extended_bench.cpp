// The largest schedule the window shows (150000, 100 years, 7 %, monthly:
// 1,200 rows) computed with the software extended type, beside the same
// computation on the x87 unit. Where long double is not the x87 format the
// baseline is that other long double, and the ratio says little.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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
    std::size_t rows = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        auto schedule = quillaro::ComputeScheduleIn(terms, amount);
        rows = schedule.Rows.size();
        benchmark::DoNotOptimize(schedule.Rows.data());
        benchmark::ClobberMemory();
    }
    // CPU time per row, so that machines can be compared as well.
    state.counters["per_row"] = benchmark::Counter(static_cast<double>(rows),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

void SoftExtendedSchedule(benchmark::State& state) { Schedule<quillaro::SoftExtended>(state); }
void NativeExtendedSchedule(benchmark::State& state) { Schedule<long double>(state); }
BENCHMARK(SoftExtendedSchedule);
BENCHMARK(NativeExtendedSchedule);

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the two alternate, unless told otherwise, so that a
    // spell of load from elsewhere weighs on both sides of the ratio.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char* argument) {
            return std::string_view(argument).starts_with("--benchmark_enable_random_interleaving");
        }))
        arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    return quillaro::bench::RunWithRatio(count, arguments.data(), "SoftExtendedSchedule", "NativeExtendedSchedule",
                                         3.0);
}
