#include "startup.h"

#include "loghandler.h"
#include "sysinit.h"

#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/languagepacks.h"
#include "core/version.h"
#include "keyboards/keyboardopener.h"
#include "peripherals/gpiohelpers.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "platform/rootpath.h"
#include "widgets/buzzerhook.h"
#include "widgets/frontwindows.h"
#include "widgets/ktlineedit.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"
#include "widgets/textfit.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QLocale>
#include <QPointer>
#include <QResource>
#include <QScreen>
#include <QSocketNotifier>
#include <QTextCodec>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <atomic>
#include <csignal>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The languages whose failed skin registration is logged.
constexpr int kFirstLoggedSkin = 12;
constexpr int kLastLoggedSkin = 26;

int g_signalPipe[2] = {-1, -1};
// Set in the user-interface thread when a termination signal has been taken.
bool g_terminationRequested = false;
std::atomic<bool> g_rebootRequested{false};

// Building the window frees much of what it allocated (style sheets parsed, pictures decoded and scaled, the
// database's start-up checks); the allocator keeps those pages resident until told to give them back.
void releaseFreedHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Logs "first screen drawn" once the window's first frame is painted: where start-up ends for the user, and the
// mark by which tools/db-bench times it. Lives as the window's child and goes after the line.
class FirstFrameLogger : public QObject
{
public:
    explicit FirstFrameLogger(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The window paints before its children; the frame is complete once this paint pass has returned.
            QTimer::singleShot(0, this, [this] {
                qInfo() << "first screen drawn";
                releaseFreedHeap();
                deleteLater();
            });
        }
        return false;
    }
};

// Ends every event loop running now, a modal box's too, and every one started before the next QCoreApplication::exec;
// the restart loop must not start that one. From here on no box opens: the messages still queued, and the boxes the
// code after an ended loop would open, are for a user who has gone, and each would hold the end while it is built.
void leaveNow()
{
    g_terminationRequested = true;
    MessageBoxDlg::closeAllForEnd();
    QCoreApplication::exit(0);
}

void writeToSignalPipe(int)
{
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds a pending quit.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

} // namespace

LanguageResources languageResources(int language)
{
    LanguageResources resources;
    if (language == kLanguageChinese) {
        resources.skin = QStringLiteral("/skin/skin_ch.rcc");
    } else if (language >= kFirstTranslatedLanguage && language <= kLastTranslatedLanguage) {
        resources.skin = QStringLiteral("/skin/skin_en.rcc");
        resources.translation = translationFileName(language);
        resources.logSkinFailure = language >= kFirstLoggedSkin && language <= kLastLoggedSkin;
    }
    return resources;
}

void installLanguage(QTranslator &translator, int language, const QString &applicationDir)
{
    // The screens ask for their fonts in the language they will show: the Chinese sources unless a
    // translation loads below.
    widgets::setScreenLanguage(QLocale::c());
    const LanguageResources resources = languageResources(language);
    if (resources.skin.isEmpty())
        return;
    if (!QResource::registerResource(applicationDir + resources.skin) && resources.logSkinFailure)
        qDebug() << applicationDir << "/skin_en.rcc"
                 << "registerResource failed!";
    if (resources.translation.isEmpty())
        return;

    const QString &name = resources.translation;
    if (translator.load(QDir(translationDirectory()).filePath(name))) {
        qDebug().noquote() << name + QStringLiteral(" QTranslator load success!");
        widgets::setScreenLanguage(QLocale(translator.language()));
    } else {
        qWarning().noquote() << name + QStringLiteral(" QTranslator load failed!");
    }
    if (QCoreApplication::installTranslator(&translator))
        qDebug().noquote() << name + QStringLiteral(" installTranslator success!");
    else
        qWarning().noquote() << name + QStringLiteral(" installTranslator failed!");
}

bool isLargeScreen(const QSize &desktop)
{
    return desktop.width() >= 800 && desktop.height() >= 600;
}

void prepareProcess(QTranslator &translator)
{
    const int fontId =
        QFontDatabase::addApplicationFont(platform::resolvePath(QString::fromLatin1(kApplicationFontFile)));
    qDebug() << "380DC7_0_0.ttf" << fontId;
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QCoreApplication::setOrganizationName(QStringLiteral("dovek"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("dovek.example"));
    QCoreApplication::setApplicationName(QStringLiteral("lumoreader"));
    platform::prepareDesktopRoot();
    // A date set in an earlier run of a desktop root holds from the first line logged.
    platform::ReaderClock::reloadOffset();

    pwm_export();
    pwm_set_duty(kBuzzerStartupDutyNs);
    SysInit();
    qInstallMessageHandler(logMessageHandler);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        g_bLargeScreen = isLargeScreen(screen->virtualGeometry().size());

    qDebug() << "g_Language" << g_Language;
    installLanguage(translator, g_Language, QCoreApplication::applicationDirPath());

    // The keyboards are built when a field first asks for one, after the language is installed (their
    // captions follow it); they outlive every restart of the main window.
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);

    widgets::setBuzzer([](int milliseconds) { buzzer_beep(milliseconds); });
    // The instrument's display has no window manager to bring a keypad, box or dialog in front.
    static QPointer<FrontWindowKeeper> keeper;
    if (!keeper)
        keeper = new FrontWindowKeeper(QCoreApplication::instance());
    fitTextsWhenShown(*QCoreApplication::instance());
    MessageBoxDlg::setEngineFlags({[] { return g_DataEngine.data_bBoardBusy != 0; },
                                   [] { return g_DataEngine.data_usbUpdateReady.load() != 0; },
                                   [] { return g_DataEngine.data_bCassetteIn != 0; }});
    setShowMessageBoxFunction(&showMessageBox);
}

void quitOnTerminationSignals()
{
    if (g_signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) {
        qWarning() << "cannot watch for termination signals";
        return;
    }
    auto *notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char drained[16];
        while (::read(g_signalPipe[1], drained, sizeof(drained)) > 0) {
        }
        qInfo() << "termination signal: leaving";
        leaveNow();
    });
    struct sigaction action = {};
    action.sa_handler = writeToSignalPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void leaveOnRecordedReboot()
{
    if (!qEnvironmentVariableIsSet(kRestartOnRebootVariable))
        return;
    platform::CommandRunner::setRecordedRebootHandler([] {
        // The caller goes on as on the instrument, where the reboot takes the program a moment later.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                if (g_rebootRequested.exchange(true))
                    return;
                qInfo() << "reboot recorded: leaving to be started again";
                leaveNow();
            },
            Qt::QueuedConnection);
    });
}

bool rebootRequested()
{
    return g_rebootRequested;
}

int runRestartLoop(const std::function<std::unique_ptr<QWidget>()> &buildWindow,
                   const std::function<int()> &runEventLoop)
{
    int code = 0;
    do {
        qInfo() << kProgramVersion;
        std::unique_ptr<QWidget> window = buildWindow();
        // A signal taken while the window was built (in a modal box) ends the process here.
        if (terminationRequested())
            return 0;
        new FirstFrameLogger(window.get());
        window->show();
        code = runEventLoop();
    } while (code == kRestartCode && !terminationRequested());
    return code;
}

bool terminationRequested()
{
    return g_terminationRequested;
}
