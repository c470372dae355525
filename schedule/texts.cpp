#include "texts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "bit_cast.hpp"
#include "calendar.hpp"
#include "exact_scientific.hpp"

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
    char Digits[kMaxRetainedDigits + 1];
    int Count;
    int Exponent;
};

CutMagnitude CutToMoneyDigits(double magnitude) {
    CutMagnitude cut{};
    if (magnitude == 0) return cut;

    // d.ddddddddddddddddde±XX: the 18 significant digits, correctly rounded
    // from the exact double, without the locale.
    char text[32];
    const char* const written = ScientificChars(text, text + sizeof text, magnitude, kSignificantDigits - 1);
    // Only the digits up to the first dropped one take part in the cut.
    cut.Digits[0] = text[0];
    for (int position = 1; position <= kMaxRetainedDigits; ++position) cut.Digits[position] = text[position + 1];
    const char* exponentSign = text + 1 + kSignificantDigits + 1;  // after the 'e'
    int decimalExponent = 0;
    for (const char* digit = exponentSign + 1; digit < written; ++digit)
        decimalExponent = decimalExponent * 10 + (*digit - '0');
    if (*exponentSign == '-') decimalExponent = -decimalExponent;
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

// The cents of a magnitude from 2^-10 to below 999,999, the range of an
// ordinary schedule's figures, where the cut keeps exactly two decimals:
// what the cut gives is the 18-digit form times 100 rounded half up, and
// that form lies within 0.5e-10 of the exact magnitude times 100 there. So
// the exact value, in 64-bit integers, decides unless it lies that close
// to a half cent; then (never in practice) nothing is returned and the
// digits decide as for any other magnitude.
constexpr double kDirectCentsFrom = 0x1p-10;
constexpr double kDirectCentsBelow = 999999;

// How close to a half cent, in units of 2^-shift of a cent, the digits
// decide instead: 2^shift / 10^10 + 1 for each shift, without a 64-bit
// division per text.
constexpr auto kHalfCentTolerance = [] {
    std::array<std::uint64_t, 64> tolerance{};
    for (std::size_t shift = 0; shift < tolerance.size(); ++shift)
        tolerance[shift] = (std::uint64_t{1} << shift) / 10'000'000'000u + 1;
    return tolerance;
}();

std::optional<std::uint64_t> CentsDirectly(double magnitude) {
    if (!(magnitude >= kDirectCentsFrom && magnitude < kDirectCentsBelow)) return std::nullopt;
    constexpr int kFractionBits = 52;
    constexpr int kExponentBias = 1023;
    const auto bits = BitCast<std::uint64_t>(magnitude);
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << kFractionBits) - 1)) | std::uint64_t{1} << kFractionBits;
    // magnitude = significand / 2^shift, and shift runs from 33 to 62 here.
    const int shift = kExponentBias + kFractionBits - static_cast<int>(bits >> kFractionBits);
    const std::uint64_t hundredfold = significand * 100;  // below 2^60
    const std::uint64_t whole = hundredfold >> shift;
    const std::uint64_t rest = hundredfold & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t tolerance = kHalfCentTolerance[shift];
    const std::uint64_t distance = rest > half ? rest - half : half - rest;
    if (distance <= tolerance) return std::nullopt;
    return whole + (rest > half ? 1 : 0);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The number part of a whole number of cents (below 10^8): the integer
// part grouped in threes, the decimal mark and the two decimals.
struct CentsNumber {
    char Digits[8];  // the integer part's digits, at the end
    int DigitCount;
    unsigned Decimals;

    // In 32 bits: a 64-bit division by a constant is a call where the
    // target has no 64-bit multiply-high.
    explicit CentsNumber(std::uint64_t cents)
        : Digits{}, DigitCount(0), Decimals(static_cast<std::uint32_t>(cents) % 100) {
        auto integer = static_cast<std::uint32_t>(cents) / 100;
        char* start = Digits + sizeof Digits;
        while (integer >= 100) {
            start -= 2;
            std::memcpy(start, kDigitPairs + 2 * (integer % 100), 2);
            integer /= 100;
        }
        if (integer >= 10) {
            start -= 2;
            std::memcpy(start, kDigitPairs + 2 * integer, 2);
        } else {
            *--start = static_cast<char>('0' + integer);
        }
        DigitCount = static_cast<int>(Digits + sizeof Digits - start);
    }

    std::size_t Length(const LocaleFormats& formats) const {
        return static_cast<std::size_t>(DigitCount + kDecimals) +
               static_cast<std::size_t>((DigitCount - 1) / 3) * formats.GroupSeparator.size() +
               formats.DecimalMark.size();
    }
};

char* Copy(char* out, std::string_view text) {
    if (text.size() == 1) {  // the usual separator: spare the call
        *out = text[0];
        return out + 1;
    }
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* WriteCentsNumber(char* out, const CentsNumber& number, const LocaleFormats& formats) {
    // A group at a time: the first of one to three digits, then threes.
    const char* digit = number.Digits + sizeof number.Digits - number.DigitCount;
    const int group = (number.DigitCount - 1) % 3 + 1;
    for (int position = 0; position < group; ++position) *out++ = *digit++;
    for (int left = number.DigitCount - group; left > 0; left -= 3) {
        out = Copy(out, formats.GroupSeparator);
        std::memcpy(out, digit, 3);
        out += 3;
        digit += 3;
    }
    out = Copy(out, formats.DecimalMark);
    std::memcpy(out, kDigitPairs + 2 * number.Decimals, 2);
    return out + 2;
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

std::size_t NumberPartLength(const CutMagnitude& cut, const LocaleFormats& formats) {
    const int integerDigits = std::max(cut.Exponent, 1);
    const int separators = (integerDigits - 1) / 3;
    return static_cast<std::size_t>(integerDigits + kDecimals) +
           static_cast<std::size_t>(separators) * formats.GroupSeparator.size() + formats.DecimalMark.size();
}


// Integer part grouped in threes, the decimal mark and two decimals, written
// at out (NumberPartLength bytes); returns the end.
char* WriteNumberPart(char* out, const CutMagnitude& cut, const LocaleFormats& formats) {
    if (cut.Exponent <= 0) {
        *out++ = '0';
    } else {
        for (int position = 0; position < cut.Exponent; ++position) {
            if (position > 0 && (cut.Exponent - position) % 3 == 0) out = Copy(out, formats.GroupSeparator);
            *out++ = DigitAt(cut, position);
        }
    }
    out = Copy(out, formats.DecimalMark);
    for (int decimal = 0; decimal < kDecimals; ++decimal) *out++ = DigitAt(cut, cut.Exponent + decimal);
    return out;
}

std::string_view LayoutFor(bool negative, const LocaleFormats& formats) {
    if (negative) {
        const int layout = std::clamp(formats.NegativeCurrencyLayout, 0, 15);
        return kNegativeLayouts[static_cast<std::size_t>(layout)];
    }
    const int layout = std::clamp(formats.PositiveCurrencyLayout, 0, 3);
    return kPositiveLayouts[static_cast<std::size_t>(layout)];
}

void AppendPadded(std::string& text, int number, int width) {
    if (number < 0) text += '-';
    unsigned value = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    char digits[16];
    char* const end = digits + sizeof digits;
    char* start = end;
    do {
        *--start = static_cast<char>('0' + value % 10u);
        value /= 10u;
    } while (value > 0);
    while (end - start < width) *--start = '0';
    text.append(start, end);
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
    char digits[kIntegerTextRoom];
    return std::string(digits, WriteIntegerText(digits, value));
}
ScheduleCellTexts ScheduleColumnHeadings() {
    ScheduleCellTexts headings;
    for (int column = 0; column < kScheduleColumnCount; ++column)
        headings[static_cast<std::size_t>(column)] = ScheduleColumnHeading(static_cast<ScheduleColumn>(column));
    return headings;
}

std::string_view EntryItemLabel(EntryItem item) {
    switch (item) {
        case EntryItem::Amount:
            return "Loan amount";
        case EntryItem::Length:
            return "Loan length";
        case EntryItem::Interest:
            return "Annual interest";
        case EntryItem::Periodicity:
            return "Pay periodicity";
        case EntryItem::Start:
            return "Loan Start";
    }
    throw std::invalid_argument("no such entry item");
}

std::string_view SummaryItemLabel(SummaryItem item) {
    switch (item) {
        case SummaryItem::TotalInterest:
            return "Total Interest";
        case SummaryItem::TotalPrincipal:
            return "Total Principal";
        case SummaryItem::TotalPeriods:
            return "Total Periods";
        case SummaryItem::PaymentPerPeriod:
            return "Payment Per Period";
        case SummaryItem::LoanStart:
            return EntryItemLabel(EntryItem::Start);
        case SummaryItem::PayOffDate:
            return "Pay-off Date";
    }
    throw std::invalid_argument("no such summary item");
}

std::string LabelledText(std::string_view label, std::string_view value) {
    constexpr std::string_view kBetween = ": ";
    std::string text;
    text.reserve(label.size() + kBetween.size() + value.size());
    text += label;
    text += kBetween;
    text += value;
    return text;
}

std::string_view PeriodicityName(std::int32_t paymentsPerYear) {
    return paymentsPerYear == 1 ? "Annually" : "Monthly";
}


namespace {

// The money text in the currency layout, written at out.
template <class NumberWriter>
char* WriteLaidOut(char* out, std::string_view layout, const LocaleFormats& formats, const NumberWriter& writeNumber) {
    for (const char element : layout) {
        if (element == '$') {
            out = Copy(out, formats.CurrencySymbol);
        } else if (element == 'n') {
            out = writeNumber(out);
        } else {
            *out++ = element;
        }
    }
    return out;
}

// The money text in the currency layout, sized once and written in place:
// this runs three times per row.
template <class NumberWriter>
std::string LaidOutMoneyText(bool negative, std::size_t numberLength, const LocaleFormats& formats,
                             const NumberWriter& writeNumber) {
    const std::string_view layout = LayoutFor(negative, formats);
    std::size_t length = 0;
    for (const char element : layout)
        length += element == '$' ? formats.CurrencySymbol.size() : element == 'n' ? numberLength : 1;
    std::string text(length, '\0');
    WriteLaidOut(text.data(), layout, formats, writeNumber);
    return text;
}

// A money text, made by one of two hands: whole(text) for a text with
// nothing to lay out (not a number, an infinity, the scientific form), or
// laidOut(negative, number part's length, its writer).
template <class Whole, class LaidOut>
auto ComposeMoneyText(double value, const LocaleFormats& formats, const Whole& whole, const LaidOut& laidOut) {
    if (std::isnan(value)) return whole("NAN");
    if (std::isinf(value)) return whole(value > 0 ? "INF" : "-INF");

    const double magnitude = std::fabs(value);
    if (const std::optional<std::uint64_t> cents = CentsDirectly(magnitude)) {
        const CentsNumber number(*cents);
        // The sign goes with the digits: what rounds to zero is not negative.
        return laidOut(std::signbit(value) && *cents > 0, number.Length(formats),
                       [&](char* out) { return WriteCentsNumber(out, number, formats); });
    }

    const CutMagnitude cut = CutToMoneyDigits(magnitude);
    const bool negative = std::signbit(value) && cut.Count > 0;
    if (cut.Exponent > kLargestPlainExponent) return whole(ScientificText(cut, negative, formats));
    return laidOut(negative, NumberPartLength(cut, formats),
                   [&](char* out) { return WriteNumberPart(out, cut, formats); });
}

}  // namespace

std::string FormatMoneyText(double value, const LocaleFormats& formats) {
    return ComposeMoneyText(
        value, formats, [](std::string_view text) { return std::string(text); },
        [&](bool negative, std::size_t numberLength, const auto& writeNumber) {
            return LaidOutMoneyText(negative, numberLength, formats, writeNumber);
        });
}

std::size_t MoneyTextRoom(const LocaleFormats& formats) {
    // The layout's punctuation (three at most) and the symbol around the
    // longer of the number part (eight digits, two separators, the mark, two
    // decimals) and the scientific form ("-1" "." "2345678" "E308").
    constexpr std::size_t kLayoutMarks = 3;
    constexpr std::size_t kPlainDigits = kLargestPlainExponent + kDecimals;
    constexpr std::size_t kScientificChars = 2 + (kMaxRetainedDigits - 1) + 4;
    const std::size_t plain = kPlainDigits + 2 * formats.GroupSeparator.size();
    return kLayoutMarks + formats.CurrencySymbol.size() + formats.DecimalMark.size() +
           std::max(plain, kScientificChars);
}

char* WriteMoneyText(char* out, double value, const LocaleFormats& formats) {
    return ComposeMoneyText(
        value, formats, [out](std::string_view text) { return Copy(out, text); },
        [&](bool negative, std::size_t, const auto& writeNumber) {
            return WriteLaidOut(out, LayoutFor(negative, formats), formats, writeNumber);
        });
}

char* WriteIntegerText(char* out, std::int32_t value) {
    return std::to_chars(out, out + kIntegerTextRoom, value).ptr;
}

std::string FormatCentsText(std::int64_t cents, const LocaleFormats& formats) {
    const bool negative = cents < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    // Every digit, where CentsNumber holds the eight digits of the schedule's texts.
    char digits[24];
    char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, magnitude / 100).ptr;
    const int integerDigits = static_cast<int>(digitsEnd - digits);
    const auto decimals = static_cast<unsigned>(magnitude % 100);
    const std::size_t numberLength = static_cast<std::size_t>(integerDigits + kDecimals) +
                                     static_cast<std::size_t>((integerDigits - 1) / 3) * formats.GroupSeparator.size() +
                                     formats.DecimalMark.size();
    return LaidOutMoneyText(negative, numberLength, formats, [&](char* out) {
        for (int position = 0; position < integerDigits; ++position) {
            if (position > 0 && (integerDigits - position) % 3 == 0) out = Copy(out, formats.GroupSeparator);
            *out++ = digits[position];
        }
        out = Copy(out, formats.DecimalMark);
        std::memcpy(out, kDigitPairs + 2 * decimals, 2);
        return out + 2;
    });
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
        if (element == 'm' && run == 3 && month >= 1 && month <= kMonthsPerYear) {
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
    if (formats.ShortDatePattern != kMonthTextPattern) formats.ShortDatePattern = kMonthTextPattern;
    return MonthText(month, formats);
}

std::string MonthText(ScheduleMonth month, const LocaleFormats& formats) {
    if (month.Month < 1 || month.Month > kMonthsPerYear)
        return FormatDateText(kMonthTextPattern, month.Year, month.Month, 1, formats);
    std::string text(MonthTextRoom(month, formats), '\0');
    text.resize(static_cast<std::size_t>(WriteMonthText(text.data(), month, formats) - text.data()));
    return text;
}

std::size_t MonthTextRoom(ScheduleMonth month, const LocaleFormats& formats) {
    // The name (or "mmm" for a month outside the year), ", " and a year of
    // up to five digits.
    constexpr std::size_t kAfterName = 2 + 5;
    if (month.Month < 1 || month.Month > kMonthsPerYear) return 3 + kAfterName;
    return formats.MonthAbbreviations[month.Month - 1u].size() + kAfterName;
}

char* WriteMonthText(char* out, ScheduleMonth month, const LocaleFormats& formats) {
    if (month.Month < 1 || month.Month > kMonthsPerYear) return Copy(out, MonthText(month, formats));
    // What "mmm, yyyy" gives, without reading the pattern again for every row.
    out = Copy(out, formats.MonthAbbreviations[month.Month - 1u]);
    *out++ = ',';
    *out++ = ' ';
    unsigned year = month.Year;
    if (year >= 10000) *out++ = static_cast<char>('0' + year / 10000), year %= 10000;
    std::memcpy(out, kDigitPairs + 2 * (year / 100), 2);
    std::memcpy(out + 2, kDigitPairs + 2 * (year % 100), 2);
    return out + 4;
}

std::string FormatYearMonth(int year, int month) {
    std::string text;
    text.reserve(8);
    AppendPadded(text, year, 4);
    text += '-';
    AppendPadded(text, month, 2);
    return text;
}

std::size_t ScheduleRowRoom(const ScheduleRow& row, const LocaleFormats& formats) {
    return kIntegerTextRoom + 3 * MoneyTextRoom(formats) + MonthTextRoom(row.PaymentDate, formats);
}

char* WriteScheduleRowCells(char* out, const ScheduleRow& row, const LocaleFormats& formats,
                            std::array<const char*, kScheduleColumnCount>& ends) {
    out = WriteIntegerText(out, row.PeriodNumber);
    ends[0] = out;
    out = WriteMoneyText(out, row.InterestPart, formats);
    ends[1] = out;
    out = WriteMoneyText(out, row.PrincipalPart, formats);
    ends[2] = out;
    out = WriteMoneyText(out, row.RemainingBalance, formats);
    ends[3] = out;
    out = WriteMonthText(out, row.PaymentDate, formats);
    ends[4] = out;
    return out;
}

ScheduleCellTexts ScheduleRowTexts(const ScheduleRow& row, const LocaleFormats& formats) {
    // Written on the stack, or in a block of its own for formats with long texts.
    char stack[256];
    std::string block;
    const std::size_t room = ScheduleRowRoom(row, formats);
    char* start = stack;
    if (room > sizeof stack) {
        block.resize(room);
        start = block.data();
    }
    std::array<const char*, kScheduleColumnCount> ends{};
    WriteScheduleRowCells(start, row, formats, ends);
    ScheduleCellTexts cells;
    const char* from = start;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        cells[column].assign(from, ends[column]);
        from = ends[column];
    }
    return cells;
}

std::array<std::string, kScheduleSummaryLineCount> ScheduleSummaryValueTexts(const AmortizationSchedule& schedule,
                                                                             const LocaleFormats& formats) {
    return {FormatMoneyText(schedule.TotalInterest, formats), FormatMoneyText(schedule.TotalPrincipal, formats),
            FormatIntegerText(schedule.TotalPeriods),         FormatMoneyText(schedule.PaymentPerPeriod, formats),
            MonthText(schedule.LoanStart, formats),           MonthText(schedule.PayOffDate, formats)};
}

std::array<std::string, kScheduleSummaryLineCount> ScheduleSummaryLines(
    const std::array<std::string, kScheduleSummaryLineCount>& values) {
    std::array<std::string, kScheduleSummaryLineCount> lines;
    for (std::size_t line = 0; line < lines.size(); ++line)
        lines[line] = LabelledText(SummaryItemLabel(static_cast<SummaryItem>(line)), values[line]);
    return lines;
}

std::array<std::string, kScheduleSummaryLineCount> ScheduleSummaryTexts(const AmortizationSchedule& schedule,
                                                                         const LocaleFormats& formats) {
    return ScheduleSummaryLines(ScheduleSummaryValueTexts(schedule, formats));
}

ScheduleTexts MakeScheduleTexts(const AmortizationSchedule& schedule, const LocaleFormats& formats) {
    ScheduleTexts texts;
    texts.Rows.reserve(schedule.Rows.size());
    for (const ScheduleRow& row : schedule.Rows) texts.Rows.push_back(ScheduleRowTexts(row, formats));
    texts.SummaryValues = ScheduleSummaryValueTexts(schedule, formats);
    return texts;
}

}  // namespace quillaro
