// The window's small control kinds: labels that fit their text, edits that
// select their text when tabbed into, and a label that acts as a web link.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>

namespace quillaro {

// A label whose width follows its text, growing to the right from its left
// edge; its height stays as placed. Write the text through this type: the
// base class's setText is not virtual.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setText(const QString& text);
    void fitToText();

    // Grows no further right than this x in its parent, so that a text too
    // long for its room is cut there instead of being written over what
    // stands next to it. A cut text stays whole in the tooltip and in the
    // name that screen readers read.
    void setRightLimit(int limit);

protected:
    void changeEvent(QEvent* event) override;

private:
    int rightLimit_ = -1;
};

// Selects its whole text whenever the focus arrives other than by a mouse
// click into it (a click places the cursor instead). A popup closing (a
// context menu, say) hands the focus back without it having left, so the
// selection is kept then too.
class AutoSelectEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A drop-down list from which the user can only pick: screen readers relate
// it to its own labels, not to the group frame around it.
class PickList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    // The style the list takes on when it first drops down. Only the drop-down
    // differs in it; taken on at once, it would make Qt build the drop-down's
    // own list view at start-up for each list.
    void setDropDownStyle(QStyle* style);
    void showPopup() override;

private:
    QPointer<QStyle> dropDownStyle_;
};

// Emits clicked() when the left mouse button is pressed and released on it.
// A double click is one click: its second press and release are swallowed.
class LinkLabel : public AutoSizeLabel {
    Q_OBJECT
public:
    using AutoSizeLabel::AutoSizeLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// The desktop's style, with two changes that the window's layout relies on:
// a group frame's caption stands in its top line (some styles, Fusion among
// them, put it above the frame), and a drop-down list opens as a scrolling
// list under its field, so that its visible-item limit holds (styles that
// open it as a menu over the field ignore that limit).
class FormStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace quillaro
