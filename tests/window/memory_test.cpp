// The process's memory across many Calculates: once the largest schedule has
// been shown, a thousand more leave the heap where it was. Built only
// without the sanitizers, whose allocator holds freed memory back on purpose.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "event_wait.hpp"
#include "main_window.hpp"
#include "modal.hpp"
#include "window_fixture.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

constexpr std::int64_t kMebibyte = 1024 * 1024;

struct Memory {
    std::int64_t heapInUse = 0;  // bytes handed out by malloc and not yet freed
    std::int64_t resident = 0;   // bytes of the process in RAM
};

// The second number of /proc/self/statm: resident pages.
std::int64_t ResidentBytes() {
    char text[256] = {};
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        const std::size_t read = std::fread(text, 1, sizeof text - 1, statm);
        std::fclose(statm);
        const char* end = text + read;
        const char* at = std::find(static_cast<const char*>(text), end, ' ');
        std::int64_t pages = 0;
        if (at != end && std::from_chars(at + 1, end, pages).ec == std::errc()) return pages * sysconf(_SC_PAGESIZE);
    }
    return -1;
}

Memory Measure() {
    // Every arena's free chunks go back first, so that the resident figure
    // shows what is held rather than what malloc keeps for later.
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<std::int64_t>(heap.uordblks + heap.hblkhd), ResidentBytes()};
}

std::string InKiB(std::int64_t bytes) {
    return std::to_string(bytes / 1024) + " KiB";
}

struct Entry {
    const char* amount;
    const char* length;
    const char* interest;
    const char* period;
};

// The largest schedule first and last; between them schedules of every size,
// both periodicities and an entry that is rejected.
const Entry kLargest = {"150000", "100", "7", "Monthly"};
const Entry kBetween[] = {
    {"2500.75", "1", "12", "Monthly"}, {"1e6", "30", "3", "Annually"},   {"99999.99", "100", "100", "Monthly"},
    {"150000", "7", "7", "Monthly"},   {"42", "55", "1", "Annually"},    {"abc", "10", "7", "Monthly"},
    {"150000", "100", "7", "Monthly"}, {"7.5e4", "20", "15", "Monthly"},
};

class WindowMemory : public testing_support::ActiveWindow {
protected:
    // Set rather than typed: an edit keeps every typed key for Ctrl+Z (Qt
    // drops that history only when the text is set), some 25 bytes a key,
    // which belongs to the typing and would hide what the Calculates hold.
    // The window's command tests type; this one measures.
    void Enter(QLineEdit* edit, const char* text) { edit->setText(QString::fromLatin1(text)); }

    // The entry put in, the periodicity picked, Calculate clicked, the grid painted.
    void Calculate(const Entry& entry) {
        Enter(ui.amountEdit, entry.amount);
        Enter(ui.lengthEdit, entry.length);
        Enter(ui.interestEdit, entry.interest);
        ui.periodicityList->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.periodicityList, entry.period == std::string("Monthly") ? Qt::Key_Home : Qt::Key_End);
        ASSERT_EQ(ui.periodicityList->currentText(), QString::fromLatin1(entry.period));
        std::shared_ptr<testing_support::MessageBoxOutcome> box;
        const bool rejected = entry.amount == std::string("abc");
        if (rejected) box = testing_support::WhenMessageBoxShows([](QMessageBox&) {}, Qt::Key_Return);
        QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
        if (rejected) {
            ASSERT_TRUE(box->shown && box->closedByKey);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));
        }
        QApplication::processEvents();
    }
};

TEST_F(WindowMemory, ThousandCalculatesAfterTheLargestScheduleLeaveTheHeapFlat) {
    ASSERT_NO_FATAL_FAILURE(Calculate(kLargest));
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 1200);
    window.grab();
    const Memory before = Measure();

    constexpr int kCalculates = 1000;
    for (int calculate = 1; calculate < kCalculates; ++calculate) {
        const Entry& entry = kBetween[calculate % std::size(kBetween)];
        ASSERT_NO_FATAL_FAILURE(Calculate(entry)) << calculate;
        // Now and then the user scrolls, and other rows are drawn.
        if (calculate % 10 == 0) {
            QScrollBar* bar = ui.scheduleGrid->verticalScrollBar();
            bar->setValue(bar->maximum() * (calculate % 30) / 30);
            QApplication::processEvents();
        }
    }
    ASSERT_NO_FATAL_FAILURE(Calculate(kLargest));
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 1200);
    ui.scheduleGrid->scrollToTop();
    window.grab();
    const Memory after = Measure();

    const std::int64_t heapGrowth = after.heapInUse - before.heapInUse;
    std::cout << "memory after the first 1,200-row schedule: heap in use " << InKiB(before.heapInUse) << ", resident "
              << InKiB(before.resident) << "\n"
              << "memory after " << kCalculates << " more Calculates:      heap in use " << InKiB(after.heapInUse)
              << ", resident " << InKiB(after.resident) << "\n"
              << "growth: heap " << heapGrowth << " bytes, resident " << (after.resident - before.resident) << " bytes"
              << std::endl;
    EXPECT_LT(std::abs(heapGrowth), kMebibyte);
}

}  // namespace
}  // namespace quillaro
