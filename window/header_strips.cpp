#include "header_strips.hpp"

#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

namespace quillaro {

namespace {

// Device pixels in a strip: under the raster engine's threshold of 96 spans
// for a parallel fill.
constexpr int kStripDevicePixels = 64;
// Fusion's edge lines lie within this many pixels of a section's sides; a
// strip is cut short of its own right edge by it, and the next strip to the
// left covers the previous one's left edge by it.
constexpr int kEdgeWidth = 4;

// Fusion's section is a vertical gradient and lines along its width, with
// edge lines at its sides only, so that its inside is the same column
// throughout. Another style may draw across the width.
bool DrawsInStrips(const QStyle& style) {
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void DrawHeaderSection(const QStyle& style, const QStyleOptionHeader& section, QPainter& painter,
                       const QWidget* widget) {
    const QRect whole = section.rect;
    const qreal pixelRatio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1;
    const int stripWidth = static_cast<int>(kStripDevicePixels / pixelRatio);
    if (whole.width() <= stripWidth || stripWidth <= 2 * kEdgeWidth || !DrawsInStrips(style)) {
        style.drawControl(QStyle::CE_HeaderSection, &section, &painter, widget);
        return;
    }
    // The rightmost strip with the section's own right edge; then strips
    // leftwards, each cut short of its right edge, the last with the
    // section's own left edge.
    QStyleOptionHeader strip = section;
    int left = whole.right() + 1 - stripWidth;
    strip.rect = QRect(left, whole.top(), stripWidth, whole.height());
    style.drawControl(QStyle::CE_HeaderSection, &strip, &painter, widget);
    while (left > whole.left()) {
        left = std::max(whole.left(), left - stripWidth + 2 * kEdgeWidth);
        strip.rect.moveLeft(left);
        painter.save();
        painter.setClipRect(QRect(left, whole.top(), stripWidth - kEdgeWidth, whole.height()), Qt::IntersectClip);
        style.drawControl(QStyle::CE_HeaderSection, &strip, &painter, widget);
        painter.restore();
    }
}

}  // namespace quillaro
