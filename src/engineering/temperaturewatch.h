#pragma once

#include "core/temperaturelog.h"

#include <QDialog>
#include <QString>

#include <array>

class KtLineEdit;
class KtPushButton;
class QCustomPlot;

// The PID values the send button last took from the edits (P, I, D, IMAX, START_DIFF); a read-back after a
// send is compared with them. User-interface thread.
extern std::array<float, 5> g_pidSent;
// Every temperature report since the log last started over (tempCount == valueCount, at most 2400);
// filled while the watch is closed too. User-interface thread.
extern TemperatureLog g_tempLog;
// True while the watch is open: only then does a sample refresh the heating value and redraw the curve.
extern bool g_bTempWatchActive;

// The maintenance dialog of the board's heater control: the five PID values read from the board and sent
// back, the block temperature of the last 2400 reports as a curve, the heating value of the latest report,
// and the export of the curve to the USB stick. The main window builds one as its child, keeps it for its
// life and feeds it the board's answers through SetOneTemperatur, updataPid and InitButtonState; the dialog
// itself only posts board messages. The export request carries its own copy of the log, so the dialog and
// the export worker share nothing. User-interface thread only.
class temperatureWatch : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kPidValues = 5;

    explicit temperatureWatch(QWidget *parent = nullptr);

    KtLineEdit *pidEdit(int index) const { return m_pid.at(std::size_t(index)); }
    KtLineEdit *heatEdit() const { return m_heat; }
    KtPushButton *sendButton() const { return m_send; }
    QCustomPlot *plot() const { return m_plot; }

signals:
    // The log to write, the stick's directory and 1 (a stamped file name, reported with saveTmpRet).
    void exportTemperature(const TemperatureLog &log, QString path, int tips);

public slots:
    void on_pushButton_PID_recv_clicked();
    void on_pushButton_PID_send_clicked();
    void on_pushButton_PID_back_clicked();
    void SetOneTemperatur(float ftemperature);
    // Send is usable only once a read has settled the exchange (flag above 1).
    void InitButtonState();
    // The board's values have become the current ones: show them and say how the exchange ended.
    void updataPid();
    void MsgBoxTmpRet(bool ok);
    void on_pushButton_PID_Clear_clicked();
    void on_pushButton_PID_export_clicked();

private:
    void buildForm();
    void setupPlot();
    void showCurrentValues();
    void clearLog();

    std::array<KtLineEdit *, kPidValues> m_pid{}; // P, I, D, IMAX, START_DIFF
    KtLineEdit *m_heat = nullptr;
    KtPushButton *m_send = nullptr;
    QCustomPlot *m_plot = nullptr;
};
