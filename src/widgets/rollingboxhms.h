#pragma once

#include <QWidget>

#include <cstdint>

class QTimer;
class RollingBox;

// The time picker: hour and minute drums (100 and 80 x 150 at x 50 and 150) and a hidden seconds drum
// (at x 230) that still starts on the clock's second. At construction and every 33 ms it copies the drums
// into hour, minute and second, which its owner reads. Owns its drums and timer. User-interface thread only.
class RollingBoxhms : public QWidget
{
    Q_OBJECT

public:
    explicit RollingBoxhms(QWidget *parent = nullptr);

    static constexpr int kReadOutMs = 33;

    // Sets a time into the drums (each kept within its range) and reads them out at once.
    void setTime(int hourValue, int minuteValue, int secondValue);

    RollingBox *hourBox() const { return m_hourBox; }
    RollingBox *minuteBox() const { return m_minuteBox; }
    RollingBox *secondBox() const { return m_secondBox; }

    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

public slots:
    void receiveValue();

private:
    QTimer *m_timer;
    RollingBox *m_hourBox;
    RollingBox *m_minuteBox;
    RollingBox *m_secondBox;
};
