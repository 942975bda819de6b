#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

struct _XDisplay;

// The keyboard-like scanner of a desktop run: types a line into the reader's window on the X display (the
// DISPLAY variable) as key presses and releases through the XTest extension, then Return, as such a scanner
// does. The keys go where the reader takes them: to its window that has the input focus, or, when the focus
// is elsewhere, to its topmost shown window (the dialog in front), which is given the focus; nothing is
// raised. The focus is checked before and after typing (the display held still while it looks), and a line
// whose keys cannot land (no shown window of the reader, the focus refused or gone, an X error such as a
// window that vanished meanwhile) is answered with why, and the next line is served as usual. Windows are
// those whose WM_CLASS names `windowClass`. A character that no key of the keyboard map gives is put on a key
// that has none, and left there while the typer goes on, so that the reader reads it with the map it was typed
// with. When no such key is left, the borrowed key whose character was typed longest ago, in an earlier line, takes
// the new one, once the reader has read the keys typed before (it answers a _NET_WM_PING only after the events that
// came before it, as Qt's windows do), so any number of lines type. A line that needs more borrowed keys at once
// than there are, or whose reader does not answer, is answered with why. The destructor gives the keys back.
//
// Threads: one at a time; the display is opened on the first line and kept. It installs the process's X
// error handler.
class KeyTyper
{
public:
    explicit KeyTyper(QByteArray windowClass);
    ~KeyTyper();
    KeyTyper(const KeyTyper &) = delete;
    KeyTyper &operator=(const KeyTyper &) = delete;

    // Empty when `text` and Return were typed into the reader's window, otherwise why not.
    QString typeLine(const QString &text);

private:
    QString openDisplay();
    QString typeInto(const QString &text);
    // The reader's shown top-level windows, topmost first: for each, the window that carries its class (the
    // window itself, or the client inside a window manager's frame) and the top-level window around it.
    struct ReaderWindow
    {
        unsigned long named = 0;
        unsigned long topLevel = 0;
    };
    // The reader's shown windows and the input focus at one moment, and the one of them (its window that carries
    // the class) that has the focus, 0 for none.
    QVector<ReaderWindow> lookAtTheDisplay(unsigned long *focus, unsigned long *inReader) const;
    QVector<ReaderWindow> readerWindows() const;
    unsigned long findNamed(unsigned long under) const;
    // The top-level window (a child of the root) that holds `window`; 0 for the root, None or PointerRoot.
    unsigned long topLevelOf(unsigned long window) const;
    // The one of `windows` (its window that carries the class) that has the input focus, 0 for none.
    unsigned long focusIn(const QVector<ReaderWindow> &windows, unsigned long *focus) const;
    // The key that types `keysym`, borrowing one if need be; 0 with *why when none can.
    unsigned char keyFor(unsigned long keysym, bool *shifted, QString *why);
    // A key the keyboard map leaves empty, or else the borrowed key typed longest ago before this line (given up by
    // its character); 0 with *why when every borrowed key is in this line or the reader has not read them.
    unsigned char spareKey(QString *why);
    // Empty once the client of `window` has answered a ping sent after everything typed before; otherwise why not.
    QString waitUntilRead(unsigned long window);
    void tap(unsigned char keycode, bool shifted);

    QByteArray m_windowClass;
    _XDisplay *m_display = nullptr;
    struct BorrowedKey
    {
        unsigned char keycode = 0;
        quint64 typedAt = 0; // the character count when it was last typed
    };
    QMap<unsigned long, BorrowedKey> m_borrowed; // keysym -> the spare key it was put on
    quint64 m_characters = 0;                    // the characters typed so far
    quint64 m_lineStart = 0;                     // m_characters when the line being typed began
    unsigned long m_typingInto = 0;              // the reader's window the line goes to
    bool m_readBeforeLine = false;               // the reader has answered a ping sent in this line
    quint64 m_pings = 0;
};
