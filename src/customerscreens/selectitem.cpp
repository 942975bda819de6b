#include "selectitem.h"

#include "customerscreens/pemzopageids.h"

selectItem::selectItem(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SELECT_ITEM, parent) {}

void selectItem::onUpdateItemList(int type)
{
    Q_UNUSED(type)
    noteRefresh("onUpdateItemList");
}

void selectItem::needGetSiteInfo()
{
    noteRefresh("needGetSiteInfo");
}
