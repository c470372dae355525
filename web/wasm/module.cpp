// The core's entry points for JavaScript: one call runs one request (validate,
// calculate, the CSV, the report's figures, a money text) from a block of
// 32-bit words that the caller writes into the module's memory, and leaves
// its answer in one result that the caller reads before the next call.
//
// A lender's plan takes the same block: its amount, term and rate in the
// entry's first texts, its first payment's month ("YYYY-MM") in the fourth,
// its extra and one-off payments written as the command line's options are,
// and its choices in words of their own; its answer is the plan's JSON, what a
// page shows of it (PlanReport), or its CSV.
//
// The answer is a list of doubles and the UTF-8 texts one after another, with
// where each text ends counted in UTF-16 units, so that JavaScript decodes
// them all at once and cuts each from the whole only when it is read.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bit_cast.hpp"
#include "calendar.hpp"
#include "computation.hpp"
#include "entry.hpp"
#include "floating_point.hpp"
#include "locale_formats.hpp"
#include "plan.hpp"
#include "plan_report.hpp"
#include "plan_texts.hpp"
#include "report_figures.hpp"
#include "shown_schedule.hpp"
#include "texts.hpp"
#include "utf8.hpp"
#include "writers.hpp"
#include "yearly_totals.hpp"

namespace quillaro::web {
namespace {

enum class Operation : std::int32_t {
    Validate = 0,
    Calculate = 1,
    Csv = 2,
    ReportFigures = 3,
    MoneyText = 4,
    Labels = 5,
    ReadMonth = 6,      // the "YYYY-MM" in the month text: its year and month, or Rejected
    MonthText = 7,      // the year in the value's double, the month in the start month's word: "YYYY-MM"
    ScheduleTexts = 8,  // the rows' cells, which Calculate leaves out: made only when a caller reads them
    Plan = 9,           // a lender's plan: its JSON document, or the member it refused
    PlanReport = 10,    // the plan's texts, beside those of the same loan without its extras, and its chart
    PlanCsv = 11,       // the plan as quillaro-schedule --plan --csv writes it, and its file's name
    SummaryTexts = 12,  // the schedule's other texts, which Calculate leaves out too: its summary and its years
    // The plan's grammars for a front's fields: the term from its years and
    // months texts, and the fields of a term, extra or one-off payment text;
    // Rejected for a text not of its form.
    PlanTerm = 13,      // the years' and months' texts: the term's text, and 1 where the months are at fault
    ReadPlanTerm = 14,  // the term text: its years and months
    ReadPlanExtra = 15, // the extra's text: its amount, first and last months ("" where absent)
    ReadPlanLump = 16   // the one-off payment's text: its amount and month
};

enum class Status : std::int32_t {
    Done = 0,
    Rejected = 1,         // a field of the entry; its index and message follow
    NoSchedule = 2,       // an ArithmeticFailure; its kind follows
    OutOfCalendar = 3,    // a month outside the years 1 to 9999
    Failed = 4,           // anything else; the text holds what() of the failure
    MalformedRequest = 5  // the caller's mistake: a request this module does not know
};

// The request's words, in order. Each text is a (pointer, byte count) pair.
enum Word : int {
    kOperation,
    kPeriodIndex,
    kStartMonthIndex,
    kPositiveSymbolPrecedes,
    kPositiveSeparatedBySpace,
    kNegativeSymbolPrecedes,
    kNegativeSeparatedBySpace,
    kNegativeSignPosition,
    kMoneyValueLow,  // the double of a money text (or a month's year), as two words
    kMoneyValueHigh,
    kPlanPaymentsPerYear,
    kPlanCompoundingPerYear,  // 0: as the payments
    kPlanRounding,            // a PaymentRounding
    kPlanAfter,               // an AfterExtra
    kPlanHasExtra,            // 1: the extra's text holds the recurring extra
    kFirstText
};
enum Text : int {
    kAmountText,
    kMonthText = kAmountText,  // ReadMonth's text; it takes no entry
    kPlanFieldText = kAmountText,  // the text that the plan's readers split
    kPlanYearsText = kAmountText,  // PlanTerm's two fields
    kLengthText,
    kPlanMonthsText = kLengthText,
    kInterestText,
    kStartYearText,
    kTermText = kLengthText,  // the plan's
    kRateText = kInterestText,
    kFirstPaymentText = kStartYearText,
    kExtraText,  // AMOUNT[@YYYY-MM[..YYYY-MM]]
    kLumpsText,  // each AMOUNT@YYYY-MM followed by a NUL
    kDecimalMark,
    kGroupSeparator,
    kCurrencySymbol,
    kFirstMonthName,
    kTextCount = kFirstMonthName + 12
};

// The longest text of a request, in bytes of UTF-8: far beyond any entry
// (an amount of a million digits), far within the module's memory even
// with every text that long.
constexpr int kMostTextBytes = 1 << 24;

// A rejected field beyond the core's three: the entry's start year.
constexpr int kStartYearField = static_cast<int>(LoanField::Interest) + 1;

// How many doubles each part of an answer takes.
constexpr int kTermsNumbers = 6;         // amount, years, rate, payments a year, start month and year
constexpr int kScheduleHeadNumbers = 9;  // payment, two totals, periods, two months, the number of years
constexpr int kRowNumbers = 6;           // period, interest, principal, balance, month
constexpr int kYearNumbers = 5;          // year, payments, interest, principal, balance at its end
constexpr int kPeriodicityCount = static_cast<int>(PeriodsPerYear.size());  // the entry's PeriodIndex

// The layout above as JSON, which the package reads once at load: the one
// description of this boundary, so that no number of it is written twice.
std::string LayoutJson() {
    std::string json = "{";
    const auto member = [&json](std::string_view name, int value, bool last = false) {
        json += '"';
        json += name;
        json += "\":";
        json += FormatIntegerText(value);
        if (!last) json += ',';
    };
    json += "\"operations\":{";
    member("validate", static_cast<int>(Operation::Validate));
    member("calculate", static_cast<int>(Operation::Calculate));
    member("csv", static_cast<int>(Operation::Csv));
    member("reportFigures", static_cast<int>(Operation::ReportFigures));
    member("moneyText", static_cast<int>(Operation::MoneyText));
    member("labels", static_cast<int>(Operation::Labels));
    member("readMonth", static_cast<int>(Operation::ReadMonth));
    member("monthText", static_cast<int>(Operation::MonthText));
    member("scheduleTexts", static_cast<int>(Operation::ScheduleTexts));
    member("plan", static_cast<int>(Operation::Plan));
    member("planReport", static_cast<int>(Operation::PlanReport));
    member("planCsv", static_cast<int>(Operation::PlanCsv));
    member("summaryTexts", static_cast<int>(Operation::SummaryTexts));
    member("planTerm", static_cast<int>(Operation::PlanTerm));
    member("readPlanTerm", static_cast<int>(Operation::ReadPlanTerm));
    member("readPlanExtra", static_cast<int>(Operation::ReadPlanExtra));
    member("readPlanLump", static_cast<int>(Operation::ReadPlanLump), true);
    json += "},\"statuses\":{";
    member("done", static_cast<int>(Status::Done));
    member("rejected", static_cast<int>(Status::Rejected));
    member("noSchedule", static_cast<int>(Status::NoSchedule));
    member("outOfCalendar", static_cast<int>(Status::OutOfCalendar));
    member("failed", static_cast<int>(Status::Failed));
    member("malformedRequest", static_cast<int>(Status::MalformedRequest), true);
    json += "},\"fields\":{";
    member("amount", static_cast<int>(LoanField::Amount));
    member("length", static_cast<int>(LoanField::Length));
    member("interest", static_cast<int>(LoanField::Interest));
    member("startYear", kStartYearField, true);
    json += "},\"words\":{";
    member("operation", kOperation);
    member("periodIndex", kPeriodIndex);
    member("startMonthIndex", kStartMonthIndex);
    member("flags", kPositiveSymbolPrecedes);
    member("moneyValue", kMoneyValueLow);
    member("planPaymentsPerYear", kPlanPaymentsPerYear);
    member("planCompoundingPerYear", kPlanCompoundingPerYear);
    member("planRounding", kPlanRounding);
    member("planAfter", kPlanAfter);
    member("planHasExtra", kPlanHasExtra);
    member("firstText", kFirstText);
    member("count", kFirstText + 2 * kTextCount, true);
    json += "},\"texts\":{";
    member("count", kTextCount);
    member("mostBytes", kMostTextBytes, true);
    json += "},\"counts\":{";
    member("terms", kTermsNumbers);
    member("scheduleHead", kScheduleHeadNumbers);
    member("row", kRowNumbers);
    member("year", kYearNumbers);
    member("scheduleColumns", kScheduleColumnCount);
    member("yearlyColumns", kYearlyColumnCount);
    member("summaryLines", kScheduleSummaryLineCount);
    member("entryLines", kReportEntryLineCount);
    member("legendItems", kChartLegendItemCount);
    member("periodicities", kPeriodicityCount);
    member("planColumns", kPlanColumnCount);
    member("planYearColumns", kPlanYearColumnCount);
    member("planSummaryItems", kPlanSummaryItemCount);
    member("planEntryItems", kPlanEntryItemCount);
    member("planComparedItems", static_cast<int>(std::size(kPlanComparedItems)));
    member("planChartLines", kPlanChartLineCount, true);
    json += "},\"startYears\":{";
    member("before", kStartYearsBefore);
    member("after", kStartYearsAfter, true);
    // The plan's choices by the words its JSON gives them.
    json += "},\"planFrequencies\":{";
    for (std::size_t index = 0; index < std::size(kPlanFrequencies); ++index)
        member(PlanFrequencyWord(kPlanFrequencies[index]), kPlanFrequencies[index],
               index + 1 == std::size(kPlanFrequencies));
    json += "},\"planRoundings\":{";
    member(PaymentRoundingWord(PaymentRounding::HalfUp), static_cast<int>(PaymentRounding::HalfUp));
    member(PaymentRoundingWord(PaymentRounding::Up), static_cast<int>(PaymentRounding::Up), true);
    json += "},\"planAfters\":{";
    member(AfterExtraWord(AfterExtra::ReduceTerm), static_cast<int>(AfterExtra::ReduceTerm));
    member(AfterExtraWord(AfterExtra::Recast), static_cast<int>(AfterExtra::Recast), true);
    json += "}}";
    return json;
}

struct Result {
    Status Outcome = Status::Done;
    std::vector<double> Numbers;
    std::vector<std::uint32_t> TextEnds;  // in UTF-16 units of the decoded texts

    // Where the next texts go, with room for bytes more; valid until the
    // next call. Texts are written there and each ended with Close.
    char* Room(std::size_t bytes) {
        if (texts_.size() - used_ < bytes) texts_.resize(std::max(2 * texts_.size(), used_ + bytes));
        return texts_.data() + used_;
    }
    // Ends the text that runs from the end of the last one to end. ascii:
    // it holds no other byte, so that its UTF-16 units are its bytes.
    void Close(const char* end, bool ascii = false) {
        const auto size = static_cast<std::size_t>(end - (texts_.data() + used_));
        textUnits_ += static_cast<std::uint32_t>(
            ascii ? size : Utf16Length(std::string_view(texts_.data() + used_, size)));
        used_ += size;
        TextEnds.push_back(textUnits_);
    }
    void Add(std::string_view text, bool ascii = false) {
        char* out = Room(text.size());
        std::memcpy(out, text.data(), text.size());
        Close(out + text.size(), ascii);
    }
    const char* TextData() const { return texts_.data(); }
    std::size_t TextSize() const { return used_; }

    // The room stays for the next answer.
    void Clear() {
        Outcome = Status::Done;
        Numbers.clear();
        TextEnds.clear();
        used_ = 0;
        textUnits_ = 0;
    }

private:
    // Not a std::string: its appends are calls into the prebuilt libc++,
    // where a vector's inline. Its size is the room; used_ bytes hold texts.
    std::vector<char> texts_;
    std::size_t used_ = 0;
    std::uint32_t textUnits_ = 0;
};

Result& LastResult() {
    static Result result;
    return result;
}

std::string TextAt(const std::int32_t* request, int text) {
    const std::int32_t* pair = request + kFirstText + 2 * text;
    return std::string(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(pair[0])),
                       static_cast<std::size_t>(pair[1]));
}

double ValueFrom(const std::int32_t* request) {
    const auto bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(request[kMoneyValueLow])) |
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(request[kMoneyValueHigh])) << 32;
    return BitCast<double>(bits);
}

LocaleFormats FormatsFrom(const std::int32_t* request) {
    RegionalSettings settings;
    settings.CurrencySymbol = TextAt(request, kCurrencySymbol);
    settings.PositiveSymbolPrecedes = request[kPositiveSymbolPrecedes];
    settings.PositiveSeparatedBySpace = request[kPositiveSeparatedBySpace];
    settings.NegativeSymbolPrecedes = request[kNegativeSymbolPrecedes];
    settings.NegativeSeparatedBySpace = request[kNegativeSeparatedBySpace];
    settings.NegativeSignPosition = request[kNegativeSignPosition];
    settings.ThousandsSeparator = TextAt(request, kGroupSeparator);
    settings.RadixCharacter = TextAt(request, kDecimalMark);
    for (int month = 0; month < 12; ++month)
        settings.MonthAbbreviations[static_cast<std::size_t>(month)] = TextAt(request, kFirstMonthName + month);
    return LocaleFormatsFromSettings(settings);
}

LoanEntry EntryFrom(const std::int32_t* request) {
    return LoanEntry{TextAt(request, kAmountText), TextAt(request, kLengthText), TextAt(request, kInterestText),
                     request[kPeriodIndex],        request[kStartMonthIndex],    TextAt(request, kStartYearText)};
}

// The schedule's numbers: its head (its totals, start and pay-off, the
// number of years in its yearly totals), its rows, then each year's totals;
// written in place, one row after another.
void AddScheduleNumbers(Result& result, const AmortizationSchedule& schedule, const std::vector<YearlyTotal>& years) {
    const std::size_t at = result.Numbers.size();
    result.Numbers.resize(at + kScheduleHeadNumbers + kRowNumbers * schedule.Rows.size() + kYearNumbers * years.size());
    double* out = result.Numbers.data() + at;
    const auto month = [&out](ScheduleMonth value) {
        *out++ = value.Year;
        *out++ = value.Month;
    };
    *out++ = schedule.PaymentPerPeriod;
    *out++ = schedule.TotalInterest;
    *out++ = schedule.TotalPrincipal;
    *out++ = static_cast<double>(schedule.TotalPeriods);
    month(schedule.LoanStart);
    month(schedule.PayOffDate);
    *out++ = static_cast<double>(years.size());
    for (const ScheduleRow& row : schedule.Rows) {
        *out++ = static_cast<double>(row.PeriodNumber);
        *out++ = row.InterestPart;
        *out++ = row.PrincipalPart;
        *out++ = row.RemainingBalance;
        month(row.PaymentDate);
    }
    for (const YearlyTotal& year : years) {
        *out++ = static_cast<double>(year.Year);
        *out++ = static_cast<double>(year.Payments);
        *out++ = year.InterestPaid;
        *out++ = year.PrincipalPaid;
        *out++ = year.BalanceAtYearEnd;
    }
}

bool IsAscii(std::string_view text) {
    for (const char byte : text)
        if (static_cast<unsigned char>(byte) >= 0x80) return false;
    return true;
}

// Whether every text of the formats is ASCII, and with them every row's
// cells: then a cell's UTF-16 units are its bytes.
bool AsciiFormats(const LocaleFormats& formats) {
    bool ascii = IsAscii(formats.CurrencySymbol) && IsAscii(formats.GroupSeparator) && IsAscii(formats.DecimalMark);
    for (const std::string& name : formats.MonthAbbreviations) ascii = ascii && IsAscii(name);
    return ascii;
}

// The rows' cells, asked for apart from the schedule's numbers: thousands
// of them, written straight into the answer.
void AddRowTexts(Result& result, const AmortizationSchedule& schedule, const LocaleFormats& formats) {
    result.TextEnds.reserve(kScheduleColumnCount * schedule.Rows.size());
    const bool ascii = AsciiFormats(formats);
    // Every row in one room, written in a run: each text is closed where
    // the last one ended.
    std::size_t room = 0;
    for (const ScheduleRow& row : schedule.Rows) room += ScheduleRowRoom(row, formats);
    char* out = result.Room(room);
    std::array<const char*, kScheduleColumnCount> ends{};
    for (const ScheduleRow& row : schedule.Rows) {
        out = WriteScheduleRowCells(out, row, formats, ends);
        for (const char* end : ends) result.Close(end, ascii);
    }
}

// The schedule's other texts, asked for apart from its rows' cells: the
// summary lines, the years' cells and the summary's values.
void AddSummaryTexts(Result& result, const AmortizationSchedule& schedule, const std::vector<YearlyTotal>& years,
                     const LocaleFormats& formats) {
    const bool ascii = AsciiFormats(formats);
    // The summary's labels are English; the rest comes from the formats.
    const auto summaryValues = ScheduleSummaryValueTexts(schedule, formats);
    for (const std::string& line : ScheduleSummaryLines(summaryValues)) result.Add(line, ascii);
    for (const YearlyCellTexts& row : MakeYearlyTotalTexts(years, formats))
        for (const std::string& cell : row) result.Add(cell, ascii);
    for (const std::string& value : summaryValues) result.Add(value, ascii);
}

void AddAxis(Result& result, const MoneyAxis& axis) {
    result.Numbers.push_back(axis.Top);
    result.Numbers.push_back(static_cast<double>(axis.Ticks.size()));
    for (const AxisTick& tick : axis.Ticks) {
        result.Numbers.push_back(tick.Position);
        result.Add(tick.Label);
    }
}

// The entry lines, the axes, the date ticks and the file name; then the
// entry's values, the text alternative's figures and the chart's series.
// The labels are the same for every answer: AddLabels gives them once.
void AddFigures(Result& result, const ReportFigures& figures, std::string_view fileName) {
    for (int item = 0; item < kReportEntryLineCount; ++item)
        result.Add(LabelledText(EntryItemLabel(static_cast<EntryItem>(item)),
                                figures.EntryValues[static_cast<std::size_t>(item)]));
    AddAxis(result, figures.BalanceAxis);
    AddAxis(result, figures.PaymentAxis);
    result.Numbers.push_back(static_cast<double>(figures.DateTicks.size()));
    for (const AxisTick& tick : figures.DateTicks) {
        result.Numbers.push_back(tick.Position);
        result.Add(tick.Label);
    }
    result.Add(fileName);

    for (const std::string& value : figures.EntryValues) result.Add(value);
    result.Numbers.push_back(static_cast<double>(figures.ChartSummary.size()));
    for (const std::string& text : figures.ChartSummary) result.Add(text);

    const ChartSeries& series = figures.Series;
    result.Numbers.push_back(series.StartBalance);
    result.Numbers.push_back(static_cast<double>(series.Payment.size()));
    for (const auto* figure : {&series.Balance, &series.Interest, &series.Principal, &series.Payment})
        result.Numbers.insert(result.Numbers.end(), figure->begin(), figure->end());
}

// Every label the core gives, in English, for a front to translate: the
// schedule's and the yearly table's headings, the entry's and the summary's
// labels, the chart's legend, and the two pay periodicities.
void AddLabels(Result& result) {
    for (const std::string& heading : ScheduleColumnHeadings()) result.Add(heading);
    for (const std::string& heading : YearlyColumnHeadings()) result.Add(heading);
    for (int item = 0; item < kEntryItemCount; ++item) result.Add(EntryItemLabel(static_cast<EntryItem>(item)));
    for (int item = 0; item < kScheduleSummaryLineCount; ++item)
        result.Add(SummaryItemLabel(static_cast<SummaryItem>(item)));
    for (int item = 0; item < kChartLegendItemCount; ++item)
        result.Add(ChartLegendLabel(static_cast<ChartLegendItem>(item)));
    for (const std::int32_t paymentsPerYear : PeriodsPerYear) result.Add(PeriodicityName(paymentsPerYear));
    // The plan's: its headings, its summary's labels and their JSON names,
    // its entry's labels, the names of its choices in the layout's order,
    // the chart's lines, the report's title, the summaries' headings, the
    // compounding that follows the payments, and the items compared.
    for (const std::string& heading : PlanColumnHeadings()) result.Add(heading);
    for (const std::string& heading : PlanYearColumnHeadings()) result.Add(heading);
    for (int item = 0; item < kPlanSummaryItemCount; ++item)
        result.Add(PlanSummaryItemLabel(static_cast<PlanSummaryItem>(item)));
    for (int item = 0; item < kPlanSummaryItemCount; ++item)
        result.Add(PlanSummaryItemKey(static_cast<PlanSummaryItem>(item)));
    for (int item = 0; item < kPlanEntryItemCount; ++item)
        result.Add(PlanEntryItemLabel(static_cast<PlanEntryItem>(item)));
    for (const int perYear : kPlanFrequencies) result.Add(PlanFrequencyName(perYear));
    result.Add(PaymentRoundingName(PaymentRounding::HalfUp));
    result.Add(PaymentRoundingName(PaymentRounding::Up));
    result.Add(AfterExtraName(AfterExtra::ReduceTerm));
    result.Add(AfterExtraName(AfterExtra::Recast));
    for (int line = 0; line < kPlanChartLineCount; ++line)
        result.Add(PlanChartLineLabel(static_cast<PlanChartLine>(line)));
    result.Add(PlanReportTitle());
    result.Add(PlanComparisonHeading(true));
    result.Add(PlanComparisonHeading(false));
    result.Add(kCompoundingAsPaymentsName);
    for (const PlanSummaryItem item : kPlanComparedItems) result.Add(PlanSummaryItemKey(item));
}

void AddTerms(Result& result, const LoanTerms& terms) {
    // The amount is kept in extended precision; JavaScript sees it as the
    // nearest double.
    result.Numbers.insert(
        result.Numbers.end(),
        {static_cast<double>(terms.Amount), static_cast<double>(terms.LengthYears),
         static_cast<double>(terms.InterestPercent), static_cast<double>(terms.PaymentsPerYear),
         static_cast<double>(terms.StartCalendarMonth), static_cast<double>(terms.StartCalendarYear)});
}

// The start year is a text of the package's entry, checked after the fields
// that the core rejects itself, in the entry's order.
void RejectStartYear(Result& result) {
    result.Outcome = Status::Rejected;
    result.Numbers.push_back(kStartYearField);
    result.Add(kStartYearRejection);
}

// A refused plan: the reason, the member's name as the command line's
// records give it, and the reason's English pattern and its arguments for a
// front to translate, then the part of the member at fault; the number of
// arguments first among the numbers.
void RejectPlan(Result& result, const PlanRejection& rejection) {
    result.Outcome = Status::Rejected;
    result.Add(rejection.Message);
    result.Add(PlanFieldName(rejection.Field));
    result.Add(rejection.Pattern);
    for (const std::string& argument : rejection.Arguments) result.Add(argument);
    result.Add(PlanPartName(rejection.Part));
    result.Numbers.push_back(static_cast<double>(rejection.Arguments.size()));
}

// The reasons of the texts that the command line's parsers cannot read, as
// patterns: %1 is the text, quoted.
constexpr std::string_view kUnreadableFirstPayment =
    "the first payment's month must be written YYYY-MM, in the years 1 to 9999, not %1";
constexpr std::string_view kUnreadableLump = "a one-off payment must be written AMOUNT@YYYY-MM, not %1";
constexpr std::string_view kUnreadableExtraFirst =
    "the extra payment's first month must be written YYYY-MM, in the years 1 to 9999, not %1";
constexpr std::string_view kUnreadableExtraLast =
    "the extra payment's last month must be written YYYY-MM, in the years 1 to 9999, not %1";
constexpr std::string_view kUnreadableLumpMonth =
    "the month of a one-off payment must be written YYYY-MM, in the years 1 to 9999, not %1";

PlanRejection Unreadable(PlanField field, std::string_view pattern, std::string_view text, PlanPart part) {
    std::vector<std::string> arguments{QuotedText(text)};
    std::string message = FillPattern(pattern, arguments);
    PlanRejection rejection{field, std::move(message), pattern, std::move(arguments)};
    rejection.Part = part;
    return rejection;
}

// An extra or a one-off payment that the parsers cannot read. With its @,
// what they cannot read is a month: that month alone is quoted and is the
// part at fault, so that a front that composed the text from its fields
// quotes the field, not its composition. (An extra without @ is an amount,
// which the plan judges.)
PlanRejection UnreadableWithMonths(PlanField field, std::string_view text) {
    const auto at = text.rfind('@');
    if (at == std::string_view::npos) return Unreadable(field, kUnreadableLump, text, PlanPart::FirstMonth);
    const std::string_view months = text.substr(at + 1);
    if (field == PlanField::Lump) return Unreadable(field, kUnreadableLumpMonth, months, PlanPart::FirstMonth);
    const auto dots = months.find("..");
    const std::string_view first = months.substr(0, dots);
    if (dots == std::string_view::npos || !ParsePlanMonth(first))
        return Unreadable(field, kUnreadableExtraFirst, first, PlanPart::FirstMonth);
    return Unreadable(field, kUnreadableExtraLast, months.substr(dots + 2), PlanPart::LastMonth);
}

// A one-off payment refused: after the number of arguments, which of them.
void RejectPlanLump(Result& result, const PlanRejection& rejection, int index) {
    RejectPlan(result, rejection);
    result.Numbers.push_back(index);
}

// The plan's entry from the request, read with the command line's own
// parsers; a text that they refuse is refused as its member, before the
// plan's validation, as the command line refuses its options first.
std::optional<PlanTerms> ReadPlan(const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    const int rounding = request[kPlanRounding];
    const int after = request[kPlanAfter];
    if ((rounding != static_cast<int>(PaymentRounding::HalfUp) && rounding != static_cast<int>(PaymentRounding::Up)) ||
        (after != static_cast<int>(AfterExtra::ReduceTerm) && after != static_cast<int>(AfterExtra::Recast))) {
        result.Outcome = Status::MalformedRequest;
        return std::nullopt;
    }
    PlanEntry entry;
    entry.AmountText = TextAt(request, kAmountText);
    entry.TermText = TextAt(request, kTermText);
    entry.RateText = TextAt(request, kRateText);
    entry.PaymentsPerYear = request[kPlanPaymentsPerYear];
    if (request[kPlanCompoundingPerYear] != 0) entry.CompoundingPerYear = request[kPlanCompoundingPerYear];
    entry.Rounding = static_cast<PaymentRounding>(rounding);
    entry.After = static_cast<AfterExtra>(after);

    const std::string firstPayment = TextAt(request, kFirstPaymentText);
    const auto month = ParsePlanMonth(firstPayment);
    if (!month) {
        RejectPlan(result, Unreadable(PlanField::FirstPayment, kUnreadableFirstPayment, firstPayment, PlanPart::Whole));
        return std::nullopt;
    }
    entry.FirstPayment = *month;
    if (request[kPlanHasExtra] != 0) {
        const std::string text = TextAt(request, kExtraText);
        entry.Extra = ParsePlanExtra(text);
        if (!entry.Extra) {
            RejectPlan(result, UnreadableWithMonths(PlanField::Extra, text));
            return std::nullopt;
        }
    }
    const std::string lumps = TextAt(request, kLumpsText);
    for (std::size_t start = 0; start < lumps.size();) {
        const std::size_t end = lumps.find('\0', start);
        if (end == std::string::npos) {
            result.Outcome = Status::MalformedRequest;
            return std::nullopt;
        }
        const std::string_view text = std::string_view(lumps).substr(start, end - start);
        const auto lump = ParsePlanLump(text);
        if (!lump) {
            RejectPlanLump(result, UnreadableWithMonths(PlanField::Lump, text),
                           static_cast<int>(entry.Lumps.size()));
            return std::nullopt;
        }
        entry.Lumps.push_back(*lump);
        start = end + 1;
    }

    auto validated = ValidatePlanEntry(entry, formats.DecimalMark);
    if (const auto* rejection = std::get_if<PlanRejection>(&validated)) {
        if (rejection->Field == PlanField::Lump)
            RejectPlanLump(result, *rejection, rejection->LumpIndex);
        else
            RejectPlan(result, *rejection);
        return std::nullopt;
    }
    return std::move(std::get<PlanTerms>(validated));
}

// The entry's items in the report's order, each as the English pattern of
// its value (a name, or a form such as "%1 from %2 to %3") and its
// arguments, for a front to translate; the item and the number of its
// arguments among the numbers.
void AddPlanEntryParts(Result& result, const std::vector<PlanEntryValue>& values) {
    result.Numbers.push_back(static_cast<double>(values.size()));
    for (const PlanEntryValue& value : values) {
        result.Numbers.push_back(static_cast<double>(value.Item));
        result.Numbers.push_back(static_cast<double>(value.Arguments.size()));
        result.Add(value.Pattern);
        for (const std::string& argument : value.Arguments) result.Add(argument);
    }
}

void AddFigureList(Result& result, const std::vector<double>& figures) {
    result.Numbers.push_back(static_cast<double>(figures.size()));
    result.Numbers.insert(result.Numbers.end(), figures.begin(), figures.end());
}

// What a page shows of a plan: the entry's parts; both summaries; the
// chart's balances, money axis, date ticks and text alternative; the years'
// and the rows' cells as the CSV writes them.
void AddPlanReport(Result& result, const PlanTerms& terms, const LocaleFormats& formats) {
    const PlanReport report = MakePlanReport(terms, ComparePlan(terms), formats);
    AddPlanEntryParts(result, report.Entry);
    result.Numbers.push_back(report.SummaryWithoutExtras ? 1 : 0);
    for (const std::string& text : report.Summary) result.Add(text);
    if (report.SummaryWithoutExtras)
        for (const std::string& text : *report.SummaryWithoutExtras) result.Add(text);
    for (const std::string_view label : report.SummaryLabels) result.Add(label);

    const PlanChart& chart = report.Chart;
    result.Numbers.push_back(chart.StartBalance);
    AddFigureList(result, chart.Balance);
    AddFigureList(result, chart.BalanceWithout);
    AddAxis(result, chart.BalanceAxis);
    result.Numbers.push_back(static_cast<double>(chart.DateTicks.size()));
    for (const AxisTick& tick : chart.DateTicks) {
        result.Numbers.push_back(tick.Position);
        result.Add(tick.Label);
    }
    result.Numbers.push_back(static_cast<double>(chart.Summary.size()));
    for (const std::string& text : chart.Summary) result.Add(text);

    result.Numbers.push_back(static_cast<double>(report.Years.size()));
    for (const PlanYearTexts& year : report.Years)
        for (const std::string& cell : year) result.Add(cell);
    result.Numbers.push_back(static_cast<double>(report.Rows.size()));
    for (const PlanCellTexts& row : report.Rows)
        for (const std::string& cell : row) result.Add(cell);
}

void RunPlan(Operation operation, const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    const auto terms = ReadPlan(request, formats, result);
    if (!terms) return;
    if (operation == Operation::PlanReport) return AddPlanReport(result, *terms, formats);
    const PlanSchedule schedule = ComputePlan(*terms);
    if (operation == Operation::PlanCsv) {
        result.Add(PlanCsv(schedule, formats));
        result.Add(PlanFileName(*terms, ".csv"));
        return;
    }
    result.Add(PlanJson(*terms, schedule, formats));
}

// The last schedule computed and its yearly totals. A schedule depends on
// its terms alone, and a front asks for the texts, the CSV or the figures of
// the schedule it has just calculated: those calls take it from here rather
// than computing it again.
struct KeptSchedule {
    LoanTerms Terms;
    AmortizationSchedule Schedule;
    std::vector<YearlyTotal> Years;
};

bool SameTerms(const LoanTerms& a, const LoanTerms& b) {
    return a.Amount == b.Amount && a.LengthYears == b.LengthYears && a.InterestPercent == b.InterestPercent &&
           a.PaymentsPerYear == b.PaymentsPerYear && a.StartCalendarMonth == b.StartCalendarMonth &&
           a.StartCalendarYear == b.StartCalendarYear;
}

// Calculate always computes (and keeps) the schedule; the calls after it
// for the same terms take the one kept.
const KeptSchedule& ScheduleOf(const LoanTerms& terms, bool computeAnew) {
    static std::optional<KeptSchedule> kept;
    if (computeAnew || !kept || !SameTerms(kept->Terms, terms)) {
        // Replaced only once the new schedule exists: a failure keeps the last.
        AmortizationSchedule schedule = ComputeSchedule(terms);
        std::vector<YearlyTotal> years = ComputeYearlyTotals(schedule);
        kept = KeptSchedule{terms, std::move(schedule), std::move(years)};
    }
    return *kept;
}

void RunMoneyText(Operation, const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    result.Add(FormatMoneyText(ValueFrom(request), formats));
}

void RunLabels(Operation, const std::int32_t*, const LocaleFormats&, Result& result) {
    AddLabels(result);
}

void RunReadMonth(Operation, const std::int32_t* request, const LocaleFormats&, Result& result) {
    const auto month = ReadYearMonth(TextAt(request, kMonthText));
    if (!month || month->Year < kFirstYear || month->Year > kLastYear) {
        result.Outcome = Status::Rejected;
        return;
    }
    result.Numbers.insert(result.Numbers.end(), {static_cast<double>(month->Year), static_cast<double>(month->Month)});
}

void RunPlanTerm(Operation, const std::int32_t* request, const LocaleFormats&, Result& result) {
    const ComposedPlanTerm term = ComposePlanTerm(TextAt(request, kPlanYearsText), TextAt(request, kPlanMonthsText));
    result.Add(term.Text);
    result.Numbers.push_back(term.MonthsAtFault ? 1 : 0);
}

void RunReadPlanText(Operation operation, const std::int32_t* request, const LocaleFormats&, Result& result) {
    const std::string text = TextAt(request, kPlanFieldText);
    const auto month = [](const std::optional<ScheduleMonth>& month) {
        return month ? FormatYearMonth(month->Year, month->Month) : std::string();
    };
    std::vector<std::string> fields;
    if (operation == Operation::ReadPlanTerm) {
        if (const auto term = SplitPlanTerm(text)) fields = {term->Years, term->Months};
    } else if (operation == Operation::ReadPlanExtra) {
        if (const auto extra = ParsePlanExtra(text)) fields = {extra->AmountText, month(extra->First), month(extra->Last)};
    } else if (const auto lump = ParsePlanLump(text)) {
        fields = {lump->AmountText, month(lump->Month)};
    }
    if (fields.empty()) {
        result.Outcome = Status::Rejected;
        return;
    }
    for (const std::string& field : fields) result.Add(field);
}

void RunMonthText(Operation, const std::int32_t* request, const LocaleFormats&, Result& result) {
    const double year = ValueFrom(request);
    const int month = request[kStartMonthIndex] + 1;
    if (!(year >= kFirstYear && year <= kLastYear) || year != static_cast<int>(year) || month < 1 ||
        month > kMonthsPerYear) {
        result.Outcome = Status::MalformedRequest;
        return;
    }
    result.Add(FormatYearMonth(static_cast<int>(year), month));
}

// A loan's entry as the request gives it, and its terms once validated.
struct Loan {
    LoanEntry Entry;
    LoanTerms Terms;
};

// The requests on a loan's entry validate it first: the terms go first in
// the answer; a refused entry answers why, and gives no loan.
std::optional<Loan> ValidLoan(const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    LoanEntry entry = EntryFrom(request);
    // A start year that is no number escapes as a ConversionFailure, which
    // quillaro_run turns into the start year's rejection.
    const auto validated = ValidateLoanEntry(entry, formats.DecimalMark);
    if (const auto* failure = std::get_if<ValidationFailure>(&validated)) {
        result.Outcome = Status::Rejected;
        result.Numbers.push_back(static_cast<double>(failure->Field));
        result.Add(failure->Message);
        return std::nullopt;
    }
    const LoanTerms& terms = std::get<LoanTerms>(validated);
    if (terms.StartCalendarYear < kFirstYear || terms.StartCalendarYear > kLastYear) {
        RejectStartYear(result);
        return std::nullopt;
    }
    AddTerms(result, terms);
    return Loan{std::move(entry), terms};
}

void RunValidate(Operation, const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    ValidLoan(request, formats, result);
}

void RunCalculate(Operation, const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    if (const auto loan = ValidLoan(request, formats, result)) {
        const KeptSchedule& kept = ScheduleOf(loan->Terms, true);
        AddScheduleNumbers(result, kept.Schedule, kept.Years);
    }
}

void RunScheduleTexts(Operation, const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    if (const auto loan = ValidLoan(request, formats, result))
        AddRowTexts(result, ScheduleOf(loan->Terms, false).Schedule, formats);
}

void RunSummaryTexts(Operation, const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    if (const auto loan = ValidLoan(request, formats, result)) {
        const KeptSchedule& kept = ScheduleOf(loan->Terms, false);
        AddSummaryTexts(result, kept.Schedule, kept.Years, formats);
    }
}

void RunCsv(Operation, const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    if (const auto loan = ValidLoan(request, formats, result)) {
        result.Add(ScheduleCsv(MakeScheduleTexts(ScheduleOf(loan->Terms, false).Schedule, formats)));
        result.Add(SuggestedFileName(loan->Entry, loan->Terms, ".csv"));
    }
}

void RunReportFigures(Operation, const std::int32_t* request, const LocaleFormats& formats, Result& result) {
    if (const auto loan = ValidLoan(request, formats, result)) {
        AddFigures(result, MakeReportFigures(loan->Terms, ScheduleOf(loan->Terms, false).Schedule, formats),
                   SuggestedFileName(loan->Entry, loan->Terms, ".csv"));
    }
}

// Each operation's runner, called through this table: the browser compiles
// a function of the wasm when it is first called, and a runner reached only
// through the table stays a function of its own rather than one more part
// of a single function holding every request's code, so that the first
// request compiles what it uses.
using Runner = void (*)(Operation, const std::int32_t*, const LocaleFormats&, Result&);
constexpr std::size_t kOperationCount = static_cast<std::size_t>(Operation::ReadPlanLump) + 1;
constexpr auto kRunners = [] {
    std::array<Runner, kOperationCount> runners{};
    const auto set = [&runners](Operation operation, Runner runner) {
        runners[static_cast<std::size_t>(operation)] = runner;
    };
    set(Operation::Validate, RunValidate);
    set(Operation::Calculate, RunCalculate);
    set(Operation::ScheduleTexts, RunScheduleTexts);
    set(Operation::SummaryTexts, RunSummaryTexts);
    set(Operation::Csv, RunCsv);
    set(Operation::ReportFigures, RunReportFigures);
    for (const Operation plan : {Operation::Plan, Operation::PlanReport, Operation::PlanCsv}) set(plan, RunPlan);
    set(Operation::MoneyText, RunMoneyText);
    set(Operation::Labels, RunLabels);
    set(Operation::ReadMonth, RunReadMonth);
    set(Operation::MonthText, RunMonthText);
    set(Operation::PlanTerm, RunPlanTerm);
    for (const Operation read : {Operation::ReadPlanTerm, Operation::ReadPlanExtra, Operation::ReadPlanLump})
        set(read, RunReadPlanText);
    return runners;
}();
static_assert(std::all_of(kRunners.begin(), kRunners.end(), [](Runner runner) { return runner != nullptr; }),
              "every operation has its runner");

// Kept out of quillaro_run: that function catches, so Emscripten routes each
// call in it that could throw through JavaScript; inlined there, every text
// of every row would take that way.
[[gnu::noinline]] void Run(const std::int32_t* request, Result& result) {
    const std::int32_t operation = request[kOperation];
    if (operation < 0 || static_cast<std::size_t>(operation) >= kRunners.size()) {
        result.Outcome = Status::MalformedRequest;
        return;
    }
    kRunners[static_cast<std::size_t>(operation)](static_cast<Operation>(operation), request, FormatsFrom(request),
                                                  result);
}

}  // namespace
}  // namespace quillaro::web

extern "C" {

// The module's first call: the settings that the arithmetic relies on.
EMSCRIPTEN_KEEPALIVE void quillaro_start() {
    quillaro::EstablishFloatingPointSettings();
}

// The layout of requests and answers, as JSON (see LayoutJson).
EMSCRIPTEN_KEEPALIVE const char* quillaro_layout() {
    static const std::string layout = quillaro::web::LayoutJson();
    return layout.c_str();
}

// Runs one request (see the words above) and returns its status; the answer
// stays until the next call.
EMSCRIPTEN_KEEPALIVE std::int32_t quillaro_run(const std::int32_t* request) {
    using namespace quillaro;
    using namespace quillaro::web;
    Result& result = LastResult();
    result.Clear();
    try {
        Run(request, result);
    } catch (const ConversionFailure&) {
        // The only text that ValidateLoanEntry leaves unread: the start year,
        // which the window's list cannot get wrong and a caller of the
        // package can.
        result.Clear();
        RejectStartYear(result);
    } catch (const ArithmeticFailure& failure) {
        result.Clear();
        result.Outcome = Status::NoSchedule;
        result.Numbers.push_back(failure.kind() == ArithmeticFailure::Kind::InvalidOperation ? 0 : 1);
    } catch (const std::out_of_range& failure) {
        result.Clear();
        result.Outcome = Status::OutOfCalendar;
        result.Add(failure.what());
    } catch (const std::exception& failure) {
        result.Clear();
        result.Outcome = Status::Failed;
        result.Add(failure.what());
    }
    return static_cast<std::int32_t>(result.Outcome);
}

EMSCRIPTEN_KEEPALIVE const double* quillaro_result_numbers() {
    return quillaro::web::LastResult().Numbers.data();
}
EMSCRIPTEN_KEEPALIVE std::int32_t quillaro_result_number_count() {
    return static_cast<std::int32_t>(quillaro::web::LastResult().Numbers.size());
}
EMSCRIPTEN_KEEPALIVE const char* quillaro_result_text() {
    return quillaro::web::LastResult().TextData();
}
EMSCRIPTEN_KEEPALIVE std::int32_t quillaro_result_text_size() {
    return static_cast<std::int32_t>(quillaro::web::LastResult().TextSize());
}
EMSCRIPTEN_KEEPALIVE const std::uint32_t* quillaro_result_text_ends() {
    return quillaro::web::LastResult().TextEnds.data();
}
EMSCRIPTEN_KEEPALIVE std::int32_t quillaro_result_text_count() {
    return static_cast<std::int32_t>(quillaro::web::LastResult().TextEnds.size());
}
}
