#include "updatewgt.h"

#include "customerscreens/pemzopageids.h"

updateWgt::updateWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_UPDATE, parent) {}
