/*
 * Checks the curve dialog from outside: stored tests or global result buffers go in, and labels,
 * table cells, plot graphs, upload buffers and posted messages are read back. Button slots are
 * invoked by name, so no mouse or visible window is needed, and message boxes end up as texts in
 * the fixture's list. The fixture is built once for the run, and its begin and end calls bracket
 * each test. Much of the state is process-wide (current results, curve, engine buffers, upload
 * slot, language), so a test sets what it needs before it builds the dialog or presses a button.
 */
#include "flowfixture.h"

#include "../../exportimport/exportfixtures.h"
#include "basesettings/sampleeditwidget.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "core/uploadslot.h"
#include "curvescreens/curvedlg.h"
#include "curvescreens/curvelook.h"
#include "database/sqloperation.h"
#include "hostlink/comobject.h"
#include "logcapture.h"
#include "network/servercommunication.h"
#include "network/wifithread.h"
#include "platform/networkprobe.h"
#include "screengrab.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <QtTest>

#include <qcustomplot.h>

#include <memory>

using readertest::FlowFixture;

namespace {

// Upper limit in milliseconds for the polled checks and the thread join; a wait ends as soon as
// its condition holds.
constexpr int kWaitMs = 30000;

// Returns the stored record's id, which the tests expect to be above 0. The seed selects the
// curve, so a point can later be compared with curvePoint(seed, index) to tell whose curve is
// shown.
int64_t storeTest(const QString &sampleId, int lines, int32_t seed, uint8_t cardType = 0)
{
    exportfixtures::TestSpec spec;
    spec.sampleId = sampleId;
    spec.lines = lines;
    spec.cardType = cardType;
    return exportfixtures::store(spec, seed);
}

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

// Visible grid columns, in the form's order C, T5..T1.
QStringList visibleHeads(const CurveDlg &dlg)
{
    // isVisibleTo answers for a dialog that was never shown, where isVisible would be false for
    // all the labels.
    QStringList heads;
    for (QLabel *head : {dlg.label, dlg.label_9, dlg.label_5, dlg.label_4, dlg.label_3, dlg.label_2})
        if (head->isVisibleTo(&dlg))
            heads << head->text();
    return heads;
}

} // namespace

// One fixture serves all the tests here; init() and cleanup() also run around each data row, not
// just once per test function.
class CurveDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_flow = std::make_unique<FlowFixture>(); }
    void init()
    {
        m_flow->begin();
        // The upload slots outlive a test. One left taken would turn the next press on upload into
        // the busy message.
        UploadSlot::records().expire();
        UploadSlot::qcRecords().expire();
    }
    void cleanup() { m_flow->end(); }
    void cleanupTestCase() { m_flow.reset(); }

    void storedLinesPagingAndEmptyStore();
    void currentResultLayouts_data();
    void currentResultLayouts();
    void actionsFillBuffersAndPost();
    void sampleEditorSavesAndReloads();
    void dialogAsTheUserSeesIt();

private:
    std::unique_ptr<FlowFixture> m_flow;
};

// Walks the paging positions from end to end. Positions count lines rather than records: three
// lines of B and one of A give 0 to 3, where 0 to 2 belong to B and 3 to A.
void CurveDlgTest::storedLinesPagingAndEmptyStore()
{
    const int64_t older = storeTest(QStringLiteral("A"), 1, 1);
    const int64_t newer = storeTest(QStringLiteral("B"), 3, 2);
    QVERIFY(older > 0 && newer > older);

    CurveDlg dlg;
    dlg.showNewestRecord();
    QCOMPARE(dlg.record().id, newer);
    QCOMPARE(dlg.curIndex(), 0);
    // The newer test was stored with seed 2, so this point shows that the curve was loaded along
    // with its record.
    QCOMPARE(dlg.curve()[10], exportfixtures::curvePoint(2, 10));
    QTableWidget *table = dlg.tableWidget_result;
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("T/C"));
    QVERIFY(!table->isColumnHidden(2));
    // The table lists Sub1 first, although paging begins with the last line. The value is the
    // line's index from 0, so Sub1 has 0 and Sub3 has 2.
    QCOMPARE(rowTexts(table, 1), (QStringList{"Sub1", "0", "Negative"}));
    QCOMPARE(rowTexts(table, 3), (QStringList{"Sub3", "2", "Negative"}));
    // The height is 41 plus 40 for each line shown, here 161 for three lines.
    QCOMPARE(table->height(), 41 + 40 * 3);
    QCOMPARE(dlg.SampleID_line_2->text(), QStringLiteral("B"));
    QCOMPARE(dlg.TestTime_line_2->text(), QStringLiteral("03.11.25 10:20"));
    QCOMPARE(dlg.operator_line_2->text(), QStringLiteral("op-7"));
    QCOMPARE(dlg.SampleID_line->text(), QStringLiteral("B"));
    // Markers sit on the curve at the six found positions 60, 100, ... 260.
    QCPGraph *marks = dlg.widget->graph(1);
    QCOMPARE(marks->dataCount(), kLinePositions);
    QCOMPARE(marks->data()->at(0)->key, 60.0);
    QCOMPARE(marks->data()->at(0)->value, double(exportfixtures::curvePoint(2, 60)));
    QCOMPARE(dlg.CTRealPos[1]->text(), QStringLiteral("100"));
    // 4000000000 is above 2147483647, so it shows correctly only if the value never passes through
    // a signed 32-bit integer.
    QCOMPARE(dlg.CTValue[0]->text(), QStringLiteral("4000000000"));
    // The axis begins at the curve's minimum, which for this fixture curve is its first point.
    QCOMPARE(dlg.widget->yAxis->range().lower, double(g_curveMin));
    QCOMPARE(g_curveMin, uint32_t(exportfixtures::curvePoint(2, 0)));

    // Three lines of the newer record, then the older one; the ends keep the position.
    for (int position = 1; position <= 3; ++position) {
        // invokeMethod returns false when no such slot exists, so a renamed slot fails here.
        // Dialog and test share a thread, so the slot has finished when the call returns.
        QVERIFY(QMetaObject::invokeMethod(&dlg, "on_pushButton_nextpage_clicked"));
        QCOMPARE(dlg.curIndex(), position);
        QCOMPARE(dlg.record().id, position < 3 ? newer : older);
        QCOMPARE(dlg.SampleID_line_2->text(), position < 3 ? QStringLiteral("B") : QStringLiteral("A"));
    }
    QVERIFY(QMetaObject::invokeMethod(&dlg, "on_pushButton_nextpage_clicked"));
    // Comparing the whole list also proves that the three steps before this one raised no message.
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("没有下一条记录了")});
    QCOMPARE(dlg.curIndex(), 3);
    QCOMPARE(dlg.record().id, older);
    for (int position = 2; position >= 0; --position) {
        QVERIFY(QMetaObject::invokeMethod(&dlg, "on_pushButton_prepage_clicked"));
        QCOMPARE(dlg.curIndex(), position);
    }
    QCOMPARE(dlg.record().id, newer);
    QVERIFY(QMetaObject::invokeMethod(&dlg, "on_pushButton_prepage_clicked"));
    // The list still holds the message from the other end, so only the last entry is compared.
    QCOMPARE(m_flow->boxes.last(), QStringLiteral("没有上一条记录了"));
    QCOMPARE(dlg.curIndex(), 0);

    // Nothing stored any more: an empty form, not the record shown before.
    QVERIFY(exportfixtures::clearTests());
    dlg.showNewestRecord();
    // An id of 0 stands for no stored record.
    QCOMPARE(dlg.record().id, int64_t(0));
    QCOMPARE(dlg.widget->graph(0)->dataCount(), 0);
    QCOMPARE(dlg.widget->graph(1)->dataCount(), 0);
    QVERIFY(dlg.SampleID_line_2->text().isEmpty());
    QVERIFY(dlg.CTRealPos[1]->text().isEmpty());
    // The cells are blanked but keep their items; rowTexts() would dereference null if the items
    // were removed.
    QCOMPARE(rowTexts(table, 1), (QStringList{"", "", ""}));
}

// Each row pairs one live result with the layout it must give. The line code is one less than the
// number of T lines: code 4 shows C and T5 to T1, and the table height is 41 + 40 * 5 = 241. The
// five markers come from positions 60, 120 and three zeros, because 0 is still a point on the
// curve.
void CurveDlgTest::currentResultLayouts_data()
{
    QTest::addColumn<uint8_t>("cardType");
    QTest::addColumn<uint8_t>("lineCode");
    QTest::addColumn<uint8_t>("code");
    QTest::addColumn<int>("retNum");
    QTest::addColumn<QString>("testTime");
    QTest::addColumn<int>("foundT1");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QString>("shownTime");
    QTest::addColumn<int>("markers");
    QTest::addColumn<int>("tableHeight");

    const QString time = QStringLiteral("2025-11-03 10:20:30");
    QTest::newRow("T/C, two lines") << uint8_t(0) << uint8_t(0) << uint8_t(0) << 1 << time << 120 << "1.50"
                                    << QStringList{"C", "T1"} << "03.11.25 10:20" << 5 << 81;
    // RetNum is 7 here, yet the table is only five lines high, so the height must not simply
    // follow the result count.
    QTest::newRow("invalid, six lines, seven results")
        << uint8_t(0) << uint8_t(4) << kJudgeInvalid << 7 << time << 120 << "Invalid"
        << QStringList{"C", "T5", "T4", "T3", "T2", "T1"} << "03.11.25 10:20" << 5 << 241;
    QTest::newRow("concentration") << uint8_t(2) << uint8_t(1) << uint8_t(1) << 2 << time << 120 << "12.5 mg/L"
                                   << QStringList{"C", "T2", "T1"} << "03.11.25 10:20" << 5 << 121;
    // An invalid concentration keeps its number and loses the unit, whereas an invalid T/C result
    // is replaced by the word Invalid.
    QTest::newRow("concentration, invalid: no unit") << uint8_t(2) << uint8_t(0) << kJudgeInvalid << 1 << time << 120
                                                     << "12.5" << QStringList{"C", "T1"} << "03.11.25 10:20" << 5 << 81;
    // Found positions past the curve's end (350 in slot 3 of every row) draw no marker; an unreadable time
    // shows none.
    QTest::newRow("positions 350 and 400, odd time")
        << uint8_t(0) << uint8_t(0) << uint8_t(0) << 1 << "03/11/2025 10:20" << 400 << "1.50" << QStringList{"C", "T1"}
        << "" << 4 << 81;
}

// Feeds the dialog from the global curve and result buffers instead of the database, then compares
// the form with the data row.
void CurveDlgTest::currentResultLayouts()
{
    QFETCH(uint8_t, cardType);
    QFETCH(uint8_t, lineCode);
    QFETCH(uint8_t, code);
    QFETCH(int, retNum);
    QFETCH(QString, testTime);
    QFETCH(int, foundT1);
    QFETCH(QString, value);
    QFETCH(QStringList, heads);
    QFETCH(QString, shownTime);
    QFETCH(int, markers);
    QFETCH(int, tableHeight);

    CurveDataStruct &scan = g_CurveData[0];
    // Each point is 5000 plus its index, so a marker's height reveals its position: 120 must lie
    // at 5120.
    for (int i = 0; i < kCurvePoints; ++i)
        scan.CurveData[i] = 5000 + i;
    // The cast is required, since a brace list does not accept narrowing from a run-time int.
    const uint16_t found[kLinePositions] = {60, uint16_t(foundT1), 350, 0, 0, 0};
    std::copy(std::begin(found), std::end(found), std::begin(scan.CTRealPos));
    // All result slots get the same kind of content, so a layout that showed too many lines would
    // not be hidden by empty slots.
    for (int i = 0; i < kResultsPerCard; ++i) {
        TestRecordStruct &result = g_CurRecordInfo[0][i];
        result = TestRecordStruct();
        result.CardType = cardType;
        result.ItemLineNum = lineCode;
        result.RetNum = uint8_t(retNum);
        result.TestTime = testTime;
        result.CusInfo.Tester = QStringLiteral("S-1");
        // The result texts are GBK byte buffers rather than QString, hence the conversion.
        QStringToGBK(QStringLiteral("T%1").arg(i + 1), result.TestResult.ItemName);
        QStringToGBK(QStringLiteral("12.5"), result.TestResult.Concentration);
        QStringToGBK(QStringLiteral("mg/L"), result.TestResult.ItemUnit);
        QStringToGBK(QStringLiteral("Positive"), result.TestResult.JudgeResult);
        // With Radix 2, 1.5 must be shown as 1.50; the concentration text 12.5 is shown as it
        // stands.
        result.TestResult.NeedCaliValue = 1.5f;
        result.TestResult.Radix = 2;
        result.TestResult.bJudgeResult = code;
    }

    CurveDlg dlg;
    dlg.showCurRecord();
    QCOMPARE(visibleHeads(dlg), heads);
    QCOMPARE(dlg.tableWidget_result->item(1, 1)->text(), value);
    // Column 2 is shown for T/C cards, as the judgement has its own place there, and hidden for
    // concentration cards.
    QCOMPARE(dlg.tableWidget_result->isColumnHidden(2), cardType == 2);
    QCOMPARE(dlg.tableWidget_result->item(0, 1)->text(), cardType == 2 ? QStringLiteral("Con") : QStringLiteral("T/C"));
    QCOMPARE(dlg.tableWidget_result->height(), tableHeight);
    QCOMPARE(dlg.TestTime_line_2->text(), shownTime);
    QCOMPARE(dlg.SampleID_line_2->text(), QStringLiteral("S-1"));
    QCOMPARE(dlg.widget->graph(1)->dataCount(), markers);
    // The markers come sorted by position; the furthest lies on the curve at T1's position or, past the end, C's.
    const QCPGraphData *furthest = dlg.widget->graph(1)->data()->at(markers - 1);
    // With T1 at 120 the last marker is 120. With T1 at 400 that marker is dropped and C's 60 is
    // the largest key left.
    QCOMPARE(furthest->key, double(foundT1 < kCurvePoints ? foundT1 : 60));
    QCOMPARE(furthest->value, 5000 + furthest->key);
    // A live result has no database id, even though the form is filled.
    QCOMPARE(dlg.record().id, int64_t(0));
}

// Presses the host, LIS and cloud buttons on one stored three-line test and checks the buffer each
// one fills. The main window is built first because it brings up the host link and server objects
// that the presses use.
void CurveDlgTest::actionsFillBuffersAndPost()
{
    CDataEngine &engine = g_DataEngine;
    m_flow->buildWindow();
    QVERIFY(g_pComObject);
    QVERIFY(g_pServerCommunication);
    const int64_t id = storeTest(QStringLiteral("B"), 3, 2);
    QVERIFY(id > 0);
    CurveDlg dlg;
    dlg.showNewestRecord();

    // Shared check for both buffers. A failing QCOMPARE returns from this lambda only: the test is
    // marked as failed, but the caller goes on.
    const auto checkLines = [&](const TestRecordStruct(&buffer)[kResultsPerCard]) {
        // Slots after the third must be invalid, so entries left over from an earlier press cannot
        // pass as lines of this test.
        for (int i = 0; i < kResultsPerCard; ++i)
            QCOMPARE(int(buffer[i].TestResult.RetValid), i < 3 ? 1 : 0);
        QCOMPARE(int(buffer[0].RetNum), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(buffer[i].id, id);
            QCOMPARE(buffer[i].CusInfo.Tester, QStringLiteral("B"));
            QCOMPARE(buffer[i].CusInfo.OwnerName, QStringLiteral("Site B"));
        }
        // Newest line first, as the paging reads them.
        QCOMPARE(GBKToQString(buffer[0].TestResult.ItemName), QStringLiteral("Sub3"));
        QCOMPARE(GBKToQString(buffer[2].TestResult.ItemName), QStringLiteral("Sub1"));
    };

    // The host link and the LIS take the saved record.
    QSignalSpy host(g_pComObject, &ComObject::PostMessage);
    // Stale content is planted on purpose: -1 in the curve and valid flags in all the slots. The
    // press must overwrite the curve and clear the flags beyond the three lines.
    std::fill(std::begin(engine.data_lastCurve), std::end(engine.data_lastCurve), -1);
    for (TestRecordStruct &entry : engine.data_SaveRecordInfo)
        entry.TestResult.RetValid = 1;
    QVERIFY(QMetaObject::invokeMethod(&dlg, "on_pushButton_uploadPrint_clicked"));
    checkLines(engine.data_SaveRecordInfo);
    QCOMPARE(engine.data_lastCurve[349], exportfixtures::curvePoint(2, 349));
    QCOMPARE(host.size(), 1);
    QCOMPARE(host.at(0), (QVariantList{4, 1, 1}));
    // Emptied again so that the next check proves the LIS button fills the buffer by itself.
    std::fill(std::begin(engine.data_SaveRecordInfo), std::end(engine.data_SaveRecordInfo), TestRecordStruct());
    QVERIFY(QMetaObject::invokeMethod(&dlg, "on_pushButton_uploadLis_clicked"));
    checkLines(engine.data_SaveRecordInfo);

    // The hub's job 16 runs on a Wi-Fi worker with no module behind it, so the upload fails and frees the slot.
    auto *wifi = new WiFiThread;
    // The upload path finds its worker through this global, so it is set before the first press on
    // upload.
    g_pWiFiThread = wifi;
    QThread wifiThread;
    wifi->moveToThread(&wifiThread);
    // The worker lives in the other thread and has no parent; it is deleted when that thread
    // finishes.
    connect(&wifiThread, &QThread::finished, wifi, &QObject::deleteLater);
    wifiThread.start();
    platform::NetworkProbe::setInterfaces(platform::NetworkProbe::Interfaces::Down);
    QSignalSpy jobs(wifi, &WiFiThread::PostMessage);
    readertest::LogCapture log;

    // Busy: the message and no buffer touched.
    engine.data_RecordID.store(55);
    // Cleared beforehand, so an id of 0 after the press shows that the refused upload wrote
    // nothing.
    std::fill(std::begin(engine.data_reuploadRecord), std::end(engine.data_reuploadRecord), TestRecordStruct());
    QVERIFY(QMetaObject::invokeMethod(&dlg, "on_pushButton_upload_clicked"));
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("正在上传，等待服务器响应...")});
    QCOMPARE(engine.data_reuploadRecord[0].id, int64_t(0));
    QCOMPARE(jobs.size(), 0);
    // Frees the slot again; otherwise the presses below would be refused too.
    UploadSlot::records().expire();

    // The second press shows that a failed upload really gives the slot back. The box count stays
    // at 1, the earlier busy message.
    for (int press = 1; press <= 2; ++press) {
        QVERIFY(QMetaObject::invokeMethod(&dlg, "on_pushButton_upload_clicked"));
        QCOMPARE(m_flow->boxes.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(jobs.size(), press, kWaitMs);
        QCOMPARE(jobs.at(press - 1), (QVariantList{PCCMD_UPLOAD_RECORD_HTTP, 0, 1}));
        checkLines(engine.data_reuploadRecord);
        // Must be reached before the next press, which would otherwise meet a slot still in use.
        QTRY_COMPARE_WITH_TIMEOUT(engine.data_RecordID.load(), UploadSlot::kIdle, kWaitMs);
    }

    // A QThread must not be destroyed while running, so its loop is ended and joined before the
    // local object goes out of scope.
    wifiThread.quit();
    QVERIFY(wifiThread.wait(kWaitMs));
    // The worker was deleted as its thread finished, so the global must not keep pointing at it.
    g_pWiFiThread = nullptr;
    platform::NetworkProbe::setInterfaces(platform::NetworkProbe::Interfaces::Up);
}

// Edits the sample of a stored test through the modal editor, then checks that the dialog shows
// the new texts under the same record id.
void CurveDlgTest::sampleEditorSavesAndReloads()
{
    const int64_t id = storeTest(QStringLiteral("B"), 2, 2);
    CurveDlg dlg;
    dlg.showNewestRecord();
    // Stays false if no editor appears or if the ID number field is visible in it, so one flag
    // covers both.
    bool answered = false;
    // The slot call below blocks while the editor is open. The zero timer fires inside the
    // editor's own event loop, so it has to be started first.
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<SampleEditWidget *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        answered = !editor->findChild<QWidget *>(QStringLiteral("lineEdit_IDNumber"))->isVisibleTo(editor);
        editor->sampleIdEdit()->setText(QStringLiteral("B-2"));
        editor->nameEdit()->setText(QStringLiteral("Lee"));
        editor->confirmButton()->click();
        // Ends the modal loop even if confirming left the editor open; without that the slot call
        // might not return.
        editor->reject();
    });
    QVERIFY(QMetaObject::invokeMethod(&dlg, "on_pushButton_sampleInfo_clicked"));
    QVERIFY(answered);
    QCOMPARE(dlg.record().id, id);
    QCOMPARE(dlg.SampleID_line->text(), QStringLiteral("B-2"));
    QCOMPARE(dlg.label_owner->text(), QStringLiteral("Lee"));
}

// Shows the dialog in both language settings, saves a picture of each and measures the right-hand
// column.
void CurveDlgTest::dialogAsTheUserSeesIt()
{
    exportfixtures::TestSpec spec;
    spec.sampleId = QStringLiteral("S-20251103-0001");
    spec.lines = 3;
    spec.cardName = QStringLiteral("CRP/SAA 联合检测 Combined Test");
    // Stored first, so the three-line test that follows is the newest record and the one
    // displayed.
    storeTest(spec.sampleId, 1, 1);
    QVERIFY(exportfixtures::store(spec, 3) > 0);
    for (const int language : {0, 1}) {
        // Set before the dialog is constructed, so a fresh dialog is built under each setting.
        g_Language = language;
        CurveDlg dlg;
        dlg.showNewestRecord();
        dlg.resize(800, 600);
        dlg.show();
        saveScreenGrab(dlg, QStringLiteral("curvedlg-%1").arg(language));
        // Every text of the right-hand column fits its label; the long card name is cut with an ellipsis.
        QVERIFY(dlg.ItemName_line_2->text().endsWith(QChar(0x2026)));
        for (QLabel *field : {dlg.label_text_sampleID_2, dlg.SampleID_line_2, dlg.ItemName_label_2, dlg.ItemName_line_2,
                              dlg.TestTime_label_2, dlg.TestTime_line_2, dlg.operator_label_2, dlg.operator_line_2}) {
            // Lays the text out at the label's real width with a generous height of 1000. Wrapped
            // text shows up as too tall, and a word that cannot be broken as too wide, so both are
            // compared.
            const QRect needed =
                field->fontMetrics().boundingRect(QRect(0, 0, field->width(), 1000), Qt::TextWordWrap, field->text());
            QVERIFY2(needed.width() <= field->width() && needed.height() <= field->height(),
                     qPrintable(field->objectName()));
        }
        dlg.hide();
        QCOMPARE(dlg.record().SampleID, spec.sampleId);
    }
    g_Language = 1;
}

READER_TEST_MAIN(CurveDlgTest)
#include "tst_curvedlg.moc"
