#include "flowfixture.h"
#include "goldenfile.h"
#include "screengrab.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/packeddatetime.h"
#include "customerscreens/chooseitemwgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectitem.h"
#include "database/sqloperation.h"
#include "network/servercommunication.h"
#include "widgets/ktpushbutton.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using readertest::FlowFixture;

namespace {

// The clock of the golden records (make_golden.py in tests/data/kitqr).
const QDateTime kImported(QDate(2025, 3, 5), QTime(8, 30, 15));

const QString kNormalKit = QStringLiteral("131;VellumixTM Strep A Rapid;NormalJudgement;2;Strep A antigen;Control "
                                          "region;;;7;9;;;1.5;0.8;SA01;37.5;600;Strip;");
const QString kReversedKit =
    QStringLiteral("45;Milk Kit VellumixTM BT;ReverseJudgement;4;Beta-lactams;Tetracyclines;Sulfonamides group B;"
                   "Quinolones;1;2;3;4;5;10;MK-BT;45;480;Cassette;");

// A kit text with the given fields replaced (field numbers from 1).
QString kitText(const QMap<int, QString> &fields)
{
    QStringList parts = kNormalKit.split(QLatin1Char(';'));
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        parts[field.key() - 1] = field.value();
    return parts.join(QLatin1Char(';'));
}

QByteArray storedRecord(int itemID)
{
    CalibrationStructHelper record;
    if (!SqlOperation::selectCaliData(QStringLiteral("select pstruct from CalDataTable where itemID=?"), &record,
                                      {itemID}))
        return QByteArray();
    return record.toByteArray();
}

int storedRows()
{
    int rows = -1;
    SqlOperation::selectRecrodState(QStringLiteral("select count(*) from CalDataTable"), {}, rows);
    return rows;
}

QList<int> selectedItems()
{
    QList<int> ids;
    SqlOperation::selectAllSelectedItem(ids);
    return ids;
}

QList<int> idsOf(const QList<itemListInfo_pemzo> &items)
{
    QList<int> ids;
    for (const itemListInfo_pemzo &item : items)
        ids << item.itemID;
    return ids;
}

QList<int> pagesAsked(const QSignalSpy &spy)
{
    QList<int> pages;
    for (const QList<QVariant> &call : spy)
        pages << call.at(0).toInt();
    return pages;
}

} // namespace

// The item selection (page 3): the kit QR import, the end of the site-information request and the ticked
// list with its Continue, inside the main window and against the database.
class ItemSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void kitRecordsMatchTheGoldenFiles_data();
    void kitRecordsMatchTheGoldenFiles();
    void kitTextCases_data();
    void kitTextCases();
    void kitScannedTwiceAndItem20();
    void siteInfoFinishFollowsTheRequest_data();
    void siteInfoFinishFollowsTheRequest();
    void ticksAndContinueSaveTheSelection_data();
    void ticksAndContinueSaveTheSelection();
    void importedKitIsListedAndOffered();
    void screensAsTheUserSeesThem();

private:
    selectItem *page() { return m_flow->screen<selectItem>(PEMZO_INTERFACE_SELECT_ITEM); }

    std::unique_ptr<FlowFixture> m_flow;
    std::unique_ptr<ServerCommunication> m_hub;
};

void ItemSelectionTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
    // The hub whose signals the window connects; its supervision timer stays off.
    m_hub = std::make_unique<ServerCommunication>();
    m_hub->countTimer()->stop();
    g_pServerCommunication = m_hub.get();
}

void ItemSelectionTest::init()
{
    m_flow->begin();
}

void ItemSelectionTest::cleanup()
{
    m_flow->end();
}

void ItemSelectionTest::cleanupTestCase()
{
    m_flow.reset();
    g_pServerCommunication = nullptr;
    m_hub.reset();
}

void ItemSelectionTest::kitRecordsMatchTheGoldenFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<int>("itemID");
    QTest::addColumn<QString>("name");

    QTest::newRow("normal") << kNormalKit << "normal.bin" << 131 << QStringLiteral("Vellumix™ Strep A Rapid");
    QTest::newRow("reversed") << kReversedKit << "reversed.bin" << 45 << QStringLiteral("Milk Kit Vellumix™ BT");
    // Whatever follows the 18th ";" is not read.
    QTest::newRow("trailing text") << kNormalKit + QStringLiteral("ignored;tail") << "normal.bin" << 131
                                   << QStringLiteral("Vellumix™ Strep A Rapid");
}

void ItemSelectionTest::kitRecordsMatchTheGoldenFiles()
{
    QFETCH(QString, text);
    QFETCH(QString, golden);
    QFETCH(int, itemID);
    QFETCH(QString, name);

    m_flow->buildWindow();
    QSignalSpy imports(page(), &selectItem::revImportItemInfo);
    QSignalSpy updates(m_hub.get(), &ServerCommunication::TestItem_Update);
    QCOMPARE(page()->transQR(text, kImported), int(selectItem::kImported));
    QCOMPARE(page()->transQRMessage(selectItem::kImported), name + QStringLiteral(" successfully imported"));

    const QByteArray stored = storedRecord(itemID);
    QCOMPARE(stored.size(), 4096);
    const QByteArray expected = readertest::goldenFile(QStringLiteral("kitqr/") + golden, stored);
    QCOMPARE(stored.toHex(), expected.toHex());
    QCOMPARE(storedRows(), 1);
    QCOMPARE(g_DataEngine.data_curItemInfo.itemID, itemID);
    QCOMPARE(g_DataEngine.data_curItemInfo.itemName, name);
    QCOMPARE(imports.count(), 1);
    QCOMPARE(updates.count(), 1);
}

void ItemSelectionTest::kitTextCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("importName");
    QTest::addColumn<int>("offset");       // where the stored record is checked (-1: nothing is stored)
    QTest::addColumn<QByteArray>("bytes"); // what it holds there

    const QString longName = QStringLiteral("Sulfonamides and Tetracyclines Kit"); // 34 bytes
    QTest::newRow("trade mark takes three bytes")
        << kitText({{2, "VellumixTM X"}}) << 1 << QStringLiteral("Vellumix™ X") << 3995
        << QByteArray("Vellumix\xE2\x84\xA2 X\0", 14);
    QTest::newRow("name over 29 bytes, first copy")
        << kitText({{2, longName}}) << 1 << longName << 3995 << longName.toUtf8().left(29) + QByteArray(1, '\0');
    QTest::newRow("name over 29 bytes, second copy")
        << kitText({{2, longName}}) << 1 << longName << 1604 << longName.toUtf8().left(19) + QByteArray(1, '\0');
    QTest::newRow("name ending AA is batch 0") << kitText({{2, "Kit AA"}}) << 1 << "Kit AA" << 1933 << QByteArray(1, 0);
    QTest::newRow("name ending Aa is batch 1") << kitText({{2, "Kit Aa"}}) << 1 << "Kit Aa" << 1933 << QByteArray(1, 1);
    // No substances: count and line row 0, positions 147 and 254, no result name and no curve.
    const QString none = kitText({{4, "0"}});
    QTest::newRow("n = 0, positions") << none << 1 << "Vellumix™ Strep A Rapid" << 3696
                                      << QByteArray("\x93\x00\xFE\x00\x00\x00", 6);
    QTest::newRow("n = 0, counts") << none << 1 << "Vellumix™ Strep A Rapid" << 1887 << QByteArray(6, 0);
    QTest::newRow("n = 0, no result name") << none << 1 << "Vellumix™ Strep A Rapid" << 36 << QByteArray(15, 0);
    QTest::newRow("n = 0, no curve") << none << 1 << "Vellumix™ Strep A Rapid" << 2320 << QByteArray(1, 0);
    // A count is its low eight bits: 260 is 4.
    QTest::newRow("n = 260 is 4") << kitText({{4, "260"}}) << 1 << "Vellumix™ Strep A Rapid" << 1892
                                  << QByteArray(1, 4);
    // Refused, nothing stored.
    QTest::newRow("strip in lower case") << kitText({{18, "strip"}}) << -1 << "Vellumix™ Strep A Rapid" << -1
                                         << QByteArray();
    QTest::newRow("n = 5") << kitText({{4, "5"}}) << -1 << "Vellumix™ Strep A Rapid" << -1 << QByteArray();
    QTest::newRow("n = 255") << kitText({{4, "255"}}) << -1 << "Vellumix™ Strep A Rapid" << -1 << QByteArray();
    QTest::newRow("n = -1 is 255") << kitText({{4, "-1"}}) << -1 << "Vellumix™ Strep A Rapid" << -1 << QByteArray();
    QTest::newRow("17 fields") << kNormalKit.left(kNormalKit.size() - 1) << -1 << "Vellumix™ Strep A Rapid" << -1
                               << QByteArray();
    QTest::newRow("one field") << QStringLiteral("131;") << -1 << "" << -1 << QByteArray();
}

void ItemSelectionTest::kitTextCases()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QString, importName);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);

    m_flow->buildWindow();
    QSignalSpy imports(page(), &selectItem::revImportItemInfo);
    QCOMPARE(page()->transQR(text, kImported), result);
    QCOMPARE(page()->importItemName(), importName);
    if (offset < 0) {
        QCOMPARE(storedRows(), 0);
        QCOMPARE(imports.count(), 0);
        QCOMPARE(page()->transQRMessage(result), importName + QStringLiteral(" import error!"));
        return;
    }
    const QByteArray stored = storedRecord(131);
    QCOMPARE(stored.mid(offset, bytes.size()).toHex(), bytes.toHex());
    QCOMPARE(imports.count(), 1);
}

void ItemSelectionTest::kitScannedTwiceAndItem20()
{
    m_flow->buildWindow();
    QSignalSpy updates(m_hub.get(), &ServerCommunication::TestItem_Update);
    QCOMPARE(page()->transQR(kNormalKit, kImported), int(selectItem::kImported));
    const QByteArray first = storedRecord(131);
    // Scanned again later: nothing changes, the user is told it is there.
    QCOMPARE(page()->transQR(kNormalKit, kImported.addDays(40)), int(selectItem::kAlreadyStored));
    QCOMPARE(page()->transQRMessage(selectItem::kAlreadyStored),
             QStringLiteral("Vellumix™ Strep A Rapid is already available"));
    QCOMPARE(storedRows(), 1);
    QCOMPARE(storedRecord(131), first);
    QCOMPARE(g_DataEngine.data_curItemInfo.itemID, 131);
    QCOMPARE(updates.count(), 2);

    // Another batch of a stored item counts as stored too.
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(45, false, "Older kit", 3)));
    QCOMPARE(page()->transQR(kReversedKit, kImported), int(selectItem::kAlreadyStored));
    QCOMPARE(storedRows(), 2);

    // A quantitative item 20 is never replaced by a kit of the same id; 276 is another item, not 20.
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(20, true, "Quantitative 20")));
    const QByteArray quantitative = storedRecord(20);
    QCOMPARE(page()->transQR(kitText({{1, "20"}}), kImported), int(selectItem::kQuantitativeItem20));
    QCOMPARE(page()->transQRMessage(selectItem::kQuantitativeItem20), QStringLiteral("81:Import failed!"));
    QCOMPARE(page()->transQR(kitText({{1, "276"}}), kImported), int(selectItem::kAlreadyStored));
    QCOMPARE(storedRecord(20), quantitative);
    QCOMPARE(storedRows(), 3);
    QCOMPARE(updates.count(), 4);
}

void ItemSelectionTest::siteInfoFinishFollowsTheRequest_data()
{
    QTest::addColumn<bool>("ret");
    QTest::addColumn<bool>("needShow");    // the item synchronisation step asked
    QTest::addColumn<bool>("stored");      // SelectedItemTable holds 12 and 13 before
    QTest::addColumn<bool>("wizard");      // the first-start set-up runs
    QTest::addColumn<QList<int>>("pages"); // pages the screen asks for
    QTest::addColumn<QList<int>>("table"); // SelectedItemTable afterwards
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<bool>("review"); // only the saved items, all ticked, taps ignored
    QTest::addColumn<QStringList>("boxes");

    const QList<int> none;
    const QList<int> before = {12, 13};
    const QStringList quiet;
    const QStringList told = {QStringLiteral("Site not found")};
    // The site lists 11 and 12: signed in, the page shows only those.
    QTest::newRow("failed, own request") << false << false << true << false << none << before << none << false << quiet;
    QTest::newRow("failed, sync step") << false << true << true << true << QList<int>{3} << before << none << false
                                       << told;
    QTest::newRow("own request keeps the site's ticked items")
        << true << false << true << false << none << QList<int>{12} << QList<int>{12} << false << quiet;
    QTest::newRow("own request, wizard") << true << false << true << true << none << QList<int>{12} << QList<int>{12}
                                         << false << quiet;
    QTest::newRow("sync step, nothing saved")
        << true << true << false << true << QList<int>{3} << none << none << false << quiet;
    QTest::newRow("sync step, saved, wizard")
        << true << true << true << true << QList<int>{3} << before << none << true << quiet;
    QTest::newRow("sync step, saved, no wizard")
        << true << true << true << false << QList<int>{16} << QList<int>{12} << QList<int>{12} << false << quiet;
}

void ItemSelectionTest::siteInfoFinishFollowsTheRequest()
{
    QFETCH(bool, ret);
    QFETCH(bool, needShow);
    QFETCH(bool, stored);
    QFETCH(bool, wizard);
    QFETCH(QList<int>, pages);
    QFETCH(QList<int>, table);
    QFETCH(QList<int>, offered);
    QFETCH(bool, review);
    QFETCH(QStringList, boxes);

    for (int id : {11, 12, 13})
        QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(id, false, QStringLiteral("Item %1").arg(id))));
    QVERIFY(FlowFixture::setSiteItem(11, true));
    QVERIFY(FlowFixture::setSiteItem(12, false));
    if (stored) {
        QVERIFY(FlowFixture::selectItemForSite(12));
        QVERIFY(FlowFixture::selectItemForSite(13));
    }
    m_flow->buildWindow();
    CDataEngine &engine = g_DataEngine;
    engine.data_loginSuccess = 1;
    engine.data_setupWizard = wizard;
    engine.g_bSiteInfoNeedShow = needShow;
    const QList<int> offeredBefore = idsOf(engine.data_pemzo_itemList);

    page()->needGetSiteInfo();
    QVERIFY(page()->scrollArea->isHidden());
    QVERIFY(!page()->label_4->isHidden());
    QSignalSpy asked(page(), &selectItem::changeWgt);
    QSignalSpy saved(page(), &selectItem::updateSelectItemInfo);
    emit m_hub->getSiteInfoFinish(ret, QStringLiteral("Site not found"));

    QVERIFY(page()->label_4->isHidden());
    QCOMPARE(pagesAsked(asked), pages);
    QCOMPARE(selectedItems(), table);
    QCOMPARE(m_flow->boxes, boxes);
    const bool rebuilt = ret && (!needShow || (stored && !wizard));
    QCOMPARE(idsOf(engine.data_pemzo_itemList), rebuilt ? offered : offeredBefore);
    QCOMPARE(saved.count(), ret && !needShow ? 1 : 0);
    QCOMPARE(!page()->editable(), review);
    if (review) {
        // The saved items, 13 as well although the site does not list it.
        QCOMPARE(idsOf(page()->itemList()), QList<int>({12, 13}));
        QCOMPARE(page()->checkList(), QList<int>({1, 1}));
        FlowFixture::tap(page()->buttons().first());
        QCOMPARE(page()->checkList(), QList<int>({1, 1}));
        QVERIFY(page()->pushButton_continue->isEnabled());
    } else if (ret) {
        QCOMPARE(idsOf(page()->itemList()), QList<int>({11, 12}));
    }
}

void ItemSelectionTest::ticksAndContinueSaveTheSelection_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<bool>("fromHome");
    QTest::addColumn<int>("next");

    QTest::newRow("set-up options") << true << true << int(PEMZO_INTERFACE_SETUP_OPTIONS);
    QTest::newRow("home") << false << true << int(PEMZO_INTERFACE_HOME);
    QTest::newRow("settings") << false << false << int(PEMZO_INTERFACE_SETTINGS);
}

void ItemSelectionTest::ticksAndContinueSaveTheSelection()
{
    QFETCH(bool, wizard);
    QFETCH(bool, fromHome);
    QFETCH(int, next);

    // Item 12 has two batches and is listed once; 13 was selected before.
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(11, false, "Alpha")));
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(12, true, "Beta", 1)));
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(12, true, "Beta", 2)));
    QVERIFY(FlowFixture::insertCalibrationRow(FlowFixture::item(13, false, "Gamma")));
    QVERIFY(FlowFixture::selectItemForSite(13));
    m_flow->buildWindow();
    g_DataEngine.data_setupWizard = wizard;
    g_DataEngine.g_bSignInFromHome = fromHome;

    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_ITEM));
    QCOMPARE(idsOf(page()->itemList()), QList<int>({11, 12, 13}));
    QCOMPARE(page()->checkList(), QList<int>({0, 0, 1}));
    QVERIFY(page()->pushButton_continue->isEnabled());
    for (const KtPushButton *button : page()->buttons())
        QVERIFY(!button->isCheckable());

    // Taps toggle; a second tap unticks.
    FlowFixture::tap(page()->buttons().at(1));
    FlowFixture::tap(page()->buttons().at(0));
    FlowFixture::tap(page()->buttons().at(2));
    FlowFixture::tap(page()->buttons().at(0));
    QCOMPARE(page()->checkList(), QList<int>({0, 1, 0}));
    QCOMPARE(page()->buttons().at(1)->property("ticked").toBool(), true);
    QCOMPARE(page()->buttons().at(2)->property("ticked").toBool(), false);

    FlowFixture::tap(page()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), next);
    QCOMPARE(selectedItems(), QList<int>{12});
    QCOMPARE(idsOf(g_DataEngine.data_pemzo_itemList), QList<int>{12});
    QVERIFY(m_flow->boxes.isEmpty());
}

void ItemSelectionTest::importedKitIsListedAndOffered()
{
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(11, false, "Alpha")));
    QVERIFY(FlowFixture::selectItemForSite(11));
    m_flow->buildWindow();
    QCOMPARE(page()->transQR(kReversedKit), int(selectItem::kImported));
    // Dated ten years from now.
    CalibrationStructHelper stored;
    QVERIFY(SqlOperation::selectCaliData(QStringLiteral("select pstruct from CalDataTable where itemID=45"), &stored));
    const QDateTime expiry = unpackDateTime(uint32_t(stored.record().i32(calrecord::v85::kExpiry)));
    QVERIFY(qAbs(expiry.secsTo(QDateTime::currentDateTime().addYears(10))) < 120);

    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_ITEM));
    QStringList shown;
    for (const KtPushButton *button : page()->buttons())
        shown << button->text();
    QCOMPARE(shown, QStringList({"Alpha", "Milk Kit Vellumix™ BT"}));

    // The test choice offers it too.
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    auto *choice = m_flow->screen<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM);
    QCOMPARE(choice->buttons().size(), 2);
    QCOMPARE(choice->buttons().at(1)->text(), QStringLiteral("Milk Kit Vellumix™ BT"));
}

void ItemSelectionTest::screensAsTheUserSeesThem()
{
    const QStringList names = {"黄曲霉毒素M1/β-内酰胺类",
                               "Tetracyclines / Sulfonamides (Milk)",
                               "四环素类",
                               "Item four",
                               "Item five",
                               "Item six"};
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(80 + i, false, names.at(i))));
    QVERIFY(FlowFixture::selectItemForSite(81));
    QVERIFY(FlowFixture::selectItemForSite(82));
    for (const int language : {0, 1}) {
        g_Language = language;
        m_flow->buildWindow();
        m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
        QCOMPARE(page()->buttons().size(), names.size());
        for (const KtPushButton *button : page()->buttons()) {
            const int width = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(width < ItemListPage::kButtonWidth - 40, qPrintable(button->text()));
        }
        saveScreenGrab(*page(), QStringLiteral("select-item-%1").arg(language));
        saveScreenGrab(*m_flow->window(), QStringLiteral("window-select-item-%1").arg(language));
        page()->needGetSiteInfo();
        saveScreenGrab(*page(), QStringLiteral("select-item-loading-%1").arg(language));
    }
    g_Language = 1;
}

READER_TEST_MAIN(ItemSelectionTest)
#include "tst_itemselection.moc"
