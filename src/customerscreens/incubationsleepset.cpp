/*
 * Lets the user pick how long the heating may go unused before it is switched off. Entry copies
 * the saved index from the data engine into the list; Save puts the chosen index back into the
 * engine, writes it to the settings and derives the length in seconds from it. Back and Save both
 * lead to the incubator menu, but only Save changes shared state.
 */
#include "incubationsleepset.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>

incubationSleepSet::incubationSleepSet(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_INCUBATION_SLEEP, parent)
{
    prepareForm();
    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_back = addBackButton();
    label = addTitle(tr("Set Incubation Sleep Timer"));
    label->setWordWrap(true);
    label_3 = addExplanation(tr("Automatically stop heating when no tests are performed"));
    comboBox = addChoiceComboBox();
    // The row number is the saved value: index i stands for 1 + i / 2 hours, so index 3 is 2.5
    // hours. Inserting or moving rows would change the meaning of indexes already saved.
    comboBox->addItems({tr("1 Hour"), tr("1.5 Hours"), tr("2 Hours"), tr("2.5 Hours"), tr("3 Hours"), tr("3.5 Hours"),
                        tr("4 Hours"), tr("4.5 Hours"), tr("5 Hours")});
    pushButton_save = addFooterButton(tr("Save"));
    pushButton_save->setObjectName(QStringLiteral("pushButton_save"));
    connect(pushButton_back, &QPushButton::clicked, this, &incubationSleepSet::on_pushButton_back_clicked);
    connect(pushButton_save, &QPushButton::clicked, this, &incubationSleepSet::on_pushButton_save_clicked);
}

void incubationSleepSet::onEntry(int, int)
{
    comboBox->setCurrentIndex(g_DataEngine.data_incubationSleep);
}

void incubationSleepSet::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_INCUBATOR, 0, 0);
}

void incubationSleepSet::on_pushButton_save_clicked()
{
    CDataEngine &engine = g_DataEngine;
    engine.data_incubationSleep = comboBox->currentIndex();
    writeSettingInt(QString::fromLatin1(settingskeys::kInitIncubationSleep), engine.data_incubationSleep);
    // The sync comes after the write, as it can only cover what is written by then.
    platform::syncDisks();
    // The main timer's heating schedule reads the length from here on.
    engine.data_incubationSleepSec = getIncubationSleepTime_sec(engine.data_incubationSleep);
    emit changeWgt(PEMZO_INTERFACE_INCUBATOR, 0, 0);
}
