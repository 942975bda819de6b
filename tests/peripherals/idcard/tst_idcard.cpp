/*
 * Drives the ID card reader class against a simulated module on a pseudo-terminal and checks the
 * result codes and the decoded card fields. A read goes through three requests, find, select and
 * read, and ends early when find or select stays unanswered. The test thread runs the reader and
 * blocks in it while ModulePeer answers from a second thread, so requests are recorded under a
 * mutex and compared with a deadline. The code tables for sex and nation are tested without a
 * port, by handing a built reply straight to parseReadReply.
 */
#include "ptypeer.h"
#include "testroot.h"

#include "core/globals.h"
#include "peripherals/idcardthread.h"
#include "platform/serialportmap.h"

#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <map>
#include <memory>
#include <poll.h>
#include <thread>
#include <unistd.h>

using readertest::PtyPeer;

namespace {

constexpr int kBaud = 115200;
// The peer cuts its input into pieces of this size, so it must equal the length of the three
// request frames.
constexpr int kRequestBytes = 10;
// The reader's answer wait: long enough for the peer's thread to answer on a loaded machine. Every read ends
// with one such wait of quiet, so it is the time a read of a reply costs.
constexpr int kAnswerWaitMs = 1000;
constexpr int kReadDelayMs = 10;
// How long the peer may take to take in what the reader sent.
constexpr int kDeadlineMs = 10000;

// The card's text block as the module sends it: UTF-16LE fields padded with spaces to their widths.
QByteArray cardText(const QString &sex, const QString &nation, const QString &name = QStringLiteral("张三"))
{
    // Truncating as well as padding keeps each field at its fixed place, whatever the length of
    // the value.
    const auto field = [](const QString &value, int width) {
        return value.leftJustified(width, QLatin1Char(' '), true);
    };
    // The widths add up to 15 + 1 + 2 + 8 + 35 + 18 + 15 + 8 + 8 + 18 = 128 characters, which
    // makes 256 bytes, the largest text the reader accepts.
    const QString text = field(name, 15) + field(sex, 1) + field(nation, 2) + field(QStringLiteral("19900101"), 8) +
                         field(QStringLiteral("北京市东城区某街1号"), 35) +
                         field(QStringLiteral("11010119900101123X"), 18) + field(QStringLiteral("北京市公安局"), 15) +
                         field(QStringLiteral("20200101"), 8) + field(QStringLiteral("长期"), 8) +
                         QString(18, QLatin1Char(' '));
    QByteArray bytes;
    for (QChar c : text) {
        // The low byte goes first, so the digit 1 becomes 31 00.
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

void appendBigEndian16(QByteArray &bytes, int value)
{
    // Lengths in the reply have their high byte first, the opposite of the text's byte order.
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

// The module's reply to the read request.
QByteArray readReply(const QByteArray &text, int photoBytes, int textLengthField = -1)
{
    QByteArray reply = QByteArray::fromHex("AAAAAA9669");
    // The length counts three status bytes, two length fields of two bytes, text, photo and check
    // byte. For 256 bytes of text and 1024 of photo it is 3 + 4 + 256 + 1024 + 1 = 1288, sent as
    // 05 08.
    appendBigEndian16(reply, 3 + 4 + text.size() + photoBytes + 1);
    reply.append(QByteArray::fromHex("000090"));
    // A caller can state a text length that differs from the text really sent; -1 means the true
    // size.
    appendBigEndian16(reply, textLengthField >= 0 ? textLengthField : text.size());
    appendBigEndian16(reply, photoBytes);
    reply.append(text);
    reply.append(QByteArray(photoBytes, char(0x5A)));
    reply.append(char(0x33)); // check byte, not looked at
    return reply;
}

// One answer serves for both find and select, since the tests tell those steps apart by the
// recorded requests.
const QByteArray kShortAnswer = QByteArray::fromHex("AAAAAA966900080000909F0000000097");

// The reader module: answers each complete request with the reply set for its command bytes (none when
// there is none) and records the requests it saw. Runs in a thread of its own while the worker blocks.
class ModulePeer
{
public:
    explicit ModulePeer(PtyPeer &pty) : m_pty(pty) {}
    // The thread must be joined here: destroying a joinable std::thread ends the program, and the
    // thread uses the mutex and the list, which are destroyed before m_thread.
    ~ModulePeer() { stop(); }

    // An empty reply stands for a module that stays silent. The thread reads this map without a
    // lock, so no reply may be added once it runs.
    void answer(const QByteArray &request, const QByteArray &reply) { m_replies[request] = reply; }
    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    void stop()
    {
        // Works before start() and when called twice, thanks to the joinable test. The flag is not
        // cleared again, so a stopped peer cannot be restarted.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    QList<QByteArray> requests()
    {
        // Returns a copy taken under the lock, so a test can compare it while the thread goes on
        // recording.
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    void run()
    {
        QByteArray pending;
        while (!m_stop) {
            pollfd entry{m_pty.master(), POLLIN, 0};
            // The 20 ms limit brings the loop back to m_stop even when nothing arrives, so stop()
            // is not held up by a silent line.
            if (::poll(&entry, 1, 20) <= 0)
                continue;
            char buf[256];
            const ssize_t n = ::read(m_pty.master(), buf, sizeof(buf));
            if (n <= 0)
                continue;
            pending.append(buf, int(n));
            // Bytes may come in pieces or run together. With 14 bytes pending, one request is
            // taken and 4 bytes wait for the rest of the next.
            while (pending.size() >= kRequestBytes) {
                const QByteArray request = pending.left(kRequestBytes);
                pending.remove(0, kRequestBytes);
                {
                    // The request is recorded before its reply goes out, so whoever has the reply
                    // also finds the request. The block releases the lock before the send, which
                    // may take time.
                    QMutexLocker lock(&m_mutex);
                    m_requests.append(request);
                }
                const auto reply = m_replies.find(request);
                if (reply != m_replies.end() && !reply->second.isEmpty())
                    m_pty.send(reply->second);
            }
        }
    }

    PtyPeer &m_pty;
    std::map<QByteArray, QByteArray> m_replies; // set before start()
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    QMutex m_mutex;
    QList<QByteArray> m_requests;
};

} // namespace

// Each test gets a fresh pseudo-terminal, reader and module from init, so no card data or pending
// bytes carry over.
class TestIdCard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestFramesCarryTheirCheckByte();
    void cardIsReadIntoItsFields();
    void readerWithoutAnswerReportsNoAnswer();
    void unansweredSelectReportsNoAnswer();
    void closedPortReportsNoAnswer();
    void statusOnlyReplyIsUnusable();
    void replyBeyondLimitsIsUnusable_data();
    void replyBeyondLimitsIsUnusable();
    void missingReadReplyGivesNoSignal();
    void sexCodes_data();
    void sexCodes();
    void nationCodes_data();
    void nationCodes();
    void replyIsFoundAfterLeadingBytes();

private:
    // Runs one card read against the module, which goes on running until cleanup so that it can still take in the
    // last request; returns the readIDInfo values.
    QList<int> readCard(const QByteArray &find, const QByteArray &select, const QByteArray &read);

    // Later members refer to earlier ones. Destruction in reverse order gives the same sequence as
    // cleanup: module, reader, terminal.
    std::unique_ptr<PtyPeer> m_pty;
    std::unique_ptr<IDCardThread> m_reader;
    std::unique_ptr<ModulePeer> m_module;
};

void TestIdCard::init()
{
    m_pty = std::make_unique<PtyPeer>();
    QVERIFY(m_pty->isValid());
    // The terminal's path is known only once it is open, and the override must stand before the
    // reader is set up for its port.
    platform::setSerialPortOverride(IDCardThread::kPort, m_pty->slavePath());
    m_reader = std::make_unique<IDCardThread>();
    m_reader->setWaits(kAnswerWaitMs, kReadDelayMs);
    m_reader->BaudrateSet(kBaud);
    m_module = std::make_unique<ModulePeer>(*m_pty);
}

void TestIdCard::cleanup()
{
    // The module goes first because its thread still polls the terminal, which must outlive it.
    m_module.reset();
    m_reader.reset();
    m_pty.reset();
    platform::clearSerialPortOverrides();
}

QList<int> TestIdCard::readCard(const QByteArray &find, const QByteArray &select, const QByteArray &read)
{
    m_module->answer(IDCardThread::findCardFrame(), find);
    m_module->answer(IDCardThread::selectCardFrame(), select);
    m_module->answer(IDCardThread::readCardFrame(), read);
    m_module->start();
    // The spy must exist before the message is sent, as it records only later signals. It is read
    // right after the emit, so the whole card read has to run within that call.
    QSignalSpy spy(m_reader.get(), &IDCardThread::readIDInfo);
    emit m_reader->PostMessage(0);
    QList<int> results;
    for (const QList<QVariant> &args : spy)
        results.append(args.at(0).toInt());
    return results;
}

void TestIdCard::requestFramesCarryTheirCheckByte()
{
    // The last byte is the exclusive or of the four before it: 00, 03, 20 and 01 give 22. The same
    // sum gives 21 and 32 for the other two frames.
    QCOMPARE(IDCardThread::findCardFrame(), QByteArray::fromHex("AAAAAA96690003200122"));
    QCOMPARE(IDCardThread::selectCardFrame(), QByteArray::fromHex("AAAAAA96690003200221"));
    QCOMPARE(IDCardThread::readCardFrame(), QByteArray::fromHex("AAAAAA96690003300132"));
}

void TestIdCard::cardIsReadIntoItsFields()
{
    const QList<int> results = readCard(kShortAnswer, kShortAnswer, readReply(cardText("1", "01"), 1024));
    QCOMPARE(results, QList<int>{IDCardThread::kCardRead});
    // The exact list also rules out repeated requests and a changed order.
    QTRY_COMPARE_WITH_TIMEOUT(m_module->requests(),
                              (QList<QByteArray>{IDCardThread::findCardFrame(), IDCardThread::selectCardFrame(),
                                                 IDCardThread::readCardFrame()}),
                              kDeadlineMs);
    const IDCardInfo info = m_reader->info();
    QCOMPARE(info.name, QStringLiteral("张三"));
    QCOMPARE(info.sex, QStringLiteral("男"));
    QCOMPARE(info.sexCode, 1);
    // Nation codes count from 1 and the table from 0, so code 01 is entry 0.
    QCOMPARE(info.nation, QString::fromUtf8(g_Nations[0]));
    QCOMPARE(info.birth, QStringLiteral("19900101"));
    QCOMPARE(info.address, QStringLiteral("北京市东城区某街1号"));
    QCOMPARE(info.idNumber, QStringLiteral("11010119900101123X"));
    QCOMPARE(info.authority, QStringLiteral("北京市公安局"));
    QCOMPARE(info.validFrom, QStringLiteral("20200101"));
    // The name loses its padding, but this field keeps it: two characters and six spaces fill the
    // width of 8.
    QCOMPARE(info.validTo, QStringLiteral("长期      "));
}

void TestIdCard::readerWithoutAnswerReportsNoAnswer()
{
    // Select and read would be answered here, so a single recorded request shows that the reader
    // stopped after the silent find.
    const QList<int> results = readCard(QByteArray(), kShortAnswer, readReply(cardText("1", "01"), 0));
    QCOMPARE(results, QList<int>{IDCardThread::kNoAnswer});
    QTRY_COMPARE_WITH_TIMEOUT(m_module->requests(), QList<QByteArray>{IDCardThread::findCardFrame()}, kDeadlineMs);
    QVERIFY(m_reader->info().name.isEmpty());
}

void TestIdCard::unansweredSelectReportsNoAnswer()
{
    const QList<int> results = readCard(kShortAnswer, QByteArray(), readReply(cardText("1", "01"), 0));
    QCOMPARE(results, QList<int>{IDCardThread::kNoAnswer});
    // The reader may give up before the peer thread has taken in the last request, so the count is
    // waited for.
    QTRY_COMPARE_WITH_TIMEOUT(m_module->requests().size(), 2, kDeadlineMs);
}

void TestIdCard::closedPortReportsNoAnswer()
{
    // This replaces the override made by init for readers set up from here on; cleanup clears it
    // again.
    platform::setSerialPortOverride(IDCardThread::kPort, QStringLiteral("/nonexistent/ttymxc5"));
    IDCardThread closed;
    closed.setWaits(50, 0);
    closed.BaudrateSet(kBaud);
    QSignalSpy spy(&closed, &IDCardThread::readIDInfo);
    // The slot is called directly and must still report exactly one result when the port cannot be
    // opened.
    closed.onThreadMessage(0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(IDCardThread::kNoAnswer));
}

void TestIdCard::statusOnlyReplyIsUnusable()
{
    // The length 0004 covers three status bytes and the check byte, so the reply has no length
    // fields and no text.
    const QByteArray statusOnly = QByteArray::fromHex("AAAAAA9669000400004145");
    QCOMPARE(readCard(kShortAnswer, kShortAnswer, statusOnly), QList<int>{IDCardThread::kUnusableReply});
    QVERIFY(m_reader->info().idNumber.isEmpty());
}

void TestIdCard::replyBeyondLimitsIsUnusable_data()
{
    QTest::addColumn<QByteArray>("reply");
    // The first two rows pass the limits: a photo of 1025 bytes, and a text of 256 + 2 = 258
    // bytes.
    QTest::newRow("photo over 1024 bytes") << readReply(cardText("1", "01"), 1025);
    QTest::newRow("text over 256 bytes") << readReply(cardText("1", "01") + QByteArray(2, ' '), 0);
    // The header takes 5 + 2 + 3 + 4 = 14 bytes, so a cut at 100 leaves 86 of the 256 bytes
    // announced.
    QTest::newRow("reply ends inside its text") << readReply(cardText("1", "01"), 0, 256).left(100);
    QTest::newRow("reply ends inside its header") << QByteArray::fromHex("AAAAAA966900FF000090");
}

void TestIdCard::replyBeyondLimitsIsUnusable()
{
    QFETCH(QByteArray, reply);
    QCOMPARE(readCard(kShortAnswer, kShortAnswer, reply), QList<int>{IDCardThread::kUnusableReply});
    QVERIFY(m_reader->info().idNumber.isEmpty());
}

void TestIdCard::missingReadReplyGivesNoSignal()
{
    // Silence at this last step emits nothing at all, unlike silence after find or select, which
    // reports kNoAnswer. A caller cannot count on a signal for each read.
    QCOMPARE(readCard(kShortAnswer, kShortAnswer, QByteArray()), QList<int>{});
    QTRY_COMPARE_WITH_TIMEOUT(m_module->requests().size(), 3, kDeadlineMs);
}

void TestIdCard::sexCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("sexCode");
    QTest::newRow("0") << "0" << QStringLiteral("未知") << 0;
    QTest::newRow("1") << "1" << QStringLiteral("男") << 1;
    QTest::newRow("2") << "2" << QStringLiteral("女") << 2;
    // Code 9 has a text of its own but shares the number 0 with the unknown sex, while an unlisted
    // code keeps its number and gets an empty text.
    QTest::newRow("9 kept as 0") << "9" << QStringLiteral("未说明") << 0;
    QTest::newRow("other code") << "5" << QString() << 5;
}

void TestIdCard::sexCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, sex);
    QFETCH(int, sexCode);
    const QByteArray reply = readReply(cardText(code, "01"), 0);
    IDCardInfo info;
    QCOMPARE(IDCardThread::parseReadReply(reply.constData(), reply.size(), &info), int(IDCardThread::kCardRead));
    QCOMPARE(info.sex, sex);
    QCOMPARE(info.sexCode, sexCode);
}

void TestIdCard::nationCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("entry");
    QTest::newRow("01 first") << "01" << 0;
    QTest::newRow("02 second") << "02" << 1;
    QTest::newRow("56 last") << "56" << kNationCount - 1;
    // Codes outside 01 to 56 fall back to the first entry, so they never index past the table.
    QTest::newRow("00 first") << "00" << 0;
    QTest::newRow("57 first") << "57" << 0;
}

void TestIdCard::nationCodes()
{
    QFETCH(QString, code);
    QFETCH(int, entry);
    const QByteArray reply = readReply(cardText("2", code), 0);
    IDCardInfo info;
    QCOMPARE(IDCardThread::parseReadReply(reply.constData(), reply.size(), &info), int(IDCardThread::kCardRead));
    QCOMPARE(info.nation, QString::fromUtf8(g_Nations[entry]));
}

void TestIdCard::replyIsFoundAfterLeadingBytes()
{
    // The five bytes in front are no part of a reply header, so the reader has to search for its
    // start and take all offsets from there.
    const QByteArray reply = QByteArray(5, char(0x01)) + readReply(cardText("2", "03", QStringLiteral("李四")), 10);
    QCOMPARE(readCard(kShortAnswer, kShortAnswer, reply), QList<int>{IDCardThread::kCardRead});
    QCOMPARE(m_reader->info().name, QStringLiteral("李四"));
    QCOMPARE(m_reader->info().nation, QString::fromUtf8(g_Nations[2]));
}

READER_CORE_TEST_MAIN(TestIdCard)
#include "tst_idcard.moc"
