// The baseline of the start-up measurement: the least a Qt Widgets program
// does to show a window of the calculator's size with one line of text in it.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(518, 664);
    QLabel label(QStringLiteral("Loan Parameters"), &window);
    label.move(8, 8);
    window.show();
    return application.exec();
}
