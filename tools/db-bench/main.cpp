// db-bench: times the record paths of SqlOperation on two cap-sized copies of "project.db" built by the same
// code, one through Qt's plain "QSQLITE" driver and one through the enciphered "SQLITECIPHER" driver, and prints
// them side by side. Each measurement alternates the two files round by round (which goes first alternates
// too), so a load that comes and goes on a shared machine falls on both alike; medians and their ratio are the
// result, absolute times only indicative.
//
//   db-bench [--dir DIR] [--rounds N] [--stores N] [--export-tests N] [--export-rounds N] [--export-page N]
//            [--reuse] [--starts N] [--reader PATH] [--board-sim PATH] [--soak MINUTES] [--soak-sample SECONDS]
//
// Everything runs in the main thread.

#include "devicestart.h"
#include "median.h"

#include "core/textcodec.h"
#include "database/ciphersqldriver.h"
#include "database/sqloperation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kCapTests = SqlOperation::kMaxRecordLines;
constexpr int kCapCurves = SqlOperation::kMaxRecordCurves;
constexpr int kPageRows = 6;
constexpr quint32 kSeed = 20260;

struct Variant
{
    const char *label;
    const char *driver;
    QString path;
    QSqlDatabase db;
};

using Card = std::array<TestRecordStruct, kResultsPerCard>;

CustomerInfo sampleData(int n)
{
    CustomerInfo c;
    c.PetName = QStringLiteral("Bella %1").arg(n);
    c.OwnerName = QStringLiteral("Owner %1").arg(n);
    c.Tester = QStringLiteral("tester");
    c.Weight = 3.5f;
    c.Age = 7;
    c.SampleName = QStringLiteral("serum");
    c.Department = QStringLiteral("lab 2");
    c.SampleNum = n;
    return c;
}

Card storedCard(int n)
{
    Card card;
    TestRecordStruct &r = card[0];
    r.ItemID = 12;
    r.BatchID = 7;
    QStringToGBK(QStringLiteral("B25'03"), r.BatchStr);
    QStringToGBK(QStringLiteral("S%1").arg(n), r.SampleID);
    QStringToGBK(QStringLiteral("serum"), r.SampleName);
    QStringToUtf8(QStringLiteral("CRP"), r.CardName);
    r.TestTime = QStringLiteral("2026-01-02 10:20:30");
    r.RetNum = 1;
    r.CusInfo = sampleData(n);
    TestResult &t = r.TestResult;
    QStringToGBK(QStringLiteral("CRP"), t.ItemName);
    QStringToGBK(QStringLiteral("mg/L"), t.ItemUnit);
    QStringToGBK(QStringLiteral("+"), t.JudgeResult);
    t.Range = QStringLiteral("0-10");
    QStringToGBK(QStringLiteral("12.5"), t.Concentration);
    t.RetValid = 1;
    return card;
}

bool store(int n)
{
    int32_t curve[kCurvePoints];
    for (int i = 0; i < kCurvePoints; ++i)
        curve[i] = n + i * 1000;
    Card card = storedCard(n);
    int64_t id = 0;
    return SqlOperation::addTestRecord(card.data(), int(card.size()), 1, curve, id);
}

// The processor time of this thread in ms: unlike the clock, it hardly grows when other processes take the
// machine, so its ratio holds on a loaded machine too (file reads from the page cache are processor time).
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Makes `variant` the connection every SqlOperation call of this thread uses.
void use(Variant &variant)
{
    g_sqlDatabase = variant.db;
}

// Closes the variant's connection and opens it again through SqlOperation; the time of the opening in ms, or a
// negative value when it failed. `cpuMs`, when given, receives the processor time of the opening.
double reopen(Variant &variant, double *cpuMs = nullptr)
{
    use(variant);
    variant.db = QSqlDatabase(); // no other handle may remain when the connection is removed
    SqlOperation::closeDatabase();
    g_sqlDatabase = QSqlDatabase::addDatabase(QString::fromLatin1(variant.driver), QString::fromLatin1(variant.label));
    g_sqlDatabase.setDatabaseName(variant.path);
    g_sqlDatabase.setPassword(QString::fromLatin1(SqlOperation::kDefaultPassword));
    QElapsedTimer timer;
    timer.start();
    const double cpu = threadCpuMs();
    const bool ok = SqlOperation::openDatabase();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (cpuMs)
        *cpuMs = threadCpuMs() - cpu;
    variant.db = g_sqlDatabase;
    if (!ok)
        std::fprintf(stderr, "%s: opening failed: %s\n", variant.label, qPrintable(SqlOperation::lastErrorText()));
    return ok ? ms : -1;
}

int count(const QString &statement)
{
    QSqlQuery query(g_sqlDatabase);
    return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
}

// A new file at the record cap: kCapTests tests of one line with sample data, the last kCapCurves stored as
// the reader stores a measured card (with its curve).
bool fill(Variant &variant)
{
    if (reopen(variant) < 0)
        return false;
    if (!SqlOperation::addRecordSimulative(sampleData(0), kCapTests - kCapCurves))
        return false;
    for (int i = 0; i < kCapCurves; ++i) {
        if (!store(i))
            return false;
    }
    std::printf("%-9s %s: %d tests, %d lines, %d sample rows, %d curves, %.1f MB\n", variant.label,
                qPrintable(variant.path), count(QStringLiteral("select count(*) from TestRecord")),
                count(QStringLiteral("select count(*) from TestRecordEx")),
                count(QStringLiteral("select count(*) from TestRecordAttach")),
                count(QStringLiteral("select count(*) from TestRecordCurve")), QFileInfo(variant.path).size() / 1e6);
    return true;
}

// The samples of one path: per variant the times by the clock and the thread's processor times.
struct Samples
{
    std::array<std::vector<double>, 2> wall;
    std::array<std::vector<double>, 2> cpu;
};

// One line of the table: the medians in ms of both variants by the clock and their ratio, then the ratio of
// the processor times.
void report(const char *name, const Samples &samples)
{
    const double plain = median(samples.wall[0]);
    const double encrypted = median(samples.wall[1]);
    const double plainCpu = median(samples.cpu[0]);
    const double encryptedCpu = median(samples.cpu[1]);
    std::printf("%-44s %12.3f %12.3f %8.2f %9.2f\n", name, plain, encrypted, plain > 0 ? encrypted / plain : 0.0,
                plainCpu > 0 ? encryptedCpu / plainCpu : 0.0);
    std::fflush(stdout);
}

// Runs `step(round)` `rounds` times on each variant, alternating them; the step returns false on a failure.
// `prepare`, when given, runs untimed before each step. Prints the medians and their ratios.
bool measure(const char *name, std::array<Variant, 2> &variants, int rounds, const std::function<bool(int)> &step,
             const std::function<bool(Variant &)> &prepare = {})
{
    Samples samples;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            const int v = (round + k) % 2;
            Variant &variant = variants[size_t(v)];
            if (prepare && !prepare(variant)) {
                std::fprintf(stderr, "%s: preparing %s failed\n", name, variant.label);
                return false;
            }
            use(variant);
            QElapsedTimer timer;
            timer.start();
            const double cpu = threadCpuMs();
            if (!step(round)) {
                std::fprintf(stderr, "%s failed on %s\n", name, variant.label);
                return false;
            }
            samples.cpu[size_t(v)].push_back(threadCpuMs() - cpu);
            samples.wall[size_t(v)].push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    report(name, samples);
    return true;
}

// The opening is timed inside reopen: closing the connection before it is not part of it. With `newFile`, each
// opening makes a new file beside the variant's (a first start, a factory reset) and removes it again.
bool measureOpening(const char *name, std::array<Variant, 2> &variants, int rounds, bool newFile)
{
    Samples samples;
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            const int v = (round + k) % 2;
            Variant &variant = variants[size_t(v)];
            double cpu = 0;
            if (!newFile) {
                samples.wall[size_t(v)].push_back(reopen(variant, &cpu));
                samples.cpu[size_t(v)].push_back(cpu);
                continue;
            }
            Variant fresh{v ? "encrypted-new" : "plain-new", variant.driver, variant.path + QStringLiteral(".new"), {}};
            QFile::remove(fresh.path);
            samples.wall[size_t(v)].push_back(reopen(fresh, &cpu));
            samples.cpu[size_t(v)].push_back(cpu);
            use(fresh);
            fresh.db = QSqlDatabase();
            SqlOperation::closeDatabase();
            QFile::remove(fresh.path);
        }
    }
    for (const std::vector<double> &variant : samples.wall) {
        if (std::any_of(variant.begin(), variant.end(), [](double ms) { return ms < 0; }))
            return false;
    }
    report(name, samples);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Record paths of project.db, plain beside enciphered."));
    parser.addHelpOption();
    const QCommandLineOption dirOption(QStringLiteral("dir"),
                                       QStringLiteral("Folder for the two files (default: a "
                                                      "temporary one, removed at the end)."),
                                       QStringLiteral("dir"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds of each page measurement."),
                                          QStringLiteral("n"), QStringLiteral("41"));
    const QCommandLineOption storesOption(QStringLiteral("stores"), QStringLiteral("Stores per variant."),
                                          QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption exportTestsOption(QStringLiteral("export-tests"),
                                               QStringLiteral("Tests per export (default: all)."), QStringLiteral("n"),
                                               QStringLiteral("0"));
    const QCommandLineOption exportRoundsOption(QStringLiteral("export-rounds"),
                                                QStringLiteral("Rounds of the export."), QStringLiteral("n"),
                                                QStringLiteral("3"));
    const QCommandLineOption exportPageOption(QStringLiteral("export-page"),
                                              QStringLiteral("Tests the export reads per call."), QStringLiteral("n"),
                                              QStringLiteral("100"));
    const QCommandLineOption reuseOption(QStringLiteral("reuse"),
                                         QStringLiteral("Measure the two files an earlier run left in --dir instead "
                                                        "of making them anew."));
    const QCommandLineOption startsOption(QStringLiteral("starts"),
                                          QStringLiteral("Timed starts of the reader program (0: none)."),
                                          QStringLiteral("n"), QStringLiteral("5"));
    const QString built = QCoreApplication::applicationDirPath();
    const QCommandLineOption readerOption(QStringLiteral("reader"), QStringLiteral("The reader program."),
                                          QStringLiteral("path"), built + QStringLiteral("/../../src/app/lumoreader"));
    const QCommandLineOption boardSimOption(QStringLiteral("board-sim"), QStringLiteral("The simulated board program."),
                                            QStringLiteral("path"), built + QStringLiteral("/../board-sim/board-sim"));
    const QCommandLineOption soakOption(QStringLiteral("soak"),
                                        QStringLiteral("Minutes of tests on the running reader, its memory printed "
                                                       "(0: none)."),
                                        QStringLiteral("minutes"), QStringLiteral("0"));
    const QCommandLineOption soakSampleOption(QStringLiteral("soak-sample"),
                                              QStringLiteral("Seconds between two memory figures of the soak."),
                                              QStringLiteral("seconds"), QStringLiteral("30"));
    parser.addOptions({dirOption, roundsOption, storesOption, exportTestsOption, exportRoundsOption, exportPageOption,
                       reuseOption, startsOption, readerOption, boardSimOption, soakOption, soakSampleOption});
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    const int stores = std::max(0, parser.value(storesOption).toInt());
    const int exportRounds = std::max(0, parser.value(exportRoundsOption).toInt());
    const int exportPage = std::max(1, parser.value(exportPageOption).toInt());

    QTemporaryDir temporary;
    const QString dir = parser.isSet(dirOption) ? parser.value(dirOption) : temporary.path();
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(dir));
        return 1;
    }
    // The settings SqlOperation reads (none are written) come from the bench's folder, never from the home.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);
    QLoggingCategory::setFilterRules(QStringLiteral("reader.*.debug=false"));
    CipherSqlDriver::registerDriver();

    std::array<Variant, 2> variants{
        Variant{"plain", "QSQLITE", dir + QStringLiteral("/plain.db"), {}},
        Variant{"encrypted", CipherSqlDriver::kDriverName, dir + QStringLiteral("/encrypted.db"), {}}};
    const bool reuse = parser.isSet(reuseOption) && parser.isSet(dirOption) &&
                       std::all_of(variants.begin(), variants.end(),
                                   [](const Variant &variant) { return QFile::exists(variant.path); });
    for (Variant &variant : variants) {
        if (reuse) {
            if (reopen(variant) < 0)
                return 1;
            continue;
        }
        QFile::remove(variant.path);
        QFile::remove(variant.path + QStringLiteral("-journal"));
        if (!fill(variant))
            return 1;
    }
    const int tests = count(QStringLiteral("select count(*) from TestRecord"));
    const int lines = count(QStringLiteral("select count(*) from TestRecordEx"));
    const int exportTests =
        parser.value(exportTestsOption).toInt() > 0 ? parser.value(exportTestsOption).toInt() : tests;

    std::printf("\n%-44s %12s %12s %8s %9s\n", "median, ms", "plain", "encrypted", "ratio", "cpu ratio");
    bool ok = measureOpening("opening (openDatabase)", variants, rounds, false) &&
              measureOpening("new file (openDatabase where there is none)", variants, std::min(rounds, 11), true);

    // Offsets drawn once, the same for both variants.
    QRandomGenerator random(kSeed);
    std::vector<int> lineOffsets(static_cast<size_t>(rounds));
    std::vector<int> testOffsets(static_cast<size_t>(rounds));
    std::vector<int> deepOffsets(static_cast<size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        lineOffsets[size_t(i)] = int(random.bounded(quint32(std::max(1, lines - kPageRows))));
        testOffsets[size_t(i)] = int(random.bounded(quint32(std::max(1, tests - kPageRows))));
        // The oldest tenth of the history: the pages whose offset makes SQLite step over nearly every line.
        deepOffsets[size_t(i)] = std::max(0, lines - kPageRows - int(random.bounded(quint32(std::max(1, lines / 10)))));
    }
    std::vector<sqlTestRecordStruct> rows(kPageRows);
    std::unique_ptr<sqlTestRecordStruct[][kResultsPerCard]> groups(
        new sqlTestRecordStruct[exportPage][kResultsPerCard]);

    const auto historyPage = [&](int round) {
        int read = 0;
        return SqlOperation::selectRecordPage(lineOffsets[size_t(round)], kPageRows, RecordFilter(), rows.data(),
                                              kPageRows, read) &&
               read == kPageRows;
    };
    const auto deepHistoryPage = [&](int round) {
        int read = 0;
        return SqlOperation::selectRecordPage(deepOffsets[size_t(round)], kPageRows, RecordFilter(), rows.data(),
                                              kPageRows, read) &&
               read == kPageRows;
    };
    const auto customerPage = [&](int round) {
        int read = 0;
        return SqlOperation::selectRecord_pemzo(testOffsets[size_t(round)], kPageRows, rows.data(), kPageRows, read) &&
               read == kPageRows;
    };
    const auto exportAll = [&](int) {
        for (int offset = 0; offset < exportTests; offset += exportPage) {
            int read = 0;
            const int want = std::min(exportPage, exportTests - offset);
            if (!SqlOperation::selectExportRecord_pemzo(offset, want, RecordFilter(), groups.get(), want, read) ||
                read != want)
                return false;
        }
        return true;
    };
    const auto fullScan = [&](int) {
        QSqlQuery query(g_sqlDatabase);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("select rd.*, c.points from TestRecord rd left outer join TestRecordCurve c "
                                       "on c.id = rd.id")))
            return false;
        int seen = 0;
        while (query.next())
            seen += query.value(0).toInt() != 0;
        return seen == tests;
    };
    // Every page of every table once, with as little work per row as SQL allows: what reading the file costs.
    QStringList tableScans;
    use(variants[0]);
    for (const QString &table : g_sqlDatabase.tables()) {
        const QSqlRecord columns = g_sqlDatabase.record(table);
        if (!columns.isEmpty())
            tableScans << QStringLiteral("select count(\"%1\") from \"%2\"")
                              .arg(columns.fieldName(columns.count() - 1), table);
    }
    const auto pageScan = [&](int) {
        QSqlQuery query(g_sqlDatabase);
        for (const QString &statement : tableScans) {
            if (!query.exec(statement) || !query.next()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(statement), qPrintable(query.lastError().text()));
                return false;
            }
        }
        return !tableScans.isEmpty();
    };
    // One untimed pass of each, so that both connections start from the same warm state.
    for (Variant &variant : variants) {
        use(variant);
        ok = ok && historyPage(0) && customerPage(0) && fullScan(0);
    }
    ok = ok && measure("history page (selectRecordPage, 6 lines)", variants, rounds, historyPage);
    ok = ok && measure("deep history page (oldest tenth)", variants, rounds, deepHistoryPage);
    ok = ok && measure("customer page (selectRecord_pemzo, 6 tests)", variants, rounds, customerPage);
    const QByteArray exportName =
        QStringLiteral("export of %1 tests (selectExportRecord_pemzo)").arg(exportTests).toLatin1();
    if (exportRounds > 0)
        ok = ok && measure(exportName.constData(), variants, exportRounds, exportAll);
    ok = ok && measure("full scan with curves (plain SQL)", variants, rounds, fullScan);
    // Cold: a new connection, whose page cache is empty, scans once (the opening is not timed); the file itself
    // is in the system's cache for both.
    const auto newConnection = [](Variant &variant) { return reopen(variant) >= 0; };
    ok = ok && measure("cold full scan (new connection)", variants, rounds, fullScan, newConnection);
    ok = ok && measure("cold scan of every table (new connection)", variants, rounds, pageScan, newConnection);
    DeviceStartOptions device;
    device.reader = QDir::cleanPath(parser.value(readerOption));
    device.boardSim = QDir::cleanPath(parser.value(boardSimOption));
    device.database = variants[1].path;
    device.root = dir + QStringLiteral("/reader-root");
    device.starts = std::max(0, parser.value(startsOption).toInt());
    if (device.starts > 0)
        ok = ok && measureDeviceStarts(device);
    SoakOptions soak;
    soak.minutes = std::max(0, parser.value(soakOption).toInt());
    soak.sampleSeconds = std::max(1, parser.value(soakSampleOption).toInt());
    if (soak.minutes > 0)
        ok = ok && runSoak(device, soak);
    int stored = 0;
    if (stores > 0)
        ok = ok && measure("store (addTestRecord), per store", variants, stores, [&](int) { return store(++stored); });
    std::printf("\nsynchronous = %d; load average at the end: %s", count(QStringLiteral("pragma synchronous")),
                qPrintable([] {
                    QFile file(QStringLiteral("/proc/loadavg"));
                    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("?\n");
                }()));

    for (Variant &variant : variants) {
        use(variant);
        variant.db = QSqlDatabase();
        SqlOperation::closeDatabase();
    }
    return ok ? 0 : 1;
}
