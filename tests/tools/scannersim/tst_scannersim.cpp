#include "testroot.h"

#include "peripherals/scangunthread.h"
#include "platform/serialportmap.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kWaitMs = 20000;

} // namespace

// The scanner-sim program of the desktop run, as scripts/start starts it, with the reader's scanner worker on
// the port it serves: what is typed into its socket is scanned.
class ScannerSimTest : public QObject
{
    Q_OBJECT

private slots:
    void linesTypedIntoTheSocketAreScanned();
};

void ScannerSimTest::linesTypedIntoTheSocketAreScanned()
{
    readertest::TestRoot root;
    const QString link = root.file(QStringLiteral("/scanner"));
    const QString socketPath = root.file(QStringLiteral("/scanner.sock"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(SCANNER_SIM_PROGRAM),
                  {QStringLiteral("--link"), link, QStringLiteral("--control"), socketPath});
    QVERIFY(program.waitForStarted(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(link) && QFile::exists(socketPath), kWaitMs);

    platform::setSerialPortOverride(kScanGunPort, link);
    ScanGunThread scanner;
    QCOMPARE(scanner.initCom(), 0);
    scanner.setPassWaitMs(20);
    QSignalSpy samples(&scanner, &ScanGunThread::scangunInput);

    QLocalSocket control;
    control.connectToServer(socketPath);
    QVERIFY(control.waitForConnected(kWaitMs));
    const QByteArray typed = QStringLiteral("S-0042\n样本-7\n  \n").toUtf8();
    QCOMPARE(control.write(typed), qint64(typed.size()));
    QByteArray answers;
    const QDeadlineTimer deadline(kWaitMs);
    while (answers.count('\n') < 3 && !deadline.hasExpired()) {
        control.waitForReadyRead(50);
        answers += control.readAll();
    }
    QCOMPARE(answers, QByteArray("ok\nok\nerror: nothing to scan\n"));

    const QDeadlineTimer scanned(kWaitMs);
    while (samples.count() < 2 && !scanned.hasExpired())
        scanner.readData();
    QCOMPARE(samples.count(), 2);
    QCOMPARE(samples.at(0).at(0).toString(), QStringLiteral("S-0042"));
    QCOMPARE(samples.at(1).at(0).toString(), QString::fromUtf8("样本-7"));

    platform::clearSerialPortOverrides();
    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFile::exists(link));
}

READER_CORE_TEST_MAIN(ScannerSimTest)
#include "tst_scannersim.moc"
