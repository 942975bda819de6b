#pragma once

#include <QDialog>

#include "exportimport/exportthread.h"

class KtPushButton;
class QProgressBar;

// The small modal dialog a screen runs while the export worker writes to the USB stick: a progress bar, a
// Cancel button and, at the end, a file-system sync before it closes. Owns its form. Lives in the
// user-interface thread; the worker's progress and end reach it queued, its Cancel reaches the worker's stop
// slot through a direct connection (the worker only reads an atomic flag).
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    // The longest the dialog waits for the sync before it closes all the same.
    static constexpr int kSyncWaitMs = 30000;

    explicit ExportDialog(QWidget *parent = nullptr);
    ~ExportDialog() override;

    QProgressBar *progressBar() const { return m_progressBar; }

signals:
    // Cancel was pressed; the dialog stays open until the worker reports the end.
    void exportBreak();

public slots:
    void on_changeValue(int value);
    // The export has ended: shows 100, syncs the file systems (waiting at most kSyncWaitMs) and closes.
    void on_closeDialog();

private slots:
    void on_pushButton_cancel_clicked();

private:
    QProgressBar *m_progressBar = nullptr;
};

// Connects `dialog` to the export worker g_pExportThread, when there is one: its progress and end come queued
// from the worker's thread, Cancel raises the worker's stop flag at once (`stop`: the record exports' or the
// verification export's). Once per dialog.
void connectToExportWorker(ExportDialog *dialog, void (ExportThread::*stop)() = &ExportThread::on_stopExport);
