/*
 * Binds the page to its id and logs each list refresh.
 */
#include "selectbatchwgt.h"

#include "screens/pemzopageids.h"

selectBatchWgt::selectBatchWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SELECT_BATCH, parent) {}

void selectBatchWgt::onUpdateItemList()
{
    noteRefresh("onUpdateItemList");
}
