/*
 * Turns the parsed options of one plan into terms and a schedule, and writes the plans of a batch
 * as JSON lines or CSV records. ComputePlanFrom serves the single plan and the batch alike: it
 * checks the start year, fills a PlanEntry, validates it and computes. RunPlanBatch hands a
 * PlanRecords to RunBatch; for an entry, that object parses the line, calls ComputePlanFrom and
 * appends a computed or a rejected record to the string it is given.
 */
#include "plan_entry.hpp"

#include <array>

#include "calendar.hpp"
#include "plan_texts.hpp"
#include "texts.hpp"
#include "utf8.hpp"
#include "writers.hpp"

namespace quillaro::cli {

std::variant<ComputedPlan, PlanRefusal> ComputePlanFrom(const Options& options, StartMonth start,
                                                        std::string_view decimalMark, PlanRows rows) {
    // As for a schedule: a start outside the calendar is a malformed command.
    if (start.Year < kFirstYear)
        return PlanRefusal{"the start year must be " + std::to_string(kFirstYear) + " or later", kExitUsage, {}};
    if (start.Year > kLastYear)
        return PlanRefusal{"the start year must be " + std::to_string(kLastYear) + " or earlier", kExitUsage, {}};

    const PlanChoices& choices = options.Choices;
    PlanEntry entry;
    entry.AmountText = options.Values.at(0);
    entry.TermText = options.Values.at(1);
    entry.RateText = options.Values.at(2);
    // An explicit frequency wins over --annually; with neither, there are 12 payments a year.
    entry.PaymentsPerYear = choices.PaymentsPerYear.value_or(options.Annually ? 1 : 12);
    entry.CompoundingPerYear = choices.CompoundingPerYear;
    // The year checks above must come before this narrowing to 16 bits: unchecked, 70000 would
    // turn into 4464. The month stays counted from 1, unlike in ComputeLoan's entry.
    entry.FirstPayment = ScheduleMonth{static_cast<std::uint16_t>(start.Year), static_cast<std::uint16_t>(start.Month)};
    entry.Rounding = choices.RoundUp ? PaymentRounding::Up : PaymentRounding::HalfUp;
    entry.Extra = choices.Extra;
    entry.Lumps = choices.Lumps;
    entry.After = choices.Recast ? AfterExtra::Recast : AfterExtra::ReduceTerm;

    auto validated = ValidatePlanEntry(entry, decimalMark);
    if (const auto* rejection = std::get_if<PlanRejection>(&validated))
        return PlanRefusal{rejection->Message, kExitNoSchedule, rejection->Field};
    // The terms are moved out of validated, so from here on only plan.Terms may be read; the
    // schedule starts empty and is computed from them.
    ComputedPlan plan{std::move(std::get<PlanTerms>(validated)), {}};
    plan.Schedule = ComputePlan(plan.Terms, rows);
    return plan;
}

namespace {

// The line, the entry's members that every plan has, the summary, the reason.
constexpr PlanEntryItem kCsvEntryItems[] = {PlanEntryItem::Amount,    PlanEntryItem::Term,
                                            PlanEntryItem::Rate,      PlanEntryItem::Frequency,
                                            PlanEntryItem::Compounding, PlanEntryItem::FirstPayment};
constexpr std::size_t kCsvEntryCount = std::size(kCsvEntryItems);
// The summary's items but its first payment, which the entry's column holds:
// each heading once, so that readers that key fields by heading lose none.
constexpr PlanSummaryItem kCsvSummaryItems[] = {
    PlanSummaryItem::Payments,      PlanSummaryItem::Payment,       PlanSummaryItem::LastPayment,
    PlanSummaryItem::TotalInterest, PlanSummaryItem::TotalExtra,    PlanSummaryItem::TotalPaid,
    PlanSummaryItem::PayOff,        PlanSummaryItem::InterestSaved, PlanSummaryItem::PaymentsSaved};
constexpr std::size_t kCsvSummaryCount = std::size(kCsvSummaryItems);
// Line, 6 entry items, 9 summary items and Error make 17 fields, at 0, 1 to 6, 7 to 15 and 16.
// Headings, computed and rejected records share this width, so a new item widens them together.
constexpr std::size_t kCsvFieldCount = 1 + kCsvEntryCount + kCsvSummaryCount + 1;
using CsvFields = std::array<std::string_view, kCsvFieldCount>;

class PlanRecords final : public BatchRecords {
public:
    // The formats are kept by reference and must outlive the object.
    PlanRecords(BatchForm form, StartMonth defaultStart, const LocaleFormats& formats)
        : form_(form), defaultStart_(defaultStart), formats_(formats) {}

    // JSON lines carry their own member names, so only the CSV form gets a heading.
    void Begin(std::string& out) override {
        if (form_ != BatchForm::CsvSummaries) return;
        CsvFields headings{};
        headings.front() = "Line";
        for (std::size_t item = 0; item < kCsvEntryCount; ++item)
            headings[1 + item] = PlanEntryItemLabel(kCsvEntryItems[item]);
        for (std::size_t item = 0; item < kCsvSummaryCount; ++item)
            headings[1 + kCsvEntryCount + item] = PlanSummaryItemLabel(kCsvSummaryItems[item]);
        headings.back() = "Error";
        AppendCsvRecord(out, headings);
    }

    // Returns true only for a computed plan; a rejected line still gets its record. A malformed
    // line is rejected without a field name, a refused plan with the one its refusal holds, if
    // any.
    bool Entry(long long lineNumber, int argc, char** argv, std::string& out) override {
        const auto parsed = ParseArguments(argc, argv, Grammar::PlanBatchLine);
        if (const auto* error = std::get_if<UsageError>(&parsed)) {
            Reject(lineNumber, error->Message, {}, out);
            return false;
        }
        const Options& options = std::get<Options>(parsed);
        // Only the form that prints rows keeps them; the summary forms ask for them to be dropped.
        const auto plan = ComputePlanFrom(options, options.Start.value_or(defaultStart_), formats_.DecimalMark,
                                          form_ == BatchForm::JsonWithRows ? PlanRows::Keep : PlanRows::Drop);
        if (const auto* refusal = std::get_if<PlanRefusal>(&plan)) {
            Reject(lineNumber, refusal->Message, refusal->Field ? PlanFieldName(*refusal->Field) : "", out);
            return false;
        }
        Computed(lineNumber, std::get<ComputedPlan>(plan), out);
        return true;
    }

    void Rejected(long long lineNumber, std::string_view reason, std::string& out) override {
        Reject(lineNumber, reason, {}, out);
    }

private:
    void Computed(long long lineNumber, const ComputedPlan& plan, std::string& out) {
        const std::string number = std::to_string(lineNumber);
        if (form_ != BatchForm::CsvSummaries) {
            out += "{\"line\":";
            out += number;
            out += ',';
            AppendPlanJsonMembers(out, plan.Terms, plan.Schedule, formats_,
                                  form_ == BatchForm::JsonWithRows ? PlanJsonParts::SummaryRowsAndYears
                                                                   : PlanJsonParts::Summary);
            out += "}\n";
            return;
        }
        // The entry's values as its lines show them; the members every plan
        // has come first, in the order of the heading.
        const auto entryValues = PlanEntryValueTexts(plan.Terms, formats_);
        const PlanSummaryTexts summary = PlanSummaryValueTexts(plan.Schedule.Summary, formats_);
        // The fields are views, so number, entryValues and summary must stay alive until the
        // record is appended. The last field, Error, stays empty.
        CsvFields fields{};
        fields.front() = number;
        for (std::size_t item = 0; item < kCsvEntryCount; ++item) fields[1 + item] = entryValues[item].second;
        // The summary is indexed by the item's enum value, while entryValues goes by position:
        // reordering kCsvSummaryItems moves heading and value together, but reordering
        // kCsvEntryItems would move only the heading.
        for (std::size_t item = 0; item < kCsvSummaryCount; ++item)
            fields[1 + kCsvEntryCount + item] = summary[static_cast<std::size_t>(kCsvSummaryItems[item])];
        AppendCsvRecord(out, fields);
    }

    // JSON gets the reason as given, with the field name; CSV has no column for the field and
    // drops it.
    void Reject(long long lineNumber, std::string_view reason, std::string_view field, std::string& out) {
        const std::string number = std::to_string(lineNumber);
        if (form_ != BatchForm::CsvSummaries) {
            AppendJsonRejection(out, number, reason, field);
            return;
        }
        // The reason may quote the line: no raw bytes of it in a spreadsheet.
        const std::string printable = PrintableText(reason);
        // The columns between stay empty, so a rejected record keeps the 17 fields of the heading.
        CsvFields fields{};
        fields.front() = number;
        fields.back() = printable;
        AppendCsvRecord(out, fields);
    }

    BatchForm form_;
    StartMonth defaultStart_;
    const LocaleFormats& formats_;
};

}  // namespace

BatchOutcome RunPlanBatch(std::FILE* input, std::FILE* output, BatchForm form, StartMonth defaultStart,
                          const LocaleFormats& formats) {
    PlanRecords records(form, defaultStart, formats);
    return RunBatch(input, output, records);
}

}  // namespace quillaro::cli
