#pragma once

#include <QWidget>

#include <cstdint>

class QPainter;
class QPropertyAnimation;

// One drum of a date or time picker: a column of numbers min..max that the finger drags, the selected one
// large and dark in the middle, its neighbours smaller and paler. Dragging down lowers the value, dragging
// up raises it, one step per quarter of the height; on release the drum snaps to the nearest number with a
// 300 ms animation of its "deviation" property. Owns the animation. User-interface thread only.
class RollingBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int deviation READ deviation WRITE setDeviation)

public:
    // digits: 2 draws numbers with a leading '0' (05), 0 draws them plain (2024).
    RollingBox(int minimum, int maximum, int current, int digits, QWidget *parent = nullptr);

    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    int current() const { return m_current; }
    int digitDivisor() const { return m_digitDivisor; }

    // Sets a value into the drum (kept within the range) and redraws it.
    void setCurrent(int value);
    // New bounds; the current value is pulled into them.
    void setRange(int minimum, int maximum);
    // A number is drawn (height - 1 - |offset|) / divisor pixels high.
    void setDigitDivisor(int divisor);

    int deviation() const { return m_deviation; }
    void setDeviation(int deviation);

    QString numberText(int value) const;

public slots:
    int readValue();

signals:
    void currentValueChanged(int value);
    void deviationChange(float deviation);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int stepPixels() const;
    void stepWithDrag();
    void paintNumber(QPainter &painter, int value, int offset) const;

    int32_t m_min;
    int32_t m_max;
    int32_t m_current;
    bool m_pressed = false;
    int32_t m_deviation = 0;
    int32_t m_pressY = 0;
    int32_t m_digitDivisor = 6;
    int m_digits;
    QPropertyAnimation *m_animation;
};

// The six drums of the two pickers, each starting at its field of the current local date and time.
class RollingBoxD : public RollingBox
{
public:
    explicit RollingBoxD(QWidget *parent = nullptr); // 1 .. days of the current month
};

class RollingBoxM : public RollingBox
{
public:
    explicit RollingBoxM(QWidget *parent = nullptr); // 1 .. 12
};

class RollingBoxY : public RollingBox
{
public:
    explicit RollingBoxY(QWidget *parent = nullptr); // 1950 .. 2050, drawn without leading zeros
};

class RollingBoxh : public RollingBox
{
public:
    explicit RollingBoxh(QWidget *parent = nullptr); // 0 .. 23
};

class RollingBoxm : public RollingBox
{
public:
    explicit RollingBoxm(QWidget *parent = nullptr); // 0 .. 59
};

class RollingBoxs : public RollingBox
{
public:
    explicit RollingBoxs(QWidget *parent = nullptr); // 0 .. 59
};
