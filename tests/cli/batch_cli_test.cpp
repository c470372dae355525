// quillaro-schedule --batch: one record per entry line, rejected lines named
// by their number, and memory that does not grow with the input.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "run_program.hpp"

namespace {

using quillaro::testing::Outcome;
using quillaro::testing::RunProgram;
using quillaro::testing::Streams;
using quillaro::testing::TemporaryFile;

// Good, rejected, blank and comment lines; a line from Windows; a last line
// without its line end, from Windows too.
const char* const kMixedInput =
    "150000 10 7 --start 2024-01\n"
    "\n"
    "# a comment, then one indented\n"
    "   # 150000 10 7\n"
    "15x 10 7\n"
    "--annually 150000 10 7 --start=2024-01\r\n"
    "150000 10 0 --start 2024-01\n"
    "\t \n"
    "150000 10\n"
    "150000 10 7 --csv\n"
    "1000 1 5 --start 2024-01\r";

const std::vector<std::string> kMixedRecords = {
    R"({"line":1,"entry":{"amount":150000,"amountText":"150000","years":10,"interest":7,"periodicity":"monthly","start":"2024-01"},"summary":{"totalInterest":58995.26259352334,"totalInterestText":"$58,995.26","totalPrincipal":150000,"totalPrincipalText":"$150,000.00","totalPeriods":120,"paymentPerPeriod":1741.6271882793608,"paymentPerPeriodText":"$1,741.63","loanStart":"2024-01","loanStartText":"Jan, 2024","payOffDate":"2033-12","payOffDateText":"Dec, 2033"}})",
    R"({"line":5,"error":"Loan amount is not valid.","field":"amount"})",
    R"({"line":6,"entry":{"amount":150000,"amountText":"150000","years":10,"interest":7,"periodicity":"annually","start":"2024-01"},"summary":{"totalInterest":63566.25409104706,"totalInterestText":"$63,566.25","totalPrincipal":150000,"totalPrincipalText":"$150,000.00","totalPeriods":10,"paymentPerPeriod":21356.62540910471,"paymentPerPeriodText":"$21,356.63","loanStart":"2024-01","loanStartText":"Jan, 2024","payOffDate":"2033-01","payOffDateText":"Jan, 2033"}})",
    R"({"line":7,"error":"Annual interest of 0 gives no schedule."})",
    R"({"line":9,"error":"expected three values, AMOUNT YEARS INTEREST, got 2"})",
    R"j({"line":10,"error":"unknown option '--csv' (put -- before a negative amount)"})j",
    R"({"line":11,"entry":{"amount":1000,"amountText":"1000","years":1,"interest":5,"periodicity":"monthly","start":"2024-01"},"summary":{"totalInterest":27.28978146160538,"totalInterestText":"$27.29","totalPrincipal":999.9999999999999,"totalPrincipalText":"$1,000.00","totalPeriods":12,"paymentPerPeriod":85.60748178846711,"paymentPerPeriodText":"$85.61","loanStart":"2024-01","loanStartText":"Jan, 2024","payOffDate":"2024-12","payOffDateText":"Dec, 2024"}})",
};

struct SourceCase {
    const char* name;
    bool fromStandardInput;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const SourceCase& c, std::ostream* os) {
    *os << c.name;
}

class ScheduleCliBatchSource : public ::testing::TestWithParam<SourceCase> {};

// The same input goes in once by path and once as "-" on standard input, and both must give
// identical records. The path case leaves the locale to RunProgram's default, so that default has
// to yield the same dollar texts.
TEST_P(ScheduleCliBatchSource, OneRecordPerEntryAndStatusOneForARejectedLine) {
    const TemporaryFile input(kMixedInput);
    const Outcome result = GetParam().fromStandardInput
                               ? RunProgram({"--batch", "-"}, "en_US.UTF-8", {}, Streams{input.path(), true})
                               : RunProgram({"--batch", input.path()});
    // Rejected lines set the status to 1 although the run reaches the end of the input; their
    // reasons stand in the records, which is why standard error stays empty.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.outLines, kMixedRecords);
    // outLines holds the records without their line feeds, so only the raw output can show that
    // the last record is ended too.
    EXPECT_EQ(result.out.back(), '\n');
}

// The lambda supplies the last part of each test's name, so the case names must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ScheduleCliBatchSource,
                         ::testing::Values(SourceCase{"File", false}, SourceCase{"StandardInput", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleCliBatch, AllLinesGoodExitsZero) {
    const TemporaryFile input("# loans\n150000 10 7\n1000 1 5 --annually\n");
    const Outcome result = RunProgram({"--batch", input.path()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.outLines.size(), 2u);
}

// No record also means no stray line end: the output must be empty to the byte.
TEST(ScheduleCliBatch, EmptyInputWritesNothingAndSucceeds) {
    const TemporaryFile input("");
    const Outcome result = RunProgram({"--batch", input.path()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
}

// Ties the two output paths together: a --rows record must equal the --json document of the same
// loan once the layout is taken out and the line number put in. The German locale makes
// "150000,00" an amount with decimals on both paths.
TEST(ScheduleCliBatch, RowsRecordIsTheJsonDocumentOnOneLine) {
    const TemporaryFile input("150000,00 2 7 --start 2024-12\n");
    const Outcome batch = RunProgram({"--rows", "--batch", input.path()}, "de_DE.UTF-8");
    const Outcome single = RunProgram({"--json", "--start", "2024-12", "150000,00", "2", "7"}, "de_DE.UTF-8");
    ASSERT_EQ(batch.status, 0) << batch.err;
    ASSERT_EQ(single.status, 0) << single.err;
    std::string oneLine;
    // Strips the indentation and joins the lines. A line that is empty or all blanks would make
    // substr throw, so the document must not hold one.
    for (const std::string& line : single.outLines) oneLine += line.substr(line.find_first_not_of(' '));
    ASSERT_EQ(batch.outLines.size(), 1u);
    // substr(1) drops the document's opening brace, which the expected text brings along with its
    // line member.
    EXPECT_EQ(batch.outLines[0], "{\"line\":1," + oneLine.substr(1));
    // With a start in December 2024 only one payment falls in the first calendar year.
    EXPECT_NE(oneLine.find("\"yearlyTotals\":[{\"year\":2024,\"payments\":1,"), std::string::npos);
}

TEST(ScheduleCliBatch, CsvWritesAHeadingAndOneRecordPerLine) {
    const TemporaryFile input("150000,00 10 7 --start 2024-01\nabc 1 1\n");
    const Outcome result = RunProgram({"--batch", input.path(), "--csv"}, "de_DE.UTF-8");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "");
    // Thirteen columns throughout. A good record ends in a comma because its Error is empty; a
    // rejected one keeps its number and leaves eleven fields empty before the reason. German
    // amounts hold a decimal comma and are therefore quoted, as are the month texts.
    EXPECT_EQ(result.out,
              "Line,Amount,Years,Interest,Periodicity,Start,Total Interest,Total Principal,Total Periods,"
              "Payment Per Period,Loan Start,Pay-off Date,Error\r\n"
              "1,\"150000,00\",10,7,Monthly,2024-01,\"58.995,26 €\",\"150.000,00 €\",120,\"1.741,63 €\",\"Jan, "
              "2024\",\"Dez, 2033\",\r\n"
              "2,,,,,,,,,,,,Loan amount is not valid.\r\n");
}

TEST(ScheduleCliBatch, LinesThatNoEntryCanBeAreRejectedAndTheRunGoesOn) {
    std::string input = std::string(5000, '1') + "\n";  // longer than any entry
    // The length is passed because a constructor that takes a C string would stop at the NUL and
    // leave a perfectly good entry.
    input += std::string("150000 10 7\0junk", 17) + "\n";
    // The byte 0xFF occurs nowhere in UTF-8, so this amount cannot be read as text, let alone as a
    // number.
    input += "\xff 1 1\n";
    input += "1000 1 5 --start 0000-01\n";
    // A year of monthly payments from December 9999 would put its second payment in the year
    // 10000.
    input += "1000 1 5 --start 9999-12\n";
    // A good entry comes last to show that none of the rejections before it ended the run. It
    // states no start, so only the beginning of its record is compared.
    input += "1000 1 5\n";
    const TemporaryFile file(input);
    const Outcome result = RunProgram({"--batch", file.path()});
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.outLines.size(), 6u) << result.out;
    EXPECT_EQ(result.outLines[0], R"({"line":1,"error":"the line is longer than 4096 bytes"})");
    EXPECT_EQ(result.outLines[1], R"({"line":2,"error":"the line holds a NUL character"})");
    EXPECT_EQ(result.outLines[2], R"({"line":3,"error":"Loan amount is not valid.","field":"amount"})");
    EXPECT_EQ(result.outLines[3], R"({"line":4,"error":"the start year must be 1 or later"})");
    EXPECT_EQ(result.outLines[4],
              R"({"line":5,"error":"this schedule would run past the year 9999; choose an earlier start"})");
    EXPECT_TRUE(result.outLines[5].starts_with(R"({"line":6,"entry":)"));
}

// Status 1 is also what a rejected line gives; the message on standard error and the empty output
// tell the two apart.
TEST(ScheduleCliBatch, AFileThatCannotBeOpenedIsNamed) {
    const Outcome result = RunProgram({"--batch", "/nonexistent/loans.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quillaro-schedule: cannot open '/nonexistent/loans.txt': No such file or directory\n");
}

// The input grows a thousandfold; what the process holds must not. Most
// lines are rejected, the cheapest record there is, with a loan now and then.
std::string ManyLines(int count) {
    std::string lines;
    for (int line = 1; line <= count; ++line) lines += line % 1000 == 0 ? "1000 1 5 --annually\n" : "x 1 1\n";
    return lines;
}

TEST(ScheduleCliBatch, AMillionLinesStreamInFlatMemory) {
    const TemporaryFile small(ManyLines(1000));
    const TemporaryFile large(ManyLines(1000000));
    const Outcome few = RunProgram({"--batch", "-"}, "en_US.UTF-8", {}, Streams{small.path(), false});
    const Outcome many = RunProgram({"--batch", "-"}, "en_US.UTF-8", {}, Streams{large.path(), false});
    // Status 1 with nothing on standard error: every line was read and the
    // rejected ones recorded, none failed.
    EXPECT_EQ(few.status, 1);
    EXPECT_EQ(many.status, 1);
    EXPECT_EQ(many.err, "");
    constexpr long kAllowedGrowthKilobytes = 1024;  // the input alone is 6 MB
    // The small run's peak stands for what the program needs in any case. Keeping the large input
    // whole would add about 6,000 kB, well past the allowance, while ordinary variation between
    // runs stays within it.
    EXPECT_LE(many.peakKilobytes, few.peakKilobytes + kAllowedGrowthKilobytes)
        << few.peakKilobytes << " kB for 1,000 lines";
}

// The limit is on the line itself: a CR before the LF, as a file from
// Windows has, does not count.
struct LineLimitCase {
    const char* name;
    std::size_t bytes;  // the line without its end
    const char* end;
    bool refused;
};
void PrintTo(const LineLimitCase& c, std::ostream* os) {
    *os << c.name;
}

class ScheduleCliBatchLineLimit : public ::testing::TestWithParam<LineLimitCase> {};

TEST_P(ScheduleCliBatchLineLimit, CountsTheLineWithoutItsEnd) {
    std::string line = "1000 1 5";
    // Pads the eight characters of the entry with trailing blanks to the exact length, 4,088 of
    // them for 4096 bytes. Blanks leave the entry valid, so length alone decides the outcome.
    line.resize(GetParam().bytes, ' ');
    const TemporaryFile input(line + GetParam().end);
    const Outcome result = RunProgram({"--batch", input.path()});
    ASSERT_EQ(result.outLines.size(), 1u) << result.out;
    if (GetParam().refused) {
        EXPECT_EQ(result.outLines[0], R"({"line":1,"error":"the line is longer than 4096 bytes"})");
    } else {
        EXPECT_TRUE(result.outLines[0].starts_with(R"({"line":1,"entry":)")) << result.outLines[0];
    }
}

// Both sides of the limit, each with the three ways a line can end. AtTheLimitWithCrLf has 4,097
// bytes before its LF and would be refused if the CR were counted.
const LineLimitCase kLineLimitCases[] = {
    {"AtTheLimitWithLf", 4096, "\n", false},
    {"AtTheLimitWithCrLf", 4096, "\r\n", false},
    {"AtTheLimitWithoutEnd", 4096, "", false},
    {"OneOverWithLf", 4097, "\n", true},
    {"OneOverWithCrLf", 4097, "\r\n", true},
    {"OneOverWithoutEnd", 4097, "", true},
};

INSTANTIATE_TEST_SUITE_P(Lines, ScheduleCliBatchLineLimit, ::testing::ValuesIn(kLineLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// /dev/zero is one line that never ends: it is refused when it passes the
// limit, and said at once, while the program reads on to its end (it is
// still running, to be killed, once that line has come).
TEST(ScheduleCliBatch, ALineThatNeverEndsIsRefusedAtTheLimit) {
    Streams streams;
    streams.killAfterFirstLine = true;
    const Outcome result = RunProgram({"--batch", "/dev/zero"}, "en_US.UTF-8", {}, streams);
    // Death by this signal proves that the program had not ended by itself when its first record
    // arrived.
    EXPECT_EQ(result.signal, SIGKILL);
    ASSERT_FALSE(result.outLines.empty());
    // The bytes are all NUL, yet the reason given is the length and not the NUL character.
    EXPECT_EQ(result.outLines[0], R"({"line":1,"error":"the line is longer than 4096 bytes"})");
}

// A rejected line's reason may quote it; in the CSV it is well-formed UTF-8
// with its control characters shown, as in the JSON form.
TEST(ScheduleCliBatch, CsvReasonsHoldNoRawBytesOfTheLine) {
    const TemporaryFile input("--x\xff\x1b 1 1\n1000 1 5 --start \x1b]0;t\x07\n");
    const Outcome result = RunProgram({"--batch", input.path(), "--csv"});
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.outLines.size(), 3u) << result.out;
    // The stray 0xFF comes out as the replacement character U+FFFD, the bytes EF BF BD, and the
    // escape character as the four visible characters \x1b. The \r at the end belongs to the CSV
    // line end, as outLines splits at the LF.
    EXPECT_EQ(result.outLines[1],
              "1,,,,,,,,,,,,unknown option '--x\xef\xbf\xbd\\x1b' (put -- before a negative amount)\r");
    // This reason holds a comma and is therefore quoted as a whole, unlike the one before it.
    EXPECT_EQ(result.outLines[2],
              "2,,,,,,,,,,,,\"--start wants a month YYYY-MM (a year of four digits, month 01 to 12), not "
              "'\\x1b]0;t\\x07'\"\r");
}

// A reason that quotes a bidirectional control shows it escaped: raw, it
// would turn the rest of the field around in a spreadsheet.
TEST(ScheduleCliBatch, PlanCsvReasonsShowBidirectionalControlsEscaped) {
    // The bytes E2 80 AE are U+202E. The literal is split after them because a hex escape takes in
    // every hex digit that follows, and the c of "cod" is one.
    const TemporaryFile input(
        "100000 5y 4.5 --lump 5@2027-01\xe2\x80\xae"
        "cod.exe\n");
    const Outcome result = RunProgram({"--plan", "--batch", input.path(), "--csv"});
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.outLines.size(), 2u) << result.out;
    EXPECT_EQ(result.outLines[1].find("\xe2\x80\xae"), std::string::npos) << result.outLines[1];
    EXPECT_NE(result.outLines[1].find("5@2027-01\\u202ecod.exe"), std::string::npos) << result.outLines[1];
}

TEST(ScheduleCliBatch, PlanCsvReasonsHoldNoRawBytesOfTheLine) {
    // A terminal would take this sequence as a command; in the record its first byte must be
    // spelled out and the rest stand as typed.
    const TemporaryFile input("100000 5y 4.5 --lump \x1b[2J\n");
    const Outcome result = RunProgram({"--plan", "--batch", input.path(), "--csv"});
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.outLines.size(), 2u) << result.out;
    EXPECT_EQ(result.outLines[1].find('\x1b'), std::string::npos) << result.outLines[1];
    EXPECT_NE(result.outLines[1].find("\\x1b[2J"), std::string::npos) << result.outLines[1];
}

// A folder opens, and then cannot be read: the message names it and the
// system's reason, and no heading comes before it.
TEST(ScheduleCliBatch, AnInputThatCannotBeReadIsNamedWithItsReason) {
    // On Linux a folder can be opened for reading, and the error comes with the first read. The
    // output must be empty even with --csv, so the heading may not be written before a read has
    // succeeded.
    const Outcome named = RunProgram({"--batch", "/", "--csv"});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.out, "");
    EXPECT_EQ(named.err, "quillaro-schedule: could not read '/': Is a directory\n");

    // The same folder as standard input: there is no path to name, so the message names the stream
    // instead.
    Streams fromFolder;
    fromFolder.inputPath = "/";
    const Outcome standardInput = RunProgram({"--batch", "-", "--csv"}, "en_US.UTF-8", {}, fromFolder);
    EXPECT_EQ(standardInput.out, "");
    EXPECT_EQ(standardInput.err, "quillaro-schedule: could not read standard input: Is a directory\n");
}

TEST(ScheduleCliBatch, AFullDiskIsNamedWithItsReason) {
    const TemporaryFile input("1000 1 5\n");
    Streams full;
    // Writes to /dev/full fail with "No space left on device". The entry itself is good, so the
    // status of 1 comes from the failed write alone.
    full.outputPath = "/dev/full";
    const Outcome result = RunProgram({"--batch", input.path()}, "en_US.UTF-8", {}, full);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quillaro-schedule: could not write the records to standard output: No space left on device\n");
}

}  // namespace
