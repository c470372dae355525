// quillaro-schedule --batch against one process per loan: loans per second
// for 100,000 ten-year monthly loans written as JSON Lines summaries, and how
// many times faster that is than running --json once per entry. Both sides
// are whole processes as a script starts them, timed on the wall clock.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "program_runs.hpp"

namespace {

constexpr int kBatchLoans = 100000;
constexpr int kSingleLoans = 100;

// Ten years, monthly, amounts, rates and start months spread out.
std::vector<std::string> LoanWords(int index) {
    return {std::to_string(1000 + 7 * index), "10", std::to_string(1 + index % 20), "--start",
            "2026-" + std::string(index % 12 < 9 ? "0" : "") + std::to_string(1 + index % 12)};
}

const std::string& BatchInput() {
    static const std::string path = [] {
        const std::string name = "/tmp/quillaro-batch-bench-" + std::to_string(getpid()) + ".txt";
        std::ofstream file(name);
        for (int index = 0; index < kBatchLoans; ++index) {
            const auto words = LoanWords(index);
            file << words[0] << ' ' << words[1] << ' ' << words[2] << ' ' << words[3] << ' ' << words[4] << '\n';
        }
        return name;
    }();
    return path;
}

using quillaro::bench::RunQuietly;

void BatchJsonLines(benchmark::State& state) {
    const std::string& input = BatchInput();
    for (auto _ : state)
        if (!RunQuietly({"--batch", input})) state.SkipWithError("the batch run failed");
    state.SetItemsProcessed(state.iterations() * kBatchLoans);
}
BENCHMARK(BatchJsonLines)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: what a script does without --batch.
void JsonProcessPerEntry(benchmark::State& state) {
    for (auto _ : state) {
        for (int index = 0; index < kSingleLoans; ++index) {
            auto arguments = LoanWords(index);
            arguments.insert(arguments.begin(), "--json");
            if (!RunQuietly(arguments)) state.SkipWithError("a --json run failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kSingleLoans);
}
BENCHMARK(JsonProcessPerEntry)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints loans per second of the batch and its speed-up over one process per
// loan, from the medians when repeated.
class LoansReporter : public quillaro::bench::RateReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double batch = Rate("BatchJsonLines");
        const double single = Rate("JsonProcessPerEntry");
        if (batch <= 0 || single <= 0) return;
        constexpr double kTargetLoansPerSecond = 100000;
        std::printf("--batch: %.0f loans/s (target at least %.0f): %s\n", batch, kTargetLoansPerSecond,
                    batch >= kTargetLoansPerSecond ? "met" : "NOT MET");
        std::printf("ratio BatchJsonLines / JsonProcessPerEntry in loans per second = %.1f\n", batch / single);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    LoansReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(BatchInput().c_str());
    return 0;
}
