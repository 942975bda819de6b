#pragma once

#include <QDialog>
#include <QFont>
#include <QSize>

#include <functional>

class KtPushButton;
class QLabel;
class QRect;

// The form the verification dialogs share: a white box with a grey frame, frameless and centred on the
// desktop, the picture `label` at the top, the title `label_2` (20 pt, centred), the text `label_3` (14 pt,
// centred) and the blue `pushButton_ok`. Subclasses place them. Built on the caller's stack without a parent
// and run with exec(). User-interface thread only.
//
// Test hook: while an answer hook is set, exec() shows nothing and returns what the hook answers (1
// accepted, 0 rejected); the hook sees the prepared dialog and may press its buttons. Production code never
// sets it.
class VerificationDialog : public QDialog
{
    Q_OBJECT

public:
    using AnswerHook = std::function<int(VerificationDialog &dialog)>;
    static void setAnswerHook(AnswerHook hook);
    int exec() override;

    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    KtPushButton *pushButton_ok = nullptr;

protected:
    // The frame of the dialog `name` at `size`, centred; `picture` is the top picture's resource path.
    VerificationDialog(const QString &name, QSize size, const QString &picture, const QRect &pictureAt);
    static QFont dialogFont(int points);
    // The centred, word-wrapped title and text labels and the blue Ok button.
    void placeTexts(const QRect &titleAt, const QString &title, const QRect &textAt, const QString &text);
    void placeOkButton(const QRect &at, const QString &text);
};
