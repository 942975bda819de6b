#pragma once

#include "core/intmap.h"
#include "core/qcrecord.h"
#include "customerscreens/recordlistpage.h"

#include <QString>
#include <QVariantList>

class KtPushButton;

// The verification records (page 27): every stored verification record, six to a page and newest first, with
// its time, the test count it was run at and its temperature and reading verdicts, and how many records reached
// the cloud. A tap on a filled row opens that record on the verification result page (type 1); Export writes
// every record to the USB stick through the export worker. Each entry starts again on page 1.
//
// The page knows neither the export worker nor its progress dialog: the main window connects exportRecord_qc
// and saveExcel_qc and installs the progress runner (setExportProgress of exportselectdlg.h). Owns its form;
// its dialogs live on the stack of the handler that runs them. User-interface thread only.
class qc_historyWgt : public RecordListPage
{
    Q_OBJECT

public:
    explicit qc_historyWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;

    bool refreshFlag() const { return m_bRefresh; }
    void setRefreshFlag(bool refresh) { m_bRefresh = refresh; }
    int rowCount() const { return m_rowCount; }
    int totalCount() const { return m_totalCount; }
    const intMap &exportMap() const { return m_exportMap; }

    KtPushButton *pushButton_export = nullptr;

signals:
    // The export request: map's first key is the number of records, `condition` and its values the records'
    // selection (empty: all), `path` the stick's folder, `type` 0 workbooks, 1 CSV.
    void exportRecord_qc(const intMap &map, const QString &condition, const QVariantList &conditionValues,
                         const QString &path, int type = 0);

public slots:
    // Fills the current page; past the last page it falls back to the last one.
    void updateWgt() override;
    void onUpdateGPRSUploadState();
    void updateSycnedInfo();
    void onExportExcel_qc(bool ok);
    void on_pushButton_back_clicked();
    void on_tableWidget_cellClicked(int row, int column);
    void on_pushButton_export_clicked();

private:
    // A verdict of the table: 0 passed, 1 failed; any other value shows nothing.
    static QString verdictText(int32_t check);

    int m_rowCount = 0;
    int m_totalCount = 0;
    _QC_pemzo_Result m_records[kRecordRowsPerPage];
    intMap m_exportMap;
    bool m_bRefresh = false;
};
