#include "tempcheckwgt.h"

#include "customerscreens/pemzopageids.h"
#include "widgets/ktlineedit.h"

tempCheckWgt::tempCheckWgt(QWidget *parent)
    : PemzoPage(PEMZO_QC_INTERFACE_TEMP_CHECK, parent), lineEdit_temp(new KtLineEdit(this))
{
    lineEdit_temp->setObjectName(QStringLiteral("lineEdit_temp"));
}

std::optional<QPoint> tempCheckWgt::statusGroupPlace() const
{
    return kStatusOnThermometer;
}

void tempCheckWgt::onEntry(int, int)
{
    lineEdit_temp->clear();
}
