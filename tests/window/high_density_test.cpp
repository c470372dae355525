// The window on a screen of twice the usual density (QT_SCALE_FACTOR=2): the
// same layout in logical pixels, twice as many device pixels, every control
// in proportion and its text drawn at the device resolution rather than
// enlarged from a rendering at the usual density. Leaves the screenshot.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <iterator>

#include "locale_formats.hpp"
#include "main_window.hpp"
#include "named_case.hpp"
#include "window_fixture.hpp"

namespace quillaro {
namespace {

constexpr int kScale = 2;

int Gray(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y));
}

// Aligned 2x2 blocks of device pixels that hold a step of more than 60% of
// the region's contrast. An image enlarged from one of half the resolution
// has none: copying pixels makes every block one colour, and interpolating
// between neighbours spreads a step over more than one block, each with at
// most half of it.
int SharpBlocks(const QImage& image, const QRect& region) {
    int darkest = 255, lightest = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            darkest = std::min(darkest, Gray(image, x, y));
            lightest = std::max(lightest, Gray(image, x, y));
        }
    const int step = (lightest - darkest) * 6 / 10;
    int sharp = 0;
    for (int y = region.top() & ~1; y + 1 <= region.bottom(); y += 2)
        for (int x = region.left() & ~1; x + 1 <= region.right(); x += 2) {
            const int block[] = {Gray(image, x, y), Gray(image, x + 1, y), Gray(image, x, y + 1),
                                 Gray(image, x + 1, y + 1)};
            const auto [low, high] = std::minmax_element(std::begin(block), std::end(block));
            if (*high - *low > step) ++sharp;
        }
    return sharp;
}

// The bounding box of the dark pixels (text, the grid's frame, button edges).
QRect InkBox(const QImage& image, const QRect& region) {
    constexpr int kDark = 128;
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (Gray(image, x, y) < kDark) box |= QRect(x, y, 1, 1);
    return box;
}

QRect Doubled(const QRect& logical) {
    return {logical.topLeft() * kScale, logical.size() * kScale};
}

// The window after the default calculation, nothing focused that draws a
// focus frame or a selection, so that both renderings show the same.
class HighDensityWindow : public testing_support::ActiveWindow {
protected:
    void SetUp() override {
        ASSERT_EQ(window.screen()->devicePixelRatio(), kScale) << "run with QT_SCALE_FACTOR=2";
        ActiveWindow::SetUp();
        if (HasFatalFailure()) return;
        QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
        ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 120);
        ui.calculateButton->clearFocus();
        shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        oneToOne = QImage(window.size(), QImage::Format_RGB32);
        oneToOne.setDevicePixelRatio(1);
        oneToOne.fill(Qt::white);
        window.render(&oneToOne);
    }

    QRect InWindow(const QWidget& control) const { return {control.mapTo(&window, QPoint(0, 0)), control.size()}; }

    QImage shot;      // device pixels
    QImage oneToOne;  // the same window painted at the usual density
};

TEST_F(HighDensityWindow, DrawsTheWindowAtTwiceItsSizeInDevicePixels) {
    EXPECT_EQ(window.size(), QSize(518, 664));
    const QPixmap grabbed = window.grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), kScale);
    EXPECT_EQ(grabbed.size(), QSize(1036, 1328));
    EXPECT_EQ(window.font().pixelSize(), 11);
    EXPECT_TRUE(grabbed.save(QStringLiteral(QUILLARO_SCREENSHOT_2X_PATH))) << QUILLARO_SCREENSHOT_2X_PATH;
}

// The check below finds no sharp block at all in the window enlarged from
// its rendering at the usual density, whether by copying pixels or by
// smooth interpolation, and thousands in the real one.
TEST_F(HighDensityWindow, SharpnessCheckRejectsAnEnlargedRendering) {
    const QRect whole(QPoint(0, 0), shot.size());
    const QSize doubled = oneToOne.size() * kScale;
    EXPECT_EQ(SharpBlocks(oneToOne.scaled(doubled, Qt::IgnoreAspectRatio, Qt::FastTransformation), whole), 0);
    EXPECT_EQ(SharpBlocks(oneToOne.scaled(doubled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), whole), 0);
    EXPECT_GT(SharpBlocks(shot, whole), 1000);
}

struct PlacedControl {
    const char* name;
    QRect geometry;  // in its parent, logical pixels; labels: width 0, as they fit their text
};

class ControlAtTwiceTheDensity : public HighDensityWindow, public testing::WithParamInterface<PlacedControl> {};

TEST_P(ControlAtTwiceTheDensity, KeepsItsPlaceGrowsInProportionAndDrawsSharply) {
    const PlacedControl& row = GetParam();
    const auto* control = window.findChild<QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->pos(), row.geometry.topLeft());
    EXPECT_EQ(control->height(), row.geometry.height());
    if (row.geometry.width() > 0) {
        EXPECT_EQ(control->width(), row.geometry.width());
    }

    // What the control draws covers twice the area, to within the
    // antialiasing of a glyph edge (descenders and underlines most of all).
    const QRect logical = InWindow(*control);
    const QRect once = InkBox(oneToOne, logical);
    const QRect twice = InkBox(shot, Doubled(logical));
    ASSERT_FALSE(once.isEmpty());
    constexpr int kEdgeTolerance = 2;
    constexpr int kBottomTolerance = 4;
    EXPECT_LE(std::abs(twice.left() - kScale * once.left()), kEdgeTolerance);
    EXPECT_LE(std::abs(twice.top() - kScale * once.top()), kEdgeTolerance);
    EXPECT_LE(std::abs(twice.right() + 1 - kScale * (once.right() + 1)), kEdgeTolerance);
    EXPECT_LE(std::abs(twice.bottom() + 1 - kScale * (once.bottom() + 1)), kBottomTolerance);

    constexpr int kFewestSharpBlocks = 30;
    EXPECT_GE(SharpBlocks(shot, Doubled(logical)), kFewestSharpBlocks);
}

const PlacedControl kPlacedControls[] = {
    {"LabelAmount", {22, 29, 0, 13}},   {"LabelInterest", {300, 66, 0, 13}},
    {"Label5", {35, 108, 0, 13}},       {"Label4", {192, 144, 0, 16}},
    {"EditAmount", {104, 24, 113, 21}}, {"ComboPeriod", {104, 64, 137, 21}},
    {"StartYear", {176, 104, 73, 21}},  {"ButtonCalculate", {8, 144, 113, 25}},
    {"BtnClose", {368, 144, 121, 25}},  {"GroupBox1", {8, 8, 505, 185}},
    {"SGResult", {8, 200, 505, 401}},   {"LabelTotalInterest", {200, 616, 0, 13}},
    {"LabelPayment", {11, 640, 0, 13}}, {"LabelEnd", {380, 640, 0, 13}},
};

INSTANTIATE_TEST_SUITE_P(EachKind, ControlAtTwiceTheDensity, testing::ValuesIn(kPlacedControls),
                         [](const testing::TestParamInfo<PlacedControl>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quillaro
