// The request to the desktop to open a web address in the default browser.
#pragma once

#include <QUrl>
#include <functional>

namespace quillaro {

// Whether the desktop managed to open the address is not examined by the
// window; a failure while asking (an exception) is.
using UrlOpener = std::function<void(const QUrl&)>;

// The opener that the link uses: the desktop's by default. Tests put a
// stand-in here so that no browser starts.
UrlOpener& DesktopUrlOpener();

}  // namespace quillaro
