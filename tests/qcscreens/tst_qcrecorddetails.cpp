/*
 * Exercises the dialog that shows a single QC record: its label texts, its curve plot, its
 * stepping through a list and its layout. Some tests fill the dialog's members directly, others
 * store records first and let the dialog load them by position. A position counts from the newest
 * record, so index 0 is the one stored last. Every test starts on a database of its own, so
 * records stored by one are not seen by the next.
 */
#include "modalwatcher.h"
#include "qcfixtures.h"
#include "screengrab.h"
#include "widgettest.h"

#include "core/globals.h"
#include "database/sqloperation.h"
#include "qcscreens/qcrecorddetailswidget.h"
#include "qcscreens/qcrecordwidget.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>

#include <QtTest>

#include <qcustomplot.h>

#include <memory>

using namespace qcfixtures;

class QCRecordDetailsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row as well as each test function, so rows of
    // a data-driven test share no records.
    void init();
    void cleanup();

    void valuesFollowCalMode_data();
    void valuesFollowCalMode();
    void curveFromTheListSetsTheRanges();
    void stepsWalkTheListShown_data();
    void stepsWalkTheListShown();
    void dialogAsTheUserSeesIt();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
};

void QCRecordDetailsTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
}

void QCRecordDetailsTest::cleanup()
{
    // Reverse order of init: the database was opened after the root was made, so it is closed
    // while the root still exists.
    SqlOperation::closeDatabase();
    m_root.reset();
}

void QCRecordDetailsTest::valuesFollowCalMode_data()
{
    QTest::addColumn<int>("calMode");
    QTest::addColumn<int>("cValue");
    QTest::addColumn<int>("tValue");
    QTest::addColumn<float>("target");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("titles"); // measured value, target, threshold
    QTest::addColumn<QString>("targetText");

    const QStringList ratioTitles{"T/C值", "T/C靶值", "T/C阈值(%)"};
    // 50 / 200 = 0.25, worked out from the two readings. The target is cut to six significant
    // digits, hence 0.333333.
    QTest::newRow("T/C") << 0 << 200 << 50 << 0.333333333f << "0.25" << ratioTitles << "0.333333";
    // Mode 1 shows the T reading by itself and C plays no part. At six significant digits 2500000
    // no longer fits in plain form, so the expected text is 2.5e+06.
    QTest::newRow("T") << 1 << 200 << 50 << 2500000.0f << "50" << QStringList{"T值", "T靶值", "T阈值(%)"} << "2.5e+06";
    // With C at zero there is no ratio to divide out; the expected text is a plain 0, not inf or
    // nan.
    QTest::newRow("C zero") << 0 << 0 << 50 << 15.0f << "0" << ratioTitles << "15";
    QTest::newRow("T zero") << 0 << 200 << 0 << 15.0f << "0" << ratioTitles << "15";
}

void QCRecordDetailsTest::valuesFollowCalMode()
{
    QFETCH(int, calMode);
    QFETCH(int, cValue);
    QFETCH(int, tValue);
    QFETCH(float, target);
    QFETCH(QString, value);
    QFETCH(QStringList, titles);
    QFETCH(QString, targetText);

    QCRecordDetailsWidget dlg;
    // Fields not overwritten below keep the fixture's values for number 3, which is where expected
    // texts such as 203, 148 and 08:03:00 come from.
    _QC_Result rec = record(3);
    rec.CalMode = calMode;
    rec.CValue = cValue;
    rec.TValue = tValue;
    rec.TCValue = 9.0f; // stored ratio: never shown
    rec.TCTarget = target;
    rec.CValueThreshold = 15.0f;
    dlg.m_record = rec;
    // Fills the labels from m_record as it stands, so the record has to be assigned first. Nothing
    // is stored in the database for this test.
    dlg.updateLabels();
    QCOMPARE(dlg.label_testValue->text(), value);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    QCOMPARE((QStringList{dlg.label_title_testValue->text(), dlg.label_title_TCTarget->text(),
                          dlg.label_title_TCThreshold->text()}),
             titles);
    QCOMPARE(dlg.label_TCTarget->text(), targetText);
    QCOMPARE(dlg.label_CThreshold->text(), QStringLiteral("15"));
    QCOMPARE(dlg.label_TCThreshold->text(), QStringLiteral("20"));
    QCOMPARE(dlg.label_CTarget->text(), QStringLiteral("203"));
    QCOMPARE((QStringList{dlg.CTPos1->text(), dlg.CTPos2->text(), dlg.CTRealPos1->text(), dlg.CTRealPos2->text(),
                          dlg.CTValue1->text(), dlg.CTValue2->text()}),
             (QStringList{"150", "256", "148", "259", QString::number(cValue), QString::number(tValue)}));
    QCOMPARE(dlg.label_testTime->text(), QStringLiteral("2024-03-01 08:03:00"));
    QCOMPARE(dlg.label_result->text(), QStringLiteral("合格"));
}

void QCRecordDetailsTest::curveFromTheListSetsTheRanges()
{
    // The older record has readings from 120 to 5400, the newer none stored.
    _QC_Result withCurve = record(1);
    int32_t curve[kCurvePoints];
    // An even ramp whose ends are exact: i = 0 gives 120 and i = kCurvePoints - 1 gives 5400, so
    // the lowest and highest readings are known to the axis checks.
    for (int i = 0; i < kCurvePoints; ++i)
        curve[i] = 120 + (5400 - 120) * i / (kCurvePoints - 1);
    QVERIFY(SqlOperation::addQCRecord(withCurve, curve, kCurvePoints));
    QVERIFY(store(record(2), 0) > 0);

    QCRecordWidget list;
    // The list hands out the same dialog for both openings below, so the second one also shows
    // whether the first record's plot is properly replaced.
    QCRecordDetailsWidget &details = list.detailsWidget();
    QCPGraph *graph = details.widget->graph(0);
    const auto ranges = [&] {
        return QList<double>{details.widget->xAxis->range().lower, details.widget->xAxis->range().upper,
                             details.widget->yAxis->range().lower, details.widget->yAxis->range().upper};
    };
    QList<double> seen;
    int points = 0;
    double highest = -1;
    // Runs while the dialog is open and copies what is plotted into the locals, then closes it.
    // The comparisons wait until showDetails is back, because a failing QCOMPARE in here would
    // leave just the lambda and not the test.
    const auto look = [&](QCRecordDetailsWidget &dlg) {
        seen = ranges();
        points = graph->dataCount();
        // Starts below any reading expected here, so a graph without points (-1) can be told from
        // one whose points are all zero (0).
        highest = -1;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            highest = std::max(highest, it->value);
        dlg.reject();
    };
    {
        readertest::ModalWatcher<QCRecordDetailsWidget> answer(look);
        list.showDetails(1);
        QVERIFY(answer.seen());
    }
    // The y axis runs from the lowest reading to 1000 above the highest: 5400 + 1000 = 6400.
    QCOMPARE(seen, (QList<double>{0, 350, 120, 6400}));
    QCOMPARE(points, kCurvePoints);
    QCOMPARE(details.m_record.id, withCurve.id);
    QCOMPARE(details.m_index, 1);
    {
        readertest::ModalWatcher<QCRecordDetailsWidget> answer(look);
        list.showDetails(0);
        QVERIFY(answer.seen());
    }
    // Without a stored curve the same sum gives 0 to 0 + 1000. The graph still has its full number
    // of points, all at zero, and a leftover from the first record would show up as a highest
    // value of 5400.
    QCOMPARE(seen, (QList<double>{0, 350, 0, 1000}));
    QCOMPARE(points, kCurvePoints);
    QCOMPARE(highest, 0.0);
}

void QCRecordDetailsTest::stepsWalkTheListShown_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QList<int>>("order"); // record numbers, newest first

    QTest::newRow("whole list") << QString() << QVariantList() << QList<int>{5, 4, 3, 2, 1};
    // The same condition text and bound value that the search dialog's test expects for a search
    // by result. Odd numbers pass, which leaves 5, 3 and 1.
    QTest::newRow("search result") << QStringLiteral(" and Result = ? collate nocase") << QVariantList{"合格"}
                                   << QList<int>{5, 3, 1};
}

void QCRecordDetailsTest::stepsWalkTheListShown()
{
    QFETCH(QString, condition);
    QFETCH(QVariantList, values);
    QFETCH(QList<int>, order);

    // Records 2 and 4 fail; record 4 has no stored curve.
    for (int n = 1; n <= 5; ++n)
        QVERIFY(store(record(n, n % 2 ? QStringLiteral("合格") : QStringLiteral("不合格")), n == 4 ? 0 : n) > 0);
    // Collects the message box texts over the whole test, so the counts and last() checks further
    // down depend on everything clicked before.
    BoxAnswers boxes;
    QCRecordDetailsWidget dlg;
    dlg.m_searchCondition = condition;
    dlg.m_searchValues = values;
    // Condition, values and position must be in place before onUpdateWidget, which loads the
    // record found at that position of the filtered list.
    dlg.m_index = 0;
    dlg.onUpdateWidget();
    // Checks record, curve and label together, so a step that updates just one of them fails.
    // Record 4 must read 0 at point 10; in the whole list it follows record 5, whose curve would
    // otherwise still be there.
    const auto shows = [&dlg](int n) {
        return dlg.m_record.BatchID == 2403000 + n && dlg.m_curve[10] == (n == 4 ? 0 : curvePoint(n, 10)) &&
               dlg.label_testTime->text() == record(n).TestTime;
    };
    QVERIFY(shows(order.first()));

    // Already at the newest record: a message appears, and position and contents stay as they are.
    QMetaObject::invokeMethod(&dlg, "on_pushButton_prepage_clicked");
    QCOMPARE(boxes.texts, QStringList{"没有上一条记录了"});
    QCOMPARE(dlg.m_index, 0);
    QVERIFY(shows(order.first()));

    for (int position = 1; position < order.size(); ++position) {
        // For the search result, positions 1 and 2 must show records 3 and 1, so stepping has to
        // skip the failed ones in between.
        QMetaObject::invokeMethod(&dlg, "on_pushButton_nextpage_clicked");
        QCOMPARE(dlg.m_index, position);
        QVERIFY2(shows(order[position]), qPrintable(QString::number(order[position])));
    }
    QMetaObject::invokeMethod(&dlg, "on_pushButton_nextpage_clicked");
    QCOMPARE(boxes.texts.last(), QStringLiteral("没有下一条记录了"));
    QCOMPARE(dlg.m_index, order.size() - 1);
    QVERIFY(shows(order.last()));

    QMetaObject::invokeMethod(&dlg, "on_pushButton_prepage_clicked");
    QCOMPARE(dlg.m_index, order.size() - 2);
    QVERIFY(shows(order[order.size() - 2]));
    // Still the two messages from the two ends; a step that succeeds shows none.
    QCOMPARE(boxes.texts.size(), 2);

    // The record behind the position is gone: previous says so and keeps what it shows.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from QCRecord")));
    // The position is 3 in the whole list and 1 in the search result, so there should be a
    // previous record and it is the lookup that fails. That is why the text differs from the one
    // at the start of the list.
    QMetaObject::invokeMethod(&dlg, "on_pushButton_prepage_clicked");
    QCOMPARE(boxes.texts.last(), QStringLiteral("上一条记录获取失败"));
    QCOMPARE(dlg.m_index, order.size() - 2);
    QVERIFY(shows(order[order.size() - 2]));
}

void QCRecordDetailsTest::dialogAsTheUserSeesIt()
{
    _QC_Result rec = record(7, QStringLiteral("不合格"));
    rec.CalMode = 0;
    rec.TCTarget = 0.333333333f;
    rec.TCThreshold = 2500000.0f;
    QVERIFY(store(rec, 3) > 0);
    // Screen size and language are globals, set before the dialog is constructed; a new dialog is
    // built for each language.
    g_bLargeScreen = true;
    for (const int language : {0, 1}) {
        g_Language = language;
        QCRecordDetailsWidget dlg;
        dlg.onUpdateWidget();
        QCOMPARE(dlg.geometry().size(), QSize(800, 600));
        QCOMPARE(dlg.pushButton_cancel->pos(), QPoint(510, 500));
        dlg.show();
        saveScreenGrab(dlg, QStringLiteral("qcrecorddetails-%1").arg(language));
        // Every title and value fits its label.
        for (QLabel *field : dlg.findChildren<QLabel *>()) {
            // Hidden or empty labels have nothing to fit.
            if (!field->isVisibleTo(&dlg) || field->text().isEmpty())
                continue;
            // Wraps the text at the label's own width, with 1000 pixels of height so that the full
            // need is measured. Too many lines show up as excess height, a single word that cannot
            // be wrapped as excess width.
            const QRect needed =
                field->fontMetrics().boundingRect(QRect(0, 0, field->width(), 1000), Qt::TextWordWrap, field->text());
            QVERIFY2(needed.width() <= field->width() && needed.height() <= field->height(),
                     qPrintable(field->objectName()));
        }
        dlg.hide();
    }
    // The globals outlive this function, so they are set back to fixed values for whatever runs
    // afterwards.
    g_bLargeScreen = false;
    g_Language = 1;
}

READER_TEST_MAIN(QCRecordDetailsTest)
#include "tst_qcrecorddetails.moc"
