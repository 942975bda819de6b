/*
 * Shows stored verification records a page at a time, opens the one tapped and starts the export
 * of them all. Entry resets to page 1 and refreshes; the refresh reads one page of records into
 * m_records and fills the table from it. A tap uses the same array and m_rowCount to find the
 * record, so both must match what is displayed. An upload-state update recounts the synced figures
 * without reloading the rows.
 */
#include "qc_historywgt.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/exportselectdlg.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "peripherals/gpiohelpers.h"
#include "widgets/ktlabel.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDateTime>
#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int kRowBeepMs = 100;
constexpr int kAnnotationColumn = 4;
constexpr int kRecordFromList = 1;

} // namespace

qc_historyWgt::qc_historyWgt(QWidget *parent) : RecordListPage(PEMZO_QC_INTERFACE_HISTORY, parent)
{
    // The export button ends at the page's right edge (the form's 660 would put its last pixel off the page).
    pushButton_export = buildListForm(
        {QRect(440, 57, 220, 42), QRect(670, 57, 110, 42), QRect(657, 0, 141, 56), QRect(20, 57, 410, 42), 100, 430},
        {tr("Synced:"), tr("Export"), tr("Verification history"), tr("Page Up"), tr("Page Down")},
        QStringLiteral("pushButton_export"));
    connect(pushButton_back, &QPushButton::clicked, this, &qc_historyWgt::on_pushButton_back_clicked);
    connect(pushButton_export, &QPushButton::clicked, this, &qc_historyWgt::on_pushButton_export_clicked);
    connect(tableWidget, &QTableWidget::cellClicked, this, &qc_historyWgt::on_tableWidget_cellClicked);
    // A queued connection can carry an intMap argument only once the type is registered under this
    // name.
    qRegisterMetaType<intMap>("intMap");
    setUpTable({185, 185, 185, 185, 0, 20},
               {tr("Date/Time"), tr("Test interval"), tr("Temperature"), tr("Reading"), tr("Annotation"), tr(" ")},
               QStringLiteral("QTableWidget::Item{border:0px solid rgb(219,227,255);border-top:1px solid #D6D6D6;}"
                              "QTableWidget{border:0px solid rgb(219,227,255);}"
                              "QTableWidget{border-bottom:1px solid #D6D6D6;background-color: rgb(255, 255, 255);}"
                              "QTableWidget{selection-background-color: rgb(211, 221, 255)}"));
    // Hidden, the column still keeps its index, so each filled row must supply a fifth value for
    // it.
    tableWidget->setColumnHidden(kAnnotationColumn, true);
}

std::optional<QPoint> qc_historyWgt::statusGroupPlace() const
{
    return kStatusOnLists;
}

void qc_historyWgt::onEntry(int type1, int)
{
    // The flag and page number are set first because setTypeAndRefresh runs the refresh at once.
    setRefreshFlag(true);
    m_curPage = 1;
    setTypeAndRefresh(type1);
}

// Codes other than 0 and 1 give an empty cell.
QString qc_historyWgt::verdictText(int32_t check)
{
    switch (check) {
    case 0:
        return tr("Successful");
    case 1:
        return tr("Failed");
    default:
        return QString();
    }
}

void qc_historyWgt::updateWgt()
{
    noteRefresh("updateWgt");
    loadPage([this](int offset, int &total, int &rows) {
        // Cleared before the read, so a failed query shows an empty page and leaves no row that
        // can be tapped.
        m_rowCount = 0;
        // A count that cannot be read keeps the last one.
        SqlOperation::getQCRecordCount_pemzo(m_totalCount);
        int count = 0;
        if (SqlOperation::selectQCRecordPage_pemzo(offset, kRecordRowsPerPage, count, m_records, kRecordRowsPerPage))
            m_rowCount = count;
        total = m_totalCount;
        rows = m_rowCount;
    });
    // Goes through every table row, not just the loaded ones, so a short last page wipes what a
    // fuller page left. With 3 records, rows 0 to 2 are filled and the rest emptied.
    for (int row = 0; row < kRecordRowsPerPage; ++row) {
        if (row >= m_rowCount) {
            showRow(row, {});
            continue;
        }
        const _QC_pemzo_Result &record = m_records[row];
        // The stored time is put day first and loses its seconds; a text that does not match the
        // stored pattern gives an empty cell.
        showRow(row, {QDateTime::fromString(record.TestTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                          .toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                      QString::number(record.TestCount), verdictText(record.TempResult),
                      verdictText(record.RatioResult), QString()});
    }
    updateSycnedInfo();
}

void qc_historyWgt::updateSycnedInfo()
{
    // Local counts keep this separate from m_totalCount, so the paging total does not change
    // between refreshes.
    int all = 0;
    int waiting = 0;
    SqlOperation::getQCRecordCount_pemzo(all);
    SqlOperation::getNotUploadedRecordCount_qc(waiting);
    showSynced(all, waiting);
}

void qc_historyWgt::onUpdateGPRSUploadState()
{
    updateSycnedInfo();
}

void qc_historyWgt::onExportExcel_qc(bool ok)
{
    showMessageBox(ok ? tr("Data export complete!") : tr("Data export error!"), MessageBoxDlg::Ok,
                   MessageBoxDlg::ModePlain);
}

void qc_historyWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_QC_INTERFACE_SCHEDULE, 0, 0);
}

void qc_historyWgt::on_tableWidget_cellClicked(int row, int)
{
    // Rows past m_rowCount are blank on screen, while their m_records entries may still hold an
    // earlier page's data.
    if (row < 0 || row >= m_rowCount)
        return;
    buzzer_beep(kRowBeepMs);
    // Stored before the signal, since a directly connected page switch runs inside the emit.
    g_DataEngine.g_nCurQCRecordID = m_records[row].id;
    emit changeWgt(PEMZO_QC_INTERFACE_TEST_RESULT, kRecordFromList, 0);
}

void qc_historyWgt::on_pushButton_export_clicked()
{
    // The format, the file type and the disk are settled in turn, and a failure at any of them
    // ends the export before the map is touched.
    exportSelectDlg format;
    if (format.exec() != QDialog::Accepted)
        return;
    const int fileType = exportFileType();
    if (fileType < 0)
        return;
    QString disk;
    if (!findUDisk(disk))
        return;
    m_exportMap.clear();
    int count = 0;
    // Counted afresh instead of using m_totalCount, as records may have changed since the last
    // refresh.
    SqlOperation::getQCRecordCount_pemzo(count);
    if (count < 1) {
        showMessageBox(tr("no data!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    // The map holds a single entry whose key is the record count: 42 records give 42 mapped to 0.
    // The lambda copies the disk and file type but reads the map through this, so the map must
    // stay unchanged until the signal is emitted.
    m_exportMap.insert(count, 0);
    // Every record: no condition and no values.
    runExportProgress(ExportKind::Verification,
                      [this, disk, fileType] { emit exportRecord_qc(m_exportMap, QString(), {}, disk, fileType); });
}
