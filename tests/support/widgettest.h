#pragma once

#include "testroot.h"
#include "xvfbserver.h"

#include "widgets/screenfonts.h"
#include "widgets/textfit.h"

#include <QApplication>
#include <QLocale>
#include <QSize>

#include <cstdio>
#include <cstdlib>

namespace readertest {

// The variable with which CTest runs a test of widgets on an X display of its own instead of the offscreen platform
// ("xvfb"): the xcb platform on a private Xvfb, as a person sees the screens on a display.
inline constexpr char kTestDisplayVariable[] = "READER_TEST_DISPLAY";

// The variable with which CTest gives the test's own X server a size other than 800 x 600 ("800x480"), for a test
// whose rows need a screen of one size (testScreenSize).
inline constexpr char kTestScreenVariable[] = "READER_TEST_SCREEN";

// The size kTestScreenVariable asks for; an invalid size where it asks for none.
inline QSize testScreenSize()
{
    const QList<QByteArray> sides = qgetenv(kTestScreenVariable).split('x');
    const QSize size = sides.size() == 2 ? QSize(sides.at(0).toInt(), sides.at(1).toInt()) : QSize();
    return size.isEmpty() ? QSize() : size;
}

// Whether the row at `index` (from 0) of a table of rows is this run's: with READER_TEST_ROWS set to "<k>/<n>" (CTest's
// SPLIT of a long function into n entries) every n-th row from the k-th, else every row.
inline bool rowTaken(int index)
{
    const QList<QByteArray> part = qgetenv("READER_TEST_ROWS").split('/');
    const int k = part.value(0).toInt();
    const int n = part.value(1).toInt();
    if (part.size() != 2 || n < 1 || k < 1 || k > n)
        return true;
    return index % n == k - 1;
}

// With kTestDisplayVariable set to "xvfb", starts the test's own X server (800 x 600 or testScreenSize(), kept until
// the process ends) and points the platform at it; called before the application object exists. False, with the
// reason on stderr, where the server cannot start: the test must not pass offscreen in place of the display it was
// asked for.
inline bool enterTestDisplay()
{
    if (qgetenv(kTestDisplayVariable) != "xvfb")
        return true;
    const QSize size = testScreenSize().isValid() ? testScreenSize() : QSize(800, 600);
    static XvfbServer server(size.width(), size.height());
    if (!server.isRunning()) {
        std::fprintf(stderr, "no X display for the test: %s\n", qPrintable(server.failure()));
        return false;
    }
    server.useForApplication();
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
