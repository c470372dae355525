/*
 * Provides the window's commands to save the shown schedule as CSV, export it as PDF and print it.
 * The actions start disabled and setSchedule enables them. Each command holds its own share of the
 * schedule, asks for a file or a printer, produces the output and shows a message on failure. Both
 * file commands end in WriteFileSafely, and the PDF and the printer get their pages from the same
 * PaintScheduleReport.
 */
#include "schedule_export.hpp"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <string>
#include <utility>

#include "writers.hpp"
#include "message_box.hpp"
#include "paper_size.hpp"
#include "report_painter.hpp"
#include "report_printing.hpp"
#include "utf8_text.hpp"

namespace quillaro {

namespace {

// The window owns the action. Adding it to the window lets the shortcut work even if no menu or
// button shows the action. An empty shortcut, as for the PDF export, is left unset.
QAction* MakeCommand(QWidget* window, const char* name, const QString& text, const QKeySequence& shortcut) {
    auto* action = new QAction(text, window);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    action->setEnabled(false);
    window->addAction(action);
    return action;
}

// The platform's dialog where it has one, Qt's own elsewhere. A name typed
// without an extension gets the suggested one, so that the file opens in the
// program it is meant for.
QString PlatformSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                             const QString& filter) {
    QFileDialog dialog(parent, caption, suggestedPath, filter);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // With a suggested name ending in .csv, a typed "house" becomes "house.csv".
    dialog.setDefaultSuffix(QFileInfo(suggestedPath).suffix());
    // Cancelling gives an empty name, which the commands take as a reason to stop without a
    // message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

// Gives a reference to the one stored chooser, so assigning to it changes how every later export
// asks for its name.
SaveFileNameChooser& FileNameChooser() {
    static SaveFileNameChooser chooser = PlatformSaveFileName;
    return chooser;
}

// QSaveFile writes to a temporary file and puts it in the target's place only on commit, so a
// failure before that leaves an existing file as it was. Empty bytes skip the loop and commit an
// empty file.
bool WriteFileSafely(const QString& path, std::string_view bytes, QString& reason) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    // A write that stops short (a full disk) reports no error until the
    // rest is tried again, which then fails with the reason.
    for (std::size_t written = 0; written < bytes.size();) {
        // Each turn offers only what is left: if 600 of 1000 bytes were taken, the next write
        // starts at 600 and offers 400.
        const qint64 count = file.write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
        // A count of 0 is a failure too, or the loop would never end.
        if (count <= 0) {
            // The reason is read before cancelWriting, which sets an error of its own.
            reason = file.errorString();
            file.cancelWriting();
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

// Paints into a buffer first and goes near the path only when the whole report was painted, so a
// failed painting leaves the file untouched.
bool WriteReportPdf(const QString& path, const QString& title,
                    const std::function<bool(QPagedPaintDevice&)>& paint, QString& reason) {
    const QPageSize page(RegionalPaperSize() == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
    // Made in memory first, so that the file is written in one checked go.
    QBuffer report;
    report.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The writer lives only in this block, so it is gone before the buffer's bytes are read.
        QPdfWriter writer(&report);
        writer.setCreator(QStringLiteral("Quillaro"));
        writer.setTitle(title);
        // The layout has to be set before paint opens a painter, because that starts the first
        // page.
        writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait,
                                         QMarginsF(kReportMarginMillimetres, kReportMarginMillimetres,
                                                   kReportMarginMillimetres, kReportMarginMillimetres),
                                         QPageLayout::Millimeter));
        painted = paint(writer);
    }
    if (!painted) {
        reason = ScheduleExport::tr("The report could not be made.");
        return false;
    }
    const QByteArray& bytes = report.data();
    return WriteFileSafely(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), reason);
}

// Both values go into one arg call, so a file name that itself contains %2 is not filled in with
// the reason.
void ShowWriteFailure(const QString& path, const QString& reason) {
    //: %1 is the file's name, %2 the reason it could not be written.
    ShowMessage(ScheduleExport::tr("Could not write \"%1\": %2").arg(QDir::toNativeSeparators(path), reason));
}

// The window must not be null: it becomes the parent of this object and of the three actions, and
// MakeCommand calls it directly.
ScheduleExport::ScheduleExport(QWidget* window)
    : QObject(window),
      window_(window),
      saveAs_(MakeCommand(window, "SaveAsAction", tr("Save As…"), QKeySequence::Save)),
      exportPdf_(MakeCommand(window, "ExportPdfAction", tr("Export PDF…"), {})),
      print_(MakeCommand(window, "PrintAction", tr("Print…"), QKeySequence::Print)) {
    connect(saveAs_, &QAction::triggered, this, &ScheduleExport::saveAs);
    connect(exportPdf_, &QAction::triggered, this, &ScheduleExport::exportPdf);
    connect(print_, &QAction::triggered, this, &ScheduleExport::print);
}

// A command still running keeps the schedule it started with; the new one counts from the next
// command on.
void ScheduleExport::setSchedule(std::shared_ptr<const ShownSchedule> shown) {
    shown_ = std::move(shown);
    for (QAction* action : actions()) action->setEnabled(true);
}

// Reads shown_ without a check, so callers must have made sure that a schedule is set.
QString ScheduleExport::askFileName(const QString& caption, const char* extension, const QString& filter) const {
    const QString suggested = FromUtf8(SuggestedFileName(shown_->Entry, shown_->Terms, extension));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return FileNameChooser()(window_, caption, QDir(folder).filePath(suggested), filter);
}

void ScheduleExport::reportFailure(const QString& path, const QString& reason) const {
    ShowWriteFailure(path, reason);
}

void ScheduleExport::saveAs() {
    if (!shown_) return;
    // Held for the whole command: a new calculation cannot pull it away.
    const std::shared_ptr<const ShownSchedule> shown = shown_;
    const QString path = askFileName(tr("Save As"), ".csv", tr("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    const std::string csv = ScheduleCsv(shown->Texts);
    QString reason;
    if (!WriteFileSafely(path, csv, reason)) reportFailure(path, reason);
}

void ScheduleExport::exportPdf() {
    if (!shown_) return;
    const std::shared_ptr<const ShownSchedule> shown = shown_;
    const QString path = askFileName(tr("Export PDF"), ".pdf", tr("PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    QString reason;
    // The lambda may refer to the local pointer because the painting is over when WriteReportPdf
    // returns.
    if (!WriteReportPdf(path, ReportTitle(), [&shown](QPagedPaintDevice& writer) { return PaintScheduleReport(*shown, writer); },
                        reason))
        reportFailure(path, reason);
}

void ScheduleExport::print() {
    if (!shown_) return;
    const std::shared_ptr<const ShownSchedule> shown = shown_;
    QString reason;
    ReportPrinting* printing =
        LoadReportPrinting(PrintingModuleFolder(QCoreApplication::applicationDirPath()), reason);
    if (printing == nullptr) {
        // An installation without its printing module.
        qWarning("Quillaro: no printing module: %s", qUtf8Printable(reason));
        // The user sees only a general message; the loader's reason goes to the log.
        ShowMessage(QCoreApplication::translate("quillaro::MainWindow", "Program Error"));
        return;
    }
    QString target;
    const auto paint = [&shown](QPagedPaintDevice& printer) { return PaintScheduleReport(*shown, printer); };
    // Only a refusal is reported, with the target that print filled in; a cancelled dialog and a
    // finished print both end silently.
    if (printing->print(window_, ReportTitle(), tr("Print"), paint, target) == ReportPrinting::Outcome::Refused)
        reportFailure(target, tr("The printer did not accept the pages."));
}

}  // namespace quillaro
