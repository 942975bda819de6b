/*
 * Shows the stored QC records page by page and carries out the operator's work on them. Three
 * pieces of state drive it: the page number, the search condition with its values, and
 * m_selectedIds, the ticks that outlive a page. updateTable() loads one page for that state and
 * sets the check boxes from the ids; collectCheckedRecords() goes the other way, from boxes to
 * ids. A handler that is to keep fresh ticks must therefore collect before it reloads. Export
 * sends the same state to a worker by signal and waits in a modal progress dialog.
 */
#include "qcrecordwidget.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "curvescreens/curvelook.h"
#include "database/sqloperation.h"
#include "exportimport/exportdialog.h"
#include "exportimport/exportthread.h"
#include "peripherals/gpiohelpers.h"
#include "qcscreens/qcresources.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/owndirection.h"
#include "widgets/sharedlooks.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kTableRows = 1 + QCRecordWidget::kRowsPerPage; // the heading row, then the page
constexpr int kTableColumns = 4;
constexpr int kRowHeight = 40;
constexpr int kNumberColumnWidth = 100;
constexpr int kDetailColumnWidth = 45;
const QString kTitle = QStringLiteral("质检记录");
const QString kSearchTitle = QStringLiteral("质检记录(查找结果)");
// The detail buttons are named "detail" followed by their row.
constexpr int kDetailPrefixLength = 6;

int tell(const QString &text, int buttons = MessageBoxDlg::Ok)
{
    return showMessageBox(text, buttons, MessageBoxDlg::ModePlain);
}

} // namespace

QCRecordWidget::QCRecordWidget(QWidget *parent) : QDialog(parent)
{
    ensureQCScreenResources();
    buildForm();
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(QStringLiteral("QPushButton{background-color:rgb(255,255,255);border-radius:2px;} "
                                 "QPushButton:focus{outline:none;}#QCRecordWidget{border: 1px solid rgb(0,0,0)}"));
    // Has to run before setUpTable(), whose detail buttons are push buttons too but carry their
    // own picture style. The search and details dialogs have no parent, so findChildren() does not
    // reach their buttons.
    for (QPushButton *button : findChildren<QPushButton *>())
        setBlueButtonStyle(button);
    useLargeScreen(this, {{pushButton_firstPage, QPoint(30, 530)},
                          {pushButton_prePage, QPoint(220, 530)},
                          {pushButton_nextPage, QPoint(410, 530)},
                          {pushButton_back, QPoint(600, 530)}});
    // Creates the items, boxes and buttons that updateTable() uses without null checks, so it must
    // come before the first load.
    setUpTable();
    Connect_signals2slots();
    updateTable();
    pushButton_clear->hide();
}

QCRecordWidget::~QCRecordWidget() = default;

void QCRecordWidget::buildForm()
{
    setObjectName(QStringLiteral("QCRecordWidget"));
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(800, 480);

    label = named<QLabel>(this, "label");
    label->setGeometry(15, 10, 260, 50);
    QFont titleFont = label->font();
    titleFont.setPointSize(10);
    label->setFont(titleFont);
    label->setText(kTitle);

    // One entry per button: the member to fill, its object name, text and place. The names must
    // match the click slots, since the constructor connects by name.
    const struct
    {
        KtPushButton **button;
        const char *name;
        QString text;
        QRect place;
    } buttons[] = {
        {&pushButton_all, "pushButton_all", QStringLiteral("全选"), QRect(290, 10, 110, 50)},
        {&pushButton_delete, "pushButton_delete", QStringLiteral("删除"), QRect(410, 10, 110, 50)},
        {&pushButton_export, "pushButton_export", QStringLiteral("导出"), QRect(530, 10, 110, 50)},
        {&pushButton_search, "pushButton_search", QStringLiteral("查找"), QRect(650, 10, 110, 50)},
        {&pushButton_firstPage, "pushButton_firstPage", QStringLiteral("首页"), QRect(30, 415, 150, 50)},
        {&pushButton_prePage, "pushButton_prePage", QStringLiteral("上一页"), QRect(220, 415, 150, 50)},
        {&pushButton_nextPage, "pushButton_nextPage", QStringLiteral("下一页"), QRect(410, 415, 150, 50)},
        {&pushButton_back, "pushButton_back", QStringLiteral("返回"), QRect(600, 415, 150, 50)},
        {&pushButton_clear, "pushButton_clear", QStringLiteral("清空"), QRect(770, 10, 25, 50)},
    };
    for (const auto &made : buttons) {
        *made.button = named<KtPushButton>(this, made.name);
        (*made.button)->setGeometry(made.place);
        (*made.button)->setText(made.text);
    }

    History_TableWidget = named<QTableWidget>(this, "History_TableWidget");
    History_TableWidget->setGeometry(15, 75, 770, kTableRows * kRowHeight + 2);
    QFont tableFont = History_TableWidget->font();
    tableFont.setPointSize(9);
    History_TableWidget->setFont(tableFont);
}

// Row 0 is an ordinary row carrying the headings, as the built-in headers are hidden. Records
// therefore sit in rows 1 to 6, while m_records, m_checks and m_details count from 0: row 4
// belongs to entry 3.
void QCRecordWidget::setUpTable()
{
    QTableWidget *table = History_TableWidget;
    table->setRowCount(kTableRows);
    table->setColumnCount(kTableColumns);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    QHeaderView *columns = table->horizontalHeader();
    columns->setSectionResizeMode(0, QHeaderView::Fixed);
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    columns->setSectionResizeMode(2, QHeaderView::Stretch);
    columns->setSectionResizeMode(kDetailColumn, QHeaderView::Fixed);
    table->setColumnWidth(0, kNumberColumnWidth);
    table->setColumnWidth(kDetailColumn, kDetailColumnWidth);
    for (int row = 0; row < kTableRows; ++row)
        table->setRowHeight(row, kRowHeight);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(true);
    // A verification's time reads as written on a right-to-left screen too.
    table->setItemDelegate(new OwnDirectionDelegate(table));
    table->setStyleSheet(
        QStringLiteral("QTableWidget::Item{border:0px solid rgb(213,213,213);border-bottom:0px solid rgb(213,213,213);}"
                       "QTableWidget{background-color: rgb(255,255,255);}QTableWidget{selection-background-color: "
                       "rgb(255,255,255)}QTableWidget{color: rgb(0,0,0)}"));

    const QString headings[kTableColumns] = {QStringLiteral("序号"), QStringLiteral("质检时间"),
                                             QStringLiteral("质检结果"), QStringLiteral("详情")};
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            auto *item = new QTableWidgetItem(row == 0 ? headings[column] : QString());
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
    }
    for (int row = 1; row < kTableRows; ++row) {
        auto *check = new KtCheckBox;
        check->setObjectName(QStringLiteral("check%1").arg(row));
        check->setChecked(false);
        check->setStyleSheet(QStringLiteral(
            "QCheckBox{background-color: rgba(255,255,255,0); color:rgb(0,0,0); font:9pt}QCheckBox{spacing:2px;}"
            "QCheckBox::indicator{width:30px;height:20px;}QCheckBox::indicator::unchecked{image:url(:/res/"
            "unchecked3.bmp);}QCheckBox::indicator::checked{image:url(:/res/checked3.bmp);}QCheckBox:focus{outline:"
            "none;}"));
        // The table takes ownership of the box; m_checks only points to it.
        table->setCellWidget(row, 0, check);
        m_checks[row - 1] = check;

        auto *detail = new KtPushButton;
        // onBtnClickedDetail() reads the row back from this name, so the prefix must stay
        // kDetailPrefixLength characters long.
        detail->setObjectName(QStringLiteral("detail%1").arg(row));
        detail->setStyleSheet(
            QStringLiteral("QPushButton{border-image:url(:/res/details.png);background-color: rgba(255,255,255,0);}"));
        connect(detail, &QPushButton::clicked, this, &QCRecordWidget::onBtnClickedDetail);
        table->setCellWidget(row, kDetailColumn, detail);
        m_details[row - 1] = detail;
    }
}

// A second call finds m_exportRequest set and returns, because a doubled connection would start
// each export twice. Without a worker the connection stays empty, which the export handler tests,
// and a later call tries again.
void QCRecordWidget::Connect_signals2slots()
{
    // Arguments can be queued to a slot in another thread only if their types are registered.
    qRegisterMetaType<intMap>("intMap");
    qRegisterMetaType<QVariantList>("QVariantList");
    if (m_exportRequest)
        return;
    if (!g_pExportThread) {
        qWarning() << "QC record list: no export worker, export is unavailable";
        return;
    }
    m_exportRequest = connect(this, &QCRecordWidget::exportRecord, g_pExportThread, &ExportThread::onExportQCRecord);
}

void QCRecordWidget::showTitle()
{
    label->setText(m_isSearchResult ? kSearchTitle : kTitle);
}

// Counts the list, loads the page at offset (page - 1) * 6 and repeats for the page before while
// nothing comes back. With 13 records, deleting the only one on page 3 leaves 12: offset 12 is
// empty, so the list settles on page 2. On page 1 the loop ends even without records, and all rows
// are blanked.
void QCRecordWidget::updateTable()
{
    for (;;) {
        // Zeroed before the call, so a count left unset reads as no records and not as the number
        // from the load before.
        m_totalCount = 0;
        SqlOperation::getQCRecordCount(m_totalCount, m_searchCondition, m_searchValues);
        m_pageRecordCount = 0;
        SqlOperation::selectQCRecordPage((m_curPage - 1) * kRowsPerPage, kRowsPerPage, m_pageRecordCount, m_records,
                                         kRowsPerPage, m_searchCondition, m_searchValues);
        // A page that has become empty steps back until it finds records or reaches page 1.
        if (m_pageRecordCount > 0 || m_curPage <= 1)
            break;
        --m_curPage;
    }

    QTableWidget *table = History_TableWidget;
    table->setUpdatesEnabled(false);
    for (int row = 1; row <= kRowsPerPage; ++row) {
        KtCheckBox *check = m_checks[row - 1];
        if (row <= m_pageRecordCount) {
            const _QC_Result &rec = m_records[row - 1];
            // Counts down across the pages: of 13 records, page 2 shows 13 - 6 - 0 = 7 in its
            // first row and 13 - 6 - 5 = 2 in its last.
            const int number = m_totalCount - (m_curPage - 1) * kRowsPerPage - (row - 1);
            check->setEnabled(true);
            // The tick comes from the ids, because the box may still hold the state of the record
            // this row showed before.
            check->setChecked(m_selectedIds.contains(rec.id));
            check->setText(QStringLiteral("%1 ").arg(number));
            table->item(row, 1)->setText(rec.TestTime);
            table->item(row, 2)->setText(rec.Result);
        } else {
            // A row left over on a short page loses its old tick and is disabled, so it cannot be
            // ticked by hand.
            check->setChecked(false);
            check->setText(QString());
            check->setEnabled(false);
            table->item(row, 1)->setText(QString());
            table->item(row, 2)->setText(QString());
        }
    }
    table->setUpdatesEnabled(true);
}

// Pairs each box with the entry in m_records, so it must run while both still belong to the same
// page. Only ids of this page are added or removed: unticking a box drops its record, and ticks
// from other pages stay.
void QCRecordWidget::collectCheckedRecords()
{
    for (int row = 1; row <= m_pageRecordCount; ++row) {
        const int id = m_records[row - 1].id;
        if (m_checks[row - 1]->isChecked())
            m_selectedIds.insert(id, id);
        else
            m_selectedIds.remove(id);
    }
}

void QCRecordWidget::showDetails(int index)
{
    // Starts as zeros, so points the query does not fill still have a defined value in
    // loadCurve().
    int32_t curve[kCurvePoints] = {};
    SqlOperation::selectQCRecordCurve(m_records[index].id, curve, kCurvePoints);
    m_detailsWidget.m_record = m_records[index];
    m_detailsWidget.clearCurve();
    m_detailsWidget.loadCurve(curve);
    // The position in the whole list, not on the page: entry 3 of page 2 gives 1 * 6 + 3 = 9.
    m_detailsWidget.m_index = (m_curPage - 1) * kRowsPerPage + index;
    // The steps walk the list as shown, the search result too.
    m_detailsWidget.m_searchCondition = m_searchCondition;
    m_detailsWidget.m_searchValues = m_searchValues;
    m_detailsWidget.updateLabels();
    m_detailsWidget.exec();
}

// The heading and the empty rows are ignored without a beep. A click on a record's cell flips its
// box, except in the detail column, where the button has a slot of its own.
void QCRecordWidget::on_History_TableWidget_cellClicked(int row, int column)
{
    if (row < 1 || row > m_pageRecordCount)
        return;
    buzzer_beep(kBeepMs);
    if (column == kDetailColumn)
        return;
    KtCheckBox *check = m_checks[row - 1];
    check->setChecked(!check->isChecked());
}

void QCRecordWidget::onBtnClickedDetail(bool)
{
    const QObject *button = sender();
    if (!button)
        return;
    // From "detail4" this takes "4", so entry 3 is opened. A name without a number gives 0, which
    // the next line refuses, as it does a row without a record.
    const int row = button->objectName().mid(kDetailPrefixLength).toInt();
    if (row >= 1 && row - 1 < m_pageRecordCount)
        showDetails(row - 1);
}

void QCRecordWidget::on_pushButton_back_clicked()
{
    close();
}

void QCRecordWidget::on_pushButton_firstPage_clicked()
{
    if (m_curPage == 1)
        return;
    collectCheckedRecords();
    m_curPage = 1;
    updateTable();
}

void QCRecordWidget::on_pushButton_prePage_clicked()
{
    if (m_curPage == 1)
        return;
    collectCheckedRecords();
    --m_curPage;
    updateTable();
}

void QCRecordWidget::on_pushButton_nextPage_clicked()
{
    // No upper bound: past the last page the load finds nothing and steps back.
    collectCheckedRecords();
    ++m_curPage;
    updateTable();
}

void QCRecordWidget::on_pushButton_search_clicked()
{
    m_searchWidget.resetWidget();
    if (m_searchWidget.exec() != QDialog::Accepted)
        return;
    // Condition and values are copied together, since each "?" takes the value at its own place in
    // the list. A search accepted without criteria gives an empty condition, which brings back the
    // full list and the plain title.
    m_searchCondition = m_searchWidget.m_searchCondition;
    m_searchValues = m_searchWidget.m_searchValues;
    m_isSearchResult = !m_searchCondition.isEmpty();
    showTitle();
    // Ticks made on this page since it was loaded are dropped; ids folded in before stay selected.
    updateTable();
}

void QCRecordWidget::on_pushButton_delete_clicked()
{
    collectCheckedRecords();
    if (m_selectedIds.isEmpty()) {
        tell(QStringLiteral("请选择需要删除的记录!"));
        return;
    }
    // Any result but 1 leaves the records and the ticks as they are.
    if (tell(QStringLiteral("确定删除所选记录吗？"), MessageBoxDlg::OkCancel) != 1)
        return;
    // Every ticked record goes, also those the list in force hides; a failed one is logged and dropped.
    for (auto it = m_selectedIds.cbegin(); it != m_selectedIds.cend(); ++it)
        SqlOperation::deleteQCRecord(it.key());
    // Otherwise the ids of deleted records would go along with the next delete or export.
    m_selectedIds.clear();
    updateTable();
}

void QCRecordWidget::on_pushButton_all_clicked()
{
    // Sets the boxes of this page only; the ids follow at the next collectCheckedRecords(). The
    // limit keeps the index inside m_checks, and int() gives std::min, which takes references, a
    // temporary to bind to instead of the class constant.
    for (int row = 1; row <= std::min(m_pageRecordCount, int(kRowsPerPage)); ++row)
        m_checks[row - 1]->setChecked(true);
}

void QCRecordWidget::on_pushButton_export_clicked()
{
    if (m_totalCount == 0) {
        tell(QStringLiteral("记录为空!"));
        return;
    }
    QString disk;
    if (!findUDisk(disk))
        return;
    collectCheckedRecords();
    if (!m_exportRequest || !g_pExportThread) {
        // Without a worker nothing would ever close the progress dialog.
        qWarning() << "QC record list: no export worker, nothing exported";
        return;
    }
    ExportDialog dialog;
    // The connections come before the request, so no progress or end signal is missed; they end
    // with the dialog when this function returns.
    connect(g_pExportThread, &ExportThread::closeDialog, &dialog, &ExportDialog::on_closeDialog);
    connect(g_pExportThread, &ExportThread::changeValue, &dialog, &ExportDialog::on_changeValue);
    // Runs the stop slot at once in this thread: a queued call would wait until the worker is back
    // in its event loop, when the export is already over.
    connect(&dialog, &ExportDialog::exportBreak, g_pExportThread, &ExportThread::on_stopExport, Qt::DirectConnection);
    // Has to precede exec(), which blocks here until the dialog closes. Signals the worker's
    // thread raises in the meantime are queued and delivered by the dialog's event loop.
    emit exportRecord(m_selectedIds, m_searchCondition, m_searchValues, disk);
    dialog.on_changeValue(0);
    dialog.exec();
}
