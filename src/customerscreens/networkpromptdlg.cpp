/*
 * Builds the form that the small prompts share and lets a hook answer them in place of the user.
 * The constructor creates the common widgets and leaves texts and click handling to the subclass.
 * exec() asks the stored hook first and falls back to the normal modal run when none is set.
 */
#include "customerscreens/networkpromptdlg.h"

#include "widgets/ktpushbutton.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"
#include "widgets/widgetresources.h"

#include <QLabel>

namespace {

constexpr int kWidth = 480;
constexpr int kMargin = 24;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kButtonHeight = 56;

// One hook serves all prompts. The local static is created on first use, and the returned
// reference lets setAnswerHook replace it; an empty function means no hook.
NetworkPromptDlg::AnswerHook &answerHook()
{
    static NetworkPromptDlg::AnswerHook hook;
    return hook;
}

} // namespace

void NetworkPromptDlg::setAnswerHook(AnswerHook hook)
{
    answerHook() = std::move(hook);
}

QFont NetworkPromptDlg::promptFont(int points)
{
    return widgets::pageFont(points);
}

int NetworkPromptDlg::exec()
{
    if (!answerHook())
        return QDialog::exec();
    // QDialog::exec() resets the result itself; the hook path does it here, so a reused dialog
    // does not start with an old answer. The hook's return value is passed on as it is, whatever
    // result() holds by then.
    setResult(Rejected);
    return answerHook()(*this);
}

NetworkPromptDlg::NetworkPromptDlg(const QString &name, int height, int okY, int cancelY) : QDialog(nullptr)
{
    ensureWidgetResources();
    // The style sheet below selects the dialog by this name. That keeps the white background and
    // the frame off the child widgets, which a rule without a selector would reach too.
    setObjectName(name);
    resize(kWidth, height);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#%1{background-color:#FFFFFF;border:1px solid #595959;}"
                                 "QPushButton:focus{outline:none;}")
                      .arg(name));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    // Centred across the form: (480 - 48) / 2 = 216.
    label->setGeometry(216, 24, 48, 48);
    label->setStyleSheet(QStringLiteral("border-image:url(:/res/cloud.png);"));

    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(kMargin, 88, kInnerWidth, 64);
    label_2->setFont(promptFont(20));
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setWordWrap(true);

    pushButton_ok = new KtPushButton(this);
    pushButton_ok->setObjectName(QStringLiteral("pushButton_ok"));
    pushButton_ok->setGeometry(kMargin, okY, kInnerWidth, kButtonHeight);
    pushButton_ok->setFont(promptFont(14));
    setBlueButtonStyle(pushButton_ok);

    pushButton_cancel = new KtPushButton(this);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    pushButton_cancel->setGeometry(kMargin, cancelY, kInnerWidth, kButtonHeight);
    pushButton_cancel->setFont(promptFont(14));
    pushButton_cancel->setStyleSheet(
        QStringLiteral("QPushButton{color:#595959;background-color:transparent;border:none;}"));

    // Comes after resize(), since the centred position depends on the final size.
    centerDialog(this);
}
