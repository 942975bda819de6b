#include "historywgt.h"

#include "customerscreens/pemzopageids.h"

historyWgt::historyWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_TEST_RECORDS, parent) {}
