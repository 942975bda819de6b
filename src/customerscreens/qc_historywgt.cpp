#include "qc_historywgt.h"

#include "customerscreens/pemzopageids.h"

qc_historyWgt::qc_historyWgt(QWidget *parent) : PemzoPage(PEMZO_QC_INTERFACE_HISTORY, parent) {}

std::optional<QPoint> qc_historyWgt::statusGroupPlace() const
{
    return kStatusOnLists;
}

void qc_historyWgt::onEntry(int, int)
{
    setRefreshFlag(true);
    updateWgt();
}
