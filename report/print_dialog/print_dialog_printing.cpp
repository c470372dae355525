// The printing module: Qt's print dialog and a printer, given the report to
// paint. It has no texts of its own; the window passes them in, translated.
#include <QObject>
#include <QPrintDialog>
#include <QPrinter>

#include "report_printing.hpp"

namespace quillaro {

class PrintDialogPrinting : public QObject, public ReportPrinting {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUILLARO_REPORT_PRINTING_IID)
    Q_INTERFACES(quillaro::ReportPrinting)

public:
    Outcome print(QWidget* window, const QString& documentName, const QString& dialogTitle,
                  const std::function<bool(QPagedPaintDevice&)>& paint, QString& target) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(documentName);
        printer.setCreator(QStringLiteral("Quillaro"));
        QPrintDialog dialog(&printer, window);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        dialog.setWindowTitle(dialogTitle);
        if (dialog.exec() != QDialog::Accepted) return Outcome::Cancelled;
        if (paint(printer)) return Outcome::Printed;
        target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        return Outcome::Refused;
    }
};

}  // namespace quillaro

#include "print_dialog_printing.moc"
