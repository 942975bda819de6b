#pragma once

#include <QDialog>
#include <QFont>

#include <functional>

class KtPushButton;
class QLabel;

// The form the network set-up's small dialogs and the result page's mark question share: 480 pixels wide, frameless,
// white with a grey frame, centred on the desktop; the cloud picture at the top, a title below it, the blue Ok button
// and the framed Cancel button at the bottom. Subclasses add what lies between and place the two buttons. Built on the
// caller's stack without a parent and run with exec(). User-interface thread only.
//
// Test hook: while an answer hook is set, exec() shows nothing and returns what the hook answers (1
// accepted, 0 rejected); the hook sees the prepared dialog and may fill it and press its buttons.
// Production code never sets it.
class NetworkPromptDlg : public QDialog
{
    Q_OBJECT

public:
    using AnswerHook = std::function<int(NetworkPromptDlg &dialog)>;
    static void setAnswerHook(AnswerHook hook);
    int exec() override;

    QLabel *label = nullptr;   // the cloud picture
    QLabel *label_2 = nullptr; // the title
    KtPushButton *pushButton_ok = nullptr;
    KtPushButton *pushButton_cancel = nullptr;

protected:
    // The form's frame and shared widgets; `okY` and `cancelY` place the two buttons.
    NetworkPromptDlg(const QString &name, int height, int okY, int cancelY);
    // The dialogs' font at `points`.
    static QFont promptFont(int points);
};
