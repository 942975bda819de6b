/*
 * Checks a holder of one calibration record against blocks built for the purpose:
 * CalibrationBuilder produces the bytes, setCalibrationStruct loads them, and the tests compare
 * getters, setters and raw bytes with values worked out beforehand. Table-driven tests take their
 * rows from a matching _data slot, mostly to run one body over the 0x0308, 0x0408 and 0x0508
 * layouts. Loads run with the check on, where records of an old layout are also converted, or with
 * it off. The last test shares holders between threads and looks for mixtures of two records.
 */
#include "calibrationbuilder.h"
#include "testroot.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"

#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace calrecord;
using readertest::CalibrationBuilder;
using readertest::CalibrationParameter;

// Lets QTest::addColumn and QFETCH carry this enum in a table. The macro specializes a Qt
// template, so it has to stand outside the anonymous namespace below.
Q_DECLARE_METATYPE(CalibrationLoadError)

namespace {

// Builds a parameter with a name and `points` identical calibration points. x and y get the same
// length, and 0 leaves both empty, which is how a line without calibration is made. The count must
// not be negative, because the cast to size_t would turn it into a huge length.
CalibrationParameter namedParameter(const QString &name, int points)
{
    CalibrationParameter p;
    p.name = name;
    p.x.assign(std::size_t(points), 0.5f);
    p.y.assign(std::size_t(points), 1.0f);
    return p;
}

// Takes one snapshot and compares both version and bytes from it. Asking the holder for the two
// separately would let an assignment on another thread slip in between and report a mixture that
// never existed.
bool holds(const CalibrationStructHelper &holder, const CalibrationRecord &record)
{
    const CalibrationRecord held = holder.record();
    return held.version() == record.version() && held.bytes() == record.bytes();
}

} // namespace

// Qt Test calls the private slots in the order declared and runs a _data slot before the test of
// the same name. Each test builds its own holders, so none depends on an earlier one; process-wide
// settings that a test changes are put back by a scope guard.
class CalibrationStructHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void freshHolderIsAnEmpty0508Record();
    void assignmentCopiesTheRecordAndItsVersion();
    void gettersGiveTheSameAnswersInEveryLayout_data();
    void gettersGiveTheSameAnswersInEveryLayout();
    void incubationTimeOf0308Codes_data();
    void incubationTimeOf0308Codes();
    void cardNameOf0308JoinsLinesWithCalibrationPoints();
    void cardNameOf0508_data();
    void cardNameOf0508();
    void resultTextsFollowTheCardPositions_data();
    void resultTextsFollowTheCardPositions();
    void ctPosOf0308UsesTheLow16Bits();
    void settersStoreTheLayoutsWidth_data();
    void settersStoreTheLayoutsWidth();
    void settersOfAnUnknownLayoutChangeNothing();
    void lineTypeAndCtPosSettersFollowTheLayout_data();
    void lineTypeAndCtPosSettersFollowTheLayout();
    void refusedLoadKeepsTheHeldRecord_data();
    void refusedLoadKeepsTheHeldRecord();
    void loadWithCheckConvertsInTheCurrentLanguage();
    void modifyRecordPatchesUnderTheLock();
    void concurrentAssignAndReadNeverTearARecord();
};

void CalibrationStructHelperTest::freshHolderIsAnEmpty0508Record()
{
    const CalibrationStructHelper holder;
    // The version is 0x0508 although the bytes are all zero, so a fresh holder's version does not
    // come from its bytes.
    QCOMPARE(holder.version(), kLayout0508);
    QCOMPARE(holder.toByteArray(), QByteArray(kCalibrationRecordSize, '\0'));
    QCOMPARE(holder.itemID(), 0);
    QCOMPARE(holder.cardName(), QString());
}

void CalibrationStructHelperTest::assignmentCopiesTheRecordAndItsVersion()
{
    CalibrationStructHelper source;
    QVERIFY(source.setCalibrationStruct(CalibrationBuilder::typical(kLayout0308).bytes(), true));
    CalibrationStructHelper target;
    // Named before the assignment so that the check below can tell a kept name from one
    // overwritten by the source's empty name.
    target.setObjectName(QStringLiteral("target"));
    target = source;
    QCOMPARE(target.version(), kLayout0308);
    QCOMPARE(target.toByteArray(), source.toByteArray());
    QCOMPARE(target.itemID(), 7);
    QCOMPARE(target.cardName(), QStringLiteral("AFM1/BT"));
    QCOMPARE(target.objectName(), QStringLiteral("target")); // nothing but the record is copied

    // Self-assignment goes through a reference because compilers warn about a plain `target =
    // target`. An assignment that locks both sides has to cope with both being the same object.
    auto &alias = target;
    target = alias;
    QCOMPARE(target.toByteArray(), source.toByteArray());

    const CalibrationStructHelper copy(source);
    QCOMPARE(copy.version(), kLayout0308);
    QCOMPARE(copy.toByteArray(), source.toByteArray());
}

void CalibrationStructHelperTest::gettersGiveTheSameAnswersInEveryLayout_data()
{
    QTest::addColumn<int>("layout");
    // Qt Test checks the type of each streamed cell against its column, so the layout constants
    // are cast to the int that addColumn declared.
    QTest::newRow("0x0308") << int(kLayout0308);
    QTest::newRow("0x0408") << int(kLayout0408);
    QTest::newRow("0x0508") << int(kLayout0508);
}

void CalibrationStructHelperTest::gettersGiveTheSameAnswersInEveryLayout()
{
    QFETCH(int, layout);
    CalibrationStructHelper holder;
    QVERIFY(holder.setCalibrationStruct(CalibrationBuilder::typical(uint16_t(layout)).bytes(), true));
    QCOMPARE(int(holder.version()), layout);
    QCOMPARE(holder.itemID(), 7);
    QCOMPARE(holder.batchDay(), 12);
    QCOMPARE(holder.batchYear(), 24);
    QCOMPARE(holder.batchMonth(), 3);
    // Year, month and day as two digits each: 24, 3 and 12 give 240312.
    QCOMPARE(holder.batchStr(), QStringLiteral("240312"));
    QCOMPARE(holder.cardName(), QStringLiteral("AFM1/BT"));
    // The number 1 does not limit the entries that can be read: index 1 still gives a name and a
    // code, and only index 2 comes back empty.
    QCOMPARE(holder.sampleTypeNum(), 1);
    QCOMPARE(holder.sampleTypeName(0), QString::fromUtf8("奶制品"));
    QCOMPARE(holder.sampleTypeName(1), QString::fromUtf8("全血"));
    QCOMPARE(holder.sampleTypeName(2), QString());
    QCOMPARE(holder.sampleTypeCode(0), 12);
    QCOMPARE(holder.sampleTypeCode(1), 1);
    QCOMPARE(holder.isQuantitative(), 1);
    QCOMPARE(holder.cardMode(), 0);
    QCOMPARE(holder.lineType(0), 1);
    QCOMPARE(holder.retNum(0), 2);
    // Seconds in each layout, although 0x0308 stores a code that has to be translated first.
    QCOMPARE(holder.incubationTime(), 600);
    QCOMPARE(holder.factoryID(), 0);
    QCOMPARE(holder.ctPos(0), 100);
    QCOMPARE(holder.ctPos(1), 200);
    QCOMPARE(holder.ctPos(2), 0);
    QCOMPARE(holder.resultName(0, 0), QStringLiteral("AFM1"));
    QCOMPARE(holder.resultName(1, 0), QStringLiteral("BT"));
    QCOMPARE(holder.resultRefRange(0, 0), QStringLiteral("<0.5 ng/mL"));
    QCOMPARE(holder.resultRefRange(1, 0), QStringLiteral("<2 ng/mL"));
    // Card 5 and index -1 give an empty string, so these getters accept an index outside their
    // table.
    QCOMPARE(holder.resultName(0, 5), QString());
    QCOMPARE(holder.resultRefRange(0, -1), QString());
    QCOMPARE(holder.ctPos(6), 0);
    QCOMPARE(holder.sampleTypeName(-1), QString());
}

// The codes are not ordered by duration: 13 is 3600 seconds but 15 is only 240. Code 14 gives 0
// between two codes that have a time, so a plain upper limit would not be enough to reject it; 30
// and 255 cover the far side of the last code tested, 29.
void CalibrationStructHelperTest::incubationTimeOf0308Codes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("seconds");
    QTest::newRow("code 0") << 0 << 5;
    QTest::newRow("code 12") << 12 << 1800;
    QTest::newRow("code 13") << 13 << 3600;
    QTest::newRow("code 14") << 14 << 0;
    QTest::newRow("code 15") << 15 << 240;
    QTest::newRow("code 29") << 29 << 90;
    QTest::newRow("code 30") << 30 << 0;
    QTest::newRow("code 255") << 255 << 0;
}

void CalibrationStructHelperTest::incubationTimeOf0308Codes()
{
    QFETCH(int, code);
    QFETCH(int, seconds);
    CalibrationStructHelper holder;
    QVERIFY(holder.setCalibrationStruct(CalibrationBuilder(kLayout0308).incubationCode(code).bytes(), true));
    QCOMPARE(holder.incubationTime(), seconds);
}

void CalibrationStructHelperTest::cardNameOf0308JoinsLinesWithCalibrationPoints()
{
    CalibrationBuilder builder(kLayout0308);
    builder.card(0, 2, 3)
        .sampleType(0, 1)
        .parameter(0, 0, namedParameter(QStringLiteral("T4"), 5))
        .parameter(1, 0, namedParameter(QStringLiteral("NoPoints"), 0))
        .parameter(2, 0, namedParameter(QString::fromUtf8("黄曲霉"), 2));
    CalibrationStructHelper holder;
    QVERIFY(holder.setCalibrationStruct(builder.bytes(), true));
    // The line with zero points drops out together with its separator, so the name is not "T4//"
    // followed by the third one.
    QCOMPARE(holder.cardName(), QString::fromUtf8("T4/黄曲霉"));

    // With two sample types the lines sit at entries 0, 2, 4: a line's second type does not count.
    builder.sampleType(1, 2).parameter(0, 1, namedParameter(QStringLiteral("other"), 3));
    QVERIFY(holder.setCalibrationStruct(builder.bytes(), true));
    QCOMPARE(holder.cardName(), QString::fromUtf8("T4/黄曲霉"));
}

void CalibrationStructHelperTest::cardNameOf0508_data()
{
    // A null utf8Name means that the record gets no UTF-8 name at all; the test looks at isNull(),
    // not isEmpty().
    QTest::addColumn<QString>("gbkName");
    QTest::addColumn<QString>("utf8Name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("GBK name") << QString::fromUtf8("牛奶检测卡") << QString() << QString::fromUtf8("牛奶检测卡");
    // The letters TM at the end of the word become the single character U+2122, while the rest of
    // the name stays as stored.
    QTest::newRow("trade mark spelled out")
        << QStringLiteral("VellumixTM 3in1") << QString() << QStringLiteral("Vellumix\u2122 3in1");
    // The match is case-sensitive: with a lower-case first letter the TM stays two letters.
    QTest::newRow("only the exact spelling")
        << QStringLiteral("vellumixTM") << QString() << QStringLiteral("vellumixTM");
    // Here the GBK name is ignored, and TM is not replaced in the UTF-8 name.
    QTest::newRow("UTF-8 mark takes the UTF-8 name as it is")
        << QStringLiteral("gbk name") << QStringLiteral("VellumixTM Ω-3 milk") << QStringLiteral("VellumixTM Ω-3 milk");
}

void CalibrationStructHelperTest::cardNameOf0508()
{
    QFETCH(QString, gbkName);
    QFETCH(QString, utf8Name);
    QFETCH(QString, expected);
    CalibrationBuilder builder(kLayout0508);
    builder.cardName(gbkName);
    if (!utf8Name.isNull())
        builder.utf8CardName(utf8Name);
    CalibrationStructHelper holder;
    QVERIFY(holder.setCalibrationStruct(builder.bytes(), true));
    QCOMPARE(holder.cardName(), expected);
}

// For 0x0408 and 0x0508 the entry is the sum of the result counts of the earlier cards plus the
// result index. Card 2, result 1 is 2 + 0 + 1 = 3, hence R3.
void CalibrationStructHelperTest::resultTextsFollowTheCardPositions_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("expected");
    // Results per card position: 2, 0, 3 (entries 0-1, 2-4); 0x0308 has one sample type and 3 lines.
    QTest::newRow("0x0408 card 2 result 1 is entry 3") << int(kLayout0408) << 1 << 2 << QStringLiteral("R3");
    QTest::newRow("0x0508 card 2 result 0 is entry 2") << int(kLayout0508) << 0 << 2 << QStringLiteral("R2");
    // Card 1 has no results, yet result 0 gives entry 2 + 0 = 2, the first one of card 2. The
    // result index is not held against the card's own count.
    QTest::newRow("0x0408 card 1 result 0 is entry 2") << int(kLayout0408) << 0 << 1 << QStringLiteral("R2");
    // Entry 2 + 12 = 14 is the last that 0x0408 answers for; one further is empty. In 0x0508 the
    // same edge lies between 2 + 7 = 9 and 2 + 8 = 10.
    QTest::newRow("0x0408 entry 14 exists") << int(kLayout0408) << 12 << 2 << QStringLiteral("R14");
    QTest::newRow("0x0408 entry 15 is empty") << int(kLayout0408) << 13 << 2 << QString();
    QTest::newRow("0x0508 entry 9 exists") << int(kLayout0508) << 7 << 2 << QStringLiteral("R9");
    QTest::newRow("0x0508 entry 10 is empty") << int(kLayout0508) << 8 << 2 << QString();
    // With one sample type per line, the entry is the result index itself, whatever card up to 4
    // is asked for.
    QTest::newRow("0x0308 ignores the card") << int(kLayout0308) << 2 << 4 << QStringLiteral("R2");
    QTest::newRow("0x0308 entry 12 is empty") << int(kLayout0308) << 12 << 0 << QString();
    // Card 5 is refused even in 0x0308, where the card otherwise has no influence. addRow formats
    // the row name, which newRow cannot do.
    for (const int layout : {kLayout0308, kLayout0408, kLayout0508})
        QTest::addRow("0x%04x card 5 is empty", layout) << layout << 0 << 5 << QString();
}

void CalibrationStructHelperTest::resultTextsFollowTheCardPositions()
{
    QFETCH(int, layout);
    QFETCH(int, result);
    QFETCH(int, card);
    QFETCH(QString, expected);
    CalibrationBuilder builder{uint16_t(layout)};
    builder.card(0, 1, 2).card(1, 0, 0).card(2, 2, 3).sampleType(0, 1);
    if (layout == kLayout0308) {
        // Replaces the count of 2 set above, since 0x0308 keeps its three lines under card 0.
        builder.card(0, 1, 3);
        for (int e = 0; e < v83::kEntryCount; ++e)
            builder.parameter(e, 0, namedParameter(QStringLiteral("R%1").arg(e), 1));
    } else {
        // Each entry carries its own index in both texts, so a wrong offset shows up as a wrong
        // number in the failure message.
        for (int r = 0; r < v84::kResultCapacity; ++r) {
            readertest::CalibrationResult entry;
            entry.name = QStringLiteral("R%1").arg(r);
            entry.refRange = QStringLiteral("range %1").arg(r);
            builder.result(r, entry);
        }
    }
    CalibrationStructHelper holder;
    QVERIFY(holder.setCalibrationStruct(builder.bytes(), false));
    QCOMPARE(holder.resultName(result, card), expected);
    // Derives the range from the expected name: "R3" without its first letter gives "range 3". It
    // stays empty for 0x0308 because namedParameter sets no reference range.
    const QString expectedRange =
        expected.isEmpty() || layout == kLayout0308 ? QString() : QStringLiteral("range %1").arg(expected.mid(1));
    QCOMPARE(holder.resultRefRange(result, card), expectedRange);
}

void CalibrationStructHelperTest::ctPosOf0308UsesTheLow16Bits()
{
    CalibrationStructHelper holder;
    // The stored value is 65536 + 100 = 65636; its low half is 100, and the bit above must not
    // reach the caller.
    QVERIFY(holder.setCalibrationStruct(CalibrationBuilder(kLayout0308).setI32(v83::kCtPos, (1 << 16) | 100).bytes(),
                                        true));
    QCOMPARE(holder.ctPos(0), 100);
}

// A position takes four bytes in 0x0308 and two in the later layouts, so the width decides how
// many bytes the setters may touch.
void CalibrationStructHelperTest::lineTypeAndCtPosSettersFollowTheLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("lineTypeOffset");
    QTest::addColumn<int>("ctPosOffset");
    QTest::addColumn<int>("ctPosWidth");
    QTest::newRow("0x0308") << int(kLayout0308) << v83::kLineType << v83::kCtPos << 4;
    QTest::newRow("0x0408") << int(kLayout0408) << v84::kLineTypes << v84::kCtPos << 2;
    QTest::newRow("0x0508") << int(kLayout0508) << v85::kLineTypes << v85::kCtPos << 2;
}

void CalibrationStructHelperTest::lineTypeAndCtPosSettersFollowTheLayout()
{
    QFETCH(int, layout);
    QFETCH(int, lineTypeOffset);
    QFETCH(int, ctPosOffset);
    QFETCH(int, ctPosWidth);
    CalibrationStructHelper holder;
    QVERIFY(holder.setCalibrationStruct(CalibrationBuilder::typical(uint16_t(layout)).bytes(), true));
    const QByteArray before = holder.toByteArray();
    holder.setLineType(0, 3);
    // Position 0 is set to 65536 + 40 = 65576 and must read back as 40, position 1 as 80, and so
    // on.
    for (int i = 0; i < kCtPositions; ++i)
        holder.setCtPos(i, 0x10000 + 40 * (i + 1)); // only the low 16 bits are kept
    holder.setCtPos(kCtPositions, 999);             // outside the table: nothing
    holder.setLineType(kCardPositions, 4);          // outside the table: nothing

    QCOMPARE(holder.lineType(0), 3);
    for (int i = 0; i < kCtPositions; ++i)
        QCOMPARE(holder.ctPos(i), 40 * (i + 1));
    const QByteArray after = holder.toByteArray();
    // Compares the whole record byte by byte outside the one line type byte and the position
    // table. This also covers the two calls with an index past the end: a write just behind either
    // table would show here.
    for (int offset = 0; offset < kCalibrationRecordSize; ++offset) {
        const bool lineTypeByte = offset == lineTypeOffset;
        const bool ctPosByte = offset >= ctPosOffset && offset < ctPosOffset + kCtPositions * ctPosWidth;
        if (!lineTypeByte && !ctPosByte)
            QCOMPARE(after[offset], before[offset]);
    }
}

// Day 300 fits the 32-bit field of 0x0308 and is kept. The later layouts store one byte, so 300 -
// 256 = 44 remains.
void CalibrationStructHelperTest::settersStoreTheLayoutsWidth_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<int>("storedDay");
    QTest::addColumn<int>("itemOffset");
    QTest::addColumn<int>("yearOffset");
    QTest::addColumn<int>("monthOffset");
    QTest::newRow("0x0308") << int(kLayout0308) << v83::kBatchDay << 300 << v83::kItemId << v83::kBatchYear
                            << v83::kBatchMonth;
    QTest::newRow("0x0408") << int(kLayout0408) << v84::kBatchDay << 44 << v84::kItemId << v84::kBatchYear
                            << v84::kBatchMonth;
    QTest::newRow("0x0508") << int(kLayout0508) << v85::kBatchDay << 44 << v85::kItemId << v85::kBatchYear
                            << v85::kBatchMonth;
}

void CalibrationStructHelperTest::settersStoreTheLayoutsWidth()
{
    QFETCH(int, layout);
    QFETCH(int, dayOffset);
    QFETCH(int, storedDay);
    QFETCH(int, itemOffset);
    QFETCH(int, yearOffset);
    QFETCH(int, monthOffset);
    CalibrationStructHelper holder;
    QVERIFY(holder.setCalibrationStruct(CalibrationBuilder::typical(uint16_t(layout)).bytes(), true));
    // The setters leave the stored checksum alone, so bytes taken from an edited holder still
    // carry the checksum of the loaded record.
    const int32_t checksum = holder.record().storedChecksum();
    holder.setBatchDay(300);
    // 0x1FF is 511; the item field is one byte in each of the three layouts, so 0xFF remains.
    holder.setItemID(0x1FF);
    holder.setBatchYear(25);
    holder.setBatchMonth(11);
    const CalibrationRecord record = holder.record();
    // Reads the field at its full width, so that stray upper bytes in 0x0308 would be noticed too.
    if (layout == kLayout0308)
        QCOMPARE(record.i32(dayOffset), storedDay);
    else
        QCOMPARE(int(record.u8(dayOffset)), storedDay);
    QCOMPARE(holder.batchDay(), storedDay);
    QCOMPARE(int(record.u8(itemOffset)), 0xFF);
    QCOMPARE(int(record.u8(yearOffset)), 25);
    QCOMPARE(int(record.u8(monthOffset)), 11);
    QCOMPARE(record.storedChecksum(), checksum);
}

void CalibrationStructHelperTest::settersOfAnUnknownLayoutChangeNothing()
{
    QByteArray bytes = CalibrationBuilder::typical(kLayout0508).bytes();
    // Turns the version into one that no layout matches. With the check off the block is still
    // accepted and held byte for byte.
    bytes[kVersionOffset + 1] = 9;
    CalibrationStructHelper holder;
    QVERIFY(holder.setCalibrationStruct(bytes, false));
    holder.setItemID(1);
    holder.setBatchDay(2);
    holder.setBatchYear(3);
    holder.setBatchMonth(4);
    QCOMPARE(holder.toByteArray(), bytes);
    // The typical record has item 7 and 600 seconds, but without a known layout the getters answer
    // 0.
    QCOMPARE(holder.itemID(), 0);
    QCOMPARE(holder.incubationTime(), 0);
}

void CalibrationStructHelperTest::refusedLoadKeepsTheHeldRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("check");
    QTest::addColumn<CalibrationLoadError>("error");
    QByteArray badChecksum = CalibrationBuilder::typical(kLayout0308).bytes();
    // Changed after bytes() has filled in the checksum. Adding one gives a different value even if
    // the byte wraps.
    badChecksum[100] = char(badChecksum[100] + 1);
    QByteArray noMagic = CalibrationBuilder::typical(kLayout0308).bytes();
    noMagic[0] = 'q';
    QTest::newRow("bad checksum") << badChecksum << true << CalibrationLoadError::BadChecksum;
    // Only the checksum row needs the check on to be refused; a missing magic, a wrong size and
    // impossible counts are refused with it off as well.
    QTest::newRow("no magic") << noMagic << false << CalibrationLoadError::NoMagic;
    QTest::newRow("short block") << QByteArray(100, 'Q') << false << CalibrationLoadError::WrongSize;
    QTest::newRow("impossible counts") << CalibrationBuilder::typical(kLayout0508).card(1, 1, 40).bytes() << false
                                       << CalibrationLoadError::CountsDoNotFit;
    // The check is on here because that is the path on which old layouts are converted; the count
    // must be refused there too.
    QTest::newRow("old layout with 20 lines")
        << CalibrationBuilder(kLayout0208).card(0, 0, 20).bytes() << true << CalibrationLoadError::CountsDoNotFit;
}

void CalibrationStructHelperTest::refusedLoadKeepsTheHeldRecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, check);
    QFETCH(CalibrationLoadError, error);
    CalibrationStructHelper holder;
    // Starts from 0x0408, a layout that none of the refused blocks uses, so a load that had
    // replaced the record before failing would show in the version.
    QVERIFY(holder.setCalibrationStruct(CalibrationBuilder::typical(kLayout0408).bytes(), true));
    const QByteArray before = holder.toByteArray();
    // The status is an optional output: other tests leave it out. On refusal it must carry both
    // the error and a text.
    CalibrationLoadStatus status;
    QVERIFY(!holder.setCalibrationStruct(bytes, check, &status));
    QCOMPARE(status.error, error);
    QVERIFY(!status.message.isEmpty());
    QCOMPARE(holder.toByteArray(), before);
    QCOMPARE(holder.version(), kLayout0408);
}

void CalibrationStructHelperTest::loadWithCheckConvertsInTheCurrentLanguage()
{
    // The old layout stores only a sample type code, here 3. The name is chosen from g_Language at
    // conversion, so the same bytes give a Chinese and then an English name.
    const QByteArray old = CalibrationBuilder(kLayout0008).sampleType(0, 3).bytes();
    const int32_t saved = g_Language;
    // QVERIFY and QCOMPARE return from the function on failure; the guard restores the global
    // language on that path as well, so later tests are not affected.
    const auto restore = qScopeGuard([saved] { g_Language = saved; });
    CalibrationStructHelper holder;
    g_Language = kLanguageChinese;
    QVERIFY(holder.setCalibrationStruct(old, true));
    QCOMPARE(holder.sampleTypeName(0), QString::fromUtf8("尿液"));
    g_Language = kLanguageEnglish;
    QVERIFY(holder.setCalibrationStruct(old, true));
    QCOMPARE(holder.version(), kLayout0308);
    QCOMPARE(holder.sampleTypeName(0), QStringLiteral("Urine"));
}

void CalibrationStructHelperTest::modifyRecordPatchesUnderTheLock()
{
    CalibrationStructHelper holder;
    QVERIFY(holder.setCalibrationStruct(CalibrationBuilder::typical(kLayout0508).bytes(), true));
    holder.modifyRecord([](CalibrationRecord &record) {
        record.setU8(v85::kLineTypes, 3);
        // Positions are two bytes wide in 0x0508, so offset + 2 is position 1.
        record.setU16(v85::kCtPos + 2, 250);
        record.setU8(kVersionOffset + 1, 3); // bytes 2 and 3 do not make the version word
    });
    QCOMPARE(holder.lineType(0), 3);
    QCOMPARE(holder.ctPos(1), 250);
    // Patching a byte next to the version leaves version() unchanged, whereas a 9 placed there
    // before loading makes the layout unknown.
    QCOMPARE(holder.version(), kLayout0508);
}

// Four writers and two readers work on shared holders at once. Each read must equal one of the two
// reference records in full, and opposite assignments must finish. A deadlock shows up as a hang
// in join, not as a failed comparison.
void CalibrationStructHelperTest::concurrentAssignAndReadNeverTearARecord()
{
    // Two records that differ in almost every byte and in their version word.
    CalibrationStructHelper first;
    CalibrationStructHelper second;
    QVERIFY(first.setCalibrationStruct(CalibrationBuilder::typical(kLayout0308).bytes(), true));
    CalibrationBuilder other = CalibrationBuilder::typical(kLayout0508).item(200);
    // Marks 41 bytes, from offset 100 to 3980, so that differences are spread over the record and
    // a copy cut off midway can be seen.
    for (int offset = 100; offset < 4000; offset += 97)
        other.setU8(offset, 0xA5);
    // Loaded with the check off, just as the second worker loads secondBytes, so both produce the
    // same record.
    QVERIFY(second.setCalibrationStruct(other.bytes(), false));
    const CalibrationRecord firstRecord = first.record();
    const CalibrationRecord secondRecord = second.record();
    const QByteArray secondBytes = secondRecord.toByteArray();

    // Every load logs a debug line; keep the test output readable.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The message handler applies to the whole process, so it is restored even if a comparison
    // below ends the test early.
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });

    CalibrationStructHelper shared;
    // Done before any thread starts: a reader that met the empty initial record would match
    // neither reference and count it as torn.
    shared = first;
    std::atomic<bool> stop{false};
    // Readers count failures here instead of using QCOMPARE, which would only return from the
    // lambda; the main thread judges the total after the joins.
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};

    std::vector<std::thread> threads;
    // Workers assigning the shared holder, by assignment and by loading bytes.
    threads.emplace_back([&] {
        for (int i = 0; i < 20000; ++i)
            shared = (i % 2 == 0) ? second : first;
    });
    threads.emplace_back([&] {
        for (int i = 0; i < 20000; ++i) {
            if (i % 2 == 0)
                shared.setCalibrationStruct(secondBytes, false);
            else
                shared = first;
        }
    });
    // Assignments in both directions between two holders at once must not deadlock.
    CalibrationStructHelper left;
    CalibrationStructHelper right;
    left = first;
    right = second;
    threads.emplace_back([&] {
        for (int i = 0; i < 20000; ++i)
            left = right;
    });
    threads.emplace_back([&] {
        for (int i = 0; i < 20000; ++i)
            right = left;
    });
    // Readers, as the user-interface thread reads: snapshots, copies and whole-record getters.
    for (int r = 0; r < 2; ++r) {
        threads.emplace_back([&] {
            while (!stop.load()) {
                const CalibrationRecord snapshot = shared.record();
                const CalibrationStructHelper copy(shared);
                // Version and bytes have to match the same reference. The version of one record
                // with the bytes of the other counts as torn.
                const bool snapshotWhole =
                    (snapshot.version() == firstRecord.version() && snapshot.bytes() == firstRecord.bytes()) ||
                    (snapshot.version() == secondRecord.version() && snapshot.bytes() == secondRecord.bytes());
                const bool copyWhole = holds(copy, firstRecord) || holds(copy, secondRecord);
                // A separate read, which may see a different record from the snapshot above, so
                // the name is compared with both references on its own.
                const QString name = shared.cardName();
                const bool nameWhole = name == firstRecord.cardName() || name == secondRecord.cardName();
                if (!snapshotWhole || !copyWhole || !nameWhole)
                    ++torn;
                ++reads;
            }
        });
    }
    // Indexes 0 to 3 are the writers, in the order they were added; a further writer means
    // changing the 4 here and below. The writers finish first and then stop is set, because
    // readers loop until they see it and joining them earlier would never return.
    for (int i = 0; i < 4; ++i)
        threads[std::size_t(i)].join();
    stop = true;
    for (std::size_t i = 4; i < threads.size(); ++i)
        threads[i].join();

    // Checks come only after the joins: returning early with a joinable std::thread would call
    // std::terminate.
    QCOMPARE(torn.load(), 0);
    // Without at least one read, a torn count of 0 would prove nothing.
    QVERIFY(reads.load() > 0);
    QVERIFY(holds(shared, firstRecord) || holds(shared, secondRecord));
    QVERIFY(holds(left, firstRecord) || holds(left, secondRecord));
    // The first assignment makes both sides equal, and later ones copy equal onto equal. This
    // holds only if an assignment reads its source and writes its target as one step; otherwise
    // two crossing assignments could swap the records.
    QVERIFY(left.toByteArray() == right.toByteArray());
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code is included at the
// end, where the full class definition is already visible.
READER_CORE_TEST_MAIN(CalibrationStructHelperTest)
#include "tst_calibrationstructhelper.moc"
