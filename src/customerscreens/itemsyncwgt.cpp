#include "itemsyncwgt.h"

#include "customerscreens/pemzopageids.h"

itemSyncWgt::itemSyncWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_ITEM_SYNC, parent) {}
