/*
 * Feeds load samples to the motor-load monitor and checks its curves, its history view, its axis
 * ranges and the commands its buttons send to the simulated board. Each case builds its own board
 * link and then its own monitor, so no samples carry over from one case to the next. Most samples
 * are emitted directly on the link's signal and checked at once; the last case lets the board
 * produce them. The monitor also works with global state, which init sets back before each case.
 */
#include "widgettest.h"

#include "../simboardlink.h"
#include "core/globals.h"
#include "engineering/autotestwidget.h"
#include "engineering/motorloadwidget.h"
#include "screengrab.h"
#include "widgets/messageboxdlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <qcustomplot.h>

namespace {

constexpr int kCmdTurnTable = 18;
constexpr int kCmdPush = 22;
constexpr int kCmdMotorLoad = 36;

// The graph's container is sorted by key, so the keys come out in ascending order, whatever the
// order of adding.
QVector<double> keysOf(const QCPGraph *graph)
{
    QVector<double> keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys << it->key;
    return keys;
}

QVector<double> valuesOf(const QCPGraph *graph)
{
    QVector<double> values;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        values << it->value;
    return values;
}

// Gives `count` consecutive whole numbers from `first`: counting(750, 750) runs from 750 to 1499.
// The start is cast to double so that the counting is done in the type of the plot's values.
QVector<double> counting(int first, int count)
{
    QVector<double> values(count);
    std::iota(values.begin(), values.end(), double(first));
    return values;
}

} // namespace

class MotorLoadWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void trimsEveryCurveAfterTheFifteenHundredthSample();
    void historyKeepsTheHundredHighestLoads_data();
    void historyKeepsTheHundredHighestLoads();
    void zoomCyclesTheKeyRange();
    void clearEmptiesBothViews();
    void curveBoxesHideTheirCurves();
    void sampleWithReportingOffSwitchesTheBoardOff();
    void stepAndPushPostTheirMoves();
    void boardReportsReachTheOpenMonitor();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
    // Feeds one sample as the board link delivers it.
    static void feed(int load, int second = 0, int third = 0)
    {
        // The cases look at the monitor right after this call, so they rely on the sample being
        // taken in before emit returns.
        emit g_pCanObject->recvMotorLoadData(load, second, third);
    }
};

// The zoom step, the turntable action and the busy flag are globals that outlive a monitor; a
// value left by one case would change the next. Load reporting starts switched on, since a sample
// that arrives while it is off makes the monitor send a command.
void MotorLoadWidgetTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    g_DataEngine.data_bMotorLoad = 1;
    g_motorLoadZoom = 0;
    g_turnTableAction = 0;
    g_channelBusy = false;
}

// Runs after a failed case too, so a hook that refers to a case's local variables is gone before
// the next case starts.
void MotorLoadWidgetTest::cleanup()
{
    MessageBoxDlg::setAnswerHook({});
    m_root.reset();
}

void MotorLoadWidgetTest::trimsEveryCurveAfterTheFifteenHundredthSample()
{
    SimBoardLink sim(false);
    MotorLoadWidget monitor;
    for (int k = 0; k < MotorLoadWidget::kMaxPoints; ++k)
        feed(k, 10000 + k, 20000 + k);
    QCOMPARE(monitor.count(), 1500);
    QCOMPARE(monitor.plot()->graph(0)->dataCount(), 1500);

    // The 1501st sample makes each curve drop its oldest 750 and number the rest from 0 again:
    // 1501 - 750 = 751 points. Curve 1, for example, then holds 10750 to 11499 followed by -2.
    feed(-1, -2, -3);
    QCOMPARE(monitor.count(), 751);
    for (int curve = 0; curve < MotorLoadWidget::kCurves; ++curve) {
        const QCPGraph *graph = monitor.plot()->graph(curve);
        QCOMPARE(keysOf(graph), counting(0, 751));
        QVector<double> expected = counting(10000 * curve + 750, 750);
        expected << double(-1 - curve);
        QCOMPARE(valuesOf(graph), expected);
    }
    // The highest load is taken over all three curves: 20000 + 1499 from the third.
    QCOMPARE(monitor.maxLoad(), 21499);
}

void MotorLoadWidgetTest::historyKeepsTheHundredHighestLoads_data()
{
    QTest::addColumn<int>("samples");
    QTest::newRow("fewer than a hundred") << 30;
    QTest::newRow("more than a hundred") << 250;
}

void MotorLoadWidgetTest::historyKeepsTheHundredHighestLoads()
{
    QFETCH(int, samples);
    SimBoardLink sim(false);
    MotorLoadWidget monitor;
    QVector<double> loads;
    // For k = 3 this gives 111 % 101 + 3 = 13. No value exceeds 100 + 6 = 106.
    for (int k = 0; k < samples; ++k)
        loads << double((k * 37) % 101 + (k % 7)); // not in order, with repeats
    for (double load : loads)
        feed(int(load));

    std::sort(loads.begin(), loads.end());
    // With 250 samples the first 150 of the sorted list are skipped; with 30 the difference is
    // negative and max makes it 0, so all are expected. Equal loads count separately.
    const QVector<double> highest = loads.mid(std::max(0, loads.size() - MotorLoadWidget::kHistoryLoads));
    auto *history = monitor.findChild<QPushButton *>(QStringLiteral("pushButton_history"));
    history->click();
    QVERIFY(!monitor.isRealTime());
    // The button names the view that the next press leads to, not the one shown.
    QCOMPARE(history->text(), QString::fromUtf8("实时负载"));
    QCOMPARE(valuesOf(monitor.plot()->graph(0)), highest);
    QCOMPARE(keysOf(monitor.plot()->graph(0)), counting(0, highest.size()));

    // Samples while the history is shown wait for the real-time view.
    feed(1000);
    QCOMPARE(valuesOf(monitor.plot()->graph(0)), highest);
    history->click();
    QCOMPARE(history->text(), QString::fromUtf8("历史负载高值"));
    // The sample was held back but not lost: it stands last, at index `samples`.
    QCOMPARE(monitor.plot()->graph(0)->dataCount(), samples + 1);
    QCOMPARE(monitor.plot()->graph(0)->data()->at(samples)->value, 1000.0);
}

void MotorLoadWidgetTest::zoomCyclesTheKeyRange()
{
    SimBoardLink sim(false);
    MotorLoadWidget monitor;
    feed(57);
    feed(123);
    feed(88);
    auto *zoom = monitor.findChild<QPushButton *>(QStringLiteral("pushButton_zoom"));
    // With only three samples the key axis already spans the full 1500.
    QCOMPARE(monitor.plot()->xAxis->range().upper, 1500.0);
    QVector<double> seen;
    for (int press = 0; press < 5; ++press) {
        zoom->click();
        seen << monitor.plot()->xAxis->range().upper;
        QCOMPARE(monitor.plot()->yAxis->range().upper, 135.0); // 123 + 123 / 10, in integers
        QCOMPARE(monitor.plot()->xAxis->range().lower, 0.0);
    }
    // The presses divide 1500 by 2, 4 and 8, then return to the whole range; the fifth starts the
    // round again.
    QCOMPARE(seen, (QVector<double>{750, 375, 187.5, 1500, 750}));
}

void MotorLoadWidgetTest::clearEmptiesBothViews()
{
    SimBoardLink sim(false);
    MotorLoadWidget monitor;
    for (int k = 0; k < 20; ++k)
        feed(k, k, k);
    // Clears from the history view, to show that the real-time curves are emptied as well and that
    // clearing does not change the view.
    monitor.findChild<QPushButton *>(QStringLiteral("pushButton_history"))->click();
    monitor.findChild<QPushButton *>(QStringLiteral("pushButton_clear"))->click();
    QVERIFY(!monitor.isRealTime());
    QCOMPARE(monitor.count(), 0);
    QCOMPARE(monitor.maxLoad(), 0);
    for (int curve = 0; curve < MotorLoadWidget::kCurves; ++curve) {
        QCOMPARE(monitor.plot()->graph(curve)->dataCount(), 0);
        QVERIFY(monitor.historyValues(curve).isEmpty());
    }
    monitor.findChild<QPushButton *>(QStringLiteral("pushButton_history"))->click();
    QCOMPARE(monitor.plot()->graph(0)->dataCount(), 0);
    feed(5);
    // Keys start from 0 again after clearing instead of going on from 20.
    QCOMPARE(keysOf(monitor.plot()->graph(0)), QVector<double>{0});
}

void MotorLoadWidgetTest::curveBoxesHideTheirCurves()
{
    SimBoardLink sim(false);
    MotorLoadWidget monitor;
    // In the order of the graphs: the loop uses the curve's number as index, so there must be a
    // name for each of kCurves.
    const char *const boxes[] = {"checkBox_ctrlMotor", "checkBox_addMotor", "checkBox_pushMotor"};
    for (int curve = 0; curve < MotorLoadWidget::kCurves; ++curve) {
        auto *box = monitor.findChild<QCheckBox *>(QLatin1String(boxes[curve]));
        QVERIFY(box->isChecked());
        QVERIFY(monitor.plot()->graph(curve)->visible());
        box->click();
        QVERIFY(!monitor.plot()->graph(curve)->visible());
    }
    // All curves are hidden by now, so showing one again proves that a box acts on its own curve
    // alone.
    monitor.findChild<QCheckBox *>(QLatin1String(boxes[1]))->click();
    QVERIFY(monitor.plot()->graph(1)->visible());
    QVERIFY(!monitor.plot()->graph(0)->visible());
}

void MotorLoadWidgetTest::sampleWithReportingOffSwitchesTheBoardOff()
{
    SimBoardLink sim(false);
    MotorLoadWidget monitor;
    feed(10);
    g_DataEngine.data_bMotorLoad = 0;
    feed(20);
    feed(30);
    // The first sample came while reporting was on and caused no command; each of the two after it
    // sends one "off" to board 0. They are still drawn, as the last check shows.
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdMotorLoad).size(), 2, 10000);
    for (const SimCommand &command : sim.commands(kCmdMotorLoad)) {
        QCOMPARE(command.board, 0);
        QCOMPARE(command.words, QVector<int32_t>{0});
    }
    QCOMPARE(valuesOf(monitor.plot()->graph(0)), (QVector<double>{10, 20, 30}));
}

void MotorLoadWidgetTest::stepAndPushPostTheirMoves()
{
    SimBoardLink sim(false);
    MotorLoadWidget monitor;
    g_DataEngine.data_TurnStep = 9;
    g_DataEngine.data_TurnClockWise = 0;
    g_DataEngine.data_TurnParam = 0;
    monitor.findChild<QPushButton *>(QStringLiteral("pushButton_step"))->click();
    // The action is set during the click, while the command reaches the board later and has to be
    // waited for.
    QCOMPARE(g_turnTableAction.load(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdTurnTable).size(), 1, 10000);
    QCOMPARE(sim.commands(kCmdTurnTable)[0].words, (QVector<int32_t>{1, 1, 0, 0, 0}));

    QStringList shown;
    MessageBoxDlg::setAnswerHook([&shown](const MessageBoxDlg &box) {
        shown << box.text();
        return 1;
    });
    auto *push = monitor.findChild<QPushButton *>(QStringLiteral("pushButton_push"));
    // A busy channel refuses the push: one box appears and the action stays at 1 from the step
    // before. Once the channel is free, the same button sets 6 and sends a command without words.
    g_channelBusy = true;
    push->click();
    QCOMPARE(shown, QStringList{QString::fromUtf8("通道正在工作，请稍候")});
    QCOMPARE(g_turnTableAction.load(), 1);

    g_channelBusy = false;
    push->click();
    QCOMPARE(g_turnTableAction.load(), 6);
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdPush).size(), 1, 10000);
    QVERIFY(sim.commands(kCmdPush)[0].words.isEmpty());
    QCOMPARE(shown.size(), 1);
}

void MotorLoadWidgetTest::boardReportsReachTheOpenMonitor()
{
    SimBoardLink sim(true, 50);
    MotorLoadWidget monitor;
    monitor.show();
    // init left reporting switched on, so the arriving samples cause no "off" commands of their
    // own. That is why exactly two commands are expected at the end: this start and the stop
    // below.
    emit g_pCanObject->PostMessage(CanObject::kMsgMotorLoad, 0, 1);
    // Both boards report: the control board its three loads, the test board one load and two zeros.
    QTRY_VERIFY_WITH_TIMEOUT(monitor.count() >= 40, 20000);
    emit g_pCanObject->PostMessage(CanObject::kMsgMotorLoad, 0, 0);
    QVERIFY(monitor.maxLoad() > 0);
    QVERIFY(monitor.plot()->xAxis->range().upper <= monitor.count());
    saveScreenGrab(monitor, QStringLiteral("motorload"));
    monitor.findChild<QPushButton *>(QStringLiteral("pushButton_history"))->click();
    saveScreenGrab(monitor, QStringLiteral("motorload-history"));
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(kCmdMotorLoad).size(), 2, 10000);
}

READER_TEST_MAIN(MotorLoadWidgetTest)
#include "tst_motorloadwidget.moc"
