// Closing the modal message box that a test provokes, from inside its loop.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "event_wait.hpp"

namespace quillaro::testing_support {

// Once a modal dialog of the given kind is the active one, hands it to act,
// once; a dialog that act leaves open is then closed. When none comes within
// the tests' wait for an event, any stray one is closed so that a failing
// test ends instead of hanging. The flag says whether the dialog came.
template <class Dialog>
std::shared_ptr<bool> WhenDialogShows(std::function<void(Dialog&)> act) {
    auto shown = std::make_shared<bool>(false);
    constexpr int kPollMilliseconds = 10;
    auto* poll = new QTimer(qApp);
    poll->setInterval(kPollMilliseconds);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, shown, act = std::move(act), deadline = QDeadlineTimer(kEventTimeoutMs)]() mutable {
                         if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                             poll->stop();
                             poll->deleteLater();
                             *shown = true;
                             act(*dialog);
                             if (dialog->isVisible()) static_cast<QDialog*>(dialog)->done(0);
                         } else if (deadline.hasExpired()) {
                             poll->stop();
                             poll->deleteLater();
                             for (QWidget* widget : QApplication::topLevelWidgets())
                                 if (auto* stray = qobject_cast<Dialog*>(widget)) static_cast<QDialog*>(stray)->done(0);
                         }
                     });
    poll->start();
    return shown;
}

struct MessageBoxOutcome {
    bool shown = false;
    bool closedByKey = false;
};

// Once a message box is open, hands it to inspect, then presses key in it;
// the outcome says whether a box came and whether the key closed it.
inline std::shared_ptr<MessageBoxOutcome> WhenMessageBoxShows(std::function<void(QMessageBox&)> inspect,
                                                              Qt::Key key = Qt::Key_Escape) {
    auto outcome = std::make_shared<MessageBoxOutcome>();
    WhenDialogShows<QMessageBox>([outcome, inspect = std::move(inspect), key](QMessageBox& box) {
        outcome->shown = true;
        inspect(box);
        QTest::keyClick(&box, key);
        outcome->closedByKey = !box.isVisible();
    });
    return outcome;
}

}  // namespace quillaro::testing_support
