/*
 * Drives the item-file import and the import hints of one main window and checks what each leaves
 * behind: the box shown, the selected record in g_EntireParams, the row count of CalDataTable and
 * the TestItem_Update signal. Each test takes its cases from its _data table, notes the state
 * beforehand, optionally runs SQL that makes the store fail, then triggers the window and
 * compares. The import test also reads the frames that reach the host peer. One fixture serves the
 * whole run, while the window is built anew for each row.
 */
#include "flowfixture.h"
#include "hostlinkpeer.h"
#include "queryrows.h"

#include "app/lumoreader.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "core/littleendian.h"
#include "customerscreens/pemzopage.h"
#include "customerscreens/pemzopageids.h"
#include "database/sqloperation.h"
#include "hostlink/comobject.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using readertest::FlowFixture;

namespace {

// An item file as the reader takes it: the header word, then the record.
QByteArray itemFile(const QByteArray &record, uint32_t header = LUMOReader::kItemFileMagic)
{
    // Zero-filled first, so header bytes that the 32-bit word at offset 0 does not cover stay
    // zero.
    QByteArray file(LUMOReader::kItemFileHeaderSize, '\0');
    writeU32le(reinterpret_cast<uint8_t *>(file.data()), std::size_t(file.size()), 0, header);
    return file + record;
}

int calibrationRows()
{
    return readertest::queryRows(QStringLiteral("select count(*) from CalDataTable")).value(0).toInt();
}

} // namespace

// The main window's item-file import and its import hints, called as their senders would call them, in the
// main window beside the simulated board; the host program behind the host link's serial port hears whether a
// file's record was stored.
class ItemImportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void itemFileIsCheckedStoredAndAnnounced_data();
    void itemFileIsCheckedStoredAndAnnounced();
    void importHintsShowTheirBox_data();
    void importHintsShowTheirBox();

private:
    // Created in initTestCase and kept until cleanupTestCase; begin and end bracket each data row
    // in between.
    std::unique_ptr<FlowFixture> m_flow;
};

void ItemImportTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
}

void ItemImportTest::init()
{
    // QtTest calls init and cleanup around each data row. Some rows drop CalDataTable and later
    // rows need it again, so begin and end have to keep one row's database from reaching the next.
    m_flow->begin();
    m_flow->buildWindow();
}

void ItemImportTest::cleanup()
{
    m_flow->end();
}

void ItemImportTest::cleanupTestCase()
{
    m_flow.reset();
}

void ItemImportTest::itemFileIsCheckedStoredAndAnnounced_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("breakStore"); // SQL run before the file comes
    QTest::addColumn<QString>("box");
    QTest::addColumn<QVector<int32_t>>("hostAnswer"); // command 26 id 2; empty: nothing sent

    // The 7 and the 12 given here come back in the good file's box as "7-12", and the name as its
    // item text.
    const QByteArray record = FlowFixture::item(7, true, QStringLiteral("AFM1/BT"), 12).bytes();
    const QString badFile = QStringLiteral("标曲文件格式错误");
    QTest::newRow("good file") << itemFile(record) << QString()
                               << QStringLiteral("导入项目7-12\n 项目:AFM1/BT 批次:240301") << QVector<int32_t>{1};
    QTest::newRow("store fails") << itemFile(record) << QStringLiteral("drop table CalDataTable")
                                 << QStringLiteral("failed to save!") << QVector<int32_t>{0};
    // The length has to match exactly: a file cut to 4096 bytes and one with a byte too many get
    // the same box as a wrong header.
    QTest::newRow("length 4096") << itemFile(record).left(4096) << QString() << badFile << QVector<int32_t>();
    QTest::newRow("one byte more") << itemFile(record) + '\0' << QString() << badFile << QVector<int32_t>();
    QTest::newRow("other header") << itemFile(record, 0xABCE) << QString() << badFile << QVector<int32_t>();
    // Only the record is altered and the file header stays valid, so the import gets past the file
    // format check to the record's own. Writing through operator[] detaches the copy, so the
    // shared record stays intact for the rows below.
    QByteArray noMagic = record;
    noMagic[1] = 'X';
    QTest::newRow("wrong magic") << itemFile(noMagic) << QString() << QStringLiteral("version error!")
                                 << QVector<int32_t>();
    QByteArray broken = record;
    // Adding 1 always changes the byte, even where it wraps, while the check stored in the record
    // stays as it was.
    broken[100] = char(broken[100] + 1);
    QTest::newRow("bad check") << itemFile(broken) << QString() << QStringLiteral("check error!") << QVector<int32_t>();
    // Built with the other factory code instead of patched afterwards, so the factory box is
    // expected and not the check error.
    QTest::newRow("foreign factory")
        << itemFile(FlowFixture::item(7, true, QStringLiteral("AFM1/BT"), 12).factoryId(kFactoryCode + 1).bytes())
        << QString() << QStringLiteral("f version error!") << QVector<int32_t>();
}

void ItemImportTest::itemFileIsCheckedStoredAndAnnounced()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, breakStore);
    QFETCH(QString, box);
    QFETCH(QVector<int32_t>, hostAnswer);

    readertest::HostLinkPeer host;
    QVERIFY(host.isValid());
    const QByteArray selectedBefore = g_EntireParams.toByteArray();
    // Counted before breakStore runs, because that may drop the very table being counted.
    const int rowsBefore = calibrationRows();
    if (!breakStore.isEmpty())
        QVERIFY(SqlOperation::sqlQueryExec(breakStore));
    LUMOReader &window = *m_flow->window();
    QSignalSpy updates(&window, &LUMOReader::TestItem_Update);
    QSignalSpy messages(&window, &LUMOReader::showMsg);
    m_flow->boxes.clear();

    window.onGetBiaoquDone(file.data(), int(file.size()));

    // Its own box, shown at once, never through the message display.
    QCOMPARE(m_flow->boxes, QStringList{box});
    QCOMPARE(messages.count(), 0);
    // Only {1} means stored: {0} is a failed store that is still reported to the host, and an
    // empty list is a file refused before any store.
    const bool stored = hostAnswer == QVector<int32_t>{1};
    QCOMPARE(updates.count(), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(calibrationRows(), rowsBefore + 1);
        QCOMPARE(g_EntireParams.toByteArray(), file.mid(LUMOReader::kItemFileHeaderSize));
    } else {
        QCOMPARE(g_EntireParams.toByteArray(), selectedBefore);
        // With the table dropped there is nothing left to count.
        if (breakStore.isEmpty())
            QCOMPARE(calibrationRows(), rowsBefore);
    }

    // Silence can only be shown by waiting, so refused files get the small limit; an expected
    // answer gets a generous one.
    const readertest::HostFrames frames = host.takeFrames(hostAnswer.isEmpty() ? 200 : 5000);
    if (hostAnswer.isEmpty()) {
        QCOMPARE(frames.size(), 0);
        return;
    }
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].cmd, ComObject::kAnswerResult);
    QCOMPARE(frames[0].id, ComObject::kResultCaliImported);
    QCOMPARE(frames[0].words, hostAnswer);
}

void ItemImportTest::importHintsShowTheirBox_data()
{
    QTest::addColumn<int>("tips");
    QTest::addColumn<int>("answer"); // 1 OK, 0 Cancel
    QTest::addColumn<QString>("breakStore");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("selected"); // the held record stored and made the selected one

    const QString overwrite = QStringLiteral("是否覆盖原项目?");
    QTest::newRow("store failed") << 1 << 1 << QString() << QStringList{QStringLiteral("存储失败!")} << false;
    QTest::newRow("batch data wrong") << 2 << 1 << QString() << QStringList{QStringLiteral("批次信息异常")} << false;
    QTest::newRow("overwrite: OK") << 3 << 1 << QString() << QStringList{overwrite} << true;
    QTest::newRow("overwrite: Cancel") << 3 << 0 << QString() << QStringList{overwrite} << false;
    // The failed store adds no second box: the question is the only one, and the selection stays
    // as it was.
    QTest::newRow("overwrite: OK, store fails")
        << 3 << 1 << QStringLiteral("drop table CalDataTable") << QStringList{overwrite} << false;
    QTest::newRow("nothing to say") << 0 << 1 << QString() << QStringList() << false;
}

void ItemImportTest::importHintsShowTheirBox()
{
    QFETCH(int, tips);
    QFETCH(int, answer);
    QFETCH(QString, breakStore);
    QFETCH(QStringList, boxes);
    QFETCH(bool, selected);

    const QByteArray held = FlowFixture::item(21, false, QStringLiteral("Held"), 5).bytes();
    // The held record waits in g_EntireParamsTemp; answering OK to the overwrite question stores
    // it and makes it the selected one.
    QVERIFY(g_EntireParamsTemp.setCalibrationStruct(held, true));
    const QByteArray selectedBefore = g_EntireParams.toByteArray();
    // If both records were equal, the comparison at the end could not tell a changed selection
    // from an unchanged one.
    QVERIFY(selectedBefore != held);
    const int rowsBefore = calibrationRows();
    if (!breakStore.isEmpty())
        QVERIFY(SqlOperation::sqlQueryExec(breakStore));
    LUMOReader &window = *m_flow->window();
    QSignalSpy updates(&window, &LUMOReader::TestItem_Update);
    const PemzoPage *home = m_flow->screen<PemzoPage>(PEMZO_INTERFACE_HOME);
    const int homeRefreshes = home->refreshCount();
    // Set before the signal, since the box is answered while the signal is being handled.
    m_flow->boxAnswer = answer;
    m_flow->boxes.clear();

    // The signal carries no argument, so the hint has to be set first. The checks follow without
    // running the event loop, so they rely on the slot having finished when emit returns.
    window.setImportTips(uint8_t(tips));
    emit window.Disptips2Screen_signal();

    // The home page is brought up to date whatever the hint says.
    QCOMPARE(home->refreshCount(), homeRefreshes + 1);
    QCOMPARE(home->lastRefresh(), QStringLiteral("updateWgt"));
    QCOMPARE(m_flow->boxes, boxes);
    QCOMPARE(updates.count(), selected ? 1 : 0);
    // OK to the overwrite question gives one update, the held bytes selected and one row more; the
    // other cases leave all three unchanged.
    QCOMPARE(g_EntireParams.toByteArray(), selected ? held : selectedBefore);
    if (breakStore.isEmpty())
        QCOMPARE(calibrationRows(), rowsBefore + (selected ? 1 : 0));
}

READER_TEST_MAIN(ItemImportTest)
#include "tst_itemimport.moc"
