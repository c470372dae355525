/*
 * Keeps one opener for the whole process, built on first call.
 */
#include "desktop_link.hpp"

#include <QDesktopServices>

namespace quillaro {

UrlOpener& DesktopUrlOpener() {
    static UrlOpener opener = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    return opener;
}

}  // namespace quillaro
