#include "readytestwgt.h"

#include "screens/pemzopageids.h"

readyTestWgt::readyTestWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_READY_TEST, parent) {}
