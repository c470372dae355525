// The program in the user's language: its catalogues are built into it, and
// the language is the first of the user's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as QLocale::system().uiLanguages() reads them) that a
// catalogue exists for; English where none does.
#pragma once

class QCoreApplication;

namespace quillaro {

// Installs the catalogues on the application object, before any window
// exists: the English plural forms first, then the user's language, and Qt's
// own catalogue of that language for its dialogs where the system has one.
// Once per process.
void InstallTranslations(QCoreApplication& application);

}  // namespace quillaro
