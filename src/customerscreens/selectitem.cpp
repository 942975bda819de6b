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

bool selectItem::refreshedBehind(int type1, int type2) const
{
    return type1 == 1 && type2 == 1; // the site's items fetched in the background
}

void selectItem::onEntry(int type1, int)
{
    if (type1 == 0 || type1 == 2)
        onUpdateItemList(type1);
    else if (type1 == 1)
        needGetSiteInfo();
    setType(type1);
}

void selectItem::onRaised()
{
    updateWgt();
}
