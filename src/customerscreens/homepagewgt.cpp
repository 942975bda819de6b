#include "homepagewgt.h"

#include "screens/pemzopageids.h"

homePageWgt::homePageWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_HOME, parent) {}
