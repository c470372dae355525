// quillaro-schedule as a user runs it: a process with its own environment,
// judged by its exit status and the bytes on its two output streams.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillaro::testing {

struct Outcome {
    int status = -1;
    int signal = 0;  // the signal that ended the process, if one did
    std::string out;
    std::string err;
    std::vector<std::string> outLines;  // split at "\n", line ends removed
    long peakKilobytes = 0;             // the process's largest resident set
};

inline std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The program as started. A cross build runs it under the emulator that
// runs this test (words separated by '|'): the kernel cannot start it alone.
inline std::vector<std::string> ProgramCommand() {
    std::vector<std::string> command;
#if defined(QUILLARO_SCHEDULE_LAUNCHER)
    const std::string launcher = QUILLARO_SCHEDULE_LAUNCHER;
    for (std::size_t start = 0;;) {
        const std::size_t end = launcher.find('|', start);
        command.push_back(launcher.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
#endif
    command.push_back(QUILLARO_SCHEDULE_BINARY);
    return command;
}

// Where the process's standard input comes from and its output goes.
struct Streams {
    std::string inputPath = "/dev/null";
    bool keepOutput = true;  // false: standard output goes to /dev/null
    std::string outputPath;  // standard output goes here (/dev/full) instead of being caught
    // Standard output read through a pipe until its first line has come; the
    // process, which may never end by itself, is then killed (SIGKILL).
    bool killAfterFirstLine = false;
};

// Runs the program with exactly these arguments under this locale (and no
// other locale variable, but for those given), standard output and error
// caught in files.
inline Outcome RunProgram(const std::vector<std::string>& arguments, const std::string& locale = "en_US.UTF-8",
                          const std::vector<std::string>& moreEnvironment = {}, const Streams& streams = {}) {
    char outPath[] = "/tmp/quillaro-cli-out-XXXXXX";
    char errPath[] = "/tmp/quillaro-cli-err-XXXXXX";
    const int outFile = mkstemp(outPath);
    const int errFile = mkstemp(errPath);
    if (outFile < 0 || errFile < 0) throw std::runtime_error("mkstemp failed");
    const int inFile = open(streams.inputPath.c_str(), O_RDONLY);
    const int nullFile = open("/dev/null", O_WRONLY);
    if (inFile < 0 || nullFile < 0) throw std::runtime_error("cannot open " + streams.inputPath);

    std::vector<std::string> argumentTexts = ProgramCommand();
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& text : argumentTexts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> environmentTexts{"LC_ALL=" + locale, "PATH=/usr/bin:/bin", "TZ=UTC"};
    environmentTexts.insert(environmentTexts.end(), moreEnvironment.begin(), moreEnvironment.end());
    std::vector<char*> envp;
    for (auto& text : environmentTexts) envp.push_back(text.data());
    envp.push_back(nullptr);

    int outPipe[2] = {-1, -1};
    if (streams.killAfterFirstLine && pipe(outPipe) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child == 0) {
        dup2(inFile, STDIN_FILENO);
        const int givenOutput = streams.outputPath.empty() ? -1 : open(streams.outputPath.c_str(), O_WRONLY);
        dup2(streams.killAfterFirstLine ? outPipe[1]
             : givenOutput >= 0         ? givenOutput
             : streams.keepOutput       ? outFile
                                        : nullFile,
             STDOUT_FILENO);
        dup2(errFile, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    std::string piped;
    if (streams.killAfterFirstLine) {
        close(outPipe[1]);
        char byte = 0;
        while (piped.find('\n') == std::string::npos && read(outPipe[0], &byte, 1) == 1) piped += byte;
        kill(child, SIGKILL);
        close(outPipe[0]);
    }
    int waitStatus = 0;
    rusage usage{};
    wait4(child, &waitStatus, 0, &usage);
    close(outFile);
    close(errFile);
    close(inFile);
    close(nullFile);

    Outcome outcome;
    outcome.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    outcome.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
    outcome.out = streams.killAfterFirstLine ? piped : ReadAll(outPath);
    outcome.err = ReadAll(errPath);
    outcome.outLines = SplitLines(outcome.out);
    outcome.peakKilobytes = usage.ru_maxrss;
    unlink(outPath);
    unlink(errPath);
    return outcome;
}

// A file under /tmp with these bytes, removed with the object.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& content) {
        char path[] = "/tmp/quillaro-cli-in-XXXXXX";
        const int file = mkstemp(path);
        if (file < 0) throw std::runtime_error("mkstemp failed");
        close(file);
        path_ = path;
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TemporaryFile() { unlink(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace quillaro::testing
