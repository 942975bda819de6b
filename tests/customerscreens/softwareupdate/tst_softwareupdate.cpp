// The software-update page (19) inside the main window: its install button driven by the cloud client's
// reports and its own timer, the version results and the new-version prompt, and a check and download
// against the loopback test cloud through the cloud client the window starts.
#include "../pagechecks.h"
#include "flowfixture.h"
#include "screengrab.h"

#include "cloud-sim/cloudsim.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/softwareupdatewgt.h"
#include "network/http_pemzo.h"
#include "network/modulecloud.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"
#include "platform/networkprobe.h"
#include "platform/rootpath.h"
#include "platform/threadhandover.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

using platform::NetworkProbe;
using namespace settingskeys;
using readertest::FlowFixture;

namespace {

// This is the upper limit of a polled wait, not a pause: the QTRY macros go on as soon as their
// condition holds, so a generous limit costs time only when a test fails.
constexpr int kDeadlineMs = 60000;
// This is the chunk size given to the test cloud. The 2560-byte image of kPart * 5 / 2 is cut into
// 1024, 1024 and 512 bytes, which is why the progress bar is expected to end at 3.
constexpr int kPart = 1024;

// These texts are compared word for word with the boxes the fixture has recorded, so a change to
// the page's wording has to be made here as well.
const QString kWarning =
    QStringLiteral("With software update you may lose your data on the reader, make a backup of your data");
const QString kStopQuestion = QStringLiteral("The download has not been completed. Do you want to stop the download?");
const QString kTimeoutQuestion =
    QStringLiteral("Poor network connectivity, connection timeout! Continue or cancel this download?");
const QString kNewVersionQuestion = QStringLiteral("A new version is found, do you want to view the update?");
const QString kLatest = QStringLiteral(
    "The instrument has the latest software already installed and there is no newer version available on Cloud.");

QByteArray image(int size)
{
    // The i * 13 part repeats after 256 bytes and the i / 251 part shifts the repeats apart: byte
    // 0 is 0, byte 256 is 1, byte 1024 is 4 and byte 2048 is 8. The chunks therefore start
    // differently, and a swapped or repeated one would change the image.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + i / 251) & 0xFF);
    return bytes;
}

// What the cloud client leaves of an offer after a version check.
void offer(const QString &name, const QString &number, const QString &chunks)
{
    // This sets the shared data and reports nothing: the page takes the offer up when a test emits
    // netUpdateMsg or calls onNetUpdateMsg afterwards. The log text is fixed, so the version label
    // can be compared in full.
    CDataEngine &e = g_DataEngine;
    e.data_netVersionName = name;
    e.data_netVersionNumber = number;
    e.data_netVersionLog = QStringLiteral("Faster reading");
    e.data_chunkedPath = chunks;
}

// Translates by context as well as text, as a translation file does: the same source text may read apart.
class ContextTexts : public QTranslator
{
public:
    explicit ContextTexts(QHash<QPair<QString, QString>, QString> texts) : m_texts(std::move(texts)) {}
    // The base class calls itself empty as long as no translation file is loaded, and Qt would
    // then not announce the language change when this translator is installed.
    bool isEmpty() const override { return false; }
    // A pair that is not in the table gives a null string, which makes Qt go on to the next
    // translator or to the source text. Disambiguation and plural count are ignored.
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return m_texts.value({QString::fromUtf8(context), QString::fromUtf8(source)});
    }

private:
    QHash<QPair<QString, QString>, QString> m_texts;
};

} // namespace

// Drives the software-update page in a real main window. For each test, init() resets the shared
// data engine, network state and client flags before it builds the window, then starts recording
// the page's posts; cleanup() waits for the client's worker before the flow ends. Most tests play
// the cloud client themselves, emitting its signals through reportFromClient() and calling the
// page's onTimer() in place of real time. checksAndDownloadsFromTheCloud() instead lets the real
// client talk to the simulated cloud. The button's caption is the page state the tests read
// throughout.
class SoftwareUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void installButtonFollowsTheDownload();
    void packProgressInIds();
    void waitingLimitStopsTheDownload();
    void hourOfDownloadingAsks_data();
    void hourOfDownloadingAsks();
    void offerAlreadyDownloaded_data();
    void offerAlreadyDownloaded();
    void versionResults_data();
    void versionResults();
    void networkBannerWhereContextsTranslateApart();
    void backgroundOfferAsksAndBackFollowsEntry();
    void checksAndDownloadsFromTheCloud();
    void screensAsTheUserSeesThem();

private:
    // The page is looked up at each call and not kept, because a window can be destroyed and built
    // again within one test.
    softwareUpdateWgt *page() const { return m_flow->screen<softwareUpdateWgt>(PEMZO_INTERFACE_SOFTWARE_UPDATE); }
    QString buttonText() const { return page()->pushButton_install->text(); }
    // The page with a newer version offered (its button "Download"), shown as entered from the update page.
    void showOffer();
    // The cloud client's reports, emitted from its own thread as it does.
    void reportFromClient(const std::function<void()> &report);
    // The page's posts of `msg` to the cloud client.
    int postsOf(int msg) const;
    void waitForCloudIdle() const;

    // The directory holds the certificate files and is removed when this member is destroyed. It
    // is declared first so that it outlives the members that use those files.
    QTemporaryDir m_caDir;
    TestCaFiles m_ca;
    std::unique_ptr<CloudSim> m_cloud;
    std::unique_ptr<FlowFixture> m_flow;
    // Message numbers posted from the GUI thread since init(), in order and with repeats. The list
    // is touched from that one thread, so it needs no lock.
    QList<int> m_posts;
    QMetaObject::Connection m_postWatch;
};

void SoftwareUpdateTest::initTestCase()
{
    // A failed check in here makes Qt Test skip the test functions altogether, so they can rely on
    // the certificates, the cloud and the fixture being there.
    m_ca = makeTestCa(m_caDir.filePath(QStringLiteral("ca")));
    QVERIFY(m_ca.isValid());
    m_cloud = std::make_unique<CloudSim>(m_ca);
    QVERIFY(m_cloud->isListening());
    m_flow = std::make_unique<FlowFixture>();
}

void SoftwareUpdateTest::init()
{
    m_flow->begin();
    CDataEngine &e = g_DataEngine;
    // The set-up path keeps the cloud client's own start-up sign-in and version check away.
    e.data_setupWizard = 1;
    // The shared data outlives a test, so what an earlier one left, such as a recorded download,
    // is cleared before the window is built and can read it.
    e.data_bWifiConnected = 0;
    e.data_downLoadVersion.clear();
    e.data_savedChunkedPath.clear();
    e.data_localVersionNew = 0;
    e.data_downloadKind = 0;
    offer(QString(), QString(), QString());
    // Both the interfaces and the shared network flag say offline. A test that wants the real
    // client to reach the cloud has to raise both, as checksAndDownloadsFromTheCloud() does.
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Down);
    g_netOK.store(0);
    m_flow->buildWindow();
    // The tests use these two globals without further checks, so a missing one has to stop the
    // test here.
    QVERIFY(g_http_pemzo && g_pServerCommunication);
    g_http_pemzo->m_bDownload.store(0);
    g_http_pemzo->m_bAbortDownload.store(0);
    // Emptied and connected after the window is built, so posts made during its start-up are not
    // counted.
    m_posts.clear();
    m_postWatch = connect(
        g_http_pemzo, &http_pemzo::PostMessage, this,
        [this](int msg) {
            // A direct connection runs this lambda in whichever thread emits. Posts from other
            // threads are dropped, which leaves those made on the GUI side, and keeps m_posts out
            // of the worker's reach.
            if (QThread::currentThread() == qApp->thread())
                m_posts << msg;
        },
        Qt::DirectConnection);
}

void SoftwareUpdateTest::cleanup()
{
    // The grabs switch languages; one that failed half-way leaves the program's default again.
    g_Language = kLanguageEnglish;
    // Disconnected before the wait below, whose marker is itself a post from the GUI thread and
    // would otherwise be recorded.
    disconnect(m_postWatch);
    // screensAsTheUserSeesThem() destroys its window itself, and then there is nothing to wait for
    // here.
    if (m_flow->window())
        waitForCloudIdle();
    g_http_pemzo->m_bDownload.store(0);
    g_http_pemzo->m_bAbortDownload.store(0);
    m_flow->end();
}

void SoftwareUpdateTest::cleanupTestCase()
{
    // The flow goes before the cloud, so the client side is gone by the time its server is taken
    // away.
    m_flow.reset();
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::System);
    g_netOK.store(0);
    m_cloud.reset();
}

void SoftwareUpdateTest::waitForCloudIdle() const
{
    // The worker's jobs run in order: once the marker is reported, every job posted before it has run.
    QSignalSpy marker(g_http_pemzo, &http_pemzo::emitUsbUpdateMsg);
    // The spy is set up before the marker is posted, so an answer that comes at once is not
    // missed. The busy flag is waited for separately, as the marker speaks for the worker's queue
    // and not for a version check still marked as running.
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_USBUPDATE, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!marker.isEmpty(), kDeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(!g_pServerCommunication->m_bVersionBusy.load(), kDeadlineMs);
}

void SoftwareUpdateTest::reportFromClient(const std::function<void()> &report)
{
    // A signal emitted there reaches the page through the GUI thread's event queue. Callers
    // therefore poll with a QTRY macro, or process events, before they look at the page.
    platform::runInThreadOf(g_http_pemzo, report);
}

int SoftwareUpdateTest::postsOf(int msg) const
{
    // The count runs from init(), not from the last call. A test that wants to know about later
    // posts takes the number beforehand and compares.
    return int(m_posts.count(msg));
}

void SoftwareUpdateTest::showOffer()
{
    offer(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), QStringLiteral("https://cloud/chunk/0.bin"));
    // The result is this test's: the page asks for no check of its own while one is under way.
    g_pServerCommunication->m_bVersionBusy.store(true);
    // Type 1 stands for entry from the update page and decides where the back button leads; type 0
    // leads home.
    m_flow->showPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1);
    // The tests tick the page themselves: its own second's timer, left running, would add a tick to their count
    // whenever a wait for the client's report lasts a second.
    page()->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly)->stop();
    // Emitted in the page's own thread, so the page has handled it when emit returns and the
    // checks below need no wait. A failed check here leaves this helper only; the calling test
    // runs on.
    emit g_pServerCommunication->netUpdateMsg(true, QString());
    QVERIFY(!page()->widget->isHidden());
    QCOMPARE(buttonText(), QStringLiteral("Download"));
}

void SoftwareUpdateTest::installButtonFollowsTheDownload()
{
    showOffer();
    QCOMPARE(page()->label_versionInfo->text(), QStringLiteral("lumoreader v1.6.0\nFaster reading"));
    const int postsBefore = postsOf(http_pemzo::MSG_GETVERSION);

    // The warning's Ok reads "Update\nanyway" and asks for the download.
    QString okCaption;
    m_flow->boxSeen = [&okCaption](const MessageBoxDlg &box) { okCaption = box.okText(); };
    // The fixture answers boxes with this value: 0 is the Cancel button and 1 the Ok button,
    // whatever their captions say. A refused warning must leave the caption as it was and post
    // nothing.
    m_flow->boxAnswer = 0;
    m_flow->tap(page()->pushButton_install);
    QCOMPARE(m_flow->boxes, QStringList{kWarning});
    QCOMPARE(okCaption, QStringLiteral("Update\nanyway"));
    QCOMPARE(buttonText(), QStringLiteral("Download"));
    QCOMPARE(postsOf(http_pemzo::MSG_UPDATEBIN), 0);
    m_flow->boxAnswer = 1;
    m_flow->tap(page()->pushButton_install);
    QCOMPARE(buttonText(), QStringLiteral("Waiting..."));
    QCOMPARE(postsOf(http_pemzo::MSG_UPDATEBIN), 1);
    QVERIFY(QFileInfo(platform::resolvePath(QStringLiteral("/home/root/Update"))).isDir());

    // A click while waiting does nothing.
    m_flow->boxes.clear();
    // The post count below stays at 1, so an impatient second click cannot queue a second
    // download.
    m_flow->tap(page()->pushButton_install);
    QVERIFY(m_flow->boxes.isEmpty());
    QCOMPARE(postsOf(http_pemzo::MSG_UPDATEBIN), 1);

    // The first progress report: the bar in the button's place.
    reportFromClient([] {
        g_http_pemzo->m_bDownload.store(1);
        emit g_http_pemzo->emitNetUpdateDownloadInfo(1, 4);
    });
    QTRY_COMPARE_WITH_TIMEOUT(buttonText(), QStringLiteral("Downloading..."), kDeadlineMs);
    QVERIFY(!page()->progressBar->isHidden());
    // A report of 1 out of 4 sets the bar's maximum to 4 and its value to 1: the bar counts
    // chunks, not percent.
    QCOMPARE(page()->progressBar->maximum(), 4);
    QCOMPARE(page()->progressBar->value(), 1);

    // A click while downloading asks to stop; Cancel lets it run.
    m_flow->boxAnswer = 0;
    m_flow->tap(page()->pushButton_install);
    QCOMPARE(m_flow->boxes, QStringList{kStopQuestion});
    QCOMPARE(buttonText(), QStringLiteral("Downloading..."));
    // The abort flag is how the page tells the client to stop, so it must stay 0 when the user
    // chooses to go on.
    QCOMPARE(g_http_pemzo->m_bAbortDownload.load(), uint8_t(0));

    // The last chunk: 100 %, then the package is checked and the button offers to install.
    reportFromClient([] {
        emit g_http_pemzo->emitNetUpdateDownloadInfo(4, 4);
        emit g_http_pemzo->emitNetUpdateCheckInfo(true, QString());
        g_http_pemzo->m_bDownload.store(0);
    });
    QTRY_COMPARE_WITH_TIMEOUT(buttonText(), QStringLiteral("Install now"), kDeadlineMs);
    // The bar is hidden at the end but keeps its last value, so 4 out of 4 can still be read.
    QCOMPARE(page()->progressBar->value(), 4);
    QVERIFY(page()->progressBar->isHidden());
    // No version request came from the page meanwhile.
    QCOMPARE(postsOf(http_pemzo::MSG_GETVERSION), postsBefore);

    // A stop asked for while downloading: the client's request ends, the button reads "Download" again.
    showOffer();
    m_flow->tap(page()->pushButton_install);
    reportFromClient([] {
        g_http_pemzo->m_bDownload.store(1);
        emit g_http_pemzo->emitNetUpdateDownloadInfo(2, 4);
    });
    QTRY_COMPARE_WITH_TIMEOUT(buttonText(), QStringLiteral("Downloading..."), kDeadlineMs);
    QSignalSpy stops(g_http_pemzo, &http_pemzo::emitStartNewNetUpdate);
    m_flow->boxAnswer = 1;
    m_flow->tap(page()->pushButton_install);
    // The page emits this signal while it handles the click, so the count is complete once tap()
    // returns. The abort flag is raised and the download flag cleared in the same step, without
    // waiting for the client to answer.
    QCOMPARE(stops.count(), 1);
    QCOMPARE(g_http_pemzo->m_bAbortDownload.load(), uint8_t(1));
    QCOMPARE(g_http_pemzo->m_bDownload.load(), uint8_t(0));
    QCOMPARE(buttonText(), QStringLiteral("Download"));
    QVERIFY(page()->progressBar->isHidden());
    // A report that was under way when the download stopped changes nothing.
    reportFromClient([] { emit g_http_pemzo->emitNetUpdateDownloadInfo(3, 4); });
    // Lets a queued report reach the page. Without this the caption could be checked before the
    // late report arrived, and the test would pass without having tested it.
    QCoreApplication::processEvents();
    QCOMPARE(buttonText(), QStringLiteral("Download"));

    // A failed download says why and offers the download again.
    m_flow->boxes.clear();
    m_flow->tap(page()->pushButton_install);
    const QString failure = QStringLiteral("Failed to download the update package, please try again");
    // The text is captured by value because the lambda runs in the client's thread.
    reportFromClient([failure] { emit g_http_pemzo->emitNetUpdateCheckInfo(false, failure); });
    // The list was emptied before the click, so it holds the warning that the click raised and
    // then the reason for the failure, in that order.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, (QStringList{kWarning, failure}), kDeadlineMs);
    QCOMPARE(buttonText(), QStringLiteral("Download"));
}

void SoftwareUpdateTest::packProgressInIds()
{
    // Ignored while no offer is shown.
    m_flow->showPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, 0);
    reportFromClient([] { emit g_http_pemzo->emitNetUpdatePackInfo(0, 4, 1); });
    QCoreApplication::processEvents();
    QVERIFY(page()->widget->isHidden());
    // This is the caption the page has before any offer. It must not be mistaken for a finished
    // download, hence the check that the offer's widget is hidden.
    QCOMPARE(buttonText(), QStringLiteral("Install now"));

    showOffer();
    reportFromClient([] { emit g_http_pemzo->emitNetUpdatePackInfo(0, 4, 1); });
    QTRY_COMPARE_WITH_TIMEOUT(buttonText(), QStringLiteral("Downloading..."), kDeadlineMs);
    // The last number counts from zero: id 1 of 0 to 3 means that two packs are there, so the bar
    // shows 2, and id 3 is the last one.
    QCOMPARE(page()->progressBar->value(), 2);
    QVERIFY(!page()->progressBar->isHidden());
    // The last id ends the download.
    reportFromClient([] { emit g_http_pemzo->emitNetUpdatePackInfo(0, 4, 3); });
    QTRY_COMPARE_WITH_TIMEOUT(buttonText(), QStringLiteral("Install now"), kDeadlineMs);
    QVERIFY(page()->progressBar->isHidden());
}

void SoftwareUpdateTest::waitingLimitStopsTheDownload()
{
    showOffer();
    m_flow->tap(page()->pushButton_install);
    QCOMPARE(buttonText(), QStringLiteral("Waiting..."));
    // The client has taken the request (it clears an earlier stop as it starts).
    reportFromClient([] {});
    QSignalSpy stops(g_http_pemzo, &http_pemzo::emitStartNewNetUpdate);
    // This gives one tick fewer than the limit, so the wait must still be running. The single tick
    // after the checks reaches the limit and must stop the download.
    for (int tick = 1; tick < softwareUpdateWgt::kWaitingTicks; ++tick)
        page()->onTimer();
    QCOMPARE(buttonText(), QStringLiteral("Waiting..."));
    QCOMPARE(stops.count(), 0);
    page()->onTimer();
    QCOMPARE(buttonText(), QStringLiteral("Download"));
    QCOMPARE(stops.count(), 1);
    QCOMPARE(g_http_pemzo->m_bAbortDownload.load(), uint8_t(1));

    // Another state in between counts the wait anew.
    g_http_pemzo->m_bAbortDownload.store(0);
    // The abort flag left by the first stop was cleared just above, so this request starts from
    // the same state as the first one.
    m_flow->tap(page()->pushButton_install);
    reportFromClient([] {});
    for (int tick = 1; tick < softwareUpdateWgt::kWaitingTicks; ++tick)
        page()->onTimer();
    // The page reads its state from the button's caption, so setting the text is enough to change
    // state. The tick taken as "Download" must reset the count; without a reset, the last tick
    // below would be the one that reaches the limit and would stop the download.
    page()->pushButton_install->setText(QStringLiteral("Download"));
    page()->onTimer();
    page()->pushButton_install->setText(QStringLiteral("Waiting..."));
    page()->onTimer();
    QCOMPARE(buttonText(), QStringLiteral("Waiting..."));
    // Still the one stop from the first half of the test.
    QCOMPARE(stops.count(), 1);
}

void SoftwareUpdateTest::hourOfDownloadingAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("after");
    // The answer names the button and not its caption. In this question Ok is captioned "Cancel"
    // and ends the download, while the Cancel button is captioned "Continue", so the usual meaning
    // of 1 and 0 is turned round.
    QTest::newRow("Ok reads Cancel: stops") << 1 << "Download";
    QTest::newRow("Cancel reads Continue: runs on") << 0 << "Downloading...";
}

void SoftwareUpdateTest::hourOfDownloadingAsks()
{
    QFETCH(int, answer);
    QFETCH(QString, after);
    showOffer();
    m_flow->tap(page()->pushButton_install);
    reportFromClient([] {
        g_http_pemzo->m_bDownload.store(1);
        emit g_http_pemzo->emitNetUpdateDownloadInfo(1, 4);
    });
    QTRY_COMPARE_WITH_TIMEOUT(buttonText(), QStringLiteral("Downloading..."), kDeadlineMs);

    QStringList captions;
    m_flow->boxSeen = [&captions](const MessageBoxDlg &box) { captions << box.okText() << box.cancelText(); };
    m_flow->boxes.clear();
    m_flow->boxAnswer = answer;
    // One tick short of the limit there must be no question; the next tick brings it.
    for (int tick = 1; tick < softwareUpdateWgt::kDownloadingTicks; ++tick)
        page()->onTimer();
    QVERIFY(m_flow->boxes.isEmpty());
    page()->onTimer();
    QCOMPARE(m_flow->boxes, QStringList{kTimeoutQuestion});
    // Compared before the run below, whose second question adds another pair of captions to the
    // list.
    QCOMPARE(captions, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Continue")}));
    QCOMPARE(buttonText(), after);
    // Running on, the hour is counted anew.
    if (answer == 0) {
        // The second question must come a full kDownloadingTicks after the first. A count that ran
        // on without a reset would ask too early and fail the size check of 1.
        for (int tick = 1; tick < softwareUpdateWgt::kDownloadingTicks; ++tick)
            page()->onTimer();
        QCOMPARE(m_flow->boxes.size(), 1);
        page()->onTimer();
        QCOMPARE(m_flow->boxes.size(), 2);
    }
}

void SoftwareUpdateTest::offerAlreadyDownloaded_data()
{
    QTest::addColumn<QString>("downloaded");
    QTest::addColumn<QString>("savedChunks");
    QTest::addColumn<bool>("installs");
    const QString chunks = QStringLiteral("https://cloud/chunk/0.bin");
    // The record is the name followed directly by the number, "lumoreader" and "v1.6.0" giving
    // "lumoreaderv1.6.0". Both this text and the chunk path have to match; the rows below break
    // one of them at a time.
    QTest::newRow("same version and chunks") << "lumoreaderv1.6.0" << chunks << true;
    QTest::newRow("other chunks") << "lumoreaderv1.6.0"
                                  << "https://cloud/old/0.bin" << false;
    QTest::newRow("other version") << "lumoreaderv1.5.0" << chunks << false;
    QTest::newRow("separated by a space") << "lumoreader v1.6.0" << chunks << false;
}

void SoftwareUpdateTest::offerAlreadyDownloaded()
{
    QFETCH(QString, downloaded);
    QFETCH(QString, savedChunks);
    QFETCH(bool, installs);
    // Set before the result is reported, since the page chooses between "Install now" and
    // "Download" from this record when it takes the offer.
    g_DataEngine.data_downLoadVersion = downloaded;
    g_DataEngine.data_savedChunkedPath = savedChunks;
    offer(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), QStringLiteral("https://cloud/chunk/0.bin"));
    m_flow->showPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1);
    emit g_pServerCommunication->netUpdateMsg(true, QString());
    QCOMPARE(buttonText(), installs ? QStringLiteral("Install now") : QStringLiteral("Download"));

    // For a package already there, the click emits the finish signal with no warning. Otherwise
    // the warning comes and is refused, so no download is posted in either case.
    QSignalSpy finishes(g_http_pemzo, &http_pemzo::emitNetUpdateFinish);
    m_flow->boxAnswer = 0;
    m_flow->tap(page()->pushButton_install);
    QCOMPARE(finishes.count(), installs ? 1 : 0);
    QCOMPARE(m_flow->boxes.contains(kWarning), !installs);
    QCOMPARE(postsOf(http_pemzo::MSG_UPDATEBIN), 0);
}

void SoftwareUpdateTest::versionResults_data()
{
    QTest::addColumn<bool>("ret");
    QTest::addColumn<QString>("msg");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("banner");
    QTest::addColumn<bool>("offerShown");
    const QString looking = QStringLiteral("Looking for new software update");
    // The offer hides the status label without changing it, so the text of the search is still in
    // it.
    QTest::newRow("newer") << true << QString() << looking << false << true;
    // A failed result with an empty message means that the check worked and found nothing newer,
    // so the page says so and shows no banner.
    QTest::newRow("none newer") << false << QString() << kLatest << false << false;
    QTest::newRow("no network") << false << "No network"
                                << "No network" << true << false;
    QTest::newRow("poor network") << false << "Poor network connectivity, connection timeout"
                                  << "Poor network connectivity, connection timeout" << true << false;
    // Errors other than the two network ones appear as sent, without the banner that asks for the
    // connection to be established again.
    QTest::newRow("cloud error") << false << "Get version download url error!"
                                 << "Get version download url error!" << false << false;
}

void SoftwareUpdateTest::versionResults()
{
    QFETCH(bool, ret);
    QFETCH(QString, msg);
    QFETCH(QString, status);
    QFETCH(bool, banner);
    QFETCH(bool, offerShown);
    offer(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), QStringLiteral("https://cloud/chunk/0.bin"));
    // A check under way when the page is entered: the page shows it and waits for its result.
    g_pServerCommunication->m_bVersionBusy.store(true);
    m_flow->showPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1);
    // A check is marked as running, so entering the page must not post a second one.
    QCOMPARE(postsOf(http_pemzo::MSG_GETVERSION), 0);
    QVERIFY(!page()->label_2->isHidden());

    // Reported by the hub in the worker's thread, as the client does.
    reportFromClient([ret, msg] { emit g_pServerCommunication->netUpdateMsg(ret, msg); });
    QTRY_VERIFY_WITH_TIMEOUT(page()->label_2->isHidden(), kDeadlineMs);
    // The flag was raised by this test and is down once the result has been handled; left up, it
    // would keep the page from asking again.
    QVERIFY(!g_pServerCommunication->m_bVersionBusy.load());
    QCOMPARE(page()->label_3->text(), status);
    QCOMPARE(page()->label_3->isHidden(), offerShown);
    QCOMPARE(!page()->label_error->isHidden(), banner);
    QCOMPARE(!page()->widget->isHidden(), offerShown);
    // The page was shown: no prompt.
    QVERIFY(m_flow->boxes.isEmpty());
}

void SoftwareUpdateTest::networkBannerWhereContextsTranslateApart()
{
    const QString noNetwork = QStringLiteral("No network");
    const QString poorNetwork = QStringLiteral("Poor network connectivity, connection timeout");
    // The same source text has one translation in the sender's context and another in the page's.
    // A page that compared the message with its own translation would look for "没有网络", receive
    // "无网络" and miss the banner.
    ContextTexts texts({
        {{QStringLiteral("NetUpdate"), noNetwork}, QString::fromUtf8("无网络")},
        {{QStringLiteral("softwareUpdateWgt"), noNetwork}, QString::fromUtf8("没有网络")},
        {{QStringLiteral("CDataEngine"), poorNetwork}, QString::fromUtf8("网络连接差,连接超时")},
        {{QStringLiteral("softwareUpdateWgt"), poorNetwork}, QString::fromUtf8("网络不佳,连接超时")},
    });
    readertest::ScopedTranslator translator(texts, true);
    // A check under way: the page posts none of its own and takes the results below.
    g_pServerCommunication->m_bVersionBusy.store(true);
    m_flow->showPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1);
    // The two texts are fetched while the translator is installed, so they arrive as the senders
    // would word them.
    for (const QString &sent : {netupdate::noNetworkText(), modulecloud::timeoutText()}) {
        // An empty message takes the banner away first, so the check after the network text cannot
        // pass on a banner left from the round before.
        page()->onNetUpdateMsg(false, QString());
        QVERIFY(page()->label_error->isHidden());
        page()->onNetUpdateMsg(false, sent);
        QCOMPARE(page()->label_3->text(), sent);
        QVERIFY2(!page()->label_error->isHidden(), qPrintable(sent));
    }
    // Shows that the translator was in use. With untranslated texts both contexts would read the
    // same and the loop would prove nothing.
    QCOMPARE(netupdate::noNetworkText(), QString::fromUtf8("无网络"));
}

void SoftwareUpdateTest::backgroundOfferAsksAndBackFollowsEntry()
{
    offer(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), QStringLiteral("https://cloud/chunk/0.bin"));
    // The question comes when the result arrives while another page is shown; on the
    // software-update page itself the offer simply appears.
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    // Cancel leaves the page shown.
    m_flow->boxAnswer = 0;
    reportFromClient([] { emit g_pServerCommunication->netUpdateMsg(true, QString()); });
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{kNewVersionQuestion}, kDeadlineMs);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
    // Ok opens page 19 with type 0, whose back leads home; no check is posted.
    m_flow->boxAnswer = 1;
    reportFromClient([] { emit g_pServerCommunication->netUpdateMsg(true, QString()); });
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_SOFTWARE_UPDATE), kDeadlineMs);
    // The type is checked because the back button depends on it, as the tap below shows.
    QCOMPARE(page()->type(), 0);
    QCOMPARE(buttonText(), QStringLiteral("Download"));
    QCOMPARE(postsOf(http_pemzo::MSG_GETVERSION), 0);
    m_flow->tap(page()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));

    // Entered from the update page, back leads there.
    m_flow->showPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1);
    m_flow->tap(page()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_UPDATE));
}

void SoftwareUpdateTest::checksAndDownloadsFromTheCloud()
{
    // The certificate, address, token and network state are set before the page is shown, because
    // entering it starts the check that uses them.
    writeSettingString(QLatin1String(kTopInitPemzoCaFile), m_ca.caCertificate);
    CDataEngine &e = g_DataEngine;
    e.data_httpURL = m_cloud->testRecordsUrl();
    e.data_AccessToken = QStringLiteral("token");
    NetworkProbe::setInterfaces(NetworkProbe::Interfaces::Up);
    g_netOK.store(1);
    // The 2560 bytes need three chunks, the last one half full, so a rule that counted whole
    // chunks only would end at 2.
    m_cloud->setFirmware(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), image(kPart * 5 / 2), kPart);

    // The install question after the download is the Tools page's; it is answered No here.
    QSignalSpy values(page()->progressBar, &QProgressBar::valueChanged);
    m_flow->showPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1);
    // No result is emitted by the test here: the page's own check has to bring the offer from the
    // cloud.
    QTRY_VERIFY_WITH_TIMEOUT(!page()->widget->isHidden(), kDeadlineMs);
    QCOMPARE(buttonText(), QStringLiteral("Download"));
    QVERIFY(page()->label_versionInfo->text().startsWith(QStringLiteral("lumoreader v1.6.0\n")));

    m_flow->tap(page()->pushButton_install);
    // Changed after the click, so the warning has already been answered and the refusal applies to
    // the question that follows the download.
    m_flow->boxAnswer = 0;
    QTRY_COMPARE_WITH_TIMEOUT(buttonText(), QStringLiteral("Install now"), kDeadlineMs);
    QVERIFY(page()->progressBar->isHidden());
    // The bar went through the chunks to 100 %.
    QVERIFY(std::any_of(values.cbegin(), values.cend(), [](const QList<QVariant> &v) { return v.at(0) == 3; }));
    QCOMPARE(page()->progressBar->maximum(), 3);
    QCOMPARE(page()->progressBar->value(), 3);
    // The client records the download after the page heard of its end, then ends it.
    QTRY_VERIFY_WITH_TIMEOUT(g_http_pemzo->m_bDownload.load() == 0, kDeadlineMs);
    // The record has the form that offerAlreadyDownloaded() expects, without a space, so the same
    // offer is recognised as downloaded next time.
    QCOMPARE(e.data_downLoadVersion.get(), QStringLiteral("lumoreaderv1.6.0"));
    QVERIFY(softwareUpdateWgt::offerDownloaded());
}

void SoftwareUpdateTest::screensAsTheUserSeesThem()
{
    readertest::EnglishTexts chinese({
        {QStringLiteral("Software update"), QString::fromUtf8("软件更新")},
        {QStringLiteral("Looking for new software update"), QString::fromUtf8("正在查找新的软件更新")},
        {QStringLiteral("Please establish the internet connection again"), QString::fromUtf8("请重新建立网络连接")},
        {QStringLiteral("Install now"), QString::fromUtf8("立即安装")},
        {QStringLiteral("Download"), QString::fromUtf8("下载")},
        {QStringLiteral("Waiting..."), QString::fromUtf8("等待中...")},
        {QStringLiteral("Downloading..."), QString::fromUtf8("下载中...")},
        {QStringLiteral("No network"), QString::fromUtf8("无网络")},
        {QStringLiteral("Update\nanyway"), QString::fromUtf8("仍然\n更新")},
        {QStringLiteral("Continue"), QString::fromUtf8("继续")},
        {QStringLiteral("Cancel"), QString::fromUtf8("取消")},
        {kLatest, QString::fromUtf8("仪器已安装最新软件,云端没有更新的版本。")},
    });
    for (const bool inChinese : {true, false}) {
        readertest::ScopedTranslator translator(chinese, inChinese);
        // Translator and language are both set before the window is built, so its texts are made
        // in the language of this round.
        g_Language = inChinese ? 0 : 1;
        const QString suffix = inChinese ? QStringLiteral("-zh") : QStringLiteral("-en");
        m_flow->buildWindow();
        offer(QStringLiteral("lumoreader"), QStringLiteral("v1.6.0"), QStringLiteral("https://cloud/chunk/0.bin"));
        // Comes after offer(), which would overwrite it. The longer log gives the layout check
        // more text to fit.
        g_DataEngine.data_netVersionLog = QStringLiteral("Faster reading of 5-line cassettes; new languages");
        m_flow->showPage(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1);
        QCOMPARE(page()->label->text(), inChinese ? QString::fromUtf8("软件更新") : QStringLiteral("Software update"));
        // An empty string means that no text on the page is cut off. The check is repeated after
        // each result, since each shows other texts.
        QCOMPARE(readertest::cutTexts(*page()), QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("softwareupdate-looking") + suffix);
        page()->onNetUpdateMsg(false, page()->tr("No network"));
        QVERIFY(!page()->label_error->isHidden());
        QCOMPARE(readertest::cutTexts(*page()), QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("softwareupdate-nonetwork") + suffix);
        page()->onNetUpdateMsg(false, QString());
        QCOMPARE(readertest::cutTexts(*page()), QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("softwareupdate-latest") + suffix);
        page()->onNetUpdateMsg(true, QString());
        QCOMPARE(readertest::cutTexts(*page()), QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("softwareupdate-offer") + suffix);
        m_flow->tap(page()->pushButton_install);
        reportFromClient([] {
            g_http_pemzo->m_bDownload.store(1);
            emit g_http_pemzo->emitNetUpdateDownloadInfo(2, 5);
        });
        QTRY_VERIFY_WITH_TIMEOUT(!page()->progressBar->isHidden(), kDeadlineMs);
        saveScreenGrab(*m_flow->window(), QStringLiteral("softwareupdate-progress") + suffix);
        // No real download is running, so the flag raised for the report above has to be taken
        // down by hand.
        g_http_pemzo->m_bDownload.store(0);
        // The two questions with captions of their own, as boxes of their own size.
        MessageBoxDlg warning(kWarning, MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
        warning.setOkButtonText(page()->tr("Update\nanyway"));
        MessageBoxDlg timeout(kTimeoutQuestion, MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain);
        timeout.setOkButtonText(page()->tr("Cancel"));
        timeout.setCancelButtonText(page()->tr("Continue"));
        const QList<QPair<MessageBoxDlg *, QString>> boxes = {{&warning, QStringLiteral("softwareupdate-warning")},
                                                              {&timeout, QStringLiteral("softwareupdate-timeout")}};
        for (const auto &box : boxes) {
            // Shown without running a dialog loop, so the test goes on and can grab the box at
            // once.
            box.first->show();
            saveScreenGrab(*box.first, box.second + suffix);
            // Each line of each caption fits its button (the form check takes a caption as one line).
            for (const QPushButton *button : box.first->findChildren<QPushButton *>()) {
                // A caption such as "Update\nanyway" is measured as two lines: twice the line
                // spacing must fit the button's height, and each line must leave 16 pixels of the
                // width free.
                const QStringList lines = button->text().split(QLatin1Char('\n'));
                QVERIFY2(lines.size() * button->fontMetrics().lineSpacing() <= button->height(),
                         qPrintable(button->text()));
                for (const QString &line : lines)
                    QVERIFY2(button->fontMetrics().horizontalAdvance(line) <= button->width() - 16, qPrintable(line));
            }
            box.first->hide();
        }
        // Destroyed inside the round, while its translator is still installed, so that the next
        // round builds a fresh window.
        m_flow->destroyWindow();
    }
}

READER_TEST_MAIN(SoftwareUpdateTest)
#include "tst_softwareupdate.moc"
