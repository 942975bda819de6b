#pragma once

#include "core/itemlistinfo.h"
#include "customerscreens/itemlistpage.h"

#include <QList>

// The batch choice (page 29) of a quantitative item with two or more stored batches: one button per
// calibration row of g_DataEngine.data_pemzo_batchList (newest first), none checked on entry. Continue loads
// the chosen row into g_EntireParams for a read-only run and goes on to the identifier entry.
//
// Owns its form, button group and buttons. User-interface thread only.
class selectBatchWgt : public ItemListPage
{
    Q_OBJECT

public:
    explicit selectBatchWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

public slots:
    // Rebuilds the buttons from the item's batches, none checked.
    void onUpdateItemList();
    void addItemToBtns(QList<itemListInfo_pemzo> batches);
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();

private:
    QList<itemListInfo_pemzo> m_batches; // the rows the buttons show, in button order
};
