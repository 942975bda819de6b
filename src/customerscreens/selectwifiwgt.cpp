#include "selectwifiwgt.h"

#include "customerscreens/pemzopageids.h"

selectWifiWgt::selectWifiWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SELECT_WIFI, parent) {}

void selectWifiWgt::onScanWifi()
{
    noteRefresh("onScanWifi");
}

void selectWifiWgt::onEntry(int, int)
{
    onScanWifi();
}
