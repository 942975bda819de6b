/*
 * Checks the touch list pages that lead into a test by tapping their buttons and comparing the
 * page reached, the message boxes shown and the global state left behind. One FlowFixture serves
 * the whole run, and its begin and end bracket every test and data row. A test usually stores
 * database rows first, then calls buildWindow, adjusts g_DataEngine, shows a page and taps.
 * g_EntireParams holds the loaded calibration record and g_DataEngine the lists, switches and
 * scanned texts, so the order of these steps decides what a page sees.
 */
#include "flowfixture.h"
#include "screengrab.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "customerscreens/chooseitemwgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectbatchwgt.h"
#include "customerscreens/selectitem.h"
#include "customerscreens/selectsampletypewgt.h"
#include "database/sqloperation.h"
#include "keyboards/frminput.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScroller>
#include <QtTest>

#include <memory>
#include <utility>

using readertest::CalibrationBuilder;
using readertest::FlowFixture;

namespace {

// Compared character by character with the texts the fixture collects in `boxes`, so a change of
// wording in the pages has to be made here too.
const QString kBusy = QStringLiteral("Reading new curve please wait...");
const QString kSelectError = QStringLiteral("select item error");

// The labels come in button order, so a position in the result is also the index into
// page.buttons(); chooseItem and refreshKeepsTheTappedItem rely on that.
QStringList texts(const ItemListPage &page)
{
    QStringList shown;
    for (const KtPushButton *button : page.buttons())
        shown << button->text();
    return shown;
}

// A finger that lands on `button`, moves to scroll the list and lifts.
void drag(QWidget *button)
{
    // The finger travels from y = 20 to y = 5, which stays inside a button 45 pixels high. The
    // release therefore still lands on the button and would count as a click if the movement did
    // not cancel it.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // A move changes no button, hence Qt::NoButton first, while Qt::LeftButton in the second place
    // says that the finger is still down.
    QMouseEvent move(QEvent::MouseMove, QPoint(20, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
}

// Per button: checked, or ticked where the buttons are not checkable.
QList<bool> chosen(const ItemListPage &page)
{
    // A button without a "ticked" property yields an invalid QVariant, which toBool turns into
    // false, so such buttons are judged by isChecked alone.
    QList<bool> states;
    for (const KtPushButton *button : page.buttons())
        states << (button->isChecked() || button->property("ticked").toBool());
    return states;
}

} // namespace

// The first steps of a test: the item, batch and sample-type choices inside the main window, against the
// database, with the simulated board behind the link.
class ItemChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name: initTestCase and cleanupTestCase run once around the whole
    // set, init and cleanup around each test and each row of a data table.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void listPagesAreTouchScrolledExclusiveLists();
    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once per row; the two must be renamed together.
    void listsAreOneTouchColumn_data();
    void listsAreOneTouchColumn();
    void itemPageOffersEachSelectedItemWithCalibrationOnce();
    void itemPageWithoutItemsOffersNothingButBack();
    void itemsKeepOneOrderWhateverBuiltTheList();
    void itemContinueFollowsTheDecisionTable_data();
    void itemContinueFollowsTheDecisionTable();
    void unloadableRecordAndBusyBoardAreRefused();
    void importsUpdateOrAppendOfferedItems();
    void refreshKeepsTheTappedItem_data();
    void refreshKeepsTheTappedItem();
    void batchPageLoadsTheChosenBatch_data();
    void batchPageLoadsTheChosenBatch();
    void batchContinueRefusesUnreadableBatchAndBusyBoard();
    void sampleTypePageMatchesNameToTheItemsCode();
    void screensAsTheUserSeesThem();
    void fixtureAnswersKeyboardsAndBoxesInOrder();

private:
    // Shows page 4, taps the button of `itemName` and Continue.
    void chooseItem(const QString &itemName);
    // The page is looked up on every call instead of being kept, because a test may call
    // buildWindow again and must then work with the pages of the new window.
    chooseItemWgt *itemPage() { return m_flow->screen<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM); }
    selectBatchWgt *batchPage() { return m_flow->screen<selectBatchWgt>(PEMZO_INTERFACE_SELECT_BATCH); }
    selectSampleTypeWgt *samplePage()
    {
        return m_flow->screen<selectSampleTypeWgt>(PEMZO_INTERFACE_SELECT_SAMPLE_TYPE);
    }

    // Shared by the tests; it is null before initTestCase and again after cleanupTestCase.
    std::unique_ptr<FlowFixture> m_flow;
};

void ItemChoiceTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
}

void ItemChoiceTest::init()
{
    // Runs before every data row as well, so rows of one table do not build on each other.
    m_flow->begin();
}

void ItemChoiceTest::cleanup()
{
    // Qt Test calls this after a failed check too, so every begin gets its end.
    m_flow->end();
}

void ItemChoiceTest::cleanupTestCase()
{
    m_flow.reset();
}

// Goes through the same taps as a user, so whatever Continue does has happened when this returns.
// A check that fails in here leaves only this helper; the calling test is marked as failed but
// carries on with its next line.
void ItemChoiceTest::chooseItem(const QString &itemName)
{
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    const int index = texts(*itemPage()).indexOf(itemName);
    // indexOf gives -1 when no button bears the name; stopping here keeps -1 from reaching at(),
    // and the message names the missing item.
    QVERIFY2(index >= 0, qPrintable(itemName));
    FlowFixture::tap(itemPage()->buttons().at(index));
    // Choosing an item is enough to enable Continue. A busy board or an unreadable record is
    // refused only after the tap, which is why the tests of those cases can use this helper as
    // well.
    QVERIFY(itemPage()->pushButton_continue->isEnabled());
    FlowFixture::tap(itemPage()->pushButton_continue);
}

void ItemChoiceTest::listPagesAreTouchScrolledExclusiveLists()
{
    m_flow->buildWindow();
    // The pages are handled through their common base, so a change to the shared layout has to
    // hold for the three of them.
    const QList<ItemListPage *> pages = {itemPage(), batchPage(), samplePage()};
    for (ItemListPage *page : pages) {
        // The class name of the actual page, used as the failure text to tell which pass of the
        // loop failed.
        const QByteArray name = page->metaObject()->className();
        // This has to come before the next line: QScroller::scroller creates a scroller where
        // there is none, so asking afterwards would always succeed.
        QVERIFY2(QScroller::hasScroller(page->scrollArea), name);
        const QScrollerProperties properties = QScroller::scroller(page->scrollArea)->scrollerProperties();
        QCOMPARE(properties.scrollMetric(QScrollerProperties::VerticalOvershootPolicy).toInt(),
                 int(QScrollerProperties::OvershootAlwaysOn));
        QCOMPARE(page->scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(page->scrollArea->frameShape(), QFrame::NoFrame);
        QVERIFY(page->buttonGroup()->exclusive());
        // The view is 268 pixels high and a row takes 65, so four rows fit and 8 pixels of a fifth
        // show; longer lists have to be scrolled. The list is 335 pixels wide and so fits the 336
        // without sideways scrolling.
        QCOMPARE(page->scrollArea->geometry(), QRect(232, 132, 336, 268));
        QCOMPARE(page->pushButton_continue->geometry(), QRect(408, 412, 368, 56));
    }
    QCOMPARE(itemPage()->label->text(), QStringLiteral("Choose test to run"));
    QCOMPARE(batchPage()->label->text(), QStringLiteral("Choose batch to run"));
    QCOMPARE(samplePage()->label->text(), QStringLiteral("Select your sample type"));
    // isHidden is true for a button that was hidden on purpose; !isVisible would also hold merely
    // because the page is not the current one.
    QVERIFY(itemPage()->pushButton_readSD->isHidden());
}

void ItemChoiceTest::listsAreOneTouchColumn_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("entries");

    // Four pages with two lengths each give eight rows: ten entries make a list of 650 pixels that
    // must scroll, and none gives the empty list.
    for (const int page : {int(PEMZO_INTERFACE_SELECT_ITEM), int(PEMZO_INTERFACE_CHOOSE_ITEM),
                           int(PEMZO_INTERFACE_SELECT_BATCH), int(PEMZO_INTERFACE_SELECT_SAMPLE_TYPE)}) {
        for (const int entries : {10, 0})
            QTest::addRow("page %d, %d entries", page, entries) << page << entries;
    }
}

void ItemChoiceTest::listsAreOneTouchColumn()
{
    QFETCH(int, page);
    QFETCH(int, entries);

    QStringList sampleTypes;
    for (int i = 0; i < entries; ++i) {
        // The batch page lists the rows of one item, so its entries are batches 1 to 10 of item
        // 90. The other pages get separate items 90 to 99 instead.
        if (page == PEMZO_INTERFACE_SELECT_BATCH) {
            QVERIFY(FlowFixture::insertCalibrationRow(
                FlowFixture::item(90, true, "Quant", i + 1, QStringLiteral("Lot-%1").arg(i + 1))));
        } else {
            QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(90 + i, false, QStringLiteral("Item %1").arg(i))));
            // Only the test choice reads the selection: the item selection starts with nothing ticked.
            if (page == PEMZO_INTERFACE_CHOOSE_ITEM)
                QVERIFY(FlowFixture::selectItemForSite(90 + i));
        }
        // Collected for every page, but these names only matter to the sample-type page.
        sampleTypes << QStringLiteral("Type %1").arg(i);
    }
    m_flow->buildWindow();
    int count = 0;
    // The test jumps straight to a page, so the batch list that Continue on the item page would
    // have filled is loaded by hand. The query must also succeed when there are no rows, leaving a
    // count of 0.
    QVERIFY(SqlOperation::selectAllQuantitativeItem(90, g_DataEngine.data_pemzo_batchList, count));
    if (page == PEMZO_INTERFACE_SELECT_BATCH)
        QCOMPARE(count, entries);
    g_DataEngine.data_pemzo_sampleTypeList = sampleTypes;
    // Both lists have to be in g_DataEngine by now, because a page builds its buttons from them
    // when it is shown.
    m_flow->showPage(page);
    QCOMPARE(m_flow->currentPage(), page);
    auto *list = m_flow->screen<ItemListPage>(page);
    QCOMPARE(list->buttons().size(), entries);
    // Each row is a button of 45 pixels plus a gap of 20, and the last gap counts too: ten entries
    // give 650, none gives 0.
    QCOMPARE(list->widget->size(), QSize(335, 65 * entries));
    QCOMPARE(list->scrollAreaWidgetContents->size(), QSize(335, 65 * entries));
    QCOMPARE(list->scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Nothing has been chosen yet, so there is nothing to continue with.
    QVERIFY(!list->pushButton_continue->isEnabled());
    if (entries == 0) {
        QVERIFY(!list->scrollArea->isHidden()); // shown, empty
        return;
    }
    for (int i = 0; i < entries; ++i) {
        QCOMPARE(list->buttons().at(i)->geometry(), QRect(1, 65 * i, 332, 45));
        QCOMPARE(list->buttons().at(i)->objectName(), QStringLiteral("pushButton%1").arg(i + 1));
    }
    // The plain number 65 * 9 = 585 backs up the computed positions in the loop above.
    QCOMPARE(list->buttons().last()->y(), 585);

    // Two taps: the item selection keeps both, the other lists only the second.
    FlowFixture::tap(list->buttons().at(2));
    // On an exclusive list this tap releases button 2; on the item selection it adds a second
    // tick.
    FlowFixture::tap(list->buttons().at(7));
    const bool several = page == PEMZO_INTERFACE_SELECT_ITEM;
    QList<bool> expected;
    // For ten entries only index 7 is true on the exclusive lists, while the item selection has
    // both 2 and 7.
    for (int i = 0; i < entries; ++i)
        expected << (i == 7 || (several && i == 2));
    QCOMPARE(chosen(*list), expected);
    QVERIFY(list->pushButton_continue->isEnabled());

    // A finger that scrolls over a button chooses nothing, and a tap afterwards still counts.
    drag(list->buttons().at(4));
    QCOMPARE(chosen(*list), expected);
    // Only button 4 is checked afterwards, since what happens to the earlier choice differs:
    // exclusive lists drop it, the item selection keeps it.
    FlowFixture::tap(list->buttons().at(4));
    QVERIFY(chosen(*list).at(4));
}

void ItemChoiceTest::itemPageOffersEachSelectedItemWithCalibrationOnce()
{
    // Item 11 has two rows: the first one names its button. Item 12 is selected but has no calibration.
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(11, false, "Alpha first", 1)));
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(11, false, "Alpha second", 2)));
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(13, false, "Gamma", 1)));
    // The selection is out of order, names item 11 twice and includes 12, which has no row. Two
    // buttons remain: 11 as "Alpha first" and 13 as "Gamma".
    for (int id : {13, 12, 11, 11})
        QVERIFY(FlowFixture::selectItemForSite(id));
    // Makes item 11 the current record before the window is built; the preselection at the end of
    // this test depends on it.
    QVERIFY(g_EntireParams.setCalibrationStruct(FlowFixture::item(11, false, "Alpha first", 1).bytes(), true));

    // A window built again in the same process (exit code 777) lists each item once.
    for (int build = 0; build < 4; ++build) {
        m_flow->buildWindow();
        // The list lives in a global that outlasts the window. If a build added to it without
        // emptying it, the size would run 2, 4, 6, 8 over the four passes.
        QCOMPARE(g_DataEngine.data_pemzo_itemList.size(), 2);
        m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CHOOSE_ITEM));
        QCOMPARE(texts(*itemPage()), QStringList({"Alpha first", "Gamma"}));
    }

    const QList<KtPushButton *> &buttons = itemPage()->buttons();
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons.at(i)->objectName(), QStringLiteral("pushButton%1").arg(i + 1));
        QCOMPARE(buttons.at(i)->geometry(), QRect(1, 65 * i, 332, 45));
        // The flag behind the scrolling check in listsAreOneTouchColumn, which tests with drag()
        // that a moved finger chooses nothing.
        QVERIFY(buttons.at(i)->moveCancelsClick);
        QCOMPARE(buttons.at(i)->parentWidget(), itemPage()->widget);
    }
    QCOMPARE(itemPage()->widget->size(), QSize(335, 130));
    // The item of g_EntireParams is preselected, so Continue is ready.
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(!buttons.at(1)->isChecked());
    QVERIFY(itemPage()->pushButton_continue->isEnabled());
    // Tapping the second button must release the preselected first one and leave Continue enabled
    // throughout, as one item is still chosen.
    FlowFixture::tap(buttons.at(1));
    QVERIFY(buttons.at(1)->isChecked());
    QVERIFY(!buttons.at(0)->isChecked());
    QVERIFY(itemPage()->pushButton_continue->isEnabled());
}

void ItemChoiceTest::itemsKeepOneOrderWhateverBuiltTheList()
{
    // Three items, the site's selection saved in one order, the list then built by the page.
    const std::pair<int, const char *> items[] = {{21, "Beta"}, {22, "alpha"}, {23, "Delta"}};
    // The ids run in a different order from the names, so a list sorted by id would show up as
    // wrong.
    for (const auto &[id, name] : items)
        QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(id, false, QString::fromLatin1(name))));
    // Saved as Delta, Beta but expected as Beta, Delta, so the saved order must not shine through.
    // Item 22 has a calibration but is not selected, and stays off the list for now.
    QVERIFY(SqlOperation::replaceSelectedItems({23, 21}));
    LUMOReader &window = m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    const QStringList first = texts(*itemPage());
    QCOMPARE(first, QStringList({"Beta", "Delta"}));

    // An item imported later takes its place by name, not the end of the list.
    QVERIFY(SqlOperation::selectItemInfo(22, g_DataEngine.data_curItemInfo));
    // The signal carries no argument: the imported item travels in g_DataEngine.data_curItemInfo,
    // which must be filled first. The next line reads the buttons without waiting, so the list has
    // to be rebuilt before the emit returns.
    emit window.revImportItemInfo();
    // "alpha" comes first only if case is ignored. By character code 'a' (97) would sort after
    // both 'B' (66) and 'D' (68) and land at the end.
    QCOMPARE(texts(*itemPage()), QStringList({"alpha", "Beta", "Delta"}));

    // The next run, with the selection saved in another order (as a site's answer stores it), shows the same
    // list: the button a user remembers stays where it was, and so does the chosen item.
    QVERIFY(SqlOperation::replaceSelectedItems({22, 23, 21}));
    // Beta becomes the current record, which the page shown below has to preselect at index 1, its
    // place by name, although it was saved last.
    QVERIFY(g_EntireParams.setCalibrationStruct(FlowFixture::item(21, false, "Beta").bytes(), true));
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    QCOMPARE(texts(*itemPage()), QStringList({"alpha", "Beta", "Delta"}));
    QCOMPARE(chosen(*itemPage()), QList<bool>({false, true, false}));
    // Continue is tapped without choosing anything first: the preselection alone has to be enough.
    FlowFixture::tap(itemPage()->pushButton_continue);
    QCOMPARE(g_EntireParams.itemID(), 21);
}

void ItemChoiceTest::itemPageWithoutItemsOffersNothingButBack()
{
    QVERIFY(FlowFixture::selectItemForSite(40)); // selected, never calibrated
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    QVERIFY(itemPage()->buttons().isEmpty());
    // No buttons means 0 rows of 65 pixels.
    QCOMPARE(itemPage()->widget->height(), 0);
    QVERIFY(!itemPage()->pushButton_continue->isEnabled());

    // Back works without a choice and without a message, so an empty list does not trap the user.
    FlowFixture::tap(itemPage()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_HOME));
    QVERIFY(m_flow->boxes.isEmpty());
}

void ItemChoiceTest::itemContinueFollowsTheDecisionTable_data()
{
    QTest::addColumn<bool>("quantitative");
    QTest::addColumn<int>("rows");      // calibration rows (batches) of the item
    QTest::addColumn<bool>("inner");    // the built-in reader reads the cassette's code
    QTest::addColumn<bool>("signedIn"); // signed in to the cloud
    QTest::addColumn<int>("siteQr");    // the item's qrActive in the site's items, -1 not listed
    QTest::addColumn<bool>("qrSetting");
    QTest::addColumn<bool>("operatorId");
    QTest::addColumn<bool>("sampleId");
    // From here on the columns are expected results. The page numbers are 8 for ready, 9 for the
    // cassette QR code, 10 for the operator and sample identifiers and 29 for the batch choice.
    QTest::addColumn<int>("page");
    // Which identifier page 10 asks for first: 0 the operator, 1 the sample when the operator ID
    // is off. It is compared on page 10 only, so the 0 in other rows has no meaning.
    QTest::addColumn<int>("type");
    // 0 for a qualitative item, 1 for a quantitative one with a single batch, and -1 while the
    // batch is still to be chosen.
    QTest::addColumn<int>("readyType");
    // Whether the test calls for the cassette code. It can be true even though page 9 is skipped,
    // as with the built-in reader.
    QTest::addColumn<bool>("qrOut");
    // A text is emptied when its step is passed over, so that nothing from the previous test
    // sticks: page 9 empties nothing, page 10 the cassette code, page 10 with type 1 the operator
    // as well, and page 8 all three.
    QTest::addColumn<QString>("emptied"); // of c(assette QR), o(perator), s(ample)

    // Qualitative items: signed out, the QR setting decides.
    QTest::newRow("qual, scanner, QR needed")
        << false << 1 << false << false << -1 << true << true << true << 9 << 0 << 0 << true << "";
    QTest::newRow("qual, no QR, operator")
        << false << 1 << false << false << -1 << false << true << true << 10 << 0 << 0 << false << "c";
    QTest::newRow("qual, no QR, sample only")
        << false << 1 << false << false << -1 << false << false << true << 10 << 1 << 0 << false << "co";
    QTest::newRow("qual, no QR, no identifiers")
        << false << 1 << false << false << -1 << false << false << false << 8 << 0 << 0 << false << "cos";
    // The code is still needed, but the built-in reader will supply it, so the user goes directly
    // to the identifiers.
    QTest::newRow("qual, built-in reader, QR needed")
        << false << 1 << true << false << -1 << true << true << true << 10 << 0 << 0 << true << "c";
    // Signed in: the site's items decide, an item the site does not list needs the code.
    QTest::newRow("signed in, not listed")
        << false << 1 << false << true << -1 << false << true << true << 9 << 0 << 0 << true << "";
    // In the three signed-in rows of this group qrSetting is the opposite of the expected qrOut,
    // so a page that still followed the local setting would fail each of them.
    QTest::newRow("signed in, listed without QR")
        << false << 1 << false << true << 0 << true << true << true << 10 << 0 << 0 << false << "c";
    QTest::newRow("signed in, listed with QR")
        << false << 1 << false << true << 1 << false << false << false << 9 << 0 << 0 << true << "";
    // Quantitative items: one batch reads only (the cassette QR page passes it on at once, code emptied); two
    // or more open the batch choice.
    QTest::newRow("quant, one batch") << true << 1 << false << false << -1 << true << true << true << 10 << 0 << 1
                                      << true << "c";
    QTest::newRow("quant, one batch, straight to ready")
        << true << 1 << false << false << -1 << false << false << false << 8 << 0 << 1 << false << "cos";
    // The identifiers are off, yet nothing is emptied: that waits for Continue on the batch page,
    // which batchPageLoadsTheChosenBatch covers.
    QTest::newRow("quant, two batches") << true << 2 << false << false << -1 << false << false << false << 29 << 0 << -1
                                        << false << "";
    // The need for the code is settled already on the item page, before a batch is known, so qrOut
    // is true here although page 29 comes next.
    QTest::newRow("quant, three batches, signed in")
        << true << 3 << true << true << 1 << false << false << false << 29 << 0 << -1 << true << "";
}

void ItemChoiceTest::itemContinueFollowsTheDecisionTable()
{
    QFETCH(bool, quantitative);
    QFETCH(int, rows);
    QFETCH(bool, inner);
    QFETCH(bool, signedIn);
    QFETCH(int, siteQr);
    QFETCH(bool, qrSetting);
    QFETCH(bool, operatorId);
    QFETCH(bool, sampleId);
    QFETCH(int, page);
    QFETCH(int, type);
    QFETCH(int, readyType);
    QFETCH(bool, qrOut);
    QFETCH(QString, emptied);

    constexpr int kItem = 21;
    // Batches go in from oldest to newest, so the highest number has to come out first in the
    // check of the batch list below.
    for (int batch = 1; batch <= rows; ++batch)
        QVERIFY(FlowFixture::insertCalibrationRow(
            FlowFixture::item(kItem, quantitative, "Item", batch, QStringLiteral("B%1").arg(batch))));
    QVERIFY(FlowFixture::selectItemForSite(kItem));
    // -1 leaves the item out of the site's items. The neighbouring item gets the opposite of what
    // is expected: for -1 and 1 it needs no code, for 0 it does, so reading the wrong entry gives
    // the wrong result when signed in.
    if (siteQr >= 0)
        QVERIFY(FlowFixture::setSiteItem(kItem, siteQr != 0));
    // Another item's site entry must not count for this one.
    QVERIFY(FlowFixture::setSiteItem(kItem + 1, !(siteQr != 0)));
    m_flow->buildWindow();

    CDataEngine &engine = g_DataEngine;
    engine.data_innerQRCodeMode = inner;
    engine.data_loginSuccess = signedIn;
    engine.data_qrActive = qrSetting;
    engine.data_enableOperatorID = operatorId;
    engine.data_enableSampleID = sampleId;
    // Starts as the opposite of the expected value, so the check passes only if Continue really
    // writes it.
    engine.data_pemzo_qrActive_out = !qrOut;
    // The three texts start filled, otherwise emptying them could not be told from leaving them
    // alone.
    engine.g_strCassetteQR = "cassette";
    engine.g_strOperatorID = "operator";
    engine.g_strSampleID = "sample";

    chooseItem("Item");

    QCOMPARE(m_flow->currentPage(), page);
    // The type is asked of page 10 only, the one page it is defined for in the table.
    if (page == PEMZO_INTERFACE_SCAN_TEST_INFO)
        QCOMPARE(m_flow->screen<PemzoPage>(page)->type(), type);
    QCOMPARE(g_EntireParams.itemID(), kItem);
    QCOMPARE(engine.g_nReadyTestType, readyType);
    QCOMPARE(bool(engine.data_pemzo_qrActive_out), qrOut);
    // Works in both directions: a letter missing from `emptied` demands that the text is still
    // there.
    QCOMPARE(engine.g_strCassetteQR.isEmpty(), emptied.contains('c'));
    QCOMPARE(engine.g_strOperatorID.isEmpty(), emptied.contains('o'));
    QCOMPARE(engine.g_strSampleID.isEmpty(), emptied.contains('s'));
    if (quantitative) {
        QCOMPARE(engine.data_pemzo_batchList.size(), rows);
        // With three rows this is "B3", the batch stored last.
        QCOMPARE(engine.data_pemzo_batchList.first().batchStr, QStringLiteral("B%1").arg(rows)); // newest first
    }
    QVERIFY(m_flow->boxes.isEmpty());
}

void ItemChoiceTest::unloadableRecordAndBusyBoardAreRefused()
{
    // Item 31's only row holds a short blob; item 32 is sound.
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(31, false, "Broken"), QByteArray(100, 'Q')));
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(32, false, "Sound")));
    QVERIFY(FlowFixture::selectItemForSite(31));
    QVERIFY(FlowFixture::selectItemForSite(32));
    m_flow->buildWindow();
    // A copy of the whole record, so that even a partly loaded one would be noticed after a
    // refusal.
    const QByteArray before = g_EntireParams.toByteArray();

    chooseItem("Broken");
    // Exactly one message, and the user stays on the page to choose another item.
    QCOMPARE(m_flow->boxes, QStringList{kSelectError});
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CHOOSE_ITEM));
    QCOMPARE(g_EntireParams.toByteArray(), before);

    // While the board reads a card, neither Continue nor back does anything but tell the user.
    m_flow->boxes.clear();
    // Set after the window is built and before the taps, so both Continue and Back meet a busy
    // board.
    g_DataEngine.data_bBoardBusy = 1;
    chooseItem("Sound");
    FlowFixture::tap(itemPage()->pushButton_back);
    // One message for each of the two taps; the list was cleared above, so the earlier error does
    // not count.
    QCOMPARE(m_flow->boxes, QStringList({kBusy, kBusy}));
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CHOOSE_ITEM));
    QCOMPARE(g_EntireParams.toByteArray(), before);
    // Still -1, so neither the unreadable record nor the busy board let Continue get as far as
    // setting the kind of test.
    QCOMPARE(g_DataEngine.g_nReadyTestType, -1);
}

void ItemChoiceTest::importsUpdateOrAppendOfferedItems()
{
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(41, false, "Old name")));
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(42, false, "Other")));
    QVERIFY(FlowFixture::selectItemForSite(41));
    QVERIFY(FlowFixture::selectItemForSite(42));
    LUMOReader &window = m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    QCOMPARE(texts(*itemPage()), QStringList({"Old name", "Other"}));

    // A new batch of an offered item replaces its entry in place.
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(41, false, "New name", 5, "240305")));
    // Storing the row does not touch the open page. The item has to be read back into
    // data_curItemInfo and announced with the signal before the list changes.
    QVERIFY(SqlOperation::selectItemInfo(41, g_DataEngine.data_curItemInfo));
    emit window.revImportItemInfo();
    QCOMPARE(texts(*itemPage()), QStringList({"New name", "Other"}));
    // The entry brings the new batch's text along with the new name, not just a fresh label.
    QCOMPARE(g_DataEngine.data_pemzo_itemList.first().batchStr, QStringLiteral("240305"));

    // An item the site never selected is offered too, in its place by name.
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(43, true, "Imported")));
    QVERIFY(SqlOperation::selectItemInfo(43, g_DataEngine.data_curItemInfo));
    emit window.revImportItemInfo();
    QCOMPARE(texts(*itemPage()), QStringList({"Imported", "New name", "Other"}));
    // Two selected items plus the imported one; the new batch of item 41 has not added an entry of
    // its own.
    QCOMPARE(g_DataEngine.data_pemzo_itemList.size(), 3);
}

void ItemChoiceTest::refreshKeepsTheTappedItem_data()
{
    QTest::addColumn<bool>("bySite");    // the site's answer refreshes the list, else an import
    // Applies to a site answer only, which is why the table has no import row with it set.
    QTest::addColumn<bool>("withdrawn"); // the site no longer offers the tapped item
    QTest::newRow("site answer") << true << false;
    QTest::newRow("import") << false << false;
    QTest::newRow("site answer withdraws the item") << true << true;
}

void ItemChoiceTest::refreshKeepsTheTappedItem()
{
    QFETCH(bool, bySite);
    QFETCH(bool, withdrawn);
    // The last test ran Alpha; the user taps Beta, and the list is rebuilt before their Continue.
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(51, false, "Alpha")));
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(52, false, "Beta")));
    QVERIFY(SqlOperation::replaceSelectedItems({51, 52}));
    QVERIFY(g_EntireParams.setCalibrationStruct(FlowFixture::item(51, false, "Alpha").bytes(), true));
    LUMOReader &window = m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    QCOMPARE(chosen(*itemPage()), QList<bool>({true, false}));
    // The choice now differs from g_EntireParams, which still holds Alpha because Continue was not
    // tapped. A refresh that simply repeated the preselection would jump back to Alpha.
    FlowFixture::tap(itemPage()->buttons().at(1));

    if (bySite) {
        if (withdrawn)
            QVERIFY(SqlOperation::replaceSelectedItems({51}));
        g_DataEngine.g_bSiteInfoNeedShow = 0;
        // The handler belongs to the item selection page and is called directly in place of a real
        // answer; the item choice, a different page, has to follow it.
        m_flow->screen<selectItem>(PEMZO_INTERFACE_SELECT_ITEM)->on_getSiteInfoFinish(true, QString());
    } else {
        QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(53, false, "Gamma")));
        QVERIFY(SqlOperation::selectItemInfo(53, g_DataEngine.data_curItemInfo));
        emit window.revImportItemInfo();
    }
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CHOOSE_ITEM));

    if (withdrawn) {
        // Not the last test's item in its place: the user chooses again.
        QCOMPARE(texts(*itemPage()), QStringList({"Alpha"}));
        QCOMPARE(chosen(*itemPage()), QList<bool>({false}));
        QVERIFY(!itemPage()->pushButton_continue->isEnabled());
        return;
    }
    // Looked up by name because a refresh may move it: after the import the list is Alpha, Beta,
    // Gamma.
    const int beta = texts(*itemPage()).indexOf(QStringLiteral("Beta"));
    QVERIFY(beta >= 0);
    QList<bool> expected;
    for (int i = 0; i < itemPage()->buttons().size(); ++i)
        expected << (i == beta);
    QCOMPARE(chosen(*itemPage()), expected);
    FlowFixture::tap(itemPage()->pushButton_continue);
    // 52 proves that the tapped item was loaded; 51 would mean the last test's item had won.
    QCOMPARE(g_EntireParams.itemID(), 52);
    QVERIFY(m_flow->currentPage() != int(PEMZO_INTERFACE_CHOOSE_ITEM));
}

void ItemChoiceTest::batchPageLoadsTheChosenBatch_data()
{
    // The cassette code is emptied in every row, since Continue on the batch page leads past the
    // QR page. The two switches alone decide the rest.
    QTest::addColumn<bool>("operatorId");
    QTest::addColumn<bool>("sampleId");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("emptied");

    QTest::newRow("operator ID") << true << false << 10 << 0 << "c";
    QTest::newRow("sample ID") << false << true << 10 << 1 << "co";
    QTest::newRow("no identifiers") << false << false << 8 << 0 << "cos";
}

void ItemChoiceTest::batchPageLoadsTheChosenBatch()
{
    QFETCH(bool, operatorId);
    QFETCH(bool, sampleId);
    QFETCH(int, page);
    QFETCH(int, type);
    QFETCH(QString, emptied);

    // Three batches; the first two carry the same batch text and still load their own rows.
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(51, true, "Quant", 1, "Lot-A")));
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(51, true, "Quant", 2, "Lot-A")));
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(51, true, "Quant", 3, "Lot-C")));
    QVERIFY(FlowFixture::selectItemForSite(51));
    m_flow->buildWindow();
    CDataEngine &engine = g_DataEngine;
    engine.data_enableOperatorID = operatorId;
    engine.data_enableSampleID = sampleId;
    engine.g_strCassetteQR = "cassette";
    engine.g_strOperatorID = "operator";
    engine.g_strSampleID = "sample";

    chooseItem("Quant");
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_BATCH));
    // Newest first, so the buttons stand for batches 3, 2 and 1. The last two read the same, and
    // only their position tells them apart.
    QCOMPARE(texts(*batchPage()), QStringList({"Batch number:Lot-C", "Batch number:Lot-A", "Batch number:Lot-A"}));
    for (const KtPushButton *button : batchPage()->buttons())
        QVERIFY(!button->isChecked());
    // Unlike the item page, this one preselects nothing: the user has to name the batch each time.
    QVERIFY(!batchPage()->pushButton_continue->isEnabled());

    // Back returns to the item choice with the item still preselected; the batch list is shown afresh.
    FlowFixture::tap(batchPage()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CHOOSE_ITEM));
    QVERIFY(itemPage()->buttons().first()->isChecked());
    FlowFixture::tap(itemPage()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_BATCH));
    QVERIFY(!batchPage()->pushButton_continue->isEnabled());

    // The older "Lot-A" is batch 1.
    FlowFixture::tap(batchPage()->buttons().at(2));
    QVERIFY(batchPage()->pushButton_continue->isEnabled());
    FlowFixture::tap(batchPage()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), page);
    if (page == PEMZO_INTERFACE_SCAN_TEST_INFO)
        QCOMPARE(m_flow->screen<PemzoPage>(page)->type(), type);
    QCOMPARE(g_EntireParams.itemID(), 51);
    // Batch 2 bears the same text, so a lookup by text could have returned 2 here.
    QCOMPARE(g_EntireParams.batchDay(), 1);
    QCOMPARE(engine.g_nReadyTestType, 1);
    QCOMPARE(engine.g_strCassetteQR.isEmpty(), emptied.contains('c'));
    QCOMPARE(engine.g_strOperatorID.isEmpty(), emptied.contains('o'));
    QCOMPARE(engine.g_strSampleID.isEmpty(), emptied.contains('s'));
    QVERIFY(m_flow->boxes.isEmpty());
}

void ItemChoiceTest::batchContinueRefusesUnreadableBatchAndBusyBoard()
{
    // The newest batch's blob is one byte short.
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(52, true, "Quant", 1, "Lot-A")));
    // The full record is 4096 bytes; one byte less must be enough for a refusal.
    const QByteArray shortBlob = FlowFixture::item(52, true, "Quant", 2, "Lot-B").bytes().left(4095);
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(52, true, "Quant", 2, "Lot-B"), shortBlob));
    QVERIFY(FlowFixture::selectItemForSite(52));
    m_flow->buildWindow();
    chooseItem("Quant");
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_BATCH));
    // The unreadable batch is offered all the same, since the list does not depend on the blob;
    // the refusal comes at Continue.
    QCOMPARE(texts(*batchPage()), QStringList({"Batch number:Lot-B", "Batch number:Lot-A"}));
    const QByteArray before = g_EntireParams.toByteArray();
    // Remembered as the item page left it, to show that a refused batch does not change it.
    const int readyType = g_DataEngine.g_nReadyTestType;

    FlowFixture::tap(batchPage()->buttons().at(0));
    FlowFixture::tap(batchPage()->pushButton_continue);
    QCOMPARE(m_flow->boxes, QStringList{kSelectError});
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_BATCH));
    QCOMPARE(g_EntireParams.toByteArray(), before);

    m_flow->boxes.clear();
    g_DataEngine.data_bBoardBusy = 1;
    // Choosing another batch is possible while the board is busy; only Continue is refused.
    FlowFixture::tap(batchPage()->buttons().at(1));
    FlowFixture::tap(batchPage()->pushButton_continue);
    QCOMPARE(m_flow->boxes, QStringList{kBusy});
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_BATCH));
    QCOMPARE(g_EntireParams.toByteArray(), before);
    QCOMPARE(g_DataEngine.g_nReadyTestType, readyType);

    g_DataEngine.data_bBoardBusy = 0;
    m_flow->boxes.clear();
    // No new tap on a batch: the choice made while the board was busy is still there and now loads
    // batch 1.
    FlowFixture::tap(batchPage()->pushButton_continue);
    QVERIFY(m_flow->boxes.isEmpty());
    QCOMPARE(g_EntireParams.batchDay(), 1);
    QCOMPARE(g_DataEngine.g_nReadyTestType, 1);
}

void ItemChoiceTest::sampleTypePageMatchesNameToTheItemsCode()
{
    m_flow->buildWindow();
    // The typical record's sample types: index 0 code 12 "奶制品", index 1 code 1 "全血".
    QVERIFY(g_EntireParams.setCalibrationStruct(FlowFixture::item(61, false, "Milk").bytes(), true));
    {
        // The map is shared under this mutex. The extra block frees it before any page is shown; a
        // page that takes the same lock in this thread would otherwise wait forever.
        QMutexLocker lock(&g_DataEngine.data_sampleTypeMapMutex);
        g_DataEngine.data_sampleTypeMap.insert(1, QStringLiteral("全血"));
        g_DataEngine.data_sampleTypeMap.insert(12, QStringLiteral("奶制品"));
        // Code 5 is known by name but missing from the loaded record, which makes it the case
        // without a match further down.
        g_DataEngine.data_sampleTypeMap.insert(5, QStringLiteral("尿液"));
    }
    // With the operator ID off and the sample ID on, Continue must lead to the identifier page
    // with type 1.
    g_DataEngine.data_enableOperatorID = 0;
    g_DataEngine.data_enableSampleID = 1;

    // Its empty list offers nothing; back leads to the item choice.
    m_flow->showPage(PEMZO_INTERFACE_SELECT_SAMPLE_TYPE);
    QVERIFY(samplePage()->buttons().isEmpty());
    QVERIFY(!samplePage()->pushButton_continue->isEnabled());
    FlowFixture::tap(samplePage()->pushButton_back);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_CHOOSE_ITEM));

    g_DataEngine.data_pemzo_sampleTypeList = QStringList({"尿液", "全血"});
    m_flow->showPage(PEMZO_INTERFACE_SELECT_SAMPLE_TYPE);
    QCOMPARE(texts(*samplePage()), QStringList({"尿液", "全血"}));
    // A negative index means that nothing is checked.
    QVERIFY(samplePage()->checkedIndex() < 0);

    // A name whose code the item lacks picks nothing but still goes on.
    g_DataEngine.data_curSampleType = 7;
    // "尿液" gives code 5, which the record lacks, so data_curSampleType keeps the 7 set just
    // before, a value neither of the record's two indexes could produce.
    FlowFixture::tap(samplePage()->buttons().at(0));
    FlowFixture::tap(samplePage()->pushButton_continue);
    QCOMPARE(int(g_DataEngine.data_curSampleType), 7);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));

    // Filled again, because the first Continue may already have emptied it.
    g_DataEngine.g_strCassetteQR = "cassette";
    m_flow->showPage(PEMZO_INTERFACE_SELECT_SAMPLE_TYPE);
    FlowFixture::tap(samplePage()->buttons().at(1));
    FlowFixture::tap(samplePage()->pushButton_continue);
    // "全血" gives code 1, found at index 1 of the record. The first value is the index and the
    // second the code; they are equal only by coincidence of this record.
    QCOMPARE(int(g_DataEngine.data_curSampleType), 1);
    QCOMPARE(int(g_DataEngine.data_curSampleTypeCode), 1);
    QCOMPARE(g_DataEngine.g_nReadyTestType, 1);
    QVERIFY(g_DataEngine.g_strCassetteQR.isEmpty());
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SCAN_TEST_INFO));
    QCOMPARE(m_flow->screen<PemzoPage>(PEMZO_INTERFACE_SCAN_TEST_INFO)->type(), 1);
}

void ItemChoiceTest::screensAsTheUserSeesThem()
{
    // Long and Chinese names, enough entries to scroll.
    const QStringList names = {"AFM1/BT", "黄曲霉毒素M1/β-内酰胺类", "Tetracyclines / Sulfonamides (Milk)", "四环素类",
                               "Item five"};
    // Item 70 is the only quantitative one, and the second batch stored below makes its Continue
    // open the batch page. Five rows take 325 pixels, more than the 268 visible.
    for (int i = 0; i < names.size(); ++i) {
        QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(70 + i, i == 0, names.at(i), 1, "240301")));
        QVERIFY(FlowFixture::selectItemForSite(70 + i));
    }
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(70, true, names.at(0), 2, "2024-03-02 批次")));
    // Item 71 is preselected, so the pictures also show a checked button.
    QVERIFY(g_EntireParams.setCalibrationStruct(FlowFixture::item(71, false, names.at(1)).bytes(), true));
    g_DataEngine.data_pemzo_sampleTypeList = QStringList({"全血", "Whole blood", "奶制品"});
    for (const int language : {0, 1}) {
        // Set before the window is built, so that texts fixed during the build appear in this
        // language too.
        g_Language = language;
        m_flow->buildWindow();
        m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
        QCOMPARE(itemPage()->buttons().size(), names.size());
        // The pictures are saved for people to look at and are not compared; the language in the
        // name keeps the two passes from overwriting each other.
        saveScreenGrab(*itemPage(), QStringLiteral("choose-item-%1").arg(language));
        saveScreenGrab(*m_flow->window(), QStringLiteral("window-choose-item-%1").arg(language));
        chooseItem(names.at(0));
        QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_BATCH));
        FlowFixture::tap(batchPage()->buttons().at(0));
        saveScreenGrab(*batchPage(), QStringLiteral("select-batch-%1").arg(language));
        m_flow->showPage(PEMZO_INTERFACE_SELECT_SAMPLE_TYPE);
        FlowFixture::tap(samplePage()->buttons().at(0));
        saveScreenGrab(*samplePage(), QStringLiteral("select-sample-type-%1").arg(language));
        // Every button's text fits its button.
        for (const ItemListPage *page :
             {static_cast<ItemListPage *>(itemPage()), static_cast<ItemListPage *>(batchPage()),
              static_cast<ItemListPage *>(samplePage())}) {
            for (const KtPushButton *button : page->buttons()) {
                const int width = button->fontMetrics().horizontalAdvance(button->text());
                // The text is measured in the button's own font and must leave 40 pixels free:
                // with the 332 pixels the geometry checks expect, it has to stay under 292.
                QVERIFY2(width < ItemListPage::kButtonWidth - 40, qPrintable(button->text()));
            }
        }
    }
    // The language is global and outlives this test, so the following ones must find 1 here
    // whatever the loop's last pass used.
    g_Language = 1;
}

void ItemChoiceTest::fixtureAnswersKeyboardsAndBoxesInOrder()
{
    // Answers are used up in order: a text accepts the keyboard with that text, and nullopt
    // cancels it.
    m_flow->keyboardAnswers = {QStringLiteral("OP-7"), std::nullopt};
    frmInput first(QStringLiteral("Operator ID"));
    QCOMPARE(first.exec(), 1);
    QCOMPARE(first.resultText(), QStringLiteral("OP-7"));
    frmInput second(QStringLiteral("Sample ID"));
    QCOMPARE(second.exec(), 0);
    frmInput third(QStringLiteral("Nothing queued"));
    // With the queue empty the keyboard counts as cancelled, so a test that forgets an answer does
    // not hang waiting for input.
    QCOMPARE(third.exec(), 0);
    // Requests are recorded even when no answer was waiting, so a test can also detect a keyboard
    // it did not expect.
    QCOMPARE(m_flow->keyboardRequests.size(), 3);
    QCOMPARE(m_flow->keyboardRequests.first().placeholder, QStringLiteral("Operator ID"));

    // The value every box returns until it is changed, in contrast to the keyboard's queue; the
    // text still goes into `boxes`, which the other tests compare.
    m_flow->boxAnswer = 0;
    QCOMPARE(showMessageBox(QStringLiteral("Sure?"), MessageBoxDlg::OkCancel, MessageBoxDlg::ModePlain), 0);
    QCOMPARE(m_flow->boxes, QStringList{"Sure?"});
}

// The test class is declared in a .cpp file, so the output of moc has to be included below, after
// the class; without it the functions Q_OBJECT declares would be missing at link time.
READER_TEST_MAIN(ItemChoiceTest)
#include "tst_itemchoice.moc"
