#pragma once

#include "testroot.h"

#include <QCoreApplication>
#include <QTest>

// READER_TEST_MAIN without a GUI: the database links no widgets, and QApplication's offscreen platform leaves
// allocations behind that LeakSanitizer would report in the sanitizer run.
#define READER_DATABASE_TEST_MAIN(TestObject)                                                                          \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        readertest::enterProcessRoot();                                                                                \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject tc;                                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
