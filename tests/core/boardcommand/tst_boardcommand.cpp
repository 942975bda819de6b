/*
 * Checks the numeric edges of the values sent to the board: float conversions to scaled integers
 * and the packing of bytes into 32-bit words. The conversions are run from tables that mix
 * ordinary values with NaN, negative and oversized ones, while the packing is checked in both
 * directions on one byte sequence.
 */
#include "testroot.h"

#include "core/boardcommand.h"
#include "core/wordpacking.h"

#include <QtTest>

#include <cmath>
#include <limits>

// The fixed-point conversions of the board commands and the three-bytes-to-a-word packing.
class BoardCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void constantThousandthsAddsTheSmallOffsetAndNeverGoesNegative_data();
    void constantThousandthsAddsTheSmallOffsetAndNeverGoesNegative();
    void signedValuesAreCutTowardZeroAndSaturate_data();
    void signedValuesAreCutTowardZeroAndSaturate();
    void packingPutsTheFirstByteLowest();
};

void BoardCommandTest::constantThousandthsAddsTheSmallOffsetAndNeverGoesNegative_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<qint64>("expected"); // as an unsigned 32-bit value

    QTest::newRow("1.234 is stored a little below; the offset keeps 1234") << 1.234f << qint64(1234);
    QTest::newRow("exact value") << 2.5f << qint64(2500);
    QTest::newRow("zero") << 0.0f << qint64(0);
    QTest::newRow("negative goes as 0") << -1.5f << qint64(0);
    QTest::newRow("NaN goes as 0") << std::numeric_limits<float>::quiet_NaN() << qint64(0);
    QTest::newRow("beyond 32 bits saturates") << 1.0e10f << qint64(0xFFFFFFFFu);
}

void BoardCommandTest::constantThousandthsAddsTheSmallOffsetAndNeverGoesNegative()
{
    QFETCH(float, value);
    QFETCH(qint64, expected);
    // Passing through uint32_t reads the result as unsigned, so the saturated value compares as
    // 4294967295 and not as -1.
    QCOMPARE(qint64(uint32_t(constantThousandths(value))), expected);
}

void BoardCommandTest::signedValuesAreCutTowardZeroAndSaturate_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("thousandths");
    QTest::addColumn<int>("tenths");

    QTest::newRow("compensated target 37.525") << 37.525f << 37525 << 375;
    // -125.6 becomes -125 and -1.256 becomes -1; rounding down would give -126 and -2.
    QTest::newRow("negative is cut toward zero") << -0.1256f << -125 << -1;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0 << 0;
    QTest::newRow("huge saturates") << 1.0e12f << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
    QTest::newRow("huge negative saturates")
        << -1.0e12f << std::numeric_limits<int>::min() << std::numeric_limits<int>::min();
}

void BoardCommandTest::signedValuesAreCutTowardZeroAndSaturate()
{
    QFETCH(float, value);
    QFETCH(int, thousandths);
    QFETCH(int, tenths);
    QCOMPARE(signedThousandths(value), thousandths);
    QCOMPARE(signedTenths(value), tenths);
}

void BoardCommandTest::packingPutsTheFirstByteLowest()
{
    const uint8_t bytes[] = {0x01, 0x02, 0x03, 0xFF, 0x80};
    // Starting from -1 sets every bit, so the comparisons also prove that the unused top byte of a
    // word is cleared.
    int32_t words[2] = {-1, -1};
    QCOMPARE(packBytesToWords(words, bytes, 5), 2);
    QCOMPARE(words[0], 0x030201);
    // The second word holds the two bytes left over, 0xFF lowest and 0x80 above it, with zeros in
    // the rest.
    QCOMPARE(words[1], 0x80FF);
    uint8_t back[5] = {};
    unpackWordsToBytes(back, words, 5);
    QVERIFY(std::equal(std::begin(back), std::end(back), std::begin(bytes)));
    QCOMPARE(packedWordCount(0), 0);
    // 4096 / 3 is 1365 with one byte left, and that byte needs a word of its own.
    QCOMPARE(packedWordCount(4096), 1366);
}

READER_CORE_TEST_MAIN(BoardCommandTest)
#include "tst_boardcommand.moc"
