#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QApplication;
class QTranslator;
class QWidget;

// Process start-up around the main window: what `main` prepares once per process (font, codec, names,
// buzzer, settings, log handler, screen size, language, the hooks the widgets and the core leave open),
// and the restart loop that builds the main window anew while its event loop ends with kRestartCode.
// User-interface thread only.

// The event loop's exit code that asks for a new main window instead of the end of the process.
constexpr int kRestartCode = 777;

// The font every screen may use; its load only logs its id.
inline constexpr char kApplicationFontFile[] = "/home/root/380DC7_0_0.ttf";

// The skin resource file (relative to the application directory) and the translation file's name (in the
// translation directory, core/languagepacks.h) of a language code; empty where the code has none.
// logSkinFailure: a failed skin registration is logged.
struct LanguageResources
{
    QString skin;
    QString translation;
    bool logSkinFailure = false;
};
LanguageResources languageResources(int language);

// Registers the skin of `language` from `applicationDir` and installs its translation from the translation
// directory into `translator`, logging each outcome with the translation file's name. A missing file is
// logged, never fatal.
void installLanguage(QTranslator &translator, int language, const QString &applicationDir);

// At least 800 x 600.
bool isLargeScreen(const QSize &desktop);

// Everything `main` does once before the first main window, in this order: the font, the UTF-8 locale
// codec, the organisation and application names (and the desktop root's folders), the buzzer PWM, system
// initialisation from the settings, the log handler, g_bLargeScreen, the language, then the hooks of the
// widgets (buzzer, the keeper of windows in front, the fitting of texts as they are shown, message-box flags)
// and of the core (its message box).
void prepareProcess(QTranslator &translator);

// Ends the event loop with 0 on SIGINT and SIGTERM, so a signal ends the process through the same path as
// a quit: the window is destroyed and the workers are stopped. A signal taken while a modal box is open
// during the window's construction is remembered (terminationRequested), and the restart loop returns.
void quitOnTerminationSignals();
bool terminationRequested();

// The exit status of a desktop run's reader that ended because it asked for a reboot, and the environment
// variable with which scripts/start asks for that ending: it starts the reader again in its root, as the
// instrument's reboot starts the program again.
constexpr int kRebootExitStatus = 75;
inline constexpr char kRestartOnRebootVariable[] = "READER_RESTART_ON_REBOOT";

// With kRestartOnRebootVariable set, a "reboot" that the command runner records instead of running (outside
// the instrument's root only) ends every event loop as a termination signal does, and rebootRequested()
// holds from then on; without it nothing changes. The reboot may be recorded in any thread.
void leaveOnRecordedReboot();
bool rebootRequested();

// The restart loop: logs the version, builds a window, runs the event loop, destroys the window, and does
// it again while the loop returns kRestartCode. Returns the last exit code; returns 0 without running the
// event loop once a termination signal has been taken.
int runRestartLoop(const std::function<std::unique_ptr<QWidget>()> &buildWindow,
                   const std::function<int()> &runEventLoop);
