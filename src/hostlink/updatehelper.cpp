/*
 * Receives or stages an update package, checks it and puts it in place for installation. For a
 * package from the host, write_raw_rom fills the package file piece by piece, then updateExe
 * checks it, hands it over and sets the first-boot setting. For a package in a folder,
 * stageCheckedCopy copies it to a staging folder and checks that copy. Both ways meet in
 * checkPackage, which goes from the size to the signature and on to the self-test. The functions
 * pass their work on through files, so the order of calls matters.
 */
#include "hostlink/updatehelper.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace updatehelper {

namespace {

// Runs a program of the package check (never through a shell) and returns its standard output; false when
// it did not start, did not end in time or failed.
bool runChecked(const QString &program, const QStringList &arguments, int timeoutMs, QByteArray *output)
{
    QProcess process;
    // The channels stay separate so that error messages do not mix into the output that
    // selfTestPasses parses.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    // The limit applies to the start and to the end separately, so a call can last about twice
    // timeoutMs, plus up to a second for a killed process to finish.
    if (!process.waitForStarted(timeoutMs)) {
        qWarning() << "cannot popen cmd" << program;
        return false;
    }
    if (!process.waitForFinished(timeoutMs)) {
        qWarning() << program << "did not end in time";
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit;
}

// A member that would land outside the unpacking folder: absolute, or with a ".." component.
bool memberPathIsSafe(const QString &member)
{
    if (member.isEmpty() || member.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = member.split(QLatin1Char('/'));
    // Whole components are compared, so "lib/../x" is refused while "notes..txt" passes.
    return !parts.contains(QStringLiteral(".."));
}

bool signatureIsValid(const QByteArray &package, const QByteArray &signature, const QByteArray &publicKeyPem)
{
    // The BIO reads from the array's own memory without copying it, so publicKeyPem must outlive
    // it. The smart pointers here free each OpenSSL object on every early return.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()),
                                                  &BIO_free);
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr),
                                                            &EVP_PKEY_free);
    if (!key) {
        qWarning() << "update: the configured public key cannot be read";
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx)
        return false;
    // Ed25519 and Ed448 hash internally; the other key types sign a SHA-256 digest.
    const int type = EVP_PKEY_get_base_id(key.get());
    const EVP_MD *md = (type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448) ? nullptr : EVP_sha256();
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, key.get()) != 1)
        return false;
    // The one-shot call is needed because Ed25519 and Ed448 cannot be fed in pieces. Only 1 means
    // a match; both 0 and negative values are failures, hence the exact comparison.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char *>(package.constData()),
                            static_cast<size_t>(package.size())) == 1;
}

// Unpacks the package into dir after checking every member's path, then runs the new program's self-test.
bool selfTestPasses(const QString &packageFile, const QString &dir)
{
    QByteArray listing;
    // Listing comes before unpacking, so that a refused member path stops the check before
    // anything is written to dir.
    if (!runChecked(QStringLiteral("tar"), {QStringLiteral("-tf"), packageFile}, kTarTimeoutMs, &listing)) {
        qWarning() << "update: the package cannot be listed";
        return false;
    }
    const QList<QByteArray> members = listing.split('\n');
    for (const QByteArray &member : members) {
        // The listing ends with a newline, so the split leaves an empty last piece that is no
        // member.
        if (member.isEmpty())
            continue;
        if (!memberPathIsSafe(QString::fromUtf8(member))) {
            qWarning() << "update: the package holds a member outside its folder:" << member;
            return false;
        }
    }
    // With -m the files get the time of unpacking, and --no-same-owner gives them to the current
    // user instead of the owner recorded in the archive.
    if (!runChecked(QStringLiteral("tar"),
                    {QStringLiteral("-mxf"), packageFile, QStringLiteral("-C"), dir, QStringLiteral("--no-same-owner")},
                    kTarTimeoutMs, nullptr)) {
        qWarning() << "update: the package cannot be unpacked";
        return false;
    }
    const QString program = dir + QLatin1Char('/') + QLatin1String(kProgramMember);
    QByteArray answer;
    if (!runChecked(program, {QLatin1String(kSelfTestOption)}, kSelfTestTimeoutMs, &answer))
        return false;
    answer.truncate(kSelfTestMaxOutput);
    if (answer.isEmpty()) {
        qWarning() << "popen read error";
        return false;
    }
    const QString text = QString::fromLatin1(answer);
    qDebug() << "cmd result is " << text;
    bool ok = false;
    // The whole answer must be one decimal number: "12" with a newline parses, "12 ok" does not. A
    // failed parse yields 0, so ok has to be tested as well as the value.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok && value == kFactoryCode;
}

} // namespace

bool signatureAccepted(const QString &packageFile)
{
    const QByteArray publicKey = readSettingString(QString::fromLatin1(settingskeys::kUpdatePublicKey)).toLatin1();
    if (publicKey.trimmed().isEmpty())
        return true;
    QFile signatureFile(packageFile + QLatin1String(kSignatureSuffix));
    QFile package(packageFile);
    // The size is tested before readAll, so an oversized signature file is never loaded. A package
    // that cannot be opened is refused on the same path.
    if (!signatureFile.open(QIODevice::ReadOnly) || signatureFile.size() > kMaxSignatureBytes ||
        !package.open(QIODevice::ReadOnly)) {
        qWarning() << "update: the package carries no signature";
        return false;
    }
    if (!signatureIsValid(package.readAll(), signatureFile.readAll(), publicKey)) {
        qWarning() << "update: the package signature does not verify";
        return false;
    }
    return true;
}

bool writeFileCopy(const QString &source, const QString &target)
{
    // The old target goes first, even if the copy then fails, so source and target must be
    // different files.
    QFile::remove(target);
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        // An empty read before the end of the file counts as a failure; without that test the loop
        // would not end on a read error.
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // Flushing brings a late write error to light, and the size comparison catches a short copy. A
    // failed copy is removed, so callers do not take a partial file for a whole one.
    ok = ok && out.flush() && out.size() == in.size();
    out.close();
    if (!ok)
        QFile::remove(target);
    return ok;
}

bool stageWithSignature(const QString &source, const QString &target)
{
    const QString signature = source + QLatin1String(kSignatureSuffix);
    const QString stagedSignature = target + QLatin1String(kSignatureSuffix);
    // A signature left from an earlier staging must not end up beside the new package.
    QFile::remove(stagedSignature);
    if (!writeFileCopy(source, target))
        return false;
    // A missing signature is no error at this point; signatureAccepted decides whether one is
    // needed. One that is too large or cannot be copied takes the staged package down with it.
    if (QFileInfo(signature).isFile() &&
        (QFileInfo(signature).size() > kMaxSignatureBytes || !writeFileCopy(signature, stagedSignature))) {
        QFile::remove(target);
        return false;
    }
    return true;
}

bool checkPackage(const QString &packageFile)
{
    const QFileInfo info(packageFile);
    if (!info.isFile() || info.size() > kMaxPackageBytes) {
        qWarning() << "update: no package, or one above" << kMaxPackageBytes << "bytes";
        return false;
    }
    // Nothing in the package runs before its origin is established.
    if (!signatureAccepted(packageFile))
        return false;
    if (g_DataEngine.g_accessLevel == 2)
        return true;
    const QString tmp = platform::resolvePath(QStringLiteral("/tmp"));
    QDir().mkpath(tmp);
    // The X characters are replaced to make a unique name, and the folder is deleted with its
    // contents on return, after the self-test has finished in it.
    QTemporaryDir dir(tmp + QStringLiteral("/qzpack-XXXXXX"));
    return dir.isValid() && selfTestPasses(packageFile, dir.path());
}

bool replaceWithCopy(const QString &source, const QString &target, const QStringList &olderFiles)
{
    // The copy is written under a temporary name, so the target name appears only once the copy is
    // complete.
    const QString partial = target + QStringLiteral(".part");
    if (!writeFileCopy(source, partial))
        return false;
    QDir targetDir(QFileInfo(target).path());
    const QString partialName = QFileInfo(partial).fileName();
    const QStringList older = targetDir.entryList(olderFiles, QDir::Files);
    for (const QString &name : older) {
        // A pattern in olderFiles could match the fresh copy itself, which must survive until the
        // rename.
        if (name != partialName)
            targetDir.remove(name);
    }
    // QFile::rename does not overwrite an existing file, so a target already present has to match
    // one of the patterns and be removed above.
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

bool handOverPackage(const QString &packageFile, const QString &target)
{
    return replaceWithCopy(packageFile, target, {QStringLiteral("qzpack*.tar")});
}

bool write_raw_rom(const QString &name, const char *data, int offset, int len)
{
    Q_UNUSED(name)
    if (offset < 0 || len < 0 || (len > 0 && !data) || qint64(offset) + len > kMaxPackageBytes) {
        qWarning() << "write_raw_rom: piece outside the package" << offset << len;
        return false;
    }
    const QString path = platform::resolvePath(QString::fromLatin1(kPackagePath));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ReadWrite keeps the bytes already in the file, where WriteOnly alone would truncate it, so
    // the pieces of successive calls add up.
    if (!file.open(QIODevice::ReadWrite)) {
        qWarning() << "write_raw_rom fail";
        return false;
    }
    // Flushing here makes a failed disk write show up in the call that caused it, so the update
    // can stop at that frame.
    if (!file.seek(offset) || file.write(data, len) != len || !file.flush()) {
        qWarning() << "write_raw_rom: short write at" << offset;
        return false;
    }
    return true;
}

int updateExe(const QString &path)
{
    const QString packageFile = platform::resolvePath(path);
    if (!checkPackage(packageFile))
        return kCheckFailed;
    // When this fails the received package stays where it is; it is deleted only after the
    // hand-over has succeeded.
    if (!handOverPackage(packageFile, platform::resolvePath(QString::fromLatin1(kInstalledPackage))))
        return kCopyFailed;
    QFile::remove(packageFile);
    QFile::remove(packageFile + QLatin1String(kSignatureSuffix));
    writeSettingInt(QString::fromLatin1(settingskeys::kInitUpdateFirstBoot), 1);
    // Comes after the package and the setting are written, because the caller reboots on
    // kInstalled and both have to survive that.
    platform::syncDisks();
    return kInstalled;
}

QFileInfoList usbSticks()
{
    const QDir media(platform::resolvePath(QStringLiteral("/run/media")));
    // Each directory found here is taken as a stick, hidden ones included. Sorting by name without
    // regard to case keeps the order steady between calls.
    const QFileInfoList entries =
        media.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries)
        qDebug() << entry.fileName() << entry.filePath();
    return entries;
}

QFileInfoList programPackages(const QDir &folder)
{
    // The pattern is the one handOverPackage uses to clear older packages, so the two must change
    // together.
    return folder.entryInfoList({QStringLiteral("qzpack*.tar")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

std::unique_ptr<QTemporaryDir> makeStagingFolder()
{
    const QString tmp = platform::resolvePath(QStringLiteral("/tmp"));
    QDir().mkpath(tmp);
    // The caller owns the folder, and destroying the object deletes the staged files, so it must
    // live as long as a path from stageCheckedCopy is in use.
    return std::make_unique<QTemporaryDir>(tmp + QStringLiteral("/qzpack-stage-XXXXXX"));
}

QString stageCheckedCopy(const QFileInfo &package, const QTemporaryDir &staging)
{
    const QString staged = staging.filePath(package.fileName());
    // The check runs on the copy, so what was checked stays the same if the stick is changed or
    // pulled out afterwards. An empty result means that the package was refused or could not be
    // staged.
    if (!staging.isValid() || package.size() > kMaxPackageBytes || !stageWithSignature(package.filePath(), staged) ||
        !checkPackage(staged))
        return QString();
    return staged;
}

void rebootForUpdate()
{
    platform::CommandRunner::run(QStringLiteral("reboot"));
}

} // namespace updatehelper
