// The report of the largest schedule (150000, 100 years, 7 %, monthly: 1,200
// rows) written as a PDF, beside the same painting onto one image per page
// of the same size: what the PDF writer adds to the painting.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <vector>

#include "computation.hpp"
#include "entry.hpp"
#include "locale_formats.hpp"
#include "ratio_reporter.hpp"
#include "report_painter.hpp"
#include "shown_schedule.hpp"

namespace {

// Screen resolution for the images: the painting is the same at any.
constexpr int kImageDotsPerInch = 96;

// Sends one entry through validation, computation and texts, the inputs PaintReportPages draws
// from. The entry must be valid: std::get throws std::bad_variant_access if ValidateLoanEntry
// hands back anything but LoanTerms.
quillaro::ShownSchedule LargestSchedule() {
    quillaro::LocaleFormats& formats = quillaro::ProcessLocaleFormats();
    const quillaro::LoanEntry entry{"150000", "100", "7", 0, 0, "2024"};
    const auto terms = std::get<quillaro::LoanTerms>(quillaro::ValidateLoanEntry(entry, formats.DecimalMark));
    const auto schedule = quillaro::ComputeSchedule(terms);
    quillaro::ScheduleTexts texts = quillaro::MakeScheduleTexts(schedule, formats);
    return {entry, terms, schedule, std::move(texts), formats, quillaro::ComputeYearlyTotals(schedule)};
}

// Both benchmarks take their geometry from this layout, the PDF as its page layout and the images
// through its paint rectangle, so they compare the same printable area.
const QPageLayout kA4(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                      QMarginsF(quillaro::kReportMarginMillimetres, quillaro::kReportMarginMillimetres,
                                quillaro::kReportMarginMillimetres, quillaro::kReportMarginMillimetres),
                      QPageLayout::Millimeter);

void ReportToPdf(benchmark::State& state) {
    // Built before the loop, so that the timing holds the painting and not the computation.
    const quillaro::ShownSchedule shown = LargestSchedule();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            // The inner scope destroys the writer before the buffer's size is read, so nothing is
            // left to be written by then.
            QPdfWriter writer(&pdf);
            writer.setPageLayout(kA4);
            if (!quillaro::PaintScheduleReport(shown, writer)) state.SkipWithError("the PDF writer failed");
        }
        bytes = pdf.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ReportToPdf)->Unit(benchmark::kMillisecond);

// The report painted onto one image per page, each of the size of the
// printable area at the given resolution.
std::vector<QImage> PaintReportImages(const quillaro::ShownSchedule& shown, const QSizeF& areaPoints, int dotsPerInch) {
    constexpr qreal kInchesPerMetre = 39.37007874015748;
    // A point is 1/72 inch. Rounding up keeps a fraction of a pixel on the page: 100 points at 96
    // dots per inch are 133.3 pixels, so 134.
    const QSize pixels(static_cast<int>(std::ceil(areaPoints.width() * dotsPerInch / 72.0)),
                       static_cast<int>(std::ceil(areaPoints.height() * dotsPerInch / 72.0)));
    const auto blankPage = [&] {
        QImage page(pixels, QImage::Format_RGB32);
        // QImage holds its resolution in whole dots per metre: 96 per inch are 3779.5, stored as
        // 3780. Text sized in points is scaled by it.
        page.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerInch * kInchesPerMetre)));
        page.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerInch * kInchesPerMetre)));
        // A new QImage has uninitialised pixels, so the page must be filled before it is painted
        // on.
        page.fill(Qt::white);
        return page;
    };
    std::vector<QImage> pages;
    pages.push_back(blankPage());
    QPainter painter(&pages.back());
    quillaro::PaintReportPages(shown, areaPoints, painter, [&] {
        // The painter must let go of its image first: push_back may reallocate the vector and move
        // the image it points to.
        painter.end();
        pages.push_back(blankPage());
        return painter.begin(&pages.back());
    });
    painter.end();
    return pages;
}

void ReportToImages(benchmark::State& state) {
    const quillaro::ShownSchedule shown = LargestSchedule();
    const QSizeF area = kA4.paintRect(QPageLayout::Point).size();
    std::size_t pages = 0;
    for (auto _ : state) pages = PaintReportImages(shown, area, kImageDotsPerInch).size();
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(ReportToImages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The two strings are the names BENCHMARK gives the functions above; rename a function and its
    // string has to follow.
    return quillaro::bench::RunWithRatio(argc, argv, "ReportToPdf", "ReportToImages", 3.0);
}
