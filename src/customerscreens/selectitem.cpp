/*
 * Lets the user tick which stored items to work with and adds new ones from scanned kit codes. The
 * entry type chooses the path: 0 and 2 rebuild the list from the database, 1 asks the server for
 * the site's items first, and 3 is resolved when the page is raised. m_itemList, m_checkList and
 * the buttons run in parallel, so one index must mean the same row in all three. Continue writes
 * the ticks to the database and to g_DataEngine. Scanned keys gather in the event filter until
 * Return, then go through importScannedText().
 */
#include "selectitem.h"

#include "core/calibrationstructhelper.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "core/textcodec.h"
#include "customerscreens/kitqrtext.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "peripherals/kitqrtext.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScroller>

namespace {

// The one item a quantitative kit may hold that a qualitative kit must not replace.
constexpr int kQuantitativeKitItem = 20;
constexpr int kExpiryYears = 10;

constexpr char kQuantitativePrefix[] = "QZ05";
// Has to equal the length of the prefix: those bytes arrive readable, and descrambling starts
// right behind them.
constexpr int kPrefixLength = 4;
constexpr int kScanBufferSize = 5000;
// The unscrambled text is read from a buffer of this many bytes, its zero included.
constexpr int kKitTextBufferSize = 1024;
// A semicolon kit code has exactly this many.
constexpr int kKitQrSemicolons = 18;

const QString kAllItems = QStringLiteral("SELECT id,itemID,itemName,batchStr,testMode FROM CalDataTable");

// Each entry whose item is among `ids`, in list order.
QList<itemListInfo_pemzo> entriesOf(const QList<itemListInfo_pemzo> &rows, const QList<int> &ids)
{
    QList<itemListInfo_pemzo> kept;
    for (const itemListInfo_pemzo &row : rows) {
        if (ids.contains(row.itemID))
            kept.append(row);
    }
    return kept;
}

} // namespace

selectItem::selectItem(QWidget *parent)
    : ItemListPage(PEMZO_INTERFACE_SELECT_ITEM, tr("Select your test variants"), parent)
{
    label_3 = addExplanation(tr("You can always edit your selection later"));
    scrollArea->setGeometry(232, 172, 336, 228);
    prepareTouchList(scrollArea);
    // The list is short and held by the page's footer: it does not bounce.
    QScroller *scroller = QScroller::scroller(scrollArea);
    // This is a copy, so it must be set back to take effect. Starting from the current properties
    // keeps the other scroll settings as they are.
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);

    label_4 = addBusyIndicator(QStringLiteral("label_4"), QPoint(384, 270));
    label_4->hide();

    pushButton_addItem = named<KtPushButton>(this, QStringLiteral("pushButton_addItem"));
    pushButton_addItem->setGeometry(24, 412, 368, 56);
    pushButton_addItem->setFont(pageFont(14));
    pushButton_addItem->setText(tr("Add new test type"));
    pushButton_addItem->setStyleSheet(
        QStringLiteral("QPushButton{color:#000000;background-color:transparent;border:1px solid #595959;}"));
    pushButton_addItem->hide();

    connect(pushButton_continue, &QPushButton::clicked, this, &selectItem::on_pushButton_continue_clicked);
    connect(pushButton_back, &QPushButton::clicked, this, &selectItem::on_pushButton_back_clicked);
    connect(pushButton_addItem, &QPushButton::clicked, this, &selectItem::on_pushButton_addItem_clicked);
    // The page filters its own events, so eventFilter() sees a key press before the page handles
    // it. updateWgt() grabs the keyboard to bring the scanner's keys here.
    installEventFilter(this);
}

// Turns the text into GBK bytes, descrambles what follows the prefix, and parses, loads and checks
// the record before anything is stored. Each refusal up to that point except kQualitativeExists
// returns kNotImported, which lets importScannedText() try the text as a semicolon code.
int selectItem::transQuantitativeQR(QString text)
{
    QByteArray gbk(kScanBufferSize, '\0');
    QStringToGBK(text, gbk.data(), gbk.size());
    if (qstrncmp(gbk.constData(), kQuantitativePrefix, kPrefixLength) != 0)
        return kNotImported;
    // A text of 1023 bytes and its closing zero just fill the buffer. At 1024 bytes the copy taken
    // below would no longer include that zero, so the text is refused.
    if (qstrlen(gbk.constData()) >= uint(kKitTextBufferSize)) {
        qWarning() << "kit QR: text of" << qstrlen(gbk.constData()) << "bytes refused";
        return kNotImported;
    }
    QByteArray work = gbk.left(kKitTextBufferSize);
    descrambleQRText(work.data() + kPrefixLength);
    const QString fields = GBKToQString(work.constData(), work.size());
    qWarning() << "str rev:" << fields;

    CalibrationRecord record;
    QString fault;
    if (!kitqr::parseKitCode(fields, kitqr::KitCodeRules::KitImport, &record, &fault)) {
        qWarning() << "kit QR refused:" << fault;
        return kNotImported;
    }
    CalibrationStructHelper holder;
    CalibrationLoadStatus status;
    if (!holder.setCalibrationStruct(record.toByteArray(), false, &status)) {
        qWarning() << "kit QR refused:" << status.message;
        return kNotImported;
    }
    if (!isAcceptedKitFactoryId(holder.factoryID())) {
        qDebug("factory id does not match");
        return kNotImported;
    }
    const int itemID = holder.itemID();
    const bool storedQualitative = SqlOperation::isQualitativeItem(itemID);
    // Item 20 was once delivered as a qualitative kit; its quantitative kit replaces those rows.
    if (storedQualitative && itemID != kQuantitativeKitItem) {
        qWarning("isQualitativeProject");
        return kQualitativeExists;
    }
    // Past the check above, storedQualitative can be true only for item 20, so no other item's
    // rows are ever replaced here.
    const bool stored =
        storedQualitative ? SqlOperation::replaceCaliDataOfItem(itemID, holder) : SqlOperation::addCaliData(holder, 0);
    if (!stored) {
        qWarning("addCaliData false");
        return kNotImported;
    }
    qDebug() << "caliParam.itemID():" << itemID;
    // The kit is stored by now, so a failed read-back is logged and the import still counts as
    // done.
    if (!SqlOperation::selectItemInfo(itemID, g_DataEngine.data_curItemInfo))
        qWarning() << "kit QR: reading item" << itemID << "back failed";
    m_strImportName = holder.cardName();
    emit revImportItemInfo();
    if (g_pServerCommunication)
        emit g_pServerCommunication->TestItem_Update();
    return kQuantitativeImported;
}

QString selectItem::importScannedText(const QString &text)
{
    switch (transQuantitativeQR(text)) {
    case kQuantitativeImported:
        return tr("%1 successfully imported").arg(embeddedBetweenMarks(m_strImportName));
    case kQualitativeExists:
        // The number in front tells this refusal from the one in transQRMessage(), whose words are
        // the same.
        return QStringLiteral("80:") + tr("Import failed!");
    default:
        break;
    }
    // Eighteen semicolons separate 19 fields. A text with 17 or 19 semicolons stops here with the
    // format message and never reaches transQR().
    if (text.count(QLatin1Char(';')) != kKitQrSemicolons)
        return tr("QR code format error!");
    return transQRMessage(transQR(text));
}

int selectItem::transQR(const QString &text, const QDateTime &now)
{
    KitQrText kit;
    CalibrationRecord record;
    const KitQrConversion conversion = convertKitQrText(text, now, kit, record);
    // Taken before the outcome is looked at, so the message of a failed import can name the kit
    // too.
    if (kit.nameRead)
        m_strImportName = kit.name;
    if (conversion == KitQrConversion::QuantitativeItem20)
        return kQuantitativeItem20;
    if (conversion != KitQrConversion::Built)
        return kImportError;
    return storeKitRecord(record);
}

// Returns kImported only when a row was written. For an item already stored the rows stay
// untouched, yet data_curItemInfo is read again and the signals are sent just the same.
int selectItem::storeKitRecord(const CalibrationRecord &record)
{
    CalibrationStructHelper checked;
    CalibrationLoadStatus status;
    if (!checked.setCalibrationStruct(record.bytes().data(), record.bytes().size(), true, &status)) {
        qWarning() << "kit QR: record refused" << status.message;
        return kImportError;
    }
    const int itemID = checked.itemID();
    int count = 0;
    // A failed count is an error and must not pass for 0, which would store the record without
    // knowing whether the item exists.
    if (!SqlOperation::getCaliDataCount_pemzo(count, itemID))
        return kImportError;
    // An item stored in any batch stays as it is.
    const bool storeNow = count < 1;
    if (storeNow && !SqlOperation::addCaliData(checked, 0)) {
        qWarning() << "kit QR: storing item" << itemID << "failed";
        return kImportError;
    }
    if (!SqlOperation::selectItemInfo(itemID, g_DataEngine.data_curItemInfo))
        qWarning() << "kit QR: reading item" << itemID << "back failed";
    emit revImportItemInfo();
    if (g_pServerCommunication)
        emit g_pServerCommunication->TestItem_Update();
    return storeNow ? kImported : kAlreadyStored;
}

void selectItem::on_addImportInfo(const itemListInfo_pemzo &imported)
{
    qWarning() << "void selectItem::on_addImportInfo()" << imported.itemID;
    // The item is added only if it is not selected yet. It must be in the table before the
    // refresh, because onUpdateItemList() takes the ticks from there.
    if (!SqlOperation::isSelectedItem(imported.itemID) && !SqlOperation::addSelectedItem(imported.itemID))
        return;
    onUpdateItemList(0);
}

QString selectItem::transQRMessage(int result) const
{
    switch (result) {
    case kImported:
        return tr("%1 successfully imported").arg(embeddedBetweenMarks(m_strImportName));
    case kAlreadyStored:
        return tr("%1 is already available").arg(embeddedBetweenMarks(m_strImportName));
    case kQuantitativeItem20:
        return QStringLiteral("81:") + tr("Import failed!");
    default:
        return tr("%1 import error!").arg(embeddedBetweenMarks(m_strImportName));
    }
}

void selectItem::onUpdateItemList(int type)
{
    QList<itemListInfo_pemzo> rows;
    int count = 0;
    if (SqlOperation::selectAllCailDataList(kAllItems, rows, count)) {
        // Signed in, the list keeps to the site's items when the site names any.
        int siteItems = 0;
        // Should one of these reads fail, the rows stay unfiltered. With items 3, 5 and 8 stored
        // and a site naming 5, 8 and 9, the list shows 5 and 8; item 9 has no stored row to show.
        QList<int> siteIds;
        if (g_DataEngine.data_loginSuccess && SqlOperation::getSiteInfoItemCount(siteItems) && siteItems >= 1 &&
            SqlOperation::selectAllSiteInfoItem(siteIds))
            rows = entriesOf(rows, siteIds);
        m_itemList = rows;
        addItemToBtns(m_itemList);
    } else {
        qWarning() << "selectItem: reading the stored items failed; the list stays";
    }
    QList<int> selected;
    if (SqlOperation::selectAllSelectedItem(selected)) {
        for (int i = 0; i < m_itemList.size() && i < m_checkList.size(); ++i) {
            if (selected.contains(m_itemList.at(i).itemID)) {
                setChecked(i, true);
                pushButton_continue->setEnabled(true);
            }
        }
    }
    // Type 2 may go on with nothing ticked. updateWgt() enters the page this way when the setup
    // wizard finds no selected item.
    if (type == 2)
        pushButton_continue->setEnabled(true);
    noteRefresh("onUpdateItemList");
}

void selectItem::onBtnClicked()
{
    if (!m_bEditable)
        return;
    const auto *button = qobject_cast<KtPushButton *>(sender());
    if (!button)
        return;
    // The number in the object name counts from 1: "pushButton3" is index 2. A name without a
    // number converts to 0, giving -1, which is refused below.
    const int index = button->objectName().mid(int(qstrlen("pushButton"))).toInt() - 1;
    qDebug() << "index" << index;
    if (index < 0 || index >= m_checkList.size())
        return;
    setChecked(index, m_checkList.at(index) == 0);
    pushButton_continue->setEnabled(true);
}

// The index must be valid for both lists. m_checkList is what saveCheckedItems() reads, so a tick
// changed on the button alone would not be saved.
void selectItem::setChecked(int index, bool ticked)
{
    m_checkList[index] = ticked ? 1 : 0;
    setTicked(buttons().at(index), ticked);
}

void selectItem::addItemToBtns(QList<itemListInfo_pemzo> items)
{
    m_itemList = items;
    QStringList texts;
    for (const itemListInfo_pemzo &item : qAsConst(m_itemList))
        texts << item.itemName;
    setButtonTexts(texts, false);
    // One zero per new button. clearBtns() must have emptied the list before this, or old ticks
    // would stand in front and shift every index.
    for (int i = 0; i < texts.size(); ++i)
        m_checkList.append(0);
}

void selectItem::clearBtns()
{
    m_checkList.clear();
    ItemListPage::clearBtns();
}

// Swaps the list for the busy indicator; on_getSiteInfoFinish() swaps them back, whether the
// request succeeded or not.
void selectItem::needGetSiteInfo()
{
    scrollArea->hide();
    label_4->show();
    if (g_http_pemzo)
        emit g_http_pemzo->PostMessage(http_pemzo::MSG_GETSITEINFO, 0, 0);
    noteRefresh("needGetSiteInfo");
}

// g_bSiteInfoNeedShow decides how far the answer reaches. When clear, a success refreshes and
// saves the list without a page change. When set, the next page depends on the selection: none
// leads to this page, the setup wizard gets the selected items locked, and otherwise the step is
// completed as if continue had been pressed.
void selectItem::on_getSiteInfoFinish(bool ret, QString msg)
{
    scrollArea->show();
    label_4->hide();
    CDataEngine &engine = g_DataEngine;
    qWarning() << "ret:" << ret << "needShow:" << bool(engine.g_bSiteInfoNeedShow);
    if (!ret) {
        // Only the item synchronisation step waits for the answer; this page's own request fails quietly.
        if (engine.g_bSiteInfoNeedShow) {
            onUpdateItemList(0);
            emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 0, 0);
            showMessageBox(msg, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        }
        return;
    }
    onUpdateItemList(0);
    if (!engine.g_bSiteInfoNeedShow) {
        // Only rows in the refreshed list can carry a tick, so a selected item that the site no
        // longer names is left out of what is saved.
        saveCheckedItems();
        emit updateSelectItemInfo();
        return;
    }
    QList<int> selected;
    SqlOperation::selectAllSelectedItem(selected);
    if (selected.isEmpty()) {
        emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 0, 0);
    } else if (engine.data_setupWizard) {
        // The page change goes first because an entry of type 0 rebuilds the full list, which
        // would undo the locked one built on the next line.
        emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 0, 0);
        on_onlyShowCheckedItem();
    } else {
        on_pushButton_continue_clicked();
    }
}

void selectItem::on_onlyShowCheckedItem()
{
    QList<itemListInfo_pemzo> rows;
    int count = 0;
    QList<int> selected;
    if (SqlOperation::selectAllCailDataList(kAllItems, rows, count) && SqlOperation::selectAllSelectedItem(selected))
        m_itemList = entriesOf(rows, selected);
    addItemToBtns(m_itemList);
    for (int i = 0; i < m_checkList.size(); ++i) {
        setChecked(i, true);
        buttons().at(i)->blockSignals(true);
    }
    // While this is false, onBtnClicked() and back return at once. Continue is the way out, and it
    // sets the flag to true again.
    m_bEditable = false;
    pushButton_continue->setEnabled(true);
}

// The database gets the item numbers, the engine the whole rows. The engine's list is replaced
// even if the database write fails, and with no tick both are given an empty list.
void selectItem::saveCheckedItems()
{
    QList<itemListInfo_pemzo> chosen;
    QList<int> ids;
    for (int i = 0; i < m_checkList.size() && i < m_itemList.size(); ++i) {
        if (m_checkList.at(i) == 1) {
            chosen.append(m_itemList.at(i));
            ids.append(m_itemList.at(i).itemID);
        }
    }
    if (!SqlOperation::replaceSelectedItems(ids))
        qWarning() << "selectItem: saving the selected items failed";
    g_DataEngine.data_pemzo_itemList = chosen;
}

void selectItem::updateWgt()
{
    const CDataEngine &engine = g_DataEngine;
    // Adding by scan is offered only outside the wizard, signed out and on entry type 0.
    if (engine.data_setupWizard || engine.data_loginSuccess || type() != 0) {
        pushButton_addItem->hide();
    } else {
        // The scanner types like a keyboard: its keys must reach this page.
        grabKeyboard();
        pushButton_addItem->show();
    }
    // Type 3 is a fork: it asks for this page again as type 0 with the selected items locked, or
    // as type 2 if there are none. Back then leads to the internet page for type 2 and to sign-in
    // for type 0.
    if (type() == 3 && engine.data_setupWizard) {
        QList<int> selected;
        SqlOperation::selectAllSelectedItem(selected);
        if (!selected.isEmpty()) {
            emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 0, 0);
            on_onlyShowCheckedItem();
        } else {
            emit changeWgt(PEMZO_INTERFACE_SELECT_ITEM, 2, 0);
        }
    }
    noteRefresh("updateWgt");
}

void selectItem::on_pushButton_back_clicked()
{
    if (!m_bEditable)
        return;
    // Both answers to the message keep the user here; its result is not used.
    if (g_pServerCommunication && g_pServerCommunication->m_bSiteInfoBusy) {
        showMessageBox(tr("Getting available test types!"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
        return;
    }
    if (!g_DataEngine.data_setupWizard)
        emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
    else if (type() == 2)
        emit changeWgt(PEMZO_INTERFACE_CONNECT_INTERNET, 0, 0);
    else
        emit changeWgt(PEMZO_INTERFACE_SIGN_IN, 0, 0);
}

void selectItem::on_pushButton_addItem_clicked()
{
    // The event filter collects keys only while this flag is set, so showMessageBox() has to block
    // until the message is closed.
    m_bScanning = true;
    showMessageBox(tr("Please add a new test type by scanning the QR code provided inside the test kit."),
                   MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    m_bScanning = false;
}

bool selectItem::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isVisible() || !pushButton_addItem->isVisible() || !m_bScanning)
        return ItemListPage::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        m_strScanText += key->text();
        return ItemListPage::eventFilter(watched, event);
    }
    // Copied and cleared before the import, because keys can arrive while the result message is
    // open and the next scan must start from empty text.
    const QString text = m_strScanText;
    m_strScanText.clear();
    qWarning() << "strRev:" << text;
    showMessageBox(importScannedText(text), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
    return ItemListPage::eventFilter(watched, event);
}

void selectItem::on_pushButton_continue_clicked()
{
    m_bEditable = true;
    // Saved before the page changes, so the next page finds the new choice in g_DataEngine.
    saveCheckedItems();
    const CDataEngine &engine = g_DataEngine;
    if (engine.data_setupWizard)
        emit changeWgt(PEMZO_INTERFACE_SETUP_OPTIONS, 0, 0);
    else if (engine.g_bSignInFromHome)
        emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
    else
        emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
}

bool selectItem::refreshedBehind(int type1, int type2) const
{
    return type1 == 1 && type2 == 1; // the site's items fetched in the background
}

void selectItem::onEntry(int type1, int)
{
    // The type is passed along because type() still holds the previous entry's value until
    // setType() below. Type 3 loads nothing here; updateWgt() deals with it.
    if (type1 == 0 || type1 == 2)
        onUpdateItemList(type1);
    else if (type1 == 1)
        needGetSiteInfo();
    setType(type1);
}

void selectItem::onRaised()
{
    // Reads type(), so onEntry() must have run before the page is raised.
    updateWgt();
}
