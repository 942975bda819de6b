/*
 * Gives the small dialogs their frame and placement, and lets a hook answer exec() in place of the
 * user.
 */
#include "customerscreens/stackdialog.h"

#include "customerscreens/screenresources.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"

namespace {

StackDialog::AnswerHook &answerHook()
{
    // Built on first use, so it does not depend on the order of static initialisation.
    static StackDialog::AnswerHook hook;
    return hook;
}

} // namespace

void StackDialog::setAnswerHook(AnswerHook hook)
{
    answerHook() = std::move(hook);
}

int StackDialog::exec()
{
    if (!answerHook())
        return QDialog::exec();
    // Clears an earlier run's result, so a hook that presses nothing yields Rejected.
    setResult(Rejected);
    // A copy: a press inside may open a nested dialog that runs the hook again.
    const AnswerHook hook = answerHook();
    hook(*this);
    return result();
}

StackDialog::StackDialog(const QString &name, QSize size) : QDialog(nullptr)
{
    ensureScreenResources();
    setObjectName(name);
    resize(size);
    setStyleSheet(QStringLiteral("#%1{\nbackground-color: rgb(255, 255, 255);\nborder: 1px solid #595959;\n}\n"
                                 "QPushButton:focus{outline: none;}")
                      .arg(name));
}

void StackDialog::placeOnDesktop(Qt::WindowFlags flags)
{
    // Flags first: changing them hides the widget and may recreate its window.
    setWindowFlags(flags);
    centreOnDesktop(this);
}

QFont StackDialog::formFont(int points)
{
    return widgets::pageFont(points);
}
