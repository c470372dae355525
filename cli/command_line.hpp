// What quillaro-schedule's command line asks for, read as GNU tools read
// theirs; and the same grammar for each line of a batch, which may hold the
// values, --annually and --start.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan.hpp"

namespace quillaro::cli {

struct StartMonth {
    long Year;
    int Month;
};

// What --plan's own options state of a plan; the values and --start are
// read as for a schedule.
struct PlanChoices {
    std::optional<int> PaymentsPerYear;
    std::optional<int> CompoundingPerYear;
    bool RoundUp = false;
    std::optional<PlanExtra> Extra;
    std::vector<PlanLump> Lumps;
    bool Recast = false;
    // The first plan option given, for the message when --plan is missing.
    std::optional<std::string> FirstOption;
};

// A schedule, or one of the texts about the program itself.
enum class Request { Schedule, Help, Version };

struct Options {
    bool Annually = false;
    bool Csv = false;
    bool Yearly = false;
    bool Json = false;
    bool Rows = false;
    bool Plan = false;
    PlanChoices Choices;
    Request Asked = Request::Schedule;
    std::optional<StartMonth> Start;
    std::optional<std::string> BatchInput;  // a file name, or "-" for standard input
    std::vector<std::string> Values;
};

// A malformed command line or batch line, and what is wrong with it.
struct UsageError {
    std::string Message;
};

// The options the program's own arguments take, or only those of an entry,
// as a batch line holds them.
enum class Grammar { Arguments, BatchLine, PlanBatchLine };

// argv[0] is the program (or any placeholder); argv[argc] is null. The
// options are checked against each other: what they ask for must be one
// thing the program can print.
std::variant<Options, UsageError> ParseArguments(int argc, char** argv, Grammar grammar = Grammar::Arguments);

// This month in the local time zone.
StartMonth CurrentMonth();

}  // namespace quillaro::cli
