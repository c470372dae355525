// The entry point of the calculator's window program.
#include "application.hpp"
#include "floating_point.hpp"
#include "locale_formats.hpp"
#include "main_window.hpp"

int main(int argc, char* argv[]) {
    // The floating-point settings and the regional formats are in place
    // before anything can convert, compute or format a number.
    quillaro::EstablishFloatingPointSettings();
    quillaro::ProcessLocaleFormats();
    quillaro::QuillaroApplication application(argc, argv);
    // Once more: the platform plugins that the application object loads are
    // libraries too.
    quillaro::EstablishFloatingPointSettings();
    quillaro::MainWindow window;
    window.show();
    application.exec();
    // Closing the main window is the only way out, and it is no failure.
    return 0;
}
