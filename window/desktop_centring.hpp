// Where the window stands when it first appears: centred on the desktop, its
// frame included where the window system reports one.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quillaro {

// Where a window of the given size stands when centred on the desktop (the
// area spanned by all screens); never left of or above 0.
QPoint DesktopCentredPosition(const QRect& desktop, const QSize& window);

// Centres a top-level window on the desktop right away by its client area,
// as nothing else is known before the first show. Once the window system
// reports the frame (X11, after the window manager has framed the window),
// the window is centred once more by its whole frame, title bar included.
// Where no frame is ever reported (Wayland places windows itself, and the
// offscreen platform has none) the first placement stays.
class DesktopCentring : public QObject {
    Q_OBJECT
public:
    // Owned by the window; acts on its first framing only.
    explicit DesktopCentring(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};

}  // namespace quillaro
