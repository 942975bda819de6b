#pragma once

#include "testroot.h"
#include "xvfbserver.h"

#include "widgets/screenfonts.h"
#include "widgets/textfit.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

namespace readertest {

// The variable with which CTest runs a test of widgets on an X display of its own instead of the offscreen platform
// ("xvfb"): the xcb platform on a private Xvfb, as a person sees the screens on a display.
inline constexpr char kTestDisplayVariable[] = "READER_TEST_DISPLAY";

// With kTestDisplayVariable set to "xvfb", starts the test's own X server (800 x 600, kept until the process ends)
// and points the platform at it; called before the application object exists. False, with the reason on stderr,
// where the server cannot start: the test must not pass offscreen in place of the display it was asked for.
inline bool enterTestDisplay()
{
    if (qgetenv(kTestDisplayVariable) != "xvfb")
        return true;
    static XvfbServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "no X display for the test: %s\n", qPrintable(server.failure()));
        return false;
    }
    qputenv("DISPLAY", server.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

} // namespace readertest

// The private root for a test of widgets, screens or the main window (a QApplication at 96 dpi, so sizes
// come out as on the instrument, with the application font and texts fitted as they are shown as start-up has
// them; on its own X display where CTest asks for one). Part of the widget half of the test support
// (widgettestsupport).
#define READER_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        readertest::enterProcessRoot();                                                                                \
        if (!readertest::enterTestDisplay())                                                                           \
            return 1;                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        readertest::useProgramSettingsNames();                                                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        widgets::setScreenLanguage(QLocale::c());                                                                      \
        fitTextsWhenShown(app);                                                                                        \
        TestObject tc;                                                                                                 \
        return readertest::runTests(&tc, argc, argv);                                                                  \
    }
