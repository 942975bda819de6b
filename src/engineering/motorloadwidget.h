#pragma once

#include <QDialog>
#include <QVector>

#include <array>
#include <atomic>
#include <memory>

class AutoTestWidget;
class KtPushButton;
class QCheckBox;
class QCustomPlot;
class QPushButton;

// The last turntable action asked of the board: 1 step, 3 turn to a slot, 4 take a card in, 6 push. The
// card add does nothing while it is not 0; nothing in this program clears it yet. Atomic: the board
// dispatch may read it.
extern std::atomic<int> g_turnTableAction;
constexpr int kTurnTableStep = 1;
constexpr int kTurnTableToSlot = 3;
constexpr int kTurnTableTakeCard = 4;
constexpr int kTurnTablePush = 6;
// A channel is working: the card push refuses while it is set. Nothing in this program sets it yet.
extern std::atomic<bool> g_channelBusy;
// The monitor's zoom step 0..3 (key range 1500 / 2^step); kept across openings.
extern int g_motorLoadZoom;

// The motor-load monitor: plots the loads that the board reports while motor-load reporting is on (curve 0
// the turntable motor, 1 the card-add motor, 2 the card-push motor, from the three loads of each sample),
// keeps the 100 highest loads of each curve for a history view, and offers three board moves: one
// turntable step, a card push and a card add (the automatic card test's add routine, whose one instance it
// owns). It keeps collecting samples while it is closed and replots only while shown; while the history
// view is shown, samples are collected but the graphs keep the history until the real-time view returns.
// Created once by the engineering menu and never destroyed while the program runs; parentless. Samples
// arrive from the board link's thread through a queued connection. User-interface thread only.
class MotorLoadWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kCurves = 3;
    static constexpr int kMaxPoints = 1500; // a curve is trimmed when it reaches this many points
    static constexpr int kTrimPoints = 750; // ... by its oldest this many
    static constexpr int kHistoryLoads = 100;

    explicit MotorLoadWidget(QWidget *parent = nullptr);
    ~MotorLoadWidget() override;

    QCustomPlot *plot() const { return m_plot; }
    AutoTestWidget *autoTest() const { return m_autoTest.get(); }
    int maxLoad() const { return m_nMaxLoad; }
    int count() const { return m_nCount; }
    bool isRealTime() const { return m_bRealTime; }
    const QVector<double> &historyValues(int curve) const { return m_histValues.at(std::size_t(curve)); }

private slots:
    void on_pushButton_clear_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_zoom_clicked();
    void on_checkBox_ctrlMotor_clicked();
    void on_checkBox_addMotor_clicked();
    void on_checkBox_pushMotor_clicked();
    void on_pushButton_history_clicked();
    void on_pushButton_add_clicked();
    void on_pushButton_step_clicked();
    void on_pushButton_push_clicked();
    void on_checkBox_autoScale_clicked();

public slots:
    // One motor-load sample.
    void SetCurveData(int tmp1, int tmp2, int tmp3);

private:
    void buildForm();
    void setupPlot();
    void showCurve(int curve, bool visible);
    void rescaleVisible();
    void trimCurves();
    void keepHighLoad(int curve, double load);

    QCustomPlot *m_plot = nullptr;
    QCheckBox *m_curveBoxes[kCurves] = {};
    QCheckBox *m_autoScaleBox = nullptr;
    QPushButton *m_historyButton = nullptr;

    int m_nMaxLoad = 0;
    int m_nCount = 0;
    std::array<QVector<double>, kCurves> m_keys;
    std::array<QVector<double>, kCurves> m_values;
    std::array<QVector<double>, kCurves> m_histKeys;
    std::array<QVector<double>, kCurves> m_histValues;
    bool m_bRealTime = true;
    bool m_bAutoScale = true;
    std::unique_ptr<AutoTestWidget> m_autoTest;
};
