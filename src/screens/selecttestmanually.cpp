/*
 * Binds the page to its id; entry refreshes it whatever the arguments.
 */
#include "selecttestmanually.h"

#include "screens/pemzopageids.h"

selectTestManually::selectTestManually(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SELECT_TEST, parent) {}

void selectTestManually::onEntry(int, int)
{
    updateWgt();
}
