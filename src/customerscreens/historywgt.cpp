#include "historywgt.h"

#include "screens/pemzopageids.h"

historyWgt::historyWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_TEST_RECORDS, parent) {}
