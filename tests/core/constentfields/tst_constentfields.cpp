/*
 * Fills the board's constant block through named setters and checks the outcome from both ends:
 * the raw bytes in the block and the words of the commands built from it. The setters work on the
 * global g_DataEngine's data_ConstentParams, which ConstentDataSend2() and ConstentArraysSend()
 * turn into a BoardCommand, so the tests share that one array and init() clears it. The command
 * and header tests give fields values tied to their positions, so a swapped or shifted field shows
 * up as a wrong number.
 */
#include "testroot.h"

#include "core/boardcommand.h"
#include "core/constentfields.h"
#include "core/globals.h"
#include "core/littleendian.h"

#include <QtTest>

#include <algorithm>
#include <iterator>

// The board constant block by field name: the gain and divisor codings, and the 40-word write and the
// 48-word channel table built from fields set by name.
class ConstentFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void gainsTravelInThousandths_data();
    void gainsTravelInThousandths();
    void divisorCoding_data();
    void divisorCoding();
    void markerNeedsAllItsBits_data();
    void markerNeedsAllItsBits();
    void fieldsLieAtTheirOffsets();
    void writeCarriesTheFortyWordsInOrder();
    void channelTableCarriesAllTwelveChannels();
    void headerNamesItsBytes();
};

// Qt Test calls this before each test function and again for each data row. The block is global,
// so without the clearing a field set by one test would still be there in the next.
void ConstentFieldsTest::init()
{
    std::fill(std::begin(g_DataEngine.data_ConstentParams), std::end(g_DataEngine.data_ConstentParams), uint8_t(0));
}

// Gains are cut, not rounded, to thousandths: 1.2345 times 1000 is 1234.5, sent as 1234 and read
// back as 1.234. A negative gain is sent as 0, so its sign and size are lost.
void ConstentFieldsTest::gainsTravelInThousandths_data()
{
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("word");
    QTest::addColumn<float>("back");
    QTest::newRow("1.2345 loses its last digit") << 1.2345f << 1234 << 1.234f;
    QTest::newRow("negative goes as 0") << -0.5f << 0 << 0.0f;
    QTest::newRow("one") << 1.0f << 1000 << 1.0f;
}

void ConstentFieldsTest::gainsTravelInThousandths()
{
    QFETCH(float, gain);
    QFETCH(int, word);
    QFETCH(float, back);
    QCOMPARE(constantThousandths(gain), word);
    QCOMPARE(constantFromThousandths(word), back);
}

// A divisor word holds tenths in its low 16 bits, with the marker 0x5A0000 above them. The limit
// of 6000 gives 60000 tenths, which still fits below the marker; 12.37 gives 123.7, cut to 123 and
// shown as 12.3.
void ConstentFieldsTest::divisorCoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint32_t>("word");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0 gives 1.0") << "0" << (10u | 0x5A0000u) << "1.0";
    QTest::newRow("empty gives 1.0") << "" << (10u | 0x5A0000u) << "1.0";
    QTest::newRow("above 6000 gives 1.0") << "6000.5" << (10u | 0x5A0000u) << "1.0";
    QTest::newRow("6000 is kept") << "6000" << (60000u | 0x5A0000u) << "6000.0";
    // A negative entry does not get the default of 1.0: its tenths become 0 and the marker stands
    // alone.
    QTest::newRow("negative gives 0") << "-3" << 0x5A0000u << "0.0";
    QTest::newRow("tenths are truncated") << "12.37" << (123u | 0x5A0000u) << "12.3";
}

void ConstentFieldsTest::divisorCoding()
{
    QFETCH(QString, text);
    QFETCH(uint32_t, word);
    QFETCH(QString, shown);
    QCOMPARE(encodeCtDivisor(text), word);
    QCOMPARE(ctDivisorText(word), shown);
    QVERIFY(hasConstentMarker(word));
}

// The marker counts as present when all bits of 0x5A0000 are set, even if others are too. 0xFF
// contains them all, while 0x58 is 0x5A without its 0x02 bit and so fails.
void ConstentFieldsTest::markerNeedsAllItsBits_data()
{
    QTest::addColumn<uint32_t>("word");
    QTest::addColumn<bool>("marked");
    QTest::newRow("marker") << 0x5A000Au << true;
    QTest::newRow("more bits set") << 0xFF000Au << true;
    QTest::newRow("plain 1000") << 1000u << false;
    QTest::newRow("one bit missing") << 0x58000Au << false;
}

void ConstentFieldsTest::markerNeedsAllItsBits()
{
    QFETCH(uint32_t, word);
    QFETCH(bool, marked);
    QCOMPARE(hasConstentMarker(word), marked);
}

void ConstentFieldsTest::fieldsLieAtTheirOffsets()
{
    using namespace constentblock;
    // A reference to the whole array keeps its size in the type. It names the same bytes that f
    // writes, so the raw reads below see the setters' work directly.
    uint8_t(&b)[kConstentParamsSize] = g_DataEngine.data_ConstentParams;
    ConstentFields f(b);
    f.setChannelSelect(-2);
    f.setAdjustFreq(40);
    f.setPhaseLag(3);
    f.setSampleFreq(100);
    f.setCodeFrequency(77);
    f.setSamplePoints(1);
    f.setMakerInfo(0);
    f.setGoldDA0(115);
    f.setFluDA0(90);
    f.setDA1(45);
    f.setGoldGain(11, 1.5f);
    f.setFluGain(0, 2.5f);
    f.setGoldConsisGain(3, 3.5f);
    f.setFluConsisGain(4, 4.5f);
    f.setFluConsisGain(12, 9.0f); // outside the array: nothing written
    f.setMotorStep(208001);
    f.setPredelay1(-5);
    f.setPredelay2(-6);
    f.setPredelay3(60000);
    f.setLightSource2Type(2);
    f.setLightSource1Type(1);
    f.setScanStep(500);
    f.setConfigFlags(0x5A0005);
    f.setCtDivisor1(0x5A0064);
    f.setCtDivisor2(0x5A000A);
    f.setDualCodeDelay(0xFFFFFFFFu);

    QCOMPARE(readI32le(b, 0), -2);
    // Bytes 4 to 12 follow the order of the setter calls above: 40, 3, 100, 77, 1, 0, 115, 90, 45.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(b + 4), 9), QByteArray::fromHex("2803644d0100735a2d"));
    // Four arrays of twelve 4-byte floats start at 16, 64, 112 and 160. Entry 11 of the first lies
    // at 16 + 11 * 4 = 60.
    QCOMPARE(readF32le(b, 16 + 44), 1.5f);
    QCOMPARE(readF32le(b, 64), 2.5f);
    QCOMPARE(readF32le(b, 112 + 12), 3.5f);
    QCOMPARE(readF32le(b, 160 + 16), 4.5f);
    QCOMPARE(readI32le(b, 208), 208001);
    // Entry 12 would start at 160 + 48 = 208, where the motor step lies, so the getter must answer
    // 0 instead of reading its neighbour.
    QCOMPARE(f.fluConsisGain(12), 0.0f);
    QCOMPARE(readI16le(b, 212), int16_t(-5));
    QCOMPARE(readI16le(b, 214), int16_t(-6));
    // Unlike the two delays before it this one is unsigned: 60000 would read as negative in a
    // signed 16-bit field.
    QCOMPARE(readU16le(b, 216), uint16_t(60000));
    QCOMPARE(readI32le(b, 220), 2);
    QCOMPARE(readI32le(b, 224), 1);
    QCOMPARE(readI32le(b, 228), 500);
    QCOMPARE(readU32le(b, 232), 0x5A0005u);
    QCOMPARE(readU32le(b, 236), 0x5A0064u);
    QCOMPARE(readU32le(b, 240), 0x5A000Au);
    QCOMPARE(readU32le(b, 244), 0xFFFFFFFFu);
    // And back through the names.
    QCOMPARE(f.channelSelect(), -2);
    QCOMPARE(f.codeFrequency(), uint8_t(77));
    QCOMPARE(f.goldGain(11), 1.5f);
    QCOMPARE(f.predelay1(), int16_t(-5));
    QCOMPARE(f.predelay3(), uint16_t(60000));
    QCOMPARE(f.lightSource1Type(), 1);
    QCOMPARE(f.configFlags(), 0x5A0005u);
    QCOMPARE(f.dualCodeDelay(), 0xFFFFFFFFu);
}

// Each field gets the number of its own word, gains as thousandths (0.008 for word 8), so the
// expected list is 0 to 39 except for the four words replaced at the end.
void ConstentFieldsTest::writeCarriesTheFortyWordsInOrder()
{
    ConstentFields f(g_DataEngine.data_ConstentParams);
    f.setChannelSelect(0);
    f.setAdjustFreq(1);
    f.setPhaseLag(2);
    f.setSampleFreq(3);
    f.setSamplePoints(4);
    f.setMakerInfo(5);
    f.setFluDA0(6);
    f.setDA1(7);
    f.setFluGain(0, 0.008f);
    f.setCodeFrequency(9);
    f.setFluConsisGain(0, 0.010f);
    f.setGoldDA0(11);
    f.setGoldGain(0, 0.012f);
    f.setGoldConsisGain(0, 0.013f);
    f.setMotorStep(14);
    f.setPredelay1(-15);
    f.setPredelay2(-16);
    f.setPredelay3(65535);
    f.setLightSource2Type(0x12);
    f.setLightSource1Type(0x134); // cut to 16 bits with the shift
    f.setScanStep(19);
    f.setConfigFlags(20);
    // Words 21 to 36 hold entries 1 to 4 of one gain array after another: 21 to 24, 25 to 28, 29
    // to 32, 33 to 36. The entries 0 travel earlier, in words 12, 13, 8 and 10.
    for (int k = 1; k <= 4; ++k) {
        f.setGoldGain(k, 0.020f + 0.001f * float(k));
        f.setGoldConsisGain(k, 0.024f + 0.001f * float(k));
        f.setFluGain(k, 0.028f + 0.001f * float(k));
        f.setFluConsisGain(k, 0.032f + 0.001f * float(k));
    }
    f.setGoldGain(5, 9.0f); // channels 6..12 do not travel in this write
    f.setCtDivisor1(37);
    f.setCtDivisor2(38);
    f.setDualCodeDelay(39);

    const BoardCommand command = g_DataEngine.ConstentDataSend2();
    QCOMPARE(command.cmd, 5);
    QCOMPARE(command.id, 0);
    QVector<int32_t> expected;
    for (int i = 0; i < 40; ++i)
        expected << i;
    expected[15] = -15;
    expected[16] = -16;
    // Widened without a sign; sign extension would have made it -1.
    expected[17] = 65535;
    // Both light source types share this word: 0x134 shifted up by 8 is 0x13400, cut to 0x3400,
    // and 0x12 fills the low byte.
    expected[18] = 0x3412;
    QCOMPARE(command.words, expected);
}

// The table's order differs from the block's: goldConsisGain comes second here, though fluGain
// lies second in memory. The values 1 to 48 follow the table's order, so word 12, the first
// goldConsisGain, must be 13000.
void ConstentFieldsTest::channelTableCarriesAllTwelveChannels()
{
    ConstentFields f(g_DataEngine.data_ConstentParams);
    for (int k = 0; k < 12; ++k) {
        f.setGoldGain(k, float(k + 1));
        f.setGoldConsisGain(k, float(k + 13));
        f.setFluGain(k, float(k + 25));
        f.setFluConsisGain(k, float(k + 37));
    }
    const BoardCommand command = g_DataEngine.ConstentArraysSend();
    QCOMPARE(command.cmd, 5);
    QCOMPARE(command.id, 1);
    // A failed QCOMPARE leaves the function, so the loop below does not index past a shorter list.
    QCOMPARE(command.words.size(), 48);
    for (int i = 0; i < 48; ++i)
        QCOMPARE(command.words[i], (i + 1) * 1000);
}

// The header has its own layout, unlike the block's: codeFrequency is byte 12 here but byte 7
// there. Each byte holds ten times its offset, so a getter's value tells which byte it read: 50
// means offset 5.
void ConstentFieldsTest::headerNamesItsBytes()
{
    uint8_t raw[kConstentReplyCopySize] = {};
    writeF32le(raw, 0, 1.25f);
    for (int i = 4; i <= 12; ++i)
        raw[i] = uint8_t(i * 10);
    const ConstentHeader h(raw);
    QCOMPARE(h.fluGain0(), 1.25f);
    QCOMPARE(h.adjustFreq(), uint8_t(50));
    QCOMPARE(h.phaseLag(), uint8_t(60));
    QCOMPARE(h.sampleFreq(), uint8_t(70));
    QCOMPARE(h.samplePoints(), uint8_t(80));
    QCOMPARE(h.fluDA0(), uint8_t(90));
    QCOMPARE(h.DA1(), uint8_t(100));
    QCOMPARE(h.makerInfo(), uint8_t(110));
    QCOMPARE(h.codeFrequency(), uint8_t(120));
}

READER_CORE_TEST_MAIN(ConstentFieldsTest)
#include "tst_constentfields.moc"
