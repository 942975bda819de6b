#include "screenlightwgt.h"

#include "customerscreens/pemzopageids.h"

screenLightWgt::screenLightWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCREEN_LIGHT, parent) {}
