// The window's start-up as the installed program meets it, in a process of
// its own: the first paint keeps to the window's own thread, the window
// starts without Qt Print Support, the printing module lies where the
// program looks for it and brings Print Support with it, and an installation
// without the module answers Print with a message instead of failing
// silently. This program has no printing built in, unlike the other window
// tests.
#include <gtest/gtest.h>
#include <link.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "modal.hpp"
#include "report_printing.hpp"
#include "window_fixture.hpp"

namespace quillaro {
namespace {

bool PrintSupportLoaded() {
    bool loaded = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (std::strstr(info->dlpi_name, "libQt6PrintSupport.so") != nullptr) *static_cast<bool*>(found) = true;
            return 0;
        },
        &loaded);
    return loaded;
}

// Threads of Qt's global thread pool, which its raster engine hands large
// fills to; the pool names each of its threads so.
int PooledThreads() {
    int pooled = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name == "Thread (pooled)") ++pooled;
    }
    return pooled;
}

class StartUp : public testing_support::ActiveWindow {};

// Before any other test: a pool thread, once started, stays for a while.
TEST_F(StartUp, FirstPaintHandsNoFillToOtherThreads) {
    EXPECT_EQ(PooledThreads(), 0) << "waking the pool's threads costs the first paint more than the fills";
}

class PrintingModule : public testing_support::ActiveWindow {};

// One test, in order: once the module is loaded it stays for the process.
TEST_F(PrintingModule, IsLoadedFromBesideTheProgramOnlyWhenFirstNeeded) {
    ASSERT_FALSE(PrintSupportLoaded()) << "the window brought Qt Print Support with it";

    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QString reason;
    EXPECT_EQ(LoadReportPrinting(empty.path(), reason), nullptr);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(PrintSupportLoaded());

    // This test program's own folder has no module beside it: Print says so.
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    QString message;
    const auto outcome = testing_support::WhenMessageBoxShows([&](QMessageBox& box) { message = box.text(); });
    QTest::keyClick(ui.amountEdit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(outcome->shown);
    EXPECT_EQ(message, QStringLiteral("Program Error"));

    reason.clear();
    ReportPrinting* printing = LoadReportPrinting(PrintingModuleFolder(QStringLiteral(QUILLARO_PROGRAM_FOLDER)), reason);
    EXPECT_NE(printing, nullptr) << reason.toStdString();
    EXPECT_TRUE(PrintSupportLoaded());
}

}  // namespace
}  // namespace quillaro
