// The web link's colour: the classic pure blue on a light window, and on a
// dark one the palette's own link colour, which dark themes choose to stand
// out; pure blue on a dark grey reads at about 2:1.
#pragma once

#include <QColor>

class QWidget;

namespace quillaro {

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

// The colour the link's text takes on a window of this background, given the
// palette's link colour: pure blue where that reads at 4.5:1 or better,
// otherwise the link colour, made lighter until it does.
QColor ReadableLinkColour(const QColor& background, const QColor& paletteLink);

// Colours the label's text so, now and whenever the desktop's palette
// changes.
void KeepLinkColourReadable(QWidget& link);

}  // namespace quillaro
