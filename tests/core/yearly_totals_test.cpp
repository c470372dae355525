// What was paid in each calendar year: the years, the counts, the sums made
// as the schedule's totals are (each step in extended, held as double,
// restarted each year) and the balance at each year's end, exact.
#include "yearly_totals.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "reference_data.hpp"
#include "texts.hpp"

namespace quillaro {
namespace {

// Runs an entry through validation and calculation as one step. A rejected entry throws with the
// validation message, so a mistake in a test's own data shows up as such and not as a wrong sum.
AmortizationSchedule ScheduleOf(const LoanEntry& entry) {
    const auto validated = ValidateLoanEntry(entry, ".");
    // get_if gives null when the variant holds terms, so past this check the std::get below cannot
    // throw.
    if (const auto* failure = std::get_if<ValidationFailure>(&validated))
        throw std::runtime_error("entry rejected: " + failure->Message);
    return ComputeSchedule(std::get<LoanTerms>(validated));
}

// One calendar year of one entry's schedule: how many years the totals must have, which of them to
// look at, and its exact contents.
struct YearCase {
    const char* name;
    LoanEntry entry;
    int yearCount;
    int index;  // of the year checked; -1 the last
    // The sums are written as hexadecimal floating literals, which name one double exactly, with
    // no decimal rounding in between.
    YearlyTotal expected;
    const char* why;
};

void PrintTo(const YearCase& c, std::ostream* os) {
    *os << c.name;
}

class YearlyTotalsOfReferenceEntries : public ::testing::TestWithParam<YearCase> {};

TEST_P(YearlyTotalsOfReferenceEntries, AreExact) {
    const YearCase& c = GetParam();
    const std::vector<YearlyTotal> totals = ComputeYearlyTotals(ScheduleOf(c.entry));
    // An assertion, not an expectation: with a wrong number of years the index below would pick
    // another year or throw. The cast avoids comparing signed with unsigned.
    ASSERT_EQ(static_cast<int>(totals.size()), c.yearCount) << c.why;
    const YearlyTotal& year = totals.at(c.index < 0 ? totals.size() - 1 : static_cast<std::size_t>(c.index));
    EXPECT_EQ(year.Year, c.expected.Year) << c.why;
    EXPECT_EQ(year.Payments, c.expected.Payments) << c.why;
    // Compared with plain equality, so a difference in the last bit fails. Hexfloat prints the
    // actual sum in the notation of the table, where such a difference can be seen.
    EXPECT_EQ(year.InterestPaid, c.expected.InterestPaid) << std::hexfloat << year.InterestPaid << " " << c.why;
    EXPECT_EQ(year.PrincipalPaid, c.expected.PrincipalPaid) << std::hexfloat << year.PrincipalPaid << " " << c.why;
    EXPECT_EQ(year.BalanceAtYearEnd, c.expected.BalanceAtYearEnd)
        << std::hexfloat << year.BalanceAtYearEnd << " " << c.why;
}

// Expected sums from a separate model in exact rational arithmetic over the
// rows' doubles: each sum rounded to 64 bits, then to 53.
const LoanEntry kDecemberCentury{"150000", "100", "7", 0, 11, "2024"};
// One payment a year, 2024 to 2033. The first year's interest is 7 % of 150,000, and the expected
// double lies one last bit above 10,500, which a comparison with a tolerance would miss.
const LoanEntry kAnnualDecade{"150000", "10", "7", 1, 0, "2024"};
// The first year's interest is the full 150,000. The principal, 0x1.4p-33, is just five units in
// the last place of that amount, and the balance falls by exactly those five.
const LoanEntry kFullRate{"150000", "50", "100", 1, 0, "2024"};
const LoanEntry kNothingLent{"0", "5", "5", 0, 0, "2024"};
// "$3B" is hexadecimal for 59, so a full year's interest is 59 % of 0.437, about 0.2578. The
// December start makes index 1 the year 2024, the first with twelve payments.
const LoanEntry kTinyAmount{"437e-3", "100", "$3B", 0, 11, "2023"};

// The December start spreads 1,200 monthly payments over 101 years: 1 in 2024, 12 in each of the
// 99 years that follow and 11 in 2124.
const YearCase kYearCases[] = {
    {"DecemberStartFirstYear",
     kDecemberCentury,
     101,
     0,
     {2024, 1, 0x1.b58p+9, 0x1.a14e0f33918p-1, 0x1.24f797ac7c332p+17},
     "a December start leaves one payment in the first year"},
    {"DecemberStartFullYear",
     kDecemberCentury,
     101,
     1,
     {2025, 12, 0x1.481cf80558a4cp+13, 0x1.451a76041a6p+3, 0x1.24f28342a422ep+17},
     "twelve payments summed afresh"},
    {"DecemberStartLastYear",
     kDecemberCentury,
     101,
     -1,
     {2124, 11, 0x1.48d620542fe95p+8, 0x1.22c90867fb5dbp+13, 0x1.54598p-24},
     "1,200 rows: eleven payments in the last year, ending on the schedule's residue"},
    {"AnnualFirstYear",
     kAnnualDecade,
     10,
     0,
     {2024, 1, 0x1.4820000000001p+13, 0x1.534500d67d1abp+13, 0x1.0fc3aff2982e5p+17},
     "one payment a year: the year is its row"},
    {"AnnualLastYear",
     kAnnualDecade,
     10,
     -1,
     {2033, 1, 0x1.5d4a64ecaabeap+10, 0x1.37ddda1c73e17p+14, -0x1.cp-36},
     "a negative residue stays as it is"},
    {"FullRateFirstYear",
     kFullRate,
     50,
     0,
     {2024, 1, 0x1.24f8p+17, 0x1.4p-33, 0x1.24f7ffffffffbp+17},
     "a rate of 100 %: the interest is nearly the whole payment"},
    {"FullRateLastYear",
     kFullRate,
     50,
     -1,
     {2073, 1, 0x1.09f000000000ap+16, 0x1.4p+16, -0x1.b07ffffffffb0p+13},
     "and the residue is large"},
    {"NothingLentFirstYear", kNothingLent, 5, 0, {2024, 12, 0, 0, 0}, "an amount of 0 still has its years"},
    {"NothingLentLastYear", kNothingLent, 5, -1, {2028, 12, 0, 0, 0}, "five years of twelve"},
    {"TinyAmountFullYear",
     kTinyAmount,
     101,
     1,
     {2024, 12, 0x1.08049667b5f1dp-2, 0, 0x1.bf7ced916872bp-2},
     "no principal is ever paid: the balance stays"},
};

INSTANTIATE_TEST_SUITE_P(Years, YearlyTotalsOfReferenceEntries, ::testing::ValuesIn(kYearCases),
                         [](const ::testing::TestParamInfo<YearCase>& info) { return std::string(info.param.name); });

// Over every reference entry with a schedule: the calendar years from the
// first payment to the last, every payment counted once, and the last
// year's balance the reference's last balance.
TEST(YearlyTotals, CoverEveryPaymentOfTheReferenceEntries) {
    // Counts the entries really compared, so that the test cannot pass by skipping them all.
    int checked = 0;
    for (const auto& record : testing::ReadReferenceTable("reference_entries.tsv")) {
        if (record.at(7) != "schedule") continue;
        // Columns 1 to 3 and 6 stay text, as a user would type them; 4 and 5 are the indices of
        // periodicity and start month.
        const LoanEntry entry{record[1], record[2], record[3], std::stoi(record[4]), std::stoi(record[5]), record[6]};
        const AmortizationSchedule schedule = ScheduleOf(entry);
        const std::vector<YearlyTotal> totals = ComputeYearlyTotals(schedule);
        SCOPED_TRACE("entry " + record[0]);
        // front() and back() below are undefined on an empty vector. A failure here ends the whole
        // test, not just this entry.
        ASSERT_FALSE(totals.empty());
        EXPECT_EQ(totals.front().Year, schedule.LoanStart.Year);
        EXPECT_EQ(totals.back().Year, schedule.PayOffDate.Year);
        int payments = 0;
        for (std::size_t index = 0; index < totals.size(); ++index) {
            // With the first and last year fixed above, steps of exactly one rule out gaps,
            // repeats and a wrong order.
            if (index > 0) {
                EXPECT_EQ(totals[index].Year, totals[index - 1].Year + 1);
            }
            EXPECT_GE(totals[index].Payments, 1);
            payments += totals[index].Payments;
        }
        // Column 12 holds the reference's number of payments. A payment dropped or counted twice
        // at a turn of the year would change this sum.
        EXPECT_EQ(payments, std::stoi(record.at(12)));
        EXPECT_EQ(totals.back().BalanceAtYearEnd, testing::HexDouble(record.at(11)));
        ++checked;
    }
    EXPECT_EQ(checked, 66);  // every schedule of the reference file
}

TEST(YearlyTotals, OfALoanWithinOneYearAreTheScheduleTotals) {
    // Twelve monthly payments from January all fall in 2024, so the yearly sums never restart and
    // must equal the schedule's totals to the last bit.
    const AmortizationSchedule schedule = ScheduleOf({"150000", "1", "7", 0, 0, "2024"});
    const std::vector<YearlyTotal> totals = ComputeYearlyTotals(schedule);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].Payments, 12);
    EXPECT_EQ(totals[0].InterestPaid, schedule.TotalInterest);
    EXPECT_EQ(totals[0].PrincipalPaid, schedule.TotalPrincipal);
}

TEST(YearlyTotalTexts, AreTheMoneyTextsOfTheSums) {
    const std::vector<YearlyTotal> totals = ComputeYearlyTotals(ScheduleOf(kAnnualDecade));
    const LocaleFormats dollars = testing::SettingsA();
    EXPECT_EQ(YearlyTotalTexts(totals.front(), dollars),
              (YearlyCellTexts{"2024", "1", "$10,500.00", "$10,856.63", "$139,143.37"}));
    // The last balance is a tiny negative residue, -0x1.cp-36. Its text must be a plain zero
    // without a minus sign.
    EXPECT_EQ(YearlyTotalTexts(totals.back(), testing::SettingsB()),
              (YearlyCellTexts{"2033", "1", "1.397,16 €", "19.959,46 €", "0,00 €"}));
    // Cell 0 is the year, padded to four digits: 33 gives "0033".
    EXPECT_EQ(YearlyTotalTexts(YearlyTotal{33, 12, 0, 0, 0}, dollars)[0], "0033");
    EXPECT_EQ(YearlyColumnHeadings(),
              (YearlyCellTexts{"Year", "Payments", "Interest Paid", "Principal Paid", "Balance at Year End"}));
}

}  // namespace
}  // namespace quillaro
