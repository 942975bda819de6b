#include "testroot.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "hostframes.h"
#include "hostlink/comobject.h"
#include "hostlink/updatehelper.h"
#include "linkthreads.h"
#include "logcapture.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"
#include "platform/serialportmap.h"
#include "platform/threadhandover.h"
#include "ptypeer.h"
#include "romupdatepackets.h"
#include "testfiles.h"
#include "updatepackage.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// The host PC's side of a program update, scripted over a pseudo-terminal: the reader's requests are
// collected and each is answered (or not) as the test says.
namespace {

using Request = QPair<int, int>; // type, value
using Requests = QVector<Request>;
// The answer to the n-th request (counting from 0) and to its type and value; empty sends nothing.
using HostScript = std::function<QByteArray(int n, int type, int value)>;

constexpr int kFrame = ComObject::kRomFrameBytes;
constexpr int kSettleMs = 100;
constexpr int kPollMs = 2; // a request is repeated after about half a second without a packet
// Where the host answers every request it is asked, a request is repeated only after about 2.5 s without a packet: a
// loaded machine can hold the host's answer up for more than half a second, and the repeat would be counted.
constexpr int kAnsweredPollMs = 10;

QString rooted(const char *path)
{
    return platform::resolvePath(QString::fromLatin1(path));
}

using readertest::romAnswerPacket;
using readertest::romByteSum;

QByteArray dataPacket(const QByteArray &package, int frame)
{
    return romAnswerPacket(2, frame, package.mid(frame * kFrame, kFrame));
}

QByteArray spoilt(QByteArray packet)
{
    packet[100] = char(packet[100] ^ 0x01);
    return packet;
}

int lastFrameOf(const QByteArray &package)
{
    return (package.size() - 1) / kFrame;
}

// The speed the reader's end of the pseudo-terminal is set to (the master reports its slave's settings).
speed_t portSpeed(int master)
{
    termios settings{};
    return ::tcgetattr(master, &settings) == 0 ? cfgetospeed(&settings) : speed_t(0);
}

} // namespace

Q_DECLARE_METATYPE(Requests)

class HostUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void packageIsPulledFrameByFrameAndInstalled();
    void installationOutcomeIsReported_data();
    void installationOutcomeIsReported();
    void exchangeFailuresEndTheUpdate_data();
    void exchangeFailuresEndTheUpdate();
    void updateIsRefusedOverTcp();

private:
    // Sends command 12, checks the reader's answer and serves the requests by the script until the reader
    // asked for nothing more: it sent request 6, or it went back to the normal rate.
    Requests runUpdate(const HostScript &script);
    void readRequests(QByteArray &pending, Requests &requests, const HostScript &script, int waitMs);
    // The link answers a ping again: the update is over and frames reach the handler.
    void verifyLinkAnswersPing();
    // No package was handed over and no restart asked for.
    void verifyNothingInstalled();
    // The update's poll step, set in the link's thread, which reads it there.
    void setLinkPacing(int pollMs);

    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<readertest::PtyPeer> m_peer;
    std::unique_ptr<ComObject> m_link;
    std::unique_ptr<readertest::LinkThreads> m_linkThreads;
};

void HostUpdateTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    platform::CommandRunner::setRecordOnly(true);
    platform::CommandRunner::clearRecordedCalls();
    g_DataEngine.g_accessLevel = 0;
    m_peer = std::make_unique<readertest::PtyPeer>();
    QVERIFY(m_peer->isValid());
    platform::setSerialPortOverride(ComObject::kHostPort, m_peer->slavePath());
    m_link = std::make_unique<ComObject>();
    m_link->setUpdatePacing(kSettleMs, kPollMs);
    m_link->setTransport(ComObject::Transport::Serial);
    QVERIFY(m_link->initCom());
    m_linkThreads =
        std::make_unique<readertest::LinkThreads>(m_link.get(), &ComObject::onTimer, int(ComObject::kPollMs));
}

void HostUpdateTest::cleanup()
{
    m_linkThreads.reset();
    m_link.reset();
    m_peer.reset();
    platform::clearSerialPortOverrides();
    m_root.reset();
}

Requests HostUpdateTest::runUpdate(const HostScript &script)
{
    Requests requests;
    if (!m_peer->send(readertest::hostFrame(ComObject::kHostUpdate, 0, {}))) {
        qWarning("the host could not send command 12");
        return requests;
    }
    const readertest::HostFrames answer = readertest::decodeHostFrames(m_peer->take(8, 15000));
    if (answer.size() != 1 || answer[0].cmd != ComObject::kHostUpdate || !answer[0].words.isEmpty()) {
        qWarning("the reader did not answer command 12");
        return requests;
    }

    QByteArray pending;
    bool sawUpdateRate = false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        readRequests(pending, requests, script, 50);
        if (!requests.isEmpty() && requests.last().first == ComObject::kRomInstallResult)
            break;
        const speed_t speed = portSpeed(m_peer->master());
        sawUpdateRate = sawUpdateRate || speed == B460800;
        if (sawUpdateRate && speed == B115200)
            break;
    }
    // Whatever the reader sent before it changed the rate or after its last request.
    readRequests(pending, requests, script, 300);
    if (!pending.isEmpty())
        qWarning("%d stray bytes from the reader", int(pending.size()));
    return requests;
}

void HostUpdateTest::readRequests(QByteArray &pending, Requests &requests, const HostScript &script, int waitMs)
{
    pending += m_peer->takeUntilQuiet(waitMs, waitMs);
    while (pending.size() >= ComObject::kRomRequestBytes) {
        const QByteArray request = pending.left(ComObject::kRomRequestBytes);
        pending.remove(0, ComObject::kRomRequestBytes);
        QCOMPARE(uint8_t(request[0]), uint8_t(0xAA));
        QCOMPARE(uint8_t(request[1]), uint8_t(0x55));
        QCOMPARE(request.mid(6, 2), QByteArray(2, '\0'));
        QCOMPARE(uint8_t(request[ComObject::kRomRequestBytes - 1]),
                 romByteSum(request, ComObject::kRomRequestBytes - 1));
        const int type = uint8_t(request[2]);
        const int value = int16_t(uint16_t(uint8_t(request[4]) | (uint8_t(request[5]) << 8)));
        const int n = requests.size();
        requests << Request(type, value);
        const QByteArray answer = script(n, type, value);
        if (!answer.isEmpty())
            QVERIFY(readertest::writeAllTo(m_peer->master(), answer));
    }
}

void HostUpdateTest::verifyLinkAnswersPing()
{
    QVERIFY(m_peer->send(readertest::hostFrame(ComObject::kHostPing, 0, {})));
    const readertest::HostFrames got = readertest::decodeHostFrames(m_peer->takeUntilQuiet(300, 10000));
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].cmd, int(ComObject::kHostPing));
}

void HostUpdateTest::verifyNothingInstalled()
{
    QVERIFY(!QFile::exists(rooted(updatehelper::kInstalledPackage)));
    QVERIFY(!platform::CommandRunner::recordedCalls().contains(QStringLiteral("reboot")));
    QCOMPARE(readSettingInt(QString::fromLatin1(settingskeys::kInitUpdateFirstBoot), 0), 0);
}

void HostUpdateTest::setLinkPacing(int pollMs)
{
    ComObject *const link = m_link.get();
    QVERIFY(platform::runInThreadOf(link, [link, pollMs] { link->setUpdatePacing(kSettleMs, pollMs); }));
}

void HostUpdateTest::packageIsPulledFrameByFrameAndInstalled()
{
    const QByteArray package =
        readertest::makeUpdatePackage(rooted("/tmp/host/qzpack"), QStringLiteral("229"), {}, 45000);
    QCOMPARE(lastFrameOf(package), 2);
    // A stale package of an earlier update is replaced, not written over.
    QVERIFY(readertest::writeFileBytes(rooted(updatehelper::kPackagePath), QByteArray(3 * kFrame, 'x')));
    setLinkPacing(kAnsweredPollMs);

    // The first copy of frame 0 is spoilt (asked again after a wait); frame 1 is first answered with frame 0
    // again (asked again at once).
    const Requests requests = runUpdate([&](int n, int type, int value) -> QByteArray {
        switch (n) {
        case 0:
            return romAnswerPacket(1, lastFrameOf(package));
        case 1:
            return spoilt(dataPacket(package, 0));
        case 3:
            return dataPacket(package, 0);
        default:
            return type == 2 ? dataPacket(package, value) : QByteArray();
        }
    });

    QCOMPARE(requests, Requests({{1, 0}, {2, 0}, {2, 0}, {2, 1}, {2, 1}, {2, 2}, {3, 0}, {6, 0}}));
    QCOMPARE(readertest::fileBytes(rooted(updatehelper::kInstalledPackage)), package);
    QVERIFY(!QFile::exists(rooted(updatehelper::kPackagePath)));
    QVERIFY(QFile::exists(readertest::updateRanMarker()));
    QCOMPARE(readSettingInt(QString::fromLatin1(settingskeys::kInitUpdateFirstBoot), 0), 1);
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("reboot")});
    // The restart is due: the link stays at the update rate.
    QCOMPARE(portSpeed(m_peer->master()), speed_t(B460800));
}

void HostUpdateTest::installationOutcomeIsReported_data()
{
    QTest::addColumn<QString>("selfTestAnswer");
    QTest::addColumn<QStringList>("extraMembers");
    QTest::addColumn<QString>("signature"); // none (no key set), valid, other key
    QTest::addColumn<int>("result");

    QTest::newRow("self-test fails") << "228" << QStringList() << "none" << int(updatehelper::kCheckFailed);
    QTest::newRow("member outside its folder")
        << "229" << QStringList{"../outside.txt"} << "none" << int(updatehelper::kCheckFailed);
    QTest::newRow("signed by another key") << "229" << QStringList() << "other key" << int(updatehelper::kCheckFailed);
    QTest::newRow("signed by the configured key") << "229" << QStringList() << "valid" << int(updatehelper::kInstalled);
}

void HostUpdateTest::installationOutcomeIsReported()
{
    QFETCH(QString, selfTestAnswer);
    QFETCH(QStringList, extraMembers);
    QFETCH(QString, signature);
    QFETCH(int, result);

    const QByteArray package = readertest::makeUpdatePackage(rooted("/tmp/host/qzpack"), selfTestAnswer, extraMembers);
    QCOMPARE(lastFrameOf(package), 0);
    if (signature != QLatin1String("none")) {
        const readertest::UpdateKeyPair keys;
        writeSettingString(QString::fromLatin1(settingskeys::kUpdatePublicKey), QString::fromLatin1(keys.publicPem()));
        const QByteArray signed_ =
            signature == QLatin1String("valid") ? keys.sign(package) : readertest::UpdateKeyPair().sign(package);
        QVERIFY(readertest::writeFileBytes(
            rooted(updatehelper::kPackagePath) + QLatin1String(updatehelper::kSignatureSuffix), signed_));
    }

    setLinkPacing(kAnsweredPollMs);
    const Requests requests = runUpdate([&](int, int type, int value) -> QByteArray {
        if (type == 1)
            return romAnswerPacket(1, 0);
        return type == 2 ? dataPacket(package, value) : QByteArray();
    });

    QCOMPARE(requests, Requests({{1, 0}, {2, 0}, {3, 0}, {6, result}}));
    if (result == updatehelper::kInstalled) {
        QCOMPARE(readertest::fileBytes(rooted(updatehelper::kInstalledPackage)), package);
        QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("reboot")});
        return;
    }
    verifyNothingInstalled();
    // A refused package ran only when its paths and origin were sound.
    QCOMPARE(QFile::exists(readertest::updateRanMarker()), extraMembers.isEmpty() && signature == "none");
    QTRY_COMPARE(portSpeed(m_peer->master()), speed_t(B115200));
    verifyLinkAnswersPing();
}

void HostUpdateTest::exchangeFailuresEndTheUpdate_data()
{
    QTest::addColumn<QVector<QByteArray>>("answers"); // the answer to each request in turn
    QTest::addColumn<bool>("packageFolderIsAFile");
    QTest::addColumn<Requests>("expected");
    QTest::addColumn<QString>("logged");

    const QByteArray frame0 = romAnswerPacket(2, 0, QByteArray(100, 'p'));
    QTest::newRow("host cancels") << QVector<QByteArray>{romAnswerPacket(3, 0)} << false << Requests{{1, 0}}
                                  << "ROMUPDATE";
    QTest::newRow("unknown packet type") << QVector<QByteArray>{romAnswerPacket(9, 0)} << false << Requests{{1, 0}}
                                         << "Unknow frame";
    QTest::newRow("frame beyond 30 MiB") << QVector<QByteArray>{romAnswerPacket(1, 1535),
                                                                romAnswerPacket(2, 1535, QByteArray(1, 'p'))}
                                         << false << Requests{{1, 0}, {2, 0}, {4, 1}} << "error: frameID";
    // Index 1535 with no bytes is inside the limit; it is not the frame due, which is asked for again.
    QTest::newRow("empty last frame within the limit")
        << QVector<QByteArray>{romAnswerPacket(1, 1535), romAnswerPacket(2, 1535, QByteArray()), romAnswerPacket(3, 0)}
        << false << Requests{{1, 0}, {2, 0}, {2, 0}} << "ROMUPDATE";
    QTest::newRow("byte count above a frame")
        << QVector<QByteArray>{romAnswerPacket(1, 2), romAnswerPacket(2, 0, QByteArray(), kFrame + 1),
                               romAnswerPacket(3, 0)}
        << false << Requests{{1, 0}, {2, 0}, {2, 0}} << "check error";
    QTest::newRow("package file cannot be written") << QVector<QByteArray>{romAnswerPacket(1, 0), frame0} << true
                                                    << Requests{{1, 0}, {2, 0}, {4, 2}} << "write_raw_rom fail";
    // The first size request after start-up already counts as a repetition.
    QTest::newRow("host never answers") << QVector<QByteArray>{} << false << Requests(5, Request(1, 0))
                                        << "request ROMSIZE out of time";
    QTest::newRow("frame never arrives") << QVector<QByteArray>{romAnswerPacket(1, 2)} << false
                                         << (Requests{{1, 0}} + Requests(7, Request(2, 0)))
                                         << "request ROMDATA out of time";
}

void HostUpdateTest::exchangeFailuresEndTheUpdate()
{
    QFETCH(QVector<QByteArray>, answers);
    QFETCH(bool, packageFolderIsAFile);
    QFETCH(Requests, expected);
    QFETCH(QString, logged);
    if (packageFolderIsAFile) {
        const QString folder = QFileInfo(rooted(updatehelper::kPackagePath)).path();
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(readertest::writeFileBytes(folder, "not a folder"));
    }

    readertest::LogCapture log;
    const Requests requests =
        runUpdate([&](int n, int, int) { return n < answers.size() ? answers[n] : QByteArray(); });

    QCOMPARE(requests, expected);
    QVERIFY2(log.text().contains(logged), qPrintable(log.text().right(2000)));
    verifyNothingInstalled();
    QVERIFY(!QFile::exists(readertest::updateRanMarker()));
    // Back to the rate the host program starts with.
    QCOMPARE(portSpeed(m_peer->master()), speed_t(B115200));
    verifyLinkAnswersPing();
}

// Answer packets arrive only through the UART poll, so over TCP the update is not started (and the UART,
// which may belong to the LIS link then, is left alone).
void HostUpdateTest::updateIsRefusedOverTcp()
{
    m_link->setTransport(ComObject::Transport::Network);
    readertest::LogCapture log;
    QVERIFY(m_peer->send(readertest::hostFrame(ComObject::kHostUpdate, 0, {})));
    QTRY_VERIFY(log.warnings().contains(QStringLiteral("program update needs the serial host link")));
    QVERIFY(m_peer->takeUntilQuiet(300).isEmpty());
    QCOMPARE(portSpeed(m_peer->master()), speed_t(B115200));
}

READER_CORE_TEST_MAIN(HostUpdateTest)
#include "tst_hostupdate.moc"
