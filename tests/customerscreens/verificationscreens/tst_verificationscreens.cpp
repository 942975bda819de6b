/*
 * Drives the verification result, history and schedule pages of a real main window and compares
 * what they show with records written straight into the database. FlowFixture supplies the window,
 * the simulated board, the recorded message boxes and the keyboard answers, and it lives from
 * initTestCase() to cleanupTestCase(), with begin() and end() around each test. A typical test
 * stores records from a Spec, sets the shared engine globals, enters a page and then taps its
 * buttons. The globals and any dialog answers have to be in place before the page entry or tap
 * that uses them, because some taps return only after a modal dialog has closed.
 */
#include "fiforecorder.h"
#include "flowfixture.h"
#include "modalwatcher.h"
#include "ptypeer.h"

#include "../pagechecks.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingskeys.h"
#include "customerscreens/exportselectdlg.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/qc_historywgt.h"
#include "customerscreens/qc_readytestwgt.h"
#include "customerscreens/qc_testresultwgt.h"
#include "customerscreens/schedulesettingswgt.h"
#include "customerscreens/writecommentwgt.h"
#include "database/sqloperation.h"
#include "exportimport/exportdialog.h"
#include "exportimport/exportthread.h"
#include "keyboards/keyboardopener.h"
#include "network/servercommunication.h"
#include "peripherals/gpiohelpers.h"
#include "platform/rootpath.h"
#include "platform/serialportmap.h"
#include "printing/printthread.h"
#include "screengrab.h"
#include "widgets/ktlabel.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>

#include <QtTest>

#include <qcustomplot.h>

#include <algorithm>
#include <atomic>
#include <memory>

using readertest::FlowFixture;

namespace {

// Upper limit in milliseconds for the waits. The QTRY macros go on as soon as their condition
// holds, so only a failing test spends the full 20 seconds.
constexpr int kWaitMs = 20000;
// The path as the device names it. Tests go through stickPath(), which maps it with
// platform::resolvePath(), and don't use this constant directly.
const QString kStick = QStringLiteral("/run/media/sda1");
const QString kPwmEnable = QStringLiteral("/sys/class/pwm/pwmchip4/pwm0/enable");
// The length is given because a QByteArray built from the plain literal would end at the nul and
// hold only "1". Both bytes have to match in the recorded writes.
const QByteArray kBuzzerOn("1\0", 2);
// Both texts belong to a weak signal. data_microSwitch2 selects between them: 1 expects this one,
// 0 expects the longer one below.
const QString kLensOnly = QStringLiteral("Reader Lens is polluted, please reach out your manager!");
const QString kLensOrCassette =
    QStringLiteral("The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this "
                   "message comes back, contact your manager!");

// What a stored verification record holds besides its defaults.
struct Spec
{
    // 0 is a passed verification and 1 a failed one. The headline, the icon and the explanation
    // follow this value alone, not the two partial results below.
    int result = 0;
    // 0 reads "Successful" and 1 "Failed". Other values, such as the 2 used in
    // recordsListRowsAndTaps(), leave the list's cell blank. The same holds for ratioResult.
    int tempResult = 0;
    int ratioResult = 0;
    // 0 to 3 stand for cassettes of 2 to 5 lines. One line is C, so type 3 shows four T ratios and
    // type 0 only one.
    int qcType = 3;
    // 0 shows as "Out of sync". The tests expect "Synced" for 201 and also for 500, a refused
    // upload.
    int uploaded = 0;
    int testCount = 250;
    // Kept as text in this order. The result page turns it into "03.11.25 14:07" and the list uses
    // a four-digit year; both drop the seconds.
    QString time = QStringLiteral("2025-11-03 14:07:09");
    QString comment;
};

// The readings 1000 + i, lowest 1000 at index 0 unless `low` moves the whole curve.
QVector<int32_t> rampCurve(int32_t low = 1000)
{
    // Each reading can be worked out from its index, so a test can tell which point a mark was
    // taken from: with the default, index 61 holds 1061.
    QVector<int32_t> curve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i)
        curve[i] = low + i;
    return curve;
}

// Returns the id of the new record, or -1 when a write fails. Callers that go on to use the id
// check that it is above zero. If only the upload update fails, the record itself stays in the
// table although -1 comes back.
int storeRecord(const Spec &spec, const QVector<int32_t> &curve = rampCurve())
{
    _QC_pemzo_Result rec;
    rec.Result = spec.result;
    rec.TempResult = spec.tempResult;
    rec.RatioResult = spec.ratioResult;
    rec.QCType = spec.qcType;
    rec.TestCount = spec.testCount;
    rec.TestTime = spec.time;
    rec.Comment = spec.comment;
    // The nominal positions and the real ones below differ by one, so a page that mixes up the two
    // rows fails the detail panel test: T1 is 100 here and 101 there.
    rec.CPOS = 60;
    rec.T1POS = 100;
    rec.T2POS = 140;
    rec.T3POS = 180;
    rec.T4POS = 220;
    rec.CRealPos = 61;
    rec.T1RealPos = 101;
    rec.T2RealPos = 141;
    rec.T3RealPos = 181;
    rec.T4RealPos = 400; // outside the curve: no mark
    rec.CValue = 20000;
    rec.T1Value = 20000;
    rec.T2Value = 19400;
    rec.T3Value = 20600;
    rec.T4Value = 18001;
    // The ratios are stored as given and not worked out here. They agree with the values above:
    // 19400 / 20000 is 0.97 and 18001 / 20000 is 0.90005, which the page shows as "0.90".
    rec.TCValue1 = 1.0f;
    rec.TCValue2 = 0.97f;
    rec.TCValue3 = 1.03f;
    rec.TCValue4 = 0.9f;
    if (!SqlOperation::addQCRecord_pemzo(rec, curve.constData(), curve.size()))
        return -1;
    // The upload state is written by a second statement that needs the id the insert has filled
    // in, and it is skipped for 0.
    if (spec.uploaded != 0 && !SqlOperation::updateRecordUploaded_qc(rec.id, spec.uploaded))
        return -1;
    return rec.id;
}

// Reads the column straight from the table, so a test sees what was really stored and not the
// page's own copy. A missing row or a failed query gives an empty string.
QString storedComment(int id)
{
    QString comment;
    QSqlQuery query(SqlOperation::database());
    query.prepare(QStringLiteral("select Comment from QCRecord2 where id=?"));
    query.addBindValue(id);
    if (query.exec() && query.next())
        comment = query.value(0).toString();
    return comment;
}

// Needs an item in every cell of the row, since QTableWidget::item() returns null for a cell that
// was never filled. The blank rows of a page must therefore hold empty items too.
QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

QString stickPath()
{
    return platform::resolvePath(kStick);
}

} // namespace

// Lets a Spec travel through QTest::addColumn() and QFETCH. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Spec)

// The verification result, records and schedule pages in the main window: the result's texts and images by
// the record, its two entries and their buttons, the weak-signal message, the upload state, the detail panel,
// the comment and the printout on a pseudo-terminal printer; the records list with its pages, rows, synced
// count, row taps and the export to a stick folder; the schedule's input table and its buttons; a verification
// of the simulated board from the schedule to the list; and the screens as the user sees them.
class VerificationScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void resultShowsTheRecord_data();
    void resultShowsTheRecord();
    void entryAfterRunAndFromList_data();
    void entryAfterRunAndFromList();
    void uploadTurnsOnlyTheShownRecordSynced();
    void detailPanel_data();
    void detailPanel();
    void commentWithApostrophe();
    void printHandsTheRecordToThePrinter();
    void recordsListPages_data();
    void recordsListPages();
    void recordsListRowsAndTaps();
    void exportAllRecords_data();
    void exportAllRecords();
    void exportEndsWithoutDataStickOrChoice();
    void exportCancelStopsTheVerificationExport();
    void scheduleSave_data();
    void scheduleSave();
    void scheduleButtons_data();
    void scheduleButtons();
    void runFromScheduleToList();
    void screensAsTheUserSeesThem();

private:
    // The page is looked up on each call, so the class itself keeps no page pointer across a later
    // buildWindow().
    qc_testResultWgt *result() { return m_flow->screen<qc_testResultWgt>(PEMZO_QC_INTERFACE_TEST_RESULT); }
    qc_historyWgt *records() { return m_flow->screen<qc_historyWgt>(PEMZO_QC_INTERFACE_HISTORY); }
    scheduleSettingsWgt *schedule() { return m_flow->screen<scheduleSettingsWgt>(PEMZO_QC_INTERFACE_SCHEDULE); }
    // The window built, the result page showing record `id` entered with `type`.
    void showRecord(int id, int type);
    void longPress();
    // The format chooser answered with Excel or CSV (or Cancel).
    void answerFormat(const char *button);

    // Shared by all tests. Anything a test changes on its board therefore reaches the next test
    // unless init() puts it back.
    std::unique_ptr<FlowFixture> m_flow;
    // Not released in cleanupTestCase(), so the printer's end of the line outlives the fixture and
    // goes only with the test object.
    std::unique_ptr<readertest::PtyPeer> m_printer;
    // Answers for the coming dialogs, first in, first out. Each dialog the hook reports takes one
    // entry; with the list empty, the hook leaves the dialog alone.
    QList<std::function<void(QDialog &)>> m_answers;
};

void VerificationScreensTest::initTestCase()
{
    // The printer worker opens its port once, with the first window.
    m_printer = std::make_unique<readertest::PtyPeer>();
    // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs
    // without a working printer line.
    QVERIFY(m_printer->isValid());
    platform::setSerialPortOverride(kPrinterPortNumber, m_printer->slavePath());
    m_flow = std::make_unique<FlowFixture>();
    setShowMessageBoxFunction(&showMessageBox);
    KtLineEdit::setKeyboardOpener(&keyboards::openKeyboard);
    // The answer leaves the list before it runs, so a dialog that opens while it is running takes
    // the next entry. The lambda holds this object, which is why cleanupTestCase() removes the
    // hook again.
    StackDialog::setAnswerHook([this](QDialog &dialog) {
        if (!m_answers.isEmpty())
            m_answers.takeFirst()(dialog);
    });
}

void VerificationScreensTest::init()
{
    m_flow->begin();
    // An answer left by a test that failed before its dialog opened would otherwise be given to
    // the first dialog of this test.
    m_answers.clear();
    BoardSim &board = m_flow->board();
    // The board outlives the single test, and runFromScheduleToList() changes its configuration,
    // so each test starts from the defaults.
    board.clearFaults();
    board.setConfig(BoardSimConfig());
    g_nExportType = kExportNoFormat;
    // exportEndsWithoutDataStickOrChoice() deletes this folder. mkpath() also succeeds when the
    // folder is already there.
    QVERIFY(QDir().mkpath(stickPath()));
}

void VerificationScreensTest::cleanup()
{
    // The grabs switch languages; one that failed half-way leaves the program's default again.
    g_Language = kLanguageEnglish;
    // A left-over answer means that an expected dialog never appeared, which the test itself might
    // not have noticed.
    QVERIFY2(m_answers.isEmpty(), "a dialog the test answered did not open");
    // The buzzer works on after the tap that started it. Waiting here keeps a late pulse out of
    // the next test, where recordsListRowsAndTaps() counts the pulses.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    m_flow->end();
}

void VerificationScreensTest::cleanupTestCase()
{
    StackDialog::setAnswerHook(nullptr);
    KtLineEdit::setKeyboardOpener(nullptr);
    m_flow.reset();
}

// The steps have a fixed order: window, timer, record id, page. A failed compare at the end leaves
// only this helper; the calling test runs on with the failure recorded.
void VerificationScreensTest::showRecord(int id, int type)
{
    m_flow->buildWindow();
    // Keeps the timer's slot from acting on the window while the test is driving the pages.
    m_flow->window()->qcCheckTimer()->stop();
    // The page takes the record to show from this global when it is entered, so setting it after
    // showPage() would leave the earlier record on display.
    g_DataEngine.g_nCurQCRecordID = id;
    m_flow->showPage(PEMZO_QC_INTERFACE_TEST_RESULT, type);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEST_RESULT));
}

// Opens the detail panel without waiting in real time: between press and release it calls the
// label's timer slot as often as a long press needs. The result page must be showing.
void VerificationScreensTest::longPress()
{
    KtLabel *area = result()->label_curve;
    QTest::mousePress(area, Qt::LeftButton);
    for (int tick = 0; tick < KtLabel::kLongPressTicks; ++tick)
        area->onTimer();
    QTest::mouseRelease(area, Qt::LeftButton);
}

// Only queues the answer, so it has to be called before the tap that opens the chooser.
// "pushButton_dataManager" picks CSV and "pushButton_export" Excel. The lambda keeps the bare
// pointer until the dialog opens, so pass a string literal.
void VerificationScreensTest::answerFormat(const char *button)
{
    m_answers << [button](QDialog &dialog) {
        auto *format = qobject_cast<exportSelectDlg *>(&dialog);
        QVERIFY(format);
        QCOMPARE(format->mode(), int(exportSelectDlg::kFormatMode));
        format->findChild<QAbstractButton *>(QLatin1String(button))->click();
    };
}

void VerificationScreensTest::resultShowsTheRecord_data()
{
    QTest::addColumn<Spec>("spec");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QStringList>("ratios"); // the T rows shown
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("upload");

    // "negative.png" is the image of a pass and "positive.png" that of a failure.
    const QString pass = QStringLiteral("negative.png"), fail = QStringLiteral("positive.png");
    const QString ok = QStringLiteral("Successful"), failed = QStringLiteral("Failed");
    // The defaults alone describe a passed 5-line record that has not been uploaded.
    Spec passed;
    QTest::newRow("passed, 5 lines") << passed << pass << "Verification successful" << ok << ok
                                     << QStringList{"1.00", "0.97", "1.03", "0.90"} << "5 lines"
                                     << "Out of sync";
    Spec temperature;
    temperature.result = 1;
    temperature.tempResult = 1;
    temperature.qcType = 2;
    temperature.uploaded = 201;
    QTest::newRow("temperature failed, 4 lines, synced") << temperature << fail << "Verification failed" << failed << ok
                                                         << QStringList{"1.00", "0.97", "1.03"} << "4 lines"
                                                         << "Synced";
    Spec reading;
    reading.result = 1;
    reading.ratioResult = 1;
    reading.qcType = 1;
    // A refused upload shows as "Synced" as well: the label tells a stored state of 0 from the
    // others and does not check for success.
    reading.uploaded = 500;
    QTest::newRow("reading failed, 3 lines, refused upload")
        << reading << fail << "Verification failed" << ok << failed << QStringList{"1.00", "0.97"} << "3 lines"
        << "Synced";
    Spec both;
    both.result = 1;
    both.tempResult = 1;
    both.ratioResult = 1;
    // The smallest type leaves only T1, so the other three ratio rows must be hidden.
    both.qcType = 0;
    QTest::newRow("both failed, 2 lines")
        << both << fail << "Verification failed" << failed << failed << QStringList{"1.00"} << "2 lines"
        << "Out of sync";
}

void VerificationScreensTest::resultShowsTheRecord()
{
    QFETCH(Spec, spec);
    QFETCH(QString, icon);
    QFETCH(QString, headline);
    QFETCH(QString, temperature);
    QFETCH(QString, reading);
    QFETCH(QStringList, ratios);
    QFETCH(QString, lines);
    QFETCH(QString, upload);

    const int id = storeRecord(spec);
    QVERIFY(id > 0);
    // Type 1 is the entry from the list, which brings up no weak-signal message.
    showRecord(id, 1);
    qc_testResultWgt *page = result();
    QCOMPARE(page->record().id, id);
    QCOMPARE(page->label_judgeResult->styleSheet(), QStringLiteral("border-image: url(:/res/%1);").arg(icon));
    QCOMPARE(page->label->text(), headline);
    const bool passed = spec.result == 0;
    // isVisibleTo() asks whether the label would show if the page did, so the check does not
    // depend on the state of the window around it.
    QCOMPARE(page->label_successful->isVisibleTo(page), passed);
    QCOMPARE(page->label_falied->isVisibleTo(page), !passed);
    QCOMPARE(page->label_rst1->text(), temperature);
    QCOMPARE(page->label_rst2->text(), reading);
    // Reads the verdict back from the style sheet, so that image and text are checked separately
    // and cannot disagree unnoticed. A sheet without the failure image counts as "Successful".
    const auto markOf = [](const QLabel *cell) {
        return cell->styleSheet().contains(QLatin1String("resultPositve.png")) ? QStringLiteral("Failed")
                                                                               : QStringLiteral("Successful");
    };
    QCOMPARE(markOf(page->label_rst1), temperature);
    QCOMPARE(markOf(page->label_rst2), reading);
    // Goes through all rows, not only the expected ones, so a row that should be hidden is caught
    // too. With two ratios, rows 0 and 1 must show and the rest must not.
    for (int i = 0; i < qc_testResultWgt::kRatioRows; ++i) {
        const bool shown = i < ratios.size();
        QCOMPARE(page->label_T[i]->isVisibleTo(page), shown);
        QCOMPARE(page->label_TRatio[i]->isVisibleTo(page), shown);
        if (shown)
            QCOMPARE(page->label_TRatio[i]->text(), ratios.at(i));
    }
    QCOMPARE(page->label_cardName->text(), lines);
    // The text is filled in even though the label stays hidden on this page.
    QVERIFY(!page->label_cardName->isVisibleTo(page));
    QCOMPARE(page->label_testTime->text(), QStringLiteral("03.11.25 14:07"));
    QCOMPARE(page->label_uploadState->text(), upload);
}

void VerificationScreensTest::entryAfterRunAndFromList_data()
{
    // 0 is the entry straight after a run, 1 the entry from the records list.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("lowSignal");
    QTest::addColumn<int>("microSwitch"); // data_microSwitch2
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("run, signal fine") << 0 << false << 1 << QStringList();
    QTest::newRow("run, weak signal, switch on") << 0 << true << 1 << QStringList{kLensOnly};
    QTest::newRow("run, weak signal, switch off") << 0 << true << 0 << QStringList{kLensOrCassette};
    // Differs from the second row only in the type, so the missing message can only come from
    // entering through the list.
    QTest::newRow("list, weak signal") << 1 << true << 1 << QStringList();
}

void VerificationScreensTest::entryAfterRunAndFromList()
{
    QFETCH(int, type);
    QFETCH(bool, lowSignal);
    QFETCH(int, microSwitch);
    QFETCH(QStringList, messages);

    Spec spec;
    spec.result = 1;
    spec.ratioResult = 1;
    const int id = storeRecord(spec);
    CDataEngine &engine = g_DataEngine;
    // The signal and switch values are set before the page is entered, because the message is
    // raised on entry.
    engine.data_lowSignal = lowSignal ? 1 : 0;
    engine.data_microSwitch2 = uint8_t(microSwitch);
    // The start-up mirror of the setting stays 0 whatever the user chose.
    engine.data_microSwitch = 0;
    showRecord(id, type);
    qc_testResultWgt *page = result();
    // One message at most, through the window's (queued) message path.
    QTRY_VERIFY_WITH_TIMEOUT(m_flow->boxes.size() >= messages.size(), kWaitMs);
    // With no message expected, the wait above is over at once. Handling the queued events first
    // makes an unwanted message show up in the exact compare that follows.
    QCoreApplication::processEvents();
    QCOMPARE(m_flow->boxes, messages);

    // Only the entry after a run offers the continue button. The back button changes its image and
    // its target with the same type.
    QCOMPARE(page->pushButton_continue->isVisibleTo(page), type == 0);
    QVERIFY(page->pushButton_back->styleSheet().contains(type == 0 ? "home.png" : "back.png"));
    FlowFixture::tap(page->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(type == 0 ? PEMZO_INTERFACE_HOME : PEMZO_QC_INTERFACE_HISTORY));
    if (type == 0) {
        // Back has left the page, so it has to be entered again before the second button can be
        // tried.
        m_flow->showPage(PEMZO_QC_INTERFACE_TEST_RESULT, 0);
        FlowFixture::tap(page->pushButton_continue);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    }
}

void VerificationScreensTest::uploadTurnsOnlyTheShownRecordSynced()
{
    // Two records are needed: a report about this one must not touch the page that shows the
    // other.
    const int other = storeRecord(Spec());
    const int shown = storeRecord(Spec());
    showRecord(shown, 1);
    qc_testResultWgt *page = result();
    QCOMPARE(page->label_uploadState->text(), QStringLiteral("Out of sync"));
    ServerCommunication *hub = g_pServerCommunication;
    QVERIFY(hub);
    CDataEngine &engine = g_DataEngine;

    // Another record's upload, through the hub's signal as the cloud worker sends it.
    QVERIFY(SqlOperation::updateRecordUploaded_qc(other, 201));
    // The signal carries no id. The page compares this global with its own record and then looks
    // at the stored upload state, so both have to fit before the label changes.
    engine.data_lastUploadedID_qc = other;
    emit hub->updateGPRSUploadState_qc();
    QCOMPARE(page->label_uploadState->text(), QStringLiteral("Out of sync"));
    // The shown record's attempt that the cloud refused is still out of sync.
    engine.data_lastUploadedID_qc = shown;
    emit hub->updateGPRSUploadState_qc();
    QCOMPARE(page->label_uploadState->text(), QStringLiteral("Out of sync"));
    // The id already matched in the step before; only the stored state is new here, and that alone
    // turns the label.
    QVERIFY(SqlOperation::updateRecordUploaded_qc(shown, 201));
    emit hub->updateGPRSUploadState_qc();
    QCOMPARE(page->label_uploadState->text(), QStringLiteral("Synced"));
    QCOMPARE(page->record().Uploaded, 201);
    // Never back to out of sync from here.
    QVERIFY(SqlOperation::updateRecordUploaded_qc(shown, 0));
    emit hub->updateGPRSUploadState_qc();
    QCOMPARE(page->label_uploadState->text(), QStringLiteral("Synced"));
    // The list's count follows the same report.
    m_flow->showPage(PEMZO_QC_INTERFACE_HISTORY);
    // The list counts from the database, where the shown record is back at 0, so it gives one of
    // two although the result page still said "Synced".
    QCOMPARE(records()->label_synced->text(), QStringLiteral("1/2"));
    QVERIFY(SqlOperation::updateRecordUploaded_qc(shown, 201));
    emit hub->updateGPRSUploadState_qc();
    QCOMPARE(records()->label_synced->text(), QStringLiteral("2/2"));
}

void VerificationScreensTest::detailPanel_data()
{
    QTest::addColumn<int>("qcType");
    QTest::addColumn<int>("low"); // the lowest reading
    // The lower end of the y axis is the lowest reading, but at most 10000000: 1000 and -300 are
    // taken as they are, while 20000000 is cut to the cap.
    QTest::addColumn<double>("axisFloor");
    // C stands first and the T lines follow in falling order, so T1 is always the rightmost
    // column.
    QTest::addColumn<QStringList>("heads"); // the columns shown, left to right
    QTest::newRow("type 3, low readings") << 3 << 1000 << 1000.0 << QStringList{"C", "T4", "T3", "T2", "T1"};
    QTest::newRow("type 0, readings above the cap") << 0 << 20000000 << 10000000.0 << QStringList{"C", "T1"};
    QTest::newRow("type 1, negative readings") << 1 << -300 << -300.0 << QStringList{"C", "T2", "T1"};
    QTest::newRow("type 2") << 2 << 5 << 5.0 << QStringList{"C", "T3", "T2", "T1"};
}

void VerificationScreensTest::detailPanel()
{
    QFETCH(int, qcType);
    QFETCH(int, low);
    QFETCH(double, axisFloor);
    QFETCH(QStringList, heads);

    Spec spec;
    spec.qcType = qcType;
    const int id = storeRecord(spec, rampCurve(low));
    showRecord(id, 0);
    qc_testResultWgt *page = result();
    // The main window's own widget, which is hidden while the panel is open and has to come back
    // when the panel closes.
    QWidget *logo = m_flow->window()->form()->widget;
    QVERIFY(!page->widget->isVisible());

    // A press shorter than 8 ticks opens nothing.
    QTest::mousePress(page->label_curve, Qt::LeftButton);
    // One tick fewer than a long press needs. The further tick after the release would make up the
    // number, so it also shows that releasing ends the press.
    for (int tick = 0; tick < KtLabel::kLongPressTicks - 1; ++tick)
        page->label_curve->onTimer();
    QTest::mouseRelease(page->label_curve, Qt::LeftButton);
    page->label_curve->onTimer();
    QVERIFY(!page->widget->isVisible());
    QVERIFY(logo->isVisible());

    longPress();
    QVERIFY(page->widget->isVisible());
    QVERIFY(!logo->isVisible());
    QCustomPlot *plot = page->plot();
    // Graph 0 holds the whole curve, graph 1 only the marks of the lines.
    QCOMPARE(plot->graph(0)->data()->size(), kCurvePoints);
    QCOMPARE(plot->graph(0)->data()->at(7)->value, double(low + 7));
    // C, T1, T2, T3 in range; T4 at 400 has no reading.
    QCOMPARE(plot->graph(1)->data()->size(), 4);
    // The mark sits at the real position 61 and not at the nominal 60, and its height is the
    // curve's reading there, 1061 for a curve starting at 1000, not the stored C value of 20000.
    QCOMPARE(plot->graph(1)->data()->at(0)->key, 61.0);
    QCOMPARE(plot->graph(1)->data()->at(0)->value, double(low + 61));
    QCOMPARE(plot->yAxis->range().lower, axisFloor);
    // The last reading of the ramp is the highest, and the axis ends 1000 above it.
    QCOMPARE(plot->yAxis->range().upper, double(low + kCurvePoints - 1 + 1000));
    QCOMPARE(plot->xAxis->range().upper, double(kCurvePoints));

    // The columns shown, left to right, and their cells.
    QList<QPair<int, QString>> shown;
    // The order on the screen need not be that of the column indexes, so the heads are collected
    // with their x position inside the panel and sorted by it. Each cell in the first row must be
    // visible exactly when its head is.
    for (int column = 0; column < qc_testResultWgt::kLineColumns; ++column) {
        QLabel *head = page->columnHead(column);
        if (head->isVisibleTo(page->widget))
            shown << qMakePair(head->mapTo(page->widget, QPoint()).x(), head->text());
        QCOMPARE(page->tableLabel(0, column)->isVisibleTo(page->widget), head->isVisibleTo(page->widget));
    }
    std::sort(shown.begin(), shown.end());
    QStringList order;
    for (const auto &head : shown)
        order << head.second;
    QCOMPARE(order, heads);
    // The rows hold nominal position, real position, value and ratio; column 0 is C, 1 is T1 and 2
    // is T2.
    QCOMPARE(page->tableLabel(0, 1)->text(), QStringLiteral("100"));
    QCOMPARE(page->tableLabel(1, 1)->text(), QStringLiteral("101"));
    QCOMPARE(page->tableLabel(2, 0)->text(), QStringLiteral("20000"));
    // C is what the T lines are measured against, so it has no ratio of its own.
    QCOMPARE(page->tableLabel(3, 0)->text(), QString());
    // Holds for type 0 as well, where the T2 column is hidden: the cells are filled whether or not
    // they are shown.
    QCOMPARE(page->tableLabel(3, 2)->text(), QStringLiteral("0.97"));

    FlowFixture::tap(page->pushButton_cancel);
    QVERIFY(!page->widget->isVisible());
    QVERIFY(logo->isVisible());
    // The next entry closes a panel left open.
    longPress();
    // The long press before this has opened the panel and nothing closes it, so only the new entry
    // can do so.
    m_flow->showPage(PEMZO_QC_INTERFACE_TEST_RESULT, 1);
    QVERIFY(!page->widget->isVisible());
    QVERIFY(logo->isVisible());
}

void VerificationScreensTest::commentWithApostrophe()
{
    Spec spec;
    spec.comment = QStringLiteral("other note");
    // A second record with its own comment shows later that saving touches only the row with the
    // given id.
    const int other = storeRecord(spec);
    const int id = storeRecord(Spec());
    // Switches the comment button on. The page reads it on entry, so it is set before
    // showRecord(), and the end of the test enters the page again after clearing it.
    g_DataEngine.data_commenting = 1;
    showRecord(id, 1);
    qc_testResultWgt *page = result();
    QVERIFY(page->pushButton_addComment->isVisibleTo(page));

    // Holds quotes, a semicolon and two dashes, which have a meaning of their own in SQL. Reading
    // it back unchanged shows that the text went in as a plain value.
    const QString comment = QStringLiteral("it's O'Brien's strip; -- 'x'");
    for (const QString &typed : {comment, QStringLiteral("second")}) {
        m_flow->keyboardAnswers << typed;
        QString offered;
        // Has to exist before the tap below, which does not return until the dialog is closed. The
        // offered text is read before any button is touched, so it is what the dialog opened with.
        readertest::ModalWatcher<writeCommentWgt> watch([&offered](writeCommentWgt &dialog) {
            offered = dialog.textEdit->toPlainText();
            FlowFixture::tap(dialog.pushButton);
            FlowFixture::tap(dialog.pushButton_continue);
        });
        FlowFixture::tap(page->pushButton_addComment);
        QVERIFY(watch.seen());
        QVERIFY(watch.closedItself()); // by its continue button
        // The stored row and the page's own copy are both checked, since saving has to update the
        // two of them.
        QCOMPARE(storedComment(id), typed);
        QCOMPARE(page->record().Comment, typed);
        // The second opening starts from the comment saved first.
        if (typed != comment)
            QCOMPARE(offered, comment);
    }
    QCOMPARE(storedComment(other), QStringLiteral("other note"));
    // Read back exactly on the next entry.
    QVERIFY(SqlOperation::updateQCRecordComment_pemzo(id, comment));
    // The comment was changed in the database behind the page, which still holds "second". The
    // compare passes only if the entry reads the record again.
    m_flow->showPage(PEMZO_QC_INTERFACE_TEST_RESULT, 1);
    QCOMPARE(page->record().Comment, comment);

    g_DataEngine.data_commenting = 0;
    m_flow->showPage(PEMZO_QC_INTERFACE_TEST_RESULT, 1);
    QVERIFY(!page->pushButton_addComment->isVisibleTo(page));
}

void VerificationScreensTest::printHandsTheRecordToThePrinter()
{
    Spec spec;
    spec.result = 1;
    spec.tempResult = 1;
    spec.qcType = 1;
    const int id = storeRecord(spec);
    showRecord(id, 1);
    QVERIFY(g_pPrintThread && g_pPrintThread->isPortOpen());
    // Throws away what is already on the line, so that the next read holds this printout alone.
    m_printer->takeUntilQuiet(20, 100);
    FlowFixture::tap(result()->pushButton_mark);
    const QByteArray out = m_printer->takeUntilQuiet(100, 3000);
    // Type 1 is a 3-line cassette, so T1 and T2 are printed and T3 must be missing.
    QVERIFY2(out.contains("T1: 1.00") && out.contains("T2: 0.97"), out.constData());
    QVERIFY(!out.contains("T3: "));
    QVERIFY(out.contains("Temperature: Failed"));
    // This line follows the reading result, which is 0 here, and not the overall result, which is
    // 1 because the temperature failed.
    QVERIFY(out.contains("Verification: Successful"));
    QVERIFY(out.contains("Test Type: 3 lines"));

    // With the port closed nothing is printed, and the page says so as the automatic printout would.
    QSignalSpy errors(result(), &qc_testResultWgt::errorMsg);
    g_pPrintThread->closePort();
    m_flow->boxes.clear();
    FlowFixture::tap(result()->pushButton_mark);
    // Reopened before any check, because a failed check leaves the test at once and the port would
    // stay closed for the tests that follow. Whether it worked is checked only after the line has
    // been emptied.
    const bool reopened = g_pPrintThread->init_PrintSerial();
    m_printer->takeUntilQuiet(20, 100);
    QVERIFY(reopened);
    QCOMPARE(errors.size(), 1);
    // The second argument of the signal carries the text; the same text then reaches the user as a
    // message box.
    QCOMPARE(errors.at(0).at(1).toString(), printStatusText(PrintStatus::PortNotOpen));
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{printStatusText(PrintStatus::PortNotOpen)}, kWaitMs);
}

void VerificationScreensTest::recordsListPages_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("labels"); // entry, Page Down, Page Down again
    QTest::addColumn<QList<int>>("rows");
    // An empty list still counts as one page.
    QTest::newRow("none") << 0 << QStringList{"1/1", "1/1", "1/1"} << QList<int>{0, 0, 0};
    QTest::newRow("six") << 6 << QStringList{"1/1", "1/1", "1/1"} << QList<int>{6, 6, 6};
    // One more than a page holds: the seventh record opens a second page, and a further Page Down
    // stays there.
    QTest::newRow("seven") << 7 << QStringList{"1/2", "2/2", "2/2"} << QList<int>{6, 1, 1};
}

void VerificationScreensTest::recordsListPages()
{
    QFETCH(int, stored);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, rows);
    for (int n = 1; n <= stored; ++n) {
        Spec spec;
        // The count doubles as the record's running number, which lets the test recognise the
        // order of the rows.
        spec.testCount = n;
        QVERIFY(storeRecord(spec) > 0);
    }
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_QC_INTERFACE_SCHEDULE);
    FlowFixture::tap(schedule()->pushButton_history);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_HISTORY));
    qc_historyWgt *page = records();
    QVERIFY(page->refreshFlag());
    QVERIFY(page->tableWidget->isColumnHidden(4));
    QCOMPARE(page->label_synced->text(), QStringLiteral("0/%1").arg(stored));
    // Compares the page on display with the expectations of one step, including the rows that have
    // to be blank. Its compares end only the lambda, not the test around it.
    const auto check = [&](int step) {
        QCOMPARE(page->label_pageNum->text(), labels.at(step));
        QCOMPARE(page->rowCount(), rows.at(step));
        for (int row = 0; row < kRecordRowsPerPage; ++row) {
            const QStringList texts = rowTexts(page->tableWidget, row);
            if (row < rows.at(step)) {
                // Newest first: the test count tells the record.
                const int newest = stored - (page->curPage() - 1) * kRecordRowsPerPage;
                // With seven records, page 1 starts at 7 - 0 = 7 and runs down to 2, and page 2
                // starts at 7 - 6 = 1.
                QCOMPARE(texts.at(1), QString::number(newest - row));
                QCOMPARE(texts.at(5), QString::fromUtf8("〉"));
            } else {
                // Splitting five commas keeps the empty parts and so gives six empty strings, one
                // for each column including the hidden one.
                QCOMPARE(texts, QStringLiteral(",,,,,").split(QLatin1Char(','))); // six blank cells
            }
        }
    };
    check(0);
    // Page Up on the first page must not even load the rows again, which the unchanged counter
    // shows.
    const int refreshes = page->refreshCount();
    FlowFixture::tap(page->pushButton_pageUp);
    QCOMPARE(page->refreshCount(), refreshes);
    FlowFixture::tap(page->pushButton_pageDown);
    check(1);
    FlowFixture::tap(page->pushButton_pageDown);
    check(2);
    // Re-entry starts on page 1.
    FlowFixture::tap(page->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_SCHEDULE));
    FlowFixture::tap(schedule()->pushButton_history);
    check(0);
}

void VerificationScreensTest::recordsListRowsAndTaps()
{
    // The overall result is derived: 1 as soon as one of the partial results is not 0, so the
    // record with 2 and -1 counts as failed too.
    const auto store = [](int temperature, int reading, int uploaded, const char *time) {
        Spec spec;
        spec.tempResult = temperature;
        spec.ratioResult = reading;
        spec.result = temperature || reading ? 1 : 0;
        spec.uploaded = uploaded;
        spec.time = QString::fromLatin1(time);
        return storeRecord(spec);
    };
    // The oldest record, which therefore ends up in the last filled row, row 3.
    const int first = store(1, 0, 201, "2025-11-01 08:05:00");
    store(0, 1, 0, "2025-11-02 09:15:00");
    store(0, 0, 500, "2025-11-03 10:25:00");
    // Neither 2 nor -1 is a known verdict, so both result cells of this record stay blank.
    store(2, -1, 0, "2025-11-04 11:35:00");
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_QC_INTERFACE_HISTORY);
    qc_historyWgt *page = records();
    QTableWidget *table = page->tableWidget;
    const QString chevron = QString::fromUtf8("〉");
    QCOMPARE(rowTexts(table, 0), (QStringList{"04.11.2025 11:35", "250", "", "", "", chevron}));
    QCOMPARE(rowTexts(table, 1), (QStringList{"03.11.2025 10:25", "250", "Successful", "Successful", "", chevron}));
    QCOMPARE(rowTexts(table, 2), (QStringList{"02.11.2025 09:15", "250", "Successful", "Failed", "", chevron}));
    QCOMPARE(rowTexts(table, 3), (QStringList{"01.11.2025 08:05", "250", "Failed", "Successful", "", chevron}));
    // 201 and 500 both count as synced, which makes two of the four.
    QCOMPARE(page->label_synced->text(), QStringLiteral("2/4"));

    // Records what is written to the buzzer's enable file. It has to be in place before the first
    // tap.
    readertest::FifoRecorder enable(platform::resolvePath(kPwmEnable));
    QVERIFY(enable.isValid());
    // A blank row neither beeps nor opens.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(4, 0)).center());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_HISTORY));
    // Still the value from the start of the test, so the tap on the blank row has chosen no
    // record.
    QCOMPARE(g_DataEngine.g_nCurQCRecordID, 0);
    // The pulse would come after the tap has returned; without the wait, the check below could
    // pass too early.
    QVERIFY(buzzer_wait_idle(kWaitMs));
    QVERIFY(!enable.drain().contains(kBuzzerOn));

    // The click goes to the viewport because visualItemRect() gives coordinates within it. Column
    // 5 is the chevron, so the tap works anywhere along the row.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(3, 5)).center());
    QCOMPARE(g_DataEngine.g_nCurQCRecordID, first);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEST_RESULT));
    QCOMPARE(result()->type(), 1);
    QCOMPARE(result()->record().id, first);
    QVERIFY(buzzer_wait_idle(kWaitMs));
    // The earlier drain has emptied the recorder, so exactly one pulse can be counted for this
    // tap.
    const QByteArray writes = enable.drain();
    QVERIFY2(writes.count(kBuzzerOn) == 1, writes.toHex().constData());
    FlowFixture::tap(result()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_HISTORY));
}

void VerificationScreensTest::exportAllRecords_data()
{
    QTest::addColumn<bool>("csv");
    QTest::newRow("CSV") << true;
    QTest::newRow("Excel") << false;
}

void VerificationScreensTest::exportAllRecords()
{
    QFETCH(bool, csv);
    for (int n = 1; n <= 3; ++n) {
        Spec spec;
        spec.comment = QStringLiteral("note-%1").arg(n);
        QVERIFY(storeRecord(spec) > 0);
    }
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_QC_INTERFACE_HISTORY);
    // Made before the tap, since the request is sent while the tap is still running.
    QSignalSpy requests(records(), &qc_historyWgt::exportRecord_qc);
    answerFormat(csv ? "pushButton_dataManager" : "pushButton_export");
    // Returns once the worker has closed the progress dialog.
    FlowFixture::tap(records()->pushButton_export);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(records()->exportMap(), (intMap{{3, 0}}));
    QCOMPARE(requests.at(0).at(1).toString(), QString());
    QCOMPARE(requests.at(0).at(2).toList(), QVariantList());
    // The fifth argument tells the worker the format: 1 for CSV, 0 for Excel.
    QCOMPARE(requests.at(0).at(4).toInt(), csv ? 1 : 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{"Data export complete!"}, kWaitMs);
    const QStringList files = QDir(stickPath()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // The pattern is anchored at both ends: fixed prefix, 14 digits, then the extension of the
    // chosen format.
    QVERIFY2(QRegularExpression(QStringLiteral("^QC_Records_\\d{14}\\.%1$").arg(csv ? "csv" : "xls"))
                 .match(files.at(0))
                 .hasMatch(),
             qPrintable(files.at(0)));
    if (csv) {
        QFile text(QDir(stickPath()).filePath(files.at(0)));
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString all = QString::fromUtf8(text.readAll());
        // One line more than the three records.
        QCOMPARE(all.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 4);
        for (int n = 1; n <= 3; ++n)
            QVERIFY(all.contains(QStringLiteral("note-%1").arg(n)));
    }
}

void VerificationScreensTest::exportEndsWithoutDataStickOrChoice()
{
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_QC_INTERFACE_HISTORY);
    QSignalSpy requests(records(), &qc_historyWgt::exportRecord_qc);
    // The chooser opens even when there is nothing to export. cleanup() would fail on this answer
    // if it were left over.
    answerFormat("pushButton_dataManager");
    FlowFixture::tap(records()->pushButton_export);
    QCOMPARE(m_flow->boxes, QStringList{"no data!"});

    QVERIFY(storeRecord(Spec()) > 0);
    // Cancel in the chooser: nothing, not even a message.
    answerFormat("pushButton_cancel");
    FlowFixture::tap(records()->pushButton_export);
    // Still only the message from the first attempt.
    QCOMPARE(m_flow->boxes.size(), 1);
    // No stick: the stick search's own message.
    QVERIFY(QDir(stickPath()).removeRecursively());
    answerFormat("pushButton_export");
    FlowFixture::tap(records()->pushButton_export);
    QCOMPARE(m_flow->boxes, (QStringList{"no data!", "U disk not found!"}));
    // None of the three attempts got as far as asking the worker for a file.
    QCOMPARE(requests.count(), 0);
}

void VerificationScreensTest::exportCancelStopsTheVerificationExport()
{
    // 500 records (the family's cap), written as the store writes them but at once.
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 500) "
                       "insert into QCRecord2(id, TestTime, TestCount, Uploaded) "
                       "select i, '2025-11-03 10:00:00', i, 0 from n")));
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_QC_INTERFACE_HISTORY);
    ExportThread *worker = g_pExportThread;
    QVERIFY(worker);
    // Counts the worker's result signal, which must not come after a cancel.
    QSignalSpy results(worker, &ExportThread::saveExcel_qc);
    // The worker waits at its second progress report (a page written) until Cancel has been pressed.
    std::atomic<bool> reached{false};
    // Starts without a permit, so the worker blocks on it until the Cancel click has released one.
    QSemaphore pressed;
    // The direct connection runs the lambda in the thread that emits, so it holds up the worker
    // while the dialog goes on handling events.
    const QMetaObject::Connection hold = connect(
        worker, &ExportThread::changeValue, worker,
        [&](int value) {
            // Reports of 0 and 100 are let through, and exchange() makes only the first one in
            // between wait. The wait has a time limit, so a Cancel that is never pressed cannot
            // block the worker for good.
            if (value > 0 && value < 100 && !reached.exchange(true))
                pressed.tryAcquire(1, 120000);
        },
        Qt::DirectConnection);
    bool cancelled = false;
    // The export tap further down blocks in the modal dialog, so Cancel has to be pressed from a
    // timer, which the dialog's own event loop keeps serving.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [&] {
        // Gives null while the format chooser or no dialog is open. Together with the flag this
        // means: progress dialog up and worker waiting.
        auto *dialog = qobject_cast<ExportDialog *>(QApplication::activeModalWidget());
        if (!dialog || !reached)
            return;
        // Stopped before the click, so the slot cannot run a second time while the click is being
        // handled.
        poll->stop();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_cancel")), Qt::LeftButton);
        cancelled = true;
        // Released only after the click, so the worker wakes up with the cancel already requested.
        pressed.release();
    });
    poll->start(10);
    answerFormat("pushButton_dataManager");
    // Returns once the worker has closed the progress dialog.
    FlowFixture::tap(records()->pushButton_export);
    poll->stop();
    delete poll;
    // A spare permit for a worker that might still be waiting if Cancel was never pressed.
    pressed.release();
    // The lambda refers to local variables of this test, so it is disconnected before the first
    // check that could leave the function.
    disconnect(hold);
    QVERIFY(cancelled);
    // Stopped: no result and no message; the file holds the rows written before the stop.
    QCoreApplication::processEvents();
    QCOMPARE(results.count(), 0);
    QCOMPARE(m_flow->boxes, QStringList());
    const QStringList files = QDir(stickPath()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile text(QDir(stickPath()).filePath(files.at(0)));
    QVERIFY(text.open(QIODevice::ReadOnly));
    const int lines = QString::fromUtf8(text.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
    // A complete file would have 501 lines, 500 records and one more. More than one line shows
    // that the export had begun, fewer than 501 that it was cut short.
    QVERIFY2(lines > 1 && lines < 501, qPrintable(QString::number(lines)));
}

void VerificationScreensTest::scheduleSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("saved"); // the setting afterwards (250 unchanged)
    const QString error = QStringLiteral("There is an error in the input, please check!");
    const QString zero = QStringLiteral("The number of tests cannot be less than or equal to zero!");
    const QString done = QStringLiteral("Successfully saved!");
    // Anything but digits gives the input error. That check comes first, so "-5" gets this message
    // and not the one about zero, and the leading space is refused as well.
    QTest::newRow("letters") << "abc" << error << 250;
    QTest::newRow("sign") << "-5" << error << 250;
    QTest::newRow("decimal point") << "1.5" << error << 250;
    QTest::newRow("space") << " 12" << error << 250;
    QTest::newRow("empty") << "" << zero << 250;
    QTest::newRow("0") << "0" << zero << 250;
    QTest::newRow("000") << "000" << zero << 250;
    // Made of digits only, so it passes the first check, but it is above the largest int,
    // 2147483647, and is treated like zero.
    QTest::newRow("too large for an int") << "99999999999" << zero << 250;
    QTest::newRow("1") << "1" << done << 1;
    QTest::newRow("largest int") << "2147483647" << done << 2147483647;
    // Leading zeros are accepted and the number is read as decimal.
    QTest::newRow("007") << "007" << done << 7;
}

void VerificationScreensTest::scheduleSave()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, saved);
    // Differs from the schedule's 250 and from the saved values, so a save that also touched the
    // running count would show.
    g_DataEngine.data_testCount = 12;
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_QC_INTERFACE_SCHEDULE);
    scheduleSettingsWgt *page = schedule();
    QCOMPARE(page->lineEdit_number->text(), QStringLiteral("250"));
    // The tap on the field opens the keyboard, which takes its answer from this list, so the text
    // is queued first.
    m_flow->keyboardAnswers << typed;
    FlowFixture::tap(page->lineEdit_number);
    QCOMPARE(m_flow->keyboardRequests.size(), 1);
    QCOMPARE(page->lineEdit_number->text(), typed);
    FlowFixture::tap(page->pushButton_save);
    QCOMPARE(m_flow->boxes, QStringList{message});
    QCOMPARE(g_DataEngine.data_testCountSet, saved);
    // The setting is checked in memory and in the stored settings. The default of 250 covers
    // refused inputs, after which the key may not exist.
    QCOMPARE(QSettings().value(QLatin1String(settingskeys::kInitTestCountSet), 250).toInt(), saved);
    // The count since the last verification stays, and nothing is announced.
    QCOMPARE(g_DataEngine.data_testCount, 12);
    QVERIFY(m_flow->dialogs.isEmpty());
    // The field keeps what was typed until the page is left.
    QCOMPARE(page->lineEdit_number->text(), typed);
    // Leaving the page and coming back fills the field from the setting again: "007" turns into
    // "7" and refused text into "250".
    m_flow->showPage(PEMZO_INTERFACE_SETTINGS);
    m_flow->showPage(PEMZO_QC_INTERFACE_SCHEDULE);
    QCOMPARE(page->lineEdit_number->text(), QString::number(saved));
}

void VerificationScreensTest::scheduleButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("tempCtrl");
    QTest::addColumn<int>("page");
    QTest::newRow("start, temperature control on")
        << "pushButton_startVerification" << true << int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER);
    QTest::newRow("start, temperature control off")
        << "pushButton_startVerification" << false << int(PEMZO_QC_INTERFACE_READY_TEST);
    QTest::newRow("history") << "pushButton_history" << false << int(PEMZO_QC_INTERFACE_HISTORY);
    QTest::newRow("back") << "pushButton_back" << true << int(PEMZO_INTERFACE_SETTINGS);
}

void VerificationScreensTest::scheduleButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, tempCtrl);
    QFETCH(int, page);
    CDataEngine &engine = g_DataEngine;
    engine.data_tempCtrl = tempCtrl ? 1 : 0;
    // Values that differ from what the start button sets, so it can be seen whether a button
    // resets them or leaves them alone.
    engine.g_fQCTargetTemp = 37.0f;
    engine.g_fQCMeasuredTemp = 36.5f;
    engine.g_nQCTestType = 1;
    m_flow->buildWindow();
    m_flow->window()->qcCheckTimer()->stop();
    m_flow->board().setSilent(true);
    m_flow->showPage(PEMZO_QC_INTERFACE_SCHEDULE);
    // The button is found by the object name given in the data row.
    FlowFixture::tap(schedule()->findChild<QWidget *>(button));
    QCOMPARE(m_flow->currentPage(), page);
    if (page == PEMZO_QC_INTERFACE_READY_TEST) {
        // The thermometer pages skipped: no temperatures, the standard cassette of 5 lines.
        QCOMPARE(engine.g_fQCTargetTemp, 0.0f);
        QCOMPARE(engine.g_fQCMeasuredTemp, 0.0f);
        QCOMPARE(engine.g_nQCTestType, 3);
    } else if (page == PEMZO_QC_INTERFACE_INSERT_THERMOMETER) {
        // Entered from here, the thermometer page's Back returns here.
        QCOMPARE(m_flow->screen<PemzoPage>(page)->type(), 0);
        FlowFixture::tap(m_flow->screen<PemzoPage>(page)->findChild<QWidget *>(QStringLiteral("pushButton_back")));
        QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_SCHEDULE));
    } else {
        // History and Back must leave the temperatures and the cassette type as they were.
        QCOMPARE(engine.g_fQCTargetTemp, 37.0f);
        QCOMPARE(engine.g_fQCMeasuredTemp, 36.5f);
        QCOMPARE(engine.g_nQCTestType, 1);
    }
}

void VerificationScreensTest::runFromScheduleToList()
{
    CDataEngine &engine = g_DataEngine;
    // Without temperature control the start button leads straight to the ready page, past the
    // thermometer pages.
    engine.data_tempCtrl = 0;
    m_flow->buildWindow();
    m_flow->window()->qcCheckTimer()->stop();
    QVERIFY(m_flow->completeHandshake());
    // This count is stored with the verification and appears again in the list at the end.
    engine.data_testCount = 250;
    BoardSim &board = m_flow->board();
    BoardSimConfig config = board.config();
    config.curve.baseline = 600000; // a clean optic's signal
    board.setConfig(config);
    // Queued before the run is started, so that the scan finds these lines.
    board.queueLineValues({20000, 19000, 21000, 20000, 18000, 0});

    m_flow->showPage(PEMZO_QC_INTERFACE_SCHEDULE);
    FlowFixture::tap(schedule()->pushButton_startVerification);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_READY_TEST));
    FlowFixture::tap(m_flow->screen<qc_readyTestWgt>(PEMZO_QC_INTERFACE_READY_TEST)->pushButton_continue);
    // Nothing is tapped from here on: the run itself has to bring up the result page.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_QC_INTERFACE_TEST_RESULT), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!engine.data_bQCTest, kWaitMs);
    int id = 0;
    // The highest id belongs to the record the run has just stored, and the page has to show that
    // one.
    QVERIFY(SqlOperation::selectQCRecordMaxID_pemzo(id));
    QVERIFY(id > 0);
    qc_testResultWgt *page = result();
    QCOMPARE(page->type(), 0);
    QCOMPARE(page->record().id, id);
    // The thermometer pages were skipped, so the record carries no temperatures.
    QCOMPARE(page->record().TargetTemp, 0.0f);
    QCOMPARE(page->record().MeasureTemp, 0.0f);
    QCOMPARE(page->record().QCType, 3);
    QCOMPARE(page->label->text(), QStringLiteral("Verification successful"));
    QCOMPARE(page->label_rst1->text().trimmed(), QStringLiteral("Successful"));
    QCOMPARE(page->label_rst2->text().trimmed(), QStringLiteral("Successful"));
    QCOMPARE(page->label_uploadState->text(), QStringLiteral("Out of sync"));
    QVERIFY(m_flow->boxes.isEmpty());

    FlowFixture::tap(page->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    m_flow->showPage(PEMZO_QC_INTERFACE_SCHEDULE);
    FlowFixture::tap(schedule()->pushButton_history);
    QCOMPARE(records()->rowCount(), 1);
    const QStringList row = rowTexts(records()->tableWidget, 0);
    QCOMPARE(row.at(1), QStringLiteral("250"));
    QCOMPARE(row.at(2), QStringLiteral("Successful"));
    QCOMPARE(row.at(3), QStringLiteral("Successful"));
    QCOMPARE(records()->label_synced->text(), QStringLiteral("0/1"));
}

void VerificationScreensTest::screensAsTheUserSeesThem()
{
    // Each key has to match the text in the program letter for letter; otherwise that text stays
    // English and its Chinese version is not measured.
    readertest::EnglishTexts chinese({
        {QStringLiteral("Add comment"), QString::fromUtf8("添加备注")},
        {QStringLiteral("Verification successful"), QString::fromUtf8("验证成功")},
        {QStringLiteral("Verification failed"), QString::fromUtf8("验证失败")},
        {QStringLiteral("A failed verification indicates that either incubator or scanner are not working as per "
                        "specifications. Please contact your supervisor."),
         QString::fromUtf8("验证失败表示孵育器或扫描器未按规格工作。请联系您的主管。")},
        {QStringLiteral("A successful verification confirms that both incubator and scanner are working as per "
                        "specifications."),
         QString::fromUtf8("验证成功确认孵育器和扫描器均按规格工作。")},
        {QStringLiteral("Date and time:"), QString::fromUtf8("日期和时间:")},
        {QStringLiteral("Upload status:"), QString::fromUtf8("上传状态:")},
        {QStringLiteral("Temperature:"), QString::fromUtf8("温度:")},
        {QStringLiteral("Reading:"), QString::fromUtf8("读数:")},
        {QStringLiteral("Successful"), QString::fromUtf8("成功")},
        {QStringLiteral("Failed"), QString::fromUtf8("失败")},
        {QStringLiteral("Synced"), QString::fromUtf8("已同步")},
        {QStringLiteral("Out of sync"), QString::fromUtf8("未同步")},
        {QStringLiteral("Print result"), QString::fromUtf8("打印结果")},
        {QStringLiteral("OK"), QString::fromUtf8("确定")},
        {QStringLiteral("Back"), QString::fromUtf8("返回")},
        {QStringLiteral("Synced:"), QString::fromUtf8("已同步:")},
        {QStringLiteral("Export"), QString::fromUtf8("导出")},
        {QStringLiteral("Verification history"), QString::fromUtf8("验证历史")},
        {QStringLiteral("Date/Time"), QString::fromUtf8("日期/时间")},
        {QStringLiteral("Test interval"), QString::fromUtf8("测试间隔")},
        {QStringLiteral("Temperature"), QString::fromUtf8("温度")},
        {QStringLiteral("Reading"), QString::fromUtf8("读数")},
        {QStringLiteral("Page Up"), QString::fromUtf8("上一页")},
        {QStringLiteral("Page Down"), QString::fromUtf8("下一页")},
        {QStringLiteral("Schedule verification test"), QString::fromUtf8("安排验证测试")},
        {QStringLiteral("A verification test is recommended at least once a month. Make sure you have a thermometer "
                        "and standard cassette at hand before running test."),
         QString::fromUtf8("建议每月至少进行一次验证测试。测试前请准备好温度计和标准卡。")},
        {QStringLiteral("Enter the number of tests you want to perform between each verification"),
         QString::fromUtf8("输入两次验证之间要进行的测试次数")},
        {QStringLiteral("Number of tests"), QString::fromUtf8("测试次数")},
        {QStringLiteral("Save"), QString::fromUtf8("保存")},
        {QStringLiteral("Start verification now"), QString::fromUtf8("立即开始验证")},
    });
    // Stored first, so among the eight records it is one of the two on page 2 of the list.
    Spec failed;
    failed.result = 1;
    failed.ratioResult = 1;
    failed.uploaded = 201;
    const int failedId = storeRecord(failed);
    for (int n = 0; n < 6; ++n) {
        Spec spec;
        // Passes and failures take turns, so both words appear in the temperature column.
        spec.tempResult = n % 2;
        spec.result = spec.tempResult;
        // Seven digits make the count column wide enough to put the width check below to the test.
        spec.testCount = 1000000 + n;
        QVERIFY(storeRecord(spec) > 0);
    }
    const int passedId = storeRecord(Spec());
    g_DataEngine.data_commenting = 1;
    for (const bool inChinese : {true, false}) {
        // Active before the window is built and removed at the end of the round, so the second
        // round starts from the English texts.
        readertest::ScopedTranslator translator(chinese, inChinese);
        g_Language = inChinese ? 0 : 1;
        const QString suffix = inChinese ? QStringLiteral("zh") : QStringLiteral("en");
        m_flow->buildWindow();
        m_flow->window()->qcCheckTimer()->stop();
        for (const int id : {passedId, failedId}) {
            g_DataEngine.g_nCurQCRecordID = id;
            // The passed record is entered as after a run and the failed one as from the list, so
            // the pictures cover both sets of buttons.
            m_flow->showPage(PEMZO_QC_INTERFACE_TEST_RESULT, id == passedId ? 0 : 1);
            // An empty string means that no text on the page is cut off.
            QCOMPARE(readertest::cutTexts(*result()), QString());
            // The explanation shown fits its three lines.
            for (QLabel *text : {result()->label_successful, result()->label_falied}) {
                // Only the explanation that fits the record is visible; the hidden one is not
                // measured.
                if (text->isVisibleTo(result()))
                    QVERIFY2(text->heightForWidth(text->width()) <= text->height(), qPrintable(text->text()));
            }
            saveScreenGrab(*m_flow->window(),
                           QStringLiteral("72-result-%1-%2").arg(id == passedId ? "passed" : "failed", suffix));
        }
        // The failed record was shown last, so the panel opens over that one.
        longPress();
        QCOMPARE(readertest::cutTexts(*result()), QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("72-result-panel-%1").arg(suffix));
        FlowFixture::tap(result()->pushButton_cancel);

        m_flow->showPage(PEMZO_QC_INTERFACE_HISTORY);
        QCOMPARE(readertest::cutTexts(*records()), QString());
        const QTableWidget *table = records()->tableWidget;
        for (int row = 0; row < kRecordRowsPerPage; ++row) {
            // Stops before the last column, which holds only the chevron.
            for (int column = 0; column + 1 < table->columnCount(); ++column) {
                if (table->isColumnHidden(column))
                    continue;
                // Strictly narrower than the column, so a text that just fills it fails too.
                QVERIFY2(table->fontMetrics().horizontalAdvance(table->item(row, column)->text()) <
                             table->columnWidth(column),
                         qPrintable(table->item(row, column)->text()));
            }
        }
        saveScreenGrab(*m_flow->window(), QStringLiteral("72-records-%1").arg(suffix));
        FlowFixture::tap(records()->pushButton_pageDown);
        saveScreenGrab(*m_flow->window(), QStringLiteral("72-records-page2-%1").arg(suffix));

        m_flow->showPage(PEMZO_QC_INTERFACE_SCHEDULE);
        QCOMPARE(readertest::cutTexts(*schedule()), QString());
        saveScreenGrab(*m_flow->window(), QStringLiteral("72-schedule-%1").arg(suffix));
        // Emptied without saving, so the picture shows the field as it looks before anything is
        // typed.
        schedule()->lineEdit_number->clear();
        saveScreenGrab(*m_flow->window(), QStringLiteral("72-schedule-empty-%1").arg(suffix));
    }
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it; without it the test slots would be missing when linking.
READER_TEST_MAIN(VerificationScreensTest)
#include "tst_verificationscreens.moc"
