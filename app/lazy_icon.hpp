// The application's icon, read from its files only when a size is first
// drawn: the window system may never ask (Wayland and the offscreen platform
// take the desktop entry's icon), and reading an image at start-up makes Qt
// load every image-format plugin.
#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

namespace quillaro {

// An icon of square PNG files, one per size; pattern holds "%1" where the
// size in pixels goes, e.g. ":/quillaro/icons/quillaro-%1.png".
QIcon LazyPngIcon(const QString& pattern, const QList<int>& sizes);

}  // namespace quillaro
