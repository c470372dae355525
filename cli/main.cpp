// quillaro-schedule: the schedule of one loan on standard output, in the
// user's regional formats, as tab-separated lines or CSV records.
//
//   quillaro-schedule [--annually] [--start YYYY-MM] [--csv] AMOUNT YEARS INTEREST
//
// Options may stand before, between or after the values, as GNU tools allow;
// "--" ends them. Exit status: 0 printed; 1 a rejected entry or one that
// gives no schedule; 2 malformed options or a start outside the years 1 to 9999.
#include <array>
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

#include "computation.hpp"
#include "csv.hpp"
#include "entry.hpp"
#include "floating_point.hpp"
#include "locale_formats.hpp"
#include "quillaro_config.hpp"
#include "texts.hpp"

namespace {

using namespace quillaro;

constexpr int kExitSuccess = 0;
constexpr int kExitNoSchedule = 1;
constexpr int kExitUsage = 2;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;

constexpr std::string_view kProgram = "quillaro-schedule";
constexpr std::string_view kUsage =
    "Usage: quillaro-schedule [--annually] [--start YYYY-MM] [--csv] AMOUNT YEARS INTEREST\n";
constexpr std::string_view kHelp =
    "Prints the amortization schedule of an annuity loan in the regional formats\n"
    "of the environment (LC_ALL, LC_MONETARY, LC_NUMERIC, LC_TIME, LANG).\n"
    "Options may come before or after the values.\n"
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

std::variant<Options, UsageError> ParseArguments(int argc, char** argv) {
    Options options;
    bool optionsEnded = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // As GNU getopt permutes: a lone "-" is a value, and so is everything
        // after "--"; any other argument starting with "-" is an option.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            options.Values.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "--version") {
            // Answered at once, as GNU tools do: what follows is not read.
            options.Asked = argument == "--help" ? Request::Help : Request::Version;
            return options;
        } else if (argument == "--annually") {
            options.Annually = true;
        } else if (argument == "--csv") {
            options.Csv = true;
        } else if (argument == "--start" || argument.starts_with("--start=")) {
            std::string_view value;
            if (argument == "--start") {
                if (index + 1 >= argc) return UsageError{"--start needs a month, YYYY-MM"};
                value = argv[++index];
            } else {
                value = argument.substr(std::string_view("--start=").size());
            }
            options.Start = ParseStart(value);
            if (!options.Start)
                return UsageError{"--start wants a month YYYY-MM (month 01 to 12), not '" + std::string(value) + "'"};
        } else {
            return UsageError{"unknown option '" + std::string(argument) + "' (put -- before a negative amount)"};
        }
    }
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

// The year in which the last payment falls, from the validated terms.
long LastPaymentYear(const LoanTerms& terms) {
    const long periods = static_cast<long>(terms.LengthYears) * terms.PaymentsPerYear;
    if (periods < 1) return terms.StartCalendarYear;
    if (terms.PaymentsPerYear == kMonthsPerYear)
        return terms.StartCalendarYear + (terms.StartCalendarMonth - 1 + periods - 1) / kMonthsPerYear;
    return terms.StartCalendarYear + periods - 1;
}

std::string PastLastYearMessage() {
    return "this schedule would run past the year " + std::to_string(kLastYear) + "; choose an earlier start";
}

// One tab-separated line; the CSV records come from the core's writer, which
// the window's Save As shares.
template <std::size_t N>
void AppendLine(std::string& out, const std::array<std::string, N>& fields) {
    for (std::size_t index = 0; index < N; ++index) {
        if (index > 0) out += '\t';
        out += fields[index];
    }
    out += '\n';
}

std::string ScheduleOutput(const AmortizationSchedule& schedule, bool csv) {
    const ScheduleTexts texts = MakeScheduleTexts(schedule, ProcessLocaleFormats());
    if (csv) return ScheduleCsv(texts);
    std::string out;
    out.reserve(64 * (texts.Rows.size() + 8));
    ScheduleCellTexts headings;
    for (int column = 0; column < kScheduleColumnCount; ++column)
        headings[static_cast<std::size_t>(column)] = ScheduleColumnHeading(static_cast<ScheduleColumn>(column));
    AppendLine(out, headings);
    for (const ScheduleCellTexts& row : texts.Rows) AppendLine(out, row);
    out += '\n';
    for (const std::string& line : texts.Summary) AppendLine(out, std::array{line});
    return out;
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
    if (LastPaymentYear(terms) > kLastYear) {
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
