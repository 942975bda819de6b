#include "testresultwgt.h"

#include "customerscreens/pemzopageids.h"

testResultWgt::testResultWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_TEST_RESULT, parent) {}
