/*
 * Clicks the switches of the functions page and checks the places where each one leaves its state:
 * the flag in the engine, the picture on the button and the settings key. The data tables name a
 * switch by its object name, and small helpers turn that name into the engine flag, so the tests
 * need not know which flags are atomic. The temperature switch has a test of its own, with a
 * simulated board on a socket pair, since its click also opens a dialog, sends a command and emits
 * a signal. init() clears the settings but not the engine flags, so a test that depends on a flag
 * sets it first.
 */
#include "basesettings/functionwidget.h"
#include "boardlink/canobject.h"
#include "core/boardcommand.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "platform/canseam.h"
#include "widgets/ktpushbutton.h"

#include "board-sim/boardsim.h"
#include "board-sim/boardsimsession.h"
#include "screengrab.h"
#include "widgettest.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

// The functions page: which switches are offered, each switch writing its key with the new flag, and the
// temperature switch asking for a target first and then telling the simulated board over the CAN seam.
class FunctionWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void onlyTemperatureAndInnerQrRowsAreOffered();
    void switchInvertsFlagAndWritesItsKeys_data();
    void switchInvertsFlagAndWritesItsKeys();
    void startUpFlagsShowOnTheSwitches_data();
    void startUpFlagsShowOnTheSwitches();
    void temperatureSwitchAsksTargetThenTellsBoardAndTopBar();
    void openingThePageScrollsToTheTop();

private:
    // Returns null for a flag that is a plain byte; flagOf() and setFlagOf() take that as the sign
    // to use screenFlagOf().
    static std::atomic<uint8_t> *sharedFlagOf(const QString &button);
    // Returns a reference so that one lookup by name serves both reading and writing.
    static uint8_t &screenFlagOf(const QString &button);
    static uint8_t flagOf(const QString &button);
    static void setFlagOf(const QString &button, uint8_t value);
};

// The flags a worker reads too are atomic.
std::atomic<uint8_t> *FunctionWidgetTest::sharedFlagOf(const QString &button)
{
    CDataEngine &e = g_DataEngine;
    if (button == QLatin1String("AutoPrint_PushButton"))
        return &e.data_autoPrint;
    if (button == QLatin1String("MicroSwitch_PushButton"))
        return &e.data_microSwitch2;
    return nullptr;
}

// The atomic lookup has to come first: screenFlagOf() doesn't know those two names and would
// answer with its fallback, data_innerQRCodeMode.
uint8_t FunctionWidgetTest::flagOf(const QString &button)
{
    std::atomic<uint8_t> *const shared = sharedFlagOf(button);
    return shared ? shared->load() : screenFlagOf(button);
}

// Looks in the same order as flagOf(), so a value written here is read back from the same flag.
void FunctionWidgetTest::setFlagOf(const QString &button, uint8_t value)
{
    if (std::atomic<uint8_t> *const shared = sharedFlagOf(button))
        shared->store(value);
    else
        screenFlagOf(button) = value;
}

// Maps the names of the plain flags. A name without a branch gets the last return, which is how
// "AutoPrint_PushButton_2" reaches its flag. A new switch in the tables therefore needs a branch
// here or in sharedFlagOf(), or it would silently test the inner QR flag.
uint8_t &FunctionWidgetTest::screenFlagOf(const QString &button)
{
    CDataEngine &e = g_DataEngine;
    if (button == QLatin1String("Automatically_PushButton"))
        return e.data_IDMakeMode;
    if (button == QLatin1String("pushButton_sampleInfo"))
        return e.data_sampleInfoInput;
    if (button == QLatin1String("pushButton_innerCode"))
        return e.data_innerCode;
    if (button == QLatin1String("pushButton_emergency"))
        return e.data_emergencyMode;
    if (button == QLatin1String("pushButton_expired"))
        return e.data_expireHint;
    if (button == QLatin1String("pushButton_capture"))
        return e.data_faceCapture;
    return e.data_innerQRCodeMode;
}

void FunctionWidgetTest::init()
{
    QSettings().clear();
}

// Collects the object names of the visible buttons and frames, so a row that appears or vanishes
// changes the list and fails the test.
void FunctionWidgetTest::onlyTemperatureAndInnerQrRowsAreOffered()
{
    FunctionWidget page;
    // isVisible() is true only when the ancestors are shown as well, so without this the list
    // would stay empty.
    page.show();
    saveScreenGrab(page, QStringLiteral("functions-page"));
    QStringList visible;
    for (QWidget *child : page.findChildren<QWidget *>()) {
        // QLabel and QScrollArea both derive from QFrame, so they are ruled out by name; otherwise
        // the cast to QFrame would let visible labels into the list.
        if (child->isVisible() && (qobject_cast<KtPushButton *>(child) || qobject_cast<QFrame *>(child)) &&
            !qobject_cast<QScrollArea *>(child) && !qobject_cast<QLabel *>(child))
            visible << child->objectName();
    }
    // Makes the comparison independent of the order in which the children were created. Capitals
    // sort before small letters, hence "AutoPrint_PushButton_2" first.
    visible.sort();
    QCOMPARE(visible, QStringList({"AutoPrint_PushButton_2", "line_5", "line_temctrl", "pushButton_temCtrl"}));
}

// One row for each switch with the keys its click must write. The micro switch writes two, and
// both must follow the flag.
void FunctionWidgetTest::switchInvertsFlagAndWritesItsKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("inner QR") << "AutoPrint_PushButton_2" << QStringList{settingskeys::kInitInnerQrCodeMode};
    QTest::newRow("auto print") << "AutoPrint_PushButton" << QStringList{settingskeys::kInitAutoPrint};
    QTest::newRow("sample number") << "Automatically_PushButton" << QStringList{settingskeys::kInitIdMakeMode};
    QTest::newRow("barcode") << "pushButton_innerCode" << QStringList{settingskeys::kInitInnerCode};
    QTest::newRow("micro switch") << "MicroSwitch_PushButton"
                                  << QStringList{settingskeys::kInitMicroSwitch2, settingskeys::kInitMicroSwitch};
    QTest::newRow("emergency") << "pushButton_emergency" << QStringList{settingskeys::kInitEmergencyMode};
    QTest::newRow("expiry hint") << "pushButton_expired" << QStringList{settingskeys::kInitExpireHint};
    QTest::newRow("capture") << "pushButton_capture" << QStringList{settingskeys::kInitFaceCapture};
}

void FunctionWidgetTest::switchInvertsFlagAndWritesItsKeys()
{
    QFETCH(QString, button);
    QFETCH(QStringList, keys);
    // Set before the page is built, because the off picture is checked before the first click.
    setFlagOf(button, 0);
    FunctionWidget page;
    auto *control = page.findChild<KtPushButton *>(button);
    QVERIFY(control);
    QCOMPARE(control->styleSheet(), QString::fromUtf8(FunctionWidget::kOffImage));

    // The first click takes the flag from 0 to 1, the second back to 0, so both directions and
    // both pictures are covered on one page object.
    for (int expected : {1, 0}) {
        control->click();
        QCOMPARE(int(flagOf(button)), expected);
        QCOMPARE(control->styleSheet(),
                 QString::fromUtf8(expected ? FunctionWidget::kOnImage : FunctionWidget::kOffImage));
        // A missing key also reads as 0, so the second round alone could not tell a written 0 from
        // no write; the first round, expecting 1, shows that the key is written.
        for (const QString &key : keys)
            QCOMPARE(QSettings().value(key).toInt(), expected);
    }
}

// Each row gives what is stored and the flag expected after loading. An absent key means on for
// the sample number and the micro switch, a stored 7 becomes 1, and the last three flags come up 0
// although 1 is stored.
void FunctionWidgetTest::startUpFlagsShowOnTheSwitches_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored"); // invalid: the key is absent
    QTest::addColumn<int>("flag");
    // A default-constructed QVariant is invalid, which the test takes as the order to store
    // nothing.
    const QVariant absent;
    QTest::newRow("auto print stored") << "AutoPrint_PushButton" << settingskeys::kInitAutoPrint << QVariant(1) << 1;
    QTest::newRow("sample number absent") << "Automatically_PushButton" << settingskeys::kInitIdMakeMode << absent << 1;
    QTest::newRow("micro switch absent") << "MicroSwitch_PushButton" << settingskeys::kInitMicroSwitch2 << absent << 1;
    QTest::newRow("emergency, any non-zero")
        << "pushButton_emergency" << settingskeys::kInitEmergencyMode << QVariant(7) << 1;
    QTest::newRow("inner QR") << "AutoPrint_PushButton_2" << settingskeys::kInitInnerQrCodeMode << QVariant(1) << 1;
    QTest::newRow("barcode starts off") << "pushButton_innerCode" << settingskeys::kInitInnerCode << QVariant(1) << 0;
    QTest::newRow("expiry hint starts off")
        << "pushButton_expired" << settingskeys::kInitExpireHint << QVariant(1) << 0;
    QTest::newRow("capture starts off") << "pushButton_capture" << settingskeys::kInitFaceCapture << QVariant(1) << 0;
}

void FunctionWidgetTest::startUpFlagsShowOnTheSwitches()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, flag);
    // Starts from the opposite value, 0 where 1 is expected and 1 where 0 is, so the test passes
    // only if loadSwitches() really sets the flag.
    setFlagOf(button, uint8_t(1 - flag));
    if (stored.isValid())
        QSettings().setValue(key, stored);

    // Runs before the page is built so that the buttons are drawn from the loaded flags.
    FunctionWidget::loadSwitches();
    FunctionWidget page;

    QCOMPARE(int(flagOf(button)), flag);
    QCOMPARE(page.findChild<KtPushButton *>(button)->styleSheet(),
             QString::fromUtf8(flag ? FunctionWidget::kOnImage : FunctionWidget::kOffImage));
}

// Follows one click on and one click off through the dialog, the settings key, the picture, the
// board and the signal, and checks the order of the first two.
void FunctionWidgetTest::temperatureSwitchAsksTargetThenTellsBoardAndTopBar()
{
    int fds[2] = {-1, -1};
    // The two ends are joined: the simulated board works on fds[1] and the link on fds[0], so a
    // command written by the link is read by the board.
    QVERIFY(platform::createCanSocketPair(fds));
    BoardSim sim;
    BoardSimSession board(sim, fds[1]);
    CanObject link(fds[0], {}, CanObject::TickSource::Caller);
    // The page is given no link, so the click can reach the board only through this global.
    g_pCanObject = &link;
    g_DataEngine.data_tempCtrl = 0;

    QStringList dialogSaw;
    // Replaces the real dialog and notes the state at the moment it opens. The default of -1
    // stands for a key that isn't stored yet, which a default of 0 would hide.
    FunctionWidget::setTargetTemperatureDialog([&] {
        dialogSaw << QStringLiteral("flag %1, key %2")
                         .arg(g_DataEngine.data_tempCtrl)
                         .arg(QSettings().value(QLatin1String(settingskeys::kInitTempCtrl), -1).toInt());
    });
    FunctionWidget page;
    QSignalSpy topBar(&page, &FunctionWidget::showTemperature);
    auto *control = page.findChild<KtPushButton *>(QStringLiteral("pushButton_temCtrl"));

    // Filters the board's log down to the temperature commands and returns their first words in
    // order of arrival. The check for empty words comes before first(), which must not be called
    // on an empty list.
    auto temperatureCommands = [&sim] {
        QVector<int32_t> states;
        for (const SimCommand &command : sim.receivedCommands()) {
            if (command.board == 0 && command.cmd == boardcmd::CMD_TEM_CTRL && command.id == 0 &&
                !command.words.isEmpty())
                states << command.words.first();
        }
        return states;
    };

    control->click();
    // "flag 1, key -1" means that the flag is already on when the dialog opens, while the key is
    // written only afterwards.
    QCOMPARE(dialogSaw, QStringList{QStringLiteral("flag 1, key -1")});
    QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitTempCtrl)).toInt(), 1);
    QCOMPARE(control->styleSheet(), QString::fromUtf8(FunctionWidget::kTempOnImage));
    // The command crosses the socket and the simulator, so it may arrive after click() has
    // returned; the comparison is repeated until it holds or times out.
    QTRY_COMPARE(temperatureCommands(), QVector<int32_t>({1}));
    QCOMPARE(topBar.count(), 1);
    QCOMPARE(topBar.at(0).at(0).toBool(), true);

    control->click();
    // Still one entry: switching off asks for no target.
    QCOMPARE(dialogSaw.size(), 1);
    QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitTempCtrl)).toInt(), 0);
    QCOMPARE(control->styleSheet(), QString::fromUtf8(FunctionWidget::kTempOffImage));
    // The log keeps growing, so the second click adds 0 behind the earlier 1.
    QTRY_COMPARE(temperatureCommands(), QVector<int32_t>({1, 0}));
    QCOMPARE(topBar.at(1).at(0).toBool(), false);

    // The link and the list captured by the dialog callback are locals. The global pointer and the
    // static callback are both emptied before these go out of scope.
    g_pCanObject = nullptr;
    FunctionWidget::setTargetTemperatureDialog({});
}

void FunctionWidgetTest::openingThePageScrollsToTheTop()
{
    FunctionWidget page;
    page.show();
    QScrollBar *bar = page.scrollArea()->verticalScrollBar();
    // Without a range to scroll, the value would be 0 from the start and the final comparison
    // would prove nothing.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    page.onShowWidget();
    QCOMPARE(bar->value(), 0);
}

READER_TEST_MAIN(FunctionWidgetTest)
#include "tst_functionwidget.moc"
