#pragma once

#include "core/intmap.h"
#include "core/qcrecord.h"
#include "qcscreens/qcrecorddetailswidget.h"
#include "qcscreens/qcrecordsearchwidget.h"

#include <QDialog>
#include <QString>
#include <QVariantList>

class KtCheckBox;
class KtPushButton;
class QLabel;
class QTableWidget;

// The QC record list of the base interface: the stored QC records six to a page, newest first, numbered
// downwards from the count of the list in force. The operator ticks records (the ticks outlive paging and
// searches), deletes every ticked record, narrows the list with the search dialog, exports the ticked records
// (or, with none ticked, the list in force) to the USB stick through the export worker, and opens a record in
// the details dialog.
//
// Built on its opener's stack without parent and run modally; every opening starts on page 1 with nothing
// ticked. Owns its form and the search and details dialogs. User-interface thread only; the database calls
// are synchronous, the export runs in the worker's thread while the progress dialog waits for its end.
class QCRecordWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRowsPerPage = 6;
    static constexpr int kDetailColumn = 3;
    static constexpr int kBeepMs = 100;

    explicit QCRecordWidget(QWidget *parent = nullptr);
    ~QCRecordWidget() override;

    // Loads the current page (a page without records steps back towards page 1).
    void updateTable();
    // Folds the current page's ticks into m_selectedIds.
    void collectCheckedRecords();
    // Opens the details dialog on entry `index` of the page.
    void showDetails(int index);

    int curPage() const { return m_curPage; }
    int totalCount() const { return m_totalCount; }
    int pageRecordCount() const { return m_pageRecordCount; }
    const intMap &selectedIds() const { return m_selectedIds; }
    const QString &searchCondition() const { return m_searchCondition; }
    const QVariantList &searchValues() const { return m_searchValues; }
    bool isSearchResult() const { return m_isSearchResult; }
    const _QC_Result &record(int index) const { return m_records[index]; }
    KtCheckBox *rowCheckBox(int row) const { return m_checks[row - 1]; }
    KtPushButton *rowDetailButton(int row) const { return m_details[row - 1]; }
    QCRecordSearchWidget &searchWidget() { return m_searchWidget; }
    QCRecordDetailsWidget &detailsWidget() { return m_detailsWidget; }

    // The form, by the names its style sheets and tests use.
    QLabel *label = nullptr;
    KtPushButton *pushButton_all = nullptr, *pushButton_delete = nullptr, *pushButton_export = nullptr,
                 *pushButton_search = nullptr;
    QTableWidget *History_TableWidget = nullptr;
    KtPushButton *pushButton_firstPage = nullptr, *pushButton_prePage = nullptr, *pushButton_nextPage = nullptr,
                 *pushButton_back = nullptr, *pushButton_clear = nullptr;

signals:
    // The export request: the ticked ids, the condition in force with its bound values, the stick's folder.
    void exportRecord(const intMap &map, QString searchCondition, QVariantList searchValues, QString path);

public slots:
    void Connect_signals2slots();
    void on_History_TableWidget_cellClicked(int row, int column);
    void onBtnClickedDetail(bool checked);
    void on_pushButton_back_clicked();
    void on_pushButton_firstPage_clicked();
    void on_pushButton_prePage_clicked();
    void on_pushButton_nextPage_clicked();
    void on_pushButton_search_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_all_clicked();
    void on_pushButton_export_clicked();

private:
    void buildForm();
    void setUpTable();
    void showTitle();

    // Built first, without parent, and destroyed with the list.
    QCRecordSearchWidget m_searchWidget;
    QCRecordDetailsWidget m_detailsWidget;

    _QC_Result m_records[kRowsPerPage];
    int m_pageRecordCount = 0;
    int m_curPage = 1;
    int m_totalCount = 0;
    intMap m_selectedIds; // key and value: a ticked record's id
    QString m_searchCondition;
    QVariantList m_searchValues;
    bool m_isSearchResult = false;
    // Requests reach the export worker only through this; without it no progress dialog is opened.
    QMetaObject::Connection m_exportRequest;

    KtCheckBox *m_checks[kRowsPerPage] = {};
    KtPushButton *m_details[kRowsPerPage] = {};
};
