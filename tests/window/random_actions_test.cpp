// A seeded random walk through the real window: typing, pasting, tabbing,
// picking list items, calculating, selecting and copying grid cells, the
// context menu and changes of the regional settings, with the window's
// promises checked after every single action.
//
// It prints its seed and the number of actions. QUILLARO_RANDOM_SEED replays
// a seed's actions in the same order (on the same day: the year list follows
// today's date); QUILLARO_RANDOM_SECONDS bounds the run (10 s unless given)
// and QUILLARO_RANDOM_ACTIONS stops it after that many actions.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "computation.hpp"
#include "entry.hpp"
#include "event_wait.hpp"
#include "locale_formats.hpp"
#include "main_window.hpp"
#include "texts.hpp"
#include "window_controls.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

using testing_support::WindowControls;

// What the user sees, and what the core says a Calculate must show.

struct Shown {
    // Amount, length and interest, in this order; Calculate compares the whole list, so an edit
    // that changed by one character shows up.
    QStringList edits;
    // Selected indexes of periodicity, start month and start year, not their texts.
    std::array<int, 3> lists{};
    QStringList cells;  // every cell, row by row
    int rows = 0;
    QStringList summary;

    // Member-wise equality lets Calculate test "nothing changed" in one comparison. A member added
    // to Shown joins that test by itself, so it must be one that a failed Calculate leaves alone.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// The order is part of the contract: Foresee lists the core's summary lines in the order
// ScheduleSummaryTexts gives them, and Calculate compares the two lists position by position. The
// array copies the label pointers, so it outlives the local ui.
std::array<QLabel*, 6> SummaryLabels(const MainWindow& window) {
    const WindowControls ui{window};
    return {ui.totalInterestLine, ui.totalPrincipalLine, ui.totalPeriodsLine,
            ui.paymentLine,       ui.loanStartLine,      ui.payOffLine};
}

QStringList SummaryTexts(const MainWindow& window) {
    QStringList texts;
    for (const QLabel* label : SummaryLabels(window)) texts << label->text();
    return texts;
}

// A snapshot by value, taken before and after a Calculate. It reads every cell through the model,
// so cells scrolled out of view count too, and its cost grows with rows times columns.
Shown WhatIsShown(const MainWindow& window) {
    const WindowControls ui{window};
    Shown shown;
    shown.edits = {ui.amountEdit->text(), ui.lengthEdit->text(), ui.interestEdit->text()};
    shown.lists = {ui.periodicityList->currentIndex(), ui.startMonthList->currentIndex(),
                   ui.startYearList->currentIndex()};
    const QAbstractItemModel& cells = *ui.scheduleGrid->model();
    shown.rows = cells.rowCount();
    // Row by row, so that the first row's cells open the list and the last row's end it; Calculate
    // cuts both rows out of the flat list by position.
    for (int row = 0; row < shown.rows; ++row)
        for (int column = 0; column < cells.columnCount(); ++column)
            shown.cells << cells.index(row, column).data().toString();
    shown.summary = SummaryTexts(window);
    return shown;
}

// The size is passed along, so the conversion does not depend on a terminating zero.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The outcome that the core gives for the entry in the controls right now.
struct Foreseen {
    // Which of the other members carry meaning depends on this: message goes with Rejected and
    // ProgramError, failingEdit with Rejected, and the rest with Schedule.
    enum class Kind { Schedule, Rejected, ProgramError } kind = Kind::ProgramError;
    QString message;  // rejected: the field's message
    QLineEdit* failingEdit = nullptr;
    int periods = 0;       // schedule: its rows
    QStringList firstRow;  // schedule: the texts of its first and last rows
    QStringList lastRow;
    QStringList summary;
};

// Runs the core's own validation, computation and formatting on the texts and indexes now in the
// controls, so it must be called before the button is pressed. A failure comes back as a kind, not
// as an exception, and Calculate then holds the window to it.
Foreseen Foresee(const MainWindow& window) {
    const WindowControls ui{window};
    // Periodicity and start month go in as list indexes, but the start year as its item's text,
    // because the year list follows today's date and an index alone names no year.
    const LoanEntry entry{ui.amountEdit->text().toStdString(),
                          ui.lengthEdit->text().toStdString(),
                          ui.interestEdit->text().toStdString(),
                          ui.periodicityList->currentIndex(),
                          ui.startMonthList->currentIndex(),
                          ui.startYearList->itemText(ui.startYearList->currentIndex()).toStdString()};
    // A copy: the month texts write their pattern into the record they are given.
    LocaleFormats formats = ProcessLocaleFormats();
    // Kind starts as ProgramError and is changed once an outcome is certain.
    Foreseen foreseen;
    try {
        const auto validated = ValidateLoanEntry(entry, formats.DecimalMark);
        // A rejected entry ends here, before any computing, with the field's own message and the
        // edit that must get the focus.
        if (const auto* failure = std::get_if<ValidationFailure>(&validated)) {
            foreseen.kind = Foreseen::Kind::Rejected;
            foreseen.message = FromUtf8(failure->Message);
            // Any field other than Amount and Length is taken to be the interest; a new field in
            // the core needs its own branch here.
            foreseen.failingEdit = failure->Field == LoanField::Amount   ? ui.amountEdit
                                   : failure->Field == LoanField::Length ? ui.lengthEdit
                                                                         : ui.interestEdit;
            return foreseen;
        }
        const AmortizationSchedule schedule = ComputeSchedule(std::get<LoanTerms>(validated));
        // Rows are compared as formatted texts, so a wrong decimal mark or date pattern in the
        // grid is caught as well as a wrong number.
        const auto rowTexts = [&](const ScheduleRow& row) {
            QStringList texts;
            for (const std::string& text : ScheduleRowTexts(row, formats)) texts << FromUtf8(text);
            return texts;
        };
        foreseen.firstRow = rowTexts(schedule.Rows.front());
        foreseen.lastRow = rowTexts(schedule.Rows.back());
        for (const std::string& line : ScheduleSummaryTexts(schedule, formats)) foreseen.summary << FromUtf8(line);
        foreseen.periods = static_cast<int>(schedule.Rows.size());
        // Set last, after every call that may throw. An exception halfway may leave some row texts
        // filled in, but the kind then says ProgramError and Calculate does not look at them.
        foreseen.kind = Foreseen::Kind::Schedule;
    } catch (...) {
        // Whatever the core throws, the window is expected to answer with this one fixed text.
        foreseen.kind = Foreseen::Kind::ProgramError;
        foreseen.message = QStringLiteral("Program Error");
    }
    return foreseen;
}

// Message boxes and other dialogs, whenever they come: each is noted and
// closed with Enter or Esc, both of which must close it.

struct SeenBox {
    QString title;
    QString text;
    // Stays 0 for a dialog that is no message box; Calculate wants exactly 1.
    int buttons = 0;
    // False at first; the watcher's timer fills it in after pressing the key, which is later than
    // the entry itself is stored.
    bool closedByKey = false;
    bool isMessageBox = false;
};

// Filters the events of the whole application. When a dialog window is shown it stores an entry at
// once, then presses a key from a zero timer. A box that runs its own loop blocks the action that
// raised it, so without that timer the walk would stand still there.
class DialogWatcher : public QObject {
public:
    DialogWatcher() { qApp->installEventFilter(this); }
    ~DialogWatcher() override { qApp->removeEventFilter(this); }

    // Hands over the entries and leaves the list empty, so a box is reported to one caller.
    // Calling it and dropping the result discards older boxes.
    std::vector<SeenBox> Take() { return std::exchange(seen_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // isWindow leaves out a dialog embedded as a child widget. Returning false here, as at the
        // end, lets the event go on to its target, so watching changes nothing about how dialogs
        // are shown.
        if (event->type() != QEvent::Show || !dialog || !dialog->isWindow()) return false;
        SeenBox box;
        box.title = dialog->windowTitle();
        if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
            box.isMessageBox = true;
            box.text = message->text();
            box.buttons = static_cast<int>(message->buttons().size());
        }
        // An index, not a pointer or reference: a second dialog may be pushed before the timer
        // fires, and the vector may then move its elements.
        const std::size_t which = seen_.size();
        seen_.push_back(box);
        // Enter and Esc in turn; from inside the box's own loop, once it is up.
        const Qt::Key key = (boxes_++ % 2 == 0) ? Qt::Key_Return : Qt::Key_Escape;
        // The dialog is the timer's context, so the call is dropped if the dialog is destroyed
        // first; the QPointer is checked again inside.
        QTimer::singleShot(0, dialog, [this, dialog = QPointer<QDialog>(dialog), which, key] {
            if (!dialog) return;
            QTest::keyClick(dialog, key);
            // Take may have emptied the list since the entry was stored, hence the bounds check.
            if (which < seen_.size()) seen_[which].closedByKey = !dialog->isVisible();
            // A dialog that withstood the key is closed anyway, so that the walk goes on and
            // reports it through closedByKey instead of hanging.
            if (dialog->isVisible()) dialog->done(0);
        });
        return false;
    }

private:
    std::vector<SeenBox> seen_;
    // Counts dialogs over the whole walk and is not reset by Take, so the keys keep alternating
    // across actions: dialog 0 gets Enter, 1 Esc, 2 Enter.
    unsigned boxes_ = 0;
};

using Random = std::mt19937_64;

// Both ends can come up, and low must not exceed high. The engine's numbers are fixed by the C++
// standard but the distribution's mapping is not, so a seed replays with the same standard
// library. An added or removed draw shifts everything after it.
int Between(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}
// True with probability 1/n: OneIn(random, 4) draws 1 to 4 and holds for 1, a quarter of the time.
bool OneIn(Random& random, int n) {
    return Between(random, 1, n) == 1;
}
// N comes from the array's type, so a list can grow without touching a count. The result refers
// into the array and must not outlive it.
template <typename T, std::size_t N>
const T& AnyOf(Random& random, const T (&items)[N]) {
    return items[static_cast<std::size_t>(Between(random, 0, int(N) - 1))];
}

// Code points that a text may be made of: digits and the signs of the number
// grammars most of the time, then letters, separators of other regions,
// digits of other scripts, emoji, joiners and control characters.
char32_t AnyCodePoint(Random& random) {
    static const char32_t kNumberSigns[] = {U'.', U',', U'-', U'+', U'e', U'E', U'$', U'x', U'X', U' ', U'0'};
    static const char32_t kOthers[] = {U'a',          U'Z',          U'\u00e9',     U'\u00df',     U'\u20ac', U'\u00a0',
                                       U'\u202f',     U'\u2009',     U'\u0663',     U'\uff11',     U'\u0966', U'\u00bd',
                                       U'\u2212',     U'\u200b',     U'\ufeff',     U'\u202e',     U'\u0301', U'\ufffd',
                                       U'\U0001F600', U'\U0001F4B0', U'\U0001F1E9', U'\U0001F1EA', U'\u200d', U'\t',
                                       U'\n',         U'\r',         U'\x01',       U'\x1b',       U'\x7f',   U'\u0085',
                                       U'\u2028',     U'\U0010FFFD', U'"',          U'\\',         U'%'};
    // Ten equally likely kinds: 0 to 4 give a digit (50%), 5 to 7 a number sign (30%), 8 and 9 one
    // of the others (20%).
    const int kind = Between(random, 0, 9);
    if (kind < 5) return U'0' + static_cast<char32_t>(Between(random, 0, 9));
    if (kind < 8) return AnyOf(random, kNumberSigns);
    return AnyOf(random, kOthers);
}

// Between 0 and maxLength code points, so an empty text is possible. The QString can be longer
// than maxLength, since a code point above U+FFFF takes two QChars.
QString AnyText(Random& random, int maxLength) {
    QString text;
    const int length = Between(random, 0, maxLength);
    for (int i = 0; i < length; ++i) {
        const char32_t codePoint = AnyCodePoint(random);
        text += QString::fromUcs4(&codePoint, 1);
    }
    return text;
}

// Entries that are mostly accepted, so that schedules of every size come up.
QString PlausibleAmount(Random& random) {
    // Keep these plain ASCII: they are converted as Latin-1, and TypePlausibleEntry checks that
    // they arrive exactly as typed.
    static const char* const kForms[] = {"150000",     "1",      "0.5",   "1e6",    "2.5E3",
                                         "  99999.99", "+42",    "1e300", "1e-300", "123456789012345678901234567890",
                                         "150000,00",  "1.000,5"};
    // A third of the amounts are plain whole numbers from 1 to 5,000,000; the rest come from the
    // list above.
    if (OneIn(random, 3)) return QString::number(Between(random, 1, 5'000'000));
    return QString::fromLatin1(AnyOf(random, kForms));
}

// Serves both the length and the interest. Of 48 texts about 4 are "0", 11 come from kForms and 33
// are plain numbers from 1 to 100.
QString PlausibleWhole(Random& random) {
    static const char* const kForms[] = {"1", "100", "101", "$64", "0x1e", "-1", " 5", "5 ", "7.5", "1e1"};
    if (OneIn(random, 12)) return QStringLiteral("0");  // no schedule: "Program Error"
    if (OneIn(random, 4)) return QString::fromLatin1(AnyOf(random, kForms));
    return QString::number(Between(random, 1, 100));
}

// A long text as a paste brings it: a number hidden behind many zeros, or
// much of anything.
QString LongText(Random& random) {
    const int length = Between(random, 1'000, 60'000);
    // The zeros come on top of the number, so the text has length plus 1 to 6 characters.
    if (OneIn(random, 2)) return QString(length, QLatin1Char('0')) + QString::number(Between(random, 1, 999'999));
    // The appended "1" keeps the piece from being empty. AnyText may return nothing, and the loop
    // below would then never reach its length.
    const QString piece = AnyText(random, 40) + QStringLiteral("1");
    QString text;
    while (text.size() < length) text += piece;
    return text;
}

// Bytes that are no UTF-8: lone continuation bytes, overlong forms, an
// encoded surrogate, a cut-off sequence, beside digits.
QByteArray InvalidUtf8(Random& random) {
    static const char* const kBroken[] = {"\x80",
                                          "\xc0\xaf",
                                          "\xed\xa0\x80",
                                          "\xf4\x90\x80\x80",
                                          "\xe2\x82",
                                          "\xff",
                                          "\xfe",
                                          "1\xa0"
                                          "2",
                                          "\xf0\x9f\x98"};
    QByteArray bytes;
    // One to six parts, each a coin toss between a broken sequence and a number from 0 to 999. All
    // parts can turn out to be numbers, so the bytes are not certain to be invalid.
    for (int part = Between(random, 1, 6); part > 0; --part) {
        bytes += OneIn(random, 2) ? QByteArray(AnyOf(random, kBroken)) : QByteArray::number(Between(random, 0, 999));
    }
    return bytes;
}

// Drives the window by weighted random actions and remembers the first broken promise. Call Begin
// once, then Step until it returns false or the budget is spent, then Finish. The choices are
// drawn from random_ in program order, which is what makes a seed replayable; a choice taken from
// elsewhere would break that.
class RandomWalk {
public:
    // The lambdas below capture this, with the window as their context, so the walk has to exist
    // as long as its grid still changes.
    RandomWalk(MainWindow& window, std::uint64_t seed) : window_(window), ui_(window), random_(seed) {
        auto* cells = ui_.scheduleGrid->model();
        // Every way a model announces new contents to its view.
        QObject::connect(cells, &QAbstractItemModel::modelReset, &window_, [this] { ++gridWrites_; });
        // All five signals feed one counter, and Calculate demands an increase of exactly one.
        // Filling the grid in two announced steps, such as a reset followed by dataChanged, would
        // therefore fail the walk.
        QObject::connect(cells, &QAbstractItemModel::layoutChanged, &window_, [this] { ++gridWrites_; });
        QObject::connect(cells, &QAbstractItemModel::dataChanged, &window_, [this] { ++gridWrites_; });
        QObject::connect(cells, &QAbstractItemModel::rowsInserted, &window_, [this] { ++gridWrites_; });
        QObject::connect(cells, &QAbstractItemModel::rowsRemoved, &window_, [this] { ++gridWrites_; });
        // The focus at the moment the command starts, whatever gave it.
        QObject::connect(ui_.calculateButton, &QPushButton::pressed, &window_,
                         [this] { focusAtPress_ = QApplication::focusWidget(); });
    }

    // One action and its checks; false once an invariant has failed.
    bool Step() {
        // Counted before the action runs, so its notes and a failure report carry its own number,
        // starting at 1.
        ++count_;
        struct Action {
            const char* name;
            int weight;
            void (RandomWalk::*run)();
        };
        static const Action kActions[] = {
            {"type", 8, &RandomWalk::TypeIntoAnEdit},
            {"entry", 16, &RandomWalk::TypePlausibleEntry},
            {"paste", 4, &RandomWalk::PasteIntoAnEdit},
            {"edit keys", 6, &RandomWalk::EditingKeys},
            {"tab", 8, &RandomWalk::TabAround},
            {"list", 8, &RandomWalk::ChooseListItem},
            {"calculate", 14, &RandomWalk::Calculate},
            {"grid select", 10, &RandomWalk::SelectCells},
            {"grid copy", 6, &RandomWalk::CopyCells},
            {"context menu", 5, &RandomWalk::UseContextMenu},
            {"regional settings", 1, &RandomWalk::ChangeRegionalSettings},
        };
        // Summed here, so weights may be changed freely; they are shares, not percentages. They
        // now add up to 86, which makes "calculate" 14 of 86 actions.
        int total = 0;
        for (const Action& action : kActions) total += action.weight;
        // The loop below walks the table, taking off weights until pick fits. With pick 30, "type"
        // leaves 22, "entry" 6 and "paste" 2, which fits into the 6 of "edit keys". As pick is at
        // most the total, it stops within the table.
        int pick = Between(random_, 1, total);
        const Action* chosen = kActions;
        while (pick > chosen->weight) pick -= (chosen++)->weight;

        const int writesBefore = gridWrites_;
        const QStringList summaryBefore = SummaryTexts(window_);
        // Cleared before each action and set by Calculate alone, to lift the ban on grid changes
        // and boxes for that one step.
        calculating_ = false;
        // Noted before running, so that the details an action adds follow its name in the trail.
        Note(chosen->name);
        (this->*chosen->run)();
        ++counts_[chosen->name];
        // Delivers what the action left queued, so that late effects are charged to this action
        // and not to the next one.
        QApplication::processEvents();
        if (count_ % 64 == 0) window_.grab();  // everything painted now and then

        // Actions other than Calculate never write to the grid or the summary
        // and never bring up a box.
        if (!calculating_) {
            // Compared by count and not by content: rewriting the grid with the same cells is also
            // a failure.
            Check(gridWrites_ == writesBefore, "the grid changed without a Calculate");
            Check(SummaryTexts(window_) == summaryBefore, "the summary changed without a Calculate");
            // Taking the boxes also empties the watcher, so they are not blamed on a later step.
            for (const SeenBox& box : watcher_.Take())
                Check(false, "a box came up without a Calculate: \"" + box.text.toStdString() + "\"");
        }
        // From here on the promises hold for every action, Calculate included.
        Check(window_.isVisible(), "the window has gone");
        Check(QApplication::activeWindow() == &window_,
              "the window is not active: " + Name(QApplication::activeWindow()));
        Check(QApplication::activePopupWidget() == nullptr, "a popup stayed open");
        Check(QApplication::activeModalWidget() == nullptr, "a modal box stayed open");
        // An index of -1 means that nothing is selected; no action may leave a list that way.
        Check(ui_.periodicityList->currentIndex() >= 0 && ui_.startMonthList->currentIndex() >= 0 &&
                  ui_.startYearList->currentIndex() >= 0,
              "a list lost its selection");
        // The first failure is kept for good, so every later Step would return false as well.
        return failure_.empty();
    }

    int Count() const { return count_; }
    const std::string& Failure() const { return failure_; }
    const std::map<std::string, int>& Counts() const { return counts_; }
    const std::map<std::string, int>& Outcomes() const { return outcomes_; }
    std::string RecentActions() const {
        std::string text;
        for (const std::string& line : recent_) text += "  " + line + "\n";
        return text;
    }
    // Undoes Begin and needs it to have run: without it the saved interval is 0 and the
    // environment counts as having had no LC_ALL.
    void Finish() {
        ChangeRegionalSettingsTo(nullptr);
        QApplication::setKeyboardInputInterval(savedKeyboardInterval_);
    }

    // Starts from known regional settings, whatever the developer's are.
    // Keys typed into a list within this interval make one search; a long
    // one keeps a slow run (sanitizers, a busy machine) from splitting a
    // typed item into two searches, which would make a replay differ.
    void Begin() {
        savedKeyboardInterval_ = QApplication::keyboardInputInterval();
        // A minute, in milliseconds. With so long an interval, ChooseListItem has to end the
        // previous search itself.
        QApplication::setKeyboardInputInterval(60'000);
        // An unset variable and an empty one both read as empty here, so the flag on the next line
        // records which it was; Finish unsets the one and restores the other.
        savedLocale_ = qgetenv("LC_ALL");
        hadLocale_ = qEnvironmentVariableIsSet("LC_ALL");
        // If the formats are not read again here, the failure is already stored and the first Step
        // returns false.
        ChangeRegionalSettingsTo("en_US.UTF-8");
    }

private:
    QLineEdit* AnyEdit() {
        QLineEdit* const edits[] = {ui_.amountEdit, ui_.lengthEdit, ui_.interestEdit};
        return AnyOf(random_, edits);
    }

    // Into the edit by a click somewhere in it, or by the keyboard (which
    // selects its whole text).
    void FocusEdit(QLineEdit* edit) {
        if (OneIn(random_, 2)) {
            // The x position is drawn from inside the edit's outermost pixels, so the cursor lands
            // anywhere in the text; what is typed next is inserted there.
            QTest::mouseClick(edit, Qt::LeftButton, {},
                              QPoint(Between(random_, 1, edit->width() - 2), edit->height() / 2));
        } else {
            edit->setFocus(Qt::TabFocusReason);
        }
        Check(edit->hasFocus(), "an edit did not take the focus; it is in " + Name(QApplication::focusWidget()));
    }

    // Each code point as one key press carrying its text, as a keyboard or an
    // input method delivers it.
    void TypeText(QWidget* target, const QString& text) {
        // Split by code point and not by QChar, so that an emoji arrives as one key press and not
        // as two halves of a surrogate pair.
        for (const char32_t codePoint : text.toUcs4()) {
            const QString one = QString::fromUcs4(&codePoint, 1);
            // Qt's key codes for printable ASCII equal the upper-case character, so 'a' is sent as
            // Key_A with the text "a". Anything else goes as Key_unknown with its text; a tab or
            // line break thus arrives as text and not as the Tab or Enter key.
            const auto key = (codePoint >= 0x20 && codePoint < 0x7f) ? Qt::Key(QChar(codePoint).toUpper().unicode())
                                                                     : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, target, key, one, Qt::NoModifier);
        }
    }

    void ClearAndType(QLineEdit* edit, const QString& text) {
        FocusEdit(edit);
        // FocusEdit may have set the cursor by a click, with nothing selected, so everything is
        // selected explicitly before deleting.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, OneIn(random_, 2) ? Qt::Key_Delete : Qt::Key_Backspace);
        Check(edit->text().isEmpty(), "select all and delete left text in an edit");
        TypeText(edit, text);
    }

    void TypeIntoAnEdit() {
        QLineEdit* edit = AnyEdit();
        const QString text = AnyText(random_, 24);
        Note("  into " + edit->objectName().toStdString() + ": " + Quoted(text));
        // Half the time the text replaces the old one; otherwise it goes in at a clicked cursor or
        // over whatever FocusEdit selected. Such leftovers build up entries that no single action
        // would type.
        if (OneIn(random_, 2)) {
            ClearAndType(edit, text);
        } else {
            FocusEdit(edit);
            TypeText(edit, text);
        }
    }

    void TypePlausibleEntry() {
        // The three texts are drawn before any typing, so the note holds the entry even if a check
        // fails midway.
        const QString amount = PlausibleAmount(random_);
        const QString length = PlausibleWhole(random_);
        const QString interest = PlausibleWhole(random_);
        Note("  " + Quoted(amount) + " " + Quoted(length) + " " + Quoted(interest));
        ClearAndType(ui_.amountEdit, amount);
        ClearAndType(ui_.lengthEdit, length);
        ClearAndType(ui_.interestEdit, interest);
        // Checked after all three are typed, so it also catches one edit's typing changing
        // another.
        Check(ui_.amountEdit->text() == amount && ui_.lengthEdit->text() == length &&
                  ui_.interestEdit->text() == interest,
              "typed ASCII did not arrive as typed");
    }

    void PasteIntoAnEdit() {
        QLineEdit* edit = AnyEdit();
        QClipboard* clipboard = QGuiApplication::clipboard();
        // 0 is a long text, 1 the broken bytes, and 2 and 3 both mean an ordinary random text,
        // which makes that half of all pastes.
        const int kind = Between(random_, 0, 3);
        std::string what;
        if (kind == 0) {
            const QString text = LongText(random_);
            what = "long text of " + std::to_string(text.size());
            clipboard->setText(text);
        } else if (kind == 1) {
            auto* data = new QMimeData;
            const QByteArray bytes = InvalidUtf8(random_);
            what = "invalid UTF-8 of " + std::to_string(bytes.size()) + " bytes";
            data->setData(QStringLiteral("text/plain;charset=utf-8"), bytes);
            // The clipboard takes ownership of data, so it is not deleted here.
            clipboard->setMimeData(data);
        } else {
            const QString text = AnyText(random_, 60);
            what = Quoted(text);
            clipboard->setText(text);
        }
        Note("  into " + edit->objectName().toStdString() + ": " + what);
        FocusEdit(edit);
        if (OneIn(random_, 2)) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // Read back from the clipboard and not taken from the generated text, because this is the
        // text that a paste inserts.
        const QString expected = clipboard->text();
        if (OneIn(random_, 4))
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // Contains, not equals: without Ctrl+A the paste lands amid older text. Other kinds have
        // no check of their own here; for them Step's promises are the test.
        if (kind == 0) Check(edit->text().contains(expected), "a long paste did not arrive whole");
    }

    void EditingKeys() {
        QLineEdit* edit = AnyEdit();
        FocusEdit(edit);
        // Return, Enter and Esc belong here on purpose: as this is no Calculate, Step then
        // requires that in an edit they neither write to the grid nor raise a box nor close the
        // window.
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> kKeys[] = {
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, Qt::ShiftModifier},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Y, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_Return, {}},
            {Qt::Key_Enter, {}},
            {Qt::Key_Escape, {}},
        };
        for (int press = Between(random_, 1, 6); press > 0; --press) {
            const auto& [key, modifiers] = AnyOf(random_, kKeys);
            QTest::keyClick(edit, key, modifiers);
        }
    }

    void TabAround() {
        for (int press = Between(random_, 1, 5); press > 0; --press) {
            // Asked for again before each press, since the press before it moved the focus.
            QWidget* focus = QApplication::focusWidget();
            if (!focus) focus = &window_;
            // A third of the presses carry Shift, which makes Tab go backwards.
            QTest::keyClick(focus, Qt::Key_Tab, OneIn(random_, 3) ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QWidget* focus = QApplication::focusWidget();
        // A widget is not its own ancestor, so the focus must be on a control inside the window
        // and not on the window itself.
        Check(focus && window_.isAncestorOf(focus), "Tab took the focus out of the window");
    }

    void ChooseListItem() {
        QComboBox* const lists[] = {ui_.periodicityList, ui_.startMonthList, ui_.startYearList};
        QComboBox* list = AnyOf(random_, lists);
        list->setFocus(Qt::TabFocusReason);
        // Kept for the way that leaves the popup with Esc, which must restore this item.
        const int before = list->currentIndex();
        // 0 presses one key on the closed list, 1 types the start of an item, 2 opens the popup
        // and takes an item, 3 opens it and leaves with Esc.
        const int way = Between(random_, 0, 3);
        Note("  " + list->objectName().toStdString() + " way " + std::to_string(way));
        if (way == 0) {
            static const Qt::Key kKeys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                            Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
            QTest::keyClick(list, AnyOf(random_, kKeys));
        } else if (way == 1) {
            // The beginning of an item, typed into the closed list after a
            // pause (which starts a new search).
            const int item = Between(random_, 0, list->count() - 1);
            const QString prefix = list->itemText(item).left(Between(random_, 1, 4));
            // An empty search string resets the view's search. Without it, these keys would be
            // appended to those of an earlier action, as the interval set in Begin is a minute
            // long.
            list->view()->keyboardSearch({});
            QTest::keyClicks(list, prefix);
            // A short prefix can fit several items, so the check asks for an item that begins with
            // it and not for the one drawn.
            Check(list->currentText().startsWith(prefix), "typing \"" + prefix.toStdString() +
                                                              "\" into a list picked \"" +
                                                              list->currentText().toStdString() + "\"");
        } else {
            // Opened, walked with the arrows, then taken with Enter or left with Esc.
            QTest::keyClick(list, OneIn(random_, 2) ? Qt::Key_F4 : Qt::Key_Down,
                            OneIn(random_, 2) ? Qt::AltModifier : Qt::NoModifier);
            if (!list->view()->isVisible()) return;  // Down alone moves the selection instead
            QAbstractItemView* popup = list->view();
            for (int press = Between(random_, 0, 12); press > 0; --press)
                QTest::keyClick(popup, OneIn(random_, 3) ? Qt::Key_Up : Qt::Key_Down);
            // Read before the closing key, while the popup still shows its highlight.
            const int highlighted = popup->currentIndex().row();
            const bool take = way == 2;
            QTest::keyClick(popup, take ? Qt::Key_Return : Qt::Key_Escape);
            Check(!popup->isVisible(), "the list's popup stayed open");
            ActivateAfterPopup();
            // For example, with item 3 selected and the highlight moved to 5, Enter must give 5
            // and Esc must give 3.
            Check(list->currentIndex() == (take ? highlighted : before), "the list shows another item than chosen");
        }
    }

    // Works out the right outcome first, presses the button in one of three ways, then compares
    // boxes, grid, summary, entry and focus with it. The forecast and the snapshot have to precede
    // the press, since both read the live window.
    void Calculate() {
        calculating_ = true;
        const Foreseen foreseen = Foresee(window_);
        const Shown before = WhatIsShown(window_);
        const int writesBefore = gridWrites_;
        // Cleared so that a press from an earlier action cannot stand in for this one; the
        // button's pressed signal sets it.
        focusAtPress_ = nullptr;
        // Drops boxes seen earlier, so that those taken after the press belong to it.
        watcher_.Take();
        const int way = Between(random_, 0, 2);
        // The note is written before the press, so the trail shows the forecast even if the press
        // brings the failure.
        Note(std::string("  by ") +
             (way == 0   ? "click"
              : way == 1 ? "Enter"
                         : "Space") +
             ", foreseen " +
             (foreseen.kind == Foreseen::Kind::Schedule ? std::to_string(foreseen.periods) + " rows"
                                                        : foreseen.message.toStdString()));
        if (way == 0) {
            QTest::mouseClick(ui_.calculateButton, Qt::LeftButton);
        } else {
            // Tabbed to, then pressed from the keyboard.
            ui_.calculateButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(ui_.calculateButton, way == 1 ? Qt::Key_Return : Qt::Key_Space);
        }
        // After a box has closed, the activation returns through the event loop. The focus is read
        // only after this wait, because an inactive window has no focus widget to compare.
        Check(QTest::qWaitForWindowActive(&window_, kEventTimeoutMs),
              "the window did not become active again; active: " + Name(QApplication::activeWindow()));
        QWidget* focusAfter = QApplication::focusWidget();
        const std::vector<SeenBox> boxes = watcher_.Take();
        const Shown after = WhatIsShown(window_);
        Check(focusAtPress_ != nullptr, "the press did not reach the button");

        if (foreseen.kind == Foreseen::Kind::Schedule) {
            ++outcomes_["schedule"];
            // The message is built even when the check holds, hence the guard around boxes[0].
            Check(boxes.empty(), "a box came up after an accepted entry: \"" +
                                     (boxes.empty() ? std::string() : boxes[0].text.toStdString()) + "\"");
            Check(gridWrites_ == writesBefore + 1, "the grid was not written once");
            Check(after.rows == foreseen.periods,
                  "the grid holds " + std::to_string(after.rows) + " rows, not " + std::to_string(foreseen.periods));
            Check(after.summary == foreseen.summary, "the summary is not the entry's");
            const QString periodsLine = ui_.totalPeriodsLine->text();
            // Ties the label to the rows actually in the grid, for example "Total Periods: 120" to
            // 120 rows, on top of the comparison with the core.
            Check(periodsLine == QStringLiteral("Total Periods: ") + QString::number(after.rows),
                  "\"" + periodsLine.toStdString() + "\" does not count the grid's rows");
            const QString payOff = ui_.payOffLine->text();
            // The date is the last column, so the final entry of the flat list is the last row's
            // date. value() gives an empty string for an index out of range, so an empty grid
            // fails the check instead of crashing.
            const QString lastDate = after.cells.value(after.cells.size() - 1);
            Check(payOff == QStringLiteral("Pay-off Date: ") + lastDate,
                  "\"" + payOff.toStdString() + "\" is not the last row's date \"" + lastDate.toStdString() + "\"");
            // This and the next check rely on the grid having five columns. With 120 rows there
            // are 600 cells: 0 to 4 are the first row, 595 to 599 the last.
            Check(after.cells.mid(0, 5) == foreseen.firstRow, "the first row is not the schedule's");
            Check(after.cells.mid(after.cells.size() - 5) == foreseen.lastRow, "the last row is not the schedule's");
            Check(after.edits == before.edits && after.lists == before.lists, "Calculate changed the entry");
            Check(focusAfter == focusAtPress_, "Calculate moved the focus");
            return;
        }

        ++outcomes_[foreseen.kind == Foreseen::Kind::Rejected ? "rejected" : "program error"];
        // With no box at all the loop below checks nothing, so it is this count that reports the
        // missing one.
        Check(boxes.size() == 1, std::to_string(boxes.size()) + " boxes came up instead of one");
        for (const SeenBox& box : boxes) {
            Check(box.isMessageBox && box.text == foreseen.message,
                  "the box says \"" + box.text.toStdString() + "\", not \"" + foreseen.message.toStdString() + "\"");
            Check(box.title == QStringLiteral("Quillaro") && box.buttons == 1, "the box is not the application's");
            Check(box.closedByKey, "Enter or Esc did not close the box");
        }
        Check(gridWrites_ == writesBefore, "a failed Calculate wrote to the grid");
        // Compares the complete snapshot: the previous schedule, its summary and the user's entry
        // all have to survive a failure.
        Check(after == before, "a failed Calculate changed what is shown");
        if (foreseen.kind == Foreseen::Kind::Rejected) {
            // A rejected field gets the focus with its text selected, ready to be typed over; a
            // Program Error names no field and must leave the focus where it was.
            Check(focusAfter == foreseen.failingEdit,
                  "the focus is in " + Name(focusAfter) + ", not in " + Name(foreseen.failingEdit));
            Check(foreseen.failingEdit->selectedText() == foreseen.failingEdit->text(),
                  "the failing field's text is not selected");
        } else {
            Check(focusAfter == focusAtPress_,
                  "Program Error moved the focus from " + Name(focusAtPress_) + " to " + Name(focusAfter));
        }
    }

    ScheduleGrid& Grid() { return *ui_.scheduleGrid; }

    // A cell that the grid shows now, by a point in its viewport.
    QPoint AnyShownCell() {
        // Up to eight random points are tried, as a point may lie beside the cells. The number of
        // draws thus depends on the viewport's layout, and a replay needs the same layout to stay
        // in step.
        QWidget* viewport = Grid().viewport();
        for (int attempt = 0; attempt < 8; ++attempt) {
            const QPoint point(Between(random_, 0, viewport->width() - 1), Between(random_, 0, viewport->height() - 1));
            if (Grid().indexAt(point).isValid()) return point;
        }
        // The fallback is the first column's cell in the topmost row shown.
        return Grid().visualRect(Grid().model()->index(Grid().rowAt(0), 0)).center();
    }

    void SelectCells() {
        QWidget* viewport = Grid().viewport();
        // 0 clicks a cell, 1 drags from one to another, 2 moves by keys, 3 selects all, 4 scrolls
        // without touching the selection.
        const int way = Between(random_, 0, 4);
        Note("  way " + std::to_string(way));
        if (way == 0) {
            QTest::mouseClick(viewport, Qt::LeftButton, OneIn(random_, 3) ? Qt::ShiftModifier : Qt::NoModifier,
                              AnyShownCell());
        } else if (way == 1) {
            const QPoint from = AnyShownCell();
            const QPoint to = AnyShownCell();
            // Mouse events go to the viewport, whose coordinates AnyShownCell uses; the grid
            // widget around it also includes headers and scroll bars.
            QTest::mousePress(viewport, Qt::LeftButton, {}, from);
            QTest::mouseMove(viewport, to);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        } else if (way == 2) {
            Grid().setFocus(Qt::TabFocusReason);
            static const Qt::Key kKeys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                                            Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
            for (int press = Between(random_, 1, 6); press > 0; --press) {
                // Shift comes half the time and Ctrl, independently, a quarter, so plain,
                // extending and combined moves all occur.
                Qt::KeyboardModifiers modifiers = OneIn(random_, 2) ? Qt::ShiftModifier : Qt::NoModifier;
                if (OneIn(random_, 4)) modifiers |= Qt::ControlModifier;
                QTest::keyClick(&Grid(), AnyOf(random_, kKeys), modifiers);
            }
        } else if (way == 3) {
            Grid().setFocus(Qt::TabFocusReason);
            QTest::keyClick(&Grid(), Qt::Key_A, Qt::ControlModifier);
            Check(Grid().selectionModel()->selectedIndexes().size() ==
                      Grid().model()->rowCount() * Grid().model()->columnCount(),
                  "Ctrl+A did not select every cell");
        } else {
            QScrollBar* bar = Grid().verticalScrollBar();
            // Scrolling matters to later actions, as it changes which cells AnyShownCell can hit.
            bar->setValue(Between(random_, bar->minimum(), bar->maximum()));
        }
    }

    // The selection as the clipboard must carry it: the bounding rectangle's
    // cells, tab-separated lines, the headings first when whole columns are in.
    QString ExpectedCopy() {
        const QModelIndexList selected = Grid().selectionModel()->selectedIndexes();
        if (selected.isEmpty()) return {};
        // Starting values beyond any real index, so the first selected cell sets all four bounds.
        int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
        for (const QModelIndex& index : selected) {
            top = std::min(top, index.row());
            bottom = std::max(bottom, index.row());
            left = std::min(left, index.column());
            right = std::max(right, index.column());
        }
        const QAbstractItemModel& cells = *Grid().model();
        QStringList lines;
        const auto line = [&](const std::function<QString(int)>& cell) {
            QStringList parts;
            for (int column = left; column <= right; ++column) parts << cell(column);
            lines << parts.join(QLatin1Char('\t'));
        };
        // Rows from first to last count as whole columns, even when a single column is selected;
        // the headings are then limited to the same columns as the cells. A grid with one row
        // qualifies with any selection.
        if (top == 0 && bottom == cells.rowCount() - 1)
            line([&](int column) { return cells.headerData(column, Qt::Horizontal).toString(); });
        // Cells inside the rectangle are included whether selected or not: with (2,1) and (4,3)
        // selected, rows 2 to 4 and columns 1 to 3 give three lines of three cells.
        for (int row = top; row <= bottom; ++row)
            line([&](int column) { return cells.index(row, column).data().toString(); });
        return lines.join(QLatin1Char('\n'));
    }

    // Works out the expectation from the selection as it is now, so it must run before anything
    // changes the selection after the copy. The argument is the text put on the clipboard
    // beforehand.
    void CheckCopied(const QString& untouched) {
        const QString expected = ExpectedCopy();
        const QString copied = QGuiApplication::clipboard()->text();
        // An empty expectation is ambiguous, since selected cells may hold empty texts;
        // hasSelection tells that case from a copy with nothing selected.
        if (expected.isEmpty() && !Grid().selectionModel()->hasSelection())
            Check(copied == untouched, "Copy with nothing selected changed the clipboard");
        else
            Check(copied == expected, "the clipboard holds \"" + copied.left(200).toStdString() + "\", not \"" +
                                          expected.left(200).toStdString() + "\"");
    }

    QString MarkClipboard() {
        // The action's number makes the mark differ from one action to the next, so a copy that
        // did nothing cannot pass by leaving an older result behind.
        const QString mark = QStringLiteral("before copy %1").arg(count_);
        QGuiApplication::clipboard()->setText(mark);
        return mark;
    }

    void CopyCells() {
        if (OneIn(random_, 2)) QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, AnyShownCell());
        Grid().setFocus(Qt::TabFocusReason);
        // One time in eight nothing is selected, to cover the promise that Copy then leaves the
        // clipboard alone.
        if (OneIn(random_, 8)) Grid().clearSelection();
        const QString mark = MarkClipboard();
        QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
        CheckCopied(mark);
    }

    QMenu* ContextMenu() { return Grid().findChild<QMenu*>(QStringLiteral("GridContextMenu")); }

    void UseContextMenu() {
        if (OneIn(random_, 2)) {
            // A right click, through the window as the platform delivers it.
            const QPoint inWindow = Grid().viewport()->mapTo(&window_, AnyShownCell());
            QTest::mouseClick(window_.windowHandle(), Qt::RightButton, {}, inWindow);
        } else {
            // The menu key: the offscreen platform makes no event of it, so
            // the walk delivers the one the desktop would.
            Grid().setFocus(Qt::TabFocusReason);
            QContextMenuEvent event(QContextMenuEvent::Keyboard, Grid().rect().center(),
                                    Grid().mapToGlobal(Grid().rect().center()));
            QApplication::sendEvent(&Grid(), &event);
        }
        QMenu* menu = ContextMenu();
        // The menu's existence is tested first, so the wait never follows a null pointer; the
        // steps after it need an open menu, hence the return.
        if (!Check(menu && QTest::qWaitFor([&] { return menu->isVisible(); }, kEventTimeoutMs),
                   "the context menu did not open"))
            return;
        // 0 leaves with Esc, 1 copies, 2 selects all, 3 clicks outside. With Copy disabled, 1 also
        // falls through to the click outside.
        const int way = Between(random_, 0, 3);
        Note("  way " + std::to_string(way));
        QAction* copy = nullptr;
        QAction* selectAll = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Copy")) copy = action;
            if (action->text() == QStringLiteral("Select All")) selectAll = action;
        }
        if (!Check(copy && selectAll, "the context menu lacks Copy or Select All")) return;
        // An equality, so it fails both ways: Copy enabled with nothing selected, and Copy
        // disabled with a selection.
        Check(copy->isEnabled() == Grid().selectionModel()->hasSelection(), "Copy is offered without a selection");
        if (way == 0) {
            QTest::keyClick(menu, Qt::Key_Escape);
        } else if (way == 1 && copy->isEnabled()) {
            const QString mark = MarkClipboard();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
            CheckCopied(mark);
        } else if (way == 2) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(selectAll).center());
            Check(Grid().selectionModel()->selectedIndexes().size() ==
                      Grid().model()->rowCount() * Grid().model()->columnCount(),
                  "Select All did not select every cell");
        } else {
            // A click on an empty corner of the window closes it; a corner
            // that the menu covers would press one of its items instead.
            const QPoint corners[] = {{window_.width() - 4, window_.height() - 4}, {window_.width() - 4, 4}, {4, 4}};
            // The menu is a window of its own with its geometry in screen coordinates, so the
            // corners are mapped to the screen for this test and used in window coordinates for
            // the click.
            const auto uncovered = std::find_if(std::begin(corners), std::end(corners), [&](const QPoint& corner) {
                return !menu->geometry().contains(window_.mapToGlobal(corner));
            });
            if (uncovered != std::end(corners))
                QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, *uncovered);
            else
                QTest::keyClick(menu, Qt::Key_Escape);
        }
        // Must come before the activation is sorted out, as a menu still open would keep it.
        Check(QTest::qWaitFor([&] { return !menu->isVisible(); }, kEventTimeoutMs), "the context menu stayed open");
        ActivateAfterPopup();
        // The shortcut works again once the menu has gone.
        Check(copy->isEnabled(), "Copy stayed disabled after the menu");
    }

    // The offscreen platform makes a popup the active window and, when the
    // popup closes other than by Esc, hands the activation back to no one;
    // a desktop never activates a popup, so the window stays active there.
    // (QWidget::isActiveWindow counts a popup's owner as active as long as
    // the popup is, shown or not.)
    void ActivateAfterPopup() {
        QApplication::processEvents();  // the platform's activation events come queued
        // Nothing to do on a platform, or after a closing, that left the window active.
        if (QApplication::activeWindow() == &window_) return;
        window_.activateWindow();
        Check(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window_; }, kEventTimeoutMs),
              "the window did not become active again");
    }

    void ChangeRegionalSettings() {
        // Step's ban applies here too: new regional settings must not touch a schedule already
        // shown; they take effect with the next Calculate.
        static const char* const kLocales[] = {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8", "en_GB.UTF-8"};
        ChangeRegionalSettingsTo(AnyOf(random_, kLocales));
    }

    // LC_ALL changed, and the change announced as the desktop announces it;
    // nullptr puts back what the process had.
    void ChangeRegionalSettingsTo(const char* locale) {
        if (locale) {
            Note(std::string("  to ") + locale);
            qputenv("LC_ALL", locale);
        } else if (hadLocale_) {
            qputenv("LC_ALL", savedLocale_);
        } else {
            qunsetenv("LC_ALL");
        }
        // sendEvent delivers at once, so the handlers have finished before the check below, and
        // the event may live on the stack.
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        // Compares the process's record with a fresh reading of the environment. Foresee formats
        // with that same record, so a stale one would put its forecasts in the wrong region.
        Check(ProcessLocaleFormats() == ReadLocaleFormatsFromEnvironment(), "the regional formats were not read again");
    }

    // Keeps the first failure, because later ones are often just its consequences. It does not
    // stop the action; callers that cannot go on use the returned value.
    bool Check(bool holds, const std::string& what) {
        if (!holds && failure_.empty()) failure_ = what;
        return holds;
    }

    void Note(const std::string& line) {
        recent_.push_back(std::to_string(count_) + " " + line);
        // An action writes at most two lines, its name and one detail, so 24 lines cover at least
        // the last twelve actions.
        if (recent_.size() > 24) recent_.pop_front();
    }

    static std::string Quoted(const QString& text) {
        std::string quoted = "\"";
        for (const char32_t codePoint : text.left(80).toUcs4()) {
            if (codePoint >= 0x20 && codePoint < 0x7f && codePoint != U'"' && codePoint != U'\\') {
                quoted += static_cast<char>(codePoint);
            } else {
                char digits[8];
                // to_chars adds no terminating zero, so the string is built from the range up to
                // end. Eight hexadecimal digits hold any 32-bit value.
                const auto end = std::to_chars(digits, digits + sizeof digits, std::uint32_t(codePoint), 16).ptr;
                quoted += "\\u{" + std::string(digits, end) + "}";
            }
        }
        return quoted + (text.size() > 80 ? "...\"" : "\"");
    }

    static std::string Name(const QWidget* widget) {
        return widget ? widget->objectName().toStdString() : std::string("(nothing)");
    }

    MainWindow& window_;
    const WindowControls ui_;
    Random random_;
    DialogWatcher watcher_;
    int count_ = 0;
    // Only differences are used, so it is not reset between actions.
    int gridWrites_ = 0;
    bool calculating_ = false;
    QWidget* focusAtPress_ = nullptr;
    std::string failure_;
    std::deque<std::string> recent_;
    std::map<std::string, int> counts_;
    std::map<std::string, int> outcomes_;
    QByteArray savedLocale_;
    bool hadLocale_ = false;
    int savedKeyboardInterval_ = 0;
};

// The offscreen platform says for every popup and box that it cannot raise
// a window or grab the keyboard; thousands of those lines would bury the
// walk's own. Every other message passes.
QtMessageHandler gPassOn = nullptr;
// Qt takes a plain function as its handler, which cannot capture anything; that is why the
// previous handler sits in a global.
void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    gPassOn(type, context, message);
}

// An unset variable and one that is not a whole decimal number, such as "10s", both give no value,
// so the caller's default applies without a warning.
std::optional<std::uint64_t> EnvironmentNumber(const char* name) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

TEST(RandomActions, KeepTheWindowsPromisesAfterEveryAction) {
    const std::uint64_t seed = EnvironmentNumber("QUILLARO_RANDOM_SEED").value_or(std::random_device{}());
    const std::uint64_t seconds = EnvironmentNumber("QUILLARO_RANDOM_SECONDS").value_or(10);
    const std::uint64_t maxActions = EnvironmentNumber("QUILLARO_RANDOM_ACTIONS").value_or(UINT64_MAX);
    // Printed and flushed before the walk starts, so the seed is known even if the run crashes or
    // hangs.
    std::cout << "random actions: seed " << seed << " (replay with QUILLARO_RANDOM_SEED=" << seed << ")" << std::endl;

    gPassOn = qInstallMessageHandler(DropOffscreenNotices);
    // A copy, since the walk's locale changes rewrite the process-wide record that other tests in
    // this program may use.
    const LocaleFormats savedFormats = ProcessLocaleFormats();
    MainWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));

    RandomWalk walk(window, seed);
    walk.Begin();
    QElapsedTimer clock;
    clock.start();
    bool held = true;
    // Both limits are looked at between actions, so a running action is finished even when the
    // time is up. A replay of a slow run may need more seconds to reach the same action.
    while (held && std::uint64_t(walk.Count()) < maxActions && std::uint64_t(clock.elapsed()) < seconds * 1000)
        held = walk.Step();
    // Before the formats are put back: Finish announces a locale change, which makes the process
    // read its formats again and would overwrite them.
    walk.Finish();
    ProcessLocaleFormats() = savedFormats;
    qInstallMessageHandler(gPassOn);

    std::cout << "random actions: " << walk.Count() << " actions in " << clock.elapsed() / 1000.0 << " s, seed " << seed
              << "\n  ";
    for (const auto& [name, count] : walk.Counts()) std::cout << name << " " << count << ", ";
    std::cout << "\n  Calculate gave: ";
    for (const auto& [name, count] : walk.Outcomes()) std::cout << name << " " << count << ", ";
    std::cout << std::endl;
    // Count is the number of the failing action, as the loop ends right there; given as
    // QUILLARO_RANDOM_ACTIONS, it makes a replay stop at the same place.
    EXPECT_TRUE(held) << "action " << walk.Count() << " of seed " << seed << ": " << walk.Failure()
                      << "\nthe last actions:\n"
                      << walk.RecentActions() << "replay with QUILLARO_RANDOM_SEED=" << seed;
    // Guards against a walk that passes without testing much. A very small time or action limit
    // can fail here although no promise was broken.
    EXPECT_TRUE(walk.Outcomes().count("schedule")) << "no Calculate succeeded: the walk proves little";
}

}  // namespace
}  // namespace quillaro
