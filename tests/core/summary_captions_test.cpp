// The summary captions are the very beginnings of the summary lines, so that
// a front can put a translated caption before the unchanged value text.
#include "summary_captions.hpp"

#include <gtest/gtest.h>

#include <string>

#include "computation.hpp"
#include "texts.hpp"

namespace quillaro {
namespace {

TEST(ScheduleSummaryCaptions, OnePerSummaryLineInTheirOrder) {
    static_assert(kSummaryCaptionCount == kScheduleSummaryLineCount);
    const auto captions = ScheduleSummaryCaptions();
    EXPECT_EQ(captions[0], "Total Interest: ");
    EXPECT_EQ(captions[1], "Total Principal: ");
    EXPECT_EQ(captions[2], "Total Periods: ");
    EXPECT_EQ(captions[3], "Payment Per Period: ");
    EXPECT_EQ(captions[4], "Loan Start: ");
    EXPECT_EQ(captions[5], "Pay-off Date: ");
}

struct SummaryCase {
    const char* name;
    double money;
    const char* currencySymbol;
    const char* why;
};

class SummaryLineStart : public testing::TestWithParam<SummaryCase> {};

// A caption that drifted from the texts would leave the English caption in
// front of a translated one, or cut the value's first characters.
TEST_P(SummaryLineStart, IsItsCaptionFollowedByTheValueText) {
    LocaleFormats formats;
    formats.CurrencySymbol = GetParam().currencySymbol;
    AmortizationSchedule schedule;
    schedule.TotalInterest = GetParam().money;
    schedule.TotalPrincipal = GetParam().money;
    schedule.PaymentPerPeriod = GetParam().money;
    schedule.TotalPeriods = 120;
    schedule.LoanStart = {2024, 1};
    schedule.PayOffDate = {2033, 12};
    const auto lines = ScheduleSummaryTexts(schedule, formats);
    const auto captions = ScheduleSummaryCaptions();
    const std::string values[] = {FormatMoneyText(GetParam().money, formats),
                                  FormatMoneyText(GetParam().money, formats),
                                  "120",
                                  FormatMoneyText(GetParam().money, formats),
                                  "Jan, 2024",
                                  "Dec, 2033"};
    for (std::size_t line = 0; line < lines.size(); ++line)
        EXPECT_EQ(lines[line], std::string(captions[line]) + values[line]) << GetParam().why;
}

const SummaryCase kSummaryCases[] = {
    {"Dollars", 1741.63, "$", "the usual line"},
    {"SymbolWithColonAndBlank", -0.5, ": ", "a value that itself holds the caption's end"},
};

INSTANTIATE_TEST_SUITE_P(Lines, SummaryLineStart, testing::ValuesIn(kSummaryCases),
                         [](const testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillaro
