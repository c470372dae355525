// quillaro-schedule: the schedule of one loan on standard output, in the
// user's regional formats, as tab-separated lines, CSV records or JSON; or
// the summaries of many loans, one per input line.
//
//   quillaro-schedule [--annually] [--start YYYY-MM] [--csv] [--yearly | --json] AMOUNT YEARS INTEREST
//   quillaro-schedule [--rows | --csv] --batch FILE
//   quillaro-schedule --plan [plan options] [--csv | --json | --yearly] AMOUNT TERM RATE
//   quillaro-schedule --plan [--rows | --csv] --batch FILE
//
// Options may stand before, between or after the values, as GNU tools allow;
// "--" ends them. Exit status: 0 printed; 1 a rejected entry or one that
// gives no schedule; 2 malformed options or a start outside the years 1 to 9999.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "batch.hpp"
#include "command_line.hpp"
#include "floating_point.hpp"
#include "json.hpp"
#include "loan.hpp"
#include "locale_formats.hpp"
#include "plan_entry.hpp"
#include "plan_texts.hpp"
#include "quillaro_config.hpp"
#include "texts.hpp"
#include "utf8.hpp"
#include "writers.hpp"
#include "yearly_totals.hpp"

namespace {

using namespace quillaro;
using namespace quillaro::cli;

constexpr std::string_view kProgram = "quillaro-schedule";
// Goes to standard error after a malformed command line, and to standard output ahead of kHelp for
// --help, so it ends in a line break and kHelp follows directly.
constexpr std::string_view kUsage =
    "Usage: quillaro-schedule [--annually] [--start YYYY-MM] [--csv] AMOUNT YEARS INTEREST\n"
    "   or: quillaro-schedule [--annually] [--start YYYY-MM] [--csv] --yearly AMOUNT YEARS INTEREST\n"
    "   or: quillaro-schedule [--annually] [--start YYYY-MM] --json AMOUNT YEARS INTEREST\n"
    "   or: quillaro-schedule [--rows | --csv] --batch FILE\n"
    "   or: quillaro-schedule --plan [PLAN OPTIONS] [--csv | --json | --yearly] AMOUNT TERM RATE\n"
    "   or: quillaro-schedule --plan [--rows | --csv] --batch FILE\n";
// Printed only after kUsage. The exit statuses at its end repeat kExitSuccess, kExitNoSchedule and
// kExitUsage from loan.hpp, so a change to those constants needs a change here too.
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
    "  --yearly       what was paid in each calendar year (payments, interest,\n"
    "                 principal, balance at the year's end) instead of the rows\n"
    "  --json         one JSON document: the entry, the summary, the rows and the\n"
    "                 yearly totals; each amount is a number that reads back to\n"
    "                 the exact double computed, with its regional text beside it\n"
    "                 (\"interest\" and \"interestText\"); months are \"YYYY-MM\"\n"
    "  --batch FILE   reads one entry per line of FILE (- for standard input):\n"
    "                 AMOUNT YEARS INTEREST, optionally --annually and\n"
    "                 --start YYYY-MM; blank lines and lines starting with #\n"
    "                 are skipped. Writes one JSON line per entry with its\n"
    "                 summary (JSON Lines), or with --csv a heading record and\n"
    "                 one CSV record per entry. A rejected line gives a record\n"
    "                 with its line number and the reason, and the run goes on.\n"
    "  --rows         with --batch: each JSON line also holds the rows and the\n"
    "                 yearly totals\n"
    "  --help         prints this text and exits\n"
    "  --version      prints the name and version and exits\n"
    "  --             ends the options, e.g. before an amount such as -0\n"
    "\n"
    "The lender's plan (--plan): the schedule a lender sends, in whole cents. The\n"
    "payment and each period's interest are rounded to the cent, half up, and the\n"
    "last payment takes up what is left; every digit of each amount is shown.\n"
    "\n"
    "  AMOUNT         whole cents above 0, at most 999999999999.99\n"
    "  TERM           years or months: 30, 30y, 360m, 5y6m (1 to 1200 months), a\n"
    "                 whole number of payment periods\n"
    "  RATE           the annual nominal rate in percent, 0 to 100, with at most\n"
    "                 four decimals and the regional decimal mark: 6.875\n"
    "  --frequency monthly|quarterly|semiannually|annually\n"
    "                 how often a payment falls (default monthly; --annually is\n"
    "                 --frequency annually): --frequency quarterly\n"
    "  --compounding monthly|quarterly|semiannually|annually\n"
    "                 how often interest compounds (default: as the payments):\n"
    "                 --compounding semiannually for a Canadian mortgage\n"
    "  --round-up     rounds the payment up to the cent instead of half up\n"
    "  --extra AMOUNT[@YYYY-MM[..YYYY-MM]]\n"
    "                 paid with every payment from the first month given (default\n"
    "                 the first payment) to the second (default the last):\n"
    "                 --extra 100, --extra 100@2027-01..2029-12\n"
    "  --lump AMOUNT@YYYY-MM\n"
    "                 a one-off payment with that month's payment; repeatable,\n"
    "                 and two in one month add up: --lump 5000@2027-06\n"
    "  --recast       after an extra, lowers the payment and keeps the end\n"
    "                 (default: keeps the payment and ends sooner)\n"
    "  --start YYYY-MM  the month of the first payment (default: this month)\n"
    "  --csv, --json, --yearly\n"
    "                 as for a schedule: the rows as CSV, one JSON document whose\n"
    "                 amounts are exact decimals (\"payment\":1864.3) with their\n"
    "                 regional texts beside them, or the calendar years' totals.\n"
    "                 The default output is the entry, the rows and the summary.\n"
    "  --batch FILE   one plan per line, written as the arguments are:\n"
    "                 200000 30y 6.875 --extra 100@2027-01 --start 2026-12\n"
    "\n"
    "  e.g. quillaro-schedule --plan --start 2027-01 100000 60m 4.5\n"
    "       quillaro-schedule --plan --compounding semi 500000 25 5\n"
    "\n"
    "Exit status:\n"
    "  0  the schedule, this text or the version was printed\n"
    "  1  an entry or plan was rejected or gives no schedule (the reason on standard\n"
    "     error), a line of a batch was rejected, the batch input could not be\n"
    "     read, or the output could not be written\n"
    "  2  a malformed command line (a plan option without --plan too), or a\n"
    "     schedule that would start before the year 1 or run past the year 9999\n";
// The compiler joins the adjacent literals, which works only while QUILLARO_VERSION expands to a
// string literal.
constexpr std::string_view kVersion = "quillaro-schedule " QUILLARO_VERSION "\n";

// A message may quote what was given (an unknown option, a file name): no
// raw escape or malformed byte of it reaches the terminal.
void WriteError(std::string_view message) {
    // The line is put together first and written with one call, so that prefix, message and line
    // break go out together.
    std::string line(kProgram);
    line += ": ";
    line += PrintableText(message);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// strerrordesc_np: the English reason, as every other message here.
std::string Reason(int error) {
    // Gives null for a number the C library does not know, and building a string from null is
    // undefined; such a number is shown as itself, for example error 9999.
    const char* const description = strerrordesc_np(error);
    return description != nullptr ? description : "error " + std::to_string(error);
}

// Returns the exit status itself, which Run and RunPlan hand straight back. Standard output is
// usually buffered, so a full disk may show only when the buffer is flushed; without the fflush
// the program could report success for text that never arrived. After a short fwrite the flush is
// skipped, as the failure is already known.
int WriteOut(std::string_view text, std::string_view what) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        WriteError("could not write the " + std::string(what) + " to standard output: " + Reason(errno));
        return kExitNoSchedule;
    }
    return kExitSuccess;
}

// Picks one form, with Json first, then Yearly, then the rows; Csv only chooses how the last two
// are written. The JSON branch returns before any display texts are made here because ScheduleJson
// takes the entry, terms and schedule themselves.
std::string ScheduleOutput(const ComputedLoan& loan, const Options& options) {
    const LocaleFormats& formats = ProcessLocaleFormats();
    if (options.Json) return ScheduleJson(loan.Entry, loan.Terms, loan.Schedule, formats);
    if (options.Yearly) {
        const auto years = MakeYearlyTotalTexts(ComputeYearlyTotals(loan.Schedule), formats);
        // The summary is taken from the whole schedule, not from a year, and goes along with the
        // yearly lines in either form.
        const auto summary = ScheduleSummaryTexts(loan.Schedule, formats);
        return options.Csv ? YearlyTotalsCsv(years, summary) : YearlyTotalsTabSeparated(years, summary);
    }
    const ScheduleTexts texts = MakeScheduleTexts(loan.Schedule, formats);
    return options.Csv ? ScheduleCsv(texts) : ScheduleTabSeparated(texts);
}

// The plan's counterpart of ScheduleOutput, but it computes as well as prints and returns the exit
// status. A refusal brings its own status: kExitUsage for a start year out of range,
// kExitNoSchedule for a rejected entry.
int RunPlan(const Options& options) {
    const LocaleFormats& formats = ProcessLocaleFormats();
    // The rows are kept whatever form was asked for, unlike in a batch of summaries. Without
    // --start the first payment falls in the current month.
    const auto plan = ComputePlanFrom(options, options.Start.value_or(CurrentMonth()), formats.DecimalMark,
                                      PlanRows::Keep);
    if (const auto* refusal = std::get_if<PlanRefusal>(&plan)) {
        WriteError(refusal->Message);
        return refusal->ExitStatus;
    }
    const ComputedPlan& computed = std::get<ComputedPlan>(plan);
    if (options.Json) return WriteOut(PlanJson(computed.Terms, computed.Schedule, formats), "plan");
    if (options.Yearly)
        return WriteOut(options.Csv ? PlanYearlyCsv(computed.Schedule, formats)
                                    : PlanYearlyTabSeparated(computed.Schedule, formats),
                        "plan");
    return WriteOut(options.Csv ? PlanCsv(computed.Schedule, formats)
                                : PlanTabSeparated(computed.Terms, computed.Schedule, formats),
                    "plan");
}

// BatchInput must hold a value, since it is dereferenced unchecked; Run calls this only then. A
// file that cannot be opened, a failed read or write and a rejected line all end in
// kExitNoSchedule; for the last, no message is written here.
int RunBatchFrom(const Options& options) {
    const std::string& name = *options.BatchInput;
    // Only the exact name - means standard input; a file of that name can still be given as ./-.
    const bool standardInput = name == "-";
    std::FILE* input = standardInput ? stdin : std::fopen(name.c_str(), "rb");
    if (input == nullptr) {
        WriteError("cannot open '" + name + "': " + Reason(errno));
        return kExitNoSchedule;
    }
    // Csv is tested first, so it would win over Rows if both were set.
    const BatchForm form = options.Csv    ? BatchForm::CsvSummaries
                           : options.Rows ? BatchForm::JsonWithRows
                                          : BatchForm::JsonSummaries;
    // CurrentMonth is read once for the whole batch, so plan lines without --start share one month
    // even when the run passes midnight at a month's end.
    const BatchOutcome outcome = options.Plan
                                     ? RunPlanBatch(input, stdout, form, CurrentMonth(), ProcessLocaleFormats())
                                     : RunBatch(input, stdout, form, CurrentMonth(), ProcessLocaleFormats());
    // Standard input was not opened here and is left open. The outcome carries its own error
    // number, so whatever fclose does to errno cannot change the reason printed below.
    if (!standardInput) std::fclose(input);
    if (outcome.Failed == BatchOutcome::Failure::Read) {
        WriteError("could not read " + (standardInput ? std::string("standard input") : "'" + name + "'") + ": " +
                   Reason(outcome.Error));
        return kExitNoSchedule;
    }
    if (outcome.Failed == BatchOutcome::Failure::Write) {
        WriteError("could not write the records to standard output: " + Reason(outcome.Error));
        return kExitNoSchedule;
    }
    // One rejected line is enough for status 1, even when other lines gave their summaries.
    return outcome.AnyRejected ? kExitNoSchedule : kExitSuccess;
}

// Parses, then hands over to one task and returns its exit status. The order of the tests settles
// what runs: help, version, batch, plan, then a single schedule.
int Run(int argc, char** argv) {
    const auto parsed = ParseArguments(argc, argv);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        // Both texts go to standard error, so a script that reads standard output gets nothing
        // from a malformed command.
        WriteError(error->Message);
        std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
        return kExitUsage;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.Asked == Request::Help) {
        std::string text(kUsage);
        text += kHelp;
        return WriteOut(text, "help");
    }
    if (options.Asked == Request::Version) return WriteOut(kVersion, "version");
    // Tested before Plan because RunBatchFrom looks at Plan itself; the other way round, --plan
    // --batch FILE would reach RunPlan, which reads three values and not a file.
    if (options.BatchInput) return RunBatchFrom(options);
    if (options.Plan) return RunPlan(options);

    // The decimal mark comes from the same locale formats that ScheduleOutput later prints with,
    // so typed and shown amounts agree on it.
    const auto loan = ComputeLoan(options.Values, options.Annually, options.Start.value_or(CurrentMonth()),
                                  ProcessLocaleFormats().DecimalMark);
    if (const auto* refusal = std::get_if<Refusal>(&loan)) {
        WriteError(refusal->Message);
        return refusal->ExitStatus;
    }
    return WriteOut(ScheduleOutput(std::get<ComputedLoan>(loan), options), "schedule");
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before Run so that the loan arithmetic is done under these settings.
    quillaro::EstablishFloatingPointSettings();
    // An exception that nothing below handles, such as the out_of_range from a missing value or a
    // failed allocation, becomes one message and status 1 instead of ending the program through
    // terminate.
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        WriteError(failure.what());
        return quillaro::cli::kExitNoSchedule;
    }
}
