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

QString Translated(std::string_view english) {
    const std::string key(english);
    return QCoreApplication::translate(kContext, key.c_str());
}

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

QString SummaryLineText(SummaryItem item, std::string_view value) {
    return Labelled(SummaryItemLabel(item), FromUtf8(value));
}

}  // namespace quillaro
