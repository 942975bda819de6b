#include "guitest.h"
#include "logcapture.h"
#include "ptypeer.h"
#include "runningprinter.h"

#include "core/globals.h"
#include "platform/serialportmap.h"
#include "printing/printthread.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

using readertest::PtyPeer;
using readertest::RunningPrinter;

namespace {

constexpr int32_t kAlbanian = 13; // own page (1250) for the report start and verification, 1252 at report end

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Everything the printer has already been sent, without waiting for more.
QByteArray readNow(int master)
{
    QByteArray got;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master, buf, sizeof(buf));
        if (n <= 0)
            break;
        got.append(buf, int(n));
    }
    return got;
}

const QByteArray kReportOpeningAlbanian = hex("1D6401 1B40 1B3806 0A");
const QByteArray kReportClosingAlbanian = hex("1B40 1B3802 0A0A0A0A0A 1D6400");
const QByteArray kVerificationOpeningAlbanian = hex("1D6401 1B40 1B3806");
const QByteArray kVerificationClosingAlbanian = hex("1B40 1B3806 0A0A0A0A0A 1D6400");

} // namespace

class PrintThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void portSetUpSelectsCodePageOfLanguage_data();
    void portSetUpSelectsCodePageOfLanguage();
    void failedPortSetUpMakesEveryPostFailVisibly();
    void blockingPostReturnsOnlyAfterPrintoutIsWritten();
    void postsPrintOneAfterAnotherInOrder();
    void anyNonZeroMessagePrintsVerificationReport_data();
    void anyNonZeroMessagePrintsVerificationReport();
    void printerThatStopsTakingBytesIsReported();
    void postWithoutRunningThreadPrintsInCaller();
    void lineGoesOutInCurrentPageWithLineFeed_data();
    void lineGoesOutInCurrentPageWithLineFeed();
    void lineWithoutSelectedPageSendsNothing();

private:
    bool openPrinter(PrintThread &printer);

    PtyPeer *m_peer = nullptr;
};

void PrintThreadTest::init()
{
    m_peer = new PtyPeer;
    QVERIFY(m_peer->isValid());
    platform::setSerialPortOverride(kPrinterPortNumber, m_peer->slavePath());
    g_printerCodePage.store(kCodePageNone);
    g_Language = kLanguageEnglish;
}

void PrintThreadTest::cleanup()
{
    platform::clearSerialPortOverrides();
    delete m_peer;
    m_peer = nullptr;
}

// Opens the printer port and drops the set-up bytes, so a test sees only what it provokes.
bool PrintThreadTest::openPrinter(PrintThread &printer)
{
    if (!printer.init_PrintSerial())
        return false;
    m_peer->takeUntilQuiet();
    return true;
}

void PrintThreadTest::portSetUpSelectsCodePageOfLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("page");

    QTest::newRow("English") << int(kLanguageEnglish) << hex("1D6401 1B3802 1D6400") << int(kCodePageWin1252);
    QTest::newRow("Russian") << 4 << hex("1D6401 1B3807 1D6400") << int(kCodePageCp866);
    QTest::newRow("Portuguese") << 6 << hex("1D6401 1B3804 1D6400") << int(kCodePageCp860);
    QTest::newRow("Turkish") << 8 << hex("1D6401 1B3805 1D6400") << int(kCodePageWin1254);
    QTest::newRow("Polish") << 9 << hex("1D6401 1B3806 1D6400") << int(kCodePageWin1250);
    QTest::newRow("Greek") << 10 << hex("1D6401 1B380B 1D6400") << int(kCodePageWin1253);
    QTest::newRow("Arabic") << 12 << hex("1D6401 1B380C 1D6400") << int(kCodePageWin1256);
    QTest::newRow("Ukrainian") << 14 << hex("1D6401 1B380A 1D6400") << int(kCodePageWin1251);
    QTest::newRow("Lithuanian") << 15 << hex("1D6401 1D6400") << int(kCodePageWin1252Alt);
    QTest::newRow("Estonian") << 16 << hex("1D6401 1D6400") << int(kCodePageWin1252Alt);
    QTest::newRow("unknown language") << 99 << hex("1D6401 1B3802 1D6400") << int(kCodePageWin1252);
}

void PrintThreadTest::portSetUpSelectsCodePageOfLanguage()
{
    QFETCH(int, language);
    QFETCH(QByteArray, bytes);
    QFETCH(int, page);
    g_Language = language;
    PrintThread printer;
    QVERIFY(printer.init_PrintSerial());
    QCOMPARE(m_peer->takeUntilQuiet().toHex(' '), bytes.toHex(' '));
    QCOMPARE(g_printerCodePage.load(), page);
    printer.closePort();
}

void PrintThreadTest::failedPortSetUpMakesEveryPostFailVisibly()
{
    readertest::TestRoot root;
    platform::setSerialPortOverride(kPrinterPortNumber, root.file("/dev/no-printer"));
    RunningPrinter printer;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot open port"));
    QTest::ignoreMessage(QtWarningMsg, "Error: printThread Opening Com Port false");
    QVERIFY(!printer.worker.init_PrintSerial());
    QCOMPARE(g_printerCodePage.load(), int(kCodePageNone));

    // The worker's thread says why; the blocking post returns after it has.
    readertest::LogCapture log;
    const PrintStatus status = printer.worker.postThreadMessage(kPrintTestReport);
    QCOMPARE(status, PrintStatus::PortNotOpen);
    QVERIFY(!printStatusText(status).isEmpty());
    QCOMPARE(printer.worker.postThreadMessage(kPrintVerificationReport), PrintStatus::PortNotOpen);
    QCOMPARE(g_printerCodePage.load(), int(kCodePageNone));
    QCOMPARE(log.warnings(), QStringLiteral("printer: port 5 is not open, printout 0 not printed\n"
                                            "printer: port 5 is not open, printout 1 not printed"));
}

// The post has to travel through the worker's own event queue: while that queue is held, the poster waits.
void PrintThreadTest::blockingPostReturnsOnlyAfterPrintoutIsWritten()
{
    g_Language = kAlbanian;
    RunningPrinter printer;
    QVERIFY(openPrinter(printer.worker));

    QSemaphore gate;
    std::atomic<bool> released{false};
    QMetaObject::invokeMethod(&printer.worker, [&gate] { gate.acquire(); }, Qt::QueuedConnection);
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        released = true;
        gate.release();
    });
    const PrintStatus status = printer.worker.postThreadMessage(kPrintTestReport);
    const bool waitedForWorker = released;
    const QByteArray printed = readNow(m_peer->master());
    opener.join();

    QVERIFY(waitedForWorker);
    QCOMPARE(status, PrintStatus::Printed);
    QVERIFY(printStatusText(status).isEmpty());
    QVERIFY2(printed.startsWith(kReportOpeningAlbanian), printed.toHex(' '));
    QVERIFY2(printed.endsWith(kReportClosingAlbanian), printed.toHex(' '));
    QCOMPARE(g_printerCodePage.load(), int(kCodePageWin1252));
}

void PrintThreadTest::postsPrintOneAfterAnotherInOrder()
{
    g_Language = kAlbanian;
    RunningPrinter printer;
    QVERIFY(openPrinter(printer.worker));

    QCOMPARE(printer.worker.postThreadMessage(kPrintTestReport), PrintStatus::Printed);
    const QByteArray report = readNow(m_peer->master());
    QCOMPARE(printer.worker.postThreadMessage(kPrintVerificationReport), PrintStatus::Printed);
    const QByteArray verification = readNow(m_peer->master());

    QVERIFY2(report.startsWith(kReportOpeningAlbanian), report.toHex(' '));
    QVERIFY2(report.endsWith(kReportClosingAlbanian), report.toHex(' '));
    QCOMPARE(report.count(hex("1D6400")), 1);
    QVERIFY2(verification.startsWith(kVerificationOpeningAlbanian), verification.toHex(' '));
    QVERIFY2(verification.endsWith(kVerificationClosingAlbanian), verification.toHex(' '));
    QCOMPARE(g_printerCodePage.load(), int(kCodePageWin1250));
    QVERIFY(m_peer->takeUntilQuiet(50).isEmpty());
}

void PrintThreadTest::anyNonZeroMessagePrintsVerificationReport_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("1") << 1;
    QTest::newRow("7") << 7;
    QTest::newRow("-3") << -3;
}

void PrintThreadTest::anyNonZeroMessagePrintsVerificationReport()
{
    QFETCH(int, message);
    g_Language = kAlbanian;
    RunningPrinter printer;
    QVERIFY(openPrinter(printer.worker));

    QCOMPARE(printer.worker.postThreadMessage(message), PrintStatus::Printed);
    const QByteArray printed = readNow(m_peer->master());
    QVERIFY2(printed.startsWith(kVerificationOpeningAlbanian), printed.toHex(' '));
    QVERIFY2(printed.endsWith(kVerificationClosingAlbanian), printed.toHex(' '));
}

void PrintThreadTest::printerThatStopsTakingBytesIsReported()
{
    RunningPrinter printer;
    QVERIFY(printer.worker.init_PrintSerial());
    m_peer->hangUp();

    readertest::LogCapture log;
    const PrintStatus status = printer.worker.postThreadMessage(kPrintTestReport);
    QCOMPARE(status, PrintStatus::Incomplete);
    QVERIFY(!printStatusText(status).isEmpty());
    QVERIFY2(log.warnings().contains(QStringLiteral("printer: the port did not take printout 0 whole")),
             qPrintable(log.warnings()));
}

void PrintThreadTest::postWithoutRunningThreadPrintsInCaller()
{
    PrintThread printer;
    QVERIFY(openPrinter(printer));

    QCOMPARE(printer.postThreadMessage(kPrintVerificationReport), PrintStatus::Printed);
    const QByteArray printed = readNow(m_peer->master());
    QVERIFY2(printed.startsWith(hex("1D6401 1B40 1B3802")), printed.toHex(' '));
    QVERIFY2(printed.endsWith(hex("1B40 1B3802 0A0A0A0A0A 1D6400")), printed.toHex(' '));
    printer.closePort();
}

void PrintThreadTest::lineGoesOutInCurrentPageWithLineFeed_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("Russian label") << int(kCodePageCp866) << QString("Тип теста: ") << hex("92A8AF20E2A5E1E2A03A20 0A");
    QTest::newRow("Estonian label") << int(kCodePageWin1252Alt) << QString("Testi tüüp: ")
                                    << hex("546573746920 74FCFC703A20 0A");
    QTest::newRow("empty line") << int(kCodePageWin1252) << QString() << hex("0A");
    QTest::newRow("scanned ESC sequence") << int(kCodePageWin1252)
                                          << QString("ID\x1B@\x1D"
                                                     "d")
                                          << hex("49 44 40 64 0A");
    // A value set apart by isolates, as a right-to-left sentence carries it: the paper gets the value alone.
    const QString isolatedId = QString("ID: ") + QChar(0x2068) + QString("B-2403") + QChar(0x2069);
    QTest::newRow("isolated value, Arabic page")
        << int(kCodePageWin1256) << isolatedId << hex("49443A20 422D32343033 0A");
    QTest::newRow("isolated value, Cyrillic page")
        << int(kCodePageWin1251) << isolatedId << hex("49443A20 422D32343033 0A");
}

void PrintThreadTest::lineGoesOutInCurrentPageWithLineFeed()
{
    QFETCH(int, page);
    QFETCH(QString, line);
    QFETCH(QByteArray, bytes);
    PrintThread printer;
    QVERIFY(openPrinter(printer));
    g_printerCodePage.store(page);

    printer._towhFrenchPrinter(line, 0);
    QCOMPARE(m_peer->takeUntilQuiet().toHex(' '), bytes.toHex(' '));
    printer.closePort();
}

void PrintThreadTest::lineWithoutSelectedPageSendsNothing()
{
    PrintThread printer;
    QVERIFY(openPrinter(printer));
    g_printerCodePage.store(kCodePageNone);

    printer._towhFrenchPrinter(QString("Test report"));
    QVERIFY(m_peer->takeUntilQuiet(100, 300).isEmpty());
    printer.closePort();
}

READER_GUI_TEST_MAIN(PrintThreadTest)
#include "tst_printthread.moc"
