#pragma once

#include "customerscreens/itemlistpage.h"

#include <QStringList>

// The sample-type choice (page 30): one button per name of g_DataEngine.data_pemzo_sampleTypeList, none
// checked on entry. Continue picks the sample type of g_EntireParams whose code the chosen name has in the
// sample-type map, for a read-only run, and goes on to the identifier entry.
//
// Owns its form, button group and buttons. User-interface thread only.
class selectSampleTypeWgt : public ItemListPage
{
    Q_OBJECT

public:
    explicit selectSampleTypeWgt(QWidget *parent = nullptr);

    void onEntry(int type1, int type2) override;

public slots:
    // Copies the sample-type names and rebuilds the buttons, none checked.
    void onUpdateItemList();
    void addItemToBtns(QStringList names);
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();

private:
    QStringList m_names; // the names the buttons show, in button order
};
