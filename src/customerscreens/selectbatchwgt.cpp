/*
 * Lists the stored batches of one item and makes the chosen one the calibration of the next run.
 * Entry rebuilds the buttons from g_DataEngine. Continue reads the chosen row's record from the
 * database into a local holder and replaces g_EntireParams only once that read has succeeded, so a
 * failed read leaves the earlier parameters in place.
 */
#include "selectbatchwgt.h"

#include "core/calibrationstructhelper.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

selectBatchWgt::selectBatchWgt(QWidget *parent)
    : ItemListPage(PEMZO_INTERFACE_SELECT_BATCH, tr("Choose batch to run"), parent)
{
    connect(pushButton_continue, &QPushButton::clicked, this, &selectBatchWgt::on_pushButton_continue_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &selectBatchWgt::on_pushButton_back_clicked);
}

void selectBatchWgt::onUpdateItemList()
{
    addItemToBtns(g_DataEngine.data_pemzo_batchList);
    uncheckAll();
    onBtnClicked();
    noteRefresh("onUpdateItemList");
}

void selectBatchWgt::addItemToBtns(QList<itemListInfo_pemzo> batches)
{
    // The rows are kept in the order of their buttons because continue turns a button's index into
    // a row: index 2, the third button, reads m_batches.at(2). Sorting or filtering one without
    // the other would load the wrong batch.
    m_batches = batches;
    QStringList texts;
    for (const itemListInfo_pemzo &batch : qAsConst(m_batches))
        texts << tr("Batch number:") + embeddedBetweenMarks(batch.batchStr);
    setButtonTexts(texts);
}

void selectBatchWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_CHOOSE_ITEM, 0, 0);
}

void selectBatchWgt::on_pushButton_continue_clicked()
{
    if (refuseWhileBoardBusy())
        return;
    const int chosen = checkedIndex();
    if (chosen < 0)
        return;
    // The list's third field holds the row's packed batch.
    const itemListInfo_pemzo &batch = m_batches.at(chosen);
    CalibrationStructHelper record;
    if (!SqlOperation::selectCaliData(
            QStringLiteral("select pstruct from CalDataTable where itemID=? and batchID=? order by id"), &record,
            {batch.itemID, batch.testMode})) {
        showMessageBox(tr("select item error"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    g_EntireParams = record;
    g_DataEngine.g_nReadyTestType = 1;
    g_DataEngine.g_strCassetteQR.clear();
    goToIdentifierStep();
}

void selectBatchWgt::onEntry(int, int)
{
    onUpdateItemList();
}
