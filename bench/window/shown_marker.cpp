// Loaded into a measured program with LD_PRELOAD, never linked into one: once
// the program's first top-level window has been exposed and painted, writes
// one line to file descriptor 3 and ends the process at once. The program
// itself is left as it is; the measuring driver owns descriptor 3.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>

namespace {

constexpr int kMarkerDescriptor = 3;

class ShownMarker : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!armed_ && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isTopLevel() && window->isExposed()) {
                armed_ = true;
                // Queued: runs once the expose (and with it the first paint) is handled.
                QMetaObject::invokeMethod(this, &ShownMarker::mark, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void mark() {
        constexpr char kLine[] = "shown\n";
        [[maybe_unused]] const ssize_t written = write(kMarkerDescriptor, kLine, sizeof kLine - 1);
        _exit(0);
    }

    bool armed_ = false;
};

void InstallMarker() {
    QCoreApplication::instance()->installEventFilter(new ShownMarker);
}

__attribute__((constructor)) void RegisterMarker() {
    qAddPreRoutine(InstallMarker);
}

}  // namespace
