/*
 * Checks the record types, the conversion of a stored record into the in-memory one, and the texts
 * built for quantitative results. Two builders, one for customer data and one for a complete
 * stored record, supply distinctive values that the conversion cases compare field by field, cut
 * to length or overlay on a prepared target. Fixed-width character fields are checked as raw
 * bytes, padding included, because both the cut and the clearing matter. The result texts are
 * checked with a small German translator installed, which separates the words shown from the words
 * stored.
 */
#include "testroot.h"

#include "core/testrecord.h"
#include "core/textcodec.h"

#include <QTextCodec>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

CustomerInfo filledCustomer()
{
    // The texts are non-empty and the numbers written out here are non-zero, so a field that
    // clear() or a copy misses keeps a value that can be recognised.
    CustomerInfo info;
    info.idattach = 11;
    info.id = 12;
    info.PetName = QString::fromUtf8("牛奶抗生素");
    info.OwnerName = "owner";
    info.Tester = "S-0001";
    info.Weight = 2.5f;
    info.PetType = kSummaryWeakPositive;
    info.Gender = 2;
    info.Age = 300;
    info.AgeUnit = 1;
    info.IDNumber = "OP-7";
    info.Nation = "Original";
    info.Birth = "QR:abc";
    info.Address = "comment";
    info.SampleName = "raw milk";
    info.Department = "lab";
    info.SampleSource = "farm";
    info.SampleAddr = "tank 3";
    info.PlaceOfOrigin = "north";
    info.SampleNum = 4711;
    // The length is given because the bytes are binary, not text, and must not depend on a
    // terminator.
    info.ExtraData = QByteArray("\x01\x02", 2);
    return info;
}

ExtensionBlock blockOf(uint8_t first, uint8_t second)
{
    ExtensionBlock block{};
    block[0] = first;
    block[1] = second;
    // Marks the last of the 32 bytes, so a copy that stops early differs from the original.
    block[31] = 0x5A;
    return block;
}

sqlTestRecordStruct storedRecord()
{
    sqlTestRecordStruct source;
    // This is 4294967298; squeezed through 32 bits it would come back as 2.
    source.id = 0x1'0000'0002LL;
    source.idex = 99;
    source.ItemID = 42;
    // Packs year, month and day as 24, 5 and 17, one byte each, matching the digits in BatchStr:
    // 1572864 + 1280 + 17 = 1574161.
    source.BatchID = (24 << 16) | (5 << 8) | 17;
    source.BatchStr = "B240517";
    source.SampleID = "S-0001";
    source.SampleName = QString::fromUtf8("生乳");
    source.TestTime = "2024-05-17 08:30:00";
    // Mixes Latin text with an umlaut, which takes two bytes in UTF-8; the converted card name is
    // read back in that encoding.
    source.CardName = QString::fromUtf8("Beta-Lactam Käse");
    source.RetNum = 2;
    source.ItemLineNum = 1;
    for (int i = 0; i < kLinePositions; ++i) {
        // The three arrays use separate number series (100, 200 and 1000 upwards), so swapped
        // arrays or shifted indexes show as wrong values.
        source.CTPos[i] = uint16_t(100 + i);
        source.CTRealPos[i] = uint16_t(200 + i);
        source.CTValue[i] = 1000 * (i + 1);
    }
    source.RecordEx = blockOf(3, 1);
    source.CusInfo = filledCustomer();
    source.Uploaded = 201;
    source.ChannelNum = 1;
    source.CardType = 2;
    source.HatchTime = 600;
    source.ItemName = "T1";
    source.ItemUnit = "ppb";
    source.JudgeResult = QString::fromUtf8("阳性");
    source.Range = "<4.0";
    source.Concentration = ">100.0";
    source.NeedCaliValue = 0.75f;
    source.ResultDensity = 12.5f;
    source.BoundLvalue = 1.0f;
    source.BoundHvalue = 100.0f;
    source.NormalLvalue = 0.5f;
    source.NormalHvalue = 4.0f;
    source.ItemIndex = 1;
    source.bJudgeResult = 2;
    source.Radix = 1;
    source.DispIndex = 4;
    source.ResultEx = blockOf(0, 6);
    return source;
}

// The judgement words in German, as the display language gives them.
class GermanJudgements : public QTranslator
{
public:
    // The base class reports empty when no translation file is loaded, and installTranslator
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no entry, so the source text stands;
        // "Invalid" is the one word that changes.
        return qstrcmp(source, "Invalid") == 0 ? QString::fromUtf8("Ungültig") : QString();
    }
};

} // namespace

// Lets ResultWords travel as a test column.
Q_DECLARE_METATYPE(ResultWords)

class TestRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultRecordIsEmpty();
    void customerClearKeepsExtraData();
    void customerCopyCarriesExtraData();
    void onlyA32ByteBlobFillsAnExtensionBlock_data();
    void onlyA32ByteBlobFillsAnExtensionBlock();
    void extensionBlockBlobIsItsBytes();

    void convertedRecordCopiesEveryField();
    void convertedRecordIsValidAndKeepsBatchDateAndCaliMode();
    void convertedTextsAreCutToTheirFields_data();
    void convertedTextsAreCutToTheirFields();

    void quantitativeTextsNeverShowABareUnit_data();
    void quantitativeTextsNeverShowABareUnit();
};

void TestRecordTest::initTestCase()
{
    // Fixes the local 8-bit encoding for the whole run, so results do not vary with the locale of
    // the machine.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void TestRecordTest::defaultRecordIsEmpty()
{
    // Nothing is assigned here, so the checks below rest entirely on the types' own
    // initialisation.
    const TestRecordStruct record;
    QCOMPARE(record.id, int64_t(0));
    QCOMPARE(record.TestResult.RetValid, uint8_t(0));
    QCOMPARE(record.RetNum, uint8_t(0));
    QCOMPARE(record.BatchStr[0], '\0');
    // The last byte of the 70-byte field: the array must be zero to its end, not just at its
    // start.
    QCOMPARE(record.CardName[69], '\0');
    QCOMPARE(record.TestResult.Concentration[0], '\0');
    QVERIFY(record.TestTime.isNull());
    QVERIFY(record.TestResult.Range.isNull());
    QVERIFY(record.CusInfo.PetName.isNull());
    QCOMPARE(record.CusInfo.SampleNum, 0);
    QCOMPARE(record.RecordEx, ExtensionBlock{});
    QCOMPARE(record.CTValue[5], uint32_t(0));
}

void TestRecordTest::customerClearKeepsExtraData()
{
    CustomerInfo info = filledCustomer();
    // clear() resets the numbers and sets the texts to null strings, but leaves ExtraData in
    // place. Code that reuses a CustomerInfo for another sample must replace ExtraData itself.
    info.clear();
    QCOMPARE(info.idattach, 0);
    QCOMPARE(info.id, 0);
    QCOMPARE(info.Weight, 0.0f);
    QCOMPARE(info.PetType, uint8_t(0));
    QCOMPARE(info.Gender, uint8_t(0));
    QCOMPARE(info.Age, uint16_t(0));
    QCOMPARE(info.AgeUnit, uint8_t(0));
    QCOMPARE(info.SampleNum, 0);
    // Collects pointers, so the members themselves are examined and not copies of them.
    for (const QString *text :
         {&info.PetName, &info.OwnerName, &info.Tester, &info.IDNumber, &info.Nation, &info.Birth, &info.Address,
          &info.SampleName, &info.Department, &info.SampleSource, &info.SampleAddr, &info.PlaceOfOrigin})
        QVERIFY(text->isNull());
    QCOMPARE(info.ExtraData, QByteArray("\x01\x02", 2));
}

void TestRecordTest::customerCopyCarriesExtraData()
{
    CustomerInfo target;
    // Assignment differs from clear() in this respect: ExtraData moves along with the other
    // fields.
    target = filledCustomer();
    QCOMPARE(target.ExtraData, QByteArray("\x01\x02", 2));
    QCOMPARE(target.PlaceOfOrigin, QStringLiteral("north"));
    QCOMPARE(target.SampleNum, 4711);
}

void TestRecordTest::onlyA32ByteBlobFillsAnExtensionBlock_data()
{
    QTest::addColumn<QByteArray>("blob");
    QTest::addColumn<bool>("taken");
    // Bytes 0 and 1 carry marks and the rest are zero, which lets the test tell the blob's bytes
    // from those of the prepared block.
    QByteArray exact(32, '\0');
    exact[0] = 7;
    exact[1] = 1;
    QTest::newRow("32 bytes") << exact << true;
    QTest::newRow("31 bytes") << exact.left(31) << false;
    // A longer blob is refused as a whole; its first 32 bytes are not taken.
    QTest::newRow("33 bytes") << (exact + '\x09') << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestRecordTest::onlyA32ByteBlobFillsAnExtensionBlock()
{
    QFETCH(QByteArray, blob);
    QFETCH(bool, taken);
    // Starts from contents that differ from the blob at bytes 0, 1 and 31, so both a missing copy
    // and an unwanted one are visible.
    const ExtensionBlock before = blockOf(0xEE, 0xDD);
    ExtensionBlock block = before;
    QCOMPARE(extensionBlockFromBlob(blob, block), taken);
    if (taken) {
        // These two checks also pin the layout: the sample type index must be byte 0 and the
        // hold-back flag byte 1, because only those positions hold 7 and 1. Moving a constant
        // would change the meaning of stored blobs.
        QCOMPARE(block[kRecordExSampleTypeIndex], uint8_t(7));
        QCOMPARE(block[kRecordExHoldBack], uint8_t(1));
        QCOMPARE(block[31], uint8_t(0));
    } else {
        // A refused blob must leave all 32 bytes alone, with no partial fill.
        QCOMPARE(block, before);
    }
}

void TestRecordTest::extensionBlockBlobIsItsBytes()
{
    ExtensionBlock block{};
    block[kResultExCaliMode] = 5;
    const QByteArray blob = extensionBlockToBlob(block);
    QCOMPARE(blob.size(), 32);
    // Puts the calibration mode at byte 1. The explicit length 2 is needed because the literal
    // begins with a zero byte, where a length taken from the string would stop.
    QCOMPARE(blob.toHex(), (QByteArray("\x00\x05", 2) + QByteArray(30, '\0')).toHex());
}

void TestRecordTest::convertedRecordCopiesEveryField()
{
    const sqlTestRecordStruct source = storedRecord();
    TestRecordStruct target;
    sqlRecordToTestRecord(source, &target);

    QCOMPARE(target.id, source.id);
    QCOMPARE(target.CardType, uint8_t(2));
    QCOMPARE(target.ItemID, uint32_t(42));
    QCOMPARE(target.BatchID, (24 << 16) | (5 << 8) | 17);
    // Each character array is read in the encoding it is written in: UTF-8 for CardName, GBK for
    // the others. Using the wrong reader would garble the Chinese texts.
    QCOMPARE(readUtf8Field(target.CardName), source.CardName);
    QCOMPARE(readGbkField(target.BatchStr), source.BatchStr);
    QCOMPARE(readGbkField(target.SampleID), source.SampleID);
    QCOMPARE(readGbkField(target.SampleName), source.SampleName);
    QCOMPARE(target.TestTime, source.TestTime);
    QCOMPARE(target.RetNum, uint8_t(2));
    QCOMPARE(target.ItemLineNum, uint8_t(1));
    QCOMPARE(target.ChannelNum, uint8_t(1));
    for (int i = 0; i < kLinePositions; ++i) {
        QCOMPARE(target.CTPos[i], source.CTPos[i]);
        QCOMPARE(target.CTRealPos[i], source.CTRealPos[i]);
        // The cast brings the stored value to the target's uint32_t, as QCOMPARE needs both sides
        // to have the same type.
        QCOMPARE(target.CTValue[i], uint32_t(source.CTValue[i]));
    }
    QCOMPARE(target.CusInfo.idattach, 11);
    QCOMPARE(target.CusInfo.PetType, uint8_t(kSummaryWeakPositive));
    QCOMPARE(target.CusInfo.Birth, QStringLiteral("QR:abc"));
    QCOMPARE(target.CusInfo.ExtraData, source.CusInfo.ExtraData);
    QCOMPARE(target.Uploaded, 201);
    QCOMPARE(target.HatchTime, uint16_t(600));
    QCOMPARE(target.RecordEx, source.RecordEx);

    const TestResult &result = target.TestResult;
    QCOMPARE(readGbkField(result.ItemName), QStringLiteral("T1"));
    QCOMPARE(readGbkField(result.ItemUnit), QStringLiteral("ppb"));
    QCOMPARE(readGbkField(result.JudgeResult), QString::fromUtf8("阳性"));
    QCOMPARE(result.Range, QStringLiteral("<4.0"));
    QCOMPARE(readGbkField(result.Concentration), QStringLiteral(">100.0"));
    QCOMPARE(result.NeedCaliValue, 0.75f);
    QCOMPARE(result.fResultDensity, 12.5f);
    QCOMPARE(result.ItemIndex, uint8_t(1));
    QCOMPARE(result.bJudgeResult, uint8_t(2));
    QCOMPARE(result.Radix, uint8_t(1));
    QCOMPARE(result.DispIndex, uint8_t(4));
    QCOMPARE(result.BoundLvalue, 1.0f);
    QCOMPARE(result.BoundHvalue, 100.0f);
    QCOMPARE(result.NormalLvalue, 0.5f);
    QCOMPARE(result.NormalHvalue, 4.0f);
    QCOMPARE(result.ResultEx, source.ResultEx);
}

void TestRecordTest::convertedRecordIsValidAndKeepsBatchDateAndCaliMode()
{
    TestRecordStruct target;
    // These values are set before the conversion because it must not touch them. A caller that
    // reuses a target therefore keeps the old batch year, month and calibration mode unless it
    // sets them itself.
    target.BatchYear = 23;
    target.BatchMonth = 11;
    target.TestResult.CaliMode = 3;
    target.TestResult.RetValid = 0;
    sqlRecordToTestRecord(storedRecord(), &target);
    // The conversion sets RetValid itself: it goes from 0 to 1 although the source builder sets no
    // such field.
    QCOMPARE(target.TestResult.RetValid, uint8_t(1));
    QCOMPARE(target.BatchYear, uint8_t(23));
    QCOMPARE(target.BatchMonth, uint8_t(11));
    QCOMPARE(target.TestResult.CaliMode, uint8_t(3));
}

using FieldOf = std::function<QByteArray(const TestRecordStruct &)>;
using SetText = std::function<void(sqlTestRecordStruct &, const QString &)>;
// A row carries two functions: one puts the text into the source record, the other returns the
// bytes of the matching target field. Both types must be declared before they can be columns.
Q_DECLARE_METATYPE(FieldOf)
Q_DECLARE_METATYPE(SetText)

void TestRecordTest::convertedTextsAreCutToTheirFields_data()
{
    QTest::addColumn<SetText>("set");
    QTest::addColumn<FieldOf>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    // 22 characters make 44 bytes in GBK, more than the widest GBK field below (30 bytes), so the
    // rows using this text always force a cut.
    const QString longChinese = QString::fromUtf8("检测试剂卡批号结果阴性阳性弱阳性无效牛奶生乳");
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(longChinese);
// Returns the whole array, not the text up to its first zero, so the bytes behind the text are
// compared as well. The member must be a real array for sizeof to give the field width.
#define FIELD(member) [](const TestRecordStruct &r) { return QByteArray(r.member, int(sizeof r.member)); }
    // Fields of even width keep (width - 2) / 2 characters of an all-Chinese text; odd widths (width - 1) / 2.
    QTest::newRow("BatchStr 16") << SetText([](sqlTestRecordStruct &s, const QString &t) { s.BatchStr = t; })
                                 << FieldOf(FIELD(BatchStr)) << longChinese << (gbk.left(14) + QByteArray(2, '\0'));
    // 19 bytes are usable beside the terminator; nine characters take 18, and the odd byte left
    // over stays zero instead of holding half a character.
    QTest::newRow("SampleID 20") << SetText([](sqlTestRecordStruct &s, const QString &t) { s.SampleID = t; })
                                 << FieldOf(FIELD(SampleID)) << longChinese << (gbk.left(18) + QByteArray(2, '\0'));
    QTest::newRow("SampleName 15") << SetText([](sqlTestRecordStruct &s, const QString &t) { s.SampleName = t; })
                                   << FieldOf(FIELD(SampleName)) << longChinese << (gbk.left(14) + QByteArray(1, '\0'));
    QTest::newRow("ItemName 30") << SetText([](sqlTestRecordStruct &s, const QString &t) { s.ItemName = t; })
                                 << FieldOf(FIELD(TestResult.ItemName)) << longChinese
                                 << (gbk.left(28) + QByteArray(2, '\0'));
    QTest::newRow("ItemUnit 15") << SetText([](sqlTestRecordStruct &s, const QString &t) { s.ItemUnit = t; })
                                 << FieldOf(FIELD(TestResult.ItemUnit)) << longChinese
                                 << (gbk.left(14) + QByteArray(1, '\0'));
    // The leading letter shifts the pairs: 1 + 6 * 2 = 13 bytes fit into the 14 usable ones, a
    // seventh pair would need 15. A plain cut at 14 would store the first half of a character.
    QTest::newRow("JudgeResult 15") << SetText([](sqlTestRecordStruct &s, const QString &t) { s.JudgeResult = t; })
                                    << FieldOf(FIELD(TestResult.JudgeResult)) << QString::fromUtf8("A阳性阳性阳性阳性")
                                    << (QByteArray::fromHex("41d1f4d0d4d1f4d0d4d1f4d0d4") + QByteArray(2, '\0'));
    // Single-byte text has no pairs to protect, so 15 of the 18 characters fill the field up to
    // its terminator.
    QTest::newRow("Concentration 16") << SetText([](sqlTestRecordStruct &s, const QString &t) { s.Concentration = t; })
                                      << FieldOf(FIELD(TestResult.Concentration))
                                      << QStringLiteral("<0.000001234567891")
                                      << (QByteArray("<0.000001234567") + QByteArray(1, '\0'));
    // The card name is UTF-8: three-byte characters, 69 bytes of room keep 23 of them.
    QTest::newRow("CardName 70 utf8") << SetText([](sqlTestRecordStruct &s, const QString &t) { s.CardName = t; })
                                      << FieldOf(FIELD(CardName)) << (longChinese + longChinese)
                                      << ((longChinese + longChinese).left(23).toUtf8() + QByteArray(1, '\0'));
#undef FIELD
}

void TestRecordTest::convertedTextsAreCutToTheirFields()
{
    QFETCH(SetText, set);
    QFETCH(FieldOf, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    // Starts from the complete record and changes one text, so the other fields hold ordinary
    // values during the conversion.
    sqlTestRecordStruct source = storedRecord();
    set(source, text);
    TestRecordStruct target;
    std::memset(target.CardName, 'x', sizeof target.CardName); // stale content is cleared
    // Without the filling, a conversion that wrote the text but not the padding could pass,
    // because a new record is already zero.
    std::memset(target.TestResult.ItemName, 'x', sizeof target.TestResult.ItemName);
    sqlRecordToTestRecord(source, &target);
    // Compared as hex so that a failure shows the exact bytes, including zeros and halves of
    // characters.
    QCOMPARE(field(target).toHex(), expected.toHex());
}

void TestRecordTest::quantitativeTextsNeverShowABareUnit_data()
{
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<int>("dispIndex");
    QTest::addColumn<int>("summary");
    QTest::addColumn<ResultWords>("words");
    QTest::addColumn<QString>("line");   // concentrationWithUnit
    QTest::addColumn<QString>("result"); // quantitativeResult
    const auto shown = ResultWords::Shown;
    const auto stored = ResultWords::Stored;
    const QString invalid = QString::fromUtf8("Ungültig");
    const int hidden = kDispNoConcentration;
    QTest::newRow("value and unit") << "12.5" << 0 << 0 << shown << "12.5ng/mL"
                                    << "12.5ng/mL";
    QTest::newRow("limit and unit") << ">100.0" << 0 << 0 << stored << ">100.0ng/mL"
                                    << ">100.0ng/mL";
    // Summary 3 stands for a failed test in these rows. The concentration then holds a word, and a
    // unit must not be appended to it.
    QTest::newRow("invalid: the word alone") << "Invalid" << 0 << 3 << shown << invalid << invalid;
    // Stored keeps the word untranslated, whatever translator is installed.
    QTest::newRow("invalid, as stored") << "Invalid" << 0 << 3 << stored << "Invalid"
                                        << "Invalid";
    QTest::newRow("no text") << "" << 0 << 0 << shown << ""
                             << "";
    QTest::newRow("hidden: emptied") << "" << hidden << 0 << shown << ""
                                     << "";
    // The flag decides, not the text: a value left behind in a hidden field must still not appear.
    QTest::newRow("hidden: text left in place") << "12.5" << hidden << 0 << shown << ""
                                                << "";
    // The two functions part here: the concentration line stays empty, while the result still says
    // that the test failed. The word comes from the summary, as the concentration is empty.
    QTest::newRow("hidden: failed test") << "" << hidden << 3 << shown << "" << invalid;
    QTest::newRow("hidden: failed test, as stored") << "" << hidden << 3 << stored << ""
                                                    << "Invalid";
    // Hiding the judgement or the range has no effect on the concentration, so the flag has to be
    // tested by its bit and not by comparing dispIndex with 0.
    QTest::newRow("other flags") << "12.5" << int(kDispNoJudgement | kDispNoRange) << 0 << shown << "12.5ng/mL"
                                 << "12.5ng/mL";
}

void TestRecordTest::quantitativeTextsNeverShowABareUnit()
{
    QFETCH(QString, concentration);
    QFETCH(int, dispIndex);
    QFETCH(int, summary);
    QFETCH(ResultWords, words);
    QFETCH(QString, line);
    QFETCH(QString, result);
    GermanJudgements german; // leaves the application when it ends
    // Must be installed before the calls below, since the translation is looked up when the text
    // is built.
    QVERIFY(QCoreApplication::installTranslator(&german));
    const QString unit = QStringLiteral("ng/mL");
    // This call receives no summary, so it has to recognise "Invalid" from the text itself;
    // quantitativeResult gets the summary as well and can name a failure without any text.
    QCOMPARE(concentrationWithUnit(concentration, unit, uint8_t(dispIndex), words), line);
    QCOMPARE(quantitativeResult(concentration, unit, uint8_t(dispIndex), uint8_t(summary), words), result);
}

READER_CORE_TEST_MAIN(TestRecordTest)
#include "tst_testrecord.moc"
