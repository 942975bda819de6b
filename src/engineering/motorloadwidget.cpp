/*
 * Plots three motor loads against a running sample number and turns button presses into board
 * messages. Each sample goes through SetCurveData, which trims, stores, updates the maximum and
 * the high-load list, and then redraws if the window is visible. The stored vectors are separate
 * from the graphs' own data, so the history view can replace what is drawn while collection goes
 * on and the real-time view can be rebuilt later. One counter numbers the samples of all three
 * curves, so they must grow, shrink and clear together.
 */
#include "engineering/motorloadwidget.h"

#include "boardlink/canobject.h"
#include "core/globals.h"
#include "engineering/autotestwidget.h"
#include "engineering/boardpost.h"
#include "engineering/plotlooks.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"
#include "widgets/sharedlooks.h"
#include "widgets/textfit.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>
#include <qcustomplot.h>

std::atomic<int> g_turnTableAction{0};
std::atomic<bool> g_channelBusy{false};
int g_motorLoadZoom = 0;

namespace {

// Steps 0 to 3 give key ranges of 1500, 750, 375 and 187.5.
constexpr int kZoomSteps = 4;
constexpr double kStartValueRange = 100;
const QColor kCurveColours[MotorLoadWidget::kCurves] = {Qt::green, Qt::red, Qt::yellow};

} // namespace

// The form must exist before the plot is set up and before the buttons are searched for styling.
// The sample connection is made only if the board link already exists at this point.
MotorLoadWidget::MotorLoadWidget(QWidget *parent) : QDialog(parent), m_autoTest(std::make_unique<AutoTestWidget>())
{
    setSmallestTextSize(*this, kMakerSmallestPt);
    buildForm();
    setupPlot();
    centreOnDesktop(this);
    for (QPushButton *button : findChildren<QPushButton *>())
        setBlueButtonStyle(button);
    if (g_pCanObject)
        connect(g_pCanObject, &CanObject::recvMotorLoadData, this, &MotorLoadWidget::SetCurveData);
    // setChecked does not emit clicked, so the checkbox slots do not run here; the ticks just
    // match the starting state of visible graphs and m_bAutoScale being true.
    for (QCheckBox *box : m_curveBoxes)
        box->setChecked(true);
    m_autoScaleBox->setChecked(true);
}

// Defined here because the header only forward-declares AutoTestWidget, and the unique_ptr needs
// the complete type to delete it.
MotorLoadWidget::~MotorLoadWidget() = default;

void MotorLoadWidget::buildForm()
{
    // The border rule below selects by this object name, so a widget under another name would get
    // no border.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MotorLoadWidget"));
    setWindowTitle(QStringLiteral("Form"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    resize(800, 480);
    setStyleSheet(QStringLiteral("#MotorLoadWidget{border: 1px solid rgb(0,0,0)}"));

    m_plot = new QCustomPlot(this);
    m_plot->setObjectName(QStringLiteral("widget"));
    m_plot->setGeometry(0, 0, 681, 381);

    auto place = [](QAbstractButton *button, const char *name, const char *text, QRect geometry) {
        button->setObjectName(QLatin1String(name));
        button->setText(QString::fromUtf8(text));
        button->setGeometry(geometry);
    };
    place(new KtPushButton(this), "pushButton_clear", "清空数据", {140, 400, 89, 41});
    place(new KtPushButton(this), "pushButton_back", "返回", {400, 400, 89, 41});
    place(new QPushButton(this), "pushButton_zoom", "缩放", {20, 400, 89, 41});
    const char *const curveNames[kCurves] = {"checkBox_ctrlMotor", "checkBox_addMotor", "checkBox_pushMotor"};
    const char *const curveTexts[kCurves] = {"转盘", "加卡", "推卡"};
    for (int curve = 0; curve < kCurves; ++curve) {
        m_curveBoxes[curve] = new QCheckBox(this);
        place(m_curveBoxes[curve], curveNames[curve], curveTexts[curve], {700, 40 + 50 * curve, 92, 31});
    }
    m_historyButton = new QPushButton(this);
    place(m_historyButton, "pushButton_history", "历史负载高值", {260, 400, 111, 41});
    place(new QPushButton(this), "pushButton_add", "加卡", {700, 210, 71, 41});
    place(new QPushButton(this), "pushButton_step", "步进", {700, 260, 71, 41});
    place(new QPushButton(this), "pushButton_push", "推卡", {700, 310, 71, 41});
    m_autoScaleBox = new QCheckBox(this);
    place(m_autoScaleBox, "checkBox_autoScale", "自动缩放", {600, 400, 92, 23});

    // Connects each on_<object name>_clicked slot to the child of that name, so it has to come
    // after all children are created and named.
    QMetaObject::connectSlotsByName(this);
}

void MotorLoadWidget::setupPlot()
{
    styleEngineeringPlot(m_plot);
    m_plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes | QCP::iSelectPlottables);
    // Graphs are added in curve order, so graph(curve) matches the index used by the vectors and
    // checkboxes.
    for (const QColor &colour : kCurveColours)
        m_plot->addGraph()->setPen(QPen(colour));
    m_plot->xAxis->setRange(0, kMaxPoints);
    m_plot->yAxis->setRange(0, kStartValueRange);
}

// A sample that arrives while data_bMotorLoad is off posts kMsgMotorLoad but is still stored like
// the others.
void MotorLoadWidget::SetCurveData(int tmp1, int tmp2, int tmp3)
{
    if (!g_DataEngine.data_bMotorLoad)
        postBoardMessage(CanObject::kMsgMotorLoad, 0, 0);
    // Trimming comes before the append so that keys stay below kMaxPoints: the 1501st sample finds
    // a count of 1500, the trim leaves 750, and the sample gets key 750.
    if (m_nCount >= kMaxPoints)
        trimCurves();

    const int loads[kCurves] = {tmp1, tmp2, tmp3};
    for (int curve = 0; curve < kCurves; ++curve) {
        m_keys[std::size_t(curve)].append(m_nCount);
        m_values[std::size_t(curve)].append(loads[curve]);
        // The highest load of all curves since the last clear; trimming old points does not lower
        // it.
        m_nMaxLoad = std::max(m_nMaxLoad, loads[curve]);
        keepHighLoad(curve, loads[curve]);
        // In the history view the graphs hold sorted high loads, so a live point must not be mixed
        // in.
        if (m_bRealTime)
            m_plot->graph(curve)->addData(m_nCount, loads[curve]);
    }
    ++m_nCount;

    // The data is complete by now; a hidden window only skips the drawing.
    if (!isVisible())
        return;
    if (m_bAutoScale)
        rescaleVisible();
    m_plot->replot();
}

// One copy every kTrimPoints samples instead of one per sample.
void MotorLoadWidget::trimCurves()
{
    for (int curve = 0; curve < kCurves; ++curve) {
        QVector<double> &keys = m_keys[std::size_t(curve)];
        QVector<double> &values = m_values[std::size_t(curve)];
        const int drop = std::min(kTrimPoints, values.size());
        values.remove(0, drop);
        keys.resize(values.size());
        // Keys are renumbered from 0 so that each equals its index again and the curve moves to
        // the left edge.
        for (int k = 0; k < keys.size(); ++k)
            keys[k] = k;
        // The true flag tells QCustomPlot that the keys are already ascending, which saves a sort.
        if (m_bRealTime)
            m_plot->graph(curve)->setData(keys, values, true);
    }
    // The next sample continues directly after the last kept key; all curves have equal length, so
    // the first one stands for them.
    m_nCount = m_keys[0].size();
}

// The history holds the curve's highest loads: below kHistoryLoads every load, then a higher load
// replaces the lowest kept (the first of equals).
void MotorLoadWidget::keepHighLoad(int curve, double load)
{
    QVector<double> &history = m_histValues[std::size_t(curve)];
    if (history.size() < kHistoryLoads) {
        history.append(load);
        return;
    }
    // The minimum is searched for each time, so the order of the list does not matter and the
    // history view may sort it in place. With 40 as the lowest of 100 loads, another 40 is dropped
    // and a 41 replaces it.
    const auto lowest = std::min_element(history.begin(), history.end());
    if (load > *lowest)
        *lowest = load;
}

// The true argument limits the fit to visible graphs, so a curve that is switched off does not
// stretch the axes.
void MotorLoadWidget::rescaleVisible()
{
    m_plot->xAxis->rescale(true);
    m_plot->yAxis->rescale(true);
}

// Empties the samples, the high loads and the graphs' own copies, and restarts the keys at 0. The
// chosen view, real-time or history, stays as it is.
void MotorLoadWidget::on_pushButton_clear_clicked()
{
    m_nCount = 0;
    for (int curve = 0; curve < kCurves; ++curve) {
        m_keys[std::size_t(curve)].clear();
        m_values[std::size_t(curve)].clear();
        m_histKeys[std::size_t(curve)].clear();
        m_histValues[std::size_t(curve)].clear();
        m_plot->graph(curve)->data()->clear();
    }
    m_nMaxLoad = 0;
    m_plot->replot();
}

void MotorLoadWidget::on_pushButton_back_clicked()
{
    close();
}

// Steps the key range and wraps from 3 back to 0. The value axis gets a tenth of headroom in
// integer arithmetic: a maximum of 255 gives 255 + 25 = 280. While auto-scaling is on, the next
// sample drawn fits both axes again and replaces these ranges.
void MotorLoadWidget::on_pushButton_zoom_clicked()
{
    g_motorLoadZoom = (g_motorLoadZoom + 1) % kZoomSteps;
    m_plot->xAxis->setRange(0, double(kMaxPoints) / double(1 << g_motorLoadZoom));
    m_plot->yAxis->setRange(0, m_nMaxLoad + m_nMaxLoad / 10);
    m_plot->replot();
}

// Visibility is set first because the rescale looks at visible graphs; only the value axis is
// fitted, so the key range survives.
void MotorLoadWidget::showCurve(int curve, bool visible)
{
    m_plot->graph(curve)->setVisible(visible);
    m_plot->yAxis->rescale(true);
    m_plot->replot();
}

void MotorLoadWidget::on_checkBox_ctrlMotor_clicked()
{
    showCurve(0, m_curveBoxes[0]->isChecked());
}

void MotorLoadWidget::on_checkBox_addMotor_clicked()
{
    showCurve(1, m_curveBoxes[1]->isChecked());
}

void MotorLoadWidget::on_checkBox_pushMotor_clicked()
{
    showCurve(2, m_curveBoxes[2]->isChecked());
}

// Switches the view; the button's caption names the view that the next click brings.
void MotorLoadWidget::on_pushButton_history_clicked()
{
    m_bRealTime = !m_bRealTime;
    if (!m_bRealTime) {
        m_historyButton->setText(QString::fromUtf8("实时负载"));
        for (int curve = 0; curve < kCurves; ++curve) {
            QVector<double> &values = m_histValues[std::size_t(curve)];
            QVector<double> &keys = m_histKeys[std::size_t(curve)];
            // Sorting gives a rising curve over the index: loads 30, 10, 20 become the points
            // (0,10), (1,20), (2,30).
            std::sort(values.begin(), values.end());
            keys.resize(values.size());
            for (int k = 0; k < keys.size(); ++k)
                keys[k] = k;
            m_plot->graph(curve)->setData(keys, values, true);
        }
    } else {
        m_historyButton->setText(QString::fromUtf8("历史负载高值"));
        // Reloading from the stored vectors also brings in the samples collected while the history
        // was shown.
        for (int curve = 0; curve < kCurves; ++curve)
            m_plot->graph(curve)->setData(m_keys[std::size_t(curve)], m_values[std::size_t(curve)], true);
    }
    m_plot->replot();
}

void MotorLoadWidget::on_pushButton_add_clicked()
{
    m_autoTest->on_pushButton_add_clicked();
}

// The step values and the action are stored before the message is posted, since the message itself
// carries only zeros.
void MotorLoadWidget::on_pushButton_step_clicked()
{
    g_DataEngine.data_TurnStep = 1;
    g_DataEngine.data_TurnClockWise = 1;
    g_turnTableAction = kTurnTableStep;
    postBoardMessage(CanObject::kMsgTurnTable, 0, 0);
}

void MotorLoadWidget::on_pushButton_push_clicked()
{
    // Checked before the action is changed, so a refused push leaves g_turnTableAction untouched.
    if (g_channelBusy.load()) {
        showMessageBox(QString::fromUtf8("通道正在工作，请稍候"), MessageBoxDlg::Ok, MessageBoxDlg::ModePlain);
        return;
    }
    g_turnTableAction = kTurnTablePush;
    postBoardMessage(CanObject::kMsgMotorLoadTest, 0, 0);
}

// Ticking fits the axes at once instead of waiting for the next sample; unticking leaves the
// ranges where they are.
void MotorLoadWidget::on_checkBox_autoScale_clicked()
{
    m_bAutoScale = m_autoScaleBox->isChecked();
    if (!m_bAutoScale)
        return;
    rescaleVisible();
    m_plot->replot();
}
