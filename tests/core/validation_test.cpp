/*
 * Checks how the raw texts of a loan entry become either loan terms or a failure naming one field.
 * ValidateLoanEntry returns a variant, and the tests look at which alternative it holds before
 * comparing contents, or take the terms directly where acceptance is expected. Amount, length and
 * interest are judged in that order and the first bad one is reported, while a bad start year or
 * period index throws instead. The same rules are run over a table of cases, over the reference
 * entries and over very long texts, the last also through the parsing functions directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "entry.hpp"
#include "reference_data.hpp"

namespace quillaro {
namespace {

// Monthly payments from January 2024; both indexes count from 0. Tests copy it and change single
// fields.
LoanEntry DefaultEntry() { return LoanEntry{"150000", "10", "7", 0, 0, "2024"}; }

// The mark is the decimal separator given to validation. The reason is shown on failure and also
// makes the test's name, so it should differ from case to case.
struct RejectionCase {
    std::string amount, length, interest;
    std::string mark;
    std::optional<LoanField> field;  // nullopt: the entry is accepted
    const char* why;
};

class Validation : public ::testing::TestWithParam<RejectionCase> {};

TEST_P(Validation, RejectsTheFirstBadFieldWithItsMessage) {
    const RejectionCase& c = GetParam();
    const LoanEntry entry{c.amount, c.length, c.interest, 0, 0, "2024"};
    const auto result = ValidateLoanEntry(entry, c.mark);
    if (!c.field) {
        EXPECT_TRUE(std::holds_alternative<LoanTerms>(result)) << c.why;
        // Accepted cases stop here, because the checks below dereference the field, which is empty
        // for them.
        return;
    }
    // ASSERT ends the test on the wrong alternative; std::get below would throw on it.
    ASSERT_TRUE(std::holds_alternative<ValidationFailure>(result)) << c.why;
    const auto& failure = std::get<ValidationFailure>(result);
    EXPECT_EQ(failure.Field, *c.field) << c.why;
    EXPECT_EQ(failure.Message, ValidationMessage(*c.field)) << c.why;
}

// Amounts are judged as whole counts of 1/10000, so -0.00006 is -0.6 counts, rounds to -1 and is
// rejected, while -0.00005 rounds to 0 and passes. 922337203685477.5808 is 2^63 counts, one more
// than a signed 64-bit value holds. Length and interest must be whole numbers from 0 to 100, both
// limits included. A dollar sign starts a hex number: $65 is 101, and $FFFFFFFF reads as -1 in 32
// bits. The last two cases fix the order in which fields are reported.
INSTANTIATE_TEST_SUITE_P(
    Entries, Validation,
    ::testing::Values(
        RejectionCase{"150000", "10", "7", ".", std::nullopt, "the window's default entry"},
        RejectionCase{"", "10", "7", ".", LoanField::Amount, "empty amount"},
        RejectionCase{"   ", "10", "7", ".", LoanField::Amount, "blank amount"},
        RejectionCase{"-1", "10", "7", ".", LoanField::Amount, "negative amount"},
        RejectionCase{"-.5", "10", "7", ".", LoanField::Amount, "negative fraction"},
        RejectionCase{"-0.0001", "10", "7", ".", LoanField::Amount, "smallest negative count"},
        RejectionCase{"-0.00006", "10", "7", ".", LoanField::Amount, "rounds to a negative count"},
        RejectionCase{"-0.00005", "10", "7", ".", std::nullopt, "rounds to zero"},
        RejectionCase{"-0", "10", "7", ".", std::nullopt, "negative zero"},
        RejectionCase{"150,000", "10", "7", ".", LoanField::Amount, "comma under a point separator"},
        RejectionCase{"150,000", "10", "7", ",", std::nullopt, "comma separator"},
        RejectionCase{"922337203685477.5808", "10", "7", ".", LoanField::Amount, "above the currency range"},
        RejectionCase{"1e-5000", "10", "7", ".", LoanField::Amount, "exponent too long"},
        RejectionCase{"150000", "101", "7", ".", LoanField::Length, "length above 100"},
        RejectionCase{"150000", "100", "100", ".", std::nullopt, "both at their limits"},
        RejectionCase{"150000", "-1", "7", ".", LoanField::Length, "negative length"},
        RejectionCase{"150000", "10 ", "7", ".", LoanField::Length, "trailing blank"},
        RejectionCase{"150000", "$65", "7", ".", LoanField::Length, "hex above 100"},
        RejectionCase{"150000", "$FFFFFFFF", "7", ".", LoanField::Length, "hex reading -1"},
        RejectionCase{"150000", "2147483648", "7", ".", LoanField::Length, "out of the integer range"},
        RejectionCase{"150000", "10", "101", ".", LoanField::Interest, "interest above 100"},
        RejectionCase{"150000", "10", "7.5", ".", LoanField::Interest, "fractional rate"},
        RejectionCase{"150000", "10", "7,5", ",", LoanField::Interest, "fractional rate, comma"},
        RejectionCase{"150000", "10", "7e0", ".", LoanField::Interest, "exponent in rate"},
        RejectionCase{"150000", "10", "7%", ".", LoanField::Interest, "percent sign"},
        RejectionCase{"150000", "10", "99999999999", ".", LoanField::Interest, "out of range"},
        RejectionCase{"150000", "0", "0", ".", std::nullopt, "zeros pass validation"},
        RejectionCase{"x", "x", "x", ".", LoanField::Amount, "all bad: amount first"},
        RejectionCase{"1", "x", "x", ".", LoanField::Length, "length before interest"}),
    [](const auto& info) { return testing::CaseName(info.param.why); });

TEST(Validation, MakesTheTermsOfTheDefaultEntry) {
    LoanEntry entry = DefaultEntry();
    // The index counts from 0 and the calendar month from 1, so 2 must come out as 3, March.
    entry.StartMonthIndex = 2;
    auto terms = std::get<LoanTerms>(ValidateLoanEntry(entry, "."));
    EXPECT_EQ(terms.Amount, 150000.0L);
    EXPECT_EQ(terms.LengthYears, 10);
    EXPECT_EQ(terms.InterestPercent, 7);
    EXPECT_EQ(terms.PaymentsPerYear, 12);
    EXPECT_EQ(terms.StartCalendarMonth, 3);
    EXPECT_EQ(terms.StartCalendarYear, 2024);

    entry.PeriodIndex = 1;
    terms = std::get<LoanTerms>(ValidateLoanEntry(entry, "."));
    EXPECT_EQ(terms.PaymentsPerYear, 1);
}

TEST(Validation, AmountKeepsTheUnroundedValue) {
    LoanEntry entry = DefaultEntry();
    entry.AmountText = "1000.123456";
    // The terms keep the amount as parsed, not rounded to four decimals, which would give
    // 1000.1235. The hex literal spells out all 64 bits of an extended-precision significand, so
    // the comparison is exact.
    EXPECT_EQ(std::get<LoanTerms>(ValidateLoanEntry(entry, ".")).Amount, 0xfa07e6b3fe9fadb0p-54L);
    entry.AmountText = "-0.00005";
    // Acceptance rests on the rounded count, here 0, but the amount in the terms stays slightly
    // negative. Code that uses the terms can't assume an amount of zero or more.
    EXPECT_EQ(std::get<LoanTerms>(ValidateLoanEntry(entry, ".")).Amount, -0xd1b71758e219652cp-78L);
    // 1e-500 is far below the smallest double, so a result above zero shows that the value never
    // passes through one.
    entry.AmountText = "1e-500";
    EXPECT_GT(std::get<LoanTerms>(ValidateLoanEntry(entry, ".")).Amount, 0.0L);
}

// These two inputs have no rejected-field result; they end in exceptions of different types.
// Callers that only inspect the variant won't see them.
TEST(Validation, BadStartYearIsAProgramErrorNotARejectedField) {
    LoanEntry entry = DefaultEntry();
    entry.StartYearText = "20x4";
    EXPECT_THROW(ValidateLoanEntry(entry, "."), ConversionFailure);
    entry = DefaultEntry();
    entry.PeriodIndex = 2;
    EXPECT_THROW(ValidateLoanEntry(entry, "."), std::out_of_range);
}

TEST(Validation, AgreesWithTheReferenceEntries) {
    for (const auto& record : testing::ReadReferenceTable("reference_entries.tsv")) {
        const LoanEntry entry{record[1], record[2], record[3], std::stoi(record[4]), std::stoi(record[5]), record[6]};
        const auto result = ValidateLoanEntry(entry, ".");
        // The outcome column holds either "rejected " and a field name or something else for an
        // accepted entry; substr(9) below skips those nine characters.
        const std::string& expected = record[7];
        SCOPED_TRACE("reference entry " + record[0]);
        if (expected.starts_with("rejected ")) {
            ASSERT_TRUE(std::holds_alternative<ValidationFailure>(result));
            // The order must match the numeric values of LoanField, which index this array.
            const char* names[] = {"Amount", "Length", "Interest"};
            EXPECT_EQ(names[static_cast<int>(std::get<ValidationFailure>(result).Field)], expected.substr(9));
        } else {
            EXPECT_TRUE(std::holds_alternative<LoanTerms>(result));
        }
    }
}

// Hostile input of any length: a clean failure or value, in time linear in
// the length (a quadratic scan of these would not finish in the test's time).
TEST(Validation, HugeAndHostileTextsFailCleanly) {
    // 1 << 20 is 1,048,576 characters. The texts differ in what their length means: leading zeros
    // leave a small value, as with 42 and the exponent 2, while the runs of sevens and nines go
    // out of range.
    const std::string megabyteOfDigits(1 << 20, '7');
    const std::string megabyteOfZeros = std::string(1 << 20, '0') + "42";
    const std::string longExponent = "1e" + std::string(10000, '9');
    const std::string zeroExponent = "1e" + std::string(10000, '0') + "2";
    const std::string tinyFraction = "0." + std::string(1 << 20, '0') + "1";
    const std::string highBytes(4096, '\xff');

    EXPECT_THROW(ParseCurrencyText(megabyteOfDigits, "."), ConversionFailure);
    EXPECT_THROW(ParseFloatText(megabyteOfDigits, "."), ConversionFailure);
    EXPECT_THROW(ParseIntegerText(megabyteOfDigits), ConversionFailure);
    EXPECT_EQ(ParseIntegerText(megabyteOfZeros), 42);
    // Currency results are counts of 1/10000, so 42 gives 420000, and 1e2 below gives 1000000.
    EXPECT_EQ(ParseCurrencyText(megabyteOfZeros, "."), 420000);
    EXPECT_THROW(ParseCurrencyText(longExponent, "."), ConversionFailure);
    EXPECT_EQ(ParseCurrencyText(zeroExponent, "."), 1000000);
    // The value is far below half a count, so it rounds to 0; as a float it is too small even for
    // long double and also ends at zero.
    EXPECT_EQ(ParseCurrencyText(tinyFraction, "."), 0);
    EXPECT_EQ(ParseFloatText(tinyFraction, "."), 0.0L);
    EXPECT_THROW(ParseCurrencyText(highBytes, "."), ConversionFailure);
    EXPECT_THROW(ParseIntegerText(highBytes), ConversionFailure);

    // All three fields are bad, so the amount must be the one reported, as with short texts.
    const LoanEntry hostile{megabyteOfDigits, highBytes, longExponent, 0, 0, "2024"};
    const auto result = ValidateLoanEntry(hostile, ".");
    ASSERT_TRUE(std::holds_alternative<ValidationFailure>(result));
    EXPECT_EQ(std::get<ValidationFailure>(result).Field, LoanField::Amount);
}

}  // namespace
}  // namespace quillaro
