// The main window's message slots: board replies, the main timer's duties, worker messages for the user
// and the program update. The board dispatch, the handshake and the periodic duties fill these bodies; what
// is here is what the start-up sequence and the restart loop need of them.

#include "lumoreader.h"

#include "startup.h"

#include "widgets/messageboxdlg.h"

#include <QCoreApplication>
#include <QDebug>

void LUMOReader::onThreadMessage(int cmd, const BoardWords &words, int param)
{
    qDebug() << "LUMOReader::onThreadMessage" << cmd << words.size() << param;
}

void LUMOReader::onTimer() {}

void LUMOReader::onCheckNeedQC() {}

void LUMOReader::onPreShowMsg(int type, QString err)
{
    emit showMsg(type, err);
}

void LUMOReader::onShowMsg(int type, QString err)
{
    qWarning() << "onShowMsg" << type << err;
    showMessageBox(err, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void LUMOReader::DispTips2Screen() {}

void LUMOReader::onBtnUpdate()
{
    // The program-update dialog runs first once it is part of the program; the new window then starts
    // with whatever it installed.
    QCoreApplication::exit(kRestartCode);
}
