#include "../scanfixture.h"
#include "calibrationbuilder.h"
#include "hostframes.h"
#include "linkthreads.h"
#include "ptypeer.h"
#include "ptyreader.h"
#include "runninglis.h"
#include "testroot.h"

#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "hostlink/comobject.h"
#include "peripherals/listhread.h"
#include "platform/serialportmap.h"
#include "testengine/ctestbase.h"

#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

// The current test's records and curve, shared by the user-interface thread that ends one test after another
// with the links that send them from their own threads, run side by side through the code that does so in the
// reader: after each test the result page asks the host PC link (in its thread) to send the test, while the
// next test already ends here and its LIS line goes out in the LIS link's thread; meanwhile the host PC keeps
// asking for the current test, so answers are also taken in the middle of a test's end. Built with
// ThreadSanitizer (READER_SANITIZE_THREAD) any access outside the current-test lock is reported and the run
// fails; in every build each answer to the host PC is one whole test: its record and its curve belong together.

using namespace calrecord;
using namespace testengine;
using readertest::HostFrame;
using readertest::HostFrames;

namespace {

// A serial number the LIS may have of its own, apart from the host link's port 7.
constexpr int kLisPort = 4;
// Tests ended one after another: enough for the host link's answers to overlap the next tests many times.
constexpr int kRounds = 24;
// The host PC's own requests, at most: it asks again as soon as an answer is out.
constexpr int kMaxHostAsks = 40 * kRounds;
constexpr int kRecordCommand = 55;
constexpr int kResultCommand = 46;
constexpr int kCurveCommand = 0;
constexpr int kPositionWords = 12; // the line positions ahead of the packed items in the record frame

QString sampleIdOf(int round)
{
    return QStringLiteral("R%1").arg(round, 3, 10, QLatin1Char('0'));
}

// The first and last points of a round's curve: on the baseline, so the judgement is the same every round.
int32_t curveMarkOf(int round)
{
    return 600000 + round;
}

// The round whose sample id the record frame's first item carries; -1 for none.
int roundOfRecord(const HostFrame &record)
{
    QByteArray items(hostrecord::kItemsSize, '\0');
    unpackWordsToBytes(reinterpret_cast<uint8_t *>(items.data()), record.words.constData() + kPositionWords,
                       hostrecord::kItemsSize);
    const QString sampleId = GBKToQString(items.constData(), 20);
    bool ok = false;
    const int round = sampleId.mid(1).toInt(&ok);
    return sampleId.startsWith(QLatin1Char('R')) && ok ? round : -1;
}

} // namespace

class CurrentTestLinksTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostAnswersStayWholeWhileTheNextTestsEnd();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<readertest::PtyPeer> m_hostPeer;
    std::unique_ptr<readertest::PtyPeer> m_lisPeer;
};

void CurrentTestLinksTest::init()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(prepareStoringRun());
    g_DataEngine.data_lisUpload = 1;
    g_lisPort1 = kLisPort;
    g_lisSelectedPort = kLisPort;
    m_hostPeer = std::make_unique<readertest::PtyPeer>();
    m_lisPeer = std::make_unique<readertest::PtyPeer>();
    QVERIFY(m_hostPeer->isValid() && m_lisPeer->isValid());
    platform::setSerialPortOverride(ComObject::kHostPort, m_hostPeer->slavePath());
    platform::setSerialPortOverride(kLisPort, m_lisPeer->slavePath());
}

void CurrentTestLinksTest::cleanup()
{
    g_pLisThread = nullptr;
    g_lisPort1 = 7;
    g_lisSelectedPort = 7;
    platform::clearSerialPortOverrides();
    m_hostPeer.reset();
    m_lisPeer.reset();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void CurrentTestLinksTest::hostAnswersStayWholeWhileTheNextTestsEnd()
{
    QVERIFY(loadRunningRecord(readertest::CalibrationBuilder::typical(kLayout0508).quantitative(1)));
    ComObject host;
    host.setTransport(ComObject::Transport::Serial);
    readertest::LinkThreads hostThreads(&host);
    QVERIFY(host.initCom());
    readertest::RunningLis lis;
    QVERIFY(lis.worker.initCom());
    g_pLisThread = &lis.worker;
    readertest::PeerReader hostReader(*m_hostPeer);
    readertest::PeerReader lisReader(*m_lisPeer);
    CTestBase engine;

    // The host PC asks for the current test, as its action command does, and again once answered; from the
    // first stored test on, so every answer has a test to send.
    std::atomic<bool> ending{true};
    std::atomic<int> hostAsks{0};
    std::thread hostPc;
    auto startHostPc = [&] {
        hostPc = std::thread([&] {
            while (ending.load() && hostAsks.load() < kMaxHostAsks) {
                emit host.PostMessage(ComObject::kMsgTestData, 1, 0);
                readertest::waitForLinkThread(&host);
                ++hostAsks;
            }
        });
    };

    const SimCurve curve = brightCurve(SimScenario::Positive);
    for (int round = 0; round < kRounds; ++round) {
        const QString sampleId = sampleIdOf(round);
        std::memset(g_DataEngine.data_curSampleID, 0, sizeof g_DataEngine.data_curSampleID);
        QStringToGBK(sampleId, g_DataEngine.data_curSampleID);
        g_DataEngine.g_strSampleID = sampleId;
        BoardScan scan = boardScan(curve, 0);
        scan.curve.front() = curveMarkOf(round);
        scan.curve.back() = curveMarkOf(round);

        const TestOutcome outcome = engine.ProcessTestData(scan);
        QCOMPARE(outcome.stage, TestStage::Stored);
        QVERIFY(outcome.lisSent);
        // As the result page does once it shows the test; the next test ends while the link sends this one.
        emit host.PostMessage(ComObject::kMsgTestData, 1, 0);
        if (round == 0)
            startHostPc();
    }
    ending = false;
    hostPc.join();
    readertest::waitForLinkThread(&host);
    const HostFrames frames = readertest::decodeHostFrames(hostReader.finish());
    const QByteArray lisLines = lisReader.finish();

    qInfo() << "answers to the host PC's own requests:" << hostAsks.load();
    QCOMPARE(frames.size(), 3 * (kRounds + hostAsks.load()));
    QVector<int> answered;
    for (int i = 0; i + 2 < frames.size(); i += 3) {
        const HostFrame &record = frames[i];
        QCOMPARE(record.cmd, kRecordCommand);
        QCOMPARE(frames[i + 1].cmd, kResultCommand);
        const HostFrame &sentCurve = frames[i + 2];
        QCOMPARE(sentCurve.cmd, kCurveCommand);
        QCOMPARE(sentCurve.words.size(), kCurvePoints);
        const int round = roundOfRecord(record);
        QVERIFY2(round >= 0, qPrintable(QString::number(i)));
        QCOMPARE(sentCurve.words.first(), curveMarkOf(round));
        QCOMPARE(sentCurve.words.last(), curveMarkOf(round));
        answered << round;
    }
    // Each answer sends the newest test; a later answer never an older one.
    QVERIFY(std::is_sorted(answered.cbegin(), answered.cend()));
    QCOMPARE(answered.last(), kRounds - 1);
    // The LIS link sent each test once, in its turn.
    QCOMPARE(lisLines.count("\r\n"), kRounds);
    for (int round = 0; round < kRounds; ++round)
        QVERIFY2(lisLines.contains("|" + sampleIdOf(round).toUtf8() + "|"), qPrintable(sampleIdOf(round)));
}

READER_CORE_TEST_MAIN(CurrentTestLinksTest)
#include "tst_currenttestlinks.moc"
