#include "settingswgt.h"

#include "screens/pemzopageids.h"

settingsWgt::settingsWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SETTINGS, parent) {}
