#pragma once

#include "testroot.h"

#include "widgets/textfit.h"

#include <QApplication>

// The private root for a test of widgets, screens or the main window (a QApplication at 96 dpi, so sizes
// come out as on the instrument, texts fitted as they are shown as start-up has them). Part of the widget half
// of the test support (widgettestsupport).
#define READER_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        readertest::enterProcessRoot();                                                                                \
        QApplication app(argc, argv);                                                                                  \
        readertest::useProgramSettingsNames();                                                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        fitTextsWhenShown(app);                                                                                        \
        TestObject tc;                                                                                                 \
        return readertest::runTests(&tc, argc, argv);                                                                  \
    }
