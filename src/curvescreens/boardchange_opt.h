#pragma once

#include <QDialog>

class CanObject;
class KtPushButton;
class QTextEdit;
class QTimer;

// The board-replacement dialog: backs up the test control board's parameters before the board is replaced
// and restores them onto the new one. It asks, starts an operation through BoardReplacement, logs the
// board link's progress lines and supervises the operation: both steps of one together must end within
// kTimeoutTicks ticks of its 200 ms timer, else the step still waiting is reported as failed and the
// operation code (g_DataEngine.data_bChangeBoard, shared with the link) goes back to 0. The turntable and
// channel board buttons are built hidden and have no board side. Built on its opener's stack (runModal);
// the link lives in its own thread and reaches the dialog through queued signals. User-interface thread.
class BoardChange_opt : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 200;
    static constexpr int kTimeoutTicks = 25;

    // The Tools page's opener: a dialog over `link`, its supervision started and the code set to 0, run
    // modally.
    static void runModal(CanObject *link);

    // A dialog over `link` (nullptr: no board link; the two operations only log that), connected to its
    // signals; the supervision timer is made but not started.
    explicit BoardChange_opt(CanObject *link, QWidget *parent = nullptr);
    ~BoardChange_opt() override;

    void startSupervision();
    QString logText() const;
    int waitCount() const { return m_waitCount; }
    KtPushButton *button(const QString &objectName) const;

signals:
    void showWidget();

public slots:
    void onShowWidget();
    void SetCurrentState(uchar state);
    void updateText(const QString &text);
    void on_pushButton_back_change_released();
    void on_pushButton_TestStm32_recovery_released();
    void on_pushButton_ControlStm32_recovery_released();
    void on_pushButton_Channel_recovery_released();
    void on_pushButton_ControlStm32_backup_released();
    void on_pushButton_TestStm32_bakeup_released();
    void on_pushButton_Channel_bakeup_released();
    void onTimer();

private:
    void buildForm();
    bool checkBusy();
    // A hidden button's operation: after the question, code `code` unless busy; no board side.
    void startWithoutBoard(const QString &question, int code);

    CanObject *m_link = nullptr;
    QTextEdit *textEdit_optInfo = nullptr;
    QTimer *m_timer = nullptr;
    int m_waitCount = 0;
};
