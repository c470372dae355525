/*
 * Checks ComputeSchedule down to the last bit, from payment and rows to totals and dates, for
 * ordinary, extreme and refused terms. Results are compared with == against hexadecimal literals,
 * so even a reordering of the arithmetic that changes one rounding shows up. Most tests build
 * their terms directly through small helpers and so bypass validation, which lets them reach
 * values such as a start month of 13. The last test takes the whole path instead: it reads entry
 * texts from a reference table, validates them and then computes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "computation.hpp"
#include "entry.hpp"
#include "reference_data.hpp"

namespace quillaro {
namespace {

// The month comes before the year here, the reverse of Month() below: Terms(150000, 1, 7, 12, 12,
// 2024) means twelve payments a year from December 2024.
LoanTerms Terms(long double amount, int years, int percent, int paymentsPerYear, int month = 1, int year = 2024) {
    return LoanTerms{amount, years, percent, paymentsPerYear, month, year};
}

ScheduleMonth Month(int year, int month) {
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month)};
}

TEST(Schedule, DefaultEntryMonthly) {
    const AmortizationSchedule s = ComputeSchedule(Terms(150000, 10, 7, 12));
    ASSERT_EQ(s.Rows.size(), 120u);
    EXPECT_EQ(s.TotalPeriods, 120);
    EXPECT_EQ(s.PaymentPerPeriod, 0x1.b36823da4f128p+10);  // 1741.6271882793608
    EXPECT_EQ(s.Rows[0].InterestPart, 875.0);
    // The principal part is the payment less the interest, subtracted as doubles, and the balance
    // falls by exactly that. Any other order of rounding would miss these values.
    EXPECT_EQ(s.Rows[0].PrincipalPart, 0x1.b36823da4f128p+10 - 875.0);
    EXPECT_EQ(s.Rows[0].RemainingBalance, 150000.0 - (0x1.b36823da4f128p+10 - 875.0));
    // About 1e-10 is left over, and the core keeps it instead of forcing the last balance to zero.
    // Code that asks whether a loan is paid off cannot compare with 0.
    EXPECT_EQ(s.Rows.back().RemainingBalance, 27 * 0x1p-38);  // a residue, not zero
    EXPECT_EQ(s.TotalInterest, 0x1.cce68672a885cp+15);        // 58995.262593523337
    EXPECT_EQ(s.TotalPrincipal, 150000.0);
    EXPECT_EQ(s.LoanStart, Month(2024, 1));
    EXPECT_EQ(s.Rows[1].PaymentDate, Month(2024, 2));
    EXPECT_EQ(s.Rows[12].PaymentDate, Month(2025, 1));
    EXPECT_EQ(s.PayOffDate, Month(2033, 12));
    EXPECT_EQ(s.PayOffDate, s.Rows.back().PaymentDate);
    for (std::size_t i = 0; i < s.Rows.size(); ++i) EXPECT_EQ(s.Rows[i].PeriodNumber, static_cast<int>(i + 1));
}

TEST(Schedule, DefaultEntryAnnually) {
    const AmortizationSchedule s = ComputeSchedule(Terms(150000, 10, 7, 1));
    ASSERT_EQ(s.Rows.size(), 10u);
    EXPECT_EQ(s.PaymentPerPeriod, 0x1.4db2806b3e8d6p+14);  // 21356.625409104709
    // The residue can be negative as well, here about -2.5e-11.
    EXPECT_EQ(s.Rows.back().RemainingBalance, -7 * 0x1p-38);
    EXPECT_EQ(s.TotalPrincipal, 150000.0);
    EXPECT_EQ(s.Rows[1].PaymentDate, Month(2025, 1));
    // Ten annual payments span nine years, so the last falls in January 2033.
    EXPECT_EQ(s.PayOffDate, Month(2033, 1));
}

struct ExtremeCase {
    const char* name;
    LoanTerms terms;
    double payment;
    double lastBalance;
    double totalPrincipal;
    ScheduleMonth payOff;
};

// The leading :: is needed: inside this namespace a plain testing means quillaro::testing, which
// holds the reference table helpers.
class ScheduleExtremes : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ScheduleExtremes, MatchBitForBit) {
    const ExtremeCase& c = GetParam();
    const AmortizationSchedule s = ComputeSchedule(c.terms);
    EXPECT_EQ(s.PaymentPerPeriod, c.payment);
    EXPECT_EQ(s.Rows.back().RemainingBalance, c.lastBalance);
    EXPECT_EQ(s.TotalPrincipal, c.totalPrincipal);
    EXPECT_EQ(s.PayOffDate, c.payOff);
}

// Near 100 % the rounding errors grow with each period until they are plain to see. After fifty
// annual payments the principal parts add up to about 163840, which is 13840 more than was
// borrowed, and the last balance is -13840 to match. The core reports both figures as they come
// out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleExtremes,
    ::testing::Values(
        ExtremeCase{"DecemberStart", Terms(150000, 1, 7, 12, 12, 2024), 0x1.95981866bebe5p+13, 9 * 0x1p-39,
                    0x1.24f7fffffffffp+17, Month(2025, 11)},
        ExtremeCase{"LongestMonthly", Terms(150000, 100, 7, 12, 12, 2024), 0x1.b5e85383cce46p+9, 0x1.54598p-24,
                    0x1.24f7ffffff568p+17 /* 149999.99999992107 */, Month(2124, 11)},
        ExtremeCase{"FullRateThirtyYearsMonthly", Terms(150000, 30, 100, 12), 0x1.86a0000000836p+13,
                    0x1.750ed10d3a500p+6 /* 93.264469343837845 */, 0x1.24c95e25de588p+17, Month(2053, 12)},
        ExtremeCase{"FullRateFiftyYearsAnnually", Terms(150000, 50, 100, 1), 0x1.24f8000000005p+17,
                    -0x1.b07ffffffffb0p+13 /* -13839.999999999854 */, 0x1.3fffffffffffbp+17, Month(2073, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Schedule, LongestScheduleHasTwelveHundredRows) {
    const AmortizationSchedule s = ComputeSchedule(Terms(150000, 100, 7, 12, 12, 2024));
    ASSERT_EQ(s.Rows.size(), 1200u);
    EXPECT_EQ(s.Rows[1].PaymentDate, Month(2025, 1));
    EXPECT_EQ(s.TotalInterest, 0x1.b7ee41de7446bp+19);  // 900978.05840505415
}

// At 70 % monthly every principal part is half a unit in the last place of
// 150000, so every subtraction rounds back to it: the balance never moves.
TEST(Schedule, SeventyPercentBalanceNeverMoves) {
    const AmortizationSchedule s = ComputeSchedule(Terms(150000, 50, 70, 12));
    ASSERT_EQ(s.Rows.size(), 600u);
    // The amount wins each tie because its last bit is even and ties round to even. ASSERT stops
    // at the first wrong row instead of reporting up to 600.
    for (const ScheduleRow& row : s.Rows) {
        ASSERT_EQ(row.PrincipalPart, 0x1p-36) << "period " << row.PeriodNumber;
        ASSERT_EQ(row.RemainingBalance, 150000.0) << "period " << row.PeriodNumber;
    }
}

TEST(Schedule, FullRateKeepsTheBalance) {
    for (const int paymentsPerYear : {1, 12}) {
        // Over a hundred years the discount factor, 2 to the power -100 for annual payments,
        // vanishes beside 1. The payment then equals the interest and nothing is paid off: 100
        // times 150000 and 1200 times 12500 both give 15000000.
        const AmortizationSchedule s = ComputeSchedule(Terms(150000, 100, 100, paymentsPerYear));
        const double perPeriod = paymentsPerYear == 1 ? 150000.0 : 12500.0;
        EXPECT_EQ(s.PaymentPerPeriod, perPeriod);
        for (const ScheduleRow& row : s.Rows) {
            ASSERT_EQ(row.InterestPart, perPeriod);
            ASSERT_EQ(row.PrincipalPart, 0.0);
            ASSERT_EQ(row.RemainingBalance, 150000.0);
        }
        EXPECT_EQ(s.TotalInterest, 15000000.0);
        EXPECT_EQ(s.TotalPrincipal, 0.0);
    }
}

TEST(Schedule, ZeroAndTinyNegativeAmounts) {
    // A zero amount is no failure: it gives a full schedule of zeros with the usual dates.
    const AmortizationSchedule zero = ComputeSchedule(Terms(0, 10, 7, 12));
    EXPECT_EQ(zero.PaymentPerPeriod, 0.0);
    for (const ScheduleRow& row : zero.Rows) {
        ASSERT_EQ(row.InterestPart, 0.0);
        ASSERT_EQ(row.RemainingBalance, 0.0);
    }
    EXPECT_EQ(zero.PayOffDate, Month(2033, 12));

    // This literal is -0.00005 in extended precision. As currency that text rounds to zero, but as
    // a float it keeps its value and sign, so a negative amount can reach the computation.
    const AmortizationSchedule tiny = ComputeSchedule(Terms(-0xd1b71758e219652cp-78L, 10, 7, 12));
    EXPECT_LT(tiny.PaymentPerPeriod, 0.0);
    EXPECT_LT(tiny.TotalInterest, 0.0);
    EXPECT_GT(tiny.PaymentPerPeriod, -0.0001);
}

struct FailureCase {
    int years;
    int percent;
    ArithmeticFailure::Kind kind;
};

class ScheduleFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ScheduleFailure, ProducesNoSchedule) {
    const FailureCase& c = GetParam();
    for (const int paymentsPerYear : {1, 12}) {
        // The kind is checked inside the handler, so the call must be followed by ADD_FAILURE:
        // without it a run that throws nothing would pass.
        try {
            ComputeSchedule(Terms(150000, c.years, c.percent, paymentsPerYear));
            ADD_FAILURE() << "no failure for " << c.years << " years at " << c.percent << " %";
        } catch (const ArithmeticFailure& failure) {
            EXPECT_EQ(failure.kind(), c.kind);
        }
    }
}

// The kinds follow from the annuity quotient, amount times rate over 1 - (1 + rate)^-n. At rate
// zero both halves are zero, and 0/0 is an invalid operation even with no years; at 7 % over zero
// years only the divisor is zero. An interest-free loan is therefore refused, not split evenly.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleFailure,
    ::testing::Values(FailureCase{10, 0, ArithmeticFailure::Kind::InvalidOperation},
                      FailureCase{100, 0, ArithmeticFailure::Kind::InvalidOperation},
                      FailureCase{0, 7, ArithmeticFailure::Kind::DivisionByZero},
                      FailureCase{0, 0, ArithmeticFailure::Kind::InvalidOperation}));

TEST(Schedule, MonthsOutsideTheCalendarAreRefused) {
    EXPECT_THROW(ComputeSchedule(Terms(150000, 10, 7, 12, 1, 0)), std::out_of_range);
    EXPECT_THROW(ComputeSchedule(Terms(150000, 10, 7, 12, 13, 2024)), std::out_of_range);
    // The end of the schedule counts as well as its start: twelve payments from February 9999
    // would end in January 10000, while from January 9999 they just fit.
    EXPECT_THROW(ComputeSchedule(Terms(150000, 1, 7, 12, 2, 9999)), std::out_of_range);
    EXPECT_EQ(ComputeSchedule(Terms(150000, 1, 7, 12, 1, 9999)).PayOffDate, Month(9999, 12));
    EXPECT_EQ(ComputeSchedule(Terms(150000, 1, 7, 1, 12, 1)).PayOffDate, Month(1, 12));
}

TEST(Schedule, AgreesWithTheReferenceEntries) {
    int schedules = 0;
    for (const auto& record : testing::ReadReferenceTable("reference_entries.tsv")) {
        // Rejected entries have no terms, and std::get below would throw on them.
        if (record[7].starts_with("rejected")) continue;
        SCOPED_TRACE("reference entry " + record[0]);
        // Columns 1 to 6 hold the entry as typed, column 7 the outcome, and columns 8 to 12 the
        // results when that outcome is "schedule".
        const LoanEntry entry{record[1], record[2], record[3], std::stoi(record[4]), std::stoi(record[5]), record[6]};
        const LoanTerms terms = std::get<LoanTerms>(ValidateLoanEntry(entry, "."));
        if (record[7] != "schedule") {
            const auto kind = record[7] == "InvalidOperation" ? ArithmeticFailure::Kind::InvalidOperation
                                                              : ArithmeticFailure::Kind::DivisionByZero;
            try {
                ComputeSchedule(terms);
                ADD_FAILURE() << "expected " << record[7];
            } catch (const ArithmeticFailure& failure) {
                EXPECT_EQ(failure.kind(), kind);
            }
            continue;
        }
        const AmortizationSchedule s = ComputeSchedule(terms);
        EXPECT_EQ(s.PaymentPerPeriod, testing::HexDouble(record[8]));
        EXPECT_EQ(s.TotalInterest, testing::HexDouble(record[9]));
        EXPECT_EQ(s.TotalPrincipal, testing::HexDouble(record[10]));
        EXPECT_EQ(s.Rows.back().RemainingBalance, testing::HexDouble(record[11]));
        EXPECT_EQ(s.TotalPeriods, std::stoi(record[12]));
        ++schedules;
    }
    // Guards against passing on an empty or nearly empty table, where the loop would check little
    // or nothing.
    EXPECT_GT(schedules, 50);
}

}  // namespace
}  // namespace quillaro
