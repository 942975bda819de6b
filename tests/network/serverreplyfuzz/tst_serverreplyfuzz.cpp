#include "fuzzbudget.h"
#include "replyharness.h"
#include "testroot.h"
#include "wifireadloop.h"

#include "boardlink/iinp.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "hostlink/updatehelper.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"

#include <QtTest>

#include <QFileInfo>

#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

// Bounded random server frames into the reply handler: a fixed seed (READER_FUZZ_SEED overrides it to replay
// a run) and a time budget, so the run is repeatable and short under the sanitizers. No link, board or Wi-Fi
// worker is there, so nothing leaves; what the frames may change stays inside its bounds.
namespace {

constexpr int kMaxRounds = 20000;
using replyfuzz::kCommands;

// Pushed firmware as byte frames for the harness: headers whose fields sit at the edges of their range, then
// pieces for the chunk due (and a few for other chunks), between noise frames.
class PushFuzzer
{
public:
    explicit PushFuzzer(quint32 seed) : m_random(seed) {}

    int below(int n) { return int(m_random() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }

    int32_t field(int32_t typicalBelow)
    {
        static const int32_t kEdges[] = {0,
                                         1,
                                         2,
                                         -1,
                                         std::numeric_limits<int32_t>::min(),
                                         std::numeric_limits<int32_t>::max(),
                                         std::numeric_limits<int32_t>::max() - 1,
                                         63,
                                         64};
        if (chance(40))
            return kEdges[below(int(std::size(kEdges)))];
        return chance(80) ? below(typicalBelow) : int32_t(m_random());
    }

    // Mostly a header whose sizes agree (its package fits one chunk), with its chunk range at the edges; now and
    // then one field anything.
    QByteArray header()
    {
        const int32_t pieces = 1 + below(63);
        const int32_t chunkKiB = 1 + below(pieces * 3069 / 1024);
        const int32_t first = field(8);
        const int32_t last =
            chance(50) ? field(12)
                       : int32_t(std::min<int64_t>(int64_t(first) + below(3), std::numeric_limits<int32_t>::max()));
        int32_t fields[] = {1 + below(chunkKiB * 1024), pieces, first, last, chunkKiB};
        if (chance(30))
            fields[below(5)] = field(200000);
        QByteArray bytes(132, '\0');
        const int offsets[] = {0, 4, 116, 120, 124}; // size, pieces per chunk, first and last chunk, chunk KiB
        for (int i = 0; i < 5; ++i)
            std::memcpy(bytes.data() + offsets[i], &fields[i], 4);
        return bytes;
    }

    // A piece id: mostly the chunk due's bits and a piece number near the announced ones.
    int pieceId(int due)
    {
        const int chunkBits = chance(85) ? due % 15 : below(16);
        return (chunkBits << 6 | below(66)) & 0x3FF;
    }

    QByteArray noise(int bytes)
    {
        QByteArray out(bytes, '\0');
        for (char &b : out)
            b = char(below(256));
        return out;
    }

    static QByteArray frame(int command, int id, const QByteArray &valueBytes)
    {
        const int index = int(std::find(std::begin(kCommands), std::end(kCommands), command) - std::begin(kCommands));
        const int count = (valueBytes.size() + 2) / 3;
        QByteArray out;
        out += char(index);
        out += char(id & 0xFF);
        out += char(id >> 8);
        out += char(count & 0xFF);
        out += char(count >> 8);
        return out + valueBytes + QByteArray(3 * count - valueBytes.size(), '\0');
    }

private:
    std::mt19937 m_random;
};

} // namespace

class ServerReplyFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void randomFramesStayInBounds();
    void randomFirmwarePushStaysInRange();
};

void ServerReplyFuzzTest::randomFramesStayInBounds()
{
    readertest::TestRoot root;
    readertest::resetNetworkState();
    QVERIFY(SqlOperation::openDatabase());
    QVERIFY(SqlOperation::sqlQueryExec(
        QStringLiteral("insert into CalDataTable (itemID, batchID, itemName, batchStr) values (10, 0, 'x', 'y')")));
    ServerCommunication hub;
    hub.countTimer()->stop();
    g_pServerCommunication = &hub;

    const quint32 seed = readertest::fuzzSeed(84);
    std::mt19937 random(seed);
    const auto below = [&random](int n) { return int(random() % quint32(n)); };
    std::vector<int32_t> values(IINP::kExtMaxWords);
    readertest::FuzzBudget budget(kMaxRounds);
    int rounds = 0;
    for (; budget.keepGoing(rounds); ++rounds) {
        IINPState_Ex state;
        state.bValid = 1;
        state.nState = IINP::kFrameComplete;
        state.nCmd = kCommands[below(int(std::size(kCommands)))];
        state.nID = below(4) == 0 ? below(1024) : below(4) + (below(3) == 0 ? 64 * below(16) : 0);
        const int count = below(3) == 0 ? below(IINP::kExtMaxWords + 1) : below(60);
        for (int i = 0; i < count; ++i)
            values[size_t(i)] = below(2) == 0 ? below(0x1000000) : below(2100);
        // Sometimes a frame that announces more values than the receive path holds.
        state.nDataLen = below(8) == 0 ? below(0x7FFFFFFF) : count;
        hub.HandleServerReponse(&state, values.data(), count);
        QVERIFY2(hub.pushInfoIdCount() >= 0 && hub.pushInfoIdCount() <= ServerCommunication::kMaxPushIds,
                 qPrintable(QString("seed %1 round %2").arg(seed).arg(rounds)));
        QVERIFY(g_DataEngine.data_biaoquNum >= 0 && g_DataEngine.data_biaoquNum <= kBiaoquSlots);
    }
    const QFileInfo pack(root.file(QString::fromLatin1(updatehelper::kPackagePath)));
    QVERIFY(!pack.exists() || pack.size() <= updatehelper::kMaxPackageBytes);
    qInfo() << "rounds" << rounds << "seed" << seed;
    g_pServerCommunication = nullptr;
    SqlOperation::closeDatabase();
}

void ServerReplyFuzzTest::randomFirmwarePushStaysInRange()
{
    readertest::TestRoot root;
    readertest::resetNetworkState();
    QVERIFY(SqlOperation::openDatabase());
    ServerCommunication hub;
    hub.countTimer()->stop();
    g_pServerCommunication = &hub;

    const quint32 seed = readertest::fuzzSeed(85);
    PushFuzzer fuzz(seed);
    readertest::FuzzBudget budget(kMaxRounds);
    int rounds = 0;
    int accepted = 0;
    const auto feed = [&hub](const QByteArray &bytes) {
        return replyfuzz::feedFrames(hub, reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    };
    for (; budget.keepGoing(rounds); ++rounds) {
        const QByteArray header = fuzz.header();
        const QString where =
            QStringLiteral("seed %1 round %2 header %3: ").arg(seed).arg(rounds).arg(QString(header.toHex()));
        hub.m_bRomPushed.store(false);
        QString broken = feed(PushFuzzer::frame(48, 0, header));
        QVERIFY2(broken.isEmpty(), qPrintable(where + broken));
        accepted += hub.m_bRomPushed.load() ? 1 : 0;
        for (int pieces = fuzz.below(8); pieces > 0 && broken.isEmpty(); --pieces) {
            const bool noise = fuzz.chance(10);
            const QByteArray next =
                noise ? fuzz.noise(fuzz.below(40))
                      : PushFuzzer::frame(48, fuzz.pieceId(curPartitionID.load()), fuzz.noise(3 * IINP::kExtMaxWords));
            broken = feed(next);
        }
        QVERIFY2(broken.isEmpty(), qPrintable(where + broken));
    }
    QVERIFY(accepted > 0);
    qInfo() << "rounds" << rounds << "headers accepted" << accepted << "seed" << seed;
    g_pServerCommunication = nullptr;
    SqlOperation::closeDatabase();
}

READER_CORE_TEST_MAIN(ServerReplyFuzzTest)
#include "tst_serverreplyfuzz.moc"
