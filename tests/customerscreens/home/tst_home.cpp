/*
 * Drives the home page and the manual test choice through real button taps and checks the page
 * reached, the shared engine state and the message boxes recorded. The tests share one
 * FlowFixture, which is begun and ended around each test function and each data row, while
 * g_DataEngine carries the flags that screens read and write. Most tests set those flags, build
 * the window, tap and then compare. Order matters there: a page takes up changed flags when it is
 * entered, so flags changed later need another showPage(). Work that ends on a timer or on the
 * simulated board is polled with a time limit.
 */
#include "flowfixture.h"

#include "../pagechecks.h"
#include "basesettings/settings.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "customerscreens/chooseitemwgt.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/insertthermometer.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/readytestwgt.h"
#include "customerscreens/scantestinfowgt.h"
#include "customerscreens/selecttestmanually.h"
#include "screengrab.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>

#include <QtTest>

#include <memory>
#include <optional>

using readertest::FlowFixture;

namespace {

// Upper limit for the polled waits, in milliseconds. The QTRY macros go on as soon as their
// condition holds, so a large value costs time only when a test fails.
constexpr int kWaitMs = 20000;
// These two texts are compared whole with the boxes the fixture recorded, so a change of wording
// in the screens has to be made here too.
const QString kPasswordError = QStringLiteral("password error!");
const QString kNewTestFirst = QStringLiteral("Please complete a new test first");

} // namespace

// addColumn() and QFETCH carry the optional through QVariant, which needs the type declared to the
// meta-type system. The macro has to stand at global scope, hence its place after the unnamed
// namespace and before the first use.
Q_DECLARE_METATYPE(std::optional<QString>)

// The home page in the main window (sign-in button, verification banner, Run Test waking the heating, the
// settings gate) and the manual choice of the next run, with the road of a test from Run Test to its result
// on the simulated board.
class HomeTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class; init() and cleanup() then run around each function and, for
    // data-driven tests, around each row.
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    void refreshShowsSignInAndBannerLater();
    void runTestWakesSleepingHeatingOnce();
    void recordsAndSignInPages();
    void settingsGate_data();
    void settingsGate();
    void manualChoiceForm_data();
    void manualChoiceForm();
    void manualChoiceIndexFollowsButtonName_data();
    void manualChoiceIndexFollowsButtonName();
    void manualChoiceOutsideAndInChain();
    void manualChoiceContinueAndBack_data();
    void manualChoiceContinueAndBack();
    void runTestLeadsToResultOnSimulatedBoard();
    void screensAsTheUserSeesThem();

private:
    // Looks the page up on each call instead of keeping a pointer, so a test that builds the
    // window again goes on with the page the fixture then has.
    homePageWgt *home() { return m_flow->screen<homePageWgt>(PEMZO_INTERFACE_HOME); }
    selectTestManually *choice() { return m_flow->screen<selectTestManually>(PEMZO_INTERFACE_SELECT_TEST); }
    // Reads m_posts without a null check: the test must have created the spy first, and only posts
    // made after that are counted.
    int posts(int msg) const { return readertest::postsOf(*m_posts, msg); }

    std::unique_ptr<FlowFixture> m_flow;
    // Empty except in a test that counts board messages; cleanup() drops it.
    std::unique_ptr<QSignalSpy> m_posts;
};

void HomeTest::init()
{
    m_flow->begin();
}

void HomeTest::cleanup()
{
    // A failed QCOMPARE returns from the test function at once, so the spy is released here, where
    // it happens after a failure too, and before the fixture ends.
    m_posts.reset();
    m_flow->end();
}

void HomeTest::refreshShowsSignInAndBannerLater()
{
    CDataEngine &engine = g_DataEngine;
    m_flow->buildWindow();
    m_flow->window()->qcCheckTimer()->stop(); // the start-up check would set the flag at its own time
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
    QVERIFY(home()->pushButton_signIn->isVisible());
    // The braced list needs one element type, so the buttons are cast to QWidget pointers to match
    // the banner widget.
    for (QWidget *hidden : {static_cast<QWidget *>(home()->pushButton), static_cast<QWidget *>(home()->pushButton_2),
                            static_cast<QWidget *>(home()->pushButton_3), home()->widget})
        QVERIFY(!hidden->isVisible());

    // The window's first entry to home brings a check of its own. It is awaited and cleared, so
    // that the counts below start from zero.
    QSignalSpy checks(home(), &homePageWgt::checkNeedQC);
    QTRY_COMPARE_WITH_TIMEOUT(checks.count(), 1, kWaitMs); // the first page's entry
    checks.clear();
    // Both flags change while home is already showing, so the test goes to another page and back:
    // the sign-in button follows data_loginSuccess on entry.
    engine.data_loginSuccess = 1;
    engine.data_needQC = 1;
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    QVERIFY(!home()->pushButton_signIn->isVisible());
    QVERIFY(!home()->widget->isVisible()); // not before half a second
    // Two entries within half a second: two checks.
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    // The second showPage() counts as an entry although home is already the current page. Neither
    // entry cancels the other's delayed check, so the count reaches 2, not 1.
    QTRY_VERIFY_WITH_TIMEOUT(home()->widget->isVisible(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(checks.count(), 2, kWaitMs);

    engine.data_loginSuccess = 0;
    engine.data_needQC = 0;
    // Home's check only shows the banner: a verification that falls due is announced by the prompt, after
    // start-up and when a result is left, not on home.
    engine.data_testCount = engine.data_testCountSet;
    // The test count now equals its set limit while data_needQC is 0, which separates a
    // verification that is due by count from one already flagged.
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    QVERIFY(home()->pushButton_signIn->isVisible());
    // The third check has to be awaited before the checks that follow. Since the banner appears
    // late, testing for its absence straight after the entry would pass whatever the check did.
    QTRY_COMPARE_WITH_TIMEOUT(checks.count(), 3, kWaitMs);
    QVERIFY(!home()->widget->isVisible());
    QCOMPARE(engine.data_needQC, uint8_t(0));
    QVERIFY(m_flow->dialogs.isEmpty());
    QVERIFY(!QSettings().value(QLatin1String(settingskeys::kInitNeedQc)).isValid());
}

void HomeTest::runTestWakesSleepingHeatingOnce()
{
    CDataEngine &engine = g_DataEngine;
    // A controlled but sleeping heating is the starting state: the first Run Test has to wake it,
    // the second must find it awake.
    engine.data_tempCtrl = 1;
    engine.g_bHeatingAsleep = 1;
    m_flow->buildWindow();
    // Created after the window, so messages posted while it was being built stay out of the count.
    m_posts = std::make_unique<QSignalSpy>(g_pCanObject, &CanObject::PostMessage);
    QSignalSpy needCheck(home(), &homePageWgt::needCheckTemp);
    auto *thermometer = m_flow->screen<insertThermometer>(PEMZO_QC_INTERFACE_INSERT_THERMOMETER);
    // Brings the thermometer page to its ready state without waiting: the target is taken, the
    // current temperature is set equal to it and the timer slot is called directly. Only from a
    // ready state can the later check show that Run Test takes readiness back.
    thermometer->checkTargetTemp();
    engine.data_curTemperature = engine.data_targetTemp;
    thermometer->onTimer();
    QVERIFY(thermometer->temperatureReady());
    // Hidden by hand so that its return after the tap is the work of Run Test.
    m_flow->window()->form()->label_tem1->hide();

    engine.data_needQC = 1; // a due verification does not stop a test
    FlowFixture::tap(home()->pushButton_runTest);
    QCOMPARE(posts(CanObject::kMsgTempCtrl), 1);
    QCOMPARE(needCheck.count(), 1);
    QVERIFY(!engine.g_bHeatingAsleep);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CHOOSE_ITEM));
    QVERIFY(!thermometer->temperatureReady());
    QVERIFY(!m_flow->window()->readyTestPage()->temperatureReady());
    QVERIFY(m_flow->window()->form()->label_tem1->isVisibleTo(m_flow->window()));

    // With g_bHeatingAsleep now clear, a second tap still opens the item choice but posts no
    // message and emits no signal: both counts stay at 1.
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    FlowFixture::tap(home()->pushButton_runTest);
    QCOMPARE(posts(CanObject::kMsgTempCtrl), 1);
    QCOMPARE(needCheck.count(), 1);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CHOOSE_ITEM));
}

void HomeTest::recordsAndSignInPages()
{
    m_flow->buildWindow();
    FlowFixture::tap(home()->pushButton_testRecord);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RECORDS));
    // type() belongs to the PemzoPage base, so the page can be fetched through it without its own
    // class.
    QCOMPARE(m_flow->screen<PemzoPage>(PEMZO_INTERFACE_TEST_RECORDS)->type(), 1);

    m_flow->showPage(PEMZO_INTERFACE_HOME);
    // Checked before the tap as well, so the true value found afterwards is known to come from the
    // sign-in button.
    QVERIFY(!g_DataEngine.g_bSignInFromHome);
    FlowFixture::tap(home()->pushButton_signIn);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SIGN_IN));
    QCOMPARE(m_flow->screen<PemzoPage>(PEMZO_INTERFACE_SIGN_IN)->type(), 1);
    QVERIFY(g_DataEngine.g_bSignInFromHome);
}

void HomeTest::settingsGate_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<std::optional<QString>>("typed"); // nullopt: the prompt was closed
    QTest::addColumn<QString>("configured");           // INIT/SETTINGSACCESSCODE; empty: the default
    QTest::addColumn<bool>("opens");
    const std::optional<QString> none;
    // Levels above 0 pass without a prompt, so these two rows have nothing typed.
    QTest::newRow("administrator") << 1 << none << QString() << true;
    QTest::newRow("factory") << 2 << none << QString() << true;
    QTest::newRow("customer code") << 0 << std::optional<QString>(QStringLiteral("RV580917")) << QString() << true;
    QTest::newRow("factory code") << 0 << std::optional<QString>(QStringLiteral("914708")) << QString() << true;
    QTest::newRow("other case") << 0 << std::optional<QString>(QStringLiteral("rv580917")) << QString() << false;
    QTest::newRow("other text") << 0 << std::optional<QString>(QStringLiteral("1234")) << QString() << false;
    // An optional holding an empty string is a confirmed empty entry and counts as a wrong code.
    // The next row holds no string at all and stands for a closed prompt, which must bring no
    // message.
    QTest::newRow("empty") << 0 << std::optional<QString>(QString()) << QString() << false;
    QTest::newRow("cancelled") << 0 << none << QString() << false;
    QTest::newRow("configured code") << 0 << std::optional<QString>(QStringLiteral("AB-77")) << QStringLiteral("AB-77")
                                     << true;
    // A configured code takes the place of the default instead of being added to it: the entry
    // accepted in the "customer code" row is refused here.
    QTest::newRow("default replaced") << 0 << std::optional<QString>(QStringLiteral("RV580917"))
                                      << QStringLiteral("AB-77") << false;
}

void HomeTest::settingsGate()
{
    QFETCH(int, level);
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, configured);
    QFETCH(bool, opens);
    // An empty column leaves the key unset, so the gate falls back to its default. The value is
    // written before the window is built and the button tapped.
    if (!configured.isEmpty())
        QSettings().setValue(QLatin1String(settingskeys::kInitSettingsAccessCode), configured);
    g_DataEngine.g_accessLevel = level;
    m_flow->buildWindow();
    // The answer is queued before the tap, because the prompt is opened and answered within it;
    // the results are compared straight afterwards.
    m_flow->keyboardAnswers << typed;
    FlowFixture::tap(home()->pushButton_settings);

    // One prompt at level 0 and none above it. For levels above 0 the queued empty answer is
    // simply left over.
    QCOMPARE(m_flow->keyboardRequests.size(), level > 0 ? 0 : 1);
    if (level == 0) {
        QCOMPARE(m_flow->keyboardRequests.first().placeholder, QStringLiteral("Input the password"));
        // The code is never shown as it is typed.
        QCOMPARE(m_flow->keyboardRequests.first().echoMode, QLineEdit::Password);
    }
    QCOMPARE(m_flow->currentPage(), int(opens ? PEMZO_INTERFACE_SETTINGS : PEMZO_INTERFACE_HOME));
    // A wrong code is told; a closed prompt is not.
    QCOMPARE(m_flow->boxes, opens || !typed ? QStringList() : QStringList(kPasswordError));
    // A right code opens the settings page but does not raise the access level: in the "customer
    // code" row it is 0 before and after.
    QCOMPARE(g_DataEngine.g_accessLevel.load(), level);
}

void HomeTest::manualChoiceForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // in the page
    QTest::addColumn<QString>("text");
    // An empty text column goes with widgets for which the row gives no text, here the back
    // button.
    QTest::newRow("back") << "pushButton_back" << QRect(0, 0, 56, 56) << QString();
    QTest::newRow("title") << "label" << QRect(48, 69, 711, 42) << QString();
    QTest::newRow("choices") << "widget" << QRect(232, 134, 336, 176) << QString();
    // The choices are 45 high and 65 apart, at y 134, 199 and 264, so 20 pixels lie between them
    // and the last ends at 309, inside the frame that ends at 310. The doubled ampersand is Qt's
    // escape for a single one on a button.
    QTest::newRow("new, incubated") << "pushButton1" << QRect(232, 134, 336, 45) << "NEW \nIncubate && Reader";
    QTest::newRow("new, read only") << "pushButton2" << QRect(232, 199, 336, 45) << "NEW \nRead*";
    QTest::newRow("old, read again") << "pushButton3" << QRect(232, 264, 336, 45) << "OLD \nRead*";
    QTest::newRow("bottom bar") << "label_2" << QRect(0, 400, 800, 80) << QString();
    // The button spans 408 to 776 and 412 to 468, inside the bar that starts at y 400. Its centre
    // is 408 + 184 = 592 and 412 + 28 = 440, the point the form test probes with childAt() to show
    // that the bar does not cover the button.
    QTest::newRow("continue") << "pushButton_continue" << QRect(408, 412, 368, 56) << "Continue";
}

void HomeTest::manualChoiceForm()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    // The form's texts stay as they are in every language.
    readertest::EnglishTexts chinese({
        {QStringLiteral("NEW \nIncubate && Reader"), QString::fromUtf8("新卡盒 \n孵育并读取")},
        {QStringLiteral("NEW \nRead*"), QString::fromUtf8("新卡盒 \n只读取*")},
        {QStringLiteral("OLD \nRead*"), QString::fromUtf8("旧卡盒 \n再次读取*")},
        {QStringLiteral("Continue"), QString::fromUtf8("继续")},
    });
    // Installed before the page is constructed: a form that translated its texts would come up in
    // Chinese and miss the English text of its row.
    readertest::ScopedTranslator translator(chinese, true);
    // The page is built on its own, outside the main window, so the geometry is measured against
    // its own 800 by 480 area.
    selectTestManually page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.objectName(), QStringLiteral("selectTestManually"));
    QCOMPARE(page.size(), QSize(800, 480));

    // The helper returns an empty string when the widget matches, so on failure the comparison
    // prints its description of the difference.
    QCOMPARE(readertest::formWidgetMismatch(page, name, geometry, text), QString());
    // Continue lies on the bottom bar; the page starts with no choice and Continue off.
    QCOMPARE(page.childAt(592, 440), page.pushButton_continue);
    QVERIFY(!page.pushButton_continue->isEnabled());
    QVERIFY(!page.pushButton1->isChecked());
}

void HomeTest::manualChoiceIndexFollowsButtonName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    // The index is one less than the digit in the button's name, so renaming a button would change
    // the choice it stands for.
    QTest::newRow("first") << "pushButton1" << 0;
    QTest::newRow("second") << "pushButton2" << 1;
    QTest::newRow("third") << "pushButton3" << 2;
}

void HomeTest::manualChoiceIndexFollowsButtonName()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    selectTestManually page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Another choice first: the group keeps one checked.
    KtPushButton *other = index == 0 ? page.pushButton3 : page.pushButton1;
    // The button tapped first is never the one under test: pushButton3 for index 0, pushButton1
    // for indexes 1 and 2. The row thus shows a choice moving from one button to another, not just
    // a first choice.
    FlowFixture::tap(other);
    auto *button = page.findChild<KtPushButton *>(name);
    QVERIFY(button);
    FlowFixture::tap(button);
    QCOMPARE(page.chosenIndex(), index);
    QVERIFY(button->isChecked());
    QVERIFY(!other->isChecked());
    QVERIFY(page.pushButton_continue->isEnabled());
}

void HomeTest::manualChoiceOutsideAndInChain()
{
    CDataEngine &engine = g_DataEngine;
    m_flow->buildWindow();
    // The pointer is kept through the page changes below, so the same page object is seen
    // resetting itself on each entry.
    selectTestManually *page = choice();
    QCOMPARE(page->widget->geometry(), QRect(232, 134, 336, 176));
    m_flow->showPage(PEMZO_INTERFACE_SELECT_TEST);
    for (KtPushButton *button : {page->pushButton1, page->pushButton2, page->pushButton3}) {
        QVERIFY(button->isVisible());
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
    }
    QVERIFY(!page->pushButton_continue->isEnabled());
    // No choice reads as -1, and Continue stays disabled with it. The tap that follows must
    // therefore leave the page where it is.
    QCOMPARE(page->chosenIndex(), -1);
    FlowFixture::tap(page->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_TEST));

    // One choice at a time.
    FlowFixture::tap(page->pushButton3);
    FlowFixture::tap(page->pushButton2);
    QVERIFY(page->pushButton2->isChecked());
    QVERIFY(!page->pushButton3->isChecked());
    QCOMPARE(page->chosenIndex(), 1);
    QVERIFY(page->pushButton_continue->isEnabled());

    // The step is set before the page is entered, since entry decides what is offered. At step 1
    // the second choice disappears and the first is checked in advance, so the index goes from 1
    // to 0 and Continue works without a tap on a choice.
    engine.g_nConfirmStep = 1;
    m_flow->showPage(PEMZO_INTERFACE_SELECT_TEST);
    QVERIFY(!page->pushButton2->isVisible());
    QVERIFY(page->pushButton1->isChecked());
    QCOMPARE(page->chosenIndex(), 0);
    FlowFixture::tap(page->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_QR));
    // Continue stores the chosen index as the ready type, here 0. Within the chain a new cassette
    // leads to the QR scan instead of the item choice.
    QCOMPARE(engine.g_nReadyTestType, 0);

    // The previous cassette before any test since start.
    m_flow->showPage(PEMZO_INTERFACE_SELECT_TEST);
    FlowFixture::tap(page->pushButton3);
    FlowFixture::tap(page->pushButton_continue);
    // The refusal comes before anything is stored: the ready type stays 0 from the earlier
    // Continue instead of becoming 2.
    QCOMPARE(m_flow->boxes, QStringList(kNewTestFirst));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_TEST));
    QCOMPARE(engine.g_nReadyTestType, 0);
}

void HomeTest::manualChoiceContinueAndBack_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("button"); // 1..3, 0: Back
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("readyType"); // -1: unchanged
    QTest::addColumn<int>("stepAfter");
    // When a choice is made, the ready type is the button number less one, for example button 3
    // gives 2. Outside a chain the step stays at -1.
    QTest::newRow("new, incubated") << -1 << 1 << int(PEMZO_INTERFACE_CHOOSE_ITEM) << 0 << -1;
    QTest::newRow("new, read only") << -1 << 2 << int(PEMZO_INTERFACE_CHOOSE_ITEM) << 1 << -1;
    QTest::newRow("old, read again") << -1 << 3 << int(PEMZO_INTERFACE_READY_TEST) << 2 << -1;
    // The choice of a new cassette is sent to the QR scan while a confirmation runs, and the step
    // is kept at 2: Continue does not advance the chain.
    QTest::newRow("second confirmation, new") << 2 << 1 << int(PEMZO_INTERFACE_SCAN_QR) << 0 << 2;
    QTest::newRow("confirmation, old") << 1 << 3 << int(PEMZO_INTERFACE_READY_TEST) << 2 << 1;
    QTest::newRow("back outside a chain") << -1 << 0 << int(PEMZO_INTERFACE_HOME) << -1 << -1;
    // Back depends on the step. At 1 it returns to the result and ends the chain, 1 to -1; at 2 it
    // also returns to the result but keeps the step; at 0 it leaves both page and step as they
    // were.
    QTest::newRow("back in first confirmation") << 1 << 0 << int(PEMZO_INTERFACE_TEST_RESULT) << -1 << -1;
    QTest::newRow("back in second confirmation") << 2 << 0 << int(PEMZO_INTERFACE_TEST_RESULT) << -1 << 2;
    QTest::newRow("back after rejection") << 0 << 0 << int(PEMZO_INTERFACE_SELECT_TEST) << -1 << 0;
}

void HomeTest::manualChoiceContinueAndBack()
{
    QFETCH(int, step);
    QFETCH(int, button);
    QFETCH(int, page);
    QFETCH(int, readyType);
    QFETCH(int, stepAfter);
    CDataEngine &engine = g_DataEngine;
    m_flow->buildWindow();
    // With this flag set, the rows for the old cassette would end in the message asking for a new
    // test instead of reaching the ready page.
    engine.g_bNoTestSinceStart = 0;
    engine.g_nConfirmStep = step;
    m_flow->showPage(PEMZO_INTERFACE_SELECT_TEST);
    // The array follows the numbering of the "button" column, with Back in slot 0, so buttons[1]
    // is pushButton1.
    KtPushButton *buttons[] = {choice()->pushButton_back, choice()->pushButton1, choice()->pushButton2,
                               choice()->pushButton3};
    if (button > 0) {
        FlowFixture::tap(buttons[button]);
        FlowFixture::tap(choice()->pushButton_continue);
    } else {
        FlowFixture::tap(choice()->pushButton_back);
    }
    QCOMPARE(m_flow->currentPage(), page);
    // The rows that expect -1 rely on the ready type being -1 when the test starts; Back must not
    // write it.
    QCOMPARE(engine.g_nReadyTestType, readyType);
    QCOMPARE(engine.g_nConfirmStep, stepAfter);
    QVERIFY(m_flow->boxes.isEmpty());
}

void HomeTest::runTestLeadsToResultOnSimulatedBoard()
{
    CDataEngine &engine = g_DataEngine;
    // The calibration is stored and the item selected before the window is built. It is the one
    // item the choice page offers later, which the count of its buttons confirms.
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(7, false, QStringLiteral("Strep A"))));
    QVERIFY(FlowFixture::selectItemForSite(7));
    engine.data_qrActive = 0; // signed out, items need no cassette QR code
    m_flow->buildWindow();
    // The handshake with the simulated board has to be complete before Run Test is tapped, since
    // the reading further down depends on the board answering.
    QVERIFY(m_flow->completeHandshake());

    FlowFixture::tap(home()->pushButton_runTest);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CHOOSE_ITEM));
    auto *items = m_flow->screen<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM);
    QCOMPARE(items->buttons().size(), 1);
    FlowFixture::tap(items->buttons().first());
    FlowFixture::tap(items->pushButton_continue);
    auto *ids = m_flow->screen<scanTestInfoWgt>(PEMZO_INTERFACE_SCAN_TEST_INFO);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));
    // One page and one field take two entries in turn. The first Continue keeps the page and moves
    // type() to 1; the second leaves for the ready page.
    ids->lineEdit_user->setText(QStringLiteral("OP-1"));
    FlowFixture::tap(ids->pushButton_continue);
    QCOMPARE(ids->type(), 1);
    ids->lineEdit_user->setText(QStringLiteral("S-1"));
    FlowFixture::tap(ids->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_READY_TEST));

    readyTestWgt *ready = m_flow->window()->readyTestPage();
    QCOMPARE(ready->pushButton_continue->text(), QStringLiteral("Read only"));
    FlowFixture::tap(ready->pushButton_continue);
    // Arriving at the result page is not taken as the end of the run: data_testMode is awaited
    // separately until it is back at -1.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(engine.data_testMode, -1, kWaitMs);
    // The result is the card's in memory (this item's first result waits for its confirmation chain); the
    // previous cassette may now be read again.
    QVERIFY(!engine.g_bNoTestSinceStart);
    // Only the result page's report of the dark simulated card's weak signal.
    for (const QString &box : m_flow->boxes)
        QVERIFY2(box.contains(QLatin1String("reader lens is dirty")), qPrintable(box));
}

void HomeTest::screensAsTheUserSeesThem()
{
    readertest::EnglishTexts chinese({
        {QStringLiteral("Test Records"), QString::fromUtf8("测试记录")},
        {QStringLiteral("Run Test"), QString::fromUtf8("开始测试")},
        {QStringLiteral("Sign in now "), QString::fromUtf8("立即登录 ")},
        {QStringLiteral("Settings"), QString::fromUtf8("设置")},
        {QStringLiteral("A verification test is recommended at this stage. Make sure you have a thermometer and "
                        "verification strip at hand before runing test. You can start verification tests in "
                        "settings."),
         QString::fromUtf8("建议现在进行一次验证测试。开始测试前请准备好温度计和验证试纸条。"
                           "您可以在设置中开始验证测试。")},
    });
    // Each pass builds a fresh window under its language. The translator lives only for its pass,
    // so the Chinese texts are gone before the English pass begins.
    for (const bool inChinese : {true, false}) {
        readertest::ScopedTranslator translator(chinese, inChinese);
        // Language 0 goes with Chinese and 1 with English. Like the verification flag that brings
        // up the banner, it is set before the window is built.
        g_Language = inChinese ? 0 : 1;
        const QString suffix = inChinese ? QStringLiteral("zh") : QStringLiteral("en");
        g_DataEngine.data_needQC = 1;
        m_flow->buildWindow();
        // The banner shows only after home's delayed check, so measuring or grabbing earlier would
        // miss it.
        QTRY_VERIFY_WITH_TIMEOUT(home()->widget->isVisible(), kWaitMs);
        QCOMPARE(readertest::cutTexts(*home()), QString());
        // The banner's text fits its three lines.
        QVERIFY(home()->label_3->heightForWidth(home()->label_3->width()) <= home()->label_3->height());
        saveScreenGrab(*m_flow->window(), QStringLiteral("51-home-%1").arg(suffix));

        m_flow->showPage(PEMZO_INTERFACE_SELECT_TEST);
        // A choice is made first so that the grab shows a checked button and Continue enabled.
        FlowFixture::tap(choice()->pushButton1);
        QCOMPARE(readertest::cutTexts(*choice()), QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("51-choice-%1").arg(suffix));
    }
    // The language is global and outlives this test, so English is set again whatever the order of
    // the passes.
    g_Language = 1;
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after the definition.
READER_TEST_MAIN(HomeTest)
#include "tst_home.moc"
