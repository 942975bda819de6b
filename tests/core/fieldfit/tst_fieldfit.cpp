/*
 * Checks whether a text can be stored unchanged in a fixed-size record field, and what the user is
 * told when it cannot. The first test feeds texts to the general functions for a 20-byte field in
 * GBK or UTF-8; the second feeds an ID, with other texts beside it, to the idfield functions that
 * word the refusal. Both are driven by tables, each row giving an input and the full expected
 * answer.
 */
#include "testroot.h"

#include "core/fieldfit.h"
#include "core/idfield.h"

#include <QtTest>

// Qt Test carries table values as QVariant, so both enums must be known to the meta-type system
// before addColumn() and QFETCH use them. The macro has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(FieldEncoding)
Q_DECLARE_METATYPE(FieldFit)

namespace {

// The messages' source texts: no translation is loaded here.
const QString kTooLong = QStringLiteral("ID过长：最多19个字符，一个汉字、希腊字母或西里尔字母占两个字符。");
// The characters are passed in ready for display, separated by single spaces, in the order the
// refusal lists them.
QString notKept(const QString &characters)
{
    return QStringLiteral("记录无法保存的字符：") + characters;
}

} // namespace

// A field that keeps a text cut or changed is found out before the text is taken: a text too long for the field
// apart from one with a character the field's encoding lacks, which its writers would store as "?".
class FieldFitTest : public QObject
{
    Q_OBJECT

private slots:
    void fitTellsLengthApartFromCharactersTheEncodingLacks_data();
    void fitTellsLengthApartFromCharactersTheEncodingLacks();
    void idRefusalSaysWhatTheRecordCannotKeep_data();
    void idRefusalSaysWhatTheRecordCannotKeep();
};

void FieldFitTest::fitTellsLengthApartFromCharactersTheEncodingLacks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<FieldEncoding>("encoding");
    QTest::addColumn<FieldFit>("fit");
    QTest::addColumn<QString>("lacking"); // each once, in the order they first come

    const auto gbk = FieldEncoding::Gbk;
    const auto utf8 = FieldEncoding::Utf8;
    // Fields of 20 bytes: 19 and the terminating zero.
    QTest::newRow("19 bytes") << QStringLiteral("S-2024-0317-A-00099") << gbk << FieldFit::Whole << QString();
    // One byte more than the row above: 20 bytes and the terminating zero would need 21.
    QTest::newRow("20 bytes") << QStringLiteral("S-2024-0317-A-000099") << gbk << FieldFit::TooLong << QString();
    QTest::newRow("a Chinese character takes two, 19 bytes")
        << QStringLiteral("S-2024-0317-A-001样") << gbk << FieldFit::Whole << QString();
    QTest::newRow("a Chinese character takes two, 20 bytes")
        << QStringLiteral("S-2024-0317-A-0001样") << gbk << FieldFit::TooLong << QString();
    QTest::newRow("Greek and Cyrillic are GBK's") << QStringLiteral("ΩЖ-ωж") << gbk << FieldFit::Whole << QString();
    QTest::newRow("pinyin letters are GBK's") << QStringLiteral("lüè-ü-é") << gbk << FieldFit::Whole << QString();
    // A check that encodes the text and looks for "?" would wrongly report this one.
    QTest::newRow("a question mark is a character of its own")
        << QStringLiteral("S-?") << gbk << FieldFit::Whole << QString();
    // Each of these would take the one byte of a "?" and so seem to fit.
    QTest::newRow("letters GBK lacks") << QStringLiteral("NÄYTE-Ö-42-Ë-Ï") << gbk << FieldFit::NotEncoded
                                       << QStringLiteral("ÄÖËÏ");
    QTest::newRow("each once") << QStringLiteral("ÄaÄbÄ") << gbk << FieldFit::NotEncoded << QStringLiteral("Ä");
    QTest::newRow("Arabic letters") << QStringLiteral("عينة-12") << gbk << FieldFit::NotEncoded
                                    << QStringLiteral("عينة");
    QTest::newRow("Turkish capitals") << QStringLiteral("ŞĞİ-1") << gbk << FieldFit::NotEncoded
                                      << QStringLiteral("ŞĞİ");
    // The character is a surrogate pair, two QChars, and must be listed as one unit; half a pair
    // could not be displayed.
    QTest::newRow("beyond the basic plane, whole")
        << QStringLiteral("S-\U0001F600") << gbk << FieldFit::NotEncoded << QStringLiteral("\U0001F600");
    // This character can come out of decoding GBK, yet it does not count as one GBK holds. The
    // next row shows that private-use characters are not refused as a class.
    QTest::newRow("the private-use character GBK's codec reads a byte 0xFF as")
        << QStringLiteral("S-\uF8F5") << gbk << FieldFit::NotEncoded << QStringLiteral("\uF8F5");
    QTest::newRow("a private-use character GBK holds")
        << QStringLiteral("S-\uE000") << gbk << FieldFit::Whole << QString();
    QTest::newRow("the euro sign, GBK's byte 0x80") << QStringLiteral("S-€") << gbk << FieldFit::Whole << QString();
    // The e itself can be stored and the mark cannot, so the mark alone is listed. The text is not
    // composed into a single é first, although GBK has that letter.
    QTest::newRow("a combining mark") << QStringLiteral("Se\u0301") << gbk << FieldFit::NotEncoded
                                      << QStringLiteral("\u0301");
    // At 22 characters the text is too long as well, but the lacking letter decides the answer.
    QTest::newRow("lacking beats too long")
        << QStringLiteral("NÄYTE-2024-0317-A-0001") << gbk << FieldFit::NotEncoded << QStringLiteral("Ä");
    // No character is lacking, but the bytes add up to 6 + 1 + 8 + 1 + 4 = 20, one more than the
    // field can take.
    QTest::newRow("UTF-8 holds them all")
        << QStringLiteral("NÄYTE-عينة-\U0001F600") << utf8 << FieldFit::TooLong << QString();
    // Half a surrogate pair has no UTF-8 form, so NotEncoded is possible even with an encoding
    // that covers all of Unicode.
    QTest::newRow("UTF-8 lacks a lone half of a pair")
        << QStringLiteral("S-") + QChar(0xD83D) << utf8 << FieldFit::NotEncoded << QString(QChar(0xD83D));
}

void FieldFitTest::fitTellsLengthApartFromCharactersTheEncodingLacks()
{
    QFETCH(QString, text);
    QFETCH(FieldEncoding, encoding);
    QFETCH(FieldFit, fit);
    QFETCH(QString, lacking);

    // The 20 is the field's size with its terminating zero. The three functions must agree:
    // fitsField() is true for Whole alone, and the list of lacking characters is empty for both
    // Whole and TooLong.
    QCOMPARE(fieldFit(text, 20, encoding), fit);
    QCOMPARE(fitsField(text, 20, encoding), fit == FieldFit::Whole);
    QCOMPARE(charactersNotEncoded(text, encoding), lacking);
}

// Each row gives the ID, the other texts to be stored with it, whether the ID alone fits, and the
// exact message. An empty message means that nothing is refused.
void FieldFitTest::idRefusalSaysWhatTheRecordCannotKeep_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("otherTexts");
    QTest::addColumn<bool>("idFits");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("kept") << QStringLiteral("S-0042") << QStringList{QStringLiteral("王五")} << true << QString();
    QTest::newRow("too long") << QStringLiteral("S-2024-0317-A-000099") << QStringList() << false << kTooLong;
    QTest::newRow("letters the record lacks")
        << QStringLiteral("NÄYTE-Ö-42") << QStringList() << false << notKept(QStringLiteral("Ä Ö"));
    // Here both reasons are given, the length first and the characters on a line of their own,
    // whereas fieldFit() reports just one of them.
    QTest::newRow("too long with a letter it lacks, both") << QStringLiteral("NÄYTE-2024-0317-A-0001") << QStringList()
                                                           << false << kTooLong + '\n' + notKept(QStringLiteral("Ä"));
    // The ID's letters come first, then those of the other texts in their order. Ö and ö are
    // different characters, so both are listed.
    QTest::newRow("letters it lacks in other texts, with the ID's")
        << QStringLiteral("S-Ö") << QStringList{QStringLiteral("Jörg"), QStringLiteral("Çelik")} << false
        << notKept(QStringLiteral("Ö ö Ç"));
    // The ID fits and yet there is a refusal, so a true result from fits() does not mean that the
    // message is empty.
    QTest::newRow("letters it lacks in other texts only")
        << QStringLiteral("S-0042") << QStringList{QStringLiteral("Jörg")} << true << notKept(QStringLiteral("ö"));
    // A bare combining mark would attach itself to whatever stands before it in the message; the
    // dotted circle U+25CC gives it a base of its own.
    QTest::newRow("a combining mark on a dotted circle")
        << QStringLiteral("Se\u0301") << QStringList() << false << notKept(QStringLiteral("\u25CC\u0301"));
}

void FieldFitTest::idRefusalSaysWhatTheRecordCannotKeep()
{
    QFETCH(QString, id);
    QFETCH(QStringList, otherTexts);
    QFETCH(bool, idFits);
    QFETCH(QString, refusal);

    // fits() sees the ID alone, while refusal() also takes the other texts, so the two results are
    // checked separately.
    QCOMPARE(idfield::fits(id), idFits);
    QCOMPARE(idfield::refusal(id, otherTexts), refusal);
}

READER_CORE_TEST_MAIN(FieldFitTest)
#include "tst_fieldfit.moc"
