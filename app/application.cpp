/*
 * Gives the process its identity, translations and icon when the application object is
 * constructed, then stands in Qt's event delivery: notify wraps the handing of events to their
 * receivers, and event sees those addressed to the application object itself.
 */
#include "application.hpp"

#include <QEvent>
#include <exception>

#include "lazy_icon.hpp"
#include "locale_formats.hpp"
#include "message_box.hpp"
#include "quillaro_config.hpp"
#include "translations.hpp"

namespace quillaro {

QuillaroApplication::QuillaroApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The title goes into applicationName, not applicationDisplayName: Qt
    // appends a display name that has been set to every window title.
    setApplicationName(QString::fromLatin1(kApplicationTitle));
    setDesktopFileName(QString::fromLatin1(kApplicationId));
    InstallTranslations(*this);

    setWindowIcon(LazyPngIcon(QStringLiteral(":/quillaro/icons/quillaro-%1.png"), {16, 32, 48}));
}

bool QuillaroApplication::event(QEvent* event) {
    // Reloading comes before the base class handles the event, so whatever that handling sets off
    // already reads the new formats.
    if (event->type() == QEvent::LocaleChange) ReloadProcessLocaleFormats();
    return QApplication::event(event);
}

bool QuillaroApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowMessage(QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowMessage(tr("An unexpected failure occurred."));
    }
    return false;
}

}  // namespace quillaro
