/*
 * Runs JSON answers through packetjson2VelmorStruct and saveTestTypeCalibrations and checks the
 * rows in CalDataTable, the hub's signals and the logged warnings. Most tests build their answer
 * with testType and answerOf, pass it to runDownload, which performs both steps and gathers the
 * signals, and read the result back with storedRecord. No worker or network takes part, so the
 * signals have to be emitted before runDownload returns. The random-input test leaves the database
 * out: it parses, builds each record and loads it again.
 */
#include "calibrationbuilder.h"
#include "fuzzbudget.h"
#include "logcapture.h"
#include "queryrows.h"
#include "testfiles.h"
#include "testroot.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "network/cloudtesttypes.h"
#include "network/servercommunication.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <json/reader.h>

#include <iterator>
#include <limits>
#include <memory>
#include <random>

// Cloud test types parsed and stored as calibration records, each test on a fresh "project.db": the records
// of the worked examples against golden bytes written from the record layout alone
// (tests/data/cloud/make_golden.py), what one test type leaves for the next, the answers that are rejected
// as a whole, and what ends the storing early.
namespace {

// The test saves at this time; the golden records carry ten years later as their expiry.
const QDateTime kNow(QDate(2026, 12, 12), QTime(10, 20, 30));

// The tests compare the whole list of finished texts with one of these, so a download that
// reported twice would fail as well.
const QString kCompleted = QStringLiteral("Download completed");
const QString kFailed = QStringLiteral("Get test types error");

// JSON text written with single quotes, so that it reads without escapes.
QByteArray q(const char *text)
{
    // Every single quote is replaced, so a text passed through here cannot contain an apostrophe
    // of its own.
    return QByteArray(text).replace('\'', '"');
}

// A text that does not parse is only logged here. rejectedAnswerStoresNothing therefore checks for
// a null value itself, so that a slip in a test row is not taken for a rejection.
Json::Value parseAnswer(const QByteArray &text)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value answer;
    std::string errors;
    if (!reader->parse(text.constData(), text.constData() + text.size(), &answer, &errors))
        qWarning() << "test answer does not parse:" << errors.c_str();
    return answer;
}

struct Download
{
    QStringList finished; // GetCaliDataFinished texts
    int updates = 0;      // TestItem_Update signals
};

// Both steps of a download on `answer`, as the download paths run them.
Download runDownload(const QByteArray &answer)
{
    ServerCommunication *hub = ServerCommunication::instance();
    // Both spies are attached before parsing, so a report from either step is counted.
    QSignalSpy finished(hub, &ServerCommunication::GetCaliDataFinished);
    QSignalSpy updates(hub, &ServerCommunication::TestItem_Update);
    int count = 0;
    std::unique_ptr<Velmora_Item[]> items = packetjson2VelmorStruct(parseAnswer(answer), count);
    // The saving step runs whatever the parser returned, so a rejected answer also passes through
    // it. The fixed time makes the expiry in the record repeatable, which the byte comparison with
    // the golden files needs.
    saveTestTypeCalibrations(std::move(items), count, kNow);
    Download result;
    for (const QList<QVariant> &arguments : finished)
        result.finished << arguments.at(0).toString();
    result.updates = updates.count();
    return result;
}

// The stored record of the item (its newest row), empty when there is none.
QByteArray storedRecord(int item)
{
    // Reading the newest row first means that an unwanted second insert for the same item would
    // show up in the comparison.
    QSqlQuery query(SqlOperation::database());
    query.prepare(QStringLiteral("select pstruct from CalDataTable where itemID=? order by id desc"));
    query.addBindValue(item);
    if (!query.exec() || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

int storedRowCount()
{
    return readertest::queryRows(QStringLiteral("select count(*) from CalDataTable")).value(0).toInt();
}

// One test type of an answer: `substances` lines at reader indices 0.., named and numbered after the id.
QByteArray testType(int id, const QByteArray &name, const QByteArray &category, int substances,
                    const QByteArray &qrId = QByteArray())
{
    // Substance ids are id * 10 + i, so test type 31 with five lines has the substances 310 to 314
    // at reader indices 0 to 4. Asking for six lines produces index 5, which is out of range.
    QByteArray lines;
    for (int i = 0; i < substances; ++i) {
        if (i > 0)
            lines += ',';
        // replace() changes every occurrence, so %2 fills both the id and the name. The inserted
        // values are digits only and cannot form a new placeholder.
        lines += q("{'readerIndex':%1,'substance':{'id':%2,'name':'Substance %2 of test type %3'}}")
                     .replace("%1", QByteArray::number(i))
                     .replace("%2", QByteArray::number(id * 10 + i))
                     .replace("%3", QByteArray::number(id));
    }
    // The order and spelling of these members matter to rejectedAnswerStoresNothing_data, which
    // edits the finished text by searching for exact fragments.
    QByteArray text = q("{'id':") + QByteArray::number(id) + q(",'name':'") + name +
                      q("','judgingDirection':'NormalJudgement','positiveValue':") + QByteArray::number(id) +
                      q(",'negativeValue':0.5,'substances':[") + lines + q("],'category':'") + category + '"';
    // The default argument is a null array and leaves out the identifier, temperature and
    // incubation time together. An empty but non-null array would still write all three.
    if (!qrId.isNull())
        text += q(",'qrIdString':'") + qrId + q("','temperature':42.5,'incubationTime':420");
    return text + '}';
}

// The elements are joined unchecked, so a test can slip in something that is not a test type, such
// as a bare 17.
QByteArray answerOf(const QList<QByteArray> &testTypes)
{
    return q("{'data':[") + testTypes.join(',') + "]}";
}

// Random members for the bounded random-input run: values of every JSON type, numbers at the edges of the
// fields they land in, texts that do not fit or end inside a character.
class MemberFuzzer
{
public:
    // The sequence depends on the seed alone, so a run can be repeated with the same seed.
    explicit MemberFuzzer(quint32 seed) : m_random(seed) {}

    // Gives 0 to n - 1. The test for n <= 0 keeps an empty range from becoming a division by zero.
    int below(int n) { return n <= 0 ? 0 : int(m_random() % quint32(n)); }

    // The depth bounds the recursion: from depth 2 on only the six scalar cases can be drawn, so a
    // value nests at most two levels below the first call.
    Json::Value value(int depth = 0)
    {
        // 4 and 5 lie on either side of the highest reader index. 255 and 256 lie on either side
        // of what one byte holds, and 276 has the low byte 20, the item with special treatment.
        // 65536 no longer fits in two bytes.
        static const Json::Int kInts[] = {0,
                                          1,
                                          4,
                                          5,
                                          -1,
                                          20,
                                          255,
                                          256,
                                          276,
                                          65536,
                                          70000,
                                          std::numeric_limits<int32_t>::max(),
                                          std::numeric_limits<int32_t>::min()};
        switch (below(depth > 1 ? 6 : 8)) {
        case 0:
            return Json::Value();
        case 1:
            return Json::Value(below(2) == 1);
        case 2:
            return Json::Value(kInts[below(int(std::size(kInts)))]);
        case 3: {
            // 1e300 is beyond the range of a float, 3.4e38 is close to its upper end and 1e-45 to
            // its lower end. 20.0 is a double with an integral value, which JsonCpp also accepts
            // as an integer.
            static const double kDoubles[] = {0.5, -0.0, 1e300, -1e300, 3.4e38, 1e-45, 4.5, 20.0};
            return Json::Value(kDoubles[below(int(std::size(kDoubles)))]);
        }
        case 4: {
            // Texts the parser knows are among the choices, so that some changed answers still get
            // as far as building a record.
            static const char *const kTexts[] = {"Cassette", "Strip", "ReverseJudgement", ""};
            return Json::Value(kTexts[below(int(std::size(kTexts)))]);
        }
        case 5: {
            std::string text;
            // Up to 44 characters, about a quarter of them two bytes long, so a cut at a fixed
            // byte count can fall inside a character.
            const int length = below(45);
            for (int i = 0; i < length; ++i)
                text += below(4) == 0 ? "\xc3\xa9" : std::string(1, char('A' + below(26)));
            // A name ending in "AA" is a case of its own: the batch number then becomes 0.
            return Json::Value(text + (below(3) == 0 ? "AA" : ""));
        }
        case 6: {
            Json::Value list(Json::arrayValue);
            // Up to seven entries, so lists above the limit of five substances occur too.
            const int n = below(8);
            for (int i = 0; i < n; ++i) {
                Json::Value entry(Json::objectValue);
                // Three out of four indices come from 0 to 5, where just 5 is invalid; the rest
                // can be of any generated type. This mix lets many lists through while still
                // reaching the type checks.
                entry["readerIndex"] = below(4) == 0 ? value(depth + 1) : Json::Value(below(6));
                entry["substance"]["id"] = below(4) == 0 ? value(depth + 1) : Json::Value(below(300));
                // Depth 2 restricts the usual name to scalar values; one time in four the deeper
                // choice is open as well.
                entry["substance"]["name"] = below(4) == 0 ? value(depth + 1) : value(2);
                list.append(entry);
            }
            return list;
        }
        default: {
            Json::Value object(Json::objectValue);
            object["id"] = value(depth + 1);
            return object;
        }
        }
    }

private:
    std::mt19937 m_random;
};

} // namespace

// Each test starts with an empty database and cleared settings, so the row counts and item lists
// it expects are absolute.
class CloudTestTypesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordsMatchGolden_data();
    void recordsMatchGolden();
    void laterTestTypeCarriesNothingOfEarlier();
    void fiveSubstanceCassetteWithQrIdIsSkipped();
    void unusableTestTypesAreSkippedAndTextsCut();
    void rejectedAnswerStoresNothing_data();
    void rejectedAnswerStoresNothing();
    void item20KeepsItsQuantitativeCalibration();
    void failedStoreStopsTheRest();
    void randomMembersNeverYieldABadRecord();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
};

void CloudTestTypesTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    // QSettings persists beyond the object, so it is cleared both before and after a test.
    QSettings().clear();
    // A process-wide global that outlives the test, unlike the database, and so is put back by
    // hand.
    g_DataEngine.data_itemDownload = 0;
    QVERIFY(SqlOperation::openDatabase());
}

void CloudTestTypesTest::cleanup()
{
    // The database is closed before the root it was opened under is destroyed.
    SqlOperation::closeDatabase();
    QSettings().clear();
    m_root.reset();
}

// Each row names one golden file and the item it belongs to, with the columns stored beside the
// record. The strip row expects test mode 1 and the cassette row 0. The 29-byte name is stored
// whole; unusableTestTypesAreSkippedAndTextsCut covers a name of 30 bytes, which is cut.
void CloudTestTypesTest::recordsMatchGolden_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("cardName");
    QTest::addColumn<int>("testMode");
    QTest::newRow("one substance, normal") << "tt_normal" << 12 << "Aflatoxin M1" << 0;
    QTest::newRow("one substance, reverse") << "tt_reverse" << 13 << "Aflatoxin M1 R" << 0;
    QTest::newRow("strip") << "tt_strip" << 14 << "Melamine strip" << 1;
    QTest::newRow("null temperature, 300 s") << "tt_nulltemp" << 15 << "Beta cassette" << 0;
    QTest::newRow("reader indices 0 and 2, name ending AA") << "tt_indices_0_2" << 16 << "Beta-Tetra AA" << 1;
    QTest::newRow("29-byte name") << "tt_name29" << 17 << "Sulfonamides-Tetracyclines-AB" << 0;
}

void CloudTestTypesTest::recordsMatchGolden()
{
    QFETCH(QString, golden);
    QFETCH(int, item);
    QFETCH(QString, cardName);
    QFETCH(int, testMode);
    // Every data row downloads the complete answer and then looks at one item, so each record is
    // also checked in the company of the other five.
    const QByteArray answer = readertest::fileBytes(readertest::sourceDataPath("data/cloud/testtypes.json"));
    const Download download = runDownload(answer);
    QCOMPARE(download.finished, QStringList{kCompleted});
    QCOMPARE(download.updates, 1);
    QCOMPARE(storedRowCount(), 6);

    const QByteArray expected =
        readertest::fileBytes(readertest::sourceDataPath(QStringLiteral("data/cloud/%1.bin").arg(golden)));
    // A golden file that is absent or of the wrong length fails here, before its bytes are
    // compared.
    QCOMPARE(expected.size(), kCalibrationRecordSize);
    const QByteArray stored = storedRecord(item);
    if (stored != expected) {
        for (int i = 0; i < qMin(stored.size(), expected.size()); ++i) {
            if (stored.at(i) != expected.at(i))
                qWarning("first difference at byte %d: %02x, expected %02x", i, uchar(stored.at(i)),
                         uchar(expected.at(i)));
        }
    }
    // Compared as hexadecimal text so that a failure prints something readable.
    QCOMPARE(stored.toHex(), expected.toHex());
    // The columns are joined with bars: item 12 gives "Aflatoxin M1||0|0", where nothing between
    // the first two bars is the empty batch text and the last 0 is cardNum.
    QCOMPARE(
        readertest::queryRows(
            QStringLiteral("select itemName, batchStr, testMode, cardNum from CalDataTable where itemID=%1").arg(item)),
        QStringList{QStringLiteral("%1||%2|0").arg(cardName).arg(testMode)});
}

// The same three-line cassette is stored once after a five-line strip and once alone, and both
// records must be identical. The strip leaves traces that would be noticed: its last substance id
// is 314, whose low byte 58 lands in the identifier byte, and it fills two more lines than the
// cassette.
void CloudTestTypesTest::laterTestTypeCarriesNothingOfEarlier()
{
    // A five-line strip named "...AA" without a QR identifier, then a three-line cassette.
    const QByteArray five = testType(31, "Five lines AA", "Strip", 5);
    const QByteArray three = testType(32, "Three lines", "Cassette", 3, "TRI");
    QCOMPARE(runDownload(answerOf({five, three})).finished, QStringList{kCompleted});
    // Copied out now, because the row is deleted before the second download.
    const QByteArray afterFive = storedRecord(32);
    // The bytes are taken without validation, since single fields are examined here. The copy
    // needs a stored row no longer than the record array.
    const CalibrationRecord fiveRecord = CalibrationRecord::fromBytesUnchecked([&] {
        CalibrationRecord::Bytes bytes{};
        const QByteArray stored = storedRecord(31);
        std::copy(stored.begin(), stored.end(), bytes.begin());
        return bytes;
    }());
    // The fifth substance's id takes the QR identifier's first byte; the batch number of a name ending "AA" is 0.
    QCOMPARE(int(fiveRecord.u8(calrecord::v85::kItemQrId)), (31 * 10 + 4) & 0xFF);
    QCOMPARE(fiveRecord.batchDay(), 0);
    QCOMPARE(fiveRecord.lineType(0), 4);
    QCOMPARE(fiveRecord.ctPos(5), 94);

    // Removes the first row of item 32, so the record read next can only come from the second
    // download.
    QVERIFY(SqlOperation::deleteCaliDataByItem(32));
    QCOMPARE(runDownload(answerOf({three})).finished, QStringList{kCompleted});
    const QByteArray alone = storedRecord(32);
    // Without the size check, two empty results would compare as equal.
    QCOMPARE(alone.size(), kCalibrationRecordSize);
    QCOMPARE(afterFive.toHex(), alone.toHex());
}

// A fifth substance and a QR identifier claim the same byte of the record, so a test type with
// both cannot be represented. It is skipped with a warning, while the next one is stored and the
// download still counts as completed.
void CloudTestTypesTest::fiveSubstanceCassetteWithQrIdIsSkipped()
{
    readertest::LogCapture log;
    const Download download = runDownload(answerOf(
        {testType(33, "Five on a cassette", "Cassette", 5, "FIVE"), testType(34, "One", "Cassette", 1, "ONE")}));
    QCOMPARE(download.finished, QStringList{kCompleted});
    QVERIFY(storedRecord(33).isEmpty());
    QCOMPARE(storedRecord(34).size(), kCalibrationRecordSize);
    QVERIFY(log.warnings().contains(QLatin1String("five substances and a QR identifier")));
}

void CloudTestTypesTest::unusableTestTypesAreSkippedAndTextsCut()
{
    // 28 ASCII bytes and a two-byte character: 30 bytes, cut before the character.
    const QByteArray longName = QByteArray(28, 'N') + "\xc3\xa9";
    // Test type 50 has a category that is neither strip nor cassette, and 52 one that merely
    // begins like a cassette. Both are left out without making the download fail.
    const Download download =
        runDownload(answerOf({testType(50, "In a tube", "Tube", 1), testType(51, longName, "Strip", 1),
                              testType(52, "Long category", "CassetteCassette", 1, "LC")}));
    QCOMPARE(download.finished, QStringList{kCompleted});
    QCOMPARE(download.updates, 1);
    // The name comes back as 28 letters: the limit is 29 bytes, but the 29th would be the first
    // half of the two-byte character.
    QCOMPARE(readertest::queryRows(QStringLiteral("select itemID, itemName from CalDataTable")),
             QStringList{QStringLiteral("51|") + QString(28, QLatin1Char('N'))});
}

// Each answer starts with a usable test type where it can, to show that a later bad element also
// keeps the earlier good one out of the table.
void CloudTestTypesTest::rejectedAnswerStoresNothing_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("warning");
    const QByteArray good = testType(40, "Good", "Strip", 1);
    // Changes only the second copy. If the fragment were not found, both copies would be valid and
    // stored, and the row would fail rather than pass unnoticed.
    const auto with = [&](const QByteArray &from, const QByteArray &to) {
        return answerOf({good, QByteArray(good).replace(from, to)});
    };
    QTest::newRow("readerIndex 5 in the second")
        << with(q("'readerIndex':0"), q("'readerIndex':5")) << "readerIndex > 4";
    QTest::newRow("readerIndex -1") << with(q("'readerIndex':0"), q("'readerIndex':-1")) << "readerIndex < 0";
    QTest::newRow("readerIndex text") << with(q("'readerIndex':0"), q("'readerIndex':'0'")) << "readerIndex";
    // The sixth line also has the invalid reader index 5, but the expected warning is the one
    // about the number of substances.
    QTest::newRow("six substances") << answerOf({good, testType(41, "Six", "Strip", 6)}) << "more than five";
    QTest::newRow("id text") << with(q("{'id':40,"), q("{'id':'40',")) << "integer id";
    QTest::newRow("id fraction") << with(q("{'id':40,"), q("{'id':40.5,")) << "integer id";
    QTest::newRow("name number") << with(q("'name':'Good'"), q("'name':7")) << "text name";
    QTest::newRow("judgingDirection missing")
        << with(q("'judgingDirection':'NormalJudgement',"), "") << "judgingDirection";
    QTest::newRow("substance id text") << with(q("'id':400,"), q("'id':'400',")) << "substance without";
    QTest::newRow("substance not an object")
        << with(q("{'id':400,'name':'Substance 400 of test type 40'}"), "[]") << "substance without";
    QTest::newRow("substances not an array")
        << answerOf({good, q("{'id':44,'name':'Bad','judgingDirection':'NormalJudgement',"
                             "'substances':{'readerIndex':0},'category':'Strip'}")})
        << "substances is not Array";
    QTest::newRow("element not an object") << answerOf({good, "17"}) << "not an object";
    QList<QByteArray> overPage;
    // One element above the limit, each of them valid by itself, so only their number can cause
    // the rejection.
    for (int id = 1; id <= kTestTypesPerPage + 1; ++id)
        overPage << testType(id, "Page", "Strip", 1);
    QTest::newRow("more test types than a page") << answerOf(overPage) << "more test types than a page holds";
    QTest::newRow("data not an array") << QByteArray(q("{'data':{'id':1}}")) << "type_data is not Array";
    // An array at the top has no member "data" at all and must end in the same warning as data of
    // the wrong type.
    QTest::newRow("answer not an object") << QByteArray("[1,2]") << "type_data is not Array";
}

void CloudTestTypesTest::rejectedAnswerStoresNothing()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, warning);
    // Makes sure the text is valid JSON, so the rejection comes from the checks on its content.
    QVERIFY2(parseAnswer(answer).type() != Json::nullValue, answer.constData());
    readertest::LogCapture log;
    const Download download = runDownload(answer);
    // Zero rows means the good first test type was not stored either: the whole answer is checked
    // before anything is saved.
    QCOMPARE(storedRowCount(), 0);
    QCOMPARE(download.finished, QStringList{kFailed});
    QCOMPARE(download.updates, 0);
    QVERIFY2(log.warnings().contains(warning), qPrintable(log.warnings()));
}

void CloudTestTypesTest::item20KeepsItsQuantitativeCalibration()
{
    const auto kit = std::make_unique<CalibrationStructHelper>();
    // A quantitative record for item 20 is put in place first; its presence is what makes the
    // cloud's test type 20 unwelcome.
    QVERIFY(kit->setCalibrationStruct(readertest::CalibrationBuilder::typical(calrecord::kLayout0508)
                                          .item(20)
                                          .batch(3, 25, 6)
                                          .quantitative(2)
                                          .bytes(),
                                      true));
    QVERIFY(SqlOperation::addCaliData(*kit, 0));
    const QByteArray kitBytes = storedRecord(20);

    // 276 lands on item byte 20 as well.
    readertest::LogCapture log;
    const Download download =
        runDownload(answerOf({testType(20, "Twenty", "Strip", 1), testType(276, "Also twenty", "Strip", 1),
                              testType(21, "Next", "Strip", 1)}));
    QCOMPARE(download.finished, QStringList{kCompleted});
    QCOMPARE(storedRecord(20).toHex(), kitBytes.toHex());
    // One row for 20 shows that neither cloud test type was added under that item, and 21 shows
    // that passing over them did not end the run.
    QCOMPARE(readertest::queryRows(QStringLiteral("select itemID from CalDataTable order by itemID")),
             (QStringList{"20", "21"}));
    // One warning for id 20 and one for id 276, whose low byte is 276 - 256 = 20.
    QCOMPARE(log.warnings().count(QLatin1String("productID == 20 continue")), 2);

    // Without the quantitative calibration the cloud's test type 20 is stored like any other.
    QVERIFY(SqlOperation::deleteCaliDataByItem(20));
    QCOMPARE(runDownload(answerOf({testType(20, "Twenty", "Strip", 1)})).finished, QStringList{kCompleted});
    QCOMPARE(storedRecord(20).size(), kCalibrationRecordSize);
    // The bytes must differ from the deleted record, which shows that the new row was built from
    // the cloud's data.
    QVERIFY(storedRecord(20) != kitBytes);
}

// A database error, unlike a rejected answer, strikes while storing is under way. The rows stored
// before it stay, and nothing after it is attempted.
void CloudTestTypesTest::failedStoreStopsTheRest()
{
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("create trigger refuse42 before insert on CalDataTable when new.itemID = 42 "
                       "begin select raise(abort, 'refused'); end")));
    const Download download =
        runDownload(answerOf({testType(41, "Stored", "Strip", 1), testType(42, "Refused", "Strip", 1),
                              testType(43, "Never tried", "Strip", 1)}));
    QCOMPARE(readertest::queryRows(QStringLiteral("select itemID from CalDataTable")), QStringList{"41"});
    QCOMPARE(download.finished, QStringList{kFailed});
    // The update signal still comes although the download failed, because test type 41 has already
    // changed the table.
    QCOMPARE(download.updates, 1);
}

void CloudTestTypesTest::randomMembersNeverYieldABadRecord()
{
    // The members that get overwritten; all of them occur in the texts that testType builds.
    const char *const kMembers[] = {"id",         "name",     "judgingDirection", "positiveValue", "negativeValue",
                                    "substances", "category", "qrIdString",       "temperature",   "incubationTime"};
    // Starting from a valid answer and changing a few members gets many rounds past the first
    // checks, which wholly random input would rarely do.
    const Json::Value seed =
        parseAnswer(readertest::fileBytes(readertest::sourceDataPath("data/cloud/testtypes.json")));
    QVERIFY(seed["data"].isArray());
    MemberFuzzer fuzz(readertest::fuzzSeed(0xC10D7u));
    readertest::FuzzBudget budget(20000);
    int rounds = 0;
    int built = 0;
    {
        // The parser logs every member it reads; thousands of rounds would only flood the test's output.
        struct Quiet
        {
            // The previous handler is kept for the destructor. A failing check returns from the
            // middle of the loop, and the destructor then still restores the output.
            QtMessageHandler previous =
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
            ~Quiet() { qInstallMessageHandler(previous); }
        } quiet;
        for (; budget.keepGoing(rounds); ++rounds) {
            // A fresh copy for each round, so that changes do not pile up until every answer is
            // rejected.
            Json::Value answer = seed;
            Json::Value &data = answer["data"];
            // One to three changes, each to a random member of a random test type; the same member
            // can be hit twice.
            for (int change = 1 + fuzz.below(3); change > 0; --change)
                data[Json::ArrayIndex(fuzz.below(int(data.size())))][kMembers[fuzz.below(int(std::size(kMembers)))]] =
                    fuzz.value();
            int count = -1;
            // No items means the answer was rejected as a whole, which is a valid outcome for
            // random input.
            const std::unique_ptr<Velmora_Item[]> items = packetjson2VelmorStruct(answer, count);
            if (!items)
                continue;
            // An accepted answer gives one item for each element, including those from which no
            // record can be built later.
            QCOMPARE(count, int(data.size()));
            for (int i = 0; i < count; ++i) {
                const Velmora_Item &item = items[std::size_t(i)];
                QVERIFY(item.substanceCount <= kTestTypeSubstances);
                CalibrationRecord record;
                // Refusing to build is allowed; what must not happen is a record that is built and
                // then fails to load.
                if (!buildTestTypeCalibration(item, kNow, record))
                    continue;
                ++built;
                CalibrationRecord loaded;
                CalibrationLoadStatus status;
                QVERIFY2(loadCalibrationRecord(record.bytes().data(), record.bytes().size(), true, 0, loaded, &status),
                         qPrintable(status.message));
                // The card name never ends inside a character: it reads back as the bytes it was written from.
                QCOMPARE(loaded.cardName().toUtf8(), QByteArray(item.name));
            }
        }
    }
    // Printed after the block has ended, when the message handler is back in place.
    qInfo("%d rounds, %d records built", rounds, built);
    // If every round were rejected, the loop would check no record and pass without meaning
    // anything.
    QVERIFY(built > 0);
}

READER_CORE_TEST_MAIN(CloudTestTypesTest)
#include "tst_cloudtesttypes.moc"
