#pragma once

#include <QElapsedTimer>
#include <QObject>

class QEvent;

// Tells whether the user is in the middle of an input, so that a box nobody asked for (the heater's "ready"
// hint) waits instead of taking a tap or key meant for something else: a modal window other than the main
// window is open (a keyboard, a prompt, another box), a finger or button is down, or a key, tap or scanner
// key came less than kQuietMs ago.
//
// Watches every input event of the application through an event filter, from construction to destruction.
// User-interface thread only.
class UserInputWatch : public QObject
{
    Q_OBJECT

public:
    // How long after the last input the user counts as idle.
    static constexpr int kQuietMs = 1500;

    explicit UserInputWatch(QObject *parent = nullptr);
    ~UserInputWatch() override;
    UserInputWatch(const UserInputWatch &) = delete;
    UserInputWatch &operator=(const UserInputWatch &) = delete;

    bool inputInProgress() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QElapsedTimer m_sinceInput; // invalid until the first input
    bool m_pressed = false;
};
