#include "message_box.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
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
    QPushButton* ok = box.addButton(QCoreApplication::translate("MessageBox", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    // The box has no owner window, so nothing else hands the activation back
    // to the window the user was in when it closes.
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    box.exec();
    if (previouslyActive) previouslyActive->activateWindow();
}

}  // namespace quillaro
