#include "chooseitemwgt.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDebug>

#include <algorithm>

chooseItemWgt::chooseItemWgt(QWidget *parent)
    : ItemListPage(PEMZO_INTERFACE_CHOOSE_ITEM, tr("Choose test to run"), parent)
{
    pushButton_readSD = named<KtPushButton>(this, QStringLiteral("pushButton_readSD"));
    pushButton_readSD->setGeometry(24, 412, 368, 56);
    pushButton_readSD->setFont(pageFont(14));
    pushButton_readSD->setText(tr("Read a new curve"));
    pushButton_readSD->setStyleSheet(
        QStringLiteral("QPushButton{color:#000000;background-color:transparent;border:1px solid #595959;}"));
    pushButton_readSD->hide();
    prepareTouchList(scrollArea);
    connect(pushButton_continue, &QPushButton::clicked, this, &chooseItemWgt::on_pushButton_continue_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &chooseItemWgt::on_pushButton_back_clicked);

    // A main window built again in the same process finds the list of the previous one.
    QList<int> ids;
    int count = 0;
    if (!SqlOperation::selectAllSelectedItem(ids, g_DataEngine.data_pemzo_itemList, count))
        qWarning() << "chooseItemWgt: reading the selected items failed; offering" << count << "items";
}

bool chooseItemWgt::loadItemRecord(int itemID, CalibrationStructHelper &record)
{
    record.setItemID(0);
    return SqlOperation::selectCaliData(QStringLiteral("select pstruct from CalDataTable where itemID=? order by id"),
                                        &record, {itemID});
}

void chooseItemWgt::onUpdateItemList()
{
    addItemToBtns(g_DataEngine.data_pemzo_itemList);
    const int current = g_EntireParams.itemID();
    for (int i = 0; i < buttons().size(); ++i) {
        CalibrationStructHelper record;
        const bool loaded = loadItemRecord(m_items.at(i).itemID, record);
        buttons().at(i)->setChecked(loaded && record.itemID() == current);
    }
    onBtnClicked();
    noteRefresh("onUpdateItemList");
}

void chooseItemWgt::refreshKeepingChoice()
{
    // A site answer or an import can rebuild the list while the user is on the page: the item they tapped
    // stays chosen, and one that is no longer offered leaves nothing chosen rather than the last test's item,
    // so Continue never runs an item they did not pick.
    const int chosen = checkedIndex();
    if (chosen < 0) {
        onUpdateItemList();
        return;
    }
    const int chosenItem = m_items.at(chosen).itemID;
    addItemToBtns(g_DataEngine.data_pemzo_itemList);
    for (int i = 0; i < buttons().size(); ++i)
        buttons().at(i)->setChecked(m_items.at(i).itemID == chosenItem);
    onBtnClicked();
    noteRefresh("refreshKeepingChoice");
}

void chooseItemWgt::onBtnClicked()
{
    ItemListPage::onBtnClicked();
    if (checkedIndex() < 0)
        pushButton_readSD->hide();
}

void chooseItemWgt::addItemToBtns(QList<itemListInfo_pemzo> items)
{
    // One order whatever built the list (the site's answer, imports, the saved selection), so a button stays
    // where the user found it the last time: by name, then by item id.
    std::stable_sort(items.begin(), items.end(), [](const itemListInfo_pemzo &a, const itemListInfo_pemzo &b) {
        const int byName = QString::compare(a.itemName, b.itemName, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.itemID < b.itemID;
    });
    m_items = items;
    QStringList texts;
    for (const itemListInfo_pemzo &item : qAsConst(m_items))
        texts << item.itemName;
    setButtonTexts(texts);
}

void chooseItemWgt::on_addImportInfo(const itemListInfo_pemzo &imported)
{
    bool found = false;
    for (itemListInfo_pemzo &item : g_DataEngine.data_pemzo_itemList) {
        if (item.itemID == imported.itemID) {
            item.id = imported.id;
            item.itemName = imported.itemName;
            item.testMode = imported.testMode;
            item.batchStr = imported.batchStr;
            found = true;
            break;
        }
    }
    if (!found)
        g_DataEngine.data_pemzo_itemList.append(imported);
    qWarning() << "void chooseItemWgt::on_addImportInfo()"
               << "item id:" << imported.itemID << "bFind:" << found;
    refreshKeepingChoice();
}

void chooseItemWgt::on_updateSelectItemInfo()
{
    refreshKeepingChoice();
}

void chooseItemWgt::on_pushButton_back_clicked()
{
    if (refuseWhileBoardBusy())
        return;
    emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
}

bool chooseItemWgt::cassetteQrRequired()
{
    const CDataEngine &engine = g_DataEngine;
    if (!engine.data_loginSuccess)
        return engine.data_qrActive != 0;
    // An item the site lists without its requirement, or a failed look-up, counts as requiring the code.
    bool required = true;
    SqlOperation::getSiteInfoItem_qrActiveState(g_EntireParams.itemID(), required);
    return required;
}

void chooseItemWgt::on_pushButton_continue_clicked()
{
    if (refuseWhileBoardBusy())
        return;
    const int chosen = checkedIndex();
    if (chosen < 0)
        return;
    CalibrationStructHelper record;
    if (!loadItemRecord(m_items.at(chosen).itemID, record)) {
        showMessageBox(tr("select item error"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    g_EntireParams = record;

    CDataEngine &engine = g_DataEngine;
    engine.data_pemzo_qrActive_out = cassetteQrRequired() ? 1 : 0;
    if (selectedItemIsQuantitative()) {
        int count = 0;
        SqlOperation::selectAllQuantitativeItem(g_EntireParams.itemID(), engine.data_pemzo_batchList, count);
        qWarning() << "selectAllQuantitativeItem:" << count;
        if (count >= 2) {
            emit changeWgt(PEMZO_INTERFACE_SELECT_BATCH, 0, 0);
            return;
        }
        engine.g_nReadyTestType = 1;
    } else {
        engine.g_nReadyTestType = 0;
    }

    // With the built-in reader the cassette's code is read during the run.
    if (!engine.data_innerQRCodeMode && engine.data_pemzo_qrActive_out) {
        emit changeWgt(PEMZO_INTERFACE_SCAN_QR, 0, 0);
        return;
    }
    engine.g_strCassetteQR.clear();
    goToIdentifierStep();
}

void chooseItemWgt::onEntry(int, int)
{
    onUpdateItemList();
}
