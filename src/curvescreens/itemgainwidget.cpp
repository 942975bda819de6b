/*
 * Lists the stored calibration records page by page and opens an editor for the clicked one.
 * setMode decides which editor opens, which table the restore button rebuilds and whether the
 * import button shows, and it also loads the first rows. loadPage reads one page into m_cali and
 * sets m_count; updateTable copies those records into the cells. Only the first m_count entries of
 * m_cali belong to the current page, so code that turns a row into a record has to check against
 * m_count.
 */
#include "itemgainwidget.h"

#include "database/sqloperation.h"
#include "editorparts.h"
#include "itemgainmodifydialog.h"
#include "refrangeexedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>

namespace {

// A function-local static is built on first use, so a hook can be installed whatever the order in
// which other static objects are built. All lists share it.
std::function<void()> &findDiskHook()
{
    static std::function<void()> hook;
    return hook;
}

constexpr int kBatchColumn = 2;
constexpr int kGainColumn = 5;

struct RestoreStep
{
    const char *question;
    const char *table;
    bool (*init)();
};

// Indexed directly by the mode, so the order has to follow ModeItemGain, ModeBatchGain,
// ModeRefRange. The questions are only marked for translation here; tr() looks them up when one is
// shown.
const RestoreStep kRestoreSteps[] = {
    {QT_TRANSLATE_NOOP("ItemGainWidget", "确定将所有项目增益恢复默认?"), "CalDataItemGainTable",
     &SqlOperation::initCalDataItemGainTable},
    {QT_TRANSLATE_NOOP("ItemGainWidget", "确定将所有批次增益恢复默认?"), "CalDataGainTable",
     &SqlOperation::initCalDataGainTable},
    {QT_TRANSLATE_NOOP("ItemGainWidget", "确定将所有项目参考范围恢复默认?"), "CaliDataExRefRange",
     &SqlOperation::initCaliDataExRefRange},
};

KtPushButton *makeButton(QWidget *parent, const QString &name, const QString &text)
{
    KtPushButton *button = blueButton(parent, name, text);
    // Five share the row: each as wide as that lets it be, for the longer captions ("Konfig. importieren").
    button->setMaximumSize(150, 40);
    QFont font = button->font();
    font.setPointSize(11);
    button->setFont(font);
    return button;
}

} // namespace

void ItemGainWidget::setFindDiskHook(std::function<void()> hook)
{
    findDiskHook() = std::move(hook);
}

// The constructor loads no records, so the mode has to be set before exec(), or the list would
// open empty.
void ItemGainWidget::runModal(int mode)
{
    ItemGainWidget list;
    list.setMode(mode);
    list.exec();
}

ItemGainWidget::ItemGainWidget() : QDialog(nullptr)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    setUpTable();
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#ItemGainWidget{border: 1px solid rgb(0,0,0)}"));
    centreOnDesktop(this);
}

ItemGainWidget::~ItemGainWidget() = default;

// Gives null when no button of that name exists.
KtPushButton *ItemGainWidget::button(const QString &objectName) const
{
    return findChild<KtPushButton *>(objectName);
}

void ItemGainWidget::buildForm()
{
    tableWidget_testItems = recordPage(this, QStringLiteral("ItemGainWidget"), 12);

    label = new QLabel(tr("注：点击列表修改增益"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(10, 365, 780, 30);
    QFont hintFont = label->font();
    hintFont.setPointSize(10);
    label->setFont(hintFont);

    QHBoxLayout *horizontalLayout = buttonRow(this, QRect(10, 410, 780, 50));
    QWidget *layoutWidget = horizontalLayout->parentWidget();
    pushButton_previous = makeButton(layoutWidget, QStringLiteral("pushButton_previous"), tr("上一页"));
    pushButton_next = makeButton(layoutWidget, QStringLiteral("pushButton_next"), tr("下一页"));
    pushButton_clear = makeButton(layoutWidget, QStringLiteral("pushButton_clear"), tr("恢复默认"));
    pushButton_import = makeButton(layoutWidget, QStringLiteral("pushButton_import"), tr("导入配置"));
    pushButton_back = makeButton(layoutWidget, QStringLiteral("pushButton_back"), tr("返回"));
    for (KtPushButton *button :
         {pushButton_previous, pushButton_next, pushButton_clear, pushButton_import, pushButton_back})
        horizontalLayout->addWidget(button);
}

void ItemGainWidget::setUpTable()
{
    setUpRecordTable(tableWidget_testItems, kPageRows,
                     {tr("序号"), tr("项目号"), tr("条码批号"), tr("项目名称"), tr("试剂批号"), tr("增益")},
                     kBatchColumn);
    tableWidget_testItems->setFocusPolicy(Qt::NoFocus);
}

void ItemGainWidget::setMode(int mode)
{
    m_mode = mode;
    if (mode == ModeItemGain || mode == ModeBatchGain)
        pushButton_import->hide();
    else if (mode == ModeRefRange)
        label->setText(tr("注：点击列表修改参考范围"));
    // Hidden in each mode. The column still exists and counts in kColumns, so clearing a row
    // touches it too.
    tableWidget_testItems->setColumnHidden(kGainColumn, true);
    updateTable();
}

bool ItemGainWidget::loadPage()
{
    // Reset first, so that a query that reports no rows does not leave the previous page's count
    // standing.
    m_count = 0;
    // Pages count from 1: page 1 starts at offset 0, page 3 at offset 14.
    const QString sql = QStringLiteral("SELECT pstruct FROM CalDataTable limit %1 offset %2")
                            .arg(kPageRows)
                            .arg((m_curPage - 1) * kPageRows);
    return SqlOperation::selectAllCaliData(sql, m_cali.data(), kPageRows, m_count);
}

// Shows the current page, stepping back while it is empty. The loop stops at page 1, so an empty
// table ends as a blank first page.
void ItemGainWidget::updateTable()
{
    loadPage();
    // Paging past the last page comes back to it.
    while (m_count == 0 && m_curPage > 1) {
        --m_curPage;
        loadPage();
    }
    QTableWidget *table = tableWidget_testItems;
    table->setUpdatesEnabled(false);
    for (int row = 0; row < m_count; ++row) {
        const CalibrationStructHelper &cali = m_cali[size_t(row)];
        // Numbers run on across pages: the first row of page 2 is 8. The cells are used without a
        // null check, so setUpTable has to have given each one an item.
        table->item(row, 0)->setText(QString::number((m_curPage - 1) * kPageRows + row + 1));
        table->item(row, 1)->setText(QString::number(cali.itemID()));
        table->item(row, 2)->setText(QString::number(cali.batchDay()));
        table->item(row, 3)->setText(cali.cardName());
        table->item(row, 4)->setText(cali.batchStr());
    }
    // A short last page would otherwise keep the texts of the page shown before it.
    for (int row = m_count; row < kPageRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            table->item(row, column)->setText(QString());
    table->setUpdatesEnabled(true);
}

void ItemGainWidget::on_pushButton_previous_clicked()
{
    if (m_curPage <= 1)
        return;
    --m_curPage;
    updateTable();
}

void ItemGainWidget::on_pushButton_next_clicked()
{
    // No upper limit is checked here; updateTable finds it. With exactly 7 records page 2 comes
    // back empty and the list returns to page 1.
    ++m_curPage;
    updateTable();
}

void ItemGainWidget::on_pushButton_clear_clicked()
{
    // Guards the array index below; a mode outside the three has no table to restore.
    if (m_mode < ModeItemGain || m_mode > ModeRefRange)
        return;
    const RestoreStep &step = kRestoreSteps[m_mode];
    if (showMessageBox(tr(step.question), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) != 1)
        return;
    // The table is dropped whole and init() runs only if the drop succeeded. The list is not
    // reloaded because its rows come from CalDataTable, which none of the three steps drops.
    if (SqlOperation::sqlQueryExec(QStringLiteral("drop table %1").arg(QLatin1String(step.table))))
        step.init();
}

void ItemGainWidget::on_tableWidget_testItems_cellClicked(int row, int /*column*/)
{
    // Blank rows do nothing. Their m_cali entries may still hold records of an earlier page, which
    // must not be opened.
    if (row < 0 || row >= m_count)
        return;
    const CalibrationStructHelper &cali = m_cali[size_t(row)];
    if (m_mode == ModeRefRange) {
        RefRangeExEdit editor;
        editor.setCalibrationStruct(cali);
        editor.exec();
    } else {
        // The shown columns hold no gain, so the list needs no refresh after the editor closes.
        ItemGainModifyDialog editor(cali, m_mode == ModeBatchGain);
        editor.exec();
    }
}

void ItemGainWidget::on_pushButton_back_clicked()
{
    close();
}

void ItemGainWidget::on_pushButton_import_clicked()
{
    // Looked up at each click, so a hook installed while the list is open is used as well.
    const std::function<void()> &hook = findDiskHook();
    if (hook)
        hook();
    else
        qInfo("no import worker to look for a USB disk");
}
