// The whole Calculate command for the largest schedule (150000, 100 years,
// 7 %, monthly: 1,200 rows), beside the core's validation, computation and
// texts of the same entry.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "computation.hpp"
#include "entry.hpp"
#include "locale_formats.hpp"
#include "main_window.hpp"
#include "ratio_reporter.hpp"
#include "texts.hpp"

namespace {

// Found by their object names once the window is shown.
QPushButton* calculateButton = nullptr;
QTableView* scheduleGrid = nullptr;

const quillaro::LoanEntry kLargestEntry{"150000", "100", "7", 0, 11, "2024"};

void CoreValidateComputeAndTexts(benchmark::State& state) {
    quillaro::LocaleFormats& formats = quillaro::ProcessLocaleFormats();
    for (auto _ : state) {
        const auto terms =
            std::get<quillaro::LoanTerms>(quillaro::ValidateLoanEntry(kLargestEntry, formats.DecimalMark));
        const auto schedule = quillaro::ComputeSchedule(terms);
        for (const auto& row : schedule.Rows) benchmark::DoNotOptimize(quillaro::ScheduleRowTexts(row, formats));
        benchmark::DoNotOptimize(quillaro::ScheduleSummaryTexts(schedule, formats));
    }
}
BENCHMARK(CoreValidateComputeAndTexts);

// From the click until the handler has written the grid's rows and the six
// summary lines.
void WindowCalculateClick(benchmark::State& state) {
    for (auto _ : state) calculateButton->click();
    QApplication::processEvents();
    if (scheduleGrid->model()->rowCount() != 1200) state.SkipWithError("the grid does not hold 1,200 rows");
}
BENCHMARK(WindowCalculateClick);

// The same, and then the repaint of what the user sees, for information.
void WindowCalculateClickAndRepaint(benchmark::State& state) {
    for (auto _ : state) {
        calculateButton->click();
        QApplication::processEvents();
    }
}
BENCHMARK(WindowCalculateClickAndRepaint);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quillaro::MainWindow form;
    form.findChild<QLineEdit*>(QStringLiteral("EditLength"))->setText(QStringLiteral("100"));
    form.findChild<QComboBox*>(QStringLiteral("StartMonth"))->setCurrentIndex(11);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    calculateButton = form.findChild<QPushButton*>(QStringLiteral("ButtonCalculate"));
    scheduleGrid = form.findChild<QTableView*>(QStringLiteral("SGResult"));
    return quillaro::bench::RunWithRatio(argc, argv, "WindowCalculateClick", "CoreValidateComputeAndTexts", 1.5);
}
