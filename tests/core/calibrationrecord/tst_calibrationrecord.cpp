/*
 * Checks the loading of fixed-size calibration records: size, magic, layout, checksum and count
 * checks, the repair of early 0x0408 records and the conversion of the 0x0008 and 0x0208 layouts
 * to 0x0308. A CalibrationBuilder produces the bytes, load() or loaded() passes them to
 * loadCalibrationRecord(), and the resulting CalibrationRecord is read through its accessors or at
 * raw offsets. Tests of refusals start from a sentinel record and require it to be unchanged byte
 * for byte afterwards. Conversion and repair happen when the record is loaded with check; without
 * it, the bytes are taken as they stand once size, magic and counts are accepted.
 */
#include "calibrationbuilder.h"
#include "testroot.h"

#include "core/calibrationrecord.h"
#include "core/littleendian.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

using namespace calrecord;
using readertest::CalibrationBuilder;
using readertest::CalibrationParameter;

// Lets the enum be used as a QTest column type and fetched with QFETCH.
Q_DECLARE_METATYPE(CalibrationLoadError)

namespace {

// Language numbers handed to the loader. A conversion uses them to choose the text of sample type
// names and of the default reference label.
constexpr int kChinese = 0;
constexpr int kEnglish = 1;

// Returns whether the record was accepted. The real size of the array is passed on, so blocks that
// are too short or too long reach the loader's own size check. `status` may be left out where the
// reason does not matter.
bool load(const QByteArray &bytes, bool check, CalibrationRecord &out, CalibrationLoadStatus *status = nullptr,
          int language = kChinese)
{
    return loadCalibrationRecord(reinterpret_cast<const uint8_t *>(bytes.constData()), std::size_t(bytes.size()), check,
                                 language, out, status);
}

// For records that are expected to load. QVERIFY cannot be used in a function that returns a
// value, so a refusal is logged with its message and the caller's comparisons then fail on the
// record that comes back.
CalibrationRecord loaded(const QByteArray &bytes, bool check, int language = kChinese)
{
    CalibrationRecord out;
    CalibrationLoadStatus status;
    if (!load(bytes, check, out, &status, language))
        qWarning() << "unexpected refusal:" << status.message;
    return out;
}

// A record that a refused load must leave alone.
CalibrationRecord sentinel()
{
    // Item 99 differs from the 7 that typical() gives, so a loader that overwrites the target
    // before refusing is noticed.
    return CalibrationBuilder::typical(kLayout0508).item(99).record();
}

// Calibration points whose values tell their index: x runs 0.1, 0.2, 0.3 and y runs 10, 9, 8. A
// value found at a wrong place can therefore be traced to the point it came from. `points` may go
// beyond the 16 an entry takes after conversion, which some tests use to check the cap.
CalibrationParameter parameterWith(const QString &name, int points)
{
    CalibrationParameter p;
    p.name = name;
    p.unit = QStringLiteral("ng/mL");
    for (int i = 0; i < points; ++i) {
        p.x.push_back(0.1f * float(i + 1));
        p.y.push_back(float(10 - i));
    }
    return p;
}

} // namespace

class CalibrationRecordTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first to fill the table and then runs the slot of the
    // same name once for each row.
    void builtRecordsOfEveryLayoutLoadWithCheck_data();
    void builtRecordsOfEveryLayoutLoadWithCheck();
    void checksumIsTheByteSumOfTheLayoutsRange_data();
    void checksumIsTheByteSumOfTheLayoutsRange();
    void checksumCoversOnlyItsRange_data();
    void checksumCoversOnlyItsRange();
    void repairs0408BelowSubRevisionTwoOnly_data();
    void repairs0408BelowSubRevisionTwoOnly();
    void refuses0408WithBadChecksumAndDoesNotRepairIt();
    void loadWithoutCheckTakesTheBytesAsTheyAre();
    void refusesBlocksWithoutMagicOrOfWrongSize_data();
    void refusesBlocksWithoutMagicOrOfWrongSize();
    void unknownLayoutLoadsOnlyWithoutCheck();
    void converts0008SampleTypes_data();
    void converts0008SampleTypes();
    void converts0008FieldsToTheirPlaces();
    void converts0208KeepingSampleTypesThatFitTwelveEntries_data();
    void converts0208KeepingSampleTypesThatFitTwelveEntries();
    void converts0208FieldsToTheirPlaces();
    void refusesOld0208WhoseParametersDoNotFit_data();
    void refusesOld0208WhoseParametersDoNotFit();
    void conversionFillsDefaultReferenceRanges_data();
    void conversionFillsDefaultReferenceRanges();
    void refusesCountsThatDoNotFitTheLayout_data();
    void refusesCountsThatDoNotFitTheLayout();
    void mutatedRecordsNeverReadOutsideTheRecord();
};

void CalibrationRecordTest::builtRecordsOfEveryLayoutLoadWithCheck_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("loadedLayout");
    QTest::newRow("0x0308") << int(kLayout0308) << int(kLayout0308);
    QTest::newRow("0x0408") << int(kLayout0408) << int(kLayout0408);
    QTest::newRow("0x0508") << int(kLayout0508) << int(kLayout0508);
    // The two oldest layouts come out as 0x0308; the other three keep their layout.
    QTest::newRow("0x0008 converts") << int(kLayout0008) << int(kLayout0308);
    QTest::newRow("0x0208 converts") << int(kLayout0208) << int(kLayout0308);
}

void CalibrationRecordTest::builtRecordsOfEveryLayoutLoadWithCheck()
{
    QFETCH(int, layout);
    QFETCH(int, loadedLayout);
    const QByteArray bytes = CalibrationBuilder::typical(uint16_t(layout)).bytes();
    QCOMPARE(bytes.size(), kCalibrationRecordSize);

    CalibrationRecord out;
    CalibrationLoadStatus status;
    QVERIFY2(load(bytes, true, out, &status), qPrintable(status.message));
    QCOMPARE(status.error, CalibrationLoadError::None);
    QCOMPARE(int(out.version()), loadedLayout);
    // The version is stored low byte first: 0x0308 is the byte 8 followed by the byte 3. The low
    // byte is the same for all five layouts, so the second byte tells them apart.
    QCOMPARE(int(out.u8(kVersionOffset)), int(kVersionLowByte));
    QCOMPARE(int(out.u8(kVersionOffset + 1)), loadedLayout >> 8);
    // Conversion changes the contents, so the converted record needs a newly computed checksum and
    // cannot keep the one it was loaded with.
    QVERIFY(out.checksumValid());
    QCOMPARE(out.itemID(), 7);
}

void CalibrationRecordTest::checksumIsTheByteSumOfTheLayoutsRange_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("expected");
    // Bytes set below: 0..3 header (outside), 4 = 0xFF, 4063 = 0x01, 4064 = 0x10, 4079 = 0x02, 4080 = 0x80.
    QTest::newRow("0x0308 sums 4..4063") << int(kLayout0308) << 0xFF + 0x01;
    // 0xFF + 0x01 is 256, one more than a byte holds, so a sum kept in 8 bits would give 0 here.
    QTest::newRow("0x0008 sums 4..4063") << int(kLayout0008) << 0xFF + 0x01;
    QTest::newRow("0x0208 sums 4..4063") << int(kLayout0208) << 0xFF + 0x01;
    // The longer range also takes in the bytes at 4064 and 4079: 255 + 1 + 16 + 2 = 274.
    QTest::newRow("0x0408 sums 4..4079") << int(kLayout0408) << 0xFF + 0x01 + 0x10 + 0x02;
    QTest::newRow("0x0508 sums 4..4079") << int(kLayout0508) << 0xFF + 0x01 + 0x10 + 0x02;
    // A layout without a known range sums to 0 rather than falling back to one of the two ranges.
    QTest::newRow("unknown layout") << 0x0608 << 0;
}

void CalibrationRecordTest::checksumIsTheByteSumOfTheLayoutsRange()
{
    QFETCH(int, layout);
    QFETCH(int, expected);
    CalibrationRecord::Bytes bytes{};
    bytes[0] = 'Q';
    bytes[1] = 'Z';
    bytes[2] = uint8_t(layout);
    bytes[3] = uint8_t(layout >> 8);
    // Marked bytes sit on the first and last position of each range and just behind it. An end
    // that is off by one changes the sum by a value that shows which byte was wrongly added or
    // left out.
    bytes[4] = 0xFF;
    bytes[4063] = 0x01;
    bytes[4064] = 0x10;
    bytes[4079] = 0x02;
    bytes[4080] = 0x80;
    bytes[4092] = 0x7F; // the checksum field itself is outside every range
    QCOMPARE(checksumOf(bytes.data(), uint16_t(layout)), expected);
    // storeChecksum() takes no layout argument, so this second comparison depends on the version
    // bytes at 2 and 3 as well. fromBytesUnchecked() is used because the loader would refuse the
    // unknown layout when checking.
    CalibrationRecord record = CalibrationRecord::fromBytesUnchecked(bytes);
    record.storeChecksum();
    QCOMPARE(record.storedChecksum(), expected);
}

// Each row changes one byte of a valid record. Bytes behind the range may change without the
// checksum noticing, and this includes the factory identifiers of 0x0208, 0x0308 and 0x0408.
void CalibrationRecordTest::checksumCoversOnlyItsRange_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("staysValid");
    QTest::newRow("0x0308 byte 4") << int(kLayout0308) << 4 << false;
    QTest::newRow("0x0308 byte 4063") << int(kLayout0308) << 4063 << false;
    QTest::newRow("0x0308 byte 4064") << int(kLayout0308) << 4064 << true;
    QTest::newRow("0x0308 factory identifier") << int(kLayout0308) << v83::kFactoryId << true;
    QTest::newRow("0x0308 byte 4091") << int(kLayout0308) << 4091 << true;
    QTest::newRow("0x0408 byte 4079") << int(kLayout0408) << 4079 << false;
    QTest::newRow("0x0408 factory identifier") << int(kLayout0408) << v84::kFactoryId << true;
    QTest::newRow("0x0508 byte 4064") << int(kLayout0508) << 4064 << false;
    // The second minVersion byte of 0x0508 lies outside the sum, so a change there loads without
    // complaint.
    QTest::newRow("0x0508 minVersion[1]") << int(kLayout0508) << v85::kMinVersion + 1 << true;
    QTest::newRow("0x0208 byte 4063") << int(kLayout0208) << 4063 << false;
    QTest::newRow("0x0208 factory identifier") << int(kLayout0208) << v82::kFactoryId << true;
}

void CalibrationRecordTest::checksumCoversOnlyItsRange()
{
    QFETCH(int, layout);
    QFETCH(int, offset);
    QFETCH(bool, staysValid);
    QByteArray bytes = CalibrationBuilder::typical(uint16_t(layout)).bytes();
    // XOR with a non-zero value is certain to change the byte, and one changed byte is certain to
    // change the sum, so a row inside the range cannot pass by chance.
    bytes[offset] = char(bytes[offset] ^ 0x5A);
    CalibrationRecord out;
    CalibrationLoadStatus status;
    QCOMPARE(load(bytes, true, out, &status), staysValid);
    if (!staysValid)
        QCOMPARE(status.error, CalibrationLoadError::BadChecksum);
}

void CalibrationRecordTest::repairs0408BelowSubRevisionTwoOnly_data()
{
    QTest::addColumn<int>("subRevision");
    QTest::addColumn<bool>("repaired");
    QTest::newRow("sub-revision 0") << 0 << true;
    QTest::newRow("sub-revision 1") << 1 << true;
    QTest::newRow("sub-revision 2") << 2 << false;
    QTest::newRow("sub-revision 3") << 3 << false;
}

void CalibrationRecordTest::repairs0408BelowSubRevisionTwoOnly()
{
    QFETCH(int, subRevision);
    QFETCH(bool, repaired);
    CalibrationBuilder builder = CalibrationBuilder::typical(kLayout0408).subRevision(subRevision);
    // Rising values 0, 1, 2 and so on stand in the over-range types beforehand, so the 0xFF
    // written by the repair cannot be mistaken for what was there.
    for (int r = 0; r < v84::kResultCapacity; ++r)
        builder.setU8(v84::kOverRangeTypes + r, uint8_t(r));
    const QByteArray bytes = builder.bytes();

    const CalibrationRecord out = loaded(bytes, true);
    QCOMPARE(out.version(), kLayout0408);
    QVERIFY(out.checksumValid());
    if (!repaired) {
        // From sub-revision 2 on, the record must come through the checked load without a single
        // byte changed.
        QCOMPARE(out.toByteArray(), bytes);
        return;
    }
    // The repair raises the sub-revision to 2. By the rule tested here, a repaired record that is
    // saved and loaded again is left alone.
    QCOMPARE(int(out.u8(v84::kSubRevision)), 2);
    for (int r = 0; r < v84::kResultCapacity; ++r)
        QCOMPARE(int(out.u8(v84::kOverRangeTypes + r)), 0xFF);
    // The byte before the table and the first over-range switch must keep their values, which
    // catches a repair loop that runs past either end.
    QCOMPARE(out.u8(v84::kOverRangeTypes - 1), uint8_t(bytes[v84::kOverRangeTypes - 1]));
    QCOMPARE(out.u8(v84::kOverRangeSwitches), uint8_t(bytes[v84::kOverRangeSwitches]));
    // The repaired bytes lie inside the summed range, so the checksum must have been stored again.
    // Together with checksumValid() above, this shows that it is both new and right.
    QVERIFY(out.storedChecksum() != readI32le(bytes, kChecksumOffset));
}

void CalibrationRecordTest::refuses0408WithBadChecksumAndDoesNotRepairIt()
{
    QByteArray bytes = CalibrationBuilder::typical(kLayout0408).subRevision(0).bytes();
    // One added to the lowest checksum byte is enough to make it wrong while the data stays
    // intact.
    bytes[kChecksumOffset] = char(bytes[kChecksumOffset] + 1);
    CalibrationRecord out = sentinel();
    const QByteArray before = out.toByteArray();
    CalibrationLoadStatus status;
    QVERIFY(!load(bytes, true, out, &status));
    // The checksum is judged on the bytes as they came. If the repair ran first and stored a new
    // checksum, damaged records would be accepted.
    QCOMPARE(status.error, CalibrationLoadError::BadChecksum);
    QVERIFY(!status.message.isEmpty());
    QCOMPARE(out.toByteArray(), before);
    QCOMPARE(int(bytes[v84::kSubRevision]), 0);
}

void CalibrationRecordTest::loadWithoutCheckTakesTheBytesAsTheyAre()
{
    QByteArray bytes = CalibrationBuilder::typical(kLayout0408).subRevision(0).bytes();
    // The same record as in the refusal test, now loaded without check: neither the wrong checksum
    // nor sub-revision 0 has any effect, and the bytes are taken over exactly.
    bytes[kChecksumOffset] = char(bytes[kChecksumOffset] + 1);
    const CalibrationRecord out = loaded(bytes, false);
    QCOMPARE(out.toByteArray(), bytes);
    QCOMPARE(out.version(), kLayout0408);

    // Without check an old layout is not converted either and keeps its version and bytes.
    const QByteArray old = CalibrationBuilder::typical(kLayout0208).bytes();
    const CalibrationRecord unconverted = loaded(old, false);
    QCOMPARE(unconverted.version(), kLayout0208);
    QCOMPARE(unconverted.toByteArray(), old);
    QCOMPARE(unconverted.itemID(), 0); // no accessor reads an old layout
    QCOMPARE(unconverted.cardName(), QString());
}

void CalibrationRecordTest::refusesBlocksWithoutMagicOrOfWrongSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("check");
    QTest::addColumn<CalibrationLoadError>("error");
    const QByteArray good = CalibrationBuilder::typical(kLayout0508).bytes();
    QByteArray noMagic = good;
    // Changes the second of the two magic letters, so a test of the first letter alone would let
    // this block pass.
    noMagic[1] = 'X';
    QTest::newRow("no magic, with check") << noMagic << true << CalibrationLoadError::NoMagic;
    QTest::newRow("no magic, without check") << noMagic << false << CalibrationLoadError::NoMagic;
    // Size and magic are required in both modes, which is why the rows mix `check` true and false.
    QTest::newRow("one byte short") << good.left(kCalibrationRecordSize - 1) << false
                                    << CalibrationLoadError::WrongSize;
    QTest::newRow("one byte long") << good + '\0' << true << CalibrationLoadError::WrongSize;
    QTest::newRow("empty") << QByteArray() << false << CalibrationLoadError::WrongSize;
}

void CalibrationRecordTest::refusesBlocksWithoutMagicOrOfWrongSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, check);
    QFETCH(CalibrationLoadError, error);
    CalibrationRecord out = sentinel();
    const QByteArray before = out.toByteArray();
    CalibrationLoadStatus status;
    QVERIFY(!load(bytes, check, out, &status));
    QCOMPARE(status.error, error);
    QCOMPARE(out.toByteArray(), before);
    QCOMPARE(out.version(), kLayout0508);
}

void CalibrationRecordTest::unknownLayoutLoadsOnlyWithoutCheck()
{
    QByteArray bytes = CalibrationBuilder::typical(kLayout0508).bytes();
    // Turns 0x0508 into 0x0608 and leaves the stored checksum alone. The expected error is
    // UnknownLayout, so the layout has to be judged before a checksum can be blamed.
    bytes[kVersionOffset + 1] = 6;
    CalibrationRecord out;
    CalibrationLoadStatus status;
    QVERIFY(!load(bytes, true, out, &status));
    QCOMPARE(status.error, CalibrationLoadError::UnknownLayout);

    QVERIFY(load(bytes, false, out));
    QCOMPARE(int(out.version()), 0x0608);
    // With no field positions known for the layout, getters answer 0 or an empty string instead of
    // reading at the places of some other layout.
    QCOMPARE(out.itemID(), 0);
    QCOMPARE(out.batchStr(), QString());
    QCOMPARE(out.lineType(0), 0);
    QCOMPARE(out.resultName(0, 0), QString());
    // The setter must do nothing on such a record: it has no place to write the number, and the
    // bytes are compared right after.
    out.setItemID(5);
    QCOMPARE(out.toByteArray(), bytes);
}

void CalibrationRecordTest::converts0008SampleTypes_data()
{
    QTest::addColumn<int>("storedCountMinus1");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<int>>("expectedCodes");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::newRow("three types") << 2 << QList<int>{1, 2, 3} << kChinese << QList<int>{1, 2, 3}
                                 << QStringList{QString::fromUtf8("全血"), QString::fromUtf8("血清/血浆"),
                                                QString::fromUtf8("尿液")};
    // A count byte of 3 means four types, more than the three this layout provides for. The
    // conversion then falls back to one type instead of cutting the count to three, so codes 5 and
    // 6 are dropped.
    QTest::newRow("count byte 3 keeps one")
        << 3 << QList<int>{4, 5, 6} << kChinese << QList<int>{4} << QStringList{QString::fromUtf8("唾液")};
    // Code 32 is the highest one kept; the row for code 33 below shows the first that turns into
    // 0.
    QTest::newRow("count byte 200 keeps one")
        << 200 << QList<int>{32} << kEnglish << QList<int>{32} << QStringList{QStringLiteral("Terminal Blood")};
    QTest::newRow("code 40 becomes 0") << 0 << QList<int>{40} << kChinese << QList<int>{0}
                                       << QStringList{QString::fromUtf8("无")};
    QTest::newRow("code 40 in English") << 0 << QList<int>{40} << kEnglish << QList<int>{0}
                                        << QStringList{QStringLiteral("Null")};
    QTest::newRow("code 33 becomes 0") << 0 << QList<int>{33} << kEnglish << QList<int>{0}
                                       << QStringList{QStringLiteral("Null")};
}

void CalibrationRecordTest::converts0008SampleTypes()
{
    QFETCH(int, storedCountMinus1);
    QFETCH(QList<int>, codes);
    QFETCH(int, language);
    QFETCH(QList<int>, expectedCodes);
    QFETCH(QStringList, expectedNames);
    CalibrationBuilder builder(kLayout0008);
    for (int s = 0; s < codes.size(); ++s)
        builder.sampleType(s, codes.at(s));
    // Written after the sample types, so the count byte under test is the one stored whatever the
    // calls above put there.
    builder.setU8(v80::kSampleTypeCountMinus1, uint8_t(storedCountMinus1));

    const CalibrationRecord out = loaded(builder.bytes(), true, language);
    QCOMPARE(out.version(), kLayout0308);
    // sampleTypeNum() gives the count minus one: three types are reported as 2.
    QCOMPARE(out.sampleTypeNum(), expectedCodes.size() - 1);
    for (int s = 0; s < expectedCodes.size(); ++s) {
        QCOMPARE(out.sampleTypeCode(s), expectedCodes.at(s));
        QCOMPARE(out.sampleTypeName(s), expectedNames.at(s));
    }
    // The slot behind the last kept type must read 0. In the row with count byte 3 this proves
    // that code 5 was not carried along.
    QCOMPARE(out.sampleTypeCode(expectedCodes.size()), 0);
}

void CalibrationRecordTest::converts0008FieldsToTheirPlaces()
{
    // Gives nearly every field a value of its own, so that a field copied to a wrong place shows
    // up as the value of another. The line type is 2 with three results, and there are two sample
    // types, which fills six entries after conversion.
    CalibrationBuilder builder(kLayout0008);
    builder.item(42)
        .batch(17, 24, 6)
        .batchText(QStringLiteral("B-17"))
        .factoryId(0x1234567)
        .ctPositions({110, 150, 190, 230, 270, 310})
        .cMin(800)
        .classNames({QStringLiteral("neg"), QStringLiteral("weak"), QStringLiteral("pos")})
        .sampleType(0, 12)
        .sampleType(1, 3)
        .incubationCode(29)
        .caliMethod(9)
        .doubleT(1)
        .card(0, 2, 3)
        .refRangeMarker(1)
        .setI32(v80::kCarried, 0x0A0B0C0D);
    for (int line = 0; line < 3; ++line) {
        for (int s = 0; s < 2; ++s) {
            CalibrationParameter p = parameterWith(QStringLiteral("L%1S%2").arg(line).arg(s), 3 + line);
            p.reportLow = float(line * 10 + s);
            p.reportHigh = 100.0f + float(line * 10 + s);
            for (int j = 0; j < kRangeLimits; ++j)
                p.rangeLimits[std::size_t(j)] = float(j + 1) + 0.5f * float(line * 10 + s);
            p.curveCoef = {1.0f + float(s), 2.0f, 3.0f, 4.0f + float(line)};
            p.caliMode = 20 + line;
            p.doubleTThreshold = 0.25f * float(line + 1);
            p.decimals = 3;
            p.flags = 0x03;
            // Unit, label and range text depend on the line alone, so both entries of a line are
            // expected to carry the same texts after conversion.
            p.unit = QStringLiteral("u%1").arg(line);
            p.refLabel = QStringLiteral("lbl%1").arg(line);
            p.refRange = QStringLiteral("rng%1").arg(line);
            builder.parameter(line, s, p);
        }
    }
    // An old point count beyond 16 is capped.
    builder.setU8(v80::kLineBlockSize * 2 + v80::kBlkPointCount + 1, 40);

    const CalibrationRecord out = loaded(builder.bytes(), true);
    QCOMPARE(out.version(), kLayout0308);
    QVERIFY(out.checksumValid());
    QCOMPARE(out.itemID(), 42);
    QCOMPARE(out.batchDay(), 17);
    // The builder was given 24 and 6 along with 17, but the converted record reports the 17 as its
    // day and 0 for year and month.
    QCOMPARE(out.batchYear(), 0);
    QCOMPARE(out.batchMonth(), 0);
    QCOMPARE(out.batchStr(), QStringLiteral("B-17"));
    QCOMPARE(out.factoryID(), 0x1234567);
    QCOMPARE(out.i32(v83::kCMin), 800);
    for (int i = 0; i < kCtPositions; ++i)
        QCOMPARE(out.ctPos(i), 110 + 40 * i);
    QCOMPARE(out.gbk(v83::kClassNames + kNameWidth * 2, kNameWidth), QStringLiteral("pos"));
    // The 32-bit value at kCarried goes to the expiry place unchanged. Its four bytes all differ,
    // so a wrong byte order would show.
    QCOMPARE(out.i32(v83::kExpiry), 0x0A0B0C0D);
    QCOMPARE(int(out.u8(v83::kDoubleT)), 1);
    QCOMPARE(int(out.u8(v83::kCaliMethod)), 9);
    // The stored incubation code is looked up and not returned as it is: code 29 gives 90 here,
    // and code 13 gives 3600 in the 0x0208 test.
    QCOMPARE(out.incubationTime(), 90);
    QCOMPARE(out.lineType(0), 2);
    QCOMPARE(out.retNum(0), 3);
    QCOMPARE(out.isQuantitative(), 1);
    QCOMPARE(out.sampleTypeNum(), 1);
    QCOMPARE(out.sampleTypeName(0), QString::fromUtf8("奶制品"));
    QCOMPARE(out.sampleTypeName(1), QString::fromUtf8("尿液"));

    for (int line = 0; line < 3; ++line) {
        for (int s = 0; s < 2; ++s) {
            const int e = line * 2 + s;
            const int entry = v83::entry(e);
            QCOMPARE(out.f32(entry + v83::kEntryReportLow), float(line * 10 + s));
            QCOMPARE(out.f32(entry + v83::kEntryReportHigh), 100.0f + float(line * 10 + s));
            for (int j = 0; j < kRangeLimits; ++j)
                QCOMPARE(out.f32(entry + v83::kEntryRangeLimits + 4 * j), float(j + 1) + 0.5f * float(line * 10 + s));
            QCOMPARE(out.f32(entry + v83::kEntryCurveCoef), 1.0f + float(s));
            // Offset 12 is the fourth 4-byte float. The first and the last coefficient are
            // compared because one depends on the sample type and the other on the line.
            QCOMPARE(out.f32(entry + v83::kEntryCurveCoef + 12), 4.0f + float(line));
            // The second x value is 0.2 and, on the next line, the third y value is 8; a table
            // shifted by one point would give neither.
            QCOMPARE(out.f32(entry + v83::kEntryCaliX + 4), 0.2f);
            QCOMPARE(out.f32(entry + v83::kEntryCaliY + 8), 8.0f);
            QCOMPARE(out.f32(entry + v83::kEntryCarried), 1.0f);
            QCOMPARE(out.f32(entry + v83::kEntryDoubleTThreshold), 0.25f * float(line + 1));
            QCOMPARE(int(out.u8(entry + v83::kEntryCaliMode)), 20 + line);
            const int points = line == 2 && s == 1 ? 16 : 3 + line;
            QCOMPARE(int(out.u8(entry + v83::kEntryPointCount)), points);
            QCOMPARE(int(out.u8(entry + v83::kEntryDecimals)), 3);
            QCOMPARE(int(out.u8(entry + v83::kEntryFlags)), 0x03);
            QCOMPARE(out.gbk(v83::kResultNames + kNameWidth * e, kNameWidth),
                     QStringLiteral("L%1S%2").arg(line).arg(s));
            QCOMPARE(out.gbk(v83::kUnits + kNameWidth * e, kNameWidth), QStringLiteral("u%1").arg(line));
            QCOMPARE(out.gbk(v83::kRefLabels + v83::kRefLabelWidth * e, v83::kRefLabelWidth),
                     QStringLiteral("lbl%1").arg(line));
            QCOMPARE(out.resultRefRange(line, 0), QStringLiteral("rng%1").arg(line));
        }
    }
    QCOMPARE(out.resultName(2, 0), QStringLiteral("L2S0"));
    // The card name joins the result names of the first sample type with slashes; the S1 names do
    // not appear in it.
    QCOMPARE(out.cardName(), QStringLiteral("L0S0/L1S0/L2S0"));
    // Entries past the converted ones stay empty.
    QCOMPARE(int(out.u8(v83::entry(6) + v83::kEntryPointCount)), 0);
    // Converted entries carry 1.0 here and untouched ones stay at 0.0, so the value is written per
    // entry and not across the whole table.
    QCOMPARE(out.f32(v83::entry(6) + v83::kEntryCarried), 0.0f);
}

void CalibrationRecordTest::converts0208KeepingSampleTypesThatFitTwelveEntries_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("storedTypes");
    QTest::addColumn<int>("keptTypes");
    // The kept count is the smaller of the stored count and 12 / lines, rounded down. Five lines
    // leave room for 12 / 5 = 2 types each, three lines for 4.
    QTest::newRow("5 lines, 3 types keep 2") << 5 << 3 << 2;
    QTest::newRow("5 lines, 1 type keeps 1") << 5 << 1 << 1;
    QTest::newRow("4 lines, 3 types keep 3") << 4 << 3 << 3;
    QTest::newRow("3 lines, 5 types keep 4") << 3 << 5 << 4;
    QTest::newRow("12 lines, 1 type keeps 1") << 12 << 1 << 1;
    // With no lines there is nothing to divide by and no entry to fill, so all stored types stay.
    QTest::newRow("no lines keep every type") << 0 << 4 << 4;
}

void CalibrationRecordTest::converts0208KeepingSampleTypesThatFitTwelveEntries()
{
    QFETCH(int, lines);
    QFETCH(int, storedTypes);
    QFETCH(int, keptTypes);
    CalibrationBuilder builder(kLayout0208);
    builder.card(0, 1, lines).sampleTypeCount(storedTypes);
    for (int s = 0; s < storedTypes; ++s)
        builder.sampleType(s, s + 1, QStringLiteral("type%1").arg(s));
    for (int line = 0; line < lines; ++line)
        for (int s = 0; s < storedTypes; ++s)
            builder.parameter(line, s, parameterWith(QStringLiteral("r%1s%2").arg(line).arg(s), 2));

    const CalibrationRecord out = loaded(builder.bytes(), true);
    QCOMPARE(out.version(), kLayout0308);
    QCOMPARE(out.retNum(0), lines);
    // Count minus one again: two kept types are reported as 1.
    QCOMPARE(out.sampleTypeNum(), keptTypes - 1);
    // Every stored sample type is named, also those beyond the kept count.
    for (int s = 0; s < storedTypes; ++s) {
        QCOMPARE(out.sampleTypeName(s), QStringLiteral("type%1").arg(s));
        QCOMPARE(out.sampleTypeCode(s), s + 1);
    }
    for (int line = 0; line < lines; ++line) {
        for (int s = 0; s < keptTypes; ++s) {
            const int e = line * keptTypes + s;
            QCOMPARE(out.gbk(v83::kResultNames + kNameWidth * e, kNameWidth),
                     QStringLiteral("r%1s%2").arg(line).arg(s));
            QCOMPARE(int(out.u8(v83::entry(e) + v83::kEntryPointCount)), 2);
        }
    }
    // Entries behind the last converted one must have no points: entries 10 and 11 for five lines
    // of two types, and the whole table when there are no lines.
    for (int e = lines * keptTypes; e < v83::kEntryCount; ++e)
        QCOMPARE(int(out.u8(v83::entry(e) + v83::kEntryPointCount)), 0);
}

void CalibrationRecordTest::converts0208FieldsToTheirPlaces()
{
    CalibrationBuilder builder(kLayout0208);
    builder.item(9)
        .batch(513, 0, 0)
        .batchText(QStringLiteral("LOT-513"))
        .factoryId(77)
        .ctPositions({120, 160, 200, 0, 0, 0})
        .cMin(1500)
        .classNames({QStringLiteral("a"), QStringLiteral("b")})
        .incubationCode(13)
        .caliMethod(8)
        .doubleT(2)
        .card(0, 3, 2)
        .sampleType(0, 2, QStringLiteral("serum"))
        .refRangeMarker(1)
        .setI32(v82::kSingles + 28, 0x55AA);
    for (int line = 0; line < 2; ++line) {
        // Twenty points are asked for, more than an entry holds after conversion; the checks below
        // look at the last of the 16 that remain.
        CalibrationParameter p = parameterWith(QStringLiteral("N%1").arg(line), 20);
        p.reportLow = 0.5f + float(line);
        p.rangeLimits = {1, 2, 3, 4, 5, 6};
        p.curveCoef = {7, 8, 9, 10};
        p.doubleTThreshold = 3.5f;
        p.caliMode = 4;
        p.decimals = 1;
        // All bits are set here, and the converted entry is expected to keep the lowest two, 0x03.
        p.flags = 0xFF;
        p.refRange = QStringLiteral("line%1").arg(line);
        builder.parameter(line, 0, p);
    }
    builder.setU8(v82::kRefTexts - 1, 0); // nothing of the old labels exists in this layout

    const CalibrationRecord out = loaded(builder.bytes(), true);
    QCOMPARE(out.version(), kLayout0308);
    QCOMPARE(out.itemID(), 9);
    QCOMPARE(out.batchDay(), 513);
    QCOMPARE(out.batchStr(), QStringLiteral("LOT-513"));
    QCOMPARE(out.factoryID(), 77);
    QCOMPARE(out.ctPos(1), 160);
    QCOMPARE(out.i32(v83::kCMin), 1500);
    // The single value at position 28 of the old block ends up as the expiry, just as the carried
    // value of 0x0008 does.
    QCOMPARE(out.i32(v83::kExpiry), 0x55AA);
    QCOMPARE(out.gbk(v83::kClassNames + kNameWidth, kNameWidth), QStringLiteral("b"));
    QCOMPARE(out.incubationTime(), 3600);
    QCOMPARE(int(out.u8(v83::kCaliMethod)), 8);
    QCOMPARE(int(out.u8(v83::kDoubleT)), 2);
    QCOMPARE(out.lineType(0), 3);
    QCOMPARE(out.isQuantitative(), 0);
    QCOMPARE(out.sampleTypeName(0), QStringLiteral("serum"));
    for (int line = 0; line < 2; ++line) {
        // With one sample type, line * 1 + 0 makes the entry number equal to the line number.
        const int entry = v83::entry(line);
        QCOMPARE(out.f32(entry + v83::kEntryReportLow), 0.5f + float(line));
        QCOMPARE(out.f32(entry + v83::kEntryRangeLimits + 20), 6.0f);
        QCOMPARE(out.f32(entry + v83::kEntryCurveCoef + 12), 10.0f);
        // Offset 60 is the sixteenth float: x is 0.1 * 16 = 1.6 and y is 10 - 15 = -5, so the last
        // point that fits is copied too.
        QCOMPARE(out.f32(entry + v83::kEntryCaliX + 60), 1.6f);
        QCOMPARE(out.f32(entry + v83::kEntryCaliY + 60), -5.0f);
        QCOMPARE(out.f32(entry + v83::kEntryCarried), 1.0f);
        QCOMPARE(out.f32(entry + v83::kEntryDoubleTThreshold), 3.5f);
        QCOMPARE(int(out.u8(entry + v83::kEntryCaliMode)), 4);
        QCOMPARE(int(out.u8(entry + v83::kEntryPointCount)), 16);
        QCOMPARE(int(out.u8(entry + v83::kEntryDecimals)), 1);
        QCOMPARE(int(out.u8(entry + v83::kEntryFlags)), 0x03);
        QCOMPARE(out.resultRefRange(line, 0), QStringLiteral("line%1").arg(line));
        QCOMPARE(out.gbk(v83::kUnits + kNameWidth * line, kNameWidth), QStringLiteral("ng/mL"));
        // 0x0208 has no labels: the default one is filled in for entries with points.
        QCOMPARE(out.gbk(v83::kRefLabels + v83::kRefLabelWidth * line, v83::kRefLabelWidth),
                 QString::fromUtf8("参考范围"));
    }
    QCOMPARE(out.cardName(), QStringLiteral("N0/N1"));
}

void CalibrationRecordTest::refusesOld0208WhoseParametersDoNotFit_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("storedTypes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("13 lines") << 13 << 1 << false;
    QTest::newRow("255 lines") << 255 << 1 << false;
    // Old parameter records are numbered line * storedTypes + type. The last of 12 lines therefore
    // starts at 11 * 2 = 22, which is refused, although after conversion one type for each line
    // would fit the twelve entries.
    QTest::newRow("12 lines of 2 types reach record 22") << 12 << 2 << false;
    QTest::newRow("7 lines of 4 types reach record 24") << 7 << 4 << false;
    // Here the last line starts at 6 * 3 = 18 and one type is kept, so nothing beyond record 18 is
    // needed.
    QTest::newRow("7 lines of 3 types reach record 18") << 7 << 3 << true;
    // 256 types are stored as the count byte 255, the highest there is. The second line would then
    // start at record 256.
    QTest::newRow("2 lines of 256 types reach record 256") << 2 << 256 << false;
    // One line begins at record 0 and keeps 12 types, so records 0 to 11 are enough despite the
    // large stored count.
    QTest::newRow("1 line of 256 types keeps 12") << 1 << 256 << true;
}

void CalibrationRecordTest::refusesOld0208WhoseParametersDoNotFit()
{
    QFETCH(int, lines);
    QFETCH(int, storedTypes);
    QFETCH(bool, accepted);
    const QByteArray bytes =
        CalibrationBuilder(kLayout0208).card(0, 0, lines).sampleTypeCount(storedTypes).item(3).bytes();
    CalibrationRecord out = sentinel();
    const QByteArray before = out.toByteArray();
    CalibrationLoadStatus status;
    QCOMPARE(load(bytes, true, out, &status), accepted);
    // Accepted rows need just a sign that the new record arrived, since the rest of the test is
    // about what a refusal leaves behind.
    if (accepted) {
        QCOMPARE(out.itemID(), 3);
        return;
    }
    QCOMPARE(status.error, CalibrationLoadError::CountsDoNotFit);
    QVERIFY(!status.message.isEmpty());
    QCOMPARE(out.toByteArray(), before);
}

void CalibrationRecordTest::conversionFillsDefaultReferenceRanges_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<float>("low");
    QTest::addColumn<float>("high");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("oldRange");
    QTest::addColumn<QString>("expectedRange");
    QTest::addColumn<QString>("expectedLabel");
    const QString chineseLabel = QString::fromUtf8("参考范围");
    // The text is made of the first two range limits, printed with the entry's decimals, and the
    // unit: 1.5 and 12 with two decimals give 1.50-12.00 ng/mL.
    QTest::newRow("worked example") << int(kLayout0008) << 0 << kChinese << 4 << 1.5f << 12.0f << 2 << QString()
                                    << QStringLiteral("1.50-12.00 ng/mL") << chineseLabel;
    QTest::newRow("English label") << int(kLayout0208) << 0 << kEnglish << 4 << 1.5f << 12.0f << 2 << QString()
                                   << QStringLiteral("1.50-12.00 ng/mL") << QStringLiteral("Ref-Range");
    // An entry without points gets neither a generated range nor a label.
    QTest::newRow("no points, no text") << int(kLayout0008) << 0 << kChinese << 0 << 1.5f << 12.0f << 2 << QString()
                                        << QString() << QString();
    QTest::newRow("marker 0 drops the old text")
        << int(kLayout0208) << 0 << kChinese << 4 << 0.0f << 5.0f << 0 << QStringLiteral("old")
        << QStringLiteral("0-5 ng/mL") << chineseLabel;
    // The marker decides about the range text alone. The label is filled in whenever the entry has
    // points, also when the old text is kept.
    QTest::newRow("marker 1 keeps the old text") << int(kLayout0208) << 1 << kChinese << 4 << 0.0f << 5.0f << 0
                                                 << QStringLiteral("old") << QStringLiteral("old") << chineseLabel;
    QTest::newRow("marker 1 without points keeps it too")
        << int(kLayout0208) << 1 << kChinese << 0 << 0.0f << 5.0f << 0 << QStringLiteral("old") << QStringLiteral("old")
        << QString();
    // The full text would be 123456.5000-9999999.0000 ng/mL. The first number takes 11 bytes and
    // the dash one, which leaves seven of the 19 for the second number, so its decimals and the
    // unit are lost.
    QTest::newRow("long text keeps 19 bytes") << int(kLayout0008) << 0 << kChinese << 2 << 123456.5f << 9999999.0f << 4
                                              << QString() << QStringLiteral("123456.5000-9999999") << chineseLabel;
}

void CalibrationRecordTest::conversionFillsDefaultReferenceRanges()
{
    QFETCH(int, layout);
    QFETCH(int, marker);
    QFETCH(int, language);
    QFETCH(int, points);
    QFETCH(float, low);
    QFETCH(float, high);
    QFETCH(int, decimals);
    QFETCH(QString, oldRange);
    QFETCH(QString, expectedRange);
    QFETCH(QString, expectedLabel);
    CalibrationParameter p = parameterWith(QStringLiteral("X"), points);
    // The first two limits are the low and high ends used for the generated text; the remaining
    // four are zero and play no part in it.
    p.rangeLimits = {low, high, 0, 0, 0, 0};
    p.decimals = decimals;
    p.refRange = oldRange;
    CalibrationBuilder builder{uint16_t(layout)};
    builder.card(0, 0, 1).sampleType(0, 1).parameter(0, 0, p).refRangeMarker(marker);

    const CalibrationRecord out = loaded(builder.bytes(), true, language);
    QCOMPARE(out.resultRefRange(0, 0), expectedRange);
    QCOMPARE(out.gbk(v83::kRefLabels, v83::kRefLabelWidth), expectedLabel);
    // The checksum must match the record with the texts already filled in, so it has to be stored
    // after them.
    QVERIFY(out.checksumValid());
}

void CalibrationRecordTest::refusesCountsThatDoNotFitTheLayout_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    // Each row starts from a new typical record, so the change made for one row does not reach the
    // next.
    const auto typical = [](uint16_t layout) { return CalibrationBuilder::typical(layout); };

    QTest::newRow("0x0308 with 12 sample types")
        << typical(kLayout0308).card(0, 1, 1).sampleTypeCount(12).bytes() << true;
    // No lines are in use here, so the product of lines and types is 0. The type count has to be
    // refused for itself.
    QTest::newRow("0x0308 with 13 sample types")
        << typical(kLayout0308).card(0, 1, 0).sampleTypeCount(13).bytes() << false;
    // Lines times types must fit the twelve entries: 4 * 3 = 12 is accepted and 5 * 3 = 15 in the
    // next row is not.
    QTest::newRow("0x0308 with 4 lines of 3 types")
        << typical(kLayout0308).card(0, 1, 4).sampleTypeCount(3).bytes() << true;
    QTest::newRow("0x0308 with 5 lines of 3 types")
        << typical(kLayout0308).card(0, 1, 5).sampleTypeCount(3).bytes() << false;
    QTest::newRow("0x0308 with line type 5") << typical(kLayout0308).card(0, 5, 2).bytes() << false;
    QTest::newRow("0x0308 with 17 points in use")
        << typical(kLayout0308).setU8(v83::entry(3) + v83::kEntryPointCount, 17).bytes() << false;
    // Entry 3 is the last one the typical record uses, entry 4 the first it does not. Point counts
    // are checked for entries in use, so leftovers in the others do not block a record.
    QTest::newRow("0x0308 with 17 points in an unused entry")
        << typical(kLayout0308).setU8(v83::entry(4) + v83::kEntryPointCount, 17).bytes() << true;
    // Cards 1 and 2 bring 8 + 5 = 13 results, and the typical record has two more on its other
    // cards. The limit of 15 applies to the sum over all cards, not to a single one.
    QTest::newRow("0x0408 with 15 results") << typical(kLayout0408).card(1, 1, 8).card(2, 1, 5).bytes() << true;
    QTest::newRow("0x0408 with 16 results") << typical(kLayout0408).card(1, 1, 8).card(2, 1, 6).bytes() << false;
    QTest::newRow("0x0408 with 10 sample types") << typical(kLayout0408).sampleTypeCount(10).bytes() << false;
    QTest::newRow("0x0408 card 1 of line type 7") << typical(kLayout0408).card(1, 7, 1).bytes() << false;
    // The line type matters on a card that has results; with a result count of 0 the same type 7
    // is accepted.
    QTest::newRow("0x0408 unused card of line type 7") << typical(kLayout0408).card(3, 7, 0).bytes() << true;
    // Eight results join the two of the typical record. This layout allows 10 in total, fewer than
    // the 15 of 0x0408.
    QTest::newRow("0x0508 with 10 results") << typical(kLayout0508).card(4, 0, 8).bytes() << true;
    QTest::newRow("0x0508 with 11 results") << typical(kLayout0508).card(4, 0, 9).bytes() << false;
    QTest::newRow("0x0508 with 255 results on one card") << typical(kLayout0508).card(0, 1, 255).bytes() << false;
    QTest::newRow("0x0508 with 9 sample types") << typical(kLayout0508).sampleTypeCount(9).bytes() << true;
    QTest::newRow("0x0508 with 256 sample types") << typical(kLayout0508).sampleTypeCount(256).bytes() << false;
    // The low four bits of 0x1A are 10, one past the last curve, 9.
    QTest::newRow("0x0508 naming curve 10")
        << typical(kLayout0508).setU8(v85::result(1) + v85::kResCurveIndex, 0x1A).bytes() << false;
    // This index byte belongs to sample types the typical record does not have, so its value 15 is
    // not looked at.
    QTest::newRow("0x0508 naming curve 15 for a type it lacks")
        << typical(kLayout0508).setU8(v85::result(1) + v85::kResCurveIndex + 1, 0xFF).bytes() << true;
    QTest::newRow("0x0508 curve with 17 points")
        << typical(kLayout0508).setU8(v85::curveEntry(1) + curve::kPointCount, 17).bytes() << false;
    QTest::newRow("0x0408 curve with 17 points")
        << typical(kLayout0408).setU8(v84::curveEntry(0) + curve::kPointCount, 17).bytes() << false;
}

void CalibrationRecordTest::refusesCountsThatDoNotFitTheLayout()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    // The counts have to fit in both modes. Accessors use them to find their way through the
    // tables, so a load without check must refuse the same records.
    for (const bool check : {true, false}) {
        CalibrationRecord out = sentinel();
        const QByteArray before = out.toByteArray();
        CalibrationLoadStatus status;
        QCOMPARE(load(bytes, check, out, &status), accepted);
        if (accepted) {
            // Accepted records come back byte for byte even with check, which also shows that the
            // typical 0x0408 record needs no repair.
            QCOMPARE(out.toByteArray(), bytes);
            continue;
        }
        QCOMPARE(status.error, CalibrationLoadError::CountsDoNotFit);
        QVERIFY(!status.message.isEmpty());
        QCOMPARE(out.toByteArray(), before);
        QCOMPARE(out.itemID(), 99);
    }
}

void CalibrationRecordTest::mutatedRecordsNeverReadOutsideTheRecord()
{
    // Counts and indexes at their worst: every byte the accessors and the counts check index by is set to
    // random values, then the record is loaded both ways and every accessor is called with arguments
    // around the table bounds. Run under the address sanitizer this finds any read past the record.
    const int countBytes[] = {v83::kSampleTypeCountMinus1,
                              v83::kResultCount,
                              v83::kLineType,
                              v83::kIncubationCode,
                              v84::kSampleTypeCountMinus1,
                              v84::kResultCounts,
                              v84::kResultCounts + 4,
                              v84::kLineTypes,
                              v84::kSubRevision,
                              v85::kSampleTypeCountMinus1,
                              v85::kResultCounts,
                              v85::kResultCounts + 2,
                              v85::kLineTypes + 1,
                              v85::kMinVersion,
                              v80::kSampleTypeCountMinus1,
                              v82::kLineCount,
                              v82::kSampleTypeCountMinus1,
                              v85::result(0) + v85::kResCurveIndex,
                              v84::result(0) + v84::kResCurveIndex};
    // A fixed seed gives the same mutations in each run, so a failure can be repeated.
    QRandomGenerator random(4096);
    // Thousands of refusals are logged; keep the test output readable.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Runs on every way out of the function, including the early return of a failed QVERIFY, so
    // later tests get their message handler back.
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    int accepted = 0;
    int refused = 0;
    for (const uint16_t layout : {kLayout0008, kLayout0208, kLayout0308, kLayout0408, kLayout0508}) {
        // Five layouts, 400 rounds and two modes make 4000 loads.
        for (int round = 0; round < 400; ++round) {
            CalibrationBuilder builder = CalibrationBuilder::typical(layout);
            // The list mixes offsets of all layouts, so an offset that is a count in one layout
            // hits ordinary data in another. Each byte is changed with a chance of one in three,
            // which leaves records that are still accepted as well as ones that are refused.
            for (const int offset : countBytes)
                if (random.bounded(3) == 0)
                    builder.setU8(offset, uint8_t(random.bounded(256)));
            // bytes() stores a checksum that matches the mutated data. With a stale one, the
            // checked loads would stop at the checksum and the count checks behind it would not be
            // reached.
            const QByteArray bytes = builder.bytes();
            for (const bool check : {true, false}) {
                CalibrationRecord out;
                if (!load(bytes, check, out)) {
                    ++refused;
                    continue;
                }
                ++accepted;
                QVERIFY(out.countsFit());
                int results = 0;
                // Runs from one before the first card to one past the last. The results of most
                // calls are dropped on purpose: what counts is that they read inside the record.
                for (int card = -1; card <= kCardPositions; ++card) {
                    if (card >= 0 && card < kCardPositions && out.version() != kLayout0308)
                        results += out.retNum(card);
                    out.lineType(card);
                    for (int result = -1; result <= 16; ++result) {
                        out.resultName(result, card);
                        out.resultRefRange(result, card);
                    }
                }
                // An accepted record may not claim more results than the largest table has places,
                // summed over its cards.
                QVERIFY(results <= v84::kResultCapacity);
                for (int i = 0; i < v83::kSampleTypeCapacity; ++i) {
                    out.sampleTypeName(i);
                    out.sampleTypeCode(i);
                }
                out.cardName();
                out.incubationTime();
                QCOMPARE(out.sampleTypeName(-1), QString());
                // One past the end must give the empty answer, just like the index -1 above.
                QCOMPARE(out.sampleTypeName(v83::kSampleTypeCapacity), QString());
                QCOMPARE(out.sampleTypeCode(v83::kSampleTypeCapacity), 0);
                QCOMPARE(out.ctPos(kCtPositions), 0);
                QCOMPARE(out.resultName(0, kCardPositions), QString());
                QCOMPARE(out.resultRefRange(-1, 0), QString());
                if (out.version() == kLayout0008 || out.version() == kLayout0208) {
                    // Taken without check and unconverted: no accessor reads an old layout.
                    for (int i = 0; i < kCardPositions; ++i) {
                        QCOMPARE(out.lineType(i), 0);
                        QCOMPARE(out.retNum(i), 0);
                        QCOMPARE(out.sampleTypeCode(i), 0);
                        QCOMPARE(out.ctPos(i), 0);
                    }
                }
            }
        }
    }
    // Without both kinds the test would prove little: had every record been refused, no accessor
    // would have been called, and had none been refused, the count checks would not have been
    // exercised.
    QVERIFY(accepted > 0);
    QVERIFY(refused > 0);
}

READER_CORE_TEST_MAIN(CalibrationRecordTest)
#include "tst_calibrationrecord.moc"
