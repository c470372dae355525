// The one message box through which every message of the application goes.
#pragma once

#include <QString>

namespace quillaro {

// Modal for the whole application, centred on the screen; the caption is the
// application title, there is no icon, and a single "OK" button that both
// Enter and Esc press. Returns once the box has been closed.
void ShowMessage(const QString& text);

}  // namespace quillaro
