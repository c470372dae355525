// A header section's background drawn by the style in strips: Qt's raster
// engine hands a fill of 96 or more spans to its thread pool and waits for
// it, and Fusion draws a section's top line as one span per pixel. Waking
// those threads costs far more than the line itself on the first paint.
#pragma once

class QPainter;
class QStyle;
class QStyleOptionHeader;
class QWidget;

namespace quillaro {

// Draws what style.drawControl(CE_HeaderSection) draws, the same pixels.
// Only a style known to draw a section's inside alike at every width is
// drawn in strips; any other is asked for the whole section at once.
void DrawHeaderSection(const QStyle& style, const QStyleOptionHeader& section, QPainter& painter,
                       const QWidget* widget);

}  // namespace quillaro
