/*
 * A dialog that asks for one line of text or a number. Ok and Return both run confirm, which
 * copies the field into m_resultText before accepting; Cancel rejects and leaves m_resultText as
 * it was. A process-wide hook can answer exec in place of the user, and its answer goes through
 * the same confirm or reject.
 */
#include "inputprompt.h"

#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <utility>

namespace {

// One hook serves all prompts of the process; while it is empty, exec runs the dialog for the
// user.
InputPrompt::AnswerHook &answerHook()
{
    static InputPrompt::AnswerHook hook;
    return hook;
}

constexpr int kPromptWidth = 420;
constexpr int kPromptHeight = 150;
constexpr int kFieldFontPt = 16;

} // namespace

InputPrompt::InputPrompt(Kind kind, const QString &placeholder, QWidget *parent)
    : QDialog(parent), m_kind(kind), m_input(new QLineEdit(this)), m_okButton(new KtPushButton(this)),
      m_cancelButton(new KtPushButton(this))
{
    setObjectName(QStringLiteral("InputPrompt"));
    setWindowTitle(placeholder);
    resize(kPromptWidth, kPromptHeight);

    QFont font = m_input->font();
    font.setPointSize(kFieldFontPt);
    m_input->setFont(font);
    m_input->setMinimumHeight(50);
    m_input->setPlaceholderText(placeholder);
    if (kind == Kind::Number) {
        // The pattern limits the characters, not their order: "-1.5" passes, but so do "1-2" and
        // an empty text, so an accepted text need not convert to a number.
        m_input->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.\\-]*")), this));
        m_input->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }

    m_input->setObjectName(QStringLiteral("lineEdit_input"));
    m_okButton->setObjectName(QStringLiteral("pushButton_ok"));
    m_okButton->setText(tr("Ok"));
    m_cancelButton->setObjectName(QStringLiteral("pushButton_cancel"));
    m_cancelButton->setText(tr("Cancel"));
    for (KtPushButton *button : {m_okButton, m_cancelButton}) {
        button->setFont(font);
        button->setFixedHeight(50);
        button->setMinimumWidth(100);
        setBlueButtonStyle(button);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_input);
    layout->addLayout(buttons);

    connect(m_okButton, &QPushButton::clicked, this, &InputPrompt::confirm);
    connect(m_input, &QLineEdit::returnPressed, this, &InputPrompt::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    centreOnDesktop(this);
}

void InputPrompt::setInputText(const QString &text)
{
    m_input->setText(text);
    // With the preset text selected, the first key typed replaces it.
    m_input->selectAll();
}

void InputPrompt::setInputEchoMode(QLineEdit::EchoMode mode)
{
    m_input->setEchoMode(mode);
}

QString InputPrompt::placeholder() const
{
    return m_input->placeholderText();
}

QString InputPrompt::inputText() const
{
    return m_input->text();
}

QString InputPrompt::selectedInputText() const
{
    return m_input->selectedText();
}

QLineEdit::EchoMode InputPrompt::inputEchoMode() const
{
    return m_input->echoMode();
}

int InputPrompt::exec()
{
    if (!answerHook())
        return QDialog::exec();
    // The hook receives the prompt itself, so it can read the placeholder, preset text, selection
    // and echo mode before answering; no value counts as Cancel, while an empty string is still an
    // answer.
    const std::optional<QString> answer = answerHook()(*this);
    if (!answer) {
        reject();
        return QDialog::Rejected;
    }
    m_input->setText(*answer);
    confirm();
    return QDialog::Accepted;
}

void InputPrompt::setAnswerHook(AnswerHook hook)
{
    answerHook() = std::move(hook);
}

void InputPrompt::confirm()
{
    // Stored before accept, because a slot on the accepted signal may already read the result.
    m_resultText = m_input->text();
    accept();
}
