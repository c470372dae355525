// Every window test runs inside the real application object, on the
// offscreen platform unless another is asked for, so that no test opens a
// window on the developer's desktop. Printing is built in (but for the test
// of the printing module itself), so that the print dialog opens in the
// test's own process.
#include <gtest/gtest.h>

#include <QtPlugin>

#include "application.hpp"

#ifndef QUILLARO_NO_BUILT_IN_PRINTING
Q_IMPORT_PLUGIN(PrintDialogPrinting)
#endif

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quillaro::QuillaroApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
