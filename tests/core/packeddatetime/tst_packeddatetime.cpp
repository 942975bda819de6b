/*
 * Checks the packing of a date and time into 32 bits and back. From the low end, the expected
 * values hold second (6 bits), minute (6), hour (5), day (5), month (4) and years since 2010 (6).
 * In-range rows are compared in both directions; the wrap rows are just packed, because the
 * dropped multiple of 64 years cannot be recovered. Bits that form no real date or time must
 * unpack to an invalid QDateTime.
 */
#include "testroot.h"

#include "core/packeddatetime.h"

#include <QtTest>

class PackedDateTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void packsFieldsIntoTheirBits_data();
    void packsFieldsIntoTheirBits();
    void yearsOutsideTheRangeWrapModulo64_data();
    void yearsOutsideTheRangeWrapModulo64();
    void impossibleFieldsUnpackToInvalid_data();
    void impossibleFieldsUnpackToInvalid();
    void invalidDateTimePacksToZero();
};

void PackedDateTimeTest::packsFieldsIntoTheirBits_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<quint32>("packed");

    // Year offset and time are all 0, which leaves (1 << 17) + (1 << 22) = 131072 + 4194304 =
    // 4325376.
    QTest::newRow("2010-01-01 00:00:00 is day and month only")
        << QDateTime(QDate(2010, 1, 1), QTime(0, 0, 0)) << quint32(4325376);
    QTest::newRow("2073-12-31 23:59:59 fills every field")
        << QDateTime(QDate(2073, 12, 31), QTime(23, 59, 59)) << quint32(4282351355u);
    QTest::newRow("2024-02-29 13:45:07") << QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7)) << quint32(951769927);
}

void PackedDateTimeTest::packsFieldsIntoTheirBits()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(quint32, packed);
    QCOMPARE(packDateTime(dateTime), packed);
    QCOMPARE(unpackDateTime(packed), dateTime);
}

void PackedDateTimeTest::yearsOutsideTheRangeWrapModulo64_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<quint32>("packed");
    QTest::newRow("2074 lands on 2010") << QDateTime(QDate(2074, 1, 1), QTime(0, 0)) << quint32(4325376);
    // 2009 - 2010 is -1, which is 63 modulo 64, the same year bits as 2073.
    QTest::newRow("2009 lands on 2073") << QDateTime(QDate(2009, 12, 31), QTime(0, 0)) << quint32(4282253312u);
}

void PackedDateTimeTest::yearsOutsideTheRangeWrapModulo64()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(quint32, packed);
    QCOMPARE(packDateTime(dateTime), packed);
}

void PackedDateTimeTest::impossibleFieldsUnpackToInvalid_data()
{
    QTest::addColumn<quint32>("packed");
    const quint32 valid = 4325376; // 2010-01-01 00:00:00
    const quint32 dayMonthMask = (0x1Fu << 17) | (0xFu << 22);
    QTest::newRow("month 0") << (valid & ~(0xFu << 22));
    QTest::newRow("month 13") << ((valid & ~(0xFu << 22)) | (13u << 22));
    QTest::newRow("day 0") << (valid & ~(0x1Fu << 17));
    // Both fields are cleared first: OR-ing month 2 onto month 1 would give 3, and 31 March is a
    // real date.
    QTest::newRow("31 February") << ((valid & ~dayMonthMask) | (31u << 17) | (2u << 22));
    // Five bits hold up to 31, so hours 24 to 31 can be stored although no time has them.
    QTest::newRow("hour 24") << (valid | (24u << 12));
    QTest::newRow("minute 60") << (valid | (60u << 6));
    QTest::newRow("second 63") << (valid | 63u);
    QTest::newRow("zero") << quint32(0);
}

void PackedDateTimeTest::impossibleFieldsUnpackToInvalid()
{
    QFETCH(quint32, packed);
    QVERIFY(!unpackDateTime(packed).isValid());
}

void PackedDateTimeTest::invalidDateTimePacksToZero()
{
    // Zero has day 0 and month 0, so it unpacks to an invalid value again and cannot be mistaken
    // for a real date.
    QCOMPARE(packDateTime(QDateTime()), quint32(0));
}

READER_CORE_TEST_MAIN(PackedDateTimeTest)
#include "tst_packeddatetime.moc"
