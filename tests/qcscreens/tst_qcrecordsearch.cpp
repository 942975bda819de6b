/*
 * Checks the dialog that turns a time range and a result text into an SQL condition with
 * separately bound values. The tests set its boxes, click the button and compare the condition,
 * then run it through selectQCRecordPage to see which records it really takes. Four records are
 * stored once for the whole class, which works because the tests only read them. Their ids 1 to 4
 * are what the expected lists refer to.
 */
#include "widgettest.h"

#include "database/sqloperation.h"
#include "qcfixtures.h"
#include "qcscreens/qcrecordsearchwidget.h"
#include "widgets/ktcheckbox.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>

#include <QtTest>

#include <memory>

namespace {

// Year, month, day, hour, minute as the boxes show them.
void setRow(const QList<QComboBox *> &boxes, const QStringList &texts)
{
    // findText gives -1 for a text the box does not hold, and setCurrentIndex(-1) leaves the box
    // without a choice. The texts must therefore be written as the boxes show them, "03" and not
    // "3", with one for every box.
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setCurrentIndex(boxes[i]->findText(texts[i]));
}

} // namespace

class QCRecordSearchTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, unlike init, so changes a test made to the records would carry
    // over to the next.
    void initTestCase();
    void cleanupTestCase();

    void offersTodayToTomorrowFromTheFirstYear();
    void conditionTakesWhatWasEntered_data();
    void conditionTakesWhatWasEntered();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
};

void QCRecordSearchTest::initTestCase()
{
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
    // 1: at the To minute; 2: 30 s after it; 3: a result text holding a quote and a comma; 4: before From.
    const QString texts[] = {QStringLiteral("合格"), QStringLiteral("合格"), QStringLiteral("it's, \"odd\""),
                             QStringLiteral("不合格")};
    const QString times[] = {QStringLiteral("2024-03-02 00:00:00"), QStringLiteral("2024-03-02 00:00:30"),
                             QStringLiteral("2024-03-01 12:00:00"), QStringLiteral("2024-03-01 07:59:59")};
    for (int i = 0; i < 4; ++i) {
        _QC_Result rec = qcfixtures::record(i + 1, texts[i]);
        rec.TestTime = times[i];
        // The data rows name records by id, so the setup insists that ids are given out as 1, 2,
        // 3, 4 in storing order.
        QVERIFY(qcfixtures::store(rec, 0) == i + 1);
    }
}

void QCRecordSearchTest::cleanupTestCase()
{
    SqlOperation::closeDatabase();
    m_root.reset();
}

void QCRecordSearchTest::offersTodayToTomorrowFromTheFirstYear()
{
    QCRecordSearchWidget dlg;
    const QDate today = QDate::currentDate();
    // addDays carries over month and year ends: on 31 December the To boxes must show 01, 01 and
    // the next year.
    const QDate tomorrow = today.addDays(1);
    QCOMPARE(dlg.comboBox->itemText(0), QStringLiteral("2017"));
    // The list reaches a year past the clock, so next year's records can be found too.
    QCOMPARE(dlg.comboBox->itemText(dlg.comboBox->count() - 1), QString::number(today.year() + 1));
    QCOMPARE((QStringList{dlg.comboBox->currentText(), dlg.comboBox_2->currentText(), dlg.comboBox_3->currentText(),
                          dlg.comboBox_4->currentText(), dlg.comboBox_5->currentText()}),
             (QStringList{today.toString("yyyy"), today.toString("MM"), today.toString("dd"), "00", "00"}));
    QCOMPARE((QStringList{dlg.comboBox_6->currentText(), dlg.comboBox_7->currentText(), dlg.comboBox_8->currentText(),
                          dlg.comboBox_9->currentText(), dlg.comboBox_10->currentText()}),
             (QStringList{tomorrow.toString("yyyy"), tomorrow.toString("MM"), tomorrow.toString("dd"), "00", "00"}));
    // 31 days are offered whatever the current month, so a date such as 30 February can be picked
    // and has to be caught on confirming.
    QCOMPARE(dlg.comboBox_3->count(), 31);
    QVERIFY(!dlg.checkBox->isChecked());
    // isVisibleTo tells whether a widget would appear once the dialog is shown. The dialog is not
    // shown here, so isVisible would be false for all of its widgets and prove nothing.
    for (QWidget *hidden :
         {static_cast<QWidget *>(dlg.checkBox_3), static_cast<QWidget *>(dlg.lineEdit),
          static_cast<QWidget *>(dlg.label), static_cast<QWidget *>(dlg.pushButton_monthdata),
          static_cast<QWidget *>(dlg.pushButton_quarterdata), static_cast<QWidget *>(dlg.pushButton_yeardata)})
        QVERIFY(!hidden->isVisibleTo(&dlg));
}

void QCRecordSearchTest::conditionTakesWhatWasEntered_data()
{
    QTest::addColumn<bool>("time");
    QTest::addColumn<QStringList>("from");
    QTest::addColumn<QStringList>("to");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QList<int>>("found"); // ids the condition takes

    const QStringList from{"2024", "03", "01", "08", "00"};
    const QStringList to{"2024", "03", "02", "00", "00"};
    // BETWEEN includes both ends, which is why record 1, exactly at the To minute, is taken.
    const QString timePart = QStringLiteral(" and TestTime between datetime(?) and datetime(?)");
    const QString resultPart = QStringLiteral(" and Result = ? collate nocase");
    // The boxes stop at minutes; the seconds are filled in as 00 at both ends.
    const QVariantList range{"2024-03-01 08:00:00", "2024-03-02 00:00:00"};

    QTest::newRow("nothing: the whole list")
        << false << from << to << "" << true << "" << QVariantList() << QList<int>{1, 2, 3, 4};
    // At the To minute inside, 30 s later outside.
    QTest::newRow("time only") << true << from << to << "" << true << timePart << range << QList<int>{1, 3};
    // The time boxes are set but unticked, so they add nothing. Record 4's text contains the
    // searched one, yet it is not found, because the comparison is with the whole text.
    QTest::newRow("result only") << false << from << to << "合格" << true << resultPart << QVariantList{"合格"}
                                 << QList<int>{1, 2};
    // The question marks are filled in order, so the values must follow the clauses: From, To,
    // then the result. Record 2 drops out by time, record 3 by result and record 4 by both.
    QTest::newRow("both, time first") << true << from << to << "合格" << true << timePart + resultPart
                                      << (range + QVariantList{"合格"}) << QList<int>{1};
    // The typed text travels as a bound value and not inside the condition, so its quotes cannot
    // break the SQL.
    QTest::newRow("quote and comma typed") << false << from << to << "it's, \"odd\"" << true << resultPart
                                           << QVariantList{"it's, \"odd\""} << QList<int>{3};
    // A reversed range is accepted and passed on unswapped; BETWEEN with the larger bound first
    // matches nothing.
    QTest::newRow("From after To") << true << to << from << "" << true << timePart
                                   << QVariantList{"2024-03-02 00:00:00", "2024-03-01 08:00:00"} << QList<int>();
    // A date that does not exist refuses the whole search: the dialog stays open, and condition
    // and values stay empty even though a result was entered.
    QTest::newRow("30 February") << true << QStringList{"2023", "02", "30", "00", "00"} << to << "合格" << false << ""
                                 << QVariantList() << QList<int>();
}

void QCRecordSearchTest::conditionTakesWhatWasEntered()
{
    QFETCH(bool, time);
    QFETCH(QStringList, from);
    QFETCH(QStringList, to);
    QFETCH(QString, result);
    QFETCH(bool, accepted);
    QFETCH(QString, condition);
    QFETCH(QVariantList, values);
    QFETCH(QList<int>, found);

    QCRecordSearchWidget dlg;
    setRow({dlg.comboBox, dlg.comboBox_2, dlg.comboBox_3, dlg.comboBox_4, dlg.comboBox_5}, from);
    setRow({dlg.comboBox_6, dlg.comboBox_7, dlg.comboBox_8, dlg.comboBox_9, dlg.comboBox_10}, to);
    dlg.checkBox->setChecked(time);
    dlg.lineEdit_2->setText(result);
    // Shown before the click, so that isVisible afterwards tells whether the dialog closed.
    dlg.show();
    QTest::mouseClick(dlg.pushButton_2, Qt::LeftButton);
    QCOMPARE(dlg.isVisible(), !accepted);
    QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
    QCOMPARE(dlg.m_searchCondition, condition);
    QCOMPARE(dlg.m_searchValues, values);
    // The tick is remembered even when the date is refused.
    QCOMPARE(dlg.m_timeChecked, time);
    if (!accepted)
        return;
    // Room for more than the four stored records, so the page size cannot hide one that the
    // condition wrongly takes.
    _QC_Result rows[8];
    int count = 0;
    QVERIFY(SqlOperation::selectQCRecordPage(0, 8, count, rows, 8, condition, values));
    QList<int> ids;
    // Rows come with the highest id first; reading them backwards gives the rising order used in
    // the expected lists.
    for (int i = count - 1; i >= 0; --i)
        ids << rows[i].id;
    QCOMPARE(ids, found);
}

READER_TEST_MAIN(QCRecordSearchTest)
#include "tst_qcrecordsearch.moc"
