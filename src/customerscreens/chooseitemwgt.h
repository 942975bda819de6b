#pragma once

#include "core/itemlistinfo.h"
#include "customerscreens/itemlistpage.h"

#include <QList>

class CalibrationStructHelper;

// The item choice (page 4), the first step of every test: one button per item the site offers
// (g_DataEngine.data_pemzo_itemList, which this screen builds at construction and merges imports into).
// Continue loads the chosen item's calibration into g_EntireParams and sends the test on to the batch
// choice, the cassette QR scan, the identifier entry or the ready page.
//
// Owns its form, button group and buttons. User-interface thread only.
class chooseItemWgt : public ItemListPage
{
    Q_OBJECT

public:
    explicit chooseItemWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

    KtPushButton *pushButton_readSD = nullptr; // never shown

signals:
    // Declared for the screens that forward imports; this screen does not emit it.
    void revImportItemInfo();

public slots:
    // Rebuilds the buttons from the offered items and checks the item of g_EntireParams.
    void onUpdateItemList();
    void onBtnClicked() override;
    // The buttons of `items` in name order (then item id).
    void addItemToBtns(QList<itemListInfo_pemzo> items);
    // Merges an imported item's list entry into the offered items.
    void on_addImportInfo(const itemListInfo_pemzo &imported);
    void on_updateSelectItemInfo();
    void on_pushButton_continue_clicked();
    void on_pushButton_back_clicked();

private:
    // Rebuilds the buttons like onUpdateItemList, but a button the user has checked keeps its item chosen.
    void refreshKeepingChoice();
    // The item's first calibration row into `record` (its item id first set to 0); false when there is
    // none or it is not a loadable record.
    static bool loadItemRecord(int itemID, CalibrationStructHelper &record);
    // Whether the cassette of the item of g_EntireParams must carry a QR code.
    static bool cassetteQrRequired();

    QList<itemListInfo_pemzo> m_items; // the entries the buttons show, in button order
};
