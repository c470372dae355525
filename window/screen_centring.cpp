/*
 * Centres a window in two steps: at construction by its client size, then once more by its framed
 * size, when an event filter first sees a frame around the visible window.
 */
#include "screen_centring.hpp"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quillaro {

namespace {

QRect AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    // Without a screen the rectangle is invalid, and both callers then leave the window where it
    // is.
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QPoint ScreenCentredPosition(const QRect& area, const QSize& window) {
    // On an area starting at 1920 and 1280 wide, a window 800 wide gets 1920 + 240 = 2160. One
    // 1400 wide would get 1860, on the neighbouring screen, so the maximum brings it back to 1920.
    const int left = area.left() + (area.width() - window.width()) / 2;
    const int top = area.top() + (area.height() - window.height()) / 2;
    return {std::max(left, area.left()), std::max(top, area.top())};
}

ScreenCentring::ScreenCentring(QWidget& window) : QObject(&window), window_(window) {
    // Uses the size the window has now, so it should be set before this object is made.
    if (const QRect area = AvailableArea(window); area.isValid())
        window.move(ScreenCentredPosition(area, window.size()));
    window.installEventFilter(this);
}

bool ScreenCentring::eventFilter(QObject* watched, QEvent* event) {
    // The window manager frames the window after it is mapped and then moves
    // it; a window's move() places its frame's corner.
    const QEvent::Type type = event->type();
    if (watched == &window_ && (type == QEvent::Move || type == QEvent::Show || type == QEvent::WindowActivate) &&
        window_.isVisible()) {
        const QSize framed = window_.frameGeometry().size();
        // Equal sizes mean no frame is known yet, so the filter stays and waits for a later event.
        if (framed != window_.size()) {
            // Removed before the move, whose own Move event would otherwise come back here and
            // centre again; later moves by the user are left alone too.
            window_.removeEventFilter(this);
            if (const QRect area = AvailableArea(window_); area.isValid())
                window_.move(ScreenCentredPosition(area, framed));
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillaro
