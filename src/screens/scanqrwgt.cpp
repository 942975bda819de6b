/*
 * Only fixes the page id; refreshing stays with the base.
 */
#include "scanqrwgt.h"

#include "screens/pemzopageids.h"

scanQRWgt::scanQRWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCAN_QR, parent) {}
