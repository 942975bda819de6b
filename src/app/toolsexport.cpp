#include "toolsexport.h"

#include "basesettings/toolswidget.h"
#include "customerscreens/exportselectdlg.h"
#include "customerscreens/historywgt.h"
#include "customerscreens/qc_historywgt.h"
#include "exportimport/exportdialog.h"
#include "exportimport/exportthread.h"

#include <QProgressBar>

namespace {

// One dialog for the run of the program, connected once, so a second export finds no second connection to the
// worker's signals.
ExportDialog *toolsExportDialog()
{
    static ExportDialog *dialog = nullptr;
    if (!dialog) {
        dialog = new ExportDialog;
        connectToExportWorker(dialog);
    }
    return dialog;
}

} // namespace

void installToolsRecordExportHook()
{
    ToolsWidget::setCreatedHook([](ToolsWidget *page) {
        QObject::connect(page, &ToolsWidget::exportrecord, page, [](const RecordFilter &filter, const QString &disk) {
            ExportThread *worker = g_pExportThread;
            if (!worker) {
                qWarning("record export asked for before the export worker exists");
                return;
            }
            // Connected before the request leaves: a short export can end before the dialog opens, and its end
            // must still reach the dialog, or the dialog waits for ever.
            toolsExportDialog()->progressBar()->setValue(0);
            QMetaObject::invokeMethod(
                worker, [worker, filter, disk] { worker->writeRecords(filter, disk); }, Qt::QueuedConnection);
        });
    });
    ToolsWidget::setHook(ToolsWidget::Hook::RecordExport, [] {
        if (g_pExportThread)
            toolsExportDialog()->exec();
    });
}

void connectHistoryRecordExport(historyWgt *page)
{
    if (!page || !g_pExportThread)
        return;
    QObject::connect(page, &historyWgt::exportRecord, g_pExportThread, &ExportThread::onExportRecord,
                     Qt::QueuedConnection);
}

void connectVerificationRecordExport(qc_historyWgt *page)
{
    if (!page || !g_pExportThread)
        return;
    QObject::connect(page, &qc_historyWgt::exportRecord_qc, g_pExportThread, &ExportThread::onExportRecord_qc,
                     Qt::QueuedConnection);
}

void installHistoryExportProgress()
{
    setExportProgress([](ExportKind kind, const std::function<void()> &request) {
        if (!g_pExportThread) {
            request();
            return;
        }
        ExportDialog dialog;
        connectToExportWorker(&dialog, kind == ExportKind::Verification ? &ExportThread::on_stopExport_qc
                                                                        : &ExportThread::on_stopExport);
        request();
        dialog.progressBar()->setValue(0);
        dialog.exec();
    });
}
