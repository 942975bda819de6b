#pragma once

#include "testroot.h"

#include "database/sqloperation.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

// The set-up of a libFuzzer entry (LLVMFuzzerInitialize) that runs code of the program: a private root as the
// tests have, the application object, the program's settings names and an open database; the program's log
// lines are dropped, so runs stay fast. Include it in the entry's one source file.
namespace readertest {

inline void enterFuzzRoot(int *argc, char ***argv)
{
    enterProcessRoot();
    static int count = *argc;
    static QCoreApplication app(count, *argv);
    useProgramSettingsNames();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    if (!SqlOperation::openDatabase()) {
        std::fprintf(stderr, "no database in the fuzzing root\n");
        std::abort();
    }
}

} // namespace readertest

// The database driver's creator is handed to Qt once for the life of the process; only the leak check at exit
// would see it.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:CipherSqlDriver::registerDriver\n";
}
