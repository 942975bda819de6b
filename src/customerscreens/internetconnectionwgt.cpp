#include "internetconnectionwgt.h"

#include "customerscreens/pemzopageids.h"

internetConnectionWgt::internetConnectionWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_INTERNET_CONNECTION, parent)
{
}
