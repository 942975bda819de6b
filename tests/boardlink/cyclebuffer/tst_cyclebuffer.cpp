/*
 * Checks CCycleBuffer, a byte ring of fixed capacity, through its public calls alone. Most tests
 * first write and read some bytes to move both positions to a chosen offset, then write across or
 * up to the end of the block and compare what comes back with a position-dependent pattern. Full
 * and empty get special attention, because the two positions coincide in both states. The last
 * test replaces hand-picked offsets with random lengths and checks the buffer against a std::deque
 * after every round.
 */
#include "testroot.h"

#include "boardlink/cyclebuffer.h"

#include <QElapsedTimer>
#include <QtTest>

#include <deque>
#include <random>

namespace {

constexpr int kSize = CCycleBuffer::kBufSize;

// Bytes whose value says where they were in the stream, so order and loss are visible.
QByteArray streamBytes(int from, int count)
{
    QByteArray bytes(count, '\0');
    // The multiple of 7 alone would repeat every 256 positions; the slowly growing quotient breaks
    // that. Position 0 gives 0, while position 256 gives 1792 + 1, which is 1 after the mask, so
    // data displaced by 256 bytes still shows up as wrong.
    for (int i = 0; i < count; ++i)
        bytes[i] = char(((from + i) * 7 + (from + i) / 251) & 0xFF);
    return bytes;
}

int writeAll(CCycleBuffer &buffer, const QByteArray &bytes)
{
    return buffer.write(bytes.constData(), bytes.size());
}

// Returns exactly the bytes the buffer handed over: the array is sized for the request, then cut
// to the count that read() reports. A short read therefore shows in the size of the result, and an
// empty buffer gives an empty array.
QByteArray readUpTo(CCycleBuffer &buffer, int len)
{
    QByteArray out(std::max(len, 0), '\0');
    out.resize(buffer.read(out.data(), len));
    return out;
}

} // namespace

class CycleBufferTest : public QObject
{
    Q_OBJECT

private slots:
    void newBufferIsEmpty();
    void readReturnsBytesOldestFirst();
    void fillingExactlyMakesItFullAndRefusesMore();
    void readFromFullBufferAtOffsetWrapsInOrder();
    void writeLargerThanFreeSpaceTakesOnlyWhatFits();
    void wrappedDataReadsInOrderAcrossReads();
    void readingUpToTheBlockEndEmptiesIt();
    void nonPositiveLengthChangesNothing_data();
    void nonPositiveLengthChangesNothing();
    void randomReadsAndWritesMatchAQueue();
};

void CycleBufferTest::newBufferIsEmpty()
{
    CCycleBuffer buffer;
    QCOMPARE(buffer.capacity(), 102400);
    QCOMPARE(buffer.getUsedSize(), 0);
    QCOMPARE(buffer.getFreeSize(), kSize);
    QVERIFY(buffer.isEmpty());
    QVERIFY(!buffer.isFull());

    // A read that finds nothing must return 0 and leave both state flags as they were.
    char out[8];
    QCOMPARE(buffer.read(out, sizeof out), 0);
    QVERIFY(buffer.isEmpty());
    QVERIFY(!buffer.isFull());
}

void CycleBufferTest::readReturnsBytesOldestFirst()
{
    CCycleBuffer buffer;
    QCOMPARE(writeAll(buffer, "abc"), 3);
    QCOMPARE(writeAll(buffer, "defg"), 4);
    QCOMPARE(buffer.getUsedSize(), 7);
    QVERIFY(!buffer.isEmpty());

    QCOMPARE(readUpTo(buffer, 2), QByteArray("ab"));
    QCOMPARE(buffer.getUsedSize(), 5);
    QCOMPARE(readUpTo(buffer, 100), QByteArray("cdefg"));
    QCOMPARE(buffer.getUsedSize(), 0);
    QVERIFY(buffer.isEmpty());
    QCOMPARE(readUpTo(buffer, 100), QByteArray());
}

void CycleBufferTest::fillingExactlyMakesItFullAndRefusesMore()
{
    CCycleBuffer buffer;
    const QByteArray all = streamBytes(0, kSize);
    QCOMPARE(writeAll(buffer, all), kSize);
    QVERIFY(buffer.isFull());
    QVERIFY(!buffer.isEmpty());
    QCOMPARE(buffer.getUsedSize(), kSize);
    QCOMPARE(buffer.getFreeSize(), 0);
    QCOMPARE(writeAll(buffer, "x"), 0);

    // The write position wrapped to 0: after one byte is read, the next byte lands at the start.
    QCOMPARE(readUpTo(buffer, 1), all.left(1));
    QVERIFY(!buffer.isFull());
    // Two bytes are offered with one place free, so only "y" goes in and the buffer is full again.
    QCOMPARE(writeAll(buffer, "yz"), 1);
    QVERIFY(buffer.isFull());
    QCOMPARE(readUpTo(buffer, kSize), all.mid(1) + "y");
    QVERIFY(buffer.isEmpty());
}

void CycleBufferTest::readFromFullBufferAtOffsetWrapsInOrder()
{
    const int k = 40000;
    CCycleBuffer buffer;
    // Writing and reading 40000 bytes leaves the buffer empty but with its positions away from 0.
    // The full write that follows then splits into 62400 bytes up to the end of the block and
    // 40000 from its start.
    QCOMPARE(writeAll(buffer, streamBytes(0, k)), k);
    QCOMPARE(readUpTo(buffer, k).size(), k);
    QVERIFY(buffer.isEmpty());

    // Both positions now at k; fill the whole block from there.
    const QByteArray all = streamBytes(k, kSize);
    QCOMPARE(writeAll(buffer, all), kSize);
    QVERIFY(buffer.isFull());
    QCOMPARE(buffer.getUsedSize(), kSize);

    // Asks for 10 bytes more than are stored; the result must stop at kSize and not go round a
    // second time.
    QCOMPARE(readUpTo(buffer, kSize + 10), all);
    QVERIFY(buffer.isEmpty());
    QVERIFY(!buffer.isFull());
}

void CycleBufferTest::writeLargerThanFreeSpaceTakesOnlyWhatFits()
{
    CCycleBuffer buffer;
    QCOMPARE(writeAll(buffer, streamBytes(0, 100000)), 100000);
    QCOMPARE(readUpTo(buffer, 30000), streamBytes(0, 30000));

    // Free: 2400 bytes at the end and 30000 at the start; a 40000-byte write takes 32400.
    const QByteArray more = streamBytes(100000, 40000);
    QCOMPARE(writeAll(buffer, more), 32400);
    QVERIFY(buffer.isFull());
    // The 70000 bytes left from the first write and the 32400 accepted ones add up to the whole
    // 102400, oldest first.
    QCOMPARE(readUpTo(buffer, kSize), streamBytes(30000, 70000) + more.left(32400));
}

void CycleBufferTest::wrappedDataReadsInOrderAcrossReads()
{
    CCycleBuffer buffer;
    QCOMPARE(writeAll(buffer, streamBytes(0, 100000)), 100000);
    // Leaves the buffer empty with both positions at 100000, which is 2400 bytes before the end of
    // the block.
    QCOMPARE(readUpTo(buffer, 100000).size(), 100000);

    const QByteArray wrapping = streamBytes(100000, 5000); // 2400 at the end, 2600 from the start
    QCOMPARE(writeAll(buffer, wrapping), 5000);
    QCOMPARE(buffer.getUsedSize(), 5000);
    QCOMPARE(readUpTo(buffer, 1000), wrapping.left(1000));
    QCOMPARE(buffer.getUsedSize(), 4000);
    QCOMPARE(readUpTo(buffer, 1400), wrapping.mid(1000, 1400)); // exactly up to the end of the block
    QCOMPARE(buffer.getUsedSize(), 2600);
    // The earlier reads took 1000 + 1400 = 2400 bytes, so this one begins at the start of the
    // block and gets the remaining 2600 of the 3000 it asks for.
    QCOMPARE(readUpTo(buffer, 3000), wrapping.mid(2400));
    QVERIFY(buffer.isEmpty());
}

void CycleBufferTest::readingUpToTheBlockEndEmptiesIt()
{
    CCycleBuffer buffer;
    QCOMPARE(writeAll(buffer, streamBytes(0, 100000)), 100000);
    QCOMPARE(readUpTo(buffer, 100000).size(), 100000);
    // These 2400 bytes end exactly on the last byte of the block. The buffer is never full here,
    // so the empty state has to come out right from the positions wrapping at the end.
    const QByteArray tail = streamBytes(100000, kSize - 100000);
    QCOMPARE(writeAll(buffer, tail), tail.size());

    QCOMPARE(readUpTo(buffer, tail.size()), tail);
    QVERIFY(buffer.isEmpty());
    QCOMPARE(buffer.getUsedSize(), 0);
    QCOMPARE(writeAll(buffer, "next"), 4);
    QCOMPARE(readUpTo(buffer, 10), QByteArray("next"));
}

void CycleBufferTest::nonPositiveLengthChangesNothing_data()
{
    QTest::addColumn<int>("len");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -5;
}

void CycleBufferTest::nonPositiveLengthChangesNothing()
{
    QFETCH(int, len);
    CCycleBuffer buffer;
    char byte = 'q';
    QCOMPARE(buffer.write(&byte, len), 0);
    QVERIFY(buffer.isEmpty());

    // A full buffer is the sensitive case for a read of no bytes: if the full flag were cleared,
    // the coinciding positions would make all the stored data look gone.
    const QByteArray all = streamBytes(3, kSize);
    QCOMPARE(writeAll(buffer, all), kSize);
    QCOMPARE(buffer.read(&byte, len), 0);
    QVERIFY(buffer.isFull()); // only a read that asks for bytes clears the full flag
    QCOMPARE(byte, 'q');
    QCOMPARE(readUpTo(buffer, kSize), all);
}

// Random reads and writes of random lengths, compared with a plain queue that has the same capacity.
void CycleBufferTest::randomReadsAndWritesMatchAQueue()
{
    // The fixed seed gives the same sequence of lengths and directions on each run, so a failing
    // round can be reproduced; only the number of rounds depends on the clock.
    std::mt19937 random(0xC7C1E);
    CCycleBuffer buffer;
    std::deque<char> model;
    int streamed = 0;
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    // At least 200 rounds, then until 1.5 s or 20000 rounds are spent.
    for (; rounds < 200 || (rounds < 20000 && clock.elapsed() < 1500); ++rounds) {
        // About one length in four is drawn from 0 to 102499, which can exceed the whole capacity;
        // the others stay below 3000, so that the fill level also moves in small steps.
        const int len = random() % 4 == 0 ? int(random() % (kSize + 100)) : int(random() % 3000);
        if (random() % 2) {
            const QByteArray bytes = streamBytes(streamed, len);
            const int expected = std::min(len, kSize - int(model.size()));
            QCOMPARE(writeAll(buffer, bytes), expected);
            model.insert(model.end(), bytes.begin(), bytes.begin() + expected);
            // Advances by the length offered, not the length accepted: refused bytes are skipped
            // in the pattern, and the model holds just the accepted ones. The modulo keeps the
            // position small enough for the int arithmetic in streamBytes.
            streamed = (streamed + len) % 1000000;
        } else {
            const QByteArray got = readUpTo(buffer, len);
            const int expected = std::min(len, int(model.size()));
            QCOMPARE(got.size(), expected);
            // The size check above returns from the test on a mismatch, so this comparison cannot
            // run past the end of the model.
            QVERIFY(std::equal(got.begin(), got.end(), model.begin()));
            model.erase(model.begin(), model.begin() + expected);
        }
        QCOMPARE(buffer.getUsedSize(), int(model.size()));
        QCOMPARE(buffer.isEmpty(), model.empty());
        QCOMPARE(buffer.isFull(), int(model.size()) == kSize);
    }
}

READER_CORE_TEST_MAIN(CycleBufferTest)
#include "tst_cyclebuffer.moc"
