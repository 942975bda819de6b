#include "messageboxdlg.h"

#include "widgets/ktpushbutton.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScroller>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int kTicksPerSecond = 1000 / MessageBoxDlg::kTimerMs;
constexpr int kMessageFontPt = 16;
constexpr int kLongMessageFontPt = 12;
constexpr int kMultiLineCaptionPt = 12;
constexpr int kButtonMaxWidth = 140;
// Room a caption keeps to its button's edges.
constexpr int kCaptionMargin = 20;

// The Ok caption of a box whose Ok starts the next test; it is refused while the board is busy.
const char kContinueTestCaption[] = "继续测试";

MessageBoxDlg::EngineFlags &engineFlags()
{
    static MessageBoxDlg::EngineFlags flags;
    return flags;
}

bool readFlag(const std::function<bool()> &reader)
{
    return reader && reader();
}

MessageBoxDlg::AnswerHook &answerHook()
{
    static MessageBoxDlg::AnswerHook hook;
    return hook;
}

bool g_closedForEnd = false;

// A caption of several lines ("Update\nanyway") gets a smaller font, so its lines fit the button's height; a
// long one widens its button beyond the usual width as far as the row lets it.
void setCaption(KtPushButton *button, const QString &text)
{
    QFont font = button->font();
    font.setPointSize(text.contains(QLatin1Char('\n')) ? kMultiLineCaptionPt : kMessageFontPt);
    button->setFont(font);
    button->setText(text);
    button->setMaximumWidth(std::max(kButtonMaxWidth, captionWidth(*button) + kCaptionMargin));
}

} // namespace

MessageBoxDlg::MessageBoxDlg(const QString &text, int buttons, int mode)
    : QDialog(nullptr), m_text(text), m_buttons(buttons), m_mode(mode)
{
    buildForm();
    QMetaObject::connectSlotsByName(this);

    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(245, 245, 245));
    setPalette(background);
    setAutoFillBackground(true);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    setBlueButtonStyle(m_okButton);
    setCancelButtonStyle(m_cancelButton);
    if (!(m_buttons & Cancel))
        m_cancelButton->hide();
    m_labelMsg->setText(m_text);

    // A long text, or one the box's label cannot hold, gets the whole screen.
    if (m_text.size() > kLongTextChars || m_labelMsg->heightForWidth(m_labelMsg->width()) > m_labelMsg->height()) {
        QFont longFont = m_labelMsg->font();
        longFont.setPointSize(kLongMessageFontPt);
        m_labelMsg->setFont(longFont);
        resize(800, 480);
        m_buttonRow->move(200, 420);
        m_labelMsg->resize(800, 400);
        // The label keeps its place, so it reaches past the screen's right edge: its text stays on the screen.
        m_labelMsg->setContentsMargins(0, 0, 2 * m_labelMsg->x(), 0);
        // A report the screen holds is centred as any message; a scanner's thousands of bytes: what the screen
        // can hold of them.
        if (m_mode == ModeReport && !holdsWhole(*m_labelMsg, m_text))
            showReport(longFont);
        else
            showCut(*m_labelMsg, m_text);
    }

    if (m_text == tr("Do you want to restart the instrument to complete the update for now?\nTo prevent the data "
                     "loss, please export your Test Records before restart.")) {
        m_labelMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setCaption(m_cancelButton, tr("Not for now"));
        setCaption(m_okButton, tr("Yes"));
    } else if (m_text == tr("Please add a new test type by scanning the QR code provided inside the test kit.")) {
        setCaption(m_okButton, tr("Cancel"));
    }

    centreOnDesktop(this);

    if (m_mode == ModeCassetteCountdown) {
        m_secondsLeft = kCountdownSeconds;
        m_cassetteIn = true;
        showTimeLeft();
    }

    m_timer = new QTimer(this);
    m_timer->setInterval(kTimerMs);
    connect(m_timer, &QTimer::timeout, this, &MessageBoxDlg::onTimer);
    m_timer->start();
}

MessageBoxDlg::~MessageBoxDlg() = default;

void MessageBoxDlg::buildForm()
{
    setWindowTitle(QStringLiteral("Dialog"));
    resize(471, 246);
    setMinimumSize(350, 150);

    QFont font = this->font();
    font.setPointSize(kMessageFontPt);

    m_labelMsg = new QLabel(this);
    m_labelMsg->setObjectName(QStringLiteral("label_msg"));
    m_labelMsg->setGeometry(20, 10, 431, 161);
    m_labelMsg->setMinimumHeight(60);
    m_labelMsg->setFont(font);
    m_labelMsg->setAlignment(Qt::AlignCenter);
    m_labelMsg->setWordWrap(true);

    m_buttonRow = new QWidget(this);
    m_buttonRow->setObjectName(QStringLiteral("widget"));
    m_buttonRow->setGeometry(20, 180, 431, 62);
    m_buttonLayout = new QHBoxLayout(m_buttonRow);
    m_buttonLayout->setObjectName(QStringLiteral("horizontalLayout"));

    m_okButton = new KtPushButton(m_buttonRow);
    m_okButton->setObjectName(QStringLiteral("pushButton_ok"));
    m_cancelButton = new KtPushButton(m_buttonRow);
    m_cancelButton->setObjectName(QStringLiteral("pushButton_cancel"));
    for (KtPushButton *button : {m_okButton, m_cancelButton}) {
        button->setMinimumWidth(100);
        button->setFixedHeight(50);
        button->setFont(font);
        m_buttonLayout->addWidget(button);
    }
    setCaption(m_okButton, tr("Ok"));
    setCaption(m_cancelButton, tr("Cancel"));
}

// A report of many lines (every row an import left out) in a text box that scrolls, wrapping a word wider than the
// screen; a finger drags it. Laid out as its text's own direction reads, line by line.
void MessageBoxDlg::showReport(const QFont &font)
{
    m_labelMsg->hide();
    m_report = new QTextEdit(this);
    m_report->setObjectName(QStringLiteral("textEdit_report"));
    m_report->setGeometry(m_labelMsg->x(), m_labelMsg->y(), width() - 2 * m_labelMsg->x(), m_labelMsg->height());
    m_report->setFont(font);
    m_report->setFrameShape(QFrame::NoFrame);
    m_report->setReadOnly(true);
    m_report->setTextInteractionFlags(Qt::NoTextInteraction);
    m_report->setFocusPolicy(Qt::NoFocus);
    m_report->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->viewport()->setAutoFillBackground(false);
    m_report->setPlainText(m_text);
    QScroller::grabGesture(m_report->viewport(), QScroller::LeftMouseButtonGesture);
}

void MessageBoxDlg::setOkText(const QString &text)
{
    setCaption(m_okButton, text);
}

void MessageBoxDlg::setCancelText(const QString &text)
{
    setCaption(m_cancelButton, text);
}

QString MessageBoxDlg::okText() const
{
    return m_okButton->text();
}

QString MessageBoxDlg::cancelText() const
{
    return m_cancelButton->text();
}

bool MessageBoxDlg::cancelShown() const
{
    return !m_cancelButton->isHidden();
}

int MessageBoxDlg::exec()
{
    if (g_closedForEnd) {
        done(0);
        return 0;
    }
    if (answerHook()) {
        const int answer = answerHook()(*this);
        done(answer);
        return answer;
    }
    if (!m_timer->isActive())
        m_timer->start();
    return QDialog::exec();
}

// A closed box stops watching: a box kept by its caller must not accept or reject again every 200 ms.
void MessageBoxDlg::done(int result)
{
    m_timer->stop();
    QDialog::done(result);
}

void MessageBoxDlg::setEngineFlags(EngineFlags flags)
{
    engineFlags() = std::move(flags);
}

void MessageBoxDlg::setAnswerHook(AnswerHook hook)
{
    answerHook() = std::move(hook);
}

void MessageBoxDlg::closeAllForEnd()
{
    g_closedForEnd = true;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<MessageBoxDlg *>(window);
        if (box && box->isVisible())
            box->reject();
    }
}

bool MessageBoxDlg::closedForEnd()
{
    return g_closedForEnd;
}

void MessageBoxDlg::on_pushButton_ok_clicked()
{
    if (m_mode == ModeCassetteCountdown)
        return;
    if (m_okButton->text() == QString::fromUtf8(kContinueTestCaption) && readFlag(engineFlags().boardBusy))
        return;
    accept();
}

void MessageBoxDlg::on_pushButton_cancel_clicked()
{
    reject();
}

void MessageBoxDlg::onTimer()
{
    if (m_mode == ModeUpdateWait) {
        if (readFlag(engineFlags().usbUpdateIdle))
            on_pushButton_ok_clicked();
        return;
    }
    if (m_mode != ModeCassetteCountdown)
        return;

    if (m_secondsLeft == 0) {
        m_ticks = 0;
        accept();
        return;
    }
    if (m_secondsLeft == -1) {
        m_ticks = 0;
        reject();
        return;
    }
    if (++m_ticks < kTicksPerSecond)
        return;
    --m_secondsLeft;
    m_ticks = 0;
    // The cassette is sampled once a second: out and back in between two samples goes unnoticed.
    const bool cassetteNow = readFlag(engineFlags().cassetteIn);
    if (cassetteNow && !m_cassetteIn) {
        m_secondsLeft = -1;
        return;
    }
    if (!cassetteNow && m_cassetteIn)
        m_cassetteIn = false;
    showTimeLeft();
}

void MessageBoxDlg::showTimeLeft()
{
    m_okButton->setText(QStringLiteral("%1:%2")
                            .arg(m_secondsLeft / 60, 2, 10, QLatin1Char('0'))
                            .arg(m_secondsLeft % 60, 2, 10, QLatin1Char('0')));
}

void MessageBoxDlg::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawRect(0, 0, width(), height());
    }
    QDialog::paintEvent(event);
}

int showMessageBox(const QString &text, int buttons, int mode)
{
    if (MessageBoxDlg::closedForEnd())
        return 0;
    MessageBoxDlg box(text, buttons, mode);
    return box.exec();
}
