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
// that has none for as long as the typer lives, so that the reader reads it after the typer has gone on (the
// destructor gives those keys back).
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
    // The reader's shown windows and the input focus at one moment, and whether the focus is in one of them.
    QVector<ReaderWindow> lookAtTheDisplay(unsigned long *focus, bool *inReader) const;
    QVector<ReaderWindow> readerWindows() const;
    unsigned long findNamed(unsigned long under) const;
    // The top-level window (a child of the root) that holds `window`; 0 for the root, None or PointerRoot.
    unsigned long topLevelOf(unsigned long window) const;
    // Whether the input focus is in one of `windows`.
    bool focusIn(const QVector<ReaderWindow> &windows, unsigned long *focus) const;
    unsigned char keyFor(unsigned long keysym, bool *shifted);
    void tap(unsigned char keycode, bool shifted);

    QByteArray m_windowClass;
    _XDisplay *m_display = nullptr;
    QMap<unsigned long, unsigned char> m_borrowed; // keysym -> the spare key it was put on
};
