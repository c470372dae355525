// What the benchmarks of quillaro-schedule as a process share: running it
// with its output thrown away, and reading each benchmark's entries a second
// (the median when repeated) to print a figure against its target.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

namespace quillaro::bench {

// Runs the program, its output thrown away; false when it did not succeed.
inline bool RunQuietly(std::vector<std::string> arguments) {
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

// Console output, and each benchmark's items a second for Finalize to print.
class RateReporter : public benchmark::ConsoleReporter {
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

protected:
    // The median when repeated, else the last run; 0 when it did not run.
    double Rate(const std::string& name) const {
        if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
        if (const auto last = last_.find(name); last != last_.end()) return last->second;
        return 0;
    }

private:
    std::map<std::string, double> medians_;
    std::map<std::string, double> last_;
};

}  // namespace quillaro::bench
