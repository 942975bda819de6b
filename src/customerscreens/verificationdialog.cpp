/*
 * Builds the common frame of a dialog: a bordered window with a picture, to which placeTexts and
 * placeOkButton add their parts. Those two are separate steps, so label_2, label_3 and
 * pushButton_ok are not created before they have run. exec() either runs the normal modal loop or
 * lets an installed hook answer in its place.
 */
#include "customerscreens/verificationdialog.h"

#include "customerscreens/screenresources.h"
#include "widgets/ktpushbutton.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"

#include <QLabel>
#include <QRect>

namespace {

// One hook serves every dialog of this class. Being a static inside a function, it is built at
// first use and so is ready however early it is set.
VerificationDialog::AnswerHook &answerHook()
{
    static VerificationDialog::AnswerHook hook;
    return hook;
}

} // namespace

// Setting an empty hook brings the normal modal exec() back.
void VerificationDialog::setAnswerHook(AnswerHook hook)
{
    answerHook() = std::move(hook);
}

int VerificationDialog::exec()
{
    if (!answerHook())
        return QDialog::exec();
    // QDialog::exec() clears the old result itself, but the hook bypasses it. Without this line, a
    // dialog accepted once would still report Accepted when used again.
    setResult(Rejected);
    return answerHook()(*this);
}

VerificationDialog::VerificationDialog(const QString &name, QSize size, const QString &picture, const QRect &pictureAt)
    : QDialog(nullptr)
{
    ensureScreenResources();
    setObjectName(name);
    resize(size);
    setAttribute(Qt::WA_StyledBackground, true);
    // Bound to the object name, so the border stays off the labels and the button inside.
    setStyleSheet(QStringLiteral("#%1{\nbackground-color: rgb(255, 255, 255);\nborder: 1px solid #595959;\n}\n"
                                 "QPushButton:focus{outline: none;}")
                      .arg(name));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(pictureAt);
    // A border image is stretched to the label, so `pictureAt` sets the picture's size as well as
    // its place.
    label->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(picture));

    centerDialog(this);
}

QFont VerificationDialog::dialogFont(int points)
{
    return widgets::pageFont(points);
}

// Meant to be called once per dialog: a second call would lay new labels over the old ones.
void VerificationDialog::placeTexts(const QRect &titleAt, const QString &title, const QRect &textAt,
                                    const QString &text)
{
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(titleAt);
    label_2->setFont(dialogFont(20));
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setWordWrap(true);
    label_2->setText(title);

    label_3 = new QLabel(this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setGeometry(textAt);
    label_3->setFont(dialogFont(14));
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setWordWrap(true);
    label_3->setText(text);
}

// Connects nothing, so the caller has to connect the button's clicked signal.
void VerificationDialog::placeOkButton(const QRect &at, const QString &text)
{
    pushButton_ok = new KtPushButton(this);
    pushButton_ok->setObjectName(QStringLiteral("pushButton_ok"));
    pushButton_ok->setGeometry(at);
    pushButton_ok->setFont(dialogFont(14));
    pushButton_ok->setText(text);
    setBlueButtonStyle(pushButton_ok);
}
