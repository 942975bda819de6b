#pragma once

#include "testroot.h"

#include <QGuiApplication>

// The private root for a test that draws text or images but shows no widget (a QGuiApplication: fonts and
// painting need it). The test links Qt Gui through the library it tests.
#define READER_GUI_TEST_MAIN(TestObject)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        readertest::enterProcessRoot();                                                                                \
        QGuiApplication app(argc, argv);                                                                               \
        readertest::useProgramSettingsNames();                                                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        return readertest::runTests(&tc, argc, argv);                                                                  \
    }
