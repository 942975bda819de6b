#pragma once

#include "customerscreens/pemzopage.h"

#include <QList>

class KtPushButton;
class QLabel;
class QPushButton;

// The screen-brightness page (page 11): seven levels, from less to more bright. A choice writes the level into
// the display's backlight (backlight_set_level) and stores it once the backlight holds it; construction applies
// the stored level the same way (a stored level below 1 is taken as 1, one above 7 checks nothing and applies
// nothing). A level the backlight does not take is not stored: the stored level's button is checked again and,
// for a user's choice, a box says so. Back returns to the settings menu.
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
    // Checks the button of the stored level (none for a level above the buttons).
    void checkStoredLevel();

    QList<QPushButton *> m_buttons;
    int m_lastIndex = -1;
    bool m_applyingStored = false; // construction's own click: nobody chose, nobody is told
};
