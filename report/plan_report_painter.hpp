// The printed form of a lender's plan, by the same means as the schedule's:
// the title, the entry and the summary with and without the extras, the
// chart of both balances, the yearly totals, then every row under repeated
// headings, each page numbered.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <functional>

#include "plan_report.hpp"

namespace quillaro {

// "Lender's schedule" in the language: the report's heading and the title of
// its PDF and print job.
QString PlanReportTitleText();

// Paints the report onto a PDF writer or a printer from its current page.
// Gives false when the device could not start a page.
bool PaintPlanReport(const ShownPlan& plan, QPagedPaintDevice& device);

// The same through any painter whose printable area is areaPoints; nextPage
// moves on to a fresh page, or gives false, which ends the report there.
bool PaintPlanReportPages(const ShownPlan& plan, const QSizeF& areaPoints, QPainter& painter,
                          const std::function<bool()>& nextPage);

}  // namespace quillaro
