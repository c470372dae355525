// The one message box: its caption, text, button and keys.
#include "message_box.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>

#include "modal.hpp"

namespace quillaro {
namespace {

using testing_support::WhenMessageBoxShows;

// The box's properties copied by value, so a test can check them once ShowMessage has returned.
// The defaults differ from what the tests expect (Information against NoIcon, NonModal against
// ApplicationModal), so a field left unfilled fails its check.
struct SeenBox {
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Information;
    QStringList buttons;
    bool okIsDefault = false;
    bool okIsEscape = false;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centre;
};

SeenBox Inspect(QMessageBox& box) {
    SeenBox seen;
    seen.caption = box.windowTitle();
    seen.text = box.text();
    seen.format = box.textFormat();
    seen.icon = box.icon();
    for (QAbstractButton* button : box.buttons()) seen.buttons << button->text();
    // front() on an empty list is undefined; with no buttons both flags stay false and the checks
    // on them fail.
    if (!box.buttons().isEmpty()) {
        seen.okIsDefault = box.defaultButton() == box.buttons().front();
        seen.okIsEscape = box.escapeButton() == box.buttons().front();
    }
    seen.modality = box.windowModality();
    // The frame geometry takes in the title bar and borders and is in screen coordinates, so it
    // compares directly with the screen's centre.
    seen.centre = box.frameGeometry().center();
    return seen;
}

TEST(MessageBox, CarriesTheTitleTheTextAndOneOkButton) {
    SeenBox seen;
    // Set up before ShowMessage, so that the callback is in place when the box appears. It writes
    // to seen by reference, so seen has to outlive it.
    auto outcome = WhenMessageBoxShows([&](QMessageBox& box) { seen = Inspect(box); });
    ShowMessage(QStringLiteral("Loan amount is not valid."));

    ASSERT_TRUE(outcome->shown);
    EXPECT_EQ(seen.caption, QStringLiteral("Quillaro"));
    EXPECT_EQ(seen.text, QStringLiteral("Loan amount is not valid."));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(seen.okIsDefault);
    EXPECT_TRUE(seen.okIsEscape);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
}

TEST(MessageBox, OpensCentredOnTheScreen) {
    SeenBox seen;
    auto outcome = WhenMessageBoxShows([&](QMessageBox& box) { seen = Inspect(box); });
    ShowMessage(QStringLiteral("Program Error"));

    ASSERT_TRUE(outcome->shown);
    // The available area leaves out panels and docks. An area 1920 wide from x = 0 has its centre
    // at (0 + 1919) / 2 = 959.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Integer halving may put the centre a pixel either way.
    EXPECT_LE(std::abs(seen.centre.x() - screenCentre.x()), 1) << seen.centre.x();
    EXPECT_LE(std::abs(seen.centre.y() - screenCentre.y()), 1) << seen.centre.y();
}

// A failure's text may hold "<" or "&"; it is shown as written.
TEST(MessageBox, ShowsTextWithMarkupCharactersAsWritten) {
    SeenBox seen;
    auto outcome = WhenMessageBoxShows([&](QMessageBox& box) { seen = Inspect(box); });
    ShowMessage(QStringLiteral("<b>bad</b> & worse"));

    ASSERT_TRUE(outcome->shown);
    EXPECT_EQ(seen.text, QStringLiteral("<b>bad</b> & worse"));
    // text() gives back the same string in every format, so this check is the one that shows the
    // tags are not rendered: under AutoText, Qt would take "<b>" for rich text.
    EXPECT_EQ(seen.format, Qt::PlainText);
}

class MessageBoxKey : public testing::TestWithParam<Qt::Key> {};

TEST_P(MessageBoxKey, ClosesTheBox) {
    auto outcome = WhenMessageBoxShows([](QMessageBox&) {}, GetParam());
    ShowMessage(QStringLiteral("Link Error"));
    ASSERT_TRUE(outcome->shown);
    EXPECT_TRUE(outcome->closedByKey);
}

// Qt has separate codes for the main Return key and the keypad's Enter, so each gets its own run.
INSTANTIATE_TEST_SUITE_P(EnterReturnAndEsc, MessageBoxKey,
                         testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

}  // namespace
}  // namespace quillaro
