// The USB software update worker in its own thread, against stick folders under the test root's "/run/media"
// with test packages whose program answers the self-test as each case needs.
#include "core/dataengine.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "hostlink/updatehelper.h"
#include "network/updatethread.h"
#include "platform/rootpath.h"
#include "platform/threadhandover.h"
#include "testfiles.h"
#include "testroot.h"
#include "updatepackage.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

using readertest::fileBytes;
using readertest::writeFileBytes;

namespace {

// The stick carries the package under a versioned name, while the tests look for the installed
// copy under the fixed path "/qzpack.tar", so the worker has to rename it on the way.
constexpr char kPackageName[] = "qzpack-v2.tar";
// Reported with state 1 and compared whole, line break included, so a change of wording in the
// worker has to be made here too.
const QString kQuestion = QStringLiteral("Do you want to restart the instrument to complete the update for now?\nTo "
                                         "prevent the data loss, please export your Test Records before restart.");
const QString kMismatch = QStringLiteral("Update package does not match!");

// Call this only while a test root is in place, that is after init() has created m_root; the path
// is resolved anew on each call and never kept between tests.
QString rooted(const QString &path)
{
    return platform::resolvePath(path);
}

// For "sda1" this is "/run/media/sda1/Update" below the test root. The folder isn't created here.
QString stickFolder(const QString &drive)
{
    return rooted(QStringLiteral("/run/media/") + drive + QStringLiteral("/Update"));
}

// What fileBytes() is expected to return for a file that isn't there, so one comparison checks
// either the content or the absence.
const QByteArray kMissing("<missing>");

// The pattern repeats only after 256 bytes because 7 and 256 share no factor, so a shifted or cut
// copy doesn't compare equal. Byte 37, for example, is 259 cut to eight bits, which is 3.
QByteArray firmware(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7);
    return bytes;
}

} // namespace

// One worker and one thread serve all tests, while the test root and the database are renewed
// around each of them. Whatever the worker keeps between runs is therefore carried from test to
// test.
class UsbUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nothingToInstall_data();
    void nothingToInstall();
    void firmwareImage_data();
    void firmwareImage();
    void packageSelfTest_data();
    void packageSelfTest();
    void systemIniReset_data();
    void systemIniReset();
    void twoDrivesInTurn();

private:
    // One run as the update page starts it; the reports as "state:text".
    QStringList run();

    // Held by pointer so that cleanup() can end one root before init() builds the next.
    std::unique_ptr<readertest::TestRoot> m_root;
    QThread m_thread;
    // Lives in m_thread and is deleted there through deleteLater(), so it must not be deleted from
    // the test thread.
    updateThread *m_worker = nullptr;
};

// The worker is created without a parent because moveToThread() refuses an object that has one.
void UsbUpdateTest::initTestCase()
{
    m_worker = new updateThread;
    m_worker->moveToThread(&m_thread);
    // Qt still carries out deferred deletions when a thread finishes, so the worker goes away in
    // its own thread although the event loop has ended by then.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

// The wait is needed because m_thread is a member: destroying a QThread that is still running
// aborts the program.
void UsbUpdateTest::cleanupTestCase()
{
    m_thread.quit();
    m_thread.wait();
}

// The root comes first, since the database and the folder below are meant to land in it.
void UsbUpdateTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    // packageSelfTest() sets level 2 in one row, and without this reset the level would carry over
    // into the tests after it.
    g_DataEngine.g_accessLevel = 0;
    // The folder exists but is empty, so the "no drive" row meets a missing drive and not a
    // missing media folder.
    QDir().mkpath(rooted(QStringLiteral("/run/media")));
}

// Undoes init() in reverse order, so the database is closed before its root is given up.
void UsbUpdateTest::cleanup()
{
    SqlOperation::closeDatabase();
    m_root.reset();
}

// Starts onUpdateExe() in the worker's thread and reads the spy straight afterwards. This relies
// on runInThreadOf() returning only when the work is done; otherwise reports would be missing from
// the list.
QStringList UsbUpdateTest::run()
{
    // updateInfo is picked by its argument types, text first and state second. The spy records in
    // the emitting thread, so the test thread needs no event loop.
    QSignalSpy spy(m_worker, QOverload<QString, int>::of(&updateThread::updateInfo));
    // Cleared before each run, so that the 1 the tests check afterwards can only come from this
    // run.
    g_DataEngine.data_usbUpdateReady.store(0);
    updateThread *const worker = m_worker;
    platform::runInThreadOf(worker, [worker] { worker->onUpdateExe(); });
    QStringList reports;
    // The signal's arguments are turned round here: text "" with state 3 becomes "3:". The number
    // is filled in first, so a percent sign in the text can't be taken for a placeholder.
    for (const QList<QVariant> &report : qAsConst(spy))
        reports << QStringLiteral("%1:%2").arg(report.at(1).toInt()).arg(report.at(0).toString());
    return reports;
}

// The rows go one step further each time: no drive, a drive without an "Update" folder, and an
// "Update" folder with nothing to install.
void UsbUpdateTest::nothingToInstall_data()
{
    QTest::addColumn<QStringList>("folders"); // below "/run/media"
    QTest::addColumn<QString>("report");
    QTest::newRow("no drive") << QStringList()
                              << "2:No USB flash drive found, please make sure the USB flash drive is inserted and try "
                                 "again...";
    QTest::newRow("no update folder") << QStringList{"sda1/Docs"} << "2:Update folder not found...";
    QTest::newRow("nothing in the folder")
        << QStringList{"sda1/Update"}
        << "2:Can not find the package.Please check whether the tar package is exist in the  update folder or not.";
}

void UsbUpdateTest::nothingToInstall()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, report);
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(rooted(QStringLiteral("/run/media/") + folder)));
    // The whole list is compared, so a second report after the first would fail the test as well.
    QCOMPARE(run(), QStringList{report});
    // The flag has to be set after a failed run too, not only after an installation.
    QCOMPARE(g_DataEngine.data_usbUpdateReady.load(), uint8_t(1));
}

// 59392 is 58 * 1024. The two rows sit on either side of this limit: the full size is accepted and
// one byte more is refused.
void UsbUpdateTest::firmwareImage_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("report");
    QTest::newRow("largest image") << 59392 << "3:";
    QTest::newRow("one byte too many") << 59393 << "2:BIN file format error!";
}

// The image may have another name on the stick but must arrive as "stm32.bin". A refused image
// must leave the target folder as it was.
void UsbUpdateTest::firmwareImage()
{
    QFETCH(int, size);
    QFETCH(QString, report);
    const QByteArray image = firmware(size);
    const QString source = stickFolder(QStringLiteral("sda1")) + QStringLiteral("/TestStm32.bin");
    QVERIFY(writeFileBytes(source, image));
    // An older file shows whether the folder was emptied: it must be gone after a copy and still
    // be there after a refusal.
    QVERIFY(writeFileBytes(rooted(QStringLiteral("/home/root/Update/old.bin")), "old"));
    QCOMPARE(run(), QStringList{report});
    const bool copied = report == QLatin1String("3:");
    QCOMPARE(fileBytes(rooted(QStringLiteral("/home/root/Update/stm32.bin"))), copied ? image : kMissing);
    QCOMPARE(QFile::exists(rooted(QStringLiteral("/home/root/Update/old.bin"))), !copied);
    QCOMPARE(fileBytes(source), image);
    QCOMPARE(g_DataEngine.data_usbUpdateReady.load(), uint8_t(1));
}

void UsbUpdateTest::packageSelfTest_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("extraMembers");
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<bool>("withFirmware");
    QTest::addColumn<QStringList>("reports");
    const QString code = QString::number(kFactoryCode);
    QTest::newRow("factory code") << code << QStringList() << 0 << false << QStringList{"1:" + kQuestion};
    QTest::newRow("another number") << QString::number(kFactoryCode + 1) << QStringList() << 0 << false
                                    << QStringList{"2:" + kMismatch};
    QTest::newRow("no answer") << QString() << QStringList() << 0 << false << QStringList{"2:" + kMismatch};
    // The number is right, but the program then stays alive for 60 seconds. The row expects a
    // mismatch, so a correct answer isn't enough if the program doesn't end.
    QTest::newRow("hangs") << code + QStringLiteral("; exec sleep 60") << QStringList() << 0 << false
                           << QStringList{"2:" + kMismatch};
    QTest::newRow("member above its folder")
        << code << QStringList{"../outside.txt"} << 0 << false << QStringList{"2:" + kMismatch};
    // The package is installed here as well, but only the firmware's "3:" is reported and the
    // restart question is left out.
    QTest::newRow("with a firmware image: no question") << code << QStringList() << 0 << true << QStringList{"3:"};
    // At the factory level only the self-test is skipped.
    QTest::newRow("factory level, another number")
        << QString::number(kFactoryCode + 1) << QStringList() << 2 << false << QStringList{"1:" + kQuestion};
}

void UsbUpdateTest::packageSelfTest()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, extraMembers);
    QFETCH(int, accessLevel);
    QFETCH(bool, withFirmware);
    QFETCH(QStringList, reports);
    const QString stickPackage = stickFolder(QStringLiteral("sda1")) + QLatin1Char('/') + QLatin1String(kPackageName);
    const QByteArray package = readertest::makeUpdatePackage(stickPackage, answer, extraMembers);
    QVERIFY(!package.isEmpty());
    if (withFirmware)
        QVERIFY(writeFileBytes(stickFolder(QStringLiteral("sda1")) + QStringLiteral("/a.bin"), firmware(100)));
    // Stands for an earlier package: an installation has to remove it, a refusal has to keep it.
    QVERIFY(writeFileBytes(rooted(QStringLiteral("/qzpack-old.tar")), "old"));
    // A marker left by an earlier row would look as if this row's program had run.
    QFile::remove(readertest::updateRanMarker());
    g_DataEngine.g_accessLevel = accessLevel;
    QSignalSpy copying(m_worker, &updateThread::emitUsbUpdateMsg);

    QCOMPARE(run(), reports);
    // Both the question and "3:" count as installed; only the mismatch text means that nothing may
    // have changed.
    const bool installed = reports.constLast() != QString("2:" + kMismatch);
    QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack.tar"))), installed ? package : kMissing);
    QCOMPARE(QFile::exists(rooted(QStringLiteral("/qzpack-old.tar"))), !installed);
    QCOMPARE(copying.count(), installed ? 1 : 0);
    // The default of 0 lets a setting that was never written pass as "not installed".
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kInitUpdateFirstBoot), 0), installed ? 1 : 0);
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kInitUsbUpdateFirstBoot), 0), installed ? 1 : 0);
    // A package whose members reach outside never runs its program.
    if (!extraMembers.isEmpty() && accessLevel == 0)
        QVERIFY(!QFile::exists(readertest::updateRanMarker()));
    QCOMPARE(fileBytes(stickPackage), package);
    QCOMPARE(g_DataEngine.data_usbUpdateReady.load(), uint8_t(1));
}

void UsbUpdateTest::systemIniReset_data()
{
    QTest::addColumn<QString>("ini"); // empty: no system.ini
    QTest::addColumn<int>("reset");
    QTest::addColumn<bool>("resetSet");
    QTest::addColumn<bool>("tablesDropped");
    QTest::addColumn<int>("language");
    // Value 2 drops the record tables and keeps the language, while value 1 keeps the tables and
    // sets the language to 1. Both reset the account and connection settings.
    QTest::newRow("reset 2") << "[INIT]\nRESET=2\n" << 2 << true << true << 4;
    QTest::newRow("reset 1") << "[INIT]\nRESET=1\n" << 1 << true << false << 1;
    // A file without the key overwrites the stored 9 with 0 but resets nothing else; with no file
    // at all the 9 stays.
    QTest::newRow("without the key") << "[INIT]\nOTHER=3\n" << 0 << false << false << 4;
    QTest::newRow("no system.ini") << QString() << 9 << false << false << 4;
}

void UsbUpdateTest::systemIniReset()
{
    QFETCH(QString, ini);
    QFETCH(int, reset);
    QFETCH(bool, resetSet);
    QFETCH(bool, tablesDropped);
    QFETCH(int, language);
    using namespace settingskeys;
    const auto key = [](const char *name) { return QLatin1String(name); };
    // None of the ini texts contains 9, so it is plain afterwards whether the worker wrote this
    // setting. The values below likewise differ from what a reset leaves behind.
    writeSettingInt(key(kInitReset), 9);
    writeSettingInt(key(kInitLanguage), 4);
    writeSettingInt(key(kInitLisPort), 1);
    writeSettingString(key(kTopInitAccessToken), QStringLiteral("token"));
    writeSettingString(key(kTopInitPemzoHttpUserName), QStringLiteral("ann"));
    writeSettingInt(key(kTopInitAccountSiteId), 12);
    writeSettingInt(key(kTopInitLoginSuccess), 1);
    writeSettingInt(key(kInitIncubationStart), 9);
    g_DataEngine.data_AccessToken = QStringLiteral("token");
    g_DataEngine.data_loginSuccess = 1;
    const QString folder = stickFolder(QStringLiteral("sdb1"));
    QVERIFY(!readertest::makeUpdatePackage(folder + QLatin1Char('/') + QLatin1String(kPackageName),
                                           QString::number(kFactoryCode))
                 .isEmpty());
    if (!ini.isEmpty())
        QVERIFY(writeFileBytes(folder + QStringLiteral("/system.ini"), ini.toUtf8()));

    QCOMPARE(run(), QStringList{"1:" + kQuestion});
    QCOMPARE(readSettingInt(key(kInitReset), -1), reset);
    QCOMPARE(readSettingInt(key(kInitLanguage), -1), language);
    // The fallback is 0 and not -1 here, because -1 is the value a reset has to write; a missing
    // setting would otherwise pass.
    QCOMPARE(readSettingInt(key(kInitLisPort), 0), resetSet ? -1 : 1);
    QCOMPARE(readSettingString(key(kTopInitAccessToken)).isEmpty(), resetSet);
    QCOMPARE(readSettingString(key(kTopInitPemzoHttpUserName)).isEmpty(), resetSet);
    QCOMPARE(readSettingInt(key(kTopInitAccountSiteId), 0), resetSet ? -1 : 12);
    QCOMPARE(readSettingInt(key(kTopInitLoginSuccess), -1), resetSet ? 0 : 1);
    // The stored choice 5 goes with the 7200 seconds checked further down, so the setting and the
    // running value have to change together.
    QCOMPARE(readSettingInt(key(kInitIncubationStart), -1), resetSet ? 5 : 9);
    QCOMPARE(g_DataEngine.data_AccessToken.isEmpty(), resetSet);
    QCOMPARE(g_DataEngine.data_loginSuccess.load(), uint8_t(resetSet ? 0 : 1));
    if (resetSet)
        QCOMPARE(g_DataEngine.data_incubationSleepSec.load(), 7200);
    // A delete succeeds on an empty table too and fails only when the table doesn't exist, so the
    // result tells whether it was dropped.
    QCOMPARE(SqlOperation::sqlQueryExec(QStringLiteral("delete from TestRecord")), !tablesDropped);
    QCOMPARE(SqlOperation::sqlQueryExec(QStringLiteral("delete from QCRecord2")), !tablesDropped);
}

// The package and the image lie on different drives, so the question does appear, unlike in the
// row where both share one folder. Both must be installed, in the order sda1, sdb1.
void UsbUpdateTest::twoDrivesInTurn()
{
    const QByteArray first = readertest::makeUpdatePackage(stickFolder(QStringLiteral("sda1")) + QLatin1Char('/') +
                                                               QLatin1String(kPackageName),
                                                           QString::number(kFactoryCode));
    QVERIFY(!first.isEmpty());
    const QByteArray image = firmware(300);
    QVERIFY(writeFileBytes(stickFolder(QStringLiteral("sdb1")) + QStringLiteral("/b.bin"), image));
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    QCOMPARE(run(), (QStringList{"1:" + kQuestion, QStringLiteral("3:")}));
    QCOMPARE(fileBytes(rooted(QStringLiteral("/qzpack.tar"))), first);
    QCOMPARE(fileBytes(rooted(QStringLiteral("/home/root/Update/stm32.bin"))), image);
}

READER_CORE_TEST_MAIN(UsbUpdateTest)
#include "tst_usbupdate.moc"
