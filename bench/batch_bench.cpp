// quillaro-schedule --batch against one process per loan: loans per second
// for 100,000 ten-year monthly loans written as JSON Lines summaries, and how
// many times faster that is than running --json once per entry. Both sides
// are whole processes as a script starts them, timed on the wall clock.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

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

// Runs the program, its output thrown away; false when it did not succeed.
bool RunQuietly(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), QUILLARO_SCHEDULE_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    char locale[] = "LC_ALL=en_US.UTF-8";
    char* envp[] = {locale, nullptr};
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execve(argv[0], argv.data(), envp);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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
class LoansReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto rate = run.counters.find("items_per_second");
            if (rate == run.counters.end() || run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = rate->second;
            else if (run.run_type == Run::RT_Iteration)
                last_[name] = rate->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }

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

private:
    double Rate(const std::string& name) const {
        if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
        if (const auto last = last_.find(name); last != last_.end()) return last->second;
        return 0;
    }

    std::map<std::string, double> medians_;
    std::map<std::string, double> last_;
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
