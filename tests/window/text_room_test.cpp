// Every text of the window stands whole in the face the window really gets:
// each label ends before what stands to its right, each heading fits its
// column, and the widest summary lines end before the next column of lines.
// A text that cannot fit is cut at its room's edge, never written over its
// neighbour.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QHeaderView>
#include <QTest>
#include <cfloat>
#include <string>

#include "main_window.hpp"
#include "named_case.hpp"
#include "schedule_grid.hpp"
#include "texts.hpp"
#include "window_fixture.hpp"

namespace quillaro {
namespace {

using testing_support::WindowControls;

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The faces with the widths that the layout was measured in.
const QStringList kLayoutFaces = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Nimbus Sans")};

TEST(WindowFace, IsOneWithTheWidthsOfTheLayoutsFace) {
    MainWindow window;
    const WindowControls ui{window};
    for (const QWidget* control : {static_cast<QWidget*>(&window), static_cast<QWidget*>(ui.publisherLink),
                                   static_cast<QWidget*>(ui.amountLabel)}) {
        const QFontInfo face(control->font());
        EXPECT_TRUE(kLayoutFaces.contains(face.family())) << Utf8(control->objectName()) << " is drawn in "
                                                          << Utf8(face.family()) << "; is fonts-liberation2 installed?";
    }
    EXPECT_EQ(QFontInfo(window.font()).pixelSize(), 11);
    EXPECT_EQ(QFontInfo(ui.publisherLink->font()).pixelSize(), 13);
}

// What stands to a label's right: another control (by name), or an edge.
constexpr const char* kGroupEdge = "(group frame)";

struct LabelRoom {
    const char* name;
    const char* neighbour;
};

class LabelText : public testing::TestWithParam<LabelRoom> {
protected:
    // Where the label's room ends, in its parent's coordinates.
    int RoomEnd(const QWidget& label) const {
        const char* neighbour = GetParam().neighbour;
        // The etched frame line is two pixels wide.
        if (std::string(neighbour) == kGroupEdge) return ui.loanGroup->width() - 2;
        const auto* next = window.findChild<QWidget*>(QString::fromLatin1(neighbour));
        EXPECT_NE(next, nullptr) << neighbour;
        EXPECT_EQ(next ? next->parentWidget() : nullptr, label.parentWidget());
        return next ? next->x() : 0;
    }

    MainWindow window;
    const WindowControls ui{window};
};

TEST_P(LabelText, EndsBeforeWhatStandsToItsRight) {
    const auto* label = window.findChild<AutoSizeLabel*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(label, nullptr);
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_GE(label->width(), textWidth) << "the label is narrower than its text";
    EXPECT_LE(label->x() + textWidth, RoomEnd(*label)) << Utf8(label->text()) << " is " << textWidth << " px wide";
}

const LabelRoom kLabelRooms[] = {
    {"LabelAmount", "EditAmount"},
    {"Label1", "LabelLength"},
    {"LabelLength", "EditLength"},
    {"Label2", kGroupEdge},
    {"LabelPeriodicity", "ComboPeriod"},
    {"LabelInterest", "EditInterest"},
    {"Label3", kGroupEdge},
    {"Label5", "StartMonth"},
    {"Label4", "BtnClose"},
};

INSTANTIATE_TEST_SUITE_P(EveryLabel, LabelText, testing::ValuesIn(kLabelRooms),
                         [](const testing::TestParamInfo<LabelRoom>& info) { return std::string(info.param.name); });

TEST(GridHeading, FitsItsColumnAfterTheInset) {
    MainWindow window;
    const WindowControls ui{window};
    const QHeaderView& header = *ui.scheduleGrid->horizontalHeader();
    for (int column = 0; column < kScheduleColumnCount; ++column) {
        const QString heading = ui.scheduleGrid->model()->headerData(column, Qt::Horizontal).toString();
        const int room = ui.scheduleGrid->columnWidth(column) - kCellTextInset;
        EXPECT_LE(header.fontMetrics().horizontalAdvance(heading), room) << Utf8(heading);
    }
}

// A schedule with the given payment and totals, starting and ending in the
// given month: only its summary lines are shown.
AmortizationSchedule SummaryOnly(double money, int month) {
    AmortizationSchedule schedule;
    schedule.PaymentPerPeriod = money;
    schedule.TotalInterest = money;
    schedule.TotalPrincipal = money;
    schedule.TotalPeriods = 1200;
    schedule.LoanStart = {9999, static_cast<std::uint16_t>(month)};
    schedule.PayOffDate = {9999, static_cast<std::uint16_t>(month)};
    return schedule;
}

struct WidestSummary {
    const char* name;
    const char* locale;
    double money;
};

class SummaryLines : public testing_support::ActiveWindow {
protected:
    // Writes the lines as the window does after a calculation.
    void Show(const AmortizationSchedule& schedule, LocaleFormats& formats) {
        const auto lines = ScheduleSummaryTexts(schedule, formats);
        for (std::size_t line = 0; line < lines.size(); ++line)
            Lines()[line]->setText(QString::fromStdString(lines[line]));
    }

    std::array<AutoSizeLabel*, 6> Lines() {
        return {ui.totalInterestLine, ui.totalPrincipalLine, ui.totalPeriodsLine,
                ui.paymentLine,       ui.loanStartLine,      ui.payOffLine};
    }

    // Each column of lines ends where the next begins, the last at the
    // window's edge.
    int RoomEnd(const AutoSizeLabel& line) {
        if (line.x() == ui.totalPeriodsLine->x()) return ui.totalInterestLine->x();
        if (line.x() == ui.totalInterestLine->x()) return ui.loanStartLine->x();
        return window.width();
    }
};

class WidestSummaryLines : public SummaryLines, public testing::WithParamInterface<WidestSummary> {};

TEST_P(WidestSummaryLines, EndBeforeTheNextColumn) {
    const testing_support::ScopedRegionalSettings region(GetParam().locale);
    LocaleFormats formats = ProcessLocaleFormats();
    for (int month = 1; month <= 12; ++month) {
        Show(SummaryOnly(GetParam().money, month), formats);
        for (const AutoSizeLabel* line : Lines()) {
            const int textWidth = line->fontMetrics().horizontalAdvance(line->text());
            EXPECT_LE(line->x() + textWidth, RoomEnd(*line)) << Utf8(line->text()) << " is " << textWidth << " px wide";
            EXPECT_EQ(line->width(), line->sizeHint().width()) << Utf8(line->text()) << " was cut";
            EXPECT_TRUE(line->toolTip().isEmpty()) << Utf8(line->text());
        }
    }
}

const WidestSummary kWidestSummaries[] = {
    // The most digits the plain form shows: eight, two decimals, grouped.
    {"PlainDollars", "en_US.UTF-8", 99999999.0},
    {"PlainEuros", "de_DE.UTF-8", 99999999.0},
    {"PlainWithCentsDollars", "en_US.UTF-8", 9999999.99},
    {"PlainWithCentsEuros", "de_DE.UTF-8", 9999999.99},
    // From 100,000,000 on, the bare scientific form with a three-digit exponent.
    {"ScientificDollars", "en_US.UTF-8", DBL_MAX},
    {"ScientificEuros", "de_DE.UTF-8", DBL_MAX},
};

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, WidestSummaryLines, testing::ValuesIn(kWidestSummaries),
                         [](const testing::TestParamInfo<WidestSummary>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SummaryLines, TooWideForItsRoomIsCutThereAndKeptWholeForReadersAndTooltip) {
    LocaleFormats swiss = testing_support::DollarFormats();
    swiss.CurrencySymbol = "CHF";
    swiss.PositiveCurrencyLayout = 2;  // "CHF 1.1"
    swiss.GroupSeparator = "'";
    Show(SummaryOnly(99999999.0, 5), swiss);

    AutoSizeLabel& payment = *ui.paymentLine;
    const QString whole = QStringLiteral("Payment Per Period: CHF 99'999'999.00");
    ASSERT_EQ(Utf8(payment.text()), Utf8(whole));
    ASSERT_GT(payment.x() + payment.fontMetrics().horizontalAdvance(whole), RoomEnd(payment))
        << "this text should not fit; the test needs a wider one";
    EXPECT_EQ(payment.x() + payment.width(), RoomEnd(payment));
    EXPECT_EQ(payment.toolTip(), whole);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&payment)->text(QAccessible::Name), whole);

    // A shorter text afterwards stands whole again, without the tooltip.
    Show(SummaryOnly(1741.63, 5), swiss);
    EXPECT_EQ(payment.width(), payment.sizeHint().width());
    EXPECT_TRUE(payment.toolTip().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&payment)->text(QAccessible::Name), payment.text());
}

}  // namespace
}  // namespace quillaro
