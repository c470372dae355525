// The window in each of its languages, as a user of that language meets it:
// every kind of text read back from the widgets, a rejected entry's message
// and where the focus then goes, the report's first page, and Qt's own file
// dialog. ctest runs this program once per language, with LANGUAGE and LC_ALL
// set, and once under a language without a catalogue, which must give the
// English window unchanged.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "event_wait.hpp"
#include "main_window.hpp"
#include "plan_dialog.hpp"
#include "modal.hpp"
#include "named_case.hpp"
#include "schedule_export.hpp"
#include "test_language.hpp"
#include "window_fixture.hpp"

using quillaro::testing_support::kEventTimeoutMs;

namespace quillaro {
namespace {

using testing_support::ExpectedLanguage;
using testing_support::WhenMessageBoxShows;

// What a user of each language reads: written out here, not taken from the
// catalogues, so that a wrong or missing entry shows.
struct LanguageTexts {
    // The key that Expected() compares with ExpectedLanguage(), whole and case-sensitive, so
    // Brazilian Portuguese has to be spelt "pt_BR" here.
    const char* language;
    const char* group;
    // Compared character by character with the label, so the space after the colon belongs to the
    // text, and French has one before the colon too.
    const char* amountLabel;
    const char* yearsSign;
    const char* calculate;
    const char* close;
    const char* monthly;
    const char* january;
    // The abbreviation is "Jan" in both English and German, so January alone could not tell those
    // two windows apart. May, "May" against "Mai", does.
    const char* may;
    const char* amountName;  // the amount edit's name for screen readers
    const char* scheduleName;
    // Ends in a space, since the summary line is this caption with the amount put straight behind
    // it.
    const char* paymentCaption;
    // In column order. The window test compares them one by one with the grid's model, and the
    // report test joins them with single spaces into the heading line of the PDF.
    const char* headings[kScheduleColumnCount];
    // In the menu's own order, without its separators. The export tests pick commands by position,
    // 2 for saving and 3 for the PDF, so a command added before these moves both indexes.
    const char* menu[7];
    // Indexed by Rejection::message, so the order here and the numbers in kRejections have to
    // change together.
    const char* rejections[3];  // amount, length, interest
    const char* programError;
    const char* reportTitle;
    const char* reportLength;   // the report's entry line for ten years
    const char* firstFooter;    // the first page's footer, up to the page count
    // Holds the "&" that marks the shortcut letter, because QLabel::text() gives the text back
    // with its marker.
    const char* fileNameLabel;  // in Qt's own file dialog
    const char* whatIfTitle;
    const char* termCaption;    // the lender's plan's term
    const char* rateRefusal;    // the plan's reason for the rate "x"
};

// Entries are filled by position: a field added to LanguageTexts needs its text at the same place
// in each language, or every later text slides into the wrong field. English stands first because
// Expected() falls back on the first entry.
const LanguageTexts kLanguages[] = {
    {"en",
     "Loan Parameters",
     "Loan amount: ",
     "years",
     "Calculate",
     "Close",
     "Monthly",
     "Jan",
     "May",
     "Loan amount",
     "Schedule",
     "Payment Per Period: ",
     {"Period", "Interest Paid", "Principal Paid", "Remaining Balance", "Payment Date"},
     {"Copy", "Select All", "Save As…", "Export PDF…", "Print…", "Yearly Totals…", "What If…"},
     {"Loan amount is not valid.", "Loan length is not valid.", "Annual interest is not valid."},
     "Program Error",
     "Amortization schedule",
     "Loan length: 10 years",
     "Page 1 of",
     "File &name:",
     "What If",
     "Term:",
     "The rate must be a percent from 0 to 100 with at most four decimals, not 'x'."},
    {"de",
     "Kreditdaten",
     "Kreditbetrag: ",
     "Jahre",
     "Berechnen",
     "Schließen",
     "Monatlich",
     "Jan",
     "Mai",
     "Kreditbetrag",
     "Tilgungsplan",
     "Rate je Periode: ",
     {"Periode", "Zinsen", "Tilgung", "Restschuld", "Zahlungsdatum"},
     {"Kopieren", "Alles auswählen", "Speichern unter…", "Als PDF exportieren…", "Drucken…", "Jahressummen…", "Was wäre, wenn…"},
     {"Der Kreditbetrag ist ungültig.", "Die Laufzeit ist ungültig.", "Der Jahreszins ist ungültig."},
     "Programmfehler",
     "Tilgungsplan",
     "Laufzeit: 10 Jahre",
     "Seite 1 von",
     "Datei&name:",
     "Was wäre, wenn",
     "Laufzeit:",
     "Der Zins muss ein Prozentsatz von 0 bis 100 mit höchstens vier Nachkommastellen sein, nicht 'x'."},
    {"fr",
     "Paramètres du prêt",
     "Montant : ",
     "ans",
     "Calculer",
     "Fermer",
     "Mensuelle",
     "janv.",
     "mai",
     "Montant",
     "Tableau d'amortissement",
     "Échéance : ",
     {"Période", "Intérêts", "Capital remboursé", "Capital restant dû", "Date de paiement"},
     {"Copier", "Tout sélectionner", "Enregistrer sous…", "Exporter en PDF…", "Imprimer…", "Totaux annuels…", "Et si…"},
     {"Le montant du prêt n'est pas valide.", "La durée du prêt n'est pas valide.", "Le taux annuel n'est pas valide."},
     "Erreur du programme",
     "Tableau d'amortissement",
     "Durée : 10 ans",
     "Page 1 sur",
     "&Nom de fichier :",
     "Et si",
     "Durée :",
     "Le taux doit être un pourcentage de 0 à 100 avec au plus quatre décimales, et non 'x'."},
    {"es",
     "Datos del préstamo",
     "Importe: ",
     "años",
     "Calcular",
     "Cerrar",
     "Mensual",
     "ene",
     "may",
     "Importe",
     "Cuadro de amortización",
     "Cuota por periodo: ",
     {"Periodo", "Intereses", "Amortización", "Saldo pendiente", "Fecha de pago"},
     {"Copiar", "Seleccionar todo", "Guardar como…", "Exportar a PDF…", "Imprimir…", "Totales anuales…", "¿Y si…?"},
     {"El importe del préstamo no es válido.", "El plazo del préstamo no es válido.", "El interés anual no es válido."},
     "Error del programa",
     "Cuadro de amortización",
     "Plazo: 10 años",
     "Página 1 de",
     "&Nombre de fichero:",
     "¿Y si?",
     "Plazo:",
     "El tipo debe ser un porcentaje de 0 a 100 con cuatro decimales como máximo, no 'x'."},
    {"it",
     "Dati del prestito",
     "Importo: ",
     "anni",
     "Calcola",
     "Chiudi",
     "Mensile",
     "gen",
     "mag",
     "Importo",
     "Piano di ammortamento",
     "Rata per periodo: ",
     {"Periodo", "Interessi", "Quota capitale", "Debito residuo", "Data pagamento"},
     {"Copia", "Seleziona tutto", "Salva con nome…", "Esporta in PDF…", "Stampa…", "Totali annuali…", "E se…"},
     {"L'importo del prestito non è valido.", "La durata del prestito non è valida.", "Il tasso annuo non è valido."},
     "Errore del programma",
     "Piano di ammortamento",
     "Durata: 10 anni",
     "Pagina 1 di",
     "&Nome del file:",
     "E se",
     "Durata:",
     "Il tasso deve essere una percentuale da 0 a 100 con al massimo quattro decimali, non 'x'."},
    {"nl",
     "Leninggegevens",
     "Leenbedrag: ",
     "jaar",
     "Berekenen",
     "Sluiten",
     "Maandelijks",
     "jan",
     "mei",
     "Leenbedrag",
     "Aflossingsschema",
     "Termijnbedrag: ",
     {"Periode", "Rente", "Aflossing", "Restschuld", "Betaaldatum"},
     {"Kopiëren", "Alles selecteren", "Opslaan als…", "Exporteren als PDF…", "Afdrukken…", "Jaartotalen…", "Wat als…"},
     {"Het leenbedrag is ongeldig.", "De looptijd is ongeldig.", "De jaarrente is ongeldig."},
     "Programmafout",
     "Aflossingsschema",
     "Looptijd: 10 jaar",
     "Pagina 1 van",
     "Bestands&naam:",
     "Wat als",
     "Looptijd:",
     "De rente moet een percentage van 0 tot 100 zijn met ten hoogste vier decimalen, niet 'x'."},
    {"pl",
     "Parametry kredytu",
     "Kwota kredytu: ",
     "lat",
     "Oblicz",
     "Zamknij",
     "Miesięczna",
     "sty",
     "maj",
     "Kwota kredytu",
     "Harmonogram spłat",
     "Rata za okres: ",
     {"Okres", "Odsetki", "Kapitał", "Do spłaty", "Data płatności"},
     {"Kopiuj", "Zaznacz wszystko", "Zapisz jako…", "Eksportuj do PDF…", "Drukuj…", "Sumy roczne…", "Co jeśli…"},
     {"Kwota kredytu jest nieprawidłowa.", "Okres kredytu jest nieprawidłowy.",
      "Oprocentowanie roczne jest nieprawidłowe."},
     "Błąd programu",
     "Harmonogram spłat",
     "Okres: 10 lat",
     "Strona 1 z",
     "Nazwa &pliku:",
     "Co jeśli",
     "Okres kredytu:",
     "Oprocentowanie musi być procentem od 0 do 100 z najwyżej czterema miejscami po przecinku, a nie 'x'."},
    {"pt_BR",
     "Dados do empréstimo",
     "Valor: ",
     "anos",
     "Calcular",
     "Fechar",
     "Mensal",
     "jan",
     "mai",
     "Valor",
     "Tabela de amortização",
     "Valor da parcela: ",
     {"Período", "Juros", "Amortização", "Saldo devedor", "Vencimento"},
     {"Copiar", "Selecionar tudo", "Salvar como…", "Exportar PDF…", "Imprimir…", "Totais anuais…", "E se…"},
     {"O valor do empréstimo não é válido.", "O prazo do empréstimo não é válido.",
      "A taxa de juros anual não é válida."},
     "Erro do programa",
     "Tabela de amortização",
     "Prazo: 10 anos",
     "Página 1 de",
     "&Nome do arquivo:",
     "E se",
     "Prazo:",
     "A taxa deve ser uma porcentagem de 0 a 100 com no máximo quatro casas decimais, não 'x'."},
};

// Walks the table until the language matches. For a language without an entry the test is marked
// as failed but goes on with the English texts, so that callers still get a valid reference.
const LanguageTexts& Expected() {
    for (const LanguageTexts& texts : kLanguages)
        if (ExpectedLanguage() == QLatin1String(texts.language)) return texts;
    // The non-fatal kind of failure, as the fatal macros return without a value and cannot stand
    // in a function that returns a reference.
    ADD_FAILURE() << "no expected texts for " << ExpectedLanguage().toStdString();
    return kLanguages[0];
}

// The expected texts are UTF-8 literals. Read as Latin-1, the "ß" of "Schließen" would turn into
// two characters and no comparison with the widget's text could succeed.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Adds the reading of the grid's menu to a window that the base fixture provides, along with the
// window's controls in ui. The tests below differ in what they read back, and each takes its
// expected texts from Expected().
class TranslatedWindow : public testing_support::ActiveWindow {
protected:
    // Reads the texts from the menu object without opening it. Without a menu the list is empty,
    // so the caller's comparison fails and prints the missing texts instead of following a null
    // pointer.
    QStringList MenuTexts() {
        QStringList texts;
        const auto* menu = ui.scheduleGrid->findChild<QMenu*>(QStringLiteral("GridContextMenu"));
        if (menu == nullptr) return texts;
        // Separators are actions too, with no text to translate. Left in, they would shift the
        // list against LanguageTexts::menu.
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text();
        return texts;
    }
};

// Each text comes from the live widget, not from a translation call, so a text that is in a
// catalogue but not applied to its control fails here as well.
TEST_F(TranslatedWindow, ShowsItsLabelsButtonsListsHeadingsAndMenuInTheLanguage) {
    const LanguageTexts& expected = Expected();
    EXPECT_EQ(ui.loanGroup->title(), Text(expected.group));
    EXPECT_EQ(ui.amountLabel->text(), Text(expected.amountLabel));
    EXPECT_EQ(ui.yearsSignLabel->text(), Text(expected.yearsSign));
    EXPECT_EQ(ui.calculateButton->text(), Text(expected.calculate));
    EXPECT_EQ(ui.closeButton->text(), Text(expected.close));
    EXPECT_EQ(ui.periodicityList->itemText(0), Text(expected.monthly));
    EXPECT_EQ(ui.startMonthList->itemText(0), Text(expected.january));
    // Items count from 0, so index 4 is the fifth month.
    EXPECT_EQ(ui.startMonthList->itemText(4), Text(expected.may));
    for (int column = 0; column < kScheduleColumnCount; ++column)
        EXPECT_EQ(ui.scheduleGrid->model()->headerData(column, Qt::Horizontal).toString(),
                  Text(expected.headings[column]));
    // The menu is compared as one list, so a missing, added or moved command fails as well as a
    // wrong text.
    QStringList menu;
    for (const char* item : expected.menu) menu << Text(item);
    EXPECT_EQ(MenuTexts(), menu);
}

TEST_F(TranslatedWindow, NamesItsControlsForScreenReadersInTheLanguage) {
    const LanguageTexts& expected = Expected();
    EXPECT_EQ(ui.amountEdit->accessibleName(), Text(expected.amountName));
    // The unit stands in a label of its own beside the edit. As the edit's description it also
    // reaches a user who cannot see that label.
    EXPECT_EQ(ui.lengthEdit->accessibleDescription(), Text(expected.yearsSign));
    EXPECT_EQ(ui.scheduleGrid->accessibleName(), Text(expected.scheduleName));
}

// The caption is the language's; the amount stays in the regional format.
TEST_F(TranslatedWindow, SummaryLineHasTheCaptionOfTheLanguageBeforeTheSameAmount) {
    // Calculates with the entries the window starts with: 150000 over 10 years at 7 percent, paid
    // monthly, which comes to 1,741.63 a period.
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    EXPECT_EQ(ui.paymentLine->text(), Text(Expected().paymentCaption) + QStringLiteral("$1,741.63"));
}

// Leaves the window after a calculation under the run's own regional
// settings, for the README and for eyes: quillaro-window-<language>.png.
TEST_F(TranslatedWindow, ScreenshotAfterACalculationIsSaved) {
    // Has to be a named object: it lives to the end of the test, so that both the calculation and
    // the picture fall inside its scope.
    const testing_support::ScopedRegionalSettings region(qgetenv("LC_ALL").constData());
    // The start lists begin at today's month and year. A fixed January 2024 keeps the dates in the
    // picture the same from one run to the next.
    Pick(ui.startMonthList, Text(Expected().january));
    Pick(ui.startYearList, QStringLiteral("2024"));
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    // Ten years of monthly payments make 10 × 12 = 120 rows. The check is fatal, so a window
    // without its schedule is not saved as the picture.
    ASSERT_EQ(ui.scheduleGrid->model()->rowCount(), 120);
    const QPixmap shot = window.grab();
    // The folder is a string literal from the build, joined to the file name by the preprocessor's
    // neighbour rule. LANGUAGE fills the %1 and so keeps the runs from writing over one another's
    // picture.
    const QString path =
        QStringLiteral(QUILLARO_SCREENSHOT_FOLDER "/quillaro-window-%1.png").arg(qEnvironmentVariable("LANGUAGE"));
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
}

// One set of typed entries of which a single one is bad, with the message and the focus that must
// follow from it.
struct Rejection {
    const char* name;
    const char* amount;
    const char* length;
    const char* interest;
    int message;  // index into LanguageTexts::rejections
    // The object name of the edit that must hold the focus once the message is gone.
    const char* focused;
};

// TranslatedWindow is already a test fixture, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second testing::Test base.
class RejectedEntry : public TranslatedWindow, public testing::WithParamInterface<Rejection> {};

// Types all three entries, presses the calculate button, lets the handler note the message, and
// then looks at where the user is left: in the faulty field, with its text selected and ready to
// be typed over.
TEST_P(RejectedEntry, ShowsTheMessageInTheLanguageAndPutsTheFocusOnTheField) {
    const Rejection& entry = GetParam();
    // The good entries are typed as well as the bad one, so each case states its full input and
    // does not lean on the window's defaults.
    for (auto [edit, text] : {std::pair{ui.amountEdit, entry.amount}, std::pair{ui.lengthEdit, entry.length},
                              std::pair{ui.interestEdit, entry.interest}}) {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    QString message;
    // Has to be set up before the click, because the message box appears while the click is still
    // being handled. The handler copies the text while the box is there to be read; the comparison
    // comes afterwards.
    const auto box = WhenMessageBoxShows([&](QMessageBox& shown) { message = shown.text(); }, Qt::Key_Return);
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    ASSERT_TRUE(box->shown);
    EXPECT_EQ(message, Text(Expected().rejections[entry.message]));
    // The window becomes active again only some events after the box closes, and until then the
    // application may report no focus widget at all.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QLatin1String(entry.focused));
    const auto* edit = qobject_cast<const QLineEdit*>(focus);
    ASSERT_NE(edit, nullptr);
    // Selected text equal to the whole text means that the next key replaces the rejected entry.
    EXPECT_EQ(edit->selectedText(), edit->text());
}

// The lender's plan speaks the language too: its title, its captions and
// the plan's reasons.
TEST_F(TranslatedWindow, WhatIfDialogSpeaksTheLanguage) {
    // The action is found by name and triggered directly, so this test does not depend on the menu
    // or on its translated texts.
    auto* open = window.findChild<QAction*>(QStringLiteral("WhatIfAction"));
    ASSERT_NE(open, nullptr);
    open->trigger();
    // Looked up right after trigger() has returned, so the action has to open the dialog and come
    // back, not wait until it is closed.
    auto* dialog = window.findChild<PlanDialog*>(QStringLiteral("PlanDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kEventTimeoutMs));
    EXPECT_EQ(dialog->windowTitle(), Text(Expected().whatIfTitle));
    auto* term = dialog->findChild<QLineEdit*>(QStringLiteral("PlanYears"));
    ASSERT_NE(term, nullptr);
    // The caption is found as the label whose buddy is the term edit, so the label needs no name
    // of its own. Comparing lists demands exactly one such label: none and two both fail.
    QStringList captions;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == term) captions << label->text();
    EXPECT_EQ(captions, QStringList{Text(Expected().termCaption)});

    auto* rate = dialog->findChild<QLineEdit*>(QStringLiteral("PlanRate"));
    ASSERT_NE(rate, nullptr);
    rate->setFocus(Qt::TabFocusReason);
    // The typed "x" must replace the whole rate, because the refusal quotes the entry: text left
    // in the edit would appear inside the quotes.
    rate->selectAll();
    QTest::keyClicks(rate, QStringLiteral("x"));
    QString message;
    const auto box = WhenMessageBoxShows([&](QMessageBox& shown) { message = shown.text(); }, Qt::Key_Return);
    auto* calculate = dialog->findChild<QPushButton*>(QStringLiteral("PlanCalculate"));
    ASSERT_NE(calculate, nullptr);
    QTest::mouseClick(calculate, Qt::LeftButton);
    // Unlike the window's own entry check, the flag is waited for here: the event loop keeps
    // running until the plan's refusal is shown or the time is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->shown; }, kEventTimeoutMs));
    EXPECT_EQ(message, Text(Expected().rateRefusal));
    // Closes the dialog before the fixture takes down the window that it belongs to.
    dialog->done(0);
}

// Tabbing into an edit selects its text, so each text replaces the default.
const Rejection kRejections[] = {
    {"Amount", "abc", "10", "7", 0, "EditAmount"},
    {"Length", "150000", "101", "7", 1, "EditLength"},
    {"Interest", "150000", "10", "x", 2, "EditInterest"},
};

// The name of each case becomes the end of the test's name, as in Fields/RejectedEntry with
// /Amount last. GoogleTest takes only letters, digits and underscores there, and each name once.
INSTANTIATE_TEST_SUITE_P(Fields, RejectedEntry, testing::ValuesIn(kRejections),
                         [](const testing::TestParamInfo<Rejection>& info) { return std::string(info.param.name); });

// Zero is a readable number, and the window answers it with the general program error, not with
// the interest message at rejections[2].
TEST_F(TranslatedWindow, ZeroRateShowsProgramErrorInTheLanguage) {
    ui.interestEdit->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the default 7, so that the entry becomes "0" and not "70" or "07".
    QTest::keyClick(ui.interestEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ui.interestEdit, QStringLiteral("0"));
    QString message;
    const auto box = WhenMessageBoxShows([&](QMessageBox& shown) { message = shown.text(); });
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    ASSERT_TRUE(box->shown);
    EXPECT_EQ(message, Text(Expected().programError));
}

// The export commands with the file dialog answered by the test.
class TranslatedExport : public TranslatedWindow {
protected:
    // Runs after the window is up. The name chooser is kept last, once nothing in here can fail
    // any more.
    void SetUp() override {
        TranslatedWindow::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // asked for before going on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(folder.isValid());
        savedChooser_ = FileNameChooser();
    }

    // The chooser is shared by the whole program. Put back here, it cannot carry a test's lambda,
    // which refers to that test's local path, into the next test.
    void TearDown() override {
        FileNameChooser() = savedChooser_;
        TranslatedWindow::TearDown();
    }

    // A right click on the grid, then a click on the menu's item.
    void ClickMenuItem(const QString& text) {
        // Takes the user's road to a command, from cell to menu to item, so it also proves that
        // the item can be reached. The item is found by its translated text.
        ScheduleGrid& grid = *ui.scheduleGrid;
        const QPoint cell = grid.visualRect(grid.model()->index(0, 0)).center();
        // Sent to the native window and not to the grid, because Qt derives the context menu
        // request from a right press that arrives by the window system's road. The cell's centre
        // is in viewport coordinates and has to be mapped to the window first.
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, grid.viewport()->mapTo(&window, cell));
        auto* menu = grid.findChild<QMenu*>(QStringLiteral("GridContextMenu"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, kEventTimeoutMs));
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                // actionGeometry() is in the menu's own coordinates, which is what a click on the
                // menu expects.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        // An open popup would keep taking the mouse and the keys, so it is hidden before the
        // failure. FAIL() returns from this method only; a caller that goes on has to check for
        // itself.
        menu->hide();
        FAIL() << "no menu item " << text.toStdString();
    }

    // A new folder for each test, removed with its files when the fixture is destroyed.
    QTemporaryDir folder;

private:
    SaveFileNameChooser savedChooser_;
};

// Exports through the menu, turns page 1 back into text with the pdftotext program and searches
// that text. It thus checks what can be read in the finished file, not what was handed to the
// printer code.
TEST_F(TranslatedExport, ReportsFirstPageHoldsTheTitleEntryHeadingsAndFooterInTheLanguage) {
    const LanguageTexts& expected = Expected();
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // Answers the question for a file name without a dialog. The lambda refers to the local path,
    // which is still there while the menu command runs.
    FileNameChooser() = [&](QWidget*, const QString&, const QString&, const QString&) { return path; };
    ClickMenuItem(Text(expected.menu[3]));
    // Without this, a menu item that was not found would show up again as a puzzling pdftotext
    // error about a missing file.
    if (HasFatalFailure()) return;

    QProcess pdftotext;
    // The layout option keeps the cells of a table row on one line, which the heading check below
    // needs. The other options limit the output to page 1 and send it to standard output.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                     QStringLiteral("1"), path, QStringLiteral("-")});
    // Also false when the program could not be started, so a machine without pdftotext fails here.
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    QStringList lines;
    // simplified() turns the padding between columns into single spaces. Blank lines go, and with
    // them the form feed that ends a page, which counts as white space; otherwise last() would not
    // be the footer.
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), Text(expected.reportTitle));
    const QString page = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(Text(expected.reportLength))) << page.toStdString();
    // The caption is trimmed and one space added by hand, to match the single spaces that
    // simplified() leaves.
    EXPECT_TRUE(page.contains(Text(expected.paymentCaption).trimmed() + QStringLiteral(" $1,741.63")))
        << page.toStdString();
    QStringList headings;
    for (const char* heading : expected.headings) headings << Text(heading);
    // contains() on the list compares whole lines, so the five headings must stand alone on their
    // line and in column order.
    EXPECT_TRUE(lines.contains(headings.join(QLatin1Char(' ')))) << page.toStdString();
    // The page count after "Page 1 of " is left open. The space keeps the expected text from
    // ending inside a word.
    EXPECT_TRUE(lines.last().startsWith(Text(expected.firstFooter) + QLatin1Char(' '))) << lines.last().toStdString();
}

// Qt's own dialogs follow the window's language, through Qt's catalogues.
TEST_F(TranslatedExport, FileDialogSpeaksTheLanguage) {
    QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    QString label;
    // No chooser is put in place here, so the command opens the real file dialog. The handler
    // reads the label and rejects the dialog, which ends the command without a file name. Without
    // the label the text stays empty and the comparison fails.
    const auto dialog = testing_support::WhenDialogShows<QFileDialog>([&](QFileDialog& shown) {
        if (const auto* name = shown.findChild<QLabel*>(QStringLiteral("fileNameLabel"))) label = name->text();
        shown.reject();
    });
    ClickMenuItem(Text(Expected().menu[2]));
    // The flag tells a dialog that did not open from one that opened with the wrong text.
    ASSERT_TRUE(*dialog);
    EXPECT_EQ(label, Text(Expected().fileNameLabel));
}

}  // namespace
}  // namespace quillaro
