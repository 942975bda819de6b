#pragma once

#include <QDialog>
#include <QString>

class KtPushButton;
class QLabel;
class QTextEdit;

// The full-screen dialog in which the user writes or changes the comment of one result. The caller hands
// it the stored comment (setComment), runs exec() and, when that returns 1, stores comment() itself: the
// dialog touches no database and no global. The text is never edited in place: a tap on it opens the full
// keyboard with the text selected, and the keyboard's one line replaces the whole comment. Save follows the
// text once it changed, so an empty comment is never saved. There is no length limit: the record and the exports
// keep a comment whole, and only the host PC's record cuts it to its own field.
//
// Built on the caller's stack without a parent; owns its form. User-interface thread only.
class writeCommentWgt : public QDialog
{
    Q_OBJECT

public:
    writeCommentWgt();

    void setComment(const QString &text);
    // Lays the dialog exactly over `page`, the page it stands for (centred on the desktop, it would sit lower
    // than the page on a screen taller than the page).
    void placeOver(const QWidget &page);
    // The text saved with Save; empty until then.
    QString comment() const { return m_comment; }

    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_continue = nullptr;
    QTextEdit *textEdit = nullptr;
    KtPushButton *pushButton = nullptr; // invisible, over textEdit: takes every tap on the text

public slots:
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();
    void on_textEdit_textChanged();
    void on_pushButton_clicked();

private:
    void buildForm();

    QString m_comment;
};
