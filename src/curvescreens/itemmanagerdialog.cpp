/*
 * Lets the user pick one stored calibration record from a paged table with a check box in each
 * row. choose() seeds the selection, loads the page, runs the dialog and hands the selection back
 * only when it was accepted. selectCaliData reads a page into m_caliRows and resets the boxes,
 * then update_TestItemsTable fills the cells and ticks the selected record. The selection lives in
 * m_selCali, not in the boxes, so it survives paging to a page where it is not shown.
 */
#include "itemmanagerdialog.h"

#include "core/generalfunctions.h"
#include "core/packeddatetime.h"
#include "database/sqloperation.h"
#include "editorparts.h"
#include "peripherals/gpiohelpers.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int kBatchColumn = 2;
constexpr int kExpiryColumn = 5;
constexpr int kChoiceBeepMs = 100;

// Where each layout keeps its packed expiry date.
struct ExpiryField
{
    uint16_t layout;
    int offset;
};
constexpr ExpiryField kExpiryFields[] = {
    {calrecord::kLayout0308, calrecord::v83::kExpiry},
    {calrecord::kLayout0408, calrecord::v84::kExpiry},
    {calrecord::kLayout0508, calrecord::v85::kExpiry},
};

KtPushButton *pageButton(QWidget *parent, const QString &name, const QString &text)
{
    KtPushButton *button = blueButton(parent, name, text);
    button->setFixedSize(100, 40);
    QFont font = button->font();
    font.setPointSize(12);
    button->setFont(font);
    return button;
}

} // namespace

// The selection has to be set before the load, which falls back to the first record when none is
// given. When the dialog is rejected, the caller's record is left untouched.
bool ItemManagerDialog::choose(CalibrationStructHelper &calibration)
{
    ItemManagerDialog dialog;
    dialog.setSelection(calibration);
    dialog.selectCaliData();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    calibration = dialog.selection();
    return true;
}

ItemManagerDialog::ItemManagerDialog() : QDialog(nullptr)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#ItemManagerDialog{border: 1px solid rgb(0,0,0)}"));
    centreOnDesktop(this);
}

ItemManagerDialog::~ItemManagerDialog() = default;

KtPushButton *ItemManagerDialog::button(const QString &objectName) const
{
    return findChild<KtPushButton *>(objectName);
}

void ItemManagerDialog::buildForm()
{
    tableWidget_testItems = recordPage(this, QStringLiteral("ItemManagerDialog"), 14);

    label_tips = new QLabel(this);
    label_tips->setObjectName(QStringLiteral("label_tips"));
    label_tips->setGeometry(10, 370, 771, 21);

    QHBoxLayout *horizontalLayout = buttonRow(this, QRect(80, 420, 641, 42));
    QWidget *layoutWidget = horizontalLayout->parentWidget();
    horizontalLayout->addWidget(pageButton(layoutWidget, QStringLiteral("pushButton_previous"), tr("上一页")));
    horizontalLayout->addWidget(pageButton(layoutWidget, QStringLiteral("pushButton_next"), tr("下一页")));
    horizontalLayout->addWidget(pageButton(layoutWidget, QStringLiteral("pushButton_giveup"), tr("废卡")));
    horizontalLayout->addWidget(pageButton(layoutWidget, QStringLiteral("pushButton_back"), tr("确定")));

    setUpRecordTable(tableWidget_testItems, kPageRows,
                     {tr("序号"), tr("项目号"), tr("条码批号"), tr("项目名称"), tr("试剂批号"), tr("有效日期")},
                     kBatchColumn);
    for (int row = 0; row < kPageRows; ++row) {
        auto *check = new KtCheckBox(this);
        check->setObjectName(QStringLiteral("check%1").arg(row + 1));
        setCheckBoxQss(check);
        // The table takes ownership of the box and places it over the cell in column 0.
        tableWidget_testItems->setCellWidget(row, 0, check);
        // A box on a row past the page's records re-reads the page, as a click on that row does.
        connect(check, &KtCheckBox::clicked, this, [this, row] { on_tableWidget_testItems_cellClicked(row, 0); });
        // Kept by row, so m_checks[row], m_caliRows[row] and the table row refer to the same
        // record.
        m_checks[size_t(row)] = check;
    }
}

// Compares item and batch date parts rather than row numbers, so the selected record is found
// again after paging away and back.
bool ItemManagerDialog::isChosen(const CalibrationStructHelper &cali) const
{
    return cali.itemID() == m_selCali.itemID() && cali.batchDay() == m_selCali.batchDay() &&
           cali.batchYear() == m_selCali.batchYear() && cali.batchMonth() == m_selCali.batchMonth();
}

// Finds the expiry offset by the record's layout version and gives an empty text for a layout not
// in the table. The signed field is converted to unsigned so that its 32 bits reach the date
// unpacking unchanged.
QString ItemManagerDialog::expiryText(const CalibrationStructHelper &cali)
{
    const CalibrationRecord record = cali.record();
    for (const ExpiryField &field : kExpiryFields) {
        if (field.layout == record.version())
            return unpackDateTime(uint32_t(record.i32(field.offset))).toString(QStringLiteral("yyyy-MM-dd"));
    }
    return QString();
}

void ItemManagerDialog::selectCaliData()
{
    // An earlier page may have left boxes uncheckable, and a button in that state ignores
    // setChecked. They are made checkable first and then cleared, because update_TestItemsTable
    // only ever sets ticks.
    for (KtCheckBox *check : m_checks) {
        check->setCheckable(true);
        check->setChecked(false);
    }
    // Reads pages until one has rows or page 1 is reached, so the loop ends even on an empty table
    // or a filter that matches nothing.
    for (;;) {
        const int offset = (m_curPage - 1) * kPageRows;
        // Reset for each attempt, so that the count of an earlier read cannot pass for this one's.
        m_rowCount = 0;
        if (m_cardNumFilter == kAllCardKinds)
            SqlOperation::selectAllCaliData(
                QStringLiteral("SELECT pstruct FROM CalDataTable limit %1 offset %2").arg(kPageRows).arg(offset),
                m_caliRows.data(), kPageRows, m_rowCount);
        else
            SqlOperation::selectAllCaliData(
                QStringLiteral("SELECT pstruct FROM CalDataTable where cardNum=? limit %1 offset %2")
                    .arg(kPageRows)
                    .arg(offset),
                m_caliRows.data(), kPageRows, m_rowCount, {m_cardNumFilter});
        if (m_rowCount > 0 || m_curPage <= 1)
            break;
        // Paging past the last page comes back to it.
        --m_curPage;
    }
    // With no records the boxes are locked, and the table is still refreshed to blank the cells of
    // an earlier page. The selection stays as it was.
    if (m_rowCount == 0) {
        for (KtCheckBox *check : m_checks)
            check->setCheckable(false);
        update_TestItemsTable();
        return;
    }
    // Item 0 together with batch day 0 stands for no selection yet; the first record of the page
    // is then taken, so confirming at once returns that one.
    if (m_selCali.itemID() == 0 && m_selCali.batchDay() == 0)
        m_selCali = m_caliRows[0];
    // Boxes below the last record cannot be ticked: with 3 records, those from row index 3 on are
    // locked.
    for (int row = m_rowCount; row < kPageRows; ++row)
        m_checks[size_t(row)]->setCheckable(false);
    update_TestItemsTable();
}

// Fills the table from m_caliRows without reading the database. It ticks the selected record but
// clears no tick; selectCaliData and settingTableChanged do that.
void ItemManagerDialog::update_TestItemsTable()
{
    QTableWidget *table = tableWidget_testItems;
    table->setUpdatesEnabled(false);
    clear_ItemText(table->rowCount());
    for (int row = 0; row < kPageRows; ++row) {
        KtCheckBox *check = m_checks[size_t(row)];
        // Rows past the page's records are blanked, from column 1 on because column 0 carries the
        // box, whose own text is cleared above.
        if (row >= m_rowCount) {
            check->setText(QString());
            for (int column = 1; column < kColumns; ++column)
                table->item(row, column)->setText(QString());
            continue;
        }
        const CalibrationStructHelper &cali = m_caliRows[size_t(row)];
        check->setText(QStringLiteral("%1 ").arg((m_curPage - 1) * kPageRows + row + 1));
        table->item(row, 1)->setText(QString::number(cali.itemID()));
        table->item(row, 2)->setText(QString::number(cali.batchDay()));
        table->item(row, 3)->setText(cali.cardName());
        table->item(row, 4)->setText(cali.batchStr());
        table->item(row, kExpiryColumn)->setText(expiryText(cali));
        if (isChosen(cali))
            check->setChecked(true);
    }
    table->setUpdatesEnabled(true);
}

// Stops before the expiry column, which update_TestItemsTable rewrites itself for each row.
void ItemManagerDialog::clear_ItemText(int n)
{
    for (int row = 0; row < n && row < tableWidget_testItems->rowCount(); ++row)
        for (int column = 0; column < kExpiryColumn; ++column)
            tableWidget_testItems->item(row, column)->setText(QString());
}

void ItemManagerDialog::settingTableChanged(int row, int /*column*/)
{
    if (row >= 0 && row < m_rowCount) {
        // The boxes act as one exclusive group. Clicking the ticked box first unticks it, and this
        // clears all and ticks it again, so a choice cannot be clicked away. Setting ticks from
        // code emits no clicked signal, so the slot is not entered again.
        for (KtCheckBox *check : m_checks)
            check->setChecked(false);
        m_checks[size_t(row)]->setChecked(true);
        m_selCali = m_caliRows[size_t(row)];
    }
    buzzer_beep(kChoiceBeepMs);
}

// Receives clicks on cells and, through the connection made in buildForm, on the boxes. A row
// without a record leaves the selection alone and gives no beep.
void ItemManagerDialog::on_tableWidget_testItems_cellClicked(int row, int column)
{
    if (row >= 0 && row < m_rowCount)
        settingTableChanged(row, column);
    else
        update_TestItemsTable();
}

void ItemManagerDialog::on_pushButton_previous_clicked()
{
    if (m_curPage <= 1)
        return;
    --m_curPage;
    selectCaliData();
}

void ItemManagerDialog::on_pushButton_next_clicked()
{
    // May step past the end; selectCaliData then walks back to the last page that has records.
    ++m_curPage;
    selectCaliData();
}

// Confirms the choice, despite its object name. With a card filter set, a selection of another
// card mode, such as one seeded by the caller, is refused and the dialog stays open.
void ItemManagerDialog::on_pushButton_back_clicked()
{
    if (m_cardNumFilter == kAllCardKinds || m_cardNumFilter == m_selCali.cardMode()) {
        accept();
        return;
    }
    informOk(tr("请选择项目!"));
}

// Leaves without a choice: choose() returns false and drops whatever was ticked.
void ItemManagerDialog::on_pushButton_giveup_clicked()
{
    reject();
}
