#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>
#include <optional>

// The keyboards' test seam. While an answer hook is set, a keyboard that would be shown (a bound field, a
// prompt's exec()) shows nothing and asks the hook instead: the hook sees what the user would have seen and
// answers the text to confirm with Enter, or nullopt for Close. User-interface thread only.
namespace keyboards {

struct KeyboardRequest
{
    enum class Kind
    {
        Text,  // the full keyboard
        Number // the numeric keypad
    };
    Kind kind = Kind::Text;
    QString placeholder;
    QString text;         // the input line as shown
    QString selectedText; // the part of it that the first key replaces
    QLineEdit::EchoMode echoMode = QLineEdit::Normal;
};

using AnswerHook = std::function<std::optional<QString>(const KeyboardRequest &request)>;

void setAnswerHook(AnswerHook hook);

// What a keyboard of that kind shows in its input line.
KeyboardRequest requestFor(KeyboardRequest::Kind kind, const QLineEdit &input);

// In place of showing `keyboard`: when a hook is set, polishes the keyboard as showing it would, passes the
// hook's answer to confirm (the text) or cancel and returns true; returns false when the keyboard is to be shown.
bool answerByHook(QWidget &keyboard, const KeyboardRequest &request,
                  const std::function<void(const QString &text)> &confirm, const std::function<void()> &cancel);

} // namespace keyboards
