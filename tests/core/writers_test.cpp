// The files a schedule is written as: the CSV records that Save As and
// quillaro-schedule --csv share (quoting of single fields, the layout of a
// whole schedule's records), the tab-separated lines, and the name that
// Save As and Export PDF suggest.
#include "writers.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>

#include "loan_terms.hpp"

namespace quillaro {
namespace {

// One case for a single field: the raw text, the text it must become, and the reason, which is
// printed only when the comparison fails.
struct FieldCase {
    const char* name;
    const char* field;
    const char* expected;
    const char* why;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FieldCase. Without it a failing case is printed as the raw bytes of the struct.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsQuotedOnlyWhereItMustBe) {
    // Starting from a finished field and its comma also proves that AppendCsvField keeps what is
    // there and writes no separator of its own. After the empty field the text is still "x,".
    std::string out = "x,";
    AppendCsvField(out, GetParam().field);
    EXPECT_EQ(out, std::string("x,") + GetParam().expected) << GetParam().why;
}

// Two layers of quoting meet here, C++ escapes around CSV quotes. In the case Quote the three
// characters a"b become six: an opening quote, a, two quotes, b and a closing quote.
const FieldCase kFieldCases[] = {
    {"GroupingComma", "$1,234.56", "\"$1,234.56\"", "a grouping comma would split the amount into two cells"},
    {"DecimalComma", "1.234,56 €", "\"1.234,56 €\"", "a decimal comma, too"},
    {"Digits", "120", "120", "a plain number stays bare"},
    {"Quote", "a\"b", "\"a\"\"b\"", "a quote inside is doubled"},
    {"LineBreak", "a\nb", "\"a\nb\"", "a line break stays inside its field"},
    {"CarriageReturn", "a\rb", "\"a\rb\"", "so does a carriage return"},
    {"Empty", "", "", "an empty field is nothing at all"},
    {"NonAscii", "Mär, 2024", "\"Mär, 2024\"", "UTF-8 passes unchanged; the comma is what quotes it"},
};

// The case's name becomes the end of the test's name, where GoogleTest accepts only letters,
// digits and underscores and refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Fields, CsvField, ::testing::ValuesIn(kFieldCases),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(ScheduleCsv, HeadingsRowsEmptyLineSummaryWithCrLf) {
    ScheduleTexts texts;
    texts.Rows = {{"1", "$875.00", "$866.63", "$149,133.37", "Jan, 2024"}, {"2", "a", "b", "c", "d"}};
    // The comma in the third value shows that label and value are one field: the whole of "Total
    // Periods: S, 3" is quoted, not just the value.
    texts.SummaryValues = {"S1", "S2", "S, 3", "S4", "S5", "S6"};
    EXPECT_EQ(ScheduleCsv(texts),
              "Period,Interest Paid,Principal Paid,Remaining Balance,Payment Date\r\n"
              "1,$875.00,$866.63,\"$149,133.37\",\"Jan, 2024\"\r\n"
              "2,a,b,c,d\r\n"
              "\r\n"
              "Total Interest: S1\r\nTotal Principal: S2\r\n\"Total Periods: S, 3\"\r\nPayment Per Period: S4\r\n"
              "Loan Start: S5\r\nPay-off Date: S6\r\n");
}

TEST(ScheduleCsv, NoRowsStillGivesHeadingsAndSummary) {
    ScheduleTexts texts;
    EXPECT_EQ(ScheduleCsv(texts),
              "Period,Interest Paid,Principal Paid,Remaining Balance,Payment Date\r\n\r\n"
              "Total Interest: \r\nTotal Principal: \r\nTotal Periods: \r\nPayment Per Period: \r\n"
              "Loan Start: \r\nPay-off Date: \r\n");
}

TEST(ScheduleTabSeparated, HeadingsRowsEmptyLineSummaryWithFieldsAsTheyAre) {
    ScheduleTexts texts;
    // The lone quote in the second row and the commas in the first must come out unchanged,
    // because this format neither quotes nor doubles.
    texts.Rows = {{"1", "$875.00", "$866.63", "$149,133.37", "Jan, 2024"}, {"2", "a\"", "b", "c", "d"}};
    texts.SummaryValues = {"S1", "S2", "S, 3", "S4", "S5", "S6"};
    EXPECT_EQ(ScheduleTabSeparated(texts),
              "Period\tInterest Paid\tPrincipal Paid\tRemaining Balance\tPayment Date\n"
              "1\t$875.00\t$866.63\t$149,133.37\tJan, 2024\n"
              "2\ta\"\tb\tc\td\n"
              "\n"
              "Total Interest: S1\nTotal Principal: S2\nTotal Periods: S, 3\nPayment Per Period: S4\n"
              "Loan Start: S5\nPay-off Date: S6\n");
}

struct FileNameCase {
    const char* name;
    // Amount, length and interest as typed, the periodicity's index, the start month counted from
    // 0, and the year as typed. So 0, 11, "2026" means monthly from December 2026, and the name
    // ends in 2026-12.
    LoanEntry entry;
    const char* extension;
    const char* expected;
};

void PrintTo(const FileNameCase& c, std::ostream* os) {
    *os << c.name;
}

class SuggestedFileNameTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(SuggestedFileNameTest, NamesTheEntry) {
    const LoanEntry& entry = GetParam().entry;
    // The amount appears as typed, without its outer blanks, so "1.5e5" stays "1.5e5". Length,
    // interest and year appear as their values: "$A" gives 10, "0x10" gives 16 and "$64" gives
    // 0100.
    EXPECT_EQ(SuggestedFileName(entry, TermsOf(entry), GetParam().extension), GetParam().expected);
}

const FileNameCase kFileNameCases[] = {
    {"Default", {"150000", "10", "7", 0, 11, "2026"}, ".csv", "quillaro-150000-10y-7pct-2026-12.csv"},
    {"Pdf", {"150000", "10", "7", 0, 11, "2026"}, ".pdf", "quillaro-150000-10y-7pct-2026-12.pdf"},
    {"Annual", {"150000", "10", "7", 1, 0, "2024"}, ".csv", "quillaro-150000-10y-7pct-annual-2024-01.csv"},
    {"BlanksDropped", {"  1.5e5 ", " 10", "  7", 0, 0, "2024"}, ".csv", "quillaro-1.5e5-10y-7pct-2024-01.csv"},
    {"HexCountsAsTheirValue", {"150000", "$A", "0x10", 0, 0, "2024"}, ".csv", "quillaro-150000-10y-16pct-2024-01.csv"},
    {"EarlyYearInFourDigits", {"1", "1", "1", 0, 0, "$64"}, ".csv", "quillaro-1-1y-1pct-0100-01.csv"},
};

INSTANTIATE_TEST_SUITE_P(Entries, SuggestedFileNameTest, ::testing::ValuesIn(kFileNameCases),
                         [](const ::testing::TestParamInfo<FileNameCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SuggestedFileName, ReplacesWhatAFileNameShouldNotHold) {
    LoanEntry entry{"150000", "10", "7", 0, 0, "2024"};
    // Has to run before the amount is overwritten, since TermsOf throws for an entry that fails
    // validation.
    const LoanTerms terms = TermsOf(entry);
    entry.AmountText = "1/5\\0:*";  // as if typed; the terms come from a valid one
    // Each of the four refused characters becomes one underscore, so the seven characters of the
    // amount stay seven.
    EXPECT_EQ(SuggestedFileName(entry, terms, ".csv"), "quillaro-1_5_0__-10y-7pct-2024-01.csv");
}

// File systems refuse names over 255 bytes; the amount gives way, the entry's
// other parts stay whole.
TEST(SuggestedFileName, KeepsWithin255BytesByCuttingTheAmount) {
    LoanEntry entry{"150000", "10", "7", 0, 0, "2024"};
    const LoanTerms terms = TermsOf(entry);
    const std::string rest = "-10y-7pct-2024-01.csv";
    // 255 less 9 for the prefix and 21 for the rest leaves 225 bytes for the amount. The first
    // check fills them exactly and must lose nothing; the second offers 300 digits and must lose
    // the last 75.
    const std::size_t room = 255 - std::string("quillaro-").size() - rest.size();
    entry.AmountText = std::string(room, '1');
    EXPECT_EQ(SuggestedFileName(entry, terms, ".csv"), "quillaro-" + std::string(room, '1') + rest) << "exactly 255";
    entry.AmountText = std::string(300, '1');
    EXPECT_EQ(SuggestedFileName(entry, terms, ".csv"), "quillaro-" + std::string(room, '1') + rest);
}

}  // namespace
}  // namespace quillaro
