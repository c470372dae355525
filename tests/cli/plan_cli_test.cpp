// quillaro-schedule --plan: the published figures through the program, its
// exit statuses and messages, its output forms, and its batch.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_program.hpp"

namespace {

using quillaro::testing::Outcome;
using quillaro::testing::RunProgram;
using quillaro::testing::Streams;
using quillaro::testing::TemporaryFile;

// Puts a fixed start in front of the arguments, so that the expected months do not depend on the
// day the tests run. The caller's values and options keep their order behind it.
std::vector<std::string> Plan(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--plan", "--start", "2027-01"});
    return arguments;
}

// One plan and the pieces of JSON it must contain; the name becomes the last part of the test's
// name.
struct FigureCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> members;  // each found in the JSON document
};
void PrintTo(const FigureCase& c, std::ostream* os) {
    *os << c.name;
}

class PlanCliFigures : public ::testing::TestWithParam<FigureCase> {};

// Looks for each member as plain text, so a figure must match in its digits, in its order among
// its neighbours and in the lack of blanks, while the rest of the document is free to change.
TEST_P(PlanCliFigures, HoldThroughTheProgram) {
    std::vector<std::string> arguments = Plan(GetParam().arguments);
    arguments.push_back("--json");
    const Outcome outcome = RunProgram(arguments);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    for (const std::string& member : GetParam().members)
        EXPECT_NE(outcome.out.find(member), std::string::npos) << member;
}

INSTANTIATE_TEST_SUITE_P(
    Published, PlanCliFigures,
    ::testing::Values(
        FigureCase{"Car", {"100000", "60m", "4.5"},
                   {R"("payment":1864.3,"paymentText":"$1,864.30")", R"("lastPayment":1864.43,"lastPaymentText":"$1,864.43")"}},
        FigureCase{"Mortgage5", {"300000", "360m", "5"}, {R"("payment":1610.46,"paymentText":"$1,610.46")"}},
        FigureCase{"Mortgage4_25", {"180000", "360m", "4.25"}, {R"("payment":885.49,")"}},
        FigureCase{"Canadian", {"500000", "25y", "5", "--compounding", "semiannually"}, {R"("payment":2908.02,")"}},
        FigureCase{"HundredMore",
                   {"200000", "360m", "5.25", "--extra", "100"},
                   {R"("period":1,"month":"2027-01","monthText":"Jan, 2027","payment":1104.41,"paymentText":"$1,104.41","interest":875,"interestText":"$875.00","principal":229.41,"principalText":"$229.41","extra":100,"extraText":"$100.00","balance":199670.59,"balanceText":"$199,670.59"})",
                    R"("period":2,"month":"2027-02","monthText":"Feb, 2027","payment":1104.41,"paymentText":"$1,104.41","interest":873.56,")"}},
        FigureCase{"ThousandWithTheFirst",
                   {"200000", "30", "5", "--lump", "1000@2027-01"},
                   {R"("payments":356,)", R"("interestSaved":3420.12,"interestSavedText":"$3,420.12","paymentsSaved":4})"}}));

// Status 1 goes with a command line that reads well but whose values give no plan, status 2 with
// one that is wrong in itself: an unknown or repeated option, a malformed month, a missing value.
struct StatusCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* message;  // found on standard error
};
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class PlanCliStatus : public ::testing::TestWithParam<StatusCase> {};

// A refusal must leave standard output empty, so that a script reading it never takes half a plan
// for a result. The message is matched in part, which leaves the wording around it free.
TEST_P(PlanCliStatus, RefusesWithTheStatusAndNothingOnStandardOutput) {
    const Outcome outcome = RunProgram(GetParam().arguments);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(GetParam().message), std::string::npos) << outcome.err;
}

// Some refusals follow from the calendar: 61 months are not a whole number of quarters; quarterly
// payments from 2027-01 fall in January, April, July and October, so a one-off payment in 2027-02
// meets none; a one-year plan ends in 2027-12, before an extra that begins in 2030-01. An extra of
// 0.001 comes to no cents. The cases built without Plan leave out --plan or place the start
// themselves, because that is what they test.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanCliStatus,
    ::testing::Values(
        StatusCase{"RateRefused", Plan({"1000", "30", "6.87501"}), 1, "'6.87501'"},
        StatusCase{"TermRefused", Plan({"1000", "61m", "5", "--frequency", "quarterly"}), 1, "61 months"},
        StatusCase{"LumpWithoutPayment",
                   Plan({"1000", "1", "5", "--frequency", "quarterly", "--lump", "5@2027-02"}), 1, "2027-02"},
        StatusCase{"ExtraOfNoCents", Plan({"1000", "1", "5", "--extra", "0.001"}), 1, "'0.001'"},
        StatusCase{"PlanOptionWithoutPlan", {"--frequency", "quarterly", "1000", "30", "5"}, 2,
                   "--frequency goes with --plan"},
        StatusCase{"RecastWithoutPlan", {"1000", "30", "5", "--recast"}, 2, "--recast goes with --plan"},
        StatusCase{"UnknownFrequency", Plan({"1000", "30", "5", "--frequency", "weekly"}), 2, "'weekly'"},
        StatusCase{"MalformedLumpMonth", Plan({"1000", "30", "5", "--lump", "5@2027-13"}), 2, "'5@2027-13'"},
        StatusCase{"LumpWithoutMonth", Plan({"1000", "30", "5", "--lump", "5"}), 2, "AMOUNT@YYYY-MM"},
        StatusCase{"MalformedExtraRange", Plan({"1000", "30", "5", "--extra", "5@2027-01..x"}), 2, "--extra wants"},
        StatusCase{"TwoFrequencies", Plan({"1000", "30", "5", "--annually", "--frequency", "monthly"}), 2,
                   "two frequencies"},
        StatusCase{"TwoValues", Plan({"1000", "30"}), 2, "AMOUNT TERM RATE"},
        StatusCase{"JsonAndCsv", Plan({"1000", "30", "5", "--json", "--csv"}), 2, "exclude each other"},
        StatusCase{"PlanOptionBeforeBatch", {"--plan", "--recast", "--batch", "-"}, 2, "on the lines of the batch"},
        // A year is four digits: "27-01" is never the year 27.
        StatusCase{"ExtraOfShortYears", Plan({"1000", "30", "5", "--extra", "100@27-01..30-12"}), 2, "--extra wants"},
        StatusCase{"LumpOfAShortYear", Plan({"1000", "30", "5", "--lump", "100@27-01"}), 2, "--lump wants"},
        StatusCase{"StartOfAShortYear", {"--plan", "--start", "27-1", "1000", "30", "5"}, 2, "--start wants"},
        StatusCase{"ExtraAfterTheLastPayment", Plan({"1000", "1", "5", "--extra", "5@2030-01"}), 1,
                   "first month, 2030-01, comes after the last payment, in 2027-12"},
        // An option that states one thing, given twice, is refused as a
        // second --extra is, rather than the last one silently winning.
        StatusCase{"TwoFrequencyOptions",
                   Plan({"1000", "30", "5", "--frequency", "monthly", "--frequency", "quarterly"}), 2,
                   "--frequency is given once"},
        StatusCase{"TwoCompoundings", Plan({"1000", "30", "5", "--compounding", "monthly", "--compounding=annually"}),
                   2, "--compounding is given once"},
        StatusCase{"TwoStarts", Plan({"1000", "30", "5", "--start", "2027-01", "--start", "2027-02"}), 2,
                   "--start is given once"},
        StatusCase{"OneMonthInQuarters", Plan({"1000", "1m", "5", "--frequency", "quarterly"}), 1,
                   "a term of 1 month is not"},
        StatusCase{"TwoExtras", Plan({"1000", "30", "5", "--extra", "5", "--extra", "6"}), 2,
                   "--extra is given once"}));

// The rate of 0 makes the figures easy to follow: a third of 1,000 is 333.33, the balance after
// February is 666.67 - 333.33 - 100 = 233.34, and the last payment takes exactly that. The one-off
// payment shrinks the last payment but removes none, so no payments are saved.
TEST(PlanCli, DefaultOutputIsTheEntryTheRowsAndTheSummary) {
    const Outcome outcome = RunProgram(Plan({"1000", "3m", "0", "--lump", "100@2027-02"}));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The whole text is compared, so this also pins the order of the three parts, the tabs and the
    // empty lines between them.
    EXPECT_EQ(outcome.out,
              "Loan amount: $1,000.00\n"
              "Term: 3 months\n"
              "Annual rate: 0%\n"
              "Payment frequency: Monthly\n"
              "Compounding: Monthly\n"
              "First Payment: Jan, 2027\n"
              "Payment rounding: Half up\n"
              "One-off payment: $100.00 in Feb, 2027\n"
              "After an extra: Shorter term\n"
              "\n"
              "Period\tPayment Date\tPayment\tInterest\tPrincipal\tExtra\tBalance\n"
              "1\tJan, 2027\t$333.33\t$0.00\t$333.33\t$0.00\t$666.67\n"
              "2\tFeb, 2027\t$333.33\t$0.00\t$333.33\t$100.00\t$233.34\n"
              "3\tMar, 2027\t$233.34\t$0.00\t$233.34\t$0.00\t$0.00\n"
              "\n"
              "Payments: 3\n"
              "Payment: $333.33\n"
              "Last Payment: $233.34\n"
              "Total Interest: $0.00\n"
              "Total Extra: $100.00\n"
              "Total Paid: $1,000.00\n"
              "First Payment: Jan, 2027\n"
              "Pay-off Date: Mar, 2027\n"
              "Interest Saved: $0.00\n"
              "Payments Saved: 0\n");
}

// One month is "1 month", every other term "N months".
TEST(PlanCli, ATermOfOneMonthIsOneMonth) {
    // The line end is part of the expected text; without it "1 month" would also be found in "1
    // months".
    for (const auto& [term, line] : {std::pair{"1m", "Term: 1 month\n"}, std::pair{"2m", "Term: 2 months\n"}}) {
        const Outcome outcome = RunProgram(Plan({"1000", term, "5"}));
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_NE(outcome.out.find(line), std::string::npos) << outcome.out;
    }
}

// A recast payment that rounds down can leave the extras costing more than
// they save: the lines say so, by the size; the JSON keeps the signed figures.
TEST(PlanCli, SavingsBelowZeroReadAsExtraInterestAndPayments) {
    // Kept apart from the JSON run's arguments, so that both forms are asked about the very same
    // plan.
    const std::vector<std::string> plan = Plan({"--annually", "--extra", "0.01", "--recast", "39.01", "35", "24.412"});
    const Outcome lines = RunProgram(plan);
    ASSERT_EQ(lines.status, 0) << lines.err;
    // The leading line end and the joined text require the two lines to follow each other, each
    // with its label at the start of the line.
    EXPECT_NE(lines.out.find("\nExtra Interest: $17.99\nExtra Payments: 2\n"), std::string::npos) << lines.out;
    EXPECT_EQ(lines.out.find("Saved"), std::string::npos) << lines.out;
    std::vector<std::string> json = plan;
    json.push_back("--json");
    const Outcome document = RunProgram(json);
    ASSERT_EQ(document.status, 0) << document.err;
    // The sign is carried by the label in the lines and by the number here: Extra Interest of
    // $17.99 is an interestSaved of -17.99.
    EXPECT_NE(document.out.find(R"("interestSaved":-17.99,)"), std::string::npos) << document.out;
    EXPECT_NE(document.out.find(R"("paymentsSaved":-2)"), std::string::npos) << document.out;
}

// With --yearly the output opens with the table of years, closed by an empty line. At a rate of 0,
// 1,200 over 13 months is 92.31 a month; twelve of those make 1,107.72 in 2027 and leave 92.28,
// which is the single payment of 2028.
TEST(PlanCli, YearlyTotalsFollowTheSummary) {
    const Outcome outcome = RunProgram(Plan({"1200", "13m", "0", "--yearly"}));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_GE(outcome.outLines.size(), 4u);
    EXPECT_EQ(outcome.outLines[0], "Year\tPayments\tPaid\tInterest Paid\tPrincipal Paid\tExtra Paid\tBalance at Year End");
    EXPECT_EQ(outcome.outLines[1], "2027\t12\t$1,107.72\t$0.00\t$1,107.72\t$0.00\t$92.28");
    EXPECT_EQ(outcome.outLines[2], "2028\t1\t$92.28\t$0.00\t$92.28\t$0.00\t$0.00");
    EXPECT_EQ(outcome.outLines[3], "");
}

// The locale governs how the rate is typed and how the texts look, while the JSON numbers keep the
// decimal point: "4,5" goes in, 4.5 and "4,5%" come out.
TEST(PlanCli, RegionalFormatsGiveTheTexts) {
    const Outcome outcome = RunProgram(Plan({"100000", "60m", "4,5", "--json"}), "de_DE.UTF-8");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find(R"("payment":1864.3,"paymentText":"1.864,30 €")"), std::string::npos);
    EXPECT_NE(outcome.out.find(R"("rate":4.5,"rateText":"4,5%")"), std::string::npos);
}

// Options may be cut short, as may the word after --compounding, and a value may follow a blank or
// an equals sign. --annually stands for --frequency annually. Equal output shows that both
// spellings give one plan.
TEST(PlanCli, AnnuallyAndShortenedOptionsAreTheLongOnes) {
    const Outcome spelled =
        RunProgram(Plan({"--frequency", "annually", "--compounding", "semiannually", "--round-up", "5000", "5", "7"}));
    const Outcome shortened = RunProgram(Plan({"--ann", "--comp=semi", "--round", "5000", "5", "7"}));
    ASSERT_EQ(spelled.status, 0) << spelled.err;
    EXPECT_EQ(shortened.status, 0) << shortened.err;
    EXPECT_EQ(shortened.out, spelled.out);
    // Equality alone would also hold if both runs ignored the frequency, so the spelled-out form
    // is checked for its effect.
    EXPECT_NE(spelled.out.find("Payment frequency: Annually"), std::string::npos);
}

// Five lines give four records, since the comment is counted but not recorded. Options that choose
// the output form belong to the command line, so --json on a line of the batch is rejected as
// unknown.
TEST(PlanCliBatch, RecordsEveryLineAndGoesOnAfterARejectedOne) {
    const TemporaryFile input(
        "1000 3m 0 --start 2027-01\n"
        "# a comment\n"
        "1000 3m 6.87501 --start 2027-01\n"
        "1000 3m 0 --json\n"
        "1000 1 5 --frequency quarterly --start 2027-01 --lump 5@2027-02\n");
    const Outcome outcome = RunProgram({"--plan", "--batch", input.path()});
    EXPECT_EQ(outcome.status, 1);
    ASSERT_EQ(outcome.outLines.size(), 4u) << outcome.out;
    // rfind with position 0 tests the beginning only, as starts_with does. The amountText is the
    // formatted amount here, whereas the batch without --plan gives it as typed.
    EXPECT_EQ(outcome.outLines[0].rfind(R"({"line":1,"entry":{"amount":1000,"amountText":"$1,000.00","termMonths":3,)", 0), 0u)
        << outcome.outLines[0];
    EXPECT_NE(outcome.outLines[0].find(R"("summary":{"payments":3,"payment":333.33,)"), std::string::npos);
    // Without --rows a record stops at the summary, which keeps it short however long the term is.
    EXPECT_EQ(outcome.outLines[0].find("\"rows\""), std::string::npos);
    EXPECT_EQ(outcome.outLines[1],
              R"({"line":3,"error":"the rate must be a percent from 0 to 100 with at most four decimals, not '6.87501'","field":"rate"})");
    EXPECT_EQ(outcome.outLines[2], R"j({"line":4,"error":"unknown option '--json' (put -- before a negative amount)"})j");
    // The quarterly payments skip February, so the one-off payment has nothing to go with; the
    // field member names the option's part of the entry.
    EXPECT_EQ(outcome.outLines[3],
              R"({"line":5,"error":"no payment falls in 2027-02, the month of a one-off payment","field":"lump"})");
}

// The counterpart of the plain batch: with --rows the same loan brings its rows and its yearly
// totals. Three monthly payments from January all fall in 2027.
TEST(PlanCliBatch, RowsAddTheRowsAndYears) {
    const TemporaryFile input("1000 3m 0 --start 2027-01\n");
    const Outcome outcome = RunProgram({"--plan", "--rows", "--batch", input.path()});
    EXPECT_EQ(outcome.status, 0);
    ASSERT_EQ(outcome.outLines.size(), 1u);
    EXPECT_NE(outcome.outLines[0].find(R"("rows":[{"period":1,)"), std::string::npos);
    EXPECT_NE(outcome.outLines[0].find(R"("yearlyTotals":[{"year":2027,"payments":3,)"), std::string::npos);
}

// Each line is a good plan with an extra payment, so the whole calculation runs for it; a rejected
// line would cost far less and prove little about what a plan leaves behind.
std::string ManyPlans(int count) {
    std::string lines;
    for (int line = 0; line < count; ++line) lines += "150000 1 6.875 --start 2027-01 --extra 10\n";
    return lines;
}

TEST(PlanCliBatch, AMillionLinesStreamInFlatMemory) {
    const TemporaryFile small(ManyPlans(1000));
    const TemporaryFile large(ManyPlans(1000000));
    const Outcome few = RunProgram({"--plan", "--batch", "-"}, "en_US.UTF-8", {}, Streams{small.path(), false});
    const Outcome many = RunProgram({"--plan", "--batch", "-"}, "en_US.UTF-8", {}, Streams{large.path(), false});
    // Status 0 shows that no line was rejected, so the peaks compared below come from plans that
    // were really calculated.
    EXPECT_EQ(few.status, 0) << few.err;
    EXPECT_EQ(many.status, 0) << many.err;
    constexpr long kAllowedGrowthKilobytes = 1024;  // the input alone is 44 MB
    // The peak of the thousand-line run covers what the program needs for itself; a program that
    // held on to its input or its records would pass the allowance many times over with a million
    // lines.
    EXPECT_LE(many.peakKilobytes, few.peakKilobytes + kAllowedGrowthKilobytes)
        << few.peakKilobytes << " kB for 1,000 lines";
}

}  // namespace
