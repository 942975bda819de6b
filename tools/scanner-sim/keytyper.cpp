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

} // namespace

KeyTyper::KeyTyper(QByteArray windowClass) : m_windowClass(std::move(windowClass)) {}

KeyTyper::~KeyTyper()
{
    if (!m_display)
        return;
    KeySym none = NoSymbol;
    for (const unsigned char keycode : std::as_const(m_borrowed))
        XChangeKeyboardMapping(m_display, keycode, 1, &none, 1);
    XSync(m_display, False);
    XCloseDisplay(m_display);
}

QString KeyTyper::openDisplay()
{
    if (m_display)
        return QString();
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("no display to type into (DISPLAY is not set)");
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

// Depth first, so a window a window manager has framed is found inside its frame.
unsigned long KeyTyper::findWindow(unsigned long under) const
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, under, &root, &parent, &children, &count))
        return 0;
    unsigned long found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        XClassHint hint{};
        if (XGetClassHint(m_display, children[i], &hint)) {
            const bool named = QByteArray(hint.res_name).compare(m_windowClass, Qt::CaseInsensitive) == 0 ||
                               QByteArray(hint.res_class).compare(m_windowClass, Qt::CaseInsensitive) == 0;
            XFree(hint.res_name);
            XFree(hint.res_class);
            if (named) {
                found = children[i];
                break;
            }
        }
        found = findWindow(children[i]);
    }
    if (children)
        XFree(children);
    return found;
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
    KeySym wanted = keysym;
    XChangeKeyboardMapping(m_display, spare, 1, &wanted, 1);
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

QString KeyTyper::typeLine(const QString &text)
{
    const QString why = openDisplay();
    if (!why.isEmpty())
        return why;
    const unsigned long window = findWindow(DefaultRootWindow(m_display));
    if (!window)
        return QStringLiteral("no window of %1 on the display").arg(QString::fromLatin1(m_windowClass));
    XRaiseWindow(m_display, window);
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    XSync(m_display, False);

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
    for (int i = 0; i < keys.size(); ++i)
        tap(keys[i], shifts[i]);
    tap(XKeysymToKeycode(m_display, XK_Return), false);
    XSync(m_display, False);
    return QString();
}
