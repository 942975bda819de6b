#include "schedulesettingswgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "widgets/ktlineedit.h"

scheduleSettingsWgt::scheduleSettingsWgt(QWidget *parent)
    : PemzoPage(PEMZO_QC_INTERFACE_SCHEDULE, parent), lineEdit_number(new KtLineEdit(this))
{
    lineEdit_number->setObjectName(QStringLiteral("lineEdit_number"));
}

void scheduleSettingsWgt::onEntry(int, int)
{
    lineEdit_number->setText(QString::number(g_DataEngine.data_testCountSet));
}
