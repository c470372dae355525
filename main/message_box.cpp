#include "message_box.hpp"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quillaro {

void ShowMessage(const QString& text) {
    // No parent: a parent would centre the box on the window instead of the screen.
    QMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(QMessageBox::NoIcon);
    // Failure texts are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // A literal "OK": the standard button's text would follow the desktop theme.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace quillaro
