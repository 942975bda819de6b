/*
 * Plays a user at the reader: it taps through the real screens, feeds the simulated board, and
 * checks after each step that the expected page or board action followed. Three sources are
 * compared along the way: the flow's current page, the board's action counters and the shared
 * g_DataEngine. Progress is awaited in QTest::qWaitFor, which keeps events running, so the reports
 * of the board can arrive meanwhile. The first step that fails ends the run with a text saying
 * which one it was. Incubation depends on the ready page's timer having been stopped beforehand,
 * because it ticks that page by hand.
 */
#include "hometestrun.h"

#include "flowfixture.h"
#include "kitcodetext.h"
#include "scannerkeys.h"

#include "board-sim/boardsimcontrol.h"
#include "core/globals.h"
#include "customerscreens/chooseitemwgt.h"
#include "customerscreens/homepagewgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/readytestwgt.h"
#include "customerscreens/scantestinfowgt.h"
#include "customerscreens/selectitem.h"
#include "customerscreens/settingswgt.h"
#include "database/sqloperation.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QTest>
#include <QTimer>

namespace readertest {

namespace {

constexpr int kReadAction = 15;   // the board's reading
constexpr int kTakeInAction = 22; // the board takes the cassette in for the incubation

readyTestWgt *readyPage(FlowFixture &flow)
{
    return flow.screen<readyTestWgt>(PEMZO_INTERFACE_READY_TEST);
}

// The incubated road: the item's temperature reached, the cassette taken in, its countdown ticked by hand and
// the reading after it. Returns what went wrong or an empty text.
QString incubate(FlowFixture &flow, int waitMs)
{
    CDataEngine &e = g_DataEngine;
    BoardSim &board = flow.board();
    readyTestWgt *ready = readyPage(flow);
    // Both counts are taken before the first tap, since the checks below look for a rise over them
    // and not for absolute values.
    const int reads = board.actionCount(kReadAction);
    const int takeIns = board.actionCount(kTakeInAction);
    // The item's own 40 °C becomes the target; the block reports it reached, the page sees it on its next tick.
    FlowFixture::tap(ready->pushButton_continue_2);
    // The target is held in tenths of a degree, so 40 °C is 400.
    if (!QTest::qWaitFor([&] { return board.targetTenths() == 400; }, waitMs))
        return QStringLiteral("the board was not asked for 40 °C");
    board.queueReport(1, 26, 0, {400, 400, 1});
    // The exact float comparison can succeed because 40 has an exact float form.
    if (!QTest::qWaitFor([&] { return e.data_curTemperature == 40.0f; }, waitMs))
        return QStringLiteral("the block's 40 °C did not arrive");
    // With the page's timer stopped, this call is what makes the page look at the new temperature.
    ready->onTimer();
    if (!ready->temperatureReady())
        return QStringLiteral("the ready page did not see the temperature reached");
    // The C-line check finds the fresh cassette undeveloped, and the incubation starts.
    FlowFixture::tap(ready->pushButton_continue_2);
    if (!QTest::qWaitFor([&] { return board.actionCount(kTakeInAction) == takeIns + 1; }, waitMs))
        return QStringLiteral("the cassette was not taken in");
    // A countdown already below zero would skip the loop below and pass for a finished incubation.
    if (ready->countdown() <= 0)
        return QStringLiteral("no incubation countdown");
    // Zero still gets a tick; the loop ends once the countdown is negative. The cap of 2000 ticks
    // keeps a countdown that never falls from hanging the test.
    for (int tick = 0; tick < 5 * 400 && ready->countdown() >= 0; ++tick)
        ready->onTimer();
    // Two readings are due since the start: the C-line check before the take-in and the real one
    // after it. With 3 on the counter at entry, it has to show 5.
    if (!QTest::qWaitFor([&] { return board.actionCount(kReadAction) == reads + 2; }, waitMs))
        return QStringLiteral("the check and the reading after the incubation did not both come");
    return {};
}

} // namespace

// A failure returns at once, leaving the window on the page it had reached and *id at -1.
QString runHomeTest(FlowFixture &flow, BoardSimControl &control, const HomeTest &test, int waitMs, int64_t *id)
{
    *id = -1;
    const auto failed = [&flow](const QString &what) {
        return what + QStringLiteral(" (") + readyState(flow) + QLatin1Char(')');
    };
    CDataEngine &e = g_DataEngine;
    BoardSim &board = flow.board();
    int before = 0;
    // Taken before the first tap, so that a higher id at the end means this run stored a record.
    SqlOperation::getMaxRecordID(before);

    FlowFixture::tap(flow.screen<homePageWgt>(PEMZO_INTERFACE_HOME)->pushButton_runTest);
    if (flow.currentPage() != PEMZO_INTERFACE_CHOOSE_ITEM)
        return failed(QStringLiteral("Run test did not open the item choice"));
    auto *items = flow.screen<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM);
    QStringList names;
    // The loop goes on after a match, so that names holds every caption for the failure text.
    for (KtPushButton *button : items->buttons()) {
        names << button->text();
        if (button->text() == test.item)
            FlowFixture::tap(button);
    }
    if (!names.contains(test.item))
        return QStringLiteral("no item \"%1\" among %2").arg(test.item, names.join(QLatin1Char('|')));
    FlowFixture::tap(items->pushButton_continue);

    // The operator on the on-screen keyboard, the sample ID from the keyboard-wedge scanner.
    auto *ids = flow.screen<scanTestInfoWgt>(PEMZO_INTERFACE_SCAN_TEST_INFO);
    if (flow.currentPage() != PEMZO_INTERFACE_SCAN_TEST_INFO)
        return failed(QStringLiteral("the item's Continue did not open the identifiers"));
    // Queued before the tap, because tapping the field is what calls for the keyboard's answer.
    flow.keyboardAnswers << test.operatorId;
    FlowFixture::tap(ids->lineEdit_user);
    FlowFixture::tap(ids->pushButton_continue);
    // The same page asks for both identifiers, so the page id cannot show the step; type() does.
    if (ids->type() != 1)
        return failed(QStringLiteral("the operator's Continue did not ask for the sample ID"));
    // The keys go to the page itself, not to a line edit, and Return ends the scan.
    QTest::keyClicks(ids, test.sampleId);
    QTest::keyClick(ids, Qt::Key_Return);
    FlowFixture::tap(ids->pushButton_continue);
    if (flow.currentPage() != PEMZO_INTERFACE_READY_TEST)
        return failed(QStringLiteral("the identifiers did not lead to the ready page"));
    readyTestWgt *ready = readyPage(flow);
    // Relies on the timer being a direct child of the page. From here on the countdown moves only
    // when onTimer() is called.
    ready->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly)->stop();

    // The cassette goes in at the board.
    if (!ready->waitsForCassette())
        return failed(QStringLiteral("the ready page does not wait for a cassette"));
    // The scenario is set before the insertion, so that the cassette going in already shows it.
    const QString scenario = control.handle(QStringLiteral("scenario ") + test.scenario);
    if (scenario != QLatin1String("ok"))
        return QStringLiteral("the board refused scenario %1: %2").arg(test.scenario, scenario);
    const QString insert =
        control.handle(test.incubated ? QStringLiteral("insert") : QStringLiteral("insert developed"));
    if (insert != QLatin1String("ok"))
        return QStringLiteral("the board refused the cassette: ") + insert;
    if (!QTest::qWaitFor([ready] { return !ready->waitsForCassette(); }, waitMs))
        return failed(QStringLiteral("the ready page did not see the cassette"));

    if (test.incubated) {
        const QString incubation = incubate(flow, waitMs);
        if (!incubation.isEmpty())
            return failed(incubation);
    } else {
        // Counted before the tap, or a quick reading could already be included. Here one reading
        // is due, as no check precedes it.
        const int reads = board.actionCount(kReadAction);
        FlowFixture::tap(ready->pushButton_continue);
        if (!QTest::qWaitFor([&] { return board.actionCount(kReadAction) == reads + 1; }, waitMs))
            return failed(QStringLiteral("the board was not asked to read"));
    }
    // A positive reading after an incubation is not kept: the result page sends the cassette back for a little
    // more incubation and the ready page reads it again by itself when the countdown box closes. A reading
    // that is not kept leaves the page offering to read again.
    const bool ended = QTest::qWaitFor(
        [&] {
            // The page alone does not settle it, since a reading that is sent back also reaches
            // the result page. A kept reading needs data_bReRead false, one not kept needs it
            // true.
            return bool(e.data_bReRead) != test.kept && e.data_testMode == -1 &&
                   flow.currentPage() == PEMZO_INTERFACE_TEST_RESULT;
        },
        waitMs);
    if (!ended)
        return failed(QStringLiteral("the reading did not end on the result page"));
    int stored = 0;
    if (!SqlOperation::getMaxRecordID(stored))
        return QStringLiteral("the newest record id could not be read");
    *id = stored > before ? stored : -1;
    return {};
}

QString importReadmeKit(FlowFixture &flow)
{
    flow.showPage(PEMZO_INTERFACE_SELECT_ITEM);
    auto *selection = flow.screen<selectItem>(PEMZO_INTERFACE_SELECT_ITEM);
    const QString code = kittest::scrambledText(kittest::readmeKit());
    flow.boxSeen = [&flow, selection, code](const MessageBoxDlg &) {
        // The count includes the box just opened, so flow.boxes must be empty on entry; otherwise
        // the code is never typed.
        if (flow.boxes.size() == 1) { // the prompt: the kit's scanner types while it is open
            typeScannerKeys(selection, code);
            QTest::keyClick(selection, Qt::Key_Return);
        }
    };
    FlowFixture::tap(selection->pushButton_addItem);
    // Removed before the list is cleared, or the next box would again count as the first and get
    // the code typed.
    flow.boxSeen = nullptr;
    const QStringList boxes = flow.boxes;
    flow.boxes.clear();
    // Index 1 is the box after the prompt; value() gives an empty text if none came, which ends in
    // the failure below.
    if (boxes.value(1) != QLatin1String("Demo CRP successfully imported"))
        return QStringLiteral("the kit was not imported: ") + boxes.join(QLatin1Char('|'));
    FlowFixture::tap(selection->pushButton_continue);
    if (flow.currentPage() != PEMZO_INTERFACE_SETTINGS)
        return QStringLiteral("the item selection's Continue did not lead to the settings");
    FlowFixture::tap(flow.screen<settingsWgt>(PEMZO_INTERFACE_SETTINGS)->pushButton_back);
    if (flow.currentPage() != PEMZO_INTERFACE_HOME)
        return QStringLiteral("the settings' Back did not lead home");
    return {};
}

QString readyState(FlowFixture &flow)
{
    const CDataEngine &e = g_DataEngine;
    const readyTestWgt *ready = readyPage(flow);
    // Each arg() fills the lowest marker left, so the calls must keep the order of the numbers.
    // Flags print as 1 or 0.
    return QStringLiteral("page %1, mode %2, busy %3, cassette %4, countdown %5, running %6, left '%7' %8, "
                          "reads %9, take-ins %10, boxes %11")
        .arg(flow.currentPage())
        .arg(e.data_testMode)
        .arg(e.data_bBoardBusy)
        .arg(e.data_bCassetteIn)
        .arg(ready->countdown())
        .arg(ready->isRunning())
        .arg(ready->pushButton_continue->text())
        .arg(ready->pushButton_continue->isEnabled())
        .arg(flow.board().actionCount(kReadAction))
        .arg(flow.board().actionCount(kTakeInAction))
        .arg(flow.boxes.join(QLatin1Char('|')));
}

} // namespace readertest
