/*
 * Drives the verification sequence of the main window with Qt Test and compares what ends up in
 * the database, the settings, the engine globals, the board and cloud posts and the page shown.
 * Most evaluation tests prepare card 0 in the globals and call the reading page's result handler
 * directly; one goes through the simulated board from the tap on Start. A single FlowFixture
 * serves the whole run, while init and cleanup bring the shared global state back around every
 * test row. The helpers at the top build readings and read stored rows back, so expectations rest
 * on the tables and not on the page's own copy.
 */
#include "flowfixture.h"

#include "../pagechecks.h"
#include "boardlink/canobject.h"
#include "core/boardcommandh0.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/uploadslot.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/insertthermometer.h"
#include "customerscreens/insertverificationstripwgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_choosetesttypewgt.h"
#include "customerscreens/qc_readytestwgt.h"
#include "customerscreens/qc_resultguidancedlg.h"
#include "customerscreens/qc_testresultwgt.h"
#include "customerscreens/tempcheckwgt.h"
#include "customerscreens/testresultwgt.h"
#include "customerscreens/verificationtestdlg.h"
#include "database/sqloperation.h"
#include "keyboards/keyboardopener.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "screengrab.h"
#include "uploadgates.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextDocument>

#include <QtTest>

#include <cmath>
#include <memory>

using readertest::FlowFixture;

namespace {

// An upper limit, not a delay: the QTRY macros go on as soon as their condition holds, so a
// generous value costs time only when a test fails.
constexpr int kWaitMs = 20000;
// Serves as target and, by default, as measured temperature, so a test that does not touch the
// temperatures has a deviation of 0 and passes that half of the evaluation.
constexpr float kTarget = 37.0f;
const QString kInTest = QStringLiteral("In the verification test!");
const QString kInsertProperly = QStringLiteral("Please insert the test properly!");
const QString kMotorFault = QString::fromUtf8("电机异常，请重启!");

using Lines = QVector<int>;     // C, T1..T4
using Ratios = QVector<double>; // T1/C .. T4/C

// A scan whose 100 highest readings in 30..319 are `signal`: the rest of the window lies far below zero (so an
// unsigned sort would pick them), the readings outside the window far above.
QVector<int32_t> curveWithSignal(int32_t signal)
{
    // The whole array starts at the high value and the window is then overwritten, so points 0 to
    // 29 and those from 320 on keep 3000000. An evaluation reading outside the window would find a
    // signal far above the limit and pass where it has to fail.
    QVector<int32_t> curve(kCurvePoints, 3000000);
    // 190 low points and 100 signal points fill the window of 290. Taking more than 100 readings
    // would pull in -5000000 and drop the average well below the signal.
    for (int i = 30; i < 220; ++i)
        curve[i] = -5000000;
    for (int i = 220; i < 320; ++i)
        curve[i] = signal;
    return curve;
}

// Card 0 as the judgement leaves it for the verification: line positions, found positions, values and curve.
void prepareReading(const Lines &lines, const QVector<int32_t> &curve)
{
    // The whole card is written inside one changeCurrentTest call, so the record head and its
    // curve change together. The lambda captures by reference, which is enough because both
    // arguments outlive the call.
    readertest::changeCurrentTest([&lines, &curve] {
        g_DataEngine.data_CurMulCardTest = 0;
        TestRecordStruct &head = g_CurRecordInfo[0][0];
        for (int j = 0; j < 5; ++j) {
            // Gives 101, 151, 201, 251 and 301, with the found positions one higher each. As all
            // ten numbers differ, a column filled from the wrong line or from the wrong array
            // shows up in the comparison.
            head.CTPos[j] = uint16_t(101 + 50 * j);
            head.CTRealPos[j] = uint16_t(102 + 50 * j);
            // value() returns 0 for an index past the end, so a list shorter than five leaves the
            // remaining lines at 0 instead of reading out of bounds.
            head.CTValue[j] = uint32_t(lines.value(j));
        }
        std::copy(curve.cbegin(), curve.cend(), g_CurveData[0].CurveData);
    });
}

// One stored verification record by column name.
QSqlRecord storedRecord(int id)
{
    // A failed statement and an unknown id both give an empty record, on which every column would
    // read as 0 or blank. Callers that expect zeros should check isEmpty() first.
    QSqlQuery query(SqlOperation::database());
    query.prepare(QStringLiteral("select * from QCRecord2 where id=?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return QSqlRecord();
    return query.record();
}

// Reads the curve blob back as little-endian 32-bit points. A missing row gives an empty vector,
// which never equals a prepared curve.
QVector<int32_t> storedCurve(int id)
{
    QSqlQuery query(SqlOperation::database());
    query.prepare(QStringLiteral("select points from QCRecordCurve2 where id=?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return {};
    const QByteArray blob = query.value(0).toByteArray();
    QVector<int32_t> curve;
    // The bound i + 4 keeps the last read inside the blob; one to three leftover bytes are not
    // decoded and show only through the length check below.
    for (int i = 0; i + 4 <= blob.size(); i += 4) {
        const auto *b = reinterpret_cast<const uint8_t *>(blob.constData() + i);
        // Bytes are assembled one by one, so the result does not depend on the byte order or
        // alignment of the machine running the test. The bytes C0 27 09 00 give 0x000927C0, which
        // is 600000. Widening to uint32_t before the shift keeps a top byte of 0x80 or more from
        // overflowing a signed int; the final cast restores negative points.
        curve << int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    if (blob.size() != kCurvePoints * 4)
        curve << -1; // a blob of another length never equals a curve
    return curve;
}

// First column of the first row as a number, or -1 when the statement fails or yields no row. An
// aggregate such as max(id) over an empty table does yield a row, holding null, and that reads as
// 0; hence the id > 0 checks after a store.
int scalar(const QString &statement)
{
    QSqlQuery query(SqlOperation::database());
    return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
}

// Opens QSettings afresh on each call, so the value comes from the application's settings store
// and not from a variable of the engine.
QVariant stored(const char *key)
{
    return QSettings().value(QLatin1String(key));
}

// Where a dialog of `size` sits when centred on the screen.
QPoint centred(QSize size)
{
    // The size comes from the primary screen at run time, so the expected position follows
    // whatever platform plugin the tests run on. The halves are integer divisions: 383 on a width
    // of 800 gives 417 / 2 = 208.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return {(screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2};
}

// The word-wrapped plain-text labels of `form` that need a further line than their height holds (rich texts
// carry their own spacing and are looked at in the grabs).
QStringList wrappedTextsThatDoNotFit(const QWidget &form)
{
    QStringList cut;
    for (const QLabel *label : form.findChildren<QLabel *>()) {
        // isVisibleTo asks whether the label would show if the form did, so labels hidden on
        // purpose are skipped even when the form itself is not on screen.
        if (!label->wordWrap() || !label->isVisibleTo(&form) || Qt::mightBeRichText(label->text()))
            continue;
        // Half a line of tolerance absorbs small rounding of the layout while a whole missing line
        // is still caught. With lines of 20 and a label 40 high the limit is 50: two lines need 40
        // and fit, three need 60 and are reported.
        if (label->heightForWidth(label->width()) > label->height() + label->fontMetrics().height() / 2)
            cut << label->text();
    }
    return cut;
}

} // namespace

// The verification sequence in the main window: the evaluation of a reading as stored with its curve, the
// table's cap and a failed store, the upload offer, the reading page's buttons and board reports, a reading of
// the simulated board end to end, the recommendation at its three places and after start-up, the help
// dialogs and the temperature prompt, the strip and type pages, and the screens as the user sees them.
class VerificationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, when the application object already exists;
    // the fixture is then shared by all tests and released in cleanupTestCase.
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    // Qt Test finds the table for a test by its name with _data appended, and runs init, the test
    // and cleanup once for each row. Renaming one of such a pair without the other would leave the
    // test without its rows.
    void evaluationStoredWithCurve_data();
    void evaluationStoredWithCurve();
    void tableCapAndFailedStore();
    void uploadOfferedOnlyWhenFree_data();
    void uploadOfferedOnlyWhenFree();
    void readingPageButtonsAndCassetteReports();
    void boardReadingReachesResultPage();
    void recommendationAtItsPlaces_data();
    void recommendationAtItsPlaces();
    void startupCheckOnceAndAfterRestart();
    void helpButtonsAndTemperaturePrompt();
    void stripAndTypePages();
    void screensAsTheUserSeesThem();

private:
    // Looks the page up anew on each call. Tests that build the window a second time would
    // otherwise risk holding a page of the earlier window.
    qc_readyTestWgt *readingPage() { return m_flow->screen<qc_readyTestWgt>(PEMZO_QC_INTERFACE_READY_TEST); }
    // The window built, a passing reading of card 0 prepared and the verification due (250 tests counted,
    // announced), so a run's reset shows.
    void prepareRun(const Lines &lines = {20000, 20000, 20000, 20000, 20000}, int32_t signal = 600000);
    // Checks what a finished run leaves behind: the record id, the count and announcement in
    // memory and settings, and the result page. The id is 0 when the store failed.
    void checkRunReset(int id);

    std::unique_ptr<FlowFixture> m_flow;
};

// Runs before every test and every data row, so values a row leaves in the globals do not decide
// the next one.
void VerificationTest::init()
{
    m_flow->begin();
    // An upload a previous test handed to the cloud worker does not hold the slots for this one.
    UploadSlot::records().expire();
    // Both slots count for the offer: an upload still held in either would make the run keep its
    // record back, and the row with open gates would see no post.
    UploadSlot::qcRecords().expire();
    BoardSim &board = m_flow->board();
    board.clearFaults();
    // A default configuration undoes the raised curve baseline that the end-to-end test sets on
    // the shared board.
    board.setConfig(BoardSimConfig());
    CDataEngine &engine = g_DataEngine;
    engine.data_bChannelInvalid = 0;
    // An id that no run produces, so checkRunReset can tell a run that wrote 0 after a failed
    // store from one that wrote nothing.
    engine.g_nCurQCRecordID = -1;
    engine.g_fQCTargetTemp = kTarget;
    engine.g_fQCMeasuredTemp = kTarget;
}

// The QCOMPARE and QVERIFY macros return from a test at the first failure, so undoing shared state
// belongs here: Qt Test calls this after a failed row as well.
void VerificationTest::cleanup()
{
    // The hub is a global pointer and may be null. Its busy flags are cleared before the fixture
    // ends, since one left set would carry over into the rows that follow.
    if (ServerCommunication *hub = g_pServerCommunication) {
        hub->m_bItemListBusy.store(false);
        hub->m_bSigninBusy.store(false);
        hub->m_bSiteInfoBusy.store(false);
        hub->m_bVersionBusy.store(false);
    }
    m_flow->end();
}

// Order matters here: the window is built first, its timer is stopped, and only then are the
// counters and the reading written, so that neither the building nor the start-up check acts on
// them.
void VerificationTest::prepareRun(const Lines &lines, int32_t signal)
{
    CDataEngine &engine = g_DataEngine;
    m_flow->buildWindow();
    // A count of 250 makes a verification due, and the window's timer leads to the check that
    // prompts for it. Stopped, it cannot open a dialog or change the page in the middle of a test.
    m_flow->window()->qcCheckTimer()->stop();
    engine.g_nQCTestType = 3;
    engine.data_testCount = 250;
    engine.data_needQC = 1;
    // The same numbers go into the settings, as checkRunReset expects 0 in both places. Had they
    // been 0 from the start, a run that forgot to store its reset would pass.
    writeSettingInt(QLatin1String(settingskeys::kInitTestCount), 250);
    writeSettingInt(QLatin1String(settingskeys::kInitNeedQc), 1);
    prepareReading(lines, curveWithSignal(signal));
}

// A failed comparison in here returns from this helper only; the test is recorded as failed, but
// its caller carries on with the lines after the call.
void VerificationTest::checkRunReset(int id)
{
    CDataEngine &engine = g_DataEngine;
    QCOMPARE(engine.g_nCurQCRecordID, id);
    QCOMPARE(engine.data_testCount, 0);
    QCOMPARE(engine.data_needQC, uint8_t(0));
    QCOMPARE(stored(settingskeys::kInitTestCount).toInt(), 0);
    QCOMPARE(stored(settingskeys::kInitNeedQc).toInt(), 0);
    // The handler is called directly in most tests, so the page change is expected to be complete
    // on return, without waiting.
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEST_RESULT));
    QCOMPARE(m_flow->screen<qc_testResultWgt>(PEMZO_QC_INTERFACE_TEST_RESULT)->type(), 0);
}

// Each row names the type, the five line values, the temperature and the signal, followed by what
// the stored record must hold. The passing types 0 to 2 differ in how many T lines count, and the
// expected ItemTypeID follows the type: 21 for 0 and 1, 5 for 2, 22 for 3.
void VerificationTest::evaluationStoredWithCurve_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<float>("measured");
    QTest::addColumn<int>("signal");
    QTest::addColumn<Ratios>("ratios");
    QTest::addColumn<Lines>("values"); // T1..T4 as stored
    QTest::addColumn<int>("tempResult");
    QTest::addColumn<int>("ratioResult");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("lowSignal");

    // With all lines equal, the ratios are 1.0 and stay 1.0 after the adjustment, so rows built on
    // these lists can fail only by temperature or signal.
    const Lines even{20000, 20000, 20000, 20000, 20000};
    const Ratios ones{1.0, 1.0, 1.0, 1.0};
    const Lines evenValues{20000, 20000, 20000, 20000};
    // The raw ratios are 0.85, 1.15, 0.9 and 1.0, with both limits included. The expected ones
    // equal 1 + (raw - 1) x 0.533: for T1, 1 - 0.15 x 0.533 = 0.92005. The stored value is then C
    // times the adjusted ratio, 20000 x 0.92005 = 18401, and no longer the measured 17000.
    QTest::newRow("0.85, 1.15, 0.9 and 1.0 pass, adjusted")
        << 3 << Lines{20000, 17000, 23000, 18000, 20000} << kTarget << 600000 << Ratios{0.92005, 1.07995, 0.9467, 1.0}
        << Lines{18401, 21599, 18934, 20000} << 0 << 0 << 0 << 22 << false;
    // T1 is judged first and adjusted from 0.9 to 0.9467. T2 at 23020 / 20000 = 1.151 fails, and
    // from there on ratios and values stay as measured: T3 keeps 0.85 although it would pass by
    // itself.
    QTest::newRow("1.151 fails, later lines raw")
        << 3 << Lines{20000, 18000, 23020, 17000, 0} << kTarget << 600000 << Ratios{0.9467, 1.151, 0.85, 0.0}
        << Lines{18934, 23020, 17000, 0} << 0 << 1 << 1 << 22 << false;
    // Without a control line there is nothing to divide by: all four ratios are stored as 0, the T
    // values stay as measured and the run fails on the ratio.
    QTest::newRow("C = 0") << 3 << Lines{0, 17000, 20000, 20000, 20000} << kTarget << 600000 << Ratios{0, 0, 0, 0}
                           << Lines{17000, 20000, 20000, 20000} << 0 << 1 << 1 << 22 << false;
    // The first line already fails with a ratio of 0, so the other three are stored raw; at
    // exactly 1.0 the raw and the adjusted numbers are the same.
    QTest::newRow("tested T of 0") << 3 << Lines{20000, 0, 20000, 20000, 20000} << kTarget << 600000
                                   << Ratios{0, 1, 1, 1} << Lines{0, 20000, 20000, 20000} << 0 << 1 << 1 << 22 << false;
    // The temperature limit is inclusive on both sides. 35.0, 37.0 and 39.0 are exact as floats,
    // so the difference is exactly 2.0 and not a rounding neighbour of it.
    QTest::newRow("2.0 below passes") << 3 << even << 35.0f << 600000 << ones << evenValues << 0 << 0 << 0 << 22
                                      << false;
    QTest::newRow("2.0 above passes") << 3 << even << 39.0f << 600000 << ones << evenValues << 0 << 0 << 0 << 22
                                      << false;
    QTest::newRow("2.01 off fails") << 3 << even << 39.01f << 600000 << ones << evenValues << 1 << 0 << 1 << 22
                                    << false;
    // A low signal counts as a ratio failure: RatioResult and Result become 1 while the ratios
    // themselves are stored unharmed. This row and the next fix the limit at 500,000, which itself
    // passes.
    QTest::newRow("signal 499,999 fails")
        << 3 << even << kTarget << 499999 << ones << evenValues << 0 << 1 << 1 << 22 << true;
    QTest::newRow("signal 500,000 passes")
        << 3 << even << kTarget << 500000 << ones << evenValues << 0 << 0 << 0 << 22 << false;
    // One point still fits a signed 32-bit integer, whose maximum is 2147483647, but two already
    // add up to 4200000000. Summing the 100 readings therefore needs a wider type, or this strong
    // signal would be judged wrongly.
    QTest::newRow("signal beyond 32-bit sums")
        << 3 << even << kTarget << 2100000000 << ones << evenValues << 0 << 0 << 0 << 22 << false;
    // T2 at 5000 / 20000 = 0.25 lies far outside the limits, yet the run passes: lines beyond
    // those the type tests are stored with their raw ratio and are not judged.
    QTest::newRow("type 0 tests T1 only")
        << 0 << Lines{20000, 20000, 5000, 0, 0} << kTarget << 600000 << Ratios{1.0, 0.25, 0, 0}
        << Lines{20000, 5000, 0, 0} << 0 << 0 << 0 << 21 << false;
    QTest::newRow("type 1 tests two lines")
        << 1 << Lines{20000, 20000, 20000, 0, 0} << kTarget << 600000 << Ratios{1.0, 1.0, 0, 0}
        << Lines{20000, 20000, 0, 0} << 0 << 0 << 0 << 21 << false;
    QTest::newRow("type 2 leaves T4") << 2 << Lines{20000, 20000, 20000, 20000, 5000} << kTarget << 600000
                                      << Ratios{1.0, 1.0, 1.0, 0.25} << Lines{20000, 20000, 20000, 5000} << 0 << 0 << 0
                                      << 5 << false;
}

// Runs one row through the reading page's result handler, without any board traffic, and compares
// the stored record column by column.
void VerificationTest::evaluationStoredWithCurve()
{
    QFETCH(int, type);
    QFETCH(Lines, lines);
    QFETCH(float, measured);
    QFETCH(int, signal);
    QFETCH(Ratios, ratios);
    QFETCH(Lines, values);
    QFETCH(int, tempResult);
    QFETCH(int, ratioResult);
    QFETCH(int, result);
    QFETCH(int, itemType);
    QFETCH(bool, lowSignal);

    CDataEngine &engine = g_DataEngine;
    prepareRun(lines, signal);
    // Type and measured temperature are set after prepareRun, which puts type 3 in place, and
    // before the handler, which reads both.
    engine.g_nQCTestType = type;
    engine.g_fQCMeasuredTemp = measured;
    engine.data_lowSignal = lowSignal ? 0 : 1; // the run decides it either way
    readingPage()->onDisResult();

    // Ids grow with each insert, so the highest one belongs to the run just made.
    const int id = scalar(QStringLiteral("select max(id) from QCRecord2"));
    QVERIFY(id > 0);
    checkRunReset(id);
    QCOMPARE(m_flow->screen<qc_testResultWgt>(PEMZO_QC_INTERFACE_TEST_RESULT)->record().id, id);
    // The flag was preset to the opposite above, so a match proves that the run wrote it, for a
    // good signal as much as for a low one.
    QCOMPARE(engine.data_lowSignal, uint8_t(lowSignal ? 1 : 0));

    const QSqlRecord row = storedRecord(id);
    QVERIFY(!row.isEmpty());
    QCOMPARE(row.value("ItemTypeID").toInt(), itemType);
    QCOMPARE(row.value("QCType").toInt(), type);
    QCOMPARE(row.value("TargetTemp").toFloat(), kTarget);
    QCOMPARE(row.value("MeasureTemp").toFloat(), measured);
    const char *const positions[] = {"CPOS", "T1POS", "T2POS", "T3POS", "T4POS"};
    const char *const found[] = {"CRealPos", "T1RealPos", "T2RealPos", "T3RealPos", "T4RealPos"};
    // Only the five line columns of the record's positions are looped over; the two name arrays
    // have to stay in the same order, C first, as prepareReading's index.
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(row.value(positions[j]).toInt(), 101 + 50 * j);
        QCOMPARE(row.value(found[j]).toInt(), 102 + 50 * j);
    }
    QCOMPARE(row.value("CValue").toInt(), lines[0]);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(row.value(QStringLiteral("T%1Value").arg(i + 1)).toInt(), values[i]);
        const double ratio = row.value(QStringLiteral("TCValue%1").arg(i + 1)).toDouble();
        // The adjusted ratios are computed in floating point and are not exact, so a difference
        // below 1e-5 is accepted. The message carries line and ratio because a bare QVERIFY would
        // show neither.
        QVERIFY2(std::fabs(ratio - ratios[i]) < 1e-5, qPrintable(QStringLiteral("T%1/C %2").arg(i + 1).arg(ratio)));
    }
    QCOMPARE(row.value("TCTarget").toDouble(), 1.0);
    QCOMPARE(row.value("TCThreshold").toDouble(), 10.0);
    QCOMPARE(row.value("TempResult").toInt(), tempResult);
    QCOMPARE(row.value("RatioResult").toInt(), ratioResult);
    QCOMPARE(row.value("Result").toInt(), result);
    QCOMPARE(row.value("Uploaded").toInt(), 0);
    // The engine's count is already 0 at this point, so the 250 shows that the record took the
    // count before the reset.
    QCOMPARE(row.value("TestCount").toInt(), 250);
    QCOMPARE(row.value("Comment").toString(), QString());
    QCOMPARE(row.value("SignalValue").toInt(), signal);
    QVERIFY(QDateTime::fromString(row.value("TestTime").toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid());
    QCOMPARE(storedCurve(id), curveWithSignal(signal));
}

// Checks two edges of storing: a full table, which is trimmed together with its curves, and an
// insert that cannot succeed. Ids 1 to 500 are written explicitly, so the table has to be empty at
// the start.
void VerificationTest::tableCapAndFailedStore()
{
    CDataEngine &engine = g_DataEngine;
    // 500 records with their curves, and a curve whose record is gone.
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 500) "
                       "insert into QCRecord2(id, TestTime, Uploaded) select i, '2024-03-01 10:00:00', 1 from n")));
    // Only the number and the ids of these curves matter later on; their content is filler.
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("insert into QCRecordCurve2(id, points) select id, zeroblob(1400) from QCRecord2")));
    // Id 900 lies above every record id used here, so trimming the curves by a lowest id would
    // leave it behind. It goes only if curves without a record are removed.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("insert into QCRecordCurve2(id, points) values(900, x'00')")));
    prepareRun();
    readingPage()->onDisResult();
    // The new record is the 501st; dropping the 50 oldest leaves 451, with ids 51 to 501. The
    // curves follow: 500 seeded, one orphan and one new make 502, less the 50 and the orphan is
    // 451 again.
    QCOMPARE(scalar(QStringLiteral("select count(*) from QCRecord2")), 451);
    QCOMPARE(scalar(QStringLiteral("select min(id) from QCRecord2")), 51);
    QCOMPARE(scalar(QStringLiteral("select count(*) from QCRecordCurve2")), 451);
    QCOMPARE(scalar(QStringLiteral("select count(*) from QCRecordCurve2 where id not in (select id from QCRecord2)")),
             0);
    const int id = scalar(QStringLiteral("select max(id) from QCRecord2"));
    QCOMPARE(id, 501);
    checkRunReset(id);
    QCOMPARE(storedCurve(id), curveWithSignal(600000));

    // A store that fails keeps no curve, offers nothing and still shows the result page, for record 0.
    engine.data_loginSuccess = 1;
    // With the sign-in set and the spy in place before the run, the missing post is due to the
    // failed store and not to a closed sign-in gate.
    QSignalSpy cloud(g_http_pemzo, &http_pemzo::PostMessage);
    // Without its table the insert of the record must fail, while the curve table still exists and
    // could wrongly take a curve.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("drop table QCRecord2")));
    // Leaves the result page of the first run, so that checkRunReset sees the second run arrive
    // there by itself.
    m_flow->showPage(PEMZO_INTERFACE_HOME);
    engine.data_testCount = 250;
    engine.data_needQC = 1;
    readingPage()->onDisResult();
    QCOMPARE(scalar(QStringLiteral("select count(*) from QCRecordCurve2")), 451);
    QCOMPARE(readertest::postsOf(cloud, http_pemzo::MSG_UPLOADRECORD), 0);
    QCOMPARE(g_DataEngine.data_RecordID_qc.load(), UploadSlot::kIdle);
    checkRunReset(0);
}

// The rows come from the shared list of gate names, so a gate added there is tested here without a
// change. The mutex row is added by hand because it needs a second holder and not a state to set.
void VerificationTest::uploadOfferedOnlyWhenFree_data()
{
    QTest::addColumn<QString>("gate"); // empty: every gate open
    QTest::newRow("signed in, both slots idle") << QString();
    for (const QString &gate : readertest::uploadGateNames())
        QTest::newRow(qPrintable(gate)) << gate;
    QTest::newRow("upload mutex held elsewhere") << QStringLiteral("mutex");
}

// Whatever gate is closed, the run must store, reset and show its result; only the post to the
// cloud worker depends on the gates.
void VerificationTest::uploadOfferedOnlyWhenFree()
{
    QFETCH(QString, gate);
    CDataEngine &engine = g_DataEngine;
    prepareRun();
    engine.data_loginSuccess = 1;
    ServerCommunication *hub = g_pServerCommunication;
    QVERIFY(hub);
    if (!gate.isEmpty() && gate != QLatin1String("mutex"))
        readertest::closeUploadGate(gate, *hub);

    // A snapshot of one post together with the slot and upload buffer at that moment. A QSignalSpy
    // would keep the three arguments only, and the globals could have moved on by the time the
    // test looks at them.
    struct Post
    {
        int msg, wparam, lparam;
        int32_t slot;
        _QC_pemzo_Result buffer;
    };
    QList<Post> posts;
    const QMetaObject::Connection seen = connect(
        g_http_pemzo, &http_pemzo::PostMessage, this,
        [&posts](int msg, int wparam, int lparam) {
            // Connected directly, this runs inside the emit, in the emitting thread, so the copies
            // show slot and buffer as they stood when the post went out. It proves that both were
            // filled before the signal and not after it.
            posts << Post{msg, wparam, lparam, g_DataEngine.data_RecordID_qc.load(), g_DataEngine.data_uploadQCRecord};
        },
        Qt::DirectConnection);
    if (gate == QLatin1String("mutex"))
        QVERIFY(readertest::whileUploadMutexHeldElsewhere([this] { readingPage()->onDisResult(); }, kWaitMs));
    else
        readingPage()->onDisResult();
    // The lambda writes to a list on this function's stack, so the connection ends as soon as the
    // run is over.
    disconnect(seen);

    const int id = scalar(QStringLiteral("select max(id) from QCRecord2"));
    checkRunReset(id);
    if (!gate.isEmpty()) {
        // A closed gate means no post whatsoever, and the row stays marked as not uploaded, so it
        // is still recognisable as pending.
        QVERIFY(posts.isEmpty());
        QCOMPARE(storedRecord(id).value("Uploaded").toInt(), 0);
        return;
    }
    // More than one post would offer the same record twice. The slot has to hold the record's own
    // id, which is also how the slot is seen to be taken.
    QCOMPARE(posts.size(), 1);
    const Post &post = posts.first();
    QCOMPARE(post.msg, int(http_pemzo::MSG_UPLOADRECORD));
    QCOMPARE(post.wparam, 1);
    QCOMPARE(post.lparam, 1);
    QCOMPARE(post.slot, id);
    // The buffer holds the row as read back.
    const QSqlRecord row = storedRecord(id);
    QCOMPARE(post.buffer.id, id);
    QCOMPARE(post.buffer.TestTime, row.value("TestTime").toString());
    QCOMPARE(post.buffer.SignalValue, row.value("SignalValue").toInt());
    QCOMPARE(post.buffer.TestCount, 250);
    QCOMPARE(post.buffer.T1Value, 20000);
    QCOMPARE(post.buffer.ItemTypeID, 22);
}

// Walks the reading page through its refusals, a start, two reports of a missing cassette and a
// second start. The board is silenced, so a report arrives only where the test sends one.
void VerificationTest::readingPageButtonsAndCassetteReports()
{
    CDataEngine &engine = g_DataEngine;
    engine.data_tempCtrl = 1;
    m_flow->buildWindow();
    m_flow->window()->qcCheckTimer()->stop();
    m_flow->board().setSilent(true);
    QSignalSpy posts(g_pCanObject, &CanObject::PostMessage);
    qc_readyTestWgt *page = readingPage();

    // Set to 0 on purpose: the page's entry must put 3 back, in line with the five-line cassette
    // its prompt asks for.
    engine.g_nQCTestType = 0;
    m_flow->showPage(PEMZO_QC_INTERFACE_READY_TEST);
    QCOMPARE(engine.g_nQCTestType, 3);
    QCOMPARE(page->label->text(),
             QStringLiteral("Please remove the thermometer and insert the standard cassette with 5 lines"));
    QVERIFY(page->label_7->isHidden());
    FlowFixture::tap(page->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEMP_CHECK));

    // The channel fault refuses the reading.
    m_flow->showPage(PEMZO_QC_INTERFACE_READY_TEST);
    engine.data_bChannelInvalid = 1;
    FlowFixture::tap(page->pushButton_continue);
    QCOMPARE(m_flow->boxes, QStringList(kMotorFault));
    QVERIFY(!engine.data_bQCTest);
    // The refusal has to come before the command: neither the running flag nor an action post may
    // be left behind, or the board would scan with its channel out of order.
    QCOMPARE(readertest::postsOf(posts, CanObject::kMsgAction), 0);
    engine.data_bChannelInvalid = 0;

    // Start; a second Start and Back during the reading only say so.
    m_flow->boxes.clear();
    FlowFixture::tap(page->pushButton_continue);
    QVERIFY(engine.data_bQCTest);
    QVERIFY(!page->label_7->isHidden());
    // The post is checked right after the tap. Action 15 is the one the end-to-end test counts on
    // the board as a reading.
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.first(), (QList<QVariant>{CanObject::kMsgAction, 15, 0}));
    FlowFixture::tap(page->pushButton_continue);
    FlowFixture::tap(page->pushButton_back);
    QCOMPARE(m_flow->boxes, QStringList({kInTest, kInTest}));
    // Still one post after the extra taps: a second command during a running reading would start
    // another scan under the first.
    QCOMPARE(posts.size(), 1);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_READY_TEST));

    // The board finds no cassette: the reading is off, the page stays and may start again.
    m_flow->boxes.clear();
    // The report takes the way through the board link and arrives later, so the box is waited for.
    // The label and flag are compared afterwards, once the handler has run.
    m_flow->board().queueReport(0, 9, 0, {5});
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList(kInsertProperly), kWaitMs);
    QVERIFY(!engine.data_bQCTest);
    QVERIFY(page->label_7->isHidden());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_READY_TEST));
    // The serial board's report of an empty slot does the same.
    FlowFixture::tap(page->pushButton_continue);
    QCOMPARE(readertest::postsOf(posts, CanObject::kMsgAction), 2);
    // Handed straight to the window's handler, so this one is complete on return and needs no
    // waiting. The second start above is what gives it a running reading to end.
    m_flow->window()->onThreadMessage(h0cmd::CMD_H0_MICROSWITCH_INFO, BoardWords{0, 0}, 0);
    QCOMPARE(m_flow->boxes, QStringList({kInsertProperly, kInsertProperly}));
    QVERIFY(!engine.data_bQCTest);
    QVERIFY(page->label_7->isHidden());

    // Without temperature control: the other prompt, and Back to the schedule. The page writes the verification
    // type the taps' commands were built from.
    engine.data_tempCtrl = 0;
    // Pending board work is finished first because the page entry that follows writes
    // g_nQCTestType, which that work may still be reading.
    m_flow->finishBoardLinkWork();
    m_flow->showPage(PEMZO_QC_INTERFACE_READY_TEST);
    QCOMPARE(page->label->text(), QStringLiteral("Please insert the standard cassette with 5 lines"));
    FlowFixture::tap(page->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_SCHEDULE));
}

// The one test in which scan, line search and evaluation run for real: only the simulated board's
// curve and line values are given, and the tap on Start sets off everything else.
void VerificationTest::boardReadingReachesResultPage()
{
    CDataEngine &engine = g_DataEngine;
    m_flow->buildWindow();
    m_flow->window()->qcCheckTimer()->stop();
    // The link has to be through its handshake before the tap, or the start command would not
    // reach a board ready to scan.
    QVERIFY(m_flow->completeHandshake());
    BoardSim &board = m_flow->board();
    BoardSimConfig config = board.config();
    // Lies above the 500,000 limit of the signal check, so this run can pass; the new
    // configuration has to be set before the scan is started.
    config.curve.baseline = 600000; // a clean optic's signal
    board.setConfig(config);
    // Against a control of 20000 the four T values stand at 0.95, 1.05, 1.0 and 0.9, all within
    // 0.85 to 1.15, so the ratio result is 0.
    board.queueLineValues({20000, 19000, 21000, 20000, 18000, 0});
    engine.data_testCount = 250;
    m_flow->showPage(PEMZO_QC_INTERFACE_READY_TEST);
    // The count is taken before the tap and compared as a difference, so reads the board made
    // earlier do not matter and exactly one new one is required.
    const int reads = board.actionCount(15);

    FlowFixture::tap(readingPage()->pushButton_continue);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEST_RESULT), kWaitMs);
    QCOMPARE(board.actionCount(15), reads + 1);
    const int id = scalar(QStringLiteral("select max(id) from QCRecord2"));
    QVERIFY(id > 0);
    checkRunReset(id);
    QCOMPARE(m_flow->screen<qc_testResultWgt>(PEMZO_QC_INTERFACE_TEST_RESULT)->record().id, id);
    const QSqlRecord row = storedRecord(id);
    QCOMPARE(row.value("CValue").toInt(), 20000);
    // The value must be the rounded product of C and the stored ratio, whatever ratio the scan
    // gave. At 0.97335, for example, 20000 x 0.97335 gives 19467.
    QCOMPARE(row.value("T1Value").toInt(), int(std::floor(20000 * row.value("TCValue1").toDouble() + 0.5)));
    QCOMPARE(row.value("RatioResult").toInt(), 0);
    QCOMPARE(row.value("Result").toInt(), 0);
    QCOMPARE(row.value("TestCount").toInt(), 250);
    const SimCurve scan = board.lastScan();
    // Compared with the points the board really sent, so a loss or shift anywhere between link and
    // database shows.
    QCOMPARE(storedCurve(id), QVector<int32_t>(scan.points.cbegin(), scan.points.cend()));
    // The board's end of the run ends the reading.
    QTRY_VERIFY_WITH_TIMEOUT(!engine.data_bQCTest, kWaitMs);
}

// The due limit is 250, seen from both sides by the rows with 249 and 250. Settings is the page
// shown at the start, so it is expected wherever no prompt appears: the result page's callers
// change the page only as the outcome of a prompt. Start leads to the thermometer; Skip goes on to
// the page the caller named, or stays put for the window.
void VerificationTest::recommendationAtItsPlaces_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("page");
    const QString window = QStringLiteral("window");
    const QString back = QStringLiteral("result back");
    const QString next = QStringLiteral("result continue");
    QTest::newRow("window, 249 of 250") << window << 249 << false << 1 << false << int(PEMZO_INTERFACE_SETTINGS);
    QTest::newRow("window, 250, start") << window << 250 << false << 1 << true
                                        << int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER);
    QTest::newRow("window, 250, skip") << window << 250 << false << 0 << true << int(PEMZO_INTERFACE_SETTINGS);
    QTest::newRow("window, announced") << window << 300 << true << 1 << false << int(PEMZO_INTERFACE_SETTINGS);
    QTest::newRow("back, 249 of 250") << back << 249 << false << 0 << false << int(PEMZO_INTERFACE_SETTINGS);
    QTest::newRow("back, 250, start") << back << 250 << false << 1 << true
                                      << int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER);
    QTest::newRow("back, 250, skip") << back << 250 << false << 0 << true << int(PEMZO_INTERFACE_HOME);
    QTest::newRow("continue, 251, skip") << next << 251 << false << 0 << true << int(PEMZO_INTERFACE_CHOOSE_ITEM);
    QTest::newRow("continue, announced") << next << 251 << true << 0 << false << int(PEMZO_INTERFACE_SETTINGS);
}

// Calls the recommendation the way each of its three callers does and checks prompt, page,
// announcement and home refresh, then calls it again.
void VerificationTest::recommendationAtItsPlaces()
{
    QFETCH(QString, caller);
    QFETCH(int, count);
    QFETCH(bool, announced);
    QFETCH(int, answer);
    QFETCH(bool, shown);
    QFETCH(int, page);

    CDataEngine &engine = g_DataEngine;
    m_flow->buildWindow();
    m_flow->window()->qcCheckTimer()->stop();
    m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
    engine.data_testCount = count;
    // Only the engine's flag is set here and not the setting, so the setting tells below whether
    // this call announced something itself.
    engine.data_needQC = announced ? 1 : 0;
    m_flow->dialogAnswer = answer;
    homePageWgt *home = m_flow->window()->homePage();
    // Taken as a starting value, since building the window and showing pages may already have
    // refreshed home.
    const int homeRefreshes = home->refreshCount();
    auto *result = m_flow->screen<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT);
    // Kept as a lambda because the same call is made twice; the second one checks that the
    // announcement holds.
    auto recommend = [&] {
        if (caller == QLatin1String("window"))
            m_flow->window()->onCheckNeedQC();
        else
            verificationTestDlg::recommendFrom(
                *result, caller == QLatin1String("result back") ? PEMZO_INTERFACE_HOME : PEMZO_INTERFACE_CHOOSE_ITEM);
    };
    recommend();

    QCOMPARE(m_flow->dialogs, shown ? QStringList(QStringLiteral("verificationTestDlg")) : QStringList());
    QCOMPARE(m_flow->currentPage(), page);
    // A shown prompt marks the verification as announced with either answer, so Skip also silences
    // the following calls.
    QCOMPARE(engine.data_needQC, uint8_t(shown || announced ? 1 : 0));
    QCOMPARE(stored(settingskeys::kInitNeedQc).toInt(), shown ? 1 : 0);
    if (page == PEMZO_QC_INTERFACE_INSERT_THERMOMETER)
        QCOMPARE(m_flow->screen<insertThermometer>(page)->type(), 1);
    // The window's Skip refreshes home behind the page shown, for its verification banner.
    const bool windowSkip = shown && answer == 0 && caller == QLatin1String("window");
    QCOMPARE(home->refreshCount() > homeRefreshes, windowSkip || page == PEMZO_INTERFACE_HOME);

    // Once per due verification.
    recommend();
    // The list still holds the first call's prompt, so a size of 1 means that nothing was added.
    // In the rows without a prompt it stays 0.
    QCOMPARE(m_flow->dialogs.size(), shown ? 1 : 0);
}

// The one test that lets the window's start-up timer run, on a count that is due before the window
// is built.
void VerificationTest::startupCheckOnceAndAfterRestart()
{
    CDataEngine &engine = g_DataEngine;
    engine.data_testCount = 250;
    QPoint at;
    Qt::WindowFlags flags;
    // The hook sees the dialog while it is open; position and flags are copied out because the
    // dialog is not kept for later checks.
    m_flow->dialogSeen = [&](VerificationDialog &dialog) {
        at = dialog.pos();
        flags = dialog.windowFlags();
    };
    m_flow->buildWindow();
    // The check comes from a timer, so its prompt is waited for and not expected on return from
    // buildWindow.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->dialogs, QStringList(QStringLiteral("verificationTestDlg")), kWaitMs);
    QCOMPARE(at, centred(QSize(383, 422)));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER));
    QCOMPARE(stored(settingskeys::kInitNeedQc).toInt(), 1);

    // A restart with the verification announced: no prompt, the banner on home.
    m_flow->buildWindow();
    // An absent prompt proves something only after the check had its chance, so the timer's end is
    // awaited first. The single entry in the list is the one from the first window.
    QTRY_VERIFY_WITH_TIMEOUT(!m_flow->window()->qcCheckTimer()->isActive(), kWaitMs);
    QCOMPARE(m_flow->dialogs.size(), 1);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
    QTRY_VERIFY_WITH_TIMEOUT(!m_flow->window()->homePage()->widget->isHidden(), kWaitMs);
}

// Opens the guidance from its two help buttons, takes a temperature through the keypad and taps
// the dialogs' own buttons.
void VerificationTest::helpButtonsAndTemperaturePrompt()
{
    m_flow->buildWindow();
    m_flow->window()->qcCheckTimer()->stop();
    QPoint at;
    m_flow->dialogSeen = [&](VerificationDialog &dialog) { at = dialog.pos(); };
    m_flow->showPage(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, 1);
    FlowFixture::tap(m_flow->screen<insertThermometer>(PEMZO_QC_INTERFACE_INSERT_THERMOMETER)->pushButton_help);
    QCOMPARE(m_flow->dialogs, QStringList(QStringLiteral("qc_resultGuidanceDlg")));
    QCOMPARE(at, centred(QSize(564, 415)));
    // The guidance is only an aid: after it closes, the page that opened it must still be the one
    // shown.
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER));

    m_flow->showPage(PEMZO_QC_INTERFACE_TEMP_CHECK);
    auto *check = m_flow->screen<tempCheckWgt>(PEMZO_QC_INTERFACE_TEMP_CHECK);
    FlowFixture::tap(check->pushButton_help);
    QCOMPARE(m_flow->dialogs.size(), 2);
    QCOMPARE(m_flow->dialogs.last(), QStringLiteral("qc_resultGuidanceDlg"));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEMP_CHECK));

    // The temperature field opens the numeric keypad (the check takes digits and one point), which writes
    // the reading back.
    m_flow->keyboardAnswers << QStringLiteral("36.8");
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard); // as start-up installs it
    FlowFixture::tap(check->lineEdit_temp);
    // The opener is shared by all KtLineEdit fields, so it is taken out directly after the tap and
    // before the comparisons, which may leave the test early.
    KtLineEdit::setKeyboardOpener(nullptr);
    QCOMPARE(m_flow->keyboardRequests.size(), 1);
    QCOMPARE(m_flow->keyboardRequests.first().kind, keyboards::KeyboardRequest::Kind::Number);
    QCOMPARE(check->lineEdit_temp->text(), QStringLiteral("36.8"));

    // The dialogs' own buttons: the prompt's Start accepts and Skip rejects, the guidance's OK accepts.
    verificationTestDlg prompt;
    FlowFixture::tap(prompt.pushButton_cancel);
    // The dialog is never run with exec here; the tap alone sets the result. Accepted is tested
    // after Rejected, so it can come only from the second tap.
    QCOMPARE(prompt.result(), int(QDialog::Rejected));
    FlowFixture::tap(prompt.pushButton_ok);
    QCOMPARE(prompt.result(), int(QDialog::Accepted));
    qc_resultGuidanceDlg guidance;
    FlowFixture::tap(guidance.pushButton_ok);
    QCOMPARE(guidance.result(), int(QDialog::Accepted));
}

void VerificationTest::stripAndTypePages()
{
    CDataEngine &engine = g_DataEngine;
    m_flow->buildWindow();
    m_flow->window()->qcCheckTimer()->stop();
    auto *strip = m_flow->screen<insertVerificationStripWgt>(PEMZO_QC_INTERFACE_INSERT_STRIP);
    auto *choose = m_flow->screen<qc_chooseTestTypeWgt>(PEMZO_QC_INTERFACE_CHOOSE_TYPE);
    m_flow->showPage(PEMZO_QC_INTERFACE_INSERT_STRIP);
    FlowFixture::tap(strip->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_CHOOSE_TYPE));
    // Nothing is chosen yet, and Continue has to stay off until a choice exists, as it writes that
    // choice into the engine.
    QVERIFY(!choose->pushButton_continue->isEnabled());
    FlowFixture::tap(choose->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_INSERT_STRIP));
    FlowFixture::tap(strip->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEMP_CHECK));

    m_flow->showPage(PEMZO_QC_INTERFACE_CHOOSE_TYPE);
    // Two choices in a row show that they exclude each other: the second takes over and the first
    // is released. Button 2 stands for choice 1, the number Continue later writes as the test
    // type.
    FlowFixture::tap(choose->pushButton3);
    FlowFixture::tap(choose->pushButton2);
    QVERIFY(choose->pushButton2->isChecked());
    QVERIFY(!choose->pushButton3->isChecked());
    QVERIFY(choose->pushButton_continue->isEnabled());
    QCOMPARE(choose->choice(), 1);
    // The choice as Continue leaves it, before the reading page's entry sets five lines again.
    LUMOReader *window = m_flow->window();
    // Cuts just this signal between the page and the window, so the tap cannot lead on to the
    // reading page, whose entry would overwrite the type with 3 before it is read.
    disconnect(choose, &PemzoPage::changeWgt, window, nullptr);
    QSignalSpy requests(choose, &PemzoPage::changeWgt);
    FlowFixture::tap(choose->pushButton_continue);
    // The connection is restored before the second tap, which now goes all the way: same choice,
    // but the reading page's entry leaves 3.
    connect(choose, &PemzoPage::changeWgt, window, &LUMOReader::onChangeWidgetIndex_pemzo);
    QCOMPARE(engine.g_nQCTestType, 1);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first(), (QList<QVariant>{int(PEMZO_QC_INTERFACE_READY_TEST), 0, 0}));
    FlowFixture::tap(choose->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_READY_TEST));
    QCOMPARE(engine.g_nQCTestType, 3);
}

// Shows the verification pages and both dialogs in Chinese and English, saves a grab of each and
// collects the texts that do not fit. The texts are judged by measuring; the pictures are for a
// person to look at.
void VerificationTest::screensAsTheUserSeesThem()
{
    // The keys must match the English source texts to the letter, line separators included; a text
    // that differs is not found and would stay English in the Chinese grabs.
    readertest::EnglishTexts chinese({
        {QStringLiteral("Place the thermometer into the cassette incubation area as specified in the manual"),
         QString::fromUtf8("请按说明书将温度计放入卡盒孵育区")},
        {QStringLiteral("Continue"), QString::fromUtf8("继续")},
        {QStringLiteral("Temperature check in"), QString::fromUtf8("温度检查")},
        {QStringLiteral("Manually type in the temperature displayed on the external thermometer"),
         QString::fromUtf8("请手动输入外部温度计显示的温度")},
        {QStringLiteral("Measured temperature"), QString::fromUtf8("测量温度")},
        {QStringLiteral("Please remove the thermometer and insert the verification strip"),
         QString::fromUtf8("请取出温度计并插入校验试纸条")},
        {QStringLiteral("Choose test type"), QString::fromUtf8("选择测试类型")},
        {QStringLiteral("2 lines"), QString::fromUtf8("2条线")},
        {QStringLiteral("3 lines"), QString::fromUtf8("3条线")},
        {QStringLiteral("4 lines"), QString::fromUtf8("4条线")},
        {QStringLiteral("5 lines"), QString::fromUtf8("5条线")},
        {QStringLiteral("Please remove the thermometer and insert the standard cassette with 5 lines"),
         QString::fromUtf8("请取出温度计并插入5条线的标准卡")},
        {QStringLiteral("Start test"), QString::fromUtf8("开始测试")},
        {QStringLiteral("Verification recommended"), QString::fromUtf8("建议进行校验")},
        {QStringLiteral("A verification test is recommended at this stage. Make sure you have a thermometer and "
                        "verification strip at hand before running test. You can also schedule verification tests in "
                        "settings."),
         QString::fromUtf8(
             "建议现在进行一次校验测试。测试前请准备好温度计和校验试纸条。您也可以在设置中安排校验测试。")},
        {QStringLiteral("Start verification now"), QString::fromUtf8("立即开始校验")},
        {QStringLiteral("Skip"), QString::fromUtf8("跳过")},
        {QStringLiteral("Verification test results"), QString::fromUtf8("校验测试结果")},
        {QString::fromUtf8("For a successful verification test, temperature and verification need to be within the "
                           "required limits. \u2028\u2028The reader needs to be inside the required "
                           "range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be "
                           "within a +/- 2.0 degrees."),
         QString::fromUtf8("校验测试成功需要温度和校验结果都在规定范围内。\u2028\u2028每条检测线的比值须在"
                           "1.0 +/- 0.1 以内，温度偏差须在 +/- 2.0 度以内。")},
        {QStringLiteral("OK"), QString::fromUtf8("确定")},
    });
    // Collected over both languages and compared only at the end, so one failure lists all texts
    // that need room and the grabs are still made.
    QStringList cut;
    for (const bool inChinese : {true, false}) {
        // Lives for one pass of the loop and is set up before the window is built, so the pages
        // are created with their texts in that language.
        readertest::ScopedTranslator translator(chinese, inChinese);
        g_Language = inChinese ? 0 : 1;
        const QString suffix = inChinese ? QStringLiteral("zh") : QStringLiteral("en");
        g_DataEngine.data_tempCtrl = 1;
        m_flow->buildWindow();
        m_flow->window()->qcCheckTimer()->stop();
        const struct
        {
            int page;
            const char *name;
        } shots[] = {{PEMZO_QC_INTERFACE_INSERT_THERMOMETER, "53-thermometer"},
                     {PEMZO_QC_INTERFACE_TEMP_CHECK, "53-tempcheck"},
                     {PEMZO_QC_INTERFACE_INSERT_STRIP, "53-strip"},
                     {PEMZO_QC_INTERFACE_CHOOSE_TYPE, "53-choosetype"},
                     {PEMZO_QC_INTERFACE_READY_TEST, "53-reading"}};
        for (const auto &shot : shots) {
            m_flow->showPage(shot.page, 1);
            // Measured after the page is shown, when its layout has given the labels their real
            // widths; the wrapping check depends on them.
            QWidget *page = m_flow->window()->form()->stackedWidget_2->currentWidget();
            cut << readertest::cutTexts(*page) << wrappedTextsThatDoNotFit(*page);
            saveScreenGrab(*m_flow->window(), QStringLiteral("%1-%2").arg(QLatin1String(shot.name), suffix));
        }
        // The reading running, with the fourth choice made on the type page.
        auto *choose = m_flow->screen<qc_chooseTestTypeWgt>(PEMZO_QC_INTERFACE_CHOOSE_TYPE);
        m_flow->showPage(PEMZO_QC_INTERFACE_CHOOSE_TYPE);
        FlowFixture::tap(choose->pushButton4);
        saveScreenGrab(*m_flow->window(), QStringLiteral("53-choosetype-chosen-%1").arg(suffix));
        // A board that answered would end the reading or change the page before the grab of the
        // running state is taken.
        m_flow->board().setSilent(true);
        FlowFixture::tap(choose->pushButton_continue);
        FlowFixture::tap(readingPage()->pushButton_continue);
        saveScreenGrab(*m_flow->window(), QStringLiteral("53-reading-running-%1").arg(suffix));
        // The silent board never reports an end, so the running flag is cleared by hand. Left set,
        // it would carry into the dialogs and the next language.
        g_DataEngine.data_bQCTest = 0;
        m_flow->board().setSilent(false);

        // Both dialogs pass through this hook while open, which is the moment their texts can be
        // measured and the picture taken.
        m_flow->dialogSeen = [&](VerificationDialog &dialog) {
            cut << readertest::textsThatDoNotFit(dialog) << wrappedTextsThatDoNotFit(dialog);
            saveScreenGrab(dialog, QStringLiteral("53-%1-%2").arg(dialog.objectName(), suffix));
        };
        qc_resultGuidanceDlg::showGuidance();
        // A count that is due and no announcement are both needed, or the prompt would not open
        // and its texts would go unchecked.
        g_DataEngine.data_testCount = 250;
        g_DataEngine.data_needQC = 0;
        verificationTestDlg::recommendWhenDue();
        // Makes sure that both dialogs really came up; the list is then emptied so that the next
        // language also counts to 2.
        QCOMPARE(m_flow->dialogs.size(), 2);
        m_flow->dialogs.clear();
        m_flow->dialogSeen = nullptr;
    }
    g_Language = 1;
    // Blank entries carry no text to report and would make the list look filled, so they are
    // dropped before the verdict.
    cut.removeAll(QString());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
}

// The class is declared in this source file with Q_OBJECT, so the code moc generates for it is
// included below, after the full class definition.
READER_TEST_MAIN(VerificationTest)
#include "tst_verification.moc"
