#pragma once

#include "testroot.h"

#include <QCoreApplication>
#include <QTest>

// READER_TEST_MAIN for tests that need no widgets: the same private root, but a QCoreApplication. The
// offscreen QApplication leaves its screen objects behind at exit, which LeakSanitizer reports, so the
// tests labelled "sanitize" use this one.
#define READER_LINKS_TEST_MAIN(TestObject)                                                                             \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        readertest::enterProcessRoot();                                                                                \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject tc;                                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
