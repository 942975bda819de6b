#include "incubatorsetwgt.h"

#include "screens/pemzopageids.h"

incubatorSetWgt::incubatorSetWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_INCUBATOR, parent) {}
