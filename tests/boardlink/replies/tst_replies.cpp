/*
 * Runs a CanObject against a simulated board over a CAN socketpair and checks where each board
 * answer ends up: in the global g_DataEngine, in a message to the main window, in a signal, or in
 * a further command to the board. A test prepares the engine and the board's blocks, posts a
 * message to the link or lets the board report, and then pumps. Rig::settle() returns when earlier
 * answers of one channel have been handled, so results are read only after it or after
 * pumpUntil(). Because the engine is shared by the tests, init() resets the fields they depend on
 * before each one. The last group runs board replacement, backup and restore, through the same
 * link.
 */
#include "linkthreads.h"
#include "testroot.h"

#include "board-sim/boardsim.h"
#include "boardlink/boardreplacement.h"
#include "boardlink/canobject.h"
#include "calibrationbuilder.h"
#include "core/constentfields.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "logcapture.h"
#include "platform/canseam.h"
#include "platform/threadhandover.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using readertest::rawWordsLe;
using readertest::sequence;

namespace {

// These numbers serve both as the board of a simulated report and as the channel of a self-check,
// which is what lets settle() mark a single board.
constexpr int kTestBoard = 0;
constexpr int kTemperatureBoard = 1;
constexpr int kControlBoard = 2;

// Relative to the folder of the test's TestRoot, through which it is resolved.
const QString kBackupPath = QString::fromLatin1(boardbackup::kFilePath);
// The texts are compared in full with what the link emits, so a change of wording in the link has
// to be made here as well.
const QString kBackupStep2 = QStringLiteral("Backing up test control board parameter 2…");
const QString kBackupDone = QStringLiteral("Backup parameters successful, please proceed with the board replacement!");
const QString kBackupFailed = QStringLiteral("Backup parameters failed, please try again!");
const QString kRestoreStep2 = QStringLiteral("Starting to recover test control board data 2…");
const QString kRestoreDone = QStringLiteral("Test control board data recovery complete!");
const QString kRestoreMismatch = QStringLiteral("Inconsistent send/receive, recovery parameter failed 1!");
const QString kRestoreRefused =
    QStringLiteral("No complete parameter backup of the test control board, recovery refused!");

// What the link told the rest of the system, in the order it arrived here (the user-interface thread).
class Recorder : public QObject
{
    Q_OBJECT
public:
    struct UiMessage
    {
        int cmd;
        BoardWords words;
        int param;
    };
    // Arguments are kept as variants, so signals with different signatures share one list and
    // their order relative to each other stays visible.
    struct Event
    {
        QString name;
        QVariantList args;
    };

    // Messages and signals go to separate lists; the order between an entry here and one in events
    // is not recorded.
    QVector<UiMessage> ui;
    QVector<Event> events;

    // Connected as the main window and the screens connect them: postUiThreadMessage waiting (the parser thread
    // waits until it has been handled here), the rest queued (the link emits in its parser thread).
    void attach(CanObject *link)
    {
        platform::connectWaiting(link, &CanObject::postUiThreadMessage, this, &Recorder::onUiMessage);
        const auto record = [this](const char *name) {
            // Builds a generic slot for the given name that takes whatever arguments the signal
            // has. Passing this as the context object in the connections below makes the slot run
            // in the recorder's thread, so the lists need no lock.
            return [this, name](auto... args) { events.append({QString::fromLatin1(name), {QVariant(args)...}}); };
        };
        connect(link, &CanObject::postHostMessage, this, record("host"));
        connect(link, &CanObject::postServerMessage, this, record("server"));
        connect(link, &CanObject::showMotorParams, this, record("showMotorParams"));
        connect(link, &CanObject::showCtrlMotorParams, this, record("showCtrlMotorParams"));
        connect(link, &CanObject::showLedPos, this, record("showLedPos"));
        connect(link, &CanObject::showConstentCali, this, record("showConstentCali"));
        connect(link, &CanObject::infoupdatasignal, this, record("infoupdate"));
        connect(link, &CanObject::MotorDebugMoveFinish, this, record("MotorDebugMoveFinish"));
        connect(link, &CanObject::recvMotorLoadData, this, record("motorLoad"));
        connect(link, &CanObject::sendQRInfo, this, record("sendQRInfo"));
        connect(link, &CanObject::backupOptSignal, this, record("backupText"));
        // Has its own slot to turn the uchar into an int, which describe() prints as a number, as
        // in backupState(4).
        connect(link, &CanObject::backupOptSignal_state, this,
                [this](uchar state) { events.append({QStringLiteral("backupState"), {int(state)}}); });
    }

    int uiCount(int cmd) const
    {
        return int(std::count_if(ui.cbegin(), ui.cend(), [cmd](const UiMessage &m) { return m.cmd == cmd; }));
    }
    QVector<UiMessage> uiOf(int cmd) const
    {
        QVector<UiMessage> found;
        std::copy_if(ui.cbegin(), ui.cend(), std::back_inserter(found),
                     [cmd](const UiMessage &m) { return m.cmd == cmd; });
        return found;
    }
    QVector<QVariantList> of(const QString &name) const
    {
        QVector<QVariantList> found;
        for (const Event &event : events) {
            if (event.name == name)
                found << event.args;
        }
        return found;
    }
    // Every event except the ones named, as "name(arg,arg)" texts.
    QStringList describe(const QStringList &skip = {}) const
    {
        QStringList texts;
        for (const Event &event : events) {
            if (skip.contains(event.name))
                continue;
            QStringList args;
            for (const QVariant &arg : event.args)
                args << arg.toString();
            texts << event.name + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        return texts;
    }
    // Used between two phases of a test, so that the later checks see only what the second phase
    // caused.
    void clear()
    {
        ui.clear();
        events.clear();
    }

public slots:
    void onUiMessage(int cmd, const BoardWords &words, int param) { ui.append({cmd, words, param}); }
};

// The link over a CAN socketpair whose board end this thread serves with a BoardSim: frames the link sends
// reach the simulated board, its answers go back to the link. Serving and delivering the link's signals
// both happen in pump(), so a test decides when the board answers and when it ticks.
struct Rig
{
    BoardSim board;
    Recorder rec;
    int boardFd = -1;
    std::unique_ptr<CanObject> link;
    std::unique_ptr<readertest::BoardLinkThreads> threads;

    Rig()
    {
        // If the pair cannot be made, link stays null and the constructor returns early; that is
        // why the tests check rig.link before using it.
        int fds[2] = {-1, -1};
        if (!platform::createCanSocketPair(fds))
            return;
        // One end goes to the link, the other stays here for the board. With TickSource::Caller
        // the test triggers the restore check itself, see restoreCheckTick().
        link = std::make_unique<CanObject>(fds[0], std::function<int()>(), CanObject::TickSource::Caller);
        boardFd = fds[1];
        // Connected before the link's threads are created, so that nothing they emit is missed.
        rec.attach(link.get());
        threads = std::make_unique<readertest::BoardLinkThreads>(link.get());
    }
    ~Rig()
    {
        threads.reset(); // first: ending them serves a reply still waiting for this thread
        // Destroyed after its threads have ended, so none of them can still be running in it; the
        // board's end of the pair is closed last.
        link.reset();
        platform::closeCanSocket(boardFd);
    }

    BoardSim::FrameSink out() const
    {
        // The descriptor is copied into the sink, which therefore holds no pointer to the Rig.
        const int fd = boardFd;
        return [fd](const can_frame &frame) { return platform::writeCanFrame(fd, frame); };
    }
    // Commands the link through its own signal. What wparam and lparam mean depends on the
    // message: for kMsgMotorDebug they are the motor and its position, for kMsgSelfCheck wparam is
    // the channel.
    void post(int msg, int wparam = 0, int lparam = 0) { emit link->PostMessage(msg, wparam, lparam); }
    // A report the board sends of its own accord.
    void report(int board_, int cmd, int id, const QVector<int32_t> &words = {})
    {
        board.sendReport(board_, cmd, id, words, out());
    }
    void boardTick() { board.tick(out()); }
    // Stands for the delay between writing a block and reading it back during a restore. The call
    // is run in the link's own thread, where the handler belongs, and the test picks the moment.
    void restoreCheckTick()
    {
        CanObject *const running = link.get();
        platform::runInThreadOf(running, [running] { running->onRestoreCheckTimer(); });
    }

    // Serves the board and delivers the link's signals until `done` holds; false after 5 s.
    bool pumpUntil(const std::function<bool()> &done)
    {
        const BoardSim::FrameSink sink = out();
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            // Frames already waiting are all passed to the board before signals are delivered.
            // Event processing then also releases a parser thread that waits for its main-window
            // message to be handled.
            can_frame frame{};
            while (platform::readCanFrame(boardFd, &frame, 2) == platform::CanIo::Ok)
                board.receiveFrame(frame, sink);
            QCoreApplication::processEvents();
            // Tested before the clock, so a condition that became true in a late pass still counts
            // as success. It runs in the thread that fills the recorder and can read its lists
            // directly.
            if (done())
                return true;
            if (clock.elapsed() > 5000)
                return false;
        }
    }
    // Returns once everything the board has sent on `channel` so far has been handled and its signals
    // delivered: a self-check of that board, answered on that channel after all earlier replies, marks it.
    bool settle(int channel = kTestBoard)
    {
        const auto marks = [this, channel] {
            const QVector<Recorder::UiMessage> checks = rec.uiOf(boardcmd::CMD_SELF_CHECK_INFO);
            return int(std::count_if(checks.cbegin(), checks.cend(),
                                     [channel](const Recorder::UiMessage &m) { return m.param == channel; }));
        };
        // Counted before the request goes out, so that a self-check already in the list is not
        // taken for the answer to this one.
        const int before = marks();
        post(CanObject::kMsgSelfCheck, channel);
        const bool settled = pumpUntil([&] { return marks() > before; });
        // The mark itself is no reply under test.
        for (int k = rec.ui.size() - 1; k >= 0; --k) {
            // Searched from the end: the mark is the newest entry, and a self-check message that
            // the test itself caused earlier stays in the list.
            if (rec.ui[k].cmd == boardcmd::CMD_SELF_CHECK_INFO && rec.ui[k].param == channel) {
                rec.ui.remove(k);
                break;
            }
        }
        return settled;
    }
    // A mark speaks for its own channel only, so three are needed to cover the three boards; the
    // first failure ends the chain.
    bool settleAll() { return settle(kTestBoard) && settle(kTemperatureBoard) && settle(kControlBoard); }
    // Commands `cmd` with frame id `id` the board has taken so far.
    int boardTook(int cmd, int id) const
    {
        const QVector<SimCommand> commands = board.receivedCommands();
        return int(std::count_if(commands.cbegin(), commands.cend(),
                                 [cmd, id](const SimCommand &c) { return c.cmd == cmd && c.id == id; }));
    }
};

// Packs bytes as the board sends structures, three to a 24-bit word: 48 bytes give 16 words, 36
// give 12 and 33 give 11.
QVector<int32_t> packedBytes(const QByteArray &bytes)
{
    QVector<int32_t> words(IINP::packedWordCount(bytes.size()));
    IINP::GetIINPLongFromStructData(words.data(), bytes.constData(), bytes.size());
    return words;
}

// Takes a copy, so the result no longer follows changes in the engine.
QByteArray block(const uint8_t *bytes, int size)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), size);
}

// An arithmetic series: wordsFrom(3500, 4, 500) gives 3500, 4000, 4500, 5000.
QVector<int32_t> wordsFrom(int32_t first, int count, int32_t step)
{
    QVector<int32_t> words;
    for (int k = 0; k < count; ++k)
        words << first + k * step;
    return words;
}

// The offset counts bytes from the start of the consistency block; entry k of an array therefore
// lies at its offset plus 4 * k.
float floatAt(int offset)
{
    return readF32le(g_DataEngine.data_ConstentParams, std::size_t(offset));
}

// The board information a board reported: flags 1, 0, 5, 0, 0, 7, 1 (two of them not 0 or 1, as raw words
// may be) and the value.
const QVector<int32_t> kBoardInfoWords{1, 0, 5, 0, 0, 7, 1, 0x123456};

// A completed backup: both sections in the file and the bit that marks them.
void writeBackup(const QByteArray &motor, const QVector<int32_t> &info)
{
    // Adds the bit and leaves the others as they are. A restore needs both the bit and the
    // complete file, so this helper provides both; it is called after a TestRoot exists, which
    // decides where the file goes.
    g_DataEngine.data_backupBitInfo |= BoardReplacement::kCompleteBackupBit;
    // Cast to int on both sides because QCOMPARE wants two values of one type.
    QCOMPARE(int(CDataEngine::SaveData_toFile_check(motor.constData(), motor.size(), boardbackup::kTypeMotorParams)),
             int(boardbackup::kSaved));
    const QByteArray raw = rawWordsLe(info);
    QCOMPARE(int(CDataEngine::SaveData_toFile_check(raw.constData(), raw.size(), boardbackup::kTypeBoardInfo)),
             int(boardbackup::kSaved));
}

} // namespace

class RepliesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void motorParameterFormsLandInTheBlock_data();
    void motorParameterFormsLandInTheBlock();
    void secondBlockAndControlBoardMotorsLand();
    void repliesGoToWhoAskedForThem_data();
    void repliesGoToWhoAskedForThem();
    void consistencyRepliesLandInTheBlock();
    void wordsElevenToThirteen_data();
    void wordsElevenToThirteen();
    void boardInformationLandsAndGoesToTheHost();
    void cardWriteResultGoesToTheHostWhenItSentTheRecord_data();
    void cardWriteResultGoesToTheHostWhenItSentTheRecord();

    void reportsReachTheMainWindowWithTheirBoard_data();
    void reportsReachTheMainWindowWithTheirBoard();
    void handedOverWordsEndWithTheFrame();
    void temperatureReportsFollowTheHeating();
    void selfCheckOfEachBoardCarriesItsChannel_data();
    void selfCheckOfEachBoardCarriesItsChannel();
    void codeReaderTextsReachTheScreens_data();
    void codeReaderTextsReachTheScreens();
    void cardReadProgressIsShownWhenAsked_data();
    void cardReadProgressIsShownWhenAsked();
    void motorDebugMoveEndsOnItsOwnEcho();
    void motorLoadSamplesReachTheScreens();
    void transportModeRunsItsFourMoves();
    void transportModeIgnoresTheOtherBoard();
    void firmwareLoaderAnswerStartsTheUpdateState();

    void backupSavesBothBlocksThenSetsTheBit();
    void backupStopsWhenTheFileCannotBeWritten_data();
    void backupStopsWhenTheFileCannotBeWritten();
    void restoreWritesTheBackupToTheNewBoard();
    void restoreReportsABoardThatDoesNotTakeTheParameters_data();
    void restoreReportsABoardThatDoesNotTakeTheParameters();
    void restoreRefusesAMissingOrShortBackup_data();
    void restoreRefusesAMissingOrShortBackup();
};

// QtTest calls this before each test function and again before each data row, so no row sees the
// engine as the previous one left it. The consistency block is not reset here: the test that
// expects zeros in it fills it itself.
void RepliesTest::init()
{
    CDataEngine &e = g_DataEngine;
    e.data_PCCMD = 0;
    e.data_bChangeBoard = 0;
    e.data_bLedPosRequest = 0;
    // On by default, because code texts are dropped while it is 0; the code reader test sets it
    // per row.
    e.data_qrActive = 1;
    e.data_bShowScanText = 0;
    e.data_sdSource = 0;
    e.OldTestControlParams = 0;
    e.data_backupBitInfo = 0;
    e.data_tempCtrl = 0;
    e.data_TransportStep = 0;
    // Distinct fill patterns for the block and its backup copy show whether one was left alone,
    // overwritten or copied into the other.
    std::fill(std::begin(e.data_TestMotorParams), std::end(e.data_TestMotorParams), uint8_t(0xEE));
    std::fill(std::begin(e.data_TestMotorParamsBak), std::end(e.data_TestMotorParamsBak), uint8_t(0xBB));
    std::fill(std::begin(e.data_BoardInfoBak), std::end(e.data_BoardInfoBak), -1);
    std::fill(std::begin(e.u16_MotordebugcountSend), std::end(e.u16_MotordebugcountSend), uint16_t(0));
    // Outside the transport sequence a finished motor move is announced to the screens; a mode
    // left over from another test would suppress that signal.
    g_nBusyMode = 0;
    g_bTransportMoving = uint8_t(0);
}

void RepliesTest::motorParameterFormsLandInTheBlock_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("words");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("oldForm");

    // The block starts as 0xEE everywhere, so what a form leaves alone shows.
    const QByteArray kept(4, '\xEE');
    // Block bytes 10..21, for which the old forms have no values. The link sets them to 0, while
    // bytes 0..3 keep what they held.
    const QByteArray cleared12(12, '\0');
    // sequence(n, first) counts upwards from first, so each expected byte shows which sent byte it
    // came from.
    QTest::newRow("16 words: the whole block") << sequence(48, 1) << 16 << sequence(48, 1) << 0;
    // Old 36-byte form, bytes 1..36: 4..9 stay at 4..9, 10..15 go to 22..27, 16..35 to 28..47.
    QTest::newRow("12 words: the old 36-byte form")
        << sequence(36, 1) << 12 << kept + sequence(6, 5) + cleared12 + sequence(6, 11) + sequence(20, 17) << 1;
    // Old 32-byte form: 16-bit values only; 16..27 go to 28..39, 28..31 to 44..47, 40..43 cleared.
    QTest::newRow("11 words: the old 32-byte form") << sequence(33, 1) << 11
                                                    << kept + sequence(6, 5) + cleared12 + sequence(6, 11) +
                                                           sequence(12, 17) + QByteArray(4, '\0') + sequence(4, 29)
                                                    << 1;
}

void RepliesTest::motorParameterFormsLandInTheBlock()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, words);
    QFETCH(QByteArray, expected);
    QFETCH(int, oldForm);
    Rig rig;
    QVERIFY(rig.link);
    const QVector<int32_t> packed = packedBytes(sent);
    // Checks the row itself: the link tells the forms apart by their word count, so a wrong length
    // would test another form.
    QCOMPARE(packed.size(), words);
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0, packed);

    // wparam is the block id and lparam picks the board: 0 for the test board, 1 for the control
    // board.
    rig.post(CanObject::kMsgRequestMotorParams, 0, 0);
    QVERIFY(rig.settle());
    QCOMPARE(block(g_DataEngine.data_TestMotorParams, kTestMotorParamsSize), expected);
    // Remembered from the reply, because the later write has to use the matching form.
    QCOMPARE(int(g_DataEngine.OldTestControlParams), oldForm);
    QCOMPARE(rig.rec.describe(), QStringList{"showMotorParams()"});

    // The block goes back to the board in the form the board reported.
    rig.post(CanObject::kMsgMotorParams, 0, 0);
    QVERIFY(rig.settle());
    // Both old forms go back as 12 words, also the one that arrived as 11; the new form goes back
    // as 16.
    QCOMPARE(rig.board.parameterBlock(kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0).size(), oldForm ? 12 : 16);
}

void RepliesTest::secondBlockAndControlBoardMotorsLand()
{
    Rig rig;
    QVERIFY(rig.link);
    // Starts at 40, so its bytes differ from the 0xEE pattern that the first block must still show
    // at the end.
    const QByteArray second = sequence(kMotorParamsExSize, 40);
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 2, packedBytes(second));
    // Plain words, not packed bytes: 100, 111, 122 and so on. They must arrive one word per array
    // element.
    const QVector<int32_t> control = wordsFrom(100, kCtrlMotorParamWords, 11);
    rig.board.setParameterBlock(kControlBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0, control);

    rig.post(CanObject::kMsgRequestMotorParams, 2, 0);
    rig.post(CanObject::kMsgRequestMotorParams, 0, 1);
    // The two answers travel on different channels, and a mark on one says nothing about the
    // other, hence two calls.
    QVERIFY(rig.settle(kTestBoard));
    QVERIFY(rig.settle(kControlBoard));
    QCOMPARE(block(g_DataEngine.data_MotorParamsEx, kMotorParamsExSize), second);
    QCOMPARE(
        QVector<int32_t>(std::begin(g_DataEngine.data_CtrlMotorParams), std::end(g_DataEngine.data_CtrlMotorParams)),
        control);
    QCOMPARE(rig.rec.describe(), (QStringList{"showMotorParams()", "showCtrlMotorParams()"}));
    // The test board's own block is not touched by the second block.
    QCOMPARE(block(g_DataEngine.data_TestMotorParams, kTestMotorParamsSize), QByteArray(48, '\xEE'));
}

void RepliesTest::repliesGoToWhoAskedForThem_data()
{
    // The message numbers 4 and 6 are used directly here: 4 asks for motor parameters, 6 for
    // consistency constants or, with lparam 1, for the arrays.
    QTest::addColumn<int>("msg");
    QTest::addColumn<int>("wparam");
    QTest::addColumn<int>("lparam");
    // 0 stands for the screens, 1 for the host and 2 for the server.
    QTest::addColumn<int>("asker"); // data_PCCMD
    QTest::addColumn<int>("ledRequest");
    QTest::addColumn<QString>("expected");
    // The constants also cause a message to the main window whoever asked for them; the arrays do
    // not.
    QTest::addColumn<int>("constentUiMessages");

    QTest::newRow("motor block 0 for the screens") << 4 << 0 << 0 << 0 << 0 << "showMotorParams()" << 0;
    QTest::newRow("motor block 1 for a light-position request") << 4 << 1 << 0 << 0 << 3 << "showLedPos(3)" << 0;
    QTest::newRow("motor block 0 for the host") << 4 << 0 << 0 << 1 << 0 << "host(41,0,0)" << 0;
    QTest::newRow("second motor block for the host") << 4 << 2 << 0 << 1 << 0 << "host(41,0,1)" << 0;
    // Carries a light-position request on purpose: the server gets the answer, and the request
    // must still be waiting afterwards.
    QTest::newRow("motor block 0 for the server") << 4 << 0 << 0 << 2 << 3 << "server(41,0,0)" << 0;
    QTest::newRow("second motor block for the server") << 4 << 2 << 0 << 2 << 0 << "server(41,0,1)" << 0;
    QTest::newRow("consistency constants for the screens") << 6 << 0 << 0 << 0 << 0 << "showConstentCali()" << 1;
    QTest::newRow("consistency constants for the host") << 6 << 0 << 0 << 1 << 0 << "host(3,0,0)" << 1;
    QTest::newRow("consistency arrays for the host") << 6 << 0 << 1 << 1 << 0 << "host(3,0,1)" << 0;
    QTest::newRow("consistency arrays for the server") << 6 << 0 << 1 << 2 << 0 << "server(3,0,1)" << 0;
}

void RepliesTest::repliesGoToWhoAskedForThem()
{
    QFETCH(int, msg);
    QFETCH(int, wparam);
    QFETCH(int, lparam);
    QFETCH(int, asker);
    QFETCH(int, ledRequest);
    QFETCH(QString, expected);
    QFETCH(int, constentUiMessages);
    Rig rig;
    QVERIFY(rig.link);
    // Set before the request is posted, since the link looks at both fields when the reply comes
    // in.
    g_DataEngine.data_PCCMD = asker;
    g_DataEngine.data_bLedPosRequest = ledRequest;

    rig.post(msg, wparam, lparam);
    // Twice: the simulated board marks its constants, so the screens' answer waits for part 2, which the
    // link asks for only once part 1 is in.
    QVERIFY(rig.settle() && rig.settle());
    QCOMPARE(rig.rec.describe(), QStringList{expected});
    // The link takes the asker back to 0 with the reply, so one request sends one answer to a host
    // or server.
    QCOMPARE(g_DataEngine.data_PCCMD, 0);
    // A light-position request is answered once; a reply for a link leaves it waiting.
    QCOMPARE(g_DataEngine.data_bLedPosRequest, expected.startsWith(QLatin1String("showLedPos")) ? 0 : ledRequest);
    QCOMPARE(rig.rec.uiCount(boardcmd::CMD_GET_CONSISTANCE_PARAMS), constentUiMessages);
    // The message carries no words; the values are to be read from the engine's block.
    if (constentUiMessages > 0)
        QVERIFY(rig.rec.uiOf(boardcmd::CMD_GET_CONSISTANCE_PARAMS)[0].words.isEmpty());

    // The next reply goes to the screens again.
    rig.rec.clear();
    // The same request with the asker now 0 has to produce exactly one signal, and not one to the
    // host or the server.
    rig.post(msg, wparam, lparam);
    QVERIFY(rig.settle() && rig.settle());
    QCOMPARE(rig.rec.describe().size(), 1);
    QVERIFY(!rig.rec.describe()[0].startsWith(QLatin1String("host")));
    QVERIFY(!rig.rec.describe()[0].startsWith(QLatin1String("server")));
}

void RepliesTest::consistencyRepliesLandInTheBlock()
{
    using namespace constentblock;
    Rig rig;
    QVERIFY(rig.link);
    // A reference to the array, not a pointer: it keeps the size for std::begin and std::end and
    // shows what the link writes later.
    uint8_t(&b)[kConstentParamsSize] = g_DataEngine.data_ConstentParams;
    // Zeros let the checks further down tell entries that the replies do not fill.
    std::fill(std::begin(b), std::end(b), uint8_t(0));

    // Reply id 0: the board's 28-byte structure.
    const QByteArray structure = QByteArray::fromHex("112233445566778899aabbccddee") + QByteArray(14, '\x01');
    // Goes out as reply id 0. One request with lparam 0 brings both this structure and the words
    // of reply id 1.
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_GET_CONSISTANCE_PARAMS, 0, packedBytes(structure));
    // Reply id 1: 27 words, see below.
    QVector<int32_t> one{1500,   2250,   0x1A7,  1234, 208001, 0xFFFB, 214, 60000,
                         0x3412, 228001, 232001, 1125, 1250,   1375,   1500};
    one += wordsFrom(3500, 4, 500);  // C[1..4]
    // The series follow the 15 single words, so C takes words 15..18, B 19..22 and D 23..26.
    one += wordsFrom(2500, 4, 250);  // B[1..4]
    one += wordsFrom(5000, 4, 1000); // D[1..4]
    // The checks below depend on word positions, so the length is confirmed first.
    QCOMPARE(one.size(), 27);
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_GET_CONSISTANCE_PARAMS, 1, one);

    rig.post(CanObject::kMsgRequestConstentParams, 0, 0);
    QVERIFY(rig.settle());
    QCOMPARE(block(g_DataEngine.data_constentReplyCopy, kConstentReplyCopySize), structure);
    QCOMPARE(readU32le(b, kFluGain), 0x44332211u); // C[0] taken bit for bit
    // Bytes 5..12 of the structure go to block bytes 4, 5, 6, 8, 11, 12, 9, 7 (10 comes from reply id 1).
    QCOMPARE(block(b + 4, 9), QByteArray::fromHex("667788dd99cca7aabb"));
    // Gains travel as thousandths: word 0 is 1500 and arrives as 1.5, word 1 is 2250 and arrives
    // as 2.25, word 3 is 1234 and arrives as 1.234.
    QCOMPARE(floatAt(kFluConsisGain), 1.5f);
    QCOMPARE(floatAt(kGoldConsisGain), 2.25f);
    QCOMPARE(floatAt(kGoldGain), 1.234f);
    // Word 4 is a step count and is taken over unscaled, as are words 9 and 10 further down.
    QCOMPARE(readI32le(b, kMotorStep), 208001);
    // Word 5 is 0xFFFB; only as a signed 16-bit value does it become -5. The third delay is
    // unsigned, so 60000 does not turn negative.
    QCOMPARE(readI16le(b, kPredelay1), int16_t(-5));
    QCOMPARE(readI16le(b, kPredelay2), int16_t(214));
    QCOMPARE(readU16le(b, kPredelay3), uint16_t(60000));
    // Word 8 holds two types in one: 0x3412 gives the low byte 0x12 to source 2 and the high byte
    // 0x34 to source 1.
    QCOMPARE(readI32le(b, kLightSource2Type), 0x12);
    QCOMPARE(readI32le(b, kLightSource1Type), 0x34);
    QCOMPARE(readI32le(b, kScanStep), 228001);
    QCOMPARE(readI32le(b, kConfigFlags), 232001);
    // Words 11..13 without the marker: gold gains 2..4, no divisors (the marked form: wordsElevenToThirteen).
    QCOMPARE(floatAt(kGoldGain + 4), 1.125f);
    QCOMPARE(floatAt(kGoldGain + 8), 1.25f);
    QCOMPARE(floatAt(kGoldGain + 12), 1.375f);
    QCOMPARE(readI32le(b, kCtDivisor1), 0);
    QCOMPARE(readI32le(b, kCtDivisor2), 0);
    QCOMPARE(readI32le(b, kDualCodeDelay), 0);
    // Word 14 fills the fifth gold gain directly; it does not depend on the marker in word 11.
    QCOMPARE(floatAt(kGoldGain + 16), 1.5f);
    // For k = 1 the words 3500, 2500 and 5000 must give 3.5, 2.5 and 5.0, which are the formulas
    // below with 0.5, 0.25 and 1 per step.
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(floatAt(kFluGain + 4 * k), 3.0f + 0.5f * float(k));
        QCOMPARE(floatAt(kGoldConsisGain + 4 * k), 2.25f + 0.25f * float(k));
        QCOMPARE(floatAt(kFluConsisGain + 4 * k), 4.0f + float(k));
    }
    QCOMPARE(floatAt(kFluGain + 20), 0.0f); // beyond the five entries of reply id 1

    // The consistency words sent back carry what arrived (word 18 joins the two bytes again).
    QCOMPARE(g_DataEngine.ConstentDataSend2().words.mid(14, 5), (QVector<int32_t>{208001, -5, 214, 60000, 0x3412}));

    // Reply id 2: the four whole arrays A, B, C, D.
    const QVector<int32_t> arrays = wordsFrom(1000, 48, 125);
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_GET_CONSISTANCE_PARAMS, 2, arrays);
    // With lparam 1 the link asks for the arrays, which come as reply id 2.
    rig.post(CanObject::kMsgRequestConstentParams, 0, 1);
    QVERIFY(rig.settle());
    // The order in which the arrays follow each other in the reply; it differs from the order C,
    // B, D in reply id 1.
    const int order[] = {kGoldGain, kGoldConsisGain, kFluGain, kFluConsisGain};
    for (int a = 0; a < 4; ++a) {
        // Word a * kArrayLength + k is entry k of array a: the first word, 1000, must be read as
        // 1.0 and the second, 1125, as 1.125.
        for (int k = 0; k < kArrayLength; ++k)
            QCOMPARE(floatAt(order[a] + 4 * k), float(arrays[a * kArrayLength + k]) / 1000.0f);
    }
    QCOMPARE(rig.rec.uiCount(boardcmd::CMD_GET_CONSISTANCE_PARAMS), 1); // reply id 1 only
}

void RepliesTest::wordsElevenToThirteen_data()
{
    QTest::addColumn<int>("word11");
    QTest::addColumn<QVector<float>>("goldGains"); // channels 2..4
    QTest::addColumn<QVector<uint32_t>>("tail");   // divisor 1, divisor 2, dual-code delay
    // How often the link has to ask for part 2: once if word 11 carries the marker, otherwise not
    // at all.
    QTest::addColumn<int>("partTwoRequests");
    QTest::newRow("marked: divisors and delay, gold gains from part 2")
        << 0x5A04B0 << QVector<float>{2.5f, 2.75f, 3.0f} << QVector<uint32_t>{0x5A04B0, 0x5A0064, 300} << 1;
    // 0x1A04B0 differs from the marked value in the one bit 0x400000. Word 12 still has the
    // pattern, but without it in word 11 the three words are read as thousandths, so 300 becomes a
    // gain of 0.3.
    QTest::newRow("marker bits incomplete: gold gains, no divisors")
        << 0x1A04B0 << QVector<float>{float(0x1A04B0) / 1000.0f, float(0x5A0064) / 1000.0f, 0.3f}
        << QVector<uint32_t>{0, 0, 0} << 0;
}

void RepliesTest::wordsElevenToThirteen()
{
    using namespace constentblock;
    QFETCH(int, word11);
    QFETCH(QVector<float>, goldGains);
    QFETCH(QVector<uint32_t>, tail);
    QFETCH(int, partTwoRequests);
    Rig rig;
    QVERIFY(rig.link);
    ConstentFields fields(g_DataEngine.data_ConstentParams);
    // A value that neither row expects: the marked form must replace it with 300, the unmarked one
    // with 0.
    fields.setDualCodeDelay(99);
    QVector<int32_t> two(48, 1000);
    // Entries 1..3 of the first array, the gold gains. They differ from the 1000 around them, so
    // the marked row shows that the gains came from part 2.
    two[1] = 2500;
    two[2] = 2750;
    two[3] = 3000;
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_GET_CONSISTANCE_PARAMS, 2, two);
    QVector<int32_t> one(27, 1000);
    one[11] = word11;
    one[12] = 0x5A0064;
    one[13] = 300;
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_GET_CONSISTANCE_PARAMS, 1, one);
    rig.post(CanObject::kMsgRequestConstentParams, 0, 0);
    // The first mark covers part 1. The request for part 2 goes out only while part 1 is handled,
    // so its answer needs a second mark.
    QVERIFY(rig.settle() && rig.settle());
    // The request for part 2 has frame id 1, although its answer comes back with id 2.
    QCOMPARE(rig.boardTook(boardcmd::CMD_GET_CONSISTANCE_PARAMS, 1), partTwoRequests);
    // The screens hear of it once, when the block is whole.
    QCOMPARE(rig.rec.describe(), QStringList{"showConstentCali()"});
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(fields.goldGain(k), goldGains[k - 1]);
    // The divisors are expected with their marker bits, as the whole 24-bit word that was sent.
    QCOMPARE(fields.ctDivisor1(), tail[0]);
    QCOMPARE(fields.ctDivisor2(), tail[1]);
    QCOMPARE(fields.dualCodeDelay(), tail[2]);
}

void RepliesTest::boardInformationLandsAndGoesToTheHost()
{
    Rig rig;
    QVERIFY(rig.link);
    // init() does not touch this flag, so it is cleared here for the check that the reply sets it.
    g_DataEngine.data_bBoardInfoRecv = 0;
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_BOARD_INFO, 0, kBoardInfoWords);

    rig.post(CanObject::kMsgBoardInfo, 1, 0);
    QVERIFY(rig.settle());
    const BoardInfo &info = g_DataEngine.data_BoardInfo;
    // Flags are reduced to 0 or 1: the board's 1, 0, 5, 0, 0, 7, 1 are stored as 1, 0, 1, 0, 0, 1,
    // 1. The eighth word is the value.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(info.flags), kBoardInfoFlags),
             QByteArray::fromHex("01000100000101"));
    QCOMPARE(info.value, 0x123456);
    QCOMPARE(int(g_DataEngine.data_bBoardInfoRecv), 1);
    QCOMPARE(rig.rec.describe(), QStringList{"host(72,0,0)"});
}

void RepliesTest::cardWriteResultGoesToTheHostWhenItSentTheRecord_data()
{
    // The value of data_sdSource when the answer comes. Sources 1 and 4 send it on to the host
    // with source and result; for 0 and 2 nothing is emitted.
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("host command 14, written") << 1 << 1 << QStringList{"host(26,1,1)"};
    QTest::newRow("host command 35, not written") << 4 << 0 << QStringList{"host(26,4,0)"};
    QTest::newRow("a record from elsewhere") << 0 << 1 << QStringList{};
    QTest::newRow("another source") << 2 << 1 << QStringList{};
}

// The board's answer to a card write (the whole write through the simulated board: the command-set tests).
void RepliesTest::cardWriteResultGoesToTheHostWhenItSentTheRecord()
{
    QFETCH(int, source);
    QFETCH(int, result);
    QFETCH(QStringList, expected);
    Rig rig;
    QVERIFY(rig.link);
    g_DataEngine.data_sdSource = source;

    rig.report(kTestBoard, boardcmd::CMD_WRITE_SD, 0, {result});
    QVERIFY(rig.settle());
    QCOMPARE(rig.rec.describe(), expected);
    QCOMPARE(rig.rec.ui.size(), 0);
}

void RepliesTest::reportsReachTheMainWindowWithTheirBoard_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<QVector<int32_t>>("words");
    // The param the main window gets is not the same thing for each code: the frame id for states,
    // hardware and temperatures, the channel for self-tests. The control board's self-test has
    // frame id 1 and must still give 2.
    QTest::addColumn<int>("param"); // -1: nothing reaches the main window

    using W = QVector<int32_t>;
    QTest::newRow("micro switch") << kTestBoard << 9 << 0 << W{1} << 0;
    QTest::newRow("run event") << kTestBoard << 11 << 0 << W{1} << 0;
    QTest::newRow("state, by frame id") << kTestBoard << 15 << 3 << W{7, 8} << 3;
    QTest::newRow("hardware, by frame id") << kTestBoard << 27 << 2 << W{5} << 2;
    QTest::newRow("busy") << kTestBoard << 32 << 0 << W{0} << 0;
    QTest::newRow("self-test of the test board") << kTestBoard << 17 << 0 << W{5} << 0;
    QTest::newRow("self-test of the control board") << kControlBoard << 17 << 1 << W{5, 9} << 2;
    QTest::newRow("temperature on the test board, by frame id") << kTestBoard << 26 << 5 << W{375, 370} << 5;
    // Frame id 16 means PID values only with 11 words and is then passed on as 17; with 5 words,
    // in the next row, it stays 16.
    QTest::newRow("PID values") << kTemperatureBoard << 26 << 16 << W(11, 42) << 17;
    QTest::newRow("frame id 16 of another length") << kTemperatureBoard << 26 << 16 << W(5, 42) << 16;
    // A third word of 0 says that heating is off. The link logs that and sends the main window
    // nothing.
    QTest::newRow("heating switched off") << kTemperatureBoard << 26 << 0 << W{250, 250, 0} << -1;
    QTest::newRow("temperature on the control board") << kControlBoard << 26 << 0 << W{250, 250, 1} << -1;
    QTest::newRow("self-test of the temperature board") << kTemperatureBoard << 17 << 0 << W{5} << -1;
    QTest::newRow("micro switch of the control board") << kControlBoard << 9 << 0 << W{1} << -1;
    QTest::newRow("unknown code") << kTestBoard << 40 << 0 << W{1} << -1;
}

void RepliesTest::reportsReachTheMainWindowWithTheirBoard()
{
    QFETCH(int, board);
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(QVector<int32_t>, words);
    QFETCH(int, param);
    Rig rig;
    QVERIFY(rig.link);
    readertest::LogCapture log;

    rig.report(board, cmd, id, words);
    // Marks the board that reported, since the answers of another channel say nothing about this
    // one. The settle mark is removed again, so the message counts below hold only the report.
    QVERIFY(rig.settle(board));
    if (param < 0) {
        QCOMPARE(rig.rec.ui.size(), 0);
    } else {
        QCOMPARE(rig.rec.ui.size(), 1);
        QCOMPARE(rig.rec.ui[0].cmd, cmd);
        QCOMPARE(rig.rec.ui[0].param, param);
        // The list has the fixed length of a frame, however few words were sent; the front part
        // must be the report.
        QCOMPARE(rig.rec.ui[0].words.size(), CanObject::kFrameWords);
        QCOMPARE(rig.rec.ui[0].words.mid(0, words.size()), words);
    }
    QCOMPARE(rig.rec.events.size(), 0);
    // value(2, 1) reads a missing third word as 1, so the two-word temperature report does not
    // count as switched off.
    QCOMPARE(log.warnings().contains(QLatin1String("TEM_CTRL_OFF")), cmd == 26 && words.value(2, 1) == 0);
}

// Words beyond those a frame carries are 0, not what an earlier, longer frame left in the buffer.
void RepliesTest::handedOverWordsEndWithTheFrame()
{
    Rig rig;
    QVERIFY(rig.link);
    rig.report(kTestBoard, boardcmd::CMD_CHECK_STATE, 0, QVector<int32_t>(17, 0x777));
    // One word after a frame of 17: words 1..16 must read 0 and not 0x777.
    rig.report(kTestBoard, boardcmd::CMD_BUSY_STATE, 0, {1});
    QVERIFY(rig.settle());
    const QVector<Recorder::UiMessage> busy = rig.rec.uiOf(boardcmd::CMD_BUSY_STATE);
    QCOMPARE(busy.size(), 1);
    BoardWords expected(CanObject::kFrameWords, 0);
    expected[0] = 1;
    QCOMPARE(busy[0].words, expected);
}

// Through the simulated board: heating on brings reports from the temperature board, the PID request its
// values, heating off a report that says so and no message.
void RepliesTest::temperatureReportsFollowTheHeating()
{
    Rig rig;
    QVERIFY(rig.link);
    g_DataEngine.data_tempCtrl = 1;
    g_DataEngine.data_targetTemp = 28.0f;
    // wparam 0 sends the heating state held in data_tempCtrl, wparam 1 asks for the PID values.
    rig.post(CanObject::kMsgTempCtrl, 0);
    // The board must have taken the heating command before it ticks, or the tick would bring no
    // report.
    QVERIFY(rig.settle(kTemperatureBoard));
    rig.boardTick();
    rig.post(CanObject::kMsgTempCtrl, 1);
    QVERIFY(rig.settle(kTemperatureBoard));
    QVector<Recorder::UiMessage> reports = rig.rec.uiOf(boardcmd::CMD_TEM_CTRL);
    // The answer to the command, the report from the tick and the PID values, in that order.
    QCOMPARE(reports.size(), 3);
    QCOMPARE(reports[0].param, 0);
    QCOMPARE(reports[0].words.mid(0, 3), (BoardWords{250, 250, 1}));
    QCOMPARE(reports[1].param, 0);
    QCOMPARE(reports[1].words.mid(0, 3), (BoardWords{255, 255, 1}));
    QCOMPARE(reports[2].param, CanObject::kTempPidParam);

    rig.rec.clear();
    // Starts after heating was switched on, so the warning found below comes from switching it
    // off.
    readertest::LogCapture log;
    g_DataEngine.data_tempCtrl = 0;
    rig.post(CanObject::kMsgTempCtrl, 0);
    QVERIFY(rig.settle(kTemperatureBoard));
    QCOMPARE(rig.rec.uiCount(boardcmd::CMD_TEM_CTRL), 0);
    QVERIFY(log.warnings().contains(QLatin1String("TEM_CTRL_OFF")));
}

void RepliesTest::selfCheckOfEachBoardCarriesItsChannel_data()
{
    QTest::addColumn<int>("board");
    QTest::newRow("test board") << kTestBoard;
    QTest::newRow("temperature-control board") << kTemperatureBoard;
    QTest::newRow("control board") << kControlBoard;
}

void RepliesTest::selfCheckOfEachBoardCarriesItsChannel()
{
    QFETCH(int, board);
    Rig rig;
    QVERIFY(rig.link);
    rig.post(CanObject::kMsgSelfCheck, board);
    // Waits for the message directly. settle() sends a self-check of its own and then removes it,
    // which would disturb the count here.
    QVERIFY(rig.pumpUntil([&] { return rig.rec.uiCount(boardcmd::CMD_SELF_CHECK_INFO) == 1; }));
    const Recorder::UiMessage check = rig.rec.ui[0];
    QCOMPARE(check.param, board);
    QCOMPARE(check.words.size(), CanObject::kFrameWords);
    QCOMPARE(check.words[0], 4); // the simulated board's healthy code
    // The simulated board sends one code word; the rest of the frame has to be zero.
    QVERIFY(std::all_of(check.words.cbegin() + 1, check.words.cend(), [](int32_t w) { return w == 0; }));
}

void RepliesTest::codeReaderTextsReachTheScreens_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("active");
    QTest::addColumn<QString>("expected"); // the stored text
    // The first argument of sendQRInfo is 0 for a text of exactly 18 characters and 2 for the
    // other lengths. It is judged after trimming, as the third row shows.
    QTest::addColumn<QStringList>("emitted");

    // The reader delivers GBK bytes, so the link has to decode them to arrive at the same four
    // characters.
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("样品编号"));
    const QByteArray longCode(150, 'K');
    QTest::newRow("18 characters") << QByteArray("QZ2024031500012345") << 1 << "QZ2024031500012345"
                                   << QStringList{"sendQRInfo(0,0)"};
    QTest::newRow("17 characters") << QByteArray("QZ202403150001234") << 1 << "QZ202403150001234"
                                   << QStringList{"sendQRInfo(2,0)"};
    QTest::newRow("18 characters once trimmed")
        << QByteArray("  QZ2024031500012345\r\n") << 1 << "QZ2024031500012345" << QStringList{"sendQRInfo(0,0)"};
    QTest::newRow("GBK text") << gbk << 1 << QStringLiteral("样品编号") << QStringList{"sendQRInfo(2,0)"};
    QTest::newRow("cut to 100 bytes") << longCode << 1 << QString(100, QLatin1Char('K'))
                                      << QStringList{"sendQRInfo(2,0)"};
    // Neither an empty read nor a read while switched off may touch the stored texts, hence the
    // value set before the request.
    QTest::newRow("nothing read") << QByteArray() << 1 << "before" << QStringList{};
    QTest::newRow("code reading switched off") << QByteArray("QZ2024031500012345") << 0 << "before" << QStringList{};
}

void RepliesTest::codeReaderTextsReachTheScreens()
{
    QFETCH(QByteArray, read);
    QFETCH(int, active);
    QFETCH(QString, expected);
    QFETCH(QStringList, emitted);
    Rig rig;
    QVERIFY(rig.link);
    // Only the code text is replaced; the other settings of the simulated board are kept.
    BoardSimConfig config = rig.board.config();
    config.codeText = read;
    rig.board.setConfig(config);
    g_DataEngine.data_qrActive = uint8_t(active);
    g_DataEngine.data_strCodeText = QStringLiteral("before");
    g_DataEngine.data_strCodeText2 = QStringLiteral("before");
    g_DataEngine.data_bCodeRead = 0;

    rig.post(CanObject::kMsgStartCodeReader);
    QVERIFY(rig.settle());
    QCOMPARE(rig.rec.describe(), emitted);
    QCOMPARE(g_DataEngine.data_strCodeText, expected);
    QCOMPARE(g_DataEngine.data_strCodeText2, expected);
    // The flag goes together with the signal: it is set exactly in the rows where sendQRInfo is
    // expected.
    QCOMPARE(int(g_DataEngine.data_bCodeRead), emitted.isEmpty() ? 0 : 1);
}

void RepliesTest::cardReadProgressIsShownWhenAsked_data()
{
    QTest::addColumn<bool>("card");
    QTest::addColumn<int>("showText");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("words");

    QStringList all;
    // A card is read in 23 frames with ids 0..22, and each one gives a progress text.
    for (int id = 0; id < 23; ++id)
        all << QStringLiteral("infoupdate(读取ID: %1)").arg(id);
    QTest::newRow("card, progress shown") << true << 1 << all << CanObject::kCalReplyWords;
    QTest::newRow("card, progress not wanted") << true << 0 << QStringList{} << CanObject::kCalReplyWords;
    // Without a card a single frame with id 63 arrives. It is shown as progress too, and the main
    // window gets its message with no words.
    QTest::newRow("no card") << false << 1 << QStringList{"infoupdate(读取ID: 63)"} << 0;
}

void RepliesTest::cardReadProgressIsShownWhenAsked()
{
    QFETCH(bool, card);
    QFETCH(int, showText);
    QFETCH(QStringList, texts);
    QFETCH(int, words);
    Rig rig;
    QVERIFY(rig.link);
    if (card)
        rig.board.setCalibrationCard(readertest::CalibrationBuilder::typical(calrecord::kLayout0408).bytes());
    g_DataEngine.data_bShowScanText = uint8_t(showText);

    rig.post(CanObject::kMsgReadCard);
    QVERIFY(rig.settle());
    QCOMPARE(rig.rec.describe(), texts);
    // One message for the whole card, not one per frame, and it also comes when progress texts are
    // off or the card is absent.
    QCOMPARE(rig.rec.uiCount(boardcmd::CMD_READ_SD), 1);
    QCOMPARE(rig.rec.uiOf(boardcmd::CMD_READ_SD)[0].words.size(), words);
}

void RepliesTest::motorDebugMoveEndsOnItsOwnEcho()
{
    Rig rig;
    QVERIFY(rig.link);
    // Number of the current move, index 0 for the test board and 1 for the control board. A move
    // is finished when the board echoes its number.
    g_DataEngine.u16_MotordebugcountSend[0] = 5;
    g_DataEngine.u16_MotordebugcountSend[1] = 9;
    rig.post(CanObject::kMsgMotorDebug, 1, 300);
    QVERIFY(rig.settle());
    QCOMPARE(rig.rec.describe(), QStringList{"MotorDebugMoveFinish()"});
    // The number echoed by the board, the same 5 that was sent.
    QCOMPARE(int(g_DataEngine.u16_MotordebugcountRev[0]), 5);
    QCOMPARE(int(g_DataEngine.data_MotorDebugPos[0]), 1);   // the simulated board's word 1: the motor
    QCOMPARE(int(g_DataEngine.data_MotorDebugPos[1]), 300); // word 2: its position

    // The control board's move, then an echo of an earlier move: only the first ends a move.
    rig.rec.clear();
    rig.post(CanObject::kMsgMotorDebug, 3, 40);
    QVERIFY(rig.settle(kControlBoard));
    // Carries 4 while move 5 is current, and the control board's report carries 8 while 9 is
    // current. Neither may announce a finished move.
    rig.report(kTestBoard, boardcmd::CMD_MOTOR_DEBUG, 0, {4, 1, 0});
    rig.report(kControlBoard, boardcmd::CMD_MOTOR_DEBUG, 0, {8, 3, 0});
    QVERIFY(rig.settle(kTestBoard));
    QVERIFY(rig.settle(kControlBoard));
    QCOMPARE(rig.rec.describe(), QStringList{"MotorDebugMoveFinish()"});
    // The echoed number is stored even when it does not match.
    QCOMPARE(int(g_DataEngine.u16_MotordebugcountRev[1]), 8);
}

void RepliesTest::motorLoadSamplesReachTheScreens()
{
    Rig rig;
    QVERIFY(rig.link);
    rig.post(CanObject::kMsgMotorLoad, 0, 1);
    QVERIFY(rig.settle());
    // The samples come with the board's tick, so the request has to be settled first.
    rig.boardTick();
    QVERIFY(rig.settleAll());
    // One sample of each board (the channels are handled in turn, so their order is not fixed).
    QStringList samples = rig.rec.describe();
    samples.sort();
    QCOMPARE(samples, (QStringList{"motorLoad(1,0,0)", "motorLoad(1,2,3)"}));
}

// The debug screen starts the sequence; each move's completion starts the next until the fourth.
void RepliesTest::transportModeRunsItsFourMoves()
{
    Rig rig;
    QVERIFY(rig.link);
    CDataEngine &e = g_DataEngine;
    // Bytes 92 and 96 of the second motor block hold the positions of the third and fourth move,
    // 1234 and 567 in the list below.
    writeU32le(e.data_MotorParamsEx, 92, 1234);
    writeU32le(e.data_MotorParamsEx, 96, 567);
    e.u16_MotordebugcountSend[0] = 1;
    e.u16_MotordebugcountSend[1] = 1;
    // The mode, step and moving flag have to be in place before the first move is posted, as its
    // echo is what drives the sequence on.
    g_nBusyMode = kBusyTransportMode;
    e.data_TransportStep = 1;
    g_bTransportMoving = uint8_t(0);

    rig.post(CanObject::kMsgMotorDebug, 1, 60000);
    // The end of the sequence shows in the busy mode, which the link resets in its own thread. A
    // single settle would not do, since each move is sent only after the previous echo.
    QVERIFY(rig.pumpUntil([] { return g_nBusyMode.load() == 0; }));
    QVERIFY(rig.settleAll());
    // Step 1 at the start plus four finished moves.
    QCOMPARE(e.data_TransportStep.load(), 5);
    QCOMPARE(int(g_bTransportMoving.load()), 0);
    QStringList moves;
    for (const SimCommand &command : rig.board.receivedCommands()) {
        if (command.cmd == boardcmd::CMD_MOTOR_DEBUG)
            moves << QStringLiteral("%1:%2,%3,%4")
                         .arg(command.board)
                         .arg(command.words.value(0))
                         .arg(command.words.value(1))
                         .arg(command.words.value(2));
    }
    // Written as board:motor,position,number. Both counters start at 1, so the second move of each
    // board carries 2.
    QCOMPARE(moves, (QStringList{"0:1,60000,1", "2:2,60000,1", "2:3,1234,2", "0:0,567,2"}));
    QCOMPARE(rig.rec.describe(), QStringList{}); // no MotorDebugMoveFinish while the sequence runs
}

void RepliesTest::transportModeIgnoresTheOtherBoard()
{
    Rig rig;
    QVERIFY(rig.link);
    g_DataEngine.u16_MotordebugcountSend[0] = 7;
    g_nBusyMode = kBusyTransportMode;
    g_DataEngine.data_TransportStep = 2; // waiting for the control board
    // The number matches the test board's counter, so only the board it comes from can keep the
    // sequence from moving on.
    rig.report(kTestBoard, boardcmd::CMD_MOTOR_DEBUG, 0, {7, 0, 0});
    QVERIFY(rig.settleAll());
    QCOMPARE(g_DataEngine.data_TransportStep.load(), 2);
    QCOMPARE(g_nBusyMode.load(), kBusyTransportMode);
    QCOMPARE(rig.board.commandCount(boardcmd::CMD_MOTOR_DEBUG), 0);
    QCOMPARE(rig.rec.describe(), QStringList{});
}

// Reply 34 hands channel 0 to the firmware loader: the link drops messages until the update has ended.
void RepliesTest::firmwareLoaderAnswerStartsTheUpdateState()
{
    Rig rig;
    QVERIFY(rig.link);
    QVERIFY(!rig.link->isRomUpdating());
    rig.report(kControlBoard, boardcmd::CMD_UPDATE_ROM, 63);
    // Not settle(): once in this state the link drops messages, so the self-check used as a mark
    // would go unanswered.
    QVERIFY(rig.pumpUntil([&] { return rig.link->isRomUpdating(); }));
    // Leaves the update state before the Rig ends the link's threads.
    rig.link->setRomUpdating(false);
}

// Board replacement

void RepliesTest::backupSavesBothBlocksThenSetsTheBit()
{
    // Declared ahead of the Rig and so destroyed after it: the folder must exist as long as the
    // link may write to it.
    readertest::TestRoot root;
    // An earlier backup's bit: cleared while this one runs, set again at its end; other bits stay.
    writeSettingInt(QString::fromLatin1(settingskeys::kInitBackupBitInfo), 5);
    g_DataEngine.data_backupBitInfo = 5;
    Rig rig;
    QVERIFY(rig.link);
    const QByteArray motor = sequence(kTestMotorParamsSize, 60);
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0, packedBytes(motor));
    rig.board.setParameterBlock(kTestBoard, boardcmd::CMD_BOARD_INFO, 0, kBoardInfoWords);

    BoardReplacement::startBackup(*rig.link);
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), CanObject::kBackupMotorState);
    // 5 is bits 0 and 2. Clearing bit 0 for the running backup leaves 4, and its successful end
    // makes it 5 again. The same value must be in the settings.
    QCOMPARE(g_DataEngine.data_backupBitInfo.load(), 4);
    QCOMPARE(readSettingInt(QString::fromLatin1(settingskeys::kInitBackupBitInfo), 0), 4);
    // The first text announces the second step, the other the end, so two of them mean that both
    // blocks have been dealt with.
    QVERIFY(rig.pumpUntil([&] { return rig.rec.of(QStringLiteral("backupText")).size() == 2; }));
    // State 4 accompanies the second step and state 0 the end. Between them stands the host signal
    // that a board information reply causes anyway.
    QCOMPARE(rig.rec.describe(), (QStringList{"backupState(4)", "backupText(" + kBackupStep2 + ")", "host(72,0,0)",
                                              "backupState(0)", "backupText(" + kBackupDone + ")"}));
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);

    // The motor block byte for byte, zeros up to the board information, which is kept as the board sent it.
    const QByteArray file = readertest::fileBytes(root.file(kBackupPath));
    // The board information starts at byte 200 and has 8 words of 4 bytes: 200 + 32 = 232.
    QCOMPARE(file.size(), 232);
    QCOMPARE(file.left(48), motor);
    QCOMPARE(file.mid(48, 152), QByteArray(152, '\0'));
    // Flags 5 and 7 are still 5 and 7 in the file; reducing them to 0 or 1 happens when the
    // restore writes them.
    QCOMPARE(file.mid(200), rawWordsLe(kBoardInfoWords));
    QCOMPARE(readSettingInt(QString::fromLatin1(settingskeys::kInitBackupBitInfo), 0), 5);
    QCOMPARE(g_DataEngine.data_backupBitInfo.load(), 5);
}

void RepliesTest::backupStopsWhenTheFileCannotBeWritten_data()
{
    QTest::addColumn<bool>("atBoardInfo");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("motor parameters") << false << QStringList{"backupState(0)", "backupText(" + kBackupFailed + ")"};
    QTest::newRow("board information") << true
                                       << QStringList{"host(72,0,0)", "backupState(0)",
                                                      "backupText(" + kBackupFailed + ")"};
}

void RepliesTest::backupStopsWhenTheFileCannotBeWritten()
{
    QFETCH(bool, atBoardInfo);
    QFETCH(QStringList, expected);
    readertest::TestRoot root;
    // Opening a path that is a folder for writing fails, which gives the link a write error
    // without changing permissions.
    QVERIFY(QDir().mkpath(root.file(kBackupPath))); // a folder where the file should be
    writeSettingInt(QString::fromLatin1(settingskeys::kInitBackupBitInfo), 0);
    Rig rig;
    QVERIFY(rig.link);

    if (atBoardInfo) {
        // Enters the backup at its second step. Starting from the beginning would fail at the
        // motor parameters and not get this far.
        g_DataEngine.data_bChangeBoard = CanObject::kBackupBoardInfoState;
        rig.post(CanObject::kMsgBoardInfo, 1);
    } else {
        BoardReplacement::startBackup(*rig.link);
    }
    QVERIFY(rig.pumpUntil([&] { return !rig.rec.of(QStringLiteral("backupText")).isEmpty(); }));
    // The pump stops at the first text; this lets further signals or commands arrive, which must
    // not come.
    QVERIFY(rig.settle());
    QCOMPARE(rig.rec.describe(), expected);
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);
    // With -1 as the default a missing setting would not pass for a stored 0.
    QCOMPARE(readSettingInt(QString::fromLatin1(settingskeys::kInitBackupBitInfo), -1), 0);
    QCOMPARE(g_DataEngine.data_backupBitInfo.load(), 0);
    // A failed first block ends the backup: the board information is not asked for.
    QCOMPARE(rig.board.commandCount(boardcmd::CMD_BOARD_INFO), atBoardInfo ? 1 : 0);
}

void RepliesTest::restoreWritesTheBackupToTheNewBoard()
{
    readertest::TestRoot root;
    const QByteArray motor = sequence(kTestMotorParamsSize, 60);
    writeBackup(motor, kBoardInfoWords);
    Rig rig; // a new board: zero parameters
    QVERIFY(rig.link);

    // Loads both sections of the file into the engine and sends the motor block. The state set
    // here tells the link to compare the next motor reply with the backup.
    QCOMPARE(BoardReplacement::startRestore(*rig.link), BoardReplacement::RestoreStart::Started);
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), CanObject::kRestoreMotorCheckState);
    QCOMPARE(block(g_DataEngine.data_TestMotorParamsBak, kTestMotorParamsSize), motor);
    // The backup becomes the current block too, since that is the one the link sends to the board.
    QCOMPARE(block(g_DataEngine.data_TestMotorParams, kTestMotorParamsSize), motor);
    QCOMPARE(QVector<int32_t>(std::begin(g_DataEngine.data_BoardInfoBak), std::end(g_DataEngine.data_BoardInfoBak)),
             kBoardInfoWords);

    // The motor block is written, then read back after the link's delay.
    QVERIFY(rig.settle());
    QCOMPARE(rig.board.parameterBlock(kTestBoard, boardcmd::CMD_GET_MOTOR_PARAMS, 0), packedBytes(motor));
    // Asks for the motor block again. When it equals the backup, the link goes on and writes the
    // board information.
    rig.restoreCheckTick();
    // Frame id 0 is the write of the board information, so the board's block can be compared once
    // it has been taken.
    QVERIFY(rig.pumpUntil([&] { return rig.boardTook(boardcmd::CMD_BOARD_INFO, 0) == 1; }));
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), CanObject::kRestoreBoardInfoCheckState);
    // Then the board information, each flag as 0 or 1.
    QCOMPARE(rig.board.parameterBlock(kTestBoard, boardcmd::CMD_BOARD_INFO, 0),
             (QVector<int32_t>{1, 0, 1, 0, 0, 1, 1, 0x123456}));
    // The second check reads the board information back and completes the restore.
    rig.restoreCheckTick();
    QVERIFY(rig.pumpUntil([&] { return rig.rec.of(QStringLiteral("backupText")).size() == 2; }));
    QCOMPARE(rig.rec.describe(),
             (QStringList{"backupState(8)", "backupText(" + kRestoreStep2 + ")", "showMotorParams()", "host(72,0,0)",
                          "backupState(0)", "backupText(" + kRestoreDone + ")"}));
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);
}

void RepliesTest::restoreReportsABoardThatDoesNotTakeTheParameters_data()
{
    // Numbers 3 and 35 are the writes of the motor parameters and of the board information. The
    // simulated board accepts the command but keeps its old block, so the difference shows when it
    // is read back.
    QTest::addColumn<int>("forgets"); // the write command the board does not keep
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("loggedBlocks");

    // The restore ends at the first comparison. The motor reply still reaches the screens, after
    // the error text.
    QTest::newRow("motor parameters") << 3
                                      << QStringList{"backupState(0)", "backupText(" + kRestoreMismatch + ")",
                                                     "showMotorParams()"}
                                      << true;
    // The motor block passes, so the texts of the second step come first and the failure follows
    // after the board information reply.
    QTest::newRow("board information") << 35 << QStringList{"backupState(8)",    "backupText(" + kRestoreStep2 + ")",
                                                            "showMotorParams()", "host(72,0,0)",
                                                            "backupState(0)",    "backupText(" + kRestoreMismatch + ")"}
                                       << false;
}

void RepliesTest::restoreReportsABoardThatDoesNotTakeTheParameters()
{
    QFETCH(int, forgets);
    QFETCH(QStringList, expected);
    QFETCH(bool, loggedBlocks);
    readertest::TestRoot root;
    writeBackup(sequence(kTestMotorParamsSize, 60), kBoardInfoWords);
    Rig rig;
    QVERIFY(rig.link);
    rig.board.setForgetsWrites(forgets, true);
    // A new board: its motor block still empty.
    for (const int id : {0, 1})
        rig.board.setParameterBlock(0, boardcmd::CMD_GET_MOTOR_PARAMS, id, QVector<int32_t>(16, 0));
    // Has to be listening before the comparison, which writes the two blocks to the log.
    readertest::LogCapture log;

    QCOMPARE(BoardReplacement::startRestore(*rig.link), BoardReplacement::RestoreStart::Started);
    QVERIFY(rig.settle());
    rig.restoreCheckTick();
    QVERIFY(rig.pumpUntil([&] { return !rig.rec.of(QStringLiteral("backupText")).isEmpty(); }));
    // A second comparison takes place only if the motor block was accepted, so only then is there
    // a write to wait for and another check to trigger.
    if (forgets != 3) {
        QVERIFY(rig.pumpUntil([&] { return rig.boardTook(boardcmd::CMD_BOARD_INFO, 0) == 1; }));
        rig.restoreCheckTick();
        QVERIFY(rig.pumpUntil([&] { return rig.rec.of(QStringLiteral("backupText")).size() == 2; }));
    }
    // Needed for the signals behind the last text, such as showMotorParams in the first row; the
    // pump above may return before they arrive.
    QVERIFY(rig.settle());
    QCOMPARE(rig.rec.describe(), expected);
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);
    // Both blocks in the log, 20 fields each: the board's zeros and the backup's bytes 60, 61 ...
    QCOMPARE(log.warnings().contains(QLatin1String("rev sata= 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0")), loggedBlocks);
    // The backup was made with sequence(48, 60), so its first 20 bytes are 60..79. Failing at the
    // board information logs neither line.
    QCOMPARE(log.warnings().contains(
                 QLatin1String("send sata= 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79")),
             loggedBlocks);
}

void RepliesTest::restoreRefusesAMissingOrShortBackup_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("present");
    // Set to 1 in the rows with a missing or short file, so the file alone is the reason for
    // refusing. In the last row 6 has bits 1 and 2 but not bit 0, and the 232 bytes are complete.
    QTest::addColumn<int>("bits"); // data_backupBitInfo

    QTest::newRow("no backup file") << QByteArray() << false << 1;
    QTest::newRow("only the motor parameters") << sequence(48, 60) << true << 1;
    QTest::newRow("100 bytes") << sequence(100, 60) << true << 1;
    // 220 bytes include the first 20 of the 32 bytes of board information; a part of a section
    // does not count.
    QTest::newRow("board information cut short") << sequence(220, 60) << true << 1;
    QTest::newRow("motor parameters cut short") << sequence(20, 60) << true << 1;
    // A whole file that no completed backup marked (one that stopped after its first section).
    QTest::newRow("whole file, bit 0 clear") << sequence(232, 60) << true << 6;
}

void RepliesTest::restoreRefusesAMissingOrShortBackup()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, present);
    QFETCH(int, bits);
    readertest::TestRoot root;
    g_DataEngine.data_backupBitInfo = bits;
    if (present)
        QVERIFY(readertest::writeFileBytes(root.file(kBackupPath), file));
    Rig rig;
    QVERIFY(rig.link);
    g_DataEngine.data_bChangeBoard = 1; // whatever the screen had

    QCOMPARE(BoardReplacement::startRestore(*rig.link), BoardReplacement::RestoreStart::NoBackup);
    // Gives the refusal's signals time to arrive, and a command sent by mistake time to reach the
    // board, before both are checked.
    QVERIFY(rig.settle());
    QCOMPARE(rig.rec.describe(), (QStringList{"backupState(0)", "backupText(" + kRestoreRefused + ")"}));
    QCOMPARE(int(g_DataEngine.data_bChangeBoard), 0);
    // Nothing reached the board, and the engine's blocks are as they were.
    QCOMPARE(rig.board.commandCount(boardcmd::CMD_SET_MOTOR_PARAMS), 0);
    // The patterns from init() must still be there: a refused restore may not load even the
    // sections that were readable.
    QCOMPARE(block(g_DataEngine.data_TestMotorParams, kTestMotorParamsSize), QByteArray(48, '\xEE'));
    QCOMPARE(block(g_DataEngine.data_TestMotorParamsBak, kTestMotorParamsSize), QByteArray(48, '\xBB'));
    QCOMPARE(g_DataEngine.data_BoardInfoBak[0], -1);
    // Refusing leaves the file as it was and does not create one; fileBytes() answers "<missing>"
    // for a file that does not exist.
    QCOMPARE(readertest::fileBytes(root.file(kBackupPath)), present ? file : QByteArray("<missing>"));
}

// The moc output included below it covers both Recorder and RepliesTest, as the two classes with
// Q_OBJECT are defined here.
READER_CORE_TEST_MAIN(RepliesTest)
#include "tst_replies.moc"
