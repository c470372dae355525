// The CSV records that Save As and quillaro-schedule --csv share: quoting of
// single fields, and the layout of a whole schedule's records.
#include "csv.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quillaro {
namespace {

// Feeds single fields to AppendCsvField and whole schedules to ScheduleCsv, and compares the
// resulting bytes with fixed text. Each row of this struct runs as a test of its own: name becomes
// the test's suffix, expected holds the field as it must stand in the output, quotes included, and
// why is printed on a failure.
struct FieldCase {
    const char* name;
    const char* field;
    const char* expected;
    const char* why;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the struct's
// namespace; without it a failing case is shown as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsQuotedOnlyWhereItMustBe) {
    // Starting with text in the buffer shows that the call appends and keeps what stood before;
    // the empty field must leave exactly "x,".
    std::string out = "x,";
    AppendCsvField(out, GetParam().field);
    EXPECT_EQ(out, std::string("x,") + GetParam().expected) << GetParam().why;
}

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

// GoogleTest accepts only unique suffixes of letters, digits and underscores, so a new row's name
// must keep to these.
INSTANTIATE_TEST_SUITE_P(Fields, CsvField, ::testing::ValuesIn(kFieldCases),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST(ScheduleCsv, HeadingsRowsEmptyLineSummaryWithCrLf) {
    ScheduleTexts texts;
    texts.Rows = {{"1", "$875.00", "$866.63", "$149,133.37", "Jan, 2024"}, {"2", "a", "b", "c", "d"}};
    texts.Summary = {"S1", "S2", "S, 3", "S4", "S5", "S6"};
    EXPECT_EQ(ScheduleCsv(texts),
              "Period,Interest Paid,Principal Paid,Remaining Balance,Payment Date\r\n"
              "1,$875.00,$866.63,\"$149,133.37\",\"Jan, 2024\"\r\n"
              "2,a,b,c,d\r\n"
              "\r\n"
              "S1\r\nS2\r\n\"S, 3\"\r\nS4\r\nS5\r\nS6\r\n");
}

// The heading line, the empty separator line and six empty summary lines each end in CRLF, which
// makes eight in a row.
TEST(ScheduleCsv, NoRowsStillGivesHeadingsAndSummary) {
    ScheduleTexts texts;
    EXPECT_EQ(ScheduleCsv(texts),
              "Period,Interest Paid,Principal Paid,Remaining Balance,Payment Date\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

}  // namespace
}  // namespace quillaro
