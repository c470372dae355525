// The printed report's whole model, made once when a report is asked for:
// the entry's values and the chart (ReportFigures), the yearly totals'
// texts, and how both tables fall onto pages. The painter only places it;
// the schedule's rows and summary are the texts made at calculation.
#pragma once

#include <vector>

#include "report_figures.hpp"
#include "shown_schedule.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

// The room on the report's pages, measured downwards from the printable
// area's top in any one unit (the painter's points).
struct ReportRoom {
    double TableTop = 0;            // the first page's room below the chart
    double SectionTitleHeight = 0;  // the yearly totals' title above their table
    double HeadingHeight = 0;       // a table's headings
    double RowHeight = 0;
    double TableGap = 0;            // between the yearly totals and the rows
    double FooterTop = 0;           // where every page's footer starts
};

// The yearly totals come first, under their title below the chart on the
// first page, and the schedule's rows follow on the page where they end.
// Should the chart leave no room for a year, that table starts on the next
// page, without its title.
struct ReportPagination {
    // One entry per page from the first; none when there are no years.
    std::vector<ReportPageRows> YearlyPages;
    double YearlyTop = 0;  // the yearly table's top on the first page
    // One entry per page from RowsFirstPage, the yearly table's last page.
    std::vector<ReportPageRows> RowPages;
    int RowsFirstPage = 0;
    double RowsTop = 0;  // the rows' table's top on that page
    int PageCount = 1;
};

ReportPagination PaginateReport(int yearlyRowCount, int rowCount, const ReportRoom& room);

struct ScheduleReport {
    ReportFigures Figures;
    std::vector<YearlyCellTexts> YearlyRows;
    ReportPagination Pages;
};

ScheduleReport MakeScheduleReport(const ShownSchedule& shown, const ReportRoom& room);

}  // namespace quillaro
