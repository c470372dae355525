// What the window tests share: the window shown and active under the "$"
// formats that their expected texts use, and regional settings changed for
// a while as the desktop would change them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QEvent>
#include <QTest>

#include "event_wait.hpp"
#include "locale_formats.hpp"
#include "main_window.hpp"
#include "window_controls.hpp"

namespace quillaro::testing_support {

// "$" before the amount, layouts 0 and 0, "," and ".", English month names.
inline LocaleFormats DollarFormats() {
    LocaleFormats formats;
    formats.CurrencySymbol = "$";
    return formats;
}

// The window as the user first meets it, shown and active. The process-wide
// formats are the "$" ones for the test and are put back afterwards.
class ActiveWindow : public testing::Test {
protected:
    void SetUp() override {
        savedFormats_ = ProcessLocaleFormats();
        ProcessLocaleFormats() = DollarFormats();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kEventTimeoutMs));
    }

    void TearDown() override { ProcessLocaleFormats() = savedFormats_; }

    // Picks an item of a drop-down list by typing its beginning into it.
    void Pick(QComboBox* list, const QString& item) {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(list, item);
        ASSERT_EQ(list->currentText(), item);
    }

    // The default entry from January 2024, calculated by a click.
    void CalculateFromJanuary2024(const QString& periodicity = QStringLiteral("Monthly")) {
        Pick(ui.startMonthList, QStringLiteral("Jan"));
        Pick(ui.startYearList, QStringLiteral("2024"));
        Pick(ui.periodicityList, periodicity);
        QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
    }

    MainWindow window;
    const WindowControls ui{window};

private:
    LocaleFormats savedFormats_;
};

// LC_ALL set for the object's lifetime, each change announced to the
// application as the desktop announces a change of the regional settings.
class ScopedRegionalSettings {
public:
    explicit ScopedRegionalSettings(const char* locale)
        : hadLocale_(qEnvironmentVariableIsSet("LC_ALL")), savedLocale_(qgetenv("LC_ALL")) {
        qputenv("LC_ALL", locale);
        Announce();
    }
    ~ScopedRegionalSettings() {
        if (hadLocale_)
            qputenv("LC_ALL", savedLocale_);
        else
            qunsetenv("LC_ALL");
        Announce();
    }
    ScopedRegionalSettings(const ScopedRegionalSettings&) = delete;
    ScopedRegionalSettings& operator=(const ScopedRegionalSettings&) = delete;

private:
    static void Announce() {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    }

    bool hadLocale_;
    QByteArray savedLocale_;
};

}  // namespace quillaro::testing_support
