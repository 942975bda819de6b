/*
 * Runs the modal dialog that backs up and restores control board data. A press asks for
 * confirmation, checks that no operation is running, and then starts one; the link's signals bring
 * back log lines and state codes. The code in g_DataEngine.data_bChangeBoard ties it together:
 * presses are refused while it lies in the busy range, and a timer returns it to idle when an
 * operation lasts too long.
 */
#include "boardchange_opt.h"

#include "boardlink/boardreplacement.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "editorparts.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/screenfonts.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {

// Codes of the hidden buttons' operations; the test control board's are the link's states.
constexpr int kTurntableBackup = 1;
// Each start code is the first of its range in kBusyLines: 1 of 1 to 2, 5 of 5 to 6, 10 of 10 to
// 12, 13 of 13 to 15. Changing one means changing the table too.
constexpr int kChannelBackup = 5;
constexpr int kTurntableRestore = 10;
constexpr int kChannelRestore = 13;
constexpr int kLastBusyCode = 15;

// An inclusive range of codes that share one line. The text is only marked for translation here;
// tr() looks it up when it is shown.
struct CodeText
{
    int first;
    int last;
    const char *text;
};

// What a press during an operation says, by the running code.
const CodeText kBusyLines[] = {
    {1, 2, QT_TRANSLATE_NOOP("BoardChange_opt", "当前正在备份转盘控制板，请稍后！...")},
    {3, 4, QT_TRANSLATE_NOOP("BoardChange_opt", "Currently backing up the test control board, please wait!...")},
    {5, 6, QT_TRANSLATE_NOOP("BoardChange_opt", "当前正在备份通道板，请稍后！...")},
    {7, 9, QT_TRANSLATE_NOOP("BoardChange_opt", "Currently recovering the test control board, please wait!...")},
    {10, 12, QT_TRANSLATE_NOOP("BoardChange_opt", "当前正在恢复转盘控制板，请稍后！...")},
    {13, 15, QT_TRANSLATE_NOOP("BoardChange_opt", "当前正在恢复通道板，请稍后！...")},
};

// What a time-out says, by the step that was waiting; the hidden buttons' codes time out silently.
const CodeText kTimeoutLines[] = {
    {CanObject::kBackupMotorState, CanObject::kBackupMotorState,
     QT_TRANSLATE_NOOP("BoardChange_opt", "Communication exception, backup test control board parameter 1 failed!")},
    {CanObject::kBackupBoardInfoState, CanObject::kBackupBoardInfoState,
     QT_TRANSLATE_NOOP("BoardChange_opt", "Communication exception, backup test control board parameter 2 failed!")},
    {CanObject::kRestoreMotorCheckState, CanObject::kRestoreMotorCheckState,
     QT_TRANSLATE_NOOP("BoardChange_opt", "Communication exception, recovery test control board parameter 1 failed!")},
    {CanObject::kRestoreBoardInfoCheckState, CanObject::kRestoreBoardInfoCheckState,
     QT_TRANSLATE_NOOP("BoardChange_opt", "Communication exception, recovery test control board parameter 2 failed!")},
};

// Gives the text of the first range that holds `code`, or null when none does, so callers test the
// pointer before tr(). In kBusyLines code 8 finds the entry 7 to 9.
template <std::size_t N> const char *lineOf(const CodeText (&table)[N], int code)
{
    for (const CodeText &entry : table) {
        if (code >= entry.first && code <= entry.last)
            return entry.text;
    }
    return nullptr;
}

bool confirmed(const QString &question)
{
    // Any return other than 1 counts as a refusal.
    return showMessageBox(question, MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain) == 1;
}

// `name` is more than a label: connectSlotsByName() finds the slot on_<name>_released by it, so
// the two must be spelled alike, "bakeup" included.
KtPushButton *boardButton(QWidget *parent, const QString &name, const QString &text, const QRect &place, bool smallFont)
{
    KtPushButton *button = blueButton(parent, name, text);
    button->setGeometry(place);
    if (smallFont) {
        QFont font = button->font();
        font.setPointSize(10);
        button->setFont(font);
    }
    return button;
}

} // namespace

void BoardChange_opt::runModal(CanObject *link)
{
    BoardChange_opt dialog(link);
    dialog.startSupervision();
    // Clears a code left by an earlier operation, which would otherwise make the first press count
    // as busy. The timer is already started but cannot tick before exec() runs the event loop.
    g_DataEngine.data_bChangeBoard = CanObject::kChangeBoardIdle;
    dialog.exec();
}

BoardChange_opt::BoardChange_opt(CanObject *link, QWidget *parent) : QDialog(parent), m_link(link)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    // Has to follow buildForm(): it connects only children that already exist and carry their
    // object names.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#BoardChange_opt{border: 1px solid rgb(0,0,0)}"));
    connect(this, &BoardChange_opt::showWidget, this, &BoardChange_opt::onShowWidget);
    // Without a link the dialog still opens; the test control board buttons then only log a
    // warning.
    if (m_link) {
        connect(m_link, &CanObject::backupOptSignal_state, this, &BoardChange_opt::SetCurrentState);
        connect(m_link, &CanObject::backupOptSignal, this, &BoardChange_opt::updateText);
    }
    centreOnDesktop(this);
    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &BoardChange_opt::onTimer);
}

BoardChange_opt::~BoardChange_opt() = default;

void BoardChange_opt::startSupervision()
{
    m_timer->start();
}

// Null when no button has that name; the hidden ones are found too.
KtPushButton *BoardChange_opt::button(const QString &objectName) const
{
    return findChild<KtPushButton *>(objectName);
}

QString BoardChange_opt::logText() const
{
    return textEdit_optInfo->toPlainText();
}

void BoardChange_opt::buildForm()
{
    setObjectName(QStringLiteral("BoardChange_opt"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(700, 422);

    KtPushButton *turntableBackup = boardButton(this, QStringLiteral("pushButton_ControlStm32_backup"),
                                                tr("转盘控制板数据备份"), QRect(10, 20, 162, 51), true);
    boardButton(this, QStringLiteral("pushButton_TestStm32_bakeup"), tr("Test control board\ndata backup"),
                QRect(10, 100, 162, 55), true);
    KtPushButton *channelBackup = boardButton(this, QStringLiteral("pushButton_Channel_bakeup"), tr("通道板数据备份"),
                                              QRect(10, 180, 162, 55), false);

    textEdit_optInfo = new QTextEdit(this);
    textEdit_optInfo->setObjectName(QStringLiteral("textEdit_optInfo"));
    textEdit_optInfo->setGeometry(180, 20, 331, 221);
    textEdit_optInfo->setFont(widgets::uiFont(9));
    textEdit_optInfo->setFocusPolicy(Qt::NoFocus);

    boardButton(this, QStringLiteral("pushButton_back_change"), tr("Back"), QRect(580, 374, 111, 41), false);
    KtPushButton *turntableRestore = boardButton(this, QStringLiteral("pushButton_ControlStm32_recovery"),
                                                 tr("转盘控制板数据恢复"), QRect(522, 20, 162, 51), true);
    boardButton(this, QStringLiteral("pushButton_TestStm32_recovery"), tr("Test control board\ndata recovery"),
                QRect(522, 100, 162, 55), true);
    KtPushButton *channelRestore = boardButton(this, QStringLiteral("pushButton_Channel_recovery"),
                                               tr("通道板数据恢复"), QRect(522, 180, 162, 55), false);

    // Hidden, not left out: they keep their names and slot connections.
    for (KtPushButton *hidden : {turntableBackup, channelBackup, turntableRestore, channelRestore})
        hidden->hide();
    // setFocus() works whatever the focus policy is, so the log rather than a button starts with
    // the focus.
    textEdit_optInfo->setFocus();
}

void BoardChange_opt::onShowWidget()
{
    // Lets a new log line be painted at once. It runs inside updateText(), so other waiting
    // events, such as a press or a timer tick, may be handled before updateText() returns.
    QCoreApplication::processEvents();
}

// Takes each state the link reports as the running code, which checkBusy() and onTimer() then
// read.
void BoardChange_opt::SetCurrentState(uchar state)
{
    g_DataEngine.data_bChangeBoard = state;
}

void BoardChange_opt::updateText(const QString &text)
{
    // insertPlainText() writes at the cursor, so it is moved to the end first; the second move
    // keeps the newest line in view.
    textEdit_optInfo->moveCursor(QTextCursor::End);
    textEdit_optInfo->insertPlainText(text + QLatin1Char('\n'));
    textEdit_optInfo->moveCursor(QTextCursor::End);
    emit showWidget();
}

// True while an operation runs, after logging which one. Codes outside 1 to kLastBusyCode count as
// free.
bool BoardChange_opt::checkBusy()
{
    const int code = g_DataEngine.data_bChangeBoard;
    if (code < 1 || code > kLastBusyCode)
        return false;
    if (const char *line = lineOf(kBusyLines, code))
        updateText(tr(line));
    return true;
}

void BoardChange_opt::on_pushButton_back_change_released()
{
    // Leaves no running code behind for whoever reads it after the dialog has closed.
    g_DataEngine.data_bChangeBoard = CanObject::kChangeBoardIdle;
    close();
}

void BoardChange_opt::on_pushButton_TestStm32_bakeup_released()
{
    // The busy check comes after the answer, because the code may change while the question is
    // open. A refusal ends the press without a busy line.
    if (!confirmed(tr("Need it back up the test control board?")) || checkBusy())
        return;
    if (!m_link) {
        qWarning() << "board backup: no board link";
        return;
    }
    // Logged before the start, so that it stands ahead of any line the backup itself brings.
    updateText(tr("Backing up test control board parameter 1…"));
    BoardReplacement::startBackup(*m_link);
}

void BoardChange_opt::on_pushButton_TestStm32_recovery_released()
{
    if (!confirmed(tr("Need it restore the test control board parameters?")) || checkBusy())
        return;
    if (!m_link) {
        qWarning() << "board restore: no board link";
        return;
    }
    // A refused restore reports itself through the link's signals and sends nothing.
    if (BoardReplacement::startRestore(*m_link) == BoardReplacement::RestoreStart::Started)
        updateText(tr("Starting to recover test control board data 1…"));
}

// Shared path of the four hidden buttons. It sends nothing over the link and only sets the code,
// so further presses are answered with the busy line until the code changes or onTimer() sets it
// back to idle.
void BoardChange_opt::startWithoutBoard(const QString &question, int code)
{
    if (!confirmed(question) || checkBusy())
        return;
    g_DataEngine.data_bChangeBoard = uint8_t(code);
}

void BoardChange_opt::on_pushButton_ControlStm32_recovery_released()
{
    startWithoutBoard(tr("是否恢复转盘控制板参数?"), kTurntableRestore);
}

void BoardChange_opt::on_pushButton_Channel_recovery_released()
{
    startWithoutBoard(tr("是否恢复通道控制板参数?"), kChannelRestore);
}

void BoardChange_opt::on_pushButton_ControlStm32_backup_released()
{
    startWithoutBoard(tr("是否需要备份转盘控制板？"), kTurntableBackup);
}

void BoardChange_opt::on_pushButton_Channel_bakeup_released()
{
    startWithoutBoard(tr("是否需要更换通道板？"), kChannelBackup);
}

// Counts the ticks during which the code is not idle. The count is not restarted when one step
// follows another, so kTimeoutTicks covers the whole operation rather than a single step.
void BoardChange_opt::onTimer()
{
    const int code = g_DataEngine.data_bChangeBoard;
    if (code == CanObject::kChangeBoardIdle) {
        m_waitCount = 0;
        return;
    }
    // Counted before the comparison, so the time-out falls on busy tick number kTimeoutTicks
    // itself.
    if (++m_waitCount >= kTimeoutTicks) {
        // The code read at the start of the tick picks the line, so the log names the step that
        // was waiting; codes without an entry end silently.
        if (const char *line = lineOf(kTimeoutLines, code))
            updateText(tr(line));
        g_DataEngine.data_bChangeBoard = CanObject::kChangeBoardIdle;
        m_waitCount = 0;
    }
    qDebug().noquote() << QStringLiteral("等待状态计数＝") << m_waitCount;
}
