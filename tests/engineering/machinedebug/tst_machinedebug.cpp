/*
 * Presses the buttons of the machine-debug screen and checks what comes out at the far ends:
 * frames at the simulated board, bytes at the printer's pseudo-terminal, lines in the log and
 * texts of message boxes. The link, scanner, printer and menu are built once in initTestCase and
 * shared; init then gives each case an open screen, an empty log and an empty message list. Work
 * done by the peers is waited for with QTRY checks, which keep the event loop running. A case that
 * takes the link away or closes the printer port puts it back for the cases after it.
 */
#include "../formtexts.h"
#include "../simboardlink.h"
#include "ptypeer.h"
#include "runningprinter.h"
#include "screengrab.h"
#include "widgettest.h"

#include "boardlink/iinp.h"
#include "core/calibrationrecord.h"
#include "core/globals.h"
#include "core/packeddatetime.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "engineering/debugerwidget.h"
#include "engineering/machinedebug.h"
#include "peripherals/scangunthread.h"
#include "platform/serialportmap.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QSettings>
#include <QTextCodec>
#include <QTextEdit>
#include <QtTest>

#include <cstring>
#include <future>
#include <memory>

namespace {

// Command numbers by which the cases pick frames out of what the simulated board has taken.
constexpr int kCmdWriteCard = 12;
constexpr int kCmdMotorLoad = 36;

// Empty parts are skipped, so a cleared log gives an empty list rather than one empty string.
// Lines are not trimmed: a leading space in the log stays in the result.
QStringList logLines()
{
    return g_pMachineDebug->log()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// GBK takes two bytes for a Chinese character and one for ASCII, so "阴性" becomes 4 bytes. Field
// widths in the card record and on the printer line count these bytes, not characters.
QByteArray gbk(const QString &text)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(text);
}

// The left button is given both as the one that changed and as the one held down, for a move as
// well as for a press. The position is in the coordinates of the widget the event is sent to.
QMouseEvent mouseEvent(QEvent::Type type, QPoint at)
{
    return QMouseEvent(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
}

} // namespace

// The machine-debug screen as the engineering menu opens it, with its peers for the whole run as on the
// instrument: the simulated board behind the board link, the scanner and the printer on pseudo-terminals.
class MachineDebugTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void cardWriteSendsTheTestRecordAndReadsItBack();
    void cardWriteStopsWithoutLink();
    void printTestPageReachesThePrinter();
    void loadSwitchTurnsReportsOnAndOffAndTheMenuFollows();
    void scannerTextsReachTheLog();
    void watchdogSpeaksAtTheSixteenthTick();
    void touchCanvasKeepsEarlierStrokes();
    void grabs_data();
    void grabs();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<SimBoardLink> m_board;
    // Each peer is declared before the worker that uses its terminal. Members are destroyed in
    // reverse order, so the terminal outlives the worker.
    readertest::PtyPeer m_scannerPeer;
    std::unique_ptr<ScanGunThread> m_scanner;
    readertest::PtyPeer m_printerPeer;
    std::unique_ptr<readertest::RunningPrinter> m_printer;
    std::unique_ptr<DebugerWidget> m_menu;
    // Texts of the message boxes raised since init, in order, collected by the answer hook.
    QStringList m_messages;
};

void MachineDebugTest::initTestCase()
{
    // Makes conversions to and from local 8-bit text, such as qPrintable in the failure messages,
    // independent of the machine's locale.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    // Each box is recorded and answered with 1, so a case can raise one without anybody there to
    // press a button. The hook holds `this` and has to be taken out before the test object goes.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_messages << box.text();
        return 1;
    });
    m_board = std::make_unique<SimBoardLink>();
    QVERIFY(m_scannerPeer.isValid() && m_printerPeer.isValid());
    // The overrides must stand before initCom and init_PrintSerial run, because those calls open
    // the ports.
    platform::setSerialPortOverride(kScanGunPort, m_scannerPeer.slavePath());
    platform::setSerialPortOverride(kPrinterPortNumber, m_printerPeer.slavePath());
    m_scanner = std::make_unique<ScanGunThread>();
    QCOMPARE(m_scanner->initCom(), 0);
    m_scanner->setPassWaitMs(200);
    g_pScanGunThread = m_scanner.get();
    m_printer = std::make_unique<readertest::RunningPrinter>();
    QVERIFY(m_printer->worker.init_PrintSerial());
    // Reads off anything sent while the port was opened. The print case expects its page to begin
    // at the very first byte it receives.
    m_printerPeer.takeUntilQuiet();
    g_pPrintThread = &m_printer->worker;

    // The menu creates the screen at the first press and wires it to the workers.
    g_DataEngine.g_accessLevel = 2;
    m_menu = std::make_unique<DebugerWidget>();
    m_menu->button(QStringLiteral("pushButton_machinedebug"))->click();
    QVERIFY(g_pMachineDebug);
    QVERIFY(g_pMachineDebug->isVisible());
    QVERIFY(g_DataEngine.data_bShowScanText);
}

// The press is needed for each case and not just once: the load-switch case, for one, leaves the
// screen closed. Messages are cleared after it, so a box raised by opening the screen would not
// count for the case.
void MachineDebugTest::init()
{
    // Every case starts on the screen as the menu shows it.
    m_menu->button(QStringLiteral("pushButton_machinedebug"))->click();
    m_messages.clear();
    g_pMachineDebug->button(QStringLiteral("pushButton_clear"))->click();
    QVERIFY(g_pMachineDebug->log()->toPlainText().isEmpty());
}

void MachineDebugTest::cleanupTestCase()
{
    // The global pointers are set to null before their objects are destroyed, so nothing can reach
    // a dead worker through them. The database is closed before the test root is released.
    g_pPrintThread = nullptr;
    m_printer.reset();
    g_pScanGunThread = nullptr;
    m_scanner.reset();
    platform::clearSerialPortOverrides();
    m_board.reset();
    m_menu.reset();
    MessageBoxDlg::setAnswerHook({});
    SqlOperation::closeDatabase();
    m_root.reset();
}

void MachineDebugTest::cardWriteSendsTheTestRecordAndReadsItBack()
{
    const QDateTime before = QDateTime::currentDateTime();
    g_pMachineDebug->button(QStringLiteral("pushButton_idcard"))->click();
    QStringList expected;
    // The log is compared straight after the click, without waiting: the screen writes its 23
    // lines, IDs 0 to 22, while it posts the frames, whether or not the board has taken them yet.
    for (int id = 0; id < 23; ++id)
        expected << QStringLiteral("烧写ID: %1").arg(id);
    QCOMPARE(logLines(), expected);

    // The board puts the frames back together as it takes them.
    QTRY_COMPARE_WITH_TIMEOUT(m_board->commands(kCmdWriteCard).size(), 23, 20000);
    QVector<int32_t> words;
    // Frames must come in order and without gaps. Before frame n is appended, the list holds 62 *
    // n words, so its size divided by 62 has to equal the frame's ID. Frames 0 to 21 carry 62
    // words and frame 22 the last 2: 22 * 62 + 2 = 1366.
    for (const SimCommand &frame : m_board->commands(kCmdWriteCard)) {
        QCOMPARE(frame.id, words.size() / 62);
        QCOMPARE(frame.words.size(), frame.id < 22 ? 62 : 2);
        words << frame.words;
    }
    QCOMPARE(words.size(), 1366);
    QByteArray record(kCalibrationRecordSize, '\0');
    IINP::GetStructDataFromIINPLong(record.data(), words.constData(), record.size());
    const auto u8 = [&](int offset) { return uint8_t(record[offset]); };
    // Copied with memcpy because a field's offset in the byte array does not promise the alignment
    // a float needs.
    const auto f32 = [&](int offset) {
        float value = 0;
        std::memcpy(&value, record.constData() + offset, sizeof value);
        return value;
    };
    // Puts the value together from its lowest byte up, whatever the byte order of the host: the
    // bytes 01 02 00 00 give 0x0201 = 513. The 16-bit fields below are read the same way, in line.
    const auto u32 = [&](int offset) {
        return uint32_t(u8(offset)) | uint32_t(u8(offset + 1)) << 8 | uint32_t(u8(offset + 2)) << 16 |
               uint32_t(u8(offset + 3)) << 24;
    };
    // The length is given because the expected bytes include zeros, at which a plain C string
    // would end.
    QCOMPARE(record.left(4), QByteArray("QZ\0\0", 4));
    QCOMPARE(f32(8), 100.0f);
    QCOMPARE(f32(16), 1.0f);
    QCOMPARE(u8(91), uint8_t(1));
    // Three text fields of 15 bytes, each with 4 bytes of GBK and 11 zeros behind. They end at
    // 1624 + 45 = 1669, where the next field checked begins.
    QCOMPARE(record.mid(1624, 45), gbk("阴性").leftJustified(15, '\0') + gbk("阴性").leftJustified(15, '\0') +
                                       gbk("阳性").leftJustified(15, '\0'));
    QCOMPARE(record.mid(1669, 60), QByteArray(60, '\0'));
    for (int offset : {1885, 1892, 1932, 1933})
        QCOMPARE(u8(offset), uint8_t(1));
    QCOMPARE(u8(1900) | u8(1901) << 8, 5);
    const QDateTime expiry = unpackDateTime(u32(1952));
    // The record was made at some moment between the click and now, so its expiry is held between
    // two bounds instead of compared with one value. The lower bound has two seconds to spare.
    QVERIFY2(expiry >= before.addYears(2).addSecs(-2) && expiry <= QDateTime::currentDateTime().addYears(2),
             qPrintable(expiry.toString()));
    for (int offset : {1956, 1996, 2196, 2260})
        QCOMPARE(f32(offset), 1.0f);
    QCOMPARE(u8(2320), uint8_t(2));
    QCOMPARE(u8(3696) | u8(3697) << 8, 100);
    QCOMPARE(u8(3698) | u8(3699) << 8, 200);
    QCOMPARE(record.mid(3995, 30), QByteArray("test_idcard").leftJustified(30, '\0'));
    // The sum leaves out the four leading bytes, the twelve zero bytes from 4080 and the sum's own
    // place at 4092. It cannot overflow: 4076 bytes of at most 255 give 1039380.
    uint32_t sum = 0;
    for (int offset = 4; offset <= 4079; ++offset)
        sum += u8(offset);
    QCOMPARE(u32(4092), sum);
    QCOMPARE(record.mid(4080, 12), QByteArray(12, '\0'));

    // Reading the card back: the board link's progress lines, then the verdict.
    emit g_pCanObject->PostMessage(CanObject::kMsgReadCard, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(logLines().contains(QStringLiteral("ID-CARD 读写正常")), 20000);
    // The progress lines come before the verdict, so once the verdict is in the log they can be
    // checked without another wait.
    QVERIFY(logLines().contains(QStringLiteral("读取ID: 0")));
    QVERIFY(logLines().contains(QStringLiteral("读取ID: 22")));
    QCOMPARE(m_messages, QStringList{QStringLiteral("ID-CARD 读写正常")});

    // With the card taken out the board reports none.
    m_board->board.setCalibrationCard(QByteArray());
    emit g_pCanObject->PostMessage(CanObject::kMsgReadCard, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(logLines().contains(QStringLiteral("ID-CARD 读写异常: 未检测到ID卡")), 20000);
    // Still the one box from the good read: a missing card is told in the log alone.
    QCOMPARE(m_messages.size(), 1);
}

void MachineDebugTest::cardWriteStopsWithoutLink()
{
    CanObject *link = g_pCanObject;
    g_pCanObject = nullptr;
    g_pMachineDebug->button(QStringLiteral("pushButton_idcard"))->click();
    // The link is put back before the check, because a failing QCOMPARE returns at once and would
    // leave the later cases without it.
    g_pCanObject = link;
    QCOMPARE(logLines(), QStringList{QStringLiteral(" can发送失败")});
}

// "检测时间: " and the other lines in GBK; the organisation of 13 characters behind 16 - 13 / 2 = 10 spaces.
void MachineDebugTest::printTestPageReachesThePrinter()
{
    g_pMachineDebug->button(QStringLiteral("pushButton_print"))->click();
    QByteArray printed = m_printerPeer.takeUntilQuiet(200, 10000);
    const QByteArray head = QByteArray::fromHex("1D64010A") + gbk(QStringLiteral("检测时间: "));
    QVERIFY2(printed.startsWith(head), printed.toHex(' '));
    // The time of printing cannot be known beforehand, so its 19 characters are cut out, parsed
    // and allowed to be up to a minute off. The text before and after them is compared byte for
    // byte.
    const QDateTime stamp =
        QDateTime::fromString(QString::fromLatin1(printed.mid(head.size(), 19)), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QVERIFY(stamp.isValid());
    QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 60);
    const QByteArray rest =
        "\n" + gbk(QStringLiteral("检测结论: JudgeResult\n检测项目: ItemName\n  \n           检测报告\n")) +
        QByteArray(10, ' ') + "customHosName" + QByteArray(" \n").repeated(5) + QByteArray::fromHex("1D6400");
    // Compared to the end of what was received, so surplus bytes fail too. Hex makes a difference
    // readable in the failure message.
    QCOMPARE(printed.mid(head.size() + 19).toHex(' '), rest.toHex(' '));
    QVERIFY(m_messages.isEmpty());

    // With the port closed nothing is printed, and the screen says so.
    m_printer->worker.closePort();
    g_pMachineDebug->button(QStringLiteral("pushButton_print"))->click();
    QCOMPARE(m_messages, QStringList{printStatusText(PrintStatus::PortNotOpen)});
    QVERIFY(m_printerPeer.takeUntilQuiet(100, 500).isEmpty());
    // Opens the port again for the cases after this one and drains the line, as initTestCase does.
    QVERIFY(m_printer->worker.init_PrintSerial());
    m_printerPeer.takeUntilQuiet();
}

void MachineDebugTest::loadSwitchTurnsReportsOnAndOffAndTheMenuFollows()
{
    KtPushButton *loadSwitch = g_pMachineDebug->button(QStringLiteral("pushButton_loadData"));
    QCOMPARE(loadSwitch->styleSheet(), QString::fromUtf8(MachineDebug::kLoadOffStyle));
    // The board keeps its commands for the whole run, so this case counts from what is already
    // there.
    const int before = m_board->commands(kCmdMotorLoad).size();

    loadSwitch->click();
    QCOMPARE(loadSwitch->styleSheet(), QString::fromUtf8(MachineDebug::kLoadOnStyle));
    QVERIFY(g_DataEngine.data_bMotorLoad);
    // A rebuild of the main window while the screen is up: the new menu takes its return over, and the load
    // button shows there at once.
    m_menu = std::make_unique<DebugerWidget>();
    // The assignment built the new menu before it destroyed the old one, so for a moment both
    // existed. The screen outlives the change, which keeps `loadSwitch` valid, and its exit must
    // now lead to the new menu.
    g_pMachineDebug->button(QStringLiteral("pushButton_exit"))->click();
    QVERIFY(!g_pMachineDebug->isVisible());
    QVERIFY(!g_DataEngine.data_bShowScanText);
    QVERIFY(m_menu->button(QStringLiteral("pushButton_loadData"))->isVisibleTo(m_menu.get()));

    m_menu->button(QStringLiteral("pushButton_machinedebug"))->click();
    QVERIFY(g_pMachineDebug->isVisible());
    loadSwitch->click();
    QCOMPARE(loadSwitch->styleSheet(), QString::fromUtf8(MachineDebug::kLoadOffStyle));
    QVERIFY(!g_DataEngine.data_bMotorLoad);

    g_pMachineDebug->button(QStringLiteral("pushButton_exit"))->click();
    QVERIFY(!m_menu->button(QStringLiteral("pushButton_loadData"))->isVisibleTo(m_menu.get()));

    // Two clicks, two commands: the one at index `before` switches reporting on with 1, the next
    // switches it off with 0. They are waited for because the board takes them later than the
    // clicks.
    QTRY_COMPARE_WITH_TIMEOUT(m_board->commands(kCmdMotorLoad).size(), before + 2, 20000);
    QCOMPARE(m_board->commands(kCmdMotorLoad).value(before).words.value(0), 1);
    QCOMPARE(m_board->commands(kCmdMotorLoad).value(before + 1).words.value(0), 0);
}

// The scanner's thread hands each raw text over and waits until it is in the log.
void MachineDebugTest::scannerTextsReachTheLog()
{
    QVERIFY(m_scannerPeer.send("S42\r\n"));
    // readData needs a thread of its own: it waits for the log, which this thread fills from its
    // event loop, so a direct call would block both.
    std::future<void> pass = std::async(std::launch::async, [this] { m_scanner->readData(); });
    QTRY_VERIFY_WITH_TIMEOUT(logLines().contains(QStringLiteral("S42")), 20000);
    // The future is polled with a zero wait so that the event loop keeps turning. Blocking on it
    // here could hold up the very delivery it waits for.
    QTRY_VERIFY_WITH_TIMEOUT(pass.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 20000);
}

void MachineDebugTest::watchdogSpeaksAtTheSixteenthTick()
{
    // With no answer awaited, a tick just sets the counter back to 0.
    g_respondTicks = 7;
    g_pMachineDebug->onTimer();
    QCOMPARE(g_respondTicks, 0);

    g_pMachineDebug->setWaitRespond(true);
    // Gives one tick fewer than the limit, so there must be no message yet; the next call reaches
    // the limit. After the message the waiting is over: one more tick adds no second box and
    // leaves the counter at 0.
    for (int tick = 1; tick < MachineDebug::kRespondTimeoutTicks; ++tick)
        g_pMachineDebug->onTimer();
    QVERIFY(m_messages.isEmpty());
    g_pMachineDebug->onTimer();
    QCOMPARE(m_messages, QStringList{QStringLiteral("与机芯通讯异常，请检查仪器!")});
    g_pMachineDebug->onTimer();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(g_respondTicks, 0);
}

void MachineDebugTest::touchCanvasKeepsEarlierStrokes()
{
    g_pMachineDebug->button(QStringLiteral("pushButton_touchscreen"))->click();
    touchlag *canvas = g_pTouchlag;
    QVERIFY(canvas);
    QVERIFY(QTest::qWaitForWindowExposed(g_pMachineDebug));
    // sendEvent delivers at once and does not take the event over, so events on the stack will do.
    // repaint paints immediately, not at a later turn of the event loop, so the drawing can be
    // checked right after the stroke.
    auto stroke = [canvas](QPoint from, QPoint to) {
        QMouseEvent press = mouseEvent(QEvent::MouseButtonPress, from);
        QApplication::sendEvent(canvas, &press);
        QMouseEvent move = mouseEvent(QEvent::MouseMove, to);
        QApplication::sendEvent(canvas, &move);
        canvas->repaint();
    };
    // A pixel counts as drawn on when it is no longer white. The points checked lie halfway along
    // the strokes, away from their ends.
    const auto inked = [canvas](QPoint at) { return canvas->drawing().toImage().pixelColor(at) != Qt::white; };

    stroke({100, 100}, {300, 100});
    QVERIFY(inked({200, 100}));
    QVERIFY(!inked({200, 300}));
    canvas->findChild<KtPushButton *>(QStringLiteral("pushButton"))->click();
    QVERIFY(!canvas->isVisible());

    g_pMachineDebug->button(QStringLiteral("pushButton_touchscreen"))->click();
    // The second press shows the same canvas again instead of a new one, so the first stroke must
    // still be there beside the second.
    QCOMPARE(g_pTouchlag, canvas);
    stroke({100, 300}, {300, 300});
    QVERIFY(inked({200, 300}));
    QVERIFY(inked({200, 100}));
    saveScreenGrab(*g_pMachineDebug, QStringLiteral("touch-canvas"));
    canvas->close();
}

void MachineDebugTest::grabs_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void MachineDebugTest::grabs()
{
    QFETCH(bool, english);
    // A source text missing from this table yields a null string, and Qt then shows the Chinese
    // source. Each caption whose English width is to be checked therefore needs an entry.
    readertest::EnglishTexts translator({{QStringLiteral("ID卡模块"), QStringLiteral("ID card")},
                                         {QStringLiteral("打印模块"), QStringLiteral("Printer")},
                                         {QStringLiteral("温控模块"), QStringLiteral("Temp. ctrl")},
                                         {QStringLiteral("触摸"), QStringLiteral("Touch")},
                                         {QStringLiteral("读身份证信息"), QStringLiteral("Read ID")},
                                         {QStringLiteral("负载检测"), QStringLiteral("Load test")},
                                         {QStringLiteral("清空"), QStringLiteral("Clear")},
                                         {QStringLiteral("退出"), QStringLiteral("Exit")}});
    const readertest::ScopedTranslator scoped(translator, english);
    // Built after the translator is installed, so texts looked up during construction come out in
    // the chosen language. It is destroyed first, while the translator is still in place.
    MachineDebug screen;
    screen.resize(800, 600);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.updateTextInfo(QStringLiteral("烧写ID: 0"));
    screen.updateTextInfo(QStringLiteral("读取ID: 0"));
    saveScreenGrab(screen, english ? QStringLiteral("machine-debug-en") : QStringLiteral("machine-debug-zh"));
    const QStringList cut = readertest::textsThatDoNotFit(screen);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(", "))));
}

READER_TEST_MAIN(MachineDebugTest)
#include "tst_machinedebug.moc"
