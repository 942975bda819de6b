#include "homepagewgt.h"

#include "customerscreens/pemzopageids.h"

homePageWgt::homePageWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_HOME, parent) {}
