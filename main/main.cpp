#include "main.hpp"

#include <QDesktopServices>
#include <QFont>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <algorithm>

#include "publisher.hpp"

namespace quillaro {

namespace {

constexpr int kWindowFontPixels = 11;
constexpr int kLinkFontPixels = 13;
constexpr int kLabelHeight = 13;
constexpr int kLinkLabelHeight = 16;
constexpr int kMaxVisibleListItems = 8;
// The least room between a label and the control that its text leads into.
constexpr int kLabelClearance = 4;

QFont WindowFont() {
    // fontconfig resolves the generic family to the desktop's sans-serif face.
    QFont font(QStringLiteral("Sans Serif"));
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
    return edit;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items, QStyle* style) {
    auto* list = new QComboBox(parent);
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

// A label grows to the right, but where the desktop's font is wider than the
// one the layout was drawn for, it must not run under the control it names:
// it then moves left so that its whole text stays readable.
void KeepClearOf(AutoSizeLabel* label, const QWidget* control) {
    const int room = control->x() - kLabelClearance - label->x();
    if (label->width() > room) label->move(control->x() - kLabelClearance - label->width(), label->y());
}

}  // namespace

QPoint DesktopCentredPosition(const QRect& desktop, const QSize& window) {
    const int left = desktop.left() + (desktop.width() - window.width()) / 2;
    const int top = desktop.top() + (desktop.height() - window.height()) / 2;
    return {std::max(left, 0), std::max(top, 0)};
}

TFormMain::TFormMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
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

    KeepClearOf(LabelAmount, EditAmount);
    KeepClearOf(LabelLength, EditLength);
    KeepClearOf(LabelInterest, EditInterest);
    KeepClearOf(LabelPeriodicity, ComboPeriod);
    KeepClearOf(Label5, StartMonth);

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

    LabelTotalInterest = MakeLabel(this, "LabelTotalInterest", 200, 616, {});
    LabelTotalPrincipal = MakeLabel(this, "LabelTotalPrincipal", 200, 640, {});
    LabelTotalPeriod = MakeLabel(this, "LabelTotalPeriod", 11, 616, {});
    LabelPayment = MakeLabel(this, "LabelPayment", 11, 640, {});
    LabelStart = MakeLabel(this, "LabelStart", 380, 616, {});
    LabelEnd = MakeLabel(this, "LabelEnd", 380, 640, {});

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

    if (const QScreen* screen = this->screen()) move(DesktopCentredPosition(screen->virtualGeometry(), size()));

    // The window's last child, so that it is deleted after every control
    // that draws with it.
    formStyle->setParent(this);

    FormCreate();
}

void TFormMain::FormCreate() {}

void TFormMain::BtnCloseClick() {
    close();
}

void TFormMain::ButtonCalculateClick() {}

void TFormMain::Label4Click() {
    // Whether a browser opened is not examined: the window has nothing to add.
    QDesktopServices::openUrl(PublisherLinkTarget());
}

}  // namespace quillaro
