/*
 * Drives the temperature pages of the main window by taps, direct calls to onTimer() and
 * hand-emitted signals, then checks the page shown, the message boxes, the engine's fields, the
 * stored settings and the messages posted to the board. The tests talk to the pages through the
 * global g_DataEngine: a field is set first, then a page is entered or a timer slot called so that
 * the page takes it in. One fixture serves the whole run, while the window and the message spy are
 * made anew before each test and each data row. Steps inside a test build on one another, so their
 * order matters.
 */
#include "flowfixture.h"

#include "../pagechecks.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/incubationsleepset.h"
#include "customerscreens/incubationstartset.h"
#include "customerscreens/incubatorsetwgt.h"
#include "customerscreens/insertthermometer.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/readytestwgt.h"
#include "customerscreens/tempcheckwgt.h"
#include "screengrab.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <QtTest>

#include <memory>

using readertest::FlowFixture;

namespace {

// Compared whole with the boxes the fixture collected, so a change of wording or punctuation in a
// page makes these tests fail.
const QString kHeatingUp =
    QStringLiteral("The device is heating up to target temperature, please wait for a while and try again later!");
const QString kInputError = QStringLiteral("There is an error in the input, please check!");

// Reads the settings store itself, not the engine's copy of the value. A key that was never
// written gives an invalid QVariant, which is how the menu test tells "not saved" from a saved
// value.
QVariant stored(const char *key)
{
    return QSettings().value(QLatin1String(key));
}

} // namespace

// The pages around the heating block in the main window: the thermometer page's temperature watch and its
// Continue and Back, the typed temperature of the check page, and the incubator pages that set the heating
// schedule the main timer runs.
class TemperaturePagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Built once for all tests; begin() and end() in init() and cleanup() mark off the single
    // tests within it.
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    // Qt Test pairs a test with its rows by the _data suffix and runs init() and cleanup() around
    // each row, so no row inherits the window or the message counts of the one before.
    void thermometerWaitsForTargetBand_data();
    void thermometerWaitsForTargetBand();
    void thermometerContinueByControlAndFaults_data();
    void thermometerContinueByControlAndFaults();
    void newTargetAndWakeRearmTheWatch();
    void thermometerBackByType();
    void typedTemperature_data();
    void typedTemperature();
    void incubatorMenuOpensItsPages();
    void startTimeRemoveSaveAndBack();
    void savedScheduleReachesTheMainTimer();
    void outOfRangeStartIndexCountsAsNone();
    void screensAsTheUserSeesThem();

private:
    // Looked up on each call instead of being kept, because buildWindow() runs before each test
    // and again inside the screenshot test; a stored pointer would still mean the page of an
    // earlier window.
    insertThermometer *thermometer()
    {
        return m_flow->screen<insertThermometer>(PEMZO_QC_INTERFACE_INSERT_THERMOMETER);
    }
    tempCheckWgt *check() { return m_flow->screen<tempCheckWgt>(PEMZO_QC_INTERFACE_TEMP_CHECK); }
    incubationStartSet *startPage() { return m_flow->screen<incubationStartSet>(PEMZO_INTERFACE_INCUBATION_START); }
    incubationSleepSet *sleepPage() { return m_flow->screen<incubationSleepSet>(PEMZO_INTERFACE_INCUBATION_SLEEP); }
    // Page 21 entered from home with temperature control on, target 37.0 °C, the block at `current`.
    void enterThermometer(float current);
    // Counts since init(), because the spy is not cleared between steps. An expected 1 at the end
    // of a test therefore also proves that its earlier steps posted no such message.
    int posts(int msg) const { return readertest::postsOf(*m_posts, msg); }

    std::unique_ptr<FlowFixture> m_flow;
    std::unique_ptr<QSignalSpy> m_posts;
};

// The window has to exist before its page can be looked up. The page must own a QTimer as a direct
// child, since the result of findChild() is used at once; with that timer stopped, the watch
// advances only when a test calls onTimer().
void TemperaturePagesTest::init()
{
    m_flow->begin();
    m_flow->buildWindow();
    // The watch is ticked by the tests.
    thermometer()->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly)->stop();
    // Created after the window is built, so messages posted during the building are not counted.
    m_posts = std::make_unique<QSignalSpy>(g_pCanObject, &CanObject::PostMessage);
}

// Qt Test calls this after a failed test too, where a QCOMPARE has returned early. That matters
// for the clock: the schedule test installs a lambda that refers to its own local variable, so it
// must be gone before anything asks for the time again.
void TemperaturePagesTest::cleanup()
{
    m_posts.reset();
    LUMOReader::setClockForTests(nullptr);
    m_flow->end();
}

// The engine's fields are written before the page is shown, so that the page finds them on entry.
// Entering does not make the page ready even with the block on target; that takes a tick. A
// failing QCOMPARE here leaves only this helper: the failure is recorded, but the calling test
// goes on.
void TemperaturePagesTest::enterThermometer(float current)
{
    CDataEngine &engine = g_DataEngine;
    engine.data_tempCtrl = 1;
    engine.data_targetTemp = 37.0f;
    engine.data_curTemperature = current;
    m_flow->showPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, 1);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER));
}

void TemperaturePagesTest::thermometerWaitsForTargetBand_data()
{
    QTest::addColumn<float>("current");
    QTest::addColumn<int>("testMode");
    QTest::addColumn<bool>("ready");
    QTest::newRow("lower bound") << 36.5f << -1 << true;
    QTest::newRow("below the band") << 36.4f << -1 << false;
    QTest::newRow("upper bound") << 37.5f << -1 << true;
    QTest::newRow("above the band") << 37.6f << -1 << false;
    QTest::newRow("board at work") << 37.0f << 0 << false;
}

void TemperaturePagesTest::thermometerWaitsForTargetBand()
{
    QFETCH(float, current);
    QFETCH(int, testMode);
    QFETCH(bool, ready);
    enterThermometer(current);
    // Checked before the tick: even at 37.0 the page must not call itself ready merely because it
    // was entered.
    QVERIFY(!thermometer()->temperatureReady());
    // The mode applies to this one tick only. It goes back to -1 before Continue is tapped, so the
    // tap is judged by what the watch found and not by the mode at that moment.
    g_DataEngine.data_testMode = testMode;
    thermometer()->onTimer();
    g_DataEngine.data_testMode = -1;
    QCOMPARE(thermometer()->temperatureReady(), ready);
    FlowFixture::tap(thermometer()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(ready ? PEMZO_QC_INTERFACE_TEMP_CHECK : PEMZO_QC_INTERFACE_INSERT_THERMOMETER));
    // The whole list is compared: a refusal shows exactly one box, and a passed Continue shows
    // none.
    QCOMPARE(m_flow->boxes, ready ? QStringList() : QStringList(kHeatingUp));
}

// An empty box text means that Continue moves on. With control off even a set fault is ignored;
// with control on the fault value picks the message.
void TemperaturePagesTest::thermometerContinueByControlAndFaults_data()
{
    QTest::addColumn<int>("tempCtrl");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("box");
    QTest::newRow("control off") << 0 << 0 << QString();
    QTest::newRow("control off, fault") << 0 << 1 << QString();
    QTest::newRow("heating module") << 1 << 1 << QStringLiteral("The heating module is abnormal!");
    QTest::newRow("sensor") << 1 << 2 << QStringLiteral("Temperature sensor abnormal!");
}

void TemperaturePagesTest::thermometerContinueByControlAndFaults()
{
    QFETCH(int, tempCtrl);
    QFETCH(int, fault);
    QFETCH(QString, box);
    // At 20.0 the block is far below the 37.0 target, so the rows also show that a fault is
    // reported in place of the heating-up message, and that control off lets the user pass a cold
    // block.
    enterThermometer(20.0f);
    // Must follow enterThermometer(), which switches the control on.
    g_DataEngine.data_tempCtrl = uint8_t(tempCtrl);
    g_DataEngine.data_heatingFault = fault;
    FlowFixture::tap(thermometer()->pushButton_continue);
    QCOMPARE(m_flow->boxes, box.isEmpty() ? QStringList() : QStringList(box));
    QCOMPARE(m_flow->currentPage(),
             int(box.isEmpty() ? PEMZO_QC_INTERFACE_TEMP_CHECK : PEMZO_QC_INTERFACE_INSERT_THERMOMETER));
    // Neither moving on nor reporting a fault sends the board a temperature command.
    QCOMPARE(posts(CanObject::kMsgTempCtrl), 0);
}

void TemperaturePagesTest::newTargetAndWakeRearmTheWatch()
{
    CDataEngine &engine = g_DataEngine;
    enterThermometer(37.0f);
    thermometer()->onTimer();
    QVERIFY(thermometer()->temperatureReady());

    // The ready page set an item's own target: the page waits for it at once.
    engine.data_targetTemp = 42.0f;
    // Emitted by hand in place of a visit to the ready page. The flag has to drop with the signal
    // itself, before another tick.
    emit m_flow->window()->readyTestPage()->changeTemp();
    QVERIFY(!thermometer()->temperatureReady());
    // The block is still at 37.0 against a target of 42.0, five degrees off, so this tick must not
    // make the page ready.
    thermometer()->onTimer();
    QVERIFY(!thermometer()->temperatureReady());
    engine.data_curTemperature = 42.0f;
    thermometer()->onTimer();
    QVERIFY(thermometer()->temperatureReady());
    // An entry with the target unchanged keeps what the watch found.
    m_flow->showPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, -1);
    // No tick has run since the entry, so the flag can only be the one found earlier.
    QVERIFY(thermometer()->temperatureReady());

    // The heating woke (home's Run Test, the start time): watch again.
    emit m_flow->window()->homePage()->needCheckTemp();
    // The watch starts over although the block still stands at 42.0, and the next tick finds it
    // ready again.
    QVERIFY(!thermometer()->temperatureReady());
    QVERIFY(thermometer()->temperatureWatch());
    thermometer()->onTimer();
    QVERIFY(thermometer()->temperatureReady());

    // Continue while the heating sleeps wakes it: one temperature command, and the block is watched anew.
    engine.g_bHeatingAsleep = 1;
    // The page is ready at this point, so the refusal comes from the sleeping heating alone and
    // not from the temperature.
    FlowFixture::tap(thermometer()->pushButton_continue);
    QCOMPARE(posts(CanObject::kMsgTempCtrl), 1);
    QVERIFY(!engine.g_bHeatingAsleep);
    QCOMPARE(m_flow->boxes, QStringList(kHeatingUp));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER));
}

// The second argument of showPage() sets the page's type, and the type decides where Back leads: 0
// to the schedule, 1 to home. An entry with -1 keeps the type set before, and a type without a
// destination, such as 5, leaves the page where it is.
void TemperaturePagesTest::thermometerBackByType()
{
    m_flow->showPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, 0);
    FlowFixture::tap(thermometer()->pushButton_continue); // control off: straight on
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEMP_CHECK));
    FlowFixture::tap(check()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER));
    // Coming back from the check page must not change the type, or the next Back would lead
    // elsewhere.
    QCOMPARE(thermometer()->type(), 0);
    FlowFixture::tap(thermometer()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_SCHEDULE));

    m_flow->showPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, 1);
    // Type 1 from the line before survives this entry, so Back goes home.
    m_flow->showPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, -1);
    FlowFixture::tap(thermometer()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));

    m_flow->showPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, 5);
    FlowFixture::tap(thermometer()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER));
}

// Spaces are dropped wherever they stand, and what remains must be digits with at most one point:
// " 3 7 . 2 " becomes "37.2", while " . " shrinks to a point without digits and is refused. A
// sign, a comma or a unit is refused, not stripped.
void TemperaturePagesTest::typedTemperature_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned"); // empty: refused
    QTest::newRow("plain") << QStringLiteral("37.2") << QStringLiteral("37.2");
    QTest::newRow("spaces around digits and point") << QStringLiteral(" 3 7 . 2 ") << QStringLiteral("37.2");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaces only") << QStringLiteral("   ") << QString();
    QTest::newRow("point alone") << QStringLiteral(" . ") << QString();
    QTest::newRow("whole degrees") << QStringLiteral("37") << QStringLiteral("37");
    QTest::newRow("second point") << QStringLiteral("37.2.1") << QString();
    QTest::newRow("sign") << QStringLiteral("-37") << QString();
    QTest::newRow("comma") << QStringLiteral("37,2") << QString();
    QTest::newRow("letters") << QStringLiteral("abc") << QString();
    QTest::newRow("unit") << QStringLiteral("37.2C") << QString();
}

void TemperaturePagesTest::typedTemperature()
{
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    CDataEngine &engine = g_DataEngine;
    engine.data_targetTemp = 37.0f;
    // Both results start at -1, a value no row can produce, so a refused input that still wrote
    // one of them would show.
    engine.g_fQCTargetTemp = -1.0f;
    engine.g_fQCMeasuredTemp = -1.0f;
    // Left-over text, to prove that entering the page clears the field.
    check()->lineEdit_temp->setText(QStringLiteral("old"));
    m_flow->showPage(PEMZO_QC_INTERFACE_TEMP_CHECK);
    QVERIFY(check()->lineEdit_temp->text().isEmpty());
    check()->lineEdit_temp->setText(typed);
    FlowFixture::tap(check()->pushButton_continue);
    if (cleaned.isEmpty()) {
        QCOMPARE(m_flow->boxes, QStringList(kInputError));
        QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEMP_CHECK));
        QCOMPARE(engine.g_fQCMeasuredTemp, -1.0f);
        QCOMPARE(engine.g_fQCTargetTemp, -1.0f);
        return;
    }
    QVERIFY(m_flow->boxes.isEmpty());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_READY_TEST));
    QCOMPARE(engine.g_fQCMeasuredTemp, cleaned.toFloat());
    // An accepted input records the target along with the measured value, so the pair belongs to
    // the same moment.
    QCOMPARE(engine.g_fQCTargetTemp, 37.0f);
    // The cleaned text is also put back into the field, so the user sees what was taken.
    QCOMPARE(check()->lineEdit_temp->text(), cleaned);
}

void TemperaturePagesTest::incubatorMenuOpensItsPages()
{
    auto *menu = m_flow->screen<incubatorSetWgt>(PEMZO_INTERFACE_INCUBATOR);
    const QList<QPair<KtPushButton *, int>> rows = {{menu->pushButton_start, PEMZO_INTERFACE_INCUBATION_START},
                                                    {menu->pushButton_sleep, PEMZO_INTERFACE_INCUBATION_SLEEP},
                                                    {menu->pushButton_readOnly, PEMZO_INTERFACE_READ_ONLY_OPTION},
                                                    {menu->pushButton_back, PEMZO_INTERFACE_SETTINGS}};
    // Each tap leaves the menu, so it is opened again for every row.
    for (const auto &row : rows) {
        m_flow->showPage(PEMZO_INTERFACE_INCUBATOR);
        FlowFixture::tap(row.first);
        QCOMPARE(m_flow->currentPage(), row.second);
    }
    // The sleep page's Back keeps the saved choice.
    m_flow->showPage(PEMZO_INTERFACE_INCUBATION_SLEEP);
    // Nine choices give the indexes 0 to 8; the engine's value 2 is the index of "2 Hours".
    QCOMPARE(sleepPage()->comboBox->count(), 9);
    QCOMPARE(sleepPage()->comboBox->currentText(), QStringLiteral("2 Hours"));
    sleepPage()->comboBox->setCurrentIndex(8);
    FlowFixture::tap(sleepPage()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_INCUBATOR));
    QCOMPARE(g_DataEngine.data_incubationSleep.load(), 2);
    // Back must not write the setting at all, so the key has to be absent, not merely unchanged.
    QVERIFY(!stored(settingskeys::kInitIncubationSleep).isValid());
    m_flow->showPage(PEMZO_INTERFACE_INCUBATION_SLEEP);
    QCOMPARE(sleepPage()->comboBox->currentText(), QStringLiteral("2 Hours"));
}

// The list holds one entry per half hour, and the engine stores the index: 5 is 5 x 30 = 150
// minutes, or 2:30, and 47 is 23:30. An index of -1 means no start time.
void TemperaturePagesTest::startTimeRemoveSaveAndBack()
{
    CDataEngine &engine = g_DataEngine;
    incubationStartSet *page = startPage();
    m_flow->showPage(PEMZO_INTERFACE_INCUBATION_START);
    QCOMPARE(page->comboBox->count(), 48);
    QCOMPARE(page->comboBox->itemText(0), QStringLiteral("0:00"));
    QCOMPARE(page->comboBox->itemText(47), QStringLiteral("23:30"));
    QCOMPARE(page->comboBox->currentText(), QStringLiteral("2:30"));
    QVERIFY(page->pushButton_remove->isEnabled());

    // Remove then Back: nothing saved, the saved time shows again.
    FlowFixture::tap(page->pushButton_remove);
    QCOMPARE(page->comboBox->currentIndex(), -1);
    QCOMPARE(page->comboBox->placeholderText(), QStringLiteral("Add Time"));
    QVERIFY(!page->pushButton_remove->isEnabled());
    FlowFixture::tap(page->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_INCUBATOR));
    // Remove changes only what the page shows; the engine keeps index 5 until Save, and the next
    // entry fills the box from it.
    QCOMPARE(engine.data_incubation_start.load(), 5);
    m_flow->showPage(PEMZO_INTERFACE_INCUBATION_START);
    QCOMPARE(page->comboBox->count(), 48);
    QCOMPARE(page->comboBox->currentText(), QStringLiteral("2:30"));
    QVERIFY(page->pushButton_remove->isEnabled());

    // Remove then Save: no start time; the list keeps its 48 times and nothing of it is selected.
    FlowFixture::tap(page->pushButton_remove);
    FlowFixture::tap(page->pushButton_save);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_INCUBATOR));
    QCOMPARE(engine.data_incubation_start.load(), -1);
    // None is stored as an explicit -1. A missing key would read as 0 here, which is the index of
    // 0:00, so the comparison also proves that the key was written.
    QCOMPARE(stored(settingskeys::kInitIncubationStart).toInt(), -1);
    // The engine holds the start time twice, as an index and as a QTime, and Save must change
    // both; an invalid QTime stands for none.
    QVERIFY(!engine.data_incubationStartTime.get().isValid());
    m_flow->showPage(PEMZO_INTERFACE_INCUBATION_START);
    QCOMPARE(page->comboBox->count(), 48);
    QCOMPARE(page->comboBox->itemText(0), QStringLiteral("0:00"));
    QCOMPARE(page->comboBox->currentIndex(), -1);
    QVERIFY(!page->pushButton_remove->isEnabled());

    // Choosing a time selects it and offers Remove again.
    page->comboBox->setCurrentIndex(47);
    QCOMPARE(page->comboBox->count(), 48);
    QCOMPARE(page->comboBox->currentText(), QStringLiteral("23:30"));
    QVERIFY(page->pushButton_remove->isEnabled());
    FlowFixture::tap(page->pushButton_save);
    QCOMPARE(engine.data_incubation_start.load(), 47);
    QCOMPARE(stored(settingskeys::kInitIncubationStart).toInt(), 47);
    QCOMPARE(engine.data_incubationStartTime.get(), QTime(23, 30));
}

// Follows a schedule from the two Save buttons to the main timer's tick. The clock is a local
// variable that the installed function reads by reference, so assigning to it moves the time.
void TemperaturePagesTest::savedScheduleReachesTheMainTimer()
{
    CDataEngine &engine = g_DataEngine;
    QTime clock(6, 59, 59);
    LUMOReader::setClockForTests([&clock] { return clock; });
    QTimer *mainTimer = m_flow->window()->mainTimer();
    // Stopped so that only the two onTimer() calls below can wake the heating; a tick of its own
    // could add to the counts.
    mainTimer->stop();

    m_flow->showPage(PEMZO_INTERFACE_INCUBATION_START);
    startPage()->comboBox->setCurrentIndex(14); // 7:00
    FlowFixture::tap(startPage()->pushButton_save);
    m_flow->showPage(PEMZO_INTERFACE_INCUBATION_SLEEP);
    sleepPage()->comboBox->setCurrentIndex(8);
    FlowFixture::tap(sleepPage()->pushButton_save);
    QCOMPARE(engine.data_incubationSleep.load(), 8);
    // The sleep choice is also kept in seconds: index 8 gives 18000, which is five hours.
    QCOMPARE(engine.data_incubationSleepSec.load(), 18000);
    QCOMPARE(stored(settingskeys::kInitIncubationSleep).toInt(), 8);

    // Asleep, the block then wakes at the saved time: the temperature command, then the watches re-armed.
    engine.data_tempCtrl = 1;
    engine.g_bHeatingAsleep = 1;
    QSignalSpy woke(m_flow->window()->homePage(), &homePageWgt::needCheckTemp);
    // One second before the saved 7:00 nothing may happen yet.
    m_flow->window()->onTimer();
    QCOMPARE(woke.count(), 0);
    clock = QTime(7, 0, 0);
    m_flow->window()->onTimer();
    QCOMPARE(woke.count(), 1);
    QVERIFY(!engine.g_bHeatingAsleep);
    // One command in the whole test: saving the two pages and the early tick posted none.
    QCOMPARE(posts(CanObject::kMsgTempCtrl), 1);
    // One signal reaches both pages: the thermometer page watches again and the ready page no
    // longer counts as ready.
    QVERIFY(thermometer()->temperatureWatch());
    QVERIFY(!m_flow->window()->readyTestPage()->temperatureReady());
}

// The last valid index is 47, so 48 is the first one past the list. Entering the page corrects the
// engine's own value to -1 and does not just leave the box empty.
void TemperaturePagesTest::outOfRangeStartIndexCountsAsNone()
{
    g_DataEngine.data_incubation_start = 48;
    m_flow->showPage(PEMZO_INTERFACE_INCUBATION_START);
    QCOMPARE(g_DataEngine.data_incubation_start.load(), -1);
    QCOMPARE(startPage()->comboBox->currentIndex(), -1);
    QCOMPARE(startPage()->comboBox->count(), 48);
    QVERIFY(!startPage()->pushButton_remove->isEnabled());
}

void TemperaturePagesTest::screensAsTheUserSeesThem()
{
    // Chinese as a translation file would give it; the source texts are the English ones.
    readertest::EnglishTexts chinese({
        {QStringLiteral("Place the thermometer into the cassette incubation area as specified in the manual"),
         QString::fromUtf8("请按说明书将温度计放入卡盒孵育区")},
        {QStringLiteral("Continue"), QString::fromUtf8("继续")},
        {QStringLiteral("Temperature check in"), QString::fromUtf8("温度检查")},
        {QStringLiteral("Please make sure the temperature is stabilised on the external thermometer before entering "
                        "the displayed temperature. This may take 1-2 minutes."),
         QString::fromUtf8("请确认外部温度计的读数已稳定后再输入显示的温度，这可能需要1-2分钟。")},
        {QStringLiteral("Manually type in the temperature displayed on the external thermometer"),
         QString::fromUtf8("请手动输入外部温度计显示的温度")},
        {QStringLiteral("Measured temperature"), QString::fromUtf8("测量温度")},
        {QStringLiteral("Incubator Setup"), QString::fromUtf8("孵育器设置")},
        {QStringLiteral("Set Incubation Start Time"), QString::fromUtf8("设置孵育开始时间")},
        {QStringLiteral("Set Incubation Sleep Timer"), QString::fromUtf8("设置孵育休眠时间")},
        {QStringLiteral("Read Only Function Setting"), QString::fromUtf8("只读功能设置")},
        {QStringLiteral("Select a time for the incubator to begin heating each day"),
         QString::fromUtf8("选择孵育器每天开始加热的时间")},
        {QStringLiteral("Automatically stop heating when no tests are performed"),
         QString::fromUtf8("无测试时自动停止加热")},
        {QStringLiteral("Remove"), QString::fromUtf8("删除")},
        {QStringLiteral("Save"), QString::fromUtf8("保存")},
        {QStringLiteral("2 Hours"), QString::fromUtf8("2小时")},
        {QStringLiteral("Add Time"), QString::fromUtf8("添加时间")},
    });
    // The translator and the language are set before the window is built, so that its pages are
    // made with the texts of this pass.
    for (const bool inChinese : {true, false}) {
        readertest::ScopedTranslator translator(chinese, inChinese);
        g_Language = inChinese ? 0 : 1;
        const QString suffix = inChinese ? QStringLiteral("zh") : QStringLiteral("en");
        m_flow->buildWindow();
        const struct
        {
            int page;
            const char *name;
        } shots[] = {{PEMZO_QC_INTERFACE_INSERT_THERMOMETER, "51-thermometer"},
                     {PEMZO_QC_INTERFACE_TEMP_CHECK, "51-tempcheck"},
                     {PEMZO_INTERFACE_INCUBATOR, "51-incubator"},
                     {PEMZO_INTERFACE_INCUBATION_START, "51-starttime"},
                     {PEMZO_INTERFACE_INCUBATION_SLEEP, "51-sleeptimer"}};
        for (const auto &shot : shots) {
            m_flow->showPage(shot.page, 1);
            QWidget *page = m_flow->window()->form()->stackedWidget_2->currentWidget();
            // An empty result means no text is cut off; otherwise the failure message prints what
            // was returned.
            QCOMPARE(readertest::cutTexts(*page), QString());
            // Page and language make up the name, for example "51-tempcheck-zh", so the two passes
            // do not overwrite each other's pictures.
            saveScreenGrab(*m_flow->window(), QStringLiteral("%1-%2").arg(QLatin1String(shot.name), suffix));
        }
        // The start-time list is long: its pop-up is a drop-down list whose scroll bar a finger can drag.
        m_flow->showPage(PEMZO_INTERFACE_INCUBATION_START, 1);
        auto *start = qobject_cast<incubationStartSet *>(m_flow->window()->form()->stackedWidget_2->currentWidget());
        // The cast gives null if another page is on top, and the pointer is used for the rest of
        // the pass.
        QVERIFY(start);
        start->comboBox->showPopup();
        QAbstractItemView *list = start->comboBox->view();
        // The list sits in a pop-up window of its own, so visibility is asked of list->window().
        // The macro keeps events running while it waits, for up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(list->window()->isVisible(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(list->verticalScrollBar()->isVisible(), 5000);
        saveScreenGrab(*list->window(), QStringLiteral("51-starttime-list-%1").arg(suffix));
        start->comboBox->hidePopup();
        // No start time: the box says so over the list of times.
        const int saved = g_DataEngine.data_incubation_start;
        // Written straight to the engine, without Save, so the stored setting stays as it was; the
        // page picks it up on the entry that follows.
        g_DataEngine.data_incubation_start = -1;
        m_flow->showPage(PEMZO_INTERFACE_INCUBATION_START, 1);
        QCOMPARE(readertest::cutTexts(*start), QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("51-starttime-none-%1").arg(suffix));
        start->comboBox->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(list->window()->isVisible(), 5000);
        saveScreenGrab(*list->window(), QStringLiteral("51-starttime-none-list-%1").arg(suffix));
        start->comboBox->hidePopup();
        // The fixture's begin() does not run between the passes, so without this the second pass
        // would take its ordinary start-time picture with no time chosen.
        g_DataEngine.data_incubation_start = saved;
    }
    g_Language = 1;
}

// The Q_OBJECT class is defined in a source file and not in a header, so its moc output has to be
// included here, after the class.
READER_TEST_MAIN(TemperaturePagesTest)
#include "tst_temperaturepages.moc"
