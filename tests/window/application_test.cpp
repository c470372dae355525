// The application object: its title and icon, failures escaping an event,
// and the end of the event loop when the main window closes.
#include "application.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "event_wait.hpp"
#include "locale_formats.hpp"
#include "main_window.hpp"
#include "modal.hpp"
#include "named_case.hpp"
#include "window_fixture.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

using testing_support::WindowControls;

using testing_support::WhenMessageBoxShows;

TEST(Application, IsTitledQuillaro) {
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quillaro"));
    // Qt would append a display name that has been set to every window title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Quillaro"));
}

TEST(Application, GivesWindowsTheIconIn16_32And48Pixels) {
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    MainWindow window;
    EXPECT_EQ(window.windowIcon().availableSizes(), sizes);
}

// The icon's files are read only when a size is drawn: each size must come
// from its own file, and a size between them from the next larger file.
TEST(Application, DrawsEachIconSizeFromItsFile) {
    const QIcon icon = QApplication::windowIcon();
    for (const int side : {16, 32, 48}) {
        const QImage drawn = icon.pixmap(QSize(side, side)).toImage();
        const QImage file(QStringLiteral(":/quillaro/icons/quillaro-%1.png").arg(side), "PNG");
        ASSERT_FALSE(file.isNull()) << side;
        EXPECT_EQ(drawn.size(), file.size()) << side;
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  file.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << side;
    }
    EXPECT_EQ(icon.pixmap(QSize(24, 24)).size(), QSize(24, 24));
    EXPECT_EQ(icon.actualSize(QSize(64, 64)), QSize(48, 48));
}

TEST(Application, ReadsTheRegionalFormatsAgainWhenTheyChange) {
    LocaleFormats german;
    {
        const testing_support::ScopedRegionalSettings settings("de_DE.UTF-8");
        german = ProcessLocaleFormats();
    }

    EXPECT_EQ(german.DecimalMark, ",");
    EXPECT_EQ(german.GroupSeparator, ".");
    EXPECT_EQ(ProcessLocaleFormats(), ReadLocaleFormatsFromEnvironment());
}

// Throws from its event handler when it receives a user event.
class FailingReceiver : public QObject {
public:
    explicit FailingReceiver(std::function<void()> fail) : fail_(std::move(fail)) {}
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) fail_();
        return QObject::event(event);
    }

private:
    std::function<void()> fail_;
};

class CountingReceiver : public QObject {
public:
    int userEvents = 0;
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) ++userEvents;
        return QObject::event(event);
    }
};

struct EscapingFailure {
    const char* name;
    std::function<void()> fail;
    const char* shownText;
};

class FailureEscapingAnEvent : public testing::TestWithParam<EscapingFailure> {};

TEST_P(FailureEscapingAnEvent, IsShownAndTheLoopGoesOn) {
    FailingReceiver failing(GetParam().fail);
    CountingReceiver later;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&later, new QEvent(QEvent::User));

    QString caption;
    QString text;
    auto outcome = WhenMessageBoxShows([&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
    });
    QCoreApplication::sendPostedEvents();

    ASSERT_TRUE(outcome->shown);
    EXPECT_EQ(caption, QStringLiteral("Quillaro"));
    EXPECT_EQ(text, QString::fromUtf8(GetParam().shownText));
    EXPECT_EQ(later.userEvents, 1);
}

const EscapingFailure kEscapingFailures[] = {
    {"StandardException", [] { throw std::runtime_error("Invalid floating point operation"); },
     "Invalid floating point operation"},
    {"OutOfRange", [] { throw std::out_of_range("Year out of range"); }, "Year out of range"},
    {"ForeignException", [] { throw 42; }, "An unexpected failure occurred."},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FailureEscapingAnEvent, testing::ValuesIn(kEscapingFailures),
                         [](const testing::TestParamInfo<EscapingFailure>& info) {
                             return std::string(info.param.name);
                         });

TEST(Application, EventLoopEndsWithZeroWhenTheMainWindowCloses) {
    MainWindow window;
    const WindowControls ui{window};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kEventTimeoutMs));
    QTimer::singleShot(0, &window, [&ui] { QTest::mouseClick(ui.closeButton, Qt::LeftButton); });
    // Should the click not close it, end the loop anyway with a telltale code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace quillaro
