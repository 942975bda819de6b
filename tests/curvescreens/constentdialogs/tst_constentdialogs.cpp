/*
 * Checks two dialogs that edit the test board's calibration block: one form for the whole block
 * and one for the gains per strip. A dialog requests the block when it opens; the link puts the
 * reply parts into g_DataEngine.data_ConstentParams, after which the fields fill and the Set
 * button is enabled. Tests therefore wait for Set before they touch a field, since a later fill
 * would overwrite it. Set checks the fields and sends the block as a command of 40 words, which
 * the tests read back from the simulated board's log. That log grows over the whole run, so each
 * test counts from the position noted in init().
 */
#include "../../engineering/formtexts.h"
#include "flowfixture.h"
#include "modalwatcher.h"
#include "screengrab.h"

#include "boardlink/canobject.h"
#include "boardlink/iinp.h"
#include "core/constentfields.h"
#include "core/globals.h"
#include "core/littleendian.h"
#include "curvescreens/constentcali.h"
#include "curvescreens/constentcaliusrdlg.h"
#include "engineering/debugerwidget.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <memory>

using readertest::FlowFixture;

namespace {

constexpr int kWaitMs = 20000;
constexpr int kTestBoard = CanObject::kTestBoard;
// First line of the refusal message; a line break and the caption of the bad field follow it.
const QString kInputWrong = QStringLiteral("输入有误,请检查!");
// Bits 16 to 23 hold the marker 0x5A, the low 16 bits the divisor in tenths: 0x04B0 is 1200, so
// 120.0.
constexpr uint32_t kDivisor120 = 0x5A04B0; // 120.0 with the marker
constexpr uint32_t kDivisor10 = 0x5A0064;  // 10.0

// Part 0 as the board sends it: the first fluorescence gain 1.5, frequency code 30 (not in the list),
// phase lag 4, sampling frequency 100, 700 points, DA0 90, DA1 45, maker 0, bar-code frequency 100.
QVector<int32_t> headerWords()
{
    uint8_t header[kConstentReplyCopySize] = {};
    writeF32le(header, 0, 1.5f);
    const uint8_t bytes[] = {30, 4, 100, 1, 90, 45, 0, 100};
    // The float takes bytes 0 to 3 and byte 4 stays 0, so these eight values fill bytes 5 to 12.
    std::copy(std::begin(bytes), std::end(bytes), header + 5);
    QVector<int32_t> words(IINP::packedWordCount(kConstentReplyCopySize));
    IINP::GetIINPLongFromStructData(words.data(), reinterpret_cast<const char *>(header), kConstentReplyCopySize);
    return words;
}

// Part 1: gains k/1000 + ..., outer limit switch, the board moves, bar-code source bits 3, marked divisors.
QVector<int32_t> partOneWords()
{
    // Gains travel as thousandths, so 1000 is a gain of 1 and 1100 one of 1.1. Gains not set below
    // read as 1.
    QVector<int32_t> words(27, 1000);
    words[0] = 1100; // fluorescence consistency 1
    words[1] = 1200; // gold consistency 1
    words[2] = 115;  // gold DA0
    words[3] = 1300; // gold gain 1
    words[4] = 5000; // motor travel
    words[5] = 120;  // delays
    words[6] = 130;
    words[7] = 140;
    // The low byte, 3, shows up in comboBox_channelType and the high byte, 1, in
    // comboBox_channelType_2.
    words[8] = 0x0103; // light source 1 type 1, light source 2 type 3
    words[9] = 700;    // scan window
    // Decimal 13. The calibration form sends it back as 0x5A000D, the signal-gain dialog without
    // the marker.
    words[10] = 0b1101;
    words[11] = int32_t(kDivisor120);
    words[12] = int32_t(kDivisor10);
    words[13] = 300;
    words[14] = 1400; // gold gain 5
    return words;
}

// Part 2, agreeing with parts 0 and 1: gold, gold consistency, fluorescence, fluorescence consistency, twelve
// each. It alone carries the marked board's gold gains 2..4 and strips 6..12.
QVector<int32_t> partTwoWords()
{
    // Four groups of twelve: strip s of group g, counted from 0, is word 12 * g + s - 1. Strip 9
    // of the gold gains is word 8, and strip 12 of the last group is word 36 + 11 = 47.
    QVector<int32_t> words(48, 1000);
    words[0] = 1300;
    words[1] = 1600; // gold gains 2..4
    words[2] = 1700;
    words[3] = 1800;
    words[4] = 1400;
    words[8] = 2500; // gold gain of strip 9
    words[12] = 1200;
    words[24] = 1500;
    words[36] = 1100;
    words[47] = 750; // fluorescence consistency of strip 12
    return words;
}

} // namespace

// The constant-calibration and signal-gain dialogs against the simulated board behind the process's board
// link, and their buttons on the engineering menu of the main window.
class ConstentDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    void calibrationOpensAndFills();
    void calibrationWritesTheBlock();
    void calibrationRefusesBadFields_data();
    void calibrationRefusesBadFields();
    void presetChangesTheFormOnly();
    void unmarkedDivisorsShowZero();
    void hostRequestLeavesTheDialog();
    void signalGainCombination_data();
    void signalGainCombination();
    void signalGainWritesAllStrips();
    void signalGainRefusesBadField();
    void engineeringMenuOpensDialogs_data();
    void engineeringMenuOpensDialogs();
    void grabs_data();
    void grabs();

private:
    QVector<SimCommand> sent(int cmd, int id) const;
    // Requests for consistency reply parts 0 and 1 (part 0) or for part 2.
    int requests(int part) const;
    // Finds a button by its object name; the result is null if the dialog has none of that name.
    static KtPushButton *button(const QWidget &dialog, const char *name)
    {
        return dialog.findChild<KtPushButton *>(QLatin1String(name));
    }

    std::unique_ptr<FlowFixture> m_flow;
    // Length of the board's command log when the current test began; sent() skips that many
    // entries.
    int m_commandsBefore = 0;
};

// Loads the three reply parts into the simulated board before a test opens a dialog, because the
// dialogs send their request while they are being built.
void ConstentDialogsTest::init()
{
    m_flow->begin();
    m_flow->board().clearFaults();
    m_flow->board().setParameterBlock(kTestBoard, boardcmd::CMD_GET_CONSISTANCE_PARAMS, 0, headerWords());
    m_flow->board().setParameterBlock(kTestBoard, boardcmd::CMD_GET_CONSISTANCE_PARAMS, 1, partOneWords());
    m_flow->board().setParameterBlock(kTestBoard, boardcmd::CMD_GET_CONSISTANCE_PARAMS, 2, partTwoWords());
    // With the block zeroed, values found in it later must come from this test's own replies or
    // input.
    std::fill(std::begin(g_DataEngine.data_ConstentParams), std::end(g_DataEngine.data_ConstentParams), uint8_t(0));
    g_DataEngine.data_PCCMD = 0;
    // The level at which the signal-gain dialog enables its consistency fields;
    // signalGainCombination() sets other levels itself.
    g_DataEngine.g_accessLevel = 2;
    // Taken last, so commands logged during the set-up do not count as the test's own.
    m_commandsBefore = m_flow->board().receivedCommands().size();
}

void ConstentDialogsTest::cleanup()
{
    g_DataEngine.g_accessLevel = 0;
    g_DataEngine.data_PCCMD = 0;
    // signalGainCombination() sets this byte, and the signal-gain dialog takes its strip
    // combination from it. Left in place, it would change the dialogs of later tests.
    g_DataEngine.data_MotorParamsEx[0] = 0;
    m_flow->end();
}

// The test board's commands with this number and id since init(), oldest first. Commands reach the
// board with a delay, so an empty result proves something only after a later request has been seen
// there.
QVector<SimCommand> ConstentDialogsTest::sent(int cmd, int id) const
{
    QVector<SimCommand> found;
    for (const SimCommand &command : m_flow->board().receivedCommands().mid(m_commandsBefore)) {
        if (command.board == kTestBoard && command.cmd == cmd && command.id == id)
            found << command;
    }
    return found;
}

int ConstentDialogsTest::requests(int part) const
{
    // The request id is not the part number: id 0 brings parts 0 and 1 together, id 1 brings part
    // 2.
    return sent(boardcmd::CMD_GET_CONSISTANCE_PARAMS, part == 2 ? 1 : 0).size();
}

void ConstentDialogsTest::calibrationOpensAndFills()
{
    ConstentCali dialog(g_pCanObject);
    QVERIFY(!button(dialog, "pushButton_3")->isEnabled()); // the reply comes through the event loop
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_3")->isEnabled(), kWaitMs);
    // The marked part 1 leaves gold gains 2..4 to part 2, which the link asks for before the form fills.
    QCOMPARE(sent(boardcmd::CMD_GET_CONSISTANCE_PARAMS, 0)[0].words, QVector<int32_t>{0});
    // Exact counts: opening the dialog sends one request of each kind and repeats neither.
    QCOMPARE(requests(0), 1);
    QCOMPARE(requests(2), 1);

    QCOMPARE(dialog.findChild<QComboBox *>("comboBox")->currentIndex(), -1); // code 30 is not in the list
    // The phase lag 4 from part 0 is used directly as the list index.
    QCOMPARE(dialog.findChild<QComboBox *>("comboBox_2")->currentIndex(), 4);
    QCOMPARE(dialog.findChild<QComboBox *>("comboBox_3")->currentIndex(), 1);
    QCOMPARE(dialog.findChild<QComboBox *>("comboBox_4")->currentIndex(), 1);
    QCOMPARE(dialog.findChild<QComboBox *>("comboBox_channelType")->currentIndex(), 3);
    QCOMPARE(dialog.findChild<QComboBox *>("comboBox_channelType_2")->currentIndex(), 1);
    // Gains drop trailing zeros, so 1000 thousandths show as 1 and 1300 as 1.3, while divisors
    // keep one decimal, as in 120.0. Gold gains 2 and 4 show the values of part 2, 1.6 and 1.8.
    const QVector<QPair<QString, QString>> texts{{"lineEdit_fluGain1", "1.5"},
                                                 {"lineEdit_fluGain2", "1"},
                                                 {"lineEdit_goldGain1", "1.3"},
                                                 {"lineEdit_goldGain2", "1.6"},
                                                 {"lineEdit_goldGain4", "1.8"},
                                                 {"lineEdit_goldGain5", "1.4"},
                                                 {"lineEdit_fluConsisGain1", "1.1"},
                                                 {"lineEdit_goldConsisGain1", "1.2"},
                                                 {"lineEdit_goldDA0", "115"},
                                                 {"lineEdit_fluDA0", "90"},
                                                 {"lineEdit_DA1", "45"},
                                                 {"lineEdit_codeFrequency", "100"},
                                                 {"lineEdit_motorStep", "5000"},
                                                 {"lineEdit_predelay1", "120"},
                                                 {"lineEdit_predelay3", "140"},
                                                 {"lineEdit_scanstep", "700"},
                                                 {"lineEdit_fristCTDivisor", "120.0"},
                                                 {"lineEdit_secondDivisor", "10.0"},
                                                 {"lineEdit_codedelay_2led", "300"}};
    for (const auto &text : texts)
        QCOMPARE(dialog.findChild<KtLineEdit *>(text.first)->text(), text.second);
    QVERIFY(dialog.findChild<QRadioButton *>("radioButton_2")->isChecked());
    QVERIFY(dialog.findChild<QRadioButton *>("radioButton_3")->isChecked());
    for (const char *name : {"radioButton_5", "radioButton_6", "radioButton_7"})
        QVERIFY(!dialog.findChild<QRadioButton *>(name)->isChecked());
}

void ConstentDialogsTest::calibrationWritesTheBlock()
{
    ConstentCali dialog(g_pCanObject);
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_3")->isEnabled(), kWaitMs);
    // Has more decimals than the command can carry: it goes out as 1234 thousandths, while the
    // shared block keeps 1.2345.
    dialog.findChild<KtLineEdit *>("lineEdit_goldGain2")->setText("1.2345");
    // An empty divisor is not refused. It goes out as 0x5A000A, the marker with 10 tenths, which
    // is 1.0.
    dialog.findChild<KtLineEdit *>("lineEdit_fristCTDivisor")->setText("");
    // Close to the upper end: 6000.0 is 60000 tenths, and the 16 bits below the marker hold up to
    // 65535.
    dialog.findChild<KtLineEdit *>("lineEdit_secondDivisor")->setText("6000");
    button(dialog, "pushButton_3")->click();
    // The click returns before the board has the command, so the test waits until it appears in
    // the log.
    QTRY_COMPARE_WITH_TIMEOUT(sent(boardcmd::CMD_SET_CONSISTANCE_PARAMS, 0).size(), 1, kWaitMs);

    const QVector<int32_t> words = sent(boardcmd::CMD_SET_CONSISTANCE_PARAMS, 0)[0].words;
    QCOMPARE(words.size(), 40);
    // Word 1 is still 30 although the frequency list shows no selection for that code: a value the
    // form cannot show goes back unchanged. Words 8, 10, 12 and 13 are the first strip's gains in
    // thousandths, for instance 1500 for 1.5.
    QCOMPARE(words.mid(0, 14), (QVector<int32_t>{0, 30, 4, 100, 1, 0, 90, 45, 1500, 100, 1100, 115, 1300, 1200}));
    // Five plain values, then the option bits: 0b1101 is 0x0D, sent with the marker 0x5A above it.
    QCOMPARE(words.mid(14, 7), (QVector<int32_t>{5000, 120, 130, 140, 0x0103, 700, 0x5A000D}));
    QCOMPARE(words[21], 1234);                                  // gold gain 2
    QCOMPARE(words.mid(22, 2), (QVector<int32_t>{1700, 1800})); // gold gains 3 and 4 as part 2 brought them
    QCOMPARE(words[24], 1400);                                  // gold gain 5
    // Words 37 to 39, the end of the command: the two marked divisors and the delay of 300.
    QCOMPARE(words.mid(37), (QVector<int32_t>{0x5A000A, 0x5A0000 | 60000, 300}));
    const ConstentFields block(g_DataEngine.data_ConstentParams);
    QCOMPARE(block.goldGain(1), 1.2345f); // the block holds what was typed until the next reply
    QVERIFY(m_flow->boxes.isEmpty());
}

// Each row spoils one field; the caption is the second line of the message and tells the operator
// which field to correct.
void ConstentDialogsTest::calibrationRefusesBadFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("gain not a number") << "lineEdit_goldGain2"
                                       << "abc"
                                       << "金标 增益 2";
    // A proper number, but the field is stored in one byte, which ends at 255.
    QTest::newRow("byte beyond 255") << "lineEdit_goldDA0"
                                     << "300"
                                     << "金标 DA0";
    // 40000 would fit an unsigned 16-bit value, which ends at 65535, but not a signed one, which
    // ends at 32767.
    QTest::newRow("delay beyond 16 bits") << "lineEdit_predelay2"
                                          << "40000"
                                          << "扫试剂延时";
    QTest::newRow("divisor not a number") << "lineEdit_secondDivisor"
                                          << "x1"
                                          << "荧光 CT除数";
}

void ConstentDialogsTest::calibrationRefusesBadFields()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    ConstentCali dialog(g_pCanObject);
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_3")->isEnabled(), kWaitMs);
    // A copy of the whole block, since a refusal must leave the other fields' values alone too,
    // not just the bad one.
    uint8_t before[kConstentParamsSize];
    std::copy(std::begin(g_DataEngine.data_ConstentParams), std::end(g_DataEngine.data_ConstentParams), before);
    dialog.findChild<KtLineEdit *>(name)->setText(text);
    button(dialog, "pushButton_3")->click();
    QCOMPARE(m_flow->boxes, QStringList{kInputWrong + QLatin1Char('\n') + caption});
    QVERIFY(std::equal(std::begin(before), std::end(before), std::begin(g_DataEngine.data_ConstentParams)));
    // A request afterwards is answered, so the link is idle: nothing was written before it.
    button(dialog, "pushButton_4")->click();
    // Two requests: the one sent on opening and the one from the button above.
    QTRY_COMPARE_WITH_TIMEOUT(requests(0), 2, kWaitMs);
    QVERIFY(sent(boardcmd::CMD_SET_CONSISTANCE_PARAMS, 0).isEmpty());
}

void ConstentDialogsTest::presetChangesTheFormOnly()
{
    ConstentCali dialog(g_pCanObject);
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_3")->isEnabled(), kWaitMs);
    // Loads a preset into the form: gold gain 1 goes from 1.3 to 1, while the first divisor keeps
    // the board's 120.0.
    button(dialog, "pushButton_2")->click();
    QCOMPARE(dialog.findChild<QComboBox *>("comboBox")->currentText(), QStringLiteral("2KHz"));
    QCOMPARE(dialog.findChild<QComboBox *>("comboBox_2")->currentIndex(), 1);
    QCOMPARE(dialog.findChild<KtLineEdit *>("lineEdit_goldGain1")->text(), QStringLiteral("1"));
    QCOMPARE(dialog.findChild<KtLineEdit *>("lineEdit_fristCTDivisor")->text(), QStringLiteral("120.0"));
    // The other preset replaces the first one's choices: the phase lag index goes from 1 to 10.
    button(dialog, "pushButton")->click();
    QCOMPARE(dialog.findChild<QComboBox *>("comboBox")->currentText(), QStringLiteral("500Hz"));
    QCOMPARE(dialog.findChild<QComboBox *>("comboBox_2")->currentIndex(), 10);
    // The form shows the preset while the shared block keeps the board's 1.3. QCOMPARE allows
    // floats a tiny difference, so a gain made from thousandths need not match to the last bit.
    QCOMPARE(ConstentFields(g_DataEngine.data_ConstentParams).goldGain(0), 1.3f);
    // This later request reaching the board shows that a write caused by the presets would be in
    // the log by now.
    button(dialog, "pushButton_4")->click();
    QTRY_COMPARE_WITH_TIMEOUT(requests(0), 2, kWaitMs);
    QVERIFY(sent(boardcmd::CMD_SET_CONSISTANCE_PARAMS, 0).isEmpty());
}

void ConstentDialogsTest::unmarkedDivisorsShowZero()
{
    QVector<int32_t> words = partOneWords();
    // No marker in the upper bits. The second divisor keeps its marker and still shows 0.0, so the
    // first word decides for both.
    words[11] = 1000;
    m_flow->board().setParameterBlock(kTestBoard, boardcmd::CMD_GET_CONSISTANCE_PARAMS, 1, words);
    ConstentCali dialog(g_pCanObject);
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_3")->isEnabled(), kWaitMs);
    QCOMPARE(dialog.findChild<KtLineEdit *>("lineEdit_fristCTDivisor")->text(), QStringLiteral("0.0"));
    QCOMPARE(dialog.findChild<KtLineEdit *>("lineEdit_secondDivisor")->text(), QStringLiteral("0.0"));
    // 1 comes from part 1; the 1.6 that part 2 holds would show here if it had been requested
    // after all.
    QCOMPARE(dialog.findChild<KtLineEdit *>("lineEdit_goldGain2")->text(), QStringLiteral("1"));
    QCOMPARE(requests(2), 0); // an unmarked part 1 carries the gold gains itself
}

void ConstentDialogsTest::hostRequestLeavesTheDialog()
{
    // Marks a request of the host as pending, so the next reply belongs to the host and must not
    // fill a dialog.
    g_DataEngine.data_PCCMD = 1;
    // Both dialogs send a request while being built. The first reply uses up the host's flag; the
    // second one fills both dialogs, whichever of them asked for it.
    ConstentCali dialog(g_pCanObject);
    ConstentCaliUsrDlg gains(g_pCanObject);
    QTRY_COMPARE_WITH_TIMEOUT(int(g_DataEngine.data_PCCMD), 0, kWaitMs); // the first part 1 went to the host
    // The second request's reply reaches the dialogs; the first left them as they were.
    QTRY_VERIFY_WITH_TIMEOUT(button(gains, "pushButton_set")->isEnabled(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_3")->isEnabled(), kWaitMs);
    QCOMPARE(requests(0), 2);
    QCOMPARE(requests(2), 1); // asked for the dialogs only

    g_DataEngine.data_PCCMD = 1;
    // A probe value: a refill from the reply would put 1.3 back in its place.
    dialog.findChild<KtLineEdit *>("lineEdit_goldGain1")->setText("7");
    button(dialog, "pushButton_4")->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(g_DataEngine.data_PCCMD), 0, kWaitMs);
    // The flag is cleared in the link's parser thread before it posts; once the board took a later request,
    // a wrongly posted refill would be queued.
    readertest::settleSimulatedBoard(m_flow->board());
    QCoreApplication::processEvents();
    QCOMPARE(dialog.findChild<KtLineEdit *>("lineEdit_goldGain1")->text(), QStringLiteral("7"));
}

// The row names give the strip counts: 5 + 4 = 9 and 2 * 5 + 2 = 12. The rows also run through the
// access levels 2, 1 and 0.
void ConstentDialogsTest::signalGainCombination_data()
{
    QTest::addColumn<int>("configByte");
    QTest::addColumn<int>("combination");
    QTest::addColumn<int>("strips");
    QTest::addColumn<int>("accessLevel");
    // A byte of 9 is not taken as a combination; the dialog falls back to 0, which uses 6 strips.
    QTest::newRow("9 counts as 0") << 9 << 0 << 6 << 2;
    QTest::newRow("1 five-strip + 4 single") << 4 << 4 << 9 << 1;
    QTest::newRow("2 five-strip + 2 single") << 7 << 7 << 12 << 0;
}

void ConstentDialogsTest::signalGainCombination()
{
    QFETCH(int, configByte);
    QFETCH(int, combination);
    QFETCH(int, strips);
    QFETCH(int, accessLevel);
    // The byte and the access level must be set before the dialog is built, because the checks
    // below find both already applied, before a reply has come.
    g_DataEngine.data_MotorParamsEx[0] = uint8_t(configByte);
    g_DataEngine.g_accessLevel = accessLevel;
    ConstentCaliUsrDlg dialog(g_pCanObject);
    QCOMPARE(dialog.comboIndex(), combination);
    QCOMPARE(dialog.stripsUsed(), strips);
    QVERIFY(!button(dialog, "pushButton_set")->isEnabled());
    // Looks at all 48 gain fields. Strips 1 to 5 are shown in each combination, and the rest are
    // hidden but must exist.
    for (const char *kind : {"fluGain", "goldGain", "fluConsisGain", "goldConsisGain"}) {
        for (int s = 1; s <= 12; ++s) {
            auto *edit = dialog.findChild<KtLineEdit *>(QStringLiteral("lineEdit_%1%2").arg(kind).arg(s));
            QVERIFY(edit);
            // isHidden() tells whether the field itself was hidden. isVisible() would be false for
            // each field here, because the dialog is never shown.
            QCOMPARE(edit->isHidden(), s > 5);
            // Plain gains can be edited at each of the tested levels, consistency gains at level 2
            // alone.
            QCOMPARE(edit->isEnabled(), accessLevel == 2 || !QByteArray(kind).contains("Consis"));
        }
    }
    QVERIFY(dialog.findChild<QWidget *>("widget")->isHidden());
    QVERIFY(dialog.findChild<QComboBox *>("comboBox")->isHidden());
    // Apart from checking that Set becomes available, this uses up the reply, which might
    // otherwise arrive during the next test.
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_set")->isEnabled(), kWaitMs);
}

void ConstentDialogsTest::signalGainWritesAllStrips()
{
    // Made while the block is still all zeros. The checks further down read 2.5 and 0.75 through
    // it, so it looks into the shared bytes and holds no copy of them.
    const ConstentFields block(g_DataEngine.data_ConstentParams);
    ConstentCaliUsrDlg dialog(g_pCanObject);
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_set")->isEnabled(), kWaitMs);
    QCOMPARE(dialog.findChild<KtLineEdit *>("lineEdit_goldGain1")->text(), QStringLiteral("1.3"));
    QCOMPARE(dialog.findChild<KtLineEdit *>("lineEdit_fluGain1")->text(), QStringLiteral("1.5"));
    QCOMPARE(dialog.findChild<KtLineEdit *>("lineEdit_goldGain9")->text(), QStringLiteral("2.5")); // from part 2

    dialog.findChild<KtLineEdit *>("lineEdit_goldGain1")->setText("1.25");
    dialog.findChild<KtLineEdit *>("lineEdit_fluConsisGain5")->setText("0.5");
    button(dialog, "pushButton_set")->click();
    // An accepted write disables Set at once. It becomes available again after a fresh read, which
    // the end of this test goes through.
    QVERIFY(!button(dialog, "pushButton_set")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(sent(boardcmd::CMD_SET_CONSISTANCE_PARAMS, 0).size(), 1, kWaitMs);
    const QVector<int32_t> words = sent(boardcmd::CMD_SET_CONSISTANCE_PARAMS, 0)[0].words;
    QCOMPARE(words.size(), 40);
    // 1.25 as thousandths, in the same place as gold gain 1 in the calibration form's command.
    QCOMPARE(words[12], 1250);
    QCOMPARE(words[36], 500);
    QCOMPARE(words[20], 0b1101); // the rest of the block as the board sent it
    // Indexes count from 0: these are strips 9 and 12. Their fields are hidden, yet the write must
    // leave in the block what part 2 brought.
    QCOMPARE(block.goldGain(8), 2.5f);
    QCOMPARE(block.fluConsisGain(11), 0.75f);
    // Gives a reply the time to arrive, so the check below means that none came and not that it
    // was too early.
    readertest::settleSimulatedBoard(m_flow->board());
    QCoreApplication::processEvents();
    QVERIFY(!button(dialog, "pushButton_set")->isEnabled()); // a write has no answer

    button(dialog, "pushButton_get")->click();
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_set")->isEnabled(), kWaitMs);
}

void ConstentDialogsTest::signalGainRefusesBadField()
{
    ConstentCaliUsrDlg dialog(g_pCanObject);
    QTRY_VERIFY_WITH_TIMEOUT(button(dialog, "pushButton_set")->isEnabled(), kWaitMs);
    dialog.findChild<KtLineEdit *>("lineEdit_goldConsisGain3")->setText("abc");
    button(dialog, "pushButton_set")->click();
    QCOMPARE(m_flow->boxes, QStringList{kInputWrong + QStringLiteral("\n金标一致性 联3")});
    // Unlike an accepted write, a refusal leaves Set enabled, so the operator can correct the
    // field and press again.
    QVERIFY(button(dialog, "pushButton_set")->isEnabled());
    button(dialog, "pushButton_get")->click();
    // The second request reaching the board shows that a write from the refused press would
    // already be logged.
    QTRY_COMPARE_WITH_TIMEOUT(requests(0), 2, kWaitMs);
    QVERIFY(sent(boardcmd::CMD_SET_CONSISTANCE_PARAMS, 0).isEmpty());
}

// Each row names the menu button, the dialog it opens, the button that the board's reply enables
// and the button that closes the dialog.
void ConstentDialogsTest::engineeringMenuOpensDialogs_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("setName");
    QTest::addColumn<QString>("exitName");
    QTest::newRow("参数配置") << "pushButton_consistent"
                              << "ConstentCali"
                              << "pushButton_3"
                              << "pushButton_5";
    QTest::newRow("信号增益") << "pushButton_signalGain"
                              << "ConstentCaliUsrDlg"
                              << "pushButton_set"
                              << "pushButton_back";
}

void ConstentDialogsTest::engineeringMenuOpensDialogs()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, dialogName);
    QFETCH(QString, setName);
    QFETCH(QString, exitName);
    DebugerWidget *menu = m_flow->openEngineeringMenu();
    QVERIFY(menu);

    // The dialog fills its fields from the board's reply, which enables Set.
    QString filledGain;
    // Watches for plain QDialog so that one watcher serves both rows; dialogName picks the right
    // one. Nothing is done on opening: the watcher waits until the reply has enabled Set, then
    // reads a field and presses the exit button.
    readertest::ModalWatcher<QDialog> watch(
        {}, [&setName](QDialog &dialog) { return dialog.findChild<KtPushButton *>(setName)->isEnabled(); },
        [&](QDialog &dialog) {
            // Read before the exit button is pressed, because the dialog may be gone once the
            // menu's click returns.
            filledGain = dialog.findChild<KtLineEdit *>(QStringLiteral("lineEdit_goldGain1"))->text();
            dialog.findChild<KtPushButton *>(exitName)->click();
        },
        dialogName);
    // Does not return until the modal dialog has closed, so the watcher must already be in place.
    menu->button(menuButton)->click();
    QVERIFY(watch.seen());
    QVERIFY(watch.settled());
    QVERIFY(watch.closedItself()); // by its exit button
    QCOMPARE(filledGain, QStringLiteral("1.3"));
}

void ConstentDialogsTest::grabs_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("signalGain");
    QTest::newRow("calibration Chinese") << false << false;
    QTest::newRow("calibration English") << true << false;
    QTest::newRow("signal gain Chinese") << false << true;
    QTest::newRow("signal gain English") << true << true;
}

void ConstentDialogsTest::grabs()
{
    QFETCH(bool, english);
    QFETCH(bool, signalGain);
    // The forms' captions are fixed texts; the refusal message is the only translated one.
    readertest::EnglishTexts translator({{"输入有误,请检查!", "Input error, please check!"}});
    const readertest::ScopedTranslator scoped(translator, english);
    // Held through the base class, so the waiting, showing and grabbing below serve both dialogs.
    std::unique_ptr<QDialog> dialog;
    if (signalGain)
        dialog = std::make_unique<ConstentCaliUsrDlg>(g_pCanObject);
    else
        dialog = std::make_unique<ConstentCali>(g_pCanObject);
    const char *set = signalGain ? "pushButton_set" : "pushButton_3";
    // Waits for the reply, so the picture and the fit check see filled fields instead of an empty
    // form.
    QTRY_VERIFY_WITH_TIMEOUT(button(*dialog, set)->isEnabled(), kWaitMs);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Language and dialog both go into the name, so the four rows write four different pictures.
    const QString name = QStringLiteral("%1-%2").arg(signalGain ? "signalgain" : "constentcali", english ? "en" : "zh");
    saveScreenGrab(*dialog, name);
    QCOMPARE(readertest::textsThatDoNotFit(*dialog), QStringList());
}

READER_TEST_MAIN(ConstentDialogsTest)
#include "tst_constentdialogs.moc"
