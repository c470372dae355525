// Closing the modal message box that a test provokes, from inside its loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace quillaro::testing_support {

struct MessageBoxOutcome {
    bool shown = false;
    bool closedByKey = false;
};

// Once a message box is open, hands it to inspect, then presses key in it.
// A box that the key leaves open, or no box at all, is closed after a few
// seconds so that a failing test ends instead of hanging; the outcome says
// which happened.
inline std::shared_ptr<MessageBoxOutcome> WhenMessageBoxShows(std::function<void(QMessageBox&)> inspect,
                                                              Qt::Key key = Qt::Key_Escape) {
    auto outcome = std::make_shared<MessageBoxOutcome>();
    constexpr int kPollMilliseconds = 10;
    constexpr int kPolls = 500;
    auto* poll = new QTimer(qApp);
    poll->setInterval(kPollMilliseconds);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, outcome, inspect = std::move(inspect), key, pollsLeft = kPolls]() mutable {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (box && !outcome->shown) {
                             outcome->shown = true;
                             inspect(*box);
                             QTest::keyClick(box, key);
                             if (!box->isVisible()) {
                                 outcome->closedByKey = true;
                                 poll->stop();
                                 poll->deleteLater();
                             }
                         } else if (--pollsLeft == 0) {
                             poll->stop();
                             poll->deleteLater();
                             for (QWidget* widget : QApplication::topLevelWidgets())
                                 if (auto* stray = qobject_cast<QMessageBox*>(widget)) stray->done(0);
                         }
                     });
    poll->start();
    return outcome;
}

}  // namespace quillaro::testing_support
