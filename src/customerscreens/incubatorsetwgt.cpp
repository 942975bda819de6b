#include "incubatorsetwgt.h"

#include "customerscreens/pemzopageids.h"

incubatorSetWgt::incubatorSetWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_INCUBATOR, parent) {}
