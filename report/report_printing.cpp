#include "report_printing.hpp"

#include <QDir>
#include <QPluginLoader>

#include "quillaro_config.hpp"

namespace quillaro {

ReportPrinting* LoadReportPrinting(const QString& folder, QString& reason) {
    for (QObject* instance : QPluginLoader::staticInstances())
        if (auto* printing = qobject_cast<ReportPrinting*>(instance)) return printing;
    // The loader keeps the module loaded, and the instance with it, for the
    // rest of the program's life.
    QPluginLoader loader(QDir(folder).filePath(QString::fromLatin1(kPrintingModuleFile)));
    auto* printing = qobject_cast<ReportPrinting*>(loader.instance());
    if (printing == nullptr) reason = loader.errorString();
    return printing;
}

QString PrintingModuleFolder(const QString& programFolder) {
    return QDir::cleanPath(QDir(programFolder).filePath(QString::fromLatin1(kPrintingModuleFolderFromProgram)));
}

}  // namespace quillaro
