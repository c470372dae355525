// Headings, integer and date texts, and the texts of whole schedules: the
// default entry by hand, and every reference schedule text by table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "computation.hpp"
#include "entry.hpp"
#include "reference_data.hpp"
#include "texts.hpp"

namespace quillaro {
namespace {

using testing::SettingsA;

// Validates with a point as the decimal mark, then computes the schedule from the resulting terms.
// A rejected entry throws with the validation message, so the calling test fails at once instead
// of comparing texts of a schedule that was never made. The ASSERT macros can't do this here,
// since they need a function returning void.
AmortizationSchedule ScheduleOf(const LoanEntry& entry) {
    const auto validated = ValidateLoanEntry(entry, ".");
    if (const auto* failure = std::get_if<ValidationFailure>(&validated))
        throw std::runtime_error("entry rejected: " + failure->Message);
    return ComputeSchedule(std::get<LoanTerms>(validated));
}

// Ten years at 7 percent from January 2024; the month index counts from 0. Period index 0 means
// twelve payments a year (120 rows) and 1 means one a year (10 rows).
LoanEntry DefaultEntry(int periodIndex) { return LoanEntry{"150000", "10", "7", periodIndex, 0, "2024"}; }

TEST(ScheduleColumnHeading, NamesEachColumn) {
    EXPECT_EQ(ScheduleColumnHeading(ScheduleColumn::Period), "Period");
    EXPECT_EQ(ScheduleColumnHeading(ScheduleColumn::InterestPaid), "Interest Paid");
    EXPECT_EQ(ScheduleColumnHeading(ScheduleColumn::PrincipalPaid), "Principal Paid");
    EXPECT_EQ(ScheduleColumnHeading(ScheduleColumn::RemainingBalance), "Remaining Balance");
    EXPECT_EQ(ScheduleColumnHeading(ScheduleColumn::PaymentDate), "Payment Date");
    // A value outside the five columns must throw, not yield an empty or neighbouring heading.
    EXPECT_THROW(ScheduleColumnHeading(static_cast<ScheduleColumn>(5)), std::invalid_argument);
}

TEST(FormatIntegerText, PlainDigitsNeverGrouped) {
    // The lowest 32-bit value is written as -2147483647 - 1 because 2147483648 doesn't fit a
    // 32-bit int, so negating that literal would give a wider type.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"}, {1, "1"}, {1000, "1000"}, {1200, "1200"}, {-5, "-5"},
        {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatIntegerText(value), text);
}

// Month counts from 1. The day isn't part of a case: the loop below passes 1 for every case.
struct DateCase {
    const char* pattern;
    int year;
    int month;
    const char* expected;
};

TEST(FormatDateText, ReadsThePatternElements) {
    LocaleFormats formats;
    formats.MonthAbbreviations[0] = "janv.";
    // Only January's abbreviation was changed, so "janv." shows that the name is read from the
    // formats, while December still gives the built-in "Dec". The length of a run selects the
    // form: for July 2024, "m/d/yy" gives 7/1/24 without padding, and for September 987,
    // "dd.mm.yyyy" gives 01.09.0987.
    const DateCase cases[] = {
        {"mmm, yyyy", 2024, 1, "janv., 2024"},
        {"mmm, yyyy", 2033, 12, "Dec, 2033"},
        {"yyyy", 2026, 12, "2026"},
        {"mm", 2026, 3, "03"},
        {"mm", 2026, 11, "11"},
        {"yyyy", 33, 5, "0033"},     // the year always has four digits
        {"m/d/yy", 2024, 7, "7/1/24"},
        {"dd.mm.yyyy", 987, 9, "01.09.0987"},
        {"yyyy", -2147483647 - 1, 1, "-2147483648"},
        {"mmmm yyy", 2024, 2, "mmmm yyy"},  // runs of other lengths stand for themselves
        {"", 2024, 2, ""},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(FormatDateText(c.pattern, c.year, c.month, 1, formats), c.expected) << c.pattern;
}

// FormatMonthText changes the formats passed to it: it stores "mmm, yyyy" as their short date
// pattern and then formats with that. The test starts from another pattern to make this side
// effect visible. Callers therefore need a formats object they can let it modify.
TEST(FormatMonthText, InstallsItsPatternBeforeFormatting) {
    LocaleFormats formats;
    formats.ShortDatePattern = "%d.%m.%Y";
    EXPECT_EQ(FormatMonthText(ScheduleMonth{2024, 1}, formats), "Jan, 2024");
    EXPECT_EQ(formats.ShortDatePattern, "mmm, yyyy");
}

TEST(FormatMonthText, FollowsTheRegionalMonthNames) {
    LocaleFormats formats;
    // The abbreviations are indexed from 0 and ScheduleMonth counts from 1, so index 2 serves
    // month 3.
    formats.MonthAbbreviations[2] = "mars";
    EXPECT_EQ(FormatMonthText(ScheduleMonth{9999, 3}, formats), "mars, 9999");
}

// The writers for texts laid end to end give the same bytes as the texts,
// within the room they ask for.
TEST(WrittenTexts, AreTheTextsWithinTheirRoom) {
    LocaleFormats formats;
    formats.MonthAbbreviations[4] = "\xd0\xbc\xd0\xb0\xd0\xb9\xd0\xb0";  // "мая"
    struct MonthCase {
        ScheduleMonth month;
        const char* expected;
    };
    // The cases cover a multi-byte name, whose room must be counted in bytes, a year padded to
    // four digits, a five-digit year, and month 13. That last one has no abbreviation, so "mmm"
    // stays as it is while the year is still written.
    const MonthCase months[] = {{{2024, 1}, "Jan, 2024"}, {{33, 5}, "\xd0\xbc\xd0\xb0\xd0\xb9\xd0\xb0, 0033"},
                                {{65535, 12}, "Dec, 65535"}, {{2024, 13}, "mmm, 2024"}};
    for (const MonthCase& c : months) {
        std::string buffer(MonthTextRoom(c.month, formats), '\0');
        // The writer returns the position just past its last byte, and the resize drops the room
        // left over. Both data() calls are evaluated before the resize, so the subtraction works
        // on one and the same buffer.
        buffer.resize(static_cast<std::size_t>(WriteMonthText(buffer.data(), c.month, formats) - buffer.data()));
        EXPECT_EQ(buffer, c.expected);
        EXPECT_EQ(buffer, MonthText(c.month, formats));
    }
    for (const std::int32_t value : {0, 7, -1, 1200, 2147483647, -2147483647 - 1}) {
        char digits[kIntegerTextRoom];
        // The end of the text comes from the writer's result, not from a terminating zero.
        EXPECT_EQ(std::string(digits, WriteIntegerText(digits, value)), FormatIntegerText(value));
    }
}

TEST(FormatMonthText, UsesTheProcessWideFormatsByDefault) {
    LocaleFormats& process = ProcessLocaleFormats();
    // The process-wide formats are shared with other code in this process, so they are copied here
    // and put back at the end. The checks in between are EXPECT, not ASSERT, because a failing
    // ASSERT would return before the restore.
    const LocaleFormats saved = process;
    process.MonthAbbreviations[0] = "Jän";
    process.ShortDatePattern = "yyyy";
    EXPECT_EQ(FormatMonthText(ScheduleMonth{2025, 1}), "Jän, 2025");
    EXPECT_EQ(process.ShortDatePattern, "mmm, yyyy");
    process = saved;
}

// The row counts from 1, as the Period column does, so lookups subtract 1. The texts follow the
// column order: period, interest, principal, balance, date.
struct RowTexts {
    std::size_t row;
    std::array<std::string, 5> texts;
};

TEST(ScheduleTexts, DefaultEntryMonthly) {
    LocaleFormats formats = SettingsA();
    const AmortizationSchedule schedule = ScheduleOf(DefaultEntry(0));
    ASSERT_EQ(schedule.Rows.size(), 120u);
    // The first interest is 150000 * 0.07 / 12 = 875.00, and 1,741.63 - 875.00 leaves 866.63 of
    // principal. Each text is rounded on its own from unrounded amounts, so the shown cents
    // needn't add up: row 2 gives 869.94 + 871.68 = 1,741.62.
    const RowTexts expected[] = {
        {1, {"1", "$875.00", "$866.63", "$149,133.37", "Jan, 2024"}},
        {2, {"2", "$869.94", "$871.68", "$148,261.69", "Feb, 2024"}},
        {3, {"3", "$864.86", "$876.77", "$147,384.92", "Mar, 2024"}},
        {118, {"118", "$30.13", "$1,711.50", "$3,453.01", "Oct, 2033"}},
        {119, {"119", "$20.14", "$1,721.48", "$1,731.53", "Nov, 2033"}},
        {120, {"120", "$10.10", "$1,731.53", "$0.00", "Dec, 2033"}},
    };
    for (const RowTexts& row : expected)
        EXPECT_EQ(ScheduleRowTexts(schedule.Rows[row.row - 1], formats), row.texts) << "row " << row.row;
    // The total interest isn't the rounded payment times the periods: 120 * 1,741.63 - 150,000
    // would give 58,995.60, not 58,995.26.
    const std::array<std::string, 6> summary = {
        "Total Interest: $58,995.26", "Total Principal: $150,000.00", "Total Periods: 120",
        "Payment Per Period: $1,741.63", "Loan Start: Jan, 2024", "Pay-off Date: Dec, 2033"};
    EXPECT_EQ(ScheduleSummaryTexts(schedule, formats), summary);
}

TEST(ScheduleTexts, DefaultEntryAnnually) {
    LocaleFormats formats = SettingsA();
    const AmortizationSchedule schedule = ScheduleOf(DefaultEntry(1));
    ASSERT_EQ(schedule.Rows.size(), 10u);
    // With one payment a year the first interest is a full 7 percent, 10,500.00, and the dates
    // advance by a year while staying in January. Ten payments from 2024 end in 2033, not 2034,
    // because the first falls in the start month.
    const RowTexts expected[] = {
        {1, {"1", "$10,500.00", "$10,856.63", "$139,143.37", "Jan, 2024"}},
        {2, {"2", "$9,740.04", "$11,616.59", "$127,526.79", "Jan, 2025"}},
        {10, {"10", "$1,397.16", "$19,959.46", "$0.00", "Jan, 2033"}},
    };
    for (const RowTexts& row : expected)
        EXPECT_EQ(ScheduleRowTexts(schedule.Rows[row.row - 1], formats), row.texts) << "row " << row.row;
    const std::array<std::string, 6> summary = {
        "Total Interest: $63,566.25", "Total Principal: $150,000.00", "Total Periods: 10",
        "Payment Per Period: $21,356.63", "Loan Start: Jan, 2024", "Pay-off Date: Jan, 2033"};
    EXPECT_EQ(ScheduleSummaryTexts(schedule, formats), summary);
}

TEST(ScheduleTexts, ThousandthPeriodHasNoGroupSeparator) {
    LocaleFormats formats = SettingsA();
    // 100 years of monthly payments make 1200 rows, enough for a four-digit period. Month index 11
    // starts in December 2024, and 1199 months later is November 2124.
    AmortizationSchedule schedule = ScheduleOf(LoanEntry{"150000", "100", "7", 0, 11, "2024"});
    ASSERT_EQ(schedule.Rows.size(), 1200u);
    EXPECT_EQ(ScheduleRowTexts(schedule.Rows[999], formats)[0], "1000");
    EXPECT_EQ(ScheduleSummaryTexts(schedule, formats)[2], "Total Periods: 1200");
    EXPECT_EQ(ScheduleSummaryTexts(schedule, formats)[5], "Pay-off Date: Nov, 2124");
}

// Every row and summary line of the reference schedules, under settings A.
TEST(ScheduleTexts, MatchEveryReferenceSchedule) {
    // Both tables are keyed by the id in their first column. The entries hold one record per id,
    // while the expected texts are grouped into a list per id.
    std::map<std::string, std::vector<std::string>> entries;
    for (auto& record : testing::ReadReferenceTable("reference_entries.tsv")) entries[record[0]] = record;

    std::map<std::string, std::vector<std::vector<std::string>>> expectedById;
    for (auto& record : testing::ReadReferenceTable("schedule_texts.tsv")) expectedById[record[0]].push_back(record);
    // Guards against a missing or cut table, with which the loop below would run few or no checks
    // and still pass.
    ASSERT_GT(expectedById.size(), 30u);

    LocaleFormats formats = SettingsA();
    for (const auto& [id, expectedLines] : expectedById) {
        // This has to come before entries[id], which would insert an empty record for an unknown
        // id and leave the column reads below without data.
        ASSERT_TRUE(entries.count(id)) << "no entry " << id;
        const auto& e = entries[id];
        const LoanEntry entry{e[1], e[2], e[3], std::stoi(e[4]), std::stoi(e[5]), e[6]};
        const AmortizationSchedule schedule = ScheduleOf(entry);
        std::size_t summaryLines = 0;
        // The second column tells the two kinds of line apart: "S" and a number from 1 marks a
        // summary line, so "S1" is index 0, with its text in the third column. Otherwise it is a
        // row number from 1, followed by the five column texts.
        for (const auto& line : expectedLines) {
            if (line[1].front() == 'S') {
                const std::size_t index = static_cast<std::size_t>(std::stoi(line[1].substr(1))) - 1;
                ASSERT_EQ(line.size(), 3u);
                EXPECT_EQ(ScheduleSummaryTexts(schedule, formats)[index], line[2]) << "entry " << id << " " << line[1];
                ++summaryLines;
                continue;
            }
            ASSERT_EQ(line.size(), 7u);
            const std::size_t row = static_cast<std::size_t>(std::stoi(line[1]));
            // ASSERT, not EXPECT, because the row is used as an index right after.
            ASSERT_LE(row, schedule.Rows.size()) << "entry " << id;
            const auto texts = ScheduleRowTexts(schedule.Rows[row - 1], formats);
            for (std::size_t column = 0; column < 5; ++column)
                EXPECT_EQ(texts[column], line[2 + column]) << "entry " << id << " row " << row << " column " << column;
        }
        // Counting the summary lines catches a table that leaves some out, which the comparisons
        // alone wouldn't notice.
        EXPECT_EQ(summaryLines, 6u) << "entry " << id;
    }
}

}  // namespace
}  // namespace quillaro
