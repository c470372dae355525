// Save As, Export PDF and Print as a user reaches them: the grid's context
// menu and the window's shortcuts, with the file name typed into a stand-in
// for the file dialog. The saved CSV is held against quillaro-schedule's
// output, the PDF is read back with poppler's pdftotext and pdftoppm.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "event_wait.hpp"
#include "main_window.hpp"
#include "modal.hpp"
#include "named_case.hpp"
#include "report_painter.hpp"
#include "schedule_export.hpp"
#include "window_fixture.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

using testing_support::ScopedRegionalSettings;
using testing_support::WhenMessageBoxShows;

// An inch has 72 points and 25.4 millimetres, so 10 mm are about 28.3 points.
constexpr qreal kPointsPerMillimetre = 72 / 25.4;
// Single blanks, because the lines of a page are simplified before they are compared with it.
const QString kYearlyHeadings = QStringLiteral("Year Payments Interest Paid Principal Paid Balance at Year End");

// A file that cannot be opened gives a text of its own, so that a missing file is not taken for an
// empty one.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
    return file.readAll();
}

// Returns nothing because ASSERT needs that. A failure ends only this function, not the test that
// called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A tool's standard output; the test fails if it does not run to success.
QByteArray RunTool(const QString& program, const QStringList& arguments, const QString& locale = {}) {
    QProcess process;
    // With a locale the child gets an environment that holds nothing but these two variables, so
    // language settings of the test run cannot reach it. Without one it inherits everything.
    if (!locale.isEmpty()) {
        QProcessEnvironment environment;
        // LC_ALL overrides every other locale variable.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    // EXPECT, because the function returns a value. A tool that fails still hands back whatever it
    // printed, so callers for whom an empty output would be misleading check for it.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The same texts are typed into the edits and passed to the command line, so both programs work
// from one entry.
struct Entry {
    const char* amount;
    const char* years;
    const char* interest;
    bool annually;
};

constexpr Entry kDefaultEntry{"150000", "10", "7", false};
constexpr Entry kAnnualEntry{"150000", "10", "7", true};
// A hundred years of monthly payments make 1,200 rows, enough for many pages and for a file larger
// than the limit of the full-disk cases.
constexpr Entry kLongestEntry{"150000", "100", "7", false};

// The window with the file dialog replaced by a stand-in that records what
// it was asked and answers with the name a test chose.
class Export : public testing_support::ActiveWindow {
protected:
    void SetUp() override {
        ActiveWindow::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the window is used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(folder.isValid());
        // Kept before it is replaced, both for TearDown and for the test that wants the real
        // dialog.
        savedChooser_ = FileNameChooser();
        FileNameChooser() = [this](QWidget*, const QString& caption, const QString& suggested, const QString&) {
            asked.push_back({caption, suggested});
            return answer;
        };
    }

    void TearDown() override {
        FileNameChooser() = savedChooser_;
        // A menu that a failed test left open is closed while the window still exists.
        if (QMenu* menu = ContextMenu()) menu->hide();
        ActiveWindow::TearDown();
    }

    // Types the entry, picks January 2024 and clicks Calculate.
    void Calculate(const Entry& entry) {
        for (auto [edit, text] : {std::pair{ui.amountEdit, entry.amount}, std::pair{ui.lengthEdit, entry.years},
                                  std::pair{ui.interestEdit, entry.interest}}) {
            // Tab focus selects the edit's text, so the keys that follow replace it and are not
            // added to it.
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(edit, QString::fromLatin1(text));
        }
        CalculateFromJanuary2024(entry.annually ? QStringLiteral("Annually") : QStringLiteral("Monthly"));
    }

    // What quillaro-schedule --csv prints for the entry from January 2024.
    static QByteArray CommandLineCsv(const Entry& entry, const QString& locale) {
        // Names the month that Calculate picks in the window; changing one of them alone would
        // make the outputs differ.
        QStringList arguments{QStringLiteral("--start"), QStringLiteral("2024-01"), QStringLiteral("--csv")};
        if (entry.annually) arguments << QStringLiteral("--annually");
        // Positional arguments, in the order amount, years, interest.
        arguments << QLatin1String(entry.amount) << QLatin1String(entry.years) << QLatin1String(entry.interest);
        // The path of the program comes from the build as a macro. The locale has to be the one
        // the window ran under, since amounts and month names depend on it.
        return RunTool(QStringLiteral(QUILLARO_SCHEDULE_BINARY), arguments, locale);
    }

    // Null as long as the grid has no such menu, so callers have to check.
    QMenu* ContextMenu() { return ui.scheduleGrid->findChild<QMenu*>(QStringLiteral("GridContextMenu")); }

    // A right click on the grid's first cell, through the window as the
    // platform delivers it; gives the menu once it is open.
    QMenu* OpenContextMenu() {
        ScheduleGrid& grid = *ui.scheduleGrid;
        const QPoint cell = grid.visualRect(grid.model()->index(0, 0)).center();
        // The click goes to the native window and not to the viewport, so the cell's centre has to
        // be given in the window's coordinates.
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, grid.viewport()->mapTo(&window, cell));
        QMenu* menu = ContextMenu();
        // Null stands for a menu that never came as well as for one that did not open in time;
        // callers assert on it.
        if (menu == nullptr || !QTest::qWaitFor([&] { return menu->isVisible(); }, kEventTimeoutMs)) return nullptr;
        return menu;
    }

    // The text has to match in full, including the one-character ellipsis. Null means that there
    // is no such item.
    QAction* MenuItem(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions())
            if (action->text() == text) return action;
        return nullptr;
    }

    // The answer has to be set before this call, because the command asks for the file name during
    // the click. Failures here end only this function.
    void ClickMenuItem(const QString& text) {
        QMenu* menu = OpenContextMenu();
        ASSERT_NE(menu, nullptr);
        QAction* action = MenuItem(*menu, text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        // The rectangle of an action is in the menu's own coordinates, which is what a click on
        // the menu takes.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    // The program is expected to suggest a file in the user's documents folder; the name alone
    // would not show that.
    QString Documents(const QString& name) const {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
    }

    struct Question {
        QString caption;
        QString suggested;
    };

    // The chooser that the program uses, the platform's file dialog.
    const SaveFileNameChooser& savedChooserForTests() const { return savedChooser_; }

    // The folder and everything in it are deleted together with the fixture, so each test starts
    // with an empty one.
    QTemporaryDir folder;
    // An empty name stands for a cancelled dialog.
    QString answer;
    // One element for each time the program asked, so its size tells whether a command ran at all,
    // and whether it ran twice.
    std::vector<Question> asked;

private:
    SaveFileNameChooser savedChooser_;
};

TEST_F(Export, CommandsAreGreyedOutBeforeTheFirstCalculation) {
    QMenu* menu = OpenContextMenu();
    ASSERT_NE(menu, nullptr);
    for (const char* item : {"Save As…", "Export PDF…", "Print…"}) {
        QAction* action = MenuItem(*menu, QString::fromUtf8(item));
        ASSERT_NE(action, nullptr) << item;
        EXPECT_FALSE(action->isEnabled()) << item;
    }
    QTest::keyClick(menu, Qt::Key_Escape);

    // A name is ready although none should be asked for: a save that went ahead would then leave a
    // file behind and be noticed.
    answer = folder.filePath(QStringLiteral("never.csv"));
    ui.amountEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.amountEdit, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(ui.amountEdit, Qt::Key_P, Qt::ControlModifier);
    // Lets anything that the shortcuts may have queued run before the checks, which would
    // otherwise pass too early.
    QApplication::processEvents();
    EXPECT_TRUE(asked.empty());
    // Printing does not go through the file name chooser, so a modal dialog on the screen is the
    // sign to look for.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(answer));
}

// A screen reader reads each item of the menu by its text, as it reads Copy.
TEST_F(Export, CommandsCarryScreenReaderNamesLikeCopy) {
    // Without a schedule the export commands are disabled, and the check of each item's state
    // would fail.
    Calculate(kDefaultEntry);
    QMenu* menu = OpenContextMenu();
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* accessibleMenu = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(accessibleMenu, nullptr);
    QStringList names;
    for (int child = 0; child < accessibleMenu->childCount(); ++child) {
        QAccessibleInterface* item = accessibleMenu->child(child);
        // Separators have another role and are passed over, so the nine entries of the menu give
        // seven names.
        if (item->role() == QAccessible::MenuItem) {
            names << item->text(QAccessible::Name);
            EXPECT_FALSE(item->state().disabled) << item->text(QAccessible::Name).toStdString();
        }
    }
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Copy"), QStringLiteral("Select All"), QStringLiteral("Save As…"),
                           QStringLiteral("Export PDF…"), QStringLiteral("Print…"), QStringLiteral("Yearly Totals…"),
                           QStringLiteral("What If…")}));
}

// One entry saved under one region. The suggested name is made of the amount, the years, the
// interest, "annual" for yearly payments only, and the first month.
struct CsvCase {
    const char* name;
    const char* locale;
    Entry entry;
    const char* suggestedName;
};

class SavedCsv : public Export, public testing::WithParamInterface<CsvCase> {};

TEST_P(SavedCsv, EqualsTheCommandLinesCsvByteForByte) {
    const CsvCase& sample = GetParam();
    // Set before the calculation and kept until the end of the test, so that the grid's texts and
    // the saved file are made under the same region.
    const ScopedRegionalSettings region(sample.locale);
    Calculate(sample.entry);
    answer = folder.filePath(QStringLiteral("schedule.csv"));
    ClickMenuItem(QStringLiteral("Save As…"));

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].suggested, Documents(QString::fromLatin1(sample.suggestedName)));
    const QByteArray expected = CommandLineCsv(sample.entry, QString::fromLatin1(sample.locale));
    // A tool that printed nothing would otherwise agree with an empty file.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ReadFile(answer), expected);
}

// Each entry has the same suggested name in both regions: the region changes the contents of the
// file, not its name.
const CsvCase kCsvCases[] = {
    {"DefaultInUnitedStates", "en_US.UTF-8", kDefaultEntry, "quillaro-150000-10y-7pct-2024-01.csv"},
    {"AnnualInUnitedStates", "en_US.UTF-8", kAnnualEntry, "quillaro-150000-10y-7pct-annual-2024-01.csv"},
    {"HundredYearsInUnitedStates", "en_US.UTF-8", kLongestEntry, "quillaro-150000-100y-7pct-2024-01.csv"},
    {"DefaultInGermany", "de_DE.UTF-8", kDefaultEntry, "quillaro-150000-10y-7pct-2024-01.csv"},
    {"AnnualInGermany", "de_DE.UTF-8", kAnnualEntry, "quillaro-150000-10y-7pct-annual-2024-01.csv"},
    {"HundredYearsInGermany", "de_DE.UTF-8", kLongestEntry, "quillaro-150000-100y-7pct-2024-01.csv"},
};

INSTANTIATE_TEST_SUITE_P(Entries, SavedCsv, testing::ValuesIn(kCsvCases),
                         [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST_F(Export, CtrlSSavesFromAnEditToo) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    Calculate(kDefaultEntry);
    answer = folder.filePath(QStringLiteral("from-the-edit.csv"));
    // The edit has a use for keys of its own, so this shows that Ctrl+S reaches the window even
    // from there.
    ui.interestEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.interestEdit, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Save As"));
    EXPECT_EQ(ReadFile(answer), CommandLineCsv(kDefaultEntry, QStringLiteral("en_US.UTF-8")));
    // The shortcut went to the window, not into the edit.
    EXPECT_EQ(ui.interestEdit->text(), QStringLiteral("7"));
    EXPECT_TRUE(ui.interestEdit->hasFocus());
}

// The real file dialog, as the program shows it: the user types a name
// without an extension and presses Enter.
TEST_F(Export, FileDialogAddsTheSuggestedExtension) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    Calculate(kDefaultEntry);
    FileNameChooser() = savedChooserForTests();
    const QString typed = folder.filePath(QStringLiteral("my-loan"));
    // Armed before the shortcut, whose handling does not end until the dialog is closed. The
    // handler refers to locals of the test and runs within that time.
    const auto typedIntoDialog = testing_support::WhenDialogShows<QFileDialog>([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The name edit exists in Qt's own file dialog. Without it nothing is typed, and the check
        // of the saved file fails.
        if (name == nullptr) return;
        name->selectAll();
        QTest::keyClicks(name, typed);
        // The first Enter may only close the list of completions that
        // typing a path opens.
        QTest::keyClick(name, Qt::Key_Return);
        // Only if the first Enter left the dialog open; otherwise it has already accepted the
        // name.
        if (dialog.isVisible()) QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::keyClick(ui.amountEdit, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(*typedIntoDialog);
    // The typed name has no extension, so the file is found only if ".csv" was added to it.
    EXPECT_EQ(ReadFile(typed + QStringLiteral(".csv")), CommandLineCsv(kDefaultEntry, QStringLiteral("en_US.UTF-8")));
}

TEST_F(Export, CancellingTheFileDialogWritesNothing) {
    Calculate(kDefaultEntry);
    answer.clear();
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    // Proves that the command ran and asked; an empty folder alone would also fit a shortcut that
    // did nothing.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// An entry that gives no schedule, with the message it brings up. The unnamed namespace keeps this
// type apart from the fixture of the same name in commands_test.cpp.
struct FailedCalculation {
    const char* name;
    Entry entry;
    const char* message;
};

class AfterAFailedCalculation : public Export, public testing::WithParamInterface<FailedCalculation> {};

TEST_P(AfterAFailedCalculation, SaveAsTakesTheScheduleOnDisplay) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    Calculate(kDefaultEntry);
    QString message;
    // Armed after the good calculation, so the box it meets belongs to the second one.
    const auto box = WhenMessageBoxShows([&](QMessageBox& shown) { message = shown.text(); });
    Calculate(GetParam().entry);
    ASSERT_TRUE(box->shown);
    EXPECT_EQ(message, QString::fromLatin1(GetParam().message));

    // The message box hands the activation back, as the user sees it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));
    answer = folder.filePath(QStringLiteral("on-display.csv"));
    // The focus depends on the case, since a refused amount moves it into its edit, so the
    // shortcut goes to whichever widget has it. Until the window is active again there may be no
    // focus widget at all.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 1u);
    // The edits now hold the failed entry, but the name has to follow the schedule on display: 10
    // years at 7 percent, even where 20 years at 0 percent were typed.
    EXPECT_EQ(asked[0].suggested, Documents(QStringLiteral("quillaro-150000-10y-7pct-2024-01.csv")));
    EXPECT_EQ(ReadFile(answer), CommandLineCsv(kDefaultEntry, QStringLiteral("en_US.UTF-8")));
}

// One case fails in the check of a field and the other in the calculation itself. The second also
// changes the years, so that a name built from the edits would differ.
const FailedCalculation kFailedCalculations[] = {
    {"RejectedAmount", {"abc", "10", "7", false}, "Loan amount is not valid."},
    {"ProgramError", {"150000", "20", "0", false}, "Program Error"},
};

INSTANTIATE_TEST_SUITE_P(Failures, AfterAFailedCalculation, testing::ValuesIn(kFailedCalculations),
                         [](const testing::TestParamInfo<FailedCalculation>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Export, SavingOverAnExistingFileReplacesItWhole) {
    const ScopedRegionalSettings region("en_US.UTF-8");
    Calculate(kDefaultEntry);
    answer = folder.filePath(QStringLiteral("existing.csv"));
    // Longer than the new content: a file written in place would keep its tail.
    WriteFile(answer, QByteArray(200000, 'x'));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(answer), CommandLineCsv(kDefaultEntry, QStringLiteral("en_US.UTF-8")));
    // Hidden files are listed too, so a temporary file that stayed beside the target would be
    // found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("existing.csv")});
}

// File sizes beyond this fail with EFBIG even for root, as a full disk would.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an object of this class should live only around
    // the write under test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error, so it has to be ignored before the limit is set.
        savedHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes first: with the old handler back in place under the low limit, a large
        // write would end the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps in the middle of
    // another object's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t savedHandler_;
};

// One write that has to fail. The reason in the last field is for the reader of a failed test and
// is not compared with the program's message.
struct FailureCase {
    const char* name;
    const char* command;  // the menu item
    const char* target;   // inside the test's folder
    bool fillsTheDisk;
    const char* why;
};

class FailedWrite : public Export, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedWrite, NamesTheFileAndTheReasonAndLeavesWhatWasThere) {
    const FailureCase& sample = GetParam();
    // The longest schedule, so that both the CSV and the PDF go past the 4,096 bytes that the
    // full-disk cases allow.
    Calculate(kLongestEntry);
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 1200);
    const QString shownBalance = ui.scheduleGrid->model()->index(0, 3).data().toString();
    // What the folder holds before: a plain file, a folder with a file in it,
    // and the target itself where it is a file.
    const QDir root(folder.path());
    // This file also serves as a false folder: a target such as plain/schedule.csv cannot be
    // created below it.
    WriteFile(root.filePath(QStringLiteral("plain")), "plain file\n");
    ASSERT_TRUE(root.mkpath(QStringLiteral("folder")));
    WriteFile(root.filePath(QStringLiteral("folder/inside.txt")), "inside\n");
    WriteFile(root.filePath(QStringLiteral("existing")), "what was there\n");
    answer = root.filePath(QString::fromLatin1(sample.target));

    QString caption;
    QString text;
    const auto box = WhenMessageBoxShows([&](QMessageBox& shown) {
        caption = shown.windowTitle();
        text = shown.text();
    });
    {
        // The inner block lifts the limit as soon as the command is done, so nothing but the
        // command runs under it.
        std::unique_ptr<FileSizeLimit> limit;
        if (sample.fillsTheDisk) limit = std::make_unique<FileSizeLimit>(4096);
        ClickMenuItem(QString::fromUtf8(sample.command));
    }
    ASSERT_TRUE(box->shown) << sample.why;
    // Puts the message into the test report, where its wording can be read even when the test
    // passes.
    RecordProperty("message", text.toStdString());
    EXPECT_EQ(caption, QStringLiteral("Quillaro"));
    // The message has to give the full path, as the chooser returned it.
    const QString prefix = QStringLiteral("Could not write \"%1\": ").arg(answer);
    EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
    // The reason may vary with the system and its language, so only its presence is checked.
    EXPECT_GT(text.size(), prefix.size()) << "no reason given";

    EXPECT_EQ(ReadFile(root.filePath(QStringLiteral("plain"))), "plain file\n");
    EXPECT_EQ(ReadFile(root.filePath(QStringLiteral("folder/inside.txt"))), "inside\n");
    EXPECT_EQ(ReadFile(root.filePath(QStringLiteral("existing"))), "what was there\n");
    // The list comes sorted by name and includes hidden entries, so it has to match exactly what
    // was set up above: nothing added and nothing removed.
    EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("existing"), QStringLiteral("folder"), QStringLiteral("plain")}))
        << "a temporary file stayed behind";
    // A failed write must not touch the schedule on display either.
    EXPECT_EQ(ui.scheduleGrid->model()->rowCount(), 1200);
    EXPECT_EQ(ui.scheduleGrid->model()->index(0, 3).data().toString(), shownBalance);
}

// The cases cover a target that is a folder, a parent that is missing or is a plain file, and a
// write that breaks off halfway. The last kind aims at an existing file, since only there is old
// content at stake.
const FailureCase kFailureCases[] = {
    {"SaveOverAFolder", "Save As…", "folder", false, "a name that is a folder"},
    {"SaveIntoAMissingFolder", "Save As…", "vanished/schedule.csv", false, "a folder that vanished"},
    {"SaveBelowAPlainFile", "Save As…", "plain/schedule.csv", false, "no folder can be written there"},
    {"SaveOntoAFullDisk", "Save As…", "existing", true, "the existing file must survive a failed write"},
    {"ExportOverAFolder", "Export PDF…", "folder", false, "a name that is a folder"},
    {"ExportBelowAPlainFile", "Export PDF…", "plain/schedule.pdf", false, "no folder can be written there"},
    {"ExportOntoAFullDisk", "Export PDF…", "existing", true, "the existing file must survive a failed write"},
};

INSTANTIATE_TEST_SUITE_P(Targets, FailedWrite, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The PDF's pages as pdftotext -layout gives them, without the form feeds.
QStringList PdfPages(const QString& path) {
    QStringList pages =
        QString::fromUtf8(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}))
            .split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page, which would be counted as a page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A region together with the paper that the exported PDF is expected to have there.
struct PdfCase {
    const char* name;
    const char* locale;
    const char* paper;  // as pdfinfo names it
};

class ExportedPdf : public Export, public testing::WithParamInterface<PdfCase> {
protected:
    // The 100-year schedule exported from the context menu.
    void ExportLongestSchedule() {
        Calculate(kLongestEntry);
        // The assertions in this helper end only the helper, so each test asks HasFatalFailure
        // before it goes on.
        ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 1200);
        answer = folder.filePath(QStringLiteral("schedule.pdf"));
        ClickMenuItem(QStringLiteral("Export PDF…"));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].suggested, Documents(QStringLiteral("quillaro-150000-100y-7pct-2024-01.pdf")));
        ASSERT_TRUE(QFileInfo::exists(answer));
    }

    // A row as pdftotext lays it out: the five texts with blanks between.
    QString ShownRow(int row) {
        QStringList cells;
        for (int column = 0; column < kScheduleColumnCount; ++column)
            cells << ui.scheduleGrid->model()->index(row, column).data().toString();
        // simplified() also turns no-break spaces into plain blanks. The lines of the PDF get the
        // same treatment, so a German amount with its euro sign compares equal.
        return cells.join(QLatin1Char(' ')).simplified();
    }
};

TEST_P(ExportedPdf, HoldsEveryRowInOrderUnderHeadingsOnEveryPage) {
    const ScopedRegionalSettings region(GetParam().locale);
    ExportLongestSchedule();
    if (HasFatalFailure()) return;

    const QStringList pages = PdfPages(answer);
    ASSERT_GT(pages.size(), 10);
    const QString headings = QStringLiteral("Period Interest Paid Principal Paid Remaining Balance Payment Date");
    // Runs on across the pages, so a row lost, repeated or moved at a page break makes the next
    // comparison fail.
    int nextRow = 0;
    for (int page = 0; page < pages.size(); ++page) {
        // The total has to be right on each page, so the program must know the number of pages
        // before it draws the first footer.
        const QString footer = QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size());
        QStringList lines;
        for (const QString& line : pages[page].split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        const qsizetype heading = lines.indexOf(headings);
        // The yearly totals come before the rows: the pages that they fill
        // hold none yet (their own test follows).
        if (heading < 0 && nextRow == 0 && lines.contains(kYearlyHeadings)) continue;
        // Once the first row has appeared, each page needs the headings, even one that would
        // otherwise hold only a footer.
        ASSERT_GE(heading, 0) << "no headings on page " << page + 1;
        ASSERT_EQ(lines.last(), footer);
        // Everything between the headings and the foot is the next rows.
        for (qsizetype line = heading + 1; line + 1 < lines.size(); ++line, ++nextRow) {
            // Comes before the comparison, which would otherwise read a row that the grid does not
            // have.
            ASSERT_LT(nextRow, 1200) << "page " << page + 1;
            ASSERT_EQ(lines[line], ShownRow(nextRow)) << "page " << page + 1;
        }
    }
    // The loop only shows that the rows present are right; this shows that none is missing at the
    // end.
    EXPECT_EQ(nextRow, 1200);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Amortization schedule")));
    // The PDF's layout may put other spacing into the summary, so both sides are simplified first.
    EXPECT_TRUE(pages[0].simplified().contains(ui.totalInterestLine->text().simplified()));
    EXPECT_TRUE(pages[0].simplified().contains(ui.payOffLine->text().simplified()));

    // pdfinfo puts the name of a known paper in brackets after the page size, which is the text
    // looked for.
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {answer}));
    EXPECT_TRUE(info.contains(QLatin1String(GetParam().paper))) << info.toStdString();
}

// The hundred years of the longest schedule: under their title after the
// chart's legend, a year to a line, the headings again on every page that
// the table reaches, and the rows' headings only after its last year.
TEST_P(ExportedPdf, YearlyTotalsStandBetweenTheChartAndTheRows) {
    const ScopedRegionalSettings region(GetParam().locale);
    ExportLongestSchedule();
    if (HasFatalFailure()) return;

    const QStringList pages = PdfPages(answer);
    const QString rowHeadings = QStringLiteral("Period Interest Paid Principal Paid Remaining Balance Payment Date");
    // A year, its 12 payments and three amounts. A German amount has a blank before its euro sign,
    // so each amount may be followed by one. The payments start in January, so each of the years
    // is a full one.
    const QRegularExpression fullYear(QStringLiteral("^(\\d{4}) 12 \\S+( €)? \\S+( €)? \\S+( €)?$"));
    int nextYear = 2024;
    bool rowsReached = false;
    // Ends with the page on which the rows begin; what follows is the business of the test above.
    for (int page = 0; page < pages.size() && !rowsReached; ++page) {
        QStringList lines;
        for (const QString& line : pages[page].split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        const qsizetype headings = lines.indexOf(kYearlyHeadings);
        ASSERT_GE(headings, 0) << "no yearly headings on page " << page + 1;
        if (page == 0) {
            // The list looks for a line that matches as a whole. The small "b" tells the legend
            // from the rows' heading "Remaining Balance".
            const qsizetype legend = lines.indexOf(QRegularExpression(QStringLiteral("Remaining balance .*")));
            ASSERT_GE(legend, 0);
            // The title stands directly above the headings, with no other text between them.
            EXPECT_EQ(lines.indexOf(QStringLiteral("Yearly totals")), headings - 1);
            EXPECT_LT(legend, headings - 1);
        }
        // Leaves the footer out. On the page where the rows begin, the loop stops earlier, at
        // their headings.
        for (qsizetype line = headings + 1; line + 1 < lines.size(); ++line) {
            if (lines[line] == rowHeadings) {
                rowsReached = true;
                break;
            }
            const QRegularExpressionMatch year = fullYear.match(lines[line]);
            ASSERT_TRUE(year.hasMatch()) << "page " << page + 1 << ": " << lines[line].toStdString();
            // Comparing with the expected year finds gaps, repeats and a wrong order alike.
            ASSERT_EQ(year.captured(1).toInt(), nextYear) << "page " << page + 1;
            ++nextYear;
        }
    }
    EXPECT_TRUE(rowsReached);
    // The counter stands one past the last year: 2024 to 2123 are a hundred years.
    EXPECT_EQ(nextYear, 2124);
}

// The first page at one pixel per point: the chart's rectangle holds the
// three shades of its areas, each over a good part of it.
TEST_P(ExportedPdf, FirstPageShowsTheChart) {
    const ScopedRegionalSettings region(GetParam().locale);
    ExportLongestSchedule();
    if (HasFatalFailure()) return;

    const QString stem = folder.filePath(QStringLiteral("first-page"));
    // At 72 dots per inch one pixel is one point, so lengths from the page layout can be used as
    // pixels. With -singlefile the name gets no page number, only the ending for grey images.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), answer, stem});
    const QImage page(stem + QStringLiteral(".pgm"));
    ASSERT_FALSE(page.isNull());
    const qreal margin = kReportMarginMillimetres * kPointsPerMillimetre;
    // The layout comes from the function the program offers for it, given the page without its
    // margins, so the test follows if the chart is moved or resized.
    const ReportPageLayout layout = LayOutReportPage(QSizeF(page.width() - 2 * margin, page.height() - 2 * margin));
    // The layout counts from the corner inside the margins and the image from the corner of the
    // paper, hence the shift.
    const QRect chart = layout.Chart.translated(margin, margin).toAlignedRect();

    int balance = 0, principal = 0, interest = 0;
    for (int y = chart.top(); y <= chart.bottom(); ++y)
        for (int x = chart.left(); x <= chart.right(); ++x) {
            const int grey = qGray(page.pixel(x, y));
            // Two levels either way allow for rounding in the conversion to grey. The three
            // shades, 217, 140 and 64, lie far enough apart that no pixel is counted twice.
            balance += std::abs(grey - 0xd9) <= 2;
            principal += std::abs(grey - 0x8c) <= 2;
            interest += std::abs(grey - 0x40) <= 2;
        }
    const int area = chart.width() * chart.height();
    // Over 100 years the principal is a thin wedge until the last decades.
    EXPECT_GT(balance, area / 10);
    EXPECT_GT(principal, area / 50);
    EXPECT_GT(interest, area / 50);
}

// The paper follows from the region alone; the test chooses none.
const PdfCase kPdfCases[] = {
    {"UnitedStatesOnLetter", "en_US.UTF-8", "(letter)"},
    {"GermanyOnA4", "de_DE.UTF-8", "(A4)"},
};

INSTANTIATE_TEST_SUITE_P(Regions, ExportedPdf, testing::ValuesIn(kPdfCases),
                         [](const testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

// Print offers printing to a PDF file where no printer is set up: the user
// types the file's name into the print dialog and presses Enter.
TEST_F(Export, CtrlPPrintsThroughThePrintDialog) {
    Calculate(kDefaultEntry);
    const QString path = folder.filePath(QStringLiteral("printed.pdf"));
    bool fileNameTyped = false;
    const auto dialogShown = testing_support::WhenDialogShows<QPrintDialog>([&](QPrintDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        // The edit is there for the user only when the dialog is set to print to a file. Leaving
        // here keeps the flag false, so the test fails with a message that says why.
        if (name == nullptr || !name->isVisible()) return;
        name->setFocus(Qt::TabFocusReason);
        name->selectAll();
        QTest::keyClicks(name, path);
        // Set before Enter, which closes the dialog and starts the printing.
        fileNameTyped = true;
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::keyClick(ui.amountEdit, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(*dialogShown);
    ASSERT_TRUE(fileNameTyped) << "the dialog offers no file to print to";

    // The printer's own page size decides how many pages there are.
    const QStringList pages = PdfPages(path);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Amortization schedule")));
    // The same number stands in both places: the last page's own number has to equal the number of
    // pages.
    EXPECT_TRUE(pages.last().simplified().endsWith(QStringLiteral("Page %1 of %1").arg(pages.size())));
    // Row 119 is the last of the 120, so its payment date on the last page shows that the printing
    // went through to the end. Reading it from the grid keeps the check independent of the region.
    EXPECT_TRUE(pages.last().contains(ui.scheduleGrid->model()->index(119, 4).data().toString()));
}

TEST_F(Export, EscapeInThePrintDialogPrintsNothing) {
    Calculate(kDefaultEntry);
    // Shared with the handler, which keeps its own copy, so the flag stays valid whenever the
    // handler runs.
    const auto closed = std::make_shared<bool>(false);
    testing_support::WhenDialogShows<QPrintDialog>([closed](QPrintDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        *closed = !dialog.isVisible();
    });
    QTest::keyClick(ui.amountEdit, Qt::Key_P, Qt::ControlModifier);
    // True only if the dialog came up and Escape closed it; without this, an empty folder would
    // also pass when no dialog appeared.
    EXPECT_TRUE(*closed);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace quillaro
