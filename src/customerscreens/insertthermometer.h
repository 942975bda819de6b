#pragma once

#include "customerscreens/pemzopage.h"

class KtPushButton;
class QLabel;
class QTimer;

// The first page of a verification test's temperature check (page 21): the user puts an external
// thermometer into the cassette incubation area and may continue only once the heating block is within half
// a degree of its target while the board is idle (or temperature control is off). Its type says where Back
// leads: 0 the verification schedule, 1 home; an entry with type -1 keeps the stored one.
//
// Its 200 ms watch runs whether the page is shown or not. Owns its form and timer. User-interface thread
// only.
class insertThermometer : public PemzoPage
{
    Q_OBJECT

public:
    explicit insertThermometer(QWidget *parent = nullptr);

    std::optional<QPoint> statusGroupPlace() const override;
    void onEntry(int type1, int type2) override;

    // Waits again for a target that changed, or takes "nothing to wait for" (control off, fault, target 0).
    void checkTargetTemp();

    bool temperatureWatch() const { return m_bTempWatch; }
    bool temperatureReady() const { return m_bTempReady; }

    KtPushButton *pushButton_back = nullptr;
    KtPushButton *pushButton_help = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label = nullptr;
    QLabel *label_3 = nullptr;
    KtPushButton *pushButton_continue = nullptr;

public slots:
    void onTimer();
    // The ready page changed the target temperature for its item.
    void onChangeTemp();
    // The heating woke: watch the block again.
    void onNeedCheckTemp();
    void on_pushButton_back_clicked();
    void on_pushButton_continue_clicked();
    void on_pushButton_help_clicked();

private:
    void buildForm();

    QTimer *m_timer = nullptr;
    bool m_bTempWatch = true;
    bool m_bTempReady = false;
    float m_qcTargetTemp = 0.0f;
};
