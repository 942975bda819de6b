#pragma once

#include <QString>

// Every fixed absolute path of the system ("/home/root/...", "/sys/class/...", "/dev/rtc0", ...) is resolved
// under one root: "/" on the instrument, a private folder on a desktop or in a test. The root comes from
// the environment variable READER_ROOT (default "/") unless a test sets it; reading it is thread-safe.
namespace platform {

QString rootPath();
// Also reads the reader's clock offset kept in the new root (see ReaderClock).
void setRootPath(const QString &root);

// True on the instrument (root "/"): only then may the program touch the machine itself.
bool isDeviceRoot();

// "/home/root/log.txt" -> "<root>/home/root/log.txt"; relative paths are returned unchanged.
QString resolvePath(const QString &absolutePath);

// Creates the folders (and the sysfs and clock stand-in files) a desktop or test root needs. Does nothing on the
// instrument. Returns false when a folder or file could not be made.
bool prepareDesktopRoot();

} // namespace platform
