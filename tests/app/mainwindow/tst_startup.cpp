/*
 * Calls the start-up functions directly, with plain widgets in place of the real main window, and
 * compares what they leave behind: return values, log text, files under a TestRoot and the command
 * lines recorded by CommandRunner. Qt Test runs the slot ending in _data first and then the test
 * itself once per row, with init() and cleanup() around every row. The call record is static and
 * so shared between tests, which is why init() empties it. The network tests fill a NetworkSetup,
 * hand it to runNetworkSetup() and then read the resolver file and the recorded calls.
 */
#include "logcapture.h"
#include "testfiles.h"
#include "widgettest.h"

#include "app/networksetup.h"
#include "app/startup.h"
#include "platform/commandrunner.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <memory>

// Process start-up around the main window: the language table, the screen-size flag, the restart loop,
// the quit on termination signals, and the backlight and network set-up each window starts.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void languageResourcesByCode_data();
    void languageResourcesByCode();
    void missingTranslationIsLoggedAndStartUpGoesOn();
    void untranslatedCodesInstallNothing_data();
    void untranslatedCodesInstallNothing();
    void largeScreenFromDesktopSize_data();
    void largeScreenFromDesktopSize();
    void restartLoopRebuildsWhileLoopEndsWith777_data();
    void restartLoopRebuildsWhileLoopEndsWith777();
    void terminationSignalEndsEventLoop();

    void backlightWrittenStraightToItsFile_data();
    void backlightWrittenStraightToItsFile();
    void dhcpStartsClientAndKeepsOtherResolvers();
    void staticAddressConfiguresInterfaceWithArgumentLists();
    void staticTextsThatAreNoAddressesAreNotPassedOn_data();
    void staticTextsThatAreNoAddressesAreNotPassedOn();
    void emptyStaticTextConfiguresNothingButResolver();
    void resolverHoldsOneLineAfterManyStarts_data();
    void resolverHoldsOneLineAfterManyStarts();

private:
    // Held from init() to cleanup(); the tests ask it for the paths of the files that the network
    // set-up writes.
    std::unique_ptr<readertest::TestRoot> m_root;
};

void StartupTest::initTestCase()
{
    // A QSettings built without arguments finds its store by these two names, so they are set
    // before the first test runs.
    QCoreApplication::setOrganizationName("dovek");
    QCoreApplication::setApplicationName("lumoreader");
}

void StartupTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    // The exact list comparisons further down would fail on calls left over from an earlier row.
    platform::CommandRunner::clearRecordedCalls();
}

void StartupTest::cleanup()
{
    m_root.reset();
}

void StartupTest::languageResourcesByCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("logSkinFailure");

    // Code 0 has a skin but no translation file: the row expects an empty name, and
    // installLanguage() must then install nothing.
    QTest::newRow("Chinese") << 0 << "/skin/skin_ch.rcc"
                             << "" << false;
    QTest::newRow("English") << 1 << "/skin/skin_en.rcc"
                             << "lumo_en.qm" << false;
    QTest::newRow("French") << 5 << "/skin/skin_en.rcc"
                            << "lumo_fr.qm" << false;
    QTest::newRow("Slovak") << 11 << "/skin/skin_en.rcc"
                            << "lumo_sk.qm" << false;
    QTest::newRow("Arabic") << 12 << "/skin/skin_en.rcc"
                            << "lumo_ar.qm" << true;
    // The suffixes ua and se are not the ISO 639 language codes (uk and sv), so a file name cannot
    // be worked out from the language; the table has to spell it out.
    QTest::newRow("Ukrainian") << 14 << "/skin/skin_en.rcc"
                               << "lumo_ua.qm" << true;
    QTest::newRow("Swedish") << 26 << "/skin/skin_en.rcc"
                             << "lumo_se.qm" << true;
    QTest::newRow("customer") << 27 << "/skin/skin_en.rcc"
                              << "lumo_Ivro.qm" << false;
    // Codes outside the table give two empty names. They do not fall back to English.
    QTest::newRow("99") << 99 << ""
                        << "" << false;
    QTest::newRow("-1") << -1 << ""
                        << "" << false;
}

void StartupTest::languageResourcesByCode()
{
    QFETCH(int, code);
    QFETCH(QString, skin);
    QFETCH(QString, translation);
    QFETCH(bool, logSkinFailure);

    const LanguageResources resources = languageResources(code);
    QCOMPARE(resources.skin, skin);
    QCOMPARE(resources.translation, translation);
    QCOMPARE(resources.logSkinFailure, logSkinFailure);
}

void StartupTest::missingTranslationIsLoggedAndStartUpGoesOn()
{
    QTemporaryDir appDir;
    QTranslator translator;
    readertest::LogCapture log;

    // The directory is new and empty, so loading the file named for code 27 must fail.
    installLanguage(translator, 27, appDir.path());

    const QString text = log.text();
    QVERIFY2(text.contains("lumo_Ivro.qm QTranslator load failed!"), qPrintable(text));
    // The install message is expected after the failure message as well: a failed load does not
    // cut the step short.
    QVERIFY(text.contains("lumo_Ivro.qm installTranslator"));
    QVERIFY(translator.isEmpty());
    QCoreApplication::removeTranslator(&translator);
}

void StartupTest::untranslatedCodesInstallNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("Chinese") << 0;
    QTest::newRow("99") << 99;
}

void StartupTest::untranslatedCodesInstallNothing()
{
    QFETCH(int, code);
    QTemporaryDir appDir;
    QTranslator translator;
    readertest::LogCapture log;

    installLanguage(translator, code, appDir.path());

    QVERIFY2(!log.text().contains("QTranslator"), qPrintable(log.text()));
    // A separate check is needed because "installTranslator" does not contain the text
    // "QTranslator" searched for above.
    QVERIFY(!log.text().contains("installTranslator"));
}

void StartupTest::largeScreenFromDesktopSize_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("large");

    // The rows sit on the limits: 800 x 600 already counts as large, 800 x 480 fails on height
    // alone and 799 x 600 on width alone, so both sides have to reach their limit.
    QTest::newRow("800 x 480") << QSize(800, 480) << false;
    QTest::newRow("800 x 600") << QSize(800, 600) << true;
    QTest::newRow("1280 x 800") << QSize(1280, 800) << true;
    QTest::newRow("799 x 600") << QSize(799, 600) << false;
}

void StartupTest::largeScreenFromDesktopSize()
{
    QFETCH(QSize, desktop);
    QFETCH(bool, large);
    QCOMPARE(isLargeScreen(desktop), large);
}

void StartupTest::restartLoopRebuildsWhileLoopEndsWith777_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("result");

    QTest::newRow("quit") << QList<int>{0} << 1 << 0;
    QTest::newRow("two restarts, then quit") << QList<int>{777, 777, 0} << 3 << 0;
    // The 777 after the 1 must stay unread: a loop that went on would build a second window and
    // the count of 1 would fail.
    QTest::newRow("code 1 ends") << QList<int>{1, 777} << 1 << 1;
    // 777 leads to a second window, 776 ends the loop and becomes its result, and the last 777 is
    // not reached: two windows, result 776.
    QTest::newRow("restart, then 776") << QList<int>{777, 776, 777} << 2 << 776;
}

void StartupTest::restartLoopRebuildsWhileLoopEndsWith777()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, windows);
    QFETCH(int, result);

    int built = 0;
    int alive = 0;
    int aliveAtBuild = 0; // windows still alive when a new one is built, summed
    int shownWhenRun = 0;
    // Not an owner: the restart loop holds the window, so this pointer is good only while that
    // window is being run.
    QWidget *current = nullptr;
    // Counts its living instances through a reference to the test's local variable, which
    // therefore has to outlive every window.
    struct Counted : QWidget
    {
        explicit Counted(int &alive) : m_alive(alive) { ++m_alive; }
        ~Counted() override { --m_alive; }
        int &m_alive;
    };

    const int code = runRestartLoop(
        [&] {
            ++built;
            // Read before the new window is made, so a previous window that still exists adds 1 to
            // the sum.
            aliveAtBuild += alive;
            auto window = std::make_unique<Counted>(alive);
            current = window.get();
            return std::unique_ptr<QWidget>(std::move(window));
        },
        [&] {
            // The window is built hidden, so it can be visible here only if the loop showed it
            // before running it.
            if (current->isVisible())
                ++shownWhenRun;
            // Stands in for the event loop: each run hands back the next exit code of the row.
            return codes.takeFirst();
        });

    QCOMPARE(code, result);
    QCOMPARE(built, windows);
    QCOMPARE(shownWhenRun, windows);
    QCOMPARE(alive, 0);
    // Each window is gone before the next one is built.
    QCOMPARE(aliveAtBuild, 0);
}

void StartupTest::terminationSignalEndsEventLoop()
{
    // Called once for both signals. The second pass of the loop below also shows that handling
    // SIGTERM leaves SIGINT working.
    quitOnTerminationSignals();
    // Left running, the loop would end with 5: the signal must end it first, with 0. The fallback is stopped
    // afterwards, so it cannot end a later test's loop.
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, this, [] { QCoreApplication::exit(5); });
    for (const int signal : {SIGTERM, SIGINT}) {
        // The zero timer fires once exec() is running. A quit asked for earlier would find no loop
        // to end.
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        fallback.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        fallback.stop();
    }
}

// Backlight and network

void StartupTest::backlightWrittenStraightToItsFile_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("1") << 1 << QByteArray("1\n");
    QTest::newRow("3") << 3 << QByteArray("3\n");
    QTest::newRow("7") << 7 << QByteArray("7\n");
    // Levels outside 1 to 7 become 7 on either side. This is no clamp to the nearest limit, as 0
    // would then give 1.
    QTest::newRow("0 is the brightest") << 0 << QByteArray("7\n");
    QTest::newRow("8 is the brightest") << 8 << QByteArray("7\n");
}

void StartupTest::backlightWrittenStraightToItsFile()
{
    QFETCH(int, level);
    QFETCH(QByteArray, written);
    NetworkSetup setup;
    setup.brightness = level;

    runNetworkSetup(setup);

    QCOMPARE(readertest::fileBytes(m_root->file(kBacklightFile)), written);
    QVERIFY(!QFile::exists(m_root->file("backlight.sh")));
    // The calls are searched rather than compared as a whole, because the same set-up may also
    // record network commands.
    for (const QString &call : platform::CommandRunner::recordedCalls())
        QVERIFY2(!call.contains("backlight") && !call.startsWith("chmod") && !call.startsWith("sh"), qPrintable(call));
}

void StartupTest::dhcpStartsClientAndKeepsOtherResolvers()
{
    // Two lines are already in the file, so the comparison at the end shows both that they survive
    // in order and that the new line goes after them.
    QVERIFY(readertest::writeFileBytes(m_root->file(kResolverFile), "nameserver 10.0.0.1\nsearch lab\n"));
    NetworkSetup setup = NetworkSetup::fromSettings(5);
    QVERIFY(setup.dhcp); // the default

    runNetworkSetup(setup);

    // The exact list also shows that DHCP runs neither ifconfig nor route.
    QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{"udhcpc -b -i eth1"});
    QCOMPARE(readertest::fileBytes(m_root->file(kResolverFile)),
             QByteArray("nameserver 10.0.0.1\nsearch lab\nnameserver 8.8.8.8\n"));
}

void StartupTest::staticAddressConfiguresInterfaceWithArgumentLists()
{
    QVERIFY(readertest::writeFileBytes(m_root->file(kResolverFile), "nameserver 10.0.0.1\n"));
    NetworkSetup setup;
    setup.dhcp = false;
    setup.address = "192.168.1.50";
    setup.mask = "255.255.255.0";
    setup.gateway = "192.168.1.1";

    runNetworkSetup(setup);

    // The address comes before the route, since a default gateway can be added only once its
    // network is reachable. The parentheses keep the comma inside the braces from splitting the
    // macro's arguments.
    QCOMPARE(platform::CommandRunner::recordedCalls(),
             (QStringList{"ifconfig eth1 192.168.1.50 netmask 255.255.255.0", "route add default gw 192.168.1.1"}));
    // A static address: the resolver file holds the public resolver alone.
    QCOMPARE(readertest::fileBytes(m_root->file(kResolverFile)), QByteArray("nameserver 8.8.8.8\n"));
}

void StartupTest::staticTextsThatAreNoAddressesAreNotPassedOn_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QStringList>("calls");

    // Address and gateway are judged separately: a bad gateway drops the route command and keeps
    // ifconfig, and a bad address does the reverse.
    QTest::newRow("gateway with a command")
        << "192.168.1.50"
        << "192.168.1.1; reboot" << QStringList{"ifconfig eth1 192.168.1.50 netmask 255.255.255.0"};
    // Passed on, this text would be read by route as an option instead of an address.
    QTest::newRow("gateway as an option") << "192.168.1.50"
                                          << "-net" << QStringList{"ifconfig eth1 192.168.1.50 netmask 255.255.255.0"};
    QTest::newRow("address as a host name") << "reader.local"
                                            << "192.168.1.1" << QStringList{"route add default gw 192.168.1.1"};
    QTest::newRow("IPv6 gateway") << "192.168.1.50"
                                  << "fe80::1" << QStringList{"ifconfig eth1 192.168.1.50 netmask 255.255.255.0"};
}

void StartupTest::staticTextsThatAreNoAddressesAreNotPassedOn()
{
    QFETCH(QString, address);
    QFETCH(QString, gateway);
    QFETCH(QStringList, calls);
    NetworkSetup setup;
    setup.dhcp = false;
    setup.address = address;
    setup.mask = "255.255.255.0";
    setup.gateway = gateway;

    runNetworkSetup(setup);

    QCOMPARE(platform::CommandRunner::recordedCalls(), calls);
    QCOMPARE(readertest::fileBytes(m_root->file(kResolverFile)), QByteArray("nameserver 8.8.8.8\n"));
}

void StartupTest::emptyStaticTextConfiguresNothingButResolver()
{
    // The gateway stays empty. One empty text stops both commands, whereas a malformed gateway in
    // the rows above still lets ifconfig run. The resolver line is written all the same.
    NetworkSetup setup;
    setup.dhcp = false;
    setup.address = "192.168.1.50";
    setup.mask = "255.255.255.0";

    runNetworkSetup(setup);

    QVERIFY(platform::CommandRunner::recordedCalls().isEmpty());
    QCOMPARE(readertest::fileBytes(m_root->file(kResolverFile)), QByteArray("nameserver 8.8.8.8\n"));
}

void StartupTest::resolverHoldsOneLineAfterManyStarts_data()
{
    QTest::addColumn<bool>("dhcp");
    QTest::newRow("DHCP") << true;
    QTest::newRow("static") << false;
}

void StartupTest::resolverHoldsOneLineAfterManyStarts()
{
    QFETCH(bool, dhcp);
    NetworkSetup setup;
    setup.dhcp = dhcp;
    setup.address = "10.1.1.2";
    setup.mask = "255.0.0.0";
    setup.gateway = "10.0.0.1";

    // Five starts share one root. DHCP keeps the lines it finds, so it has to notice that its own
    // line is already there; otherwise the file would end with five of them.
    for (int start = 0; start < 5; ++start)
        runNetworkSetup(setup);

    QCOMPARE(readertest::fileBytes(m_root->file(kResolverFile)), QByteArray("nameserver 8.8.8.8\n"));
}

READER_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
