#pragma once

#include <QByteArray>
#include <QString>

// A SQLite VFS, registered under name() in the process's libsqlite3 (the one Qt's SQLite driver links), that
// wraps the default VFS and enciphers the pages of a main database file and of its rollback journal with a
// PageCipher. Which files are enciphered is decided when a main database file is opened: a password offered
// for exactly that path (offerKey) makes it enciphered, any other file passes through unchanged. A journal
// follows its database file. WAL files of enciphered databases are refused (the format's WAL checksums cannot
// be kept under stock SQLite), so such databases stay in rollback mode.
//
// Thread-safe: registration runs once, the offered keys and the list of open enciphered files are guarded by
// a mutex; each open file is used by the one connection (one thread at a time) that opened it.
class CipherVfs
{
public:
    static const char *name();

    // Registers the VFS (not as the default one). Safe to call from any thread, any number of times; false
    // when SQLite has no default VFS to wrap.
    static bool registerVfs();

    // The full path under which SQLite will open the file, for offerKey.
    static QString fullPathname(const QString &path);

    // Offers a password for the next opening of the main database file at fullPath through this VFS; the
    // offer stays until withdrawn. An empty password means a plain file (the format's rule).
    static void offerKey(const QString &fullPath, const QByteArray &password);
    static void withdrawKey(const QString &fullPath);
};
