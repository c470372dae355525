// quillaro-schedule: the schedule of one loan on standard output, in the
// user's regional formats, as tab-separated lines or CSV records.
//
//   quillaro-schedule [--annually] [--start YYYY-MM] [--csv] AMOUNT YEARS INTEREST
//
// Options may stand before, between or after the values, as GNU tools allow;
// "--" ends them. Exit status: 0 printed; 1 a rejected entry or one that
// gives no schedule; 2 malformed options or a start outside the years 1 to 9999.
#include <getopt.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar.hpp"
#include "computation.hpp"
#include "entry.hpp"
#include "floating_point.hpp"
#include "locale_formats.hpp"
#include "quillaro_config.hpp"
#include "texts.hpp"
#include "writers.hpp"

namespace {

using namespace quillaro;

constexpr int kExitSuccess = 0;
constexpr int kExitNoSchedule = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kProgram = "quillaro-schedule";
constexpr std::string_view kUsage =
    "Usage: quillaro-schedule [--annually] [--start YYYY-MM] [--csv] AMOUNT YEARS INTEREST\n";
constexpr std::string_view kHelp =
    "Prints the amortization schedule of an annuity loan in the regional formats\n"
    "of the environment (LC_ALL, LC_MONETARY, LC_NUMERIC, LC_TIME, LANG).\n"
    "Options may come before or after the values. Headings, summary captions,\n"
    "messages and CSV stay English whatever the desktop's language, so that\n"
    "scripts and spreadsheets can rely on them.\n"
    "\n"
    "  AMOUNT         the loan amount, with the regional decimal mark\n"
    "  YEARS          the loan length in whole years, 0 to 100\n"
    "  INTEREST       the annual interest in whole percent, 0 to 100\n"
    "  --annually     one payment a year (default: monthly)\n"
    "  --start YYYY-MM, --start=YYYY-MM\n"
    "                 the month of the first payment (default: this month)\n"
    "  --csv          comma-separated records instead of tab-separated lines\n"
    "  --help         prints this text and exits\n"
    "  --version      prints the name and version and exits\n"
    "  --             ends the options, e.g. before an amount such as -0\n"
    "\n"
    "Exit status:\n"
    "  0  the schedule, this text or the version was printed\n"
    "  1  an entry was rejected or gives no schedule (the reason on standard\n"
    "     error), or the output could not be written\n"
    "  2  a malformed command line, or a schedule that would start before the\n"
    "     year 1 or run past the year 9999\n";
constexpr std::string_view kVersion = "quillaro-schedule " QUILLARO_VERSION "\n";

struct StartMonth {
    long Year;
    int Month;
};

// What the command line asks for: a schedule, or one of the texts about the
// program itself.
enum class Request { Schedule, Help, Version };

struct Options {
    bool Annually = false;
    bool Csv = false;
    Request Asked = Request::Schedule;
    std::optional<StartMonth> Start;
    std::vector<std::string> Values;
};

// A malformed command line: its message goes out with the usage line.
struct UsageError {
    std::string Message;
};

void WriteError(std::string_view message) {
    std::string line(kProgram);
    line += ": ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "YYYY-MM": a year of one or more digits and a month 1 to 12 of one or two.
// Years too large to hold are kept as one past the last year, which is
// refused later with the range message rather than as malformed.
std::optional<StartMonth> ParseStart(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view yearText = text.substr(0, dash);
    const std::string_view monthText = text.substr(dash + 1);
    if (!IsDigits(yearText) || !IsDigits(monthText) || monthText.size() > 2) return std::nullopt;
    StartMonth start{0, 0};
    const auto yearResult = std::from_chars(yearText.data(), yearText.data() + yearText.size(), start.Year);
    if (yearResult.ec == std::errc::result_out_of_range) start.Year = kLastYear + 1;
    std::from_chars(monthText.data(), monthText.data() + monthText.size(), start.Month);
    if (start.Month < 1 || start.Month > kMonthsPerYear) return std::nullopt;
    return start;
}

// Codes above any character, so that no short option can stand for them.
enum class OptionCode : int { Annually = 256, Csv, Start, Help, Version };

constexpr int Code(OptionCode code) {
    return static_cast<int>(code);
}

const option kLongOptions[] = {
    {"annually", no_argument, nullptr, Code(OptionCode::Annually)},
    {"csv", no_argument, nullptr, Code(OptionCode::Csv)},
    {"start", required_argument, nullptr, Code(OptionCode::Start)},
    {"help", no_argument, nullptr, Code(OptionCode::Help)},
    {"version", no_argument, nullptr, Code(OptionCode::Version)},
    {nullptr, 0, nullptr, 0},
};

// "-": getopt_long hands back each value in its place (code 1) instead of
// permuting argv, so options may stand anywhere among the values whatever
// POSIXLY_CORRECT says, and the argument that failed is the one it was
// looking at. ":": a missing argument is told apart from an unknown option.
// No short options: "-0" and "-1" are malformed, as amounts need "--".
constexpr char kShortOptions[] = "-:";

std::variant<Options, UsageError> ParseArguments(int argc, char** argv) {
    Options options;
    opterr = 0;  // the messages are the program's own
    optind = 0;  // glibc starts a fresh scan
    for (;;) {
        const int looking = optind == 0 ? 1 : optind;
        const int code = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr);
        if (code == -1) break;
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
            case Code(OptionCode::Start):
                options.Start = ParseStart(optarg);
                if (!options.Start)
                    return UsageError{"--start wants a month YYYY-MM (month 01 to 12), not '" + std::string(optarg) +
                                      "'"};
                break;
            // Answered at once, as GNU tools do: what follows is not read.
            case Code(OptionCode::Help):
                options.Asked = Request::Help;
                return options;
            case Code(OptionCode::Version):
                options.Asked = Request::Version;
                return options;
            case ':':
                return UsageError{"--start needs a month, YYYY-MM"};
            default:
                // An unknown option, an ambiguous abbreviation, or a value
                // given to an option that takes none.
                return UsageError{"unknown option '" + std::string(argv[looking]) +
                                  "' (put -- before a negative amount)"};
        }
    }
    // What follows "--" is values, whatever it looks like.
    for (int index = optind; index < argc; ++index) options.Values.emplace_back(argv[index]);
    if (options.Values.size() != 3)
        return UsageError{"expected three values, AMOUNT YEARS INTEREST, got " + std::to_string(options.Values.size())};
    return options;
}

StartMonth CurrentMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return StartMonth{local.tm_year + 1900L, local.tm_mon + 1};
}

std::string PastLastYearMessage() {
    return "this schedule would run past the year " + std::to_string(kLastYear) + "; choose an earlier start";
}

std::string ScheduleOutput(const AmortizationSchedule& schedule, bool csv) {
    const ScheduleTexts texts = MakeScheduleTexts(schedule, ProcessLocaleFormats());
    return csv ? ScheduleCsv(texts) : ScheduleTabSeparated(texts);
}

int Run(int argc, char** argv) {
    const auto parsed = ParseArguments(argc, argv);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        WriteError(error->Message);
        std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
        return kExitUsage;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.Asked == Request::Help) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
        std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
        return std::fflush(stdout) == 0 ? kExitSuccess : kExitNoSchedule;
    }
    if (options.Asked == Request::Version) {
        std::fwrite(kVersion.data(), 1, kVersion.size(), stdout);
        return std::fflush(stdout) == 0 ? kExitSuccess : kExitNoSchedule;
    }

    const StartMonth start = options.Start.value_or(CurrentMonth());
    if (start.Year < kFirstYear) {
        WriteError("the start year must be " + std::to_string(kFirstYear) + " or later");
        return kExitUsage;
    }
    if (start.Year > kLastYear) {
        WriteError(PastLastYearMessage());
        return kExitUsage;
    }

    const LoanEntry entry{options.Values[0], options.Values[1], options.Values[2], options.Annually ? 1 : 0,
                          start.Month - 1, std::to_string(start.Year)};
    const auto validated = ValidateLoanEntry(entry, ProcessLocaleFormats().DecimalMark);
    if (const auto* failure = std::get_if<ValidationFailure>(&validated)) {
        WriteError(failure->Message);
        return kExitNoSchedule;
    }
    const LoanTerms& terms = std::get<LoanTerms>(validated);
    if (LastPaymentMonth(terms).Year > kLastYear) {
        WriteError(PastLastYearMessage());
        return kExitUsage;
    }

    AmortizationSchedule schedule;
    try {
        schedule = ComputeSchedule(terms);
    } catch (const ArithmeticFailure& failure) {
        WriteError(failure.kind() == ArithmeticFailure::Kind::InvalidOperation
                       ? "Annual interest of 0 gives no schedule."
                       : "Loan length of 0 gives no schedule.");
        return kExitNoSchedule;
    } catch (const std::out_of_range&) {
        WriteError(PastLastYearMessage());
        return kExitUsage;
    }

    const std::string out = ScheduleOutput(schedule, options.Csv);
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        WriteError("could not write the schedule");
        return kExitNoSchedule;
    }
    return kExitSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    quillaro::EstablishFloatingPointSettings();
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        WriteError(failure.what());
        return kExitNoSchedule;
    }
}
