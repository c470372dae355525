// Where the window stands when it first appears: centred on the screen it
// opens on, within that screen's available area (panels excluded), its
// frame included where the window system reports one. Never across two
// screens: on monitors side by side the desktop's middle is their seam.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quillaro {

// Where a window of the given size stands when centred in the area; a
// window larger than the area keeps to the area's top and left edges.
QPoint ScreenCentredPosition(const QRect& area, const QSize& window);

// Centres a top-level window on its screen right away by its client area,
// as nothing else is known before the first show. Once the window system
// reports the frame (X11, after the window manager has framed the window),
// the window is centred once more by its whole frame, title bar included.
// Where no frame is ever reported (Wayland places windows itself) the first
// placement stays.
class ScreenCentring : public QObject {
    Q_OBJECT
public:
    // Owned by the window; acts on its first framing only.
    explicit ScreenCentring(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};

}  // namespace quillaro
