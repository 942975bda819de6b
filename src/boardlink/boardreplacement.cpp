/*
 * Starts the backup and the restore of the test board's parameters and keeps the mark that says
 * whether the saved copy is complete. Both starts set the change-board state in the engine and
 * then post one message to the link, whose replies carry the sequence on. The mark is cleared
 * before a backup and demanded before a restore, so a half-written file is refused.
 */
#include "boardlink/boardreplacement.h"

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <mutex>

void BoardReplacement::markBackupComplete(bool complete)
{
    std::atomic<int32_t> &bits = g_DataEngine.data_backupBitInfo;
    // fetch_or and fetch_and return the value from before the change, so the mask is applied again
    // to get what is now stored. Bits 0x4 become 0x5 when complete and 0x4 again when cleared; the
    // other bits survive.
    const int32_t now = complete ? (bits.fetch_or(kCompleteBackupBit) | kCompleteBackupBit)
                                 : (bits.fetch_and(~kCompleteBackupBit) & ~kCompleteBackupBit);
    writeSettingInt(QString::fromLatin1(settingskeys::kInitBackupBitInfo), now);
}

void BoardReplacement::startBackup(CanObject &link)
{
    // The file is about to be overwritten section by section: until the link has written and checked both,
    // it holds no backup a restore may use.
    markBackupComplete(false);
    CDataEngine &engine = g_DataEngine;
    engine.data_bChangeBoard = CanObject::kBackupMotorState;
    emit link.PostMessage(CanObject::kMsgRequestMotorParams, 0, 0);
}

BoardReplacement::RestoreStart BoardReplacement::startRestore(CanObject &link)
{
    char motor[kTestMotorParamsSize] = {};
    uint8_t info[boardbackup::kBoardInfoSize] = {};
    const char motorRead = CDataEngine::ReadData_FromFile_check(motor, sizeof motor, boardbackup::kTypeMotorParams);
    const char infoRead =
        CDataEngine::ReadData_FromFile_check(reinterpret_cast<char *>(info), sizeof info, boardbackup::kTypeBoardInfo);
    // The mark and both reads are judged together before anything in the engine's blocks is
    // touched.
    const bool marked = (g_DataEngine.data_backupBitInfo & kCompleteBackupBit) != 0;
    if (!marked || motorRead != boardbackup::kReadDone || infoRead != boardbackup::kReadDone) {
        qWarning() << "board restore refused: backup marked" << marked << "file results" << int(motorRead)
                   << int(infoRead);
        g_DataEngine.data_bChangeBoard = CanObject::kChangeBoardIdle;
        emit link.backupOptSignal_state(CanObject::kChangeBoardIdle);
        emit link.backupOptSignal(QCoreApplication::translate(
            "CanObject", "No complete parameter backup of the test control board, recovery refused!"));
        return RestoreStart::NoBackup;
    }

    CDataEngine &engine = g_DataEngine;
    {
        std::lock_guard<std::mutex> locker(engine.data_boardBlocksMutex);
        std::copy(std::begin(motor), std::end(motor), engine.data_TestMotorParamsBak);
        for (int k = 0; k < boardbackup::kBoardInfoWords; ++k)
            engine.data_BoardInfoBak[k] = readI32le(info, std::size_t(4 * k));
        std::copy(std::begin(motor), std::end(motor), engine.data_TestMotorParams);
    }
    // Set before the message is posted, because the link looks at this state when it serves
    // message 3 to decide whether to read the block back.
    engine.data_bChangeBoard = CanObject::kRestoreMotorCheckState;
    emit link.PostMessage(CanObject::kMsgMotorParams, 0, 0);
    return RestoreStart::Started;
}
