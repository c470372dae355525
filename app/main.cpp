// The entry point of the calculator's window program.
#include "main.hpp"

#include "application.hpp"
#include "locale_formats.hpp"

int main(int argc, char* argv[]) {
    // The regional formats are in place before anything can format a text.
    quillaro::ProcessLocaleFormats();
    quillaro::QuillaroApplication application(argc, argv);
    quillaro::TFormMain FormMain;
    FormMain.show();
    application.exec();
    // Closing the main window is the only way out, and it is no failure.
    return 0;
}
