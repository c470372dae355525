#include "core_texts.hpp"

#include <QCoreApplication>
#include <string>

#include "texts.hpp"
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
    //: Summary caption; the total interest amount follows. Keep the blank at the end.
    QT_TRANSLATE_NOOP("CoreTexts", "Total Interest: "),
    //: Summary caption; the total principal amount follows. Keep the blank at the end.
    QT_TRANSLATE_NOOP("CoreTexts", "Total Principal: "),
    //: Summary caption; the number of payments follows. Keep the blank at the end.
    QT_TRANSLATE_NOOP("CoreTexts", "Total Periods: "),
    //: Summary caption; the amount of each payment follows. Keep the blank at the end.
    QT_TRANSLATE_NOOP("CoreTexts", "Payment Per Period: "),
    //: Summary caption; the month of the first payment follows ("Jan, 2024"). Keep the blank at the end.
    QT_TRANSLATE_NOOP("CoreTexts", "Loan Start: "),
    //: Summary caption; the month of the last payment follows ("Dec, 2033"). Keep the blank at the end.
    QT_TRANSLATE_NOOP("CoreTexts", "Pay-off Date: "),
};

QString Translated(std::string_view english) {
    const std::string key(english);
    return QCoreApplication::translate(kContext, key.c_str());
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

QString SummaryLineText(std::size_t line, std::string_view text) {
    const auto& captions = kScheduleSummaryPrefixes;
    if (line >= captions.size() || !text.starts_with(captions[line])) return FromUtf8(text);
    return Translated(captions[line]) + FromUtf8(text.substr(captions[line].size()));
}

}  // namespace quillaro
