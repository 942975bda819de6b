#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

class KtLineEdit;
class KtPushButton;
class QLabel;
class QTimer;

// The date and time page of the base settings (page 9 of the container): a large clock refreshed every
// second and six number fields that show the reader's clock from the moment the page is shown and run with it
// until the user changes one; "保存" brings the fields into their real ranges and sets the hardware clock
// (which sets the system clock): the edited time, or the time it is when nothing was edited. "返回" goes back
// to the system page. Owns its form and its clock timer. User-interface thread only.
class TimeWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kClockMs = 1000;
    static constexpr int kMinYear = 1970;
    static constexpr int kMaxYear = 2038;

    explicit TimeWidget(QWidget *parent = nullptr);

    // A date and time as the six fields hold it, and the same brought into range: year kMinYear..kMaxYear,
    // month 1..12, day 1..the days of that month, hour 0..23, minute and second 0..59.
    struct Fields
    {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };
    static Fields clampFields(const Fields &fields);

    QTimer *clockTimer() const { return m_clockTimer; }
    QDateTime lastRead() const { return m_lastRead; }
    // True once a field holds a text the user gave it: the fields stop following the clock until the page is
    // shown again or saved.
    bool fieldsEdited() const { return m_fieldsEdited; }

signals:
    void changeWidgetIndex(int index);

public slots:
    void set_time();
    void get_time();
    void changeString(const QString &text);
    // Difference in hours between the device's zone and `country`'s; the hour field gets the current hour
    // moved by it, kept within 0..23.
    int get_diff_timezoon(const QString &country);
    void Refresh();
    void onTimer();
    void on_pushButton_save_clicked();
    void on_pushButton_back_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    // The fields' texts set by the page itself, not by the user.
    void showFields(const Fields &fields);
    void showFieldsOf(const QDateTime &time);
    void followClock();
    void showClock(const QString &text);

    QTimer *m_clockTimer = nullptr;
    QDateTime m_lastRead;
    bool m_fieldsEdited = false;
    bool m_settingFields = false;

    QLabel *m_nowTime = nullptr;
    KtLineEdit *m_year = nullptr;
    KtLineEdit *m_month = nullptr;
    KtLineEdit *m_day = nullptr;
    KtLineEdit *m_hour = nullptr;
    KtLineEdit *m_minute = nullptr;
    KtLineEdit *m_second = nullptr;
    QLabel *m_yearLabel = nullptr;
    QLabel *m_monthLabel = nullptr;
    QLabel *m_dayLabel = nullptr;
};
