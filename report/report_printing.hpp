// Printing through the system's print dialog. It lives in a module of its
// own, with Qt Print Support behind it, which the window loads the first
// time the user prints: a start that prints nothing loads neither.
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>
#include <QtPlugin>
#include <functional>

namespace quillaro {

class ReportPrinting {
public:
    enum class Outcome { Cancelled, Printed, Refused };

    virtual ~ReportPrinting() = default;

    // Shows the print dialog over window, titled dialogTitle; once the user
    // accepts it, paints the document onto the chosen printer. On Refused,
    // target names the printer or the file that did not take the pages.
    virtual Outcome print(QWidget* window, const QString& documentName, const QString& dialogTitle,
                          const std::function<bool(QPagedPaintDevice&)>& paint, QString& target) = 0;
};

// The printing built into the program, if one is (the tests have it);
// otherwise the module in folder, loaded once and kept. Null when there is
// none, with the reason.
ReportPrinting* LoadReportPrinting(const QString& folder, QString& reason);

// Where the window program looks for the module: a fixed path from the
// program's own folder, the same in the build tree as when installed.
QString PrintingModuleFolder(const QString& programFolder);

}  // namespace quillaro

#define QUILLARO_REPORT_PRINTING_IID "example.quillaro.ReportPrinting/1"
Q_DECLARE_INTERFACE(quillaro::ReportPrinting, QUILLARO_REPORT_PRINTING_IID)
