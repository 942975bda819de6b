/*
 * Builds the real LUMOReader window in nearly every test and moves it between pages with
 * onChangeWidgetIndex_pemzo(), then reads the current and previous page, the stack index, the
 * refresh record kept by each screen and the position of the status group. Behaviour depends on
 * the globals g_DataEngine and g_Language, so init() puts them back to known values before each
 * row, and tests change them before the step that reads them. One simulated board link serves the
 * whole run. The verification tests store a record and its curve in the database, name it by a
 * global id and then open the result page.
 */
#include "../../exportimport/exportfixtures.h"
#include "logcapture.h"
#include "simulatedboardlink.h"
#include "threadspy.h"
#include "widgettest.h"

#include "app/lumoreader.h"
#include "app/lumoreaderform.h"
#include "app/pemzopages.h"
#include "core/globals.h"
#include "customerscreens/connectinternet.h"
#include "customerscreens/historywgt.h"
#include "customerscreens/incubationsleepset.h"
#include "customerscreens/qc_historywgt.h"
#include "customerscreens/qc_readytestwgt.h"
#include "customerscreens/qc_testresultwgt.h"
#include "customerscreens/scantestinfowgt.h"
#include "customerscreens/schedulesettingswgt.h"
#include "customerscreens/selectlanguagewgt.h"
#include "customerscreens/softwareupdatewgt.h"
#include "customerscreens/tempcheckwgt.h"
#include "database/sqloperation.h"
#include "network/http_pemzo.h"
#include "network/servercommunication.h"
#include "widgets/ktlabel.h"
#include "widgets/ktlineedit.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <qcustomplot.h>

#include <memory>

namespace {

// Where the status group returns when a page that moved it is left. The two result pages also use
// this place while commenting is off.
constexpr QPoint kHome(560, 16);
constexpr QPoint kSentinel(3, 5); // a place no page switch uses: a page that keeps the group leaves it here
constexpr QPoint kKeep(-1, -1);   // expected: the group stays where it was

} // namespace

// The customer edition's page stack: every page id's screen, its refresh call and type, where the header's
// status group goes, the rules on leaving a page, and the verification result's record and curve.
class PageStackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void everyScreenHoldsItsStackIndex();
    void screensAreBuiltOnFirstNeed_data();
    void screensAreBuiltOnFirstNeed();
    void historyBuiltLateFollowsUploads();
    void cassetteRemovalReachesResultPageNotYetBuilt();
    void switchingToEachPageRefreshesAndRaisesIt_data();
    void switchingToEachPageRefreshesAndRaisesIt();
    void leavingAPageUndoesWhatItChanged_data();
    void leavingAPageUndoesWhatItChanged();
    void backgroundSiteItemsKeepShownPage();
    void readyPageTypeFollowsNextRunKind_data();
    void readyPageTypeFollowsNextRunKind();
    void thermometerPageKeepsTypeForMinusOne();
    void unknownPageIdShowsNothingNew();
    void setupWizardStartsOnLanguagePage();
    void languageButtonFollowsLanguageCode_data();
    void languageButtonFollowsLanguageCode();
    void connectInternetOffersThirdOptionOnlyInWizard();
    void pageEntriesSetTheirFields();
    void softwareUpdateCheckOnlyWithoutDownload();
    void verificationResultPlotsStoredRecordAndCurve();
    void verificationResultByEntryType();
    void unreadableVerificationRecordKeepsPrevious();

private:
    // Gives the caller the only owner, so the window is destroyed at the end of a test, before
    // cleanup() closes the database.
    std::unique_ptr<LUMOReader> buildWindow();
    // Takes a page id, not a stack index, and gives null if the screen is of another class. Tests
    // also call it for pages not yet visited and use the result at once, so the lookup has to
    // deliver a built screen.
    template <typename T> T *screen(LUMOReader &window, int page) { return qobject_cast<T *>(window.pemzoPage(page)); }
    // Null while the current slot still holds a placeholder, which is not a PemzoPage.
    static PemzoPage *shown(LUMOReader &window)
    {
        return qobject_cast<PemzoPage *>(window.form()->stackedWidget_2->currentWidget());
    }

    readertest::SimulatedBoardLink m_link;
    std::unique_ptr<readertest::TestRoot> m_root;
};

void PageStackTest::initTestCase()
{
    QCoreApplication::setOrganizationName("dovek");
    QCoreApplication::setApplicationName("lumoreader");
    QVERIFY(m_link.open());
    // Answers message boxes with 0, as no user is there to close them.
    MessageBoxDlg::setAnswerHook([](const MessageBoxDlg &) { return 0; });
}

void PageStackTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
    // These globals outlive a test, so a value left by one row would change the next.
    g_DataEngine.data_setupWizard = 0;
    g_DataEngine.data_commenting = 0;
    // Non-zero makes the QC ready page ask for the thermometer to be removed;
    // pageEntriesSetTheirFields() switches it to 0 to get the shorter text.
    g_DataEngine.data_tempCtrl = 1;
    g_DataEngine.data_lowSignal = 0;
    // -1 stands for no confirmation under way here and, in the next line, for no fixed kind of
    // next run. Rows such as "leave 15 ordinary" and "none keeps type1" build on that.
    g_DataEngine.g_nConfirmStep = -1;
    g_DataEngine.g_nReadyTestType = -1;
    g_DataEngine.g_nCurQCRecordID = 0;
    g_Language = 1;
}

void PageStackTest::cleanup()
{
    // The order matters: pool jobs may still use the database, so they finish first, and the
    // database is closed before the root that holds its files is released.
    QThreadPool::globalInstance()->waitForDone();
    SqlOperation::closeDatabase();
    m_root.reset();
}

void PageStackTest::cleanupTestCase()
{
    m_link.close(LUMOReader::shutdownComThreads);
    MessageBoxDlg::setAnswerHook(nullptr);
}

std::unique_ptr<LUMOReader> PageStackTest::buildWindow()
{
    auto window = std::make_unique<LUMOReader>();
    // Pool jobs begun during construction finish here, so they cannot overlap with the globals a
    // test sets or the counts it takes next.
    QThreadPool::globalInstance()->waitForDone();
    return window;
}

void PageStackTest::everyScreenHoldsItsStackIndex()
{
    auto window = buildWindow();
    QStackedWidget *stack = window->form()->stackedWidget_2;
    QCOMPARE(stack->count(), kPemzoScreenCount);
    for (const PemzoScreenSlot &slot : kPemzoScreens) {
        // Asking for a screen by index builds it if needed, so by the end of this loop every slot
        // has been filled.
        auto *page = qobject_cast<PemzoPage *>(window->pemzoScreen(slot.stackIndex));
        QVERIFY2(page, slot.screenClass);
        QCOMPARE(stack->widget(slot.stackIndex), page);
        // The count stays the same after each build: a screen takes the place of its placeholder.
        // An added widget would shift the indices of the screens behind it.
        QCOMPARE(stack->count(), kPemzoScreenCount);
        QCOMPARE(page->metaObject()->className(), slot.screenClass);
        QCOMPARE(page->objectName(), QString::fromLatin1(slot.screenClass));
        QCOMPARE(page->pageId(), slot.pageId);
        QCOMPARE(page->parentWidget(), stack);
        QCOMPARE(window->pemzoPageIndex(slot.pageId), slot.stackIndex);
    }
    // Two page ids share the screen at index 13: the options page and its read-only form, which
    // therefore has no slot of its own in the table.
    QCOMPARE(window->pemzoPageIndex(PEMZO_INTERFACE_READ_ONLY_OPTION), 13);
}

void PageStackTest::screensAreBuiltOnFirstNeed_data()
{
    QTest::addColumn<int>("setupWizard");
    QTest::addColumn<int>("firstPage");
    QTest::newRow("home") << 0 << int(PEMZO_INTERFACE_HOME);
    QTest::newRow("setup wizard") << 1 << int(PEMZO_INTERFACE_SELECT_LANGUAGE);
}

void PageStackTest::screensAreBuiltOnFirstNeed()
{
    QFETCH(int, setupWizard);
    QFETCH(int, firstPage);
    // Set before the window is built, because the first page is chosen during construction.
    g_DataEngine.data_setupWizard = uint8_t(setupWizard);
    auto window = buildWindow();
    QStackedWidget *stack = window->form()->stackedWidget_2;

    QCOMPARE(stack->count(), kPemzoScreenCount);
    for (const PemzoScreenSlot &slot : kPemzoScreens) {
        // A screen may exist only if the table marks it for the start or if it is the page shown
        // first. In the wizard row that is the language page instead of home.
        const bool needed = slot.build == ScreenBuild::AtStart || slot.pageId == firstPage;
        QVERIFY2(window->pemzoScreenBuilt(slot.stackIndex) == needed, slot.screenClass);
        // The second view of the same fact: an unbuilt slot holds a widget that is not a
        // PemzoPage, so the cast gives null.
        QVERIFY2((qobject_cast<PemzoPage *>(stack->widget(slot.stackIndex)) != nullptr) == needed, slot.screenClass);
    }
    // The heaviest screens wait for their first need.
    for (int page : {PEMZO_INTERFACE_TEST_RESULT, PEMZO_INTERFACE_TEST_RECORDS, PEMZO_INTERFACE_SETTINGS,
                     PEMZO_QC_INTERFACE_TEST_RESULT, PEMZO_QC_INTERFACE_HISTORY})
        QVERIFY(!window->pemzoScreenBuilt(window->pemzoPageIndex(page)));

    // The page switch builds a screen once, in its own slot.
    const int index = window->pemzoPageIndex(PEMZO_INTERFACE_SETTINGS);
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SETTINGS, 0, 0);
    // Asked before the lookup in the next line, so the lookup cannot be what built the screen.
    QVERIFY(window->pemzoScreenBuilt(index));
    PemzoPage *settings = screen<PemzoPage>(*window, PEMZO_INTERFACE_SETTINGS);
    QCOMPARE(stack->currentWidget(), settings);
    QCOMPARE(stack->currentIndex(), index);
    QCOMPARE(stack->count(), kPemzoScreenCount);
    // Leaving and coming back must show the same object again; the count of settingsWgt children
    // catches a second one built on the side.
    window->onChangeWidgetIndex_pemzo(firstPage, 0, 0);
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SETTINGS, 0, 0);
    QCOMPARE(stack->currentWidget(), settings);
    QCOMPARE(stack->findChildren<settingsWgt *>().size(), 1);
}

void PageStackTest::historyBuiltLateFollowsUploads()
{
    auto window = buildWindow();
    ServerCommunication *hub = g_pServerCommunication;
    QVERIFY(hub);
    exportfixtures::TestSpec spec;
    spec.sampleId = QStringLiteral("first");
    const int64_t first = exportfixtures::store(spec, 1);
    spec.sampleId = QStringLiteral("second");
    const int64_t second = exportfixtures::store(spec, 2);
    QVERIFY(first > 0 && second > 0);
    const int index = window->pemzoPageIndex(PEMZO_INTERFACE_TEST_RECORDS);

    // A report before the page exists reaches nothing and builds nothing; the page reads the state when shown.
    QVERIFY(SqlOperation::updateRecordUploaded(first, 201));
    // The hub is emitted on directly, in place of a finished upload by the cloud worker.
    emit hub->updateGPRSUploadState();
    QVERIFY(!window->pemzoScreenBuilt(index));
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_TEST_RECORDS, 1, 0);
    auto *history = screen<historyWgt>(*window, PEMZO_INTERFACE_TEST_RECORDS);
    QVERIFY(history);
    // Uploaded records over all records: of the two stored, only the first is marked so far. The
    // report above came before the page existed, so the number must have been read from the
    // database on entry.
    QCOMPARE(history->label_synced->text(), QStringLiteral("1/2"));

    // Built, it follows the cloud worker's reports as a page built at start does.
    QVERIFY(SqlOperation::updateRecordUploaded(second, 201));
    emit hub->updateGPRSUploadState();
    // No page switch happened since "1/2", so the signal alone has to bring the label up to date.
    QCOMPARE(history->label_synced->text(), QStringLiteral("2/2"));
}

void PageStackTest::cassetteRemovalReachesResultPageNotYetBuilt()
{
    auto window = buildWindow();
    const int index = window->pemzoPageIndex(PEMZO_INTERFACE_TEST_RESULT);
    // A page other than home, so that arriving at home below is a real change, and not the result
    // page, so that its slot is still empty.
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_ITEM_SYNC, 0, 0);
    QVERIFY(!window->pemzoScreenBuilt(index));

    // The result page leaves for home on a cassette taken out for good, built for it if need be.
    emit window->sig_onCardRemove();
    QVERIFY(window->pemzoScreenBuilt(index));
    QCOMPARE(window->curPage(), int(PEMZO_INTERFACE_HOME));
    QCOMPARE(window->form()->stackedWidget_2->currentWidget(), screen<PemzoPage>(*window, PEMZO_INTERFACE_HOME));
}

void PageStackTest::switchingToEachPageRefreshesAndRaisesIt_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("type1");
    QTest::addColumn<int>("commenting");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("status");
    QTest::addColumn<QString>("refresh"); // empty: the page is only raised
    QTest::addColumn<int>("type");        // the screen's type at the refresh (or after the switch)
    QTest::addColumn<bool>("raisedFirst");

    const QPoint keep = kKeep;
    // The stack index is unrelated to the order of the page ids: page 1 is at index 2, page 4 at
    // index 0.
    QTest::newRow("1 home") << 1 << 0 << 0 << 2 << QPoint(430, 16) << "updateWgt" << 0 << true;
    QTest::newRow("3 items 0") << 3 << 0 << 0 << 9 << keep << "updateWgt" << 0 << true;
    QTest::newRow("3 items 2") << 3 << 2 << 0 << 9 << keep << "updateWgt" << 2 << true;
    QTest::newRow("3 items 1") << 3 << 1 << 0 << 9 << keep << "updateWgt" << 1 << true;
    // type1 reaches the screen unchanged even for a value such as 5 that has no row of its own
    // elsewhere.
    QTest::newRow("3 items other") << 3 << 5 << 0 << 9 << keep << "updateWgt" << 5 << true;
    QTest::newRow("4 choose item") << 4 << 0 << 0 << 0 << keep << "onUpdateItemList" << 0 << false;
    QTest::newRow("5 connect") << 5 << 0 << 0 << 1 << keep << "" << 0 << false;
    QTest::newRow("6 connection") << 6 << 0 << 0 << 3 << keep << "" << 0 << false;
    QTest::newRow("7 item sync") << 7 << 0 << 0 << 4 << keep << "" << 0 << false;
    // type1 is kept because init() leaves the kind of the next run at -1; the other kinds are
    // covered by readyPageTypeFollowsNextRunKind().
    QTest::newRow("8 ready") << 8 << 1 << 0 << 5 << keep << "updateWgt" << 1 << false;
    QTest::newRow("9 scan QR") << 9 << 0 << 0 << 6 << keep << "updateWgt" << 0 << true;
    QTest::newRow("10 test info") << 10 << 1 << 0 << 7 << keep << "updateWgt" << 1 << false;
    QTest::newRow("11 light") << 11 << 0 << 0 << 8 << keep << "" << 0 << false;
    QTest::newRow("12 wifi") << 12 << 0 << 0 << 11 << keep << "onScanWifi" << 0 << false;
    QTest::newRow("13 options") << 13 << 4 << 0 << 13 << keep << "updateWgt" << 4 << false;
    QTest::newRow("14 sign in") << 14 << 2 << 0 << 14 << keep << "on_updateWgt" << 2 << false;
    QTest::newRow("15 result") << 15 << 1 << 0 << 15 << kHome << "updateWgt" << 1 << false;
    // The same page as in the row before, but with commenting on the status group goes to (360,
    // 12) instead of the home place. The QC result page follows the same rule.
    QTest::newRow("15 result commenting") << 15 << 0 << 1 << 15 << QPoint(360, 12) << "updateWgt" << 0 << false;
    QTest::newRow("16 settings") << 16 << 0 << 0 << 12 << keep << "" << 0 << false;
    QTest::newRow("17 select test") << 17 << 0 << 0 << 16 << keep << "updateWgt" << 0 << false;
    QTest::newRow("18 records 1") << 18 << 1 << 0 << 17 << QPoint(410, 12) << "updateWgt" << 1 << false;
    // With type1 0 the record list is raised without a refresh, whereas 1 refreshes it. The status
    // group moves in both cases.
    QTest::newRow("18 records 0") << 18 << 0 << 0 << 17 << QPoint(410, 12) << "" << 0 << false;
    QTest::newRow("19 update 0") << 19 << 0 << 0 << 18 << keep << "" << 0 << false;
    QTest::newRow("20 usb update") << 20 << 0 << 0 << 19 << keep << "" << 0 << false;
    QTest::newRow("21 thermometer") << 21 << 2 << 0 << 20 << QPoint(480, 12) << "checkTargetTemp" << 2 << false;
    QTest::newRow("22 temp check") << 22 << 0 << 0 << 21 << QPoint(480, 12) << "" << 0 << false;
    QTest::newRow("23 strip") << 23 << 0 << 0 << 22 << keep << "" << 0 << false;
    QTest::newRow("24 QC type") << 24 << 0 << 0 << 23 << keep << "" << 0 << false;
    QTest::newRow("25 QC ready") << 25 << 0 << 0 << 24 << keep << "enterPage" << 0 << false;
    QTest::newRow("26 QC result") << 26 << 1 << 0 << 25 << kHome << "updateWgt" << 1 << false;
    QTest::newRow("26 QC result commenting") << 26 << 0 << 1 << 25 << QPoint(360, 12) << "updateWgt" << 0 << false;
    QTest::newRow("27 QC history") << 27 << 0 << 0 << 26 << QPoint(410, 12) << "updateWgt" << 0 << false;
    QTest::newRow("28 schedule") << 28 << 0 << 0 << 27 << keep << "" << 0 << false;
    QTest::newRow("29 batch") << 29 << 0 << 0 << 28 << keep << "onUpdateItemList" << 0 << false;
    QTest::newRow("30 sample type") << 30 << 0 << 0 << 29 << keep << "onUpdateItemList" << 0 << false;
    QTest::newRow("31 scan QR 2") << 31 << 0 << 0 << 30 << keep << "updateWgt" << 0 << true;
    QTest::newRow("32 incubator") << 32 << 0 << 0 << 31 << keep << "" << 0 << false;
    QTest::newRow("33 incubation start") << 33 << 0 << 0 << 32 << keep << "updateWgt" << 0 << false;
    QTest::newRow("34 incubation sleep") << 34 << 0 << 0 << 33 << keep << "" << 0 << false;
    // Page 35 shows the screen of page 13 but forces type 9; the type1 of 0 given in the row is
    // not used.
    QTest::newRow("35 read-only option") << 35 << 0 << 0 << 13 << keep << "updateWgt" << 9 << false;
    QTest::newRow("2 language") << 2 << 0 << 0 << 10 << keep << "" << 0 << false;
}

void PageStackTest::switchingToEachPageRefreshesAndRaisesIt()
{
    QFETCH(int, page);
    QFETCH(int, type1);
    QFETCH(int, commenting);
    QFETCH(int, index);
    QFETCH(QPoint, status);
    QFETCH(QString, refresh);
    QFETCH(int, type);
    QFETCH(bool, raisedFirst);

    auto window = buildWindow();
    g_DataEngine.data_commenting = uint8_t(commenting);
    QWidget *group = window->form()->widget;
    // Start from a page that leaves the group alone, with the group at a place no page uses.
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_ITEM_SYNC, 0, 0);
    group->move(kSentinel);
    // Fetched before the switch so that the screen is already built and a refresh during its
    // construction cannot be taken for one caused by the switch.
    auto *target = window->pemzoScreen(index);
    QVERIFY(target);
    const int refreshesBefore = target->refreshCount();

    window->onChangeWidgetIndex_pemzo(page, type1, 0);

    QCOMPARE(window->prePage(), int(PEMZO_INTERFACE_ITEM_SYNC));
    QCOMPARE(window->curPage(), page);
    QCOMPARE(window->form()->stackedWidget_2->currentIndex(), index);
    // kKeep is only a mark in the table; a group that was not moved is still at the sentinel.
    QCOMPARE(group->pos(), status == kKeep ? kSentinel : status);
    if (refresh.isEmpty()) {
        QCOMPARE(target->refreshCount(), refreshesBefore);
    } else {
        // More than one refresh in a switch is allowed. The name, type and raised state below
        // belong to the last one.
        QVERIFY(target->refreshCount() > refreshesBefore);
        QCOMPARE(target->lastRefresh(), refresh);
        QCOMPARE(target->lastRefreshType(), type);
        // Tells whether the screen was already on top when it refreshed, which fixes the order of
        // the two steps for each page.
        QCOMPARE(target->lastRefreshRaised(), raisedFirst);
    }
    // Also compared for pages that are only raised, where the refresh record says nothing about
    // the type.
    QCOMPARE(target->type(), type);
}

void PageStackTest::leavingAPageUndoesWhatItChanged_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("confirmStep");
    QTest::addColumn<bool>("statusHome");
    QTest::addColumn<bool>("idsCleared");

    // Pages that put the status group somewhere of their own must send it back when left; they do
    // not touch the remembered ids.
    for (int page : {1, 18, 21, 22, 26, 27})
        QTest::addRow("leave %d", page) << page << -1 << true << false;
    // These pages leave the status group alone but clear the remembered operator and sample ids
    // when left.
    for (int page : {4, 9, 31})
        QTest::addRow("leave %d", page) << page << -1 << false << true;
    QTest::newRow("leave 15 ordinary") << 15 << -1 << true << true;
    // Leaving the result page clears the ids except at step 0, where they are kept for what
    // follows; steps -1 and 2 both clear them. The group goes home in all three rows.
    QTest::newRow("leave 15 rejected chain") << 15 << 0 << true << false;
    QTest::newRow("leave 15 confirmation") << 15 << 2 << true << true;
    // Pages with nothing to undo: neither the group nor the ids may change.
    for (int page : {3, 10, 13, 29, 34})
        QTest::addRow("leave %d", page) << page << -1 << false << false;
}

void PageStackTest::leavingAPageUndoesWhatItChanged()
{
    QFETCH(int, from);
    QFETCH(int, confirmStep);
    QFETCH(bool, statusHome);
    QFETCH(bool, idsCleared);

    auto window = buildWindow();
    window->onChangeWidgetIndex_pemzo(from, 0, 0);
    // Moved after the page was entered, so the final position shows what leaving did and not what
    // entering did.
    window->form()->widget->move(kSentinel);
    auto *info = screen<scanTestInfoWgt>(*window, PEMZO_INTERFACE_SCAN_TEST_INFO);
    // Both ids are filled after the entry, too, so only the switch below can have emptied them.
    info->setRememberedIds("operator 7", "sample 9");
    // Set as late as this because the rule under test reads the step when the page is left.
    g_DataEngine.g_nConfirmStep = confirmStep;

    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_ITEM_SYNC, 0, 0);

    QCOMPARE(window->form()->widget->pos(), statusHome ? kHome : kSentinel);
    QCOMPARE(info->rememberedOperatorId().isEmpty(), idsCleared);
    QCOMPARE(info->rememberedSampleId().isEmpty(), idsCleared);
    QCOMPARE(window->form()->stackedWidget_2->currentIndex(), 4);
}

void PageStackTest::backgroundSiteItemsKeepShownPage()
{
    // With commenting on, the result page holds the group at (360, 12), which differs from the
    // home place, so a group wrongly sent home would be noticed.
    g_DataEngine.data_commenting = 1;
    auto window = buildWindow();
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_TEST_RESULT, 0, 0);
    QCOMPARE(window->form()->widget->pos(), QPoint(360, 12));
    auto *info = screen<scanTestInfoWgt>(*window, PEMZO_INTERFACE_SCAN_TEST_INFO);
    info->setRememberedIds("operator", "sample");
    auto *items = screen<PemzoPage>(*window, PEMZO_INTERFACE_SELECT_ITEM);
    const int itemRefreshes = items->refreshCount();

    // The last argument 1 asks for a background refresh: the item page fetches its site data while
    // the result page stays on top.
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SELECT_ITEM, 1, 1);

    // Exactly one refresh is expected here, unlike in the page table, where more are allowed.
    QCOMPARE(items->refreshCount(), itemRefreshes + 1);
    QCOMPARE(items->lastRefresh(), QStringLiteral("needGetSiteInfo"));
    QCOMPARE(items->type(), 1);
    QCOMPARE(window->curPage(), int(PEMZO_INTERFACE_TEST_RESULT));
    // The request counts as a switch from the page to itself: prePage() was home after the first
    // switch and now names the result page too.
    QCOMPARE(window->prePage(), int(PEMZO_INTERFACE_TEST_RESULT));
    QCOMPARE(window->form()->stackedWidget_2->currentIndex(), 15);
    QCOMPARE(window->form()->widget->pos(), QPoint(360, 12));
    // An ordinary departure from the result page at step -1 clears the ids. Still having them
    // shows that the rules on leaving did not run.
    QCOMPARE(info->rememberedOperatorId(), QStringLiteral("operator"));
}

void PageStackTest::readyPageTypeFollowsNextRunKind_data()
{
    QTest::addColumn<int>("nextRunKind");
    QTest::addColumn<int>("type1");
    QTest::addColumn<int>("type");
    // Kinds 0 and 3 give type 0, kinds 1 and 2 give type 1, and others keep type1. In the four
    // rows that set a type, type1 is the opposite value, so ignoring the kind would fail.
    QTest::newRow("none keeps type1") << -1 << 1 << 1;
    QTest::newRow("0") << 0 << 1 << 0;
    QTest::newRow("1") << 1 << 0 << 1;
    QTest::newRow("2 gives 1") << 2 << 0 << 1;
    QTest::newRow("3 gives 0") << 3 << 1 << 0;
    QTest::newRow("other keeps type1") << 7 << 1 << 1;
}

void PageStackTest::readyPageTypeFollowsNextRunKind()
{
    QFETCH(int, nextRunKind);
    QFETCH(int, type1);
    QFETCH(int, type);
    auto window = buildWindow();
    // Set after the window is built, since the page reads it on each entry.
    g_DataEngine.g_nReadyTestType = nextRunKind;
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_READY_TEST, type1, 0);
    auto *ready = screen<PemzoPage>(*window, PEMZO_INTERFACE_READY_TEST);
    QCOMPARE(ready->lastRefresh(), QStringLiteral("updateWgt"));
    QCOMPARE(ready->lastRefreshType(), type);
}

void PageStackTest::thermometerPageKeepsTypeForMinusOne()
{
    auto window = buildWindow();
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, 2, 0);
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_HOME, 0, 0);
    // -1 means no new type: the 2 from the first visit has to survive the trip to the home page
    // and be used again for the refresh.
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_INSERT_THERMOMETER, -1, 0);
    auto *thermometer = screen<PemzoPage>(*window, PEMZO_QC_INTERFACE_INSERT_THERMOMETER);
    QCOMPARE(thermometer->type(), 2);
    QCOMPARE(thermometer->lastRefresh(), QStringLiteral("checkTargetTemp"));
    QCOMPARE(thermometer->lastRefreshType(), 2);
}

void PageStackTest::unknownPageIdShowsNothingNew()
{
    auto window = buildWindow();
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SETTINGS, 0, 0);
    // 0 and 36 lie just outside the ids 1 to 35 in use; the other two lie far outside.
    for (int page : {0, 36, -4, 1000}) {
        window->onChangeWidgetIndex_pemzo(page, 0, 0);
        // The unknown id is still taken over as the current page, so curPage() and the screen on
        // show no longer agree. The stack stays at 12, the settings screen.
        QCOMPARE(window->curPage(), page);
        QCOMPARE(window->form()->stackedWidget_2->currentIndex(), 12);
    }
}

void PageStackTest::setupWizardStartsOnLanguagePage()
{
    g_DataEngine.data_setupWizard = 1;
    g_Language = 7;
    auto window = buildWindow();
    auto *language = screen<selectLanguageWgt>(*window, PEMZO_INTERFACE_SELECT_LANGUAGE);
    QCOMPARE(shown(*window), language);
    QCOMPARE(window->curPage(), int(PEMZO_INTERFACE_SELECT_LANGUAGE));
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for all of
    // them here, as the window is not shown by this test.
    QVERIFY(language->pushButton_back->isHidden());
    QVERIFY(language->pushButton_import->isHidden());
    // Button numbers count from 0, so this is the one named pushButton2.
    QVERIFY(language->languageButton(1)->isChecked());
    QVERIFY(language->pushButton_continue->isEnabled());
    QCOMPARE(window->form()->widget->pos(), kHome);

    // Outside the wizard the home page comes first, with the status group beside the home page's title.
    g_DataEngine.data_setupWizard = 0;
    // A plain assignment would build the second window while the first still lives. The old one
    // goes first, then its pool jobs finish and the database closes, the same order as in
    // cleanup().
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
    SqlOperation::closeDatabase();
    window = buildWindow();
    QCOMPARE(shown(*window)->pageId(), int(PEMZO_INTERFACE_HOME));
    QCOMPARE(window->form()->widget->pos(), QPoint(430, 16));
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SELECT_LANGUAGE, 0, 0);
    // Looked up again because the earlier pointer belonged to the first window and died with it.
    language = screen<selectLanguageWgt>(*window, PEMZO_INTERFACE_SELECT_LANGUAGE);
    QVERIFY(!language->pushButton_back->isHidden());
    QVERIFY(!language->pushButton_import->isHidden());
}

void PageStackTest::languageButtonFollowsLanguageCode_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("button");
    QTest::newRow("English") << 1 << 1 << 0;
    // Codes and buttons follow different orders, so the page needs a mapping: code 2 leads to
    // button 11 and code 24 to button 12, both counted from 0.
    QTest::newRow("code 2 is button 11") << 2 << 2 << 11;
    QTest::newRow("code 24 is button 12") << 24 << 24 << 12;
    QTest::newRow("code 27 is the last") << 27 << 27 << 26;
    // The first visit with code 5 picks button 2. Code 0 has no button, so the second visit leaves
    // that choice standing.
    QTest::newRow("Chinese keeps the previous button") << 5 << 0 << 2;
    QTest::newRow("unknown code keeps the previous button") << 13 << 99 << 19;
    // With no earlier choice to keep, the result is -1: no button is checked and continue stays
    // disabled.
    QTest::newRow("new page without a button") << 0 << 0 << -1;
}

void PageStackTest::languageButtonFollowsLanguageCode()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, button);
    auto window = buildWindow();
    auto *language = screen<selectLanguageWgt>(*window, PEMZO_INTERFACE_SELECT_LANGUAGE);
    g_Language = first;
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SELECT_LANGUAGE, 0, 0);
    // Going home in between makes the second visit a fresh entry with the new language code.
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_HOME, 0, 0);
    g_Language = second;
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SELECT_LANGUAGE, 0, 0);

    QCOMPARE(language->rememberedButton(), button);
    QCOMPARE(language->pushButton_continue->isEnabled(), button >= 0);
    // Goes through all buttons so that a previous one left checked is caught; for -1 none may be
    // checked.
    for (int n = 0; n < selectLanguageWgt::kLanguageButtons; ++n)
        QCOMPARE(language->languageButton(n)->isChecked(), n == button);
    if (button >= 0)
        QCOMPARE(language->languageButton(button)->objectName(), QStringLiteral("pushButton%1").arg(button + 1));
}

void PageStackTest::connectInternetOffersThirdOptionOnlyInWizard()
{
    auto window = buildWindow();
    auto *connect = screen<connectInternet>(*window, PEMZO_INTERFACE_CONNECT_INTERNET);
    QCOMPARE(connect->choice(), -1);
    QVERIFY(!connect->pushButton_continue->isEnabled());
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_CONNECT_INTERNET, 0, 0);
    QVERIFY(connect->pushButton3->isHidden());
    // The same window is used again, which shows that the wizard flag is read on each entry and
    // not just at construction.
    g_DataEngine.data_setupWizard = 1;
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_CONNECT_INTERNET, 0, 0);
    QVERIFY(!connect->pushButton3->isHidden());
}

void PageStackTest::pageEntriesSetTheirFields()
{
    auto window = buildWindow();

    auto *tempCheck = screen<tempCheckWgt>(*window, PEMZO_QC_INTERFACE_TEMP_CHECK);
    // Old text is put in first, so an empty field afterwards can only come from the entry.
    tempCheck->lineEdit_temp->setText("36.5");
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_TEMP_CHECK, 0, 0);
    QVERIFY(tempCheck->lineEdit_temp->text().isEmpty());

    g_DataEngine.data_testCountSet = 250;
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_SCHEDULE, 0, 0);
    QCOMPARE(screen<scheduleSettingsWgt>(*window, PEMZO_QC_INTERFACE_SCHEDULE)->lineEdit_number->text(),
             QStringLiteral("250"));

    // The stored value serves directly as the index of the combo box entry.
    g_DataEngine.data_incubationSleep = 4;
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_INCUBATION_SLEEP, 0, 0);
    QCOMPARE(screen<incubationSleepSet>(*window, PEMZO_INTERFACE_INCUBATION_SLEEP)->comboBox->currentIndex(), 4);

    auto *history = screen<qc_historyWgt>(*window, PEMZO_QC_INTERFACE_HISTORY);
    QVERIFY(!history->refreshFlag());
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_HISTORY, 0, 0);
    QVERIFY(history->refreshFlag());

    auto *qcReady = screen<qc_readyTestWgt>(*window, PEMZO_QC_INTERFACE_READY_TEST);
    // Starts from another value to show that entering the page itself sets the test type to 3.
    g_DataEngine.g_nQCTestType = 1;
    // Shown first, so that finding it hidden later is the work of the entry.
    qcReady->label_7->show();
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_READY_TEST, 0, 0);
    QCOMPARE(g_DataEngine.g_nQCTestType, 3);
    QVERIFY(qcReady->label_7->isHidden());
    QCOMPARE(qcReady->label->text(),
             QStringLiteral("Please remove the thermometer and insert the standard cassette with 5 lines"));
    g_DataEngine.data_tempCtrl = 0;
    // The page is already the current one, yet the switch runs its entry again and picks up the
    // changed setting.
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_READY_TEST, 0, 0);
    QCOMPARE(qcReady->label->text(), QStringLiteral("Please insert the standard cassette with 5 lines"));
}

void PageStackTest::softwareUpdateCheckOnlyWithoutDownload()
{
    auto window = buildWindow();
    QVERIFY(g_http_pemzo && g_pServerCommunication);
    // The page's requests, told from the cloud worker's own start-up posts by the thread they come from.
    int requests = 0;
    // The direct connection runs the lambda in the thread that emits, so currentThread() tells the
    // page's requests from the worker's. A queued call would run in this object's thread and count
    // both. It also means requests is changed in the main thread alone.
    QMetaObject::Connection counter = connect(
        g_http_pemzo, &http_pemzo::PostMessage, this,
        [&requests](int msg) {
            if (msg == http_pemzo::MSG_GETVERSION && QThread::currentThread() == qApp->thread())
                ++requests;
        },
        Qt::DirectConnection);
    auto *update = screen<softwareUpdateWgt>(*window, PEMZO_INTERFACE_SOFTWARE_UPDATE);
    // Text and visibility are set to the opposite of what a running check shows, so both leaving
    // them alone and changing them can be seen.
    update->label_3->setText("Version 2 available");
    update->widget->show();
    update->label_2->hide();

    // While a download runs, two entries change no status widget and post nothing.
    g_http_pemzo->m_bDownload.store(1);
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1, 0);
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1, 0);
    // Put back before the comparisons: a failed QCOMPARE returns from the test at once and would
    // leave the flag set for later tests. The busy flag below is handled the same way.
    g_http_pemzo->m_bDownload.store(0);
    QCOMPARE(requests, 0);
    QCOMPARE(update->label_3->text(), QStringLiteral("Version 2 available"));
    QVERIFY(!update->widget->isHidden());
    QVERIFY(update->label_2->isHidden());
    QCOMPARE(update->type(), 1);

    // A request under way is not asked again, and the status widgets show the check.
    g_pServerCommunication->m_bVersionBusy.store(true);
    // The busy flag stops only the post. The page still changes to the display of a running check,
    // unlike during a download, when it changes nothing.
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1, 0);
    g_pServerCommunication->m_bVersionBusy.store(false);
    QCOMPARE(requests, 0);
    QCOMPARE(update->label_3->text(), QStringLiteral("Looking for new software update"));
    QVERIFY(!update->label_2->isHidden());
    QVERIFY(update->widget->isHidden());
    QVERIFY(update->progressBar->isHidden());

    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SOFTWARE_UPDATE, 1, 0);
    // With neither flag set, the entry posts once. The direct connection has counted it by the
    // time the switch returns.
    QCOMPARE(requests, 1);
    // An entry with type 0 checks nothing.
    window->onChangeWidgetIndex_pemzo(PEMZO_INTERFACE_SOFTWARE_UPDATE, 0, 0);
    QCOMPARE(requests, 1);
    QCOMPARE(update->type(), 0);
    // The lambda refers to a local variable, so it must not be called after this test has
    // returned.
    disconnect(counter);
    // The check posted has run (the worker's jobs run in order, the marker last) and is answered before the
    // next test, by the cloud worker or by the hub's module road it handed the check to.
    // Emitted in the worker's thread.
    readertest::ThreadSpy marker(g_http_pemzo, &http_pemzo::emitUsbUpdateMsg);
    emit g_http_pemzo->PostMessage(http_pemzo::MSG_USBUPDATE, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!marker.isEmpty(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!g_pServerCommunication->m_bVersionBusy.load(), 60000);
}

namespace {

_QC_pemzo_Result verificationRecord(int qcType)
{
    _QC_pemzo_Result rec;
    // The id is not filled in here; addQCRecord_pemzo() sets it when the record is stored.
    rec.QCType = qcType;
    rec.CPOS = 60;
    rec.T1POS = 120;
    rec.T2POS = 180;
    rec.T3POS = 240;
    rec.T4POS = 300;
    // Each found position differs by a point or more from the expected one above (62 against 60
    // for C), so a mix-up of the two sets shows in the table and in the plot.
    rec.CRealPos = 62;
    rec.T1RealPos = 121;
    rec.T2RealPos = 183;
    rec.T3RealPos = 238;
    rec.T4RealPos = 302;
    rec.CValue = 50123;
    rec.T1Value = 20111;
    rec.T2Value = 20222;
    rec.T3Value = 20333;
    rec.T4Value = 20444;
    // Chosen for rounding to two decimals: 0.401 and 0.4049 both become 0.40, 1.5 is filled up to
    // 1.50, and 12.345 as a float lies slightly above that number and becomes 12.35.
    rec.TCValue1 = 0.401f;
    rec.TCValue2 = 0.4049f;
    rec.TCValue3 = 1.5f;
    rec.TCValue4 = 12.345f;
    rec.TestTime = "2024-03-01 10:20:30";
    return rec;
}

QVector<int32_t> curveWithPeaks(int base)
{
    QVector<int32_t> points(kCurvePoints);
    // A sawtooth that starts again every 50 points and rises by 37 a point, so it runs from base
    // to base + 49 * 37 = base + 1813.
    for (int i = 0; i < kCurvePoints; ++i)
        points[i] = base + (i % 50) * 37;
    // One high point at the found C position of verificationRecord(). It is the maximum of the
    // curve, while the minimum is base itself at point 0.
    points[62] = base + 90000;
    return points;
}

} // namespace

void PageStackTest::verificationResultPlotsStoredRecordAndCurve()
{
    auto window = buildWindow();
    _QC_pemzo_Result rec = verificationRecord(1);
    // A negative base checks that values below zero pass through the database and the axis range
    // unharmed.
    const QVector<int32_t> points = curveWithPeaks(-500);
    QVERIFY(SqlOperation::addQCRecord_pemzo(rec, points.constData(), points.size()));
    QVERIFY(rec.id > 0);
    // The page takes the record to load from this global, not from the arguments of the switch.
    g_DataEngine.g_nCurQCRecordID = rec.id;

    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_TEST_RESULT, 0, 0);

    auto *result = screen<qc_testResultWgt>(*window, PEMZO_QC_INTERFACE_TEST_RESULT);
    QCOMPARE(shown(*window), result);
    QCOMPARE(result->record().id, rec.id);
    QCOMPARE(result->record().T4Value, 20444);
    QCustomPlot *plot = result->plot();
    QCOMPARE(plot->graphCount(), 2);
    QCPGraph *curve = plot->graph(0);
    QCOMPARE(curve->data()->size(), kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        const QCPGraphData &point = *(curve->data()->constBegin() + i);
        QCOMPARE(point.key, double(i));
        QCOMPARE(point.value, double(points[i]));
    }
    QCPGraph *marks = plot->graph(1);
    // The found positions of the record, not the expected ones: the marks belong where the lines
    // really are.
    const int found[] = {62, 121, 183, 238, 302};
    QCOMPARE(marks->data()->size(), 5);
    for (int n = 0; n < 5; ++n) {
        const QCPGraphData &point = *(marks->data()->constBegin() + n);
        QCOMPARE(point.key, double(found[n]));
        // A mark takes its height from the curve. At 121 that is -500 + 21 * 37 = 277.
        QCOMPARE(point.value, double(points[found[n]]));
    }
    // Without a connecting line the five marks stand as single points.
    QCOMPARE(marks->lineStyle(), QCPGraph::lsNone);
    QCOMPARE(plot->xAxis->range().lower, 0.0);
    QCOMPARE(plot->xAxis->range().upper, 350.0);
    QCOMPARE(plot->yAxis->range().lower, -500.0);
    // The lowest point is the lower limit and the highest plus 1000 the upper one: -500 + 90000 +
    // 1000 = 90500.
    QCOMPARE(plot->yAxis->range().upper, double(-500 + 90000 + 1000));

    // The line table: C, T1..T4 columns; ratios with two decimals in the T columns.
    QCOMPARE(result->tableLabel(0, 0)->text(), QStringLiteral("60"));
    QCOMPARE(result->tableLabel(0, 4)->text(), QStringLiteral("300"));
    // Row 0 shows the expected positions, row 1 the found ones, row 2 the line values and row 3
    // the ratios.
    QCOMPARE(result->tableLabel(1, 2)->text(), QStringLiteral("183"));
    QCOMPARE(result->tableLabel(2, 0)->text(), QStringLiteral("50123"));
    QCOMPARE(result->tableLabel(2, 3)->text(), QStringLiteral("20333"));
    // C has no ratio of its own, so its cell in the ratio row stays empty.
    QVERIFY(result->tableLabel(3, 0)->text().isEmpty());
    QCOMPARE(result->tableLabel(3, 1)->text(), QStringLiteral("0.40"));
    QCOMPARE(result->tableLabel(3, 2)->text(), QStringLiteral("0.40"));
    QCOMPARE(result->tableLabel(3, 3)->text(), QStringLiteral("1.50"));
    QCOMPARE(result->tableLabel(3, 4)->text(), QStringLiteral("12.35"));
    // Object names count from 1 while columns count from 0, so column 4 is number 5.
    QCOMPARE(result->tableLabel(2, 4)->objectName(), QStringLiteral("CTValue5"));
    // Type 1 is a three-line card: C, T1 and T2 columns.
    for (int column = 0; column < qc_testResultWgt::kLineColumns; ++column)
        QCOMPARE(result->tableLabel(2, column)->isHidden(), column >= 3);
}

void PageStackTest::verificationResultByEntryType()
{
    auto window = buildWindow();
    // Type 3 uses all five line columns, in contrast to type 1 in the test above, where only the
    // first three are shown.
    _QC_pemzo_Result rec = verificationRecord(3);
    const QVector<int32_t> points = curveWithPeaks(100);
    QVERIFY(SqlOperation::addQCRecord_pemzo(rec, points.constData(), points.size()));
    g_DataEngine.g_nCurQCRecordID = rec.id;
    auto *result = screen<qc_testResultWgt>(*window, PEMZO_QC_INTERFACE_TEST_RESULT);
    // Both spies are attached before the first entry, since the hint and the header signal are
    // sent during it.
    QSignalSpy messages(result, &qc_testResultWgt::errorMsg);
    QSignalSpy header(result, &qc_testResultWgt::bHideNetStateLogo);
    g_DataEngine.data_lowSignal = 1;

    // After a run: continue shown, the low-signal hint.
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_TEST_RESULT, 0, 0);
    QVERIFY(!result->pushButton_continue->isHidden());
    QVERIFY(result->pushButton_addComment->isHidden());
    // Exactly one hint for the entry; the count is compared again after the visit from the record
    // list.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toInt(), 0);
    QVERIFY(messages.at(0).at(1).toString().startsWith("The test is not inserted properly"));
    for (int column = 0; column < qc_testResultWgt::kLineColumns; ++column)
        QVERIFY(!result->tableLabel(0, column)->isHidden());

    // The entry shows the header; the detail panel opens on a long press and closes with the next entry.
    QCOMPARE(header.count(), 1);
    QCOMPARE(header.at(0).at(0).toBool(), false);
    emit result->label_curve->longPress();
    QVERIFY(!result->widget->isHidden());
    QCOMPARE(header.count(), 2);
    // The argument is true for hiding. The window answers by hiding its status group, which is
    // checked in the next line.
    QCOMPARE(header.at(1).at(0).toBool(), true);
    QVERIFY(window->form()->widget->isHidden());

    // From the record list: continue hidden, no hint; commenting offers the comment control.
    g_DataEngine.data_commenting = 1;
    // Goes through the record list so that the result page is really left and then entered again,
    // this time with type 1.
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_HISTORY, 0, 0);
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_TEST_RESULT, 1, 0);
    QVERIFY(result->pushButton_continue->isHidden());
    QVERIFY(!result->pushButton_addComment->isHidden());
    QVERIFY(result->widget->isHidden());
    // Still the single hint from the first entry, although the low-signal flag is still 1: the
    // type of the entry decides.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(result->type(), 1);
}

void PageStackTest::unreadableVerificationRecordKeepsPrevious()
{
    auto window = buildWindow();
    _QC_pemzo_Result rec = verificationRecord(2);
    const QVector<int32_t> points = curveWithPeaks(0);
    QVERIFY(SqlOperation::addQCRecord_pemzo(rec, points.constData(), points.size()));
    g_DataEngine.g_nCurQCRecordID = rec.id;
    // Loads a readable record first, so there is something to fall back on.
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_TEST_RESULT, 1, 0);
    auto *result = screen<qc_testResultWgt>(*window, PEMZO_QC_INTERFACE_TEST_RESULT);
    QCOMPARE(result->record().id, rec.id);

    // Capturing starts after the good load, so a warning found below belongs to the failed one.
    readertest::LogCapture log;
    // Only one record was stored in this test, so this id finds nothing.
    g_DataEngine.g_nCurQCRecordID = rec.id + 40;
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_HISTORY, 0, 0);
    window->onChangeWidgetIndex_pemzo(PEMZO_QC_INTERFACE_TEST_RESULT, 1, 0);

    QVERIFY(log.warnings().contains("selectQCRecord_pemzo error!"));
    // The failed load must not empty or half overwrite the record on the page: id and type are
    // both still those of the first one, and the page is shown all the same.
    QCOMPARE(result->record().id, rec.id);
    QCOMPARE(result->record().QCType, 2);
    QCOMPARE(shown(*window), result);
}

READER_TEST_MAIN(PageStackTest)
#include "tst_pagestack.moc"
