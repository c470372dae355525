// The window under a real X server and window manager: once the manager has
// framed it, the whole window, title bar included, stands centred on the
// desktop.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "../window/event_wait.hpp"
#include "main_window.hpp"
#include "screen_centring.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

TEST(FramedWindow, StandsCentredOnItsScreenWithItsTitleBar) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kEventTimeoutMs));
    // The manager frames the window a moment after mapping it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().height() > window.height(); }, kEventTimeoutMs))
        << "the window manager reported no frame";
    const QRect area = window.screen()->availableGeometry();
    const QSize framed = window.frameGeometry().size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == ScreenCentredPosition(area, framed); },
                                kEventTimeoutMs))
        << "frame at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " size " << framed.width()
        << "x" << framed.height() << " on " << area.width() << "x" << area.height();
    EXPECT_EQ(window.size(), QSize(518, 664));
}

}  // namespace
}  // namespace quillaro
