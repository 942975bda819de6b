#include "updatewgt.h"

#include "screens/pemzopageids.h"

updateWgt::updateWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_UPDATE, parent) {}
