#include "plan_dialog.hpp"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "accessibility.hpp"
#include "controls.hpp"
#include "core_texts.hpp"
#include "message_box.hpp"
#include "plan.hpp"
#include "plan_report_painter.hpp"
#include "schedule_export.hpp"
#include "schedule_grid.hpp"
#include "texts.hpp"
#include "utf8_text.hpp"

namespace quillaro {

namespace {

constexpr int kColumnPadding = 10;
constexpr int kLastYear = 9999;

// Texts that the window already has in its catalogues, shared so that a
// command reads the same in the dialog as in the window.
QString WindowText(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

QString MonthName(int month) {
    static const char* const kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return WindowText("quillaro::MainWindow", kNames[month - 1]);
}

QString Caption(std::string_view label) {
    return QCoreApplication::translate("CoreTexts", "%1:").arg(CoreText(label));
}

QLabel* MakeCaption(QWidget* parent, std::string_view label, QWidget* control) {
    auto* caption = new QLabel(Caption(label), parent);
    NameAfterLabel(*caption, *control);
    return caption;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, int characters) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters + 12);
    return edit;
}

// A PickList: screen readers relate it to its own labels.
QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items) {
    auto* list = new PickList(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    return list;
}

// A month list and a year box side by side, named for screen readers as
// "<what> month" and "<what> year".
MonthFields MakeMonthFields(QWidget* parent, QHBoxLayout& row, const char* name, const QString& what, int month,
                            int year) {
    MonthFields fields;
    QStringList months;
    for (int each = 1; each <= 12; ++each) months << MonthName(each);
    fields.Month = MakeList(parent, (std::string(name) + "Month").c_str(), months);
    fields.Month->setCurrentIndex(month - 1);
    // A list is announced by its item and found by its label: it gets one
    // that only screen readers see, as the window's start lists do.
    //: A month list's name for screen readers: %1 says which month ("First Payment").
    const QString monthName = PlanDialog::tr("%1, month").arg(what);
    fields.Month->setAccessibleName(monthName);
    fields.Month->setAccessibleDescription(monthName);
    LabelForScreenReaders(*fields.Month, monthName);
    fields.Year = new QSpinBox(parent);
    fields.Year->setObjectName(QLatin1String((std::string(name) + "Year").c_str()));
    fields.Year->setRange(1, kLastYear);
    fields.Year->setValue(std::clamp(year, 1, kLastYear));
    // A year, not a count: no group separator.
    fields.Year->setGroupSeparatorShown(false);
    //: A year box's name for screen readers: %1 says which month ("First Payment").
    fields.Year->setAccessibleName(PlanDialog::tr("%1, year").arg(what));
    row.addWidget(fields.Month);
    row.addWidget(fields.Year);
    return fields;
}

ScheduleMonth MonthOf(const MonthFields& fields) {
    return {static_cast<std::uint16_t>(fields.Year->value()), static_cast<std::uint16_t>(fields.Month->currentIndex() + 1)};
}

// The plan's reason as a message box's sentence: its first letter capital,
// a full stop at its end.
QString Sentence(QString reason) {
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    if (!reason.endsWith(QLatin1Char('.'))) reason += QLatin1Char('.');
    return reason;
}

void FocusAndSelect(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
    if (auto* box = qobject_cast<QSpinBox*>(control)) box->selectAll();
}

}  // namespace

PlanDialog::PlanDialog(const PlanOpening& opening, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PlanDialog"));
    //: The lender's schedule dialog's title, as the menu item that opens it names it.
    setWindowTitle(tr("What If"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent) setFont(parent->font());

    auto* entryGrid = new QGridLayout;
    // Created in tab order.
    amountEdit_ = MakeEdit(this, "PlanAmount", opening.Amount, 12);
    yearsEdit_ = MakeEdit(this, "PlanYears", opening.Years, 3);
    monthsEdit_ = MakeEdit(this, "PlanMonths", QStringLiteral("0"), 3);
    rateEdit_ = MakeEdit(this, "PlanRate", opening.Rate, 7);
    QStringList frequencies;
    for (const int perYear : kPlanFrequencies) frequencies << CoreText(PlanFrequencyName(perYear));
    frequencyList_ = MakeList(this, "PlanFrequency", frequencies);
    frequencyList_->setCurrentIndex(opening.PaymentsPerYear == 1 ? 3 : 0);
    compoundingList_ = MakeList(this, "PlanCompounding", QStringList{CoreText(kCompoundingAsPaymentsName)} + frequencies);
    auto* firstRow = new QHBoxLayout;
    const QString firstWhat = CoreText(PlanEntryItemLabel(PlanEntryItem::FirstPayment));
    firstPayment_ = MakeMonthFields(this, *firstRow, "PlanFirstPayment", firstWhat, opening.FirstMonth, opening.FirstYear);
    roundingList_ = MakeList(this, "PlanRounding",
                             {CoreText(PaymentRoundingName(PaymentRounding::HalfUp)),
                              CoreText(PaymentRoundingName(PaymentRounding::Up))});
    extraEdit_ = MakeEdit(this, "PlanExtra", {}, 10);
    // Its months on a line of their own below it, so that the dialog stays
    // narrow in every language.
    auto* extraRow = new QHBoxLayout;
    //: Between the extra's amount and its first month: "100 from Jan 2027 to Dec 2030".
    auto* fromLabel = new QLabel(tr("from"), this);
    extraRow->addWidget(fromLabel);
    const QString extraWhat = CoreText(PlanEntryItemLabel(PlanEntryItem::Extra));
    //: The extra payment's first month, for screen readers.
    extraFrom_ = MakeMonthFields(this, *extraRow, "PlanExtraFrom", tr("%1 from").arg(extraWhat), opening.FirstMonth,
                                 opening.FirstYear);
    //: Between the extra's first month and its last.
    auto* toLabel = new QLabel(tr("to"), this);
    extraRow->addWidget(toLabel);
    // To the last payment of the term it opens with.
    const int lastMonthIndex = opening.FirstYear * 12 + opening.FirstMonth - 1 + std::max(opening.Years.toInt(), 1) * 12 - 1;
    //: The extra payment's last month, for screen readers.
    extraTo_ = MakeMonthFields(this, *extraRow, "PlanExtraTo", tr("%1 to").arg(extraWhat), lastMonthIndex % 12 + 1,
                               lastMonthIndex / 12);
    extraRow->addStretch();
    // The extra runs to the term's last payment until its last month is
    // chosen: a changed term or first payment moves that month along.
    for (QLineEdit* term : {yearsEdit_, monthsEdit_})
        connect(term, &QLineEdit::textChanged, this, &PlanDialog::keepExtraToTheTermsEnd);
    connect(firstPayment_.Month, &QComboBox::currentIndexChanged, this, &PlanDialog::keepExtraToTheTermsEnd);
    connect(firstPayment_.Year, &QSpinBox::valueChanged, this, &PlanDialog::keepExtraToTheTermsEnd);
    connect(extraTo_.Month, &QComboBox::currentIndexChanged, this, [this] { extraToChosen_ = true; });
    connect(extraTo_.Year, &QSpinBox::valueChanged, this, [this] { extraToChosen_ = true; });
    afterList_ = MakeList(this, "PlanAfterExtra",
                          {CoreText(AfterExtraName(AfterExtra::ReduceTerm)), CoreText(AfterExtraName(AfterExtra::Recast))});

    int row = 0;
    entryGrid->addWidget(MakeCaption(this, PlanEntryItemLabel(PlanEntryItem::Amount), amountEdit_), row, 0);
    entryGrid->addWidget(amountEdit_, row++, 1, Qt::AlignLeft);
    auto* termRow = new QHBoxLayout;
    termRow->addWidget(yearsEdit_);
    //: The unit after the term's years.
    auto* yearsUnit = new QLabel(tr("years"), this);
    termRow->addWidget(yearsUnit);
    termRow->addWidget(monthsEdit_);
    //: The unit after the term's months.
    auto* monthsUnit = new QLabel(tr("months"), this);
    termRow->addWidget(monthsUnit);
    termRow->addStretch();
    auto* termCaption = MakeCaption(this, PlanEntryItemLabel(PlanEntryItem::Term), yearsEdit_);
    //: The term's years field, for screen readers: %1 is "Term".
    yearsEdit_->setAccessibleName(tr("%1 in years").arg(CoreText(PlanEntryItemLabel(PlanEntryItem::Term))));
    //: The term's months field, for screen readers: %1 is "Term".
    monthsEdit_->setAccessibleName(tr("%1 in months").arg(CoreText(PlanEntryItemLabel(PlanEntryItem::Term))));
    entryGrid->addWidget(termCaption, row, 0);
    entryGrid->addLayout(termRow, row++, 1);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(rateEdit_);
    rateRow->addWidget(new QLabel(QStringLiteral("%"), this));
    rateRow->addStretch();
    entryGrid->addWidget(MakeCaption(this, PlanEntryItemLabel(PlanEntryItem::Rate), rateEdit_), row, 0);
    entryGrid->addLayout(rateRow, row++, 1);
    entryGrid->addWidget(MakeCaption(this, PlanEntryItemLabel(PlanEntryItem::Frequency), frequencyList_), row, 0);
    entryGrid->addWidget(frequencyList_, row++, 1, Qt::AlignLeft);
    entryGrid->addWidget(MakeCaption(this, PlanEntryItemLabel(PlanEntryItem::Compounding), compoundingList_), row, 0);
    entryGrid->addWidget(compoundingList_, row++, 1, Qt::AlignLeft);
    auto* firstCaption = new QLabel(Caption(PlanEntryItemLabel(PlanEntryItem::FirstPayment)), this);
    firstCaption->setBuddy(firstPayment_.Month);
    firstRow->addStretch();
    entryGrid->addWidget(firstCaption, row, 0);
    entryGrid->addLayout(firstRow, row++, 1);
    entryGrid->addWidget(MakeCaption(this, PlanEntryItemLabel(PlanEntryItem::Rounding), roundingList_), row, 0);
    entryGrid->addWidget(roundingList_, row++, 1, Qt::AlignLeft);
    entryGrid->addWidget(MakeCaption(this, PlanEntryItemLabel(PlanEntryItem::Extra), extraEdit_), row, 0);
    entryGrid->addWidget(extraEdit_, row++, 1, Qt::AlignLeft);
    entryGrid->addLayout(extraRow, row++, 1);
    entryGrid->addWidget(MakeCaption(this, PlanEntryItemLabel(PlanEntryItem::After), afterList_), row, 0);
    entryGrid->addWidget(afterList_, row++, 1, Qt::AlignLeft);

    auto* oneOffCaption = new QLabel(Caption(PlanEntryItemLabel(PlanEntryItem::Lump)), this);
    oneOffRows_ = new QVBoxLayout;
    oneOffRows_->setContentsMargins(0, 0, 0, 0);
    //: Adds a row for a one-off payment: its amount and month.
    addOneOffButton_ = new QPushButton(tr("Add One-off Payment"), this);
    addOneOffButton_->setObjectName(QStringLiteral("PlanAddOneOff"));
    oneOffCaption->setBuddy(addOneOffButton_);
    connect(addOneOffButton_, &QPushButton::clicked, this, &PlanDialog::addOneOffPayment);
    oneOffRows_->addWidget(addOneOffButton_, 0, Qt::AlignLeft);
    entryGrid->addWidget(oneOffCaption, row, 0, Qt::AlignTop);
    entryGrid->addLayout(oneOffRows_, row++, 1);

    calculateButton_ = new QPushButton(WindowText("quillaro::MainWindow", "Calculate"), this);
    calculateButton_->setObjectName(QStringLiteral("PlanCalculate"));
    calculateButton_->setDefault(true);
    connect(calculateButton_, &QPushButton::clicked, this, &PlanDialog::calculate);
    entryGrid->addWidget(calculateButton_, row++, 1, Qt::AlignLeft);

    auto* summaryGrid = new QGridLayout;
    buildSummary(*summaryGrid);

    rowsTable_ = new ScheduleGrid(this, kPlanColumnCount);
    rowsTable_->setObjectName(QStringLiteral("PlanTable"));
    //: The lender's schedule's table, for screen readers.
    rowsTable_->setAccessibleName(tr("Payments of the plan"));
    const PlanCellTexts headings = PlanColumnHeadings();
    for (int column = 0; column < kPlanColumnCount; ++column) {
        rowsTable_->cells().setHeading(column, CoreText(headings[static_cast<std::size_t>(column)]));
        rowsTable_->cells().setAlignment(column, static_cast<PlanColumn>(column) == PlanColumn::PaymentDate
                                                     ? Qt::AlignLeft
                                                     : Qt::AlignRight);
    }
    rowsTable_->cells().replaceRows(std::make_shared<const std::vector<PlanCellTexts>>());

    saveAsAction_ = new QAction(WindowText("quillaro::ScheduleExport", "Save As…"), this);
    saveAsAction_->setObjectName(QStringLiteral("PlanSaveAsAction"));
    saveAsAction_->setShortcut(QKeySequence::Save);
    saveAsAction_->setShortcutContext(Qt::WindowShortcut);
    exportPdfAction_ = new QAction(WindowText("quillaro::ScheduleExport", "Export PDF…"), this);
    exportPdfAction_->setObjectName(QStringLiteral("PlanExportPdfAction"));
    for (QAction* action : {saveAsAction_, exportPdfAction_}) {
        action->setEnabled(false);
        addAction(action);
    }
    connect(saveAsAction_, &QAction::triggered, this, &PlanDialog::saveAs);
    connect(exportPdfAction_, &QAction::triggered, this, &PlanDialog::exportPdf);
    rowsTable_->addMenuCommands({saveAsAction_, exportPdfAction_});

    saveAsButton_ = new QPushButton(saveAsAction_->text(), this);
    saveAsButton_->setObjectName(QStringLiteral("PlanSaveAs"));
    exportPdfButton_ = new QPushButton(exportPdfAction_->text(), this);
    exportPdfButton_->setObjectName(QStringLiteral("PlanExportPdf"));
    closeButton_ = new QPushButton(WindowText("quillaro::YearlyTotalsDialog", "Close"), this);
    closeButton_->setObjectName(QStringLiteral("PlanClose"));
    for (QPushButton* button : {saveAsButton_, exportPdfButton_}) {
        button->setEnabled(false);
        button->setAutoDefault(false);
    }
    closeButton_->setAutoDefault(false);
    connect(saveAsButton_, &QPushButton::clicked, saveAsAction_, &QAction::trigger);
    connect(exportPdfButton_, &QPushButton::clicked, exportPdfAction_, &QAction::trigger);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(saveAsButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(exportPdfButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(closeButton_, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The summary beside the entry, so that the dialog fits a low screen.
    auto* top = new QHBoxLayout;
    top->addLayout(entryGrid);
    top->addSpacing(24);
    top->addLayout(summaryGrid);
    top->setAlignment(summaryGrid, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(rowsTable_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The entry it opens with is shown at once when the plan takes it.
    const PlanEntry entry = gatherEntry();
    const auto validated = ValidatePlanEntry(entry, ProcessLocaleFormats().DecimalMark);
    if (const auto* terms = std::get_if<PlanTerms>(&validated))
        display(std::make_shared<const ShownPlan>(ShownPlan{*terms, ComparePlan(*terms), ProcessLocaleFormats()}));
    else
        fitTableToItsTexts();
    amountEdit_->setFocus(Qt::OtherFocusReason);
}

void PlanDialog::buildSummary(QGridLayout& grid) {
    withHeading_ = new QLabel(CoreText(PlanComparisonHeading(true)), this);
    withoutHeading_ = new QLabel(CoreText(PlanComparisonHeading(false)), this);
    for (QLabel* heading : {withHeading_, withoutHeading_}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setAlignment(Qt::AlignRight);
    }
    grid.addWidget(withHeading_, 0, 1);
    grid.addWidget(withoutHeading_, 0, 2);
    int row = 1;
    for (const PlanSummaryItem item : PlanShownSummaryItems(true)) {
        SummaryLine line{new QLabel(Caption(PlanSummaryItemLabel(item)), this), new QLabel(this), new QLabel(this)};
        for (QLabel* value : {line.With, line.Without}) {
            value->setAlignment(Qt::AlignRight);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        grid.addWidget(line.Label, row, 0);
        grid.addWidget(line.With, row, 1);
        grid.addWidget(line.Without, row, 2);
        summaryLines_.push_back(line);
        ++row;
    }
    grid.setHorizontalSpacing(16);
}

ComposedPlanTerm PlanDialog::composedTerm() const {
    return ComposePlanTerm(ToUtf8(yearsEdit_->text().trimmed()), ToUtf8(monthsEdit_->text().trimmed()));
}

PlanEntry PlanDialog::gatherEntry() const {
    PlanEntry entry;
    entry.AmountText = ToUtf8(amountEdit_->text());
    entry.TermText = composedTerm().Text;
    entry.RateText = ToUtf8(rateEdit_->text());
    entry.PaymentsPerYear = kPlanFrequencies[frequencyList_->currentIndex()];
    if (compoundingList_->currentIndex() > 0)
        entry.CompoundingPerYear = kPlanFrequencies[compoundingList_->currentIndex() - 1];
    entry.FirstPayment = MonthOf(firstPayment_);
    entry.Rounding = roundingList_->currentIndex() == 1 ? PaymentRounding::Up : PaymentRounding::HalfUp;
    if (!extraEdit_->text().trimmed().isEmpty())
        entry.Extra = PlanExtra{ToUtf8(extraEdit_->text()), MonthOf(extraFrom_), MonthOf(extraTo_)};
    for (const OneOff& oneOff : oneOffs_) entry.Lumps.push_back({ToUtf8(oneOff.Amount->text()), MonthOf(oneOff.Month)});
    entry.After = afterList_->currentIndex() == 1 ? AfterExtra::Recast : AfterExtra::ReduceTerm;
    return entry;
}

void PlanDialog::keepExtraToTheTermsEnd() {
    if (extraToChosen_) return;
    const auto months = ParsePlanTerm(gatherEntry().TermText);
    if (!months) return;  // a term being typed: the month waits for a whole one
    const MonthIndex last = ToMonthIndex(MonthOf(firstPayment_)) + *months - 1;
    const ScheduleMonth month = FromMonthIndex(last);
    const QSignalBlocker monthBlocker(extraTo_.Month);
    const QSignalBlocker yearBlocker(extraTo_.Year);
    extraTo_.Month->setCurrentIndex(month.Month - 1);
    extraTo_.Year->setValue(month.Year);
}

QWidget* PlanDialog::controlAtFault(const PlanRejection& rejection) const {
    switch (rejection.Field) {
        case PlanField::Amount:
            return amountEdit_;
        case PlanField::Term:
            return composedTerm().MonthsAtFault ? monthsEdit_ : yearsEdit_;
        case PlanField::Rate:
            return rateEdit_;
        case PlanField::Frequency:
            return frequencyList_;
        case PlanField::Compounding:
            return compoundingList_;
        case PlanField::FirstPayment:
            return firstPayment_.Year;
        case PlanField::Extra:
            // Its amount, or the month at fault.
            if (rejection.Part == PlanPart::Amount) return extraEdit_;
            return rejection.Part == PlanPart::FirstMonth ? extraFrom_.Year : extraTo_.Year;
        case PlanField::Lump: {
            const int index = rejection.LumpIndex;
            if (index < 0 || static_cast<std::size_t>(index) >= oneOffs_.size()) return addOneOffButton_;
            const OneOff& oneOff = oneOffs_[static_cast<std::size_t>(index)];
            return rejection.Part == PlanPart::Amount ? static_cast<QWidget*>(oneOff.Amount)
                                                      : static_cast<QWidget*>(oneOff.Month.Year);
        }
    }
    return amountEdit_;
}

void PlanDialog::calculate() {
    // Nothing is written before the whole plan and its texts exist.
    try {
        const PlanEntry entry = gatherEntry();
        LocaleFormats& formats = ProcessLocaleFormats();
        const auto validated = ValidatePlanEntry(entry, formats.DecimalMark);
        if (const auto* rejection = std::get_if<PlanRejection>(&validated)) {
            ShowMessage(Sentence(CorePatternText(rejection->Pattern, rejection->Arguments)));
            FocusAndSelect(controlAtFault(*rejection));
            return;
        }
        const PlanTerms& terms = std::get<PlanTerms>(validated);
        display(std::make_shared<const ShownPlan>(ShownPlan{terms, ComparePlan(terms), formats}));
    } catch (...) {
        ShowMessage(WindowText("quillaro::MainWindow", "Program Error"));
    }
}

void PlanDialog::display(std::shared_ptr<const ShownPlan> plan) {
    const PlanSchedule& with = plan->Comparison.Plan;
    const PlanSummaryTexts summary = PlanSummaryShownTexts(with.Summary, plan->Formats);
    const PlanSummaryLabels labels = PlanSummaryShownLabels(with.Summary);
    const bool compared = plan->Comparison.WithoutExtras.has_value();
    PlanSummaryTexts without{};
    if (compared) without = PlanSummaryValueTexts(plan->Comparison.WithoutExtras->Summary, plan->Formats);
    auto rows = std::make_shared<std::vector<PlanCellTexts>>();
    rows->reserve(with.Rows.size());
    for (const PlanRow& row : with.Rows) rows->push_back(PlanRowTexts(row, plan->Formats));

    const std::vector<PlanSummaryItem> shownItems = PlanShownSummaryItems(compared);
    const std::vector<PlanSummaryItem> allItems = PlanShownSummaryItems(true);
    withHeading_->setVisible(compared);
    withoutHeading_->setVisible(compared);
    for (std::size_t index = 0; index < allItems.size(); ++index) {
        const PlanSummaryItem item = allItems[index];
        const SummaryLine& line = summaryLines_[index];
        const bool visible = std::find(shownItems.begin(), shownItems.end(), item) != shownItems.end();
        const bool comparedItem = compared && IsPlanComparedItem(item);
        const auto at = static_cast<std::size_t>(item);
        line.Label->setVisible(visible);
        line.Label->setText(Caption(labels[at]));
        line.With->setVisible(visible);
        line.Without->setVisible(comparedItem);
        line.With->setText(FromUtf8(summary[at]));
        line.With->setAccessibleName(LabelledLineText(labels[at], line.With->text()));
        line.Without->setText(comparedItem ? FromUtf8(without[at]) : QString());
        //: A value of the loan without its extras, for screen readers: %1 the label, %2 "Without extras", %3 the value.
        line.Without->setAccessibleName(
            tr("%1, %2: %3").arg(CoreText(PlanSummaryItemLabel(item)), CoreText(PlanComparisonHeading(false)),
                                 line.Without->text()));
    }
    rowsTable_->cells().replaceRows(std::shared_ptr<const std::vector<PlanCellTexts>>(std::move(rows)));
    shown_ = std::move(plan);
    for (QAction* action : {saveAsAction_, exportPdfAction_}) action->setEnabled(true);
    for (QPushButton* button : {saveAsButton_, exportPdfButton_}) button->setEnabled(true);
    fitTableToItsTexts();
}

void PlanDialog::fitTableToItsTexts() {
    const QAbstractItemModel& cells = *rowsTable_->model();
    const QFontMetrics metrics = rowsTable_->fontMetrics();
    int tableWidth = 0;
    for (int column = 0; column < cells.columnCount(); ++column) {
        int widest = metrics.horizontalAdvance(cells.headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < cells.rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(cells.index(row, column).data().toString()));
        const int width = widest + 2 * kCellTextInset + kColumnPadding;
        rowsTable_->setColumnWidth(column, width);
        tableWidth += width;
    }
    const int frame = 2 * rowsTable_->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rowsTable_);
    rowsTable_->setFixedSize(tableWidth + frame + scrollBar, (kMostVisibleRows + 1) * ScheduleGrid::kRowHeight + frame);
}

void PlanDialog::addOneOffPayment() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const int number = static_cast<int>(oneOffs_.size()) + 1;
    //: A one-off payment's amount, for screen readers: %1 its number.
    const QString what = tr("One-off payment %1").arg(number);
    OneOff oneOff{row, MakeEdit(row, "PlanOneOffAmount", {}, 10), {}};
    oneOff.Amount->setAccessibleName(what);
    layout->addWidget(oneOff.Amount);
    const ScheduleMonth first = MonthOf(firstPayment_);
    oneOff.Month = MakeMonthFields(row, *layout, "PlanOneOff", what, first.Month, first.Year);
    //: Removes a one-off payment's row.
    auto* remove = new QPushButton(tr("Remove"), row);
    remove->setObjectName(QStringLiteral("PlanRemoveOneOff"));
    remove->setAutoDefault(false);
    //: The remove button's name for screen readers: %1 the one-off payment's name.
    remove->setAccessibleName(tr("Remove %1").arg(what));
    layout->addWidget(remove);
    layout->addStretch();
    connect(remove, &QPushButton::clicked, this, [this, row] { removeOneOffPayment(row); });
    // Above the add button, in the tab order before it.
    oneOffRows_->insertWidget(oneOffRows_->count() - 1, row);
    // At once, not when the layout next runs: the focus moves into it now.
    row->show();
    QWidget* before = oneOffs_.empty() ? static_cast<QWidget*>(afterList_) : oneOffs_.back().Row->findChildren<QPushButton*>().constLast();
    QWidget::setTabOrder(before, oneOff.Amount);
    QWidget::setTabOrder(oneOff.Amount, oneOff.Month.Month);
    QWidget::setTabOrder(oneOff.Month.Month, oneOff.Month.Year);
    QWidget::setTabOrder(oneOff.Month.Year, remove);
    QWidget::setTabOrder(remove, addOneOffButton_);
    oneOffs_.push_back(oneOff);
    oneOff.Amount->setFocus(Qt::OtherFocusReason);
}

void PlanDialog::removeOneOffPayment(QWidget* row) {
    const auto found = std::find_if(oneOffs_.begin(), oneOffs_.end(), [row](const OneOff& each) { return each.Row == row; });
    if (found == oneOffs_.end()) return;
    const auto index = static_cast<std::size_t>(found - oneOffs_.begin());
    oneOffs_.erase(found);
    oneOffRows_->removeWidget(row);
    row->deleteLater();
    // The focus goes to the row that took its place, or to the add button.
    if (index < oneOffs_.size())
        oneOffs_[index].Amount->setFocus(Qt::OtherFocusReason);
    else
        addOneOffButton_->setFocus(Qt::OtherFocusReason);
}

QString PlanDialog::askFileName(const QString& caption, const char* extension, const QString& filter) {
    const QString suggested = FromUtf8(PlanFileName(shown_->Terms, extension));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return FileNameChooser()(this, caption, QDir(folder).filePath(suggested), filter);
}

void PlanDialog::saveAs() {
    if (!shown_) return;
    const std::shared_ptr<const ShownPlan> plan = shown_;
    const QString path = askFileName(WindowText("quillaro::ScheduleExport", "Save As"), ".csv",
                                     WindowText("quillaro::ScheduleExport", "CSV files (*.csv)"));
    if (path.isEmpty()) return;
    QString reason;
    if (!WriteFileSafely(path, PlanCsv(plan->Comparison.Plan, plan->Formats), reason)) ShowWriteFailure(path, reason);
}

void PlanDialog::exportPdf() {
    if (!shown_) return;
    const std::shared_ptr<const ShownPlan> plan = shown_;
    const QString path = askFileName(WindowText("quillaro::ScheduleExport", "Export PDF"), ".pdf",
                                     WindowText("quillaro::ScheduleExport", "PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    QString reason;
    if (!WriteReportPdf(path, PlanReportTitleText(),
                        [&plan](QPagedPaintDevice& writer) { return PaintPlanReport(*plan, writer); }, reason))
        ShowWriteFailure(path, reason);
}

PlanCommand::PlanCommand(QWidget* window, std::function<PlanOpening()> currentEntry)
    : QObject(window),
      window_(window),
      currentEntry_(std::move(currentEntry)),
      //: The grid's context menu item that opens the lender's schedule of the entry; keep the ellipsis.
      open_(new QAction(tr("What If…"), this)) {
    open_->setObjectName(QStringLiteral("WhatIfAction"));
    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    open_->setShortcutContext(Qt::WindowShortcut);
    window->addAction(open_);
    connect(open_, &QAction::triggered, this, &PlanCommand::showPlan);
}

void PlanCommand::showPlan() {
    // open(), not exec(): the window's event loop goes on; the dialog is
    // modal to the window and deletes itself once closed.
    auto* dialog = new PlanDialog(currentEntry_(), window_);
    dialog->open();
}

}  // namespace quillaro
