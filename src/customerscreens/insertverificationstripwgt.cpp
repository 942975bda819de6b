/*
 * Asks for the strip and moves the user between the temperature check (Back) and the type choice
 * (Continue).
 */
#include "insertverificationstripwgt.h"

#include "customerscreens/pemzopageids.h"
#include "widgets/ktpushbutton.h"
#include "widgets/textfit.h"

#include <QLabel>

insertVerificationStripWgt::insertVerificationStripWgt(QWidget *parent)
    : PemzoPage(PEMZO_QC_INTERFACE_INSERT_STRIP, parent)
{
    prepareForm();
    label_2 = addFooterBand(QStringLiteral("label_2"));
    pushButton_back = addBackButton();
    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(48, 68, 633, 80);
    label->setFont(pageFont(24));
    showWrapped(*label, tr("Please remove the thermometer and insert the verification strip"));
    pushButton_continue = addFooterButton(tr("Continue"));
    // Connects by object name: clicked of pushButton_back reaches on_pushButton_back_clicked. It
    // has to run after the buttons exist, and renaming a button or slot breaks the link without a
    // compile error.
    QMetaObject::connectSlotsByName(this);
}

void insertVerificationStripWgt::on_pushButton_back_clicked()
{
    emit changeWgt(PEMZO_QC_INTERFACE_TEMP_CHECK, 0, 0);
}

void insertVerificationStripWgt::on_pushButton_continue_clicked()
{
    emit changeWgt(PEMZO_QC_INTERFACE_CHOOSE_TYPE, 0, 0);
}
