#include "core_texts.hpp"

#include <QCoreApplication>
#include <string>

#include "report_figures.hpp"
#include "texts.hpp"
#include "utf8_text.hpp"
#include "yearly_totals.hpp"

namespace quillaro {

namespace {

// The translation context of the core's texts. They are listed here for the
// catalogue tools, which find only texts marked in the Qt sources.
constexpr char kContext[] = "CoreTexts";
[[maybe_unused]] constexpr const char* kCatalogueEntries[] = {
    QT_TRANSLATE_NOOP("CoreTexts", "Period"),
    QT_TRANSLATE_NOOP("CoreTexts", "Interest Paid"),
    QT_TRANSLATE_NOOP("CoreTexts", "Principal Paid"),
    QT_TRANSLATE_NOOP("CoreTexts", "Remaining Balance"),
    QT_TRANSLATE_NOOP("CoreTexts", "Payment Date"),
    //: Yearly totals heading: the calendar year of the row.
    QT_TRANSLATE_NOOP("CoreTexts", "Year"),
    //: Yearly totals heading: how many payments fall in the year.
    QT_TRANSLATE_NOOP("CoreTexts", "Payments"),
    //: Yearly totals heading: the balance that remains after the year's last payment.
    QT_TRANSLATE_NOOP("CoreTexts", "Balance at Year End"),
    QT_TRANSLATE_NOOP("CoreTexts", "Loan amount is not valid."),
    QT_TRANSLATE_NOOP("CoreTexts", "Loan length is not valid."),
    QT_TRANSLATE_NOOP("CoreTexts", "Annual interest is not valid."),
    //: Entry label: the amount borrowed. Short: it stands beside its field in the window.
    QT_TRANSLATE_NOOP("CoreTexts", "Loan amount"),
    //: Entry label: the loan's length in whole years. Short: it stands beside its field in the window.
    QT_TRANSLATE_NOOP("CoreTexts", "Loan length"),
    //: Entry label: the annual rate in percent. Short: it stands beside its field in the window.
    QT_TRANSLATE_NOOP("CoreTexts", "Annual interest"),
    //: Entry label: monthly or annual payments. Short: it stands beside its list in the window.
    QT_TRANSLATE_NOOP("CoreTexts", "Pay periodicity"),
    //: Entry and summary label: the month of the first payment ("Jan, 2024"). Short: it stands beside its lists in the window.
    QT_TRANSLATE_NOOP("CoreTexts", "Loan Start"),
    //: Pay periodicity: one payment a month.
    QT_TRANSLATE_NOOP("CoreTexts", "Monthly"),
    //: Pay periodicity: one payment a year.
    QT_TRANSLATE_NOOP("CoreTexts", "Annually"),
    //: Summary label; the total interest amount follows.
    QT_TRANSLATE_NOOP("CoreTexts", "Total Interest"),
    //: Summary label; the total principal amount follows.
    QT_TRANSLATE_NOOP("CoreTexts", "Total Principal"),
    //: Summary label; the number of payments follows.
    QT_TRANSLATE_NOOP("CoreTexts", "Total Periods"),
    //: Summary label; the amount of each payment follows.
    QT_TRANSLATE_NOOP("CoreTexts", "Payment Per Period"),
    //: Summary label; the month of the last payment follows ("Dec, 2033").
    QT_TRANSLATE_NOOP("CoreTexts", "Pay-off Date"),
    //: The chart's legend: the shade of the balance that remains after each payment.
    QT_TRANSLATE_NOOP("CoreTexts", "Remaining balance"),
    //: The chart's legend: the shade of each payment's principal part.
    QT_TRANSLATE_NOOP("CoreTexts", "Principal of each payment"),
    //: The chart's legend: the shade of each payment's interest part.
    QT_TRANSLATE_NOOP("CoreTexts", "Interest of each payment"),
    //: A label (%1) and its value (%2) on one line, such as "Total Interest: $1.00".
    QT_TRANSLATE_NOOP("CoreTexts", "%1: %2"),
    //: An entry label (%1) beside its field, such as "Loan length:".
    QT_TRANSLATE_NOOP("CoreTexts", "%1:"),
};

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
