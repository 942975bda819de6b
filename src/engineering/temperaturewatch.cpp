#include "engineering/temperaturewatch.h"

#include "boardlink/canobject.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "engineering/boardpost.h"
#include "engineering/plotlooks.h"
#include "platform/commandrunner.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <limits>

std::array<float, 5> g_pidSent{};
TemperatureLog g_tempLog;
bool g_bTempWatchActive = false;

namespace {

// States of CDataEngine::b_revPIDFlag.
constexpr uint8_t kPidIdle = 0;
constexpr uint8_t kPidFirstRead = 1;
constexpr uint8_t kPidSettled = 2;
constexpr uint8_t kPidLaterRead = 3;
constexpr uint8_t kPidSent = 4;

constexpr int kFontPt = 10;
// The buttons of the top row, 140 pixels apart.
constexpr int kButtonWidth = 136;
// The two rows of values under the buttons, as tall as their captions need; then the unit of the curve's axis and
// the curve down to the border.
constexpr int kValuesLeft = 10;
constexpr int kValuesTop = 42;
constexpr int kValuesWidth = 705;
constexpr int kFieldHeight = 25;
constexpr int kRowGap = 6;
constexpr int kCaptionGap = 6;
constexpr int kPairGap = 16;
constexpr int kUnitHeight = 20;
constexpr int kPlotBottom = 385;
constexpr double kSampleAxisMax = TemperatureLog::kCapacity;
constexpr double kTempAxisMin = 15.0;
constexpr double kTempAxisMax = 50.0;

// The current values in the order of the edits, and their settings keys.
std::array<std::atomic<float> *, temperatureWatch::kPidValues> currentPid()
{
    CDataEngine &e = g_DataEngine;
    return {&e.data_pidP, &e.data_pidI, &e.data_pidD, &e.data_pidIMax, &e.data_pidStartDiff};
}

constexpr const char *kPidKeys[temperatureWatch::kPidValues] = {
    settingskeys::kInitPidPValue, settingskeys::kInitPidIValue, settingskeys::kInitPidDValue,
    settingskeys::kInitPidIMaxValue, settingskeys::kInitPidStartDiff};

QString pidText(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'f', 3);
}

// PID values travel as thousandths in a 24-bit word: a board reads one back as the word's unsigned value, and one
// sent below zero is its signed value. Their widest texts, whichever of them a font draws wider.
constexpr int kPidWordBits = 24;
QStringList widestPidTexts()
{
    return {pidText(double((1 << kPidWordBits) - 1) / 1000.0), pidText(-double(1 << (kPidWordBits - 1)) / 1000.0)};
}

int showOk(const QString &text)
{
    return showMessageBox(text, MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

} // namespace

temperatureWatch::temperatureWatch(QWidget *parent) : QDialog(parent)
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    for (QPushButton *button : findChildren<QPushButton *>())
        setBlueButtonStyle(button);
    centreOnDesktop(this);
    setupPlot();
    m_heat->clear();
    showCurrentValues();
    clearLog();
}

void temperatureWatch::buildForm()
{
    setObjectName(QStringLiteral("temperatureWatch"));
    setWindowTitle(QStringLiteral("Form"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setFixedSize(725, 395);
    setStyleSheet(QStringLiteral("#temperatureWatch{border: 1px solid rgb(0,0,0)}"));
    // The form's small fixed places take the texts at this size, the translated ones too.
    QFont small = font();
    small.setPointSize(kFontPt);

    // The row of buttons starts at the side the language reads from: at the right in a right-to-left one.
    auto button = [this, &small](const char *name, const QString &text, int x) {
        auto *b = new KtPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFont(small);
        b->setText(text);
        b->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(x, 9, kButtonWidth, 25)));
        return b;
    };
    button("pushButton_PID_recv", tr("接收"), 20);
    m_send = button("pushButton_PID_send", tr("发送"), 160);
    button("pushButton_PID_back", tr("返回"), 300);
    button("pushButton_PID_Clear", tr("清空数据"), 440);
    button("pushButton_PID_export", tr("导出曲线"), 580);

    // The values in two rows under the buttons, each caption beside its field; the rows' layouts put a caption right
    // of its field in a right-to-left language. A field is as wide as the widest value it shows, in its own font.
    auto *values = new QWidget(this);
    values->setObjectName(QStringLiteral("widget_values"));
    auto *rows = new QVBoxLayout(values);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(kRowGap);
    auto field = [values, &small](QHBoxLayout *row, const char *labelName, const QString &caption, const char *editName,
                                  const QStringList &widest) {
        auto *label = new QLabel(caption, values);
        label->setObjectName(QLatin1String(labelName));
        label->setFont(small);
        label->setMinimumWidth(widthHoldingText(*label));
        auto *edit = new KtLineEdit(values);
        edit->setObjectName(QLatin1String(editName));
        edit->setFont(small);
        int width = 0;
        for (const QString &value : widest)
            width = std::max(width, edit->widthShowing(value));
        edit->setFixedSize(width, kFieldHeight);
        if (row->count() > 0)
            row->addSpacing(kPairGap);
        row->addWidget(label);
        row->addSpacing(kCaptionGap);
        row->addWidget(edit);
        return edit;
    };
    const QStringList pids = widestPidTexts();
    // A temperature report's heating value is a 16-bit word.
    const QStringList heats{QString::number(std::numeric_limits<uint16_t>::max())};
    auto *gains = new QHBoxLayout;
    m_pid[0] = field(gains, "label", QStringLiteral("P"), "lineEdit_P", pids);
    m_pid[1] = field(gains, "label_2", QStringLiteral("I"), "lineEdit_I", pids);
    m_pid[2] = field(gains, "label_3", QStringLiteral("D"), "lineEdit_D", pids);
    m_pid[3] = field(gains, "label_4", tr("积分限幅"), "lineEdit_P_maxlimit", pids);
    gains->addStretch(1);
    auto *others = new QHBoxLayout;
    m_heat = field(others, "label_6", tr("加热效率"), "lineEdit_Hot_IV", heats);
    m_pid[4] = field(others, "label_7", tr("温控差值"), "lineEdit_PID_STARTAREA", pids);
    others->addStretch(1);
    rows->addLayout(gains);
    rows->addLayout(others);
    values->setGeometry(kValuesLeft, kValuesTop, kValuesWidth, values->sizeHint().height());

    auto *unit = new QLabel(QStringLiteral("°C"), this);
    unit->setObjectName(QStringLiteral("label_5"));
    unit->setGeometry(10, values->geometry().bottom() + 1, 30, kUnitHeight);
    unit->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));

    m_plot = new QCustomPlot(this);
    m_plot->setObjectName(QStringLiteral("widget"));
    const int plotTop = unit->geometry().bottom() + 1;
    m_plot->setGeometry(10, plotTop, 711, kPlotBottom - plotTop);

    QMetaObject::connectSlotsByName(this);
}

void temperatureWatch::setupPlot()
{
    styleEngineeringPlot(m_plot);
    m_plot->setInteractions(QCP::iRangeDrag | QCP::iSelectPlottables | QCP::iSelectAxes);
    m_plot->addGraph()->setPen(QPen(Qt::green));
    m_plot->xAxis->setRange(0, kSampleAxisMax);
    m_plot->yAxis->setRange(kTempAxisMin, kTempAxisMax);
}

void temperatureWatch::showCurrentValues()
{
    const auto current = currentPid();
    for (int i = 0; i < kPidValues; ++i)
        m_pid[std::size_t(i)]->setText(pidText(double(*current[std::size_t(i)])));
}

void temperatureWatch::clearLog()
{
    g_tempLog = TemperatureLog();
    m_plot->graph(0)->data()->clear();
}

void temperatureWatch::on_pushButton_PID_recv_clicked()
{
    postBoardMessage(CanObject::kMsgTempCtrl, 1, 0);
}

void temperatureWatch::on_pushButton_PID_send_clicked()
{
    const auto current = currentPid();
    bool changed = false;
    for (int i = 0; i < kPidValues; ++i) {
        const float sent = m_pid[std::size_t(i)]->text().toFloat();
        g_pidSent[std::size_t(i)] = sent;
        if (sent != *current[std::size_t(i)]) {
            writeSettingFloat(QLatin1String(kPidKeys[i]), sent);
            *current[std::size_t(i)] = sent;
            changed = true;
        }
    }
    if (changed)
        platform::syncDisks();
    postBoardMessage(CanObject::kMsgTempCtrl, 2, 0);
}

void temperatureWatch::on_pushButton_PID_back_clicked()
{
    close();
    g_bTempWatchActive = false;
    g_DataEngine.b_revPIDFlag = kPidIdle;
}

void temperatureWatch::SetOneTemperatur(float ftemperature)
{
    TemperatureLog &log = g_tempLog;
    if (log.tempCount >= TemperatureLog::kCapacity) {
        log.tempCount = 0;
        m_plot->graph(0)->data()->clear();
    }
    const uint32_t index = log.tempCount;
    const uint16_t heat = g_DataEngine.data_temperature2;
    log.temps[index] = ftemperature;
    log.values[index] = float(heat);
    m_plot->graph(0)->addData(double(index), double(ftemperature));
    log.tempCount = index + 1;
    log.valueCount = log.tempCount;
    if (g_bTempWatchActive) {
        m_heat->setText(QString::number(heat));
        m_plot->replot();
    }
}

void temperatureWatch::InitButtonState()
{
    if (g_DataEngine.b_revPIDFlag > kPidFirstRead) {
        m_send->setEnabled(true);
    } else {
        m_send->setEnabled(false);
        g_bTempWatchActive = true;
    }
}

void temperatureWatch::updataPid()
{
    showCurrentValues();
    std::atomic<uint8_t> &flag = g_DataEngine.b_revPIDFlag;
    bool shown = false;
    switch (flag) {
    case kPidIdle:
        return;
    case kPidSent: {
        const auto current = currentPid();
        bool same = true;
        for (int i = 0; i < kPidValues; ++i)
            same = same && *current[std::size_t(i)] == g_pidSent[std::size_t(i)];
        if (same) {
            flag = kPidSettled;
        } else {
            showOk(tr("发送出错,请重新发送。"));
            shown = true;
        }
        break;
    }
    case kPidFirstRead:
    case kPidLaterRead:
        showOk(tr("接收成功"));
        shown = true;
        break;
    default:
        flag = kPidSettled;
        break;
    }
    if (!shown)
        return;
    // The box ran an event loop: another answer or Back may have moved the exchange on meanwhile.
    if (flag == kPidIdle)
        return;
    const bool firstRead = flag == kPidFirstRead;
    flag = kPidSettled;
    if (firstRead)
        InitButtonState();
}

void temperatureWatch::MsgBoxTmpRet(bool ok)
{
    if (ok) {
        platform::syncDisks();
        showOk(QStringLiteral("finish!"));
    } else {
        showOk(QStringLiteral("failed!"));
    }
}

void temperatureWatch::on_pushButton_PID_Clear_clicked()
{
    clearLog();
    m_plot->replot();
}

void temperatureWatch::on_pushButton_PID_export_clicked()
{
    QString stick;
    if (!findUDisk(stick))
        return;
    emit exportTemperature(g_tempLog, stick, 1);
}
