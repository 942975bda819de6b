// The network firmware download against the loopback test cloud, on both roads: the framework's network stack,
// and the module socket through the simulated Wi-Fi module (the framework transport refusing hands every step
// to the hub). The cloud worker runs in a thread of its own without its timer, so the idle resume's seconds are
// the ticks the test gives; the install question at the end is the Tools page's, answered by the message-box
// hook.
#include "basesettings/toolswidget.h"
#include "cloud-sim/cloudsim.h"
#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/uploadslot.h"
#include "hostlink/updatehelper.h"
#include "network/http_pemzo.h"
#include "network/jsonanswer.h"
#include "network/netsleep.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "platform/commandrunner.h"
#include "platform/networkprobe.h"
#include "platform/threadhandover.h"
#include "simulatedwifimodule.h"
#include "testfiles.h"
#include "testroot.h"
#include "updatepackage.h"
#include "widgets/messageboxdlg.h"
#include "widgettest.h"
#include "wifireadloop.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using platform::NetworkProbe;
using readertest::fileBytes;

namespace {

// Longer than the 20000 ms request timeout that init writes, so a request that runs into its
// timeout can still be reported before the test's own wait ends.
constexpr int kDeadlineMs = 60000;
// Payload bytes per chunk. The usual image of kPart * 5 / 2 is 2560 bytes and so travels as chunks
// of 1024, 1024 and 512 bytes.
constexpr int kPart = 1024;
// Module dialogues at half length: an answer a loaded machine gives late is still taken.
constexpr double kSleepScale = 0.5;
// Number of timer calls without a stored chunk after which the worker asks again; each call of
// tick stands for one second.
constexpr int kIdleTicks = 30;

QByteArray image(int size)
{
    QByteArray bytes(size, '\0');
    // The i / 251 term makes the parts differ. With i * 13 alone the pattern would repeat every
    // 256 bytes, so each 1024-byte part would be the same and swapped chunks would go unnoticed.
    // With it, byte 0 is 0 and byte 1024 is 4.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + i / 251) & 0xFF);
    return bytes;
}

QByteArray chunkOf(const QByteArray &whole, int index)
{
    // Builds a chunk as the cloud serves it: the payload followed by the sum of its bytes, four
    // bytes with the highest first. Payload bytes 1 and 2 would be followed by 0, 0, 0, 3. The
    // last part is simply shorter, as mid stops at the end of the image.
    const QByteArray payload = whole.mid(index * kPart, kPart);
    quint32 sum = 0;
    // The cast to quint8 keeps bytes from 0x80 upwards positive; as signed char they would be
    // subtracted from the sum.
    for (char byte : payload)
        sum += quint8(byte);
    return payload + QByteArray(1, char(sum >> 24)) + char(sum >> 16) + char(sum >> 8) + char(sum);
}

QString packFile()
{
    return platform::resolvePath(QString::fromLatin1(updatehelper::kPackagePath));
}

QString setting(const char *key)
{
    return readSettingString(QLatin1String(key));
}

} // namespace

// A test chooses a road with useRoad, runs checkVersion so that the worker knows the offered
// version and its chunk addresses, and then posts the download with startDownload. Progress and
// outcome arrive through the signal spies, while the cloud's request list shows which chunks were
// really fetched. The hub and the cloud serve the whole run; the worker, its thread and the
// simulated module last for one test, and the stored state is read back from the settings and the
// package file.
class FirmwareDownloadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void versionCheck_data();
    void versionCheck();
    void downloadLeavesTheImage_data();
    void downloadLeavesTheImage();
    void chunksComeInNumberOrder();
    void abortEndsSilentlyAndKeepsTheState_data();
    void abortEndsSilentlyAndKeepsTheState();
    void oversizedChunkFailsLikeANetworkError();
    void chunkWaitsForUploadThenIdleResume();
    void installQuestionChecksTheSignature_data();
    void installQuestionChecksTheSignature();

private:
    void useRoad(bool module);
    // Runs a version check and waits for its outcome.
    void checkVersion();
    void startDownload();
    // The chunk indexes (file names) the cloud was asked for, in order.
    QStringList chunkRequests() const;
    void tick();

    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    ServerCommunication *m_hub = nullptr;
    std::unique_ptr<readertest::TestRoot> m_root;
    std::unique_ptr<network::ScopedSleepScale> m_scale;
    std::unique_ptr<readertest::SimulatedWifiModule> m_module;
    // Plain pointers because cleanup has to delete them in a fixed order: the worker after its
    // thread has stopped, then the thread.
    QThread *m_thread = nullptr;
    http_pemzo *m_worker = nullptr;
    std::unique_ptr<QSignalSpy> m_versions;
    std::unique_ptr<QSignalSpy> m_checks;
    std::unique_ptr<QSignalSpy> m_finishes;
    std::unique_ptr<QSignalSpy> m_progress;
    QStringList m_boxes;
};

void FirmwareDownloadTest::initTestCase()
{
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
    m_hub = ServerCommunication::instance();
    m_hub->countTimer()->stop();
    g_pServerCommunication = m_hub;
    // Commands are only noted, not carried out. Without this the accepted install question would
    // run a real reboot on the machine that runs the tests.
    platform::CommandRunner::setRecordOnly(true);
    // Answers each message box with 1, the yes of the install question, and keeps its text, so no
    // box waits for a user and the tests can check which ones appeared and in what order.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_boxes << box.text();
        return 1;
    });
}

void FirmwareDownloadTest::cleanupTestCase()
{
    // The hook captures this object, so it is removed before the object goes away.
    MessageBoxDlg::setAnswerHook(nullptr);
}

void FirmwareDownloadTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    readertest::resetNetworkState();
    m_scale = std::make_unique<network::ScopedSleepScale>(kSleepScale);
    // The hub, unlike the worker, is shared by all tests, so the exchange state, the busy flag and
    // the send source are set back here in case an earlier test left them changed.
    SERVER_WAIT_RES.store(kServerIdle);
    CDataEngine &e = g_DataEngine;
    e.data_wifi = 1;
    e.data_httpURL = m_cloud->testRecordsUrl();
    writeSettingString(QLatin1String(settingskeys::kTopInitPemzoCaFile), m_ca.caCertificate);
    writeSettingInt(QLatin1String(settingskeys::kTopInitPemzoTimeoutMs), 20000);
    e.g_accessLevel = 0;
    e.data_AccessToken = QStringLiteral("token");
    // Known version 0 lets versionCheck see whether the offered id 7 was taken over or not.
    e.data_localVersionNew = 0;
    e.data_downLoadVersion.clear();
    e.data_pemzo_bScreensReady.store(0);
    e.data_RecordID.store(UploadSlot::kIdle);
    e.data_RecordID_qc.store(UploadSlot::kIdle);
    m_hub->m_bVersionBusy.store(false);
    m_hub->setSendSrc(-1);
    // A default offer of three chunks; tests that need another version, size or signature set
    // their own before checking the version.
    m_cloud->setFirmware(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), image(kPart * 5 / 2), kPart);
    m_cloud->clearReceived();
    m_boxes.clear();
    platform::CommandRunner::clearRecordedCalls();

    m_thread = new QThread;
    m_worker = new http_pemzo;
    // This connection is what turns a posted message into a job. Its type is decided at each emit,
    // so a message sent from the test's thread is queued and handled in the worker's thread once
    // the worker has been moved there.
    connect(m_worker, &http_pemzo::PostMessage, m_worker, &http_pemzo::onThreadMessage);
    m_worker->moveToThread(m_thread);
    g_http_pemzo = m_worker;
    m_thread->start();
    // New spies for each test, so their counts start at 0. The version outcome comes from the hub,
    // the other three signals from the worker.
    m_versions = std::make_unique<QSignalSpy>(m_hub, &ServerCommunication::netUpdateMsg);
    m_checks = std::make_unique<QSignalSpy>(m_worker, &http_pemzo::emitNetUpdateCheckInfo);
    m_finishes = std::make_unique<QSignalSpy>(m_worker, &http_pemzo::emitNetUpdateFinish);
    m_progress = std::make_unique<QSignalSpy>(m_worker, &http_pemzo::emitNetUpdateDownloadInfo);
}

void FirmwareDownloadTest::cleanup()
{
    // The thread must have ended before the worker is deleted from here, or one of its slots could
    // still be running. The module is stopped next, and the test root goes last because both may
    // use its files until then.
    m_thread->quit();
    QVERIFY(m_thread->wait(kDeadlineMs));
    delete m_worker;
    delete m_thread;
    g_http_pemzo = nullptr;
    if (m_module) {
        QVERIFY(m_module->stop(kDeadlineMs));
        m_module.reset();
    }
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    m_scale.reset();
    m_root.reset();
}

void FirmwareDownloadTest::useRoad(bool module)
{
    // With the interfaces down and the network flag at 0 the framework's transport refuses, which
    // sends each step to the module. The framework road starts no module, so a step that wrongly
    // changed roads would find no answer there.
    NetworkProbe::setInterfaces(module ? NetworkProbe::Interfaces::Down : NetworkProbe::Interfaces::Up);
    g_netOK.store(module ? 0 : 1);
    if (module) {
        m_module = std::make_unique<readertest::SimulatedWifiModule>(m_ca.caCertificate);
        QVERIFY(m_module->start());
    }
}

void FirmwareDownloadTest::checkVersion()
{
    const int before = m_versions->count();
    emit m_worker->PostMessage(http_pemzo::MSG_GETVERSION, 0, 0);
    // Waits for both the report and the cleared busy flag, so the next job is not posted while the
    // check is still finishing. Comparing with the earlier count allows more than one check in a
    // test.
    QTRY_VERIFY_WITH_TIMEOUT(m_versions->count() > before && !m_hub->m_bVersionBusy.load(), kDeadlineMs);
}

void FirmwareDownloadTest::startDownload()
{
    // Only posts the job and returns at once; callers wait on a spy, a setting or the cloud's
    // request list.
    emit m_worker->PostMessage(http_pemzo::MSG_UPDATEBIN, 0, 0);
}

QStringList FirmwareDownloadTest::chunkRequests() const
{
    QStringList names;
    for (const CloudSimRequest &request : m_cloud->received()) {
        // Leaves out the version and manifest requests and keeps the last part of the path, so
        // "/firmware/chunk/1.bin" becomes "1.bin". Repeated requests stay in the list, which lets
        // a test see a retry.
        if (request.path().contains("/firmware/chunk/"))
            names << QString::fromLatin1(request.path().mid(request.path().lastIndexOf('/') + 1));
    }
    return names;
}

void FirmwareDownloadTest::tick()
{
    http_pemzo *const worker = m_worker;
    // Calls the timer slot in the worker's own thread and returns when it has run, so a loop of
    // ticks gives an exact number of seconds without real waiting.
    platform::runInThreadOf(worker, [worker] { worker->onCountTimer(); });
}

void FirmwareDownloadTest::versionCheck_data()
{
    QTest::addColumn<bool>("module");
    QTest::addColumn<QString>("versionNumber");
    QTest::addColumn<QByteArray>("chunked"); // scripted, %1 the host, when not empty
    QTest::addColumn<bool>("newer");
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<QString>("text");

    // Two addresses for an image of 2560 bytes in parts of 1024, which needs three: the count does
    // not fit and the check must fail.
    const QByteArray two =
        R"({"desktopVersionId":7,"manifest":"https://%1/firmware/manifest.json",)"
        R"("chunks":["https://%1/firmware/chunk/0.bin?sv=1","https://%1/firmware/chunk/1.bin?sv=1"]})";
    // The number 7 in the list is not an address. The three strings fit the three parts, so the
    // error comes from the first address having no question mark and not from a wrong count.
    const QByteArray noQuery = R"({"desktopVersionId":7,"manifest":"https://%1/firmware/manifest.json",)"
                               R"("chunks":["https://%1/firmware/chunk/0.bin",7,"https://%1/firmware/chunk/1.bin?a",)"
                               R"("https://%1/firmware/chunk/2.bin?a"]})";
    // Again three addresses, the right number, but the first has two question marks and cannot be
    // split clearly into path and query.
    const QByteArray twoQueries =
        R"({"desktopVersionId":7,"manifest":"https://%1/firmware/manifest.json",)"
        R"("chunks":["https://%1/firmware/chunk/0.bin?a?b","https://%1/firmware/chunk/1.bin?a",)"
        R"("https://%1/firmware/chunk/2.bin?a"]})";
    const QString failed = QStringLiteral("Failed to get the version update information");
    const QString urlError = QStringLiteral("Get version download url error!");
    for (const bool module : {false, true}) {
        const char *road = module ? "module" : "framework";
        QTest::addRow("%s: newer", road) << module << "v1.6.0" << QByteArray() << true << 0 << QString();
        QTest::addRow("%s: same version", road) << module << "v1.5.979" << QByteArray() << false << 0 << QString();
        // Shows that version parts are compared as numbers: 1000 is newer than 979, although as
        // text "1000" would sort before "979".
        QTest::addRow("%s: more digits", road) << module << "v1.5.1000" << QByteArray() << true << 0 << QString();
        QTest::addRow("%s: 2 chunks for 2.5 parts", road) << module << "v1.6.0" << two << false << 0 << failed;
        QTest::addRow("%s: first chunk without ?", road) << module << "v1.6.0" << noQuery << false << 0 << urlError;
        QTest::addRow("%s: first chunk with two ?", road) << module << "v1.6.0" << twoQueries << false << 0 << urlError;
    }
    // A chunk list over its cap is a transport error: its cause is shown, not an address error.
    const QByteArray overCap = R"({"manifest":"https://%1/firmware/manifest.json","chunks":[")" +
                               QByteArray(jsonanswer::kChunkListAnswer.bytes, 'c') + R"("]})";
    // The filler alone is as long as the cap, and the JSON around it pushes the answer over. A
    // user at level 0 sees the short text, level 1 also gets the cause.
    QTest::newRow("framework: chunk list over its cap, user") << false << "v1.6.0" << overCap << false << 0 << failed;
    QTest::newRow("framework: chunk list over its cap, admin")
        << false << "v1.6.0" << overCap << false << 1
        << failed + QStringLiteral(", error message:The request has an error, the error message:the answer is larger "
                                   "than %1 bytes")
                        .arg(jsonanswer::kChunkListAnswer.bytes);
}

void FirmwareDownloadTest::versionCheck()
{
    QFETCH(bool, module);
    QFETCH(QString, versionNumber);
    QFETCH(QByteArray, chunked);
    QFETCH(bool, newer);
    QFETCH(int, accessLevel);
    QFETCH(QString, text);
    useRoad(module);
    g_DataEngine.g_accessLevel = accessLevel;
    m_cloud->setFirmware(QStringLiteral("lumoreader"), versionNumber, image(kPart * 5 / 2), kPart);
    // The host is filled in only now because it belongs to the running cloud. An empty column
    // leaves the cloud to build the list from the firmware set above.
    if (!chunked.isEmpty())
        m_cloud->script("/latest/chunked", {200, QString::fromLatin1(chunked).arg(m_cloud->host()).toUtf8()});

    checkVersion();
    QCOMPARE(m_versions->constLast().at(0).toBool(), newer);
    QCOMPARE(m_versions->count(), 1);
    QCOMPARE(m_versions->constLast().at(1).toString(), text);
    // An offer that is not newer counts as known from now on; one that is newer does not yet.
    const bool known = !newer && text.isEmpty();
    // The cloud's version id is 7. It is stored, both in the engine and in the settings, only when
    // the check succeeded and found nothing newer; after a newer offer or an error it must stay 0,
    // so that the next check offers the version again.
    QCOMPARE(g_DataEngine.data_localVersionNew.load(), known ? 7 : 0);
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kTopInitLocalVersionNew), 0), known ? 7 : 0);
    // The module road asks with the token; the framework road does not.
    const CloudSimRequest first = m_cloud->received().constFirst();
    QVERIFY(first.path().endsWith("/latest/chunked"));
    QCOMPARE(first.header("Authorization").isEmpty(), !module);
}

void FirmwareDownloadTest::downloadLeavesTheImage_data()
{
    QTest::addColumn<bool>("module");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("chunks");
    const QStringList one{QStringLiteral("0.bin")};
    const QStringList three{QStringLiteral("0.bin"), QStringLiteral("1.bin"), QStringLiteral("2.bin")};
    QTest::newRow("framework: one chunk") << false << kPart - 100 << one;
    QTest::newRow("framework: several chunks") << false << kPart * 5 / 2 << three;
    // 2048 bytes fill two parts exactly, and no empty third chunk may be asked for.
    QTest::newRow("framework: exact multiple") << false << kPart * 2 << QStringList{one.first(), "1.bin"};
    QTest::newRow("module: one chunk") << true << kPart - 100 << one;
    QTest::newRow("module: several chunks") << true << kPart * 5 / 2 << three;
}

void FirmwareDownloadTest::downloadLeavesTheImage()
{
    QFETCH(bool, module);
    QFETCH(int, size);
    QFETCH(QStringList, chunks);
    useRoad(module);
    const readertest::UpdateKeyPair key;
    const QByteArray whole = image(size);
    const QByteArray signature = key.sign(whole);
    QVERIFY(!signature.isEmpty());
    m_cloud->setFirmware(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), whole, kPart, signature);
    // The offer has to be fetched first, since the download takes its chunk addresses from it. The
    // request list is then cleared to leave only what the download itself asks for.
    checkVersion();
    QCOMPARE(m_versions->constLast().at(0).toBool(), true);
    m_cloud->clearReceived();

    startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(m_finishes->count(), 1, kDeadlineMs);
    QCOMPARE(fileBytes(packFile()), whole);
    QCOMPARE(fileBytes(packFile() + QStringLiteral(".sig")), signature);
    QCOMPARE(chunkRequests(), chunks);
    // Each chunk step after the first reports its index (on the module road once per road it tries), the
    // end all chunks.
    QList<qlonglong> reported;
    for (const QList<QVariant> &progress : qAsConst(*m_progress)) {
        QCOMPARE(progress.at(1).toLongLong(), qlonglong(chunks.size()));
        // Drops repeats, because a step tried on two roads reports the same index twice. For three
        // chunks the remaining values are 1, 2 and 3: the two later steps and the end.
        if (!reported.contains(progress.at(0).toLongLong()))
            reported << progress.at(0).toLongLong();
    }
    QCOMPARE(reported.size(), chunks.size());
    QCOMPARE(m_progress->constLast().at(0).toLongLong(), qlonglong(chunks.size()));
    for (int i = 0; i < reported.size(); ++i)
        QCOMPARE(reported.at(i), qlonglong(i + 1));
    QCOMPARE(m_checks->count(), 1);
    QCOMPARE(m_checks->constFirst().at(0).toBool(), true);
    QCOMPARE(m_worker->m_bDownload.load(), uint8_t(0));
    QCOMPARE(setting(settingskeys::kInitDownloadVersion), QStringLiteral("lumoreaderv1.6.0"));
    // The address is stored without its query part: the cloud's list gives chunk addresses with
    // one, the setting ends at "0.bin".
    QCOMPARE(setting(settingskeys::kInitChunkedPath),
             QStringLiteral("https://%1/firmware/chunk/0.bin").arg(m_cloud->host()));
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kTopInitLocalVersionNew), 0), 7);
    QCOMPARE(g_DataEngine.data_downLoadVersion.get(), QStringLiteral("lumoreaderv1.6.0"));
    // The stored state stays complete: a new start begins again at chunk 0.
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kRawRomCurId), -1), chunks.size() - 1);
}

void FirmwareDownloadTest::chunksComeInNumberOrder()
{
    useRoad(false);
    const QByteArray whole = image(kPart * 5 / 2);
    const QString chunked =
        QString::fromLatin1(R"({"desktopVersionId":7,"manifest":"https://%1/firmware/manifest.json",)"
                            R"("chunks":["https://%1/x/a.bin?s","https://%1/x/10.bin?s",)"
                            R"("https://%1/x/9.bin?s"]})")
            .arg(m_cloud->host());
    m_cloud->setFirmware(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), whole, kPart);
    m_cloud->script("/latest/chunked", {200, chunked.toUtf8()});
    checkVersion();
    QCOMPARE(m_versions->constLast().at(0).toBool(), true);
    // The list names a, 10 and 9, but the parts are given to 9, 10 and a in that order. Sorting as
    // text would put 10 before 9 and the file would come out wrong; the name that is not a number
    // goes last.
    m_cloud->script("/9.bin", {200, chunkOf(whole, 0)});
    m_cloud->script("/10.bin", {200, chunkOf(whole, 1)});
    m_cloud->script("/a.bin", {200, chunkOf(whole, 2)});
    m_cloud->clearReceived();

    startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(m_finishes->count(), 1, kDeadlineMs);
    QStringList asked;
    for (const CloudSimRequest &request : m_cloud->received())
        asked << QString::fromLatin1(request.path().mid(request.path().lastIndexOf('/') + 1));
    QCOMPARE(asked, (QStringList{QStringLiteral("9.bin"), QStringLiteral("10.bin"), QStringLiteral("a.bin")}));
    QCOMPARE(fileBytes(packFile()), whole);
}

// A chunk answer longer than its payload and sum is not read on either road: the framework's request fails
// and hands the step to the module's, whose failed exchange is reported as a failed download.
void FirmwareDownloadTest::oversizedChunkFailsLikeANetworkError()
{
    useRoad(false);
    // useRoad(false) starts no module, so it is added here: the framework road is up and the
    // module stands ready as the second road.
    m_module = std::make_unique<readertest::SimulatedWifiModule>(m_ca.caCertificate);
    QVERIFY(m_module->start());
    const QByteArray whole = image(kPart * 5 / 2);
    m_cloud->setFirmware(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), whole, kPart);
    checkVersion();
    QCOMPARE(m_versions->constLast().at(0).toBool(), true);
    const QByteArray oversized = chunkOf(whole, 0) + "more";
    // Scripted twice because each road asks for chunk 0 once and must get the same overlong
    // answer.
    m_cloud->script("/0.bin", {200, oversized});
    m_cloud->script("/0.bin", {200, oversized});
    m_cloud->clearReceived();

    startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(m_checks->count(), 1, kDeadlineMs);
    QCOMPARE(m_checks->constFirst().at(0).toBool(), false);
    QCOMPARE(m_checks->constFirst().at(1).toString(),
             QStringLiteral("Failed to download the update package, please try again"));
    // One request from each road and then the end: no third try, no package file, and the stored
    // index still at 0.
    QCOMPARE(chunkRequests(), (QStringList{QStringLiteral("0.bin"), QStringLiteral("0.bin")}));
    QVERIFY(!QFile::exists(packFile()));
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kRawRomCurId), -1), 0);
}

void FirmwareDownloadTest::abortEndsSilentlyAndKeepsTheState_data()
{
    QTest::addColumn<bool>("module");
    QTest::newRow("framework") << false;
    QTest::newRow("module") << true;
}

// The user's abort while chunk 1 is awaited: the step ends without a report and without the other road, the
// stored chunk 0 stays; a later start, even with an abort left pending, resumes at chunk 1.
void FirmwareDownloadTest::abortEndsSilentlyAndKeepsTheState()
{
    QFETCH(bool, module);
    useRoad(module);
    const QByteArray whole = image(kPart * 5 / 2);
    m_cloud->setFirmware(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), whole, kPart);
    checkVersion();
    QCOMPARE(m_versions->constLast().at(0).toBool(), true);
    // The cloud takes the request for chunk 1 but holds its answer, which keeps the step waiting
    // long enough to be aborted.
    m_cloud->script("/1.bin", CloudSimAnswer::heldBack(200, chunkOf(whole, 1)));
    m_cloud->clearReceived();

    startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(chunkRequests(), (QStringList{QStringLiteral("0.bin"), QStringLiteral("1.bin")}),
                              kDeadlineMs);
    // What the software-update page does on its abort.
    m_worker->m_bAbortDownload.store(1);
    emit m_worker->emitStartNewNetUpdate();
    m_worker->m_bDownload.store(0);
    // The worker clears the flag when it has seen the abort, so a 0 here shows that the waiting
    // step really ended because of it.
    QTRY_COMPARE_WITH_TIMEOUT(m_worker->m_bAbortDownload.load(), uint8_t(0), kDeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(SERVER_WAIT_RES.load(), kServerIdle, kDeadlineMs);
    // Both workers are done with the step: nothing else was asked for or reported.
    platform::runInThreadOf(m_worker, [] {});
    // An empty call in the module's thread returns only after what was queued there before it, so
    // a step handed over by mistake would have shown up by now.
    if (m_module)
        platform::runInThreadOf(m_module->worker(), [] {});
    m_cloud->releaseHeld();
    QCOMPARE(chunkRequests().size(), 2);
    QVERIFY(m_checks->isEmpty());
    QVERIFY(m_finishes->isEmpty());
    // Index 0 is the last chunk stored, and the file holds just its 1024 bytes; the resume starts
    // from these two.
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kRawRomCurId), -1), 0);
    QCOMPARE(fileBytes(packFile()), whole.left(kPart));

    // An abort left over from before must not stop the new download: the start has to clear it and
    // go on with chunk 1, without fetching chunk 0 again.
    m_worker->m_bAbortDownload.store(1);
    m_cloud->clearReceived();
    startDownload();
    QTRY_COMPARE_WITH_TIMEOUT(m_finishes->count(), 1, kDeadlineMs);
    QCOMPARE(chunkRequests(), (QStringList{QStringLiteral("1.bin"), QStringLiteral("2.bin")}));
    QCOMPARE(fileBytes(packFile()), whole);
}

void FirmwareDownloadTest::chunkWaitsForUploadThenIdleResume()
{
    useRoad(false);
    const QByteArray whole = image(kPart * 5 / 2);
    m_cloud->setFirmware(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), whole, kPart);
    checkVersion();
    QCOMPARE(m_versions->constLast().at(0).toBool(), true);
    m_cloud->clearReceived();

    // A record upload holds its slot: the start stores chunk 0, the step for chunk 1 is dropped.
    g_DataEngine.data_RecordID.store(cloudupload::kCurrentResult);
    startDownload();
    // The end index is 3 once the start has stored its state for three chunks. The empty call that
    // follows lets the worker finish that job before the ticks begin.
    QTRY_COMPARE_WITH_TIMEOUT(readSettingInt(QLatin1String(settingskeys::kRawRomEndId), 0), 3, kDeadlineMs);
    platform::runInThreadOf(m_worker, [] {});
    for (int i = 0; i < kIdleTicks; ++i)
        tick();
    QCOMPARE(chunkRequests(), QStringList{QStringLiteral("0.bin")});
    // The seconds passed with the slot taken asked for nothing, but the worker remembers that it
    // must reconnect before the next chunk.
    QCOMPARE(m_worker->m_bReconnectBeforeChunk.load(), uint8_t(1));

    // Free again: the 30th second without a stored chunk asks for chunk 1 once more.
    g_DataEngine.data_RecordID.store(UploadSlot::kIdle);
    // Starting at 1 gives 29 ticks, which must not be enough. The seconds spent behind the upload
    // do not count either, or the first tick after the slot became free would already have asked.
    for (int i = 1; i < kIdleTicks; ++i)
        tick();
    QCOMPARE(chunkRequests(), QStringList{QStringLiteral("0.bin")});
    tick();
    QTRY_COMPARE_WITH_TIMEOUT(m_finishes->count(), 1, kDeadlineMs);
    QCOMPARE(chunkRequests(), (QStringList{QStringLiteral("0.bin"), QStringLiteral("1.bin"), QStringLiteral("2.bin")}));
    QCOMPARE(fileBytes(packFile()), whole);
}

void FirmwareDownloadTest::installQuestionChecksTheSignature_data()
{
    QTest::addColumn<QString>("configuredKey");
    QTest::addColumn<bool>("installed");
    // With no key in the settings the package is installed without a signature check, which is why
    // this row expects an installation.
    QTest::newRow("no key configured") << "none" << true;
    QTest::newRow("signed with the configured key") << "same" << true;
    QTest::newRow("signed with another key") << "other" << false;
}

// The finish announces the download; the install question (answered yes) replaces "/qzpack.tar" with the checked
// package and restarts, unless the served signature does not verify with the configured key.
void FirmwareDownloadTest::installQuestionChecksTheSignature()
{
    QFETCH(QString, configuredKey);
    QFETCH(bool, installed);
    useRoad(false);
    const readertest::UpdateKeyPair signer;
    const readertest::UpdateKeyPair other;
    const QByteArray package = readertest::makeUpdatePackage(m_root->file(QStringLiteral("/tmp/served.tar")), "229");
    QVERIFY(!package.isEmpty());
    if (configuredKey != QLatin1String("none")) {
        // The package is signed with the first key in each row; only the public key written here
        // changes, so the "other" row has a valid signature that does not match the device's key.
        const QByteArray pem = (configuredKey == QLatin1String("same") ? signer : other).publicPem();
        writeSettingString(QLatin1String(settingskeys::kUpdatePublicKey), QString::fromLatin1(pem));
    }
    const QString installedFile = platform::resolvePath(QString::fromLatin1(updatehelper::kInstalledPackage));
    QFile old(installedFile);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Known old content makes both results visible: it is replaced by the new package or has to be
    // left exactly as it was.
    old.write("old package");
    old.close();
    m_cloud->setFirmware(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), package, 4096, signer.sign(package));
    // Queued, so the page's question is handled in the test's thread and not in the worker that
    // emits the signal.
    connect(m_worker, &http_pemzo::emitNetUpdateFinish, this, &ToolsWidget::onShowRebootDialog, Qt::QueuedConnection);
    checkVersion();
    QCOMPARE(m_versions->constLast().at(0).toBool(), true);

    startDownload();
    // The two endings differ: an installation is over when the reboot command has been noted, a
    // refusal when a second box has followed the question.
    QTRY_VERIFY_WITH_TIMEOUT(
        !m_boxes.isEmpty() && (installed ? !platform::CommandRunner::recordedCalls().isEmpty() : m_boxes.size() == 2),
        kDeadlineMs);
    QCOMPARE(m_boxes.first(), QStringLiteral("新固件下载完成,是否立即重启仪器完成更新?"));
    if (installed) {
        QCOMPARE(fileBytes(installedFile), package);
        QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("reboot")});
        QVERIFY(!QFile::exists(packFile()));
        // Tells the next start that it is the first one after an update; it is set together with
        // moving the package to its final place.
        QCOMPARE(readSettingInt(QLatin1String(settingskeys::kInitUpdateFirstBoot), 0), 1);
    } else {
        QCOMPARE(fileBytes(installedFile), QByteArray("old package"));
        QCOMPARE(m_boxes.constLast(), QStringLiteral("存储固件失败，请重新下载固件！"));
        QVERIFY(platform::CommandRunner::recordedCalls().isEmpty());
    }
    // The remembered version is cleared in both cases, so a refused package is not taken for one
    // that is still ready to install.
    QVERIFY(g_DataEngine.data_downLoadVersion.isEmpty());
}

READER_TEST_MAIN(FirmwareDownloadTest)
#include "tst_firmwaredownload.moc"
