#include "fiforecorder.h"
#include "flowfixture.h"
#include "modalwatcher.h"
#include "ptypeer.h"
#include "qccardimage.h"
#include "queryrows.h"
#include "screengrab.h"

#include "basesettings/settings.h"
#include "basesettings/toolswidget.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/packeddatetime.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/settingswgt.h"
#include "peripherals/gpiohelpers.h"
#include "platform/rootpath.h"
#include "platform/serialportmap.h"
#include "printing/printthread.h"
#include "qcscreens/cqcdlg.h"
#include "testengine/ctestbase.h"
#include "testengine/runcontroller.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QStackedWidget>
#include <QThread>
#include <QtTest>

#include <memory>

using readertest::FlowFixture;
using readertest::QcCardImage;
using readertest::QcCardSlot;

namespace {

constexpr int kWaitMs = 30000;
const QString kPwmEnable = QStringLiteral("/sys/class/pwm/pwmchip4/pwm0/enable");
const QByteArray kBuzzerOn("1\0", 2);
const QString kImported = QStringLiteral("质检信息导入成功!");

uint32_t nextYear()
{
    return packDateTime(QDateTime::currentDateTime().addYears(1));
}

const QcCardSlot kSlots[5] = {{0, 150, 256, 1000, 10.0f, 0.5f, 20.0f},
                              {1, 120, 272, 2000, 12.5f, 3000.0f, 15.0f},
                              {0, 106, 288, 3000, 8.0f, 0.25f, 30.0f},
                              {1, 52, 294, 4000, 5.0f, 100.0f, 10.0f},
                              {0, 47, 275, 5000, 1.0f, 0.75f, 5.0f}};

// g_qcInfo as a read of a card with the first two slots of kSlots, valid for a year, leaves it.
void decodedTwoSlotCard()
{
    QMutexLocker lock(&g_qcInfoMutex);
    g_qcInfo.ExpirationDate = nextYear();
    g_qcInfo.SlotNum = 2;
    for (int i = 0; i < 2; ++i) {
        g_qcInfo.Slot[i].CPOS = kSlots[i].cPos;
        g_qcInfo.Slot[i].CValueTarget = kSlots[i].cTarget;
    }
}

QStringList shownSlot(const CQCDlg::SlotPage &page)
{
    return {page.CTPos1->text(),          page.CTPos2->text(), page.CValueTarget->text(),
            page.CValueThreshold->text(), page.target->text(), page.threshold->text()};
}

QStringList cardSlot(const QcCardSlot &slot)
{
    return {QString::number(slot.cPos),
            QString::number(slot.tPos),
            QString::number(slot.cTarget),
            QString::number(double(slot.cThreshold)),
            QString::number(double(slot.tcTarget), 'f', 3),
            QString::number(double(slot.tcThreshold), 'f', 3)};
}

int batchOf()
{
    QMutexLocker lock(&g_qcInfoMutex);
    return g_qcInfo.BatchID;
}

int storedSlotNum()
{
    QMutexLocker lock(&g_qcInfoMutex);
    return g_qcInfo.SlotNum;
}

// The QC item selected, the cassette switch off and page 1 typed: C within 10 % of 1000, T/C within 20 % of
// 0.5. False when the item is refused.
bool prepareFirstSlot(CQCDlg &dialog)
{
    const readertest::CalibrationBuilder item = FlowFixture::item(31, true, QStringLiteral("QC-Item"));
    if (!g_EntireParams.setCalibrationStruct(item.bytes(), true))
        return false;
    g_DataEngine.data_microSwitch = 0;
    const QStringList typed{"150", "256", "1000", "10", "0.5", "20"};
    const CQCDlg::SlotPage &page = dialog.pages[0];
    KtLineEdit *edits[] = {page.CTPos1,          page.CTPos2, page.CValueTarget,
                           page.CValueThreshold, page.target, page.threshold};
    for (int i = 0; i < CQCDlg::kEntryFields; ++i)
        edits[i]->setText(typed[i]);
    return true;
}

int boardCommands(const BoardSim &board, int cmd)
{
    int n = 0;
    for (const SimCommand &command : board.receivedCommands())
        n += command.cmd == cmd ? 1 : 0;
    return n;
}

} // namespace

// The QC dialog in the main window beside the simulated board: the card read through the board, the relays
// from the main window down the settings screens to the Tools page's dialog, the start of a run, the judged
// slot's relay and the print-out, and a rebuilt window's own dialog.
class QcDialogFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void cardReadReachesTheDialog_data();
    void cardReadReachesTheDialog();
    void calibrationCardStillImports();
    void startMeasuresAndJudgedSlotComesBack();
    void scanOfTheOpenDialogsRunIsJudgedAsQc();
    void rebuiltWindowFeedsItsOwnDialogOnly();
    void cardReportBuildsTheUnopenedSettings();

private:
    // A window whose handshake, with its own silent card read, is over; its Tools page's dialog.
    CQCDlg *readyWindow();

    std::unique_ptr<readertest::PtyPeer> m_printer;
    std::unique_ptr<FlowFixture> m_flow;
};

void QcDialogFlowTest::initTestCase()
{
    m_printer = std::make_unique<readertest::PtyPeer>();
    QVERIFY(m_printer->isValid());
    platform::setSerialPortOverride(kPrinterPortNumber, m_printer->slavePath());
    m_flow = std::make_unique<FlowFixture>();
}

void QcDialogFlowTest::init()
{
    m_flow->begin();
    m_flow->board().setCalibrationCard(QByteArray());
    QMutexLocker lock(&g_qcInfoMutex);
    g_qcInfo = _QC_Info();
    g_qcInfo.BatchID = 77;
}

void QcDialogFlowTest::cleanup()
{
    m_flow->board().holdScans(false);
    m_flow->end();
    g_DataEngine.data_bQCTest.store(0);
}

void QcDialogFlowTest::cleanupTestCase()
{
    m_flow.reset();
    platform::clearSerialPortOverrides();
    m_printer.reset();
}

CQCDlg *QcDialogFlowTest::readyWindow()
{
    m_flow->buildWindow();
    if (!m_flow->completeHandshake())
        return nullptr;
    RunController *run = m_flow->window()->runController();
    // The handshake ends with a card read of its own; it must be back before a card goes into the reader.
    if (!QTest::qWaitFor([run] { return !run->silentNoCard(); }, kWaitMs))
        return nullptr;
    m_flow->boxes.clear();
    // The dialog belongs to the base settings' Tools page, built when the settings are first used.
    m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS)->baseSettings();
    // The settings menu builds its sound window, which applies the stored level with a beep of its own: it is to
    // be over before a test counts the beeps of a card read.
    if (!buzzer_wait_idle(kWaitMs))
        return nullptr;
    return CQCDlg::attached();
}

void QcDialogFlowTest::cardReadReachesTheDialog_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("filledPages"); // pages showing the card; 0: none
    QTest::addColumn<bool>("combosShown");
    QTest::addColumn<int>("slotNum"); // g_qcInfo's count afterwards; -1: g_qcInfo untouched
    QTest::addColumn<int>("beeps");

    const QString expired = QStringLiteral("质检项目已过期！");
    QTest::newRow("version 2, three slots")
        << QcCardImage::version2(nextYear(), 2403001, 3, kSlots).bytes() << kImported << 3 << true << 3 << 1;
    QTest::newRow("version 1") << QcCardImage::version1(nextYear(), 2403001, kSlots[1]).bytes() << kImported << 1
                               << false << 1 << 1;
    QTest::newRow("no slots") << QcCardImage::version2(nextYear(), 2403001, 0, kSlots).bytes() << kImported << 1
                              << false << 1 << 1;
    QTest::newRow("seven slots") << QcCardImage::version2(nextYear(), 2403001, 7, kSlots).bytes() << kImported << 5
                                 << true << 1 << 1;
    QTest::newRow("expires now")
        << QcCardImage::version2(packDateTime(QDateTime::currentDateTime()), 2403001, 3, kSlots).bytes() << expired << 0
        << false << 3 << 1;
    QTest::newRow("expiry 0") << QcCardImage::version2(0, 2403001, 3, kSlots).bytes() << expired << 0 << false << 3
                              << 1;
    QTest::newRow("version 3") << QcCardImage::version2(nextYear(), 2403001, 3, kSlots).withVersion(0x0300).bytes()
                               << QStringLiteral("version error!") << 0 << false << -1 << 3;
    QTest::newRow("wrong sum") << QcCardImage::version2(nextYear(), 2403001, 3, kSlots).withWrongSum().bytes()
                               << QStringLiteral("check error!") << 0 << false << -1 << 3;
}

void QcDialogFlowTest::cardReadReachesTheDialog()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, shown);
    QFETCH(int, filledPages);
    QFETCH(bool, combosShown);
    QFETCH(int, slotNum);
    QFETCH(int, beeps);

    CQCDlg *dialog = readyWindow();
    QVERIFY(dialog);
    // Stale values of page 3 stay until a card replaces them.
    dialog->pages[2].CTPos1->setText(QStringLiteral("stale"));
    m_flow->board().setCalibrationCard(card);
    const int reads = boardCommands(m_flow->board(), 13);
    readertest::FifoRecorder enable(platform::resolvePath(kPwmEnable));
    QVERIFY(enable.isValid());

    dialog->pushButton_loadID->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_flow->boxes.isEmpty(), kWaitMs);
    QCOMPARE(m_flow->boxes, QStringList{shown});
    QCOMPARE(boardCommands(m_flow->board(), 13), reads + 1);
    QVERIFY(buzzer_wait_idle(kWaitMs));
    QCOMPARE(enable.drain().count(kBuzzerOn), beeps);

    if (slotNum < 0) {
        QCOMPARE(batchOf(), 77);
    } else {
        QCOMPARE(batchOf(), 2403001);
        QCOMPARE(storedSlotNum(), slotNum);
    }
    for (int i = 0; i < CQCDlg::kSlots; ++i) {
        if (i < filledPages) {
            const QcCardSlot &slot = card.at(3) == char(1) ? kSlots[1] : kSlots[i];
            QCOMPARE(shownSlot(dialog->pages[i]), cardSlot(slot));
        } else if (i == 0) {
            // The read cleared page 1.
            QCOMPARE(shownSlot(dialog->pages[0]), QStringList({"", "", "", "", "", ""}));
        }
    }
    QCOMPARE(dialog->pages[2].CTPos1->text(),
             filledPages >= 3 ? QString::number(kSlots[2].cPos) : QStringLiteral("stale"));
    QCOMPARE(dialog->comboBox_slotNum->isVisibleTo(dialog), combosShown);
    QCOMPARE(dialog->comboBox_grid->isVisibleTo(dialog), combosShown);
    QCOMPARE(dialog->stackedWidget->currentIndex(), 0);
    if (filledPages == 3) {
        QCOMPARE(dialog->comboBox_grid->count(), 3);
        QCOMPARE(dialog->slotNum(), 3);
        for (const int language : {0, 1}) {
            g_Language = language;
            saveScreenGrab(*dialog, QStringLiteral("cqcdlg-card-%1").arg(language));
        }
        g_Language = 1;
    }
}

void QcDialogFlowTest::calibrationCardStillImports()
{
    CQCDlg *dialog = readyWindow();
    QVERIFY(dialog);
    const int before = readertest::queryRows(QStringLiteral("select count(*) from CalDataTable")).value(0).toInt();
    m_flow->board().setCalibrationCard(FlowFixture::item(31, true, QStringLiteral("QC-Item")).bytes());
    dialog->pushButton_loadID->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_flow->boxes.isEmpty(), kWaitMs);
    QVERIFY2(m_flow->boxes.first().startsWith(QLatin1String("Item: ")), qPrintable(m_flow->boxes.first()));
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from CalDataTable")).value(0).toInt(), before + 1);
    QCOMPARE(batchOf(), 77);
}

void QcDialogFlowTest::startMeasuresAndJudgedSlotComesBack()
{
    CQCDlg *dialog = readyWindow();
    QVERIFY(dialog);
    QVERIFY(prepareFirstSlot(*dialog));

    // Nothing measured yet: nothing to print.
    dialog->pushButton_print->click();
    QCOMPARE(m_flow->boxes, QStringList{QStringLiteral("请先质检!")});
    m_flow->boxes.clear();

    const int actions = boardCommands(m_flow->board(), 0);
    QSignalSpy posts(g_pCanObject, &CanObject::PostMessage);
    // The board holds the run's scan until the refused card read has been checked: unheld, the scan follows the
    // start at once, and a run that has ended by the click has the card read.
    m_flow->board().holdScans(true);
    dialog->pushButton_qcTest->click();
    QCOMPARE(int(g_DataEngine.data_bQCTest.load()), 1);
    QCOMPARE(posts.count(), 1);
    QCOMPARE(posts.at(0), (QList<QVariant>{0, 15, 0}));
    QCOMPARE(g_EntireParamsOut.toByteArray(), g_EntireParams.toByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(boardCommands(m_flow->board(), 0) > actions, kWaitMs);
    const QVector<SimCommand> commands = m_flow->board().receivedCommands();
    auto action = std::find_if(commands.crbegin(), commands.crend(), [](const SimCommand &c) { return c.cmd == 0; });
    QCOMPARE(action->words.value(0), 15);
    // While the run is under way, the card stays unread. (The verification screen, which takes the scan, may
    // have said something about it already.)
    const int reads = boardCommands(m_flow->board(), 13);
    const int shown = m_flow->boxes.size();
    dialog->pushButton_loadID->click();
    QCOMPARE(m_flow->boxes.mid(shown), QStringList{QStringLiteral("正在质检...")});
    readertest::settleSimulatedBoard(m_flow->board());
    QCOMPARE(boardCommands(m_flow->board(), 13), reads);
    QCOMPARE(int(g_DataEngine.data_bQCTest.load()), 1);
    // The main window ends the run once the board's scan is in.
    m_flow->board().holdScans(false);
    QTRY_COMPARE_WITH_TIMEOUT(int(g_DataEngine.data_bQCTest.load()), 0, kWaitMs);

    // The test engine's QC signal travels the settings screens to the dialog.
    g_DataEngine.data_CurMulCardTest = 0;
    g_CurRecordInfo[0][0].CTValue[0] = 1000;
    g_CurRecordInfo[0][0].CTValue[1] = 500;
    for (int i = 0; i < kCurvePoints; ++i)
        g_CurveData[0].CurveData[i] = 7000 + i;
    const int before = m_flow->boxes.size();
    emit m_flow->window()->runController()->testBase()->showQc_information();
    // Queued: the dialog judges once the emitter has returned to the event loop.
    QCOMPARE(m_flow->boxes.size(), before);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes.mid(before), QStringList{QStringLiteral("质检合格")}, kWaitMs);
    QCOMPARE(dialog->pages[0].CTValue3->text(), QStringLiteral("0.500"));
    QCOMPARE(readertest::queryRows(QStringLiteral("select CValue, TValue, Result from QCRecord")),
             QStringList{QStringLiteral("1000|500|合格")});

    // Print hands the verification print-out to the printer worker.
    m_printer->takeUntilQuiet(20, 100);
    dialog->pushButton_print->click();
    QVERIFY(!m_printer->takeUntilQuiet(100, 3000).isEmpty());
}

// The dialog opened as its Tools page opens it: the board's scan of the run it starts is the dialog's to judge
// and store, and nothing of the verification happens (no verification record or upload, its counters kept, its
// result page not shown).
void QcDialogFlowTest::scanOfTheOpenDialogsRunIsJudgedAsQc()
{
    CQCDlg *dialog = readyWindow();
    QVERIFY(dialog);
    auto *settings = m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS);
    auto *tools = qobject_cast<ToolsWidget *>(settings->baseSettings()->page(Settings::kPageTools));
    QVERIFY(tools);
    QVERIFY(prepareFirstSlot(*dialog));
    CDataEngine &engine = g_DataEngine;
    engine.data_testCount = 7;
    engine.data_needQC = 1;
    m_flow->board().queueLineValues({1000, 500, 0, 0, 0, 0});
    const int page = m_flow->currentPage();
    const QString passed = QStringLiteral("质检合格");
    // The slot is judged on the user-interface thread once the board link's scan has been handled (its
    // confirming beep emitted): the summary box does not hold the link's thread, which waits for that handling.
    QSignalSpy handledScans(m_flow->window()->runController(), &RunController::beep);
    int scansHandledWhenJudged = -1;
    bool judgedOnUiThread = false;
    m_flow->boxSeen = [&](const MessageBoxDlg &box) {
        if (box.text() != passed)
            return;
        scansHandledWhenJudged = int(handledScans.count());
        judgedOnUiThread = QThread::currentThread() == qApp->thread();
    };

    readertest::ModalWatcher<CQCDlg> run(
        [](CQCDlg &shown) { shown.pushButton_qcTest->click(); },
        [this, &passed](CQCDlg &) { return g_DataEngine.data_bQCTest.load() == 0 && m_flow->boxes.contains(passed); },
        {}, QString(), kWaitMs);
    tools->on_QualityControl_PushButton_clicked();
    QVERIFY(run.seen());
    QVERIFY(run.settled());

    QCOMPARE(m_flow->boxes, QStringList{passed});
    QCOMPARE(scansHandledWhenJudged, 1);
    QVERIFY(judgedOnUiThread);
    QCOMPARE(dialog->pages[0].CTValue1->text(), QStringLiteral("1000"));
    QCOMPARE(dialog->pages[0].CTValue2->text(), QStringLiteral("500"));
    QCOMPARE(dialog->pages[0].CTValue3->text(), QStringLiteral("0.500"));
    QCOMPARE(readertest::queryRows(QStringLiteral("select CValue, TValue, Result from QCRecord")),
             QStringList{QStringLiteral("1000|500|合格")});
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from QCRecordCurve")), QStringList{"1"});
    QCOMPARE(readertest::queryRows(QStringLiteral("select count(*) from QCRecord2")), QStringList{"0"});
    QCOMPARE(engine.data_testCount, 7);
    QCOMPARE(int(engine.data_needQC), 1);
    QCOMPARE(m_flow->currentPage(), page);
    QCOMPARE(int(engine.data_bQCDlgOpen.load()), 0);
}

void QcDialogFlowTest::rebuiltWindowFeedsItsOwnDialogOnly()
{
    m_flow->buildWindow();
    m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS)->baseSettings();
    const QPointer<CQCDlg> first = CQCDlg::attached();
    QVERIFY(first);
    // As after exit code 777: the old window's Tools page and its dialog go, new ones come.
    m_flow->buildWindow();
    QVERIFY(first.isNull());
    QVERIFY(m_flow->completeHandshake());
    auto *settings = m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS);
    auto *tools = qobject_cast<ToolsWidget *>(settings->baseSettings()->page(Settings::kPageTools));
    QVERIFY(tools);
    CQCDlg *second = CQCDlg::attached();
    QVERIFY(second);
    decodedTwoSlotCard();
    m_flow->boxes.clear();
    emit m_flow->window()->recvQCData(2);
    QCOMPARE(m_flow->boxes, QStringList{kImported});
    QCOMPARE(second->slotNum(), 2);
    QCOMPARE(second->pages[1].CTPos1->text(), QString::number(kSlots[1].cPos));
    // Its start is the new Tools page's.
    QSignalSpy started(tools, &ToolsWidget::QcTestAction);
    second->pages[0].CTPos2->setText(QStringLiteral("256"));
    for (CQCDlg::SlotPage &page : second->pages) {
        for (KtLineEdit *edit : {page.CTPos2, page.CValueThreshold, page.target, page.threshold})
            edit->setText(QStringLiteral("1"));
    }
    g_DataEngine.data_microSwitch = 0;
    second->pushButton_qcTest->click();
    QCOMPARE(started.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(g_DataEngine.data_bQCTest.load()), 0, kWaitMs);
}

// A window keeps its base settings unbuilt until they are needed; a QC card's report is such a need, and the
// dialog the report builds shows the card as one built with the window would.
void QcDialogFlowTest::cardReportBuildsTheUnopenedSettings()
{
    m_flow->buildWindow();
    QVERIFY(m_flow->completeHandshake());
    const auto settingsWindows = [] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<Settings *>(widget) != nullptr;
        return count;
    };
    QCOMPARE(settingsWindows(), 0);
    QVERIFY(!CQCDlg::attached());
    decodedTwoSlotCard();
    m_flow->boxes.clear();
    emit m_flow->window()->recvQCData(2);
    QCOMPARE(settingsWindows(), 1);
    CQCDlg *dialog = CQCDlg::attached();
    QVERIFY(dialog);
    QCOMPARE(m_flow->boxes, QStringList{kImported});
    QCOMPARE(dialog->slotNum(), 2);
    QCOMPARE(dialog->pages[1].CTPos1->text(), QString::number(kSlots[1].cPos));
    // Later uses find the same window.
    auto *settings = m_flow->screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS);
    QCOMPARE(settings->baseSettings(), settings->baseSettings());
    QCOMPARE(settingsWindows(), 1);
}

READER_TEST_MAIN(QcDialogFlowTest)
#include "tst_qcdialogflow.moc"
