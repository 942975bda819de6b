/*
 * Asks whether to skip the network set-up and reports the answer as the dialog's result. The base
 * class supplies the title and both buttons; the constructor adds the explanation, sets the texts
 * and connects the buttons, which close the dialog with accept or reject.
 */
#include "customerscreens/skipnetconnectdlg.h"

#include "widgets/ktpushbutton.h"

#include <QLabel>

skipNetConnectDlg::skipNetConnectDlg() : NetworkPromptDlg(QStringLiteral("skipNetConnectDlg"), 388, 260, 324)
{
    label_2->setText(tr("Are you sure you want to skip this step"));

    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setGeometry(24, 160, 432, 84);
    label_3->setFont(promptFont(14));
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setWordWrap(true);
    label_3->setText(tr("Establishing connection to the internet ensures that the desktop reader is updated and "
                        "secure. You can always change this later in the settings."));

    pushButton_ok->setText(tr("Yes, skip for now"));
    pushButton_cancel->setText(tr("Let me connect to the internet"));
    connect(pushButton_ok, &QPushButton::clicked, this, &skipNetConnectDlg::on_pushButton_ok_clicked);
    connect(pushButton_cancel, &QPushButton::clicked, this, &skipNetConnectDlg::on_pushButton_cancel_clicked);
}

void skipNetConnectDlg::on_pushButton_ok_clicked()
{
    accept();
}

// Gives the same result as closing the dialog with Escape, so dismissing it never counts as
// skipping.
void skipNetConnectDlg::on_pushButton_cancel_clicked()
{
    reject();
}
