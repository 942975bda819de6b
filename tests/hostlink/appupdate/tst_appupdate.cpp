/*
 * Runs the update helper end to end on a package placed under the resolved root, then checks the
 * returned code and what is left on disk and in the settings. Most tests build a package with
 * makePackage, may sign it, call updateExe and look for the installed copy and for the marker that
 * shows the package's program ran. Files, settings and the global access level are shared between
 * tests, so init resets them before each one. Commands are recorded instead of executed, which
 * lets the restart be tested too.
 */
#include "testroot.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "hostlink/updatehelper.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"
#include "updatepackage.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace updatehelper;

namespace {

QString rooted(const char *path)
{
    return platform::resolvePath(QString::fromLatin1(path));
}

QString ranMarker()
{
    return readertest::updateRanMarker();
}

// Returns the bytes of the package it wrote, so that tests can sign them or compare them with the
// installed file. Callers take an empty result as a failed build.
QByteArray makePackage(const QString &answer, const QStringList &extraMembers = {})
{
    return readertest::makeUpdatePackage(rooted(kPackagePath), answer, extraMembers);
}

using KeyPair = readertest::UpdateKeyPair;

// The signature sits beside the package, under the same name plus the suffix. A failed QVERIFY
// marks the test as failed but returns only from this helper, not from the calling test.
void writeSignature(const QByteArray &signature)
{
    QFile file(rooted(kPackagePath) + QLatin1String(kSignatureSuffix));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(signature);
}

// A missing file gives an empty array, so comparing the result with a non-empty package also
// proves that the file exists.
QByteArray installed()
{
    QFile file(rooted(kInstalledPackage));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAppUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { platform::CommandRunner::setRecordOnly(true); }
    // Leftovers would spoil later tests: an old marker looks like a program run, and a raised
    // access level skips the self-test. The package itself stays, so a test that needs none must
    // remove it.
    void init()
    {
        QSettings().clear();
        g_DataEngine.g_accessLevel = 0;
        QFile::remove(rooted(kInstalledPackage));
        QFile::remove(ranMarker());
        QFile::remove(rooted(kPackagePath) + QLatin1String(kSignatureSuffix));
    }

    void aPackageWhoseProgramPassesTheSelfTestIsHandedOver()
    {
        // An empty file is enough here, since only its removal after a successful update is
        // checked.
        QFile older(rooted("/qzpack-old.tar"));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.close();
        const QByteArray package = makePackage(QStringLiteral("229"));
        QVERIFY(!package.isEmpty());

        QCOMPARE(updateExe(QString::fromLatin1(kPackagePath)), int(kInstalled));
        QVERIFY(QFile::exists(ranMarker()));
        QCOMPARE(installed(), package);
        QVERIFY(!QFile::exists(rooted(kPackagePath)));
        QVERIFY(!QFile::exists(rooted("/qzpack-old.tar")));
        // The fallback of 0 makes a setting that was never written fail the comparison with 1.
        QCOMPARE(readSettingInt(QString::fromLatin1(settingskeys::kInitUpdateFirstBoot), 0), 1);
    }

    void piecesWrittenOutOfOrderLandAtTheirOffsets()
    {
        QFile::remove(rooted(kPackagePath));
        // The later piece goes first: BB fills offsets 4 and 5, then AA fills 0 and 1. Offsets 2
        // and 3 are never written and must read back as zero bytes.
        QVERIFY(write_raw_rom(QString(), "BB", 4, 2));
        QVERIFY(write_raw_rom(QString(), "AA", 0, 2));
        // Two bytes starting at the last allowed offset would end one byte past the cap, so the
        // write must be refused and the file must keep its six bytes.
        QVERIFY(!write_raw_rom(QString(), "CC", int(kMaxPackageBytes) - 1, 2));
        QFile file(rooted(kPackagePath));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The explicit length is needed because the text holds zero bytes, which would otherwise
        // end it after AA.
        QCOMPARE(file.readAll(), QByteArray("AA\0\0BB", 6));
    }

    void refusesAPackageThatFailsItsChecks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("extraMembers");
        // Tells apart when the refusal happens: a wrong answer is known only after the program has
        // run, while a bad member path must stop the update before anything runs.
        QTest::addColumn<bool>("programRan");
        QTest::newRow("wrong self-test answer") << QStringLiteral("228") << QStringList() << true;
        QTest::newRow("no answer") << QString() << QStringList() << true;
        QTest::newRow("member above its folder") << QStringLiteral("229") << QStringList{"../outside.txt"} << false;
        QTest::newRow("absolute member") << QStringLiteral("229") << QStringList{rooted("/tmp/outside.txt")} << false;
    }
    void refusesAPackageThatFailsItsChecks()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, extraMembers);
        QFETCH(bool, programRan);
        QVERIFY(!makePackage(answer, extraMembers).isEmpty());

        QCOMPARE(updateExe(QString::fromLatin1(kPackagePath)), int(kCheckFailed));
        QCOMPARE(QFile::exists(ranMarker()), programRan);
        QVERIFY(!QFile::exists(rooted(kInstalledPackage)));
        // A refused package stays where it was, unlike an installed one, and the first-boot
        // setting stays unset.
        QVERIFY(QFile::exists(rooted(kPackagePath)));
        QCOMPARE(readSettingInt(QString::fromLatin1(settingskeys::kInitUpdateFirstBoot), 0), 0);
    }

    void aPackageAboveTheSizeCapIsRefused()
    {
        QVERIFY(!makePackage(QStringLiteral("229")).isEmpty());
        QFile package(rooted(kPackagePath));
        // Growing the file by resizing leaves the valid package at its front and puts the size one
        // byte over the cap.
        QVERIFY(package.resize(kMaxPackageBytes + 1));
        QCOMPARE(updateExe(QString::fromLatin1(kPackagePath)), int(kCheckFailed));
        QVERIFY(!QFile::exists(ranMarker()));
    }

    void withAKeyConfiguredOnlyASignedPackageIsInstalled_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<int>("result");
        QTest::newRow("valid") << "valid" << int(kInstalled);
        QTest::newRow("other key") << "other key" << int(kCheckFailed);
        QTest::newRow("altered package") << "altered" << int(kCheckFailed);
        // This value matches no branch in the test, so no signature file is written, and init has
        // already removed any earlier one.
        QTest::newRow("missing") << "missing" << int(kCheckFailed);
    }
    void withAKeyConfiguredOnlyASignedPackageIsInstalled()
    {
        QFETCH(QString, signature);
        QFETCH(int, result);
        const KeyPair keys;
        QVERIFY(keys.key);
        writeSettingString(QString::fromLatin1(settingskeys::kUpdatePublicKey), QString::fromLatin1(keys.publicPem()));
        const QByteArray package = makePackage(QStringLiteral("229"));
        QVERIFY(!package.isEmpty());
        if (signature == QLatin1String("valid")) {
            writeSignature(keys.sign(package));
        } else if (signature == QLatin1String("other key")) {
            // A second, temporary key pair signs the right bytes, but its public half is not the
            // configured one.
            writeSignature(KeyPair().sign(package));
        } else if (signature == QLatin1String("altered")) {
            // The configured key signs the package plus one extra byte, so the signature is
            // genuine but belongs to other content.
            writeSignature(keys.sign(package + "x"));
        }

        QCOMPARE(updateExe(QString::fromLatin1(kPackagePath)), result);
        // A refused package never ran anything.
        QCOMPARE(QFile::exists(ranMarker()), result == kInstalled);
        QCOMPARE(QFile::exists(rooted(kInstalledPackage)), result == kInstalled);
    }

    void atFactoryLevelTheSelfTestIsSkipped()
    {
        g_DataEngine.g_accessLevel = 2;
        // The answer 228 is refused at level 0, so success here, with no marker, shows the program
        // was not started at all.
        const QByteArray package = makePackage(QStringLiteral("228"));
        QCOMPARE(updateExe(QString::fromLatin1(kPackagePath)), int(kInstalled));
        QVERIFY(!QFile::exists(ranMarker()));
        QCOMPARE(installed(), package);
    }

    void theRestartIsRecordedAndNeverRun()
    {
        // The record builds up across calls, and the comparison below expects exactly one entry.
        platform::CommandRunner::clearRecordedCalls();
        rebootForUpdate();
        QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("reboot")});
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
READER_CORE_TEST_MAIN(TestAppUpdate)
#include "tst_appupdate.moc"
