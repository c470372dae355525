/*
 * Centres the window in two steps: the constructor moves it by its bare size, then the event
 * filter waits for a frame and moves it by the framed size.
 */
#include "desktop_centring.hpp"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quillaro {

namespace {

QRect Desktop(const QWidget& window) {
    const QScreen* screen = window.screen();
    // Without a screen the rectangle is invalid, and both callers then skip the move.
    return screen ? screen->virtualGeometry() : QRect();
}

}  // namespace

QPoint DesktopCentredPosition(const QRect& desktop, const QSize& window) {
    const int left = desktop.left() + (desktop.width() - window.width()) / 2;
    const int top = desktop.top() + (desktop.height() - window.height()) / 2;
    // With a desktop top of 0, a window 700 high on a height of 600 gives -50, raised to 0.
    return {std::max(left, 0), std::max(top, 0)};
}

DesktopCentring::DesktopCentring(QWidget& window) : QObject(&window), window_(window) {
    if (const QRect desktop = Desktop(window); desktop.isValid())
        window.move(DesktopCentredPosition(desktop, window.size()));
    window.installEventFilter(this);
}

bool DesktopCentring::eventFilter(QObject* watched, QEvent* event) {
    // The window manager frames the window after it is mapped and then moves
    // it; a window's move() places its frame's corner.
    const QEvent::Type type = event->type();
    if (watched == &window_ && (type == QEvent::Move || type == QEvent::Show || type == QEvent::WindowActivate) &&
        window_.isVisible()) {
        const QSize framed = window_.frameGeometry().size();
        // Equal sizes mean no frame yet, so the filter stays for a later event.
        if (framed != window_.size()) {
            // Removed before the move, whose own Move event would otherwise come back here.
            window_.removeEventFilter(this);
            if (const QRect desktop = Desktop(window_); desktop.isValid())
                window_.move(DesktopCentredPosition(desktop, framed));
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillaro
