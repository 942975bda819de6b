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

#include <QLabel>

#include <qcustomplot.h>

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

    auto button = [this, &small](const char *name, const QString &text, int x) {
        auto *b = new KtPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFont(small);
        b->setText(text);
        b->setGeometry(x, 9, kButtonWidth, 25);
        return b;
    };
    button("pushButton_PID_recv", tr("接收"), 20);
    m_send = button("pushButton_PID_send", tr("发送"), 160);
    button("pushButton_PID_back", tr("返回"), 300);
    button("pushButton_PID_Clear", tr("清空数据"), 440);
    button("pushButton_PID_export", tr("导出曲线"), 580);

    // Captions of one letter sit beside their edit; the longer ones wrap over two lines above its middle.
    auto field = [this, &small](const char *labelName, const QString &caption, QRect labelPlace, const char *editName,
                                int editX, int editWidth = 61) {
        // Clear of its field, which a right-to-left language aligns the caption against.
        constexpr int kGapToField = 4;
        auto *label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(labelName));
        label->setGeometry(labelPlace.adjusted(0, 0, -kGapToField, 0));
        label->setWordWrap(true);
        label->setFont(small);
        auto *edit = new KtLineEdit(this);
        edit->setObjectName(QLatin1String(editName));
        edit->setFont(small);
        edit->setGeometry(editX, 44, editWidth, 25);
        return edit;
    };
    m_pid[0] = field("label", QStringLiteral("P"), {20, 44, 20, 25}, "lineEdit_P", 40);
    m_pid[1] = field("label_2", QStringLiteral("I"), {110, 44, 10, 25}, "lineEdit_I", 120);
    m_pid[2] = field("label_3", QStringLiteral("D"), {190, 44, 20, 25}, "lineEdit_D", 210);
    // The longer captions take the room their edits, narrower than the gains', leave them.
    m_pid[3] = field("label_4", tr("积分限幅"), {280, 34, 84, 45}, "lineEdit_P_maxlimit", 366, 55);
    m_heat = field("label_6", tr("加热效率"), {426, 34, 86, 45}, "lineEdit_Hot_IV", 514, 55);
    // The last edit ends inside the dialog's border, under the last button's right edge.
    m_pid[4] = field("label_7", tr("温控差值"), {574, 34, 89, 45}, "lineEdit_PID_STARTAREA", 665, 55);

    auto *unit = new QLabel(QStringLiteral("°C"), this);
    unit->setObjectName(QStringLiteral("label_5"));
    unit->setGeometry(10, 74, 30, 20);
    unit->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));

    m_plot = new QCustomPlot(this);
    m_plot->setObjectName(QStringLiteral("widget"));
    m_plot->setGeometry(10, 94, 711, 291);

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
        m_pid[std::size_t(i)]->setText(QStringLiteral("%1").arg(double(*current[std::size_t(i)]), 0, 'f', 3));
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
