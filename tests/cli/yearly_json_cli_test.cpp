// quillaro-schedule --yearly and --json: the yearly table in the regional
// formats, and a JSON document whose every number reads back, in Python's
// json module, to the very double the core computes.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "computation.hpp"
#include "entry.hpp"
#include "hex_double.hpp"
#include "run_program.hpp"
#include "yearly_totals.hpp"

namespace {

using quillaro::testing::Outcome;
using quillaro::testing::RunProgram;
using quillaro::testing::TemporaryFile;

// These six lines are compared as a block, so labels, values and order all count. The totals come
// from unrounded amounts: 120 times the shown payment is $208,995.60, while interest and principal
// add up to $208,995.26.
const std::vector<std::string> kSummaryEnUs = {"Total Interest: $58,995.26", "Total Principal: $150,000.00",
                                               "Total Periods: 120",         "Payment Per Period: $1,741.63",
                                               "Loan Start: Jan, 2024",      "Pay-off Date: Dec, 2033"};

TEST(ScheduleCliYearly, PrintsOneLinePerCalendarYearThenTheSummary) {
    const Outcome result = RunProgram({"--yearly", "--start", "2024-01", "150000", "10", "7"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Heading, ten years, a blank line and six summary lines make 18. This has to be an ASSERT,
    // because the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(result.outLines.size(), 1u + 10u + 1u + 6u);
    EXPECT_EQ(result.outLines[0], "Year\tPayments\tInterest Paid\tPrincipal Paid\tBalance at Year End");
    // The row is consistent in itself: $10,739.75 paid off and $139,260.25 still owed make the
    // $150,000.00 borrowed.
    EXPECT_EQ(result.outLines[1], "2024\t12\t$10,159.77\t$10,739.75\t$139,260.25");
    // The core leaves a tiny positive residue on the last row, not an exact zero; formatting to
    // cents is what turns it into $0.00.
    EXPECT_EQ(result.outLines[10], "2033\t12\t$771.33\t$20,128.19\t$0.00");
    EXPECT_EQ(result.outLines[11], "");
    EXPECT_EQ(std::vector<std::string>(result.outLines.begin() + 12, result.outLines.end()), kSummaryEnUs);
}

TEST(ScheduleCliYearly, GermanFormatsAndAStartInDecember) {
    // December 2024 start: one payment in 2024, twelve in each full year,
    // eleven in the last.
    const Outcome result = RunProgram({"--yearly", "--start", "2024-12", "150000,00", "2", "7"}, "de_DE.UTF-8");
    ASSERT_EQ(result.status, 0) << result.err;
    // Two years are 24 payments, but from December they touch three calendar years: 1 + 12 + 11.
    ASSERT_EQ(result.outLines.size(), 1u + 3u + 1u + 6u);
    // One month at 7 % on 150000 is 875, and 150000 less the 5.840,89 of principal leaves
    // 144.159,11.
    EXPECT_EQ(result.outLines[1], "2024\t1\t875,00 €\t5.840,89 €\t144.159,11 €");
    EXPECT_EQ(result.outLines[2].substr(0, 8), "2025\t12\t");
    EXPECT_EQ(result.outLines[3].substr(0, 8), "2026\t11\t");
    // The tab in the pattern anchors the start of the field, so neither "-0,00 €" nor "10,00 €"
    // would pass.
    EXPECT_TRUE(result.outLines[3].ends_with("\t0,00 €"));
    EXPECT_EQ(result.outLines[10], "Pay-off Date: Nov, 2026");
}

TEST(ScheduleCliYearly, CsvQuotesAsTheScheduleDoes) {
    const Outcome result = RunProgram({"--yearly", "--csv", "--start", "2024-01", "150000", "10", "7"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The "\r" kept at the end of each expected text shows that CSV lines end in CRLF. No line
    // count is asserted here, so at() is used: it throws on a short output where [] would read out
    // of bounds.
    EXPECT_EQ(result.outLines.at(0), "Year,Payments,Interest Paid,Principal Paid,Balance at Year End\r");
    // The thousands separator is also the CSV separator, so amounts that contain it are quoted
    // while the year and the count stay bare.
    EXPECT_EQ(result.outLines.at(1), "2024,12,\"$10,159.77\",\"$10,739.75\",\"$139,260.25\"\r");
    EXPECT_EQ(result.outLines.at(12), "\"Total Interest: $58,995.26\"\r");
}

// Every number of a JSON document as "path hexadecimal-double" lines, read
// by Python's json module; NaN and Infinity, which JSON has not, fail it.
std::map<std::string, double> NumbersAsPythonReadsThem(const std::string& json) {
    const TemporaryFile document(json);
    // The script joins object keys and list indexes with dots, giving paths such as
    // "rows.0.interest". It tests for bool first because Python's bool is a subclass of int and
    // would otherwise pass as a number. Strings and nulls are passed over, and float.hex() prints
    // each value exactly, with no decimal rounding on the way back.
    const TemporaryFile script(R"(import json, sys
def refuse(name):
    raise ValueError("not JSON: " + name)
def walk(path, value):
    if isinstance(value, bool):
        raise ValueError("unexpected boolean at " + path)
    if isinstance(value, (int, float)):
        print(path, float(value).hex())
    elif isinstance(value, dict):
        for key, item in value.items():
            walk(path + "." + key if path else key, item)
    elif isinstance(value, list):
        for index, item in enumerate(value):
            walk(path + "." + str(index), item)
with open(sys.argv[1], encoding="utf-8") as file:
    walk("", json.load(file, parse_constant=refuse))
)");
    const std::string command = "python3 " + script.path() + " " + document.path();
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot start python3");
    std::string output;
    char buffer[4096];
    // The bytes are appended by count because fread puts no NUL after them; a count of zero ends
    // the loop.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    // pclose waits for python3 and returns its exit status. Any exception in the script, from a
    // syntax error in the document to a refused NaN, makes that nonzero, so partial output is not
    // mistaken for a full reading.
    if (pclose(pipe) != 0) throw std::runtime_error("python3 could not read the document");

    std::map<std::string, double> numbers;
    for (const std::string& line : quillaro::testing::SplitLines(output)) {
        const auto space = line.find(' ');
        numbers[line.substr(0, space)] = quillaro::testing::HexDouble(line.substr(space + 1));
    }
    return numbers;
}

// What the core holds for this entry, under the same paths.
std::map<std::string, double> CoreNumbers(const quillaro::LoanEntry& entry, std::string_view decimalMark) {
    // std::get throws if validation returned anything but terms, so this helper serves accepted
    // entries only.
    const auto terms = std::get<quillaro::LoanTerms>(quillaro::ValidateLoanEntry(entry, decimalMark));
    const quillaro::AmortizationSchedule schedule = quillaro::ComputeSchedule(terms);
    // The amount is held in extended precision and narrowed here, since the document is read back
    // as doubles. It matters for 150000,55, which has no exact binary form.
    std::map<std::string, double> numbers = {
        {"entry.amount", static_cast<double>(terms.Amount)},
        {"entry.years", terms.LengthYears},
        {"entry.interest", terms.InterestPercent},
        {"summary.totalInterest", schedule.TotalInterest},
        {"summary.totalPrincipal", schedule.TotalPrincipal},
        {"summary.totalPeriods", schedule.TotalPeriods},
        {"summary.paymentPerPeriod", schedule.PaymentPerPeriod},
    };
    // The path counts from zero, as Python's enumerate does, while the period inside counts from
    // one: "rows.0.period" is 1.
    for (std::size_t index = 0; index < schedule.Rows.size(); ++index) {
        const quillaro::ScheduleRow& row = schedule.Rows[index];
        const std::string path = "rows." + std::to_string(index) + ".";
        numbers[path + "period"] = row.PeriodNumber;
        numbers[path + "interest"] = row.InterestPart;
        numbers[path + "principal"] = row.PrincipalPart;
        numbers[path + "balance"] = row.RemainingBalance;
    }
    // Yearly totals are expected in every case, although none of them passes --yearly.
    const auto years = quillaro::ComputeYearlyTotals(schedule);
    for (std::size_t index = 0; index < years.size(); ++index) {
        const std::string path = "yearlyTotals." + std::to_string(index) + ".";
        numbers[path + "year"] = years[index].Year;
        numbers[path + "payments"] = years[index].Payments;
        numbers[path + "interestPaid"] = years[index].InterestPaid;
        numbers[path + "principalPaid"] = years[index].PrincipalPaid;
        numbers[path + "balanceAtYearEnd"] = years[index].BalanceAtYearEnd;
    }
    return numbers;
}

// The arguments and the entry describe one loan twice: the program gets the first, the core the
// second. They must be changed together, and the decimal mark must be the one of the locale.
struct JsonCase {
    const char* name;
    std::vector<std::string> arguments;
    quillaro::LoanEntry entry;  // the same entry as the window would hold it
    const char* locale;
    const char* decimalMark;
    std::vector<std::string> texts;  // members that must appear as written
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// JsonCase; without it a failing case would be printed as raw bytes.
void PrintTo(const JsonCase& c, std::ostream* os) {
    *os << c.name;
}

// In the entry, the fourth value is 0 for monthly and 1 for annual payments, and the fifth is the
// month counted from zero: "--start=2024-03" with --annually becomes 1, 2. The start year is kept
// as text.
const JsonCase kJsonCases[] = {
    {"MonthlyEnUs",
     {"--json", "--start", "2024-01", "150000", "10", "7"},
     {"150000", "10", "7", 0, 0, "2024"},
     "en_US.UTF-8",
     ".",
     {R"("entry":{"amount":150000,"amountText":"150000","years":10,"interest":7,"periodicity":"monthly","start":"2024-01"})",
      R"("interest":875,"interestText":"$875.00")", R"("payOffDate":"2033-12","payOffDateText":"Dec, 2033")"}},
    {"AnnuallyGermanWithCents",
     {"--json", "--annually", "--start=2024-03", "150000,55", "10", "7"},
     {"150000,55", "10", "7", 1, 2, "2024"},
     "de_DE.UTF-8",
     ",",
     {R"("amountText":"150000,55")", R"("periodicity":"annually","start":"2024-03")",
      R"("loanStartText":"Mär, 2024")"}},
    {"HundredYearsAtHundredPercent",
     {"--json", "--start", "1900-07", "1000000", "100", "100"},
     {"1000000", "100", "100", 0, 6, "1900"},
     "en_US.UTF-8",
     ".",
     {R"("totalPeriods":1200)"}},
    {"AmountZero",
     {"--json", "--start", "2024-01", "0", "1", "5"},
     {"0", "1", "5", 0, 0, "2024"},
     "en_US.UTF-8",
     ".",
     {R"("balance":0,"balanceText":"$0.00")"}},
};

class ScheduleCliJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(ScheduleCliJson, EveryNumberReadsBackToTheCoresDouble) {
    const JsonCase& c = GetParam();
    const Outcome result = RunProgram(c.arguments, c.locale);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    for (const std::string& text : c.texts) EXPECT_NE(result.out.find(text), std::string::npos) << text;

    const std::map<std::string, double> read = NumbersAsPythonReadsThem(result.out);
    const std::map<std::string, double> expected = CoreNumbers(c.entry, c.decimalMark);
    // Equal sizes, together with finding each expected path below, mean that the two sets of paths
    // are the same, so an extra number in the document fails too.
    ASSERT_EQ(read.size(), expected.size());
    for (const auto& [path, value] : expected) {
        const auto found = read.find(path);
        ASSERT_NE(found, read.end()) << path;
        // Comparing bits is stricter than ==, which would let -0.0 pass for 0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(found->second), std::bit_cast<std::uint64_t>(value))
            << path << ": " << found->second << " against " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleCliJson, ::testing::ValuesIn(kJsonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScheduleCliJson, ARejectedEntryWritesNoDocumentAndExitsOne) {
    const Outcome result = RunProgram({"--json", "--start", "2024-01", "15x", "10", "7"});
    EXPECT_EQ(result.status, 1);
    // Standard output must stay empty, so that whatever reads it does not get half a document; the
    // reason goes to standard error alone.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quillaro-schedule: Loan amount is not valid.\n");
}

}  // namespace
