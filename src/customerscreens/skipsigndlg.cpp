/*
 * Warns before the cloud sign-in is skipped and reports the answer as the dialog's result. It
 * builds on the shared prompt, moves its title and buttons to fit a shorter text, and closes with
 * accept for Yes or reject for Cancel.
 */
#include "customerscreens/skipsigndlg.h"

#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"

#include <QLabel>

skipSignDlg::skipSignDlg() : NetworkPromptDlg(QStringLiteral("skipSignDlg"), 304, 212, 212)
{
    label_2->setGeometry(24, 88, 432, 32);
    label_2->setText(tr("Warning"));

    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setGeometry(24, 128, 432, 56);
    label_3->setFont(promptFont(14));
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setWordWrap(true);
    label_3->setText(tr("Skipping the sign in, you’re left with no security, are you sure you want to continue?"));

    // Side by side: Cancel on the left, the blue Yes on the right.
    pushButton_cancel->setGeometry(24, 212, 208, 56);
    setCancelButtonStyle(pushButton_cancel);
    pushButton_cancel->setText(tr("Cancel"));
    pushButton_ok->setGeometry(248, 212, 208, 56);
    pushButton_ok->setText(tr("Yes, skip"));
    connect(pushButton_ok, &QPushButton::clicked, this, &skipSignDlg::on_pushButton_ok_clicked);
    connect(pushButton_cancel, &QPushButton::clicked, this, &skipSignDlg::on_pushButton_cancel_clicked);
}

void skipSignDlg::on_pushButton_cancel_clicked()
{
    reject();
}

// signInCloudWgt::skipSignIn goes on only after this accept; any other way of closing keeps the
// user on the sign-in page.
void skipSignDlg::on_pushButton_ok_clicked()
{
    accept();
}
