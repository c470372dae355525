/*
 * Builds the report's model in one pass: the figures and yearly texts come first, since pagination
 * needs the number of yearly rows, and the rows' table then runs on from where the yearly table
 * ends.
 */
#include "report_model.hpp"

#include <algorithm>
#include <cmath>

namespace quillaro {

ReportPagination PaginateReport(int yearlyRowCount, int rowCount, const ReportRoom& room) {
    // Negative when top lies too low for the headings; SplitRowsIntoPages then counts it as no
    // room.
    const auto rowsThatFit = [&room](double top) {
        return static_cast<int>(std::floor((room.FooterTop - top - room.HeadingHeight) / room.RowHeight));
    };
    ReportPagination pages;
    pages.YearlyTop = room.TableTop + room.SectionTitleHeight;
    pages.RowsTop = room.TableTop;
    if (yearlyRowCount > 0) {
        pages.YearlyPages = SplitRowsIntoPages(yearlyRowCount, rowsThatFit(pages.YearlyTop), rowsThatFit(0));
        const double lastTop = pages.YearlyPages.size() == 1 ? pages.YearlyTop : 0;
        pages.RowsTop =
            lastTop + room.HeadingHeight + pages.YearlyPages.back().RowCount * room.RowHeight + room.TableGap;
    }
    pages.RowPages = SplitRowsIntoPages(rowCount, rowsThatFit(pages.RowsTop), rowsThatFit(0));
    // Both tables share this page, so three yearly pages and two pages of rows give RowsFirstPage
    // 2 and PageCount 4.
    pages.RowsFirstPage = std::max(static_cast<int>(pages.YearlyPages.size()), 1) - 1;
    pages.PageCount = pages.RowsFirstPage + static_cast<int>(pages.RowPages.size());
    return pages;
}

ScheduleReport MakeScheduleReport(const ShownSchedule& shown, const ReportRoom& room) {
    ScheduleReport report;
    report.Figures = MakeReportFigures(shown.Terms, shown.Schedule, shown.Formats);
    report.YearlyRows = MakeYearlyTotalTexts(shown.YearlyTotals, shown.Formats);
    report.Pages = PaginateReport(static_cast<int>(report.YearlyRows.size()),
                                  static_cast<int>(shown.Texts.Rows.size()), room);
    return report;
}

}  // namespace quillaro
