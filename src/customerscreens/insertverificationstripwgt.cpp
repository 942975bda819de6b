#include "insertverificationstripwgt.h"

#include "customerscreens/pemzopageids.h"

insertVerificationStripWgt::insertVerificationStripWgt(QWidget *parent)
    : PemzoPage(PEMZO_QC_INTERFACE_INSERT_STRIP, parent)
{
}
