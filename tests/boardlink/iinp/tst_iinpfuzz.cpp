/*
 * Feeds generated bytes to four checked parsers, two for short and two for extended frames, and
 * stops at the first broken invariant. A Session ties the parts together: its Fuzzer draws noise,
 * whole frames or damaged frames from one random stream, feed() passes them byte by byte to the
 * parsers, and the budget ends the loop. The parsers live for the whole Session, so whatever state
 * one buffer leaves them in is where the next buffer starts. Frames made by the builder are also
 * compared with what the matching parsers stored.
 */
#include "fuzzbudget.h"
#include "iinpharness.h"
#include "testroot.h"

#include "boardlink/iinp.h"

#include <QtTest>

#include <memory>
#include <random>
#include <vector>

// Bounded random-input runs of both IINP parsers: a fixed seed (READER_FUZZ_SEED overrides it to replay a
// run) and a time budget per test, so the run is repeatable and takes a few seconds even under the
// sanitizers. The checked parsers verify after every byte that nothing was written outside the owner's
// buffers and that the state record is consistent; a good frame must be exactly the builder's bytes.

using iinptest::CheckedParser;
using iinptest::FrameKind;

namespace {

// The round limit handed to the budget of each Session; rounds are counted by the test loops.
constexpr int kMaxRounds = 200000;

using Bytes = std::vector<uint8_t>;

// What the builder was given next to the bytes it made, so a parser's result can be compared field
// by field.
struct Frame
{
    FrameKind kind;
    int cmd;
    int id;
    std::vector<int32_t> words; // as they travel: low 24 bits
    Bytes bytes;
};

// Parser set-up. The position in kChannels is also the index into Session::parsers, and the tests
// rely on that match.
struct Channel
{
    FrameKind kind;
    int intCapacity;
    int mulCapacity;
    std::vector<int32_t> mulCmds;
};

// The board channel and host link set-ups, and small buffers that frames overflow.
const Channel kChannels[] = {
    {FrameKind::Short, IINP::kShortMaxWords, IINP::MAX_RECV_MULBUFFER, {1, 2, 13}},
    {FrameKind::Short, 7, 100, {1, 5}},
    {FrameKind::Extended, IINP::kExtMaxWords, IINP::MAX_RECV_MULBUFFER, {11, 14}},
    {FrameKind::Extended, IINP::kShortMaxWords, 300, {201, 3}},
};

// One random stream feeds every choice, so adding or removing a single draw changes everything
// generated after it for the same seed.
class Fuzzer
{
public:
    explicit Fuzzer(quint32 seed) : m_random(seed) {}

    // Gives 0..n-1 and needs n > 0, since the remainder by zero is undefined. The plain remainder
    // keeps a seed repeatable across standard libraries, which are free to implement the
    // distribution classes differently.
    int below(int n) { return static_cast<int>(m_random() % static_cast<quint32>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // Mostly bytes the parsers would take in some state, so random input reaches deep states.
    uint8_t noiseByte()
    {
        // Eight equal chances: the ranges 0x40, 0x80 and 0xC0 plus six random bits get one each,
        // values below 64 get two, and an unrestricted byte gets two.
        switch (below(8)) {
        case 0:
            return 0xFF;
        case 1:
            return static_cast<uint8_t>(0xC0 | below(64));
        case 2:
            return static_cast<uint8_t>(0x40 | below(64));
        case 3:
            return static_cast<uint8_t>(0x80 | below(64));
        case 4:
        case 5:
            return static_cast<uint8_t>(below(64));
        default:
            return static_cast<uint8_t>(below(256));
        }
    }

    void appendNoise(Bytes &out, int maxCount)
    {
        const int count = below(maxCount + 1);
        for (int i = 0; i < count; ++i)
            out.push_back(noiseByte());
    }

    Frame randomFrame()
    {
        Frame f;
        f.kind = chance(50) ? FrameKind::Short : FrameKind::Extended;
        const bool isShort = f.kind == FrameKind::Short;
        const int fieldLimit = isShort ? 64 : 1024;
        static const int kListed[] = {1, 2, 13, 5, 11, 14, 201, 3};
        // The remainder keeps listed commands inside the field of the kind: 201 stays 201 in an
        // extended frame but becomes 201 % 64 = 9 in a short one.
        f.cmd = chance(40) ? kListed[below(8)] % fieldLimit : below(fieldLimit);
        f.id = chance(60) ? below(4) : below(fieldLimit);
        // Four of five extended frames stay below 80 words, which leaves time for many rounds; the
        // rest may reach the full length.
        const int count =
            isShort ? below(IINP::kShortMaxWords + 1) : (chance(80) ? below(80) : below(IINP::kExtMaxWords + 1));
        std::vector<int32_t> sent;
        for (int i = 0; i < count; ++i) {
            const int32_t word = static_cast<int32_t>(m_random());
            sent.push_back(word);
            // The builder gets the full 32 bits, the expectation the low 24 without sign
            // extension: 0xFFFFFFFF is expected back as 0xFFFFFF.
            f.words.push_back(word & 0xFFFFFF);
        }
        std::vector<char> buf(IINP::kExtMaxBytes);
        const int n = isShort ? IINP::IINP_Packet(buf.data(), f.cmd, f.id, sent.data(), count)
                              : IINP::IINP_Packet_Ex(buf.data(), f.cmd, f.id, sent.data(), count);
        for (int i = 0; i < n; ++i)
            f.bytes.push_back(static_cast<uint8_t>(buf[static_cast<size_t>(i)]));
        return f;
    }

    // Applies one to four random damages: a flipped bit, a replaced, inserted or erased byte, a
    // repeated slice or a cut.
    void mutate(Bytes &bytes)
    {
        const int ops = 1 + below(4);
        // The empty check comes before each position is drawn, because erasing or cutting may have
        // left nothing and below(0) is not allowed.
        for (int op = 0; op < ops && !bytes.empty(); ++op) {
            const size_t at = static_cast<size_t>(below(static_cast<int>(bytes.size())));
            switch (below(6)) {
            case 0:
                bytes[at] ^= static_cast<uint8_t>(1 << below(8));
                break;
            case 1:
                bytes[at] = noiseByte();
                break;
            case 2:
                bytes.insert(bytes.begin() + static_cast<long>(at), noiseByte());
                break;
            case 3:
                bytes.erase(bytes.begin() + static_cast<long>(at));
                break;
            case 4: {
                const size_t len = std::min<size_t>(bytes.size() - at, static_cast<size_t>(1 + below(16)));
                // Copied first, because a vector may not insert a range of its own elements. The
                // length is capped at the end of the buffer.
                const Bytes slice(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + len));
                bytes.insert(bytes.begin() + static_cast<long>(below(static_cast<int>(bytes.size()))), slice.begin(),
                             slice.end());
                break;
            }
            default:
                // Cuts the tail off; position 0 empties the buffer and ends the loop.
                bytes.resize(at);
                break;
            }
        }
    }

private:
    std::mt19937 m_random;
};

QString hexOf(const Bytes &bytes)
{
    const QByteArray raw(reinterpret_cast<const char *>(bytes.data()),
                         static_cast<int>(std::min<size_t>(bytes.size(), 96)));
    return QString::fromLatin1(raw.toHex(' ')) + (bytes.size() > 96 ? QStringLiteral(" ...") : QString());
}

// How many of a frame's words the channel can keep: a prefix, bounded by the buffer the words go to.
int expectedStored(const Channel &c, const Frame &f)
{
    const bool mul = std::find(c.mulCmds.begin(), c.mulCmds.end(), f.cmd) != c.mulCmds.end();
    const int wordsPerId = f.kind == FrameKind::Short ? IINP::kShortMaxWords : IINP::kExtMaxWords;
    // Words of a listed command start at id times the words per id; other commands start at 0. On
    // the second channel a 10-word frame with command 2 is not listed, so it keeps 7 words, the
    // size of the plain buffer.
    const int first = mul ? f.id * wordsPerId : 0;
    const int limit = std::min(mul ? c.mulCapacity : c.intCapacity, IINP::MAX_RECV_MULBUFFER);
    // A high id can start beyond the buffer, which makes the difference negative; nothing is
    // stored then.
    return std::max(0, std::min(static_cast<int>(f.words.size()), limit - first));
}

// One bounded run: the seed, the generator, one parser per channel and the round budget.
struct Session
{
    Session() : seed(readertest::fuzzSeed(0x11A9u)), fuzzer(seed), budget(kMaxRounds)
    {
        // Built in the order of kChannels, so that index p means the same channel in both.
        for (const Channel &c : kChannels)
            parsers.push_back(std::make_unique<CheckedParser>(c.kind, c.intCapacity, c.mulCapacity, c.mulCmds));
    }

    bool more() const { return budget.keepGoing(rounds); }
    QString failure() const { return QStringLiteral("seed %1 round %2: %3").arg(seed).arg(rounds).arg(broken); }

    // Feeds bytes to every parser; false (the reason in failure()) at the first broken invariant.
    bool feed(const Bytes &bytes)
    {
        for (size_t p = 0; p < parsers.size(); ++p) {
            for (uint8_t b : bytes) {
                // One parser takes the whole buffer before the next one starts, so after feed()
                // the last byte each parser saw is the last byte of the buffer.
                const std::string error = parsers[p]->feed(b);
                if (!error.empty()) {
                    broken =
                        QStringLiteral("channel %1: %2 in %3").arg(p).arg(QString::fromStdString(error), hexOf(bytes));
                    return false;
                }
            }
        }
        return true;
    }

    // Has to stay declared ahead of fuzzer: members are initialised in declaration order, and the
    // generator is built from this value.
    const quint32 seed;
    Fuzzer fuzzer;
    std::vector<std::unique_ptr<CheckedParser>> parsers;
    readertest::FuzzBudget budget;
    int rounds = 0;
    QString broken;
};

} // namespace

// Each test makes its own Session and so starts the random stream afresh; running one test alone
// gives the same data as running them together.
class IinpFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void randomBytesKeepParsersSound();
    void validFramesInNoiseAreFound();
    void mutatedFramesKeepParsersSound();
};

void IinpFuzzTest::randomBytesKeepParsersSound()
{
    Session run;
    for (; run.more(); ++run.rounds) {
        Bytes bytes;
        run.fuzzer.appendNoise(bytes, 512);
        QVERIFY2(run.feed(bytes), qPrintable(run.failure()));
    }
    qInfo("seed %u: %d rounds of random bytes", run.seed, run.rounds);
}

void IinpFuzzTest::validFramesInNoiseAreFound()
{
    Session run;
    int found = 0;
    for (; run.more(); ++run.rounds) {
        const Frame frame = run.fuzzer.randomFrame();
        Bytes before;
        run.fuzzer.appendNoise(before, 64);
        // The noise may end in the middle of something that looks like a frame, so the parsers
        // must find the real frame from an arbitrary state.
        QVERIFY2(run.feed(before), qPrintable(run.failure()));
        QVERIFY2(run.feed(frame.bytes), qPrintable(run.failure()));

        for (size_t p = 0; p < run.parsers.size(); ++p) {
            // Parsers of the other kind got the same bytes, but only their invariants are checked.
            if (kChannels[p].kind != frame.kind)
                continue;
            const CheckedParser &parser = *run.parsers[p];
            const QString where = QStringLiteral("seed %1 round %2 channel %3: %4")
                                      .arg(run.seed)
                                      .arg(run.rounds)
                                      .arg(p)
                                      .arg(hexOf(frame.bytes));
            // Has to be asked before the trailing noise is fed, as it speaks of the last byte
            // taken.
            QVERIFY2(parser.lastByteCompletedFrame(), qPrintable(where));
            const IINPState_Ex &s = parser.lastFrame().state;
            // The reported length is the full count sent, even where the channel's buffer kept
            // fewer words.
            QVERIFY2(s.bValid == 1 && s.nCmd == frame.cmd && s.nID == frame.id &&
                         s.nDataLen == static_cast<int>(frame.words.size()),
                     qPrintable(where));
            const std::vector<int32_t> &stored = parser.lastFrame().words;
            QVERIFY2(static_cast<int>(stored.size()) == expectedStored(kChannels[p], frame), qPrintable(where));
            // The size check above bounds this comparison: expectedStored() does not exceed the
            // frame's own word count.
            QVERIFY2(std::equal(stored.begin(), stored.end(), frame.words.begin()), qPrintable(where));
            // Two channels exist for each kind, so 1000 completed rounds count 2000 here.
            ++found;
        }
        Bytes after;
        run.fuzzer.appendNoise(after, 16);
        QVERIFY2(run.feed(after), qPrintable(run.failure()));
    }
    qInfo("seed %u: %d frames in noise, %d found by their parsers", run.seed, run.rounds, found);
}

void IinpFuzzTest::mutatedFramesKeepParsersSound()
{
    Session run;
    for (; run.more(); ++run.rounds) {
        Bytes bytes = run.fuzzer.randomFrame().bytes;
        // Two frames back to back let the damage hit the border between them, for example by
        // cutting or repeating bytes across it.
        if (run.fuzzer.chance(30)) {
            const Bytes next = run.fuzzer.randomFrame().bytes;
            bytes.insert(bytes.end(), next.begin(), next.end());
        }
        run.fuzzer.mutate(bytes);
        QVERIFY2(run.feed(bytes), qPrintable(run.failure()));
    }
    // Reported but not checked: damage may leave a frame intact, for instance when a byte is
    // replaced by the same value.
    int good = 0;
    for (const auto &parser : run.parsers)
        good += parser->goodFrames();
    qInfo("seed %u: %d mutated frames, %d still good", run.seed, run.rounds, good);
}

// The moc output is included after it because the class with Q_OBJECT is defined in a .cpp file.
READER_CORE_TEST_MAIN(IinpFuzzTest)
#include "tst_iinpfuzz.moc"
