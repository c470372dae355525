#include "link_colour.hpp"

#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quillaro {

namespace {

constexpr double kReadableContrast = 4.5;
const QColor kClassicLinkBlue(0, 0, 255);

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

void ApplyReadableColour(QWidget& link) {
    // The window's background comes from the parent chain, never from the
    // link's own palette, which holds only the text colour set here.
    const QWidget* parent = link.parentWidget();
    const QPalette inherited = parent ? parent->palette() : link.palette();
    const QColor colour = ReadableLinkColour(inherited.color(QPalette::Window), inherited.color(QPalette::Link));
    QPalette own = link.palette();
    if (own.color(QPalette::WindowText) == colour && own.resolveMask() != 0) return;
    own.setColor(QPalette::WindowText, colour);
    link.setPalette(own);
}

// Watches the link's parent, whose palette follows the desktop's.
class LinkColourKeeper : public QObject {
public:
    explicit LinkColourKeeper(QWidget& link) : QObject(&link), link_(link) {
        if (QWidget* parent = link.parentWidget()) parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) ApplyReadableColour(link_);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& link_;
};

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double lighter = std::max(RelativeLuminance(first), RelativeLuminance(second));
    const double darker = std::min(RelativeLuminance(first), RelativeLuminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableLinkColour(const QColor& background, const QColor& paletteLink) {
    if (ContrastRatio(kClassicLinkBlue, background) >= kReadableContrast) return kClassicLinkBlue;
    // A dark background: the theme's link colour, lightened in steps toward
    // white where the theme left it too dark to read.
    QColor colour = paletteLink.toRgb();
    for (int step = 0; step < 20 && ContrastRatio(colour, background) < kReadableContrast; ++step) {
        colour =
            QColor::fromRgbF(colour.redF() + (1 - colour.redF()) * 0.2f, colour.greenF() + (1 - colour.greenF()) * 0.2f,
                             colour.blueF() + (1 - colour.blueF()) * 0.2f);
    }
    return colour;
}

void KeepLinkColourReadable(QWidget& link) {
    ApplyReadableColour(link);
    new LinkColourKeeper(link);
}

}  // namespace quillaro
