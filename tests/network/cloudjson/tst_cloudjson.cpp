/*
 * Test cases are written into the shared engine object g_DataEngine, the body builders turn that
 * state into JSON, and the serialised result must equal a stored file exactly. For test records, a
 * case name selects both the input values and the expected file, and the builder reaches the lines
 * through a pointer held in the engine. Verification results are filled in directly in the
 * engine's own QC record. Because that state is global, setup and cleanup run around each data
 * row, and the helpers reset the buffers they fill. The remaining tests cover the role-text
 * conversion, a trip through the database and a missing record pointer.
 */
#include "logcapture.h"
#include "testfiles.h"
#include "testroot.h"

#include "core/globals.h"
#include "core/textcodec.h"
#include "database/sqloperation.h"
#include "network/cloudrecordjson.h"

#include <QSettings>
#include <QtTest>

#include <cstring>
#include <vector>

// The cloud's test-record and verification bodies against golden files written from the contract alone
// (tests/data/cloud/make_golden.py holds the same cases), on a fresh database that maps group 5 and QC
// group 3 to cloud ids.
namespace {

// One result line of a card; loadUploadBuffer copies the three values to ItemIndex, NeedCaliValue
// and JudgeResult.
struct Line
{
    int index;
    float level;
    const char *judged;
};

// One test record; the defaults are make_golden.py's BASE.
struct RecordCase
{
    QString time = QStringLiteral("2025-06-15 09:41:07");
    uint32_t item = 7;
    QString sn = QStringLiteral("SN-0042");
    int group = 5;
    QString role;
    QString qr;
    uint8_t summary = 0;
    // Set apart from the size of lines, so a case that adds lines must also set this count to
    // match, as the 3 and 2 below do.
    uint8_t retNum = 0;
    std::vector<Line> lines;
    uint8_t card = 0;
    float density = 0.0f;
    float level = 0.0f;
    uint32_t ct2 = 800;
    QString batch;
};

// Starts from the defaults and changes what the name calls for. A name that matches no branch
// returns the plain defaults without an error, so a misspelt name shows up first at the golden
// comparison.
RecordCase recordCase(const QString &name)
{
    RecordCase c;
    // Every case leaves at least one line free (see loadUploadBuffer).
    const QString qr = QStringLiteral("B0125061512345");
    if (name == QLatin1String("invalid_weakpositive")) {
        c.summary = kSummaryInvalid;
        c.retNum = 3;
        c.role = QStringLiteral("2nd confirmation");
        c.qr = qr;
        c.lines = {{1, 0.1f, "Negative"}, {2, 1.5f, "WeakPositive"}, {3, 3.75f, "Positive"}};
    } else if (name == QLatin1String("retnum0_single_b")) {
        c.summary = kSummaryInvalid;
        c.role = QStringLiteral("Originale");
        c.qr = QStringLiteral("B");
        c.sn.clear();
        // init gives group 6 an id in the QC table alone, so a test record with this group has no
        // cloud id to find.
        c.group = 6;
        c.time = QStringLiteral("2025-13-01 00:00:00");
    } else if (name == QLatin1String("strip_positive")) {
        c.card = 1;
        c.summary = kSummaryPositive;
        c.retNum = 2;
        // The double space is deliberate: this text is not the known "1st confirmation", so it
        // goes out as "1stconfirmation".
        c.role = QStringLiteral("1st  confirmation");
        c.qr = qr;
        c.lines = {{4, 0.25f, "Negative"}, {5, 0.5f, "Negative"}};
    } else if (name.startsWith(QLatin1String("twosubstance"))) {
        c.card = 2;
        c.item = 9;
        c.level = 0.8f;
        c.batch = QStringLiteral("2506151234");
        // The suffix picks the variant: densities just under and exactly at 50, and, for any other
        // ending, 62.5 with a second CT value of zero.
        if (name.endsWith(QLatin1String("4999"))) {
            c.density = 49.99f;
            c.role = QStringLiteral("2nd confirmation");
            c.qr = qr;
        } else if (name.endsWith(QLatin1String("_50"))) {
            c.density = 50.0f;
        } else {
            c.density = 62.5f;
            c.ct2 = 0;
        }
    }
    return c;
}

// Fills the upload buffer with the case, as the record store's read-back would (five lines, fields on line 0).
void loadUploadBuffer(const RecordCase &c)
{
    TestRecordStruct *lines = g_DataEngine.data_uploadRecord;
    // The buffer is global and outlives a test, so lines left by an earlier case are reset before
    // the new one is written.
    for (int i = 0; i < kResultsPerCard; ++i)
        lines[i] = TestRecordStruct();
    TestRecordStruct &first = lines[0];
    first.TestTime = c.time;
    first.ItemID = c.item;
    first.RetNum = c.retNum;
    first.CardType = c.card;
    first.CTValue[0] = 1200;
    first.CTValue[1] = c.ct2;
    QStringToGBK(c.batch, first.BatchStr);
    // The CusInfo fields carry other data than their names say: Nation holds the role, Birth the
    // QR text, PetType the summary code and SampleNum the group number.
    first.CusInfo.Tester = QStringLiteral("R-12");
    first.CusInfo.IDNumber = QStringLiteral("OP-3");
    first.CusInfo.Nation = c.role;
    first.CusInfo.Birth = c.qr;
    first.CusInfo.Address = QStringLiteral("a comment the cloud never sees");
    first.CusInfo.PetType = c.summary;
    first.CusInfo.SampleNum = c.group;
    first.TestResult.fResultDensity = c.density;
    first.TestResult.NeedCaliValue = c.level;
    // There is no bounds check here; lines must hold fewer than kResultsPerCard entries, since the
    // slot after the last one is written as well.
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        TestResult &result = lines[i].TestResult;
        result.ItemIndex = uint8_t(c.lines[i].index);
        result.NeedCaliValue = c.lines[i].level;
        QStringToGBK(QString::fromLatin1(c.lines[i].judged), result.JudgeResult);
        result.RetValid = 1;
    }
    // A line beyond RetNum must not be sent.
    TestRecordStruct &beyond = lines[c.lines.size()];
    beyond.TestResult.ItemIndex = 99;
    QStringToGBK(QStringLiteral("Positive"), beyond.TestResult.JudgeResult);
    g_DataEngine.data_snCode = c.sn;
    // The builder reads the record through this pointer, so a test that wants another buffer must
    // redirect it after this call.
    g_DataEngine.data_pUploadRecord = lines;
}

QByteArray golden(const QString &name)
{
    return readertest::fileBytes(readertest::sourceDataPath(QStringLiteral("data/cloud/%1.json").arg(name)));
}

// Styled files are optional: a case without one is compared in compact form alone.
bool hasStyledGolden(const QString &name)
{
    return QFile::exists(readertest::sourceDataPath(QStringLiteral("data/cloud/%1.styled.json").arg(name)));
}

} // namespace

// Qt Test calls init and cleanup around each row of a data-driven test, and each _data slot
// supplies the rows for the slot of the same name without that suffix.
class CloudJsonTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testRecordBodyMatchesGolden_data();
    void testRecordBodyMatchesGolden();
    void verificationBodyMatchesGolden_data();
    void verificationBodyMatchesGolden();
    void annotationIsNormalised_data();
    void annotationIsNormalised();
    void storedRecordReadBackGivesTheSameBody();
    void bodyWithoutRecordBufferStaysEmpty();

private:
    // Lives for one test row: created first in init and released last in cleanup, after the
    // database is closed.
    std::unique_ptr<readertest::TestRoot> m_root;
};

void CloudJsonTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QSettings().clear();
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::addGroupID(5, 90817));
    QVERIFY(SqlOperation::addGroupID_qc(3, 4242));
    // Group 6 and QC group 4 exist only on the other side: the lookups must not cross the tables.
    QVERIFY(SqlOperation::addGroupID_qc(6, 111));
    QVERIFY(SqlOperation::addGroupID(4, 222));
    // The copy below writes 16 characters without a terminator; zeroing the whole array first
    // clears whatever follows them.
    std::memset(g_DataEngine.data_deviceIdText, 0, sizeof g_DataEngine.data_deviceIdText);
    std::memcpy(g_DataEngine.data_deviceIdText, "0123456789ABCDEF", 16);
}

void CloudJsonTest::cleanup()
{
    // Clears the pointer so that a later test cannot pick up this row's record by accident.
    g_DataEngine.data_pUploadRecord = nullptr;
    g_DataEngine.data_snCode.clear();
    SqlOperation::closeDatabase();
    QSettings().clear();
    m_root.reset();
}

void CloudJsonTest::testRecordBodyMatchesGolden_data()
{
    QTest::addColumn<QString>("name");
    // Each name serves as row label, key for recordCase and golden file name, so a new entry needs
    // a branch there and a file.
    for (const char *name : {"invalid_weakpositive", "retnum0_single_b", "strip_positive", "twosubstance_4999",
                             "twosubstance_50", "twosubstance_ct2zero"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void CloudJsonTest::testRecordBodyMatchesGolden()
{
    QFETCH(QString, name);
    const RecordCase c = recordCase(name);
    loadUploadBuffer(c);

    // Must exist before the body is built, because the check further down looks for warnings
    // logged during that call.
    readertest::LogCapture log;
    Json::Value body;
    packetInput2Json_velmora(body);
    // Decoding both sides to QString makes a mismatch print as readable text.
    QCOMPARE(QString::fromUtf8(cloudjson::compactBody(body)), QString::fromUtf8(golden(name)));
    if (hasStyledGolden(name))
        QCOMPARE(QString::fromUtf8(cloudjson::styledBody(body)), QString::fromUtf8(golden(name + ".styled")));

    // A two-line record of an ordinary card leaves its styled body in the log for diagnosis.
    const bool logsBody = c.card != 2 && c.retNum == 2;
    // Checked in both directions: of the present rows strip_positive alone qualifies, with card 1
    // and two results, and the others must log no body.
    QCOMPARE(log.warnings().contains(QLatin1String("record body:")), logsBody);
    if (logsBody)
        QVERIFY(log.warnings().contains(QString::fromUtf8(cloudjson::styledBody(body)).trimmed()));
}

void CloudJsonTest::verificationBodyMatchesGolden_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("result");
    // QC group 3 was mapped to 4242 in init, while 4 exists just as a record group, so the second
    // row must find no QC id.
    QTest::newRow("positive, grouped") << "verification" << 3 << 1;
    QTest::newRow("result 2, no group") << "verification_result2" << 4 << 2;
}

void CloudJsonTest::verificationBodyMatchesGolden()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(int, result);
    _QC_pemzo_Result &qc = g_DataEngine.data_uploadQCRecord;
    // The record is global; without this reset the second row, which sets no TC or signal values,
    // would inherit those of the first.
    qc = _QC_pemzo_Result();
    qc.id = id;
    qc.Result = result;
    // The exact comparison below is what enforces this: a comment in the body would make it differ
    // from the golden file.
    qc.Comment = QStringLiteral("not sent");
    if (result == 1) {
        qc.TestTime = QStringLiteral("2025-06-15 10:00:00");
        qc.TCValue1 = 0.12f;
        qc.TCValue2 = 0.5f;
        qc.TCValue3 = 1.0f;
        qc.TCValue4 = 2.25f;
        qc.SignalValue = 1534;
        qc.TargetTemp = 37.0f;
        qc.MeasureTemp = 36.8f;
    } else {
        qc.TestTime = QStringLiteral("2025-06-15 10:05:00");
        qc.TargetTemp = 50.0f;
        qc.MeasureTemp = 49.5f;
    }
    g_DataEngine.data_snCode = QStringLiteral("SN-0042");

    Json::Value body;
    packetInput2Json_velmora_qc(body);
    QCOMPARE(QString::fromUtf8(cloudjson::compactBody(body)), QString::fromUtf8(golden(name)));
    if (hasStyledGolden(name))
        QCOMPARE(QString::fromUtf8(cloudjson::styledBody(body)), QString::fromUtf8(golden(name + ".styled")));
}

void CloudJsonTest::annotationIsNormalised_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("sent");
    QTest::newRow("first") << "1st confirmation"
                           << "Confirmation";
    QTest::newRow("second") << "2nd confirmation"
                            << "SecondConfirmation";
    QTest::newRow("two spaces match nothing") << "1st  confirmation"
                                              << "1stconfirmation";
    QTest::newRow("case-sensitive") << "2nd Confirmation"
                                    << "2ndConfirmation";
    QTest::newRow("original") << "Original"
                              << "Original";
    for (const char *word :
         {"Originale", "Oryginalny", "Originálny", "Orijinal", "Originalus", "Originaal", "Оригинал", "Alkuperäinen"})
        QTest::newRow(word) << QString::fromUtf8(word) << "Original";
    // Shows that matching comes before spaces are removed. Stripped first, this text would equal
    // the known translation and become "Original"; instead it matches nothing and merely loses its
    // space.
    QTest::newRow("translation with a space") << "Originale "
                                              << "Originale";
    QTest::newRow("other text") << " first test "
                                << "firsttest";
    QTest::newRow("empty") << ""
                           << "";
}

void CloudJsonTest::annotationIsNormalised()
{
    QFETCH(QString, role);
    QFETCH(QString, sent);
    QCOMPARE(cloudjson::annotationForCloud(role), sent);
}

void CloudJsonTest::storedRecordReadBackGivesTheSameBody()
{
    // The re-upload road: the record goes through the store and comes back through sqlRecordToTestRecord.
    loadUploadBuffer(recordCase(QStringLiteral("invalid_weakpositive")));
    const int32_t curve[kCurvePoints] = {};
    int64_t id = 0;
    QVERIFY(SqlOperation::addTestRecord(g_DataEngine.data_uploadRecord, kResultsPerCard, 0, curve, id));
    sqlTestRecordStruct rows[kResultsPerCard];
    int count = 0;
    QVERIFY(SqlOperation::selectRecordLines(id, rows, kResultsPerCard, count));
    // Five lines were handed over but three come back, equal to RetNum, so the marker line with
    // index 99 is not among them.
    QCOMPARE(count, 3);
    // The loop after this one overwrites just the rows read back, so the rest must be reset here.
    for (int i = 0; i < kResultsPerCard; ++i)
        g_DataEngine.data_reuploadRecord[i] = TestRecordStruct();
    for (int i = 0; i < count; ++i)
        sqlRecordToTestRecord(rows[i], &g_DataEngine.data_reuploadRecord[i]);
    // Without this switch the builder would still read the original buffer and the test would pass
    // without touching the stored copy. The serial number remains the one set by loadUploadBuffer.
    g_DataEngine.data_pUploadRecord = g_DataEngine.data_reuploadRecord;

    Json::Value body;
    packetInput2Json_velmora(body);
    QCOMPARE(QString::fromUtf8(cloudjson::compactBody(body)),
             QString::fromUtf8(golden(QStringLiteral("invalid_weakpositive"))));
}

void CloudJsonTest::bodyWithoutRecordBufferStaysEmpty()
{
    g_DataEngine.data_pUploadRecord = nullptr;
    // Starting from a number instead of an empty value shows that the builder replaces the old
    // content with an empty object even when it has no record to read.
    Json::Value body(42);
    packetInput2Json_velmora(body);
    QCOMPARE(cloudjson::compactBody(body), QByteArray("{}\n"));
}

// The .moc include after this is required because the Q_OBJECT class is declared in a .cpp file.
READER_CORE_TEST_MAIN(CloudJsonTest)
#include "tst_cloudjson.moc"
