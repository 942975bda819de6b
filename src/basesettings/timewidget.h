#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

class KtLineEdit;
class KtPushButton;
class QLabel;
class QTimer;

// The date and time page of the base settings (page 9 of the container): a large clock refreshed every
// second and six number fields; "保存" brings the fields into their real ranges and sets the hardware clock
// (which sets the system clock), "返回" goes back to the system page. Owns its form and its clock timer.
// User-interface thread only.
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

private:
    void buildForm();
    void showFields(const Fields &fields);
    void showClock(const QString &text);

    QTimer *m_clockTimer = nullptr;
    QDateTime m_lastRead;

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
