// A header section drawn in strips is the same picture as the style's whole
// section: at the widths where strips meet and well past them, in each
// position and state a section takes, on a light and a dark palette, at
// higher densities, and with a style that must be asked for the whole
// section.
#include "header_strips.hpp"

#include <gtest/gtest.h>

#include <QCommonStyle>
#include <QHeaderView>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <memory>

#include "named_case.hpp"

namespace quillaro {
namespace {

// One row drives one run of the test below: Drawn copies the position, state and direction into
// the style option and sizes its image by pixelRatio, MakeStyle turns the style text into a style
// object, and why is printed when the two pictures differ.
struct SectionCase {
    const char* name;
    const char* style;
    QStyleOptionHeader::SectionPosition position;
    QStyle::State state;
    bool dark;
    Qt::LayoutDirection direction;
    qreal pixelRatio;
    const char* why;
};

// The baseline that rows add to or mask: the Disabled row clears State_Enabled alone and stays
// raised and horizontal. It has to stand above kSectionCases, which reads it during static
// initialization.
const QStyle::State kRaised = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;

// Shades its sections from left to right: strips of it would repeat the
// shading.
class AcrossTheWidthStyle : public QCommonStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override {
        if (element != CE_HeaderSection) return QCommonStyle::drawControl(element, option, painter, widget);
        // The gradient spans the rectangle it is given, so a pixel's colour depends on the width
        // asked for: 32 pixels in, a section 64 wide is halfway to dark gray, one 128 wide only a
        // quarter.
        QLinearGradient shading(option->rect.topLeft(), option->rect.topRight());
        shading.setColorAt(0, Qt::white);
        shading.setColorAt(1, Qt::darkGray);
        painter->fillRect(option->rect, shading);
    }
};

// The local style is not registered with QStyleFactory, so it is built by name here. For a key the
// factory doesn't know the result is null, which the test asserts against. The caller owns the
// style.
std::unique_ptr<QStyle> MakeStyle(const char* name) {
    if (QLatin1String(name) == QLatin1String("AcrossTheWidth")) return std::make_unique<AcrossTheWidthStyle>();
    return std::unique_ptr<QStyle>(QStyleFactory::create(QString::fromLatin1(name)));
}

QPalette DarkPalette() {
    // This constructor derives the other roles from the one colour, so the Button role is replaced
    // only afterwards.
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Button, QColor(42, 42, 42));
    return dark;
}

// The section at a few pixels' offset on a ground that no style paints, so
// that a strip drawn outside the section shows too.
QImage Drawn(const SectionCase& c, const QStyle& style, QHeaderView& header, int width, int height, bool inStrips) {
    // The margins are 7 logical pixels left, 9 right, 3 above and 5 below the section. At ratio
    // 1.5 a width of 65 gives 81 * 1.5 = 121.5, which QSize rounds to 122 device pixels.
    QImage image(QSize(width + 16, height + 8) * c.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that the section's rectangle stays in logical pixels at
    // every density.
    image.setDevicePixelRatio(c.pixelRatio);
    image.fill(QColor(255, 0, 255));
    QStyleOptionHeader section;
    // Fills the palette, state, direction and rectangle from the widget, so the case's own values
    // must be assigned after it.
    section.initFrom(&header);
    if (c.dark) section.palette = DarkPalette();
    section.state = c.state;
    section.direction = c.direction;
    section.orientation = Qt::Horizontal;
    section.position = c.position;
    section.rect = QRect(7, 3, width, height);
    QPainter painter(&image);
    if (inStrips)
        DrawHeaderSection(style, section, painter, &header);
    else
        style.drawControl(QStyle::CE_HeaderSection, &section, &painter, &header);
    return image;
}

class HeaderSectionInStrips : public testing::TestWithParam<SectionCase> {};

TEST_P(HeaderSectionInStrips, IsTheStylesWholeSection) {
    const SectionCase& c = GetParam();
    const std::unique_ptr<QStyle> style = MakeStyle(c.style);
    ASSERT_NE(style, nullptr) << c.style;
    QHeaderView header(Qt::Horizontal);
    // setStyle takes no ownership; the style is declared before the header so that it outlives it.
    header.setStyle(style.get());
    // Neighbouring widths such as 64 and 65, or 119 to 121, show an error of a single pixel. With
    // two heights each row makes 26 comparisons.
    for (int width : {40, 64, 65, 95, 96, 100, 105, 119, 120, 121, 128, 200, 505})
        for (int height : {18, 24}) {
            // Styles may keep rendered sections in this application-wide cache. Emptied before
            // both drawings, it can't hand the second one a pixmap left by the first.
            QPixmapCache::clear();
            const QImage whole = Drawn(c, *style, header, width, height, false);
            QPixmapCache::clear();
            const QImage strips = Drawn(c, *style, header, width, height, true);
            EXPECT_TRUE(strips == whole) << c.why << "; width " << width << ", height " << height;
        }
}

// Most rows differ from Inner in one respect, so a failing name points at the cause.
const SectionCase kSectionCases[] = {
    {"First", "Fusion", QStyleOptionHeader::Beginning, kRaised, false, Qt::LeftToRight, 1,
     "its left edge is the section's own"},
    {"Inner", "Fusion", QStyleOptionHeader::Middle, kRaised, false, Qt::LeftToRight, 1, "edge lines on its right only"},
    {"Last", "Fusion", QStyleOptionHeader::End, kRaised, false, Qt::LeftToRight, 1,
     "the last section's own right edge"},
    {"Only", "Fusion", QStyleOptionHeader::OnlyOneSection, kRaised, false, Qt::LeftToRight, 1,
     "both edges of one section"},
    {"Pressed", "Fusion", QStyleOptionHeader::Middle, kRaised | QStyle::State_Sunken, false, Qt::LeftToRight, 1,
     "a section held down by the mouse"},
    {"Hovered", "Fusion", QStyleOptionHeader::Middle, kRaised | QStyle::State_MouseOver, false, Qt::LeftToRight, 1,
     "a section under the mouse"},
    {"Disabled", "Fusion", QStyleOptionHeader::Middle, kRaised & ~QStyle::State_Enabled, false, Qt::LeftToRight, 1,
     "a disabled grid"},
    {"DarkInner", "Fusion", QStyleOptionHeader::Middle, kRaised, true, Qt::LeftToRight, 1, "a dark desktop theme"},
    {"DarkLast", "Fusion", QStyleOptionHeader::End, kRaised, true, Qt::LeftToRight, 1,
     "a dark desktop theme's last section"},
    {"HighDensity", "Fusion", QStyleOptionHeader::Middle, kRaised, false, Qt::LeftToRight, 2,
     "a screen at twice the density"},
    {"FractionalDensity", "Fusion", QStyleOptionHeader::End, kRaised, false, Qt::LeftToRight, 1.5,
     "a screen scaled by 150 %"},
    {"RightToLeft", "Fusion", QStyleOptionHeader::Beginning, kRaised, false, Qt::RightToLeft, 1,
     "a right-to-left language, whose first section stands at the right"},
    {"ThreeTimesDensity", "Fusion", QStyleOptionHeader::Beginning, kRaised, false, Qt::LeftToRight, 3,
     "strips of few pixels"},
    {"StyleShadingAcross", "AcrossTheWidth", QStyleOptionHeader::Middle, kRaised, false, Qt::LeftToRight, 1,
     "a style that draws across the width is asked for the whole section"},
};

// GoogleTest needs these suffixes unique and made of letters, digits or underscores, which binds
// the name of any row added.
INSTANTIATE_TEST_SUITE_P(Sections, HeaderSectionInStrips, testing::ValuesIn(kSectionCases),
                         [](const testing::TestParamInfo<SectionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quillaro
