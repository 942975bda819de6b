#pragma once

#include <QDialog>
#include <QFont>
#include <QSize>
#include <QString>

#include <functional>

// The frame of the record history's small dialogs: a QDialog without parent, built on its caller's stack and
// run with exec(), white with a 1-pixel grey frame (a style sheet on its object name), moved to the middle of
// the desktop. User-interface thread only.
//
// Test hook: while an answer hook is set, exec() shows nothing; the hook gets the prepared dialog, may fill it
// and press its buttons (a press that opens a further dialog reaches the hook again), and exec() returns the
// result those presses left: Rejected unless one of them accepted. Production code never sets it.
class StackDialog : public QDialog
{
    Q_OBJECT

public:
    using AnswerHook = std::function<void(QDialog &dialog)>;
    static void setAnswerHook(AnswerHook hook);

    int exec() override;

    // After the form is built: the window flags, then the move to the middle of the desktop.
    void placeOnDesktop(Qt::WindowFlags flags);

protected:
    // `name` becomes the object name its style sheet addresses; `size` the form size.
    StackDialog(const QString &name, QSize size);
    // The dialogs' font at `points`.
    static QFont formFont(int points);
};
