#pragma once

#include <QString>

#include <cstdint>

// Installation of a new application package received from the host PC: the pieces are written into the
// package file, the complete package is checked (size, signature when a key is configured, member paths,
// the new program's self-test) and handed over as "/qzpack.tar" for the restart. Free functions; they run
// in the host link's worker thread and block it while the package is unpacked and its program runs.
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

// Checks the package at path (a root-relative absolute path) and hands it over; an UpdateResult. At access
// level 2 the self-test is skipped (the signature and size are still checked).
int updateExe(const QString &path);

// Restarts the device so the handed-over package is installed ("reboot" through the command runner).
void rebootForUpdate();

} // namespace updatehelper
