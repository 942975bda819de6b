/*
 * Asks for a page number and stores it in m_page once it passes two checks, digits first and range
 * second. A refused input shows a message and leaves the dialog open with the typed text, so the
 * user can correct it. Close, Cancel and an accepted Ok all end in close(), so the caller learns
 * the outcome from m_page and not from how the dialog ended.
 */
#include "customerscreens/pageinfodialog.h"

#include "core/generalfunctions.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

pageInfoDialog::pageInfoDialog() : StackDialog(QStringLiteral("pageInfoDialog"), QSize(350, 200))
{
    buildForm();
}

void pageInfoDialog::buildForm()
{
    setWindowTitle(QStringLiteral("Dialog"));

    label_title = new QLabel(this);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setGeometry(0, 0, 350, 40);
    label_title->setFont(formFont(16));
    label_title->setAlignment(Qt::AlignCenter);
    label_title->setText(tr("Please enter page number"));

    // Created after the title, whose label spans the whole width, so the button lies on top of it
    // and receives the touches.
    pushButton_close = new KtPushButton(this);
    pushButton_close->setObjectName(QStringLiteral("pushButton_close"));
    pushButton_close->setGeometry(280, 0, 60, 40);
    pushButton_close->setFont(formFont(18));
    pushButton_close->setStyleSheet(QStringLiteral("QPushButton{color:rgb(152, 152, 152);background-color:transparent;"
                                                   "border:none;border-top-right-radius:10px;}"));

    lineEdit_pageNum = new KtLineEdit(this);
    lineEdit_pageNum->setObjectName(QStringLiteral("lineEdit_pageNum"));
    lineEdit_pageNum->setGeometry(91, 80, 171, 40);
    lineEdit_pageNum->setFont(formFont(11));
    lineEdit_pageNum->setStyleSheet(QStringLiteral("border: 1px solid #595959;\n"));
    lineEdit_pageNum->useFullKeyboard = 0; // a number: the keypad

    label_range = new QLabel(this);
    label_range->setObjectName(QStringLiteral("label_range"));
    // The field ends at 91 + 171 = 262, which leaves 5 pixels before the range text.
    label_range->setGeometry(267, 80, 80, 40);
    label_range->setFont(formFont(10));

    widget_5 = new QWidget(this);
    widget_5->setObjectName(QStringLiteral("widget_5"));
    widget_5->setGeometry(101, 140, 251, 51);
    horizontalLayout_3 = new QHBoxLayout(widget_5);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    pushButton_cancel = new KtPushButton(widget_5);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    pushButton_cancel->setText(tr("Cancel"));
    setCancelButtonStyle(pushButton_cancel);
    pushButton_ok = new KtPushButton(widget_5);
    pushButton_ok->setObjectName(QStringLiteral("pushButton_ok"));
    pushButton_ok->setText(tr("Ok"));
    pushButton_ok->setStyleSheet(QStringLiteral("QPushButton{color:#FFFFFF;background-color:#0085F2;border:none;}"
                                                "QPushButton:disabled{color:#ACACAC;background-color:#E8E8E8;}"));
    // The two expanding spacers share the width that the buttons leave free, which pushes Ok to
    // the right end and keeps Cancel apart from it. The layout takes ownership of both spacers.
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_3->addWidget(pushButton_cancel);
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_3->addWidget(pushButton_ok);
    // With fixed button sizes, only the spacers can stretch.
    for (KtPushButton *button : {pushButton_cancel, pushButton_ok}) {
        button->setFixedSize(100, 40);
        button->setFont(formFont(14));
    }

    connect(pushButton_close, &QPushButton::clicked, this, &pageInfoDialog::on_pushButton_close_clicked);
    connect(pushButton_cancel, &QPushButton::clicked, this, &pageInfoDialog::on_pushButton_cancel_clicked);
    connect(pushButton_ok, &QPushButton::clicked, this, &pageInfoDialog::on_pushButton_ok_clicked);
}

void pageInfoDialog::on_pushButton_close_clicked()
{
    close();
}

void pageInfoDialog::on_pushButton_cancel_clicked()
{
    // m_page is not touched, so the caller reads back its own preset.
    close();
}

void pageInfoDialog::on_pushButton_ok_clicked()
{
    const QString text = lineEdit_pageNum->text();
    // Stops inputs such as "2a" with a message of their own, before the range is looked at. An
    // empty text cannot get through in any case: toInt() would read it as 0, which the range check
    // refuses.
    if (!isAllDigits(text)) {
        showMessageBox(tr("There is an error in the input, please check!"), MessageBoxDlg::Ok,
                       MessageBoxDlg::ModePlain);
        return;
    }
    // Digits only, but possibly too many for an int: that fails the conversion and reads as 0, out of range.
    const int page = text.toInt();
    // With m_maxPage 12, "0" and "13" are refused, while "007" reads as 7 and is taken. If the
    // caller left m_maxPage at its default, only page 1 passes.
    if (page < 1 || page > m_maxPage) {
        showMessageBox(tr("Page range entered incorrectly!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    // The only place here that changes m_page, reached after both checks. It is written before
    // close(), because the caller reads it once exec() has returned.
    m_page = page;
    close();
}
