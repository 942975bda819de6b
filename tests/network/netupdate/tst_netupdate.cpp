// The download's own rules without a peer: the chunk order, the chunk check and store, the version order and
// the resume from the stored state.
#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "hostlink/updatehelper.h"
#include "network/netupdate.h"
#include "platform/rootpath.h"
#include "testroot.h"

#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// Payload bytes in one chunk, without the sum: a full answer is 16 + 4 = 20 bytes long.
constexpr int kPart = 16;

// Appends the sum of the payload's bytes as four bytes, high byte first, the form a chunk arrives
// in. An empty payload gives four zero bytes.
QByteArray withSum(const QByteArray &payload)
{
    quint32 sum = 0;
    // char may be signed; without the cast below 0xFF would count as -1 and the sum of FF 01 would
    // be 0 instead of 256.
    for (char byte : payload)
        sum += quint8(byte);
    return payload + QByteArray(1, char(sum >> 24)) + char(sum >> 16) + char(sum >> 8) + char(sum);
}

// Flips one bit of the first byte, so the length and the appended sum stay as they were while the
// true sum moves by one. The chunk must not be empty.
QByteArray corrupted(QByteArray chunk)
{
    chunk[0] = char(chunk[0] ^ 0x01);
    return chunk;
}

// The content depends on the index, so one chunk cannot pass for another: chunk 0 starts 0, 11, 22
// and chunk 1 starts 37, 48, 59. Values wrap at 256.
QByteArray payload(int index, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(index * 37 + i * 11);
    return bytes;
}

// An offer of `chunks` chunks, the last `lastSize` bytes long, as a version check leaves it.
void offer(int chunks, int lastSize, const QString &build)
{
    CDataEngine &e = g_DataEngine;
    e.data_netPartionSize = kPart;
    // Only the last chunk may be short: offer(3, 8, ...) makes 16 * 2 + 8 = 40 bytes.
    e.data_netRomSize = kPart * (chunks - 1) + lastSize;
    e.data_chunkedPath = build;
    QStringList urls;
    for (int i = 0; i < chunks; ++i)
        urls << QStringLiteral("%1/%2.bin?sv=1").arg(build).arg(i);
    e.data_chunkUrlList = urls;
}

QString packFile()
{
    return platform::resolvePath(QString::fromLatin1(updatehelper::kPackagePath));
}

} // namespace

class NetUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chunkOrderKey_data();
    void chunkOrderKey();
    void sumIsBigEndianOverUnsignedBytes();
    void versionOrder_data();
    void versionOrder();
    void resumeFromStoredState_data();
    void resumeFromStoredState();
    void onlyTheDueChunkWithItsLengthAndSumIsWritten_data();
    void onlyTheDueChunkWithItsLengthAndSumIsWritten();

private:
    std::unique_ptr<readertest::TestRoot> m_root;
};

// Qt Test calls init() and cleanup() around every data row, so each row gets a TestRoot of its
// own.
void NetUpdateTest::init()
{
    m_root = std::make_unique<readertest::TestRoot>();
}

void NetUpdateTest::cleanup()
{
    m_root.reset();
}

// The key is the number at the start of the name between the last slash and ".bin"; -1 means that
// the URL gives none.
void NetUpdateTest::chunkOrderKey_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("key");
    QTest::newRow("number") << "https://h/c/9.bin?sv=1" << 9;
    QTest::newRow("no query") << "https://h/c/10.bin" << 10;
    QTest::newRow("not a number") << "https://h/c/a.bin?sv=1" << -1;
    QTest::newRow("digits then letters") << "https://h/c/12ab.bin" << 12;
    QTest::newRow("negative") << "https://h/c/-3.bin" << -1;
    // This is 2 to the power of 32: cut to 32 bits it would become 0 and pass for the first chunk.
    QTest::newRow("beyond 32 bits") << "https://h/c/4294967296.bin" << -1;
    QTest::newRow("other ending") << "https://h/c/3.BIN" << -1;
    QTest::newRow("ending only") << "https://h/c/.bin" << -1;
    QTest::newRow("ends in a slash") << "https://h/c/" << -1;
    QTest::newRow("no slash") << "3.bin" << -1;
}

void NetUpdateTest::chunkOrderKey()
{
    QFETCH(QString, url);
    QFETCH(int, key);
    QCOMPARE(getChunkVersionFromUrl(url), key);
}

void NetUpdateTest::sumIsBigEndianOverUnsignedBytes()
{
    const QByteArray chunk = withSum(QByteArray("\xFF\x01", 2));
    // 255 + 1 = 256 = 0x00000100. The literal holds zero bytes, so its size has to be given.
    QCOMPARE(chunk.mid(2), QByteArray("\x00\x00\x01\x00", 4));
    QVERIFY(checkPack(chunk, chunk.size()));
    // The same payload with 255 as its sum, which is what remains if the carry into the next byte
    // is lost.
    QVERIFY(!checkPack(QByteArray("\xFF\x01\x00\x00\x00\xFF", 6), 6));
    // Three bytes cannot even hold the four-byte sum.
    QVERIFY(!checkPack(QByteArray("\x00\x00\x00", 3), 3));
}

// The order is that of the offered version against v1.5.979: 1 is newer, 0 the same, -1 older.
void NetUpdateTest::versionOrder_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("order");
    QTest::newRow("same") << "v1.5.979" << 0;
    // Parts compare as numbers: 1000 is above 979, though as text "1000" would sort before "979".
    QTest::newRow("more digits in a part") << "v1.5.1000" << 1;
    QTest::newRow("upper-case V") << "V1.6.0" << 1;
    // The second part decides, 4 against 5; the larger last part no longer matters.
    QTest::newRow("older") << "v1.4.999" << -1;
    QTest::newRow("longer") << "v1.5.979.1" << 1;
    QTest::newRow("leading zero") << "v1.5.0979" << 0;
    // Not a dotted version: compared as text, where "x" sorts after "v".
    QTest::newRow("text") << "x" << 1;
    // Without the "v" this goes by text too, and "1" sorts before "v", so it counts as older in
    // spite of 1.6.
    QTest::newRow("text before") << "1.6.0" << -1;
}

void NetUpdateTest::versionOrder()
{
    QFETCH(QString, offered);
    QFETCH(int, order);
    QCOMPARE(netupdate::compareVersions(offered, QStringLiteral("v1.5.979")), order);
}

// The saved number is the last chunk stored, so 8 resumes at 9. With ten chunks, 9 is the last
// index: nothing is left to resume and the download starts again at 0, as it does for another
// build.
void NetUpdateTest::resumeFromStoredState_data()
{
    QTest::addColumn<int>("savedCur");
    QTest::addColumn<QString>("savedBuild");
    QTest::addColumn<int>("due");
    QTest::newRow("partial, same build") << 8 << "https://h/b7" << 9;
    QTest::newRow("complete") << 9 << "https://h/b7" << 0;
    QTest::newRow("another build") << 8 << "https://h/b6" << 0;
}

void NetUpdateTest::resumeFromStoredState()
{
    QFETCH(int, savedCur);
    QFETCH(QString, savedBuild);
    QFETCH(int, due);
    offer(10, kPart, QStringLiteral("https://h/b7"));
    write_download_ids(0, 10, savedCur);
    write_download_version(savedBuild);
    QFile pack(packFile());
    // Puts a package file in place before the start, so that its presence afterwards tells a
    // resume from a fresh start.
    QVERIFY(updatehelper::write_raw_rom(QString(), "partial", 0, 7));

    QVERIFY(netupdate::beginDownload());
    QCOMPARE(curPartitionID.load(), due);
    QCOMPARE(g_partitionEndID.load(), 10);
    const bool resumed = due != 0;
    QCOMPARE(pack.exists(), resumed);
    // -1 is no expected result, so a read that fills nothing in cannot pass.
    int start = -1;
    int end = -1;
    int cur = -1;
    read_download_ids(start, end, cur);
    // A fresh start also clears the stored end and version, so the old state cannot be resumed
    // later.
    QCOMPARE(end, resumed ? 10 : 0);
    QCOMPARE(readSettingString(QLatin1String(settingskeys::kRawRomVersion)), resumed ? savedBuild : QString());
}

void NetUpdateTest::onlyTheDueChunkWithItsLengthAndSumIsWritten_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("stored");
    QTest::newRow("due chunk") << 0 << withSum(payload(0, kPart)) << true;
    QTest::newRow("bad sum") << 0 << corrupted(withSum(payload(0, kPart))) << false;
    // 15 + 4 = 19 bytes here and 21 in the next row, both with a right sum: only the length tells
    // them from a good chunk.
    QTest::newRow("short") << 0 << withSum(payload(0, kPart - 1)) << false;
    QTest::newRow("long") << 0 << withSum(payload(0, kPart + 1)) << false;
    // Length and sum are right, but chunk 0 is due; writing this one would leave a gap.
    QTest::newRow("late answer for another index") << 1 << withSum(payload(1, kPart)) << false;
    QTest::newRow("sum only") << 0 << withSum(QByteArray()) << false;
}

void NetUpdateTest::onlyTheDueChunkWithItsLengthAndSumIsWritten()
{
    QFETCH(int, index);
    QFETCH(QByteArray, answer);
    QFETCH(bool, stored);
    offer(3, kPart / 2, QStringLiteral("https://h/b7"));
    QVERIFY(netupdate::beginDownload());
    QCOMPARE(curPartitionID.load(), 0);

    const netupdate::ChunkResult result = netupdate::storeChunk(answer, index, true, "test");
    QCOMPARE(result == netupdate::ChunkResult::Stored, stored);
    QCOMPARE(QFile(packFile()).exists(), stored);
    QCOMPARE(curPartitionID.load(), stored ? 1 : 0);
    // The stored end is the chunk count, 3, and it is written only once a chunk has been stored.
    QCOMPARE(readSettingInt(QLatin1String(settingskeys::kRawRomEndId), 0), stored ? 3 : 0);
    if (stored) {
        QFile pack(packFile());
        QVERIFY(pack.open(QIODevice::ReadOnly));
        // The file holds the 16 payload bytes; the four sum bytes are not part of the package.
        QCOMPARE(pack.readAll(), answer.left(kPart));
    }
}

READER_CORE_TEST_MAIN(NetUpdateTest)
#include "tst_netupdate.moc"
