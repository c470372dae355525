// The window on a desktop of two screens side by side, as the offscreen
// platform lays them out from the configuration file that ctest names in
// QT_QPA_PLATFORM: it must open wholly on one screen, never across the seam.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "event_wait.hpp"
#include "main_window.hpp"
#include "screen_centring.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

TEST(TwoScreens, WindowOpensWhollyOnOneScreenCentredInItsAvailableArea) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the platform was not given two screens";
    ASSERT_EQ(screens[0]->geometry().right() + 1, screens[1]->geometry().left()) << "not side by side";

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kEventTimeoutMs));
    const QRect frame = window.frameGeometry();
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height() << " outside " << area.x() << "," << area.y() << " "
                                      << area.width() << "x" << area.height();
    int screensTouched = 0;
    for (const QScreen* screen : screens) screensTouched += screen->geometry().intersects(frame) ? 1 : 0;
    EXPECT_EQ(screensTouched, 1);
    EXPECT_EQ(frame.topLeft(), ScreenCentredPosition(area, frame.size()));
}

}  // namespace
}  // namespace quillaro
