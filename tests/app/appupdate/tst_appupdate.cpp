/*
 * Exercises the package update from file to installed state: the tests build a real tar archive,
 * pass its path to updateExe() and check the result code, the files left on disk and the
 * first-boot setting. The packaged program is a small shell script that leaves a marker file when
 * it runs, so a test can tell a refusal before the program ran from one after it. Paths go through
 * rooted(), and the package path, the settings and the global access level are shared between
 * tests. init() therefore has to reset that state before each test, and makePackage() replaces the
 * package itself.
 */
#include "testroot.h"

#include "app/updatehelper.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

using namespace updatehelper;

namespace {

QString rooted(const char *path)
{
    return platform::resolvePath(QString::fromLatin1(path));
}

// Where a package's program leaves a trace when it runs.
QString ranMarker()
{
    return rooted("/tmp/selftest-ran");
}

// Builds a package whose program answers "-f" with `answer`; extra members (tar -P keeps them as given) are
// added from the staging folder.
QByteArray makePackage(const QString &answer, const QStringList &extraMembers = {})
{
    const QString staging = rooted("/tmp/staging");
    // Without this, files staged for an earlier package would be packed again, since tar takes the
    // whole home folder.
    QDir(staging).removeRecursively();
    QDir().mkpath(staging + QStringLiteral("/home/root"));
    QFile program(staging + QStringLiteral("/home/root/LUMOReader"));
    if (!program.open(QIODevice::WriteOnly))
        return {};
    // The marker is created before the argument is looked at, so a run with any argument leaves a
    // trace. With the answer 229, "-f" prints 229; with an empty answer, echo prints only a blank
    // line.
    program.write(
        QStringLiteral("#!/bin/sh\n: > '%1'\n[ \"$1\" = -f ] && echo %2\n").arg(ranMarker(), answer).toUtf8());
    // Closing flushes the script to disk before tar reads it.
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    // Sits next to the staging folder, so the member "../outside.txt", resolved from staging,
    // names a file that exists and tar can add it.
    QFile outside(rooted("/tmp/outside.txt"));
    if (outside.open(QIODevice::WriteOnly))
        outside.write("x");
    outside.close();

    const QString package = rooted(kPackagePath);
    QDir().mkpath(QFileInfo(package).path());
    QFile::remove(package);
    QStringList arguments{QStringLiteral("-cPf"), package, QStringLiteral("-C"), staging, QStringLiteral("home")};
    arguments += extraMembers;
    if (QProcess::execute(QStringLiteral("tar"), arguments) != 0)
        return {};
    QFile file(package);
    // The returned bytes serve as the expected installed content and as the data to sign; empty
    // means the package could not be built.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A throwaway P-256 key pair, new for each object, so two objects give keys that do not verify
// each other's signatures.
struct KeyPair
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                            &EVP_PKEY_free};

    QByteArray publicPem() const
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), key.get());
        char *data = nullptr;
        const long len = BIO_get_mem_data(bio.get(), &data);
        // The data pointer belongs to the BIO, so the bytes are copied into the QByteArray before
        // the BIO is freed on return.
        return QByteArray(data, int(len));
    }
    QByteArray sign(const QByteArray &bytes) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        size_t len = 0;
        // With a null output buffer EVP_DigestSign only reports the largest size the signature can
        // take; the second call does the signing.
        if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
            EVP_DigestSign(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(bytes.constData()),
                           size_t(bytes.size())) != 1)
            return {};
        QByteArray signature(int(len), '\0');
        if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &len,
                           reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size())) != 1)
            return {};
        // A DER-encoded ECDSA signature varies in length and may be shorter than the reported
        // maximum, so the unused tail is cut off.
        signature.resize(int(len));
        return signature;
    }
};

void writeSignature(const QByteArray &signature)
{
    QFile file(rooted(kPackagePath) + QLatin1String(kSignatureSuffix));
    // In a helper, a failed QVERIFY marks the test as failed but returns only from the helper; the
    // calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(signature);
}

// An absent file gives empty bytes, the same as an empty one.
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
    void initTestCase()
    {
        platform::CommandRunner::setRecordOnly(true);
    }
    // Runs before each test and each data row. The package file is not removed here, so a test
    // that does not call makePackage() has to clear it.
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
        // A package left from an earlier update, which a successful install is expected to delete.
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
        QCOMPARE(readSettingInt(QString::fromLatin1(settingskeys::kInitUpdateFirstBoot), 0), 1);
    }

    void piecesWrittenOutOfOrderLandAtTheirOffsets()
    {
        QFile::remove(rooted(kPackagePath));
        QVERIFY(write_raw_rom(QString(), "BB", 4, 2));
        QVERIFY(write_raw_rom(QString(), "AA", 0, 2));
        // Two bytes at cap - 1 would end at cap + 1, one byte too far, so the piece must be
        // refused.
        QVERIFY(!write_raw_rom(QString(), "CC", int(kMaxPackageBytes) - 1, 2));
        QFile file(rooted(kPackagePath));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The gap at offsets 2 and 3 reads as zeros. The length 6 is given because the literal
        // would otherwise end at its first zero byte.
        QCOMPARE(file.readAll(), QByteArray("AA\0\0BB", 6));
    }

    void refusesAPackageThatFailsItsChecks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("extraMembers");
        // Tells the two kinds of refusal apart: a wrong answer is known only after the program
        // ran, while a member outside the folder must be refused before anything runs.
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
        // A refused package stays where it was, unlike an installed one.
        QVERIFY(QFile::exists(rooted(kPackagePath)));
        QCOMPARE(readSettingInt(QString::fromLatin1(settingskeys::kInitUpdateFirstBoot), 0), 0);
    }

    void aPackageAboveTheSizeCapIsRefused()
    {
        QVERIFY(!makePackage(QStringLiteral("229")).isEmpty());
        QFile package(rooted(kPackagePath));
        // The archive is otherwise one that passes, so its size, one byte over the cap, is what
        // gets it refused.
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
        QTest::newRow("missing") << "missing" << int(kCheckFailed);
    }
    void withAKeyConfiguredOnlyASignedPackageIsInstalled()
    {
        QFETCH(QString, signature);
        QFETCH(int, result);
        const KeyPair keys;
        QVERIFY(keys.key);
        // init() clears the settings, so the other tests run with no key configured and need no
        // signature.
        writeSettingString(QString::fromLatin1(settingskeys::kUpdatePublicKey), QString::fromLatin1(keys.publicPem()));
        const QByteArray package = makePackage(QStringLiteral("229"));
        QVERIFY(!package.isEmpty());
        if (signature == QLatin1String("valid")) {
            writeSignature(keys.sign(package));
        } else if (signature == QLatin1String("other key")) {
            // The right bytes signed by a key that is not the configured one.
            writeSignature(KeyPair().sign(package));
        } else if (signature == QLatin1String("altered")) {
            // The signature covers one byte more than the file on disk, so it does not match
            // although the key is right. The "missing" row writes no signature at all.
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
        // The answer 228 is refused at level 0, so an install here, with no marker left, shows
        // that the program was not asked.
        const QByteArray package = makePackage(QStringLiteral("228"));
        QCOMPARE(updateExe(QString::fromLatin1(kPackagePath)), int(kInstalled));
        QVERIFY(!QFile::exists(ranMarker()));
        QCOMPARE(installed(), package);
    }

    void theRestartIsRecordedAndNeverRun()
    {
        // Drops calls recorded by earlier tests, as the whole list is compared below.
        platform::CommandRunner::clearRecordedCalls();
        rebootForUpdate();
        QCOMPARE(platform::CommandRunner::recordedCalls(), QStringList{QStringLiteral("reboot")});
    }
};

READER_CORE_TEST_MAIN(TestAppUpdate)
#include "tst_appupdate.moc"
