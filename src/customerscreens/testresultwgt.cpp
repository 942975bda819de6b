#include "testresultwgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"

testResultWgt::testResultWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_TEST_RESULT, parent) {}

std::optional<QPoint> testResultWgt::statusGroupPlace() const
{
    return g_DataEngine.data_commenting ? kStatusCommenting : kStatusHome;
}

void testResultWgt::onEntry(int type1, int)
{
    setTypeAndRefresh(type1);
}
