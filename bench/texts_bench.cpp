// The texts of the longest schedule (1,200 rows and the summary) against a
// baseline in the same run: the bare std::to_chars calls that the money texts
// start from, on the same 3,600 doubles. The ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <variant>
#include <vector>

#include "computation.hpp"
#include "entry.hpp"
#include "ratio_reporter.hpp"
#include "texts.hpp"

namespace {

using namespace quillaro;

// For the scientific format the precision counts digits after the decimal mark, so each amount
// gets 18 significant digits.
constexpr int kSignificantDigitsAfterFirst = 17;

const AmortizationSchedule& LongestSchedule() {
    // Computed on the first call and kept until the program ends. The benchmarks get it before
    // their timed loops, so its cost is not in their figures.
    static const AmortizationSchedule schedule = [] {
        const LoanEntry entry{"150000", "100", "7", 0, 11, "2024"};
        return ComputeSchedule(std::get<LoanTerms>(ValidateLoanEntry(entry, ".")));
    }();
    return schedule;
}

// Flattens the schedule into three amounts a row, 3,600 in all. The copy is made before timing
// starts, so that walking the rows does not count.
std::vector<double> ScheduleAmounts() {
    std::vector<double> amounts;
    for (const ScheduleRow& row : LongestSchedule().Rows) {
        amounts.push_back(row.InterestPart);
        amounts.push_back(row.PrincipalPart);
        amounts.push_back(row.RemainingBalance);
    }
    return amounts;
}

void BM_Baseline_ToCharsScientific(benchmark::State& state) {
    const std::vector<double> amounts = ScheduleAmounts();
    // Room for the longest text: a sign, one digit, the mark, 17 digits and an exponent such as
    // e+308 come to 25 characters. to_chars writes no terminating null.
    char buffer[32];
    for (auto _ : state) {
        for (const double amount : amounts) {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::scientific,
                                              kSignificantDigitsAfterFirst);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(amounts.size()));
}

LocaleFormats Dollars() {
    LocaleFormats formats;
    formats.CurrencySymbol = "$";
    return formats;
}

// Texts over 15 bytes, so every money text needs its own heap block.
LocaleFormats Euros() {
    LocaleFormats formats;
    formats.CurrencySymbol = "€";
    formats.PositiveCurrencyLayout = 3;
    formats.NegativeCurrencyLayout = 8;
    // A narrow no-break space takes three bytes in UTF-8 where a comma takes one, and the euro
    // sign three where the dollar sign takes one, so these texts are longer in bytes than they
    // look.
    formats.GroupSeparator = "\u202F";
    formats.DecimalMark = ",";
    return formats;
}

void ScheduleTexts(benchmark::State& state, LocaleFormats formats) {
    const AmortizationSchedule& schedule = LongestSchedule();
    for (auto _ : state) {
        for (const ScheduleRow& row : schedule.Rows) {
            // The texts are made anew for each row and destroyed at the end of the turn, so
            // allocating and freeing them is part of the time.
            auto texts = ScheduleRowTexts(row, formats);
            benchmark::DoNotOptimize(texts.data());
        }
        auto summary = ScheduleSummaryTexts(schedule, formats);
        benchmark::DoNotOptimize(summary.data());
    }
    // Counts three amounts a row, the same 3,600 a pass as the baseline. The summary adds to the
    // time but not to the items.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(schedule.Rows.size()) * 3);
}

// The money texts alone, on the baseline's doubles.
void BM_MoneyTexts_Dollars(benchmark::State& state) {
    const std::vector<double> amounts = ScheduleAmounts();
    const LocaleFormats formats = Dollars();
    for (auto _ : state) {
        for (const double amount : amounts) {
            std::string text = FormatMoneyText(amount, formats);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(amounts.size()));
}

void BM_ScheduleTexts_Dollars(benchmark::State& state) { ScheduleTexts(state, Dollars()); }
void BM_ScheduleTexts_EurosNarrowSpace(benchmark::State& state) { ScheduleTexts(state, Euros()); }

BENCHMARK(BM_Baseline_ToCharsScientific);
BENCHMARK(BM_MoneyTexts_Dollars);
BENCHMARK(BM_ScheduleTexts_Dollars);
BENCHMARK(BM_ScheduleTexts_EurosNarrowSpace);

}  // namespace

int main(int argc, char** argv) {
    const std::string baseline = "BM_Baseline_ToCharsScientific";
    // The names must match the registered functions exactly, since a pair whose time is not found
    // prints no ratio. One iteration is a pass over the whole schedule on both sides, so times per
    // iteration compare directly: 130 against 100 microseconds gives 1.30, which still meets the
    // target.
    return quillaro::bench::RunWithRatios(argc, argv,
                                          {{"BM_MoneyTexts_Dollars", baseline},
                                           {"BM_ScheduleTexts_Dollars", baseline},
                                           {"BM_ScheduleTexts_EurosNarrowSpace", baseline}},
                                          1.3);
}
