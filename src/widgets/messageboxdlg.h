#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class KtPushButton;
class QHBoxLayout;
class QLabel;
class QTextEdit;
class QTimer;

// The one modal message and question box of the system, almost always run through showMessageBox. Besides
// the plain box it has two modes that end by themselves: 0 accepts once no USB software update runs, 255
// counts a minute down on its Ok button and rejects when a cassette that was taken out is put back; and mode 1, a
// report, whose text the screen cannot hold scrolls, shown whole, where a plain box shows what the screen holds.
// Built on its opener's stack without a parent, frameless and on top, centred on the desktop; owns its
// form and its 200 ms mode timer. User-interface thread only.
//
// The data-engine flags it watches are read through setEngineFlags (start-up points them at the data
// engine); an unset reader reads false.
//
// Test hook: while an answer hook is set, exec() shows nothing and returns what the hook answers for the
// box (1 Ok, 0 Cancel); the hook sees the box as it would have been shown. Production code never sets it.
class MessageBoxDlg : public QDialog
{
    Q_OBJECT

public:
    // Button flags (those of QMessageBox): Ok is always shown, Cancel only with its bit.
    static constexpr int Ok = 0x00000400;
    static constexpr int Cancel = 0x00400000;
    static constexpr int OkCancel = Ok | Cancel;
    // Modes; any other value behaves as ModePlain.
    static constexpr int ModePlain = -1;
    static constexpr int ModeUpdateWait = 0;
    static constexpr int ModeReport = 1;
    static constexpr int ModeCassetteCountdown = 255;

    static constexpr int kTimerMs = 200;
    static constexpr int kCountdownSeconds = 60;
    static constexpr int kLongTextChars = 200; // a longer text gets the 800 x 480 layout

    MessageBoxDlg(const QString &text, int buttons, int mode);
    ~MessageBoxDlg() override;

    void setOkText(const QString &text);
    void setCancelText(const QString &text);
    // The same setters under the names some screens use.
    void setOkButtonText(const QString &text) { setOkText(text); }
    void setCancelButtonText(const QString &text) { setCancelText(text); }

    QString text() const { return m_text; }
    int buttons() const { return m_buttons; }
    int mode() const { return m_mode; }
    QString okText() const;
    QString cancelText() const;
    bool cancelShown() const;
    int secondsLeft() const { return m_secondsLeft; }

    int exec() override;
    void done(int result) override;

    struct EngineFlags
    {
        std::function<bool()> boardBusy;     // data_bBoardBusy: the board reports itself busy
        std::function<bool()> usbUpdateIdle; // data_usbUpdateReady: no USB software update runs
        std::function<bool()> cassetteIn;    // data_bCassetteIn: the cassette switch reports a cassette
    };
    static void setEngineFlags(EngineFlags flags);

    using AnswerHook = std::function<int(const MessageBoxDlg &box)>;
    static void setAnswerHook(AnswerHook hook);

    // The end of the process: every box open now is rejected, and from now on none opens: exec and showMessageBox
    // answer 0 at once, as a rejected box does (after the event loop has ended, a box's own loop would wait for a
    // user who has gone). Never undone.
    static void closeAllForEnd();
    static bool closedForEnd();

public slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void onTimer();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    void showReport(const QFont &font);
    void showTimeLeft();

    QString m_text;
    int32_t m_buttons;
    int32_t m_mode;
    QTimer *m_timer = nullptr;
    int32_t m_secondsLeft = 0; // mode 255; -1: the cassette is back, reject at the next tick
    bool m_cassetteIn = true;  // mode 255: the cassette state last sampled
    int32_t m_ticks = 0;       // mode 255: 200 ms ticks since the last whole second

    QLabel *m_labelMsg = nullptr;
    QTextEdit *m_report = nullptr; // mode 1 with a text the screen cannot hold, in the label's place
    QWidget *m_buttonRow = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    KtPushButton *m_okButton = nullptr;
    KtPushButton *m_cancelButton = nullptr;
};

// Runs a MessageBoxDlg for text, buttons and mode and returns 1 when it was accepted (Ok, the countdown ran
// out, the USB update ended) and 0 when it was rejected (Cancel, the cassette was put back), or when the process is
// ending (MessageBoxDlg::closeAllForEnd): then no box is built.
int showMessageBox(const QString &text, int buttons, int mode);

// A plain message with an Ok button; `text` comes translated in its caller's context.
inline void informOk(const QString &text)
{
    showMessageBox(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}
