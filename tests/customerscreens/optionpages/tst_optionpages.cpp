/*
 * Drives the option pages of the main window by tapping their buttons, then checks where each tap
 * leads and what reached the stored settings and the data engine. FlowFixture supplies the window,
 * the page switching and the simulated board; a pseudo-terminal stands in for the shared serial
 * port. A test sets the engine's values first, then builds the window, enters a page and taps.
 * Results are read from two places that can differ, the engine's live value and the QSettings key,
 * so most checks look at both. init() and cleanup() reset the ports around each run, because the
 * links and the engine are global and outlive a test.
 */
#include "flowfixture.h"

#include "../pagechecks.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/setupprintwgt.h"
#include "hostlink/comobject.h"
#include "peripherals/listhread.h"
#include "platform/serialportmap.h"
#include "ptypeer.h"
#include "screengrab.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>
#include <QSettings>
#include <QStackedWidget>

#include <QtTest>

#include <memory>

using readertest::FlowFixture;

namespace {

// Upper limit in milliseconds for what arrives from outside the test's own calls: bytes at the
// pseudo-terminal and heating changes on the simulated board. The QTRY checks go on as soon as
// their condition holds, so a large value slows down failures, not passes.
constexpr int kWaitMs = 20000;
// The port number whose device path the tests override. init() and lisExportMovesSharedPort() must
// name the same one, or the links would open something other than the pseudo-terminal.
constexpr int kSharedUart = 7;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// Reads through a fresh QSettings each time. A missing key gives an invalid variant whose toInt()
// is 0, so where it matters that nothing was written the tests ask contains() instead.
QVariant stored(const char *name)
{
    return QSettings().value(key(name));
}

// The data-engine mirror of an option: an atomic where another thread reads it (the board link, the LIS poll, the
// main timer), a plain byte where only the screens do.
template <typename Visit> void visitMirror(int option, Visit visit)
{
    CDataEngine &engine = g_DataEngine;
    // The numbers are the option numbers enter() hands to the page. The default branch is meant
    // for 9 but also takes a number without a case, such as 1, so a new option needs its own case
    // before it gets a data row.
    switch (option) {
    case 0:
        return visit(engine.data_autoPrint);
    case 2:
        return visit(engine.data_commenting);
    case 3:
        return visit(engine.data_qrActive);
    case 4:
        return visit(engine.data_lisUpload);
    case 5:
        return visit(engine.data_enableSampleID);
    case 6:
        return visit(engine.data_enableOperatorID);
    case 7:
        return visit(engine.data_tempCtrl);
    case 8:
        return visit(engine.data_microSwitch2);
    default:
        return visit(engine.data_incubationReadOnly);
    }
}

uint8_t mirror(int option)
{
    uint8_t value = 0;
    // The visitor is generic because the members differ in type. It takes a reference since an
    // atomic cannot be copied; the assignment then loads the atomic or copies the plain byte.
    visitMirror(option, [&value](const auto &member) { value = member; });
    return value;
}

// Changes the engine's live value alone and leaves QSettings untouched, so a test can still expect
// the option's key to be absent until Save is tapped.
void setMirror(int option, uint8_t value)
{
    visitMirror(option, [value](auto &member) { member = value; });
}

} // namespace

// The option pages in the main window: the questions and answers of every option, Save and Back, the
// setup wizard's last two questions, the shared port moved between the host and LIS links over a
// pseudo-terminal, and the incubator switch reaching the simulated board.
class OptionPagesTest : public QObject
{
    Q_OBJECT

private slots:
    // One fixture serves the whole run; init() and cleanup() bracket each test, and each data row,
    // with its begin() and end().
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    void optionPagesOutsideWizard_data();
    void optionPagesOutsideWizard();
    void qrScanningReadOnlyWhileSignedIn();
    void setupWizardAsksPrintingThenCommenting();
    void lisExportMovesSharedPort();
    void incubatorSwitchReachesBoard();
    void screensAsTheUserSeesThem();

private:
    // Asks the fixture for the page on each call, so no page pointer is kept across a
    // buildWindow(), which screensAsTheUserSeesThem() calls several times.
    setupPrintWgt *options() { return m_flow->screen<setupPrintWgt>(PEMZO_INTERFACE_SETUP_OPTIONS); }
    // Enters option page `option` as its caller does (page 35 for the read-only function).
    void enter(int option)
    {
        // The read-only page is shown without an option number, yet the same setupPrintWgt must
        // come up with that option as its type; optionPagesOutsideWizard() checks this.
        if (option == setupPrintWgt::kReadOnlyFunction)
            m_flow->showPage(PEMZO_INTERFACE_READ_ONLY_OPTION);
        else
            m_flow->showPage(PEMZO_INTERFACE_SETUP_OPTIONS, option);
    }
    // Tells the chosen answer by the highlight colour in the buttons' style sheets. Both halves
    // are needed: with both buttons highlighted, or neither, the result is false. False therefore
    // means "not clearly Yes", and a new highlight colour on the page has to be changed here too.
    bool chosenIsYes()
    {
        setupPrintWgt *page = options();
        return page->pushButton1->styleSheet().contains(QLatin1String("#0085F2")) &&
               !page->pushButton2->styleSheet().contains(QLatin1String("#0085F2"));
    }

    std::unique_ptr<FlowFixture> m_flow;
    // The far end of the shared port, made anew for each test so that bytes left unread by one
    // test cannot turn up in the next.
    std::unique_ptr<readertest::PtyPeer> m_uart;
};

// Starts each test with the host link owning the serial port and no LIS port. The override has to
// be set before the test builds its window, because the host link is expected to be open right
// after buildWindow().
void OptionPagesTest::init()
{
    m_flow->begin();
    CDataEngine &engine = g_DataEngine;
    engine.data_autoPrint = 1;
    engine.data_commenting = 1;
    engine.data_lisUpload = 0;
    engine.data_lisPort = kLisPortNotConfigured;
    engine.data_readerPort = ComObject::kPortSerial;
    m_uart = std::make_unique<readertest::PtyPeer>();
    QVERIFY(m_uart->isValid());
    platform::setSerialPortOverride(kSharedUart, m_uart->slavePath());
}

// Runs after a failed test as well, so it cannot assume which link holds the port and closes both.
// The pseudo-terminal goes last, once neither link has it open and no override names its path.
void OptionPagesTest::cleanup()
{
    m_flow->end();
    g_pComObject->closeCom();
    g_pLisThread->closeCom();
    platform::clearSerialPortOverrides();
    m_uart.reset();
    g_DataEngine.data_lisPort = kLisPortNotConfigured;
    g_DataEngine.data_readerPort = ComObject::kPortSerial;
}

// Each row starts from storedOn and the test saves the opposite answer, so storedOn true means the
// keys must end as 0. LIS export has no row because saving it also moves a port; it has a test of
// its own.
void OptionPagesTest::optionPagesOutsideWizard_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("no");
    QTest::addColumn<bool>("storedOn");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("savedNext");
    QTest::addColumn<int>("backNext");

    const int settings = PEMZO_INTERFACE_SETTINGS;
    const int incubator = PEMZO_INTERFACE_INCUBATOR;
    // Values must follow the order of the addColumn() calls above, here option 0, question, No
    // text, start value, keys, page after Save, page after Back.
    QTest::newRow("printing") << 0 << "Would you like to enable printing?"
                              << "Not for now" << true << QStringList{key(settingskeys::kInitAutoPrint)} << settings
                              << settings;
    QTest::newRow("commenting") << 2 << "Would you like to enable commenting?"
                                << "Not for now" << false << QStringList{key(settingskeys::kTopInitCommenting)}
                                << settings << settings;
    QTest::newRow("QR code") << 3 << "Would you like to enable QR code scanning?"
                             << "No" << true << QStringList{key(settingskeys::kTopInitQrActive)} << settings
                             << settings;
    QTest::newRow("sample ID") << 5 << "Would you like to enable Sample ID?"
                               << "No" << false << QStringList{key(settingskeys::kInitEnableSampleId)} << settings
                               << settings;
    QTest::newRow("operator ID") << 6 << "Would you like to enable Operator ID?"
                                 << "No" << true << QStringList{key(settingskeys::kInitEnableOperatorId)} << settings
                                 << settings;
    QTest::newRow("incubator switched off")
        << 7 << "Would you like to enable incubator?"
        << "No" << true << QStringList{key(settingskeys::kInitTempCtrl)} << settings << settings;
    // Needs a second row because the page after Save depends on the answer: switching on leads to
    // the incubator page, switching off to the settings. Back leads to the settings either way.
    QTest::newRow("incubator switched on")
        << 7 << "Would you like to enable incubator?"
        << "No" << false << QStringList{key(settingskeys::kInitTempCtrl)} << incubator << settings;
    // The one option here that stores its answer under two keys; both must be absent after Back
    // and both must hold the new answer after Save.
    QTest::newRow("micro switch") << 8 << "Would you like to enable the micro switch?"
                                  << "No" << false
                                  << QStringList{key(settingskeys::kInitMicroSwitch2),
                                                 key(settingskeys::kInitMicroSwitch)}
                                  << settings << settings;
    QTest::newRow("read only") << 9 << "Read Only Function Setting"
                               << "Off" << true << QStringList{key(settingskeys::kInitIncubationReadOnly)} << incubator
                               << incubator;
}

// Each option shows its question and its stored value; Back writes nothing, Save writes the other answer
// and leads on.
void OptionPagesTest::optionPagesOutsideWizard()
{
    QFETCH(int, option);
    QFETCH(QString, question);
    QFETCH(QString, no);
    QFETCH(bool, storedOn);
    QFETCH(QStringList, keys);
    QFETCH(int, savedNext);
    QFETCH(int, backNext);
    // Set before the window is built and the page entered, since the page takes its first
    // highlighted answer from this value.
    setMirror(option, storedOn ? 1 : 0);
    // Remembered because the micro switch row also saves kInitMicroSwitch, and the live
    // data_microSwitch must not follow it.
    const uint8_t microSwitchForRun = g_DataEngine.data_microSwitch;
    m_flow->buildWindow();

    enter(option);
    QCOMPARE(options()->type(), option);
    QCOMPARE(options()->label->text(), question);
    QCOMPARE(options()->pushButton2->text(), no);
    QCOMPARE(options()->pushButton1->text(), option == 9 ? QStringLiteral("On") : QStringLiteral("Yes"));
    QCOMPARE(options()->pushButton_continue->text(), QStringLiteral("Save"));
    QVERIFY(options()->pushButton_continue->isEnabled());
    // Outside the wizard only option 9 has explanatory lines, so both labels must be empty for the
    // other options and filled for 9.
    QCOMPARE(options()->label_3->text().isEmpty(), option != 9);
    QCOMPARE(options()->label_4->text().isEmpty(), option != 9);
    QCOMPARE(chosenIsYes(), storedOn);

    // Picks the answer that is not stored. For commenting, stored as off, this taps Yes; after
    // Back the key must still be missing and the live value still 0.
    FlowFixture::tap(storedOn ? options()->pushButton2 : options()->pushButton1);
    QCOMPARE(chosenIsYes(), !storedOn);
    FlowFixture::tap(options()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), backNext);
    for (const QString &name : keys)
        QVERIFY2(!QSettings().contains(name), qPrintable(name));
    QCOMPARE(mirror(option), uint8_t(storedOn ? 1 : 0));

    // A new visit starts from the stored value again.
    enter(option);
    QCOMPARE(chosenIsYes(), storedOn);
    // The same change again, this time saved. Commenting goes from 0 to 1 in the engine and in its
    // key, while printing, which starts on, goes from 1 to 0.
    FlowFixture::tap(storedOn ? options()->pushButton2 : options()->pushButton1);
    FlowFixture::tap(options()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), savedNext);
    QCOMPARE(mirror(option), uint8_t(storedOn ? 0 : 1));
    for (const QString &name : keys)
        QCOMPARE(QSettings().value(name).toInt(), storedOn ? 0 : 1);
    QCOMPARE(g_DataEngine.data_microSwitch.load(), microSwitchForRun); // the run keeps what start-up chose
}

// Signed in, the page may be looked at and left, but not changed: Save is disabled, a tap on the
// other answer leaves the highlight where it was, and Back still works.
void OptionPagesTest::qrScanningReadOnlyWhileSignedIn()
{
    g_DataEngine.data_loginSuccess = 1;
    g_DataEngine.data_qrActive = 1;
    m_flow->buildWindow();
    enter(setupPrintWgt::kQrScanning);
    QVERIFY(!options()->pushButton_continue->isEnabled());
    FlowFixture::tap(options()->pushButton2);
    QVERIFY(chosenIsYes());
    FlowFixture::tap(options()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));

    // Signed out, the same page takes answers again.
    g_DataEngine.data_loginSuccess = 0;
    // Entering again is enough for the page to notice the sign-out; the window is not rebuilt.
    enter(setupPrintWgt::kQrScanning);
    QVERIFY(options()->pushButton_continue->isEnabled());
    FlowFixture::tap(options()->pushButton2);
    QVERIFY(!chosenIsYes());
}

void OptionPagesTest::setupWizardAsksPrintingThenCommenting()
{
    CDataEngine &engine = g_DataEngine;
    engine.data_setupWizard = 1;
    engine.data_autoPrint = 1;
    engine.data_commenting = 1;
    m_flow->buildWindow();
    const QString later = QStringLiteral("You can always change this later in settings.");

    enter(setupPrintWgt::kPrinting);
    QCOMPARE(options()->label->text(), QStringLiteral("Would you like to enable printing?"));
    QCOMPARE(options()->label_3->text(), later);
    QCOMPARE(options()->pushButton2->text(), QStringLiteral("Not for now"));
    QCOMPARE(options()->pushButton_continue->text(), QStringLiteral("Continue"));
    FlowFixture::tap(options()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_ITEM));
    // Back asks for the review (type 3); with no saved selection the item page opens its editable list instead.
    QCOMPARE(m_flow->screen<PemzoPage>(PEMZO_INTERFACE_SELECT_ITEM)->type(), 2);

    enter(setupPrintWgt::kPrinting);
    FlowFixture::tap(options()->pushButton2);
    FlowFixture::tap(options()->pushButton_continue);
    // Both wizard questions live on the same page number, so the page alone would not show that
    // Continue had moved on; the type does.
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETUP_OPTIONS));
    QCOMPARE(options()->type(), int(setupPrintWgt::kCommenting));
    QCOMPARE(options()->label->text(), QStringLiteral("Would you like to enable commenting?"));
    QCOMPARE(options()->label_3->text(), later);
    QCOMPARE(stored(settingskeys::kInitAutoPrint).toInt(), 0);
    QCOMPARE(engine.data_autoPrint.load(), uint8_t(0));

    // Back shows printing with its stored value; nothing of commenting is written.
    FlowFixture::tap(options()->pushButton2);
    // The No just tapped for commenting is dropped here. Printing comes back as No because the
    // earlier Continue had stored 0.
    FlowFixture::tap(options()->pushButton_back);
    QCOMPARE(options()->type(), int(setupPrintWgt::kPrinting));
    QVERIFY(!chosenIsYes());
    QVERIFY(!QSettings().contains(key(settingskeys::kTopInitCommenting)));
    FlowFixture::tap(options()->pushButton_continue);

    // Commenting is shown once more, still with its stored Yes, so No has to be tapped again
    // before the last Continue.
    FlowFixture::tap(options()->pushButton2);
    FlowFixture::tap(options()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
    QCOMPARE(stored(settingskeys::kTopInitCommenting).toInt(), 0);
    QCOMPARE(engine.data_commenting.load(), uint8_t(0));
    QCOMPARE(engine.data_setupWizard.load(), uint8_t(0));
    QCOMPARE(stored(settingskeys::kTopInitSetupWizard).toInt(), 0);

    // Other option pages ignore Continue and Back while the wizard runs.
    engine.data_setupWizard = 1;
    // Removing the key first makes the contains() check below prove that neither tap wrote it.
    QSettings().remove(key(settingskeys::kInitEnableSampleId));
    enter(5);
    FlowFixture::tap(options()->pushButton_continue);
    FlowFixture::tap(options()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETUP_OPTIONS));
    QVERIFY(!QSettings().contains(key(settingskeys::kInitEnableSampleId)));
}

// The host link holds the shared UART until LIS export is switched on; then the LIS link writes on it.
void OptionPagesTest::lisExportMovesSharedPort()
{
    m_flow->buildWindow();
    QVERIFY(g_pComObject->isComOpen());
    // With no LIS port configured, write() returns 0. The end of this test expects -1 instead, for
    // a port that is configured but closed.
    QCOMPARE(g_pLisThread->write("L", 1), 0); // no LIS configured

    enter(setupPrintWgt::kLisExport);
    QVERIFY(!chosenIsYes());
    FlowFixture::tap(options()->pushButton1);
    FlowFixture::tap(options()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    QVERIFY(!g_pComObject->isComOpen());
    QCOMPARE(g_DataEngine.data_lisPort.load(), kLisPortSerial);
    QCOMPARE(g_DataEngine.data_readerPort.load(), ComObject::kPortLentToLis);
    QCOMPARE(stored(settingskeys::kInitLisUpload).toInt(), 1);
    QCOMPARE(stored(settingskeys::kInitLisPort).toInt(), 1);
    QCOMPARE(stored(settingskeys::kPortsetReaderPort).toInt(), -1);
    // The bytes must arrive at the pseudo-terminal's other end, which shows that the LIS link has
    // really opened the port the host link let go, beyond the engine's values saying so.
    QCOMPARE(g_pLisThread->write("L1", 2), 2);
    QCOMPARE(m_uart->take(2, kWaitMs), QByteArray("L1"));

    // Saved on again: the keys are rewritten, no port moves (an open would now find no device).
    QSettings().remove(key(settingskeys::kInitLisPort));
    QSettings().remove(key(settingskeys::kPortsetReaderPort));
    // With this path any reopening would fail, so "L2" arriving below shows that the LIS link kept
    // the port it already had.
    platform::setSerialPortOverride(kSharedUart, QStringLiteral("/nonexistent/tty"));
    enter(setupPrintWgt::kLisExport);
    QVERIFY(chosenIsYes());
    FlowFixture::tap(options()->pushButton_continue);
    QCOMPARE(stored(settingskeys::kInitLisPort).toInt(), 1);
    QCOMPARE(stored(settingskeys::kPortsetReaderPort).toInt(), -1);
    QCOMPARE(g_pLisThread->write("L2", 2), 2);
    QCOMPARE(m_uart->take(2, kWaitMs), QByteArray("L2"));
    QVERIFY(!g_pComObject->isComOpen());

    // Off: the LIS link lets go, the host link opens the port again.
    platform::setSerialPortOverride(kSharedUart, m_uart->slavePath());
    // The working path has to be back before this visit, because saving No makes the host link
    // open the port by that path.
    enter(setupPrintWgt::kLisExport);
    FlowFixture::tap(options()->pushButton2);
    FlowFixture::tap(options()->pushButton_continue);
    QVERIFY(g_pComObject->isComOpen());
    QCOMPARE(g_DataEngine.data_lisPort.load(), kLisPortNotConfigured);
    QCOMPARE(g_DataEngine.data_readerPort.load(), ComObject::kPortSerial);
    QCOMPARE(stored(settingskeys::kInitLisUpload).toInt(), 0);
    QCOMPARE(stored(settingskeys::kInitLisPort).toInt(), -1);
    QCOMPARE(stored(settingskeys::kPortsetReaderPort).toInt(), 1);
    // Without this, write() would stop at "not configured" and return 0, and the closed port would
    // go unchecked.
    g_DataEngine.data_lisPort = kLisPortSerial; // the LIS link's own port is closed now
    QCOMPARE(g_pLisThread->write("L3", 2), -1);
    g_DataEngine.data_lisPort = kLisPortNotConfigured;
}

// Follows the switch from the page through the board link to the simulated board, in both
// directions, and checks that the temperature label in the main window appears and disappears with
// it.
void OptionPagesTest::incubatorSwitchReachesBoard()
{
    g_DataEngine.data_tempCtrl = 0;
    m_flow->buildWindow();
    QVERIFY(m_flow->completeHandshake());
    // The handshake's heating off may still be on its way to the board, which heats from the test before.
    readertest::settleSimulatedBoard(m_flow->board());
    // Heating must be off before the switch is tapped; otherwise the wait below would pass at once
    // without the tap having done anything.
    QVERIFY(!m_flow->board().isHeating());
    auto *temperature = m_flow->window()->form()->label_tem1;

    enter(setupPrintWgt::kIncubator);
    FlowFixture::tap(options()->pushButton1);
    FlowFixture::tap(options()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_INCUBATOR));
    // The command travels to the board after the tap returns, so the check repeats, with events
    // processed in between, until the board heats or the time is up.
    QTRY_VERIFY_WITH_TIMEOUT(m_flow->board().isHeating(), kWaitMs);
    QVERIFY(temperature->isVisible());

    enter(setupPrintWgt::kIncubator);
    FlowFixture::tap(options()->pushButton2);
    FlowFixture::tap(options()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    QTRY_VERIFY_WITH_TIMEOUT(!m_flow->board().isHeating(), kWaitMs);
    QVERIFY(!temperature->isVisible());
}

void OptionPagesTest::screensAsTheUserSeesThem()
{
    // Pairs each English source text with its Chinese one. A text that a shot shows but this list
    // lacks would have no Chinese version here, so new wording on these pages needs an entry.
    readertest::EnglishTexts chinese({
        {QStringLiteral("Would you like to enable printing?"), QString::fromUtf8("是否启用打印？")},
        {QStringLiteral("You can always change this later in settings."),
         QString::fromUtf8("您之后可以随时在设置中更改。")},
        {QStringLiteral("Yes"), QString::fromUtf8("是")},
        {QStringLiteral("Not for now"), QString::fromUtf8("暂不")},
        {QStringLiteral("Continue"), QString::fromUtf8("继续")},
        {QStringLiteral("Save"), QString::fromUtf8("保存")},
        {QStringLiteral("No"), QString::fromUtf8("否")},
        {QStringLiteral("Would you like to enable data export to LIMS?"),
         QString::fromUtf8("是否启用数据导出到LIMS？")},
        {QStringLiteral("Would you like to enable the micro switch?"), QString::fromUtf8("是否启用微动开关？")},
        {QStringLiteral("Read Only Function Setting"), QString::fromUtf8("只读功能设置")},
        {QStringLiteral("On: You will see both 'Read Only' and 'Incubate and Read' options during testing"),
         QString::fromUtf8("开：测试时将同时显示“仅读取”和“孵育并读取”选项")},
        {QStringLiteral("Off: You will only see 'Incubate and Read' option during testing"),
         QString::fromUtf8("关：测试时仅显示“孵育并读取”选项")},
        {QStringLiteral("On"), QString::fromUtf8("开")},
        {QStringLiteral("Off"), QString::fromUtf8("关")},
    });
    for (const bool inChinese : {true, false}) {
        // Lives for one pass of the loop and is made before buildWindow(), so the window's texts
        // are set while it is in place.
        readertest::ScopedTranslator translator(chinese, inChinese);
        const QString suffix = inChinese ? QStringLiteral("zh") : QStringLiteral("en");
        const struct
        {
            bool wizard;
            int option;
            const char *name;
        } shots[] = {{true, setupPrintWgt::kPrinting, "58-printing-wizard"},
                     {false, setupPrintWgt::kLisExport, "58-lis"},
                     {false, setupPrintWgt::kMicroSwitch, "58-microswitch"},
                     {false, setupPrintWgt::kReadOnlyFunction, "58-readonly"}};
        for (const auto &shot : shots) {
            // Set for each shot before the window is built, because the wizard changes the page's
            // wording: Continue in place of Save, and a hint line below the question.
            g_DataEngine.data_setupWizard = shot.wizard ? 1 : 0;
            m_flow->buildWindow();
            enter(shot.option);
            QWidget *page = m_flow->window()->form()->stackedWidget_2->currentWidget();
            // cutTexts() returns the texts that do not fit joined into one string, so a failure
            // prints them. It gives the page its earlier size back, so the picture taken next
            // shows the page as the window lays it out.
            QCOMPARE(readertest::cutTexts(*page), QString());
            // The name joins shot and language, for example "58-lis-zh", so the two passes do not
            // overwrite each other's pictures.
            saveScreenGrab(*m_flow->window(), QStringLiteral("%1-%2").arg(QLatin1String(shot.name), suffix));
        }
    }
    g_DataEngine.data_setupWizard = 0;
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
READER_TEST_MAIN(OptionPagesTest)
#include "tst_optionpages.moc"
