// What the window keeps of the schedule on display, for the commands that
// take it elsewhere (Save As, Export PDF, Print) and its yearly totals: the
// entry as it was calculated, the schedule's numbers and texts, the regional
// formats of that moment and what was paid in each calendar year.
#pragma once

#include <vector>

#include "computation.hpp"
#include "entry.hpp"
#include "locale_formats.hpp"
#include "texts.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

struct ShownSchedule {
    LoanEntry Entry;
    LoanTerms Terms;
    AmortizationSchedule Schedule;
    ScheduleTexts Texts;
    // The regional formats of the calculation, for the report's figures:
    // those are made only when a report is, so Calculate stays quick.
    LocaleFormats Formats;
    // From Schedule, made with it; their texts, like the figures, only when
    // a dialog or a report shows them.
    std::vector<YearlyTotal> YearlyTotals;
};

}  // namespace quillaro
