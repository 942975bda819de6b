#pragma once

#include <QLabel>

#include <cstdint>

class KtToolButton;
class QTimer;

// A label that reports touches: a tap (labRelease), a long press of 800 ms (longPress, only with
// longPressEnabled) and a tap on its delete badge (needDelete, once onshowBtn has shown the badge). A press
// ends in exactly one of labRelease and longPress. Owns its badge, delete button and 100 ms press timer.
// Lives in the user-interface thread, as a child of its form.
class KtLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KtLabel(QWidget *parent = nullptr);

    bool longPressEnabled = false; // set by the owner after its form is built

    // The timer's period and the tick that ends a long press (the 8th, 800 ms after the press).
    static constexpr int kTickMs = 100;
    static constexpr int kLongPressTicks = 8;

signals:
    void needDelete();
    void longPress();
    void labRelease();

public slots:
    void onTimer();
    void onBtnCliked(bool checked = false);
    void onshowBtn();
    bool getBtnVisible();

protected:
    bool event(QEvent *event) override;

private:
    void endPress();

    bool m_pressed = false;
    int32_t m_ticks = 0;
    QTimer *m_timer;
    KtToolButton *m_deleteButton;
    QLabel *m_deleteBadge;
};
