#include "selecttestmanually.h"

#include "customerscreens/pemzopageids.h"

selectTestManually::selectTestManually(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SELECT_TEST, parent) {}

void selectTestManually::onEntry(int, int)
{
    updateWgt();
}
