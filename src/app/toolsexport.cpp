#include "toolsexport.h"

#include "basesettings/toolswidget.h"
#include "exportimport/exportdialog.h"
#include "exportimport/exportthread.h"

#include <QProgressBar>

void installToolsRecordExportHook()
{
    ToolsWidget::setCreatedHook([](ToolsWidget *page) {
        QObject::connect(page, &ToolsWidget::exportrecord, page, [](const RecordFilter &filter, const QString &disk) {
            ExportThread *worker = g_pExportThread;
            if (!worker) {
                qWarning("record export asked for before the export worker exists");
                return;
            }
            QMetaObject::invokeMethod(
                worker, [worker, filter, disk] { worker->writeRecords(filter, disk); }, Qt::QueuedConnection);
        });
    });
    ToolsWidget::setHook(ToolsWidget::Hook::RecordExport, [] {
        // One dialog for the run of the program, connected once, so a second export finds no second
        // connection to the worker's signals.
        static ExportDialog *dialog = nullptr;
        if (!g_pExportThread)
            return;
        if (!dialog) {
            dialog = new ExportDialog;
            QObject::connect(g_pExportThread, &ExportThread::closeDialog, dialog, &ExportDialog::on_closeDialog);
            QObject::connect(g_pExportThread, &ExportThread::changeValue, dialog, &ExportDialog::on_changeValue);
            QObject::connect(dialog, &ExportDialog::exportBreak, g_pExportThread, &ExportThread::on_stopExport,
                             Qt::DirectConnection);
        }
        dialog->progressBar()->setValue(0);
        dialog->exec();
    });
}
