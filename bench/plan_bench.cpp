// The lender's plan of 360 monthly payments, validated and computed in whole
// cents, beside the schedule's validation and computation of its
// 360 rows: what the exact arithmetic costs over the extended-precision one.
// Also the plan whose rate is a root (compounded twice a year, paid monthly),
// and one recast after an extra with every payment, a new payment each month.
#include <benchmark/benchmark.h>

#include <variant>

#include "computation.hpp"
#include "entry.hpp"
#include "plan.hpp"
#include "ratio_reporter.hpp"

namespace {

using namespace quillaro;

const LoanEntry kScheduleEntry{"300000", "30", "7", 0, 0, "2027"};

PlanEntry PlanOf360(std::optional<int> compounding = std::nullopt, bool recastExtra = false) {
    PlanEntry entry;
    entry.AmountText = "300000";
    entry.TermText = "30y";
    entry.RateText = "6.875";
    entry.CompoundingPerYear = compounding;
    entry.FirstPayment = ScheduleMonth{2027, 1};
    if (recastExtra) {
        entry.Extra = PlanExtra{"100", std::nullopt, std::nullopt};
        entry.After = AfterExtra::Recast;
    }
    return entry;
}

void Schedule360(benchmark::State& state) {
    for (auto _ : state) {
        auto terms = std::get<LoanTerms>(ValidateLoanEntry(kScheduleEntry, "."));
        benchmark::DoNotOptimize(terms);
        auto schedule = ComputeSchedule(terms);
        benchmark::DoNotOptimize(schedule.Rows.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Schedule360);

void Plan(benchmark::State& state, const PlanEntry& entry) {
    for (auto _ : state) {
        auto terms = std::get<PlanTerms>(ValidatePlanEntry(entry, "."));
        benchmark::DoNotOptimize(terms);
        auto plan = ComputePlan(terms);
        benchmark::DoNotOptimize(plan.Rows.data());
        benchmark::ClobberMemory();
    }
}

void Plan360(benchmark::State& state) {
    Plan(state, PlanOf360());
}
BENCHMARK(Plan360);

void Plan360RootRate(benchmark::State& state) {
    Plan(state, PlanOf360(2));
}
BENCHMARK(Plan360RootRate);

void Plan360RecastEveryMonth(benchmark::State& state) {
    Plan(state, PlanOf360(std::nullopt, true));
}
BENCHMARK(Plan360RecastEveryMonth);

}  // namespace

int main(int argc, char** argv) {
    // The recast plan computes 361 payments instead of one; it is measured
    // to watch it, not held to the target.
    return bench::RunWithRatios(argc, argv,
                                {{"Plan360", "Schedule360"}, {"Plan360RootRate", "Schedule360"}},
                                2.0);
}
