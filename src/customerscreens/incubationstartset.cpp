#include "incubationstartset.h"

#include "customerscreens/pemzopageids.h"

incubationStartSet::incubationStartSet(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_INCUBATION_START, parent) {}

void incubationStartSet::onEntry(int, int)
{
    updateWgt();
}
