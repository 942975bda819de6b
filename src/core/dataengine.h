#pragma once

#include "core/boardcommand.h"
#include "core/calibrationrecord.h"
#include "core/itemlistinfo.h"
#include "core/lockedvalue.h"
#include "core/qcrecord.h"
#include "core/testrecord.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>

// Sizes of the board parameter blocks; their inner layouts are addressed by block offset through
// core/littleendian.h by the board and host links.
constexpr int kConstentParamsSize = 248;   // consistency constants (last field: 32 bits at offset 244)
constexpr int kConstentReplyCopySize = 28; // scratch copy of the board's last consistency reply
constexpr int kTestMotorParamsSize = 48;   // test-board motor parameters (also the backup file's block 0)
constexpr int kMotorParamsExSize = 160;    // second motor parameter block
constexpr int kCtrlMotorParamWords = 10;   // control-board motor parameters
constexpr int kBoardInfoFlags = 7;
constexpr int kCodeCurvePoints = 700; // cassette bar-code scan
constexpr int kLineLayouts = 5;       // cards with 2..6 lines
constexpr int kBiaoquSlots = 16;      // calibration curves fetched from the maker's server in one push
constexpr int kUserNameSize = 50;     // user record texts, local 8-bit, zero-terminated

// Fields of data_ConstentParams by block offset (the board command set, the replies, the host and server
// links and the constant dialogs share them; ConstentFields in core/constentfields.h reads them by name).
namespace constentblock {
constexpr int kChannelSelect = 0; // int32
constexpr int kAdjustFreq = 4;    // uint8 each, 4..12
constexpr int kPhaseLag = 5;
constexpr int kSampleFreq = 6;
constexpr int kCodeFrequency = 7;
constexpr int kSamplePoints = 8;
constexpr int kMakerInfo = 9;
constexpr int kGoldDA0 = 10;
constexpr int kFluDA0 = 11;
constexpr int kDA1 = 12;
constexpr int kGoldGain = 16; // float[12] each
constexpr int kFluGain = 64;
constexpr int kGoldConsisGain = 112;
constexpr int kFluConsisGain = 160;
constexpr int kArrayLength = 12;
constexpr int kMotorStep = 208;        // int32
constexpr int kPredelay1 = 212;        // int16
constexpr int kPredelay2 = 214;        // int16
constexpr int kPredelay3 = 216;        // uint16
constexpr int kLightSource2Type = 220; // int32
constexpr int kLightSource1Type = 224; // int32
constexpr int kScanStep = 228;         // int32
constexpr int kConfigFlags = 232;      // uint32 each, 232..247
constexpr int kCtDivisor1 = 236;
constexpr int kCtDivisor2 = 240;
constexpr int kDualCodeDelay = 244;
// Part 0 of the reply (data_constentReplyCopy): the float at 0, then bytes 5..12.
constexpr int kHeaderFluGain0 = 0;
constexpr int kHeaderLinkByte = 4; // unused here; the host and server links pass it on
constexpr int kHeaderAdjustFreq = 5;
constexpr int kHeaderPhaseLag = 6;
constexpr int kHeaderSampleFreq = 7;
constexpr int kHeaderSamplePoints = 8;
constexpr int kHeaderFluDA0 = 9;
constexpr int kHeaderDA1 = 10;
constexpr int kHeaderMakerInfo = 11;
constexpr int kHeaderCodeFrequency = 12;
// Bits 16..23 of the flags word and of the C/T divisors when written by the engineering dialog.
constexpr uint32_t kMarker = 0x5A0000u;
} // namespace constentblock

// The old 36-byte form (12 words) of the test board's motor block: where each field of data_TestMotorParams
// sits in it (bytes 0..3 are zero). The command set sends it, the replies read it.
namespace oldmotorform {
constexpr int kSize = 36;
constexpr int kWords = 12;
struct Field
{
    int block; // offset in data_TestMotorParams
    int form;  // offset in the old form
    int width; // bytes
};
constexpr Field kFields[] = {{4, 4, 2},   {6, 6, 2},   {8, 8, 2},   {22, 10, 2}, {24, 12, 2}, {26, 14, 2},
                             {28, 16, 4}, {32, 20, 4}, {36, 24, 4}, {40, 28, 4}, {44, 32, 4}};
// The older 32-byte form (11 words) that some test boards still report: 16-bit values only.
constexpr int kShortSize = 32;
constexpr int kShortWords = 11;
constexpr Field kShortFields[] = {{4, 4, 2},   {6, 6, 2},   {8, 8, 2},   {22, 10, 2}, {24, 12, 2},
                                  {26, 14, 2}, {28, 16, 2}, {30, 18, 2}, {32, 20, 2}, {34, 22, 2},
                                  {36, 24, 2}, {38, 26, 2}, {44, 28, 2}, {46, 30, 2}};
// Block bytes that a reply in either old form clears (the short form also clears kShortCleared*).
constexpr int kClearedFirst = 10;
constexpr int kClearedLast = 21;
constexpr int kShortClearedFirst = 40;
constexpr int kShortClearedLast = 43;
} // namespace oldmotorform

// Default of the second motor block's 16-bit value at bytes 4..5: bit fields 0, 1, 2, 3, 4, 5 of widths
// 2, 2, 3, 3, 3, 3 from the lowest bit.
constexpr uint16_t kMotorParamsExDefaultFields = 0xB1A4;
constexpr int kMotorParamsExFieldsOffset = 4;

// The board parameter backup file: raw blocks at fixed places, no header, no checksum. Each save rewrites
// its own block only; the file is never truncated. Results of CDataEngine::SaveData_toFile_check and
// CDataEngine::ReadData_FromFile_check.
namespace boardbackup {
constexpr char kFilePath[] = "/home/root/boardsaveInfo.dat";
constexpr int kTypeMotorParams = 0; // data_TestMotorParams, 48 bytes at 0
constexpr int kTypeBoardInfo = 1;   // the board-information words as the board sent them, 32 bytes at 200
constexpr int kTypeReserved = 2;    // at 300; nothing writes it
constexpr int kMaxType = 7;         // types 3..7 share the place of type 0
constexpr int kMotorParamsOffset = 0;
constexpr int kBoardInfoOffset = 200;
constexpr int kReservedOffset = 300;
constexpr int kBoardInfoWords = 8;
constexpr int kBoardInfoSize = 4 * kBoardInfoWords;
constexpr int kMaxBlock = 4096;

constexpr char kSaved = 0;       // save: written, flushed and synced
constexpr char kRefused = 1;     // a type above 7, or a length outside 0..4096
constexpr char kOpenFailed = 2;  // the file could not be opened
constexpr char kFlushFailed = 3; // save: written, but flushing or syncing failed
constexpr char kReadDone = 3;    // read: the whole block was there
constexpr char kSeekFailed = 4;
constexpr char kWriteFailed = 5; // save: fewer bytes written than asked
constexpr char kShortBlock = 5;  // read: the file ends inside the block; the missing bytes read as 0
constexpr char kNoFile = 6;      // read: there is no backup file (none is created); the block reads as 0

// Where a block of `type` (0..7) sits in the file.
constexpr int blockOffset(int type)
{
    return type == kTypeBoardInfo ? kBoardInfoOffset : type == kTypeReserved ? kReservedOffset : kMotorParamsOffset;
}
} // namespace boardbackup

// A copy of one board block in the block's own array type (CDataEngine::copyBoardBlock).
template <typename T, std::size_t N> struct BoardBlockCopy
{
    T values[N];
};

// Seven one-byte flags and one 32-bit value of board information (board command and reply 35).
struct BoardInfo
{
    uint8_t flags[kBoardInfoFlags] = {};
    int32_t value = 0;
};

// The process-wide blackboard of the application (one instance, g_DataEngine in core/globals.h; the
// constant-calibration screen builds a private second one). It owns the mirrors of the settings, the state
// of the test in progress, the C/T line-position tables, the parameter blocks exchanged with the boards,
// record buffers for the host PC, LIS and cloud transfers, cloud sign-in data and a few screen states.
//
// Threads: shared by the user-interface thread and every worker. A text, list or value that one thread
// replaces while another reads it is a LockedValue, copied in and out whole under its own lock; a number or
// flag written in one thread and read in another is atomic; members that change together are guarded by a
// mutex of their group (data_deviceIdMutex, data_boardBlocksMutex, data_codeCurveMutex, data_biaoquMutex,
// data_currentTestMutex, data_codeTextMutex, data_sampleTypeMapMutex; g_uploadMutex while an upload is set up,
// g_httpRecvMutex the receive buffer of the module-socket HTTP client). The other members are owned by one
// thread, or written before the message that hands them to another (a posted message orders the two). The
// table in core/readme.md names the guard of each shared member; a member added or shared anew goes there.
//
// Secrets mirrored here (data_AccessToken, data_cloudPassword, data_pemzo_password, data_userPassword) are
// never written to a log line.
//
// Members are declared in the order of their groups; numbers and blocks start at 0, texts null, unless a
// default is given. System initialisation loads the settings mirrors once at start-up; a screen that
// changes a setting writes the member and the settings file. Where other code knows a member by a second
// name, the comment gives it ("also: ...").
class CDataEngine
{
public:
    CDataEngine();
    ~CDataEngine();
    CDataEngine(const CDataEngine &) = delete;
    CDataEngine &operator=(const CDataEngine &) = delete;

    // Board command builders (dataengineboard.cpp). Each returns the command(s) that a board message asks
    // for, filled from this engine's members at the moment of the call; the CAN link sends them
    // (CanObject::onThreadMessage, sendBoardCommand). Where a command implies data-engine flags (the action
    // command, the PID exchange), the builder sets them. Called in the link's thread, or the parser thread
    // for the requests that a reply triggers.
    // Message 0: the 43-word action command, with the item parameters of parameter set `paramSet`
    // (boardcmd::kParams*) taken from a snapshot of g_EntireParams, or g_EntireParamsOut for set 1.
    BoardCommand SendActionCmd(int action, int paramSet);
    // Message 3: the test board's motor block for frame id 0 or 1 (16 words, or the old 36-byte form in 12
    // words while OldTestControlParams is set); the second block (54 words, control board, id 2); the
    // control board's 10 words.
    BoardCommand SendMotorParams(int id) const;
    BoardCommand SendMotorParamsEx() const;
    BoardCommand SendCtrlMotorParams() const;
    // Message 4: request the test board's motor block `id`, or the control board's.
    BoardCommand RequestMotorParams(int id) const;
    BoardCommand RequestCtrlMotorParams() const;
    // Message 5: the 40 consistency words (lparam 0) or the four 12-value arrays (lparam 1).
    BoardCommand ConstentDataSend2() const;
    BoardCommand ConstentArraysSend() const;
    // Message 6: request the consistency constants (id 0) or the four arrays (id 1).
    BoardCommand RequestConstentParams(int id) const;
    // Message 10: self-check of board `board` (sent to the test board).
    BoardCommand RequestSelfCheck(int board) const;
    // Message 12: data_sdBuffer for a calibration card (WriteSD) or a verification card (WriteSDForQC):
    // the same 23 frames.
    QVector<BoardCommand> WriteSD() const;
    QVector<BoardCommand> WriteSDForQC() const;
    // Message 13: read the calibration card.
    BoardCommand ReadSD() const;
    // Message 14: move `motor` (low 8 bits) by `value`, on the board that drives it.
    BoardCommand SendMotorDebugParams(int motor, int value) const;
    // Message 18: turn the turntable (wparam, lparam are words 2 and 3).
    BoardCommand TurnTurnTable(int wparam, int lparam) const;
    // Message 20: zero calibration of the turntable.
    BoardCommand SendZeroCali() const;
    // Message 26: temperature switch and target (id 0), request the PID values (id 1, sets b_revPIDFlag),
    // send the PID values (id 2, then b_revPIDFlag 4 when an exchange is under way).
    BoardCommand TemCtrlSwitch() const;
    BoardCommand RequestPIDParams();
    BoardCommand PIDParamPro();
    // Message 30: the last stored curve and the running test's line type and C/T positions, 7 frames.
    QVector<BoardCommand> SendCurveDataReCali() const;
    // Message 31: data_Cmd31Flag.
    BoardCommand SendCmd31() const;
    // Message 33: the three raw bytes of the barcode step (not an IINP frame; for the test board).
    QByteArray BarcodeStepBytes() const;
    // Message 35: write the board information (id 0) / request it (id 1).
    BoardCommand SendBoardInfo() const;
    BoardCommand RequestBoardInfo() const;
    // Message 36: motor-load reports on (non-zero) or off.
    BoardCommand SetMotorLoadReport(int on) const;
    // Message 41: the start command for board `target`.
    BoardCommand SendStartCmd(int target) const;
    // Message 200 of the serial H0 board (dataengineh0.cpp; codes in core/boardcommandh0.h): command 200,
    // id 0, 43 words for a C/T position test (kind 2), else 8 words with the parameter set of `kind`. Sets
    // data_ctPosTesting, data_bCardOut and data_runTestKind as the board action does, and clears
    // data_pemzo_bCurveReversal: this board's positions are never shifted. The action itself is not sent.
    BoardCommand SendActionCmd_H0(int action, int kind);

    // The board parameter backup file (dataenginebackup.cpp; layout and results: namespace boardbackup).
    // Save writes len bytes of data as the block of `type` and reports kSaved only once the bytes are
    // written, flushed and synced to the file; the caller still runs "sync". Read fills len bytes of data
    // from the block of `type` (zeros where the file has none) and reports kReadDone only when the whole
    // block was there. Neither holds a lock: the reply handler saves in the CAN parser thread, the
    // board-replacement restore reads in the user-interface thread, never at the same time.
    static char SaveData_toFile_check(const char *data, int len, int type);
    static char ReadData_FromFile_check(char *data, int len, int type);

    // 1. Device identity and site texts. The board's identifier is set from its device text at each handshake
    // in the user-interface thread and read by the links and the cloud client in theirs: written under
    // data_deviceIdMutex, read elsewhere through deviceIdText() and deviceIdBytes().
    char data_deviceIdText[17] = {};     // board serial: 16 hexadecimal characters, zero-terminated
    char data_boardVersionText[50] = {}; // board device text (GBK); byte 42 is kept 0, so at most 42 bytes
    uint8_t data_deviceId[8] = {};       // the serial's hexadecimal pairs as bytes
    mutable std::mutex data_deviceIdMutex;
    void setDeviceId(const QByteArray &hexText); // the identifier's 16 hexadecimal characters
    std::array<char, 17> deviceIdText() const;
    std::array<uint8_t, 8> deviceIdBytes() const;
    QString data_stm32Version;            // board firmware version taken from the device text
    QString data_model;                   // "INIT/MODEL"
    LockedValue<QString> data_snCode;     // "INIT/SNCODE"
    QString data_hosName;                 // "INIT/HOSNAME"
    QString data_hosAddr;                 // "INIT/HOSADDR"
    QString data_hosContact;              // "INIT/HOSCONTACT"
    QString data_insName;                 // "INIT/INSNAME"
    LockedValue<QString> data_macAddress; // network hardware address text (LAN)
    QString data_macAddress2;             // second identifier text (WLAN address)

    // 2. Settings flags and ports.
    uint8_t data_IDMakeMode = 0;              // "INIT/IDMakeMode"
    uint8_t data_innerCode = 0;               // "INIT/InnerCode"
    std::atomic<uint8_t> data_microSwitch{0}; // "INIT/MicroSwitch" (also: data_bMicroSwitch)
    std::atomic<uint8_t> data_autoPrint{0};   // "INIT/AutoPrint"
    // "INIT/TempCtrl" (also: data_bTempCtrl); set by the screens, read by the board link's thread
    std::atomic<uint8_t> data_tempCtrl{0};
    uint8_t data_gprs = 0;                     // "INIT/GRPS"
    uint8_t data_emergencyMode = 0;            // "INIT/EMERGENCYMODE"
    uint8_t data_sampleInfoInput = 0;          // "INIT/SAMPLEINFOINPUT"
    uint8_t data_instituteMode = 0;            // "INIT/INSTITUTEMODE"
    uint8_t data_switchConfirm = 0;            // "INIT/SWITCHCONFIRM"
    uint8_t data_clientIdOn = 0;               // "INIT/CLIENTID_ON"
    uint8_t data_faceCapture = 0;              // "INIT/FACECAPTURE" (written by the functions page; off at start)
    uint8_t data_expireHint = 0;               // "INIT/EXPIREHINT" (written by the functions page; off at start)
    uint64_t data_printConfig = 0;             // "INIT/PRINTCONFIG": mask of printed fields
    uint8_t data_autoUpdate = 0;               // "INIT/AUTOUPDATE"
    std::atomic<uint8_t> data_itemDownload{0}; // "INIT/ITEMDOWNLOAD"
    std::atomic<int32_t> data_4GMode{0};       // "INIT/4GMODE": cellular module type
    // "INIT/LisPort": 1 = LIS on a serial port, 0 TCP, -1 not configured
    std::atomic<int32_t> data_lisPort{-1};
    // "PORTSET/READERPORT": 1 = host PC on a serial port, else TCP
    std::atomic<int32_t> data_readerPort{0};
    int32_t data_icCardPort = 0;            // "PORTSET/ICCARDPORT"
    std::atomic<uint8_t> data_lisUpload{0}; // "INIT/LISUPLOAD"
    uint8_t data_comFunction = 0;           // "INIT/ComFunction"
    uint8_t data_printerType = 0;           // "INIT/PRINTERTYPE"
    // "INIT/WIFI" (also: data_bWifiEnable): the switch writes it, the Wi-Fi worker reads it.
    std::atomic<uint8_t> data_wifi{0};

    // 3. Board parameter blocks, part one. These blocks, the ones of part two, the backups and the calibration
    // buffer are written by the board link's parser, the host link, the hub's jobs and the screens, and read by
    // the board link's builders, the links' senders and the run: every access holds data_boardBlocksMutex
    // (copyBoardBlock copies one out). Never held while a signal is emitted or a builder is called.
    mutable std::mutex data_boardBlocksMutex;
    template <typename T, std::size_t N> BoardBlockCopy<T, N> copyBoardBlock(const T (&block)[N]) const
    {
        BoardBlockCopy<T, N> copy;
        std::lock_guard<std::mutex> locker(data_boardBlocksMutex);
        std::copy(std::begin(block), std::end(block), std::begin(copy.values));
        return copy;
    }
    BoardInfo boardInfo() const
    {
        std::lock_guard<std::mutex> locker(data_boardBlocksMutex);
        return data_BoardInfo;
    }
    uint8_t data_ConstentParams[kConstentParamsSize] = {};
    uint8_t data_constentReplyCopy[kConstentReplyCopySize] = {};
    BoardInfo data_BoardInfo;
    uint8_t data_bBoardInfoRecv = 0;

    // 4. Temperature control.
    // Set by the screens, read by the board link's thread as it builds the heater command.
    std::atomic<float> data_targetTemp{28.0f};       // "INIT/TargetTemp" (also: data_TargetTemp, data_fTargetTemp)
    std::atomic<float> data_tempCompensation{0.0f};  // "INIT/TempCompensation"
    std::atomic<float> data_tempCompensation2{0.0f}; // "INIT/TempCompensation_2"
    // Set by the run and the temperature watch, read by the board link's thread and the export.
    std::atomic<float> data_pidP{0.0f};         // "INIT/PIDPVALUE"
    std::atomic<float> data_pidI{0.0f};         // "INIT/PIDIVALUE"
    std::atomic<float> data_pidD{0.0f};         // "INIT/PIDDVALUE"
    std::atomic<float> data_pidIMax{0.0f};      // "INIT/PIDIMAXVALUE"
    std::atomic<float> data_pidStartDiff{0.0f}; // "INIT/PIDSTARTDIFF"
    float data_curTemperature = 0.0f;           // block temperature, °C in steps of 0.5 (also: data_fCurTemp)
    // PID exchange: 1 requested, 3 requested again, 4 sent (the builders in the board link's thread, the screens)
    std::atomic<uint8_t> b_revPIDFlag{0};
    uint8_t data_bTempReady = 0; // block within 0.5 degree of the target (also: data_bTempReached)

    // 5. Board parameter blocks, part two.
    // Sequence numbers of motor-debug commands sent, per board, and the numbers the boards echoed: set by the
    // screens and the parser's transport-mode sequence, read by the parser and the motor-debug builder.
    std::atomic<uint16_t> u16_MotordebugcountSend[2] = {};
    std::atomic<uint16_t> u16_MotordebugcountRev[2] = {};
    uint16_t data_MotorDebugPos[2] = {};
    int32_t data_bLedPosRequest = 0;
    std::atomic<int32_t> data_TransportStep{0}; // 1..5 of the transport-mode move sequence
    int32_t data_CtrlMotorParams[kCtrlMotorParamWords] = {};
    uint8_t data_TestMotorParams[kTestMotorParamsSize] = {};
    uint8_t data_MotorParamsEx[kMotorParamsExSize] = {}; // bytes 4..5 preset, see the constructor
    uint8_t OldTestControlParams = 0; // the test board reported its motor parameters in the old short form
    uint8_t data_bMotorLoad = 0;      // motor-load reports are switched on (the machine-debug load switch)

    // 6. Server push state.
    // The curves the server's push announced: written by the server reply handler's thread, read and emptied by
    // the hub's jobs; under data_biaoquMutex.
    mutable std::mutex data_biaoquMutex;
    int32_t data_biaoquID[kBiaoquSlots] = {}; // calibration curves to fetch from the maker's server
    int32_t data_biaoquNum = 0;
    int32_t data_biaoquMsgID[kBiaoquSlots] = {}; // the push message id of each curve
    int32_t data_successBiaoquMsgID[kBiaoquSlots] = {};
    int32_t data_successBiaoquNumIndex = 0;
    // A push exchange of the maker's server is running: set by the server's reply handler, cleared by the hub's
    // job in the Wi-Fi worker's thread.
    std::atomic<uint8_t> data_bServerPushing{0};
    std::atomic<uint8_t> data_pushUpdate{0}; // "INIT/PUSH_UPDATE": set by the hub's job, read by the screens
    int32_t data_pushUpdateMsgID = 0;        // "INIT/PUSH_UPDATE_MSGID"
    int32_t data_pushRomID = 0;              // "INIT_PUSH_ROM_ID"
    LockedValue<QString> data_httpURL;       // server base address ("HTTP/HTTPURL" or "INIT_HTTPIP")

    // 7. Transfer bookkeeping and board backup.
    // Upload slots: written by the uploads and the hub's watchdog in other threads, so atomic; each with
    // the generation that uploadslot.h advances on every claim and every watchdog release.
    std::atomic<int32_t> data_RecordID{-2};    // test record being uploaded; -2 idle
    std::atomic<int32_t> data_RecordID_qc{-2}; // QC record being uploaded; -2 idle
    std::atomic<uint32_t> data_RecordIDGeneration{0};
    std::atomic<uint32_t> data_RecordIDGeneration_qc{0};
    // Next motor or consistency reply goes to: 1 host link, 2 server, 0 screens. Set by the host link's and
    // the Wi-Fi worker's threads, cleared by the board link's parser thread.
    std::atomic<int32_t> data_PCCMD{0};
    // Set by the upload that finishes (cloud or Wi-Fi worker thread), read by the result pages.
    std::atomic<int32_t> data_lastUploadedID{-2};    // cloud upload of test records
    std::atomic<int32_t> data_lastUploadedID_qc{-2}; // cloud upload of QC records
    // Board-replacement state 3, 4, 7 or 8 (0 idle): written by the board link's parser thread and by the
    // replacement dialog, so one atomic byte.
    std::atomic<uint8_t> data_bChangeBoard{0};
    // "INIT/BACKUPBITINFO": written by the replacement dialog and by the board link's parser thread.
    std::atomic<int32_t> data_backupBitInfo{0};
    uint8_t data_TestMotorParamsBak[kTestMotorParamsSize] = {};
    int32_t data_BoardInfoBak[8] = {};

    // 8. Board calibration buffer: one calibration record for a card or from the host PC.
    uint8_t data_sdBuffer[kCalibrationRecordSize] = {};
    std::atomic<int32_t> data_sdSource{0}; // 1 host command 14, 4 host command 35 (read by the parser)

    // 9. Record buffers, each one stored test (up to five results) read back from the database.
    // The current test as the host PC, LIS, server and board links send it from their threads:
    // g_CurRecordInfo, the points of g_CurveData, data_SaveRecordInfo, data_lastCurve and data_CurMulCardTest.
    // Every write to them holds this lock; a worker copies out under it and works on its copy, never on the
    // members. Only the user-interface thread writes the others, so it reads them without the lock;
    // data_lastCurve, which the host link also writes, is read under it everywhere. A standard mutex:
    // ThreadSanitizer sees it.
    mutable std::mutex data_currentTestMutex;
    TestRecordStruct data_SaveRecordInfo[kResultsPerCard]; // host PC, LIS line and curve screen
    TestRecordStruct data_reuploadRecord[kResultsPerCard]; // cloud re-upload
    TestRecordStruct data_uploadRecord[kResultsPerCard];   // cloud upload of the current result

    // 10. Cloud upload work area.
    int32_t data_uploadCurve[kCurvePoints] = {};
    TestRecordStruct *data_pUploadRecord = nullptr; // which record buffer the running upload reads
    _QC_pemzo_Result data_uploadQCRecord;           // verification record of the running upload

    // 11. Last stored curve (the test engine, host link and record screens load it; under
    // data_currentTestMutex).
    int32_t data_lastCurve[kCurvePoints] = {}; // also: data_RecordCurve

    // 12. Cassette code scan, stored by the main window's board dispatch and sent by the host link and the hub
    // on request: the curve under data_codeCurveMutex, the number atomic.
    mutable std::mutex data_codeCurveMutex;
    int32_t data_codeCurve[kCodeCurvePoints] = {};
    std::atomic<int32_t> data_codeValue{0}; // decoded code number; 0 none
    int32_t data_codeKind = 0;

    // 13. Cloud sign-in.
    LockedValue<QString> data_AccessToken;  // "INIT_ACCESSTOKEN" (secret)
    LockedValue<QString> data_accountOwner; // "INIT_ACCOUNT_OWNER" (also: data_pemzo_accountOwner)
    // "INIT_ACCOUNT_SITEID" (also: data_pemzo_siteId): written by the cloud clients' threads and the sign-out.
    std::atomic<int32_t> data_accountSiteID{-1};

    // 14. Board motion and test-run state.
    int32_t data_TurnStep = 0;
    int32_t data_TurnClockWise = 0;
    int32_t data_TurnParam = 0;
    int32_t data_Cmd31Flag = 0;
    uint8_t data_bSampleIDUsed = 1; // the sample number has been used; a new automatic one is due
    // The last action command was action 20 (also: data_bLastActionAbort). This, data_bQuantitative,
    // data_runTestKind and data_pemzo_bCurveReversal are set by the action builder in the board link's thread
    // and read by the run in the user-interface thread.
    std::atomic<uint8_t> data_bCardOut{0};
    std::atomic<uint8_t> data_bQCTest{0};            // written by the screens, read by the serial board link's thread
    std::atomic<uint8_t> data_bQCDlgOpen{0};         // the base QC dialog is open (also: g_bQCDlgOpen); written by the
                                                     // screens, read by the scanner's thread and by the test engine (a
                                                     // data_bQCTest run while it is open is the dialog's QC run)
    int32_t g_brightnessLevel = 0;                   // "INIT/BRIGHTNESS"
    LockedValue<QString> data_downLoadVersion;       // "INIT/DOWNLOADVERSION"
    LockedValue<QString> data_downLoadVersion_stm32; // "INIT/DOWNLOADVERSION_STM32"
    QMutex g_uploadMutex;
    QString data_scanSampleID;      // under data_codeTextMutex
    char data_curSampleID[20] = {}; // sample ID of the running test (GBK)
    uint8_t data_runSampleType = 0;
    uint8_t data_curSampleType = 0;
    uint8_t data_curSampleTypeCode = 0; // "INIT/SAMPLEINDEX"
    uint8_t data_channelNum = 0;
    std::atomic<uint8_t> data_bQuantitative{1};
    uint8_t data_bChannelInvalid = 0;
    // A code text came from the board (also: data_bCodeReceived); the parser, the code reader and the screens
    // write it.
    std::atomic<uint8_t> data_bCodeRead{0};
    QString data_strCodeText; // under data_codeTextMutex
    // Guards data_scanSampleID and data_strCodeText: the code readers write them from their timer threads.
    QMutex data_codeTextMutex;
    int32_t data_barcodeStep = 0; // "INIT/BARCODESTEP"
    int32_t data_pushStep = 0;    // "INIT/PUSHSTEP"
    int32_t data_testMode = -1;   // 3 check test, 4 fast check, other values an ordinary test
    int32_t data_fastKitType = 0;
    int32_t data_CurMulCardTest = 0; // card 0..4 of the data being processed (under data_currentTestMutex)
    // 0 normal, 1 administrator, 2 factory: set by the screens, read by the exports, the cloud, the Wi-Fi jobs
    // and the host link's update.
    std::atomic<int32_t> g_accessLevel{0};
    std::atomic<uint8_t> data_bShowScanText{0}; // set by the debug screen, read by the parser and the scanner
    // The signed-in user's row as the login screen copies it.
    int32_t data_accountID = 0; // stored as AccountID of each record
    char data_userName[kUserNameSize] = {};
    char data_userPassword[kUserNameSize] = {}; // secret
    int32_t data_userPrivilege = 0;
    uint32_t data_userConfig = 0;
    uint32_t data_userLoginTime = 0; // packed date-time
    uint8_t data_userRememberPassword = 0;
    uint8_t data_userAutoLogin = 0;
    uint8_t data_devInfo[48] = {};         // bytes 0..7 the machine identifier for the host PC
    CustomerInfo data_sampleInfo;          // sample data of the running test, copied into every result record
    CustomerInfo data_sampleInfo2;         // sample-information screens (also: data_curCustomerInfo)
    QMap<int, QString> data_sampleTypeMap; // sample-type code to name
    QMutex data_sampleTypeMapMutex;        // guards data_sampleTypeMap: the database reloads it from workers

    // 15. Customer-edition state.
    // "INIT_SETUP_WIZARD" (also: data_bSetupWizard); ended by the screens, read by the cloud worker's timer
    std::atomic<uint8_t> data_setupWizard{0};
    LockedValue<QString> data_cloudUserName;  // "INIT_PEMZO_HTTP_USERNAME" (also: data_pemzo_savedUserName)
    LockedValue<QString> data_cloudPassword;  // "INIT_PEMZO_HTTP_PASSWORD" (also: data_pemzo_savedPassword; secret)
    LockedValue<QString> data_cloudClientID;  // "INIT_PEMZO_HTTP_CLIENTID" (also: data_pemzo_savedClientId)
    LockedValue<QString> data_pemzo_userName; // credentials of the next sign-in
    LockedValue<QString> data_pemzo_password; // secret
    LockedValue<QString> data_pemzo_clientId;
    QList<itemListInfo_pemzo> data_pemzo_itemList;
    QList<itemListInfo_pemzo> data_pemzo_batchList;
    QStringList data_pemzo_sampleTypeList;            // names the sample-type page offers; the program fills none
    LockedValue<itemListInfo_pemzo> data_curItemInfo; // item last imported (from the host or a calibration card)
    QStringList data_pemzo_commentList;
    QString g_strOperatorID;
    QString g_strSampleID;
    uint8_t data_incubatedTest = 0;
    int32_t g_nConfirmStep = -1;
    int32_t g_nHistoryRecordID = 0; // the stored test the result page shows for its types 1 and 2
    int32_t g_nReadyTestType = -1;
    uint8_t data_resultPending = 1;
    // "INIT_LOGIN_SUCCESS" (also: data_bLoginSuccess): written by the screens, read by the upload workers.
    std::atomic<uint8_t> data_loginSuccess{0};
    // Set by the main window once its customer screens exist and are connected; read by the cloud worker.
    std::atomic<uint8_t> data_pemzo_bScreensReady{0};
    // -1 idle; 1 once the start-up sign-in or item download is posted; 2 when that sign-in failed. The
    // sign-in screen advances it, the item-sync screen sets it back to -1.
    std::atomic<int32_t> data_pemzo_autoSyncStage{-1};
    std::atomic<uint8_t> data_commenting{0}; // "INIT_COMMENTING" (also: data_bCommenting)

    // 16. C/T line positions: row = line layout 0..4 (cards with 2..6 lines), column C, T1..T5.
    uint32_t g_ctLinePos[kLineLayouts][kLinePositions] = {};     // "INIT_LINE2CPOS" ... "INIT_LINE6T5POS"
    uint32_t g_ctLinePosQR[kLineLayouts][kLinePositions] = {};   // the same keys with "_QR"
    uint32_t g_ctLinePosTest[kLineLayouts][kLinePositions] = {}; // positions under test
    int32_t data_ctPosTestLine = 0;                              // row under test
    // A run uses the positions under test (also: data_bCTPosTest): set by the board link's thread, read and
    // cleared by the user-interface thread.
    std::atomic<uint8_t> data_ctPosTesting{0};
    uint8_t data_ctPosTestNewCard = 0; // old/new card choice of the position test
    std::atomic<uint8_t> data_pemzo_bCurveReversal{0};

    // 17. Further test-screen state.
    QString g_strCassetteQR;
    QString g_strCurRole;        // role of the newest record ("Original", "1st confirmation", ...)
    int32_t data_soundValue = 0; // "INIT_SOUNDVALUE"

    // 18. Download, cloud and group state.
    LockedValue<QString> data_savedChunkedPath; // "INIT/CHUNKED_PATH": the offered build of the last completed download
    // The cloud's newest build as the last version check read it (cloud worker or Wi-Fi worker thread; read
    // by the screens after the check's result signal): its identity (the first chunk address up to its "?"),
    // manifest address, chunk addresses in download order, build id and manifest fields; the signature is the
    // manifest's optional detached signature of the whole image (decoded), empty when it carries none.
    LockedValue<QString> data_chunkedPath;
    LockedValue<QString> data_versionJsonUrl;
    std::atomic<int32_t> data_netVersion_new{0};
    LockedValue<QString> data_netVersionNumber;
    LockedValue<QString> data_netVersionName;
    LockedValue<QString> data_netVersionLog;
    std::atomic<int32_t> data_netRomSize{0};
    std::atomic<int32_t> data_netPartionSize{0};
    LockedValue<QByteArray> data_netSignature;
    int32_t data_pendingLocalVersion = 0; // given to data_localVersion at a download's finish
    // What the offered (and, once announced, the completed) network download holds, set by every manifest the
    // version check reads: 1 program package, 2 board firmware, 3 a release of both kinds, 0 nothing usable;
    // for kind 3 what the release holds: 1 program, 2 firmware, 3 both (the cloud offers only kind 1).
    std::atomic<int32_t> data_downloadKind{0};
    std::atomic<int32_t> data_releaseContents{0};
    LockedValue<QStringList> data_chunkUrlList;
    // Set by the cloud client's thread after each upload, read by the user-interface thread's network tick.
    std::atomic<uint8_t> data_bUploadFailed{0};
    std::atomic<uint8_t> data_runTestKind{0};     // item kind of the running test as sent to the board; 2 quantitative
    std::atomic<int32_t> data_localVersion{0};    // "INIT_LOCAL_VERSION"
    std::atomic<int32_t> data_localVersionNew{0}; // "INIT_LOCAL_VERSION_NEW"
    std::atomic<uint8_t> data_qrActive{0};        // "INIT_QR_ACTIVE": read by the board link's parser
    QMutex g_httpRecvMutex;
    uint8_t data_pemzo_qrActive_out = 1;
    int32_t data_groupID = 0; // "INIT/GROUPID"
    uint8_t data_newGroupPending = 1;
    uint8_t data_needQC = 0;       // "INIT/NEEDQC" (also: data_bNeedQC)
    int32_t data_testCountSet = 0; // "INIT/TESTCOUNTSET" (also: data_nTestCountSet)
    int32_t data_testCount = 0;    // "INIT/TESTCOUNT" (also: data_nTestCount)

    // 19. Verification and incubation.
    int32_t g_nQCTestType = 3; // verification type 0..3 for 2..5 lines
    float g_fQCTargetTemp = 0.0f;
    float g_fQCMeasuredTemp = 0.0f;
    int32_t g_nCurQCRecordID = 0;
    uint8_t data_enableSampleID = 0;          // "INIT/ENABLE_SAMPLEID"
    uint8_t data_enableOperatorID = 0;        // "INIT/ENABLE_OPERATORID"
    std::atomic<uint8_t> g_bHeatingAsleep{0}; // set by the screens and the run, read by the board link's thread
    uint8_t g_bNoTestSinceStart = 1;          // no ordinary test result processed since start-up
    uint8_t g_bSignInFromHome = 0;            // the sign-in page was opened from the home page
    uint8_t g_bSiteInfoNeedShow = 0;          // the item synchronisation step asked for the site information
    // Board handshake and run state kept by the main window's board dispatch and its timer.
    int32_t data_codeSource = 0;          // 0 laser bar code, 1 1-D code by mirror, 2 2-D code by mirror
    uint8_t data_bBoardGen3 = 0;          // the board's hardware text is "bb3.0"
    uint8_t data_bSelfCheck2Pending = 0;  // the second board's self-check is to be asked again
    uint16_t data_temperature2 = 0;       // second temperature word of the last report
    int32_t data_heatingFault = 0;        // 0 normal, 1 heating abnormal, 2 sensor abnormal
    uint8_t data_bHeatCheck = 0;          // a heat-up check is running
    float data_heatCheckStartTemp = 0.0f; // temperature at the start of the heat-up check
    uint8_t data_lowSignal = 0;
    uint8_t data_checkTestResult = 0;
    uint8_t data_confirmFirst = 0;
    uint8_t data_confirmRetest = 0;
    uint8_t data_fastNegative = 0;
    uint8_t data_bReRead = 0;     // the result page asked to read the shown cassette again
    uint8_t data_bMotorFault = 0; // the board's motors failed: no run may start
    // The id the store gave the newest test record this process stored; -1 none. The screens that hold back
    // or label the record of the result last shown address it by this id, never by the table's highest id:
    // the host link may have stored one meanwhile.
    std::atomic<int64_t> data_lastStoredRecordId{-1};
    QString data_strCodeText2;                       // under data_codeTextMutex
    uint8_t data_innerQRCodeMode = 0;                // "INIT/INNER_QR_CODE_MODE" (also: data_bInnerQRCodeMode)
    std::atomic<uint8_t> data_microSwitch2{0};       // "INIT/MicroSwitch_2"
    std::atomic<int32_t> data_incubation_start{0};   // "INIT/INCUBATION_START": half-hour index
    std::atomic<int32_t> data_incubationSleep{0};    // "INIT/INCUBATION_SLEEP"
    std::atomic<uint8_t> data_incubationReadOnly{0}; // "INIT/INCUBATION_READONLY"
    LockedValue<QTime> data_incubationStartTime;     // null until derived at start-up
    std::atomic<int32_t> data_incubationSleepSec{0};

    // 20. Board and device states the message box and the status bar watch.
    uint8_t data_bBoardBusy = 0;     // the board reports itself busy
    uint8_t data_bCassetteIn = 0;    // the cassette switch reports a cassette
    uint8_t data_bWifiConnected = 0; // the Wi-Fi module has joined a network with a usable signal
    // No USB software update runs: the update page clears it before it starts one, the update worker sets it
    // again whenever a run ends.
    std::atomic<uint8_t> data_usbUpdateReady{1};

    // 21. The Wi-Fi module's server link (Wi-Fi worker thread; the flags are read by the hub's timer).
    LockedValue<QString> data_moduleUrl;              // URL of the current exchange over the module socket
    std::atomic<uint8_t> data_bWifiLinkResetting{0};  // the server link is being reopened
    std::atomic<uint8_t> data_bWifiStatusChecking{0}; // the access-point and link check runs
};
