/*
 * Binds the page to its id and logs each list refresh.
 */
#include "chooseitemwgt.h"

#include "screens/pemzopageids.h"

chooseItemWgt::chooseItemWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_CHOOSE_ITEM, parent) {}

void chooseItemWgt::onUpdateItemList()
{
    noteRefresh("onUpdateItemList");
}
