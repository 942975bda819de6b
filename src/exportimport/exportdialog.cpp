/*
 * Shows the progress of an export and closes when the worker reports its end. Progress values move
 * the bar, Cancel only emits exportBreak, and on_closeDialog syncs the disks before closing.
 * connectToExportWorker ties these signals and slots to the worker and has to be called for the
 * dialog to react to it.
 */
#include "exportimport/exportdialog.h"

#include "exportimport/exportthread.h"

#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

ExportDialog::ExportDialog(QWidget *parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ExportDialog"));
    resize(400, 200);
    setWindowTitle(QStringLiteral("Dialog"));

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setGeometry(20, 80, 361, 40);
    m_progressBar->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background-color: #0085F2;}"
                       "QProgressBar{text-align: center; background-color: rgb(245,245,245);}\n"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);

    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("label_12"));
    title->setGeometry(120, 5, 161, 30);
    QFont titleFont = title->font();
    titleFont.setPointSize(14);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setText(tr("exporting data"));

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(20, 40, 361, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *cancel = new KtPushButton(this);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    cancel->setGeometry(150, 140, 100, 40);
    cancel->setFont(widgets::uiFont(14));
    cancel->setText(tr("Cancel"));

    setWindowFlags(Qt::FramelessWindowHint);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(background);
    setAutoFillBackground(true);
    // The border rule matches by object name, so it has no effect on a dialog whose creator gave
    // it another name.
    setStyleSheet(QStringLiteral("#ExportDialog{border: 1px solid rgb(0,0,0)}"));
    centreOnDesktop(this);
    // Connects Cancel to on_pushButton_cancel_clicked by its object name, so it follows the naming
    // above.
    QMetaObject::connectSlotsByName(this);
}

ExportDialog::~ExportDialog() = default;

void ExportDialog::on_changeValue(int value)
{
    m_progressBar->setValue(value);
}

void ExportDialog::on_closeDialog()
{
    m_progressBar->setValue(100);
    // The sync runs beside the user-interface thread so the wait can end; a sync that outlasts it finishes on
    // its own.
    auto synced = std::make_shared<std::promise<void>>();
    // The detached thread holds its own share of the promise, so set_value stays valid even after
    // this function has stopped waiting and returned.
    std::future<void> done = synced->get_future();
    std::thread([synced] {
        platform::syncDisks();
        synced->set_value();
    }).detach();
    // Blocks the user-interface thread for up to 30 seconds. A future obtained from a promise does
    // not wait in its destructor, so the limit holds.
    done.wait_for(std::chrono::milliseconds(kSyncWaitMs));
    close();
}

void ExportDialog::on_pushButton_cancel_clicked()
{
    emit exportBreak();
}

void connectToExportWorker(ExportDialog *dialog, void (ExportThread::*stop)())
{
    if (!g_pExportThread)
        return;
    QObject::connect(g_pExportThread, &ExportThread::closeDialog, dialog, &ExportDialog::on_closeDialog);
    QObject::connect(g_pExportThread, &ExportThread::changeValue, dialog, &ExportDialog::on_changeValue);
    // Direct, because the worker's thread is busy with the export and would take up a queued call
    // only afterwards. The stop slot therefore runs in the thread that emits exportBreak.
    QObject::connect(dialog, &ExportDialog::exportBreak, g_pExportThread, stop, Qt::DirectConnection);
}
