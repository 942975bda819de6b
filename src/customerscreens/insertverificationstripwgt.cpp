#include "insertverificationstripwgt.h"

#include "screens/pemzopageids.h"

insertVerificationStripWgt::insertVerificationStripWgt(QWidget *parent)
    : PemzoPage(PEMZO_QC_INTERFACE_INSERT_STRIP, parent)
{
}
