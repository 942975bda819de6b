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
    QCOMPARE(jsonanswer::scan(text), scan);
    // Every text here is JSON: Qt's reader gets exactly those the scan lets through, and takes them.
    QCOMPARE(jsonanswer::read(text).isNull(), scan != jsonanswer::Scan::Readable);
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
    for (const auto &row : answers) {
        QTest::addRow("%s, key repeated", row.reader) << row.reader << QByteArray(row.repeated) << false;
        QTest::addRow("%s", row.reader) << row.reader << QByteArray(row.sound) << true;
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
