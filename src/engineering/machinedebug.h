#pragma once

#include "boardlink/canobject.h"
#include "core/calibrationrecord.h"

#include <QDateTime>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class KtPushButton;
class QTextEdit;
class QTimer;

// The touch test canvas: every stroke drawn on it since it was created stays on its pixmap, so reopening
// it shows the earlier drawing. A child of the machine-debug screen, created once. User-interface thread.
class touchlag : public QWidget
{
    Q_OBJECT

public:
    explicit touchlag(QWidget *parent = nullptr);

    const QPixmap &drawing() const { return m_pixmap; }

public slots:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void draw(QPainter &painter);
    void on_pushButton_clicked();

private:
    QPixmap m_pixmap;
    QPoint m_start;
    QPoint m_end;
};

// The factory self-test screen: a printer test page, a fixed test record written to a calibration ID card,
// a text log of the board's card-read progress and of the scanner's codes (while g_DataEngine.data_bShowScanText
// is set, which the screen's lifetime does not touch: the engineering menu sets it), the touch canvas and the
// motor-load reporting switch. Parentless and shown full screen, created once by the engineering menu and
// never destroyed; its 200 ms watchdog timer runs from creation on. User-interface thread; the board link and
// the scanner reach it through queued signals.
class MachineDebug : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTimerMs = 200;
    // Watchdog ticks without a board answer after which the screen says so.
    static constexpr int kRespondTimeoutTicks = 16;
    static constexpr int kCardFrames = 23; // frames 0..21 of 62 words, then frame 22 with the last two
    static constexpr int kCardFrameWords = 62;
    static constexpr int kCardRecordWords = 1366;
    static constexpr char kLoadOnStyle[] = "border-image: url(:/res/开.png);";
    static constexpr char kLoadOffStyle[] = "border-image: url(:/res/关.png);";

    explicit MachineDebug(QWidget *parent = nullptr);

    // The board link's card-read progress and the scanner's raw texts into the log, and a card read-back
    // to the record check; the engineering menu calls it once, when it creates the screen.
    void connectWorkers();

    // The test record as written to a card at `now`: the calibration record of the card test, its expiry
    // two years on, the checksum over bytes 4..4079 last.
    static CalibrationRecord::Bytes idCardTestRecord(const QDateTime &now);

    QTextEdit *log() const { return m_log; }
    KtPushButton *button(const QString &objectName) const;
    void setWaitRespond(bool wait) { m_bWaitRespond = wait; }

signals:
    void reshowwindow();
    void show_StackWidget(int index);
    void back2machinedebug();
    void waitMotorRespond_timeout(QString text);

public slots:
    void on_pushButton_print_clicked();
    void on_pushButton_temp_clicked();
    void on_pushButton_switch_clicked();
    void on_pushButton_exit_clicked();
    void on_pushButton_idcard_clicked();
    void on_pushButton_ledpos_clicked();
    void on_pushButton_scanPos_clicked();
    void showMachineDebug();
    void onShowLedPosWin(int type);
    void onTimer();
    void showMsgBox(QString text);
    void updateTextInfo(QString text);
    // A card's content as the board link hands it over (the record packed three bytes to a word, none when
    // no card was read), compared with the last test record written.
    void onRecvIDData(const BoardWords &words);
    void on_pushButton_clear_clicked();
    void on_pushButton_touchscreen_clicked();
    void on_showScanGunRevInfo(QString str);
    void on_showIDCardInfo(int info);
    void on_pushButton_IDCard_clicked();
    void on_pushButton_loadData_clicked();

private:
    void buildForm();
    void appendLog(const QString &text);

    CalibrationRecord::Bytes m_idCardTestRecord{};
    bool m_bWaitRespond = false;
    QTextEdit *m_log = nullptr;
    KtPushButton *m_loadSwitch = nullptr;
    QTimer *m_timer = nullptr;
};

// The watchdog's tick count (user-interface thread).
extern int g_respondTicks;
// The one machine-debug screen and its touch canvas; null until first used.
extern MachineDebug *g_pMachineDebug;
extern touchlag *g_pTouchlag;
