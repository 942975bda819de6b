/*
 * Binds the page to its id and logs each refresh of its list.
 */
#include "selectsampletypewgt.h"

#include "screens/pemzopageids.h"

selectSampleTypeWgt::selectSampleTypeWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SELECT_SAMPLE_TYPE, parent) {}

void selectSampleTypeWgt::onUpdateItemList()
{
    noteRefresh("onUpdateItemList");
}
