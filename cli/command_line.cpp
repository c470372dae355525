/*
 * Turns an argument vector into Options or a UsageError, for the program's own command line and
 * for single lines of a loan or plan batch. The grammar picks an option table, one getopt_long
 * loop fills the options, and what is left after the scan joins the values. Only then are the
 * options checked against each other and the values counted. The first fault found ends the work
 * and is the result. The scan lives in getopt's global variables, so two calls must not overlap.
 * Apart from this, the current month is read from the local clock.
 */
#include "command_line.hpp"

#include <getopt.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string_view>
#include <vector>

#include "calendar.hpp"
#include "plan_texts.hpp"

namespace quillaro::cli {

namespace {

// Codes above any character, so that no short option can stand for them.
enum class OptionCode : int {
    // The rest count up from here, to 271 for Recast, so they also stay clear of 1, ':' and '?',
    // which getopt_long returns on its own account.
    Annually = 256,
    Csv,
    Start,
    Help,
    Version,
    Yearly,
    Json,
    Batch,
    Rows,
    Plan,
    Frequency,
    Compounding,
    RoundUp,
    Extra,
    Lump,
    Recast
};

// A scoped enum does not convert to int by itself, and constexpr lets the result stand as a case
// label.
constexpr int Code(OptionCode code) {
    return static_cast<int>(code);
}

// A null flag pointer makes getopt_long return the code in the last column, and the row of zeros
// ends the table. A new option needs a code, a row in each table that allows it and a case in
// ParseArguments; one that takes a value also needs its own message under ':'.
const option kArgumentOptions[] = {
    {"annually", no_argument, nullptr, Code(OptionCode::Annually)},
    {"csv", no_argument, nullptr, Code(OptionCode::Csv)},
    {"start", required_argument, nullptr, Code(OptionCode::Start)},
    {"help", no_argument, nullptr, Code(OptionCode::Help)},
    {"version", no_argument, nullptr, Code(OptionCode::Version)},
    {"yearly", no_argument, nullptr, Code(OptionCode::Yearly)},
    {"json", no_argument, nullptr, Code(OptionCode::Json)},
    {"batch", required_argument, nullptr, Code(OptionCode::Batch)},
    {"rows", no_argument, nullptr, Code(OptionCode::Rows)},
    {"plan", no_argument, nullptr, Code(OptionCode::Plan)},
    {"frequency", required_argument, nullptr, Code(OptionCode::Frequency)},
    {"compounding", required_argument, nullptr, Code(OptionCode::Compounding)},
    {"round-up", no_argument, nullptr, Code(OptionCode::RoundUp)},
    {"extra", required_argument, nullptr, Code(OptionCode::Extra)},
    {"lump", required_argument, nullptr, Code(OptionCode::Lump)},
    {"recast", no_argument, nullptr, Code(OptionCode::Recast)},
    {nullptr, 0, nullptr, 0},
};

// A batch line states one entry: what the window's entry group holds.
const option kBatchLineOptions[] = {
    {"annually", no_argument, nullptr, Code(OptionCode::Annually)},
    {"start", required_argument, nullptr, Code(OptionCode::Start)},
    {nullptr, 0, nullptr, 0},
};

// A plan's line states one plan.
const option kPlanLineOptions[] = {
    {"annually", no_argument, nullptr, Code(OptionCode::Annually)},
    {"start", required_argument, nullptr, Code(OptionCode::Start)},
    {"frequency", required_argument, nullptr, Code(OptionCode::Frequency)},
    {"compounding", required_argument, nullptr, Code(OptionCode::Compounding)},
    {"round-up", no_argument, nullptr, Code(OptionCode::RoundUp)},
    {"extra", required_argument, nullptr, Code(OptionCode::Extra)},
    {"lump", required_argument, nullptr, Code(OptionCode::Lump)},
    {"recast", no_argument, nullptr, Code(OptionCode::Recast)},
    {nullptr, 0, nullptr, 0},
};

// Shared by the messages for a wrong word and for a missing one. It is wording only:
// PlanFrequencyFromWord decides what is accepted.
std::string FrequencyWords() {
    return "monthly, quarterly, semiannually or annually";
}

// "-": getopt_long hands back each value in its place (code 1) instead of
// permuting argv, so options may stand anywhere among the values whatever
// POSIXLY_CORRECT says, and the argument that failed is the one it was
// looking at. ":": a missing argument is told apart from an unknown option.
// No short options: "-0" and "-1" are malformed, as amounts need "--".
constexpr char kShortOptions[] = "-:";

// Options that ask for two things at once, or for something only another
// option gives.
std::optional<UsageError> Conflict(const Options& options) {
    // The order of the checks decides which message is given when several apply.
    const PlanChoices& choices = options.Choices;
    // FirstOption is the first plan option in the order given: "--recast --extra 50" without
    // --plan names --recast.
    if (!options.Plan && choices.FirstOption) return UsageError{*choices.FirstOption + " goes with --plan"};
    // --annually beside a frequency of one payment a year says the same thing twice and passes;
    // beside 12 it is refused.
    if (options.Annually && choices.PaymentsPerYear && *choices.PaymentsPerYear != 1)
        return UsageError{"--annually and --frequency ask for two frequencies"};
    if (options.Plan && options.BatchInput && choices.FirstOption)
        return UsageError{*choices.FirstOption + " goes on the lines of the batch, not before --batch"};
    if (options.Json && options.Csv) return UsageError{"--json and --csv exclude each other"};
    if (options.Json && options.Yearly) return UsageError{"--json already holds the yearly totals; leave out --yearly"};
    // Without a batch only --rows is left to refuse. The checks below this block may take a batch
    // as given.
    if (!options.BatchInput) {
        if (options.Rows) return UsageError{"--rows goes with --batch"};
        return std::nullopt;
    }
    if (options.Yearly) return UsageError{"--yearly does not go with --batch; --rows adds the yearly totals"};
    if (options.Rows && options.Csv) return UsageError{"--rows goes with JSON Lines, not with --csv"};
    if (options.Annually || options.Start)
        return UsageError{"--annually and --start go on the lines of the batch, not before --batch"};
    if (!options.Values.empty()) return UsageError{"--batch reads the entries from its file; give no values"};
    return std::nullopt;
}

}  // namespace

// argv[0] is passed over as the program's name, so a caller with bare words must put a placeholder
// there.
std::variant<Options, UsageError> ParseArguments(int argc, char** argv, Grammar grammar) {
    Options options;
    // An option missing from the chosen table is simply unknown: --csv on a batch line ends in the
    // "unknown option" message.
    const option* const table = grammar == Grammar::Arguments   ? kArgumentOptions
                                : grammar == Grammar::BatchLine ? kBatchLineOptions
                                                                : kPlanLineOptions;
    // A plan's line has no --plan of its own. Setting it here keeps Conflict from refusing the
    // plan options and selects the TERM and RATE wording below.
    if (grammar == Grammar::PlanBatchLine) options.Plan = true;
    auto planOption = [&](std::string_view name) {
        if (!options.Choices.FirstOption) options.Choices.FirstOption = std::string(name);
    };
    opterr = 0;  // the messages are the program's own
    // A batch comes here once per line with a new argv, so no position may carry over from the
    // line before.
    optind = 0;  // glibc starts a fresh scan
    std::vector<int> valuedGiven;
    for (;;) {
        // Noted before the call, which moves optind on, so that an unknown option can be quoted as
        // it was typed. While optind is still 0 the scan begins at argv[1].
        const int looking = optind == 0 ? 1 : optind;
        // Stays -1 when a plain value is handed back, which keeps the table from being indexed
        // below.
        int index = -1;
        const int code = getopt_long(argc, argv, kShortOptions, table, &index);
        if (code == -1) break;
        // An option with a value states one thing: a second one is refused,
        // never silently preferred (--extra says how to add more).
        if (index >= 0 && table[index].has_arg == required_argument && code != Code(OptionCode::Lump) &&
            code != Code(OptionCode::Extra)) {
            // The name is taken from the table, so an abbreviated option is reported in full.
            // Options without a value are not tracked: giving one twice changes nothing.
            if (std::find(valuedGiven.begin(), valuedGiven.end(), code) != valuedGiven.end())
                return UsageError{"--" + std::string(table[index].name) + " is given once"};
            valuedGiven.push_back(code);
        }
        switch (code) {
            case 1:
                options.Values.emplace_back(optarg);
                break;
            case Code(OptionCode::Annually):
                options.Annually = true;
                break;
            case Code(OptionCode::Csv):
                options.Csv = true;
                break;
            case Code(OptionCode::Yearly):
                options.Yearly = true;
                break;
            case Code(OptionCode::Json):
                options.Json = true;
                break;
            case Code(OptionCode::Rows):
                options.Rows = true;
                break;
            case Code(OptionCode::Batch):
                options.BatchInput = optarg;
                break;
            case Code(OptionCode::Plan):
                options.Plan = true;
                break;
            case Code(OptionCode::Frequency):
            case Code(OptionCode::Compounding): {
                // Both options take the same words, so one branch serves them; this flag picks the
                // name in the message and the field that is set.
                const bool frequency = code == Code(OptionCode::Frequency);
                const std::string name = frequency ? "--frequency" : "--compounding";
                planOption(name);
                const auto perYear = PlanFrequencyFromWord(optarg);
                if (!perYear)
                    return UsageError{name + " wants " + FrequencyWords() + ", not '" + std::string(optarg) + "'"};
                (frequency ? options.Choices.PaymentsPerYear : options.Choices.CompoundingPerYear) = *perYear;
                break;
            }
            case Code(OptionCode::RoundUp):
                planOption("--round-up");
                options.Choices.RoundUp = true;
                break;
            case Code(OptionCode::Recast):
                planOption("--recast");
                options.Choices.Recast = true;
                break;
            case Code(OptionCode::Extra):
                planOption("--extra");
                // --extra is left out of the general check for repeats so that this message, which
                // points to --lump, can be given instead.
                if (options.Choices.Extra) return UsageError{"--extra is given once; add one-off payments with --lump"};
                // An empty result means the text could not be read, so after this case a filled
                // Extra also marks the option as given.
                options.Choices.Extra = ParsePlanExtra(optarg);
                if (!options.Choices.Extra)
                    return UsageError{"--extra wants AMOUNT, AMOUNT@YYYY-MM or AMOUNT@YYYY-MM..YYYY-MM (years 1 to 9999), not '" +
                                      std::string(optarg) + "'"};
                break;
            case Code(OptionCode::Lump): {
                planOption("--lump");
                const auto lump = ParsePlanLump(optarg);
                if (!lump)
                    return UsageError{"--lump wants AMOUNT@YYYY-MM (years 1 to 9999), not '" + std::string(optarg) + "'"};
                // Lumps are kept in the order given; two for the same month both stay in the list.
                options.Choices.Lumps.push_back(*lump);
                break;
            }
            case Code(OptionCode::Start):
                // The year is cut down before it is narrowed to long. Anything beyond kLastYear +
                // 1 becomes that value, which is still past the last year, so a huge year cannot
                // wrap round into a valid one.
                if (const auto month = ReadYearMonth(optarg))
                    options.Start = StartMonth{static_cast<long>(std::min<std::int64_t>(month->Year, kLastYear + 1)),
                                               month->Month};
                else
                    options.Start.reset();
                if (!options.Start)
                    return UsageError{"--start wants a month YYYY-MM (a year of four digits, month 01 to 12), not '" +
                                      std::string(optarg) + "'"};
                break;
            // Answered at once, as GNU tools do: what follows is not read.
            case Code(OptionCode::Help):
                // Returning here skips the final checks, so --help needs no values. A fault that
                // stands before it still wins: "--nonsense --help" gives the error.
                options.Asked = Request::Help;
                return options;
            case Code(OptionCode::Version):
                options.Asked = Request::Version;
                return options;
            // Reached only when the option is the last word. Otherwise getopt_long takes the next
            // word whatever it looks like: "--start --csv" fails as a bad month, not as a missing
            // one.
            case ':':
                // glibc names the option that lacks its argument in optopt.
                switch (optopt) {
                    case Code(OptionCode::Batch): return UsageError{"--batch needs a file, or - for standard input"};
                    case Code(OptionCode::Frequency): return UsageError{"--frequency needs " + FrequencyWords()};
                    case Code(OptionCode::Compounding): return UsageError{"--compounding needs " + FrequencyWords()};
                    case Code(OptionCode::Extra): return UsageError{"--extra needs an amount, AMOUNT[@YYYY-MM[..YYYY-MM]]"};
                    case Code(OptionCode::Lump): return UsageError{"--lump needs AMOUNT@YYYY-MM"};
                    // --start is the one option with a required value that has no case above.
                    default: return UsageError{"--start needs a month, YYYY-MM"};
                }
            // With no short options defined, an amount such as -500 ends up here too, hence the
            // hint about "--".
            default:
                // An unknown option, an ambiguous abbreviation, or a value
                // given to an option that takes none.
                return UsageError{"unknown option '" + std::string(argv[looking]) +
                                  "' (put -- before a negative amount)"};
        }
    }
    // What follows "--" is values, whatever it looks like.
    for (int index = optind; index < argc; ++index) options.Values.emplace_back(argv[index]);
    // Runs after the loop above because it also tests whether a batch was given values, and those
    // may stand behind "--".
    if (const auto conflict = Conflict(options)) return *conflict;
    // A batch run has no values by now, as Conflict refuses them. Lines of a batch cannot name
    // --batch, so they are counted here as well: "150000 30" is answered with "got 2".
    if (!options.BatchInput && options.Values.size() != 3)
        return UsageError{std::string(options.Plan ? "expected three values, AMOUNT TERM RATE, got "
                                                   : "expected three values, AMOUNT YEARS INTEREST, got ") +
                          std::to_string(options.Values.size())};
    return options;
}

StartMonth CurrentMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Local time, so around midnight at a month's end the result can differ from the month in UTC.
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: June 2024 arrives as 124 and 5 and leaves as
    // 2024 and 6.
    return StartMonth{local.tm_year + 1900L, local.tm_mon + 1};
}

}  // namespace quillaro::cli
