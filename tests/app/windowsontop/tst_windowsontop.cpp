#include "flowfixture.h"
#include "kitcodetext.h"
#include "xvfbserver.h"

#include "curvescreens/constentcali.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/scantestinfowgt.h"
#include "customerscreens/selectitem.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "keyboards/frmnum.h"
#include "keyboards/keyboardopener.h"
#include "widgets/frontwindows.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QApplication>
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// After Qt's headers: Xlib's macros (None, Bool, Status ...) would clash with them.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using readertest::FlowFixture;

namespace {

constexpr int kWaitMs = 30000;

const QString kScanPrompt =
    QStringLiteral("Please add a new test type by scanning the QR code provided inside the test kit.");

// What a person does at the display, through the X server: taps, keys, the pointer; and what the server says
// of the stack and the focus.
class XDesk
{
public:
    XDesk() : m_x(XOpenDisplay(nullptr)) {}
    ~XDesk()
    {
        if (m_x)
            XCloseDisplay(m_x);
    }
    XDesk(const XDesk &) = delete;
    XDesk &operator=(const XDesk &) = delete;

    bool isOpen() const { return m_x != nullptr; }

    void movePointer(const QPoint &global)
    {
        XTestFakeMotionEvent(m_x, -1, global.x(), global.y(), CurrentTime);
        XFlush(m_x);
    }
    // A finger on the middle of `widget`, wherever it is in the stack: the tap lands on the window in front.
    void tap(const QWidget &widget)
    {
        movePointer(widget.mapToGlobal(widget.rect().center()));
        XTestFakeButtonEvent(m_x, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_x, 1, False, CurrentTime);
        XFlush(m_x);
    }
    void typeKey(unsigned long keysym)
    {
        const KeyCode key = XKeysymToKeycode(m_x, keysym);
        XTestFakeKeyEvent(m_x, key, True, CurrentTime);
        XTestFakeKeyEvent(m_x, key, False, CurrentTime);
        XFlush(m_x);
    }
    // The shown top-level window at the top of the stack.
    unsigned long topmost() const
    {
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        unsigned long top = 0;
        if (!XQueryTree(m_x, DefaultRootWindow(m_x), &root, &parent, &children, &count))
            return 0;
        for (unsigned int i = count; i-- > 0 && !top;) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(m_x, children[i], &attributes) && attributes.map_state == IsViewable)
                top = children[i];
        }
        XFree(children);
        return top;
    }
    unsigned long focus() const
    {
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(m_x, &focused, &revert);
        return focused;
    }
    // `window` is shown in front of every other window and has the keyboard.
    bool inFront(const QWidget *window) const
    {
        return window && window->isVisible() && topmost() == window->winId() && focus() == window->winId();
    }

private:
    Display *m_x;
};

// The reader's message boxes shown now.
QList<MessageBoxDlg *> shownBoxes()
{
    QList<MessageBoxDlg *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<MessageBoxDlg *>(widget); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

MessageBoxDlg *shownBox(const QString &text)
{
    for (MessageBoxDlg *box : shownBoxes()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

// With READER_GRAB_DIR set, saves the whole X screen as <dir>/<name>-<width>x<height>.png.
void grabScreen(const QString &name)
{
    const QString dir = qEnvironmentVariable("READER_GRAB_DIR");
    QScreen *screen = QGuiApplication::primaryScreen();
    if (dir.isEmpty() || !screen)
        return;
    const QSize size = screen->size();
    screen->grabWindow(0).save(
        QDir(dir).filePath(QStringLiteral("%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height())));
}

// Runs steps one after another from whatever event loop runs (a modal box's own too): each waits until its
// condition holds, then acts. Steps neither wait nor assert, so a test asserts on stuckAt() once finished().
// At the deadline every message box still shown is rejected, so a failing test still returns from exec().
class StepRunner : public QObject
{
public:
    struct Step
    {
        QString name;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit StepRunner(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_deadline = QDeadlineTimer(kWaitMs);
        m_poll.start();
    }

    bool finished() const { return m_finished; }
    // The step that did not come about before the deadline; empty when all ran.
    QString stuckAt() const { return m_stuckAt; }

private:
    void poll()
    {
        while (!m_steps.isEmpty() && m_steps.first().ready()) {
            const Step step = m_steps.takeFirst();
            if (step.act)
                step.act();
        }
        if (m_steps.isEmpty())
            return finish();
        if (!m_deadline.hasExpired())
            return;
        m_stuckAt = m_steps.first().name;
        grabScreen(QStringLiteral("stuck"));
        for (MessageBoxDlg *box : shownBoxes())
            box->reject();
        finish();
    }
    void finish()
    {
        m_poll.stop();
        m_finished = true;
    }

    QList<Step> m_steps;
    QTimer m_poll;
    QDeadlineTimer m_deadline;
    QString m_stuckAt;
    bool m_finished = false;
};

QString g_noDisplay; // why the tests have no X display of their own; empty when they have one
bool g_xvfbMissing = false;

// The scanner simulator as a typing scanner: it types each line written to its key socket into the X desk, as the
// scanner's keyboard does, and answers it ("ok").
class TypingScanner
{
public:
    TypingScanner()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(&m_keys, &QLocalSocket::readyRead, [this] { m_answers += m_keys.readAll(); });
    }
    ~TypingScanner() { stop(); }

    // Started, with its key socket connected.
    bool connect()
    {
        if (!m_sockets.isValid())
            return false;
        const QString keysPath = m_sockets.filePath(QStringLiteral("scanner-keys.sock"));
        m_process.start(QStringLiteral(SCANNER_SIM_PROGRAM),
                        {QStringLiteral("--link"), m_sockets.filePath(QStringLiteral("scanner")),
                         QStringLiteral("--control"), m_sockets.filePath(QStringLiteral("scanner.sock")),
                         QStringLiteral("--keys"), keysPath});
        if (!m_process.waitForStarted(kWaitMs) || !QTest::qWaitFor([&] { return QFile::exists(keysPath); }, kWaitMs))
            return false;
        m_keys.connectToServer(keysPath);
        return m_keys.waitForConnected(kWaitMs);
    }
    void type(const QString &line) { m_keys.write(line.toUtf8() + '\n'); }
    QByteArray answers() const { return m_answers; }
    bool stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        m_process.terminate();
        return m_process.waitForFinished(kWaitMs);
    }

private:
    QTemporaryDir m_sockets;
    QProcess m_process;
    QLocalSocket m_keys;
    QByteArray m_answers;
};

} // namespace

// Windows shown over others on a display without a window manager (Xvfb), as on the instrument: each comes in
// front and takes the input, with the window keeper that start-up installs; and a line that the typing
// scanner types reaches the kit prompt in front, wherever the pointer is.
class WindowsOnTopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void keypadOverTheParameterDialogTakesADigit();
    void windowShownUnderAModalOneLeavesItInFront();
    void scannedKitLinesReachThePromptWhereverThePointerIs();
    void scannedIdKeepsEachLettersCase();

private:
    std::unique_ptr<FrontWindowKeeper> m_keeper;
    std::unique_ptr<FlowFixture> m_flow;
};

void WindowsOnTopTest::initTestCase()
{
    if (g_xvfbMissing)
        QSKIP(qPrintable(g_noDisplay));
    QVERIFY2(g_noDisplay.isEmpty(), qPrintable(g_noDisplay));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_keeper = std::make_unique<FrontWindowKeeper>();
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    m_flow = std::make_unique<FlowFixture>();
    // The boxes and keyboards are shown, not answered.
    MessageBoxDlg::setAnswerHook(nullptr);
    frmInput::setAnswerHook(nullptr);
}

// A test that failed half-way leaves no modal window to block the next.
void WindowsOnTopTest::cleanup()
{
    frmNum::Instance()->hide();
    for (MessageBoxDlg *box : shownBoxes())
        box->reject();
}

void WindowsOnTopTest::cleanupTestCase()
{
    m_flow.reset();
    m_keeper.reset();
}

// The keypad, shown before for another field, is shown again over the maker's parameter dialog (a newer
// window): it must come in front, take a tap and a key, and write back into the field.
void WindowsOnTopTest::keypadOverTheParameterDialogTakesADigit()
{
    XDesk desk;
    QVERIFY(desk.isOpen());
    frmNum *keypad = frmNum::Instance();
    keypad->show();
    QVERIFY(QTest::qWaitForWindowExposed(keypad, kWaitMs));
    keypad->hide();

    ConstentCali dialog(nullptr);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(desk.inFront(&dialog), kWaitMs);
    KtLineEdit *field = nullptr;
    for (KtLineEdit *edit : dialog.findChildren<KtLineEdit *>()) {
        if (!field && edit->isVisible() && !edit->useFullKeyboard && !edit->noKeyboard)
            field = edit;
    }
    QVERIFY(field);

    desk.tap(*field);
    QTRY_VERIFY_WITH_TIMEOUT(desk.inFront(keypad), kWaitMs);
    grabScreen(QStringLiteral("keypad-over-parameters"));
    auto *input = keypad->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QVERIFY(input);
    desk.tap(*keypad->findChild<QPushButton *>(QStringLiteral("btn7")));
    QTRY_COMPARE_WITH_TIMEOUT(input->text(), QStringLiteral("7"), kWaitMs);
    desk.typeKey(XK_3);
    QTRY_COMPARE_WITH_TIMEOUT(input->text(), QStringLiteral("73"), kWaitMs);
    desk.tap(*keypad->findChild<QPushButton *>(QStringLiteral("btnEnter")));
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("73"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!keypad->isVisible() && desk.inFront(&dialog), kWaitMs);
}

// A window shown while a modal dialog is open, and kept from the input by it, neither covers the dialog nor
// takes its focus.
void WindowsOnTopTest::windowShownUnderAModalOneLeavesItInFront()
{
    XDesk desk;
    QVERIFY(desk.isOpen());
    QDialog modal;
    modal.resize(300, 200);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QTRY_VERIFY_WITH_TIMEOUT(desk.inFront(&modal), kWaitMs);

    QWidget other;
    other.resize(400, 300);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(desk.inFront(&modal), kWaitMs);
    QVERIFY(other.isVisible());
}

// "Add new test type": while its prompt is open, the typing scanner types a line that is no kit, then the
// README's kit line, each with the pointer in a far corner away from every window of the reader. Each result
// box opens over the prompt; after it, the prompt is in front again for the next scan, and its Cancel ends it.
void WindowsOnTopTest::scannedKitLinesReachThePromptWhereverThePointerIs()
{
    XDesk desk;
    QVERIFY(desk.isOpen());
    m_flow->begin();
    LUMOReader &window = m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));
    auto *page = m_flow->screen<selectItem>(PEMZO_INTERFACE_SELECT_ITEM);
    QVERIFY(page && page->pushButton_addItem->isVisible());

    TypingScanner scanner;
    QVERIFY(scanner.connect());

    const QPoint farCorner(QGuiApplication::primaryScreen()->size().width() - 1,
                           QGuiApplication::primaryScreen()->size().height() - 1);
    const QString kitLine = kittest::scrambledText(kittest::readmeKit());
    const auto scan = [&](const QString &line) {
        desk.movePointer(farCorner);
        scanner.type(line);
    };
    const auto boxInFront = [&](const QString &text) { return desk.inFront(shownBox(text)); };
    // The box's first button: Ok, which the prompt captions Cancel.
    const auto tapOk = [&](const QString &text) {
        desk.tap(*shownBox(text)->findChild<QPushButton *>(QStringLiteral("pushButton_ok")));
    };
    StepRunner steps({
        {QStringLiteral("the prompt in front"), [&] { return boxInFront(kScanPrompt); },
         [&] {
             grabScreen(QStringLiteral("kit-prompt"));
             scan(QStringLiteral("NOT-A-KIT"));
         }},
        {QStringLiteral("the format error over the prompt"),
         [&] { return boxInFront(QStringLiteral("QR code format error!")); },
         [&] { tapOk(QStringLiteral("QR code format error!")); }},
        {QStringLiteral("the prompt in front after the error"),
         [&] { return shownBoxes().size() == 1 && boxInFront(kScanPrompt); }, [&] { scan(kitLine); }},
        {QStringLiteral("the import's box over the prompt"),
         [&] { return boxInFront(QStringLiteral("Demo CRP successfully imported")); },
         [&] {
             grabScreen(QStringLiteral("kit-imported"));
             tapOk(QStringLiteral("Demo CRP successfully imported"));
         }},
        {QStringLiteral("the prompt in front after the import"),
         [&] { return shownBoxes().size() == 1 && boxInFront(kScanPrompt); }, [&] { tapOk(kScanPrompt); }},
        {QStringLiteral("the prompt closed"), [&] { return shownBoxes().isEmpty() && !page->scanning(); }, {}},
    });
    desk.tap(*page->pushButton_addItem);
    QTRY_VERIFY_WITH_TIMEOUT(steps.finished(), 2 * kWaitMs);
    QVERIFY2(steps.stuckAt().isEmpty(), qPrintable(QStringLiteral("stuck at: ") + steps.stuckAt()));
    QTRY_COMPARE_WITH_TIMEOUT(scanner.answers(), QByteArray("ok\nok\n"), kWaitMs);

    QList<itemListInfo_pemzo> items;
    int count = 0;
    QVERIFY(SqlOperation::selectAllCailDataList(QStringLiteral("SELECT id,itemID,itemName,batchStr,testMode FROM "
                                                               "CalDataTable"),
                                                items, count));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().itemName, QStringLiteral("Demo CRP"));

    QVERIFY(scanner.stop());
    m_flow->end();
}

// The typing scanner types an ID of capital and small letters outside ASCII into the sample ID page: the field holds
// each in its own case (a letter the keyboard map lacks goes on a spare key, which must not give its other case),
// and the page refuses the ID, whose letters the record lacks, with its message over the page.
void WindowsOnTopTest::scannedIdKeepsEachLettersCase()
{
    XDesk desk;
    QVERIFY(desk.isOpen());
    m_flow->begin();
    LUMOReader &window = m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SCAN_TEST_INFO, 1);
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));
    auto *page = m_flow->screen<scanTestInfoWgt>(PEMZO_INTERFACE_SCAN_TEST_INFO);
    QVERIFY(page && page->lineEdit_user->isVisible());

    TypingScanner scanner;
    QVERIFY(scanner.connect());

    const QString id = QStringLiteral("NÄYTE-Ö-42-ÅÜÉÑÇ-ŞĞİ-ΩЖ-äöşω");
    QString held;
    QString told;
    StepRunner steps({
        {QStringLiteral("the refusal over the page"),
         [&] { return shownBoxes().size() == 1 && desk.inFront(shownBoxes().first()); },
         [&] {
             held = page->lineEdit_user->text();
             told = shownBoxes().first()->text();
             grabScreen(QStringLiteral("id-letters-refused"));
             shownBoxes().first()->reject();
         }},
        {QStringLiteral("the box closed"), [&] { return shownBoxes().isEmpty(); }, {}},
    });
    scanner.type(id);
    QTRY_VERIFY_WITH_TIMEOUT(steps.finished(), 2 * kWaitMs);
    QVERIFY2(steps.stuckAt().isEmpty(), qPrintable(QStringLiteral("stuck at: ") + steps.stuckAt()));
    QTRY_COMPARE_WITH_TIMEOUT(scanner.answers(), QByteArray("ok\n"), kWaitMs);
    QCOMPARE(held, id);
    QCOMPARE(page->lineEdit_user->text(), id);
    QVERIFY2(told.contains(QStringLiteral("Ä Ö Å Ü É Ñ Ç Ş Ğ İ ä ö ş")), qPrintable(told));

    QVERIFY(scanner.stop());
    m_flow->end();
}

int main(int argc, char *argv[])
{
    readertest::enterProcessRoot();
    // An X server of the test's own, without a window manager; READER_XVFB_SCREEN (800x600 by default) sizes its
    // screen, 800x480 for the small display's grabs.
    const QStringList size = qEnvironmentVariable("READER_XVFB_SCREEN", QStringLiteral("800x600")).split('x');
    readertest::XvfbServer server(size.value(0).toInt(), size.value(1).toInt());
    if (server.isRunning()) {
        server.useForApplication();
    } else {
        g_noDisplay = server.failure();
        g_xvfbMissing = server.missing();
    }
    QApplication app(argc, argv);
    readertest::useProgramSettingsNames();
    app.setAttribute(Qt::AA_Use96Dpi, true);
    WindowsOnTopTest tc;
    return readertest::runTests(&tc, argc, argv);
}

#include "tst_windowsontop.moc"
