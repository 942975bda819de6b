#include "fuzzbudget.h"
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

#include <memory>
#include <random>
#include <vector>

// Bounded random server frames into the reply handler: a fixed seed (READER_FUZZ_SEED overrides it to replay
// a run) and a time budget, so the run is repeatable and short under the sanitizers. No link, board or Wi-Fi
// worker is there, so nothing leaves; what the frames may change stays inside its bounds.
namespace {

constexpr int kMaxRounds = 20000;
// The server's commands, and a few others.
const int kCommands[] = {3, 4, 34, 41, 48, 51, 58, 74, 76, 78, 79, 82, 86, 0, 87, 1023};

} // namespace

class ServerReplyFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void randomFramesStayInBounds();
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

READER_CORE_TEST_MAIN(ServerReplyFuzzTest)
#include "tst_serverreplyfuzz.moc"
