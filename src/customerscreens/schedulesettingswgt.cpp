#include "schedulesettingswgt.h"

#include "customerscreens/pemzopageids.h"
#include "widgets/ktlineedit.h"

scheduleSettingsWgt::scheduleSettingsWgt(QWidget *parent)
    : PemzoPage(PEMZO_QC_INTERFACE_SCHEDULE, parent), lineEdit_number(new KtLineEdit(this))
{
    lineEdit_number->setObjectName(QStringLiteral("lineEdit_number"));
}
