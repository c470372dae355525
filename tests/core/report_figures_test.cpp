// What the report works out without a toolkit: the chart's axes, the entry
// lines and the rows of each page.
#include "report_figures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "computation.hpp"
#include "loan_terms.hpp"
#include "report_model.hpp"
#include "texts.hpp"

namespace quillaro {
namespace {

// Checks the numbers and texts a report is drawn from. For the date ticks, the entry lines and the
// chart series, typed entry fields go through TermsOf, and for ticks and series on through
// ComputeSchedule, before the function under test sees them. The money axis and the two
// page-splitting functions take plain numbers, so their tables state these directly. Cases carry a
// name that becomes the test's name, and some a reason that is printed when they fail.
LocaleFormats DollarFormats() {
    LocaleFormats formats;
    formats.CurrencySymbol = "$";
    return formats;
}

// The labels list the whole axis from zero to the top, so a missing, surplus or misplaced step
// fails the comparison.
struct MoneyAxisCase {
    const char* name;
    double largest;
    std::vector<const char*> labels;
    const char* why;
};

// Googletest finds this function by the type of its argument and uses it to print the parameter.
// Without it a struct is shown as raw bytes, pointers included, which says nothing and can differ
// from run to run.
void PrintTo(const MoneyAxisCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartMoneyAxisTest : public ::testing::TestWithParam<MoneyAxisCase> {};

TEST_P(ChartMoneyAxisTest, ReachesTheLargestInRoundSteps) {
    const MoneyAxis axis = ChartMoneyAxis(GetParam().largest, DollarFormats());
    std::vector<std::string> labels;
    for (const AxisTick& tick : axis.Ticks) labels.push_back(tick.Label);
    EXPECT_EQ(labels, std::vector<std::string>(GetParam().labels.begin(), GetParam().labels.end())) << GetParam().why;
    ASSERT_FALSE(axis.Ticks.empty());
    EXPECT_EQ(axis.Ticks.front().Position, 0.0);
    // Exact equality of doubles is meant: the top has to be the position of the last tick itself,
    // not a value computed apart from it.
    EXPECT_EQ(axis.Ticks.back().Position, axis.Top);
    // No axis can reach infinity, and a comparison with a NaN is false, so these cases are held to
    // their labels alone.
    if (std::isfinite(GetParam().largest)) {
        EXPECT_GE(axis.Top, GetParam().largest);
    }
}

// The steps fit a fifth of the largest value, rounded up to 1, 2, 2.5 or 5 times a power of ten.
// For 1,741.63 a fifth is 348, so the step is 500 and four steps reach 2,000. For 1,000.01 it is
// 200.002, just past 200, so the step is 250, and a fifth one is needed because four end at 1,000.
const MoneyAxisCase kMoneyAxisCases[] = {
    {"DefaultAmount", 150000, {"$0.00", "$50,000.00", "$100,000.00", "$150,000.00"}, "a round largest is the top"},
    {"DefaultPayment", 1741.6270, {"$0.00", "$500.00", "$1,000.00", "$1,500.00", "$2,000.00"}, "steps of 5 times 100"},
    {"StepOfTwoAndAHalf",
     110000,
     {"$0.00", "$25,000.00", "$50,000.00", "$75,000.00", "$100,000.00", "$125,000.00"},
     "22,000 a step wanted: 25,000 is the next round one"},
    {"StepOfTwo",
     9000,
     {"$0.00", "$2,000.00", "$4,000.00", "$6,000.00", "$8,000.00", "$10,000.00"},
     "1,800 a step wanted: 2,000"},
    {"JustAboveAPowerOfTen",
     1000.01,
     {"$0.00", "$250.00", "$500.00", "$750.00", "$1,000.00", "$1,250.00"},
     "one cent more needs one more step"},
    {"BelowACent", 0.001, {"$0.00", "$0.01"}, "no step smaller than a cent"},
    {"Zero", 0, {"$0.00", "$1.00"}, "an empty chart still has an axis"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), {"$0.00", "$1.00"}, "never a loop without end"},
    {"Infinite", std::numeric_limits<double>::infinity(), {"$0.00", "$1.00"}, "never a loop without end"},
};

INSTANTIATE_TEST_SUITE_P(Largest, ChartMoneyAxisTest, ::testing::ValuesIn(kMoneyAxisCases),
                         [](const ::testing::TestParamInfo<MoneyAxisCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique in
                             // its table and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// A position is the index of a payment's row, counted from 0, not a date or a year. The period
// index 0 means monthly payments and 1 yearly ones.
struct DateTicksCase {
    const char* name;
    const char* years;
    int periodIndex;
    std::vector<double> positions;
    std::vector<const char*> labels;
};

void PrintTo(const DateTicksCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartDateTicksTest : public ::testing::TestWithParam<DateTicksCase> {};

TEST_P(ChartDateTicksTest, MarkTheFirstPaymentAndThenRoundIntervals) {
    LocaleFormats formats = DollarFormats();
    // The fifth value is the starting month counted from 0, so these loans begin in January.
    const LoanTerms terms = TermsOf({"150000", GetParam().years, "7", GetParam().periodIndex, 0, "2024"});
    const std::vector<AxisTick> ticks = ChartDateTicks(ComputeSchedule(terms), terms.PaymentsPerYear, formats);
    std::vector<double> positions;
    std::vector<std::string> labels;
    for (const AxisTick& tick : ticks) {
        positions.push_back(tick.Position);
        labels.push_back(tick.Label);
    }
    EXPECT_EQ(positions, GetParam().positions);
    EXPECT_EQ(labels, std::vector<std::string>(GetParam().labels.begin(), GetParam().labels.end()));
}

// The interval counts rows: 24 monthly payments are two years, while 2 yearly payments are the
// same two years. Ten years monthly have rows 0 to 119, so the ticks stop at 96, as 120 would lie
// past the last payment.
const DateTicksCase kDateTicksCases[] = {
    {"OneYearMonthly",
     "1",
     0,
     {0, 2, 4, 6, 8, 10},
     {"Jan, 2024", "Mar, 2024", "May, 2024", "Jul, 2024", "Sep, 2024", "Nov, 2024"}},
    {"TenYearsMonthly",
     "10",
     0,
     {0, 24, 48, 72, 96},
     {"Jan, 2024", "Jan, 2026", "Jan, 2028", "Jan, 2030", "Jan, 2032"}},
    {"HundredYearsMonthly",
     "100",
     0,
     {0, 240, 480, 720, 960},
     {"Jan, 2024", "Jan, 2044", "Jan, 2064", "Jan, 2084", "Jan, 2104"}},
    {"OneYearAnnually", "1", 1, {0}, {"Jan, 2024"}},
    {"TenYearsAnnually", "10", 1, {0, 2, 4, 6, 8}, {"Jan, 2024", "Jan, 2026", "Jan, 2028", "Jan, 2030", "Jan, 2032"}},
};

INSTANTIATE_TEST_SUITE_P(Loans, ChartDateTicksTest, ::testing::ValuesIn(kDateTicksCases),
                         [](const ::testing::TestParamInfo<DateTicksCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ReportEntryLines, StateTheEntryAsCalculatedInTheRegionalFormats) {
    LocaleFormats formats;
    formats.CurrencySymbol = "€";
    formats.PositiveCurrencyLayout = 3;
    formats.GroupSeparator = ".";
    formats.DecimalMark = ",";
    formats.MonthAbbreviations[2] = "Mär";
    // The texts are typed loosely on purpose: a point as the mark despite the regional comma, a
    // currency sign before the years and a rate in hexadecimal. The lines have to show the values
    // read from them, 1 and 7, and not the typing. Month 2 is March, whose abbreviation was
    // replaced above.
    const auto lines = ReportEntryLines(TermsOf({"150000.5", "$1", "0x7", 1, 2, "2026"}), formats);
    EXPECT_EQ(lines[0], "Loan amount: 150.000,50 €");
    EXPECT_EQ(lines[1], "Loan length: 1 year");
    EXPECT_EQ(lines[2], "Annual interest: 7 %");
    EXPECT_EQ(lines[3], "Pay periodicity: Annually");
    EXPECT_EQ(lines[4], "Loan Start: Mär, 2026");
}

// The chart draws the schedule's own doubles and the core's payment, and
// its text alternative states the first and the last payment.
TEST(ReportFiguresChart, SeriesAreTheSchedulesFiguresAndTheTextAlternativeItsEnds) {
    const LoanTerms terms = TermsOf({"150000", "10", "7", 0, 0, "2024"});
    const AmortizationSchedule schedule = ComputeSchedule(terms);
    const ReportFigures figures = MakeReportFigures(terms, schedule, DollarFormats());
    const ChartSeries& series = figures.Series;
    EXPECT_EQ(series.StartBalance, 150000.0);
    ASSERT_EQ(series.Payment.size(), schedule.Rows.size());
    ASSERT_EQ(series.Balance.size(), schedule.Rows.size());
    for (std::size_t row = 0; row < schedule.Rows.size(); ++row) {
        // Fatal inside the loop, so a shifted series stops at its first wrong row instead of
        // reporting up to 120. The doubles are compared exactly, as the chart takes them over
        // without rounding.
        ASSERT_EQ(series.Balance[row], schedule.Rows[row].RemainingBalance) << row;
        ASSERT_EQ(series.Interest[row], schedule.Rows[row].InterestPart) << row;
        ASSERT_EQ(series.Principal[row], schedule.Rows[row].PrincipalPart) << row;
        ASSERT_EQ(series.Payment[row], PaymentTotal(schedule.Rows[row])) << row;
    }
    // The payment as the summary states it.
    EXPECT_EQ(FormatMoneyText(series.Payment.front(), DollarFormats()), "$1,741.63");
    // After the count and the two months come pairs for the first and the last payment: balance,
    // interest, principal. They add up to the payment at both ends: 875.00 + 866.63 and 10.10 +
    // 1,731.53 are both 1,741.63.
    EXPECT_EQ(figures.ChartSummary,
              (std::vector<std::string>{"120", "Jan, 2024", "Dec, 2033", "$149,133.37", "$0.00", "$875.00", "$10.10",
                                        "$866.63", "$1,731.53"}));
}

struct PagesCase {
    const char* name;
    int rows;
    int onFirstPage;
    int perPage;
    std::vector<std::pair<int, int>> pages;  // first row, row count
    const char* why;
};

void PrintTo(const PagesCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitRowsIntoPagesTest : public ::testing::TestWithParam<PagesCase> {};

// Comparing the full list of pages also covers the number of pages, the order of rows and the
// absence of gaps or repeats.
TEST_P(SplitRowsIntoPagesTest, PutsEveryRowOnExactlyOnePageInOrder) {
    std::vector<std::pair<int, int>> pages;
    for (const ReportPageRows& page : SplitRowsIntoPages(GetParam().rows, GetParam().onFirstPage, GetParam().perPage))
        pages.emplace_back(page.FirstRow, page.RowCount);
    EXPECT_EQ(pages, GetParam().pages) << GetParam().why;
}

// The longest schedule leaves 1,180 rows after the first page: 23 full pages of 50 and one of 30.
// Room below zero on the first page counts as none, and a page size of 0 is taken as 1, since
// otherwise no page would ever use up a row.
const PagesCase kPagesCases[] = {
    {"AllOnTheFirstPage", 12, 20, 50, {{0, 12}}, "no empty second page"},
    {"FirstPageExactlyFull", 20, 20, 50, {{0, 20}}, "no empty second page"},
    {"OneRowOver", 21, 20, 50, {{0, 20}, {20, 1}}, "the last row gets its page"},
    {"LongestSchedule",
     1200,
     20,
     50,
     {{0, 20},   {20, 50},  {70, 50},  {120, 50},  {170, 50},  {220, 50},  {270, 50}, {320, 50}, {370, 50},
      {420, 50}, {470, 50}, {520, 50}, {570, 50},  {620, 50},  {670, 50},  {720, 50}, {770, 50}, {820, 50},
      {870, 50}, {920, 50}, {970, 50}, {1020, 50}, {1070, 50}, {1120, 50}, {1170, 30}},
     "1,180 rows after the first page"},
    {"FirstPageHasNoRoom", 3, 0, 50, {{0, 0}, {0, 3}}, "the table starts on the second page"},
    {"FirstPageRoomBelowZero", 3, -4, 50, {{0, 0}, {0, 3}}, "a chart taller than the page"},
    {"PagesTooSmallForARow", 2, 0, 0, {{0, 0}, {0, 1}, {1, 1}}, "never an endless run of empty pages"},
    {"NoRows", 0, 20, 50, {{0, 0}}, "the first page is always there"},
};

INSTANTIATE_TEST_SUITE_P(Splits, SplitRowsIntoPagesTest, ::testing::ValuesIn(kPagesCases),
                         [](const ::testing::TestParamInfo<PagesCase>& info) { return std::string(info.param.name); });

// Room of 300 units to the footer, rows and headings 10 high: 29 rows on a
// fresh page; the first page's tables start at 100, below the chart.
constexpr ReportRoom kRoom{100, 10, 10, 10, 20, 300};

// Page numbers count from 0, and rowsTop is where the heading of the payment rows begins on their
// first page. The page count is that page's number plus the number of row pages, since the two
// tables can share a page.
struct PaginationCase {
    const char* name;
    ReportRoom room;
    int years;
    int rows;
    std::vector<std::pair<int, int>> yearlyPages;  // first row, row count
    std::vector<std::pair<int, int>> rowPages;
    int rowsFirstPage;
    double rowsTop;
    int pageCount;
};

void PrintTo(const PaginationCase& c, std::ostream* os) {
    *os << c.name;
}

class PaginateReportTest : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(PaginateReportTest, PutsTheYearsFirstAndTheRowsWhereTheyEnd) {
    const PaginationCase& c = GetParam();
    const ReportPagination pages = PaginateReport(c.years, c.rows, c.room);
    // Turns the pages into pairs, which can be compared with the table and which googletest can
    // print.
    const auto pairs = [](const std::vector<ReportPageRows>& split) {
        std::vector<std::pair<int, int>> out;
        for (const ReportPageRows& page : split) out.emplace_back(page.FirstRow, page.RowCount);
        return out;
    };
    EXPECT_EQ(pairs(pages.YearlyPages), c.yearlyPages);
    EXPECT_EQ(pairs(pages.RowPages), c.rowPages);
    EXPECT_EQ(pages.RowsFirstPage, c.rowsFirstPage);
    EXPECT_EQ(pages.RowsTop, c.rowsTop);
    EXPECT_EQ(pages.PageCount, c.pageCount);
}

// With kRoom, 3 years take a title, a heading and three rows from 100 to 150, and a gap of 20 puts
// the rows at 170. A heading then leaves 120 units, so 12 rows fit and 28 go on the next page.
// Eighteen years end at exactly 300, which puts the rows at 320, below the footer: the page keeps
// an empty share and the rows start on the next one.
const PaginationCase kPaginationCases[] = {
    // Without years the rows take the yearly table's place, without a title.
    {"NoYears", kRoom, 0, 5, {}, {{0, 5}}, 0, 100, 1},
    // 18 years fit under the title; the rows follow on the same page.
    {"RowsFollowTheYearsOnThePage", kRoom, 3, 40, {{0, 3}}, {{0, 12}, {12, 28}}, 0, 170, 2},
    {"RowsStartOnTheYearsLastPage", kRoom, 20, 5, {{0, 18}, {18, 2}}, {{0, 5}}, 1, 50, 2},
    {"YearsFillTheFirstPage", kRoom, 18, 5, {{0, 18}}, {{0, 0}, {0, 5}}, 0, 320, 2},
    {"ChartLeavesNoRoomForAYear", ReportRoom{290, 10, 10, 10, 20, 300}, 3, 5, {{0, 0}, {0, 3}}, {{0, 5}}, 1, 60, 2},
};

INSTANTIATE_TEST_SUITE_P(Pages, PaginateReportTest, ::testing::ValuesIn(kPaginationCases),
                         [](const ::testing::TestParamInfo<PaginationCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillaro
