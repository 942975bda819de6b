#include "flowfixture.h"
#include "hostlinkpeer.h"
#include "queryrows.h"

#include "app/lumoreader.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/kitorigin.h"
#include "core/littleendian.h"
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
    QByteArray file(LUMOReader::kItemFileHeaderSize, '\0');
    writeU32le(reinterpret_cast<uint8_t *>(file.data()), std::size_t(file.size()), 0, header);
    return file + record;
}

int calibrationRows()
{
    return readertest::queryRows(QStringLiteral("select count(*) from CalDataTable")).value(0).toInt();
}

} // namespace

// The main window's item-file import, called as its sender would call it, in the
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

private:
    std::unique_ptr<FlowFixture> m_flow;
};

void ItemImportTest::initTestCase()
{
    m_flow = std::make_unique<FlowFixture>();
}

void ItemImportTest::init()
{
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

    const QByteArray record = FlowFixture::item(7, true, QStringLiteral("AFM1/BT"), 12).bytes();
    const QString badFile = QStringLiteral("标曲文件格式错误");
    QTest::newRow("good file") << itemFile(record) << QString()
                               << QStringLiteral("导入项目7-12\n 项目:AFM1/BT 批次:240301") << QVector<int32_t>{1};
    QTest::newRow("store fails") << itemFile(record) << QStringLiteral("drop table CalDataTable")
                                 << QStringLiteral("failed to save!") << QVector<int32_t>{0};
    QTest::newRow("length 4096") << itemFile(record).left(4096) << QString() << badFile << QVector<int32_t>();
    QTest::newRow("one byte more") << itemFile(record) + '\0' << QString() << badFile << QVector<int32_t>();
    QTest::newRow("other header") << itemFile(record, 0xABCE) << QString() << badFile << QVector<int32_t>();
    QByteArray noMagic = record;
    noMagic[1] = 'X';
    QTest::newRow("wrong magic") << itemFile(noMagic) << QString() << QStringLiteral("version error!")
                                 << QVector<int32_t>();
    QByteArray broken = record;
    broken[100] = char(broken[100] + 1);
    QTest::newRow("bad check") << itemFile(broken) << QString() << QStringLiteral("check error!") << QVector<int32_t>();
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
    const bool stored = hostAnswer == QVector<int32_t>{1};
    QCOMPARE(updates.count(), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(calibrationRows(), rowsBefore + 1);
        QCOMPARE(g_EntireParams.toByteArray(), file.mid(LUMOReader::kItemFileHeaderSize));
    } else {
        QCOMPARE(g_EntireParams.toByteArray(), selectedBefore);
        if (breakStore.isEmpty())
            QCOMPARE(calibrationRows(), rowsBefore);
    }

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

READER_TEST_MAIN(ItemImportTest)
#include "tst_itemimport.moc"
