/*
 * Checks the little-endian helpers against fixed bytes and exact values. Reading, writing and
 * appending have their own cases, and the append case reads its output back through the readers.
 * The bounds case holds them to one rule: when a field does not fit whole, the writer returns
 * false and leaves the buffer alone, and the reader gives 0.
 */
#include "testroot.h"

#include "core/littleendian.h"

#include <QtTest>

#include <limits>

class LittleEndianTest : public QObject
{
    Q_OBJECT

private slots:
    void readsFieldsLowByteFirst();
    void writesFieldsLowByteFirst();
    // QtTest runs the private slots as tests and calls the slot with the _data suffix first, to
    // fill the rows for its partner.
    void fieldsOutsideTheBufferAreNotTouched_data();
    void fieldsOutsideTheBufferAreNotTouched();
    void appendedBytesReadBack();
};

void LittleEndianTest::readsFieldsLowByteFirst()
{
    const uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0x00, 0x00, 0xC0, 0x3F};
    QCOMPARE(readU16le(bytes, 0), uint16_t(0x0201));
    QCOMPARE(readU32le(bytes, 0), uint32_t(0x04030201));
    // FE FF is 0xFFFE, which is -2 in 16 bits; the 32-bit read at the same offset takes in two
    // zero bytes and stays positive at 65534.
    QCOMPARE(readI16le(bytes, 4), int16_t(-2));
    QCOMPARE(readI32le(bytes, 4), int32_t(0x0000FFFE));
    QCOMPARE(readF32le(bytes, 6), 1.5f);
    const QByteArray blob(reinterpret_cast<const char *>(bytes), sizeof bytes);
    QCOMPARE(readU32le(blob, 1), uint32_t(0xFE040302));
}

void LittleEndianTest::writesFieldsLowByteFirst()
{
    uint8_t block[12] = {};
    QVERIFY(writeU16le(block, 0, 0xB1A4));
    QVERIFY(writeI32le(block, 2, -2));
    QVERIFY(writeF32le(block, 6, -0.5f));
    QVERIFY(writeI16le(block, 10, -300));
    const QByteArray written(reinterpret_cast<const char *>(block), sizeof block);
    // The fields at 0, 2, 6 and 10 leave no gap, so all twelve bytes are determined: -300 is
    // 0xFED4 and ends the block as d4 fe.
    QCOMPARE(written.toHex(), QByteArray("a4b1feffffff000000bfd4fe"));
}

void LittleEndianTest::fieldsOutsideTheBufferAreNotTouched_data()
{
    QTest::addColumn<qulonglong>("offset");
    QTest::newRow("last byte") << qulonglong(7);
    QTest::newRow("past the end") << qulonglong(8);
    // Adding a width of 2 to this offset wraps round to 0, so a check of the form offset + width
    // <= size would accept it.
    QTest::newRow("offset near the top of size_t") << qulonglong(std::numeric_limits<std::size_t>::max() - 1);
}

void LittleEndianTest::fieldsOutsideTheBufferAreNotTouched()
{
    QFETCH(qulonglong, offset);
    const std::size_t at = std::size_t(offset);
    uint8_t block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const QByteArray before(reinterpret_cast<const char *>(block), sizeof block);
    QVERIFY(!writeU16le(block, at, 0xFFFF));
    QVERIFY(!writeU32le(block, at, 0xFFFFFFFF));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(block), sizeof block), before);
    QCOMPARE(readU16le(block, at), uint16_t(0));
    QCOMPARE(readU32le(block, at), uint32_t(0));
    QVERIFY(!fitsLe(sizeof block, at, 2));
}

void LittleEndianTest::appendedBytesReadBack()
{
    QByteArray bytes;
    appendU16le(bytes, 0x1234);
    appendU32le(bytes, 0xCAFEBABE);
    appendI32le(bytes, -7);
    appendF32le(bytes, 28.0f);
    QCOMPARE(bytes.size(), 14);
    QCOMPARE(readU16le(bytes, 0), uint16_t(0x1234));
    QCOMPARE(readU32le(bytes, 2), uint32_t(0xCAFEBABE));
    QCOMPARE(readI32le(bytes, 6), -7);
    QCOMPARE(readF32le(bytes, 10), 28.0f);
}

READER_CORE_TEST_MAIN(LittleEndianTest)
#include "tst_littleendian.moc"
