#include "main_window.hpp"

#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "accessibility.hpp"
#include "calendar.hpp"
#include "computation.hpp"
#include "controls.hpp"
#include "core_texts.hpp"
#include "desktop_link.hpp"
#include "entry.hpp"
#include "faces.hpp"
#include "link_colour.hpp"
#include "locale_formats.hpp"
#include "message_box.hpp"
#include "publisher.hpp"
#include "schedule_export.hpp"
#include "schedule_grid.hpp"
#include "screen_centring.hpp"
#include "shown_schedule.hpp"
#include "texts.hpp"
#include "utf8_text.hpp"
#include "yearly_totals.hpp"
#include "yearly_totals_dialog.hpp"
#include "plan_dialog.hpp"

namespace quillaro {

namespace {

constexpr int kWindowFontPixels = 11;
constexpr int kLinkFontPixels = 13;
constexpr int kLabelHeight = 13;
constexpr int kLinkLabelHeight = 16;
constexpr int kMaxVisibleListItems = 8;
constexpr int kColumnWidths[kScheduleColumnCount] = {45, 100, 100, 105, 100};

QFont WindowFont() {
    QFont font;
    font.setFamilies(LayoutFaceFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kWindowFontPixels);
    return font;
}

AutoSizeLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
    auto* label = new AutoSizeLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(left, top, 0, kLabelHeight);
    label->setText(text);
    return label;
}

AutoSelectEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
    auto* edit = new AutoSelectEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    // No length limit of its own: Qt's default would cut a pasted text at
    // 32767 characters without a word.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items, QStyle* style) {
    auto* list = new PickList(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->setEditable(false);
    list->addItems(items);
    list->setMaxVisibleItems(kMaxVisibleListItems);
    list->setDropDownStyle(style);
    return list;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // Never the window's default button, so Enter in an edit presses nothing;
    // auto-default lets Enter press the button while it has the focus itself.
    // Outside a dialog, auto-default makes no button the default.
    button->setDefault(false);
    button->setAutoDefault(true);
    return button;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // Before any control exists: Qt makes a control's accessible interface
    // as soon as its text is first set, and keeps it.
    InstallControlAccessibility();
    setObjectName(QStringLiteral("FormMain"));
    //: The window's title: the program's name, then the publisher's web address.
    setWindowTitle(tr("Quillaro - %1").arg(PublisherAddressText()));
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);
    setBackgroundRole(QPalette::Window);

    // The group frame takes it, and the lists when they first drop down; a
    // style set on a widget does not pass to its children.
    auto* formStyle = new FormStyle();
    buildEntryGroup(formStyle);
    buildGrid();
    buildSummary();
    describeForScreenReaders();
    chainTabOrder();
    // Taken up when the window is first activated.
    amountEdit_->setFocus(Qt::OtherFocusReason);

    connect(calculateButton_, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(publisherLink_, &LinkLabel::clicked, this, &MainWindow::openPublisherPage);

    new ScreenCentring(*this);
    offerCurrentMonthAsStart();
    // The window's last child, so that it is deleted after every control
    // that draws with it.
    formStyle->setParent(this);
}

void MainWindow::buildEntryGroup(QStyle* formStyle) {
    loanGroup_ = new QGroupBox(tr("Loan Parameters"), this);
    loanGroup_->setObjectName(QStringLiteral("GroupBox1"));
    loanGroup_->setGeometry(8, 8, 505, 185);
    loanGroup_->setStyle(formStyle);

    // Labels first, so that no label stands over an edit or a list.
    // The amount's caption has always had a blank after its colon.
    amountLabel_ =
        MakeLabel(loanGroup_, "LabelAmount", 22, 29, EntryCaptionText(EntryItem::Amount) + QLatin1Char(' '));
    lengthLabel_ = MakeLabel(loanGroup_, "LabelLength", 312, 28, EntryCaptionText(EntryItem::Length));
    interestLabel_ = MakeLabel(loanGroup_, "LabelInterest", 300, 66, EntryCaptionText(EntryItem::Interest));
    periodicityLabel_ =
        MakeLabel(loanGroup_, "LabelPeriodicity", 16, 68, EntryCaptionText(EntryItem::Periodicity));
    // The unit signs are fixed texts, whatever the regional currency.
    //: The sign after the loan amount; fixed, whatever the regional currency.
    currencySignLabel_ = MakeLabel(loanGroup_, "Label1", 224, 29, tr("$"));
    yearsSignLabel_ = MakeLabel(loanGroup_, "Label2", 456, 28, tr("years"));
    percentSignLabel_ = MakeLabel(loanGroup_, "Label3", 456, 66, tr("%"));
    startLabel_ = MakeLabel(loanGroup_, "Label5", 35, 108, EntryCaptionText(EntryItem::Start));

    // Created in tab order, so that the focus chain starts with the amount.
    amountEdit_ = MakeEdit(loanGroup_, "EditAmount", {104, 24, 113, 21}, QStringLiteral("150000"));
    lengthEdit_ = MakeEdit(loanGroup_, "EditLength", {384, 24, 65, 21}, QStringLiteral("10"));
    interestEdit_ = MakeEdit(loanGroup_, "EditInterest", {384, 64, 65, 21}, QStringLiteral("7"));
    periodicityList_ =
        MakeList(loanGroup_, "ComboPeriod", {104, 64, 137, 21}, {PeriodicityText(PeriodsPerYear[0]), PeriodicityText(PeriodsPerYear[1])}, formStyle);
    periodicityList_->setCurrentIndex(0);
    calculateButton_ = MakeButton(loanGroup_, "ButtonCalculate", {8, 144, 113, 25}, tr("Calculate"));
    closeButton_ = MakeButton(loanGroup_, "BtnClose", {368, 144, 121, 25}, tr("Close"));
    //: The start month list's items: the months' three-letter abbreviations.
    const QStringList months = {tr("Jan"), tr("Feb"), tr("Mar"), tr("Apr"), tr("May"), tr("Jun"),
                                tr("Jul"), tr("Aug"), tr("Sep"), tr("Oct"), tr("Nov"), tr("Dec")};
    startMonthList_ = MakeList(loanGroup_, "StartMonth", {104, 104, 65, 21}, months, formStyle);
    // Until the current month is offered, the list shows nothing.
    startMonthList_->setCurrentIndex(-1);
    startYearList_ = MakeList(loanGroup_, "StartYear", {176, 104, 73, 21}, {}, formStyle);

    publisherLink_ = new LinkLabel(loanGroup_);
    publisherLink_->setObjectName(QStringLiteral("Label4"));
    QFont linkFont = WindowFont();
    linkFont.setPixelSize(kLinkFontPixels);
    linkFont.setUnderline(true);
    publisherLink_->setFont(linkFont);
    KeepLinkColourReadable(*publisherLink_);
    publisherLink_->setCursor(Qt::PointingHandCursor);
    publisherLink_->setGeometry(192, 144, 0, kLinkLabelHeight);
    publisherLink_->setText(PublisherAddressText());
}

void MainWindow::buildGrid() {
    scheduleGrid_ = new ScheduleGrid(this);
    scheduleGrid_->setObjectName(QStringLiteral("SGResult"));
    scheduleGrid_->setGeometry(8, 200, 505, 401);
    for (int column = 0; column < kScheduleColumnCount; ++column) {
        scheduleGrid_->cells().setHeading(column, ColumnHeadingText(ScheduleColumn(column)));
        scheduleGrid_->setColumnWidth(column, kColumnWidths[column]);
    }
    export_ = new ScheduleExport(this);
    scheduleGrid_->addMenuCommands(export_->actions());
    yearlyTotals_ = new YearlyTotalsCommand(this);
    whatIf_ = new PlanCommand(this, [this] {
        const int start = startMonthList_->currentIndex();
        const QDate today = QDate::currentDate();
        const QString year = startYearList_->currentText();
        return PlanOpening{amountEdit_->text(),
                           lengthEdit_->text(),
                           interestEdit_->text(),
                           PeriodsPerYear[std::max(periodicityList_->currentIndex(), 0)],
                           start >= 0 ? start + 1 : today.month(),
                           year.isEmpty() ? today.year() : year.toInt()};
    });
    scheduleGrid_->addMenuCommands({yearlyTotals_->action(), whatIf_->action()});
}

void MainWindow::buildSummary() {
    totalInterestLine_ = MakeLabel(this, "LabelTotalInterest", 200, 616, {});
    totalPrincipalLine_ = MakeLabel(this, "LabelTotalPrincipal", 200, 640, {});
    totalPeriodsLine_ = MakeLabel(this, "LabelTotalPeriod", 11, 616, {});
    paymentLine_ = MakeLabel(this, "LabelPayment", 11, 640, {});
    loanStartLine_ = MakeLabel(this, "LabelStart", 380, 616, {});
    payOffLine_ = MakeLabel(this, "LabelEnd", 380, 640, {});
    // A summary line ends where the next column of lines begins, the last
    // column at the window's edge.
    for (AutoSizeLabel* line : {totalPeriodsLine_, paymentLine_}) line->setRightLimit(totalInterestLine_->x());
    for (AutoSizeLabel* line : {totalInterestLine_, totalPrincipalLine_}) line->setRightLimit(loanStartLine_->x());
    for (AutoSizeLabel* line : {loanStartLine_, payOffLine_}) line->setRightLimit(kClientWidth);
}

void MainWindow::describeForScreenReaders() {
    // Names from the labels beside the controls; the unit signs to the right
    // of three edits describe them. One label stands before both start
    // lists, and a label relates to one control only, so each start list
    // also says in its description which part it holds, and the year list
    // gets a label of its own that only screen readers see: Qt on Linux
    // announces a list by its selected item and finds its label through that
    // relation, not through the name.
    NameAfterLabel(*amountLabel_, *amountEdit_);
    NameAfterLabel(*lengthLabel_, *lengthEdit_);
    NameAfterLabel(*interestLabel_, *interestEdit_);
    NameAfterLabel(*periodicityLabel_, *periodicityList_);
    NameAfterLabel(*startLabel_, *startMonthList_);
    const QString startMonth = tr("Start month");
    const QString startYear = tr("Start year");
    for (auto [list, part] : {std::pair{startMonthList_, startMonth}, std::pair{startYearList_, startYear}}) {
        list->setAccessibleName(part);
        list->setAccessibleDescription(part);
    }
    LabelForScreenReaders(*startYearList_, startYear);
    amountEdit_->setAccessibleDescription(currencySignLabel_->text());
    lengthEdit_->setAccessibleDescription(yearsSignLabel_->text());
    interestEdit_->setAccessibleDescription(percentSignLabel_->text());
    scheduleGrid_->setAccessibleName(tr("Schedule"));
}

void MainWindow::chainTabOrder() {
    // The start lists come after the buttons although they stand above them.
    QWidget::setTabOrder(amountEdit_, lengthEdit_);
    QWidget::setTabOrder(lengthEdit_, interestEdit_);
    QWidget::setTabOrder(interestEdit_, periodicityList_);
    QWidget::setTabOrder(periodicityList_, calculateButton_);
    QWidget::setTabOrder(calculateButton_, closeButton_);
    QWidget::setTabOrder(closeButton_, startMonthList_);
    QWidget::setTabOrder(startMonthList_, startYearList_);
    QWidget::setTabOrder(startYearList_, scheduleGrid_);
}

void MainWindow::offerCurrentMonthAsStart() {
    // Today's year and month, read back from their texts.
    const QDate today = QDate::currentDate();
    const LocaleFormats& formats = ProcessLocaleFormats();
    const int year = ParseIntegerText(FormatDateText("yyyy", today.year(), today.month(), today.day(), formats));
    const int month = ParseIntegerText(FormatDateText("mm", today.year(), today.month(), today.day(), formats));
    startMonthList_->setCurrentIndex(month - 1);
    for (int offered = year - kStartYearsBefore; offered <= year + kStartYearsAfter; ++offered)
        startYearList_->addItem(FromUtf8(FormatIntegerText(offered)));
    startYearList_->setCurrentIndex(kStartYearsBefore);
}

void MainWindow::calculate() {
    // Nothing is written before the whole schedule and all its texts exist,
    // so any failure leaves the grid and the summary lines as they were.
    try {
        const LoanEntry entry{
            ToUtf8(amountEdit_->text()),     ToUtf8(lengthEdit_->text()),
            ToUtf8(interestEdit_->text()),   periodicityList_->currentIndex(),
            startMonthList_->currentIndex(), ToUtf8(startYearList_->itemText(startYearList_->currentIndex()))};
        LocaleFormats& formats = ProcessLocaleFormats();
        const auto validated = ValidateLoanEntry(entry, formats.DecimalMark);
        if (const auto* failure = std::get_if<ValidationFailure>(&validated)) {
            ShowMessage(CoreMessageText(failure->Message));
            AutoSelectEdit* edit = failure->Field == LoanField::Amount   ? amountEdit_
                                   : failure->Field == LoanField::Length ? lengthEdit_
                                                                         : interestEdit_;
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            return;
        }

        const LoanTerms& terms = std::get<LoanTerms>(validated);
        AmortizationSchedule schedule = ComputeSchedule(terms);
        ScheduleTexts texts = MakeScheduleTexts(schedule, formats);
        std::vector<YearlyTotal> yearlyTotals = ComputeYearlyTotals(schedule);
        // The grid shows the very rows that the export commands keep.
        const auto shown = std::make_shared<const ShownSchedule>(
            ShownSchedule{entry, terms, std::move(schedule), std::move(texts), formats, std::move(yearlyTotals)});

        scheduleGrid_->cells().replaceRows(
            std::shared_ptr<const std::vector<ScheduleCellTexts>>(shown, &shown->Texts.Rows));
        AutoSizeLabel* const summaryLines[] = {totalInterestLine_, totalPrincipalLine_, totalPeriodsLine_,
                                               paymentLine_,       loanStartLine_,      payOffLine_};
        const auto& summary = shown->Texts.SummaryValues;
        for (std::size_t line = 0; line < summary.size(); ++line)
            summaryLines[line]->setText(SummaryLineText(static_cast<SummaryItem>(line), summary[line]));
        export_->setSchedule(shown);
        yearlyTotals_->setSchedule(shown);
    } catch (...) {
        ShowMessage(tr("Program Error"));
    }
}

void MainWindow::openPublisherPage() {
    // Whether a browser opened is not examined: the window has nothing to add.
    try {
        DesktopUrlOpener()(PublisherLinkTarget());
    } catch (...) {
        ShowMessage(tr("Link Error"));
    }
}

}  // namespace quillaro
