/*
 * Turns the core's English texts into text in the user's language. The lookups for single labels,
 * headings and messages go through Translated, and Labelled builds on it to join a label to its
 * value. CorePatternText translates a whole pattern first and only then puts in the arguments, so
 * values never reach the catalogue.
 */
#include "core_texts.hpp"

#include <QCoreApplication>
#include <string>

#include "report_figures.hpp"
#include "texts.hpp"
#include "utf8_text.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

namespace {

// The translation context of the core's texts; translations/core_texts.js
// lists them for the catalogue tools.
constexpr char kContext[] = "CoreTexts";

// A string_view need not end in a null, which translate() requires, hence the copy. With no
// translation found, translate() gives the English back.
QString Translated(std::string_view english) {
    const std::string key(english);
    return QCoreApplication::translate(kContext, key.c_str());
}

// The two-argument arg() fills both places at once, so a "%1" inside the label or the value is not
// filled in turn.
QString Labelled(std::string_view label, const QString& value) {
    return QCoreApplication::translate(kContext, "%1: %2").arg(Translated(label), value);
}

}  // namespace

QString ColumnHeadingText(ScheduleColumn column) {
    return Translated(ScheduleColumnHeading(column));
}

QString YearlyColumnHeadingText(YearlyColumn column) {
    return Translated(YearlyColumnHeading(column));
}

QString CoreMessageText(std::string_view message) {
    return Translated(message);
}

QString EntryCaptionText(EntryItem item) {
    return QCoreApplication::translate(kContext, "%1:").arg(Translated(EntryItemLabel(item)));
}

QString PeriodicityText(std::int32_t paymentsPerYear) {
    return Translated(PeriodicityName(paymentsPerYear));
}

QString EntryLineText(EntryItem item, const QString& value) {
    return Labelled(EntryItemLabel(item), value);
}

QString ChartLegendText(ChartLegendItem item) {
    return Translated(ChartLegendLabel(item));
}

QString CoreText(std::string_view english) {
    return Translated(english);
}

QString CorePatternText(std::string_view pattern, const std::vector<std::string>& arguments) {
    // Filled in one pass, so that an argument holding "%2" stays as it is.
    const QString translated = Translated(pattern);
    QString text;
    // Only one digit is read after "%": with one argument "5", "%10" gives "50". A "%3" with two
    // arguments, a "%0" or a "%" at the end is copied unchanged.
    for (qsizetype at = 0; at < translated.size(); ++at) {
        const QChar next = at + 1 < translated.size() ? translated[at + 1] : QChar();
        const int number = next.digitValue();
        if (translated[at] == QLatin1Char('%') && number >= 1 && static_cast<std::size_t>(number) <= arguments.size()) {
            text += FromUtf8(arguments[static_cast<std::size_t>(number - 1)]);
            ++at;
        } else {
            text += translated[at];
        }
    }
    return text;
}

QString LabelledLineText(std::string_view label, const QString& value) {
    return Labelled(label, value);
}

QString SummaryLineText(SummaryItem item, std::string_view value) {
    return Labelled(SummaryItemLabel(item), FromUtf8(value));
}

}  // namespace quillaro
