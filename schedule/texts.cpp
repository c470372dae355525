#include "texts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <system_error>

namespace quillaro {
namespace {

constexpr int kSignificantDigits = 18;          // the form the cut decides on
constexpr int kMaxRetainedDigits = 8;           // significant digits shown
constexpr int kDecimals = 2;                    // decimals of a money text
constexpr int kLargestPlainExponent = 8;        // beyond: scientific form
constexpr std::string_view kMonthTextPattern = "mmm, yyyy";

// The currency layouts. '$' stands for the symbol, 'n' for the number part;
// '-', '(', ')' and ' ' are written as they are.
constexpr std::array<std::string_view, 4> kPositiveLayouts = {"$n", "n$", "$ n", "n $"};
constexpr std::array<std::string_view, 16> kNegativeLayouts = {
    "($n)", "-$n",  "$-n",  "$n-",  "(n$)",  "-n$",  "n-$",   "n$-",
    "-n $", "-$ n", "n $-", "$ n-", "$ -n",  "n- $", "($ n)", "(n $)"};

// The magnitude after the cut: Digits[0 .. Count) without trailing zeros,
// worth 0.Digits times ten to the power Exponent. Count 0 is zero.
struct CutMagnitude {
    char Digits[kSignificantDigits];
    int Count;
    int Exponent;
};

CutMagnitude CutToMoneyDigits(double magnitude) {
    CutMagnitude cut{};
    if (magnitude == 0) return cut;

    // d.ddddddddddddddddde±XX: the 18 significant digits, correctly rounded
    // from the exact double, without the locale.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                       kSignificantDigits - 1);
    cut.Digits[0] = text[0];
    std::copy(text + 2, text + 1 + kSignificantDigits, cut.Digits + 1);
    int decimalExponent = 0;
    const char* exponentText = text + 2 + kSignificantDigits;  // after the 'e'
    const bool negativeExponent = *exponentText == '-';
    std::from_chars(exponentText + 1, written.ptr, decimalExponent);
    if (negativeExponent) decimalExponent = -decimalExponent;
    cut.Exponent = decimalExponent + 1;

    const int retained = std::min(cut.Exponent + kDecimals, kMaxRetainedDigits);
    if (retained < 0) return CutMagnitude{};
    cut.Count = retained;
    if (cut.Digits[retained] >= '5') {
        int position = retained - 1;
        while (position >= 0 && cut.Digits[position] == '9') --position;
        if (position < 0) {
            cut.Digits[0] = '1';
            cut.Count = 1;
            ++cut.Exponent;
        } else {
            ++cut.Digits[position];
            cut.Count = position + 1;
        }
    }
    while (cut.Count > 0 && cut.Digits[cut.Count - 1] == '0') --cut.Count;
    if (cut.Count == 0) cut.Exponent = 0;
    return cut;
}

char DigitAt(const CutMagnitude& cut, int position) {
    return position >= 0 && position < cut.Count ? cut.Digits[position] : '0';
}

std::string ScientificText(const CutMagnitude& cut, bool negative, const LocaleFormats& formats) {
    std::string text;
    text.reserve(16);
    if (negative) text += '-';
    text += cut.Digits[0];
    if (cut.Count > 1) {
        text += formats.DecimalMark;
        text.append(cut.Digits + 1, cut.Digits + cut.Count);
    }
    text += 'E';
    const int shownExponent = cut.Exponent - 1;
    if (shownExponent < 10) text += '0';
    char exponentDigits[8];
    const auto written = std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, shownExponent);
    text.append(exponentDigits, written.ptr);
    return text;
}

// Integer part grouped in threes, the decimal mark and two decimals.
void AppendNumberPart(std::string& text, const CutMagnitude& cut, const LocaleFormats& formats) {
    if (cut.Exponent <= 0) {
        text += '0';
    } else {
        for (int position = 0; position < cut.Exponent; ++position) {
            if (position > 0 && (cut.Exponent - position) % 3 == 0) text += formats.GroupSeparator;
            text += DigitAt(cut, position);
        }
    }
    text += formats.DecimalMark;
    for (int decimal = 0; decimal < kDecimals; ++decimal) text += DigitAt(cut, cut.Exponent + decimal);
}

std::size_t NumberPartLength(const CutMagnitude& cut, const LocaleFormats& formats) {
    const int integerDigits = std::max(cut.Exponent, 1);
    const int separators = (integerDigits - 1) / 3;
    return static_cast<std::size_t>(integerDigits + kDecimals) +
           static_cast<std::size_t>(separators) * formats.GroupSeparator.size() + formats.DecimalMark.size();
}

std::string_view LayoutFor(bool negative, const LocaleFormats& formats) {
    if (negative) {
        const int layout = std::clamp(formats.NegativeCurrencyLayout, 0, 15);
        return kNegativeLayouts[static_cast<std::size_t>(layout)];
    }
    const int layout = std::clamp(formats.PositiveCurrencyLayout, 0, 3);
    return kPositiveLayouts[static_cast<std::size_t>(layout)];
}

void AppendPadded(std::string& text, int value, int width) {
    if (value < 0) {
        text += '-';
        value = -value;
    }
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = static_cast<int>(written.ptr - digits);
    if (length < width) text.append(static_cast<std::size_t>(width - length), '0');
    text.append(digits, written.ptr);
}

}  // namespace

std::string_view ScheduleColumnHeading(ScheduleColumn column) {
    switch (column) {
        case ScheduleColumn::Period: return "Period";
        case ScheduleColumn::InterestPaid: return "Interest Paid";
        case ScheduleColumn::PrincipalPaid: return "Principal Paid";
        case ScheduleColumn::RemainingBalance: return "Remaining Balance";
        case ScheduleColumn::PaymentDate: return "Payment Date";
    }
    throw std::invalid_argument("no such schedule column");
}

std::string FormatIntegerText(std::int32_t value) {
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, written.ptr);
}

std::string FormatMoneyText(double value, const LocaleFormats& formats) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";

    const CutMagnitude cut = CutToMoneyDigits(std::fabs(value));
    // The sign goes with the digits: what rounds to zero is not negative.
    const bool negative = std::signbit(value) && cut.Count > 0;
    if (cut.Exponent > kLargestPlainExponent) return ScientificText(cut, negative, formats);

    const std::string_view layout = LayoutFor(negative, formats);
    std::string text;
    text.reserve(layout.size() - 2 + formats.CurrencySymbol.size() + NumberPartLength(cut, formats));
    for (const char element : layout) {
        if (element == '$') {
            text += formats.CurrencySymbol;
        } else if (element == 'n') {
            AppendNumberPart(text, cut, formats);
        } else {
            text += element;
        }
    }
    return text;
}

std::string FormatDateText(std::string_view pattern, int year, int month, int day, const LocaleFormats& formats) {
    std::string text;
    text.reserve(pattern.size() + 8);
    std::size_t position = 0;
    while (position < pattern.size()) {
        const char element = pattern[position];
        std::size_t run = 1;
        while (position + run < pattern.size() && pattern[position + run] == element) ++run;
        const std::string_view letters = pattern.substr(position, run);
        if (element == 'm' && run == 3 && month >= 1 && month <= 12) {
            text += formats.MonthAbbreviations[static_cast<std::size_t>(month - 1)];
        } else if (element == 'm' && run <= 2) {
            AppendPadded(text, month, static_cast<int>(run));
        } else if (element == 'd' && run <= 2) {
            AppendPadded(text, day, static_cast<int>(run));
        } else if (element == 'y' && run == 4) {
            AppendPadded(text, year, 4);
        } else if (element == 'y' && run == 2) {
            AppendPadded(text, year % 100, 2);
        } else {
            text += letters;
        }
        position += run;
    }
    return text;
}

std::string FormatMonthText(ScheduleMonth month, LocaleFormats& formats) {
    formats.ShortDatePattern = kMonthTextPattern;
    return FormatDateText(formats.ShortDatePattern, month.Year, month.Month, 1, formats);
}

std::array<std::string, kScheduleColumnCount> ScheduleRowTexts(const ScheduleRow& row, LocaleFormats& formats) {
    return {FormatIntegerText(row.PeriodNumber), FormatMoneyText(row.InterestPart, formats),
            FormatMoneyText(row.PrincipalPart, formats), FormatMoneyText(row.RemainingBalance, formats),
            FormatMonthText(row.PaymentDate, formats)};
}

std::array<std::string, kScheduleSummaryLineCount> ScheduleSummaryTexts(const AmortizationSchedule& schedule,
                                                                         LocaleFormats& formats) {
    return {"Total Interest: " + FormatMoneyText(schedule.TotalInterest, formats),
            "Total Principal: " + FormatMoneyText(schedule.TotalPrincipal, formats),
            "Total Periods: " + FormatIntegerText(schedule.TotalPeriods),
            "Payment Per Period: " + FormatMoneyText(schedule.PaymentPerPeriod, formats),
            "Loan Start: " + FormatMonthText(schedule.LoanStart, formats),
            "Pay-off Date: " + FormatMonthText(schedule.PayOffDate, formats)};
}

}  // namespace quillaro
