#include "main_window.hpp"

#include <QDate>
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "accessibility.hpp"
#include "computation.hpp"
#include "desktop_link.hpp"
#include "entry.hpp"
#include "faces.hpp"
#include "locale_formats.hpp"
#include "message_box.hpp"
#include "publisher.hpp"
#include "shown_schedule.hpp"
#include "texts.hpp"
#include "utf8_text.hpp"

namespace quillaro {

namespace {

constexpr int kWindowFontPixels = 11;
constexpr int kLinkFontPixels = 13;
constexpr int kLabelHeight = 13;
constexpr int kLinkLabelHeight = 16;
constexpr int kMaxVisibleListItems = 8;
constexpr int kColumnWidths[kScheduleGridColumnCount] = {45, 100, 100, 105, 100};
// The start year list runs from this many years before the current one to
// this many after it.
constexpr int kYearsBefore = 20;
constexpr int kYearsAfter = 10;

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
    // The text comes after construction: Qt lays out a text given to the
    // constructor in the application's default face before the edit takes
    // the window's, loading a face that the window never shows.
    auto* edit = new AutoSelectEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    // No length limit of its own: Qt's default would cut a pasted text at
    // 32767 characters without a word.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(text);
    return edit;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items, QStyle* style) {
    auto* list = new PickList(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->setEditable(false);
    list->addItems(items);
    list->setMaxVisibleItems(kMaxVisibleListItems);
    list->setStyle(style);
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

TFormMain::TFormMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // Before any control exists: Qt makes a control's accessible interface
    // as soon as its text is first set, and keeps it.
    InstallControlAccessibility();
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Quillaro - ") + PublisherAddressText());
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);
    setBackgroundRole(QPalette::Window);
    // Only the group frame and the lists take it; a style set on a widget
    // does not pass to its children.
    auto* formStyle = new FormStyle();

    GroupBox1 = new QGroupBox(QStringLiteral("Loan Parameters"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 505, 185);
    GroupBox1->setStyle(formStyle);

    // Labels first, so that no label stands over an edit or a list.
    LabelAmount = MakeLabel(GroupBox1, "LabelAmount", 22, 29, QStringLiteral("Loan amount: "));
    LabelLength = MakeLabel(GroupBox1, "LabelLength", 312, 28, QStringLiteral("Loan length:"));
    LabelInterest = MakeLabel(GroupBox1, "LabelInterest", 300, 66, QStringLiteral("Annual interest:"));
    LabelPeriodicity = MakeLabel(GroupBox1, "LabelPeriodicity", 16, 68, QStringLiteral("Pay periodicity:"));
    // The unit signs are fixed texts, whatever the regional currency.
    Label1 = MakeLabel(GroupBox1, "Label1", 224, 29, QStringLiteral("$"));
    Label2 = MakeLabel(GroupBox1, "Label2", 456, 28, QStringLiteral("years"));
    Label3 = MakeLabel(GroupBox1, "Label3", 456, 66, QStringLiteral("%"));
    Label5 = MakeLabel(GroupBox1, "Label5", 35, 108, QStringLiteral("Loan Start:"));

    // Created in tab order, so that the focus chain starts with the amount.
    EditAmount = MakeEdit(GroupBox1, "EditAmount", {104, 24, 113, 21}, QStringLiteral("150000"));
    EditLength = MakeEdit(GroupBox1, "EditLength", {384, 24, 65, 21}, QStringLiteral("10"));
    EditInterest = MakeEdit(GroupBox1, "EditInterest", {384, 64, 65, 21}, QStringLiteral("7"));
    ComboPeriod = MakeList(GroupBox1, "ComboPeriod", {104, 64, 137, 21},
                           {QStringLiteral("Monthly"), QStringLiteral("Annually")}, formStyle);
    ComboPeriod->setCurrentIndex(0);
    ButtonCalculate = MakeButton(GroupBox1, "ButtonCalculate", {8, 144, 113, 25}, QStringLiteral("Calculate"));
    BtnClose = MakeButton(GroupBox1, "BtnClose", {368, 144, 121, 25}, QStringLiteral("Close"));
    StartMonth = MakeList(GroupBox1, "StartMonth", {104, 104, 65, 21},
                          {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                           QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                           QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")},
                          formStyle);
    // Creation selects the month; until then the list shows nothing.
    StartMonth->setCurrentIndex(-1);
    StartYear = MakeList(GroupBox1, "StartYear", {176, 104, 73, 21}, {}, formStyle);

    Label4 = new LinkLabel(GroupBox1);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont linkFont = WindowFont();
    linkFont.setPixelSize(kLinkFontPixels);
    linkFont.setUnderline(true);
    Label4->setFont(linkFont);
    QPalette linkPalette = Label4->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label4->setPalette(linkPalette);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->setGeometry(192, 144, 0, kLinkLabelHeight);
    Label4->setText(PublisherAddressText());

    SGResult = new ScheduleGrid(this);
    SGResult->setObjectName(QStringLiteral("SGResult"));
    SGResult->setGeometry(8, 200, 505, 401);
    export_ = new ScheduleExport(this);
    SGResult->addMenuCommands(export_->actions());

    // Names for screen readers, from the labels beside the controls; the
    // unit signs to the right of three edits describe them. One label stands
    // before both start lists, and a label relates to one control only, so
    // each start list also says in its description which part it holds, and
    // the year list gets a label of its own that only screen readers see: Qt
    // on Linux announces a list by its selected item and finds its label
    // through that relation, not through the name.
    NameAfterLabel(*LabelAmount, *EditAmount);
    NameAfterLabel(*LabelLength, *EditLength);
    NameAfterLabel(*LabelInterest, *EditInterest);
    NameAfterLabel(*LabelPeriodicity, *ComboPeriod);
    NameAfterLabel(*Label5, *StartMonth);
    for (auto [list, part] :
         {std::pair{StartMonth, QStringLiteral("Start month")}, std::pair{StartYear, QStringLiteral("Start year")}}) {
        list->setAccessibleName(part);
        list->setAccessibleDescription(part);
    }
    LabelForScreenReaders(*StartYear, QStringLiteral("Start year"));
    EditAmount->setAccessibleDescription(Label1->text());
    EditLength->setAccessibleDescription(Label2->text());
    EditInterest->setAccessibleDescription(Label3->text());
    SGResult->setAccessibleName(QStringLiteral("Schedule"));

    LabelTotalInterest = MakeLabel(this, "LabelTotalInterest", 200, 616, {});
    LabelTotalPrincipal = MakeLabel(this, "LabelTotalPrincipal", 200, 640, {});
    LabelTotalPeriod = MakeLabel(this, "LabelTotalPeriod", 11, 616, {});
    LabelPayment = MakeLabel(this, "LabelPayment", 11, 640, {});
    LabelStart = MakeLabel(this, "LabelStart", 380, 616, {});
    LabelEnd = MakeLabel(this, "LabelEnd", 380, 640, {});
    // A summary line ends where the next column of lines begins, the last
    // column at the window's edge.
    for (AutoSizeLabel* line : {LabelTotalPeriod, LabelPayment}) line->setRightLimit(LabelTotalInterest->x());
    for (AutoSizeLabel* line : {LabelTotalInterest, LabelTotalPrincipal}) line->setRightLimit(LabelStart->x());
    for (AutoSizeLabel* line : {LabelStart, LabelEnd}) line->setRightLimit(kClientWidth);

    // The start lists come after the buttons although they stand above them.
    QWidget::setTabOrder(EditAmount, EditLength);
    QWidget::setTabOrder(EditLength, EditInterest);
    QWidget::setTabOrder(EditInterest, ComboPeriod);
    QWidget::setTabOrder(ComboPeriod, ButtonCalculate);
    QWidget::setTabOrder(ButtonCalculate, BtnClose);
    QWidget::setTabOrder(BtnClose, StartMonth);
    QWidget::setTabOrder(StartMonth, StartYear);
    QWidget::setTabOrder(StartYear, SGResult);
    // Taken up when the window is first activated.
    EditAmount->setFocus(Qt::OtherFocusReason);

    connect(ButtonCalculate, &QPushButton::clicked, this, &TFormMain::ButtonCalculateClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFormMain::BtnCloseClick);
    connect(Label4, &LinkLabel::clicked, this, &TFormMain::Label4Click);

    new DesktopCentring(*this);

    // The window's last child, so that it is deleted after every control
    // that draws with it.
    formStyle->setParent(this);

    FormCreate();
}

void TFormMain::FormCreate() {
    for (int column = 0; column < kScheduleGridColumnCount; ++column) {
        SGResult->cells().setHeading(column, FromUtf8(std::string(ScheduleColumnHeading(ScheduleColumn(column)))));
        SGResult->setColumnWidth(column, kColumnWidths[column]);
    }

    // Today's year and month, read back from their texts.
    const QDate today = QDate::currentDate();
    LocaleFormats& formats = ProcessLocaleFormats();
    const int year = ParseIntegerText(FormatDateText("yyyy", today.year(), today.month(), today.day(), formats));
    const int month = ParseIntegerText(FormatDateText("mm", today.year(), today.month(), today.day(), formats));
    StartMonth->setCurrentIndex(month - 1);
    for (int offered = year - kYearsBefore; offered <= year + kYearsAfter; ++offered)
        StartYear->addItem(FromUtf8(FormatIntegerText(offered)));
    StartYear->setCurrentIndex(kYearsBefore);
}

void TFormMain::BtnCloseClick() {
    close();
}

void TFormMain::ButtonCalculateClick() {
    // Nothing is written before the whole schedule and all its texts exist,
    // so any failure leaves the grid and the summary lines as they were.
    try {
        const LoanEntry entry{ToUtf8(EditAmount->text()),   ToUtf8(EditLength->text()),
                              ToUtf8(EditInterest->text()), ComboPeriod->currentIndex(),
                              StartMonth->currentIndex(),   ToUtf8(StartYear->itemText(StartYear->currentIndex()))};
        LocaleFormats& formats = ProcessLocaleFormats();
        const auto validated = ValidateLoanEntry(entry, formats.DecimalMark);
        if (const auto* failure = std::get_if<ValidationFailure>(&validated)) {
            ShowMessage(FromUtf8(failure->Message));
            AutoSelectEdit* edit = failure->Field == LoanField::Amount   ? EditAmount
                                   : failure->Field == LoanField::Length ? EditLength
                                                                         : EditInterest;
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            return;
        }

        const LoanTerms& terms = std::get<LoanTerms>(validated);
        AmortizationSchedule schedule = ComputeSchedule(terms);
        ScheduleTexts texts = MakeScheduleTexts(schedule, formats);
        // The grid shows the very rows that the export commands keep.
        const auto shown = std::make_shared<const ShownSchedule>(
            ShownSchedule{entry, terms, std::move(schedule), std::move(texts), formats});

        SGResult->cells().replaceRows(std::shared_ptr<const std::vector<ScheduleGridRow>>(shown, &shown->Texts.Rows));
        AutoSizeLabel* const summaryLabels[] = {LabelTotalInterest, LabelTotalPrincipal, LabelTotalPeriod,
                                                LabelPayment,       LabelStart,          LabelEnd};
        const auto& summary = shown->Texts.Summary;
        for (std::size_t line = 0; line < summary.size(); ++line) summaryLabels[line]->setText(FromUtf8(summary[line]));
        export_->setSchedule(shown);
    } catch (...) {
        ShowMessage(QStringLiteral("Program Error"));
    }
}

void TFormMain::Label4Click() {
    // Whether a browser opened is not examined: the window has nothing to add.
    try {
        DesktopUrlOpener()(PublisherLinkTarget());
    } catch (...) {
        ShowMessage(QStringLiteral("Link Error"));
    }
}

}  // namespace quillaro
