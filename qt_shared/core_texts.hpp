// The core's fixed English texts as the window shows them: through the
// translation catalogues, so that a translated window speaks one language.
#pragma once

#include <QString>
#include <string_view>

#include "texts.hpp"

namespace quillaro {

// A grid column's heading ("Period", "Interest Paid", ...).
QString ColumnHeadingText(ScheduleColumn column);

// A message that the core gives for a rejected entry, such as "Loan amount
// is not valid."; a text that no catalogue holds is shown as it is.
QString CoreMessageText(std::string_view message);

}  // namespace quillaro
