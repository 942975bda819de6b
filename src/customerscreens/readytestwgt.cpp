#include "readytestwgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"

namespace {

// The read kind for the next run kind; other kinds keep `type`.
int readyTestType(int type, int nextRunKind)
{
    switch (nextRunKind) {
    case 0:
    case 1:
        return nextRunKind;
    case 2:
        return 1;
    case 3:
        return 0;
    default:
        return type;
    }
}

} // namespace

readyTestWgt::readyTestWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_READY_TEST, parent) {}

void readyTestWgt::onEntry(int type1, int)
{
    setTypeAndRefresh(readyTestType(type1, g_DataEngine.g_nReadyTestType));
}
