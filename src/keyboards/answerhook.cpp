#include "answerhook.h"

#include <utility>

namespace keyboards {

namespace {

AnswerHook &installedHook()
{
    static AnswerHook hook;
    return hook;
}

} // namespace

void setAnswerHook(AnswerHook hook)
{
    installedHook() = std::move(hook);
}

KeyboardRequest requestFor(KeyboardRequest::Kind kind, const QLineEdit &input)
{
    KeyboardRequest request;
    request.kind = kind;
    request.placeholder = input.placeholderText();
    request.text = input.text();
    request.selectedText = input.selectedText();
    request.echoMode = input.echoMode();
    return request;
}

bool answerByHook(QWidget &keyboard, const KeyboardRequest &request,
                  const std::function<void(const QString &text)> &confirm, const std::function<void()> &cancel)
{
    const AnswerHook &hook = installedHook();
    if (!hook)
        return false;
    // Qt's style-sheet style keeps what it parsed for a widget until that widget, once polished, is destroyed;
    // a prompt answered here unpolished would leave its parsed sheets behind, which no shown prompt does.
    keyboard.ensurePolished();
    if (const std::optional<QString> answer = hook(request))
        confirm(*answer);
    else
        cancel();
    return true;
}

} // namespace keyboards
