#include "answerharness.h"

#include "network/jsonanswer.h"

#include <QtTest>

#include <memory>

// The scan that keeps repeated keys away from Qt's JSON reader, and every reader of outside JSON refusing such
// an answer with its state as it was (run under the sanitizers too: Qt's reader would keep the earlier value's
// memory, which the leak check reports).
class JsonAnswerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scanFindsRepeatedKeys_data();
    void scanFindsRepeatedKeys();
    void readersRefuseRepeatedKeys_data();
    void readersRefuseRepeatedKeys();

private:
    std::unique_ptr<answerfuzz::ReaderRoot> m_readers;
};

Q_DECLARE_METATYPE(jsonanswer::Scan)

void JsonAnswerTest::init()
{
    m_readers = std::make_unique<answerfuzz::ReaderRoot>();
    QVERIFY(m_readers->isOpen());
}

void JsonAnswerTest::cleanup()
{
    m_readers.reset();
}

void JsonAnswerTest::scanFindsRepeatedKeys_data()
{
    using jsonanswer::Scan;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Scan>("scan");
    QTest::newRow("keys once each") << QByteArray(R"({"a":1,"b":[1,{"a":2}],"c":{"a":{"a":3}}})") << Scan::Readable;
    QTest::newRow("one key in sibling objects") << QByteArray(R"([{"a":1},{"a":2},{"b":{},"a":[]}])") << Scan::Readable;
    QTest::newRow("keys that differ in case") << QByteArray(R"({"A":[1],"a":[1]})") << Scan::Readable;
    QTest::newRow("key text inside values") << QByteArray(R"({"a":"\",\"a\":[1]","b":["a","a"]})") << Scan::Readable;
    QTest::newRow("key repeats") << QByteArray(R"({"access_token":[1],"access_token":"t","expires_in":1})")
                                 << Scan::RepeatedKey;
    QTest::newRow("key repeats in a nested object")
        << QByteArray(R"({"x":[{"a":{},"b":1,"a":{}}]})") << Scan::RepeatedKey;
    QTest::newRow("key repeats after a closed object")
        << QByteArray(R"({"a":{"b":{"c":1}},"b":2,"a":3})") << Scan::RepeatedKey;
    QTest::newRow("escaped letter") << QByteArray(R"({"id":[1],"\u0069d":2})") << Scan::RepeatedKey;
    QTest::newRow("escaped quote") << QByteArray(R"({"a\"b":{},"a\u0022b":1})") << Scan::RepeatedKey;
    QTest::newRow("surrogate pair and its character")
        << QByteArray("{\"\xF0\x9F\x98\x80\":[0],\"\\ud83d\\ude00\":1}") << Scan::RepeatedKey;
    // Qt's reader takes a backslash before any byte as that byte, one of 0x80 or above sign-extended into the
    // units D7BF and DF80..DFFF: two spellings of one key to it.
    QTest::newRow("escaped byte 0xC3 beside the units Qt makes of it")
        << QByteArray("{\"\\\xC3\":[1,2,3],\"\\ud7bf\\udfc3\":1}") << Scan::NotJson;
    QTest::newRow("escaped letter beside the letter") << QByteArray(R"({"\x":[1],"x":1})") << Scan::NotJson;
    QTest::newRow("unknown escape in a value") << QByteArray(R"({"a":"\q"})") << Scan::NotJson;
    // Qt compares keys without escapes as C strings of one length, up to a zero byte (found by the fuzz target).
    QTest::newRow("keys alike up to a zero byte")
        << QByteArrayLiteral("{\"a\0b\":[1,2,3],\"a\0c\":1}") << Scan::NotJson;
    QTest::newRow("control character in a key") << QByteArray("{\"a\x01\":[1],\"b\":1}") << Scan::NotJson;
    QTest::newRow("control character in a value") << QByteArray("{\"a\":\"\x01\"}") << Scan::Readable;
    // Beside a key without escapes Qt compares half a surrogate pair as U+FFFD.
    QTest::newRow("high half and U+FFFD")
        << QByteArray("{\"\xEF\xBF\xBD\":[1,2,3],\"\\ud800\":1}") << Scan::RepeatedKey;
    QTest::newRow("low half and U+FFFD") << QByteArray("{\"\\udfff\":{},\"\xEF\xBF\xBD\":1}") << Scan::RepeatedKey;
    QTest::newRow("high half and the pair it starts")
        << QByteArray(R"({"\ud83d":[1],"\ud83d\ude00":1})") << Scan::Readable;
    // Qt keeps these two apart (both hold escapes), but no sound answer has them: refused as one.
    QTest::newRow("two halves") << QByteArray(R"({"\ud83d":[1],"\ude00":1})") << Scan::RepeatedKey;
    QTest::newRow("as deep as Qt reads") << QByteArray(jsonanswer::kMaxDepth, '[') +
                                                QByteArray(jsonanswer::kMaxDepth, ']')
                                         << Scan::Readable;
    QTest::newRow("one level deeper") << QByteArray(jsonanswer::kMaxDepth + 1, '[') +
                                             QByteArray(jsonanswer::kMaxDepth + 1, ']')
                                      << Scan::TooDeep;
}

void JsonAnswerTest::scanFindsRepeatedKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(jsonanswer::Scan, scan);
    std::vector<int> scanned;
    QCOMPARE(jsonanswer::scan(text, &scanned), scan);
    // Qt's reader takes every text here: it gets exactly those the scan lets through, with the keys it saw.
    const QJsonDocument document = jsonanswer::read(text);
    QCOMPARE(document.isNull(), scan != jsonanswer::Scan::Readable);
    if (!document.isNull())
        QCOMPARE(answerfuzz::sameKeysAsScan(document, scanned), QString());
}

void JsonAnswerTest::readersRefuseRepeatedKeys_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    // Each answer once with a key repeated (its earlier value an array or object) and once as it should be.
    const struct
    {
        const char *reader;
        const char *repeated;
        const char *sound;
    } answers[] = {
        {"token", R"({"access_token":[1],"access_token":"t","expires_in":1})",
         R"({"access_token":"t","expires_in":1})"},
        {"module token", R"({"access_token":"t","expires_in":{"s":1},"expires_in":1})",
         R"({"access_token":"t","expires_in":1})"},
        {"current user",
         R"({"currentUser":{"firstName":"Ann","lastName":"Lee","siteId":3},"currentUser":{"firstName":"Bo","lastName":"Li","siteId":4}})",
         R"({"currentUser":{"firstName":"Bo","lastName":"Li","siteId":4}})"},
        {"grouped record", R"({"id":[7],"id":17})", R"({"id":17})"},
        {"site", R"({"availableTestTypes":[{"testTypeId":5}],"availableTestTypes":[{"testTypeId":6}]})",
         R"({"availableTestTypes":[{"testTypeId":6}]})"},
        {"chunk list",
         R"({"desktopVersionId":7,"manifest":"https://h/m.json","chunks":["https://h/0.bin?a"],"chunks":["https://h/0.bin?b"]})",
         R"({"desktopVersionId":7,"manifest":"https://h/m.json","chunks":["https://h/0.bin?b"]})"},
        {"manifest",
         R"({"versionNumber":"v1.6.0","versionName":"n","RomSize":10,"PartionSize":10,"VersionLog":{"x":1},"VersionLog":"log"})",
         R"({"versionNumber":"v1.6.0","versionName":"n","RomSize":10,"PartionSize":10,"VersionLog":"log"})"},
        {"push info", R"({"ROMID":7,"biaoqu":[61,62],"biaoqu":[63]})", R"({"ROMID":7,"biaoqu":[63]})"},
    };
    // And with a key spelt twice in ways Qt's reader takes for one: an escaped byte of 0x80 or above, half a
    // surrogate pair beside U+FFFD, and keys alike up to a zero byte.
    // What Qt's reader would keep; short enough for the push info's one frame.
    const QByteArray array = '[' + QByteArray("1,").repeated(1000) + "1]";
    const struct
    {
        const char *name;
        QByteArray members;
    } spelledTwice[] = {
        {"escaped byte", "\"\\\xC3\":" + array + ",\"\\ud7bf\\udfc3\":1,"},
        {"half a surrogate pair", "\"\xEF\xBF\xBD\":" + array + ",\"\\ud800\":1,"},
        {"zero byte", QByteArrayLiteral("\"a\0b\":") + array + QByteArrayLiteral(",\"a\0c\":1,")},
    };
    for (const auto &row : answers) {
        QTest::addRow("%s, key repeated", row.reader) << row.reader << QByteArray(row.repeated) << false;
        QTest::addRow("%s", row.reader) << row.reader << QByteArray(row.sound) << true;
        for (const auto &twice : spelledTwice) {
            QTest::addRow("%s, %s", row.reader, twice.name)
                << row.reader << '{' + twice.members + QByteArray(row.sound).mid(1) << false;
        }
    }
}

void JsonAnswerTest::readersRefuseRepeatedKeys()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);
    const std::vector<answerfuzz::Reader> readers = answerfuzz::readers(m_readers->hub());
    const auto found = std::find_if(readers.begin(), readers.end(),
                                    [&](const answerfuzz::Reader &r) { return reader == QLatin1String(r.name); });
    QVERIFY(found != readers.end());
    answerfuzz::resetReaderState();
    const QStringList before = answerfuzz::readerState(m_readers->hub());

    QCOMPARE(found->read(answer), accepted);
    if (accepted) {
        // The sound twin is read, and what it promises holds: the refusal above is not a reader that reads
        // nothing.
        QVERIFY(answerfuzz::readerState(m_readers->hub()) != before);
        QCOMPARE(found->promise(jsonanswer::read(answer).object()), QString());
    } else {
        QCOMPARE(answerfuzz::readerState(m_readers->hub()), before);
    }
}

READER_CORE_TEST_MAIN(JsonAnswerTest)
#include "tst_jsonanswer.moc"
