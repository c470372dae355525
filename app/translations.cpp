#include "translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quillaro {

namespace {

// Where the build puts the compiled catalogues among the resources.
constexpr char kCatalogueFolder[] = ":/i18n";

}  // namespace

void InstallTranslations(QCoreApplication& application) {
    // The texts are English in the sources; English's catalogue holds only
    // the plural forms ("1 year", "10 years"), and stands behind every
    // language, so that a language without a catalogue still reads them.
    auto* english = new QTranslator(&application);
    if (english->load(QStringLiteral("quillaro_en"), QString::fromLatin1(kCatalogueFolder)))
        QCoreApplication::installTranslator(english);

    auto* own = new QTranslator(&application);
    if (!own->load(QLocale::system(), QStringLiteral("quillaro"), QStringLiteral("_"),
                   QString::fromLatin1(kCatalogueFolder))) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);

    // Qt's dialogs (file, print) and the edits' menus in the same language,
    // not in whichever of the user's languages Qt happens to have.
    auto* toolkit = new QTranslator(&application);
    if (toolkit->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
}

}  // namespace quillaro
