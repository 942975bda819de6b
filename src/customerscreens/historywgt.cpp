#include "historywgt.h"

#include "customerscreens/pemzopageids.h"

historyWgt::historyWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_TEST_RECORDS, parent) {}

std::optional<QPoint> historyWgt::statusGroupPlace() const
{
    return kStatusOnLists;
}

void historyWgt::onEntry(int type1, int)
{
    // Only type 1 refills the list; coming back from a record keeps the list as it was.
    if (type1 == 1)
        setTypeAndRefresh(1);
}
