// The web link stays readable on a dark desktop theme: pure blue on a light
// window, the theme's link colour (lightened where needed) on a dark one.
#include "link_colour.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "main_window.hpp"
#include "window_controls.hpp"

namespace quillaro {
namespace {

using testing_support::WindowControls;

// The contrast that WCAG asks of normal-size text at its level AA.
constexpr double kReadable = 4.5;
// Against white it reaches 1.05 / 0.1222, about 8.6 to 1, well above the limit.
const QColor kPureBlue(0, 0, 255);

// One background and theme link with the colour that must come out, or with only the contrast it
// must reach.
struct LinkColourCase {
    const char* name;
    QColor background;
    QColor paletteLink;
    // QColor's default constructor makes an invalid colour, which serves as the mark for "not
    // fixed".
    QColor expected;  // invalid: any colour that reads at 4.5:1 or better
    const char* why;
};

class ReadableLinkColourTest : public testing::TestWithParam<LinkColourCase> {};

// The exact colour is compared only where the case fixes one, but the contrast is measured in
// every case, so an expected colour that is itself unreadable fails too.
TEST_P(ReadableLinkColourTest, ReadsAtLeastFourAndAHalfToOne) {
    const LinkColourCase& c = GetParam();
    const QColor colour = ReadableLinkColour(c.background, c.paletteLink);
    if (c.expected.isValid()) {
        EXPECT_EQ(colour, c.expected) << c.why;
    }
    EXPECT_GE(ContrastRatio(colour, c.background), kReadable) << c.why;
}

// In the light cases the palette's own (0, 0, 238) must give way to pure blue. In the last one
// pure blue on (53, 53, 53) has only about 1.4 to 1, so it cannot be kept.
const LinkColourCase kLinkColourCases[] = {
    {"White", Qt::white, QColor(0, 0, 238), kPureBlue, "the classic link on a light window"},
    {"LightGrey", QColor(239, 239, 239), QColor(0, 0, 238), kPureBlue, "Fusion's light window"},
    {"DarkWithReadableLink", QColor(30, 30, 30), QColor(90, 170, 255), QColor(90, 170, 255),
     "a dark theme's own link colour, readable as it is"},
    {"DarkWithDimLink", QColor(49, 54, 59), QColor(29, 153, 243), QColor(),
     "a theme link at 4:1 is lightened until it reads"},
    {"DarkWithPureBlueLink", QColor(53, 53, 53), kPureBlue, QColor(), "a dark palette that kept the light one's blue"},
};

INSTANTIATE_TEST_SUITE_P(Backgrounds, ReadableLinkColourTest, testing::ValuesIn(kLinkColourCases),
                         [](const testing::TestParamInfo<LinkColourCase>& info) { return info.param.name; });

// The formula is (lighter + 0.05) / (darker + 0.05): 1.05 / 0.05 = 21 and 1.05 / 1.05 = 1. Black
// comes first in the call, so the order of the arguments must not matter.
TEST(LinkColour, ContrastRatioFollowsWcag) {
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::white), 1.0);
}

// The application's palette set to a dark one while the test runs.
class DarkPalette : public testing::Test {
protected:
    // The palette belongs to the whole application. It is saved before the change and put back in
    // TearDown(), since other tests here expect a light desktop.
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(Dark());
    }
    void TearDown() override { QApplication::setPalette(saved_); }

    static QPalette Dark() {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(49, 54, 59));
        dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
        dark.setColor(QPalette::Base, QColor(35, 38, 41));
        dark.setColor(QPalette::Text, QColor(239, 240, 241));
        dark.setColor(QPalette::Button, QColor(49, 54, 59));
        dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
        // The same link and window colours as the DarkWithDimLink case, so the window passes only
        // if it lightens the link.
        dark.setColor(QPalette::Link, QColor(29, 153, 243));
        return dark;
    }

private:
    QPalette saved_;
};

// Measures the colours the label is drawn with: its text role, not the palette's link role,
// against the window's background.
double LinkContrast(const QWidget& window, const WindowControls& ui) {
    return ContrastRatio(ui.publisherLink->palette().color(QPalette::WindowText),
                         window.palette().color(QPalette::Window));
}

TEST_F(DarkPalette, LinkReadsOnADarkWindow) {
    // Built after SetUp(), so this window meets the dark palette at its creation, not as a change.
    MainWindow window;
    const WindowControls ui{window};
    EXPECT_GE(LinkContrast(window, ui), kReadable);
}

// One living window goes through both changes. On the dark palette the theme's link has only about
// 3.1 to 1, so it has to be lightened, and on the way back the result must be pure blue again.
TEST(LinkColour, FollowsTheDesktopFromLightToDarkAndBack) {
    MainWindow window;
    const WindowControls ui{window};
    EXPECT_EQ(ui.publisherLink->palette().color(QPalette::WindowText), kPureBlue);
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    QApplication::setPalette(dark);
    // Not a fatal check: the light palette must be restored even when this one fails.
    EXPECT_GE(LinkContrast(window, ui), kReadable);
    QApplication::setPalette(light);
    EXPECT_EQ(ui.publisherLink->palette().color(QPalette::WindowText), kPureBlue);
}

}  // namespace
}  // namespace quillaro
