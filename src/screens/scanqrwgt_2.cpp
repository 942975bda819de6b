/*
 * Only fixes this page's own id; refreshing stays with the base.
 */
#include "scanqrwgt_2.h"

#include "screens/pemzopageids.h"

scanQRWgt_2::scanQRWgt_2(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_SCAN_QR_2, parent) {}
