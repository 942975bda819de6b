#include "qc_readytestwgt.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"

#include <QLabel>

qc_readyTestWgt::qc_readyTestWgt(QWidget *parent)
    : PemzoPage(PEMZO_QC_INTERFACE_READY_TEST, parent), label(new QLabel(this)), label_7(new QLabel(this))
{
    label->setObjectName(QStringLiteral("label"));
    label_7->setObjectName(QStringLiteral("label_7"));
    label_7->hide();
}

void qc_readyTestWgt::enterPage()
{
    g_DataEngine.g_nQCTestType = 3;
    label_7->hide();
    label->setText(g_DataEngine.data_tempCtrl
                       ? tr("Please remove the thermometer and insert the standard cassette with 5 lines")
                       : tr("Please insert the standard cassette with 5 lines"));
    noteRefresh("enterPage");
}

void qc_readyTestWgt::onEntry(int, int)
{
    enterPage();
}
