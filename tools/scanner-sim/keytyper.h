#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

struct _XDisplay;

// The keyboard-like scanner of a desktop run: types a line into the reader's window on the X display (the
// DISPLAY variable) as key presses and releases through the XTest extension, then Return, as such a scanner
// does. The window is the first mapped one whose WM_CLASS names `windowClass`; it is raised and given the
// focus first. A character that no key of the keyboard map gives is put on a key that has none for as long as
// the typer lives, so that the reader reads it after the typer has gone on (the destructor gives those keys
// back).
//
// Threads: one at a time; the display is opened on the first line and kept.
class KeyTyper
{
public:
    explicit KeyTyper(QByteArray windowClass);
    ~KeyTyper();
    KeyTyper(const KeyTyper &) = delete;
    KeyTyper &operator=(const KeyTyper &) = delete;

    // Empty when `text` and Return were typed, otherwise why not (no display, no XTest, no such window).
    QString typeLine(const QString &text);

private:
    QString openDisplay();
    unsigned long findWindow(unsigned long under) const;
    unsigned char keyFor(unsigned long keysym, bool *shifted);
    void tap(unsigned char keycode, bool shifted);

    QByteArray m_windowClass;
    _XDisplay *m_display = nullptr;
    QMap<unsigned long, unsigned char> m_borrowed; // keysym -> the spare key it was put on
};
