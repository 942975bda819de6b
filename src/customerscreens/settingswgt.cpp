#include "settingswgt.h"

#include "customerscreens/pemzopageids.h"

settingsWgt::settingsWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SETTINGS, parent) {}
