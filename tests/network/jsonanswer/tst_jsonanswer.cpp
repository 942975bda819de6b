#include "answerharness.h"
#include "logcapture.h"

#include "network/jsonanswer.h"

#include <QtTest>

#include <memory>

// The scan that keeps repeated keys and answers beyond their budgets away from the JSON readers, and every
// reader of outside JSON refusing such an answer with its state as it was (run under the sanitizers too: Qt's
// reader would keep the earlier value's memory, which the leak check reports). The shapes that cost a reader
// most are held at each answer type's cap and at the most its budget takes, and the largest sound answer of
// each type must fit its budget twice over.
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
    void readersRefuseAnswersBeyondBudgets_data();
    void readersRefuseAnswersBeyondBudgets();
    void costlyShapesStayWithinBudgets_data();
    void costlyShapesStayWithinBudgets();
    void largestSoundAnswersFitTwice_data();
    void largestSoundAnswersFitTwice();

private:
    std::unique_ptr<answerfuzz::ReaderRoot> m_readers;
};

Q_DECLARE_METATYPE(jsonanswer::Scan)
Q_DECLARE_METATYPE(answershapes::Shape)

namespace {

const jsonanswer::Budget &budgetNamed(const QString &answer)
{
    for (const jsonanswer::Budget &budget : jsonanswer::kAnswerTypes) {
        if (answer == QLatin1String(budget.answer))
            return budget;
    }
    qFatal("no answer type %s", qPrintable(answer));
}

struct ReaderAnswers
{
    const char *reader;
    const jsonanswer::Budget &budget;
    const char *repeated;
    const char *sound;
};

std::vector<ReaderAnswers> readerAnswers()
{
    return {
        {"token", jsonanswer::kTokenAnswer, R"({"access_token":[1],"access_token":"t","expires_in":1})",
         R"({"access_token":"t","expires_in":1})"},
        {"module token", jsonanswer::kTokenAnswer, R"({"access_token":"t","expires_in":{"s":1},"expires_in":1})",
         R"({"access_token":"t","expires_in":1})"},
        {"current user", jsonanswer::kCurrentUserAnswer,
         R"({"currentUser":{"firstName":"Ann","lastName":"Lee","siteId":3},"currentUser":{"firstName":"Bo","lastName":"Li","siteId":4}})",
         R"({"currentUser":{"firstName":"Bo","lastName":"Li","siteId":4}})"},
        {"grouped record", jsonanswer::kGroupedRecordAnswer, R"({"id":[7],"id":17})", R"({"id":17})"},
        {"site", jsonanswer::kSiteAnswer,
         R"({"availableTestTypes":[{"testTypeId":5}],"availableTestTypes":[{"testTypeId":6}]})",
         R"({"availableTestTypes":[{"testTypeId":6}]})"},
        {"chunk list", jsonanswer::kChunkListAnswer,
         R"({"desktopVersionId":7,"manifest":"https://h/m.json","chunks":["https://h/0.bin?a"],"chunks":["https://h/0.bin?b"]})",
         R"({"desktopVersionId":7,"manifest":"https://h/m.json","chunks":["https://h/0.bin?b"]})"},
        {"manifest", jsonanswer::kManifestAnswer,
         R"({"versionNumber":"v1.6.0","versionName":"n","RomSize":10,"PartionSize":10,"VersionLog":{"x":1},"VersionLog":"log"})",
         R"({"versionNumber":"v1.6.0","versionName":"n","RomSize":10,"PartionSize":10,"VersionLog":"log"})"},
        {"test types", jsonanswer::kTestTypesAnswer,
         R"({"data":[1],"data":[{"id":31,"name":"Beta-lactam","judgingDirection":"Normal","substances":[]}]})",
         R"({"data":[{"id":31,"name":"Beta-lactam","judgingDirection":"Normal","category":"Strip","substances":[{"readerIndex":0,"substance":{"id":1,"name":"Penicillin"}}]}]})"},
        {"push info", jsonanswer::kPushInfo, R"({"ROMID":7,"biaoqu":[61,62],"biaoqu":[63]})",
         R"({"ROMID":7,"biaoqu":[63]})"},
    };
}

const answerfuzz::Reader *readerNamed(const std::vector<answerfuzz::Reader> &readers, const QString &name)
{
    const auto found = std::find_if(readers.begin(), readers.end(),
                                    [&](const answerfuzz::Reader &r) { return name == QLatin1String(r.name); });
    return found == readers.end() ? nullptr : &*found;
}

} // namespace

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
    QTest::newRow("empty and spaced arrays and objects")
        << QByteArray("[ [ ] , { } ,[\t1 ] ,{\"a\" : { }}]") << Scan::Readable;
    QTest::newRow("comment") << QByteArray(R"({"a":1 /* x */})") << Scan::NotJson;
    QTest::newRow("slash in a string") << QByteArray(R"({"a/b":"c/d"})") << Scan::Readable;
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
    jsonanswer::Usage usage;
    QCOMPARE(jsonanswer::scan(text, answershapes::kQtLimits, &usage, &scanned), scan);
    // Qt's reader takes every text here: it gets exactly those the scan lets through, with the keys it saw.
    const QJsonDocument document = jsonanswer::read(text, answershapes::kQtLimits);
    QCOMPARE(document.isNull(), scan != jsonanswer::Scan::Readable);
    if (!document.isNull()) {
        QCOMPARE(answerfuzz::sameKeysAsScan(document, scanned), QString());
        QCOMPARE(answerfuzz::sameShapeAsScan(document, usage), QString());
    }
}

void JsonAnswerTest::readersRefuseRepeatedKeys_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    // Each answer once with a key repeated (its earlier value an array or object) and once as it should be.
    const std::vector<ReaderAnswers> answers = readerAnswers();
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
    for (const ReaderAnswers &row : answers) {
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
    const answerfuzz::Reader *const found = readerNamed(readers, reader);
    QVERIFY(found);
    answerfuzz::resetReaderState();
    const QStringList before = answerfuzz::readerState(m_readers->hub());

    QCOMPARE(found->read(answer), accepted);
    if (accepted) {
        // The sound twin is read, and what it promises holds: the refusal above is not a reader that reads
        // nothing.
        QVERIFY(answerfuzz::readerState(m_readers->hub()) != before);
        QCOMPARE(found->promise(jsonanswer::read(answer, *found->budget).object()), QString());
    } else {
        QCOMPARE(answerfuzz::readerState(m_readers->hub()), before);
    }
}

void JsonAnswerTest::readersRefuseAnswersBeyondBudgets_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("answer");
    // Each sound answer of the table above with one more member that takes it past one limit of its budget.
    for (const ReaderAnswers &row : readerAnswers()) {
        const jsonanswer::Budget &budget = row.budget;
        const auto padded = [&](const QByteArray &member) { return "{\"padding\":" + member + ',' + (row.sound + 1); };
        QTest::addRow("%s, beyond its arrays and objects", row.reader)
            << row.reader << padded(answershapes::costly(answershapes::Shape::SmallArrays, budget.containers, INT_MAX));
        QTest::addRow("%s, beyond its values", row.reader)
            << row.reader << padded(answershapes::costly(answershapes::Shape::Values, budget.values, INT_MAX));
        QTest::addRow("%s, deeper than its budget", row.reader)
            << row.reader << padded(answershapes::costly(answershapes::Shape::NestedArrays, 1, INT_MAX, budget.depth));
        QTest::addRow("%s, longer than its cap", row.reader)
            << row.reader << padded('"' + QByteArray(budget.bytes, 'x') + '"');
    }
    // Nested deeper than JsonCpp's own limit, which it ends with an exception nobody catches; once behind a
    // comment, which JsonCpp reads past, with a quote in it that would hide from the scan what follows.
    const QByteArray deep = QByteArray(1001, '[') + QByteArray(1001, ']');
    QTest::newRow("test types, a quote in a comment") << "test types"
                                                      << "{\"a\":1 /*\"*/,\"b\":" + deep + "/*\"*/}";
    QTest::newRow("test types, nested as deep as Qt reads") << "test types"
                                                            << "{\"data\":[]," + QByteArray("\"x\":") + deep + '}';
}

void JsonAnswerTest::readersRefuseAnswersBeyondBudgets()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, answer);
    const std::vector<answerfuzz::Reader> readers = answerfuzz::readers(m_readers->hub());
    const answerfuzz::Reader *const found = readerNamed(readers, reader);
    QVERIFY(found);
    answerfuzz::resetReaderState();
    const QStringList before = answerfuzz::readerState(m_readers->hub());
    readertest::LogCapture log;
    QVERIFY(!found->read(answer));
    QCOMPARE(answerfuzz::readerState(m_readers->hub()), before);
    // The push info's handler refuses a text longer than its frame before the scan sees it.
    const bool scanned = answer.size() <= found->budget->bytes || found->budget != &jsonanswer::kPushInfo;
    QCOMPARE(log.warnings().contains(QStringLiteral("JSON answer refused (%1)").arg(found->budget->answer)), scanned);
}

void JsonAnswerTest::costlyShapesStayWithinBudgets_data()
{
    using answershapes::Shape;
    using jsonanswer::Scan;
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<Scan>("atCap");
    // At the cap every shape but the escaped string holds far more than a budget takes; the push info's frame
    // is short enough for its budget to take a flat list and one object of all the keys it holds.
    for (const jsonanswer::Budget &budget : jsonanswer::kAnswerTypes) {
        const bool frame = budget.bytes <= 1024;
        const struct
        {
            Shape shape;
            Scan atCap;
        } rows[] = {
            {Shape::NestedArrays, Scan::TooDeep},
            {Shape::SmallArrays, Scan::TooManyContainers},
            {Shape::Values, frame ? Scan::Readable : Scan::TooManyValues},
            {Shape::SmallObjects, Scan::TooManyContainers},
            {Shape::ManyKeys, frame ? Scan::Readable : Scan::TooManyValues},
            {Shape::EscapedString, Scan::Readable},
        };
        for (const auto &row : rows) {
            QTest::addRow("%s, %s", budget.answer, answershapes::shapeName(row.shape))
                << budget.answer << row.shape << row.atCap;
        }
    }
}

void JsonAnswerTest::costlyShapesStayWithinBudgets()
{
    QFETCH(QString, answer);
    QFETCH(answershapes::Shape, shape);
    QFETCH(jsonanswer::Scan, atCap);
    const jsonanswer::Budget &budget = budgetNamed(answer);

    // At the cap: refused, or read within the bounds of what it holds.
    const QByteArray capped = answershapes::atCap(shape, budget);
    QVERIFY(capped.size() > budget.bytes / 2 && capped.size() <= budget.bytes);
    QCOMPARE(jsonanswer::scan(capped, budget), atCap);
    QCOMPARE(answerfuzz::readWithinBounds(capped, budget, budget.jsonCpp), QString());

    // The most of the shape the budget takes is read, within the reading memory; one piece more is refused.
    const QByteArray most = answershapes::withinBudget(shape, budget);
    jsonanswer::Usage usage;
    QCOMPARE(jsonanswer::scan(most, budget, &usage), jsonanswer::Scan::Readable);
    QCOMPARE(answerfuzz::readWithinBounds(most, budget, budget.jsonCpp), QString());
    const int pieces = most.count(shape == answershapes::Shape::EscapedString ? 'a' : ',') + 1;
    const QByteArray more =
        answershapes::costly(shape, pieces + 1, INT_MAX, std::min(budget.depth, jsonanswer::kMaxDepth - 1));
    QVERIFY(more.size() > most.size());
    QVERIFY(jsonanswer::scan(more, budget) != jsonanswer::Scan::Readable);
}

void JsonAnswerTest::largestSoundAnswersFitTwice_data()
{
    QTest::addColumn<QString>("answer");
    for (const jsonanswer::Budget &budget : jsonanswer::kAnswerTypes)
        QTest::newRow(budget.answer) << budget.answer;
}

void JsonAnswerTest::largestSoundAnswersFitTwice()
{
    QFETCH(QString, answer);
    const jsonanswer::Budget &budget = budgetNamed(answer);
    const QByteArray sound = answershapes::largestSound(budget, 1);
    const QByteArray twice = answershapes::largestSound(budget, 2);
    QVERIFY(twice.size() > sound.size() && !jsonanswer::read(twice, answershapes::kQtLimits).isNull());
    if (budget.jsonCpp) {
        // Parsed into its test types only: storing a thousand records would test the database.
        Json::Value value;
        std::string errors;
        QVERIFY(
            jsonanswer::admit(sound, budget) &&
            jsonanswer::jsonCppReader()->parse(sound.constData(), sound.constData() + sound.size(), &value, &errors));
        int count = 0;
        QVERIFY(packetjson2VelmorStruct(value, count));
        QCOMPARE(count, kTestTypesPerPage);
    } else {
        const std::vector<answerfuzz::Reader> readers = answerfuzz::readers(m_readers->hub());
        const answerfuzz::Reader *const reader = readerNamed(readers, answer);
        QVERIFY(reader && reader->read(sound));
        if (budget.answer == jsonanswer::kSiteAnswer.answer) {
            QCOMPARE(readertest::queryRows(QStringLiteral("select itemid from SiteInfoItemTable")).size(),
                     kTestTypesPerPage);
        }
    }
    jsonanswer::Usage once;
    jsonanswer::Usage doubled;
    QCOMPARE(jsonanswer::scan(sound, budget, &once), jsonanswer::Scan::Readable);
    QCOMPARE(jsonanswer::scan(twice, budget, &doubled), jsonanswer::Scan::Readable);
    qInfo("%s: %d bytes, %d arrays and objects, %d values, %d deep; twice %d, %d, %d", budget.answer, once.bytes,
          once.containers, once.values, once.depth, doubled.bytes, doubled.containers, doubled.values);
}

READER_CORE_TEST_MAIN(JsonAnswerTest)
#include "tst_jsonanswer.moc"
