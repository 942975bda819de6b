/*
 * Provides the machine-debug screen, which tests the printer, ID card module and touch panel and
 * logs what the board link and scanner report. The ID card test runs in two halves: a click builds
 * a record, keeps it and sends it to the board in frames, and a later read reply is compared with
 * the kept copy. Connections made in connectWorkers() bring replies and log lines in, and
 * appendLog() puts them on screen. A repeating timer serves as the watchdog for awaited motor
 * answers. The touch canvas is a separate widget that collects strokes in a pixmap.
 */
#include "engineering/machinedebug.h"

#include "boardlink/iinp.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/standincalibration.h"
#include "engineering/boardpost.h"
#include "peripherals/scangunthread.h"
#include "platform/readerclock.h"
#include "platform/threadhandover.h"
#include "printing/printthread.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"
#include "widgets/widgetresources.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <cstring>

// Watchdog ticks counted during the present wait; onTimer() sets it back to 0 whenever nothing is
// awaited.
int g_respondTicks = 0;
MachineDebug *g_pMachineDebug = nullptr;
// Made on the first press of the touch button as a child of the machine-debug screen, then reused.
touchlag *g_pTouchlag = nullptr;

namespace {

namespace cal = calrecord;

constexpr int kTestCardNameWidth = 30;
// Every frame but the last carries the full number of words.
constexpr int kCardFramesFull = MachineDebug::kCardFrames - 1;
constexpr int kMotorLoadOn = 1;
constexpr char kWatchdogText[] = QT_TRANSLATE_NOOP("MachineDebug", "与机芯通讯异常，请检查仪器!");

} // namespace

// Touch canvas

touchlag::touchlag(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("touchlag"));
    resize(800, 480);
    setWindowTitle(QStringLiteral("Form"));
    auto *close = new KtPushButton(this);
    close->setObjectName(QStringLiteral("pushButton"));
    close->setText(tr("关闭"));
    QFont font = close->font();
    font.setPointSize(14);
    close->setFont(font);
    close->setGeometry(670, 430, 120, 40);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Sized to the whole desktop because the canvas is shown full screen, beyond the 800 x 480 set
    // above on a larger display. Without a screen the widget's own size serves.
    m_pixmap = QPixmap(screen ? screen->virtualGeometry().size() : size());
    // A new pixmap has undefined content until it is filled.
    m_pixmap.fill(Qt::white);
    QMetaObject::connectSlotsByName(this);
}

void touchlag::mousePressEvent(QMouseEvent *event)
{
    // A press only moves the start of the stroke; nothing is drawn until the pointer moves.
    m_start = event->localPos().toPoint();
}

void touchlag::mouseMoveEvent(QMouseEvent *event)
{
    m_end = event->localPos().toPoint();
    update();
}

// Adds the newest segment to the pixmap, then copies the pixmap to the widget, so earlier strokes
// survive each repaint. Moving the start to the end joins the segments: a press at (10,10) with
// moves to (20,10) and (30,15) gives two connected lines. Qt may merge several update() calls into
// one paint, and then a single straight line spans those moves.
void touchlag::paintEvent(QPaintEvent *)
{
    QPainter onPixmap(&m_pixmap);
    onPixmap.setRenderHint(QPainter::Antialiasing);
    onPixmap.drawLine(m_start, m_end);
    // Painting on the pixmap has to end before the pixmap is used as the source below.
    onPixmap.end();
    m_start = m_end;
    QPainter onCanvas(this);
    onCanvas.drawPixmap(0, 0, m_pixmap);
}

void touchlag::draw(QPainter &) {}

void touchlag::on_pushButton_clicked()
{
    close();
}

// Machine-debug screen

MachineDebug::MachineDebug(QWidget *parent) : QWidget(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    ensureWidgetResources();
    buildForm();
    for (QPushButton *button : findChildren<QPushButton *>())
        setBlueButtonStyle(button);
    // The loop above reaches the load switch as well, so its own image goes on afterwards. This
    // also replaces the on image set in buildForm().
    m_loadSwitch->setStyleSheet(QString::fromUtf8(kLoadOffStyle));
    m_timer = new QTimer(this);
    m_timer->setInterval(kTimerMs);
    connect(m_timer, &QTimer::timeout, this, &MachineDebug::onTimer);
    connect(this, &MachineDebug::waitMotorRespond_timeout, this, &MachineDebug::showMsgBox);
    m_timer->start();
}

void MachineDebug::buildForm()
{
    setObjectName(QStringLiteral("MachineDebug"));
    resize(800, 480);
    setWindowTitle(QStringLiteral("Form"));
    setAutoFillBackground(true);

    struct ButtonSpec
    {
        const char *name;
        const char *text;
        QRect geometry;
        bool shown;
        bool enabled;
    };
    // Two names differ only in case: pushButton_idcard runs the card module test, while
    // pushButton_IDCard leads to an empty slot. Keep the case exact, since slots and lookups
    // depend on it.
    const ButtonSpec buttons[] = {
        {"pushButton_idcard", QT_TRANSLATE_NOOP("MachineDebug", "ID卡模块"), {100, 69, 111, 51}, true, true},
        {"pushButton_print", QT_TRANSLATE_NOOP("MachineDebug", "打印模块"), {270, 69, 111, 51}, true, true},
        {"pushButton_temp", QT_TRANSLATE_NOOP("MachineDebug", "温控模块"), {440, 69, 111, 51}, true, false},
        {"pushButton_scanPos", QT_TRANSLATE_NOOP("MachineDebug", "扫描位置调试"), {100, 159, 111, 51}, false, true},
        {"pushButton_touchscreen", QT_TRANSLATE_NOOP("MachineDebug", "触摸"), {270, 159, 111, 51}, true, true},
        {"pushButton_IDCard", QT_TRANSLATE_NOOP("MachineDebug", "读身份证信息"), {440, 159, 121, 51}, true, true},
        {"pushButton_ledpos", QT_TRANSLATE_NOOP("MachineDebug", "光斑居中调试"), {520, -1, 111, 51}, false, true},
        {"pushButton_switch", QT_TRANSLATE_NOOP("MachineDebug", "到位开关调试"), {640, -1, 111, 51}, false, false},
        {"pushButton_clear", QT_TRANSLATE_NOOP("MachineDebug", "清空"), {690, 310, 91, 41}, true, true},
        {"pushButton_exit", QT_TRANSLATE_NOOP("MachineDebug", "退出"), {690, 390, 91, 41}, true, true},
    };
    for (const ButtonSpec &spec : buttons) {
        auto *button = new KtPushButton(this);
        button->setObjectName(QLatin1String(spec.name));
        button->setText(tr(spec.text));
        button->setGeometry(spec.geometry);
        button->setVisible(spec.shown);
        button->setEnabled(spec.enabled);
    }
    QFont small = button(QStringLiteral("pushButton_IDCard"))->font();
    small.setPointSize(11);
    button(QStringLiteral("pushButton_IDCard"))->setFont(small);

    // Its caption ends short of the switch beside it and starts clear of the button before it.
    auto *loadLabel = new QLabel(tr("负载检测"), this);
    loadLabel->setObjectName(QStringLiteral("label_2"));
    loadLabel->setGeometry(556, 70, 134, 33);
    loadLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_loadSwitch = new KtPushButton(this);
    m_loadSwitch->setObjectName(QStringLiteral("pushButton_loadData"));
    m_loadSwitch->setGeometry(700, 70, 64, 33);
    m_loadSwitch->setFixedSize(64, 33);
    m_loadSwitch->setStyleSheet(QString::fromUtf8(kLoadOnStyle));

    m_log = new QTextEdit(this);
    m_log->setObjectName(QStringLiteral("textEdit"));
    m_log->setGeometry(100, 270, 561, 191);
    m_log->setFocusPolicy(Qt::NoFocus);

    QMetaObject::connectSlotsByName(this);
}

// Call it once for each screen, after the workers exist. Qt::UniqueConnection guards the first
// connection, but the lambda would be connected a second time and each card reply handled twice.
void MachineDebug::connectWorkers()
{
    if (g_pCanObject) {
        connect(g_pCanObject, &CanObject::infoupdatasignal, this, &MachineDebug::updateTextInfo, Qt::UniqueConnection);
        // The card's content as any card read hands it to the main window; only the screen's own test looks.
        connect(g_pCanObject, &CanObject::postUiThreadMessage, this, [this](int cmd, const BoardWords &words, int) {
            // DebugerWidget sets data_bShowScanText when it opens this screen and clears it on
            // return, so card reads made at other times are ignored.
            if (cmd == boardcmd::CMD_READ_SD && g_DataEngine.data_bShowScanText)
                onRecvIDData(words);
        });
    }
    if (g_pScanGunThread) {
        // The scanner's thread waits until its line is in the log.
        platform::connectWaiting(g_pScanGunThread, &ScanGunThread::showRevText, this,
                                 &MachineDebug::on_showScanGunRevInfo);
    }
}

KtPushButton *MachineDebug::button(const QString &objectName) const
{
    return findChild<KtPushButton *>(objectName);
}

// Moves the cursor to the end first, so that text is not inserted where the cursor was left, and
// again afterwards to keep the newest line in view. Because pending events are processed before it
// returns, other slots can run inside this call; callers must have their state in order
// beforehand.
void MachineDebug::appendLog(const QString &text)
{
    m_log->moveCursor(QTextCursor::End);
    m_log->insertPlainText(text + QLatin1Char('\n'));
    m_log->moveCursor(QTextCursor::End);
    // Long operations hold this thread: the log repaints line by line all the same.
    QCoreApplication::processEvents();
}

void MachineDebug::updateTextInfo(QString text)
{
    appendLog(text);
}

// The scanner's thread is blocked while this runs, so nothing here may wait for that thread in
// turn.
void MachineDebug::on_showScanGunRevInfo(QString str)
{
    appendLog(str);
}

// Printer

void MachineDebug::on_pushButton_print_clicked()
{
    // An empty text means that the request was accepted; anything else is the message to show.
    const QString failure = printOnRequest(kPrintTestPage);
    if (!failure.isEmpty())
        showMsgBox(failure);
}

// ID card

CalibrationRecord::Bytes MachineDebug::idCardTestRecord(const QDateTime &now)
{
    CalibrationRecord record;
    setStandInCalibrationFields(record, now, QStringLiteral("阴性"), QStringLiteral("阳性"));
    record.setGbk(cal::v85::kUtf8CardName, kTestCardNameWidth, QStringLiteral("test_idcard"));
    // The layout bytes stay 0, so the record's own checksum rule does not apply: the long range is summed.
    const CalibrationRecord::Bytes &bytes = record.bytes();
    // The sum covers both end offsets and is taken after the last field is set; a field changed
    // later within the range would make it stale.
    uint32_t sum = 0;
    for (int i = cal::kChecksumFirst; i <= cal::kChecksumLastLong; ++i)
        sum += bytes[std::size_t(i)];
    record.setI32(cal::kChecksumOffset, static_cast<int32_t>(sum));
    return record.bytes();
}

void MachineDebug::on_pushButton_idcard_clicked()
{
    // Kept in the member before any frame goes out, because appendLog() processes events and a
    // reply may be handled while the loop is still running.
    m_idCardTestRecord = idCardTestRecord(platform::ReaderClock::now());
    int32_t words[kCardRecordWords] = {};
    IINP::GetIINPLongFromStructData(words, m_idCardTestRecord.data(), int(m_idCardTestRecord.size()));
    char frame[IINP::kShortMaxBytes];
    for (int id = 0; id < kCardFrames; ++id) {
        // The last frame takes what is left over. As an illustration, 25 words in 3 frames of 10
        // would go out as 10, 10 and 5, starting at words 0, 10 and 20.
        const int count = id < kCardFramesFull ? kCardFrameWords : kCardRecordWords - kCardFramesFull * kCardFrameWords;
        const int len =
            IINP::IINP_PacketChecked(frame, boardcmd::CMD_WRITE_SD, id, words + id * kCardFrameWords, count);
        // sendData takes the link's send lock: these frames never interleave with the link's own.
        const bool sent =
            g_pCanObject && len > 0 &&
            g_pCanObject->sendData(reinterpret_cast<const uint8_t *>(frame), len, CanObject::kTestBoard) == 0;
        // No link, a frame that could not be built or a failed send all end here, and the
        // remaining frames are not sent.
        if (!sent) {
            appendLog(tr(" can发送失败"));
            return;
        }
        appendLog(tr("烧写ID: %1").arg(embeddedBetweenMarks(QString::number(id))));
    }
}

// Sorts a card reply into no card (no words), blank card (the first three words are 0) or a
// comparison with the record last written. The first two are only logged; the comparison's verdict
// also opens a message box.
void MachineDebug::onRecvIDData(const BoardWords &words)
{
    if (words.isEmpty()) {
        appendLog(tr("ID-CARD 读写异常: 未检测到ID卡"));
        return;
    }
    // The size test guards the three index reads. A reply of one or two words skips this branch
    // and ends as a mismatch, since it is too short for a record.
    if (words.size() >= 3 && words[0] == 0 && words[1] == 0 && words[2] == 0) {
        appendLog(tr("ID-CARD 读写异常: 数据为空"));
        return;
    }
    // A reply too short to hold a record cannot match it.
    CalibrationRecord::Bytes read{};
    const bool whole = words.size() >= kCardRecordWords;
    if (whole)
        IINP::GetStructDataFromIINPLong(read.data(), words.constData(), int(read.size()));
    const QString verdict = whole && read == m_idCardTestRecord ? tr("ID-CARD 读写正常") : tr("ID-CARD 读写异常");
    appendLog(verdict);
    showMsgBox(verdict);
}

// Load switch, watchdog and the rest

void MachineDebug::on_pushButton_loadData_clicked()
{
    uint8_t &load = g_DataEngine.data_bMotorLoad;
    // Any non-zero value switches to 0. DebugerWidget::onShowWidget() reads the same byte on
    // return to decide whether to offer the load-data button.
    load = load ? 0 : 1;
    m_loadSwitch->setStyleSheet(QString::fromUtf8(load ? kLoadOnStyle : kLoadOffStyle));
    postBoardMessage(CanObject::kMsgMotorLoad, 0, load ? kMotorLoadOn : 0);
}

void MachineDebug::onTimer()
{
    // Resetting on every idle tick makes each new wait count from 0.
    if (!m_bWaitRespond) {
        g_respondTicks = 0;
        return;
    }
    // The timer runs freely, so the first tick may come right after the wait begins: the timeout
    // falls between kRespondTimeoutTicks - 1 and kRespondTimeoutTicks intervals.
    if (++g_respondTicks >= kRespondTimeoutTicks) {
        // Cleared before the signal, because the message box it opens keeps the event loop running
        // and further ticks would otherwise report the same timeout again.
        m_bWaitRespond = false;
        emit waitMotorRespond_timeout(tr(kWatchdogText));
    }
}

void MachineDebug::showMsgBox(QString text)
{
    showMessageBox(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void MachineDebug::on_pushButton_clear_clicked()
{
    m_log->clear();
}

void MachineDebug::on_pushButton_exit_clicked()
{
    // Hidden rather than destroyed, so the log, the connections and the timer live on for the next
    // opening.
    hide();
    emit reshowwindow();
}

void MachineDebug::on_pushButton_touchscreen_clicked()
{
    // Closing the canvas only hides it, so strokes drawn earlier are still there when it is opened
    // again.
    if (!g_pTouchlag)
        g_pTouchlag = new touchlag(this);
    g_pTouchlag->showFullScreen();
    g_pTouchlag->raise();
}

void MachineDebug::showMachineDebug()
{
    show();
}

// Buttons of the form that have no function on this instrument.
void MachineDebug::on_pushButton_temp_clicked() {}
void MachineDebug::on_pushButton_switch_clicked() {}
void MachineDebug::on_pushButton_ledpos_clicked() {}
void MachineDebug::on_pushButton_scanPos_clicked() {}
void MachineDebug::onShowLedPosWin(int) {}
void MachineDebug::on_showIDCardInfo(int) {}
void MachineDebug::on_pushButton_IDCard_clicked() {}
