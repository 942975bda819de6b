/*
 * Clicks and types in the setMotorParams dialog while a simulated board link answers, then
 * compares the dialog's texts with the words the simulator received or stored. The board tests
 * load a parameter block into the simulator, connect the dialog and click receive; the answer
 * comes later, so they wait until the matching send button is enabled. Edited values then go out
 * through send and are read back from the simulator's block. The back button takes another path,
 * from the two step edits to g_DataEngine and QSettings. g_DataEngine is global, so init() resets
 * the entries used here.
 */
#include "widgettest.h"

#include "../simboardlink.h"
#include "boardlink/iinp.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "engineering/setmotorparams.h"
#include "screengrab.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QComboBox>
#include <QSettings>
#include <QtTest>

namespace {

constexpr int kTestBoard = 0;
constexpr int kControlBoard = 2;
constexpr int kBlockId = 1;
// The highest field offset used below is 46, so that field's two bytes end exactly at byte 48.
constexpr int kBlockBytes = 48;

// Packs raw block bytes into the words the simulator stores. The vector is sized by
// packedWordCount() first because the conversion writes through a bare pointer.
QVector<int32_t> packBlock(const QByteArray &bytes)
{
    QVector<int32_t> words(IINP::packedWordCount(bytes.size()));
    IINP::GetIINPLongFromStructData(words.data(), bytes.constData(), bytes.size());
    return words;
}

// Reverses packBlock() for one block of kBlockBytes. With too few words it leaves the bytes at
// zero instead of reading past the vector, so a missing block shows up as a failed comparison.
QByteArray unpackBlock(const QVector<int32_t> &words)
{
    QByteArray bytes(kBlockBytes, '\0');
    if (words.size() >= IINP::packedWordCount(kBlockBytes))
        IINP::GetStructDataFromIINPLong(bytes.data(), words.constData(), kBlockBytes);
    return bytes;
}

// Writes a field low byte first: 4464 is 0x1170, so 0x70 goes to offset and 0x11 to offset + 1.
// Both positions must lie inside the block.
void setField(QByteArray &block, int offset, uint16_t value)
{
    block[offset] = char(value & 0xFF);
    block[offset + 1] = char(value >> 8);
}

// A block as a board of channel 3 holds it: every field its own value, the board's own bytes (1..3, 20,
// 26) set so that a dialog that touches them shows.
QByteArray boardBlock()
{
    QByteArray block(kBlockBytes, '\0');
    block[0] = 2;
    block[1] = 0x11;
    block[2] = 0x22;
    block[3] = 0x33;
    setField(block, 20, 0x1234);
    setField(block, 26, 0x5678);
    int value = 100;
    // Values follow the order of kFields, not the offsets: the first entry gets 100 and the
    // twentieth 119. Distinct values make two swapped fields visible.
    for (const setMotorParams::Field &field : setMotorParams::kFields)
        setField(block, field.offset, uint16_t(value++));
    // Has to come after the loop, which would otherwise overwrite offset 8 with its running
    // number. Stored as 0xFFF9, it must be shown as -7, not 65529.
    setField(block, 8, uint16_t(-7)); // signed: left-shift steps
    return block;
}

} // namespace

class SetMotorParamsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensWithBothSendButtonsDisabled();
    void receiveAsksForTheChosenChannelAndShowsTheAnswer();
    void sendKeepsTheLowSixteenBitsOfEachField_data();
    void sendKeepsTheLowSixteenBitsOfEachField();
    void turntableValuesGoAndComeBack();
    void backStoresTheStepsThatChanged_data();
    void backStoresTheStepsThatChanged();

private:
    // Kept behind a pointer so that init() can tear it down and build a new one for each test and
    // data row.
    std::unique_ptr<readertest::TestRoot> m_root;
};

void SetMotorParamsTest::init()
{
    // Destroys the old root before the new one is built. The assignment alone would construct the
    // new root while the old one still exists.
    m_root.reset();
    m_root = std::make_unique<readertest::TestRoot>();
    std::fill(std::begin(g_DataEngine.data_TestMotorParams), std::end(g_DataEngine.data_TestMotorParams), 0);
    std::fill(std::begin(g_DataEngine.data_CtrlMotorParams), std::end(g_DataEngine.data_CtrlMotorParams), 0);
    g_DataEngine.OldTestControlParams = 0;
    g_DataEngine.data_PCCMD = 0;
    g_DataEngine.data_bLedPosRequest = 0;
    g_DataEngine.data_bChangeBoard = 0;
    // These two steps are what a new dialog shows, and what the "unchanged" row of the back test
    // types again.
    g_DataEngine.data_barcodeStep = 7;
    g_DataEngine.data_pushStep = 3;
}

void SetMotorParamsTest::opensWithBothSendButtonsDisabled()
{
    setMotorParams dialog;
    QVERIFY(!dialog.sendButton()->isEnabled());
    QVERIFY(!dialog.ctrlSendButton()->isEnabled());
    for (int k = 0; k < setMotorParams::kFieldCount; ++k)
        QVERIFY(dialog.fieldEdit(k)->text().isEmpty());
    for (int k = 0; k < setMotorParams::kCtrlValues; ++k)
        QVERIFY(dialog.ctrlEdit(k)->text().isEmpty());
    QCOMPARE(dialog.barcodeStepEdit()->text(), QStringLiteral("7"));
    QCOMPARE(dialog.pushStepEdit()->text(), QStringLiteral("3"));
    // The field and step edits expect 0 here while the turntable edits expect 1, so the two groups
    // must not be set up alike.
    QCOMPARE(dialog.barcodeStepEdit()->useFullKeyboard, 0);
    QCOMPARE(dialog.fieldEdit(0)->useFullKeyboard, 0);
    QCOMPARE(dialog.ctrlEdit(0)->useFullKeyboard, 1);
    QCOMPARE(dialog.channelBox()->count(), 5);
    QCOMPARE(dialog.channelBox()->currentText(), QStringLiteral("1"));
}

void SetMotorParamsTest::receiveAsksForTheChosenChannelAndShowsTheAnswer()
{
    SimBoardLink sim;
    // The block is stored under the same board, number 4 and block id that the receive request is
    // expected to carry; otherwise the simulator would not have this block for the answer.
    sim.board.setParameterBlock(kTestBoard, 4, kBlockId, packBlock(boardBlock()));
    setMotorParams dialog;
    dialog.connectBoardLink();
    dialog.channelBox()->setCurrentIndex(2); // "3"
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_rev"))->click();

    // The answer arrives asynchronously. The send button starts disabled, so its becoming enabled
    // marks the end of the receive.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.sendButton()->isEnabled(), 10000);
    const QVector<SimCommand> requests = sim.commands(4);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].board, kTestBoard);
    QCOMPARE(requests[0].id, kBlockId);
    // The second word is the index in the channel box, not its text: choosing "3" sends 2.
    QCOMPARE(requests[0].words, (QVector<int32_t>{0, 2}));

    QCOMPARE(dialog.findChild<KtLineEdit *>(QStringLiteral("lineEdit_0"))->text(), QStringLiteral("100"));
    // Offset 8 is read as signed, so the stored 0xFFF9 comes back as -7.
    QCOMPARE(dialog.findChild<KtLineEdit *>(QStringLiteral("lineEdit_2"))->text(), QStringLiteral("-7"));
    QCOMPARE(dialog.findChild<KtLineEdit *>(QStringLiteral("lineEdit_9"))->text(), QStringLiteral("119"));
    // Receiving the test board's block must not unlock sending for the turntable values, which
    // have not been received.
    QVERIFY(!dialog.ctrlSendButton()->isEnabled());
    QCOMPARE(dialog.channelBox()->currentIndex(), 2);
    dialog.show();
    saveScreenGrab(dialog, QStringLiteral("setmotorparams"));
}

// Each row gives the edit, the typed text, the field's byte offset, the 16 bits expected there and
// the text after receiving again. Signedness matters only for display: -1 is stored as 0xFFFF in
// both kinds of field but returns as 65535 or -1.
void SetMotorParamsTest::sendKeepsTheLowSixteenBitsOfEachField_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shownAfterReceive");
    QTest::newRow("-1 in an unsigned field") << "lineEdit_0"
                                             << "-1" << 4 << 65535 << "65535";
    QTest::newRow("-1 in a signed field") << "lineEdit_beforeStep3"
                                          << "-1" << 14 << 0xFFFF << "-1";
    // 70000 - 65536 = 4464, the part that fits in sixteen bits.
    QTest::newRow("70000") << "lineEdit_14"
                           << "70000" << 42 << 4464 << "4464";
    // Text that does not parse as a whole is stored as 0; the leading 12 is not kept.
    QTest::newRow("not a number") << "lineEdit_9"
                                  << "12a" << 46 << 0 << "0";
    // 65536 - 300 = 65236, which is 0xFED4.
    QTest::newRow("signed second column") << "lineEdit_8"
                                          << "-300" << 44 << 0xFED4 << "-300";
}

void SetMotorParamsTest::sendKeepsTheLowSixteenBitsOfEachField()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(QString, shownAfterReceive);

    SimBoardLink sim;
    const QByteArray before = boardBlock();
    sim.board.setParameterBlock(kTestBoard, 4, kBlockId, packBlock(before));
    setMotorParams dialog;
    dialog.connectBoardLink();
    dialog.channelBox()->setCurrentIndex(2);
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_rev"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.sendButton()->isEnabled(), 10000);

    // Another channel after the receive: the shown values go to that channel.
    dialog.channelBox()->setCurrentIndex(4);
    dialog.findChild<KtLineEdit *>(edit)->setText(typed);
    dialog.sendButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(sim.commands(3).size(), 1, 10000);
    const QByteArray written = unpackBlock(sim.board.parameterBlock(kTestBoard, 4, kBlockId));
    QCOMPARE(sim.commands(3)[0].id, kBlockId);

    // Starts from the block as received and changes just the channel byte and the edited field.
    // Comparing all 48 bytes proves that the board's own bytes and the untouched fields survive
    // the round trip.
    QByteArray expected = before;
    expected[0] = 4;
    setField(expected, offset, uint16_t(stored));
    QCOMPARE(written.toHex(' '), expected.toHex(' '));

    // Emptied first, so the expected text can come only from the second answer and not from what
    // was typed.
    dialog.findChild<KtLineEdit *>(edit)->clear();
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_rev"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.findChild<KtLineEdit *>(edit)->text(), shownAfterReceive, 10000);
    QCOMPARE(sim.commands(4).last().words, (QVector<int32_t>{0, 4}));
}

void SetMotorParamsTest::turntableValuesGoAndComeBack()
{
    SimBoardLink sim;
    sim.board.setParameterBlock(kControlBoard, 4, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    setMotorParams dialog;
    dialog.connectBoardLink();
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_rev_2"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.ctrlSendButton()->isEnabled(), 10000);
    // The two halves of the dialog unlock separately: a turntable receive leaves the block's send
    // button disabled.
    QVERIFY(!dialog.sendButton()->isEnabled());
    QCOMPARE(sim.commands(4).size(), 1);
    QCOMPARE(sim.commands(4)[0].board, kControlBoard);
    // Unlike the request for a channel's block, this one carries no words.
    QVERIFY(sim.commands(4)[0].words.isEmpty());
    for (int k = 0; k < setMotorParams::kCtrlValues; ++k)
        QCOMPARE(dialog.ctrlEdit(k)->text(), QString::number(k + 1));

    dialog.ctrlEdit(0)->setText(QStringLiteral("70000"));
    dialog.ctrlEdit(2)->setText(QStringLiteral("-1"));
    dialog.ctrlEdit(9)->setText(QStringLiteral("x"));
    dialog.ctrlSendButton()->click();
    // Each value travels as one 24-bit word.
    QTRY_COMPARE_WITH_TIMEOUT(sim.board.parameterBlock(kControlBoard, 4, 0),
                              (QVector<int32_t>{70000, 2, 0xFFFFFF, 4, 5, 6, 7, 8, 9, 0}), 10000);
    QCOMPARE(sim.commands(3).last().board, kControlBoard);
    QCOMPARE(sim.commands(3).last().id, 0);
}

// An invalid QVariant means the key must be absent from the settings, which differs from a stored
// 0. The last two columns are the values expected in g_DataEngine.
void SetMotorParamsTest::backStoresTheStepsThatChanged_data()
{
    QTest::addColumn<QString>("barcodeText");
    QTest::addColumn<QString>("pushText");
    QTest::addColumn<QVariant>("barcodeKey");
    QTest::addColumn<QVariant>("pushKey");
    QTest::addColumn<int>("barcodeStep");
    QTest::addColumn<int>("pushStep");
    QTest::newRow("unchanged") << "7"
                               << "3" << QVariant() << QVariant() << 7 << 3;
    // A negative step is raised to 0, and since 0 differs from the initial 3 it is also stored.
    QTest::newRow("-5 push steps") << "7"
                                   << "-5" << QVariant() << QVariant(0) << 7 << 0;
    QTest::newRow("new bar-code step") << "250"
                                       << "3" << QVariant(250) << QVariant() << 250 << 3;
    QTest::newRow("both, one not a number") << "x"
                                            << "40" << QVariant(0) << QVariant(40) << 0 << 40;
}

void SetMotorParamsTest::backStoresTheStepsThatChanged()
{
    QFETCH(QString, barcodeText);
    QFETCH(QString, pushText);
    QFETCH(QVariant, barcodeKey);
    QFETCH(QVariant, pushKey);
    QFETCH(int, barcodeStep);
    QFETCH(int, pushStep);

    setMotorParams dialog;
    dialog.show();
    dialog.barcodeStepEdit()->setText(barcodeText);
    dialog.pushStepEdit()->setText(pushText);
    dialog.findChild<KtPushButton *>(QStringLiteral("pushButton_back"))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(g_DataEngine.data_barcodeStep, barcodeStep);
    QCOMPARE(g_DataEngine.data_pushStep, pushStep);
    QSettings settings;
    // Read as QVariant without a default, so a key that was never written can be told from one
    // holding 0.
    const QVariant storedBarcode = settings.value(QLatin1String(settingskeys::kInitBarcodeStep));
    const QVariant storedPush = settings.value(QLatin1String(settingskeys::kInitPushStep));
    QCOMPARE(storedBarcode.isValid(), barcodeKey.isValid());
    QCOMPARE(storedPush.isValid(), pushKey.isValid());
    if (barcodeKey.isValid())
        QCOMPARE(storedBarcode.toInt(), barcodeKey.toInt());
    if (pushKey.isValid())
        QCOMPARE(storedPush.toInt(), pushKey.toInt());
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
READER_TEST_MAIN(SetMotorParamsTest)
#include "tst_setmotorparams.moc"
