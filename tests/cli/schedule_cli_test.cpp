// quillaro-schedule as a user runs it: a process with its own environment,
// judged by its exit status and the bytes on its two output streams.
#include <gtest/gtest.h>

#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "run_program.hpp"

namespace {

using quillaro::testing::Outcome;
using quillaro::testing::RunProgram;

// Text output is tab-separated, so amounts and dates may hold commas without quoting. The CSV
// tests spell out their own comma-separated heading and don't use this one.
const char* const kHeadingLine = "Period\tInterest Paid\tPrincipal Paid\tRemaining Balance\tPayment Date";

// The first row can be worked by hand: 7 % a year on $150,000 is $875.00 for one month, and the
// payment of $1,741.63 leaves $866.63 for the principal. Printed cents need not add up: in row 2,
// 869.94 + 871.68 is 1,741.62, a cent under the payment. The interest total follows the unrounded
// payment too: 120 times 1,741.63 less 150,000 would give 58,995.60, not the expected 58,995.26.
TEST(ScheduleCli, PrintsTheDefaultEntryMonthly) {
    const Outcome result = RunProgram({"--start", "2024-01", "150000", "10", "7"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Heading, 120 monthly rows, one empty line and six summary lines make 128. The heading sits
    // at index 0, so a row's index equals its period number. This has to be an ASSERT, because the
    // unchecked indexing and the iterator arithmetic below rely on the size.
    ASSERT_EQ(result.outLines.size(), 1u + 120u + 1u + 6u);
    EXPECT_EQ(result.outLines[0], kHeadingLine);
    EXPECT_EQ(result.outLines[1], "1\t$875.00\t$866.63\t$149,133.37\tJan, 2024");
    EXPECT_EQ(result.outLines[2], "2\t$869.94\t$871.68\t$148,261.69\tFeb, 2024");
    EXPECT_EQ(result.outLines[118], "118\t$30.13\t$1,711.50\t$3,453.01\tOct, 2033");
    EXPECT_EQ(result.outLines[120], "120\t$10.10\t$1,731.53\t$0.00\tDec, 2033");
    EXPECT_EQ(result.outLines[121], "");
    // 122 skips the heading, the 120 rows and the empty line at index 121. Comparing the whole
    // vector fixes the order of the summary lines as well as their text.
    const std::vector<std::string> summary(result.outLines.begin() + 122, result.outLines.end());
    EXPECT_EQ(summary, (std::vector<std::string>{"Total Interest: $58,995.26", "Total Principal: $150,000.00",
                                                 "Total Periods: 120", "Payment Per Period: $1,741.63",
                                                 "Loan Start: Jan, 2024", "Pay-off Date: Dec, 2033"}));
    // SplitLines gives the same lines whether or not the text ends in a newline, so only the raw
    // output can show that the last line is terminated.
    EXPECT_EQ(result.out.back(), '\n');
}

// Each row now stands for a year: the dates step from January to January, and row 2 takes 7 % of
// the 139,143.37 left after the first year, which is 9,740.04. The start is given as
// --start=2024-01, so the joined spelling is exercised as well as the separate one.
TEST(ScheduleCli, PrintsTheDefaultEntryAnnually) {
    const Outcome result = RunProgram({"--annually", "--start=2024-01", "150000", "10", "7"});
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.outLines.size(), 1u + 10u + 1u + 6u);
    EXPECT_EQ(result.outLines[2], "2\t$9,740.04\t$11,616.59\t$127,526.79\tJan, 2025");
    EXPECT_EQ(result.outLines[10], "10\t$1,397.16\t$19,959.46\t$0.00\tJan, 2033");
    EXPECT_EQ(result.outLines[15], "Payment Per Period: $21,356.63");
}

TEST(ScheduleCli, StartsInTheCurrentMonthWithoutStart) {
    const Outcome result = RunProgram({"150000", "1", "7"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    gmtime_r(&now, &today);  // the child runs with TZ=UTC
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // tm_mon counts from 0 and so indexes the table directly, while tm_year counts from 1900 and
    // needs the offset.
    const std::string expected =
        std::string("Loan Start: ") + kMonths[today.tm_mon] + ", " + std::to_string(today.tm_year + 1900);
    // Loan Start is the last summary line but one, so counting from the end avoids depending on
    // the number of rows. at() throws when the index is out of range, which GoogleTest reports as
    // a failure of this test, whereas [] would be undefined behaviour.
    EXPECT_EQ(result.outLines.at(result.outLines.size() - 2), expected);
}

// The locale governs both directions: how amounts and month names are printed, and which decimal
// mark is accepted in the amount. Labels stay English. Row 3 is checked because March is
// abbreviated differently in the two languages, which the January rows could not show.
TEST(ScheduleCli, GermanEnvironmentUsesItsFormatsAndDecimalComma) {
    const Outcome result = RunProgram({"--start", "2024-01", "150000,00", "10", "7"}, "de_DE.UTF-8");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.outLines.at(1), "1\t875,00 €\t866,63 €\t149.133,37 €\tJan, 2024");
    EXPECT_EQ(result.outLines.at(3), "3\t864,86 €\t876,77 €\t147.384,92 €\tMär, 2024");
    EXPECT_EQ(result.outLines.at(122), "Total Interest: 58.995,26 €");
    EXPECT_EQ(result.outLines.at(127), "Pay-off Date: Dez, 2033");

    // The same amount with a decimal point must be refused under this locale, not read with the
    // point as a grouping mark. The status is 1, as for other bad values; 2 is kept for malformed
    // command lines.
    const Outcome pointRejected = RunProgram({"--start", "2024-01", "150000.00", "10", "7"}, "de_DE.UTF-8");
    EXPECT_EQ(pointRejected.status, 1);
    EXPECT_EQ(pointRejected.err, "quillaro-schedule: Loan amount is not valid.\n");
}

// A locale the system doesn't know is no error: the run succeeds, and amounts keep the comma
// grouping and decimal point but lose the currency sign.
TEST(ScheduleCli, UnknownLocaleTakesTheFallbacks) {
    const Outcome result = RunProgram({"--start", "2024-01", "150000", "10", "7"}, "xx_YY.UTF-8");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.outLines.at(1), "1\t875.00\t866.63\t149,133.37\tJan, 2024");
}

// Quoting is decided field by field: $875.00 stays bare while "$149,133.37" is quoted, and a date
// always needs quotes because of the comma after its month. Each summary line is a single field
// under the same rule, so "Total Periods: 120" is bare. The raw output is compared so that the
// CRLF line ends count.
TEST(ScheduleCli, CsvQuotesFieldsWithCommas) {
    const Outcome result = RunProgram({"--csv", "--start", "2024-01", "150000", "10", "7"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string expectedStart =
        "Period,Interest Paid,Principal Paid,Remaining Balance,Payment Date\r\n"
        "1,$875.00,$866.63,\"$149,133.37\",\"Jan, 2024\"\r\n";
    EXPECT_EQ(result.out.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedEnd =
        "120,$10.10,\"$1,731.53\",$0.00,\"Dec, 2033\"\r\n"
        "\r\n"
        "\"Total Interest: $58,995.26\"\r\n"
        "\"Total Principal: $150,000.00\"\r\n"
        "Total Periods: 120\r\n"
        "\"Payment Per Period: $1,741.63\"\r\n"
        "\"Loan Start: Jan, 2024\"\r\n"
        "\"Pay-off Date: Dec, 2033\"\r\n";
    // Without this guard, output shorter than the expected end would make the unsigned subtraction
    // wrap round, and substr would throw instead of giving a readable failure.
    ASSERT_GE(result.out.size(), expectedEnd.size());
    EXPECT_EQ(result.out.substr(result.out.size() - expectedEnd.size()), expectedEnd);
}

// The field separator stays a comma even where the comma is the decimal mark, so each amount in
// the row has to be quoted. The expected line ends in \r because SplitLines cuts only at \n and
// leaves the carriage return of the CRLF in place.
TEST(ScheduleCli, CsvUnderGermanFormatsQuotesDecimalCommas) {
    const Outcome result =
        RunProgram({"--csv", "--annually", "--start", "2024-01", "150000", "10", "7"}, "de_DE.UTF-8");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.outLines.at(1), "1,\"10.500,00 €\",\"10.856,63 €\",\"139.143,37 €\",\"Jan, 2024\"\r");
}

// After -- the argument -0 is a value; without it, the usage cases expect "unknown option '-0'". A
// zero amount still gives a full schedule, and its negative sign must not reach the output as
// -$0.00. One year means rows 1 to 12, an empty line at 13 and the summary from 14, which puts the
// payment at 17.
TEST(ScheduleCli, DoubleDashAllowsAMinusZeroAmount) {
    const Outcome result = RunProgram({"--start", "2024-01", "--", "-0", "1", "7"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.outLines.at(1), "1\t$0.00\t$0.00\t$0.00\tJan, 2024");
    EXPECT_EQ(result.outLines.at(17), "Payment Per Period: $0.00");
}

// The three values are kept as text, exactly as they go on the command line, since several are not
// numbers. The message leaves out the program name and the newline, which the test adds.
struct RejectedCase {
    const char* name;
    const char* amount;
    const char* years;
    const char* interest;
    const char* message;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the same namespace as
// the type. Without it, a failure would show the parameter as raw bytes instead of the case's
// name.
void PrintTo(const RejectedCase& c, std::ostream* os) {
    *os << c.name;
}

// Grouping commas are refused on input although the output uses them. The last two cases fix the
// order of checking, amount, then length, then interest, by making several fields bad at once and
// expecting only the first to be named.
const RejectedCase kRejected[] = {
    {"GroupedAmount", "150,000", "10", "7", "Loan amount is not valid."},
    {"NegativeAmount", "-1", "10", "7", "Loan amount is not valid."},
    {"LengthAboveHundred", "150000", "101", "7", "Loan length is not valid."},
    {"FractionalInterest", "150000", "10", "7.5", "Annual interest is not valid."},
    {"AmountReportedFirst", "x", "x", "x", "Loan amount is not valid."},
    {"LengthBeforeInterest", "150000", "x", "x", "Loan length is not valid."},
};

class ScheduleCliRejects : public ::testing::TestWithParam<RejectedCase> {};

// The -- lets -1 arrive as an amount instead of being refused as an unknown option with status 2.
// Standard error is compared whole, so a bad value must give one line with no usage text after it.
TEST_P(ScheduleCliRejects, TheFirstBadFieldWithStatusOne) {
    const RejectedCase& c = GetParam();
    const Outcome result = RunProgram({"--start", "2024-01", "--", c.amount, c.years, c.interest});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("quillaro-schedule: ") + c.message + "\n");
}

// The generator turns each case's name into part of the test's name, so names must be unique
// within a table and hold only letters, digits and underscores. The same holds for the other
// tables here.
INSTANTIATE_TEST_SUITE_P(Cases, ScheduleCliRejects, ::testing::ValuesIn(kRejected),
                         [](const auto& info) { return std::string(info.param.name); });

// Zero is a well-formed value, so the message differs from "is not valid", though the status is 1
// as well. When both are zero the interest is named, the reverse of the order for malformed
// values, where the length comes before the interest.
TEST(ScheduleCli, ZeroRateOrLengthSaysWhichGivesNoSchedule) {
    const Outcome zeroRate = RunProgram({"--start", "2024-01", "150000", "10", "0"});
    EXPECT_EQ(zeroRate.status, 1);
    EXPECT_EQ(zeroRate.out, "");
    EXPECT_EQ(zeroRate.err, "quillaro-schedule: Annual interest of 0 gives no schedule.\n");

    const Outcome zeroLength = RunProgram({"--start", "2024-01", "150000", "0", "7"});
    EXPECT_EQ(zeroLength.status, 1);
    EXPECT_EQ(zeroLength.err, "quillaro-schedule: Loan length of 0 gives no schedule.\n");

    const Outcome both = RunProgram({"--start", "2024-01", "150000", "0", "0"});
    EXPECT_EQ(both.status, 1);
    EXPECT_EQ(both.err, "quillaro-schedule: Annual interest of 0 gives no schedule.\n");
}

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* complaint;  // part of the first line on standard error
};
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

// What follows --start is taken as its value even when it begins with a dash, so -5-01 and
// --version are reported as bad months, not as options. After -- the reverse holds: --csv counts
// as a fourth value. Arguments are read from left to right, so --bogus is reported before --help
// is reached. In the escape case the expected text holds a literal backslash, and the bytes ef bf
// bd are U+FFFD, the replacement character, in UTF-8.
const UsageCase kUsageErrors[] = {
    {"UnknownOption", {"--monthlyish", "1", "1", "1"}, "unknown option '--monthlyish'"},
    {"NegativeAmountWithoutDoubleDash", {"-0", "1", "1"}, "unknown option '-0'"},
    {"StartWithoutValue", {"1", "1", "1", "--start"}, "--start needs a month"},
    {"StartAsLastArgument", {"--start"}, "--start needs a month"},
    {"MonthThirteen", {"--start", "2024-13", "1", "1", "1"}, "not '2024-13'"},
    {"MonthZero", {"--start", "2024-00", "1", "1", "1"}, "not '2024-00'"},
    {"SlashInStart", {"--start", "2024/01", "1", "1", "1"}, "not '2024/01'"},
    {"SignedYear", {"--start", "-5-01", "1", "1", "1"}, "not '-5-01'"},
    {"TwoValues", {"1", "1"}, "expected three values"},
    {"FourValues", {"1", "1", "1", "1"}, "expected three values"},
    {"OptionAfterDoubleDashIsAValue", {"--", "1", "1", "1", "--csv"}, "INTEREST, got 4"},
    {"NegativeValueAfterOthersIsAnOption", {"1", "1", "-1"}, "unknown option '-1'"},
    {"BadOptionBeforeHelpIsReported", {"--bogus", "--help"}, "unknown option '--bogus'"},
    // What the terminal shows: the escape, not a change of colour.
    {"EscapeInAnOptionIsShown", {"--\x1b[31m", "1", "1", "1"}, "unknown option '--\\x1b[31m'"},
    {"MalformedByteInAStartIsReplaced", {"--start", "2024-0\xff", "1", "1", "1"}, "not '2024-0\xef\xbf\xbd'"},
    {"VersionIsNoValueOfStart", {"--start", "--version", "1", "1", "1"}, "not '--version'"},
    {"JsonWithCsv", {"--json", "--csv", "1", "1", "1"}, "--json and --csv exclude each other"},
    {"JsonWithYearly", {"--json", "--yearly", "1", "1", "1"}, "--json already holds the yearly totals"},
    {"RowsWithoutBatch", {"--rows", "1", "1", "1"}, "--rows goes with --batch"},
    {"BatchWithoutFile", {"--batch"}, "--batch needs a file, or - for standard input"},
    {"BatchWithValues", {"--batch", "-", "1", "1", "1"}, "give no values"},
    {"BatchWithAnEntryOption", {"--annually", "--batch", "-"}, "go on the lines of the batch"},
    {"BatchWithYearly", {"--yearly", "--batch", "-"}, "--yearly does not go with --batch"},
    {"BatchRowsAsCsv", {"--rows", "--csv", "--batch", "-"}, "--rows goes with JSON Lines"},
};

class ScheduleCliUsage : public ::testing::TestWithParam<UsageCase> {};

// The complaint and the usage line are searched for separately, so text around them may change
// without breaking the cases. Standard output must stay empty, so that a script reading it never
// takes usage text for a schedule.
TEST_P(ScheduleCliUsage, MalformedCommandLineGivesUsageAndStatusTwo) {
    const UsageCase& c = GetParam();
    const Outcome result = RunProgram(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.complaint), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage: quillaro-schedule [--annually] [--start YYYY-MM] [--csv] AMOUNT YEARS INTEREST"),
              std::string::npos)
        << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleCliUsage, ::testing::ValuesIn(kUsageErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// The status is 0 where all rows fit the calendar and 2 where the start is refused. Ten years from
// 9990-01 are 120 months, ending in December 9999; from 9990-02 they would end in January 10000.
// With --annually the last of ten payments comes nine years after the first, so 9990-12 still fits
// and 9991-01 doesn't.
struct StartRangeCase {
    const char* name;
    const char* start;
    bool annually;
    int status;
};
void PrintTo(const StartRangeCase& c, std::ostream* os) {
    *os << c.name;
}

// Ten years from each start: the last payment falls in the start year + 9
// (annually) or, monthly, in the month before the start ten years on.
const StartRangeCase kStartRange[] = {
    {"YearZero", "0000-06", false, 2},
    {"FirstYear", "0001-01", false, 0},
    {"MonthlyEndsInDecember9999", "9990-01", false, 0},
    {"MonthlyWouldEndIn10000", "9990-02", false, 2},
    {"AnnuallyEndsIn9999", "9990-12", true, 0},
    {"AnnuallyWouldEndIn10000", "9991-01", true, 2},
    {"YearBeyond9999", "10000-01", false, 2},
    {"YearTooLargeToHold", "99999999999999999999-01", false, 2},
};

class ScheduleCliStartRange : public ::testing::TestWithParam<StartRangeCase> {};

TEST_P(ScheduleCliStartRange, RowsStayWithinTheYears1To9999) {
    const StartRangeCase& c = GetParam();
    const Outcome result = c.annually ? RunProgram({"--annually", "--start", c.start, "150000", "10", "7"})
                                      : RunProgram({"--start", c.start, "150000", "10", "7"});
    EXPECT_EQ(result.status, c.status) << result.err;
    if (c.status == 2) {
        EXPECT_EQ(result.out, "");
        // The search is case-sensitive, so the capital YEARS in the usage line can't satisfy it.
        EXPECT_NE(result.err.find("year"), std::string::npos) << result.err;
    } else {
        EXPECT_EQ(result.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleCliStartRange, ::testing::ValuesIn(kStartRange),
                         [](const auto& info) { return std::string(info.param.name); });

// The range cases look only at the status and the error stream; this one checks that the date at
// the very edge is also printed correctly.
TEST(ScheduleCli, LastMonthOfTheCalendarIsPrinted) {
    const Outcome result = RunProgram({"--start", "9990-01", "150000", "10", "7"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.outLines.at(result.outLines.size() - 1), "Pay-off Date: Dec, 9999");
}

struct PlacementCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> optionsFirst;  // the same command line, options before the values
};
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// As with GNU tools, options may stand anywhere among the values.
const PlacementCase kPlacements[] = {
    {"CsvAfterTheValues", {"150000", "10", "7", "--csv"}, {"--csv", "150000", "10", "7"}},
    {"StartAndItsValueAfterTheValues",
     {"150000", "10", "7", "--start", "2024-01"},
     {"--start", "2024-01", "150000", "10", "7"}},
    {"OptionsBetweenTheValues",
     {"150000", "--annually", "10", "--start=2024-01", "7"},
     {"--annually", "--start=2024-01", "150000", "10", "7"}},
    {"DoubleDashAfterTheFirstValue",
     {"150000", "--start", "2024-01", "--", "10", "7"},
     {"--start", "2024-01", "150000", "10", "7"}},
};

class ScheduleCliPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Checking the reference run first matters: two runs failing alike would both have empty output
// and compare equal. Heading, empty line and summary make 8 lines, so more than 8 means at least
// one row was printed.
TEST_P(ScheduleCliPlacement, PrintsWhatTheOptionsFirstPrint) {
    const PlacementCase& c = GetParam();
    const Outcome expected = RunProgram(c.optionsFirst);
    ASSERT_EQ(expected.status, 0) << expected.err;
    ASSERT_GT(expected.outLines.size(), 8u);
    const Outcome result = RunProgram(c.arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, expected.out);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleCliPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

struct AboutCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* firstLine;
};
void PrintTo(const AboutCase& c, std::ostream* os) {
    *os << c.name;
}

const char* const kUsageLine = "Usage: quillaro-schedule [--annually] [--start YYYY-MM] [--csv] AMOUNT YEARS INTEREST";
// The two literals are joined at compile time, so QUILLARO_VERSION has to expand to a quoted
// string.
const char* const kVersionLine = "quillaro-schedule " QUILLARO_VERSION;
// POSIXLY_CORRECT makes GNU getopt stop at the first argument that is not an option, which would
// turn --csv and --start into values here. The program must give the same output with the variable
// set. The reference run doesn't have it, because RunProgram builds the environment afresh.
TEST(ScheduleCli, OptionsAfterTheValuesEvenUnderPosixlyCorrect) {
    const Outcome expected = RunProgram({"--csv", "--start", "2024-01", "150000", "10", "7"});
    ASSERT_EQ(expected.status, 0) << expected.err;
    const Outcome result =
        RunProgram({"150000", "10", "7", "--csv", "--start", "2024-01"}, "en_US.UTF-8", {"POSIXLY_CORRECT=1"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected.out);
}

// A non-empty spelledOut marks an accepted case, judged by giving the same output as the full
// spelling. An empty one marks a refusal, and only then is the complaint used. The reason in why
// is added to failure messages.
struct AbbreviationCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> spelledOut;  // empty: refused
    const char* complaint;                // when refused: the first line on standard error, after the name
    const char* why;
};
void PrintTo(const AbbreviationCase& c, std::ostream* os) {
    *os << c.name;
}

// An abbreviation must be a true beginning of the name: --ann fits --annually, --anu does not.
// Vers is compared with --version alone because the --bogus after it must not be read. When an
// abbreviated option lacks its value, the complaint uses the full name, --start, not what was
// typed.
const AbbreviationCase kAbbreviations[] = {
    {"Ann",
     {"--ann", "--start", "2024-01", "150000", "10", "7"},
     {"--annually", "--start", "2024-01", "150000", "10", "7"},
     "",
     "the abbreviation GNU tools accept"},
    {"OneLetter",
     {"--a", "--start=2024-01", "150000", "10", "7"},
     {"--annually", "--start=2024-01", "150000", "10", "7"},
     "",
     "one letter is enough where no other option starts with it"},
    {"StWithItsMonthApart",
     {"--st", "2024-01", "150000", "10", "7"},
     {"--start", "2024-01", "150000", "10", "7"},
     "",
     "an abbreviated option still takes the next argument"},
    {"StaWithEquals",
     {"150000", "10", "7", "--sta=2024-01"},
     {"--start=2024-01", "150000", "10", "7"},
     "",
     "and its value after '='"},
    {"Cs",
     {"--cs", "--start", "2024-01", "150000", "10", "7"},
     {"--csv", "--start", "2024-01", "150000", "10", "7"},
     "",
     "among the values' options too"},
    {"Vers", {"--vers", "--bogus"}, {"--version"}, "", "answered at once, like --version"},
    {"He", {"150000", "--he"}, {"--help"}, "", "answered at once, like --help"},
    {"LongerThanTheName",
     {"--annuallyx", "1", "1", "1"},
     {},
     "unknown option '--annuallyx' (put -- before a negative amount)",
     "only a beginning of a name abbreviates it"},
    {"Misspelt",
     {"--anu", "1", "1", "1"},
     {},
     "unknown option '--anu' (put -- before a negative amount)",
     "no option begins so"},
    {"CaseMatters",
     {"--ANN", "1", "1", "1"},
     {},
     "unknown option '--ANN' (put -- before a negative amount)",
     "names are matched as written"},
    {"SingleDash",
     {"-ann", "1", "1", "1"},
     {},
     "unknown option '-ann' (put -- before a negative amount)",
     "long options need two dashes"},
    {"ValueToAnOptionWithout",
     {"--ann=1", "1", "1", "1"},
     {},
     "unknown option '--ann=1' (put -- before a negative amount)",
     "--annually takes no value"},
    {"EmptyNameIsAmbiguous",
     {"--=1", "1", "1", "1"},
     {},
     "unknown option '--=1' (put -- before a negative amount)",
     "an empty name begins every option: ambiguous"},
    {"AbbreviatedStartWithoutMonth",
     {"1", "1", "1", "--st"},
     {},
     "--start needs a month, YYYY-MM",
     "the abbreviation still needs its value"},
};

class ScheduleCliAbbreviations : public ::testing::TestWithParam<AbbreviationCase> {};

// Accepted cases are compared with a second run, so this test holds no schedule text of its own.
// For refusals the first error line must match exactly, but what follows it is left open. Should
// there be no newline, find returns npos and substr yields the whole text, so the comparison still
// works.
TEST_P(ScheduleCliAbbreviations, AcceptTheUnambiguousAndRefuseTheRest) {
    const AbbreviationCase& c = GetParam();
    const Outcome result = RunProgram(c.arguments);
    if (!c.spelledOut.empty()) {
        const Outcome expected = RunProgram(c.spelledOut);
        ASSERT_EQ(expected.status, 0) << expected.err;
        EXPECT_EQ(result.status, 0) << c.why << ": " << result.err;
        EXPECT_EQ(result.err, "") << c.why;
        EXPECT_EQ(result.out, expected.out) << c.why;
    } else {
        EXPECT_EQ(result.status, 2) << c.why;
        EXPECT_EQ(result.out, "") << c.why;
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), std::string("quillaro-schedule: ") + c.complaint)
            << c.why;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleCliAbbreviations, ::testing::ValuesIn(kAbbreviations),
                         [](const auto& info) { return std::string(info.param.name); });

// --help and --version are answered at once, wherever they stand, and what
// follows them is not read.
const AboutCase kAbout[] = {
    {"Version", {"--version"}, kVersionLine},
    {"VersionAfterValues", {"150000", "10", "7", "--version"}, kVersionLine},
    {"VersionBeforeABadOption", {"--version", "--bogus"}, kVersionLine},
    {"HelpAfterAnOption", {"--csv", "--help"}, kUsageLine},
    {"HelpBeforeABadOption", {"--help", "--bogus"}, kUsageLine},
    {"FirstOfHelpAndVersion", {"--help", "--version"}, kUsageLine},
};

class ScheduleCliAbout : public ::testing::TestWithParam<AboutCase> {};

// Only the first line is compared, so the body of the help can grow freely. The check for
// emptiness is an ASSERT because indexing an empty vector is undefined behaviour.
TEST_P(ScheduleCliAbout, AnswersAndSucceeds) {
    const AboutCase& c = GetParam();
    const Outcome result = RunProgram(c.arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    ASSERT_FALSE(result.outLines.empty());
    EXPECT_EQ(result.outLines[0], c.firstLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleCliAbout, ::testing::ValuesIn(kAbout),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the whole output, which the first-line check in the table can't do: any extra line or a
// missing final newline fails here.
TEST(ScheduleCli, VersionIsOneLine) {
    const Outcome result = RunProgram({"--version"});
    EXPECT_EQ(result.out, std::string(kVersionLine) + "\n");
}

TEST(ScheduleCli, HelpNamesEveryOptionAndExitStatus) {
    const Outcome result = RunProgram({"--help"});
    ASSERT_EQ(result.status, 0);
    // Matches beginnings of lines only, so an option merely mentioned inside another's description
    // doesn't count as documented.
    const auto hasLineStarting = [&](const std::string& start) {
        for (const std::string& line : result.outLines)
            if (line.starts_with(start)) return true;
        return false;
    };
    // The entry "-- " keeps its trailing space; without it, the line of any long option would
    // match. Using EXPECT lets one run report each missing option.
    for (const char* option : {"--annually", "--start YYYY-MM", "--csv", "--yearly", "--json", "--batch FILE", "--rows",
                               "--help", "--version", "-- "})
        EXPECT_TRUE(hasLineStarting(std::string("  ") + option)) << option;
    EXPECT_TRUE(hasLineStarting("Exit status:"));
    for (const char* status : {"  0  ", "  1  ", "  2  "}) EXPECT_TRUE(hasLineStarting(status)) << status;
}

TEST(ScheduleCli, HelpPrintsUsageAndSucceeds) {
    const Outcome result = RunProgram({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.outLines.at(0),
              "Usage: quillaro-schedule [--annually] [--start YYYY-MM] [--csv] AMOUNT YEARS INTEREST");
}

// A full disk: the message says where the output went and why it failed.
TEST(ScheduleCli, AFullDiskIsNamedWithItsReason) {
    // On Linux each write to /dev/full fails with ENOSPC, so a full disk can be tried without
    // filling one. RunProgram opens it as the child's standard output in place of the capture
    // file. The locale and the empty environment list repeat the defaults, needed only to reach
    // the fourth parameter. The status is 1, not 2, since the command line itself is in order.
    quillaro::testing::Streams full;
    full.outputPath = "/dev/full";
    const Outcome result = RunProgram({"1000", "1", "5"}, "en_US.UTF-8", {}, full);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quillaro-schedule: could not write the schedule to standard output: No space left on device\n");
}

}  // namespace
