// quillaro-schedule --plan --batch: thirty-year monthly plans a second, one
// process on one core, JSON Lines summaries; beside the schedule's
// --batch over the same thirty-year monthly loans in the same run. Both are
// whole processes as a script starts them, timed on the wall clock.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "program_runs.hpp"

namespace {

constexpr int kPlans = 100000;

std::string Month(int index) {
    const int month = 1 + index % 12;
    return std::to_string(2026 + index % 5) + (month < 10 ? "-0" : "-") + std::to_string(month);
}

// Amounts, eighth-percent rates and first months spread out; every fourth
// plan pays 100 more each month, so that its savings are computed too.
std::string PlanLine(int index) {
    const int eighths = 8 + index % 64;  // 1 % to 8.875 %
    std::string rate = std::to_string(eighths / 8);
    if (eighths % 8 != 0) {
        const std::string fraction = std::to_string(eighths % 8 * 125);
        rate += "." + std::string(3 - fraction.size(), '0') + fraction;
    }
    std::string line = std::to_string(50000 + 13 * index) + " 30y " + rate + " --start " + Month(index);
    if (index % 4 == 0) line += " --extra 100";
    return line;
}

std::string LoanLine(int index) {
    return std::to_string(50000 + 13 * index) + " 30 " + std::to_string(1 + index % 9) + " --start " + Month(index);
}

std::string WriteInput(const char* kind, std::string (*line)(int)) {
    const std::string name = "/tmp/quillaro-" + std::string(kind) + "-bench-" + std::to_string(getpid()) + ".txt";
    std::ofstream file(name);
    for (int index = 0; index < kPlans; ++index) file << line(index) << '\n';
    return name;
}

const std::string& PlanInput() {
    static const std::string path = WriteInput("plan-batch", PlanLine);
    return path;
}

const std::string& LoanInput() {
    static const std::string path = WriteInput("loan-batch", LoanLine);
    return path;
}

using quillaro::bench::RunQuietly;

void PlanBatchThirtyYears(benchmark::State& state) {
    const std::string& input = PlanInput();
    for (auto _ : state)
        if (!RunQuietly({"--plan", "--batch", input})) state.SkipWithError("the plan batch failed");
    state.SetItemsProcessed(state.iterations() * kPlans);
}
BENCHMARK(PlanBatchThirtyYears)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the schedule's batch of thirty-year monthly loans.
void ScheduleBatchThirtyYears(benchmark::State& state) {
    const std::string& input = LoanInput();
    for (auto _ : state)
        if (!RunQuietly({"--batch", input})) state.SkipWithError("the schedule batch failed");
    state.SetItemsProcessed(state.iterations() * kPlans);
}
BENCHMARK(ScheduleBatchThirtyYears)->Unit(benchmark::kMillisecond)->UseRealTime();

// Plans a second (the median when repeated) against the target, and the
// ratio of the two batches' rates.
class PlansReporter : public quillaro::bench::RateReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double plans = Rate("PlanBatchThirtyYears");
        const double loans = Rate("ScheduleBatchThirtyYears");
        if (plans <= 0 || loans <= 0) return;
        constexpr double kTargetPlansPerSecond = 100000;
        std::printf("--plan --batch: %.0f thirty-year plans/s (target at least %.0f): %s\n", plans,
                    kTargetPlansPerSecond, plans >= kTargetPlansPerSecond ? "met" : "NOT MET");
        std::printf("ratio PlanBatchThirtyYears / ScheduleBatchThirtyYears in entries per second = %.2f\n",
                    plans / loans);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    PlansReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(PlanInput().c_str());
    std::remove(LoanInput().c_str());
    return 0;
}
