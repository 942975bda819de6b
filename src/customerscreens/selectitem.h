#pragma once

#include "core/itemlistinfo.h"
#include "customerscreens/itemlistpage.h"
#include "platform/readerclock.h"

#include <QDateTime>
#include <QList>
#include <QString>

class CalibrationRecord;

// The item selection (page 3): one button per stored item (kept to the cloud site's items when signed in);
// the user ticks the items the test choice offers, several at once, and Continue keeps them in
// SelectedItemTable. Its type is the list shown (0 and 2 the local lists, 1 the site's items from the
// cloud, 3 the review during set-up). Not signed in, "Add new test type" opens a scan prompt; while it is
// open the page collects the scanner's keys and imports the kit QR code ended by Return: the scrambled
// quantitative code (transQuantitativeQR) or the semicolon code (transQR). It also takes the end of the
// site-information request.
//
// Owns its form and buttons. User-interface thread only.
class selectItem : public ItemListPage
{
    Q_OBJECT

public:
    // transQR's results.
    enum ImportResult
    {
        kImportError = -1,
        kAlreadyStored = 0,
        kImported = 1,
        kQuantitativeItem20 = 2,
    };

    explicit selectItem(QWidget *parent = nullptr);

    bool refreshedBehind(int type1, int type2) const override;
    void onEntry(int type1, int type2) override;
    void onRaised() override;

    // Parses one semicolon kit QR text and stores its calibration record (dated ten years after `now`)
    // unless the item is stored already: an ImportResult. Sets importItemName() once the name field was read.
    int transQR(const QString &text, const QDateTime &now = platform::ReaderClock::now());
    // The user's message for a transQR result, naming importItemName().
    QString transQRMessage(int result) const;

    // transQuantitativeQR's results.
    enum QuantitativeResult
    {
        kNotImported = 0,
        kQuantitativeImported = 1,
        kQualitativeExists = 2,
    };
    // Unscrambles and stores a "QZ05" kit text: a QuantitativeResult. Sets importItemName() on success.
    int transQuantitativeQR(QString text);
    // The user's message for one scanned text: tries the quantitative code, then the semicolon code.
    QString importScannedText(const QString &text);

    bool scanning() const { return m_bScanning; }

    QString importItemName() const { return m_strImportName; }
    const QList<itemListInfo_pemzo> &itemList() const { return m_itemList; }
    // Per button: 1 ticked, 0 not.
    const QList<int> &checkList() const { return m_checkList; }
    bool editable() const { return m_bEditable; }

    QLabel *label_3 = nullptr;
    QLabel *label_4 = nullptr;
    KtPushButton *pushButton_addItem = nullptr;

signals:
    // An item was imported (or found stored); g_DataEngine.data_curItemInfo names it.
    void revImportItemInfo();
    // The selected items were saved again.
    void updateSelectItemInfo();

public slots:
    // Rebuilds the list of kind `type` and ticks the items of SelectedItemTable; type 2 enables Continue
    // even with nothing ticked.
    void onUpdateItemList(int type = 0);
    // Toggles the tapped item while the list is editable.
    void onBtnClicked() override;
    void addItemToBtns(QList<itemListInfo_pemzo> items);
    // An imported item joins the selected items (so it is ticked at once) and the list is rebuilt; a failed
    // insert leaves the list as it is.
    void on_addImportInfo(const itemListInfo_pemzo &imported);
    void clearBtns() override;
    // Shows the loading state and asks the cloud for the site's items.
    void needGetSiteInfo();
    void on_getSiteInfoFinish(bool ret, QString msg);
    // The review: only the selected items, all ticked and not tappable.
    void on_onlyShowCheckedItem();
    // Saves the ticked items and leaves for the set-up options, the home page or the settings.
    void on_pushButton_continue_clicked();
    // "Add new test type" visible only for the local list outside the set-up and not signed in; type 3 of
    // the set-up opens the review of the saved selection.
    void updateWgt() override;
    void on_pushButton_back_clicked();
    // The scan prompt; scanned kit codes are imported while it is open.
    void on_pushButton_addItem_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // SelectedItemTable and the offered items (g_DataEngine.data_pemzo_itemList) from the ticked buttons.
    void saveCheckedItems();
    void setChecked(int index, bool ticked);
    // Stores a built kit record unless its item is stored already: an ImportResult.
    int storeKitRecord(const CalibrationRecord &record);

    QString m_strImportName;
    QList<itemListInfo_pemzo> m_itemList; // the listed items, in button order
    QList<int> m_checkList;
    bool m_bEditable = true;
    bool m_bScanning = false;
    QString m_strScanText;
};
