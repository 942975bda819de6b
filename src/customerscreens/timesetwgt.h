#pragma once

#include "customerscreens/pemzopage.h"

#include <QDate>
#include <QTime>

class KtLabel;
class KtPushButton;
class QLabel;
class QTimer;
class RollingBoxYMD;
class RollingBoxhms;

// The settings menu's date-and-time window: the running date and time, each opening its drum panel on a
// tap; saving a panel sets the hardware clock (and the system clock from it) to the picked date with the
// current time of day, or to the picked time today. At most one panel is open; Back closes an open panel
// before the window. Its one-second clock keeps running while the window is hidden.
//
// A window of its own (no parent, in no stack), shown full screen by the settings menu; owns its form,
// its pickers and its timer. User-interface thread only; setting the clock runs its commands in it.
class timeSetWgt : public PemzoPage
{
    Q_OBJECT

public:
    static constexpr int kClockTickMs = 1000;
    static constexpr char kDateFormat[] = "dd-MM-yyyy";
    static constexpr char kTimeFormat[] = "hh:mm:ss";

    explicit timeSetWgt(QWidget *parent = nullptr);
    ~timeSetWgt() override;

    RollingBoxYMD *datePicker() const { return m_datePicker; }
    RollingBoxhms *timePicker() const { return m_timePicker; }
    QTimer *clockTimer() const { return m_timer; }

    KtPushButton *pushButton_back = nullptr;
    QLabel *label = nullptr;
    QLabel *label_5 = nullptr;
    KtLabel *label_date = nullptr;
    QLabel *label_6 = nullptr;
    KtLabel *label_time = nullptr;
    QWidget *widget_time = nullptr;
    KtPushButton *pushButton_cancel_3 = nullptr;
    KtPushButton *pushButton_ok_3 = nullptr;
    QWidget *widget_date = nullptr;
    KtPushButton *pushButton_cancel_2 = nullptr;
    KtPushButton *pushButton_ok_2 = nullptr;

public slots:
    void onLabelClicked();
    void onTimer();
    void on_pushButton_back_clicked();
    void on_pushButton_cancel_2_clicked();
    void on_pushButton_ok_2_clicked();
    void on_pushButton_cancel_3_clicked();
    void on_pushButton_ok_3_clicked();

private:
    void buildForm();
    struct PanelNames
    {
        const char *panel;
        const char *buttons;
        const char *layout;
        const char *cancel;
        const char *save;
    };
    // A panel (date or time) at height y, hidden by its owner, with its Cancel and Save buttons.
    QWidget *addPanel(const PanelNames &names, int y, KtPushButton **cancel, KtPushButton **save);
    // Sets the clock to the working date and time; a clock that refuses says so.
    void setClock();

    RollingBoxYMD *m_datePicker = nullptr;
    RollingBoxhms *m_timePicker = nullptr;
    QTimer *m_timer = nullptr;
    QDate m_date;
    QTime m_time;
};
