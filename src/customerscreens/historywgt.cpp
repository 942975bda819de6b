/*
 * Shows the stored tests page by page and lets the user open, export or delete them. updateWgt
 * does the central work: it counts the tests, reads one page into g_historyRecords and fills the
 * table from it; the go-to-page and clear handlers set m_curPage and then call it. A tap on a row
 * looks up its test in the same buffer, so buffer and table must change together. An export passes
 * through the chooser, the stick search and a count before exportRecord is emitted inside the
 * progress runner.
 */
#include "historywgt.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/testrecord.h"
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
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

// Only the first m_pageRecordCount entries belong to the page shown; readers check that count
// before they use one.
sqlTestRecordStruct g_historyRecords[kHistoryRowsPerPage];

namespace {

constexpr int kRowBeepMs = 100;
// Must equal the value the home page sends with its Test Records button, or that entry would no
// longer start on page 1.
constexpr int kEntryFromHome = 1;
constexpr int kRecordFromHistory = 1;
constexpr uint8_t kQuantitativeCard = 2;

} // namespace

historyWgt::historyWgt(QWidget *parent) : RecordListPage(PEMZO_INTERFACE_TEST_RECORDS, parent)
{
    buildForm();
    // Pages count from 1, as the go-to-page dialog shows them.
    m_curPage = 1;
    m_pageRecordCount = 0;
    m_findAllCount = 0;
    // exportRecord carries both types, and a queued connection, as used between threads, can only
    // deliver types registered with Qt.
    qRegisterMetaType<intMap>("intMap");
    qRegisterMetaType<RecordFilter>();
    // The sample ID's column holds an ID of the 19 bytes the ID pages keep on one line at the page's size; the date
    // and the time stand on two lines, as a kit's name does.
    setUpTable({100, 167, 155, 186, 132, 20},
               {tr("Date/Time"), tr("Test"), tr("Results"), tr("Sample ID"), tr("Annotation"), tr(" ")},
               QStringLiteral("QTableWidget{background-color:#FFFFFF;border-bottom:1px solid #D6D6D6;}"
                              "QTableWidget::item{border-top:1px solid #D6D6D6;}"));
    connect(label_pageNum, &KtLabel::labRelease, this, &historyWgt::onLabelClicked);
}

void historyWgt::buildForm()
{
    pushButton_addComment = buildListForm(
        {QRect(440, 69, 220, 42), QRect(670, 69, 110, 42), QRect(657, 0, 141, 56), QRect(20, 69, 410, 42), 110, 433},
        {tr("Synced:"), tr("Export"), tr("Test Results"), tr("Page Up"), tr("Page Down")},
        QStringLiteral("pushButton_addComment"));

    // Over the header of the table's chevron column: its right end, its left end where a right-to-left language
    // turns the table (and the button's picture) about.
    pushButton_clear = named<KtPushButton>(this, QStringLiteral("pushButton_clear"));
    // The right-to-left position mirrors the other one on a form 800 pixels wide: 800 - 687 - 111
    // = 2.
    pushButton_clear->setGeometry(layoutDirection() == Qt::RightToLeft ? 2 : 687, 110, 111, 32);
    pushButton_clear->setStyleSheet(QStringLiteral(
        "QPushButton{background-color:transparent;border:none;image:url(:/res/clear.png);image-position:right;}"));

    connect(pushButton_back, &QPushButton::clicked, this, &historyWgt::on_pushButton_back_clicked);
    connect(pushButton_addComment, &QPushButton::clicked, this, &historyWgt::on_pushButton_addComment_clicked);
    connect(tableWidget, &QTableWidget::cellClicked, this, &historyWgt::on_tableWidget_cellClicked);
    connect(pushButton_clear, &QPushButton::clicked, this, &historyWgt::on_pushButton_clear_clicked);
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

void historyWgt::updateWgt()
{
    noteRefresh("updateWgt");
    loadPage([this](int offset, int &total, int &rows) {
        // The counts are cleared inside the callback, so a query that writes nothing leaves 0 and
        // not the numbers of the page shown before.
        m_pageRecordCount = 0;
        m_findAllCount = 0;
        SqlOperation::getRecordCount(m_findAllCount);
        SqlOperation::selectRecord_pemzo(offset, kHistoryRowsPerPage, g_historyRecords, kHistoryRowsPerPage,
                                         m_pageRecordCount);
        total = m_findAllCount;
        rows = m_pageRecordCount;
    });
    // Runs over the whole page and not just the records read, so a short last page wipes the rows
    // left from the one before. With six rows and two records, rows 0 and 1 are filled and 2 to 5
    // blanked.
    for (int row = 0; row < kHistoryRowsPerPage; ++row) {
        if (row < m_pageRecordCount)
            fillRow(row, g_historyRecords[row]);
        else
            showRow(row, {});
    }
    updateSycnedInfo();
}

void historyWgt::fillRow(int row, const sqlTestRecordStruct &record)
{
    // A text that does not fit this pattern gives an invalid QDateTime, whose toString is empty,
    // so the date cell stays blank.
    const QDateTime tested = QDateTime::fromString(record.TestTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QString result;
    // PetType holds the overall judgement of the test here. A value outside these four leaves the
    // text empty.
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
    // A quantitative card replaces the word chosen above with its measured value; the judgement is
    // still passed along.
    if (record.CardType == kQuantitativeCard)
        result = quantitativeResult(record.Concentration, record.ItemUnit, record.DispIndex, record.CusInfo.PetType);
    // The field names do not match the headings: PetName fills Test, Tester fills Sample ID and
    // Nation fills Annotation. The order must follow the columns given to setUpTable.
    showRow(row, {tested.toString(QStringLiteral("dd.MM.yyyy hh:mm")), record.CusInfo.PetName, result,
                  record.CusInfo.Tester, trAnnotation(record.CusInfo.Nation)});
}

void historyWgt::updateSycnedInfo()
{
    int valid = 0;
    int waiting = 0;
    SqlOperation::getRecordCount_pemzo(valid);
    // A record held back for its confirmation chain is not in the cloud either.
    SqlOperation::getUnsyncedRecordCount(waiting);
    showSynced(valid, waiting);
}

void historyWgt::onUpdateGPRSUploadState()
{
    // An upload changes only the synced count, so the list is not read again.
    updateSycnedInfo();
}

void historyWgt::onExportExcel(bool ok)
{
    showMessageBox(ok ? tr("Data export complete!") : tr("Data export error!"), MessageBoxDlg::Ok,
                   MessageBoxDlg::ModePlain);
}

void historyWgt::onLabelClicked()
{
    // sender() is null when the slot is called directly, so only a signal from the page label
    // opens the dialog.
    if (!sender() || sender()->objectName() != QLatin1String("label_pageNum"))
        return;
    int count = 0;
    // Counted anew instead of using m_findAllCount, so tests stored since the last refresh are
    // included in the highest page offered.
    SqlOperation::getRecordCount(count);
    const int pages = pageCount(count);
    if (pages < 2)
        return;
    pageInfoDialog dialog;
    dialog.m_page = m_curPage;
    dialog.m_maxPage = pages;
    dialog.lineEdit_pageNum->setText(QString::number(m_curPage));
    dialog.label_range->setText(QStringLiteral("(%1~%2)").arg(1).arg(pages));
    dialog.placeOnDesktop(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.exec();
    // The result of exec is not looked at: the dialog reports through m_page, and an unchanged
    // page needs no reload.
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
    // Must be cleared before the chooser runs, since the dialogs only ever set it; an earlier
    // search would otherwise count for this export.
    g_bExportBySearch = false;
    choice.setChoiceTexts(tr("Select export data"), tr("All data"), tr("Select data"));
    const bool chosen = choice.exec() == QDialog::Accepted;
    // The search's filter serves this export only: taken when the search chose the records, emptied on every
    // way out, so a later "All data" never exports an old search's records.
    const RecordFilter filter = chosen && g_bExportBySearch ? g_searchFilter : RecordFilter();
    g_searchFilter = RecordFilter();
    if (!chosen)
        return;
    const int fileType = exportFileType();
    // Negative means that no format was chosen, so the export ends without a message.
    if (fileType < 0)
        return;
    QString disk;
    if (!findUDisk(disk))
        return;
    // The count is handed over as the map's first key, so an entry left from an earlier export
    // could be taken for this one's count.
    m_exportMap.clear();
    int count = 0;
    // Counts with the same filter that goes out with the request, so the number matches the
    // records asked for.
    SqlOperation::getRecordCount(count, filter);
    if (count < 1) {
        showMessageBox(tr("no data!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    m_exportMap.insert(count, 0);
    // The emit is wrapped so that the runner can connect its progress dialog first; a fast worker
    // might otherwise report before anything listens. Filter, path and type are captured as
    // copies.
    const auto request = [this, filter, disk, fileType] { emit exportRecord(m_exportMap, filter, disk, fileType); };
    runExportProgress(ExportKind::Records, request);
}

void historyWgt::on_tableWidget_cellClicked(int row, int)
{
    // Blank rows below the last record can be tapped too, but have no test behind them.
    if (row < 0 || row >= m_pageRecordCount)
        return;
    buzzer_beep(kRowBeepMs);
    // The signal carries only page and entry types, so the record's ID travels through
    // g_DataEngine and must be set before the emit.
    g_DataEngine.g_nHistoryRecordID = int32_t(g_historyRecords[row].id);
    emit changeWgt(PEMZO_INTERFACE_TEST_RESULT, kRecordFromHistory, 0);
}

// Deleting takes three steps: a prompt accepted, a matching code and a confirmed question. Leaving
// at any of them keeps the records.
void historyWgt::on_pushButton_clear_clicked()
{
    frmInput prompt(tr("Input the password"));
    prompt.setInputEchoMode(QLineEdit::Password); // an access code is never shown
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
    // Also runs after a failed delete, so the table shows what the database really holds. Page 1
    // is chosen because the former page may be gone.
    m_curPage = 1;
    updateWgt();
}
