/*
 * Sets the global engine fields that the About page and dialog draw on, then compares label texts,
 * engine values and stored settings. Before each test init() puts the shared state back to a known
 * device identity, board version and empty product texts, so one test's texts don't leak into the
 * next. Product texts travel as host words: packText() builds them, and they go either straight
 * into onRecvProductInfo() or through a serial link on a pseudo-terminal. Both routes end in a
 * label and a settings key, which is where the tests look.
 */
#include "basesettings/about.h"
#include "basesettings/aboutdialog.h"
#include "boardlink/iinp.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "core/textcodec.h"
#include "core/version.h"
#include "hostlink/comobject.h"
#include "keyboards/frminput.h"
#include "platform/serialportmap.h"
#include "widgets/ktpushbutton.h"

#include "hostframes.h"
#include "ptypeer.h"
#include "widgettest.h"

#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTextCodec>

#include <cstring>
#include <memory>
#include <optional>

// The About page and dialog: version, serial-number and address texts, and the host's product information.
class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void versionTexts_data();
    void versionTexts();
    void serialNumberFallsBackToDeviceIdentity();
    void shownPageListsAddressesAndSerialEditByLevel();
    void serialNumberIsTypedOnKeyboardPrompt();
    void productInfoIsStoredByType_data();
    void productInfoIsStoredByType();
    void productInfoKeepsAtMost49Bytes();
    void productInfoFromTheHostLinkReachesEachPage();

private:
    // Lays a text out as the word array that onRecvProductInfo() takes. The buffer starts zeroed,
    // so a short text is followed by zero bytes; a text longer than kProductInfoBytes loses its
    // tail, and one that fills the buffer has no terminator.
    static HostWords packText(const QByteArray &text)
    {
        char bytes[About::kProductInfoBytes] = {};
        std::memcpy(bytes, text.constData(), size_t(qMin(text.size(), About::kProductInfoBytes)));
        HostWords words(About::kProductInfoWords, 0);
        IINP::GetIINPLongFromStructData(words.data(), bytes, About::kProductInfoBytes);
        return words;
    }
};

void AboutTest::initTestCase()
{
    // Fixes the locale codec so that local 8-bit conversions give the same bytes on each machine,
    // whatever its environment says.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void AboutTest::init()
{
    // Settings outlive a test function, and several tests read a key back, so a key left by an
    // earlier test could make them pass wrongly.
    QSettings().clear();
    CDataEngine &e = g_DataEngine;
    // strcpy checks no bounds: a longer sample text must still fit the engine's field with its
    // terminating zero.
    std::strcpy(e.data_deviceIdText, "0123456789ABCDEF");
    std::strcpy(e.data_boardVersionText, "A_B_C");
    e.data_snCode.clear();
    e.data_model.clear();
    e.data_hosName.clear();
    e.g_accessLevel = 0;
}

// The page shows the part before the first underscore, the dialog the first two parts. "A_B_C"
// thus ends in "_W A" on the page and " A_B" in the dialog, while a text without underscore
// appears whole in both.
void AboutTest::versionTexts_data()
{
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("dialog");
    const QString version = QLatin1String(kProgramVersion);
    QTest::newRow("three parts") << QByteArray("A_B_C") << version + "_W A" << version + " A_B";
    QTest::newRow("no underscore") << QByteArray("BOARD2") << version + "_W BOARD2" << version + " BOARD2";
}

void AboutTest::versionTexts()
{
    QFETCH(QByteArray, board);
    QFETCH(QString, page);
    QFETCH(QString, dialog);
    // Must precede the construction of About, because its version label is compared without a call
    // of onShowWidget(). The dialog fills its labels in initWidget() instead.
    std::strcpy(g_DataEngine.data_boardVersionText, board.constData());
    About about;
    QCOMPARE(about.label("label_softwareVersion")->text(), page);
    AboutDialog box;
    box.initWidget();
    QCOMPARE(box.versionLabel()->text(), dialog);
    QCOMPARE(box.snLabel()->text(), QStringLiteral("0123456789ABCDEF"));
}

void AboutTest::serialNumberFallsBackToDeviceIdentity()
{
    About about;
    QCOMPARE(about.label("label_SNCode")->text(), QStringLiteral("0123456789ABCDEF"));
    g_DataEngine.data_snCode = QStringLiteral("SN-1");
    // Changing the engine field alone is not what is tested: the page reads the number again when
    // it is shown, and the stored number then wins over the identity.
    about.onShowWidget();
    QCOMPARE(about.label("label_SNCode")->text(), QStringLiteral("SN-1"));
    AboutDialog box;
    box.initWidget();
    QCOMPARE(box.snLabel()->text(), QStringLiteral("0123456789ABCDEF")); // the dialog always shows the identity
}

void AboutTest::shownPageListsAddressesAndSerialEditByLevel()
{
    g_DataEngine.data_macAddress = QStringLiteral("00:11:22:33:44:55");
    g_DataEngine.data_macAddress2 = QStringLiteral("66:77:88:99:AA:BB");
    About about;
    // The page itself is never shown here, so isVisible() would be false for each child.
    // isHidden() tells whether the label was hidden explicitly.
    QVERIFY(about.label("label_model")->isHidden());
    about.onShowWidget();
    QCOMPARE(about.label("label_model")->text(), QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(about.label("label_SIM")->text(), QStringLiteral("66:77:88:99:AA:BB"));
    QVERIFY(!about.label("label_SIM")->isHidden());
    QVERIFY(about.serialEditButton()->isHidden());
    // The same page object is shown at level 1 and again at level 0, so the button's visibility
    // has to be worked out anew on each onShowWidget(), in both directions.
    g_DataEngine.g_accessLevel = 1;
    about.onShowWidget();
    QVERIFY(!about.serialEditButton()->isHidden());
    g_DataEngine.g_accessLevel = 0;
    about.onShowWidget();
    QVERIFY(about.serialEditButton()->isHidden());
}

void AboutTest::serialNumberIsTypedOnKeyboardPrompt()
{
    g_DataEngine.data_snCode = QStringLiteral("SN-1");
    About about;
    QList<keyboards::KeyboardRequest> prompts;
    // The hook captures this by reference, so the reset between the two clicks turns the second
    // prompt into a cancelled one (no value).
    std::optional<QString> answer = QStringLiteral("SN-42");
    frmInput::setAnswerHook([&](const keyboards::KeyboardRequest &request) {
        prompts << request;
        return answer;
    });
    about.serialEditButton()->click();
    answer.reset();
    about.serialEditButton()->click();
    // The hook refers to local variables and would outlive them. It is removed before the first
    // comparison because a failing QCOMPARE returns from the function at once.
    frmInput::setAnswerHook(nullptr);

    QCOMPARE(prompts.size(), 2);
    QCOMPARE(prompts[0].placeholder, QStringLiteral("Input the serial number"));
    QCOMPARE(prompts[0].selectedText, QStringLiteral("SN-1"));
    // The second prompt offering SN-42 shows that the first answer was taken over; the comparisons
    // after it show that the cancelled prompt changed nothing.
    QCOMPARE(prompts[1].selectedText, QStringLiteral("SN-42"));
    QCOMPARE(g_DataEngine.data_snCode.get(), QStringLiteral("SN-42"));
    QCOMPARE(QSettings().value(settingskeys::kInitSnCode).toString(), QStringLiteral("SN-42"));
    QCOMPARE(about.label("label_SNCode")->text(), QStringLiteral("SN-42"));
}

// The type number picks both the settings key and the label: 0, 1 and 2 are the types with a
// destination.
void AboutTest::productInfoIsStoredByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::newRow("model") << 0 << settingskeys::kInitModel << "label_model";
    QTest::newRow("serial") << 1 << settingskeys::kInitSnCode << "label_SNCode";
    QTest::newRow("site") << 2 << settingskeys::kInitHosName << "label_hosName";
}

void AboutTest::productInfoIsStoredByType()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QString, label);
    About about;
    // The host's text is GBK, where these three characters take 2 + 2 + 1 = 5 bytes. The locale
    // codec is UTF-8, so decoding by locale would not give the text back.
    about.onRecvProductInfo(packText(QTextCodec::codecForName("GBK")->fromUnicode(QStringLiteral("站点7"))), type);
    QCOMPARE(QSettings().value(key).toString(), QStringLiteral("站点7"));
    QCOMPARE(about.label(label.toLatin1().constData())->text(), QStringLiteral("站点7"));
    // Type 3 has no destination. The key of the current row must keep its text, so an unknown type
    // must not fall through to a known one.
    about.onRecvProductInfo(packText("other"), 3);
    QCOMPARE(QSettings().value(key).toString(), QStringLiteral("站点7"));
}

void AboutTest::productInfoKeepsAtMost49Bytes()
{
    About about;
    about.onRecvProductInfo(packText(QByteArray(60, 'S')), 1);
    QCOMPARE(g_DataEngine.data_snCode.get(), QString(49, QLatin1Char('S')));
    about.onRecvProductInfo(HostWords(2, 0), 1); // too short: ignored
    QCOMPARE(g_DataEngine.data_snCode.get(), QString(49, QLatin1Char('S')));
}

// The host program's product text (command 71, type in the frame id) over a real host link on a pty: every
// page that exists stores it.
void AboutTest::productInfoFromTheHostLinkReachesEachPage()
{
    // Stands in for the host program: what it sends arrives at the port that the link opens below.
    readertest::PtyPeer host;
    QVERIFY(host.isValid());
    // Has to be set before initCom(), which opens the port; the link then uses the
    // pseudo-terminal.
    platform::setSerialPortOverride(ComObject::kHostPort, host.slavePath());
    auto link = std::make_unique<ComObject>();
    link->setTransport(ComObject::Transport::Serial);
    QVERIFY(link->initCom());
    // The pages take no link argument, so this global is the one connection the test gives them,
    // and it is set before they are built.
    g_pComObject = link.get();
    About first;
    About second;

    QVERIFY(host.send(readertest::hostFrame(ComObject::kHostProductText, 2, packText("Site 9"))));
    // The comma expression runs onTimer() before each poll, since the test starts no timer of its
    // own to drive the link. The extra parentheses keep the comma from splitting the macro's
    // arguments.
    QTRY_VERIFY_WITH_TIMEOUT((link->onTimer(), first.label("label_hosName")->text() == QStringLiteral("Site 9")),
                             10000);
    QCOMPARE(second.label("label_hosName")->text(), QStringLiteral("Site 9"));
    QCOMPARE(QSettings().value(settingskeys::kInitHosName).toString(), QStringLiteral("Site 9"));

    // Both pages live until the function ends, longer than the link, so the global is emptied
    // before the link is destroyed and never points at a dead object.
    g_pComObject = nullptr;
    link.reset();
    platform::clearSerialPortOverrides();
}

READER_TEST_MAIN(AboutTest)
#include "tst_about.moc"
