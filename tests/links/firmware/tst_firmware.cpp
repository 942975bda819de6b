/*
 * Plays the board's side of a firmware update over a CAN socketpair and checks the link's answers
 * byte by byte, together with the signals it emits. A test puts an image on disk, builds a Rig,
 * has the loader's reply to command 34 start the run, then sends requests and reads the answers.
 * The image comes first because the link already fails at the handover when it is missing. The
 * link runs apart from the test's thread, so its signals arrive only while the test runs its event
 * loop, as the QTRY and qWaitFor calls do.
 */
#include "linkthreads.h"
#include "testroot.h"

#include "links/canobject.h"
#include "links/iinp.h"
#include "platform/canseam.h"
#include "platform/rootpath.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The screens' side of the update, receiving the link's signals queued in the test's thread.
class UpdateWatcher : public QObject
{
    Q_OBJECT
public:
    int started = 0;
    QVector<QPair<int, int>> progress;
    QStringList failures;

    // Queued delivery means the lists change only in the receiver's thread, so the tests read them
    // without a lock.
    void attach(CanObject *link)
    {
        connect(
            link, &CanObject::startUpdateBin, this, [this] { ++started; }, Qt::QueuedConnection);
        connect(
            link, &CanObject::updateBin, this,
            [this](int total, int done) {
                progress.append({total, done});
            },
            Qt::QueuedConnection);
        connect(
            link, &CanObject::updateBinFailed, this, [this](const QString &why) { failures.append(why); },
            Qt::QueuedConnection);
    }
};

uint8_t byteSum(const uint8_t *bytes, int count)
{
    unsigned sum = 0;
    for (int i = 0; i < count; ++i)
        sum += bytes[i];
    return uint8_t(sum & 0xFF);
}

// The board's firmware loader, written by hand on the other end of the CAN socketpair.
class Loader
{
public:
    explicit Loader(int fd) : m_fd(fd) {}
    ~Loader() { platform::closeCanSocket(m_fd); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    Loader(const Loader &) = delete;
    Loader &operator=(const Loader &) = delete;

    // The test board's reply to command 34, which hands the link over to the loader.
    bool replyUpdateRom()
    {
        char bytes[IINP::kShortMaxBytes];
        const int len = IINP::IINP_Packet(bytes, CanObject::CMD_UPDATE_ROM, 63, nullptr, 0);
        return sendRaw(reinterpret_cast<const uint8_t *>(bytes), len);
    }
    bool request(int type, int page = 0, bool goodChecksum = true)
    {
        // The page goes low byte first and the bytes not listed stay zero.
        uint8_t bytes[CanObject::kRomRequestBytes] = {
            0xAA, 0x55, 0, uint8_t(type), uint8_t(page & 0xFF), uint8_t(page >> 8)};
        // The last byte is the sum of the 15 before it. For type 1 and page 0 that is 0xAA + 0x55
        // + 1 = 256, kept as 0, and the bad variant sends 1.
        bytes[15] = uint8_t(byteSum(bytes, 15) + (goodChecksum ? 0 : 1));
        return sendRaw(bytes, sizeof(bytes));
    }
    // One answer of the link: 65 frames on the test board's identifier, or empty when none came in time.
    QByteArray answer(int timeoutMs = 3000)
    {
        QByteArray bytes;
        can_frame frame{};
        // The time-out applies to each frame read, not to the whole answer. If frames stop midway
        // the bytes so far are returned, which is why checksumOk tests the size first.
        while (bytes.size() < CanObject::kRomAnswerBytes &&
               platform::readCanFrame(m_fd, &frame, timeoutMs) == platform::CanIo::Ok) {
            if (frame.can_id == 0x7FF)
                bytes.append(reinterpret_cast<const char *>(frame.data), frame.can_dlc);
        }
        return bytes;
    }

private:
    bool sendRaw(const uint8_t *bytes, int len)
    {
        // Splits the bytes into frames of at most 8, the last one shorter when they don't divide
        // evenly. A failed write stops there, with the earlier frames already sent.
        for (int offset = 0; offset < len; offset += CAN_MAX_DLEN) {
            can_frame frame{};
            frame.can_id = 0x100;
            frame.can_dlc = __u8(std::min(CAN_MAX_DLEN, len - offset));
            std::memcpy(frame.data, bytes + offset, frame.can_dlc);
            if (!platform::writeCanFrame(m_fd, frame))
                return false;
        }
        return true;
    }
    int m_fd;
};

// Holds both ends of the socketpair and the link's threads for one test. The watcher is declared
// first so that it outlives the link whose signals it receives.
struct Rig
{
    UpdateWatcher watcher;
    std::unique_ptr<Loader> loader;
    std::unique_ptr<CanObject> link;
    std::unique_ptr<readertest::BoardLinkThreads> threads;

    Rig()
    {
        int fds[2] = {-1, -1};
        if (!platform::createCanSocketPair(fds))
            return;
        link = std::make_unique<CanObject>(fds[0], std::function<int()>(), CanObject::TickSource::Caller);
        loader = std::make_unique<Loader>(fds[1]);
        // Connected before the threads get the link, so no signal of the run is missed.
        watcher.attach(link.get());
        threads = std::make_unique<readertest::BoardLinkThreads>(link.get());
    }
    ~Rig()
    {
        // The threads were given a bare pointer to the link, so they must go before it does.
        threads.reset();
        link.reset();
    }

    bool handOver()
    {
        return loader->replyUpdateRom() && QTest::qWaitFor([this] { return watcher.started > 0; }, 5000);
    }
    void tick(int times)
    {
        // The blocking call returns once the link's thread has run the slot, so every tick has
        // been counted when this returns. It would deadlock if the link lived in the calling
        // thread.
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(link.get(), "onCountTimer", Qt::BlockingQueuedConnection);
    }
};

QByteArray writeImage(qint64 size)
{
    const QString path = platform::resolvePath(QString::fromLatin1(CanObject::kRomImagePath));
    QDir().mkpath(QFileInfo(path).path());
    // At most 1 MiB is filled and returned; a larger image gets its full length from the resize
    // below.
    QByteArray bytes(int(std::min<qint64>(size, 1 << 20)), '\0');
    // Byte 0 is 3, byte 36 is 255 and byte 37 wraps to 6; the pattern repeats every 256 bytes.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(bytes);
    if (size > bytes.size())
        file.resize(size); // sparse: only the size matters
    return bytes;
}

int u16At(const QByteArray &bytes, int offset)
{
    // Low byte first: 0x01 0x04 gives 1 + 4 * 256 = 1025. The casts keep a char above 0x7F from
    // being sign-extended.
    return uint8_t(bytes[offset]) | (uint8_t(bytes[offset + 1]) << 8);
}

bool checksumOk(const QByteArray &answer)
{
    // The size test comes first, so back() is never called on an empty answer.
    return answer.size() == CanObject::kRomAnswerBytes &&
           byteSum(reinterpret_cast<const uint8_t *>(answer.constData()), CanObject::kRomAnswerBytes - 1) ==
               uint8_t(answer.back());
}

} // namespace

class TestFirmwareUpdate : public QObject
{
    Q_OBJECT
private slots:
    void servesEveryPageAndEndsOnTheLoadersSuccess()
    {
        const QByteArray image = writeImage(1025);
        Rig rig;
        QVERIFY(rig.link);
        QVERIFY(rig.handOver());
        QVERIFY(rig.link->isRomUpdating());

        QVERIFY(rig.loader->request(1));
        const QByteArray size = rig.loader->answer();
        QVERIFY(checksumOk(size));
        // An answer carries its payload length at 2, the page at 4, the type at 6 and the payload
        // from 7. Here the payload is the 4-byte image size, whose low half is enough for 1025.
        QCOMPARE(u16At(size, 2), 4);
        QCOMPARE(int(size[6]), 1);
        QCOMPARE(u16At(size, 7), 1025);

        for (int page = 0; page < 3; ++page) {
            QVERIFY(rig.loader->request(2, page));
            const QByteArray answer = rig.loader->answer();
            QVERIFY(checksumOk(answer));
            // 1025 bytes make two full pages of 512 and a third holding the single byte left.
            const int length = page < 2 ? 512 : 1;
            QCOMPARE(u16At(answer, 2), length);
            QCOMPARE(u16At(answer, 4), page);
            QCOMPARE(int(answer[6]), 2);
            QCOMPARE(answer.mid(7, length), image.mid(page * 512, length));
        }
        QVERIFY(rig.loader->request(3));
        QVERIFY(QTest::qWaitFor([&] { return !rig.link->isRomUpdating(); }, 5000));
        // One report for each of the three pages, then (0, 0) at the end; the size request adds
        // none.
        QTRY_COMPARE(rig.watcher.progress.size(), 4);
        QCOMPARE(rig.watcher.progress.at(2), qMakePair(3, 3));
        QCOMPARE(rig.watcher.progress.last(), qMakePair(0, 0));
        QVERIFY(rig.watcher.failures.isEmpty());
    }

    void aPageBeyondTheImageEndsTheRunAsAFailure()
    {
        writeImage(1024);
        Rig rig;
        QVERIFY(rig.handOver());
        // 1024 bytes fill pages 0 and 1 exactly, so page 2 starts right at the image's end.
        QVERIFY(rig.loader->request(2, 2));
        QTRY_COMPARE(rig.watcher.failures.size(), 1);
        QVERIFY(!rig.link->isRomUpdating());
        QVERIFY(rig.loader->answer(100).isEmpty());
    }

    void aRequestWithABadChecksumGetsNoAnswer()
    {
        writeImage(600);
        Rig rig;
        QVERIFY(rig.handOver());
        QVERIFY(rig.loader->request(1, 0, false));
        QVERIFY(rig.loader->answer(300).isEmpty());
        // The same request with a good checksum is answered, so the bad one was dropped without
        // ending the run.
        QVERIFY(rig.loader->request(1));
        QVERIFY(checksumOk(rig.loader->answer()));
        QVERIFY(rig.link->isRomUpdating());
    }

    void aLoaderThatStopsAskingEndsTheRunAfterTheTimeOut()
    {
        writeImage(600);
        Rig rig;
        QVERIFY(rig.handOver());
        rig.tick(CanObject::kRomIdleTimeoutTicks - 1);
        QVERIFY(rig.loader->request(1)); // a good request restarts the count
        // Reading the answer first makes sure the request was handled before ticks are counted
        // again.
        QVERIFY(!rig.loader->answer().isEmpty());
        // Without the restart, the first of these ticks would already have reached the limit.
        rig.tick(CanObject::kRomIdleTimeoutTicks - 1);
        // Gives a wrongly ended run time to show before the check.
        QTest::qWait(50);
        QVERIFY(rig.link->isRomUpdating());
        rig.tick(1);
        QVERIFY(QTest::qWaitFor([&] { return !rig.link->isRomUpdating(); }, 5000));
        QTRY_COMPARE(rig.watcher.failures.size(), 1);
        QVERIFY(rig.watcher.progress.isEmpty());
    }

    void refusesAnImageBeyondThePageCounter_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("served");
        QTest::newRow("largest") << CanObject::kRomMaxImageBytes << true;
        // The + binds tighter than <<, so the row holds the size plus one, then false.
        QTest::newRow("one byte more") << CanObject::kRomMaxImageBytes + 1 << false;
    }
    void refusesAnImageBeyondThePageCounter()
    {
        QFETCH(qint64, size);
        QFETCH(bool, served);
        writeImage(size);
        Rig rig;
        QVERIFY(rig.loader->replyUpdateRom());
        // Waits for either outcome, so a wrong one fails at the comparison below instead of
        // running out the time.
        QVERIFY(QTest::qWaitFor([&] { return rig.watcher.started > 0 || !rig.watcher.failures.isEmpty(); }, 5000));
        QCOMPARE(rig.watcher.started > 0, served);
        QCOMPARE(rig.link->isRomUpdating(), served);
    }

    void aMissingImageEndsTheRunAsAFailure()
    {
        QFile::remove(platform::resolvePath(QString::fromLatin1(CanObject::kRomImagePath)));
        Rig rig;
        QVERIFY(rig.loader->replyUpdateRom());
        QTRY_COMPARE(rig.watcher.failures.size(), 1);
        QVERIFY(!rig.link->isRomUpdating());
        // Checked after the failure has arrived: the run must fail without the screens ever being
        // told it started.
        QCOMPARE(rig.watcher.started, 0);
    }
};

READER_CORE_TEST_MAIN(TestFirmwareUpdate)
#include "tst_firmware.moc"
