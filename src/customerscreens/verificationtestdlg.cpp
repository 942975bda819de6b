/*
 * Decides whether a verification test is due and turns the user's answer into a page change.
 * recommendFrom calls recommendWhenDue, which checks the global engine's flag and counter, records
 * the announcement and only then runs the dialog. The two slots close the dialog with the result
 * that exec() hands back, and that answer picks the page to emit.
 */
#include "customerscreens/verificationtestdlg.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopage.h"
#include "customerscreens/pemzopageids.h"
#include "platform/commandrunner.h"
#include "widgets/ktpushbutton.h"

#include <QDebug>
#include <QLabel>
#include <QRect>

namespace {

constexpr int kFromHome = 1; // the thermometer page's type whose Back returns home

} // namespace

verificationTestDlg::verificationTestDlg()
    : VerificationDialog(QStringLiteral("verificationTestDlg"), QSize(383, 422), QStringLiteral(":/res/warning.png"),
                         QRect(166, 24, 49, 48))
{
    // The title is 336 pixels wide at 20 pt: four more than the text column keep it on one line.
    placeTexts(QRect(20, 88, 343, 32), tr("Verification recommended"), QRect(24, 136, 335, 142),
               tr("A verification test is recommended at this stage. Make sure you have a thermometer and "
                  "verification strip at hand before running test. You can also schedule verification tests in "
                  "settings."));
    placeOkButton(QRect(24, 294, 335, 56), tr("Start verification now"));

    pushButton_cancel = new KtPushButton(this);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    // The Ok button ends at 294 + 56 = 350, so Skip starts 8 pixels below it and ends at 414, 8
    // pixels above the lower edge at 422.
    pushButton_cancel->setGeometry(24, 358, 335, 56);
    pushButton_cancel->setFont(dialogFont(14));
    pushButton_cancel->setText(tr("Skip"));
    pushButton_cancel->setStyleSheet(
        QStringLiteral("QPushButton{color:#595959;background-color:transparent;border:none;}"));

    // Matches slots to children by object name, so the buttons must exist and be named before this
    // call.
    QMetaObject::connectSlotsByName(this);
}

void verificationTestDlg::on_pushButton_ok_clicked()
{
    accept();
}

void verificationTestDlg::on_pushButton_cancel_clicked()
{
    reject();
}

verificationTestDlg::Answer verificationTestDlg::recommendWhenDue()
{
    CDataEngine &engine = g_DataEngine;
    if (engine.data_needQC)
        return Answer::NotDue;
    qDebug() << "testcount:" << engine.data_testCount;
    // With a setting of 50, a count of 49 stops here and 50 goes on to the prompt.
    if (engine.data_testCount < engine.data_testCountSet)
        return Answer::NotDue;
    // Set before the prompt runs, so that after either answer the next call stops at the flag
    // while it stays set.
    engine.data_needQC = 1;
    writeSettingInt(QString::fromLatin1(settingskeys::kInitNeedQc), 1);
    platform::syncDisks();
    verificationTestDlg dialog;
    return dialog.exec() == QDialog::Accepted ? Answer::Start : Answer::Skip;
}

bool verificationTestDlg::recommendFrom(PemzoPage &page, int skipPage)
{
    switch (recommendWhenDue()) {
    case Answer::Start:
        emit page.changeWgt(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, kFromHome, 0);
        return true;
    case Answer::Skip:
        emit page.changeWgt(skipPage, 0, 0);
        return true;
    case Answer::NotDue:
        break;
    }
    return false;
}
