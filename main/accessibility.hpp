// What a screen reader hears: each edit and list named after the label beside
// it, and the web link announced as a link that can be followed.
#pragma once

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
// it. Once per process; later calls do nothing.
void InstallLinkAccessibility();

}  // namespace quillaro
