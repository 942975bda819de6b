#include "readytestwgt.h"

#include "customerscreens/pemzopageids.h"

readyTestWgt::readyTestWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_READY_TEST, parent) {}
