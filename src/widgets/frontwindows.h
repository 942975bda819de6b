#pragma once

#include <QObject>

class QWidget;

// Brings each window the reader shows over another (keypads, keyboards, prompts, message boxes, dialogs) to
// the front and gives it the input, whatever the window system: X keeps a window that is shown again where it
// was in the stack, and without a window manager (the instrument has none) nobody raises it or gives it the
// focus, so a keypad re-shown over a newer dialog would open behind it. A window that a modal window keeps
// from the input gets neither: the modal window stays in front with the focus. Under a window manager these
// are the usual requests of a program, which it grants or not.
//
// Watches the Show events of the whole application from construction to destruction, and acts on a shown
// window once the event loop runs again (a dialog becomes modal only after its Show event). One per process,
// installed by start-up. User-interface thread only.
class FrontWindowKeeper : public QObject
{
    Q_OBJECT

public:
    explicit FrontWindowKeeper(QObject *parent = nullptr);
    ~FrontWindowKeeper() override;
    FrontWindowKeeper(const FrontWindowKeeper &) = delete;
    FrontWindowKeeper &operator=(const FrontWindowKeeper &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void bringToFront(QWidget &window);
};
