// The application object: names the application, speaks the user's
// language, gives every window its icon, reads the regional formats again
// when they change, and reports a failure that escapes an event instead of
// ending.
#pragma once

#include <QApplication>

namespace quillaro {

inline constexpr char kApplicationTitle[] = "Quillaro";

class QuillaroApplication : public QApplication {
    Q_OBJECT
public:
    QuillaroApplication(int& argc, char** argv);

    // A failure escaping the handling of an event is shown in the message box
    // and the event counts as not handled; the event loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    // A change of the regional settings: the next texts use the new ones.
    bool event(QEvent* event) override;
};

}  // namespace quillaro
