#include "internetconnectionwgt.h"

#include "screens/pemzopageids.h"

internetConnectionWgt::internetConnectionWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_INTERNET_CONNECTION, parent)
{
}
