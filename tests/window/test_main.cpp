// Every window test runs inside the real application object, on the
// offscreen platform unless another is asked for, so that no test opens a
// window on the developer's desktop.
#include <gtest/gtest.h>

#include "application.hpp"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quillaro::QuillaroApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
