/*
 * Drives the result page inside the real main window and compares its widgets, database rows and
 * messages to the workers with tables of expected outcomes. A case describes a reading as a Card;
 * prepare() stores it, copies it into g_CurRecordInfo, builds the window and attaches the spies,
 * and show() then opens the page, which moves the confirmation chain. The chain step, flags and
 * ids live in the global g_DataEngine, so cases set them before or after show() depending on
 * whether the opening or a later tap is under test. init() and cleanup() wrap each data row around
 * one shared FlowFixture.
 */
#include "pixmapcachecost.h"

#include "flowfixture.h"
#include "modalwatcher.h"
#include "threadspy.h"

#include "core/boardcommand.h"
#include "core/calibrationrecord.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/testrecord.h"
#include "core/textcodec.h"
#include "core/uploadslot.h"
#include "curvescreens/curvedlg.h"
#include "customerscreens/markcheckdlg.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/readytestwgt.h"
#include "customerscreens/testresultwgt.h"
#include "customerscreens/writecommentwgt.h"
#include "database/sqloperation.h"
#include "hostframes.h"
#include "hostlink/comobject.h"
#include "logcapture.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "platform/serialportmap.h"
#include "printing/printthread.h"
#include "ptypeer.h"
#include "queryrows.h"
#include "screengrab.h"
#include "widgets/ktlabel.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QLabel>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTableWidget>

#include <QtTest>

#include <qcustomplot.h>

#include <cmath>
#include <memory>

using readertest::CalibrationBuilder;
using readertest::FlowFixture;

namespace {

// Upper limit for the polling waits. QTRY macros return as soon as their condition holds, so a
// passing run does not spend this time; it only decides how long a failing one hangs on.
constexpr int kWaitMs = 20000;

// One result line of card 0 as the judgement leaves it.
struct Line
{
    // Index into the result array that prepare() fills, used directly, so it has to stay below
    // kResultsPerCard. Gaps are allowed: slots 0 and 2 without 1 leave the second row of the page
    // hidden.
    int slot;
    const char *item;
    const char *judgement;
    float value;
    // Goes into bJudgeResult. The cards here use 1 for a positive or weak positive line, 0 for a
    // negative one and kJudgeInvalid for a line that failed.
    uint8_t code;
};

// Card 0's result records as the judgement and the store leave them.
struct Card
{
    // Declaring the other constructor removes the implicit default one, and the metatype system
    // needs it: QVariant and QFETCH build an empty Card before a row's value is copied in.
    Card() = default;
    // Takes what nearly every case varies, so a card can be written as a braced list. The
    // remaining fields keep their defaults and are assigned on the finished object, as the held
    // and quantitative cards do.
    Card(QVector<Line> judged, uint8_t outcome, uint8_t type = kQrCard)
        : lines(std::move(judged)), summary(outcome), cardType(type)
    {
    }

    // The number of entries becomes RetNum in every slot of the card, including slots that have no
    // line of their own.
    QVector<Line> lines;
    // The verdict on the whole card, kept apart from the line codes. prepare() puts it into
    // CusInfo.PetType, and the lines are not consulted to check that it fits them.
    uint8_t summary = kSummaryNegative;
    uint8_t cardType = kQrCard;
    // A held reading: prepare() sets the hold-back entry of RecordEx and skips the store, so there
    // is no database row and the returned id is 0. Checks that read the tables have to branch on
    // that.
    bool provisional = false;
    QString qr;
    // A quantitative card's concentration text, unit and display flags, on each of its lines.
    QString concentration;
    QString unit;
    // 0 sets no display flag. The quantitative cases pass kDispNoConcentration, which hides the
    // concentration, or kDispNoRange, which leaves it visible.
    uint8_t dispIndex = 0;
};

// The smallest stored card: one line in slot 0. Opened without a running chain it stays outside
// the chain and is uploaded at once, which makes it the neutral starting point for many cases.
Card negativeCard()
{
    return {{{0, "T1", "Negative", 0.25f, 0}}, kSummaryNegative};
}

Card positiveCard(uint8_t summary = kSummaryPositive)
{
    const char *word = summary == kSummaryWeakPositive ? "WeakPositive" : "Positive";
    return {{{0, "T1", word, 1.5f, 1}, {1, "T2", "Negative", 0.2f, 0}}, summary};
}

// T1 failed while T2 has a normal negative result. The second line matters: the page has to blank
// it too, since one failed line invalidates the whole card.
Card invalidCard()
{
    return {{{0, "T1", "Invalid", 0.0f, kJudgeInvalid}, {1, "T2", "Negative", 0.2f, 0}}, kSummaryInvalid};
}

// The single value a query gives (empty when no row).
QString scalar(const QString &statement)
{
    // value(0) on an empty list gives an empty string instead of failing, so a missing row and an
    // empty text compare alike, and toInt() makes 0 of both. Cases that may have no row test the
    // id first.
    return readertest::queryRows(statement).value(0);
}

} // namespace

// Lets a Card travel through QTest::addColumn and QFETCH, which store it in a QVariant. The macro
// belongs at global scope and needs the complete type, hence its place after the unnamed
// namespace.
Q_DECLARE_METATYPE(Card)

// The result page in the main window: the confirmation chain as the page moves it with the stored role and
// upload state, the host-PC packets, the board's extra incubation and the messages; the page's own upload
// conditions; the lines of a test just read and of a stored record; the form, its long press and the curve
// dialog; and the road from a simulated positive reading with a host PC on a pseudo-terminal.
class TestResultTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { m_flow.reset(); }

    // Qt Test pairs a slot with the one of the same name ending in _data: the latter fills the
    // table, and the test then runs once per row, with init() and cleanup() around every run.
    void chainStepsRolesButtonsAndPosts_data();
    void chainStepsRolesButtonsAndPosts();
    void uploadOnlyWhenThePageAllows_data();
    void uploadOnlyWhenThePageAllows();
    void linesOfTheTestJustRead();
    void quantitativeCardShowsWhatItsItemShows_data();
    void quantitativeCardShowsWhatItsItemShows();
    void storedRecords();
    void formLongPressAndRefresh();
    void positiveReadingFromTheBoardReachesHostAndHoldsBack();
    void readingWithoutResultShowsItsTestAndOffersNoPrintout_data();
    void readingWithoutResultShowsItsTestAndOffersNoPrintout();
    void screensAsTheUserSeesThem();
    void backContinueAndCardRemoval_data();
    void backContinueAndCardRemoval();
    void verificationRecommendedOnce_data();
    void verificationRecommendedOnce();
    void markStoresTheRoleAndReleasesTheRecord_data();
    void markStoresTheRoleAndReleasesTheRecord();
    void printsTheShownRecord_data();
    void printsTheShownRecord();
    void commentReachesOnlyItsRecord_data();
    void commentReachesOnlyItsRecord();
    void uploadReportWritesSynced_data();
    void uploadReportWritesSynced();
    void lowSignalMessageReachesTheWindow_data();
    void lowSignalMessageReachesTheWindow();
    void markDialogAsTheUserSeesIt();
    void homeAndBackPicturesAreDrawnOnce();

private:
    // Looked up at each call because some cases end the fixture and prepare again; a pointer kept
    // from before that would belong to the earlier window. The window must have been built first.
    testResultWgt *page() { return m_flow->screen<testResultWgt>(PEMZO_INTERFACE_TEST_RESULT); }
    // Card 0's records filled from `card`, stored as the test engine stores them (unless provisional), the
    // window built and the record spies started; the id the store gave, 0 for a provisional reading.
    int64_t prepare(const Card &card);
    void show(int type = 0);
    int posts(const QList<QVariantList> &spy, int msg, int wparam) const;
    // MSG_UPLOADRECORD posts of the current result to the cloud worker (its third word 0; the re-upload thread's
    // posts of stored records carry 1).
    int uploads() const
    {
        // Needs m_cloud, which prepare() creates; the case that starts from the simulated board
        // makes its own. The spy has to exist before the page opens, or the upload posted during
        // the opening is not counted.
        return int(std::count_if(m_cloud->cbegin(), m_cloud->cend(), [](const QVariantList &post) {
            return post.at(0).toInt() == http_pemzo::MSG_UPLOADRECORD && post.at(1).toInt() == 0 &&
                   post.at(2).toInt() == 0;
        }));
    }

    // A newer test stored behind the shown one (as the host link may store one): its id.
    int64_t storeAnother(const QString &sampleId);
    // Answers the next modal comment dialog as a user: a tap on the text (the keyboard answers `text`), then Save.
    // The watcher tells whether one came up and ended by that Save.
    std::unique_ptr<readertest::ModalWatcher<writeCommentWgt>> answerCommentDialog(const QString &text);

    // One fixture serves the whole run. begin() and end() separate the cases, and a case that
    // needs a second window calls them itself, so each end() is followed by a begin() before
    // cleanup() closes the last one.
    std::unique_ptr<FlowFixture> m_flow;
    // The far end of the printer port. It has to live as long as the fixture, because the printer
    // worker keeps the port open across cases and cleanup() points a reopened port at the same
    // peer.
    std::unique_ptr<readertest::PtyPeer> m_printer;
    // What the hook of NetworkPromptDlg saw, in order. Printing expects it to stay empty; marking
    // expects the dialog's object name followed by its question.
    QStringList m_prompts;
    // These spies hang on objects that exist once the window is built, so prepare() makes them
    // after buildWindow(). They are null in a case that never calls prepare().
    std::unique_ptr<QSignalSpy> m_host;
    std::unique_ptr<QSignalSpy> m_board;
    std::unique_ptr<QSignalSpy> m_errors;
    // The page posts to the cloud worker in this thread, the re-upload thread in its own.
    std::unique_ptr<readertest::ThreadSpy> m_cloud;
    std::unique_ptr<readertest::LogCapture> m_log;
    // The lambda behind this connection writes into the test object, which outlives every case, so
    // the handle is kept for cleanup() to cut the connection.
    QMetaObject::Connection m_slotAtPost;
    int32_t m_recordSlotAtPost = 0; // data_RecordID when MSG_UPLOADRECORD was posted
    // Where the last comment dialog lay on the screen, and where the page it stands for lies.
    QPair<QPoint, QPoint> m_commentDialogPlace;
};

void TestResultTest::initTestCase()
{
    // The printer worker opens its port once, with the first window.
    m_printer = std::make_unique<readertest::PtyPeer>();
    // A failure in initTestCase() ends the run before the first test function, which suits a
    // missing pseudo-terminal: without it the window would be built with no printer peer behind
    // the port.
    QVERIFY(m_printer->isValid());
    platform::setSerialPortOverride(kPrinterPortNumber, m_printer->slavePath());
    m_flow = std::make_unique<FlowFixture>();
}

void TestResultTest::init()
{
    m_flow->begin();
    // An upload a previous test handed to the cloud worker does not hold the slots for this one.
    UploadSlot::records().expire();
    // The verification slot is cleared as well because the page refuses an upload while either
    // slot is busy; the "verification slot busy" row relies on that. A leftover claim would turn
    // expected uploads into 0.
    UploadSlot::qcRecords().expire();
}

// Qt Test calls this after a failed row too, when the test body returned at its first failing
// check. State that must not reach the next row is therefore put back here and not at the end of
// the test bodies.
void TestResultTest::cleanup()
{
    // A case that closed the printer port leaves it open again, on the peer, for the next.
    if (g_pPrintThread && !g_pPrintThread->isPortOpen()) {
        // The override has to be set again before the port is opened: every earlier cleanup()
        // ended by clearing the overrides, so the mapping made in initTestCase() is gone by now.
        platform::setSerialPortOverride(kPrinterPortNumber, m_printer->slavePath());
        QVERIFY(g_pPrintThread->init_PrintSerial());
    }
    // Hooks set by the cases capture locals of the test function by reference. Once that function
    // has returned they must not run again, so the hook goes before anything else is taken down.
    NetworkPromptDlg::setAnswerHook(nullptr);
    m_prompts.clear();
    QObject::disconnect(m_slotAtPost);
    m_cloud.reset();
    platform::clearSerialPortOverrides();
    // The board case switches the reader to the serial port; the global is put back here so the
    // next window does not look for a host PC on a pseudo-terminal that no longer exists.
    g_DataEngine.data_readerPort = ComObject::kPortNetwork;
    // The spies go before m_flow->end(), so whatever the fixture does while closing a case is no
    // longer recorded, and m_errors does not outlast the page it listens to.
    m_host.reset();
    m_board.reset();
    m_errors.reset();
    m_log.reset();
    m_flow->end();
}

// The order carries the meaning: the record is stored first so its id can go into the current
// test, the current test is filled before the window exists, and the spies start last so that
// posts made while building the window are not counted. The page is not opened here; the caller
// adjusts the engine state and then calls show().
int64_t TestResultTest::prepare(const Card &card)
{
    TestRecordStruct results[kResultsPerCard];
    for (const Line &line : card.lines) {
        TestRecordStruct &slot = results[line.slot];
        ::TestResult &r = slot.TestResult;
        // Marks the slot as a real line. Slots the card does not mention keep their default, and
        // the upload case expects RetValid 0 for them in the data that is sent.
        r.RetValid = 1;
        QStringToUtf8(QString::fromLatin1(line.item), r.ItemName);
        QStringToUtf8(QString::fromLatin1(line.judgement), r.JudgeResult);
        r.NeedCaliValue = line.value;
        // With Radix 2 the value 0.25 of the first line is expected on the page and in the curve
        // dialog as the text "0.25".
        r.Radix = 2;
        r.bJudgeResult = line.code;
        QStringToUtf8(card.concentration, r.Concentration);
        QStringToUtf8(card.unit, r.ItemUnit);
        r.DispIndex = card.dispIndex;
    }
    // Facts about the card are written into every slot, also those without a line, so that a
    // reader of any slot finds the same name, time, summary and line count.
    for (TestRecordStruct &slot : results) {
        QStringToUtf8(QStringLiteral("Strep A"), slot.CardName);
        // The batch field takes GBK while the name above takes UTF-8. Plain ASCII has the same
        // bytes in both, so mixing them up would not show with this text; it would with Chinese
        // characters.
        QStringToGBK(QStringLiteral("B-240301"), slot.BatchStr);
        slot.TestTime = QStringLiteral("2024-03-15 12:30:45");
        slot.RetNum = uint8_t(card.lines.size());
        slot.CardType = card.cardType;
        // Set to 1 for a held reading. Together with the skipped store below this is what makes
        // the page treat the card as provisional and offer "Re-read test".
        slot.RecordEx[kRecordExHoldBack] = card.provisional ? 1 : 0;
        slot.CusInfo.PetName = QStringLiteral("Strep A");
        slot.CusInfo.OwnerName = QStringLiteral("admin");
        // The field names do not describe what the page uses them for: Tester is the sample text
        // shown in label_testRelated, IDNumber the operator in label_operatorID, Birth the
        // cassette's QR text and PetType the summary code.
        slot.CusInfo.Tester = QStringLiteral("S-17");
        slot.CusInfo.IDNumber = QStringLiteral("OP-3");
        slot.CusInfo.Birth = card.qr;
        slot.CusInfo.PetType = card.summary;
    }
    // Stays 0 for a provisional card. Callers use id > 0 to tell whether there are rows to look
    // up.
    int64_t id = 0;
    if (!card.provisional) {
        // A ramp in which each point differs from its neighbours, so a shifted or truncated copy
        // is noticed: point 7 has to come back as 1007.
        int32_t curve[kCurvePoints];
        for (int i = 0; i < kCurvePoints; ++i)
            curve[i] = 1000 + i;
        // Only a warning, because the QVERIFY macros return without a value and cannot be used in
        // a function that returns the id. A failed store shows up later in the case's own checks.
        if (!SqlOperation::addTestRecord(results, kResultsPerCard, 0, curve, id))
            qWarning() << "the card was not stored";
        // Only slot 0 receives the id here; the cases address the record of card 0 through that
        // slot.
        results[0].id = id;
        g_DataEngine.data_lastStoredRecordId = id;
    }
    // Replaces all slots in one step inside changeCurrentTest(), as the other direct changes to
    // g_CurRecordInfo in these cases do. Slots without a line overwrite what an earlier test left
    // there.
    readertest::changeCurrentTest(
        [&results] { std::copy(std::begin(results), std::end(results), g_CurRecordInfo[0]); });
    m_flow->buildWindow();
    m_host = std::make_unique<QSignalSpy>(g_pComObject, &ComObject::PostMessage);
    m_board = std::make_unique<QSignalSpy>(g_pCanObject, &CanObject::PostMessage);
    // Attached to the page of the window just built, so it counts this window's messages. A case
    // that prepares twice starts again from zero.
    m_errors = std::make_unique<QSignalSpy>(page(), &testResultWgt::errorMsg);
    m_cloud = std::make_unique<readertest::ThreadSpy>(g_http_pemzo, &http_pemzo::PostMessage);
    m_recordSlotAtPost = 0;
    // The direct connection runs the lambda inside the emit, in whichever thread posts. A queued
    // call would read data_RecordID later, when the worker may already have put the real id in
    // place of the -1 the upload case looks for.
    m_slotAtPost = connect(
        g_http_pemzo, &http_pemzo::PostMessage, this,
        [this](int msg) {
            if (msg == http_pemzo::MSG_UPLOADRECORD)
                m_recordSlotAtPost = g_DataEngine.data_RecordID.load();
        },
        Qt::DirectConnection);
    // Starts last, so warnings logged while storing the card and building the window are not
    // mistaken for those of the page.
    m_log = std::make_unique<readertest::LogCapture>();
    return id;
}

// Type 0 shows the test just read from g_CurRecordInfo and moves the chain. Types 1 and 2 load the
// record named by g_nHistoryRecordID, which must be set beforehand; for type 2 the long press and
// the print button do nothing. Type 3 stands for any other value and merely hides the lines.
void TestResultTest::show(int type)
{
    m_flow->showPage(PEMZO_INTERFACE_TEST_RESULT, type);
}

// Compares the message number and the first parameter and ignores further arguments. It returns a
// count, so that a message sent twice fails a check that expects 1.
int TestResultTest::posts(const QList<QVariantList> &spy, int msg, int wparam) const
{
    return int(std::count_if(spy.cbegin(), spy.cend(), [&](const QList<QVariant> &post) {
        return post.at(0).toInt() == msg && post.at(1).toInt() == wparam;
    }));
}

void TestResultTest::chainStepsRolesButtonsAndPosts_data()
{
    QTest::addColumn<Card>("card");
    // The value of g_nConfirmStep when the page opens: -1 for no chain, 0 for a rejected one, 1
    // while the first confirmation is being read and 2 for the second.
    QTest::addColumn<int>("stepBefore");
    QTest::addColumn<bool>("incubated");
    QTest::addColumn<bool>("skipReincubation");
    QTest::addColumn<QString>("role");
    // Expected Uploaded flag in the database. -1 means held back for the chain, 0 means not yet
    // uploaded and free to go.
    QTest::addColumn<int>("uploaded");
    // The step after opening, which already names the next reading: a first positive goes from -1
    // to 1, a first confirmation from 1 to 2, and a second confirmation ends the chain with -1.
    QTest::addColumn<int>("stepAfter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("titleStyle");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("continueText"); // empty: hidden
    QTest::addColumn<QString>("markText");     // empty: hidden
    // Expected number of take-card-in actions sent to the board; 1 only where an extra incubation
    // starts.
    QTest::addColumn<int>("board22");
    // Expected number of uploads of the current result. It can be 0 although the record is stored,
    // as with a held-back positive or an invalid test.
    QTest::addColumn<int>("upload");
    QTest::addColumn<int>("message"); // -1 none

    const QString negative = QStringLiteral("border-image: url(:/res/negative.png);");
    const QString positive = QStringLiteral("border-image: url(:/res/positive.png);");
    const QString weak = QStringLiteral("border-image: url(:/res/weakpositive.png);");
    const QString invalid = QStringLiteral("border-image: url(:/res/invalid.png);");
    const QString green = QStringLiteral("color:rgb(0,129,77);");
    const QString red = QStringLiteral("color:rgb(215,38,33);");
    const QString amber = QStringLiteral("color:rgb(247,177,0);");
    const QString black = QStringLiteral("color:rgb(0,0,0);");
    const QString isNegative = QStringLiteral("Test is negative"), isPositive = QStringLiteral("Test is positive");
    const QString newTest = QStringLiteral("Run new test"), print = QStringLiteral("Print result");
    const QString confirm = QStringLiteral("Run confirmation test"),
                  second = QStringLiteral("Run second confirmation test");
    const QString reRead = QStringLiteral("Re-read test");
    const QString original = QStringLiteral("Original"), first = QStringLiteral("1st confirmation"),
                  secondRole = QStringLiteral("2nd confirmation");

    // A negative result with no chain open stays outside the chain: the step remains -1, the role
    // is empty and the record is uploaded straight away.
    QTest::newRow("no chain, negative") << negativeCard() << -1 << false << false << QString("") << 0 << -1
                                        << isNegative << green << negative << newTest << print << 0 << 1 << -1;
    QTest::newRow("rejected chain, negative") << negativeCard() << 0 << false << false << QString("") << 0 << -1
                                              << isNegative << green << negative << newTest << print << 0 << 1 << -1;
    // A first positive opens the chain. It becomes "Original", its flag turns to -1 so that
    // nothing sends it yet, and the second button offers marking where other results offer
    // printing.
    QTest::newRow("no chain, positive: held back")
        << positiveCard() << -1 << false << false << original << -1 << 1 << isPositive << red << positive << confirm
        << QStringLiteral("Mark it as") << 0 << 0 << -1;
    QTest::newRow("rejected chain, positive")
        << positiveCard() << 0 << false << false << original << -1 << 1 << isPositive << red << positive << confirm
        << QStringLiteral("Mark it as") << 0 << 0 << -1;
    // The first confirmation moves the chain from 1 to 2 whether it is negative, as here, or
    // positive, as in the next row. Unlike the original it is uploaded at once.
    QTest::newRow("first confirmation negative") << negativeCard() << 1 << false << false << first << 0 << 2
                                                 << isNegative << green << negative << second << print << 0 << 1 << -1;
    QTest::newRow("first confirmation positive") << positiveCard() << 1 << false << false << first << 0 << 2
                                                 << isPositive << red << positive << second << print << 0 << 1 << -1;
    QTest::newRow("second confirmation negative")
        << negativeCard() << 2 << false << false << secondRole << 0 << -1 << isNegative << green << negative << newTest
        << print << 0 << 1 << -1;
    QTest::newRow("second confirmation weak positive")
        << positiveCard(kSummaryWeakPositive) << 2 << false << false << secondRole << 0 << -1
        << QStringLiteral("Test is weak positive") << amber << weak << newTest << print << 0 << 1 << -1;
    // An invalid test never carries the positive mark.
    QTest::newRow("invalid ends the chain")
        << invalidCard() << -1 << false << false << original << -1 << -1 << QStringLiteral("Test is invalid") << black
        << invalid << newTest << print << 0 << 0 << 0;
    // Same card as the row above but read inside a chain: it takes the role of that step and keeps
    // Uploaded at 0, while the chain still ends and the message appears as before.
    QTest::newRow("invalid at the first confirmation")
        << invalidCard() << 1 << false << false << first << 0 << -1 << QStringLiteral("Test is invalid") << black
        << invalid << newTest << print << 0 << 0 << 0;

    // The shared card for the three held rows. It is positive, yet none of them gets a role or a
    // mark button, because a provisional reading must be read again before it counts.
    Card held = positiveCard();
    held.provisional = true;
    // The reading followed an incubation and the extra one was not declined, so the board is asked
    // to take the card in and the countdown message appears. The step stays at -1: a held reading
    // does not open the chain.
    QTest::newRow("held after incubation: extra incubation")
        << held << -1 << true << false << QString() << 0 << -1 << isPositive << red << positive << reRead << QString()
        << 1 << 0 << int(MessageBoxDlg::ModeCassetteCountdown);
    // The skip flag suppresses both the board action and the countdown. The step stays at 1, so
    // the re-read will be judged as the same first confirmation.
    QTest::newRow("held in a chain, no extra incubation wanted")
        << held << 1 << true << true << QString() << 0 << 1 << isPositive << red << positive << reRead << QString() << 0
        << 0 << -1;
    QTest::newRow("held after a read only") << held << -1 << false << false << QString() << 0 << -1 << isPositive << red
                                            << positive << reRead << QString() << 0 << 0 << -1;

    // An invalid quantitative card also ends with "Run new test" and without an upload, but unlike
    // the qualitative one it raises no message and receives no role.
    Card quantitativeInvalid{{{0, "CRP", "", 0.0f, kJudgeInvalid}}, kSummaryInvalid, kQuantitativeCard};
    QTest::newRow("quantitative invalid: no message, not uploaded")
        << quantitativeInvalid << -1 << false << false << QString("") << 0 << -1 << QStringLiteral("Test is invalid")
        << black << invalid << newTest << print << 0 << 0 << -1;
}

void TestResultTest::chainStepsRolesButtonsAndPosts()
{
    QFETCH(Card, card);
    QFETCH(int, stepBefore);
    QFETCH(bool, incubated);
    QFETCH(bool, skipReincubation);
    QFETCH(QString, role);
    QFETCH(int, uploaded);
    QFETCH(int, stepAfter);
    QFETCH(QString, title);
    QFETCH(QString, titleStyle);
    QFETCH(QString, icon);
    QFETCH(QString, continueText);
    QFETCH(QString, markText);
    QFETCH(int, board22);
    QFETCH(int, upload);
    QFETCH(int, message);

    CDataEngine &engine = g_DataEngine;
    // Uploading needs a sign-in. Without this the upload column would read 0 in every row and
    // could not tell the chain's own decision from a missing login.
    engine.data_loginSuccess = 1;
    const int64_t id = prepare(card);
    // Step and incubation flags have to be in place before show(), because the page advances the
    // chain while it opens and not on a later event.
    engine.g_nConfirmStep = stepBefore;
    engine.data_incubatedTest = incubated ? 1 : 0;
    engine.data_confirmRetest = skipReincubation ? 1 : 0;
    // Cleared so that a value of 1 after show() can only have been set during the opening.
    engine.data_newGroupPending = 0;
    show();

    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT));
    QCOMPARE(engine.g_nConfirmStep, stepAfter);
    // For a stored card the role and flag are read back from the database. A held reading has no
    // row, and the table must still be empty afterwards, which shows that the page did not store
    // it itself.
    if (id > 0) {
        QCOMPARE(scalar(QStringLiteral("select Nation from TestRecordAttach where id = %1").arg(id)), role);
        QCOMPARE(scalar(QStringLiteral("select Uploaded from TestRecord where id = %1").arg(id)).toInt(), uploaded);
    } else {
        QCOMPARE(scalar(QStringLiteral("select count(*) from TestRecord")), QStringLiteral("0"));
    }
    // A quantitative card has no role label to compare. For the others the label must agree with
    // the role in the current record, so the memory copy and the database row are both covered.
    if (!card.lines.isEmpty() && card.cardType != kQuantitativeCard)
        QCOMPARE(page()->label_annotation->text(), g_CurRecordInfo[0][0].CusInfo.Nation);
    QCOMPARE(page()->label->text(), title);
    QCOMPARE(page()->label->styleSheet(), titleStyle);
    QCOMPARE(page()->label_judgeResult->styleSheet(), icon);
    // isVisibleTo() tells whether the button would show if the page did, so the check does not
    // depend on the window really being on screen.
    QCOMPARE(page()->pushButton_continue->isVisibleTo(page()), !continueText.isEmpty());
    if (!continueText.isEmpty())
        QCOMPARE(page()->pushButton_continue->text(), continueText);
    QCOMPARE(page()->pushButton_mark->isVisibleTo(page()), !markText.isEmpty());
    if (!markText.isEmpty())
        QCOMPARE(page()->pushButton_mark->text(), markText);
    QCOMPARE(page()->isHeld(), card.provisional);
    QCOMPARE(bool(engine.data_bReRead), card.provisional);
    // A chain that ended counts the next result as a new test.
    QCOMPARE(bool(engine.data_newGroupPending), stepAfter == -1 && !card.provisional);

    // The host PC receives the test data exactly once in every row, also for a held or invalid
    // reading. The size check below it makes sure that nothing else went out on that link.
    QCOMPARE(posts(*m_host, ComObject::kMsgTestData, 1), 1);
    QCOMPARE(m_host->size(), 1);
    QCOMPARE(posts(*m_board, CanObject::kMsgAction, boardcmd::kActionTakeCardIn), board22);
    QCOMPARE(uploads(), upload);
    // A negative number in the column means no message at all. Otherwise exactly one is expected,
    // and its first argument is the mode of the message box.
    QCOMPARE(m_errors->size(), message < 0 ? 0 : 1);
    if (message >= 0)
        QCOMPARE(m_errors->at(0).at(0).toInt(), message);
}

void TestResultTest::uploadOnlyWhenThePageAllows_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<int>("stepBefore");
    // Names the one condition that is broken in the row. The test body compares this text
    // literally, so a new name needs a matching branch there; otherwise nothing would be blocked.
    QTest::addColumn<QString>("blocker"); // what stands in the way, if anything
    QTest::addColumn<int>("upload");

    QTest::newRow("all hold") << negativeCard() << -1 << QString() << 1;
    QTest::newRow("weak positive confirmation") << positiveCard(kSummaryWeakPositive) << 1 << QString() << 1;
    QTest::newRow("not signed in") << negativeCard() << -1 << QStringLiteral("signed out") << 0;
    // One row per request that may be running on the server link. The row name is also the
    // blocker, and the test body maps it to the busy flag to raise.
    for (const char *flag : {"item list", "sign-in", "site info", "version"})
        QTest::newRow(flag) << negativeCard() << -1 << QString::fromLatin1(flag) << 0;
    QTest::newRow("upload lock taken") << negativeCard() << -1 << QStringLiteral("lock") << 0;
    QTest::newRow("record slot busy") << negativeCard() << -1 << QStringLiteral("record slot") << 0;
    QTest::newRow("verification slot busy") << negativeCard() << -1 << QStringLiteral("verification slot") << 0;
    // No blocker is set here: the chain itself holds the first positive back. The invalid and the
    // provisional row below are refused by the nature of the reading in the same way.
    QTest::newRow("first positive of a chain") << positiveCard() << -1 << QString() << 0;
    QTest::newRow("invalid") << invalidCard() << 1 << QString() << 0;
    Card held = positiveCard();
    held.provisional = true;
    QTest::newRow("provisional") << held << 1 << QString() << 0;
    QTest::newRow("not stored") << negativeCard() << -1 << QStringLiteral("store failed") << 0;
}

void TestResultTest::uploadOnlyWhenThePageAllows()
{
    QFETCH(Card, card);
    QFETCH(int, stepBefore);
    QFETCH(QString, blocker);
    QFETCH(int, upload);

    CDataEngine &engine = g_DataEngine;
    engine.data_loginSuccess = blocker == QLatin1String("signed out") ? 0 : 1;
    const int64_t id = prepare(card);
    // The record was stored by prepare(), but the id in memory is replaced by -1, which is what
    // the page finds when a store failed. The row that does exist must then remain untouched.
    if (blocker == QLatin1String("store failed"))
        readertest::changeCurrentTest([] { g_CurRecordInfo[0][0].id = -1; }); // the store refused it: no row addressed
    engine.g_nConfirmStep = stepBefore;
    ServerCommunication *hub = g_pServerCommunication;
    QVERIFY(hub);
    // Picks the flag that belongs to the blocker, or null if the row concerns something else. A
    // single pointer lets the flag be raised before and lowered after show() without repeating the
    // choice.
    std::atomic<bool> *const busy = blocker == QLatin1String("item list")   ? &hub->m_bItemListBusy
                                    : blocker == QLatin1String("sign-in")   ? &hub->m_bSigninBusy
                                    : blocker == QLatin1String("site info") ? &hub->m_bSiteInfoBusy
                                    : blocker == QLatin1String("version")   ? &hub->m_bVersionBusy
                                                                            : nullptr;
    if (busy)
        busy->store(true);
    {
        // As an upload's starter claims a slot and fills what it sends.
        QMutexLocker guard(&engine.g_uploadMutex);
        // The claimed number lies 1000 above the shown record's id, so the slot is busy with a
        // different record and the page cannot take it for its own.
        if (blocker == QLatin1String("record slot"))
            UploadSlot::records().claim(int32_t(id) + 1000);
        if (blocker == QLatin1String("verification slot"))
            UploadSlot::qcRecords().claim(7);
        // Both buffers are emptied first, so whatever they hold after show() was put there by this
        // upload and is not left from an earlier row.
        std::fill(std::begin(engine.data_uploadRecord), std::end(engine.data_uploadRecord), TestRecordStruct());
        std::fill(std::begin(engine.data_uploadCurve), std::end(engine.data_uploadCurve), 0);
    }
    // Taken by the test's own thread, which also opens the page. show() can only return if the
    // page gives up on a taken lock instead of waiting. The block above has released the mutex by
    // then, and no check stands before the unlock, since a failing one would return with it
    // locked.
    if (blocker == QLatin1String("lock"))
        engine.g_uploadMutex.lock();
    // Snapshots for the "store failed" row, where the page has no valid id. Comparing all rows,
    // not just one, reveals an update that hit the wrong record.
    const QStringList before = readertest::queryRows(QStringLiteral("select id, Uploaded from TestRecord"));
    const QStringList rolesBefore = readertest::queryRows(QStringLiteral("select id, Nation from TestRecordAttach"));
    show();
    if (blocker == QLatin1String("lock"))
        engine.g_uploadMutex.unlock();
    if (busy)
        busy->store(false);

    QCOMPARE(uploads(), upload);
    if (blocker == QLatin1String("store failed")) {
        QCOMPARE(readertest::queryRows(QStringLiteral("select id, Uploaded from TestRecord")), before);
        QCOMPARE(readertest::queryRows(QStringLiteral("select id, Nation from TestRecordAttach")), rolesBefore);
    }
    // The checks below read the upload buffers, which stay empty when nothing was posted.
    if (!upload)
        return;
    // The record as the database holds it, in the slot being prepared.
    QCOMPARE(m_recordSlotAtPost, -1);
    // A reference to the whole array, so the loop can also look at the slots after the last line.
    const TestRecordStruct(&sent)[kResultsPerCard] = engine.data_uploadRecord;
    QCOMPARE(sent[0].id, id);
    QCOMPARE(int(sent[0].RetNum), card.lines.size());
    // Runs over all slots on purpose: those past the card's lines have to be marked as unused.
    // This works by index because the cards with an expected upload fill their slots from 0
    // without gaps.
    for (int i = 0; i < kResultsPerCard; ++i) {
        const bool line = i < card.lines.size();
        QCOMPARE(int(sent[i].TestResult.RetValid), line ? 1 : 0);
        if (!line)
            continue;
        QCOMPARE(readGbkField(sent[i].TestResult.ItemName), QString::fromLatin1(card.lines[i].item));
        QCOMPARE(sent[i].CusInfo.Tester, QStringLiteral("S-17"));
        // The role is assigned while the page opens, so finding it here shows that the upload was
        // prepared after the role had been written.
        QCOMPARE(sent[i].CusInfo.Nation, g_CurRecordInfo[0][0].CusInfo.Nation);
    }
    // The stored curve is the ramp of prepare(), so every point has a known value; point 7 must be
    // 1007 and the last one 1000 + kCurvePoints - 1.
    for (int i = 0; i < kCurvePoints; ++i)
        QCOMPARE(engine.data_uploadCurve[i], int32_t(1000 + i));
}

void TestResultTest::linesOfTheTestJustRead()
{
    // Lines 0 and 2 fill rows 1 and 3; the others stay hidden.
    Card card{{{0, "T1", "Negative", 0.25f, 0}, {2, "T3", "Positive", 1.75f, 1}}, kSummaryPositive};
    // A QR text makes the row with label_qr visible; prepare() passes it on in CusInfo.Birth.
    card.qr = QStringLiteral("AB0123456789012345");
    prepare(card);
    show();
    for (int i = 0; i < testResultWgt::kLines; ++i) {
        // The row on the page follows the slot number and not the order of the lines. The unused
        // slot 1 therefore leaves a hidden row between two visible ones.
        const bool shown = i == 0 || i == 2;
        QCOMPARE(page()->m_itemLabels[i]->isVisibleTo(page()), shown);
        QCOMPARE(page()->m_valueLabels[i]->isVisibleTo(page()), shown);
        QCOMPARE(page()->m_resultLabels[i]->isVisibleTo(page()), shown);
    }
    QCOMPARE(page()->m_itemLabels[0]->text(), QStringLiteral("T1"));
    QCOMPARE(page()->m_valueLabels[0]->text(), QStringLiteral("0.25"));
    QCOMPARE(page()->m_resultLabels[0]->text(), QStringLiteral("Negative"));
    QVERIFY(page()->m_resultLabels[0]->styleSheet().contains(QStringLiteral(":/res/resultNegative.png")));
    QCOMPARE(page()->m_itemLabels[2]->text(), QStringLiteral("T3"));
    QCOMPARE(page()->m_resultLabels[2]->text(), QStringLiteral("Positive"));
    // The picture's name is spelled this way in the resources too; formLongPressAndRefresh()
    // checks that it loads. Changing it in one place would leave the style pointing at nothing.
    QVERIFY(page()->m_resultLabels[2]->styleSheet().contains(QStringLiteral(":/res/resultPositve.png")));
    QVERIFY(page()->isPositive());
    QVERIFY(page()->label_qr->isVisibleTo(page()));
    QCOMPARE(page()->label_qr->text(), card.qr);
    // The stored time 2024-03-15 12:30:45 becomes day, month and two-digit year, and the seconds
    // are cut off, not rounded.
    QCOMPARE(page()->label_testTime->text(), QStringLiteral("15.03.24 12:30"));
    QCOMPARE(page()->label_cardName->text(), QStringLiteral("Strep A"));
    QCOMPARE(page()->label_testRelated->text(), QStringLiteral("S-17"));
    QCOMPARE(page()->label_operatorID->text(), QStringLiteral("OP-3"));
    QCOMPARE(page()->label_uploadState->text(), QStringLiteral("Out of sync"));
    m_flow->end();

    // One line of code 255 empties all five.
    m_flow->begin();
    // A second prepare() within one case builds a new window and replaces the spies, which is why
    // the fixture was ended and begun again just before.
    prepare(invalidCard());
    show();
    for (int i = 0; i < testResultWgt::kLines; ++i) {
        QCOMPARE(page()->m_itemLabels[i]->text(), QString());
        QCOMPARE(page()->m_resultLabels[i]->text(), QString());
    }
}

void TestResultTest::quantitativeCardShowsWhatItsItemShows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<int>("dispIndex");
    QTest::addColumn<int>("summary");
    // The same text is expected in the concentration row and as the result of the line, so one
    // column covers both.
    QTest::addColumn<QString>("shown");   // the concentration row's and the line's result; empty: hidden
    QTest::addColumn<QString>("verdict"); // the title; empty: no title and no mark
    const QString invalid = QStringLiteral("Test is invalid");
    const int hide = kDispNoConcentration;
    // The number and the unit are joined without a space: "12.5" and "mg/L" are shown as
    // "12.5mg/L", and that text also serves as the title.
    QTest::newRow("concentration") << 0 << "12.5" << 0 << 0 << "12.5mg/L"
                                   << "12.5mg/L";
    // The word "Invalid" in the concentration is enough to make the card invalid here, although
    // the summary in this row is 0. The unit is dropped, and the title becomes the invalid text.
    QTest::newRow("invalid, no unit") << 0 << "Invalid" << 0 << 0 << "Invalid" << invalid;
    QTest::newRow("hidden, emptied") << 0 << "" << hide << 0 << ""
                                     << "";
    // The text is still in the record, so the page has to obey the display flag and not merely
    // check whether the field is empty. The next row repeats this for a record loaded from the
    // database.
    QTest::newRow("hidden, text left in place") << 0 << "12.5" << hide << 0 << ""
                                                << "";
    QTest::newRow("hidden, stored record") << 1 << "12.5" << hide << 0 << ""
                                           << "";
    // Hiding the concentration does not hide a failure: the value rows stay empty, but the title
    // and mark of an invalid test appear.
    QTest::newRow("hidden, test failed") << 0 << "" << hide << int(kSummaryInvalid) << "" << invalid;
    QTest::newRow("range flag, stored record") << 1 << "12.5" << int(kDispNoRange) << 0 << "12.5mg/L"
                                               << "12.5mg/L";
}

void TestResultTest::quantitativeCardShowsWhatItsItemShows()
{
    QFETCH(int, type);
    QFETCH(QString, concentration);
    QFETCH(int, dispIndex);
    QFETCH(int, summary);
    QFETCH(QString, shown);
    QFETCH(QString, verdict);
    // Batch and concentration, never positive, no role; the verdict and the line's result are the concentration
    // (a measured mark), "Invalid" without its unit (the invalid mark and title); a concentration the item hides
    // shows nowhere, not even its unit.
    Card card{{{0, "CRP", "Positive", 12.5f, 1}}, uint8_t(summary), kQuantitativeCard};
    // The line above is judged "Positive" with code 1, so isPositive() returning false below shows
    // that a quantitative card ignores those fields.
    card.concentration = concentration;
    card.unit = QStringLiteral("mg/L");
    card.dispIndex = uint8_t(dispIndex);
    CDataEngine &engine = g_DataEngine;
    // The stored-record rows need the id; for the test just read it is set all the same. The cast
    // is needed because the store returns 64 bits and the engine keeps an int.
    engine.g_nHistoryRecordID = int(prepare(card));
    show(type);
    const testResultWgt *p = page();
    QVERIFY(!p->isPositive());
    QVERIFY(p->label_batchID->isVisibleTo(p));
    QCOMPARE(p->label_batchID->text(), QStringLiteral("B-240301"));
    QCOMPARE(p->label_con->isVisibleTo(p), !shown.isEmpty());
    QCOMPARE(p->label_11->isVisibleTo(p), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(p->label_con->text(), shown);
    QCOMPARE(p->label->isVisibleTo(p), !verdict.isEmpty());
    QCOMPARE(p->label_judgeResult->isVisibleTo(p), !verdict.isEmpty());
    if (!verdict.isEmpty()) {
        QCOMPARE(p->label->text(), verdict);
        // Two pictures are possible for a quantitative card: the invalid one together with the
        // invalid title, and the check mark whenever a value is shown.
        QCOMPARE(p->label_judgeResult->styleSheet(), verdict == QLatin1String("Test is invalid")
                                                         ? QStringLiteral("border-image: url(:/res/invalid.png);")
                                                         : QStringLiteral("border-image: url(:/res/checkIcon.png);"));
    }
    QVERIFY(!p->label_annotation->isVisibleTo(p));
    QVERIFY(p->label_uploadState->isVisibleTo(p));
    QVERIFY(p->m_itemLabels[0]->isVisibleTo(p));
    QCOMPARE(p->m_itemLabels[0]->text(), QStringLiteral("CRP"));
    // The value column stays hidden because the result column already holds the concentration.
    // That text has no positive or negative picture behind it, as the last check confirms.
    QVERIFY(!p->m_valueLabels[0]->isVisibleTo(p));
    QCOMPARE(p->m_resultLabels[0]->text(), shown);
    QVERIFY(!p->m_resultLabels[0]->styleSheet().contains(QStringLiteral(".png")));
}

void TestResultTest::storedRecords()
{
    CDataEngine &engine = g_DataEngine;
    // A stored record with a signal: its lines, "Print result" and no continue button.
    Card card = positiveCard();
    const int64_t id = prepare(card);
    // Written straight into the table because prepare() gives no line signal. 5000 lies well above
    // the limit of 100 under which a stored record counts as having no signal, and -1 marks the
    // record as held back.
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("update TestRecord set CTValue1 = 5000, Uploaded = -1 where id = %1").arg(id)));
    engine.g_nHistoryRecordID = int(id);
    readertest::changeCurrentTest([] { g_CurRecordInfo[0][0] = TestRecordStruct(); }); // the page reads the database
    // Remembered because looking at a stored positive record must neither start nor advance a
    // chain. The empty host spy and the upload count of 0 further down belong to the same rule.
    const int stepBefore = engine.g_nConfirmStep;
    show(1);
    QCOMPARE(page()->records()[0].id, id);
    QCOMPARE(page()->m_itemLabels[0]->text(), QStringLiteral("T1"));
    QCOMPARE(page()->m_itemLabels[1]->text(), QStringLiteral("T2"));
    QVERIFY(!page()->m_itemLabels[2]->isVisibleTo(page()));
    QCOMPARE(page()->label->text(), QStringLiteral("Test is positive"));
    QCOMPARE(page()->label_cardName->text(), QStringLiteral("Strep A"));
    // Held back for its chain: not in the cloud, as the page said when the test was read.
    QCOMPARE(page()->label_uploadState->text(), QStringLiteral("Out of sync"));
    QCOMPARE(page()->pushButton_mark->text(), QStringLiteral("Print result"));
    QVERIFY(page()->pushButton_mark->isVisibleTo(page()));
    QVERIFY(!page()->pushButton_continue->isVisibleTo(page()));
    QVERIFY(page()->pushButton_back->styleSheet().contains(QStringLiteral(":/res/back.png")));
    QCOMPARE(engine.g_nConfirmStep, stepBefore);
    QCOMPARE(m_host->size(), 0);
    QCOMPARE(uploads(), 0);
    // A long press shows the record the page holds: its lines and its stored curve (1000 + i).
    CurveDlg &dlg = page()->curveDlg();
    page()->onLongPress();
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.record().id, id);
    // Point 7 of the ramp shows that the dialog loaded the curve belonging to this record and did
    // not draw whatever was last measured.
    QCOMPARE(dlg.curve()[7], 1007);
    // Row 0 of the table holds the headings, so the second line of the card is found in row 2.
    QCOMPARE(dlg.tableWidget_result->item(2, 0)->text(), QStringLiteral("T2"));
    QCOMPARE(dlg.CTValue[0]->text(), QStringLiteral("5000"));
    dlg.hide();

    // Every line value below 100: no signal, the lines stay empty.
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("update TestRecord set CTValue1 = 99, CTValue2 = 99, CTValue3 = 0 where id = %1").arg(id)));
    // The values set just before, 99, 99 and 0, are each below 100, which blanks the lines
    // although their names and judgements are still stored.
    show(2);
    QCOMPARE(page()->m_itemLabels[0]->text(), QString());
    QCOMPARE(page()->m_resultLabels[1]->text(), QString());
    // Type 2: a long press does nothing.
    page()->onLongPress();
    QVERIFY(!dlg.isVisible());

    // An id that finds nothing shows an empty page, not the record before.
    engine.g_nHistoryRecordID = int(id) + 100;
    // Kept to compare lengths later: the failed lookup has to add a warning to the log, so an
    // empty page can be traced.
    const QString warnings = m_log->warnings();
    show(1);
    QCOMPARE(page()->records()[0].id, int64_t(0));
    QCOMPARE(page()->label_cardName->text(), QString());
    QCOMPARE(page()->label->text(), QString());
    QVERIFY(!page()->m_itemLabels[0]->isVisibleTo(page()));
    // Without a record there is nothing to print, so the button offered a moment ago for the real
    // record has to disappear again.
    QVERIFY(!page()->pushButton_mark->isVisibleTo(page()));
    QVERIFY(m_log->warnings().size() > warnings.size());

    // Any other type hides the lines and nothing else.
    engine.g_nHistoryRecordID = int(id);
    show(1);
    // Taken while the record is on display. Since type 3 loads nothing, the title must still be
    // the same text after it.
    const QString title = page()->label->text();
    show(3);
    QVERIFY(!page()->m_itemLabels[0]->isVisibleTo(page()));
    QCOMPARE(page()->label->text(), title);
}

void TestResultTest::formLongPressAndRefresh()
{
    CDataEngine &engine = g_DataEngine;
    prepare(negativeCard());
    testResultWgt *p = page();
    for (int i = 0; i < testResultWgt::kLines; ++i) {
        // The arrays count from 0 while the object names count from 1, so index 0 has to be
        // label_item1. A label missing from the form or out of order would otherwise put a result
        // in the wrong row.
        QCOMPARE(p->m_itemLabels[i]->objectName(), QStringLiteral("label_item%1").arg(i + 1));
        QCOMPARE(p->m_valueLabels[i]->objectName(), QStringLiteral("label_con%1").arg(i + 1));
        QCOMPARE(p->m_resultLabels[i]->objectName(), QStringLiteral("label_rst%1").arg(i + 1));
    }
    QCOMPARE(p->geometry().size(), QSize(800, 480));
    // The two lower buttons share the 800 pixels: mark runs from 24 to 392 and continue from 408
    // to 776, which leaves a gap of 16 between them and 24 at either edge.
    QCOMPARE(p->pushButton_continue->geometry(), QRect(408, 412, 368, 56));
    QCOMPARE(p->pushButton_mark->geometry(), QRect(24, 412, 368, 56));
    QCOMPARE(p->label_curve->geometry(), QRect(290, 30, 221, 151));

    // The pictures the page names are there.
    for (const char *name : {"home.png", "back.png", "positive.png", "negative.png", "weakpositive.png", "invalid.png",
                             "resultPositve.png", "resultNegative.png", "goto.png", "rightDisabled.png"})
        QVERIFY2(!QPixmap(QStringLiteral(":/res/") + QLatin1String(name)).isNull(), name);

    // The dialog's result table.
    QTableWidget *table = p->curveDlg().tableWidget_result;
    // One heading row and one row for each of the five lines. Code that fills the table therefore
    // writes line i into row i + 1.
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Subitem"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Con"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Result"));
    QCOMPARE(table->item(5, 2)->textAlignment(), int(Qt::AlignCenter));
    // Without a parent the dialog is a window of its own and not part of the page's area, and the
    // parent mechanism of Qt does not delete it.
    QVERIFY(!p->curveDlg().parent());

    // Refresh: the home picture for type 0, the comment button by the setting, one lens message.
    engine.data_commenting = 1;
    // A low signal makes the page raise a message on opening, and data_microSwitch2 selects which
    // of the two texts it uses.
    engine.data_lowSignal = 1;
    engine.data_microSwitch2 = 1;
    show();
    QVERIFY(p->pushButton_back->styleSheet().contains(QStringLiteral(":/res/home.png")));
    QVERIFY(p->pushButton_addComment->isVisibleTo(p));
    QCOMPARE(m_errors->size(), 1);
    QCOMPARE(m_errors->at(0).at(0).toInt(), 0);
    QCOMPARE(m_errors->at(0).at(1).toString(),
             QStringLiteral("Reader Lens is polluted, please reach out your manager!"));
    // The signal has been counted already, but the message box comes up later, so this check has
    // to poll instead of comparing at once.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes.size(), 1, kWaitMs);
    engine.data_commenting = 0;
    engine.data_microSwitch2 = 0;
    // Puts the chain back to its start so that the second opening of the same negative card runs
    // under the same conditions as the first.
    engine.g_nConfirmStep = -1;
    show();
    QVERIFY(!p->pushButton_addComment->isVisibleTo(p));
    // The spy keeps counting over the whole case, so the second opening brings it to 2 and its
    // message is found at index 1.
    QCOMPARE(m_errors->size(), 2);
    QCOMPARE(m_errors->at(1).at(1).toString(),
             QStringLiteral("The test is not inserted properly or the reader lens is dirty. Re-insert the test; if "
                            "this message comes back, contact your manager!"));
    // The engine outlives this page, so the flag is cleared before the presses below, which are no
    // longer concerned with the lens.
    engine.data_lowSignal = 0;

    // A short press on the curve area does nothing; a press held for 8 ticks opens the dialog with the record.
    // The area takes the presses over the title it lies on.
    QCOMPARE(p->childAt(400, 125), static_cast<QWidget *>(p->label_curve));
    QVERIFY(!p->curveDlg().isVisible());
    QTest::mousePress(p->label_curve, Qt::LeftButton);
    // The timer handler is called directly, one call per tick, so the case does not depend on real
    // time. It stops one tick short of the limit and then releases the button.
    for (int tick = 0; tick < KtLabel::kLongPressTicks - 1; ++tick)
        p->label_curve->onTimer();
    QTest::mouseRelease(p->label_curve, Qt::LeftButton);
    // One more tick after the release would reach the limit if the count went on, so this shows
    // that letting go resets the press.
    p->label_curve->onTimer();
    QVERIFY(!p->curveDlg().isVisible());
    QTest::mousePress(p->label_curve, Qt::LeftButton);
    for (int tick = 0; tick < KtLabel::kLongPressTicks; ++tick)
        p->label_curve->onTimer();
    QVERIFY(p->curveDlg().isVisible());
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("T1"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("0.25"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("Negative"));
    QTest::mouseClick(p->curveDlg().pushButton_cancel, Qt::LeftButton);
    QVERIFY(!p->curveDlg().isVisible());
}

void TestResultTest::positiveReadingFromTheBoardReachesHostAndHoldsBack()
{
    CDataEngine &engine = g_DataEngine;
    // Stands in for the host PC. Its port name must be registered before buildWindow(), which is
    // when the serial link is opened; isComOpen() confirms that below.
    readertest::PtyPeer host;
    QVERIFY(host.isValid());
    platform::setSerialPortOverride(ComObject::kHostPort, host.slavePath());
    engine.data_readerPort = ComObject::kPortSerial;
    engine.data_lisPort = -1;
    engine.data_loginSuccess = 1;

    // A qualitative item (its kit QR text shown) with the judgement names of the customer's kits, one card of
    // C, T1 and T2 scanned where the bright simulated card has its lines.
    CalibrationBuilder item = FlowFixture::item(7, false, QStringLiteral("Strep A"));
    // The names are given in the order negative, weak positive, positive, and the page title
    // expected further down depends on the positive class being found.
    item.quantitative(0).classNames(
        {QStringLiteral("Negative"), QStringLiteral("WeakPositive"), QStringLiteral("Positive")});
    QVERIFY(FlowFixture::storeCalibration(item));
    // Positions for three lines, with the unused entries left at 0. The curve dialog is later
    // compared with the positions actually found, so these serve only to tell the simulated scan
    // where to look.
    const std::array<uint32_t, kLinePositions> peaks{{100, 200, 270, 0, 0, 0}};
    std::copy(peaks.cbegin(), peaks.cend(), std::begin(engine.g_ctLinePos[1]));
    // The configuration is read, changed in three fields and written back, so the simulator's
    // other settings keep their values.
    BoardSimConfig config = m_flow->board().config();
    config.curve.baseline = 600000;
    config.curve.controlHeight = 400000;
    config.curve.noise = 500;
    m_flow->board().setConfig(config);
    m_flow->board().setScenario(SimScenario::Positive);
    m_flow->buildWindow();
    QVERIFY(m_flow->completeHandshake());
    QVERIFY(g_pComObject->isComOpen());
    // prepare() is not used, since the record has to come from the simulated reading. The log and
    // the cloud spy are therefore created here, and the other spies stay null throughout this
    // case.
    m_log = std::make_unique<readertest::LogCapture>();
    m_cloud = std::make_unique<readertest::ThreadSpy>(g_http_pemzo, &http_pemzo::PostMessage);
    QVERIFY(g_EntireParams.setCalibrationStruct(item.bytes(), false));
    m_flow->showPage(PEMZO_INTERFACE_READY_TEST);
    // Empties the line of whatever was sent during the start, so the packets collected later
    // belong to this test.
    host.takeUntilQuiet(100, 500);

    FlowFixture::tap(m_flow->screen<QWidget>(PEMZO_INTERFACE_READY_TEST)
                         ->findChild<QPushButton *>(QStringLiteral("pushButton_continue")));
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT), kWaitMs);
    const int64_t id = g_CurRecordInfo[0][0].id;
    // The id is positive only if the reading was stored. On failure the last 6000 characters of
    // the log are printed, which usually tells where the road from the board was interrupted.
    QVERIFY2(id > 0, qPrintable(m_log->text().right(6000)));
    QCOMPARE(page()->label->text(), QStringLiteral("Test is positive"));
    QCOMPARE(page()->pushButton_continue->text(), QStringLiteral("Run confirmation test"));
    QCOMPARE(page()->pushButton_mark->text(), QStringLiteral("Mark it as"));
    QCOMPARE(engine.g_nConfirmStep, 1);
    QCOMPARE(scalar(QStringLiteral("select Nation from TestRecordAttach where id = %1").arg(id)),
             QStringLiteral("Original"));
    QCOMPARE(scalar(QStringLiteral("select Uploaded from TestRecord where id = %1").arg(id)), QStringLiteral("-1"));

    // The record, its result block and its curve reach the host PC.
    QByteArray sent;
    const auto packetsArrived = [&] {
        // The bytes are collected over several calls, because a packet may arrive in pieces.
        // Decoding starts from the beginning each time, so a frame cut off in one round is
        // complete in the next.
        sent += host.takeUntilQuiet(100, 500);
        QList<int> commands;
        for (const readertest::HostFrame &frame : readertest::decodeHostFrames(sent))
            commands << frame.cmd;
        return commands.contains(55) && commands.contains(46) && commands.contains(0);
    };
    QTRY_VERIFY_WITH_TIMEOUT(packetsArrived(), kWaitMs);
    // The test is signed in and stored, yet nothing goes to the cloud: as a first positive it is
    // held back, even though the host PC has received it.
    QCOMPARE(uploads(), 0);

    // A long press shows this test: the board's curve, its found positions and its results.
    CurveDlg &dlg = page()->curveDlg();
    page()->onLongPress();
    QVERIFY(dlg.isVisible());
    const CurveDataStruct &scan = g_CurveData[0];
    QVERIFY(std::equal(std::begin(scan.CurveData), std::end(scan.CurveData), dlg.curve()));
    // Position 1 must really have been found. Otherwise the comparison in the loop could pass with
    // zeros on both sides.
    QVERIFY(scan.CTRealPos[1] > 0);
    for (int slot = 0; slot < 3; ++slot)
        QCOMPARE(dlg.CTRealPos[slot]->text(), QString::number(scan.CTRealPos[slot]));
    QCOMPARE(dlg.tableWidget_result->item(1, 2)->text(), page()->m_resultLabels[0]->text().trimmed());
    QCOMPARE(dlg.SampleID_line_2->text(), g_CurRecordInfo[0][0].CusInfo.Tester);
    dlg.hide();
    // The stored test was not held back, so the press showed the newest stored line: this test. Once it is
    // gone the dialog shows an empty form, not another test.
    QCOMPARE(int(g_CurRecordInfo[0][0].RecordEx[kRecordExHoldBack]), 0);
    QCOMPARE(dlg.record().id, id);
    // Takes the record out of all four tables behind the open page, so the next long press finds
    // nothing in the store.
    for (const char *table : {"TestRecord", "TestRecordEx", "TestRecordAttach", "TestRecordCurve"})
        QVERIFY(SqlOperation::sqlQueryExec(QStringLiteral("delete from %1").arg(QLatin1String(table))));
    page()->onLongPress();
    QCOMPARE(dlg.record().id, int64_t(0));
    // The graph object still exists but holds no points, so the curve shown a moment ago has been
    // cleared and not just covered.
    QCOMPARE(dlg.widget->graph(0)->dataCount(), 0);
    QVERIFY(dlg.CTRealPos[1]->text().isEmpty());
    dlg.hide();
}

void TestResultTest::readingWithoutResultShowsItsTestAndOffersNoPrintout_data()
{
    QTest::addColumn<bool>("quantitative");
    QTest::newRow("quantitative") << true;
    QTest::newRow("qualitative") << false;
}

void TestResultTest::readingWithoutResultShowsItsTestAndOffersNoPrintout()
{
    QFETCH(bool, quantitative);
    CDataEngine &engine = g_DataEngine;
    // An item whose curves have no calibration points: the judgement gives the card no result line.
    CalibrationBuilder item = FlowFixture::item(31, quantitative, QStringLiteral("Demo CRP"));
    // Sets the point count of every curve in the calibration to 0. The item itself stays valid and
    // can be stored and selected, but the judgement has nothing to work with.
    for (int c = 0; c < calrecord::v85::kCurveCapacity; ++c)
        item.setU8(calrecord::v85::curveEntry(c) + calrecord::curve::kPointCount, 0);
    QVERIFY(FlowFixture::storeCalibration(item));
    // The card's rows still hold an earlier stored test ("Strep A", S-17).
    const int64_t earlier = prepare(negativeCard());
    QVERIFY(earlier > 0);
    // Has to follow prepare(), because that is where the window is built and the board connected.
    // The card was stored first, so an older result is already in memory when the new test starts.
    QVERIFY(m_flow->completeHandshake());
    QVERIFY(g_EntireParams.setCalibrationStruct(item.bytes(), false));
    // Both texts differ from the OP-3 and S-17 of the earlier card, so a label that kept the old
    // record is noticed at once.
    engine.g_strOperatorID = QStringLiteral("OP-9");
    engine.g_strSampleID = QStringLiteral("S-42");
    engine.data_loginSuccess = 1;
    m_flow->showPage(PEMZO_INTERFACE_READY_TEST);
    FlowFixture::tap(m_flow->screen<QWidget>(PEMZO_INTERFACE_READY_TEST)
                         ->findChild<QPushButton *>(QStringLiteral("pushButton_continue")));
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT), kWaitMs);
    saveScreenGrab(*m_flow->window(),
                   QStringLiteral("52-no-result-%1").arg(quantitative ? "quantitative" : "qualitative"));

    // Nothing stored: the page names the test that was run, never the earlier one, and says it failed.
    QCOMPARE(int(g_CurRecordInfo[0][0].RetNum), 0);
    // group_concat() gives the ids of all rows in one text. It must equal the earlier id alone, so
    // both an added and a lost record would show.
    QCOMPARE(scalar(QStringLiteral("select group_concat(id) from TestRecord")), QString::number(earlier));
    // -1 marks a reading that was not stored. The later steps of the page depend on it to find no
    // row to update.
    QCOMPARE(g_CurRecordInfo[0][0].id, int64_t(-1));
    QCOMPARE(page()->label_cardName->text(), QStringLiteral("Demo CRP"));
    QCOMPARE(page()->label_operatorID->text(), QStringLiteral("OP-9"));
    QCOMPARE(page()->label_testRelated->text(), QStringLiteral("S-42"));
    // Nothing stored is no record: it has no upload state and no role.
    for (QLabel *row : {page()->label_8, page()->label_uploadState, page()->label_9, page()->label_annotation})
        QVERIFY2(!row->isVisibleTo(page()), qPrintable(row->objectName()));
    QVERIFY(page()->label->isVisibleTo(page()));
    QCOMPARE(page()->label->text(), QStringLiteral("Test is invalid"));
    if (quantitative) {
        QVERIFY(page()->label_con->isVisibleTo(page()));
        QCOMPARE(page()->label_con->text(), QStringLiteral("Invalid"));
        // The batch comes from the item of this test, without the "B-" that the earlier card
        // carries in its batch.
        QCOMPARE(page()->label_batchID->text(), QStringLiteral("240301"));
    } else {
        QCOMPARE(page()->label_judgeResult->styleSheet(), QStringLiteral("border-image: url(:/res/invalid.png);"));
        QTRY_VERIFY_WITH_TIMEOUT(m_flow->boxes.contains(QStringLiteral(
                                     "The test is invalid. For further guidance, reach out to your manager.")),
                                 kWaitMs);
    }
    // A new test, and no printout of a record that does not exist; nothing goes to the cloud.
    QVERIFY(page()->pushButton_continue->isVisibleTo(page()));
    QCOMPARE(page()->pushButton_continue->text(), QStringLiteral("Run new test"));
    QVERIFY(!page()->pushButton_mark->isVisibleTo(page()));
    QCOMPARE(engine.g_nConfirmStep, -1);
    // The case is signed in, so the missing upload is due to the reading itself and not to a
    // missing login.
    QCOMPARE(uploads(), 0);
}

void TestResultTest::screensAsTheUserSeesThem()
{
    CDataEngine &engine = g_DataEngine;
    Card hiddenConcentration({{0, "CRP", "", 12.5f, 1}}, kSummaryNegative, kQuantitativeCard);
    hiddenConcentration.dispIndex = kDispNoConcentration;
    // Each shot gives the step before opening and the page type. "weak-second" starts at step 1,
    // for example, so that the picture shows the offer of a second confirmation.
    const struct
    {
        const char *name;
        Card card;
        int stepBefore;
        int type;
    } shots[] = {{"negative", negativeCard(), -1, 0},
                 {"positive-first", positiveCard(), -1, 0},
                 {"weak-second", positiveCard(kSummaryWeakPositive), 1, 0},
                 {"invalid", invalidCard(), -1, 0},
                 {"quantitative", Card({{0, "CRP", "", 12.5f, 1}}, kSummaryNegative, kQuantitativeCard), -1, 0},
                 {"quantitative-hidden", hiddenConcentration, -1, 0},
                 {"stored", positiveCard(), -1, 1}};
    for (const int language : {0, 1}) {
        // Set before prepare() builds the window, so that the texts are created in this language
        // from the start.
        g_Language = language;
        for (const auto &shot : shots) {
            // init() has already begun a case, so each round first ends the running one. The last
            // round is left open for cleanup() to end.
            m_flow->end();
            m_flow->begin();
            engine.data_commenting = 1;
            Card card = shot.card;
            card.qr = QStringLiteral("AB0123456789012345");
            const int64_t id = prepare(card);
            // Written into memory after the store, so the shots of the test just read have a
            // concentration while the stored shot, which loads its row, does not.
            readertest::changeCurrentTest([] {
                QStringToUtf8(QStringLiteral("12.5"), g_CurRecordInfo[0][0].TestResult.Concentration);
                QStringToUtf8(QStringLiteral("mg/L"), g_CurRecordInfo[0][0].TestResult.ItemUnit);
            });
            // Gives the record a signal above the limit; without it the stored shot would be a
            // page with empty lines.
            QVERIFY(SqlOperation::sqlQueryExec(
                QStringLiteral("update TestRecord set CTValue1 = 5000 where id = %1").arg(id)));
            engine.g_nHistoryRecordID = int(id);
            engine.g_nConfirmStep = shot.stepBefore;
            show(shot.type);
            saveScreenGrab(*m_flow->window(), QStringLiteral("52-%1-%2").arg(QLatin1String(shot.name)).arg(language));
            // Every visible text has to fit its label on one line in both languages. The object
            // name and text are printed on failure, so the translation that is too long can be
            // found.
            for (QLabel *label : page()->findChildren<QLabel *>()) {
                if (label->isVisibleTo(page()) && !label->text().isEmpty())
                    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                             qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
            }
            for (QPushButton *button : page()->findChildren<QPushButton *>()) {
                if (button->isVisibleTo(page()) && !button->text().isEmpty())
                    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
                             qPrintable(button->text()));
            }
        }
        // The curve dialog over a reading with its control and test line.
        m_flow->end();
        m_flow->begin();
        prepare(positiveCard());
        CurveDataStruct &scan = g_CurveData[0];
        // The control line at point 100 and one test line at point 200, used both to build the
        // curve and as the positions marked in the dialog.
        const uint16_t lines[] = {100, 200};
        for (int i = 0; i < kCurvePoints; ++i) {
            // A flat base of 20000 with a bell curve on each line. At point 100 the sum is about
            // 420000 and at point 200 about 260000; ten points away from the first peak the factor
            // is exp(-2), or 0.135, which leaves about 74000.
            double y = 20000;
            for (const uint16_t at : lines)
                y += (at == 100 ? 400000 : 240000) * std::exp(-(i - at) * (i - at) / 50.0);
            scan.CurveData[i] = int32_t(y);
        }
        // Positions left over from an earlier reading are cleared first, so the dialog marks no
        // more than the two lines of this curve.
        std::fill(std::begin(scan.CTRealPos), std::end(scan.CTRealPos), uint16_t(0));
        std::copy(std::begin(lines), std::end(lines), std::begin(scan.CTRealPos));
        show();
        page()->onLongPress();
        saveScreenGrab(page()->curveDlg(), QStringLiteral("52-curve-%1").arg(language));
        page()->curveDlg().hide();
    }
    // The language is global and was changed for the pictures; the cases after this one compare
    // their texts under language 1.
    g_Language = 1;
}

int64_t TestResultTest::storeAnother(const QString &sampleId)
{
    TestRecordStruct results[kResultsPerCard];
    // Starts from the current test, so the copy has the same card, lines and role. Called after
    // show(), it takes over the role the page has just assigned, which is why the marking case
    // finds "Original" on it.
    std::copy(std::begin(g_CurRecordInfo[0]), std::end(g_CurRecordInfo[0]), std::begin(results));
    for (TestRecordStruct &slot : results) {
        // A sample id and a note of its own tell the two records apart, both in the database and
        // on a printed receipt.
        slot.CusInfo.Tester = sampleId;
        slot.CusInfo.Address = QStringLiteral("other note");
    }
    // A flat curve is enough, as no case looks at it. The current test and data_lastStoredRecordId
    // are left alone, so the page goes on showing its own record while the table has a newer one.
    int32_t curve[kCurvePoints] = {};
    int64_t id = 0;
    if (!SqlOperation::addTestRecord(results, kResultsPerCard, 0, curve, id))
        qWarning() << "the other test was not stored";
    return id;
}

std::unique_ptr<readertest::ModalWatcher<writeCommentWgt>> TestResultTest::answerCommentDialog(const QString &text)
{
    // Queued before the dialog exists: the tap that opens it returns only when it is closed, so
    // nothing could be supplied in between.
    m_flow->keyboardAnswers << text;
    // The caller has to keep the returned watcher in a variable until the tap has returned. If the
    // result were dropped, the watcher would be destroyed before the dialog appears.
    return std::make_unique<readertest::ModalWatcher<writeCommentWgt>>([this](writeCommentWgt &dialog) {
        // Both corners are taken in screen coordinates while the dialog is open, so the caller can
        // compare them after it has closed.
        m_commentDialogPlace = {dialog.geometry().topLeft(), page()->mapToGlobal(QPoint(0, 0))};
        // The first tap opens the keyboard, which answers with the queued text; the second saves.
        // The order matters, as saving first would close the dialog with the old text.
        FlowFixture::tap(dialog.pushButton);
        FlowFixture::tap(dialog.pushButton_continue);
    });
}

namespace {

enum class Action
{
    Back,
    Continue,
    CardOut,
};

// What one press of the chain leads to.
struct ChainOutcome
{
    // The page on display after the press. The result page itself is the right value where the
    // press is expected to change nothing.
    int page = -1;
    int readyType = -1; // g_nReadyTestType afterwards (-1: untouched)
    QString role;       // Nation afterwards
    int uploaded = 0;   // Uploaded afterwards
    // Whether the question about leaving an unfinished chain must have appeared.
    bool asked = false;
    // The chain was given up: the step is -1, the next result counts as a new test and a pending
    // re-read is dropped. If false, the step has to be exactly what it was.
    bool reset = false;
};

} // namespace

// Needed so that the enum and the outcome can be table columns. Like Card, both must be complete
// at this point and default constructible.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(ChainOutcome)

void TestResultTest::backContinueAndCardRemoval_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("positive");
    // Handed to the calibration item as its quantitative setting. 2 is the quantitative case,
    // which ignores the QR settings, while 0 and 1 both ask for the cassette's QR code when it is
    // needed.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("qrNeeded");
    QTest::addColumn<bool>("builtInReader");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("answer"); // the confirmation question's answer
    QTest::addColumn<ChainOutcome>("outcome");

    const int home = PEMZO_INTERFACE_HOME, ready = PEMZO_INTERFACE_READY_TEST, scan = PEMZO_INTERFACE_SCAN_QR,
              items = PEMZO_INTERFACE_CHOOSE_ITEM, records = PEMZO_INTERFACE_TEST_RECORDS,
              result = PEMZO_INTERFACE_TEST_RESULT;
    // The stored role and Uploaded of a shown test before any press: a positive test not held back is the
    // chain's held first record.
    const auto before = [](bool held, bool positive, ChainOutcome o) {
        // A held reading has no row, so its role and flag are left at their defaults and are not
        // compared. Otherwise a positive card starts as "Original" with -1, and a negative one
        // with an empty role and 0.
        if (!held) {
            o.role = positive ? QStringLiteral("Original") : QStringLiteral("");
            o.uploaded = positive ? -1 : 0;
        }
        return o;
    };
    // 3 lies past the last step of the chain. It is included to show that Continue then stays on
    // the page, while Back and card removal still lead home without a question.
    for (int step : {-1, 0, 1, 2, 3}) {
        for (bool held : {false, true}) {
            for (bool positive : {false, true}) {
                const QString name = QStringLiteral("step %1%2%3")
                                         .arg(step)
                                         .arg(held ? ", held" : "")
                                         .arg(positive ? ", positive" : ", negative");
                // Back answered Ok: a question for steps 0..2; step 1 releases its record unless held.
                ChainOutcome back = before(held, positive, {home, -1, {}, 0, step >= 0 && step <= 2, true});
                // Leaving at step 1 gives up a chain that has only its first positive. That record
                // was waiting with -1, so it is released with 0 and can be uploaded.
                if (step == 1 && !held)
                    back.uploaded = 0;
                QTest::newRow(qPrintable(name + QStringLiteral(": back")))
                    << 0 << step << held << positive << 0 << false << false << Action::Back << 1 << back;
                // Removing the card ends the chain just as Back does, but there is nobody to ask,
                // so no question is expected. The record waiting at step 1 is released in the same
                // way.
                ChainOutcome out = before(held, positive, {home, -1, {}, 0, false, true});
                if (step == 1 && !held)
                    out.uploaded = 0;
                QTest::newRow(qPrintable(name + QStringLiteral(": card out")))
                    << 0 << step << held << positive << 0 << false << false << Action::CardOut << 0 << out;
                if (held) {
                    // A re-read is pending whatever the step.
                    QTest::newRow(qPrintable(name + QStringLiteral(": continue")))
                        << 0 << step << held << positive << 0 << true << false << Action::Continue << 0
                        << before(held, positive, {ready, -1, {}, 0, false, false});
                    // The rest of the loop describes readings that count. Steps 1 and 2 without a
                    // hold depend on the item and are listed in their own loops further down.
                    continue;
                }
                // Outside the chain Continue starts a new test with the choice of item for step
                // -1, and does nothing for step 3.
                if (step == -1 || step == 3) {
                    const ChainOutcome o =
                        before(held, positive, {step == -1 ? items : result, -1, {}, 0, false, false});
                    QTest::newRow(qPrintable(name + QStringLiteral(": continue")))
                        << 0 << step << held << positive << 0 << false << false << Action::Continue << 0 << o;
                } else if (step == 0) {
                    // At step 0 Continue repeats the test with ready type 2 and gives the shown
                    // record the role "Rejected". Its upload flag is left as it was.
                    ChainOutcome o = before(held, positive, {ready, 2, {}, 0, false, false});
                    o.role = QStringLiteral("Rejected");
                    QTest::newRow(qPrintable(name + QStringLiteral(": continue")))
                        << 0 << step << held << positive << 0 << false << false << Action::Continue << 0 << o;
                }
            }
        }
    }
    // Back answered Cancel stays and changes nothing.
    QTest::newRow("step 1, positive: back cancelled")
        << 0 << 1 << false << true << 0 << false << false << Action::Back << 0
        << ChainOutcome{result, -1, QStringLiteral("Original"), -1, true, false};
    // The next confirmation test by item kind, cassette QR need and reader.
    for (int step : {1, 2}) {
        // With both steps this gives ten combinations each: four for kind 0, four for kind 1 and
        // one for kind 2, less nothing else, since the filter below drops the other three of kind
        // 2.
        for (int kind : {0, 1, 2}) {
            for (bool qr : {false, true}) {
                for (bool builtIn : {false, true}) {
                    if (kind == 2 && (qr || builtIn))
                        continue; // a quantitative item reads again whatever the QR settings
                    // Without a scan the next page is the ready page, and its type depends on the
                    // item: 3 for kind 0, and 2 for kinds 1 and 2. The chain's first record keeps
                    // its role and stays held back.
                    ChainOutcome o{ready, kind == 2 ? 2 : (kind == 1 ? 2 : 3), QStringLiteral("Original"), -1, false,
                                   false};
                    // The QR page comes in between only if a code is needed and no built-in reader
                    // delivers it. The type handed on is then the kind itself, 0 or 1.
                    if (kind < 2 && qr && !builtIn)
                        o = {scan, kind, QStringLiteral("Original"), -1, false, false};
                    QTest::newRow(qPrintable(QStringLiteral("step %1, kind %2%3%4: continue")
                                                 .arg(step)
                                                 .arg(kind)
                                                 .arg(qr ? ", QR needed" : "")
                                                 .arg(builtIn ? ", built-in reader" : "")))
                        << 0 << step << false << true << kind << qr << builtIn << Action::Continue << 0 << o;
                }
            }
        }
    }
    // A stored record: Back and card removal go to the records, Continue does nothing, never a question.
    for (Action action : {Action::Back, Action::CardOut, Action::Continue}) {
        // Back and card removal return to the list the record was opened from. The chain state in
        // the engine belongs to another test and must not change, so reset is false for all three.
        const int page = action == Action::Continue ? result : records;
        QTest::newRow(action == Action::Back      ? "stored: back"
                      : action == Action::CardOut ? "stored: card out"
                                                  : "stored: continue")
            << 1 << 1 << false << true << 0 << false << false << action << 1
            << ChainOutcome{page, -1, QStringLiteral("Original"), -1, false, false};
    }
}

void TestResultTest::backContinueAndCardRemoval()
{
    QFETCH(int, type);
    QFETCH(int, step);
    QFETCH(bool, held);
    QFETCH(bool, positive);
    QFETCH(int, kind);
    QFETCH(bool, qrNeeded);
    QFETCH(bool, builtInReader);
    QFETCH(Action, action);
    QFETCH(int, answer);
    QFETCH(ChainOutcome, outcome);

    CDataEngine &engine = g_DataEngine;
    Card card = positive ? positiveCard() : negativeCard();
    card.provisional = held;
    const int64_t id = prepare(card);
    // Stored before the page opens, so the newest row is not the shown test. Any step that
    // addressed the last record instead of the shown one would change this row.
    const int64_t other = storeAnother(QStringLiteral("S-99"));
    QVERIFY(g_EntireParams.setCalibrationStruct(
        FlowFixture::item(11, false, QStringLiteral("Alpha")).quantitative(kind).bytes(), true));
    QCOMPARE(g_EntireParams.isQuantitative(), kind);
    engine.data_pemzo_qrActive_out = qrNeeded ? 1 : 0;
    engine.data_innerQRCodeMode = builtInReader ? 1 : 0;
    engine.g_nHistoryRecordID = int(id);
    // Opening a stored record does not write a role or flag, so the state a first positive would
    // have is put into the row by hand.
    if (type == 1 && positive)
        QVERIFY(SqlOperation::updateRecordUploaded(id, -1) &&
                SqlOperation::updateRecordRole(id, QStringLiteral("Original")));
    show(type);
    // Set after show(), because opening the page has already moved the chain. From here on the
    // row's step is what the button or the signal meets.
    engine.g_nConfirmStep = step;
    engine.g_nReadyTestType = -1;
    engine.data_incubatedTest = 1;
    engine.data_newGroupPending = 0;
    engine.data_bReRead = held ? 1 : 0;
    m_flow->boxAnswer = answer;
    // Messages raised while the page opened are dropped, so the list compared below contains only
    // the question asked by this action.
    m_flow->boxes.clear();
    // Flag and role are joined into one text and compared before and after, so a change to either
    // of them is noticed.
    const QString otherBefore = scalar(QStringLiteral("select Uploaded || Nation from TestRecord rd join "
                                                      "TestRecordAttach a on a.id = rd.id where rd.id = %1")
                                           .arg(other));

    switch (action) {
    case Action::Back:
        FlowFixture::tap(page()->pushButton_back);
        break;
    case Action::Continue:
        // A stored record's page hides the button.
        if (type == 0)
            FlowFixture::tap(page()->pushButton_continue);
        else
            page()->on_pushButton_continue_clicked();
        break;
    case Action::CardOut:
        // Emitted on the window itself, so the case needs no simulated board to report that the
        // card was taken out.
        emit m_flow->window()->sig_onCardRemove();
        break;
    }

    QCOMPARE(m_flow->currentPage(), outcome.page);
    QCOMPARE(engine.g_nReadyTestType, outcome.readyType);
    if (id > 0) {
        QCOMPARE(scalar(QStringLiteral("select Nation from TestRecordAttach where id = %1").arg(id)), outcome.role);
        QCOMPARE(scalar(QStringLiteral("select Uploaded from TestRecord where id = %1").arg(id)).toInt(),
                 outcome.uploaded);
    }
    // The test stored behind the shown one is never touched.
    QCOMPARE(scalar(QStringLiteral("select Uploaded || Nation from TestRecord rd join TestRecordAttach a on "
                                   "a.id = rd.id where rd.id = %1")
                        .arg(other)),
             otherBefore);
    const QStringList asked{QStringLiteral("Are you sure you want to return without finishing the confirmation flow?")};
    // The whole list is compared: a question asked twice or any other message fails as well.
    QCOMPARE(m_flow->boxes, outcome.asked ? asked : QStringList());
    // A chain that was not given up keeps its step through the press; it is the next result, not
    // the button, that advances it.
    QCOMPARE(engine.g_nConfirmStep, outcome.reset ? -1 : step);
    QCOMPARE(bool(engine.data_newGroupPending), outcome.reset);
    if (outcome.reset)
        QCOMPARE(bool(engine.data_bReRead), false);
    // Leaving the page for good forgets which record was marked. Stored records and Continue are
    // left out of this check.
    if (type == 0 && action != Action::Continue && outcome.page != int(PEMZO_INTERFACE_TEST_RESULT))
        QCOMPARE(page()->markedRecordID(), -1);
    // No recommendation of a verification test may slip in here; that is the subject of the next
    // case.
    QVERIFY(m_flow->dialogs.isEmpty());
}

void TestResultTest::verificationRecommendedOnce_data()
{
    QTest::addColumn<bool>("back");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageType");

    QTest::newRow("back, started") << true << 1 << int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER) << 1;
    QTest::newRow("back, skipped") << true << 0 << int(PEMZO_INTERFACE_HOME) << 0;
    QTest::newRow("continue, started") << false << 1 << int(PEMZO_QC_INTERFACE_INSERT_THERMOMETER) << 1;
    QTest::newRow("continue, skipped") << false << 0 << int(PEMZO_INTERFACE_CHOOSE_ITEM) << 0;
}

void TestResultTest::verificationRecommendedOnce()
{
    QFETCH(bool, back);
    QFETCH(int, accepted);
    QFETCH(int, page);
    QFETCH(int, pageType);

    CDataEngine &engine = g_DataEngine;
    // The count has reached its limit of 5, so the verification test is due when the user leaves
    // this result.
    engine.data_testCountSet = 5;
    engine.data_testCount = 5;
    prepare(negativeCard());
    show();
    // A negative first test leaves no chain open. This is checked because both buttons are
    // expected to show the recommendation before they go on, with no question about the chain.
    QCOMPARE(engine.g_nConfirmStep, -1);
    m_flow->dialogAnswer = accepted;
    // The fetched column is called page and hides the member function of that name, hence
    // this->page() here and below. The spy must exist before the tap that changes the page.
    QSignalSpy changes(this->page(), &PemzoPage::changeWgt);
    FlowFixture::tap(back ? this->page()->pushButton_back : this->page()->pushButton_continue);
    QCOMPARE(m_flow->dialogs, QStringList{QStringLiteral("verificationTestDlg")});
    QCOMPARE(m_flow->currentPage(), page);
    // The page type travels as the second argument of the signal and is not visible on the page
    // itself, so it is taken from the last change recorded.
    QCOMPARE(changes.last().at(1).toInt(), pageType);
    // The need is recorded whether the user starts the verification or skips it, both in the
    // engine and in the settings, so that it is still known after a restart.
    QCOMPARE(int(engine.data_needQC), 1);
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kInitNeedQc), 0), 1);

    // Announced once: the next test's Back asks nothing more.
    show();
    FlowFixture::tap(this->page()->pushButton_back);
    // Still the one dialog from before, although the counter was never reset: the pending need
    // keeps the recommendation from being repeated.
    QCOMPARE(m_flow->dialogs.size(), 1);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
}

void TestResultTest::markStoresTheRoleAndReleasesTheRecord_data()
{
    QTest::addColumn<int>("press");          // 0 positive control, 1 animal control, -1 Cancel
    // Selects the button the hook will tap; -1 leaves the dialog with Cancel.
    QTest::addColumn<QString>("slotBefore"); // "shown", "current" (-1), "other" (another record's id)
    QTest::addColumn<QString>("role");

    QTest::newRow("animal control, current result uploading") << 1 << "current"
                                                              << "Animal control";
    QTest::newRow("animal control, this record uploading") << 1 << "shown"
                                                           << "Animal control";
    QTest::newRow("positive control, another record uploading") << 0 << "other"
                                                                << "Positive control";
    QTest::newRow("cancelled") << -1 << "current"
                               << "Original";
}

void TestResultTest::markStoresTheRoleAndReleasesTheRecord()
{
    QFETCH(int, press);
    QFETCH(QString, slotBefore);
    QFETCH(QString, role);

    CDataEngine &engine = g_DataEngine;
    const int64_t id = prepare(positiveCard());
    // Opening the page turns the positive card into "Original" with -1 and moves the step to 1,
    // which is the state in which marking is offered.
    show();
    QCOMPARE(page()->pushButton_mark->text(), QStringLiteral("Mark it as"));
    const int64_t other = storeAnother(QStringLiteral("S-99"));
    // What the upload slot holds when the mark is set: this record, the other one, or -1 for a
    // current result whose upload is still being prepared.
    const int32_t slotValue = slotBefore == QLatin1String("shown")   ? int32_t(id)
                              : slotBefore == QLatin1String("other") ? int32_t(other)
                                                                     : -1;
    const QString otherUploaded = scalar(QStringLiteral("select Uploaded from TestRecord where id = %1").arg(other));
    // Refers to the one slot the page uses as well, so the claim made below is what the page
    // meets, and slot.id shows later what the page did to it.
    UploadSlot slot = UploadSlot::records();
    {
        QMutexLocker lock(&slot.mutex);
        slot.claim(slotValue);
    }
    // The hook acts while the dialog is open inside the tap, so it must be set beforehand. It
    // notes name and question, then presses a real button, so the result comes from the dialog's
    // own handling.
    NetworkPromptDlg::setAnswerHook([&](NetworkPromptDlg &dialog) {
        m_prompts << dialog.objectName() << dialog.label_2->text();
        auto &mark = static_cast<markCheckDlg &>(dialog);
        FlowFixture::tap(press == 1 ? mark.pushButton_ok_2 : press == 0 ? mark.pushButton_ok : mark.pushButton_cancel);
        return dialog.result();
    });
    FlowFixture::tap(page()->pushButton_mark);

    QCOMPARE(m_prompts, (QStringList{QStringLiteral("markCheckDlg"),
                                     QStringLiteral("Are you sure you want to mark test as one of the following?")}));
    QCOMPARE(scalar(QStringLiteral("select Nation from TestRecordAttach where id = %1").arg(id)), role);
    // The newer record must keep its role and its flag, which shows that marking goes by the id of
    // the shown test and not by the latest row.
    QCOMPARE(scalar(QStringLiteral("select Nation from TestRecordAttach where id = %1").arg(other)),
             QStringLiteral("Original"));
    QCOMPARE(scalar(QStringLiteral("select Uploaded from TestRecord where id = %1").arg(other)), otherUploaded);
    // Cancel leaves the chain at step 1, the record held back and the slot as it was claimed, so
    // the user can still go on with the confirmation.
    if (press < 0) {
        QCOMPARE(engine.g_nConfirmStep, 1);
        QCOMPARE(scalar(QStringLiteral("select Uploaded from TestRecord where id = %1").arg(id)), QStringLiteral("-1"));
        QCOMPARE(slot.id.load(), slotValue);
        QCOMPARE(page()->markedRecordID(), -1);
        return;
    }
    QCOMPARE(engine.g_strCurRole, role);
    // With a role of its own the record no longer waits for a confirmation, so its flag goes from
    // -1 to 0 and it may be uploaded.
    QCOMPARE(scalar(QStringLiteral("select Uploaded from TestRecord where id = %1").arg(id)), QStringLiteral("0"));
    // A running upload of this test leaves its flag alone; another test's upload goes on as it was.
    QCOMPARE(slot.id.load(), slotBefore == QLatin1String("other") ? slotValue : cloudupload::kChangedWhileUploading);
    // The page remembers which record was marked; leaving the page sets this back to -1.
    QCOMPARE(page()->markedRecordID(), int(id));
    QCOMPARE(page()->label_uploadState->text(), QStringLiteral("Out of sync"));
    QCOMPARE(page()->label_annotation->text(), role);
    // Marking closes the chain: the next result counts as a new test, and the two buttons change
    // to those of a finished result.
    QCOMPARE(engine.g_nConfirmStep, -1);
    QCOMPARE(bool(engine.data_newGroupPending), true);
    QVERIFY(page()->pushButton_continue->isVisibleTo(page()));
    QVERIFY(page()->pushButton_mark->isVisibleTo(page()));
    QCOMPARE(page()->pushButton_continue->text(), QStringLiteral("Run new test"));
    QCOMPARE(page()->pushButton_mark->text(), QStringLiteral("Print result"));
}

void TestResultTest::printsTheShownRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Card>("card");
    QTest::addColumn<int>("step"); // after the result was shown
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<bool>("printed");

    QTest::newRow("negative test") << 0 << negativeCard() << -1 << true << true;
    QTest::newRow("positive first confirmation") << 0 << positiveCard() << 2 << true << true;
    QTest::newRow("negative first test of a chain") << 0 << negativeCard() << 1 << true << true;
    QTest::newRow("stored record") << 1 << positiveCard() << -1 << true << true;
    QTest::newRow("other type") << 2 << negativeCard() << -1 << true << false;
    // Nothing printed is said, as the automatic printout of a new test says it.
    QTest::newRow("negative test, printer port not open") << 0 << negativeCard() << -1 << false << false;
    QTest::newRow("stored record, printer port not open") << 1 << positiveCard() << -1 << false << false;
}

void TestResultTest::printsTheShownRecord()
{
    QFETCH(int, type);
    QFETCH(Card, card);
    QFETCH(int, step);
    QFETCH(bool, portOpen);
    QFETCH(bool, printed);

    const int64_t id = prepare(card);
    // Every row starts with an open port. cleanup() reopens it after a row that closed it, and a
    // failure here points at that step and not at printing.
    QVERIFY(g_pPrintThread && g_pPrintThread->isPortOpen());
    if (!portOpen)
        g_pPrintThread->closePort(); // opened again by cleanup
    g_DataEngine.g_nHistoryRecordID = int(id);
    show(type);
    // The newest test is another one: the shown test is printed all the same.
    storeAnother(QStringLiteral("S-99"));
    // Applied after show(), which has already moved the step itself. Printing must work at any of
    // these steps, also while a chain is open.
    g_DataEngine.g_nConfirmStep = step;
    // Takes away what is already on the line, so the receipt examined below is the one requested
    // by the tap.
    m_printer->takeUntilQuiet(20, 100);
    // Printing must not ask anything. A prompt that did appear would be noted and answered at
    // once, so the case fails at the check instead of waiting for a user.
    NetworkPromptDlg::setAnswerHook([&](NetworkPromptDlg &dialog) {
        m_prompts << dialog.objectName();
        return 0;
    });
    m_flow->boxes.clear();
    // The caption differs between the rows, so where nothing is printed the button is compared
    // with its own earlier text.
    const QString caption = page()->pushButton_mark->text();
    FlowFixture::tap(page()->pushButton_mark);
    // The print thread has written the receipt when the tap returns: the button says so, and only then.
    QCOMPARE(page()->pushButton_mark->text(), printed ? QStringLiteral("Result printed") : caption);
    // A receipt gets up to 3000 ms to arrive. Where none is expected the silence can only be
    // waited out, so 500 ms have to do.
    const QByteArray out = m_printer->takeUntilQuiet(100, printed ? 3000 : 500);
    QVERIFY(m_prompts.isEmpty());
    QCOMPARE(out.contains("S-17"), printed);
    // The record with S-99 is the newest in the database, so its absence shows that the shown
    // record was printed and not the last one.
    QVERIFY(!out.contains("S-99"));
    if (portOpen) {
        QCOMPARE(m_errors->size(), 0);
        // Then it is the print button again.
        QTRY_COMPARE_WITH_TIMEOUT(page()->pushButton_mark->text(), printed ? QStringLiteral("Print result") : caption,
                                  testResultWgt::kPrintedNoticeMs + kWaitMs);
        return;
    }
    const QString notOpen = printStatusText(PrintStatus::PortNotOpen);
    // The page reports the closed port once, and the text must then appear as the only message box
    // in the window.
    QCOMPARE(m_errors->size(), 1);
    QCOMPARE(m_errors->at(0).at(0).toInt(), 0);
    QCOMPARE(m_errors->at(0).at(1).toString(), notOpen);
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{notOpen}, kWaitMs);
}

void TestResultTest::commentReachesOnlyItsRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("test just read") << 0;
    QTest::newRow("stored record") << 1;
}

void TestResultTest::commentReachesOnlyItsRecord()
{
    QFETCH(int, type);

    CDataEngine &engine = g_DataEngine;
    // The comment button is shown only with this setting, for a test just read as well as for a
    // stored record.
    engine.data_commenting = 1;
    const int64_t id = prepare(negativeCard());
    engine.g_nHistoryRecordID = int(id);
    show(type);
    QVERIFY(page()->pushButton_addComment->isVisibleTo(page()));
    const int64_t other = storeAnother(QStringLiteral("S-99"));
    // Quotes of both kinds, a semicolon and words of an SQL statement are ordinary text in a
    // comment. It has to come back letter for letter, and the note of the other record and the
    // number of rows must not change.
    const QString comment = QStringLiteral("it's \"odd\"; update TestRecordAttach set Address='x'; --");
    const auto answer = answerCommentDialog(comment);
    FlowFixture::tap(page()->pushButton_addComment);
    // The first check tells that the dialog came up at all, the second that it ended through Save;
    // without them a missing dialog would look like a comment that was not stored.
    QVERIFY(answer->seen());
    QVERIFY(answer->closedItself());
    // The dialog covers the page exactly, on a screen taller than the page too.
    QCOMPARE(m_commentDialogPlace.first, m_commentDialogPlace.second);

    QCOMPARE(m_flow->keyboardRequests.size(), 1);
    QCOMPARE(scalar(QStringLiteral("select Address from TestRecordAttach where id = %1").arg(id)), comment);
    QCOMPARE(scalar(QStringLiteral("select Address from TestRecordAttach where id = %1").arg(other)),
             QStringLiteral("other note"));
    QCOMPARE(scalar(QStringLiteral("select count(*) from TestRecordAttach")), QStringLiteral("2"));
    // Besides the row, the copy in memory must have the new comment. For a test just read that is
    // the current test, for a stored record the page's own copy.
    QCOMPARE(type == 0 ? g_CurRecordInfo[0][0].CusInfo.Address : page()->records()[0].CusInfo.Address, comment);

    // The next opening starts from the saved comment.
    const auto again = answerCommentDialog(QStringLiteral("second"));
    FlowFixture::tap(page()->pushButton_addComment);
    QVERIFY(again->seen());
    QVERIFY(again->closedItself());
    // The text handed to the keyboard on opening is the comment saved before, so editing continues
    // from it instead of starting empty.
    QCOMPARE(m_flow->keyboardRequests.last().text, comment);
    QCOMPARE(scalar(QStringLiteral("select Address from TestRecordAttach where id = %1").arg(id)),
             QStringLiteral("second"));
}

void TestResultTest::uploadReportWritesSynced_data()
{
    QTest::addColumn<int>("type");
    // Which record the report is about. -1 stands for the current result, which has an id in the
    // database but is reported without it.
    QTest::addColumn<QString>("last"); // data_lastUploadedID: "shown", "current" (-1), "other"
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("synced");

    QTest::newRow("this test uploaded") << 0 << "shown" << 1 << false << true;
    QTest::newRow("the current result uploaded") << 0 << "current" << -1 << false << true;
    // A held reading is never uploaded, so a report about the current result must concern
    // something else and is not taken over.
    QTest::newRow("the current result, held reading") << 0 << "current" << -1 << true << false;
    QTest::newRow("another test uploaded") << 0 << "other" << -1 << false << false;
    QTest::newRow("this test uploaded, chain ended") << 0 << "shown" << -1 << false << true;
    QTest::newRow("the current result, chain open") << 0 << "current" << 1 << false << true;
    QTest::newRow("stored record uploaded") << 1 << "shown" << -1 << false << true;
    QTest::newRow("stored record, another uploaded") << 1 << "other" << -1 << false << false;
    // The page shows a record from the list, so a report about the current result says nothing
    // about it, unlike a report that gives the shown id.
    QTest::newRow("stored record, current result") << 1 << "current" << -1 << false << false;
}

void TestResultTest::uploadReportWritesSynced()
{
    QFETCH(int, type);
    QFETCH(QString, last);
    QFETCH(int, step);
    QFETCH(bool, held);
    QFETCH(bool, synced);

    CDataEngine &engine = g_DataEngine;
    Card card = negativeCard();
    card.provisional = held;
    const int64_t id = prepare(card);
    engine.g_nHistoryRecordID = int(id);
    show(type);
    const int64_t other = storeAnother(QStringLiteral("S-99"));
    engine.g_nConfirmStep = step;
    // A held reading has no row to update. For the others the database already says 201 before the
    // report, as the page reads the flag from there.
    if (id > 0)
        QVERIFY(SqlOperation::updateRecordUploaded(id, 201));
    // The other record is flagged too, so a page that looked at the wrong row would show "Synced"
    // in the rows where it must not.
    QVERIFY(SqlOperation::updateRecordUploaded(other, 201));
    // A known text is put into the label first, so "Synced" below can only come from the report.
    page()->label_uploadState->setText(QStringLiteral("Out of sync"));
    engine.data_lastUploadedID = last == QLatin1String("current") ? -1
                                 : last == QLatin1String("other") ? int32_t(other)
                                                                  : int32_t(id);
    // Emitted by hand in the test's own thread and compared without a wait, so the label has to be
    // updated by the time the emit returns.
    emit g_pServerCommunication->updateGPRSUploadState();
    QCOMPARE(page()->label_uploadState->text(), synced ? QStringLiteral("Synced") : QStringLiteral("Out of sync"));
    if (!synced)
        return;
    // The flag must also be taken over into the record the page works with, which is the current
    // test or the page's own copy depending on the type.
    QCOMPARE(type == 0 ? g_CurRecordInfo[0][0].Uploaded : page()->records()[0].Uploaded, 201);
    // Once synced, a later report never turns it back.
    QVERIFY(SqlOperation::updateRecordUploaded(id, 0));
    emit g_pServerCommunication->updateGPRSUploadState();
    QCOMPARE(page()->label_uploadState->text(), QStringLiteral("Synced"));
}

void TestResultTest::lowSignalMessageReachesTheWindow_data()
{
    // Decides between the two texts: with the switch the lens alone is blamed, without it a badly
    // inserted test is a possible cause as well.
    QTest::addColumn<bool>("microSwitch");
    QTest::addColumn<QString>("text");
    QTest::newRow("switch fitted") << true << "Reader Lens is polluted, please reach out your manager!";
    QTest::newRow("no switch") << false
                               << "The test is not inserted properly or the reader lens is dirty. Re-insert the "
                                  "test; if this message comes back, contact your manager!";
}

void TestResultTest::lowSignalMessageReachesTheWindow()
{
    QFETCH(bool, microSwitch);
    QFETCH(QString, text);

    CDataEngine &engine = g_DataEngine;
    prepare(negativeCard());
    // Both flags are read while the page opens, so they have to be set before show(); the message
    // is not raised again later.
    engine.data_lowSignal = 1;
    engine.data_microSwitch2 = microSwitch ? 1 : 0;
    show();
    QCOMPARE(m_errors->size(), 1);
    QCOMPARE(m_errors->at(0).at(0).toInt(), 0);
    // The list may contain nothing but this one text. The wait is needed because the box opens
    // after the page has emitted its message.
    QTRY_COMPARE_WITH_TIMEOUT(m_flow->boxes, QStringList{text}, kWaitMs);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_TEST_RESULT));
    engine.data_lowSignal = 0;
}

void TestResultTest::markDialogAsTheUserSeesIt()
{
    for (const int language : {0, 1}) {
        g_Language = language;
        // Shown on its own, without the page, so its size and texts can be measured while it is
        // not modal.
        markCheckDlg dialog;
        dialog.setMsgText(QStringLiteral("Are you sure you want to mark test as one of the following?"));
        QCOMPARE(dialog.size(), QSize(480, 362));
        QCOMPARE(dialog.pushButton_ok_2->geometry(), QRect(24, 234, 432, 56));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        saveScreenGrab(dialog, QStringLiteral("55-mark-%1").arg(language));
        // Buttons do not wrap their text, so each translation has to fit the width of its button
        // as a single line.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
                     qPrintable(button->text()));
        // The question wraps into the two lines its label holds.
        const QLabel &message = *dialog.label_2;
        // The rectangle has the label's width and no height, so the wrapped text grows downwards.
        // Less than three line spacings means at most two lines.
        QVERIFY(message.fontMetrics()
                    .boundingRect(QRect(0, 0, message.width(), 0), Qt::TextWordWrap, message.text())
                    .height() < 3 * message.fontMetrics().lineSpacing());
        dialog.hide();

        // The page after marking, and the comment dialog over it.
        m_flow->end();
        m_flow->begin();
        g_DataEngine.data_commenting = 1;
        prepare(positiveCard());
        show();
        // Answers with the same button that stands for the animal control in the marking case, so
        // the page is photographed right after the role was assigned.
        NetworkPromptDlg::setAnswerHook([](NetworkPromptDlg &prompt) {
            FlowFixture::tap(static_cast<markCheckDlg &>(prompt).pushButton_ok_2);
            return prompt.result();
        });
        FlowFixture::tap(page()->pushButton_mark);
        saveScreenGrab(*m_flow->window(), QStringLiteral("55-marked-%1").arg(language));
        // The role is stored in one fixed wording and translated for display, so the label is
        // compared with the translated text in both languages.
        QCOMPARE(page()->label_annotation->text(), trAnnotation(QStringLiteral("Animal control")));
        QVERIFY(page()->label_annotation->fontMetrics().horizontalAdvance(page()->label_annotation->text()) <=
                page()->label_annotation->width());
    }
    g_Language = 1;
}

// The page shown alternately for the test just read (Back shows home.png) and for a stored record (back.png), as
// every test and every look into the history does: each switch draws the pictures it drew before. A style that
// made a new picture at each switch left every one in Qt's pixmap cache, megabytes over a day of tests.
void TestResultTest::homeAndBackPicturesAreDrawnOnce()
{
    g_DataEngine.g_nHistoryRecordID = int(prepare(positiveCard()));
    // A visible window lets the button be painted as it is in use before its look is grabbed.
    m_flow->window()->show();
    const auto showBoth = [this] {
        // grab() renders the button at once, so the picture named in its style is really loaded.
        // Setting the style alone might put off the drawing and leave the cache as it was.
        show(0);
        page()->pushButton_back->grab();
        show(1);
        page()->pushButton_back->grab();
    };
    showBoth(); // the first of each look fills the cache
    const int usedKb = readertest::pixmapCacheCostKb();
    // A reading of 0 would make the final comparison pass without proving anything, so the
    // pictures must have reached the cache first.
    QVERIFY(usedKb > 0);
    // Twenty more changes of the look. If each one added a picture, the cost would rise clearly
    // above the value noted after the first round.
    for (int i = 0; i < 10; ++i)
        showBoth();
    QCOMPARE(readertest::pixmapCacheCostKb(), usedKb);
}

// Supplies main() for this test class. The include that follows is needed because the class uses
// Q_OBJECT inside a source file, so its generated code has to be compiled here.
READER_TEST_MAIN(TestResultTest)
#include "tst_testresult.moc"
