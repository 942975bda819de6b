#include "kitcodetext.h"
#include "logcapture.h"
#include "ptypeer.h"
#include "queryrows.h"
#include "stampedpieces.h"
#include "testroot.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "peripherals/kitqrtext.h"
#include "peripherals/scangunthread.h"
#include "peripherals/serialport.h"
#include "platform/serialportmap.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTextCodec>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// The barcode scanner worker through a pseudo-terminal standing in for the scanner: what each scanned text is
// taken for, the kit-code grammar down to the record bytes, and what reaches the database, the calibration
// holders, the QC information and the user interface's signals.
namespace {

using kittest::KitCode;
using readertest::PtyPeer;

const QByteArray kBuiltInKey("K7QZ2MX4RP");
// How long a test waits for the scanner's timer thread, ample on a loaded machine.
constexpr int kThreadDeadlineMs = 20000;

QByteArray gbk(const QString &text)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(text);
}

// A scanned text that is not used, as its message shows it: a line break at every 60th place of the shown text up to
// the 600th, so the first line holds 60 characters, the next nine 59 each, the last the rest.
QString shownAsRawText(const QByteArray &scanned)
{
    const QString text = QTextCodec::codecForName("GBK")->toUnicode(scanned);
    QStringList lines{text.left(60)};
    for (int at = 60; at < text.size() && lines.size() <= 10; at += 59)
        lines << text.mid(at, lines.size() < 10 ? 59 : -1);
    return lines.join(QLatin1Char('\n'));
}

QByteArray scrambledKit(const KitCode &kit, const QByteArray &key = kBuiltInKey)
{
    return kittest::scramble(kittest::plainText(kit), key);
}

// Field `index` of a plain kit text replaced by `value`.
QString withField(const QString &plain, int index, const QString &value)
{
    QStringList fields = plain.split(QLatin1Char(','));
    fields[index] = value;
    return fields.join(QLatin1Char(','));
}

// The packed date-time of 00:00:00 of a day, by the bit layout of the packed format.
int32_t packedDay(int year, int month, int day)
{
    return int32_t(uint32_t(day) << 17 | uint32_t(month) << 22 | uint32_t(year - 2010) << 26);
}

// The record the typical kit must become, written here by the byte offsets of the kit-code grammar.
QByteArray expectedTypicalRecord()
{
    const KitCode kit = kittest::typicalKit();
    CalibrationRecord r;
    r.setU8(0, 'Q');
    r.setU8(1, 'Z');
    r.setU8(2, 8);
    r.setU8(3, 5);
    r.setI32(4084, 229);
    r.setU8(1887, 1);
    r.setGbk(3995, 30, kit.cardName);
    r.setGbk(1604, 20, kit.cardName);
    for (int j = 0; j < 7; ++j)
        r.setGbk(1624 + 15 * j, 15, kit.classNames[j]);
    r.setGbk(1729, 20, kit.kitText);
    r.setU8(1885, 2);
    r.setU16(1900, 600);
    r.setI32(1912, 1500);
    r.setU8(1932, 7);
    r.setU8(1933, 12);
    r.setU8(1934, 25);
    r.setU8(1935, 3);
    r.setGbk(1936, 16, kit.batchText);
    r.setI32(1952, packedDay(2026, 12, 31));
    r.setU16(3696, 100);
    r.setU16(3698, 200);
    r.setU16(3700, 300);
    r.setGbk(1741, 15, QStringLiteral("全血"));
    r.setU8(1876, 1);
    r.setF32(1996, 1.25f);
    r.setGbk(1756, 15, QStringLiteral("血清"));
    r.setU8(1877, 2);
    r.setF32(2000, 0.75f);
    for (int i = 0; i < 2; ++i) {
        const kittest::Result &res = kit.results[i];
        const int e = 4 + 160 * i;
        r.setF32(1956 + 4 * i, res.boardGain);
        r.setF32(e, res.low);
        r.setF32(e + 4, res.high);
        for (int j = 0; j < 6; ++j)
            r.setF32(e + 8 + 4 * j, res.limits[size_t(j)]);
        r.setGbk(e + 32, 15, res.name);
        r.setGbk(e + 47, 15, res.unit);
        r.setGbk(e + 62, 20, res.refRange);
        r.setU8(e + 82, uint8_t(res.defaultCurve[0] | res.defaultCurve[1] << 4));
        for (int s = 0; s < 2; ++s) {
            r.setU8(e + 89 + s, uint8_t(res.switchings[s].first | res.switchings[s].second << 4));
            r.setF32(e + 96 + 8 * s, res.switchings[s].threshold1);
            r.setF32(e + 100 + 8 * s, res.switchings[s].threshold2);
        }
        r.setU8(e + 87, uint8_t(res.decimals));
        r.setU8(e + 88, uint8_t(res.flags));
        r.setF32(e + 128, res.overRange1);
        r.setF32(e + 132, res.overRange2);
        r.setU8(e + 136, uint8_t(res.overRangeType1));
        r.setU8(e + 137, uint8_t(res.overRangeType2));
        r.setU8(e + 138, uint8_t(res.combination));
    }
    const int c0 = 2176;
    r.setU8(c0 + 145, 3);
    r.setU8(c0 + 146, 12);
    r.setU8(c0 + 147, 1);
    r.setU8(c0 + 144, 3);
    for (int i = 0; i < 3; ++i) {
        r.setF32(c0 + 16 + 4 * i, kit.curves[0].x[i]);
        r.setF32(c0 + 80 + 4 * i, kit.curves[0].y[i]);
    }
    const int c1 = 2176 + 152;
    r.setU8(c1 + 145, 6);
    r.setU8(c1 + 146, 0);
    r.setU8(c1 + 147, 2);
    r.setU8(c1 + 144, 0);
    for (int i = 0; i < 4; ++i)
        r.setF32(c1 + 4 * i, kit.curves[1].coef[size_t(i)]);
    r.setU8(1892, 2);
    r.setU8(1740, 1);
    int32_t sum = 0;
    for (int i = 4; i <= 4079; ++i)
        sum += r.u8(i);
    r.setI32(4092, sum);
    return r.toByteArray();
}

QStringList storedCalibrations()
{
    return readertest::queryRows(QStringLiteral("select itemID, batchID from CalDataTable order by id"));
}

QString textOf(const QSignalSpy &spy, int index = 0)
{
    return spy.at(index).value(spy.at(index).size() - 1).toString();
}

} // namespace

class ScanGunThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void classifiesScannedTexts_data();
    void classifiesScannedTexts();
    void rawTextMessageBreaksEverySixtyCharacters_data();
    void rawTextMessageBreaksEverySixtyCharacters();
    void textsAreSplitAtLineEnds();
    void longTextSentInPiecesArrivesWhole();
    void scannedTextShownOnlyWhileDebugFlagIsSet();

    void kitCodeBecomesRecordByteForByte();
    void kitCodeSentInPiecesIsStoredOnce();
    void oneSampleTypeCarriesOneSwitchingGroup();
    void invalidKitCodeIsRefusedAndNothingStored_data();
    void invalidKitCodeIsRefusedAndNothingStored();
    void foreignFactoryIsNotStoredAndNotShown();
    void factoryIdAndKeyFollowTheirSettings();
    void failedStoreIsReportedAndKeepsSelection();
    void keyAndFactoryIdNeverReachTheLog();
    void descramblingKeepsOutsideCharactersButAdvancesKey();

    void shortCodeSelectsStoredBatchWithoutErrorBox();
    void verificationCodeFillsQcInformation();
    void verificationCodeTakenInTimerThreadWhileScreensRead();

    void pollingInTimerThreadStoresAndSignalsUserInterface();

private:
    bool sendUntilARoundTells(const QByteArrayList &pieces, int gapMs, const std::function<bool()> &arrivedAsOne);
    void scan(const QByteArray &bytes);
    void pollFrom(QThread &timerThread, QTimer &timer);
    int updates() const { return m_updateSpy ? m_updateSpy->count() : 0; }

    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<PtyPeer> m_peer;
    std::unique_ptr<ScanGunThread> m_scanner;
    std::unique_ptr<QSignalSpy> m_updateSpy;
    std::unique_ptr<QSignalSpy> m_sampleSpy;
    std::unique_ptr<QSignalSpy> m_inputSpy;
    std::unique_ptr<QSignalSpy> m_errorSpy;
    std::unique_ptr<QSignalSpy> m_qcSpy;
};

// One database for the test case (creating one costs many synchronous writes); each test starts without
// stored calibrations.
void ScanGunThreadTest::initTestCase()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
}

void ScanGunThreadTest::cleanupTestCase()
{
    SqlOperation::closeDatabase();
    m_root.reset();
}

void ScanGunThreadTest::init()
{
    QSettings().clear();
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from CalDataTable")));
    g_DataEngine.data_itemDownload = 0;
    g_DataEngine.data_bQCDlgOpen = 0;
    g_DataEngine.data_bShowScanText = 0;
    g_DataEngine.data_scanSampleID.clear();
    g_EntireParams = CalibrationStructHelper();
    g_EntireParamsTemp = CalibrationStructHelper();
    g_qcInfo = _QC_Info();

    m_peer = std::make_unique<PtyPeer>();
    QVERIFY(m_peer->isValid());
    platform::setSerialPortOverride(kScanGunPort, m_peer->slavePath());
    m_scanner = std::make_unique<ScanGunThread>();
    QCOMPARE(m_scanner->initCom(), 0);
    m_scanner->setPassWaitMs(20);
    m_updateSpy = std::make_unique<QSignalSpy>(m_scanner.get(), &ScanGunThread::TestItem_Update);
    m_sampleSpy = std::make_unique<QSignalSpy>(m_scanner.get(), &ScanGunThread::setSampleID);
    m_inputSpy = std::make_unique<QSignalSpy>(m_scanner.get(), &ScanGunThread::scangunInput);
    m_errorSpy = std::make_unique<QSignalSpy>(m_scanner.get(), &ScanGunThread::errorMsg);
    m_qcSpy = std::make_unique<QSignalSpy>(m_scanner.get(), &ScanGunThread::setQCValue);
}

void ScanGunThreadTest::cleanup()
{
    m_updateSpy.reset();
    m_sampleSpy.reset();
    m_inputSpy.reset();
    m_errorSpy.reset();
    m_qcSpy.reset();
    m_scanner.reset();
    m_peer.reset();
    platform::clearSerialPortOverrides();
    QSettings().clear();
}

// As the main window polls: the timer lives in its own thread and calls the scanner directly there.
void ScanGunThreadTest::pollFrom(QThread &timerThread, QTimer &timer)
{
    timer.setInterval(20);
    timer.moveToThread(&timerThread);
    connect(&timer, &QTimer::timeout, m_scanner.get(), &ScanGunThread::onTimer, Qt::DirectConnection);
    connect(&timerThread, &QThread::started, &timer, qOverload<>(&QTimer::start));
    connect(&timerThread, &QThread::finished, &timer, &QTimer::stop);
}

void ScanGunThreadTest::scan(const QByteArray &bytes)
{
    QVERIFY(m_peer->send(bytes));
    m_scanner->readData();
}

// ---- texts and their classification ----

void ScanGunThreadTest::classifiesScannedTexts_data()
{
    QTest::addColumn<QByteArray>("scanned");
    QTest::addColumn<bool>("qcDialogOpen");
    QTest::addColumn<QString>("sampleId"); // empty: no sample identifier taken
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<int>("qcValues");

    const QString noSample;
    const QStringList none;
    QTest::newRow("sample id") << QByteArray("S0915") << false << "S0915" << none << 0;
    QTest::newRow("sample id with CR LF") << QByteArray("S0915\r\n") << false << "S0915" << none << 0;
    QTest::newRow("19 bytes") << QByteArray("ABCDEFGHIJKLMNOPQRS") << false << "ABCDEFGHIJKLMNOPQRS" << none << 0;
    // What the record cannot keep whole is refused with a word, never cut; the line end takes no room there.
    const QString tooLong = QStringLiteral("ID过长：最多19个字符，一个汉字、希腊字母或西里尔字母占两个字符。\n");
    QTest::newRow("20 bytes") << QByteArray("ABCDEFGHIJKLMNOPQRST") << false << noSample
                              << QStringList{tooLong + "ABCDEFGHIJKLMNOPQRST"} << 0;
    QTest::newRow("19 bytes and CR") << QByteArray("ABCDEFGHIJKLMNOPQRS\r") << false << "ABCDEFGHIJKLMNOPQRS" << none
                                     << 0;
    QTest::newRow("17 and a Chinese character, 19 bytes")
        << gbk(QStringLiteral("ABCDEFGHIJKLMNOPQ样")) << false << QStringLiteral("ABCDEFGHIJKLMNOPQ样") << none << 0;
    QTest::newRow("18 and a Chinese character, 20 bytes")
        << gbk(QStringLiteral("ABCDEFGHIJKLMNOPQR样")) << false << noSample
        << QStringList{tooLong + QStringLiteral("ABCDEFGHIJKLMNOPQR样")} << 0;
    // Only what would have been an ID is told as one: no text longer than one read of the port (64 bytes). Its text
    // is shown in lines as long as each other, of 24 characters at most.
    QTest::newRow("64 bytes") << QByteArray(64, '7') << false << noSample
                              << QStringList{tooLong + QString(22, '7') + '\n' + QString(22, '7') + '\n' +
                                             QString(20, '7')}
                              << 0;
    QTest::newRow("65 bytes, raw text") << QByteArray(65, '7') << false << noSample
                                        << QStringList{QString(60, '7') + '\n' + QString(5, '7')} << 0;
    QTest::newRow("130 bytes, broken as raw text")
        << QByteArray(130, '7') << false << noSample
        << QStringList{QString(60, '7') + '\n' + QString(59, '7') + '\n' + QString(11, '7')} << 0;
    // Bytes that are no GBK character (a lead byte without its trail byte) read as U+FFFD, which the record cannot
    // keep: stored, it would be a "?". The refusal names the byte by its value, which U+FFFD does not tell.
    const QString notKept = QStringLiteral("不构成字符的字节：0x81\n");
    QTest::newRow("bytes that are no GBK character")
        << QByteArray("S-\x81 -1") << false << noSample << QStringList{notKept + QStringLiteral("S-\uFFFD -1")} << 0;
    // The byte after it reads as a character of its own; a control character draws nothing in the ID's line, so it is
    // named by its value too.
    const QString controlsNamed = QStringLiteral("不显示的控制字符：");
    QTest::newRow("a lead byte before a control character")
        << QByteArray("S-\x81\x7f-1") << false << noSample
        << QStringList{notKept + controlsNamed + QStringLiteral("0x7F\nS-\uFFFD\x7f-1")} << 0;
    QTest::newRow("control characters in an ID too long, each named once")
        << QByteArray("ABCDEFGHIJKLMNOPQ\x01R\x1b\x01") << false << noSample
        << QStringList{tooLong + controlsNamed + QStringLiteral("0x01 0x1B\nABCDEFGHIJKLMNOPQ\x01R\x1b\x01")} << 0;
    QTest::newRow("a lead byte the text ends in, its trail byte missing")
        << QByteArray("S-1\x81") << false << noSample << QStringList{notKept + QStringLiteral("S-1\uFFFD")} << 0;
    // GBK has no byte 0xFF; the codec reads it as a private-use character, which draws nothing, and would write it
    // back as the byte.
    const QString privateUseNotKept = QStringLiteral("不构成字符的字节：0xFF\n");
    QTest::newRow("a lone 0xFF ending the line") << QByteArray("S-1\xff\r\n") << false << noSample
                                                 << QStringList{privateUseNotKept + QStringLiteral("S-1\uF8F5")} << 0;
    QTest::newRow("a lone 0xFF within") << QByteArray("S-\xff-1") << false << noSample
                                        << QStringList{privateUseNotKept + QStringLiteral("S-\uF8F5-1")} << 0;
    QTest::newRow("several, each named once")
        << QByteArray("S\xff-\x81-\xff-\xfe") << false << noSample
        << QStringList{QStringLiteral("不构成字符的字节：0xFF 0x81 0xFE\nS\uF8F5-\uFFFD-\uF8F5-\uFFFD")} << 0;
    QTest::newRow("too long besides") << QByteArray("ABCDEFGHIJKLMNOPQRS\xff") << false << noSample
                                      << QStringList{tooLong + QStringLiteral(
                                                                   "不构成字符的字节：0xFF\nABCDEFGHIJKLMNOPQRS\uF8F5")}
                                      << 0;
    QTest::newRow("0x80 alone is GBK's euro sign")
        << QByteArray("S-\x80-1") << false << QStringLiteral("S-€-1") << none << 0;
    QTest::newRow("a question mark is a character of its own") << QByteArray("S-?-1") << false << "S-?-1" << none << 0;
    QTest::newRow("Chinese sample id") << gbk(QStringLiteral("样本12")) << false << QStringLiteral("样本12") << none
                                       << 0;
    QTest::newRow("leading zero bytes") << QByteArray("\0\0S17", 5) << false << "S17" << none << 0;
    QTest::newRow("blank line") << QByteArray("   \r\n") << false << noSample << none << 0;
    QTest::newRow("ZHST") << QByteArray("ZHST0001") << false << noSample << QStringList{"ZHST0001"} << 0;
    QTest::newRow("ZH01") << QByteArray("ZH01,5,") << false << noSample << QStringList{"ZH01,5,"} << 0;
    QTest::newRow("ZH02") << QByteArray("ZH02") << false << noSample << QStringList{"ZH02"} << 0;
    const QByteArray qc("QC011,0,20261231,88,100,200,5000,10.5,0.75,12.5,");
    QTest::newRow("QC01, dialog closed") << qc << false << noSample << QStringList{QString::fromLatin1(qc)} << 0;
    QTest::newRow("QC01, dialog open") << qc << true << noSample << none << 1;
    const QByteArray qcBadMonth("QC011,0,20261331,88,100,200,5000,10.5,0.75,12.5,");
    QTest::newRow("QC01 with month 13") << qcBadMonth << true << noSample
                                        << QStringList{QString::fromLatin1(qcBadMonth)} << 0;
    const QByteArray qcShort("QC011,0,20261231,88,100,200,5000,10.5,0.75,12.5");
    QTest::newRow("QC01 without last comma")
        << qcShort << true << noSample << QStringList{QString::fromLatin1(qcShort)} << 0;
    QTest::newRow("short code without second comma")
        << QByteArray("QZ12,3") << false << noSample << QStringList{"QZ12,3"} << 0;
    QTest::newRow("short code not stored")
        << QByteArray("QZ12,3,") << false << noSample << QStringList{QStringLiteral("没有项目 12 ,批次 3 信息")} << 0;
    QTest::newRow("long QZ text, not QZ05")
        << QByteArray("QZ06,1,2,3,4,5,6,7,8,9") << false << noSample << QStringList{"QZ06,1,2,3,4,5,6,7,8,9"} << 0;
    QTest::newRow("long QZ text, not a code")
        << QByteArray("QZ-SAMPLE-0001-0002") + "3" << false << noSample << QStringList{"QZ-SAMPLE-0001-00023"} << 0;
}

void ScanGunThreadTest::classifiesScannedTexts()
{
    QFETCH(QByteArray, scanned);
    QFETCH(bool, qcDialogOpen);
    QFETCH(QString, sampleId);
    QFETCH(QStringList, errors);
    QFETCH(int, qcValues);

    g_DataEngine.data_bQCDlgOpen = qcDialogOpen ? 1 : 0;
    scan(scanned);

    QStringList shown;
    for (const QList<QVariant> &args : *m_errorSpy) {
        QCOMPARE(args.value(0).toInt(), 0);
        shown << args.value(1).toString();
    }
    QCOMPARE(shown, errors);
    QCOMPARE(m_qcSpy->count(), qcValues);
    QCOMPARE(updates(), 0);
    if (sampleId.isEmpty()) {
        QCOMPARE(m_sampleSpy->count(), 0);
        QCOMPARE(m_inputSpy->count(), 0);
        QVERIFY(g_DataEngine.data_scanSampleID.isEmpty());
    } else {
        QCOMPARE(m_sampleSpy->count(), 1);
        QCOMPARE(m_inputSpy->count(), 1);
        QCOMPARE(textOf(*m_inputSpy), sampleId);
        QCOMPARE(g_DataEngine.data_scanSampleID, sampleId);
    }
}

void ScanGunThreadTest::rawTextMessageBreaksEverySixtyCharacters_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("breaks");
    QTest::newRow("60: no break") << 60 << QList<int>{};
    QTest::newRow("61: one break") << 61 << QList<int>{60};
    QTest::newRow("130") << 130 << QList<int>{60, 120};
    QTest::newRow("1000: ten breaks at most") << 1000 << QList<int>{60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
}

void ScanGunThreadTest::rawTextMessageBreaksEverySixtyCharacters()
{
    QFETCH(int, length);
    QFETCH(QList<int>, breaks);
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar('A' + i % 26);
    const QString shown = rawTextMessage(text);
    QCOMPARE(shown.size(), length + breaks.size());
    QList<int> found;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i] == QLatin1Char('\n'))
            found << i;
    }
    QCOMPARE(found, breaks);
    QCOMPARE(QString(shown).remove(QLatin1Char('\n')), text);
}

void ScanGunThreadTest::textsAreSplitAtLineEnds()
{
    scan("S1\r\nS2\nS3");
    QCOMPARE(m_inputSpy->count(), 3);
    QCOMPARE(textOf(*m_inputSpy, 0), QStringLiteral("S1"));
    QCOMPARE(textOf(*m_inputSpy, 1), QStringLiteral("S2"));
    QCOMPARE(textOf(*m_inputSpy, 2), QStringLiteral("S3"));
    QCOMPARE(m_errorSpy->count(), 0);
}

// Sends `pieces` `gapMs` apart to a fresh scanner (the scanner and its stored kits made anew each round) and reads
// them in one pass, in rounds until one tells: its text arrived as one (`arrivedAsOne`), or no gap of its sender
// reached the quiet gap, so a split is the reader's. False, the test failed, when no round told.
bool ScanGunThreadTest::sendUntilARoundTells(const QByteArrayList &pieces, int gapMs,
                                             const std::function<bool()> &arrivedAsOne)
{
    QStringList untold;
    for (int round = 0; round < readertest::StampedPieces::kRounds; ++round) {
        if (round > 0) {
            cleanup();
            init();
            if (QTest::currentTestFailed())
                return false;
        }
        m_scanner->setPassWaitMs(200);
        readertest::StampedPieces sender(*m_peer, pieces, gapMs);
        m_scanner->readData();
        if (!sender.allSent()) {
            QTest::qFail("the sender did not send every piece", __FILE__, __LINE__);
            return false;
        }
        if (arrivedAsOne() || sender.tells(kSerialInterByteGapMs))
            return true;
        untold << QString::number(sender.longestGapMs());
    }
    QTest::qFail(qPrintable(readertest::StampedPieces::untoldMessage(untold, kSerialInterByteGapMs)), __FILE__,
                 __LINE__);
    return false;
}

void ScanGunThreadTest::longTextSentInPiecesArrivesWhole()
{
    QByteArray text;
    for (int i = 0; i < 130; ++i)
        text += char('a' + i % 26);
    // Pieces of 40 bytes, 30 ms apart: each a read of its own, all within the idle gap of the text.
    QByteArrayList pieces;
    for (int at = 0; at < text.size(); at += 40)
        pieces << text.mid(at, 40);
    if (!sendUntilARoundTells(pieces, 30, [this] { return m_errorSpy->count() + m_inputSpy->count() == 1; }))
        return;
    QCOMPARE(m_errorSpy->count(), 1); // one text of 130 bytes: far too long for a sample identifier
    QCOMPARE(textOf(*m_errorSpy), QString::fromLatin1(text.left(60) + '\n' + text.mid(60, 59) + '\n' + text.mid(119)));
    QCOMPARE(m_inputSpy->count(), 0);
}

void ScanGunThreadTest::scannedTextShownOnlyWhileDebugFlagIsSet()
{
    QSignalSpy shown(m_scanner.get(), &ScanGunThread::showRevText);
    scan("S1\r\n");
    QCOMPARE(shown.count(), 0);
    g_DataEngine.data_bShowScanText = 1;
    scan(gbk(QStringLiteral("样本\r\n")));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(textOf(shown), QStringLiteral("样本\r\n"));
}

// ---- kit codes ----

void ScanGunThreadTest::kitCodeBecomesRecordByteForByte()
{
    scan(scrambledKit(kittest::typicalKit()) + "\r\n");

    QCOMPARE(m_errorSpy->count(), 0);
    QCOMPARE(updates(), 1);
    const QByteArray expected = expectedTypicalRecord();
    QCOMPARE(g_EntireParams.toByteArray().toHex(), expected.toHex());
    QCOMPARE(g_EntireParams.version(), calrecord::kLayout0508);

    CalibrationStructHelper stored;
    QVERIFY(SqlOperation::selectCaliDataByBatch(7, 12, 25, 3, &stored));
    QCOMPARE(stored.toByteArray(), expected);
    QCOMPARE(stored.record().checksumValid(), true);
    QCOMPARE(stored.sampleTypeName(1), QStringLiteral("血清"));
    QCOMPARE(stored.resultName(1, 0), QStringLiteral("BT"));
}

void ScanGunThreadTest::kitCodeSentInPiecesIsStoredOnce()
{
    const QByteArray code = scrambledKit(kittest::typicalKit());
    QVERIFY(code.size() > 4 * 64);
    QByteArrayList pieces;
    for (int at = 0; at < code.size(); at += 64)
        pieces << code.mid(at, 64);
    if (!sendUntilARoundTells(pieces, 20, [this] { return m_errorSpy->count() == 0 && updates() == 1; }))
        return;
    QCOMPARE(m_errorSpy->count(), 0);
    QCOMPARE(updates(), 1);
    QCOMPARE(storedCalibrations().size(), 1);
    QCOMPARE(g_EntireParams.toByteArray(), expectedTypicalRecord());
}

void ScanGunThreadTest::oneSampleTypeCarriesOneSwitchingGroup()
{
    KitCode kit = kittest::typicalKit();
    kit.sampleTypes.resize(1);
    for (kittest::Result &r : kit.results) {
        r.defaultCurve.resize(1);
        r.switchings.resize(1);
    }
    CalibrationRecord record;
    QString fault;
    QVERIFY2(kitqr::parseKitCode(kittest::plainText(kit), &record, &fault), qPrintable(fault));
    const int e0 = 4;
    QCOMPARE(int(record.u8(1740)), 0);       // one sample type
    QCOMPARE(int(record.u8(e0 + 82)), 0);    // sample type 0's curve 0; no second nibble
    QCOMPARE(int(record.u8(e0 + 89)), 0x01); // switched to curve 1 above the first threshold
    QCOMPARE(int(record.u8(e0 + 90)), 0);    // no group of sample type 1
    QCOMPARE(record.f32(e0 + 104), 0.0f);
    QCOMPARE(int(record.u8(e0 + 87)), 2); // the fields after the group land in place
    QCOMPARE(int(record.u8(e0 + 88)), 1);
    QCOMPARE(record.f32(e0 + 128), 40.0f);
    QCOMPARE(int(record.u8(e0 + 160 + 82)), 1); // result 1 follows in step
    QCOMPARE(record.f32(2176 + 16), 0.1f);      // and so do the curves
    QVERIFY(record.checksumValid());
}

void ScanGunThreadTest::invalidKitCodeIsRefusedAndNothingStored_data()
{
    QTest::addColumn<QString>("plain");
    const QString typical = kittest::plainText(kittest::typicalKit());
    const auto kit = [](const std::function<void(KitCode &)> &change) {
        KitCode code = kittest::typicalKit();
        change(code);
        return kittest::plainText(code);
    };
    QTest::newRow("11 results") << withField(typical, 2, "11");
    QTest::newRow("no sample type") << withField(typical, 3, "0");
    QTest::newRow("10 sample types") << withField(typical, 3, "10");
    QTest::newRow("line type 5") << withField(typical, 4, "5");
    QTest::newRow("negative line type") << withField(typical, 4, "-1");
    QTest::newRow("11 curves") << withField(typical, 5, "11");
    QTest::newRow("17 points") << kit([](KitCode &c) {
        c.curves[0].x = QVector<float>(17, 1.0f);
        c.curves[0].y = QVector<float>(17, 2.0f);
    });
    QTest::newRow("curve index 10") << kit([](KitCode &c) { c.results[0].defaultCurve[1] = 10; });
    QTest::newRow("switched index 16") << kit([](KitCode &c) { c.results[1].switchings[0].second = 16; });
    QTest::newRow("expiry month 13") << withField(typical, 23, "20261331");
    QTest::newRow("expiry day 0") << withField(typical, 23, "20261200");
    QTest::newRow("expiry 30 February") << withField(typical, 23, "20260230");
    QTest::newRow("last comma missing") << typical.left(typical.size() - 1);
    QTest::newRow("cut after the header") << typical.left(40);
}

void ScanGunThreadTest::invalidKitCodeIsRefusedAndNothingStored()
{
    QFETCH(QString, plain);
    const QByteArray code = kittest::scramble(plain, kBuiltInKey);
    const QByteArray before = g_EntireParams.toByteArray();

    scan(code);

    QCOMPARE(m_errorSpy->count(), 1);
    QCOMPARE(textOf(*m_errorSpy), shownAsRawText(code));
    QCOMPARE(updates(), 0);
    QCOMPARE(storedCalibrations(), QStringList());
    QCOMPARE(g_EntireParams.toByteArray(), before);
}

void ScanGunThreadTest::foreignFactoryIsNotStoredAndNotShown()
{
    KitCode kit = kittest::typicalKit();
    kit.factoryId = 228;
    readertest::LogCapture log;
    scan(scrambledKit(kit));

    QVERIFY(log.text().contains(QStringLiteral("factory id does not match")));
    QCOMPARE(m_errorSpy->count(), 0);
    QCOMPARE(updates(), 0);
    QCOMPARE(storedCalibrations(), QStringList());

    kit.factoryId = 0; // kits without a factory identifier are accepted
    scan(scrambledKit(kit));
    QCOMPARE(updates(), 1);
    QCOMPARE(storedCalibrations().size(), 1);
}

void ScanGunThreadTest::factoryIdAndKeyFollowTheirSettings()
{
    QCOMPARE(acceptedKitFactoryId(), kFactoryCode);
    QCOMPARE(kitDescramblerKey(), kBuiltInKey);

    const QByteArray otherKey("ABCDEFGHIJ");
    QSettings().setValue(QLatin1String(settingskeys::kInitKitFactoryId), 77);
    QSettings().setValue(QLatin1String(settingskeys::kInitKitDescramblerKey), QString::fromLatin1(otherKey));
    QCOMPARE(acceptedKitFactoryId(), 77);
    QVERIFY(isAcceptedKitFactoryId(0));
    QVERIFY(!isAcceptedKitFactoryId(kFactoryCode));

    KitCode kit = kittest::typicalKit();
    scan(scrambledKit(kit, otherKey)); // factory 229 is foreign now
    QCOMPARE(storedCalibrations(), QStringList());
    QCOMPARE(m_errorSpy->count(), 0);

    kit.factoryId = 77;
    scan(scrambledKit(kit, otherKey));
    QCOMPARE(storedCalibrations().size(), 1);
    QCOMPARE(g_EntireParams.factoryID(), 77);

    QSettings().setValue(QLatin1String(settingskeys::kInitKitDescramblerKey), QStringLiteral("short"));
    QCOMPARE(kitDescramblerKey(), kBuiltInKey); // a key of the wrong length is not used
}

void ScanGunThreadTest::failedStoreIsReportedAndKeepsSelection()
{
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("alter table CalDataTable rename to CalDataTableAway")));
    const QByteArray code = scrambledKit(kittest::typicalKit());
    const QByteArray before = g_EntireParams.toByteArray();
    readertest::LogCapture log;

    scan(code);
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("alter table CalDataTableAway rename to CalDataTable")));

    QCOMPARE(m_errorSpy->count(), 1);
    QCOMPARE(textOf(*m_errorSpy), shownAsRawText(code));
    QCOMPARE(updates(), 0);
    QCOMPARE(g_EntireParams.toByteArray(), before);
    QVERIFY(log.warnings().contains(QStringLiteral("storing its calibration failed")));
}

void ScanGunThreadTest::keyAndFactoryIdNeverReachTheLog()
{
    const QString plain = kittest::plainText(kittest::typicalKit());
    readertest::LogCapture log;
    scan(kittest::scramble(plain, kBuiltInKey));
    KitCode foreign = kittest::typicalKit();
    foreign.factoryId = 4242;
    scan(scrambledKit(foreign));
    scan(kittest::scramble(withField(plain, 2, "11"), kBuiltInKey));

    QCOMPARE(updates(), 1);
    const QString logged = log.text();
    QVERIFY(!logged.isEmpty());
    QVERIFY(!logged.contains(QString::fromLatin1(kBuiltInKey)));
    QVERIFY(!logged.contains(QStringLiteral("229")));
    QVERIFY(!logged.contains(QStringLiteral("4242")));
    QVERIFY(!logged.contains(plain.left(20))); // nor the descrambled text
}

void ScanGunThreadTest::descramblingKeepsOutsideCharactersButAdvancesKey()
{
    const QByteArray key("0123456789"); // key bytes 48..57
    // 'a' (97) - '0' = 49 ('1'); '!' (33) - '1' = -16, + 90 = 74 ('J'); '{' (123) and LF stay but take keys 2
    // and 3, so 'z' (122) meets key 4: 70 ('F'); 'A'..'E' - '5'..'9' = 12, + 90 = 102 ('f'); the eleventh
    // character takes key 0 again: 'b' - '0' = 50 ('2').
    QByteArray text("a!{\nzABCDEb");
    descrambleQRText(text.data(), key);
    QCOMPARE(text, QByteArray("1J{\nFfffff2"));

    QByteArray empty;
    descrambleQRText(empty.data(), key); // nothing to do, nothing read past the end
    QCOMPARE(empty, QByteArray());
}

void ScanGunThreadTest::shortCodeSelectsStoredBatchWithoutErrorBox()
{
    // A record of item 12, batch 3 stored without year and month, as short codes name it.
    KitCode kit = kittest::typicalKit();
    kit.item = 12;
    kit.day = 3;
    kit.year = 0;
    kit.month = 0;
    scan(scrambledKit(kit));
    QCOMPARE(updates(), 1);
    g_EntireParams = CalibrationStructHelper();

    scan("QZ12,3,\r\n");

    QCOMPARE(updates(), 2);
    QCOMPARE(m_errorSpy->count(), 0);
    QCOMPARE(g_EntireParams.itemID(), 12);
    QCOMPARE(g_EntireParams.batchDay(), 3);
    QCOMPARE(g_EntireParamsTemp.toByteArray(), g_EntireParams.toByteArray());
    QCOMPARE(m_inputSpy->count(), 0);
}

void ScanGunThreadTest::verificationCodeFillsQcInformation()
{
    g_DataEngine.data_bQCDlgOpen = 1;
    g_qcInfo.Slot[1].CPOS = 55; // other slots are left alone
    scan("QC013,9,261231,88,100,200,5000,10.5,0.75,12.5,\r\n");

    QCOMPARE(m_qcSpy->count(), 1);
    QCOMPARE(m_qcSpy->at(0).value(0).toInt(), 1);
    QCOMPARE(m_errorSpy->count(), 0);
    QMutexLocker lock(&g_qcInfoMutex);
    QCOMPARE(g_qcInfo.ExpirationDate, uint32_t(packedDay(2026, 12, 31))); // a year below 2000 counts from 2000
    QCOMPARE(g_qcInfo.BatchID, 88);
    QCOMPARE(int(g_qcInfo.SlotNum), 1);
    QCOMPARE(int(g_qcInfo.Slot[0].CalMode), 3);
    QCOMPARE(g_qcInfo.Slot[0].CPOS, 100);
    QCOMPARE(g_qcInfo.Slot[0].TPOS, 200);
    QCOMPARE(g_qcInfo.Slot[0].CValueTarget, 5000);
    QCOMPARE(g_qcInfo.Slot[0].CValueThreshold, 10.5f);
    QCOMPARE(g_qcInfo.Slot[0].TCTarget, 0.75f);
    QCOMPARE(g_qcInfo.Slot[0].TCThreshold, 12.5f);
    QCOMPARE(g_qcInfo.Slot[1].CPOS, 55);
}

// The QC dialog and the run read the QC information in the user-interface thread while the scanner's timer thread
// may be taking a code into it; in the race run an access outside g_qcInfoMutex on either side fails this test.
void ScanGunThreadTest::verificationCodeTakenInTimerThreadWhileScreensRead()
{
    g_DataEngine.data_bQCDlgOpen = 1;
    QThread timerThread;
    QTimer timer;
    pollFrom(timerThread, timer);
    m_qcSpy.reset(); // it appends in the emitting thread
    m_errorSpy.reset();
    QVERIFY(m_peer->send("QC013,9,261231,88,100,200,5000,10.5,0.75,12.5,\r\n"));
    timerThread.start();

    // Read as a screen reads it, handed nothing by the scanner's thread but the lock.
    int batch = 0;
    int cPos = 0;
    const QDeadlineTimer deadline(kThreadDeadlineMs);
    while (batch != 88 && !deadline.hasExpired()) {
        QThread::yieldCurrentThread();
        QMutexLocker lock(&g_qcInfoMutex);
        batch = g_qcInfo.BatchID;
        cPos = g_qcInfo.Slot[0].CPOS;
    }
    timerThread.quit();
    QVERIFY(timerThread.wait(kThreadDeadlineMs));
    QCOMPARE(batch, 88);
    QCOMPARE(cPos, 100); // the code's values, taken whole
}

// The wiring of the main window: the worker in its own thread, its polling timer in a timer thread with a
// direct connection, receivers in this (the user-interface) thread.
void ScanGunThreadTest::pollingInTimerThreadStoresAndSignalsUserInterface()
{
    m_scanner->setPassWaitMs(20);
    QThread workerThread;
    QThread timerThread;
    QTimer timer;
    pollFrom(timerThread, timer);

    int updatesSeen = 0;
    QString input;
    QObject receiver;
    connect(m_scanner.get(), &ScanGunThread::TestItem_Update, &receiver, [&] {
        QCOMPARE(QThread::currentThread(), receiver.thread());
        ++updatesSeen;
    });
    connect(m_scanner.get(), &ScanGunThread::scangunInput, &receiver, [&](const QString &text) { input = text; });

    m_updateSpy.reset(); // the spies hold direct connections; this test watches through its receiver
    m_sampleSpy.reset();
    m_inputSpy.reset();
    m_errorSpy.reset();
    m_qcSpy.reset();
    m_scanner->moveToThread(&workerThread);
    workerThread.start();
    timerThread.start();

    QVERIFY(m_peer->send(scrambledKit(kittest::typicalKit()) + "\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(updatesSeen, 1, 5000);
    QVERIFY(m_peer->send("S42\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(input, QStringLiteral("S42"), 5000);

    timerThread.quit();
    QVERIFY(timerThread.wait(5000));
    workerThread.quit();
    QVERIFY(workerThread.wait(5000));
    QCOMPARE(g_EntireParams.toByteArray(), expectedTypicalRecord());
    QCOMPARE(storedCalibrations().size(), 1);
    m_scanner.reset(); // destroyed here, outside its finished thread
}

READER_CORE_TEST_MAIN(ScanGunThreadTest)
#include "tst_scangunthread.moc"
