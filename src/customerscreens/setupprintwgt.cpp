#include "setupprintwgt.h"

#include "customerscreens/pemzopageids.h"

setupPrintWgt::setupPrintWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SETUP_OPTIONS, parent) {}

void setupPrintWgt::onEntry(int type1, int)
{
    setTypeAndRefresh(type1);
}
