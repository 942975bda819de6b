#include "qc_choosetesttypewgt.h"

#include "customerscreens/pemzopageids.h"

qc_chooseTestTypeWgt::qc_chooseTestTypeWgt(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_CHOOSE_TYPE, parent) {}
