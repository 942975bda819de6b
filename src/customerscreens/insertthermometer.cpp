/*
 * Holds the user back until the heating block has reached its target, then leads on to the
 * temperature check. Two flags carry the state: m_bTempWatch says that the timer still compares
 * the temperature with the target, m_bTempReady that the wait is over. checkTargetTemp sets them
 * on entry and on a target change, the timer completes the wait, and onNeedCheckTemp starts it
 * again. Continue combines the ready flag with the engine's control and fault state to choose
 * between the next page and a message.
 */
#include "insertthermometer.h"

#include "core/globals.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_resultguidancedlg.h"
#include "customerscreens/readytestwgt.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/textfit.h"

#include <QDebug>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kTimerMs = 200;
constexpr int kModeIdle = -1;
constexpr int kHeatingModuleFault = 1;
constexpr int kSensorFault = 2;
constexpr int kFromSchedule = 0;
constexpr int kFromHome = 1;

} // namespace

// The target at construction counts as already known. The wait still starts at once, because the
// flags begin as watching and not ready.
insertThermometer::insertThermometer(QWidget *parent)
    : PemzoPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, parent), m_timer(new QTimer(this)),
      m_qcTargetTemp(g_DataEngine.data_targetTemp)
{
    buildForm();
    qInfo() << "m_qcTargetTemp:" << m_qcTargetTemp;
    m_timer->setInterval(kTimerMs);
    connect(m_timer, &QTimer::timeout, this, &insertThermometer::onTimer);
    m_timer->start();
}

void insertThermometer::buildForm()
{
    prepareForm();
    setStyleSheet(QStringLiteral("#insertThermometer{background-color:#ffffff;}"));

    label_3 = addFooterBand(QStringLiteral("label_3"));
    pushButton_back = addBackButton();
    pushButton_back->setFont(pageFont(14));
    pushButton_help = addHelpButton();

    label_2 = named<QLabel>(this, QStringLiteral("label_2"));
    label_2->setGeometry(48, 42, 711, 141);
    label_2->setFont(pageFont(24));
    showWrapped(*label_2, tr("Place the thermometer into the cassette incubation area as specified in the manual"));

    label = named<QLabel>(this, QStringLiteral("label"));
    label->setGeometry(246, 185, 308, 187);
    label->setStyleSheet(QStringLiteral("border-image:url(:/res/InsertThermometer.png);"));

    pushButton_continue = addFooterButton(tr("Continue"));

    connect(pushButton_back, &QPushButton::clicked, this, &insertThermometer::on_pushButton_back_clicked);
    connect(pushButton_continue, &QPushButton::clicked, this, &insertThermometer::on_pushButton_continue_clicked);
    connect(pushButton_help, &QPushButton::clicked, this, &insertThermometer::on_pushButton_help_clicked);
}

std::optional<QPoint> insertThermometer::statusGroupPlace() const
{
    return kStatusOnThermometer;
}

void insertThermometer::onEntry(int type1, int)
{
    qInfo() << "PEMZO_QC_INTERFACE_INSERT_THERMOMETER " << type1;
    // -1: back from the temperature check, with the kind of check chosen before.
    if (type1 != -1)
        setType(type1);
    checkTargetTemp();
}

void insertThermometer::checkTargetTemp()
{
    noteRefresh("checkTargetTemp");
    const CDataEngine &engine = g_DataEngine;
    // With control off or a fault there is no temperature to wait for. The watch flag stays as it
    // is, and Continue tests for faults 1 and 2 before it looks at the ready flag.
    if (!engine.data_tempCtrl || engine.data_heatingFault != 0) {
        m_bTempReady = true;
        return;
    }
    if (engine.data_targetTemp == 0.0f) {
        m_bTempWatch = false;
        m_bTempReady = true;
        return;
    }
    // An exact comparison is enough, as the stored value is a plain copy of the target. A change
    // from 37 to 40, say, starts a new wait, while an unchanged target that was already reached
    // stays ready.
    if (engine.data_targetTemp != m_qcTargetTemp) {
        m_bTempReady = false;
        m_qcTargetTemp = engine.data_targetTemp;
        m_bTempWatch = true;
        return;
    }
    // A wait still running takes back a ready flag that the control-off or fault branch set on an
    // earlier call.
    if (m_bTempWatch)
        m_bTempReady = false;
}

void insertThermometer::onTimer()
{
    const CDataEngine &engine = g_DataEngine;
    if (m_bTempWatch) {
        if (engine.data_tempCtrl && engine.data_testMode == kModeIdle && engine.data_heatingFault == 0 &&
            readyTestWgt::temperatureReached(engine.data_curTemperature, engine.data_targetTemp)) {
            m_bTempWatch = false;
            m_bTempReady = true;
        }
    } else if (!engine.data_tempCtrl) {
        // Control off arms the watch again. Once control is back on, the next checkTargetTemp
        // clears the ready flag if the block has not reached its target by then.
        m_bTempWatch = true;
    }
}

void insertThermometer::onChangeTemp()
{
    checkTargetTemp();
}

void insertThermometer::onNeedCheckTemp()
{
    m_bTempWatch = true;
    m_bTempReady = false;
}

void insertThermometer::on_pushButton_continue_clicked()
{
    const CDataEngine &engine = g_DataEngine;
    // This must come before the checks below: waking the heating clears the ready flag, so with
    // control on and no fault the same click ends in the please-wait message.
    if (wakeHeating())
        onNeedCheckTemp();
    if (!engine.data_tempCtrl) {
        emit changeWgt(PEMZO_QC_INTERFACE_TEMP_CHECK, 0, 0);
        return;
    }
    if (engine.data_heatingFault == kHeatingModuleFault) {
        showMessageBox(tr("The heating module is abnormal!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    if (engine.data_heatingFault == kSensorFault) {
        showMessageBox(tr("Temperature sensor abnormal!"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    if (m_bTempReady) {
        emit changeWgt(PEMZO_QC_INTERFACE_TEMP_CHECK, 0, 0);
        return;
    }
    showMessageBox(tr("The device is heating up to target temperature, please wait for a while and try again later!"),
                   MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
}

void insertThermometer::on_pushButton_back_clicked()
{
    // A type other than 0 or 1 matches neither branch, and Back then does nothing.
    if (m_nType == kFromSchedule)
        emit changeWgt(PEMZO_QC_INTERFACE_SCHEDULE, 0, 0);
    else if (m_nType == kFromHome)
        emit changeWgt(PEMZO_INTERFACE_HOME, 0, 0);
}

void insertThermometer::on_pushButton_help_clicked()
{
    qc_resultGuidanceDlg::showGuidance();
}
