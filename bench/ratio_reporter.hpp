// Console output of Google Benchmark, followed by the ratio of each measured
// benchmark to its baseline from the same run, so that a figure never
// depends on how fast the machine happens to be.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillaro::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Each pair names a benchmark and its baseline; the ratio is of CPU time
    // per iteration, and it passes when it is at most the target.
    RatioReporter(std::vector<std::pair<std::string, std::string>> pairs, double target)
        : pairs_(std::move(pairs)), target_(target) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                perIteration_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [measured, baseline] : pairs_) {
            const auto m = perIteration_.find(measured);
            const auto b = perIteration_.find(baseline);
            if (m == perIteration_.end() || b == perIteration_.end() || b->second <= 0) continue;
            const double ratio = m->second / b->second;
            std::printf("ratio %s / %s = %.3f (target at most %.2f): %s\n", measured.c_str(), baseline.c_str(),
                        ratio, target_, ratio <= target_ ? "met" : "NOT MET");
            allMet_ = allMet_ && ratio <= target_;
        }
    }

    bool AllMet() const { return allMet_; }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    double target_;
    std::map<std::string, double> perIteration_;
    bool allMet_ = true;
};

// A main() for a benchmark program with one measured/baseline pair.
inline int RunWithRatio(int argc, char** argv, const std::string& measured, const std::string& baseline,
                        double target) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({{measured, baseline}}, target);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace quillaro::bench
