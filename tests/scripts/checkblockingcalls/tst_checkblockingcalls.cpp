// scripts/check-blocking-calls on small source trees written for each case: a blocking-queued call in the program,
// a test or a tool is named by file and line, whether the connection type is named or cast from a number (in any
// base, in any form of cast, with the unique flag or not), and a tree that makes one only in tst_qthandover, or only
// seems to elsewhere (in a comment, a text, another connection type), passes.
#include "sourcecheck.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

} // namespace

class CheckBlockingCallsTest : public QObject
{
    Q_OBJECT

private slots:
    void namesEachBlockingCall_data();
    void namesEachBlockingCall();
};

void CheckBlockingCallsTest::namesEachBlockingCall_data()
{
    QTest::addColumn<QVariantMap>("tree"); // each file's path and text
    QTest::addColumn<QStringList>("breaches");
    QTest::newRow("an invokeMethod in a tool") << QVariantMap{{"tools/peer/peer.cpp", R"(void start(QObject *server)
{
    QMetaObject::invokeMethod(
        server, [] {}, Qt::BlockingQueuedConnection);
}
)"}} << QStringList{"tools/peer/peer.cpp:4"};
    QTest::newRow("a connection in the program, with another flag")
        << QVariantMap{{"src/links/link.cpp", R"(void Link::attach(Window *window)
{
    connect(this, &Link::reply, window, &Window::take,
            Qt::ConnectionType(Qt::BlockingQueuedConnection | Qt::UniqueConnection));
}
)"}} << QStringList{"src/links/link.cpp:4"};
    QTest::newRow("the connection type by its number, in a test header")
        << QVariantMap{{"tests/support/rig.h", R"(inline void attach(Link *link, Ui *ui)
{
    QObject::connect(link, &Link::reply, ui, &Ui::take, Qt::ConnectionType(3));
    QObject::connect(link, &Link::scan, ui, &Ui::take, static_cast<Qt::ConnectionType>( 3 ));
}
)"}} << QStringList{"tests/support/rig.h:3", "tests/support/rig.h:4"};
    // Qt 5.15 keeps a connection's type in its three low bits (0x83 and 11 connect as 3), and invokeMethod by a
    // method's name calls blocking with any type but the automatic, direct and queued ones.
    QTest::newRow("the blocking type by a number cast in every way")
        << QVariantMap{{"src/links/link.cpp", R"(void Link::attach(Window *window)
{
    connect(this, &Link::reply, window, &Window::take, (Qt::ConnectionType)3);
    connect(this, &Link::scan, window, &Window::take, static_cast<Qt::ConnectionType>(0x3));
    connect(this, &Link::ready, window, &Window::take, Qt::ConnectionType(3 | Qt::UniqueConnection));
    connect(this, &Link::lost, window, &Window::take, Qt::ConnectionType(0x83));
    connect(this, &Link::found, window, &Window::take, (Qt::ConnectionType)(03));
    connect(this, &Link::gone, window, &Window::take,
            Qt::ConnectionType(Qt::QueuedConnection + Qt::DirectConnection));
    connect(this, &Link::late, window, &Window::take, Qt::ConnectionType(11));
    QMetaObject::invokeMethod(window, "take", Qt::ConnectionType(4));
}
)"}} << QStringList{"src/links/link.cpp:3", "src/links/link.cpp:4", "src/links/link.cpp:5",  "src/links/link.cpp:6",
                    "src/links/link.cpp:7", "src/links/link.cpp:9", "src/links/link.cpp:10", "src/links/link.cpp:11"};
    QTest::newRow("the other types by their numbers, and values it cannot know")
        << QVariantMap{{"src/links/link.cpp", R"(void Link::attach(Window *window, Qt::ConnectionType type)
{
    connect(this, &Link::reply, window, &Window::take, (Qt::ConnectionType)1);
    connect(this, &Link::scan, window, &Window::take, static_cast<Qt::ConnectionType>(0x82));
    connect(this, &Link::ready, window, &Window::take, Qt::ConnectionType(2 | Qt::UniqueConnection));
    connect(this, &Link::lost, window, &Window::take, Qt::ConnectionType(0));
    connect(this, &Link::found, window, &Window::take, Qt::ConnectionType(type));
    const auto number = std::underlying_type_t<Qt::ConnectionType>(3);
    connect(this, &Link::gone, window, &Window::take, Qt::ConnectionType(Other::ConnectionType(3)));
}
)"}} << QStringList();
    QTest::newRow("only tst_qthandover makes one")
        << QVariantMap{{"tests/platform/tst_qthandover.cpp", R"(void QtHandoverTest::blockingCall()
{
    QMetaObject::invokeMethod(&m_worker, [] {}, Qt::BlockingQueuedConnection);
}
)"},
                       {"src/links/link.cpp", R"(// Not Qt::BlockingQueuedConnection: platform::runInThreadOf.
/* Qt::ConnectionType(3) */
const char kHint[] = "Qt::BlockingQueuedConnection";
void Link::attach(Window *window)
{
    connect(this, &Link::reply, window, &Window::take, Qt::ConnectionType(2));
    platform::runInThreadOf(window, [] {});
}
)"}} << QStringList();
}

void CheckBlockingCallsTest::namesEachBlockingCall()
{
    QFETCH(QVariantMap, tree);
    QFETCH(QStringList, breaches);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (auto file = tree.cbegin(); file != tree.cend(); ++file)
        QVERIFY(readertest::writeFileBytes(root.filePath(file.key()), file.value().toString().toUtf8()));
    const readertest::SourceCheck check =
        readertest::runSourceCheck(QStringLiteral(PYTHON3), QStringLiteral(CHECK_SCRIPT), root.path(), kWaitMs);
    QVERIFY2(check.finished && check.errors.isEmpty(), qPrintable(check.errors));
    QCOMPARE(check.named, breaches);
    QCOMPARE(check.exitCode, breaches.isEmpty() ? 0 : 1);
}

QTEST_APPLESS_MAIN(CheckBlockingCallsTest)
#include "tst_checkblockingcalls.moc"
