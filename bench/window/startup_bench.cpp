// Start-up cost of the calculator's window: the time from starting the
// process to its main window shown and painted, beside a minimal Qt Widgets
// program that shows one window of the same size holding one label. Both run
// here, in the same run and on the same platform (offscreen unless
// QT_QPA_PLATFORM names another), each started afresh per iteration; the
// moment of "shown" comes from the marker library preloaded into both.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

constexpr double kTargetRatio = 1.25;
constexpr int kRepetitions = 15;
constexpr int kWarmUpRuns = 3;
constexpr int kMarkerDescriptor = 3;

std::map<std::string, std::vector<double>>& Samples() {
    static std::map<std::string, std::vector<double>> samples;
    return samples;
}

// The environment of a measured process: ours, with the marker preloaded and
// the platform fixed.
std::vector<std::string> MeasuredEnvironment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.starts_with("LD_PRELOAD=") || variable.starts_with("QT_QPA_PLATFORM=")) continue;
        variables.push_back(variable);
    }
    variables.push_back(std::string("LD_PRELOAD=") + QUILLARO_SHOWN_MARKER_PATH);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    variables.push_back(std::string("QT_QPA_PLATFORM=") + (platform && *platform ? platform : "offscreen"));
    return variables;
}

// Seconds from spawning program to its marker line; negative when the
// program ended without showing a window.
double SecondsToShown(const char* program) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], kMarkerDescriptor);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    static const std::vector<std::string> variables = MeasuredEnvironment();
    std::vector<char*> environment;
    for (const std::string& variable : variables) environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    char* arguments[] = {const_cast<char*>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (spawned != 0) {
        close(channel[0]);
        return -1;
    }
    char line[16];
    ssize_t received;
    do received = read(channel[0], line, sizeof line);
    while (received < 0 && errno == EINTR);
    const auto shown = std::chrono::steady_clock::now();
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (received <= 0) return -1;
    return std::chrono::duration<double>(shown - start).count();
}

void MeasureStartUp(benchmark::State& state, const char* name, const char* program) {
    for (auto _ : state) {
        const double seconds = SecondsToShown(program);
        if (seconds < 0) {
            state.SkipWithError("the program ended without showing a window");
            return;
        }
        state.SetIterationTime(seconds);
        Samples()[name].push_back(seconds);
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Keeps this process, and so every program it starts, on the processor it
// runs on now. Left to the scheduler, each start lands on either processor,
// and on a shared virtual machine the two can differ by a quarter for a
// while: which program drew the slow one would decide the ratio.
void StayOnThisProcessor() {
    const int processor = sched_getcpu();
    if (processor < 0) return;
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(processor, &only);
    sched_setaffinity(0, sizeof only, &only);
}

}  // namespace

int main(int argc, char* argv[]) {
    StayOnThisProcessor();
    // Loads the programs and the libraries into the page cache, so that the
    // first measured run pays no more than the others.
    for (int run = 0; run < kWarmUpRuns; ++run) {
        SecondsToShown(QUILLARO_MINIMAL_WINDOW_PATH);
        SecondsToShown(QUILLARO_APP_PATH);
    }
    for (const auto& [name, program] :
         {std::pair{"minimal", QUILLARO_MINIMAL_WINDOW_PATH}, std::pair{"quillaro", QUILLARO_APP_PATH}})
        benchmark::RegisterBenchmark((std::string("StartUpToShown/") + name).c_str(), MeasureStartUp, name, program)
            ->UseManualTime()
            ->Iterations(1)
            ->DisplayAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);

    // One process start per iteration; the two programs' runs interleaved in
    // random order, so that a change in the machine's load hits both alike.
    // Either default gives way to the same flag on the command line.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    const auto given = [&](const char* flag) {
        return std::any_of(argv + 1, argv + argc,
                           [flag](const char* argument) { return std::strstr(argument, flag) == argument; });
    };
    if (!given("--benchmark_repetitions")) arguments.push_back(repetitions.data());
    if (!given("--benchmark_enable_random_interleaving")) arguments.push_back(interleaving.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto& samples = Samples();
    if (!samples.contains("minimal") || !samples.contains("quillaro")) return 1;
    const double minimal = Median(samples.at("minimal"));
    const double quillaro = Median(samples.at("quillaro"));
    const double ratio = quillaro / minimal;
    std::printf(
        "\nmedian start-up to shown: quillaro %.1f ms, minimal window %.1f ms "
        "(%zu and %zu runs)\nratio %.3f, target at most %.2f: %s\n",
        quillaro * 1e3, minimal * 1e3, samples.at("quillaro").size(), samples.at("minimal").size(), ratio, kTargetRatio,
        ratio <= kTargetRatio ? "within target" : "OVER TARGET");
    return 0;
}
