#pragma once

#include <QDialog>

class KtPushButton;
class QLabel;

// The brightness dialog of the system settings page: steps the display backlight through its levels 1..7
// (g_DataEngine.g_brightnessLevel), writing each level straight into the backlight; "返回" stores the level
// in "INIT/BRIGHTNESS" and closes, any other way out keeps it for this run only. A level the backlight does
// not take leaves level and label as they were. Built on the opener's stack. User-interface thread only.
class backlight : public QDialog
{
    Q_OBJECT

public:
    explicit backlight(QWidget *parent = nullptr);

    // The system page's opener: builds the dialog, prepares it and runs it.
    static void runModal();

    QLabel *label() const { return m_label; }

public slots:
    // Prepares the dialog for showing: centred, frameless with a border, the current level shown.
    void update();
    void on_dark_pushButton_clicked();
    void on_light_pushButton_clicked();
    void on_back_pushButton_clicked();

private:
    void buildForm();
    void step(int delta);
    void showLevel();

    QLabel *m_label = nullptr;
    KtPushButton *m_back = nullptr;
    KtPushButton *m_light = nullptr;
    KtPushButton *m_dark = nullptr;
};
