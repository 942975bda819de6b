#pragma once

#include <QDir>
#include <QFileInfo>
#include <QFileInfoList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

// Installation of a new application package: the host PC's pieces are written into the package file, a
// complete package is checked (size, signature when a key is configured, member paths, the new program's
// self-test) and handed over as "/qzpack.tar" for the restart. The host link installs its download file
// with updateExe; the update dialog checks and hands over a package on a USB stick, which stays where it
// is. Free functions; they block the calling thread (the host link's worker, or the user-interface thread
// for the dialog) while the package is unpacked and its program runs.
namespace updatehelper {

inline constexpr char kPackagePath[] = "/home/root/Update/qzpack";
inline constexpr char kInstalledPackage[] = "/qzpack.tar";
// The detached signature of a package: the package's path with this suffix.
inline constexpr char kSignatureSuffix[] = ".sig";
inline constexpr char kProgramMember[] = "home/root/LUMOReader";
inline constexpr char kSelfTestOption[] = "-f";
inline constexpr qint64 kMaxPackageBytes = 128LL * 1024 * 1024;
inline constexpr int kMaxSignatureBytes = 8192;
inline constexpr int kSelfTestTimeoutMs = 10000;
inline constexpr int kTarTimeoutMs = 60000;
inline constexpr int kSelfTestMaxOutput = 1023;

enum UpdateResult : int
{
    kInstalled = 0,
    kCheckFailed = 1, // refused: too large, signature, member paths, unpacking or the self-test
    kCopyFailed = 2,
};

// Writes len bytes at offset into the package file (name is not used). False when the file cannot be
// opened, the piece would reach beyond kMaxPackageBytes, or fewer bytes were written.
bool write_raw_rom(const QString &name, const char *data, int offset, int len);

// True when no key is configured ("UPDATE/PUBLICKEY" empty), or the detached signature file + kSignatureSuffix
// verifies file's bytes with the key. The caller keeps file below kMaxPackageBytes (it is read whole).
bool signatureAccepted(const QString &file);

// Checks the package at packageFile (a real path) without changing anything: true when it is at most
// kMaxPackageBytes, its signature verifies (when a key is configured) and, below access level 2, its
// members stay inside their folder and its program answers the self-test with kFactoryCode within
// kSelfTestTimeoutMs. The package is unpacked into a private folder of the root's "/tmp", removed again.
bool checkPackage(const QString &packageFile);

// Writes a byte copy of source as target (real paths), replacing target; a failed copy leaves no target.
bool writeFileCopy(const QString &source, const QString &target);

// Copies source to target and, when it exists, source's signature file beside it (real paths), so that what
// is checked and what is installed are the same bytes even if the stick changes meanwhile. A failed copy
// leaves neither file.
bool stageWithSignature(const QString &source, const QString &target);

// Puts a copy of source in place of target (real paths): the copy is written as target + ".part", then the
// files of target's folder that match olderFiles (wildcards, case as given) are removed, then it is renamed.
// A failed copy leaves target's folder as it was; source stays.
bool replaceWithCopy(const QString &source, const QString &target, const QStringList &olderFiles);

// Puts a copy of packageFile in place of target (real paths): the copy is written under a temporary name,
// the older "qzpack*.tar" files of target's folder are removed only once it stands, then it is renamed.
// A failed copy leaves those files as they were. packageFile itself stays.
bool handOverPackage(const QString &packageFile, const QString &target);

// Checks the package at path (a root-relative absolute path) and hands it over as "/qzpack.tar"; once it
// stands, the package file and its signature are removed, "INIT/UPDATEFIRSTBOOT" is set and the disks are
// synced. An UpdateResult. At access level 2 the self-test is skipped (the signature and size are still
// checked).
int updateExe(const QString &path);

// Each directory of the root's "/run/media" (a mounted USB stick), in case-insensitive name order.
QFileInfoList usbSticks();
// The program packages ("qzpack*.tar", files only, any case) of a folder, in case-insensitive name order.
QFileInfoList programPackages(const QDir &folder);
// A new private folder of the root's "/tmp" for the one copy of a stick's package that is checked and installed
// (the stick can be rewritten between two reads); removed with the object.
std::unique_ptr<QTemporaryDir> makeStagingFolder();
// Copies package (with its signature) into staging and checks that copy (checkPackage): its path, or empty
// when the copy failed or the check refused it. The stick's files stay as they are.
QString stageCheckedCopy(const QFileInfo &package, const QTemporaryDir &staging);

// Restarts the device so the handed-over package is installed ("reboot" through the command runner).
void rebootForUpdate();

} // namespace updatehelper
