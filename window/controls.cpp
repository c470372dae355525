/*
 * Gives the form's labels, edits, lists and group frames their behaviour and look. A label refits
 * its width whenever its text, font or right limit changes, and a link label adds a click
 * assembled from separate press and release events. Lists switch to their drop-down style only on
 * opening. The form style wraps another style and passes on whatever it does not alter; its
 * geometry and its drawing of titled groups share the same rectangles, so both must change
 * together.
 */
#include "controls.hpp"

#include <qdrawutil.h>

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace quillaro {

void AutoSizeLabel::setText(const QString& text) {
    QLabel::setText(text);
    fitToText();
}

// A negative limit means none, and then the tooltip and accessible name stay untouched. With a
// limit, both are overwritten on every fit. At x 100 with limit 150, a text 80 wide is cut to 50;
// a label starting past its limit gets width 0, not a negative one.
void AutoSizeLabel::fitToText() {
    const int whole = sizeHint().width();
    const bool cut = rightLimit_ >= 0 && x() + whole > rightLimit_;
    resize(cut ? std::max(rightLimit_ - x(), 0) : whole, height());
    if (rightLimit_ < 0) return;
    setToolTip(cut ? text() : QString());
    setAccessibleName(cut ? text() : QString());
}

void AutoSizeLabel::setRightLimit(int limit) {
    rightLimit_ = limit;
    fitToText();
}

void AutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitToText();
}

void AutoSelectEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // A mouse click places the cursor, and a closing context menu must leave the selection as it
    // was, so neither selects everything.
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) selectAll();
}

void PickList::setDropDownStyle(QStyle* style) {
    dropDownStyle_ = style;
}

void PickList::showPopup() {
    // The style must be in place before the popup opens, since its hints shape the popup. The
    // comparison avoids setting it again on each opening.
    if (dropDownStyle_ && style() != dropDownStyle_) setStyle(dropDownStyle_);
    QComboBox::showPopup();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    AutoSizeLabel::mousePressEvent(event);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The double click arrives between the second press and its release:
        // forget that press, so the release after it clicks nothing.
        pressed_ = false;
        // Not passed on: QWidget's default handler would call mousePressEvent and set pressed_
        // again.
        event->accept();
        return;
    }
    AutoSizeLabel::mouseDoubleClickEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        // Like a button: releasing outside the label cancels the click.
        if (rect().contains(event->position().toPoint())) emit clicked();
        return;
    }
    AutoSizeLabel::mouseReleaseEvent(event);
}

int FormStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    // Zero asks for a plain list under the box instead of a menu-like popup laid over it.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !group || group->text.isEmpty()) return rect;
    // The caption starts a little in from the frame's corner.
    constexpr int kCaptionIndent = 8;
    if (subControl == SC_GroupBoxFrame) {
        const QRect label = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
        // The frame's top line runs through the caption's middle: a caption covering rows 0 to 15
        // puts it at row 7.
        rect.setTop(label.center().y());
    } else if (subControl == SC_GroupBoxLabel && rect.left() < group->rect.left() + kCaptionIndent) {
        rect.moveLeft(group->rect.left() + kCaptionIndent);
    }
    return rect;
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !group || group->text.isEmpty() || !(group->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame's top line breaks where the caption stands.
    constexpr int kCaptionGap = 2;
    const QRect label =
        subControlRect(control, option, SC_GroupBoxLabel, widget).adjusted(-kCaptionGap, 0, kCaptionGap, 0);
    // Drawn here, etched, rather than by the style: some styles (Fusion among
    // them) move the frame below the caption whatever rectangle they are given.
    painter->save();
    painter->setClipRegion(QRegion(group->rect).subtracted(QRegion(label)));
    qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), group->palette, true, 1, 0);
    painter->restore();

    QStyleOptionGroupBox rest = *group;
    // Without the frame flag the wrapped style draws the caption and any check box, but no second
    // frame.
    rest.subControls = group->subControls & ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

}  // namespace quillaro
