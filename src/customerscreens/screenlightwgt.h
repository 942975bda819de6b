#pragma once

#include "customerscreens/pemzopage.h"

#include <QList>

class KtPushButton;
class QLabel;
class QPushButton;

// The screen-brightness page (page 11): seven levels, from less to more bright. A choice rewrites and starts
// the brightness script "backlight.sh" (backlight_run_script), which writes the level into the display's
// backlight, and stores the level; construction applies the stored level the same way (a stored level below 1
// is taken as 1, one above 7 checks nothing and applies nothing). A script that cannot be written stores
// nothing. Back returns to the settings menu.
//
// Owns its form. User-interface thread only.
class screenLightWgt : public PemzoPage
{
    Q_OBJECT

public:
    explicit screenLightWgt(QWidget *parent = nullptr);

    // The last chosen button's index (-1 before any).
    int lastIndex() const { return m_lastIndex; }
    QList<QPushButton *> levelButtons() const { return m_buttons; }

    QLabel *label = nullptr;
    KtPushButton *pushButton_back = nullptr;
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
