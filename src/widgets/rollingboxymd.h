#pragma once

#include <QWidget>

#include <cstdint>

class QTimer;
class RollingBox;

// The date picker: day, month and year drums side by side (80, 80 and 100 x 150 at x 50, 130 and 210).
// At construction and every 33 ms it copies the drums into year, month and day, which its owner reads, and
// keeps the day drum within the length of the selected month; a day past the end moves to the month's last
// day at that read-out and is seen in `day` at the next one. Owns its drums and timer. User-interface thread.
class RollingBoxYMD : public QWidget
{
    Q_OBJECT

public:
    explicit RollingBoxYMD(QWidget *parent = nullptr);

    static constexpr int kReadOutMs = 33;

    // Days of month in year: 31, 30, or for February 28 and 29 in leap years (28 for any other number).
    static int monthLength(int year, int month);

    // Sets a date into the drums (each kept within its range) and reads them out at once.
    void setDate(int yearValue, int monthValue, int dayValue);

    RollingBox *yearBox() const { return m_yearBox; }
    RollingBox *monthBox() const { return m_monthBox; }
    RollingBox *dayBox() const { return m_dayBox; }

    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;

public slots:
    void receiveValue();

private:
    QTimer *m_timer;
    RollingBox *m_yearBox;
    RollingBox *m_monthBox;
    RollingBox *m_dayBox;
    int32_t m_daysInMonth = 0;
};
