/*
 * Builds a three-row menu and turns each click into a page change. A local table drives the
 * construction of the rows, the clicks are connected after that, and each slot emits changeWgt
 * with a fixed page id. The page keeps no state besides its widgets.
 */
#include "incubatorsetwgt.h"

#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>

incubatorSetWgt::incubatorSetWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_INCUBATOR, parent)
{
    prepareForm();
    label = addTitle(tr("Incubator Setup"));
    pushButton_back = addBackButton();
    // Each entry holds the address of a button member, so the loop can fill that member in. The y
    // values are one row height apart, so the rows touch: 140 + 65 = 205 and 205 + 65 = 270.
    const struct
    {
        KtPushButton **button;
        const char *name;
        QString text;
        int y;
    } rows[] = {
        {&pushButton_start, "pushButton_start", tr("Set Incubation Start Time"), 140},
        {&pushButton_sleep, "pushButton_sleep", tr("Set Incubation Sleep Timer"), 205},
        {&pushButton_readOnly, "pushButton_readOnly", tr("Read Only Function Setting"), 270},
    };
    for (const auto &row : rows) {
        auto *button = makeMenuRow(this, QString::fromLatin1(row.name), row.text);
        button->setGeometry(231, row.y, 336, 65);
        *row.button = button;
    }
    // The connects must follow the loop: until it has run, the three row pointers are still null.
    connect(pushButton_back, &QPushButton::clicked, this, &incubatorSetWgt::on_pushButton_back_clicked);
    connect(pushButton_start, &QPushButton::clicked, this, &incubatorSetWgt::on_pushButton_start_clicked);
    connect(pushButton_sleep, &QPushButton::clicked, this, &incubatorSetWgt::on_pushButton_sleep_clicked);
    connect(pushButton_readOnly, &QPushButton::clicked, this, &incubatorSetWgt::on_pushButton_readOnly_clicked);
}

void incubatorSetWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_SETTINGS, 0, 0);
}

void incubatorSetWgt::on_pushButton_start_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_INCUBATION_START, 0, 0);
}

void incubatorSetWgt::on_pushButton_sleep_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_INCUBATION_SLEEP, 0, 0);
}

void incubatorSetWgt::on_pushButton_readOnly_clicked()
{
    emit changeWgt(PEMZO_INTERFACE_READ_ONLY_OPTION, 0, 0);
}
