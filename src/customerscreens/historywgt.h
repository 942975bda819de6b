#pragma once

#include "core/intmap.h"
#include "core/testrecord.h"
#include "customerscreens/recordlistpage.h"
#include "database/recordfilter.h"

class KtLabel;
class KtPushButton;
class QLabel;
class QTableWidget;

// The page buffer of the history: the tests of the page shown, newest first; row i of the table shows entry i.
constexpr int kHistoryRowsPerPage = kRecordRowsPerPage;
extern sqlTestRecordStruct g_historyRecords[kHistoryRowsPerPage];

// The record history (page 18): every stored test, six to a page and newest first, with the synced count,
// paging and a go-to-page dialog on the page label. A tap on a row opens that test on the result page; Export
// writes all tests, or those of a record search, to the USB stick through the export worker; Clear deletes
// every test and verification record behind an access code. Entry with type 1 starts on page 1 and refreshes;
// any other entry shows the page as it was left.
//
// The page knows neither the export worker nor its progress dialog: the main window connects exportRecord
// and saveExcel and installs the progress runner (setExportProgress of exportselectdlg.h). Owns its form; its dialogs
// live on the stack of the handler that runs them. User-interface thread only.
class historyWgt : public RecordListPage
{
    Q_OBJECT

public:
    explicit historyWgt(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;

    int pageRecordCount() const { return m_pageRecordCount; }
    int findAllCount() const { return m_findAllCount; }
    const intMap &exportMap() const { return m_exportMap; }

    KtPushButton *pushButton_addComment = nullptr; // Export
    KtPushButton *pushButton_clear = nullptr;

signals:
    // The export request: map's first key is the number of tests, `filter` the search's (empty: all),
    // `path` the stick's folder, `type` 0 workbooks, 1 CSV.
    void exportRecord(const intMap &map, const RecordFilter &filter, const QString &path, int type);

public slots:
    void updateWgt() override;
    void updateSycnedInfo();
    void onUpdateGPRSUploadState();
    void onExportExcel(bool ok);
    void onLabelClicked();
    void on_pushButton_back_clicked();
    void on_pushButton_addComment_clicked();
    void on_tableWidget_cellClicked(int row, int column);
    void on_pushButton_clear_clicked();

private:
    void buildForm();
    void fillRow(int row, const sqlTestRecordStruct &record);

    intMap m_exportMap;
    int m_pageRecordCount = 0;
    int m_findAllCount = 0;
};
