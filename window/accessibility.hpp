// What a screen reader hears: each edit and list named after the label beside
// it, each list labelled by its own label rather than the group frame's
// title, and the web link announced as a link that can be followed.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace quillaro {

// A label's text as a control's name: without the surrounding blanks and the
// colon that ends it ("Loan amount: " names "Loan amount").
QString AccessibleNameFromLabel(const QString& labelText);

// Makes the label the control's buddy, so that assistive technology relates
// the two, and names the control after the label's text.
void NameAfterLabel(QLabel& label, QWidget& control);

// Lets every LinkLabel present itself as a link whose press action follows
// it, and every PickList as a drop-down list labelled by its own labels only.
// Once per process, before the first control exists; later calls do nothing.
void InstallControlAccessibility();

// Gives a list that has no label beside it one for screen readers alone: a
// hidden label inside the list, whose buddy the list is. Nothing visible
// changes.
void LabelForScreenReaders(QComboBox& list, const QString& text);

}  // namespace quillaro
