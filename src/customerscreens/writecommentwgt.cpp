/*
 * Shows a comment in a text box and lets the user replace it through the keyboard dialog. A tap
 * lands on the transparent button, whose slot runs frmInput on the current text and writes an
 * accepted result back; a text change decides whether Save is enabled. Only Save copies the box
 * into m_comment, so after Back the caller finds no new text there.
 */
#include "customerscreens/writecommentwgt.h"

#include "customerscreens/pemzopage.h"
#include "customerscreens/screenresources.h"
#include "keyboards/frminput.h"
#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"

#include <QLabel>
#include <QTextEdit>

writeCommentWgt::writeCommentWgt() : QDialog(nullptr)
{
    buildForm();
    // Comes after buildForm, which sets the size that centring needs.
    centerDialog(this);
}

void writeCommentWgt::placeOver(const QWidget &page)
{
    move(page.mapToGlobal(QPoint(0, 0)));
}

void writeCommentWgt::buildForm()
{
    ensureScreenResources();
    setObjectName(QStringLiteral("writeCommentWgt"));
    resize(800, 480);
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral("\n#writeCommentWgt{background-color: rgb(255, 255, 255);}\n"
                                 "QPushButton:focus{outline: none;}"));

    label = PemzoPage::addTitle(this, tr("Write a comment on your result"));
    label_2 = PemzoPage::addFooterBand(this, QStringLiteral("label_2"));
    pushButton_back = PemzoPage::addBackButton(this);
    pushButton_back->setFont(PemzoPage::pageFont(14));
    pushButton_continue = PemzoPage::addFooterButton(this, tr("Save"));

    textEdit = new QTextEdit(this);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setGeometry(232, 140, 336, 224);
    textEdit->setFont(PemzoPage::pageFont(12));
    textEdit->setStyleSheet(QStringLiteral("border: 1px solid #111111;\npadding:10px;"));
    textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEdit->setPlaceholderText(tr("Test Related info"));

    // Created after textEdit because later siblings stack on top; created earlier, the button
    // would lie underneath and the taps would go to the text box.
    pushButton = new KtPushButton(this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(textEdit->geometry());
    pushButton->setStyleSheet(QStringLiteral("border:0px;\nbackground-color:rgb(0,0,0,0);"));

    connect(pushButton_back, &QPushButton::clicked, this, &writeCommentWgt::on_pushButton_back_clicked);
    connect(pushButton_continue, &QPushButton::clicked, this, &writeCommentWgt::on_pushButton_continue_clicked);
    connect(textEdit, &QTextEdit::textChanged, this, &writeCommentWgt::on_textEdit_textChanged);
    connect(pushButton, &QPushButton::clicked, this, &writeCommentWgt::on_pushButton_clicked);
}

void writeCommentWgt::setComment(const QString &text)
{
    // Loading a stored comment emits textChanged too, so Save is updated without a further call.
    textEdit->setPlainText(text);
}

void writeCommentWgt::on_pushButton_back_clicked()
{
    reject();
}

void writeCommentWgt::on_pushButton_continue_clicked()
{
    m_comment = textEdit->toPlainText();
    accept();
}

void writeCommentWgt::on_textEdit_textChanged()
{
    // Nothing is trimmed: a comment of a single space still enables Save.
    pushButton_continue->setEnabled(!textEdit->toPlainText().isEmpty());
}

void writeCommentWgt::on_pushButton_clicked()
{
    frmInput prompt{QString()};
    prompt.setInputText(textEdit->toPlainText());
    // Leaving the keyboard without accepting keeps the text as it was.
    if (prompt.exec() == QDialog::Accepted)
        textEdit->setPlainText(prompt.resultText());
}
