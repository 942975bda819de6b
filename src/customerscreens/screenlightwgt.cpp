#include "screenlightwgt.h"

#include "screens/pemzopageids.h"

screenLightWgt::screenLightWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCREEN_LIGHT, parent) {}
