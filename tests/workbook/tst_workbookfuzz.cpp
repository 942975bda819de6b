#include "bookbytes.h"
#include "bookfuzz.h"
#include "fuzzbudget.h"
#include "testroot.h"

#include "workbook/biff.h"
#include "workbook/workbook.h"

#include <QtTest>

#include <random>

// Bounded random-input runs of the workbook reader: a fixed seed (READER_FUZZ_SEED overrides it to replay a
// run) and a time budget per test, so the run is repeatable and takes a few seconds even under the
// sanitizers. Inputs are the layer's own files with damage done to the container or to the records.

namespace {

constexpr int kMaxRounds = 100000;
constexpr quint32 kSeed = 0x0B1F8u;

// Seeds: a one-sheet workbook in the mini stream, and one of three sheets in regular sectors with every
// kind of cell the writer makes and a string table split over CONTINUE records.
QByteArray smallSeedStream()
{
    YExcel::Workbook book;
    book.create(1);
    book.sheet(0)->cell(0, 0)->setInteger(3);
    book.sheet(0)->cell(0, 1)->setDouble(2.5);
    book.sheet(0)->cell(1, 0)->setWideText(L"短");
    return YExcel::writeBookStream(book);
}

QByteArray largeSeedStream()
{
    YExcel::Workbook book;
    book.create(3);
    book.renameSheet(1, L"曲线1");
    for (int r = 0; r < 60; ++r) {
        book.sheet(0)->cell(r, 0)->setWideText(
            std::wstring(L"样本说明文字").append(std::to_wstring(r)).append(40, L'x').c_str());
        book.sheet(0)->cell(r, 1)->setInteger(r * 1000);
        book.sheet(0)->cell(r, 2)->setInteger(r * 1000 + 1);
        book.sheet(0)->cell(r, 3)->setInteger(0x40000000 + r);
        book.sheet(0)->cell(r, 4)->setDouble(r / 7.0);
    }
    for (int c = 1; c < 40; ++c)
        book.sheet(1)->cell(5, c)->setInteger(c);
    return YExcel::writeBookStream(book);
}

class Fuzzer
{
public:
    explicit Fuzzer(quint32 seed) : m_random(seed) {}

    int below(int n) { return n <= 0 ? 0 : int(m_random() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // Values that mean something in a compound file or a record: chain marks, small sector numbers, sizes.
    uint32_t telling32()
    {
        static const uint32_t kValues[] = {0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD, 0xFFFFFFFC, 0,
                                           1,          2,          3,          4096,       0x7FFFFFFF};
        return chance(70) ? kValues[below(10)] : uint32_t(below(64));
    }

    // Damage to a container: words of the header, FAT and directory set to telling values, bytes flipped,
    // the file cut.
    void mutateFile(QByteArray &file)
    {
        const int ops = 1 + below(3);
        for (int op = 0; op < ops && file.size() >= 4; ++op) {
            switch (below(5)) {
            case 0:
            case 1:
                bookbytes::putU32(file, 4 * below(file.size() / 4), telling32());
                break;
            case 2:
                bookbytes::putU32(file, 4 * below(std::min(file.size(), 4 * bookbytes::kSector) / 4), telling32());
                break;
            case 3:
                file[below(file.size())] = char(file[below(file.size())] ^ (1 << below(8)));
                break;
            default:
                file.truncate(below(file.size()));
                break;
            }
        }
    }

    // Damage to records: lengths, counts, indexes and string headers changed, records dropped or doubled.
    void mutateStream(QByteArray &stream)
    {
        std::vector<int> starts;
        for (int at = 0; at + 4 <= stream.size(); at += 4 + readU16le(stream, size_t(at) + 2))
            starts.push_back(at);
        const int ops = 1 + below(3);
        for (int op = 0; op < ops && !starts.empty(); ++op) {
            const int at = starts[size_t(below(int(starts.size())))];
            const int length = readU16le(stream, size_t(at) + 2);
            const int inData = at + 4 + below(std::max(1, std::min(length, stream.size() - at - 4)));
            switch (below(7)) {
            case 0:
                bookbytes::putU16(stream, at + 2, uint16_t(chance(50) ? below(length + 8) : below(0x10000)));
                break;
            case 1:
                bookbytes::putU16(stream, inData, uint16_t(chance(50) ? below(300) : below(0x10000)));
                break;
            case 2:
                bookbytes::putU32(stream, inData, telling32());
                break;
            case 3:
                if (inData < stream.size())
                    stream[inData] = char(stream[inData] ^ (1 << below(8)));
                break;
            case 4:
                stream.remove(at, 4 + length);
                break;
            case 5:
                stream.insert(at, stream.mid(at, 4 + length));
                break;
            default:
                stream.truncate(below(stream.size()));
                break;
            }
        }
    }

private:
    std::mt19937 m_random;
};

} // namespace

class WorkbookFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void damagedContainersLoadOrFailCleanly();
    void damagedRecordsLoadOrFailCleanly();
};

void WorkbookFuzzTest::damagedContainersLoadOrFailCleanly()
{
    const QByteArray seeds[] = {YExcel::packCompoundFile(smallSeedStream()),
                                YExcel::packCompoundFile(largeSeedStream())};
    for (const QByteArray &seed : seeds)
        QCOMPARE(bookfuzz::checkLoad(seed), QString());
    const quint32 seed = readertest::fuzzSeed(kSeed);
    Fuzzer fuzzer(seed);
    const readertest::FuzzBudget budget(kMaxRounds);
    int rounds = 0, loaded = 0;
    for (; budget.keepGoing(rounds); ++rounds) {
        QByteArray file = seeds[fuzzer.below(2)];
        fuzzer.mutateFile(file);
        const QString broken = bookfuzz::checkLoad(file);
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 round %2: %3").arg(seed).arg(rounds).arg(broken)));
        YExcel::Workbook book;
        loaded += book.fromBytes(file) ? 1 : 0;
    }
    qInfo("seed %u: %d damaged files, %d still loaded", seed, rounds, loaded);
}

void WorkbookFuzzTest::damagedRecordsLoadOrFailCleanly()
{
    const QByteArray seeds[] = {smallSeedStream(), largeSeedStream()};
    const quint32 seed = readertest::fuzzSeed(kSeed);
    Fuzzer fuzzer(seed);
    const readertest::FuzzBudget budget(kMaxRounds);
    int rounds = 0;
    for (; budget.keepGoing(rounds); ++rounds) {
        QByteArray stream = seeds[fuzzer.below(2)];
        fuzzer.mutateStream(stream);
        const QString broken = bookfuzz::checkFileAndStream(stream);
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 round %2: %3").arg(seed).arg(rounds).arg(broken)));
    }
    qInfo("seed %u: %d damaged streams", seed, rounds);
}

READER_CORE_TEST_MAIN(WorkbookFuzzTest)
#include "tst_workbookfuzz.moc"
