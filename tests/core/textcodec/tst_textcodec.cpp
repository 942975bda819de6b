#include "testroot.h"

#include "core/textcodec.h"

#include <QTextCodec>
#include <QtTest>

#include <cstring>
#include <vector>

namespace {

QByteArray field(const char *buffer, int len)
{
    return QByteArray(buffer, len);
}

QByteArray zeroPadded(const QByteArray &bytes, int len)
{
    return bytes + QByteArray(len - bytes.size(), '\0');
}

// Splits a text into whole characters (surrogate pairs kept together).
QStringList characters(const QString &text)
{
    QStringList parts;
    for (int i = 0; i < text.size();) {
        const int units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        parts << text.mid(i, units);
        i += units;
    }
    return parts;
}

using Writer = void (*)(const QString &, char *, int);

} // namespace

class TextCodecTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void gbkFieldKeepsWholeDoubleByteCharacters_data();
    void gbkFieldKeepsWholeDoubleByteCharacters();
    void everyWriterCutsBeforeTheFirstCharacterThatDoesNotFit_data();
    void everyWriterCutsBeforeTheFirstCharacterThatDoesNotFit();
    void local8BitFieldNeverStoresHalfAUtf8Character();
    void gbkTextReadsBackFromItsField();
    void boundedReadersStopAtTheFieldEnd();
    void nonCharacterBytesAreNamed_data();
    void nonCharacterBytesAreNamed();
    void nonCharacterBytesAreWhatTheReaderCannotRead();
    void nullAndEmptyArgumentsAreHarmless();
};

void TextCodecTest::initTestCase()
{
    // As start-up does: the local 8-bit encoding is UTF-8.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

void TextCodecTest::gbkFieldKeepsWholeDoubleByteCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("len");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("15 bytes fit whole in 16") << QString::fromUtf8("ABC中文测试你好") << 16
                                              << zeroPadded(QByteArray::fromHex("414243d6d0cec4b2e2cad4c4e3bac3"), 16);
    QTest::newRow("eight characters keep seven") << QString::fromUtf8("检测试剂卡批号结") << 16
                                                 << zeroPadded(QByteArray::fromHex("bcecb2e2cad4bcc1bfa8c5fabac5"), 16);
    QTest::newRow("letter and eight characters keep letter and seven")
        << QString::fromUtf8("A检测试剂卡批号结") << 16
        << zeroPadded(QByteArray::fromHex("41bcecb2e2cad4bcc1bfa8c5fabac5"), 16);
    QTest::newRow("empty text leaves zeros") << QString() << 16 << QByteArray(16, '\0');
    QTest::newRow("long ascii keeps len - 1")
        << QStringLiteral("ABCDEFGHIJKLMNOPQRS") << 16 << zeroPadded("ABCDEFGHIJKLMNO", 16);
    QTest::newRow("one byte field stays empty") << QString::fromUtf8("中") << 1 << QByteArray(1, '\0');
}

void TextCodecTest::gbkFieldKeepsWholeDoubleByteCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, len);
    QFETCH(QByteArray, expected);

    std::vector<char> buffer(std::size_t(len), char(0x55)); // stale content must be cleared
    QStringToGBK(text, buffer.data(), len);
    QCOMPARE(field(buffer.data(), len).toHex(), expected.toHex());
}

void TextCodecTest::everyWriterCutsBeforeTheFirstCharacterThatDoesNotFit_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text");

    // GBK maps the euro sign to one byte with its high bit set on some tables: a byte-wise walk that takes
    // every such byte for the first half of a pair would cut after it wrongly.
    QTest::newRow("gbk mixed") << "GBK" << QString::fromUtf8("A€中文b测试€€x结果");
    QTest::newRow("gbk unmappable") << "GBK" << QString::fromUtf8("中😀文");
    QTest::newRow("utf8 mixed") << "UTF-8" << QString::fromUtf8("aé中😀bΩ");
    QTest::newRow("local mixed") << "Local" << QString::fromUtf8("Zürich 東京 😀!");
}

void TextCodecTest::everyWriterCutsBeforeTheFirstCharacterThatDoesNotFit()
{
    QFETCH(QString, encoding);
    QFETCH(QString, text);

    QTextCodec *codec =
        encoding == "Local" ? QTextCodec::codecForLocale() : QTextCodec::codecForName(encoding.toLatin1());
    QVERIFY(codec);
    const Writer write = encoding == "GBK"     ? Writer(&QStringToGBK)
                         : encoding == "UTF-8" ? Writer(&QStringToUtf8)
                                               : Writer(&QStringToLocal8Bit);
    const QStringList parts = characters(text);
    const int total = codec->fromUnicode(text).size();

    for (int len = 1; len <= total + 2; ++len) {
        std::vector<char> buffer(std::size_t(len), char(0x55));
        write(text, buffer.data(), len);
        const QByteArray bytes = field(buffer.data(), len);
        const int used = int(std::strlen(buffer.data()));
        QVERIFY2(used < len, "field must stay zero-terminated");
        QCOMPARE(bytes.mid(used), QByteArray(len - used, '\0'));

        // The stored bytes are exactly the encoding of the longest whole-character prefix that fits.
        QByteArray prefix;
        for (const QString &part : parts) {
            const QByteArray next = prefix + codec->fromUnicode(part);
            if (next.size() > len - 1)
                break;
            prefix = next;
        }
        QCOMPARE(bytes.left(used).toHex(), prefix.toHex());
    }
}

void TextCodecTest::local8BitFieldNeverStoresHalfAUtf8Character()
{
    char buffer[3];
    QStringToLocal8Bit(QString::fromUtf8("aé"), buffer, sizeof buffer); // "a" C3 A9: three bytes, room for two
    QCOMPARE(field(buffer, 3), QByteArray("a\0\0", 3));
    QCOMPARE(readLocal8BitField(buffer), QStringLiteral("a"));

    char card[8];
    QStringToUtf8(QString::fromUtf8("Milk😀"), card); // 4 + 4 bytes, room for 7
    QCOMPARE(readUtf8Field(card), QStringLiteral("Milk"));
}

void TextCodecTest::gbkTextReadsBackFromItsField()
{
    const QString text = QString::fromUtf8("阴性 Negative");
    char buffer[30];
    QStringToGBK(text, buffer);
    QCOMPARE(GBKToQString(buffer), text);
    QCOMPARE(readGbkField(buffer), text);
}

void TextCodecTest::boundedReadersStopAtTheFieldEnd()
{
    // A field from outside that lacks its terminator: the readers must not run past it.
    struct
    {
        char field[4];
        char after[4];
    } unterminated = {{'\xd6', '\xd0', 'A', 'B'}, {'X', 'Y', 'Z', '\0'}};
    QCOMPARE(readGbkField(unterminated.field), QString::fromUtf8("中AB"));
    QCOMPARE(readUtf8Field(unterminated.after), QStringLiteral("XYZ"));
    QCOMPARE(GBKToQString(unterminated.field, 2), QString::fromUtf8("中"));
    // Ended within a character: its lead byte is no character, not nothing.
    QCOMPARE(GBKToQString(unterminated.field, 1), QStringLiteral("\uFFFD"));
    QCOMPARE(GBKToQString("S-1\xd6"), QStringLiteral("S-1\uFFFD"));
}

void TextCodecTest::nonCharacterBytesAreNamed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("named");
    QTest::newRow("ASCII and Chinese") << QByteArray("S-\xd6\xd0-1") << QByteArray();
    QTest::newRow("the euro sign, 0x80 alone") << QByteArray("S-\x80-1") << QByteArray();
    QTest::newRow("a lone 0xFF") << QByteArray("S-1\xff") << QByteArray("\xff");
    QTest::newRow("a lead byte before a byte no trail is") << QByteArray("S-\x81\x7f-1") << QByteArray("\x81");
    QTest::newRow("a lead byte ending the bytes") << QByteArray("S-1\xfe") << QByteArray("\xfe");
    // A lead byte takes the next as its trail only where it may be one: 0xFF never is, and then lacks a lead.
    QTest::newRow("a lead byte before 0xFF") << QByteArray("\xa1\xff") << QByteArray("\xa1\xff");
    QTest::newRow("a pair whose trail byte is a lead byte") << QByteArray("\x81\x81\x81") << QByteArray("\x81");
    QTest::newRow("each once, in order") << QByteArray("\xff\x81 \xff\x82-\x81") << QByteArray("\xff\x81\x82");
}

void TextCodecTest::nonCharacterBytesAreNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, named);
    QCOMPARE(gbkNonCharacterBytes(bytes), named);
}

// Every byte and every pair of bytes, as the GBK reader reads them: a byte is named exactly where the reader gives a
// character no field holds in its place (U+FFFD, or U+F8F5 for 0xFF), which names no byte.
void TextCodecTest::nonCharacterBytesAreWhatTheReaderCannotRead()
{
    const auto unreadable = [](const QByteArray &bytes) {
        const QString text = GBKToQString(bytes.constData(), bytes.size());
        return text.count(QChar(0xFFFD)) + text.count(QChar(0xF8F5));
    };
    QStringList apart;
    for (int first = 1; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            QByteArray bytes(1, char(first));
            if (second > 0)
                bytes += char(second);
            // Each named once: one byte twice that is no character is two characters no field holds.
            const int times = first == second ? 2 : 1;
            if (unreadable(bytes) != gbkNonCharacterBytes(bytes).size() * times)
                apart << QString::fromLatin1(bytes.toHex(' '));
        }
    }
    QVERIFY2(apart.isEmpty(), qPrintable(apart.mid(0, 20).join(QStringLiteral(", "))));
}

void TextCodecTest::nullAndEmptyArgumentsAreHarmless()
{
    QStringToGBK(QStringLiteral("x"), nullptr, 16);
    char one = 'q';
    QStringToGBK(QStringLiteral("x"), &one, 0);
    QCOMPARE(one, 'q');
    QVERIFY(GBKToQString(nullptr).isEmpty());
    QVERIFY(GBKToQString(nullptr, 10).isEmpty());
    QVERIFY(Utf8ToQString(nullptr, 10).isEmpty());
}

READER_CORE_TEST_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
