#include "incubationsleepset.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"

#include <QComboBox>
#include <QListView>

incubationSleepSet::incubationSleepSet(QWidget *parent)
    : PemzoPage(PEMZO_INTERFACE_INCUBATION_SLEEP, parent), comboBox(new QComboBox(this))
{
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->addItems({tr("1 Hour"), tr("1.5 Hours"), tr("2 Hours"), tr("2.5 Hours"), tr("3 Hours"), tr("3.5 Hours"),
                        tr("4 Hours"), tr("4.5 Hours"), tr("5 Hours")});
    comboBox->setView(new QListView(comboBox));
    comboBox->setMaxVisibleItems(5);
    comboBox->setCurrentIndex(g_DataEngine.data_incubationSleep);
}

void incubationSleepSet::onEntry(int, int)
{
    comboBox->setCurrentIndex(g_DataEngine.data_incubationSleep);
}
