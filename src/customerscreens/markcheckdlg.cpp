/*
 * Extends the shared prompt form with a second blue button, so that one question has two accepting
 * answers. Both accept, which means the caller needs m_nType as well as the result of exec() to
 * know the choice.
 */
#include "customerscreens/markcheckdlg.h"

#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"

#include <QLabel>

markCheckDlg::markCheckDlg() : NetworkPromptDlg(QStringLiteral("markCheckDlg"), 362, 168, 300)
{
    label->setStyleSheet(QStringLiteral("border-image:url(:/res/checkIcon.png);"));
    label_2->setFont(promptFont(21));
    label_2->setText(tr("Are you sure you want to mark this as a positive control?"));

    pushButton_ok->setText(tr("Mark as positive control"));
    pushButton_ok_2 = new KtPushButton(this);
    pushButton_ok_2->setObjectName(QStringLiteral("pushButton_ok_2"));
    // The base is given Ok at 168 and Cancel at 300. With buttons 56 high, this one spans 234 to
    // 290 and leaves 10 pixels on either side.
    pushButton_ok_2->setGeometry(pushButton_ok->geometry().translated(0, 66));
    pushButton_ok_2->setFont(promptFont(14));
    setBlueButtonStyle(pushButton_ok_2);
    pushButton_ok_2->setText(tr("Mark as animal control"));
    pushButton_cancel->setText(tr("Cancel"));

    connect(pushButton_ok, &QPushButton::clicked, this, &markCheckDlg::on_pushButton_ok_clicked);
    connect(pushButton_ok_2, &QPushButton::clicked, this, &markCheckDlg::on_pushButton_ok_2_clicked);
    connect(pushButton_cancel, &QPushButton::clicked, this, &markCheckDlg::on_pushButton_cancel_clicked);
}

void markCheckDlg::setMsgText(const QString &text)
{
    label_2->setText(text);
}

void markCheckDlg::on_pushButton_ok_clicked()
{
    // Set although it is the default, so an earlier animal choice does not survive a second run.
    m_nType = kPositiveControl;
    accept();
}

void markCheckDlg::on_pushButton_cancel_clicked()
{
    // m_nType keeps its value, by default the positive control, so it counts only after an accept.
    reject();
}

void markCheckDlg::on_pushButton_ok_2_clicked()
{
    m_nType = kAnimalControl;
    accept();
}
