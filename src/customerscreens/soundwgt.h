#pragma once

#include "customerscreens/pemzopage.h"

#include <QList>

class KtPushButton;
class QLabel;
class QPushButton;

// The settings menu's sound window: "off" (level 1, silent) and "on" (level 3) of the buzzer; the middle
// level 2 has a button that is hidden, so a device at its default level shows neither choice checked. A
// choice stores the level, sets the buzzer's duty and beeps once at the new loudness; construction applies
// the stored level the same way. A stored level above 3 checks nothing and applies nothing.
//
// A window of its own (no parent, in no stack), shown full screen by the settings menu; owns its form.
// User-interface thread only; the beep runs on the buzzer's own thread.
class soundWgt : public PemzoPage
{
    Q_OBJECT

public:
    static constexpr int kChoiceBeepMs = 100;

    explicit soundWgt(QWidget *parent = nullptr);

    // The last chosen button's index (-1 before any).
    int lastIndex() const { return m_lastIndex; }

    QLabel *label = nullptr;
    KtPushButton *pushButton_back = nullptr;
    QPushButton *pushButton1 = nullptr;
    QPushButton *pushButton2 = nullptr;
    QPushButton *pushButton3 = nullptr;
    QLabel *label_cardName = nullptr;
    QLabel *label_cardName_2 = nullptr;

public slots:
    void onBtnClicked();
    void on_pushButton_back_clicked();

private:
    void buildForm();

    QList<QPushButton *> m_buttons;
    int m_lastIndex = -1;
};
