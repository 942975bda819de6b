/*
 * Drives the item selection page inside the main window and checks what it stores, shows and asks
 * for. A typical test puts calibration and selection rows into the database, builds the window,
 * sets the engine's globals, attaches spies, and then sets the page off with a kit text, a tap or
 * a hub signal. The outcome is read back from the database, the globals, the spies and the message
 * box texts kept in the fixture. page() looks the page up in the built window, so buildWindow has
 * to come before page() and the spies. Fixture and hub are made once and shared by the whole run.
 */
#include "flowfixture.h"
#include "goldenfile.h"
#include "kitcodetext.h"
#include "scannerkeys.h"
#include "screengrab.h"

#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/packeddatetime.h"
#include "customerscreens/chooseitemwgt.h"
#include "customerscreens/pemzopageids.h"
#include "customerscreens/selectitem.h"
#include "database/sqloperation.h"
#include "network/servercommunication.h"
#include "peripherals/kitqrtext.h"
#include "widgets/ktpushbutton.h"
#include "widgets/messageboxdlg.h"

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>

#include <memory>

using readertest::FlowFixture;

namespace {

// The clock of the golden records (make_golden.py in tests/data/kitqr).
const QDateTime kImported(QDate(2025, 3, 5), QTime(8, 30, 15));

// Field 4 is the number of substances, here 2, so only two of the four name fields 5 to 8 and two
// of the four number fields 9 to 12 are filled. Each of the 18 fields ends in a semicolon, the
// last one too.
const QString kNormalKit = QStringLiteral("131;VellumixTM Strep A Rapid;NormalJudgement;2;Strep A antigen;Control "
                                          "region;;;7;9;;;1.5;0.8;SA01;37.5;600;Strip;");
// With a count of 4, all the name and number fields are filled. The item number differs from that
// of kNormalKit, so a test can store both kits side by side.
const QString kReversedKit =
    QStringLiteral("45;Milk Kit VellumixTM BT;ReverseJudgement;4;Beta-lactams;Tetracyclines;Sulfonamides group B;"
                   "Quinolones;1;2;3;4;5;10;MK-BT;45;480;Cassette;");

// A kit text with the given fields replaced (field numbers from 1).
QString kitText(const QMap<int, QString> &fields)
{
    // The closing semicolon makes the split yield 19 parts, the last one empty. The join below
    // turns that empty part back into the closing semicolon, without which the kit would be
    // refused.
    QStringList parts = kNormalKit.split(QLatin1Char(';'));
    // Keys count from 1 and the list from 0, so {4, "5"} sets parts[3]. A key is used as an index
    // directly and therefore has to name a field that kNormalKit has.
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        parts[field.key() - 1] = field.value();
    return parts.join(QLatin1Char(';'));
}

// Returns the raw bytes of the item's stored record, or an empty array when selectCaliData returns
// false. An empty array fails the size and byte comparisons of the tests, so a missing record
// cannot pass for a matching one.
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
    // Starts at -1 so that a query which leaves it untouched is not mistaken for an empty table:
    // several tests expect exactly 0.
    int rows = -1;
    SqlOperation::selectRecrodState(QStringLiteral("select count(*) from CalDataTable"), {}, rows);
    return rows;
}

// The tests compare this list as a whole, so the order of the ids counts as well as their
// presence.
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

// The first argument of changeWgt is the page number. The result keeps the order of the requests,
// so {3, 5} means that page 3 was asked for before page 5.
QList<int> pagesAsked(const QSignalSpy &spy)
{
    QList<int> pages;
    for (const QList<QVariant> &call : spy)
        pages << call.at(0).toInt();
    return pages;
}

// scanInPrompt recognises the prompt by this exact text. If the page words it differently, nothing
// is typed and the tests that scan fail on the list of boxes.
const QString kScanPrompt =
    QStringLiteral("Please add a new test type by scanning the QR code provided inside the test kit.");
// Longer than both places the record has for it: the 30-byte field keeps "Quantitative Vellumix
// Strep A" (29 bytes) and the 20-byte field keeps "Quantitative Vellum" (19). The messages and
// buttons show the 19-byte form, hence the left(19) in the tests.
const QString kLongCardName = QStringLiteral("Quantitative Vellumix Strep A antigen"); // 37 bytes

// The scanner tests' typical kit as a quantitative item 33 with a long card name.
kittest::KitCode quantitativeKit()
{
    kittest::KitCode kit = kittest::typicalKit();
    kit.cardName = kLongCardName;
    kit.item = 33;
    return kit;
}

// kittest::readmeKit scrambled with the program's key, as the README gives it.
const QString kReadmeSample = QStringLiteral(
    "QZ05wi)9^$*e$&wh#D=`mT;HAcEe?yNIk\"4j#CfyAi$9'c:7^7C'G\"#c(8by/d(\"'h#1^%4`.\"#m'6b$*f()!h)3cy/f(\"#"
    "k',+XpOe\"\"c(,cy.b-\"#g',c#*f(\"$g#4by3d$,!c:R(ykA'Bws(0^#*d$&wg#0^$*d$&wg#2g(*f-+wg#0^#*e$,wg#0^#,"
    "d.(&c'.c%3`($$n,,b!6k-\"\"e-2gy.`-\"\"g#3i!3`)'!c)0by");

// The record the typical quantitative kit must produce, written offset by offset from the kit format's table.
QByteArray expectedKitRecord()
{
    // Starts as 4096 zero bytes, so whatever is not written below is expected to be zero,
    // including the terminators after the texts.
    QByteArray r(4096, '\0');
    const auto u8 = [&](int at, int v) { r[at] = char(v & 0xFF); };
    // Low byte first: 600 at 1900 becomes 58 02 in hexadecimal. u8 masks its value, so the high
    // byte only needs shifting down.
    const auto u16 = [&](int at, int v) { u8(at, v), u8(at + 1, v >> 8); };
    const auto i32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            u8(at + i, int(v >> (8 * i)));
    };
    // Copies the bits of the float instead of converting its value, then writes them low byte
    // first whatever the byte order of the machine running the test.
    const auto f32 = [&](int at, float v) {
        uint32_t bits = 0;
        memcpy(&bits, &v, 4);
        i32(at, bits);
    };
    // A field of a given width holds at most width - 1 bytes of GBK, which leaves its last byte
    // zero as the terminator. The limit counts bytes, not characters: a Chinese character takes
    // two. Replacing as many bytes as are written keeps the array at 4096.
    const auto text = [&](int at, int width, const QString &t) {
        const QByteArray g = QTextCodec::codecForName("GBK")->fromUnicode(t).left(width - 1);
        r.replace(at, g.size(), g);
    };
    r[0] = 'Q', r[1] = 'Z', u8(2, 8), u8(3, 5);
    // This position lies behind the range the checksum covers, so the value does not enter the
    // sum.
    i32(4084, 229);
    u8(1892, 2);
    u8(1740, 1);
    u8(1887, 1);
    // The same name is written twice with different room, 29 and 19 bytes. A shorter name would
    // not show which of the two copies the page uses for its messages.
    text(3995, 30, kLongCardName);
    text(1604, 20, kLongCardName);
    const QStringList classes{"阴性", "弱阳性", "阳性", "C3", "C4", "C5", "C6"};
    // Seven slots of 15 bytes run from 1624 to 1728, so the text at 1729 follows directly.
    for (int i = 0; i < 7; ++i)
        text(1624 + 15 * i, 15, classes.at(i));
    text(1729, 11, "KIT-A1");
    u8(1885, 2);
    u16(1900, 600);
    i32(1912, 1500);
    u8(1932, 33), u8(1933, 12), u8(1934, 25), u8(1935, 3);
    text(1936, 16, "250312");
    // The expiry is packed into four bytes. The 31 February case of scannedTextMessages spells out
    // where day, month and year go.
    i32(1952, packDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0))));
    u16(3696, 100), u16(3698, 200), u16(3700, 300);
    // Sample type names take 15 bytes each from 1741. Nine of them end at 1875, just before the
    // bytes at 1876, which is why nine is the most that fits.
    text(1741, 15, "全血"), text(1756, 15, "血清");
    u8(1876, 1), u8(1877, 2);
    f32(1996, 1.25f), f32(2000, 0.75f);
    // Results 0 (AFM1) and 1 (BT).
    f32(1956, 1.5f), f32(1960, 0.5f);
    const float low[] = {0.1f, 0.2f}, high[] = {50.0f, 20.0f};
    const float limits[2][6] = {{1, 2, 3, 4, 5, 6}, {-1.5f, 0, 0.5f, 1.5f, 2.5f, 3.5f}};
    const char *names[] = {"AFM1", "BT"}, *units[] = {"ng/mL", "U/L"}, *ranges[] = {"<0.5", "<2"};
    // Each result has a block of 160 bytes: what is at 4 for result 0 is at 164 for result 1. Ten
    // blocks fill 4 to 1603 and the short card name starts at 1604, so an eleventh result would
    // have no room.
    for (int k = 0; k < 2; ++k) {
        const int e = 160 * k;
        f32(e + 4, low[k]), f32(e + 8, high[k]);
        for (int i = 0; i < 6; ++i)
            f32(e + 12 + 4 * i, limits[k][i]);
        // The three texts adjoin: 36 + 15 = 51, 51 + 15 = 66, and 66 + 20 = 86, where the byte
        // with the curve numbers follows.
        text(e + 36, 15, names[k]), text(e + 51, 15, units[k]), text(e + 66, 20, ranges[k]);
    }
    // 0x10 gives AFM1 curve 0 for sample type 0 and curve 1 for sample type 1. BT has them the
    // other way round with 0x01, so a parser that swaps the two nibbles is caught.
    u8(86, 0x10), u8(160 + 86, 0x01);                           // curve nibbles: sample type 0 low, 1 high
    u8(93, 0x01), u8(94, 0x10), f32(100, 2.5f), f32(112, 3.5f); // AFM1's two switching groups
    u8(91, 2), u8(92, 1), f32(132, 40.0f), f32(136, 45.0f), u8(140, 3), u8(141, 255), u8(142, 4);
    u8(160 + 91, 1), f32(160 + 132, 40.0f), f32(160 + 136, 45.0f), u8(160 + 140, 255), u8(160 + 141, 255);
    // Curve 0 of points, curve 1 of coefficients.
    u8(2176 + 145, 3), u8(2176 + 146, 12), u8(2176 + 147, 1), u8(2176 + 144, 3);
    // The points lie in two arrays of 16 floats: the first from 2192 to 2255, the second from 2256
    // to 2319. This curve fills three places in each and leaves the others zero. A seventeenth
    // point would run into the next array.
    f32(2192, 0.1f), f32(2196, 0.2f), f32(2200, 0.3f), f32(2256, 1), f32(2260, 2), f32(2264, 3);
    u8(2328 + 145, 6), u8(2328 + 147, 2);
    // Coefficients take the first 16 bytes of a curve's block, the part left zero in the curve of
    // points above.
    f32(2328, 1.5f), f32(2332, -2.25f), f32(2336, 3), f32(2340, 0.5f);
    // Has to come after all the other writes, as it adds up bytes 4 to 4079 as they stand. The
    // cast to uint8_t matters for the GBK texts: their bytes above 127 would count as negative
    // where char is signed.
    uint32_t sum = 0;
    for (int i = 4; i < 4080; ++i)
        sum += uint8_t(r[i]);
    i32(4092, sum);
    return r;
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
    void quantitativeKitScannedInThePrompt();
    void quantitativeKitFieldRules_data();
    void quantitativeKitFieldRules();
    void scannedTextMessages_data();
    void scannedTextMessages();
    void keysCollectedOnlyWhilePrompted();
    void readmeSampleKitImports();
    void pageTypesAndBack_data();
    void pageTypesAndBack();
    void screensAsTheUserSeesThem();

private:
    // Looks the page up anew on each call, so the result belongs to the window built last. It
    // needs buildWindow to have run.
    selectItem *page() { return m_flow->screen<selectItem>(PEMZO_INTERFACE_SELECT_ITEM); }
    // Opens "Add new test type" and, while its prompt is open, types each text and Return into the page as the
    // scanner does. Every box shown is kept in m_flow->boxes.
    void scanInPrompt(const QStringList &texts);

    // Holds the window, its pages and the texts of the boxes shown. One object serves all the
    // tests, with begin and end called around each data row.
    std::unique_ptr<FlowFixture> m_flow;
    // Stands in for the server connection: tests emit its signals themselves and set its busy
    // flag. It outlives the single tests, so a flag set on it has to be put back.
    std::unique_ptr<ServerCommunication> m_hub;
};

void ItemSelectionTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
    // The hub whose signals the window connects; its supervision timer stays off.
    m_hub = std::make_unique<ServerCommunication>();
    // With the timer running, the hub could act in the middle of a test, and the exact signal
    // counts would depend on timing.
    m_hub->countTimer()->stop();
    // Set before any window is built, because the window connects to the hub it finds here.
    g_pServerCommunication = m_hub.get();
}

// Qt Test calls this before each data row, not just before each test function. The exact row
// counts expected below depend on a row never seeing the records of the one before.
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
    // The fixture goes first, as its window is connected to the hub. The global pointer is then
    // cleared before the hub is deleted, so it never points to a dead object.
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

    // "TM" in the scanned name is turned into the trade mark sign, so the expected name differs
    // from the text in field 2.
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
    // Both spies are attached before the scan, so a count of 1 below means that one import gave
    // exactly one signal of each kind.
    QSignalSpy imports(page(), &selectItem::revImportItemInfo);
    QSignalSpy updates(m_hub.get(), &ServerCommunication::TestItem_Update);
    // Two things share a name here: kImported alone is the fixed clock at the top of the file,
    // selectItem::kImported is the result code. The fixed clock is needed because the record holds
    // a date derived from the time of import, which would otherwise differ from the golden bytes
    // on each run.
    QCOMPARE(page()->transQR(text, kImported), int(selectItem::kImported));
    QCOMPARE(page()->transQRMessage(selectItem::kImported), name + QStringLiteral(" successfully imported"));

    const QByteArray stored = storedRecord(itemID);
    // Checked before the contents, so that a missing record shows up as a wrong size and not as a
    // long difference in hexadecimal.
    QCOMPARE(stored.size(), 4096);
    const QByteArray expected = readertest::goldenFile(QStringLiteral("kitqr/") + golden, stored);
    QCOMPARE(stored.toHex(), expected.toHex());
    QCOMPARE(storedRows(), 1);
    QCOMPARE(g_DataEngine.data_curItemInfo.get().itemID, itemID);
    QCOMPARE(g_DataEngine.data_curItemInfo.get().itemName, name);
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
    // "TM" becomes U+2122, which is E2 84 A2 in UTF-8. The expected 14 bytes are 8 for "Vellumix",
    // 3 for the sign, 2 for " X" and the terminating zero, which the explicit length keeps in the
    // array.
    QTest::newRow("trade mark takes three bytes")
        << kitText({{2, "VellumixTM X"}}) << 1 << QStringLiteral("Vellumix™ X") << 3995
        << QByteArray("Vellumix\xE2\x84\xA2 X\0", 14);
    // The record keeps the first 29 bytes of a longer name; the messages name the kit whole, as scanned.
    QTest::newRow("name over 29 bytes, first copy")
        << kitText({{2, longName}}) << 1 << longName << 3995 << longName.toUtf8().left(29) + QByteArray(1, '\0');
    QTest::newRow("name over 29 bytes, second copy")
        << kitText({{2, longName}}) << 1 << longName << 1604 << longName.toUtf8().left(19) + QByteArray(1, '\0');
    // Ten characters of three UTF-8 bytes: nine kept, none cut in half.
    const QString chineseName(10, QChar(0x6837));
    // Ten characters make 30 bytes and 29 fit. Cutting at byte 29 would split the tenth character,
    // so nine characters (27 bytes) are kept and a zero must follow at once.
    QTest::newRow("Chinese name over 29 bytes") << kitText({{2, chineseName}}) << 1 << chineseName << 3995
                                                << chineseName.left(9).toUtf8() + QByteArray(1, '\0');
    QTest::newRow("name over 29 bytes, refused")
        << kitText({{2, longName}, {4, "5"}}) << -1 << longName << -1 << QByteArray();
    QTest::newRow("name ending AA is batch 0") << kitText({{2, "Kit AA"}}) << 1 << "Kit AA" << 1933 << QByteArray(1, 0);
    QTest::newRow("name ending Aa is batch 1") << kitText({{2, "Kit Aa"}}) << 1 << "Kit Aa" << 1933 << QByteArray(1, 1);
    // No substances: count and line row 0, positions 147 and 254, no result name and no curve.
    const QString none = kitText({{4, "0"}});
    // The positions are 16-bit numbers with the low byte first: 93 00 is 147 and FE 00 is 254. The
    // third one stays 0.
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
    // Only the last semicolon is cut off. "Strip" is still there but no longer closed, so it does
    // not count as a field. The name was read before the refusal, which is why the message can
    // still give it.
    QTest::newRow("17 fields") << kNormalKit.left(kNormalKit.size() - 1) << -1 << "Vellumix™ Strep A Rapid" << -1
                               << QByteArray();
    // The text ends before the name field, so the import name is empty and the message starts with
    // a space.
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
    // A negative offset marks a refused kit. Nothing may be stored or signalled, yet the message
    // still names the kit.
    if (offset < 0) {
        QCOMPARE(storedRows(), 0);
        QCOMPARE(imports.count(), 0);
        QCOMPARE(page()->transQRMessage(result), importName + QStringLiteral(" import error!"));
        return;
    }
    // 131 holds for each row that gets this far: no accepted case replaces field 1.
    const QByteArray stored = storedRecord(131);
    QCOMPARE(stored.mid(offset, bytes.size()).toHex(), bytes.toHex());
    QCOMPARE(imports.count(), 1);
    QCOMPARE(page()->transQRMessage(result), importName + QStringLiteral(" successfully imported"));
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
    QCOMPARE(g_DataEngine.data_curItemInfo.get().itemID, 131);
    // The second scan stored nothing and still sent TestItem_Update, so the signal does not mean
    // that a record is new.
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
    // 276 is 256 + 20. It is not stopped by the rule for item 20, but it is answered as already
    // stored, and neither a fourth row nor a change to item 20 may result.
    QCOMPARE(page()->transQR(kitText({{1, "276"}}), kImported), int(selectItem::kAlreadyStored));
    QCOMPARE(storedRecord(20), quantitative);
    QCOMPARE(storedRows(), 3);
    // Three more scans brought only two more signals: an already stored kit is announced again,
    // the refused item 20 is not.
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
    // The site lists 11 and 12 while 12 and 13 are saved. Only 12 is in both, so 13 leaves the
    // table and 12 remains as the one item offered.
    QTest::newRow("own request keeps the site's ticked items")
        << true << false << true << false << none << QList<int>{12} << QList<int>{12} << false << quiet;
    QTest::newRow("own request, wizard") << true << false << true << true << none << QList<int>{12} << QList<int>{12}
                                         << false << quiet;
    QTest::newRow("sync step, nothing saved")
        << true << true << false << true << QList<int>{3} << none << none << false << quiet;
    // The review case: the saved items stay as they are, 13 included, and page 3 is asked for so
    // that the user sees them again.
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

    // Item 13 is stored but not listed by the site, which lets each case show whether the page
    // went by the site's list or by the saved one.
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
    // Taken after the window is built and before the answer arrives. The cases in which the list
    // must not be rebuilt compare against it.
    const QList<int> offeredBefore = idsOf(engine.data_pemzo_itemList);

    // Puts the page into its waiting state: the list is hidden and label_4 shown until the answer
    // comes. The spies follow this call, so they count only what the answer sets off.
    page()->needGetSiteInfo();
    QVERIFY(page()->scrollArea->isHidden());
    QVERIFY(!page()->label_4->isHidden());
    QSignalSpy asked(page(), &selectItem::changeWgt);
    QSignalSpy saved(page(), &selectItem::updateSelectItemInfo);
    // Plays the server's answer. The checks follow without running the event loop, so the page has
    // to have dealt with it by the time emit returns.
    emit m_hub->getSiteInfoFinish(ret, QStringLiteral("Site not found"));

    QVERIFY(page()->label_4->isHidden());
    QCOMPARE(pagesAsked(asked), pages);
    QCOMPARE(selectedItems(), table);
    QCOMPARE(m_flow->boxes, boxes);
    // The offered list is rebuilt after the page's own request, or after the synchronisation step
    // if items were saved and the wizard is not running. With ret, needShow and stored true and
    // wizard false, it must become {12}; with wizard true, it must stay as it was.
    const bool rebuilt = ret && (!needShow || (stored && !wizard));
    QCOMPARE(idsOf(engine.data_pemzo_itemList), rebuilt ? offered : offeredBefore);
    // Only a successful answer to the page's own request saves the selection. The synchronisation
    // step never does in these cases, nor does a failure.
    QCOMPARE(saved.count(), ret && !needShow ? 1 : 0);
    QCOMPARE(!page()->editable(), review);
    if (review) {
        // The saved items, 13 as well although the site does not list it.
        QCOMPARE(idsOf(page()->itemList()), QList<int>({12, 13}));
        QCOMPARE(page()->checkList(), QList<int>({1, 1}));
        // During the review a tap must change nothing, while Continue stays available to confirm
        // the list.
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

    // fromHome is set here as well, so this row also shows that the wizard takes precedence over
    // the way back to home.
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
    // The tick is kept in checkList and in the button's "ticked" property, not in Qt's checked
    // state. A checkable button would also toggle itself on each tap and give it a second state to
    // disagree with.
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
    // Continue replaces the saved selection: 12 comes in and 13, unticked above, goes out. The
    // offered list follows the table.
    QCOMPARE(selectedItems(), QList<int>{12});
    QCOMPARE(idsOf(g_DataEngine.data_pemzo_itemList), QList<int>{12});
    QVERIFY(m_flow->boxes.isEmpty());
}

void ItemSelectionTest::importedKitIsListedAndOffered()
{
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(11, false, "Alpha")));
    QVERIFY(FlowFixture::selectItemForSite(11));
    m_flow->buildWindow();
    // Called without a clock, so the import uses the current time.
    QCOMPARE(page()->transQR(kReversedKit), int(selectItem::kImported));
    // Dated ten years from now.
    CalibrationStructHelper stored;
    QVERIFY(SqlOperation::selectCaliData(QStringLiteral("select pstruct from CalDataTable where itemID=45"), &stored));
    const QDateTime expiry = unpackDateTime(uint32_t(stored.record().i32(calrecord::v85::kExpiry)));
    // The slack of two minutes covers the time that passes between the import and this check.
    QVERIFY(qAbs(expiry.secsTo(QDateTime::currentDateTime().addYears(10))) < 120);

    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SELECT_ITEM));
    QStringList shown;
    for (const KtPushButton *button : page()->buttons())
        shown << button->text();
    // The page lists all stored items, ticked or not, and so shows the imported kit next to the
    // older one.
    QCOMPARE(shown, QStringList({"Alpha", "Milk Kit Vellumix™ BT"}));

    // The test choice offers it too.
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    auto *choice = m_flow->screen<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM);
    QCOMPARE(choice->buttons().size(), 2);
    QCOMPARE(choice->buttons().at(1)->text(), QStringLiteral("Milk Kit Vellumix™ BT"));
}

void ItemSelectionTest::scanInPrompt(const QStringList &texts)
{
    // The hook must be in place before the button is tapped, since it answers the prompt while the
    // tap is still being handled. The texts are typed from inside it, which is the only time the
    // page collects keys.
    MessageBoxDlg::setAnswerHook([this, texts](const MessageBoxDlg &box) {
        m_flow->boxes << box.text();
        // The box that reports the scan's result goes through this same hook. Its text is not the
        // prompt's, so it is recorded and types nothing, which stops the typing from repeating
        // itself.
        if (box.text() == kScanPrompt) {
            for (const QString &text : texts) {
                readertest::typeScannerKeys(page(), text);
                QTest::keyClick(page(), Qt::Key_Return);
            }
        }
        return 1;
    });
    // A hidden button cannot be tapped; its slot still opens the prompt.
    if (page()->pushButton_addItem->isVisible())
        FlowFixture::tap(page()->pushButton_addItem);
    else
        page()->on_pushButton_addItem_clicked();
    // Back to a hook that only records. Without it, the next prompt in the same test would type
    // these texts again.
    MessageBoxDlg::setAnswerHook([this](const MessageBoxDlg &box) {
        m_flow->boxes << box.text();
        return m_flow->boxAnswer;
    });
}

void ItemSelectionTest::quantitativeKitScannedInThePrompt()
{
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(11, false, "Alpha")));
    QVERIFY(FlowFixture::selectItemForSite(11));
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
    QVERIFY(page()->pushButton_addItem->isVisible());
    QSignalSpy imported(page(), &selectItem::revImportItemInfo);
    QSignalSpy updated(g_pServerCommunication, &ServerCommunication::TestItem_Update);

    scanInPrompt({kittest::scrambledText(quantitativeKit())});
    // The prompt is recorded before the keys are typed, so it is always first and the result
    // second.
    QCOMPARE(m_flow->boxes, QStringList({kScanPrompt, kLongCardName.left(19) + " successfully imported"}));
    const QByteArray stored = storedRecord(33);
    const QByteArray expected = expectedKitRecord();
    QCOMPARE(stored.size(), expected.size());
    // Compared byte by byte so that a failure names the offset, which can be looked up in
    // expectedKitRecord.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(stored.at(i) == expected.at(i), qPrintable(QStringLiteral("byte %1").arg(i)));
    QCOMPARE(imported.count(), 1);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(g_DataEngine.data_curItemInfo.get().itemID, 33);
    QVERIFY(!page()->scanning());

    // Ticked here at once, and offered last on the test choice.
    QCOMPARE(idsOf(page()->itemList()), QList<int>({11, 33}));
    QCOMPARE(page()->checkList(), QList<int>({1, 1}));
    QCOMPARE(selectedItems(), QList<int>({11, 33}));
    // Only the last place is checked here; the page the user chooses from must show the kit there
    // too.
    QCOMPARE(idsOf(g_DataEngine.data_pemzo_itemList).last(), 33);
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    QCOMPARE(m_flow->screen<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM)->buttons().last()->text(),
             kLongCardName.left(19));
}

void ItemSelectionTest::quantitativeKitFieldRules_data()
{
    QTest::addColumn<QString>("text");
    // 1 when the kit is accepted and 0 when it is refused. The test uses the same number for the
    // rows expected in the table.
    QTest::addColumn<int>("result");

    // Each row gets a fresh copy of the accepted kit with one change, so a refusal can come only
    // from that change.
    const auto with = [](const std::function<void(kittest::KitCode &)> &change) {
        kittest::KitCode kit = quantitativeKit();
        change(kit);
        return kittest::scrambledText(kit);
    };
    QTest::newRow("typical") << with([](kittest::KitCode &) {}) << 1;
    QTest::newRow("no prefix") << with([](kittest::KitCode &k) { k.prefix = "QZ06"; }) << 0;
    const QString whole = with([](kittest::KitCode &) {});
    QTest::newRow("last comma missing") << whole.left(whole.size() - 1) << 0;
    QTest::newRow("month 13") << with([](kittest::KitCode &k) { k.expiry = 20261331; }) << 0;
    QTest::newRow("day 0") << with([](kittest::KitCode &k) { k.expiry = 20261200; }) << 0;
    QTest::newRow("factory 7") << with([](kittest::KitCode &k) { k.factoryId = 7; }) << 0;
    QTest::newRow("factory 0") << with([](kittest::KitCode &k) { k.factoryId = 0; }) << 1;
    // One more than the record has room for: ten results, nine sample types, ten curves and 16
    // points per curve fit, as the offsets in expectedKitRecord show.
    QTest::newRow("11 results") << with([](kittest::KitCode &k) { k.resultCountField = 11; }) << 0;
    QTest::newRow("10 sample types") << with([](kittest::KitCode &k) { k.sampleTypeCountField = 10; }) << 0;
    QTest::newRow("11 curves") << with([](kittest::KitCode &k) { k.curveCountField = 11; }) << 0;
    QTest::newRow("17 points") << with([](kittest::KitCode &k) { k.curves[0].points = 17; }) << 0;
    QTest::newRow("line type 5") << with([](kittest::KitCode &k) { k.lineType = 5; }) << 0;
    QTest::newRow("1024 bytes") << with([](kittest::KitCode &k) { k.batchText = QString(700, 'B'); }) << 0;
    // The empty text is only a marker. The padding depends on the length of the scrambled kit, so
    // the test works it out itself.
    QTest::newRow("1023 bytes") << QString() << 1; // filled in the test: the longest accepted text
}

void ItemSelectionTest::quantitativeKitFieldRules()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    if (text.isEmpty()) {
        // Padding in the last field the parser reads; the rest is ignored.
        text = kittest::scrambledText(quantitativeKit());
        // The limit counts GBK bytes, and "0" takes one. If the kit took 400 bytes, 623 zeros
        // would be added to reach 1023.
        text += QString(1023 - QTextCodec::codecForName("GBK")->fromUnicode(text).size(), QLatin1Char('0'));
    }
    m_flow->buildWindow();
    QCOMPARE(page()->transQuantitativeQR(text), result);
    QCOMPARE(storedRows(), result);
    if (result == 1)
        QCOMPARE(page()->importItemName(), kLongCardName.left(19));
}

void ItemSelectionTest::scannedTextMessages_data()
{
    QTest::addColumn<int>("storedItem"); // a stored item before the scan (0: none)
    QTest::addColumn<bool>("storedQuantitative");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // 1 is the mode of a qualitative row and 2 that of a quantitative one. An empty list means
    // that the rows are not compared.
    QTest::addColumn<QList<int>>("rowsAfter"); // modes of the scanned item's rows afterwards

    const QString name = kLongCardName.left(19);
    kittest::KitCode item20 = quantitativeKit();
    item20.item = 20;
    kittest::KitCode zeroSampleTypes = quantitativeKit();
    zeroSampleTypes.sampleTypes.clear();
    // Without sample types there is nothing to attach a default curve to, so each result gets a
    // single switching group with values the test can recognise in the parsed record.
    for (kittest::Result &r : zeroSampleTypes.results) {
        r.defaultCurve.clear();
        r.switchings = {{2, 3, 1.0f, 2.0f}};
    }
    kittest::KitCode february31 = quantitativeKit();
    february31.expiry = 270231; // packed as written

    QTest::newRow("quantitative") << 0 << false << kittest::scrambledText(quantitativeKit())
                                  << name + " successfully imported" << QList<int>{2};
    QTest::newRow("31 February") << 0 << false << kittest::scrambledText(february31) << name + " successfully imported"
                                 << QList<int>{2};
    // The record says 256 sample types: no loader takes it, so it is not stored.
    QTest::newRow("no sample type") << 0 << false << kittest::scrambledText(zeroSampleTypes) << "QR code format error!"
                                    << QList<int>{};
    // A qualitative item of the same number blocks the import and its row stays. Item 20 in the
    // next row is the exception: its qualitative row is replaced, leaving one row of mode 2.
    QTest::newRow("stored as qualitative")
        << 33 << false << kittest::scrambledText(quantitativeKit()) << "80:Import failed!" << QList<int>{1};
    QTest::newRow("item 20 qualitative replaced")
        << 20 << false << kittest::scrambledText(item20) << name + " successfully imported" << QList<int>{2};
    QTest::newRow("semicolon kit") << 0 << false << kNormalKit << "Vellumix™ Strep A Rapid successfully imported"
                                   << QList<int>{};
    // A name longer than the record keeps is named whole in each message.
    const QString longName = QStringLiteral("Sulfonamides and Tetracyclines Kit");
    QTest::newRow("semicolon kit, name over 29 bytes")
        << 0 << false << kitText({{2, longName}}) << longName + " successfully imported" << QList<int>{};
    QTest::newRow("semicolon kit stored")
        << 131 << false << kNormalKit << "Vellumix™ Strep A Rapid is already available" << QList<int>{};
    QTest::newRow("semicolon kit stored, name over 29 bytes")
        << 131 << false << kitText({{2, longName}}) << longName + " is already available" << QList<int>{};
    // The opposite case to the quantitative kit for item 20 above: a semicolon kit may not replace
    // a quantitative item 20, so the row keeps mode 2.
    QTest::newRow("semicolon item 20 quantitative")
        << 20 << true << kitText({{1, "20"}}) << "81:Import failed!" << QList<int>{2};
    QTest::newRow("semicolon 5 substances")
        << 0 << false << kitText({{4, "5"}}) << "Vellumix™ Strep A Rapid import error!" << QList<int>{};
    QTest::newRow("semicolon 5 substances, name over 29 bytes")
        << 0 << false << kitText({{2, longName}, {4, "5"}}) << longName + " import error!" << QList<int>{};
    QTest::newRow("neither") << 0 << false << QStringLiteral("S0915") << "QR code format error!" << QList<int>{};
    // The lambda is called on the spot, which allows a changed kit to be built inside the row.
    QTest::newRow("foreign factory") << 0 << false << kittest::scrambledText([] {
        kittest::KitCode k = quantitativeKit();
        k.factoryId = 7;
        return k;
    }()) << "QR code format error!" << QList<int>{};
}

void ItemSelectionTest::scannedTextMessages()
{
    QFETCH(int, storedItem);
    QFETCH(bool, storedQuantitative);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QList<int>, rowsAfter);

    if (storedItem)
        QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(storedItem, storedQuantitative, "Stored")));
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
    scanInPrompt({text});
    QCOMPARE(m_flow->boxes, QStringList({kScanPrompt, message}));
    if (!rowsAfter.isEmpty()) {
        QList<itemListInfo_pemzo> rows;
        int count = 0;
        QVERIFY(SqlOperation::selectAllCailDataList(
            QStringLiteral("SELECT id,itemID,itemName,batchStr,testMode FROM CalDataTable"), rows, count));
        QList<int> modes;
        for (const itemListInfo_pemzo &row : rows) {
            // The scanned kit has the number of the item stored before it, or 33 if there was
            // none. This holds for the rows that give modes; the semicolon kits with other numbers
            // leave the list empty.
            if (row.itemID == (storedItem ? storedItem : 33))
                modes << row.testMode;
        }
        QCOMPARE(modes, rowsAfter);
    }
    // The tag is a plain char pointer. Wrapping the other side in a QByteArray compares the
    // characters and not the addresses.
    if (QTest::currentDataTag() == QByteArray("no sample type")) {
        QCOMPARE(storedRows(), 0);
        kittest::KitCode zeroSampleTypes = quantitativeKit();
        zeroSampleTypes.sampleTypes.clear();
        for (kittest::Result &r : zeroSampleTypes.results) {
            r.defaultCurve.clear();
            r.switchings = {{2, 3, 1.0f, 2.0f}};
        }
        // Parsed all the same: 255 sample types less one, and each result read one switching group.
        CalibrationRecord parsed;
        // The parser accepts the text, so the refusal seen above comes from a later step, before
        // the record is stored.
        QVERIFY(kitqr::parseKitCode(kittest::plainText(zeroSampleTypes), kitqr::KitCodeRules::KitImport, &parsed));
        // The record keeps the count less one, as in the typical kit, whose two sample types are
        // stored as 1. For none, 0 - 1 wraps to 255 in one byte.
        QCOMPARE(parsed.u8(1740), uint8_t(255));
        // The group {2, 3} shares one byte, with the first number in the low half and the second
        // in the high half: 3 * 16 + 2 is 0x32.
        QCOMPARE(parsed.u8(93), uint8_t(0x32));
        QCOMPARE(parsed.f32(104), 2.0f);
        QCOMPARE(parsed.u8(94), uint8_t(0));
        QCOMPARE(parsed.u8(91), uint8_t(2)); // the byte after the group
    }
    if (QTest::currentDataTag() == QByteArray("31 February")) {
        const QByteArray stored = storedRecord(33);
        uint32_t expiry = 0;
        memcpy(&expiry, stored.constData() + 1952, 4);
        // The day sits from bit 17, the month from bit 22 and the year from bit 26, where the 27
        // of 270231 is stored as 17. The date is not checked against the calendar: turned into a
        // real date, 31 February would have become a day in March.
        QCOMPARE(expiry, uint32_t((31u << 17) | (2u << 22) | (17u << 26)));
    }
}

void ItemSelectionTest::keysCollectedOnlyWhilePrompted()
{

    const QString kit = kittest::scrambledText(quantitativeKit());
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
    // Typed before the prompt opens: nothing is kept for the scan that follows.
    readertest::typeScannerKeys(page(), kit.left(20));
    // If the 20 characters typed above had been kept, they would stand in front of this scan and
    // spoil it. The success message below shows that collecting starts afresh with the prompt.
    scanInPrompt({kit});
    QCOMPARE(m_flow->boxes.size(), 2);
    QVERIFY(m_flow->boxes.at(1).endsWith("successfully imported"));

    // After the prompt closed, a whole scan shows nothing and stores nothing more.
    m_flow->boxes.clear();
    readertest::typeScannerKeys(page(), kittest::scrambledText([] {
                                    kittest::KitCode k = quantitativeKit();
                                    // Another day than in the stored kit, so this scan is not a
                                    // mere repeat of it.
                                    k.day = 13;
                                    return k;
                                }()));
    QTest::keyClick(page(), Qt::Key_Return);
    QVERIFY(m_flow->boxes.isEmpty());
    QCOMPARE(storedRows(), 1);

    // Signed in, the button is hidden and the page collects nothing.
    g_DataEngine.data_loginSuccess = 1;
    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
    QVERIFY(!page()->pushButton_addItem->isVisible());
    // The button is hidden, so scanInPrompt calls its slot directly. The prompt still opens, but
    // the typed kit brings no second box.
    scanInPrompt({kit});
    QCOMPARE(m_flow->boxes, QStringList{kScanPrompt});
}

void ItemSelectionTest::readmeSampleKitImports()
{
    // Ties the fixed text to the helper that scrambles kits: a change to either one alone fails
    // here, before the page is involved.
    QCOMPARE(kittest::scrambledText(kittest::readmeKit()), kReadmeSample);
    m_flow->buildWindow();
    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
    scanInPrompt({kReadmeSample});
    QCOMPARE(m_flow->boxes, QStringList({kScanPrompt, "Demo CRP successfully imported"}));
    // Nothing was ticked by hand. The import ticked the kit itself, so Continue is available and
    // leads to the settings, as neither the wizard nor a start from home is set.
    FlowFixture::tap(page()->pushButton_continue);
    QCOMPARE(m_flow->currentPage(), int(PEMZO_INTERFACE_SETTINGS));
    m_flow->showPage(PEMZO_INTERFACE_CHOOSE_ITEM);
    auto *choice = m_flow->screen<chooseItemWgt>(PEMZO_INTERFACE_CHOOSE_ITEM);
    QCOMPARE(choice->buttons().size(), 1);
    QCOMPARE(choice->buttons().at(0)->text(), QStringLiteral("Demo CRP"));
}

void ItemSelectionTest::pageTypesAndBack_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("siteBusy");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QList<int>>("pages");     // pages asked for by entry and Back
    QTest::addColumn<bool>("continueEnabled"); // after the entry
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("settings, type 0") << false << 0 << false << false << QList<int>{16} << false << QStringList{};
    // Type 2 allows Continue without a tick, whereas type 0 keeps it disabled until something is
    // ticked.
    QTest::newRow("type 2, nothing ticked") << true << 2 << false << false << QList<int>{5} << true << QStringList{};
    // Back leads elsewhere for the same type 0 when the wizard runs: page 14 instead of 16.
    QTest::newRow("wizard type 0") << true << 0 << false << false << QList<int>{14} << false << QStringList{};
    // While the request runs, a box appears instead of a change of page, so no page is expected.
    QTest::newRow("site request busy") << false << 0 << true << false << QList<int>{} << false
                                       << QStringList{"Getting available test types!"};
    // The review: page 3 again in type 0, every saved item ticked, Back ignored.
    QTest::newRow("wizard review") << true << 3 << false << true << QList<int>{3} << true << QStringList{};
    // With nothing saved there is nothing to review: page 3 is still asked for, but Back now works
    // and leads to page 5.
    QTest::newRow("wizard review, nothing saved")
        << true << 3 << false << false << QList<int>{3, 5} << true << QStringList{};
}

void ItemSelectionTest::pageTypesAndBack()
{
    QFETCH(bool, wizard);
    QFETCH(int, type);
    QFETCH(bool, siteBusy);
    QFETCH(bool, selected);
    QFETCH(QList<int>, pages);
    QFETCH(bool, continueEnabled);
    QFETCH(QStringList, boxes);

    // Item 12 is quantitative with two batches (one button: the stored list keeps one entry per item).
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(11, false, "Alpha")));
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(12, true, "Beta", 1)));
    QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(12, true, "Beta", 2)));
    if (selected)
        QVERIFY(FlowFixture::selectItemForSite(12));
    m_flow->buildWindow();
    g_DataEngine.data_setupWizard = wizard;
    m_hub->m_bSiteInfoBusy = siteBusy;
    // Attached before the page is shown, since the review asks for page 3 on entry and that
    // request belongs to the expected list.
    QSignalSpy asked(page(), &PemzoPage::changeWgt);
    m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM, type);
    // Set a second time so that Back meets the same state whatever the entry did to the flag.
    m_hub->m_bSiteInfoBusy = siteBusy;
    QCOMPARE(page()->pushButton_continue->isEnabled(), continueEnabled);
    if (type != 3)
        QCOMPARE(idsOf(page()->itemList()), QList<int>({11, 12}));
    if (type == 3 && selected) {
        QCOMPARE(idsOf(page()->itemList()), QList<int>({12}));
        QCOMPARE(page()->checkList(), QList<int>({1}));
        QVERIFY(!page()->editable());
    }
    // New kits can be added only on the plain page, not in the wizard and not in the other types.
    QCOMPARE(page()->pushButton_addItem->isVisible(), !wizard && type == 0);
    FlowFixture::tap(page()->pushButton_back);
    // The hub is shared by the whole run, so a busy flag left on would reach the next test.
    m_hub->m_bSiteInfoBusy = false;
    QCOMPARE(pagesAsked(asked), pages);
    QCOMPARE(m_flow->boxes, boxes);
}

void ItemSelectionTest::screensAsTheUserSeesThem()
{
    const QStringList names = {"黄曲霉毒素M1/β-内酰胺类",
                               "Tetracyclines / Sulfonamides (Milk)",
                               "四环素类",
                               "Item four",
                               "Item five",
                               "Item six"};
    // The items get the numbers 80 to 85 in the order of the names. 81 and 82 are saved below, so
    // the pictures show ticked and unticked buttons together.
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(FlowFixture::storeCalibration(FlowFixture::item(80 + i, false, names.at(i))));
    QVERIFY(FlowFixture::selectItemForSite(81));
    QVERIFY(FlowFixture::selectItemForSite(82));
    // The window is built again for each language, after g_Language has been set.
    for (const int language : {0, 1}) {
        g_Language = language;
        m_flow->buildWindow();
        m_flow->showPage(PEMZO_INTERFACE_SELECT_ITEM);
        QCOMPARE(page()->buttons().size(), names.size());
        for (const KtPushButton *button : page()->buttons()) {
            const int width = button->fontMetrics().horizontalAdvance(button->text());
            // The text has to leave 40 pixels of the button's width free. A longer name or a wider
            // font fails here instead of being cut off on the screen.
            QVERIFY2(width < ItemListPage::kButtonWidth - 40, qPrintable(button->text()));
        }
        QVERIFY(page()->pushButton_addItem->isVisible());
        const QFontMetrics addMetrics = page()->pushButton_addItem->fontMetrics();
        QVERIFY(addMetrics.horizontalAdvance(page()->pushButton_addItem->text()) <
                page()->pushButton_addItem->width() - 20);
        saveScreenGrab(*page(), QStringLiteral("select-item-%1").arg(language));
        saveScreenGrab(*m_flow->window(), QStringLiteral("window-select-item-%1").arg(language));
        // Comes after the other pictures because it hides the list and shows the waiting label in
        // its place.
        page()->needGetSiteInfo();
        saveScreenGrab(*page(), QStringLiteral("select-item-loading-%1").arg(language));
    }
    // g_Language is a global and would otherwise carry over into whatever runs next.
    g_Language = 1;
}

// The test class is declared in a .cpp file, so the generated meta-object code has to be included
// here. Without it the class would lack the definitions that Q_OBJECT promises.
READER_TEST_MAIN(ItemSelectionTest)
#include "tst_itemselection.moc"
