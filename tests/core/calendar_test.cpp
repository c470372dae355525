// The month of a loan's last payment, which both the computation and the
// command line's range check take from one place; and the "YYYY-MM" that
// the command line and the page's address read.
#include "calendar.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace quillaro {
namespace {

// The expected year is wider than the start year and may lie beyond 9999. The text in why is
// printed when a check fails.
struct LastPaymentCase {
    const char* name;
    std::int32_t lengthYears;
    std::int32_t paymentsPerYear;
    std::int32_t startYear;
    std::int32_t startMonth;
    std::int64_t year;
    std::int32_t month;
    const char* why;
};

void PrintTo(const LastPaymentCase& c, std::ostream* os) {
    *os << c.name;
}

class LastPaymentMonthTest : public ::testing::TestWithParam<LastPaymentCase> {};

TEST_P(LastPaymentMonthTest, CountsFromTheFirstPayment) {
    const LastPaymentCase& c = GetParam();
    // Only the length, the frequency and the start are set, as the amount and the rate have no
    // bearing on the expected month.
    LoanTerms terms;
    terms.LengthYears = c.lengthYears;
    terms.PaymentsPerYear = c.paymentsPerYear;
    terms.StartCalendarYear = c.startYear;
    terms.StartCalendarMonth = c.startMonth;
    const CalendarMonth last = LastPaymentMonth(terms);
    EXPECT_EQ(last.Year, c.year) << c.why;
    EXPECT_EQ(last.Month, c.month) << c.why;
}

// The last payment lies one step less than the number of payments after the start. Monthly for ten
// years from 2024-01, that is 119 months on, 2033-12; 1200 payments from 9999-12 end 1199 months
// later, in 10099-11. With no payment the same sum would step back to April, so the start month,
// May, is expected instead.
const LastPaymentCase kLastPaymentCases[] = {
    {"MonthlyFromJanuary", 10, 12, 2024, 1, 2033, 12, "120 payments end in the December nine years on"},
    {"MonthlyFromDecember", 1, 12, 2024, 12, 2025, 11, "a year of payments from December ends in November"},
    {"AnnuallyKeepsTheMonth", 10, 1, 2024, 7, 2033, 7, "annual payments fall in the start month"},
    {"OnePayment", 1, 1, 2024, 3, 2024, 3, "the first payment is the last"},
    {"NoPayment", 0, 12, 2024, 5, 2024, 5, "no payment: the start month, for the range check"},
    {"PastTheCalendar", 100, 12, 9999, 12, 10099, 11, "beyond 9999 is reported, not cut"},
};

// GoogleTest accepts only letters, digits and underscores in these names, and they must differ
// within the suite.
INSTANTIATE_TEST_SUITE_P(Terms, LastPaymentMonthTest, ::testing::ValuesIn(kLastPaymentCases),
                         [](const ::testing::TestParamInfo<LastPaymentCase>& info) {
                             return std::string(info.param.name);
                         });

struct YearMonthCase {
    const char* name;
    std::string_view text;
    std::optional<std::pair<std::int64_t, std::int32_t>> month;  // none: malformed
};

void PrintTo(const YearMonthCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadYearMonthTest : public ::testing::TestWithParam<YearMonthCase> {};

TEST_P(ReadYearMonthTest, ReadsOnlyTheWrittenForm) {
    const auto read = ReadYearMonth(GetParam().text);
    // Both sides must agree on whether there is a month before either is dereferenced; on a
    // mismatch the ASSERT leaves the test.
    ASSERT_EQ(read.has_value(), GetParam().month.has_value());
    if (read) {
        EXPECT_EQ(std::make_pair(read->Year, read->Month), *GetParam().month);
    }
}

// The month is held to 1 to 12 while the year is not checked, hence "0000-01" passes and "2026-13"
// fails. In an accepted row the outer braces build the optional and the inner ones the pair. The
// full-width literal is split in two because a hex escape would otherwise swallow the digits "026"
// after it.
const YearMonthCase kYearMonthCases[] = {
    {"Plain", "2026-12", {{2026, 12}}},
    {"FirstYear", "0001-01", {{1, 1}}},
    // Read as written; the calendar's range is the caller's to check.
    {"YearZero", "0000-01", {{0, 1}}},
    // Only four year digits and two month digits: "27-1" is no year 27.
    {"ShortYearAndMonth", "27-1", std::nullopt},
    {"ShortYear", "27-01", std::nullopt},
    {"ShortMonth", "2027-1", std::nullopt},
    {"FiveYearDigits", "10000-01", std::nullopt},
    {"YearTooLargeToHold", "99999999999999999999-01", std::nullopt},
    {"MonthThirteen", "2026-13", std::nullopt},
    {"MonthZero", "2026-00", std::nullopt},
    {"ThreeMonthDigits", "2026-012", std::nullopt},
    {"NoMonth", "2026-", std::nullopt},
    {"NoYear", "-12", std::nullopt},
    {"NoDash", "202612", std::nullopt},
    {"Empty", "", std::nullopt},
    {"SignedYear", "+2026-01", std::nullopt},
    {"SignedMonth", "2026-+1", std::nullopt},
    {"Blank", " 2026-01", std::nullopt},
    {"FullWidthDigit", "\xef\xbc\x92" "026-01", std::nullopt},
    {"DayAfter", "2026-01-05", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, ReadYearMonthTest, ::testing::ValuesIn(kYearMonthCases),
                         [](const ::testing::TestParamInfo<YearMonthCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quillaro
