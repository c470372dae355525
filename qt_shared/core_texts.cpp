#include "core_texts.hpp"

#include <QCoreApplication>
#include <string>

namespace quillaro {

namespace {

// The translation context of the core's texts. They are listed here for the
// catalogue tools, which find only texts marked in the window's sources.
constexpr char kContext[] = "CoreTexts";
[[maybe_unused]] constexpr const char* kCatalogueEntries[] = {
    QT_TRANSLATE_NOOP("CoreTexts", "Period"),
    QT_TRANSLATE_NOOP("CoreTexts", "Interest Paid"),
    QT_TRANSLATE_NOOP("CoreTexts", "Principal Paid"),
    QT_TRANSLATE_NOOP("CoreTexts", "Remaining Balance"),
    QT_TRANSLATE_NOOP("CoreTexts", "Payment Date"),
    QT_TRANSLATE_NOOP("CoreTexts", "Loan amount is not valid."),
    QT_TRANSLATE_NOOP("CoreTexts", "Loan length is not valid."),
    QT_TRANSLATE_NOOP("CoreTexts", "Annual interest is not valid."),
};

QString Translated(std::string_view english) {
    const std::string key(english);
    return QCoreApplication::translate(kContext, key.c_str());
}

}  // namespace

QString ColumnHeadingText(ScheduleColumn column) {
    return Translated(ScheduleColumnHeading(column));
}

QString CoreMessageText(std::string_view message) {
    return Translated(message);
}

}  // namespace quillaro
