// What the window keeps of the schedule on display, for the commands that
// take it elsewhere (Save As, Export PDF, Print): the entry as it was
// calculated, the schedule's numbers and texts, and the regional formats of
// that moment.
#pragma once

#include "computation.hpp"
#include "entry.hpp"
#include "locale_formats.hpp"
#include "texts.hpp"

namespace quillaro {

struct ShownSchedule {
    LoanEntry Entry;
    LoanTerms Terms;
    AmortizationSchedule Schedule;
    ScheduleTexts Texts;
    // The regional formats of the calculation, for the report's figures:
    // those are made only when a report is, so Calculate stays quick.
    LocaleFormats Formats;
};

}  // namespace quillaro
