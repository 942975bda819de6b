#include "keytyper.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <QDeadlineTimer>

#include <algorithm>
#include <poll.h>
#include <utility>

namespace {

// Keysyms of characters beyond Latin-1 are the character's code with this bit.
constexpr unsigned long kUnicodeKeysym = 0x01000000;
// How long the reader may take to read the keys typed before, before a key of theirs is lent again: a reader busy
// on a loaded machine reads its events late.
constexpr int kReadWaitMs = 10000;

// The first X error of the line being typed. Xlib's own handler would end the process (and the serial
// scanner with it) on a window that vanished between two requests: a menu, a tooltip, the reader's restart.
QString &lineXError()
{
    static QString error;
    return error;
}

// The children of `window` from the bottom of the stack up, and its parent; false when the server could not say
// (the window is gone).
bool queryTree(Display *display, Window window, QVector<Window> *children, Window *parent = nullptr)
{
    Window root = 0;
    Window up = 0;
    Window *list = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &up, &list, &count))
        return false;
    children->clear();
    for (unsigned int i = 0; i < count; ++i)
        children->append(list[i]);
    if (list)
        XFree(list);
    if (parent)
        *parent = up;
    return true;
}

int noteXError(Display *display, XErrorEvent *event)
{
    if (lineXError().isEmpty()) {
        char text[160] = {};
        XGetErrorText(display, event->error_code, text, sizeof text);
        lineXError() = QStringLiteral("the X server refused a request (%1; request %2, resource 0x%3)")
                           .arg(QString::fromLocal8Bit(text))
                           .arg(event->request_code)
                           .arg(event->resourceid, 0, 16);
    }
    return 0;
}

} // namespace

KeyTyper::KeyTyper(QByteArray windowClass) : m_windowClass(std::move(windowClass)) {}

KeyTyper::~KeyTyper()
{
    if (!m_display)
        return;
    KeySym none[] = {NoSymbol, NoSymbol};
    for (const BorrowedKey &key : std::as_const(m_borrowed))
        XChangeKeyboardMapping(m_display, key.keycode, 2, none, 1);
    XSync(m_display, False);
    XCloseDisplay(m_display);
}

QString KeyTyper::openDisplay()
{
    if (m_display)
        return QString();
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no display to type into (DISPLAY is not set)");
    XSetErrorHandler(noteXError);
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return QStringLiteral("cannot open the display %1").arg(qEnvironmentVariable("DISPLAY"));
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
        return QStringLiteral("the display has no XTest extension");
    }
    return QString();
}

QString KeyTyper::typeLine(const QString &text)
{
    const QString why = openDisplay();
    if (!why.isEmpty())
        return why;
    // What earlier requests still had to say belongs to earlier lines.
    XSync(m_display, False);
    lineXError().clear();
    const QString failure = typeInto(text);
    XSync(m_display, False);
    const QString xError = lineXError();
    lineXError().clear();
    return xError.isEmpty() ? failure : xError;
}

// Stops before the first key once an X error is seen: the window it concerns may be the one to type into.
QString KeyTyper::typeInto(const QString &text)
{
    unsigned long focus = 0;
    unsigned long inReader = 0;
    const QVector<ReaderWindow> windows = lookAtTheDisplay(&focus, &inReader);
    XSync(m_display, False);
    if (!lineXError().isEmpty())
        return QString();
    if (windows.isEmpty())
        return QStringLiteral("no window of %1 is shown on the display").arg(QString::fromLatin1(m_windowClass));
    if (!inReader) {
        // The focus is elsewhere (another program, the root, or wherever the pointer is): the window in front
        // takes it, where it is in the stack.
        XSetInputFocus(m_display, windows.first().named, RevertToParent, CurrentTime);
        XSync(m_display, False);
        if (!lineXError().isEmpty())
            return QString();
        lookAtTheDisplay(&focus, &inReader);
        if (!inReader)
            return QStringLiteral("the reader's window 0x%1 did not take the input focus (it is on 0x%2)")
                .arg(windows.first().named, 0, 16)
                .arg(focus, 0, 16);
    }

    m_typingInto = inReader;
    QVector<unsigned char> keys;
    QVector<bool> shifts;
    m_lineStart = m_characters;
    m_readBeforeLine = false;
    for (const uint character : text.toUcs4()) {
        const unsigned long keysym = character < 0x100 ? character : (kUnicodeKeysym | character);
        bool shifted = false;
        QString why;
        const unsigned char keycode = keyFor(keysym, &shifted, &why);
        if (!keycode)
            return QStringLiteral("no key left for the character U+%1: %2")
                .arg(character, 4, 16, QLatin1Char('0'))
                .arg(why);
        keys << keycode;
        shifts << shifted;
    }
    XSync(m_display, False);
    if (!lineXError().isEmpty())
        return QString();
    for (int i = 0; i < keys.size(); ++i)
        tap(keys[i], shifts[i]);
    tap(XKeysymToKeycode(m_display, XK_Return), false);
    XSync(m_display, False);
    if (!lineXError().isEmpty())
        return QString();
    // The server has handed every key out by now; had the focus left the reader meanwhile, some went elsewhere.
    // The reader may already have answered the Return with a window of its own that took the focus.
    lookAtTheDisplay(&focus, &inReader);
    if (!inReader)
        return QStringLiteral("the input focus left the reader while the keys were typed (it is on 0x%1)")
            .arg(focus, 0, 16);
    return QString();
}

// With the server held, no other client maps, unmaps or destroys a window or moves the focus between the
// requests: looked at one by one, a window the reader maps and focuses meanwhile would count as elsewhere.
QVector<KeyTyper::ReaderWindow> KeyTyper::lookAtTheDisplay(unsigned long *focus, unsigned long *inReader) const
{
    XGrabServer(m_display);
    const QVector<ReaderWindow> windows = readerWindows();
    *inReader = focusIn(windows, focus);
    XUngrabServer(m_display);
    // Held unsent, the grab would freeze every other client.
    XFlush(m_display);
    return windows;
}

QVector<KeyTyper::ReaderWindow> KeyTyper::readerWindows() const
{
    QVector<ReaderWindow> windows;
    QVector<Window> topLevels;
    if (!queryTree(m_display, DefaultRootWindow(m_display), &topLevels))
        return windows;
    // From the top of the stack down.
    for (auto topLevel = topLevels.crbegin(); topLevel != topLevels.crend(); ++topLevel) {
        XWindowAttributes attributes{};
        // Menus and tooltips pass over the windows; they are not where the reader takes typed text.
        if (!XGetWindowAttributes(m_display, *topLevel, &attributes) || attributes.map_state != IsViewable ||
            attributes.override_redirect)
            continue;
        if (const unsigned long named = findNamed(*topLevel))
            windows.append({named, *topLevel});
    }
    return windows;
}

// Depth first, so a window a window manager has framed is found inside its frame.
unsigned long KeyTyper::findNamed(unsigned long under) const
{
    XClassHint hint{};
    if (XGetClassHint(m_display, under, &hint)) {
        const bool named = QByteArray(hint.res_name).compare(m_windowClass, Qt::CaseInsensitive) == 0 ||
                           QByteArray(hint.res_class).compare(m_windowClass, Qt::CaseInsensitive) == 0;
        XFree(hint.res_name);
        XFree(hint.res_class);
        if (named)
            return under;
    }
    QVector<Window> children;
    if (!queryTree(m_display, under, &children))
        return 0;
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_display, *child, &attributes) || attributes.map_state != IsViewable)
            continue;
        if (const unsigned long found = findNamed(*child))
            return found;
    }
    return 0;
}

unsigned long KeyTyper::topLevelOf(unsigned long window) const
{
    const Window rootWindow = DefaultRootWindow(m_display);
    if (window == None || window == PointerRoot || window == rootWindow)
        return 0;
    QVector<Window> children;
    Window parent = None;
    while (queryTree(m_display, window, &children, &parent)) {
        if (parent == rootWindow || parent == None)
            return window;
        window = parent;
    }
    return 0;
}

unsigned long KeyTyper::focusIn(const QVector<ReaderWindow> &windows, unsigned long *focus) const
{
    Window focused = None;
    int revert = 0;
    XGetInputFocus(m_display, &focused, &revert);
    *focus = focused;
    const unsigned long topLevel = topLevelOf(focused);
    if (!topLevel)
        return 0;
    for (const ReaderWindow &window : windows) {
        if (window.topLevel == topLevel)
            return window.named;
    }
    return 0;
}

unsigned char KeyTyper::keyFor(unsigned long keysym, bool *shifted, QString *why)
{
    *shifted = false;
    ++m_characters;
    const auto borrowed = m_borrowed.find(keysym);
    if (borrowed != m_borrowed.end()) {
        borrowed->typedAt = m_characters;
        return borrowed->keycode;
    }
    // Xlib's copy of the map may still show a key lent before on the character it held then.
    const KeyCode keycode = XKeysymToKeycode(m_display, keysym);
    const bool lent = std::any_of(m_borrowed.cbegin(), m_borrowed.cend(),
                                  [keycode](const BorrowedKey &key) { return key.keycode == keycode; });
    if (keycode != 0 && !lent) {
        if (XkbKeycodeToKeysym(m_display, keycode, 0, 0) == keysym)
            return keycode;
        if (XkbKeycodeToKeysym(m_display, keycode, 0, 1) == keysym) {
            *shifted = true;
            return keycode;
        }
    }
    const unsigned char spare = spareKey(why);
    if (!spare)
        return 0;
    // On both levels of the key: a key of one letter alone gives its lower case unshifted (the core protocol reads a
    // lone letter as lower and upper case), so an upper-case letter would arrive as its lower case.
    KeySym wanted[] = {keysym, keysym};
    XChangeKeyboardMapping(m_display, spare, 2, wanted, 1);
    XSync(m_display, False);
    m_borrowed.insert(keysym, {spare, m_characters});
    return spare;
}

unsigned char KeyTyper::spareKey(QString *why)
{
    int first = 0;
    int last = 0;
    XDisplayKeycodes(m_display, &first, &last);
    int perKey = 0;
    KeySym *map = XGetKeyboardMapping(m_display, KeyCode(first), last - first + 1, &perKey);
    if (!map) {
        *why = QStringLiteral("the keyboard map could not be read");
        return 0;
    }
    unsigned char spare = 0;
    for (int code = last; code >= first && !spare; --code) {
        bool empty = true;
        for (int k = 0; k < perKey; ++k)
            empty = empty && map[(code - first) * perKey + k] == NoSymbol;
        if (empty)
            spare = static_cast<unsigned char>(code);
    }
    XFree(map);
    if (spare)
        return spare;
    auto oldest = m_borrowed.end();
    for (auto key = m_borrowed.begin(); key != m_borrowed.end(); ++key) {
        if (key->typedAt <= m_lineStart && (oldest == m_borrowed.end() || key->typedAt < oldest->typedAt))
            oldest = key;
    }
    if (oldest == m_borrowed.end()) {
        *why =
            QStringLiteral("the line needs more keys than the %1 the keyboard map leaves empty").arg(m_borrowed.size());
        return 0;
    }
    // The reader reads a key by the map it holds when it takes the key, which it fetches anew after each change: a
    // key it has still to read must keep its character until it has.
    if (!m_readBeforeLine) {
        *why = waitUntilRead(m_typingInto);
        if (!why->isEmpty())
            return 0;
        m_readBeforeLine = true;
    }
    spare = oldest->keycode;
    m_borrowed.erase(oldest);
    return spare;
}

QString KeyTyper::waitUntilRead(unsigned long window)
{
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(m_display, "_NET_WM_PING", False);
    Atom *listed = nullptr;
    int count = 0;
    bool answers = false;
    if (XGetWMProtocols(m_display, window, &listed, &count)) {
        answers = std::find(listed, listed + count, ping) != listed + count;
        XFree(listed);
    }
    if (!answers)
        return QStringLiteral("the reader's window 0x%1 answers no ping (_NET_WM_PING), so whether it has read the "
                              "keys typed before, to lend one of them again, cannot be told")
            .arg(window, 0, 16);
    // The answer goes to the root window, for those that watch its children (as the protocol has it) or the root
    // itself (as Qt 5.15 sends it).
    const Window root = DefaultRootWindow(m_display);
    XSelectInput(m_display, root, SubstructureNotifyMask | StructureNotifyMask);
    const long stamp = long(++m_pings);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(ping);
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = long(window);
    event.xclient.data.l[3] = stamp;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
    bool answered = false;
    const QDeadlineTimer deadline(kReadWaitMs);
    while (!answered && !deadline.hasExpired()) {
        XEvent reply;
        while (!answered && XCheckTypedWindowEvent(m_display, root, ClientMessage, &reply)) {
            answered = reply.xclient.message_type == protocols && Atom(reply.xclient.data.l[0]) == ping &&
                       reply.xclient.data.l[3] == stamp;
        }
        if (!answered) {
            pollfd entry{ConnectionNumber(m_display), POLLIN, 0};
            ::poll(&entry, 1, int(qBound<qint64>(1, deadline.remainingTime(), 100)));
        }
    }
    XSelectInput(m_display, root, NoEventMask);
    // The root's other events meanwhile are of no use here.
    XSync(m_display, True);
    if (!answered)
        return QStringLiteral("the reader has not read the keys typed before (no answer to a ping within %1 s), and "
                              "one of their keys would be lent again")
            .arg(kReadWaitMs / 1000);
    return QString();
}

void KeyTyper::tap(unsigned char keycode, bool shifted)
{
    const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
    XTestFakeKeyEvent(m_display, keycode, True, CurrentTime);
    XTestFakeKeyEvent(m_display, keycode, False, CurrentTime);
    if (shifted)
        XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
}
