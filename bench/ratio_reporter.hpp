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
    // per iteration, and it is met when it is at most the target.
    RatioReporter(std::vector<std::pair<std::string, std::string>> pairs, double target)
        : pairs_(std::move(pairs)), target_(target) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                lastRuns_[name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [measured, baseline] : pairs_) {
            const double measuredTime = Time(measured);
            const double baselineTime = Time(baseline);
            if (measuredTime <= 0 || baselineTime <= 0) continue;
            const double ratio = measuredTime / baselineTime;
            std::printf("ratio %s / %s = %.3f (target at most %.2f): %s\n", measured.c_str(), baseline.c_str(),
                        ratio, target_, ratio <= target_ ? "met" : "NOT MET");
        }
    }

private:
    double Time(const std::string& name) const {
        if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
        if (const auto last = lastRuns_.find(name); last != lastRuns_.end()) return last->second;
        return 0;
    }

    std::vector<std::pair<std::string, std::string>> pairs_;
    double target_;
    std::map<std::string, double> lastRuns_;
    std::map<std::string, double> medians_;
};

// A main() for a benchmark program: the ratio of each measured benchmark to
// its baseline is printed after the usual table.
inline int RunWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs,
                         double target) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(pairs), target);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

inline int RunWithRatio(int argc, char** argv, const std::string& measured, const std::string& baseline,
                        double target) {
    return RunWithRatios(argc, argv, {{measured, baseline}}, target);
}

}  // namespace quillaro::bench
