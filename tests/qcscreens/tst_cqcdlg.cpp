/*
 * Exercises CQCDlg through the globals it shares with the test engine: g_qcInfo holds the targets,
 * g_DataEngine the run flags and the current slot, g_CurRecordInfo and g_CurveData the
 * measurement. A test sets these, clicks a button or calls one of the dialog's slots, then checks
 * the page texts, the message boxes collected by BoxAnswers, the flags and the stored records. The
 * globals and the database outlive a single test, so init() puts them back to a known state before
 * each test and each data row. Code here that touches g_qcInfo holds g_qcInfoMutex and gives it up
 * before calling into the dialog.
 */
#include "modalwatcher.h"
#include "qcfixtures.h"
#include "screengrab.h"
#include "testroot.h"
#include "widgettest.h"

#include "basesettings/toolswidget.h"
#include "core/globals.h"
#include "core/packeddatetime.h"
#include "database/sqloperation.h"
#include "qcscreens/cqcdlg.h"
#include "qcscreens/qcrecordwidget.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextCodec>
#include <QTranslator>
#include <QtTest>

#include <array>
#include <memory>

using qcfixtures::BoxAnswers;

namespace {

// The message texts are compared whole, so a changed character or punctuation mark in the dialog's
// wording fails the tests that expect it.
const QString kImported = QStringLiteral("质检信息导入成功!");
const QString kExpired = QStringLiteral("质检项目已过期！");
const QString kNoInfo = QStringLiteral("无质检信息!");
const QString kRunning = QStringLiteral("正在质检...");
const QString kPassed = QStringLiteral("质检合格");
const QString kFailed = QStringLiteral("质检不合格,请联系厂家!");

// Computed from the current time on each call, so a card made with it stays valid whenever the
// tests are run.
uint32_t nextYear()
{
    return packDateTime(QDateTime::currentDateTime().addYears(1));
}

// Every value depends on n, so a slot shown on the wrong page or stored in the wrong record is
// noticed. Slot 1, for example, gets CPOS 101, TPOS 201, C target 2000, C threshold 11.5, target
// 1.5 and threshold 21. Tests call it again to work out what they expect.
_QC_SlotInfo slotInfo(int n, uint8_t calMode = 0)
{
    _QC_SlotInfo slot;
    slot.CalMode = calMode;
    slot.CPOS = 100 + n;
    slot.TPOS = 200 + n;
    slot.CValueTarget = 1000 * (n + 1);
    slot.CValueThreshold = 10.5f + float(n);
    slot.TCTarget = 0.5f + float(n);
    slot.TCThreshold = 20.0f + float(n);
    return slot;
}

// Replaces the whole of g_qcInfo and takes the mutex itself, so it is called without the lock
// held. By default slot 1 is the one slot judged by T; a test that wants all slots judged by ratio
// passes 0.
void setQcInfo(uint8_t slotNum, uint32_t expiry, uint8_t calModeOfSlot1 = 1)
{
    QMutexLocker lock(&g_qcInfoMutex);
    g_qcInfo = _QC_Info();
    g_qcInfo.Version = 0x0200;
    g_qcInfo.ExpirationDate = expiry;
    g_qcInfo.BatchID = 2403011;
    g_qcInfo.SlotNum = slotNum;
    // All slots are filled whatever slotNum says, so a page beyond the count that wrongly takes
    // card data shows text instead of staying empty.
    for (int i = 0; i < kQcSlotCapacity; ++i)
        g_qcInfo.Slot[i] = slotInfo(i, i == 1 ? calModeOfSlot1 : 0);
}

// Reads the count under the lock. Callers cast the result to int because QCOMPARE wants the same
// type on both sides.
uint8_t storedSlotNum()
{
    QMutexLocker lock(&g_qcInfoMutex);
    return g_qcInfo.SlotNum;
}

// The order of the six texts is the one typeSlot() takes, so a list typed into a page can be
// compared directly with what the page shows later.
QStringList entryTexts(const CQCDlg::SlotPage &page)
{
    return {page.CTPos1->text(),          page.CTPos2->text(), page.CValueTarget->text(),
            page.CValueThreshold->text(), page.target->text(), page.threshold->text()};
}

// Fills a page as a user would. A list shorter than six leaves the remaining fields empty, since
// value(i) gives an empty string past the end.
void typeSlot(CQCDlg::SlotPage &page, const QStringList &texts, bool byT = false)
{
    KtLineEdit *edits[] = {page.CTPos1,          page.CTPos2, page.CValueTarget,
                           page.CValueThreshold, page.target, page.threshold};
    for (int i = 0; i < CQCDlg::kEntryFields; ++i)
        edits[i]->setText(texts.value(i));
    (byT ? page.byT : page.byRatio)->setChecked(true);
}

// The measurement of slot `s` as the test engine leaves it.
void measured(int s, int32_t c, int32_t t)
{
    // Selects the slot that the next SetLineEditValue() judges and whose page it fills; without it
    // the values below would be taken for another slot.
    g_DataEngine.data_CurMulCardTest = s;
    // CTValue[0] is the C line and CTValue[1] the T line.
    g_CurRecordInfo[s][0].CTValue[0] = uint32_t(c);
    g_CurRecordInfo[s][0].CTValue[1] = uint32_t(t);
    // The positions differ by slot, so a record can be traced to its measurement: slot 1 gives 149
    // and 260.
    g_CurveData[s].CTRealPos[0] = uint16_t(148 + s);
    g_CurveData[s].CTRealPos[1] = uint16_t(259 + s);
    // The first curve point names the slot: slot 0 starts at 100, slot 3 at 400. The record test
    // finds each curve's owner by it.
    for (int i = 0; i < kCurvePoints; ++i)
        g_CurveData[s].CurveData[i] = 100 * (s + 1) + i;
}

QStringList comboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// English captions for the look at the dialog: the lengths of the instrument's English texts.
class EnglishTexts : public QTranslator
{
public:
    // A null string means "no translation here", and Qt then goes on to the next translator or the
    // source text. That happens for other contexts and for a caption absent from the table, so a
    // caption reworded in the dialog shows up in Chinese.
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "CQCDlg") != 0)
            return QString();
        static const QHash<QString, QString> texts{
            {"质检信息：可以手动输入或者导入质检ID卡！", "QC information: type it in or import the QC ID card!"},
            {"导入ID卡", "Import ID"},
            {"质检", "QC"},
            {"停止质检", "Stop QC"},
            {"记录", "Records"},
            {"打印", "Print"},
            {"退出", "Exit"},
            {"联数:", "Slots:"},
            {"第几联:", "Slot:"},
            {"质检信息：", "QC information:"},
            {"C参考位置", "C reference position"},
            {"T参考位置", "T reference position"},
            {"C值靶值", "C value target"},
            {"C值阈值(%)", "C value threshold(%)"},
            {"质检方法:", "QC method:"},
            {"按T/C", "By T/C"},
            {"按T", "By T"},
            {"靶值", "Target"},
            {"阈值(%)", "Threshold(%)"},
            {"质检结果:", "QC result:"},
            {"C值", "C value"},
            {"T值", "T value"},
            {"T/C值", "T/C value"},
        };
        return texts.value(QString::fromUtf8(sourceText));
    }
    // QTranslator counts itself empty while no translation file is loaded, and installTranslator()
    // then reports failure and sends no language change event. The texts here live in code, so the
    // answer has to be given by hand.
    bool isEmpty() const override { return false; }
};

} // namespace

// The QC dialog on its own: a card shown, typed values and the start of a run, the judgement of each slot with its
// record, and the Tools page's QC button and relays.
class CQCDlgTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() and cleanupTestCase() once, init() and cleanup() around every
    // test and every data row. A slot ending in _data supplies the rows of the test with the same
    // name.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void builtWithOneSlotByRatio();
    void cardFillsItsSlots_data();
    void cardFillsItsSlots();
    void expiredCardChangesNothing_data();
    void expiredCardChangesNothing();
    void importClearsOnlyPageOne();
    void startChecksInOrder_data();
    void startChecksInOrder();
    void incompleteSlotStopsTheStart_data();
    void incompleteSlotStopsTheStart();
    void typedValuesGoToQcInfo();
    void runningRunKeepsDialogAndCard();
    void judgement_data();
    void judgement();
    void summaryAfterLastSlot_data();
    void summaryAfterLastSlot();
    void slotRecordsAreReadBackByTheList();
    void fullTableKeeps451();
    void printNeedsPageOneValues();
    void toolsPageRunsAndFeedsItsDialog();
    void looksAt800x600();

private:
    // Lives for the whole run: created before the database is opened and released after it is
    // closed.
    std::unique_ptr<readertest::TestRoot> m_root;
    // Made anew for each test, so the list of box texts starts empty and a test can compare it as
    // a whole.
    std::unique_ptr<BoxAnswers> m_boxes;
};

void CQCDlgTest::initTestCase()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    m_root = std::make_unique<readertest::TestRoot>();
    QVERIFY(SqlOperation::openDatabase());
}

void CQCDlgTest::cleanupTestCase()
{
    // The reverse of initTestCase(): the database is closed while the test root still exists.
    SqlOperation::closeDatabase();
    m_root.reset();
}

void CQCDlgTest::init()
{
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from QCRecord")));
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from QCRecordCurve")));
    // SQLite remembers the last automatic id even when the rows are gone. Dropping that entry
    // makes ids start at 1 again, which fullTableKeeps451() relies on when it expects id 501.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from sqlite_sequence where name='QCRecord'")));
    m_boxes = std::make_unique<BoxAnswers>();
    CDataEngine &engine = g_DataEngine;
    // The state in which a start is allowed: board free, cassette switch off, no test mode and no
    // QC run. Tests change only what they are about.
    engine.data_bBoardBusy = 0;
    engine.data_microSwitch = 0;
    engine.data_bCassetteIn = 0;
    engine.data_testMode = -1;
    engine.data_bQCTest.store(0);
    engine.data_bQCDlgOpen.store(0);
    engine.data_CurMulCardTest = 0;
    // The default is a valid card with one slot; tests that need more slots or another expiry call
    // setQcInfo() again.
    setQcInfo(1, nextYear());
}

void CQCDlgTest::cleanup()
{
    m_boxes.reset();
    // Several tests end with a run still marked as started, and the flag is global.
    g_DataEngine.data_bQCTest.store(0);
}

void CQCDlgTest::builtWithOneSlotByRatio()
{
    CQCDlg dialog;
    QCOMPARE(dialog.slotNum(), 1);
    QCOMPARE(dialog.gridIndex(), 0);
    QCOMPARE(dialog.size(), QSize(800, 480));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(comboItems(dialog.comboBox_slotNum), QStringList({"1", "2", "3", "4", "5"}));
    for (const CQCDlg::SlotPage &page : dialog.pages) {
        QVERIFY(page.byRatio->isChecked());
        QVERIFY(!page.byT->isChecked());
        QCOMPARE(page.CTPos1->useFullKeyboard, 0);
        QCOMPARE(page.threshold->useFullKeyboard, 0);
        QVERIFY(page.CTValue3->isReadOnly());
    }
    // Names count from 1, so pages[4] carries the suffix 5. With two radio buttons to a page, the
    // fifth page's second one is number 10.
    QCOMPARE(dialog.pages[4].target->objectName(), QStringLiteral("lineEdit_target_5"));
    QCOMPARE(dialog.pages[4].byT->objectName(), QStringLiteral("radioButton_10"));
    // The dialog is not shown here, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the child would appear once the dialog does.
    for (QWidget *hidden :
         {static_cast<QWidget *>(dialog.comboBox_grid), static_cast<QWidget *>(dialog.comboBox_slotNum),
          static_cast<QWidget *>(dialog.pushButton_stopqc)})
        QVERIFY(!hidden->isVisibleTo(&dialog));
    QVERIFY(!dialog.pushButton_stopqc->isEnabled());
    QVERIFY(dialog.pushButton_loadID->isVisibleTo(&dialog));
}

// Separates the pages that are filled from the count that is kept, as the two differ for counts
// outside 1 to 5.
void CQCDlgTest::cardFillsItsSlots_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("filledPages");
    QTest::addColumn<bool>("combosShown");
    QTest::addColumn<int>("slotNum"); // m_slotNum and the count stored back

    QTest::newRow("one slot") << 1 << 1 << false << 1;
    QTest::newRow("three slots") << 3 << 3 << true << 3;
    QTest::newRow("five slots") << 5 << 5 << true << 5;
    // A card without slots still fills page 1 and counts as a one-slot card.
    QTest::newRow("no slot: page 1, stored as 1") << 0 << 1 << false << 1;
    // Seven is more than the five pages: every page is filled and the boxes appear, yet the kept
    // count falls back to 1, not to 5.
    QTest::newRow("seven slots: all pages, stored as 1") << 7 << 5 << true << 1;
}

void CQCDlgTest::cardFillsItsSlots()
{
    QFETCH(int, count);
    QFETCH(int, filledPages);
    QFETCH(bool, combosShown);
    QFETCH(int, slotNum);

    CQCDlg dialog;
    // The grid box starts with nothing selected, so the import has to manage an index of -1 and
    // still end on the first page.
    dialog.comboBox_grid->setCurrentIndex(-1);
    // g_qcInfo has to be in place first, because onRecvQCInfo() takes the slots from there.
    setQcInfo(uint8_t(count), nextYear());
    dialog.onRecvQCInfo(2);

    QCOMPARE(m_boxes->texts, QStringList{kImported});
    for (int i = 0; i < CQCDlg::kSlots; ++i) {
        const QStringList shown = entryTexts(dialog.pages[i]);
        if (i >= filledPages) {
            QCOMPARE(shown, QStringList({"", "", "", "", "", ""}));
            continue;
        }
        const _QC_SlotInfo slot = slotInfo(i);
        // The C threshold appears in short form, the target and its threshold with three decimals.
        // Slot 1 therefore reads 101, 201, 2000, 11.5, 1.500, 21.000.
        QCOMPARE(shown, QStringList({QString::number(slot.CPOS), QString::number(slot.TPOS),
                                     QString::number(slot.CValueTarget), QString::number(double(slot.CValueThreshold)),
                                     QString::number(double(slot.TCTarget), 'f', 3),
                                     QString::number(double(slot.TCThreshold), 'f', 3)}));
        // Only slot 1 was set up with CalMode 1, so only its page may have the by-T button
        // checked.
        QCOMPARE(dialog.pages[i].byT->isChecked(), i == 1);
    }
    QCOMPARE(dialog.comboBox_slotNum->isVisibleTo(&dialog), combosShown);
    QCOMPARE(dialog.comboBox_grid->isVisibleTo(&dialog), combosShown);
    QCOMPARE(dialog.slotNum(), slotNum);
    QCOMPARE(int(storedSlotNum()), slotNum);
    QCOMPARE(dialog.comboBox_slotNum->currentText(), QString::number(slotNum));
    QStringList grid;
    // The grid box follows the kept count, not the filled pages: the seven-slot card fills five
    // pages but offers only "1".
    for (int i = 1; i <= slotNum; ++i)
        grid << QString::number(i);
    QCOMPARE(comboItems(dialog.comboBox_grid), grid);
    QCOMPARE(dialog.stackedWidget->currentIndex(), 0);
    QCOMPARE(dialog.pages[0].CTValue1->text(), QString());
}

void CQCDlgTest::expiredCardChangesNothing_data()
{
    QTest::addColumn<bool>("zero");
    QTest::newRow("expiry now") << false;
    QTest::newRow("expiry 0") << true;
}

void CQCDlgTest::expiredCardChangesNothing()
{
    QFETCH(bool, zero);
    CQCDlg dialog;
    typeSlot(dialog.pages[0], {"1", "2", "3", "4", "5", "6"});
    // An expiry equal to the present moment already counts as expired, and so does 0. The card has
    // three slots, so any import that slipped through would also change page 2 and the boxes.
    setQcInfo(3, zero ? 0u : packDateTime(QDateTime::currentDateTime()));
    dialog.onRecvQCInfo(2);
    QCOMPARE(m_boxes->texts, QStringList{kExpired});
    QCOMPARE(entryTexts(dialog.pages[0]), QStringList({"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(entryTexts(dialog.pages[1]), QStringList({"", "", "", "", "", ""}));
    QVERIFY(!dialog.comboBox_slotNum->isVisibleTo(&dialog));
    QCOMPARE(dialog.slotNum(), 1);
    // The refusal concerns the dialog only: its own count stays 1 while g_qcInfo keeps the 3 that
    // was put there.
    QCOMPARE(int(storedSlotNum()), 3);
}

void CQCDlgTest::importClearsOnlyPageOne()
{
    CQCDlg dialog;
    typeSlot(dialog.pages[0], {"1", "2", "3", "4", "5", "6"});
    typeSlot(dialog.pages[2], {"7", "8", "9", "10", "11", "12"});
    // A measured value is set as well, because the import has to clear the results of page 1 along
    // with its entries.
    dialog.pages[0].CTValue1->setText(QStringLiteral("900"));
    // No board link here: the read is only logged.
    dialog.pushButton_loadID->click();
    QCOMPARE(entryTexts(dialog.pages[0]), QStringList({"", "", "", "", "", ""}));
    QCOMPARE(dialog.pages[0].CTValue1->text(), QString());
    QCOMPARE(entryTexts(dialog.pages[2]), QStringList({"7", "8", "9", "10", "11", "12"}));
    QVERIFY(m_boxes->texts.isEmpty());
}

// Some rows break several conditions at once to fix which check comes first. The busy row also has
// the switch on without a strip, a running QC and a single test, yet expects silence; the next row
// drops only the busy flag and gets the strip message.
void CQCDlgTest::startChecksInOrder_data()
{
    QTest::addColumn<int>("busy");
    QTest::addColumn<int>("microSwitch");
    QTest::addColumn<int>("cassetteIn");
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("testMode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("started");

    const QString push = QStringLiteral("请将试纸条推到底!");
    const QString single = QStringLiteral("正在进行单样测试!");
    const QString batch = QStringLiteral("正在进行批量测试!");
    QTest::newRow("busy board: silent") << 1 << 1 << 0 << 1 << 0 << QString() << false;
    QTest::newRow("switch on, no strip") << 0 << 1 << 0 << 1 << 0 << push << false;
    QTest::newRow("switch on, strip in") << 0 << 1 << 1 << 0 << -1 << QString() << true;
    // With the switch off the strip is not asked for: cassetteIn is 0 here and the run still
    // starts.
    QTest::newRow("switch off") << 0 << 0 << 0 << 0 << -1 << QString() << true;
    QTest::newRow("QC running") << 0 << 0 << 0 << 1 << -1 << kRunning << false;
    QTest::newRow("single test 0") << 0 << 0 << 0 << 0 << 0 << single << false;
    QTest::newRow("single test 1") << 0 << 0 << 0 << 0 << 1 << single << false;
    QTest::newRow("batch test") << 0 << 0 << 0 << 0 << 2 << batch << false;
}

void CQCDlgTest::startChecksInOrder()
{
    QFETCH(int, busy);
    QFETCH(int, microSwitch);
    QFETCH(int, cassetteIn);
    QFETCH(int, running);
    QFETCH(int, testMode);
    QFETCH(QString, message);
    QFETCH(bool, started);

    CQCDlg dialog;
    // Page 1 is complete, so only the row's flags can stop the start.
    typeSlot(dialog.pages[0], {"150", "256", "1000", "10", "0.5", "20"});
    // A leftover result serves as a marker: a start that goes through clears it, a refused one
    // leaves it.
    dialog.pages[0].CTValue1->setText(QStringLiteral("1"));
    CDataEngine &engine = g_DataEngine;
    engine.data_bBoardBusy = uint8_t(busy);
    engine.data_microSwitch = uint8_t(microSwitch);
    engine.data_bCassetteIn = uint8_t(cassetteIn);
    engine.data_bQCTest.store(uint8_t(running));
    engine.data_testMode = testMode;
    QSignalSpy action(&dialog, &CQCDlg::QcTestAction);
    // The cassette switch does what the button does.
    dialog.on_microSwitchChanged();

    QCOMPARE(m_boxes->texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(action.count(), started ? 1 : 0);
    // A refused start leaves the flag as the row set it, so the rows with a run already marked
    // keep their 1.
    QCOMPARE(int(engine.data_bQCTest.load()), started ? 1 : running);
    QCOMPARE(dialog.comboBox_slotNum->isEnabled(), !started);
    QCOMPARE(dialog.pages[0].CTValue1->text(), started ? QString() : QStringLiteral("1"));
}

void CQCDlgTest::incompleteSlotStopsTheStart_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("empty") << QString();
    QTest::newRow("not a number") << QStringLiteral("abc");
}

void CQCDlgTest::incompleteSlotStopsTheStart()
{
    QFETCH(QString, target);
    CQCDlg dialog;
    // Index 2 is the entry "3", so three pages have to be complete.
    dialog.comboBox_slotNum->setCurrentIndex(2);
    QCOMPARE(dialog.slotNum(), 3);
    typeSlot(dialog.pages[0], {"150", "256", "1000", "10", "0.5", "20"});
    typeSlot(dialog.pages[1], {"150", "256", "1000", "10", "0.5", "20"});
    // The faulty page is the last one. Had the start written slot by slot, Slot[0] would already
    // hold the typed 150 instead of 100 when the fault is found.
    typeSlot(dialog.pages[2], {"150", "256", "1000", "10", target, "20"});
    QSignalSpy action(&dialog, &CQCDlg::QcTestAction);
    dialog.pushButton_qcTest->click();
    QCOMPARE(m_boxes->texts, QStringList{kNoInfo});
    QCOMPARE(action.count(), 0);
    QCOMPARE(int(g_DataEngine.data_bQCTest.load()), 0);
    // The chosen count is in g_qcInfo even though the start was refused; only the slot values are
    // held back.
    QCOMPARE(int(storedSlotNum()), 3);
    // Locked only now, because storedSlotNum() above takes the same mutex.
    QMutexLocker lock(&g_qcInfoMutex);
    // The slots keep their old values.
    QCOMPARE(g_qcInfo.Slot[0].CPOS, slotInfo(0).CPOS);
}

void CQCDlgTest::typedValuesGoToQcInfo()
{
    CQCDlg dialog;
    dialog.comboBox_slotNum->setCurrentIndex(1);
    typeSlot(dialog.pages[0], {"150", "256", "1000", "10.5", "0.5", "20"});
    typeSlot(dialog.pages[1], {"120", "272", "3000", "5", "3000", "12.5"}, true);
    // getQCInfo() moves the typed values into g_qcInfo. It runs before the lock is taken here, as
    // the mutex guards the data it writes.
    QVERIFY(dialog.getQCInfo());
    QMutexLocker lock(&g_qcInfoMutex);
    QCOMPARE(int(g_qcInfo.SlotNum), 2);
    // A threshold with decimals is kept as typed.
    QCOMPARE(g_qcInfo.Slot[0].CValueThreshold, 10.5f);
    QCOMPARE(g_qcInfo.Slot[0].CPOS, 150);
    QCOMPARE(g_qcInfo.Slot[0].TCTarget, 0.5f);
    // CalMode 0 stands for judging by the T/C ratio, 1 for judging by T alone.
    QCOMPARE(int(g_qcInfo.Slot[0].CalMode), 0);
    QCOMPARE(int(g_qcInfo.Slot[1].CalMode), 1);
    QCOMPARE(g_qcInfo.Slot[1].CValueTarget, 3000);
    QCOMPARE(g_qcInfo.Slot[1].TCThreshold, 12.5f);
    // Typed values never touch the card's expiry and batch.
    QCOMPARE(g_qcInfo.BatchID, 2403011);
}

void CQCDlgTest::runningRunKeepsDialogAndCard()
{
    CQCDlg dialog;
    dialog.show();
    typeSlot(dialog.pages[0], {"1", "2", "3", "4", "5", "6"});
    // Only the flag is set; no run is really started. It is enough to make both exit and import
    // answer with the running message and do nothing else.
    g_DataEngine.data_bQCTest.store(1);
    dialog.pushButton_cancel->click();
    dialog.pushButton_loadID->click();
    QCOMPARE(m_boxes->texts, QStringList({kRunning, kRunning}));
    QVERIFY(dialog.isVisible());
    QCOMPARE(entryTexts(dialog.pages[0]), QStringList({"1", "2", "3", "4", "5", "6"}));

    // The hidden stop button's slot ends the QC state.
    dialog.comboBox_slotNum->setEnabled(false);
    dialog.on_pushButton_stopqc_clicked();
    QCOMPARE(int(g_DataEngine.data_bQCTest.load()), 0);
    QCOMPARE(dialog.pushButton_qcTest->text(), QStringLiteral("开始质检"));
    QVERIFY(dialog.comboBox_slotNum->isEnabled());
    // The same click that was refused above now closes the dialog, as the flag is 0.
    dialog.pushButton_cancel->click();
    QVERIFY(!dialog.isVisible());
}

void CQCDlgTest::judgement_data()
{
    QTest::addColumn<int>("calMode");
    QTest::addColumn<float>("cThreshold");
    QTest::addColumn<float>("tcTarget");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("ratioText");

    // C target 1000; T/C by default 0.5 +- 20 %.
    QTest::newRow("C 900") << 0 << 10.0f << 0.5f << 900 << 450 << true << "0.500";
    QTest::newRow("C 1000") << 0 << 10.0f << 0.5f << 1000 << 500 << true << "0.500";
    QTest::newRow("C 1100") << 0 << 10.0f << 0.5f << 1100 << 550 << true << "0.500";
    // Ten percent of 1000 is 100, so 900 and 1100 still pass and 899 is the first failure below.
    // The ratio 450/899 is about 0.501 and within its limits, so C alone causes the failure.
    QTest::newRow("C 899") << 0 << 10.0f << 0.5f << 899 << 450 << false << "0.501";
    QTest::newRow("C 1101") << 0 << 10.0f << 0.5f << 1101 << 550 << false << "0.500";
    // 10.5 % allows C up to 1105. A threshold cut to a whole 10 would stop at 1100 and fail this
    // row.
    QTest::newRow("threshold 10.5, C 1105") << 0 << 10.5f << 0.5f << 1105 << 552 << true << "0.500";
    QTest::newRow("T/C 0.4") << 0 << 10.0f << 0.5f << 1000 << 400 << true << "0.400";
    QTest::newRow("T/C 0.6") << 0 << 10.0f << 0.5f << 1000 << 600 << true << "0.600";
    // Twenty percent of 0.5 is 0.1, so the ratio may run from 0.4 to 0.6, both included.
    QTest::newRow("T/C 0.399") << 0 << 10.0f << 0.5f << 1000 << 399 << false << "0.399";
    QTest::newRow("T/C 0.601") << 0 << 10.0f << 0.5f << 1000 << 601 << false << "0.601";
    // By T the target applies to the T value itself: 3000 with 20 % gives 2400 to 3600. The ratio
    // is still shown but does not decide; 2.400 would be far from 3000.
    QTest::newRow("by T: 2400") << 1 << 10.0f << 3000.0f << 1000 << 2400 << true << "2.400";
    QTest::newRow("by T: 3600") << 1 << 10.0f << 3000.0f << 1000 << 3600 << true << "3.600";
    QTest::newRow("by T: 2399") << 1 << 10.0f << 3000.0f << 1000 << 2399 << false << "2.399";
    QTest::newRow("by T: 3601") << 1 << 10.0f << 3000.0f << 1000 << 3601 << false << "3.601";
    // Without a C value there is no ratio to compute, so the text is a plain "0" and the slot
    // fails.
    QTest::newRow("C 0") << 0 << 10.0f << 0.5f << 0 << 500 << false << "0";
    // A target of 0 would allow exactly T 0, yet a missing T line has to fail even then.
    QTest::newRow("T 0") << 1 << 10.0f << 0.0f << 1000 << 0 << false << "0";
    // With -10 % the lower limit would be 1100 and the upper 900, so not even C exactly on target
    // fits.
    QTest::newRow("negative threshold") << 0 << -10.0f << 0.5f << 1000 << 500 << false << "0.500";
}

void CQCDlgTest::judgement()
{
    QFETCH(int, calMode);
    QFETCH(float, cThreshold);
    QFETCH(float, tcTarget);
    QFETCH(int, c);
    QFETCH(int, t);
    QFETCH(bool, passed);
    QFETCH(QString, ratioText);

    {
        // The inner block gives the lock back before the dialog is built and judges from the same
        // data.
        QMutexLocker lock(&g_qcInfoMutex);
        // With a single slot the first judgement is also the last, so the summary box appears at
        // once.
        g_qcInfo.SlotNum = 1;
        _QC_SlotInfo &slot = g_qcInfo.Slot[0];
        slot.CalMode = uint8_t(calMode);
        slot.CValueTarget = 1000;
        slot.CValueThreshold = cThreshold;
        slot.TCTarget = tcTarget;
        slot.TCThreshold = 20.0f;
    }
    CQCDlg dialog;
    measured(0, c, t);
    dialog.SetLineEditValue();

    QCOMPARE(dialog.pages[0].CTValue1->text(), QString::number(c));
    QCOMPARE(dialog.pages[0].CTValue2->text(), QString::number(t));
    QCOMPARE(dialog.pages[0].CTValue3->text(), ratioText);
    QCOMPARE(dialog.slotPassed(0), passed);
    QCOMPARE(m_boxes->texts, QStringList{passed ? kPassed : kFailed});
    const _QC_Result &rec = dialog.lastResult();
    QCOMPARE(rec.Result, passed ? QStringLiteral("合格") : QStringLiteral("不合格"));
    QCOMPARE(rec.CValue, c);
    QCOMPARE(rec.TValue, t);
    // No ratio without both lines: 0, as shown.
    QCOMPARE(rec.TCValue, c && t ? float(t) / float(c) : 0.0f);
    // A positive id shows that the record went into the database and was not merely filled in.
    QVERIFY(rec.id > 0);
}

void CQCDlgTest::summaryAfterLastSlot_data()
{
    QTest::addColumn<int>("slotNum");
    QTest::addColumn<QList<int>>("failing"); // slots (0-based) whose C is off target
    QTest::addColumn<QStringList>("shown");  // after each slot, in order

    // With one slot there is nothing to tell apart, so the failure message comes without a list of
    // slots.
    QTest::newRow("one slot fails") << 1 << QList<int>{0} << QStringList{kFailed};
    QTest::newRow("three slots pass") << 3 << QList<int>{} << QStringList{kPassed};
    // With several slots the failing ones are listed, counted from 1 and each followed by a space:
    // index 1 appears as slot 2.
    QTest::newRow("slot 2 of 3 fails") << 3 << QList<int>{1}
                                       << QStringList{kFailed + QStringLiteral("\n不合格：第2联 ")};
    QTest::newRow("slots 2 and 3 fail") << 3 << QList<int>{1, 2}
                                        << QStringList{kFailed + QStringLiteral("\n不合格：第2联 第3联 ")};
}

void CQCDlgTest::summaryAfterLastSlot()
{
    QFETCH(int, slotNum);
    QFETCH(QList<int>, failing);
    QFETCH(QStringList, shown);

    // The last argument makes slot 1 judge by ratio like the others, so the T worked out below
    // suits every slot.
    setQcInfo(uint8_t(slotNum), nextYear(), 0);
    CQCDlg dialog;
    dialog.onRecvQCInfo(2);
    // Removes the import message, leaving only what the run itself shows for the comparison at the
    // end.
    m_boxes->texts.clear();
    // A fail left from an earlier run does not count: the start resets the verdicts.
    dialog.pushButton_qcTest->click();
    QCOMPARE(int(g_DataEngine.data_bQCTest.load()), 1);
    QVERIFY(!dialog.comboBox_slotNum->isEnabled());
    for (int s = 0; s < slotNum; ++s) {
        const int target = slotInfo(s).CValueTarget;
        // Doubling puts C 100 % off target, far beyond the thresholds of 10.5 to 12.5 %. T is
        // derived from the same C, so the ratio stays on target and C is the sole cause of the
        // failure.
        const int c = failing.contains(s) ? target * 2 : target;
        measured(s, c, int(float(c) * slotInfo(s).TCTarget));
        dialog.SetLineEditValue();
        QCOMPARE(dialog.stackedWidget->currentIndex(), s);
        // The count stays locked until the last slot is judged; changing it midway would move the
        // end of the run.
        QCOMPARE(dialog.comboBox_slotNum->isEnabled(), s == slotNum - 1);
    }
    QCOMPARE(m_boxes->texts, shown);
    // The slot position is back at the first one for the next run, although the page of the last
    // slot stays in front.
    QCOMPARE(dialog.gridIndex(), 0);
    // In the verdict bytes 1 is a pass and 0 a fail. The count of 3 limits the list to the first
    // three, giving slots 2 and 3.
    QCOMPARE(CQCDlg::summaryText(std::array<uint8_t, 5>{1, 0, 0, 1, 1}.data(), 3),
             kFailed + QStringLiteral("\n不合格：第2联 第3联 "));
}

void CQCDlgTest::slotRecordsAreReadBackByTheList()
{
    const uint32_t expiry = nextYear();
    setQcInfo(2, expiry, 1);
    CQCDlg dialog;
    dialog.onRecvQCInfo(2);
    measured(0, 1000, 500);
    dialog.SetLineEditValue();
    measured(1, 2000, 1500);
    dialog.SetLineEditValue();
    // A slot beyond the run's count stores its record without a summary.
    m_boxes->texts.clear();
    // The run has two slots, so index 3 lies outside it.
    measured(3, 4000, 14000);
    dialog.SetLineEditValue();
    QVERIFY(m_boxes->texts.isEmpty());

    QCRecordWidget list;
    QCOMPARE(list.totalCount(), 3);
    // The list puts the newest record first: row 0 is slot 3, row 1 slot 1 and row 2 slot 0.
    const _QC_Result newest = list.record(0);
    QCOMPARE(newest.CValue, 4000);
    QCOMPARE(newest.CPOS, slotInfo(3).CPOS);
    const _QC_Result second = list.record(1);
    QCOMPARE(second.BatchID, 2403011);
    QCOMPARE(second.ExpirationDate, expiry);
    QCOMPARE(second.CalMode, 1);
    QCOMPARE(second.CPOS, slotInfo(1).CPOS);
    QCOMPARE(second.TPOS, slotInfo(1).TPOS);
    QCOMPARE(second.CValueTarget, slotInfo(1).CValueTarget);
    QCOMPARE(second.CValueThreshold, slotInfo(1).CValueThreshold);
    QCOMPARE(second.TCTarget, slotInfo(1).TCTarget);
    // Taken from the measurement, 148 + 1 and 259 + 1, and not from the card's reference positions
    // 101 and 201.
    QCOMPARE(second.CRealPos, 149);
    QCOMPARE(second.TRealPos, 260);
    QCOMPARE(second.CValue, 2000);
    QCOMPARE(second.TValue, 1500);
    QCOMPARE(second.TCValue, 0.75f);
    // Judged by T against its target of 1.5.
    QCOMPARE(second.Result, QStringLiteral("不合格"));
    QCOMPARE(list.record(2).Result, QStringLiteral("合格"));
    QCOMPARE(list.record(2).CValue, 1000);
    for (int row = 0; row < 3; ++row) {
        int32_t curve[kCurvePoints] = {};
        QVERIFY(SqlOperation::selectQCRecordCurve(list.record(row).id, curve, kCurvePoints));
        // Turns a row back into its slot: row 0 gives 3, row 1 gives 1, row 2 gives 0. The curves
        // must then start at 400, 200 and 100.
        const int slot = row == 0 ? 3 : 1 - (row - 1);
        QCOMPARE(curve[0], 100 * (slot + 1));
        QCOMPARE(curve[kCurvePoints - 1], 100 * (slot + 1) + kCurvePoints - 1);
    }
}

void CQCDlgTest::fullTableKeeps451()
{
    // 500 records in one statement, then one judged slot.
    QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 500) "
        "insert into QCRecord(BatchID,CalMode,ExpirationDate,CPOS,TPOS,CValueTarget,CValueThreshold,TCTarget,"
        "TCThreshold,CRealPos,TRealPos,CValue,TValue,TCValue,TestTime,Result) "
        "select i,0,0,0,0,0,0,0,0,0,0,0,0,0,'2024-03-01 08:00:00','合格' from n")));
    int count = 0;
    QVERIFY(SqlOperation::getQCRecordCount(count, QString()));
    QCOMPARE(count, 500);
    CQCDlg dialog;
    measured(0, 1000, 500);
    dialog.SetLineEditValue();
    QVERIFY(SqlOperation::getQCRecordCount(count, QString()));
    // Storing into the full table removes 50 records and adds one: 500 - 50 + 1 = 451.
    QCOMPARE(count, 451);
    // Ids keep counting up after records are removed, so the new record follows the 500 inserted
    // ones.
    QCOMPARE(dialog.lastResult().id, 501);
}

void CQCDlgTest::printNeedsPageOneValues()
{
    CQCDlg dialog;
    // Page 2 has both values while page 1 lacks T, so the refusal shows that page 1 alone decides
    // and needs both.
    dialog.pages[1].CTValue1->setText(QStringLiteral("1000"));
    dialog.pages[1].CTValue2->setText(QStringLiteral("500"));
    dialog.pages[0].CTValue1->setText(QStringLiteral("1000"));
    dialog.pushButton_print->click();
    QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("请先质检!")});
}

void CQCDlgTest::toolsPageRunsAndFeedsItsDialog()
{
    // The hooks go in before the page is built, since building it is what creates the attached
    // dialog. The first is taken out again straight after, so that later pages get no dialog from
    // it.
    ToolsWidget::setOwnedScreensHook(&CQCDlg::attachTo);
    ToolsWidget::setHook(ToolsWidget::Hook::QualityControl, &CQCDlg::runAttached);
    auto tools = std::make_unique<ToolsWidget>();
    ToolsWidget::setOwnedScreensHook(nullptr);
    // The QPointer turns null when the dialog is destroyed, which the end of the test uses. The
    // dialog has no parent widget, so its removal with the page cannot be left to Qt's parent and
    // child ownership.
    QPointer<CQCDlg> dialog = CQCDlg::attached();
    QVERIFY(dialog);
    QVERIFY(!dialog->parent());
    // The page's QC button stays hidden; its slot runs the dialog with the open flag set.
    QVERIFY(!tools->button(QStringLiteral("QualityControl_PushButton"))->isVisibleTo(tools.get()));
    int openWhileShown = -1;
    // Set up before the click, because the button's slot returns only after the modal dialog has
    // closed. The callback notes the flag while the dialog is open and then closes it; -1 would
    // mean that it did not run.
    readertest::ModalWatcher<CQCDlg> act([&](CQCDlg &shown) {
        openWhileShown = g_DataEngine.data_bQCDlgOpen;
        shown.pushButton_cancel->click();
    });
    tools->on_QualityControl_PushButton_clicked();
    QVERIFY(act.seen());
    QCOMPARE(openWhileShown, 1);
    QCOMPARE(int(g_DataEngine.data_bQCDlgOpen), 0);

    // The page's relays reach it; its start comes back as the page's QcTestAction.
    setQcInfo(2, nextYear());
    emit tools->setQCValue(2);
    QCOMPARE(dialog->slotNum(), 2);
    measured(1, 2000, 1000);
    emit tools->SetLineEditValue();
    QCOMPARE(dialog->pages[1].CTValue1->text(), QStringLiteral("2000"));
    QSignalSpy started(tools.get(), &ToolsWidget::QcTestAction);
    emit tools->qcTestStart();
    QCOMPARE(started.count(), 1);
    QCOMPARE(int(g_DataEngine.data_bQCTest.load()), 1);

    tools.reset();
    QVERIFY(dialog.isNull());
    // The hook is static and would otherwise still be set for whatever is built next.
    ToolsWidget::setHook(ToolsWidget::Hook::QualityControl, nullptr);
}

void CQCDlgTest::looksAt800x600()
{
    EnglishTexts english;
    // Chinese comes first, without the translator, then English with it.
    for (const bool inEnglish : {false, true}) {
        if (inEnglish)
            QCoreApplication::installTranslator(&english);
        {
            // Built after the translator is installed, so its captions come out in the right
            // language, and destroyed before the translator is removed.
            CQCDlg dialog;
            setQcInfo(3, nextYear());
            dialog.onRecvQCInfo(2);
            measured(0, 1000, 500);
            dialog.SetLineEditValue();
            // Brings the page with the measured values to the front for the picture.
            dialog.stackedWidget->setCurrentIndex(0);
            dialog.show();
            // Every caption fits its widget.
            for (QLabel *label : dialog.findChildren<QLabel *>()) {
                // Labels on the stacked pages behind the current one are not visible and are
                // skipped. One pixel of excess width is tolerated.
                if (label->isVisible())
                    QVERIFY2(label->sizeHint().width() <= label->width() + 1, qPrintable(label->text()));
            }
            for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
                if (button->isVisible())
                    QVERIFY2(button->sizeHint().width() <= button->width() + 1, qPrintable(button->text()));
            }
            saveScreenGrab(dialog, inEnglish ? QStringLiteral("cqcdlg-en") : QStringLiteral("cqcdlg-zh"));
        }
        // On the first pass nothing was installed and the call has no effect.
        QCoreApplication::removeTranslator(&english);
    }
}

READER_TEST_MAIN(CQCDlgTest)
#include "tst_cqcdlg.moc"
