/*
 * Adds the password field to the shared network prompt and wires its two buttons. Continue copies
 * the field into m_password and accepts; Cancel only rejects, so m_password stays empty.
 */
#include "customerscreens/wifipwinputdlg.h"

#include "core/espconnectconfig.h"
#include "widgets/bytelimit.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>

wifiPwInputDlg::wifiPwInputDlg(const QString &placeholder)
    : NetworkPromptDlg(QStringLiteral("wifiPwInputDlg"), 376, 248, 312)
{
    label_2->setText(tr("Enter the password of the wi-fi connection"));

    lineEdit = new KtLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(24, 170, 432, 64);
    lineEdit->setFont(promptFont(12));
    lineEdit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #595959;color:#595959;}"));
    lineEdit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    // The limit counts UTF-8 bytes, not characters: an é takes two of them, so a password with
    // such letters reaches it with fewer characters.
    widgets::limitToBytes(*lineEdit, widgets::StoredEncoding::Utf8, ESPCONNECTCONFIG::kMaxPasswordBytes);
    lineEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lineEdit->setPlaceholderText(placeholder);

    pushButton_ok->setText(tr("Continue"));
    pushButton_cancel->setText(tr("Cancel"));
    connect(pushButton_ok, &QPushButton::clicked, this, &wifiPwInputDlg::on_pushButton_ok_clicked);
    connect(pushButton_cancel, &QPushButton::clicked, this, &wifiPwInputDlg::on_pushButton_cancel_clicked);
}

void wifiPwInputDlg::on_pushButton_ok_clicked()
{
    // Copied before accept(), so the caller finds the text once exec() returns.
    m_password = lineEdit->text();
    accept();
}

void wifiPwInputDlg::on_pushButton_cancel_clicked()
{
    reject();
}
