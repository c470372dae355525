// The three ways a shown schedule leaves the window: Save As (the CSV that
// quillaro-schedule --csv prints), Export PDF and Print (the report). They
// stay greyed out until a schedule is shown, then act on the one on display.
#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "shown_schedule.hpp"

namespace quillaro {

// Asks for the name of a file to write: the caption, the suggested path and
// the filter of the dialog. An empty name means the user cancelled.
using SaveFileNameChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                                  const QString& filter)>;

// The chooser that the commands use: the platform's file dialog by default.
// Tests put a stand-in here.
SaveFileNameChooser& FileNameChooser();

// Writes the bytes to a temporary file in the target's folder and renames it
// over the target, so that an existing file is replaced whole or not at all.
// On failure, gives the reason.
bool WriteFileSafely(const QString& path, std::string_view bytes, QString& reason);

// Paints a report into a PDF on the region's paper, in memory, and writes
// it with WriteFileSafely. On failure, gives the reason.
bool WriteReportPdf(const QString& path, const QString& title,
                    const std::function<bool(QPagedPaintDevice&)>& paint, QString& reason);

// Tells the user that path could not be written, and why.
void ShowWriteFailure(const QString& path, const QString& reason);

class ScheduleExport : public QObject {
    Q_OBJECT
public:
    // The shortcuts act anywhere in window, which the actions are added to.
    explicit ScheduleExport(QWidget* window);

    // Save As, Export PDF, Print, in menu order.
    QList<QAction*> actions() const { return {saveAs_, exportPdf_, print_}; }

    // The schedule now on display; the commands become available.
    void setSchedule(std::shared_ptr<const ShownSchedule> shown);

public slots:
    void saveAs();
    void exportPdf();
    void print();

private:
    QString askFileName(const QString& caption, const char* extension, const QString& filter) const;
    void reportFailure(const QString& path, const QString& reason) const;

    QWidget* window_;
    std::shared_ptr<const ShownSchedule> shown_;
    QAction* saveAs_;
    QAction* exportPdf_;
    QAction* print_;
};

}  // namespace quillaro
