#include "historywgt.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/exportselectdlg.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/pageinfodialog.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "peripherals/gpiohelpers.h"
#include "widgets/ktlabel.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

sqlTestRecordStruct g_historyRecords[kHistoryRowsPerPage];

namespace {

constexpr int kColumns = 6;
constexpr int kArrowColumn = 5;
constexpr int kRowHeight = 45;
constexpr int kColumnWidths[kColumns] = {145, 175, 110, 155, 155, 20};
constexpr int kRowBeepMs = 100;
constexpr int kEntryFromHome = 1;
constexpr int kRecordFromHistory = 1;
constexpr uint8_t kQuantitativeCard = 2;
// Export file types of the worker's record export.
constexpr int kWorkbookFile = 0;
constexpr int kCsvFile = 1;
const QString kArrow = QStringLiteral("〉");

historyWgt::ExportProgress &exportProgress()
{
    static historyWgt::ExportProgress run;
    return run;
}

} // namespace

historyWgt::historyWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_TEST_RECORDS, parent)
{
    buildForm();
    m_curPage = 1;
    m_pageRecordCount = 0;
    m_findAllCount = 0;
    qRegisterMetaType<intMap>("intMap");
    qRegisterMetaType<RecordFilter>();
    setUpTable();
    connect(label_pageNum, &KtLabel::labRelease, this, &historyWgt::onLabelClicked);
}

void historyWgt::setExportProgress(ExportProgress run)
{
    exportProgress() = std::move(run);
}

void historyWgt::buildForm()
{
    prepareForm();
    setStyleSheet(
        QStringLiteral("QPushButton:focus{outline: none;}\n#historyWgt{background-color: rgb(255, 255, 255);}"));

    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));

    const QString blueText = QStringLiteral("color:#0085F2;");
    label_2 = named<QLabel>(this, QStringLiteral("label_2"));
    label_2->setGeometry(139, 0, 251, 56);
    label_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_2->setText(tr("Synced:"));
    label_synced = named<QLabel>(this, QStringLiteral("label_synced"));
    label_synced->setGeometry(400, 0, 231, 56);
    label_synced->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel *synced : {label_2, label_synced}) {
        synced->setFont(pageFont(14));
        synced->setStyleSheet(blueText);
    }

    pushButton_addComment = named<KtPushButton>(this, QStringLiteral("pushButton_addComment"));
    pushButton_addComment->setGeometry(659, 0, 141, 56);
    pushButton_addComment->setFont(pageFont(14));
    pushButton_addComment->setStyleSheet(
        QStringLiteral("QPushButton{color:#0085F2;background-color:#FFFFFF;border:none;text-align:left;"
                       "image:url(:/res/export.png);image-position:right;}"));
    pushButton_addComment->setText(tr("Export"));

    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(20, 72, 631, 36);
    label->setFont(pageFont(24));
    label->setText(tr("Test Results"));

    tableWidget = named<QTableWidget>(this, QStringLiteral("tableWidget"));
    tableWidget->setGeometry(20, 110, 760, 316);
    tableWidget->setFixedSize(760, 316);
    tableWidget->setFont(pageFont(12));

    // Over the right end of the table's header.
    pushButton_clear = named<KtPushButton>(this, QStringLiteral("pushButton_clear"));
    pushButton_clear->setGeometry(690, 110, 111, 32);
    pushButton_clear->setStyleSheet(QStringLiteral(
        "QPushButton{background-color:transparent;border:none;image:url(:/res/clear.png);image-position:right;}"));

    const QString pageButton = QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}");
    pushButton_pageUp = named<KtPushButton>(this, QStringLiteral("pushButton_pageUp"));
    pushButton_pageUp->setGeometry(20, 433, 300, 40);
    pushButton_pageUp->setText(tr("Page Up"));
    label_pageNum = named<KtLabel>(this, QStringLiteral("label_pageNum"));
    label_pageNum->setGeometry(335, 433, 130, 40);
    label_pageNum->setMinimumSize(60, 40);
    label_pageNum->setMaximumSize(130, 40);
    label_pageNum->setStyleSheet(QStringLiteral("background-color: rgb(237, 241, 255);"));
    label_pageNum->setAlignment(Qt::AlignCenter);
    label_pageNum->setFont(pageFont(12));
    pushButton_pageDown = named<KtPushButton>(this, QStringLiteral("pushButton_pageDown"));
    pushButton_pageDown->setGeometry(480, 433, 300, 40);
    pushButton_pageDown->setText(tr("Page Down"));
    for (KtPushButton *button : {pushButton_pageUp, pushButton_pageDown}) {
        button->setFont(pageFont(12));
        button->setStyleSheet(pageButton);
    }

    connect(pushButton_back, &QPushButton::clicked, this, &historyWgt::on_pushButton_back_clicked);
    connect(pushButton_addComment, &QPushButton::clicked, this, &historyWgt::on_pushButton_addComment_clicked);
    connect(pushButton_pageUp, &QPushButton::clicked, this, &historyWgt::on_pushButton_pageUp_clicked);
    connect(pushButton_pageDown, &QPushButton::clicked, this, &historyWgt::on_pushButton_pageDown_clicked);
    connect(tableWidget, &QTableWidget::cellClicked, this, &historyWgt::on_tableWidget_cellClicked);
    connect(pushButton_clear, &QPushButton::clicked, this, &historyWgt::on_pushButton_clear_clicked);
}

void historyWgt::setUpTable()
{
    tableWidget->setRowCount(kHistoryRowsPerPage);
    tableWidget->setColumnCount(kColumns);
    tableWidget->setHorizontalHeaderLabels(
        {tr("Date/Time"), tr("Test"), tr("Results"), tr("Sample ID"), tr("Annotation"), tr(" ")});
    QHeaderView *header = tableWidget->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < kColumns; ++column)
        tableWidget->setColumnWidth(column, kColumnWidths[column]);
    header->setFixedHeight(kRowHeight);
    for (int row = 0; row < kHistoryRowsPerPage; ++row)
        tableWidget->setRowHeight(row, kRowHeight);
    tableWidget->verticalHeader()->setVisible(false);
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setShowGrid(false);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setStyleSheet(QStringLiteral("QHeaderView::section{border:0px;background-color:rgb(255,255,255);"
                                         "font:16pt;font-body:blob;color:rgb(0,0,0);};"));
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tableWidget->setStyleSheet(QStringLiteral("QTableWidget{background-color:#FFFFFF;border-bottom:1px solid #D6D6D6;}"
                                              "QTableWidget::item{border-top:1px solid #D6D6D6;}"));
    for (int row = 0; row < kHistoryRowsPerPage; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (column == kArrowColumn) {
                item->setText(kArrow);
                item->setForeground(QColor(214, 214, 214));
            }
            tableWidget->setItem(row, column, item);
        }
    }
}

std::optional<QPoint> historyWgt::statusGroupPlace() const
{
    return kStatusOnLists;
}

void historyWgt::onEntry(int type1, int)
{
    // Only type 1 starts again on page 1; coming back from a record keeps the list as it was.
    if (type1 == kEntryFromHome) {
        m_curPage = 1;
        setTypeAndRefresh(type1);
    }
}

int historyWgt::pageCount(int records)
{
    return records < 1 ? 1 : (records + kHistoryRowsPerPage - 1) / kHistoryRowsPerPage;
}

void historyWgt::updateWgt()
{
    noteRefresh("updateWgt");
    for (;;) {
        m_pageRecordCount = 0;
        m_findAllCount = 0;
        SqlOperation::getRecordCount(m_findAllCount);
        SqlOperation::selectRecord_pemzo((m_curPage - 1) * kHistoryRowsPerPage, kHistoryRowsPerPage, g_historyRecords,
                                         kHistoryRowsPerPage, m_pageRecordCount);
        // A page past the last one falls back, page by page, to the last that holds tests (or page 1).
        if (m_pageRecordCount > 0 || m_curPage <= 1)
            break;
        --m_curPage;
    }
    label_pageNum->setText(QStringLiteral("%1/%2").arg(m_curPage).arg(pageCount(m_findAllCount)));
    for (int row = 0; row < kHistoryRowsPerPage; ++row) {
        if (row < m_pageRecordCount) {
            fillRow(row, g_historyRecords[row]);
        } else {
            for (int column = 0; column < kColumns; ++column)
                tableWidget->item(row, column)->setText(QString());
        }
    }
    updateSycnedInfo();
}

void historyWgt::fillRow(int row, const sqlTestRecordStruct &record)
{
    const QDateTime tested = QDateTime::fromString(record.TestTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QString result;
    switch (record.CusInfo.PetType) {
    case kSummaryNegative:
        result = tr("Negative");
        break;
    case kSummaryPositive:
        result = tr("Positive");
        break;
    case kSummaryWeakPositive:
        result = tr("WeakPositive");
        break;
    case kSummaryInvalid:
        result = tr("Invalid");
        break;
    default:
        break;
    }
    if (record.CardType == kQuantitativeCard) {
        result = trJudgement(record.Concentration);
        if (record.Concentration != QLatin1String("Invalid"))
            result += record.ItemUnit;
    }
    const QString texts[kColumns] = {tested.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                                     record.CusInfo.PetName,
                                     result,
                                     record.CusInfo.Tester,
                                     trAnnotation(record.CusInfo.Nation),
                                     kArrow};
    for (int column = 0; column < kColumns; ++column)
        tableWidget->item(row, column)->setText(texts[column]);
}

void historyWgt::updateSycnedInfo()
{
    int valid = 0;
    int waiting = 0;
    SqlOperation::getRecordCount_pemzo(valid);
    SqlOperation::getNotUploadedRecordCount(waiting);
    label_synced->setText(QStringLiteral("%1/%2").arg(valid - waiting).arg(valid));
}

void historyWgt::onUpdateGPRSUploadState()
{
    updateSycnedInfo();
}

void historyWgt::onExportExcel(bool ok)
{
    showMessageBox(ok ? tr("Data export complete!") : tr("Data export error!"), MessageBoxDlg::Ok,
                   MessageBoxDlg::ModePlain);
}

void historyWgt::onLabelClicked()
{
    if (!sender() || sender()->objectName() != QLatin1String("label_pageNum"))
        return;
    int count = 0;
    SqlOperation::getRecordCount(count);
    const int pages = (count + kHistoryRowsPerPage - 1) / kHistoryRowsPerPage;
    if (pages < 2)
        return;
    pageInfoDialog dialog;
    dialog.m_page = m_curPage;
    dialog.m_maxPage = pages;
    dialog.lineEdit_pageNum->setText(QString::number(m_curPage));
    dialog.lineEdit_pageNum->setTextMargins(10, 0, 0, 0);
    dialog.label_range->setText(QStringLiteral("(%1~%2)").arg(1).arg(pages));
    dialog.placeOnDesktop(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.exec();
    if (dialog.m_page != m_curPage) {
        m_curPage = dialog.m_page;
        updateWgt();
    }
}

void historyWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
}

void historyWgt::on_pushButton_addComment_clicked()
{
    exportSelectDlg choice;
    g_bExportBySearch = false;
    choice.setChoiceTexts(tr("Select export data"), tr("All data"), tr("Select data"));
    const bool chosen = choice.exec() == QDialog::Accepted;
    // The search's filter serves this export only: taken when the search chose the records, emptied on every
    // way out, so a later "All data" never exports an old search's records.
    const RecordFilter filter = chosen && g_bExportBySearch ? g_searchFilter : RecordFilter();
    g_searchFilter = RecordFilter();
    if (!chosen)
        return;
    int fileType = 0;
    if (g_nExportType == kExportExcel)
        fileType = kWorkbookFile;
    else if (g_nExportType == kExportCsv)
        fileType = kCsvFile;
    else
        return;
    QString disk;
    if (!findUDisk(disk))
        return;
    m_exportMap.clear();
    int count = 0;
    SqlOperation::getRecordCount(count, filter);
    if (count < 1) {
        showMessageBox(tr("no data!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    m_exportMap.insert(count, 0);
    const auto request = [this, filter, disk, fileType] { emit exportRecord(m_exportMap, filter, disk, fileType); };
    if (exportProgress())
        exportProgress()(request);
    else
        request();
}

void historyWgt::on_pushButton_pageUp_clicked()
{
    if (m_curPage <= 1)
        return;
    --m_curPage;
    updateWgt();
}

void historyWgt::on_pushButton_pageDown_clicked()
{
    // No upper bound: past the last page the refresh falls back to it.
    ++m_curPage;
    updateWgt();
}

void historyWgt::on_tableWidget_cellClicked(int row, int)
{
    if (row < 0 || row >= m_pageRecordCount)
        return;
    buzzer_beep(kRowBeepMs);
    g_DataEngine.g_nHistoryRecordID = int32_t(g_historyRecords[row].id);
    emit changeWgt(PEMZO_INTERFACE_TEST_RESULT, kRecordFromHistory, 0);
}

void historyWgt::on_pushButton_clear_clicked()
{
    frmInput prompt(tr("Input the password"));
    if (prompt.exec() != QDialog::Accepted)
        return;
    // The codes of the password-gated screens, compared exactly and never logged.
    if (!homePageWgt::isSettingsAccessCode(prompt.resultText())) {
        showMessageBox(tr("password error!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    if (showMessageBox(tr("Are you sure you want to clear the record?"), MessageBoxDlg::OkCancel,
                       MessageBoxDlg::ModePlain) != 1)
        return;
    // The verification records go too.
    const bool cleared = SqlOperation::clearAllRecords();
    showMessageBox(cleared ? tr("Clear record successfully!") : tr("Failed to clear record!"), MessageBoxDlg::Ok,
                   MessageBoxDlg::ModePlain);
    m_curPage = 1;
    updateWgt();
}
