#include "qc_historywgt.h"

#include "customerscreens/pemzopageids.h"

qc_historyWgt::qc_historyWgt(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_HISTORY, parent) {}
