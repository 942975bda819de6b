#include "keytyper.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <utility>

namespace {

// Keysyms of characters beyond Latin-1 are the character's code with this bit.
constexpr unsigned long kUnicodeKeysym = 0x01000000;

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
    for (const unsigned char keycode : std::as_const(m_borrowed))
        XChangeKeyboardMapping(m_display, keycode, 2, none, 1);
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
    bool inReader = false;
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

    QVector<unsigned char> keys;
    QVector<bool> shifts;
    for (const uint character : text.toUcs4()) {
        const unsigned long keysym = character < 0x100 ? character : (kUnicodeKeysym | character);
        bool shifted = false;
        const unsigned char keycode = keyFor(keysym, &shifted);
        if (!keycode)
            return QStringLiteral("no key left for the character U+%1").arg(character, 4, 16, QLatin1Char('0'));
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
QVector<KeyTyper::ReaderWindow> KeyTyper::lookAtTheDisplay(unsigned long *focus, bool *inReader) const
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

bool KeyTyper::focusIn(const QVector<ReaderWindow> &windows, unsigned long *focus) const
{
    Window focused = None;
    int revert = 0;
    XGetInputFocus(m_display, &focused, &revert);
    *focus = focused;
    const unsigned long topLevel = topLevelOf(focused);
    if (!topLevel)
        return false;
    for (const ReaderWindow &window : windows) {
        if (window.topLevel == topLevel)
            return true;
    }
    return false;
}

unsigned char KeyTyper::keyFor(unsigned long keysym, bool *shifted)
{
    *shifted = false;
    const auto borrowed = m_borrowed.constFind(keysym);
    if (borrowed != m_borrowed.cend())
        return *borrowed;
    const KeyCode keycode = XKeysymToKeycode(m_display, keysym);
    if (keycode != 0) {
        if (XkbKeycodeToKeysym(m_display, keycode, 0, 0) == keysym)
            return keycode;
        if (XkbKeycodeToKeysym(m_display, keycode, 0, 1) == keysym) {
            *shifted = true;
            return keycode;
        }
    }
    // A key that gives nothing takes the character.
    int first = 0;
    int last = 0;
    XDisplayKeycodes(m_display, &first, &last);
    int perKey = 0;
    KeySym *map = XGetKeyboardMapping(m_display, KeyCode(first), last - first + 1, &perKey);
    if (!map)
        return 0;
    unsigned char spare = 0;
    for (int code = last; code >= first && !spare; --code) {
        bool empty = true;
        for (int k = 0; k < perKey; ++k)
            empty = empty && map[(code - first) * perKey + k] == NoSymbol;
        if (empty && !m_borrowed.values().contains(static_cast<unsigned char>(code)))
            spare = static_cast<unsigned char>(code);
    }
    XFree(map);
    if (!spare)
        return 0;
    // On both levels of the key: a key of one letter alone gives its lower case unshifted (the core protocol reads a
    // lone letter as lower and upper case), so an upper-case letter would arrive as its lower case.
    KeySym wanted[] = {keysym, keysym};
    XChangeKeyboardMapping(m_display, spare, 2, wanted, 1);
    XSync(m_display, False);
    m_borrowed.insert(keysym, spare);
    return spare;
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
