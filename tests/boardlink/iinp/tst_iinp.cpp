/*
 * Checks the IINP frame builders, the byte-by-byte parser and the byte-to-word packing against
 * fixed byte strings and against each other. Most parser tests build a frame with shortFrame() or
 * extFrame(), push it through feedAll() into a CheckedParser, then read the record, the captured
 * words or the two fenced buffers. feedAll() hands back the first broken invariant as text, so
 * tests compare it with an empty QString before they trust the rest. Table tests take their rows
 * from the slot of the same name ending in _data. No parser is shared between tests, so they can
 * run alone or in any order.
 */
#include "iinpharness.h"
#include "testroot.h"

#include "boardlink/iinp.h"

#include <QtTest>

#include <random>

using iinptest::CheckedParser;
using iinptest::FrameKind;
using iinptest::GuardedWords;
using iinptest::kUntouchedWord;

// QTest keeps table cells in QVariant, which needs this registration before a column or QFETCH can
// use the enum. The macro has to stay at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(FrameKind)

static_assert(sizeof(int) == sizeof(int32_t), "data tables hold words as int");

namespace {

using Words = QVector<int32_t>;

// Short layout: 0xFF, 0xC0 plus the word count, 0x40 plus the command, 0x40 plus the id, four
// 6-bit data bytes per word with the top bits first, then 0x80 plus the low 6 bits of the sum of
// all bytes after the start byte. The buffer has room for 62 words, so callers must not pass more.
QByteArray shortFrame(int cmd, int id, const Words &words)
{
    QByteArray buf(IINP::kShortMaxBytes, '\0');
    // The builder returns the frame's length, which trims the buffer to the bytes that go on the
    // line.
    buf.resize(IINP::IINP_Packet(buf.data(), cmd, id, words.constData(), words.size()));
    return buf;
}

// The extended layout splits count, command and id into two 5-bit halves each, high half first,
// marked 0xC0, 0x40 and 0x60. Command 51 is 1 * 32 + 19 and becomes 41 53. The buffer has room for
// 1023 words.
QByteArray extFrame(int cmd, int id, const Words &words)
{
    QByteArray buf(IINP::kExtMaxBytes, '\0');
    buf.resize(IINP::IINP_Packet_Ex(buf.data(), cmd, id, words.constData(), words.size()));
    return buf;
}

QByteArray frame(FrameKind kind, int cmd, int id, const Words &words)
{
    return kind == FrameKind::Short ? shortFrame(cmd, id, words) : extFrame(cmd, id, words);
}

// Feeds every byte; the text says which invariant broke (empty when none did).
QString feedAll(CheckedParser &parser, const QByteArray &bytes, QVector<int> *states = nullptr)
{
    // QCOMPARE leaves its function with a bare return, so it cannot be used in a helper that
    // returns a value. The error travels back as text and the calling slot compares it.
    for (char c : bytes) {
        const std::string error = parser.feed(static_cast<uint8_t>(c));
        if (!error.empty())
            return QString::fromStdString(error);
        // Recorded after the byte was taken, so a run without errors yields exactly one state per
        // byte.
        if (states)
            states->append(parser.record().nState);
    }
    return QString();
}

// The step of 4099 changes both low and high bits of the word. Even 1023 words stay below 24 bits
// for the small start values used here, so all words of a ramp differ and a misplaced one is
// noticed.
Words rampWords(int count, int32_t first)
{
    Words words;
    for (int i = 0; i < count; ++i)
        words.append((first + i * 4099) & 0xFFFFFF);
    return words;
}

// The words captured when the last frame completed. The list is shorter than the announced length
// when the target buffer could not take the whole frame.
Words storedWords(const CheckedParser &parser)
{
    const auto &words = parser.lastFrame().words;
    return Words(words.begin(), words.end());
}

// A receiving channel as the board link sets it up: 62-word receive buffer, a 2048-word multi-frame buffer.
CheckedParser boardChannel()
{
    // Returned as a temporary so that the object is built in place. The parser inside points into
    // the wrapper's own buffers, and a copy would still point into the source's. Commands 1, 2 and
    // 13 go to the multi-frame buffer.
    return CheckedParser(FrameKind::Short, IINP::kShortMaxWords, IINP::MAX_RECV_MULBUFFER, {1, 2, 13});
}

// The extended counterpart: up to 1023 words per frame, with commands 11 and 14 gathered in the
// multi-frame buffer.
CheckedParser hostChannel()
{
    return CheckedParser(FrameKind::Extended, IINP::kExtMaxWords, IINP::MAX_RECV_MULBUFFER, {11, 14});
}

} // namespace

// QTest runs each private slot as a test and calls the matching _data slot first to fill its
// table. Because the class is declared in a .cpp file, the moc output must be included at the end.
class IinpTest : public QObject
{
    Q_OBJECT

private slots:
    void buildsShortFrames_data();
    void buildsShortFrames();
    void buildsExtendedFrames_data();
    void buildsExtendedFrames();
    void largestExtendedFieldsUseAllFiveBitPairs();
    void shortFrameOf62WordsIsTheLargest();
    void refusesCountsAFrameCannotCarry_data();
    void refusesCountsAFrameCannotCarry();

    void newParserStartsFromResetRecord();
    void parsesFrames_data();
    void parsesFrames();
    void stepsThroughStatesOfAFrame_data();
    void stepsThroughStatesOfAFrame();
    void dropsPartialFrameOnByteOutOfPlace_data();
    void dropsPartialFrameOnByteOutOfPlace();
    void byteAfterCompletedFrameIsLost();
    void anyChangedDataBitFailsTheChecksum_data();
    void anyChangedDataBitFailsTheChecksum();
    void resetActsOnTheParserThatRanLast();

    void gathersMultiFrameCommandInAnyOrder_data();
    void gathersMultiFrameCommandInAnyOrder();
    void gathersCalibrationRecordFromTwoExtendedFrames();
    void storesNoWordBeyondOwnerCapacity_data();
    void storesNoWordBeyondOwnerCapacity();
    void keepsAtMostTenMultiFrameCommands();

    void packsBytesThreeToAWord_data();
    void packsBytesThreeToAWord();
    void packs4096BytesInto1366Words();
    void unpackStopsAfterLenBytesAndIgnoresHighBits();
    void extendedPacketSize_data();
    void extendedPacketSize();
};

void IinpTest::buildsShortFrames_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<Words>("words");
    QTest::addColumn<QByteArray>("expected");

    // 65 is 1 * 64 + 1, hence data 00 00 01 01. C1 + 4A + 43 + 01 + 01 is 0x150, whose low 6 bits
    // are 0x10, so the checksum byte is 0x90. The start byte is not part of the sum.
    QTest::newRow("one word") << 10 << 3 << Words{65} << QByteArray::fromHex("FFC14A430000010190");
    QTest::newRow("two words") << 26 << 2 << Words{1, 300} << QByteArray::fromHex("FFC25A42000000010000042C8F");
    QTest::newRow("no data") << 0 << 0 << Words{} << QByteArray::fromHex("FFC0404080");
    // 74 is 64 + 10 and 67 is 64 + 3, so the bytes equal those of the first row: the short builder
    // cuts wide fields silently instead of refusing them.
    QTest::newRow("low 6 bits of command and id") << 74 << 67 << Words{65} << QByteArray::fromHex("FFC14A430000010190");
    QTest::newRow("low 24 bits of a word") << 1 << 0 << Words{0x7F123456} << QByteArray::fromHex("FFC141400423111690");
    QTest::newRow("all fields at their top")
        << 63 << 63 << Words{0xFFFFFF} << QByteArray::fromHex("FFC17F7F3F3F3F3FBB");
}

void IinpTest::buildsShortFrames()
{
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(Words, words);
    QFETCH(QByteArray, expected);

    QCOMPARE(shortFrame(cmd, id, words).toHex(' '), expected.toHex(' '));
    // For a count that fits, the checked builder must give the same bytes as the plain one.
    QByteArray checked(IINP::kShortMaxBytes, '\0');
    checked.resize(IINP::IINP_PacketChecked(checked.data(), cmd, id, words.constData(), words.size()));
    QCOMPARE(checked.toHex(' '), expected.toHex(' '));
    QCOMPARE(expected.size(), IINP::shortFrameSize(words.size()));
}

void IinpTest::buildsExtendedFrames_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<Words>("words");
    QTest::addColumn<QByteArray>("expected");

    // 70000 is 0x011170, which splits into 00 11 05 30. The bytes after the start byte add up to
    // 0x324, so the checksum byte is 0x80 + 0x24 = 0xA4: it keeps 6 bits even though the header
    // fields carry 5 per byte.
    QTest::newRow("one word") << 51 << 40 << Words{70000} << QByteArray::fromHex("FFC0C14153616800110530A4");
    QTest::newRow("no data, zero fields") << 0 << 0 << Words{} << QByteArray::fromHex("FFC0C04040606080");
    QTest::newRow("no data, command and id 1023") << 1023 << 1023 << Words{} << QByteArray::fromHex("FFC0C05F5F7F7FBC");
    QTest::newRow("two words") << 11 << 1 << Words{0xFFFFFF, 0}
                               << QByteArray::fromHex("FFC0C2404B60613F3F3F3F000000008A");
}

void IinpTest::buildsExtendedFrames()
{
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(Words, words);
    QFETCH(QByteArray, expected);

    QCOMPARE(extFrame(cmd, id, words).toHex(' '), expected.toHex(' '));
    QCOMPARE(expected.size(), IINP::extFrameSize(words.size()));
}

void IinpTest::largestExtendedFieldsUseAllFiveBitPairs()
{
    // 1023 is 31 * 32 + 31, so both halves of count, command and id are 0x1F. The literal header
    // bytes below matter because a round trip alone would also pass if builder and parser agreed
    // on a wrong layout.
    const Words words = rampWords(IINP::kExtMaxWords, 7);
    const QByteArray bytes = extFrame(1023, 1023, words);
    QCOMPARE(bytes.size(), IINP::kExtMaxBytes);
    QCOMPARE(bytes.mid(1, 6).toHex(' '), QByteArray("df df 5f 5f 7f 7f"));

    // With a capacity of 0 the wrapper sets no multi-frame buffer, and the empty command list
    // sends every frame to the receive buffer.
    CheckedParser parser(FrameKind::Extended, IINP::kExtMaxWords, 0, {});
    QCOMPARE(feedAll(parser, bytes), QString());
    QVERIFY(parser.lastByteCompletedFrame());
    QCOMPARE(int(parser.record().bValid), 1);
    QCOMPARE(parser.record().nCmd, 1023);
    QCOMPARE(parser.record().nID, 1023);
    QCOMPARE(storedWords(parser), words);
}

void IinpTest::shortFrameOf62WordsIsTheLargest()
{
    const Words words = rampWords(62, 1);
    const QByteArray bytes = shortFrame(5, 9, words);
    QCOMPARE(bytes.size(), IINP::kShortMaxBytes);
    // 0xC0 + 62 is 0xFE, the last count byte that differs from the start byte 0xFF.
    QCOMPARE(quint8(bytes.at(1)), quint8(0xC0 + 62));

    CheckedParser parser = boardChannel();
    QCOMPARE(feedAll(parser, bytes), QString());
    QVERIFY(parser.lastByteCompletedFrame());
    QCOMPARE(int(parser.record().bValid), 1);
    QCOMPARE(storedWords(parser), words);
}

void IinpTest::refusesCountsAFrameCannotCarry_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("63 would put 0xFF in the count byte") << 63;
    QTest::newRow("negative") << -1;
}

void IinpTest::refusesCountsAFrameCannotCarry()
{
    QFETCH(int, count);
    // 64 words and 300 bytes are more than a 63-word frame would need (5 + 4 * 63 = 257), so a
    // builder that failed to refuse would show up as a changed buffer, not as a stray memory
    // access.
    const Words words = rampWords(64, 3);
    QByteArray buf(300, '\x55');
    QCOMPARE(IINP::IINP_PacketChecked(buf.data(), 1, 0, words.constData(), count), 0);
    // A refusal must return 0 and also leave the caller's buffer as it was.
    QCOMPARE(buf, QByteArray(300, '\x55'));
}

void IinpTest::newParserStartsFromResetRecord()
{
    IINP parser;
    for (const IINPState_Ex *s : {&parser.state(), &parser.stateEx()}) {
        QCOMPARE(int(s->bValid), 0);
        QCOMPARE(int(s->nState), 0);
        QCOMPARE(s->nDataLen, 0);
        // 255 in command and id means nothing has been received yet. It lies outside the short
        // range of 0 to 63 but inside the extended range, so for extended frames the state, not
        // the command, tells whether a frame is there.
        QCOMPARE(s->nCmd, 255);
        QCOMPARE(s->nID, 255);
        QCOMPARE(s->nIndex, 0);
        QCOMPARE(s->nCurWord, 0);
        QCOMPARE(s->nSum, 0);
    }
    QCOMPARE(parser.mulCmdNum(), 0);
    QVERIFY(!parser.isMulCmd(0));
}

void IinpTest::parsesFrames_data()
{
    QTest::addColumn<FrameKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("valid");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<Words>("words");

    const auto S = FrameKind::Short;
    const auto E = FrameKind::Extended;
    QTest::newRow("short, one word") << S << QByteArray::fromHex("FFC14A430000010190") << 1 << 10 << 3 << Words{65};
    QTest::newRow("short, two words") << S << QByteArray::fromHex("FFC25A42000000010000042C8F") << 1 << 26 << 2
                                      << Words{1, 300};
    QTest::newRow("short, no data") << S << QByteArray::fromHex("FFC0404080") << 1 << 0 << 0 << Words{};
    // A frame with a wrong checksum still completes, with validity 0. Its words are stored as they
    // arrive, before the checksum is seen, so the row expects 65 in the buffer; a reader has to
    // look at the validity flag first.
    QTest::newRow("short, bad checksum") << S << QByteArray::fromHex("FFC14A430000010191") << 0 << 10 << 3 << Words{65};
    // 0xFF cannot occur inside a frame, since data bytes stop at 0x3F and the other bytes stay
    // below 0xFF. The parser can therefore treat it as a new start in any state.
    QTest::newRow("short, 0xFF restarts a partial header") << S
                                                           << QByteArray::fromHex("FFC14A"
                                                                                  "FFC14A430000010190")
                                                           << 1 << 10 << 3 << Words{65};
    QTest::newRow("short, 0xFF restarts partial data") << S
                                                       << QByteArray::fromHex("FFC25A420000"
                                                                              "FFC14A430000010190")
                                                       << 1 << 10 << 3 << Words{65};
    // C1 in the noise looks like a length byte and opens a frame without a start byte; 12 is no
    // command byte and drops it again.
    QTest::newRow("short, noise before the start byte") << S
                                                        << QByteArray::fromHex("3F80C1124A"
                                                                               "FFC14A430000010190")
                                                        << 1 << 10 << 3 << Words{65};
    QTest::newRow("extended, one word") << E << QByteArray::fromHex("FFC0C14153616800110530A4") << 1 << 51 << 40
                                        << Words{70000};
    QTest::newRow("extended, no data") << E << QByteArray::fromHex("FFC0C05F5F7F7FBC") << 1 << 1023 << 1023 << Words{};
    QTest::newRow("extended, bad checksum")
        << E << QByteArray::fromHex("FFC0C14153616800110530A5") << 0 << 51 << 40 << Words{70000};
    QTest::newRow("extended, 0xFF restarts partial data") << E
                                                          << QByteArray::fromHex("FFC0C1415361680011"
                                                                                 "FFC0C14153616800110530A4")
                                                          << 1 << 51 << 40 << Words{70000};
    QTest::newRow("extended, short frame is out of place") << E
                                                           << QByteArray::fromHex("FFC14A430000010190"
                                                                                  "FFC0C2404B60613F3F3F3F000000008A")
                                                           << 1 << 11 << 1 << Words{0xFFFFFF, 0};
}

void IinpTest::parsesFrames()
{
    QFETCH(FrameKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, valid);
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(Words, words);

    CheckedParser parser(kind, IINP::kExtMaxWords, 0, {});
    QCOMPARE(feedAll(parser, bytes), QString());
    QVERIFY(parser.lastByteCompletedFrame());
    QCOMPARE(int(parser.record().nState), int(IINP::kFrameComplete));
    QCOMPARE(int(parser.record().bValid), valid);
    QCOMPARE(parser.record().nCmd, cmd);
    QCOMPARE(parser.record().nID, id);
    QCOMPARE(parser.record().nDataLen, words.size());
    QCOMPARE(storedWords(parser), words);
    // Each row completes one frame, so the number of good frames equals the expected validity
    // flag.
    QCOMPARE(parser.goodFrames(), valid);
}

void IinpTest::stepsThroughStatesOfAFrame_data()
{
    QTest::addColumn<FrameKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVector<int>>("states");

    // The start byte leaves state 0. The id byte enters data state 3, the first three data bytes
    // stay there, and the fourth moves on to checksum state 4. 255 marks the completed frame.
    QTest::newRow("short, one word") << FrameKind::Short << QByteArray::fromHex("FFC14A430000010190")
                                     << QVector<int>{0, 1, 2, 3, 3, 3, 3, 4, 255};
    // With a count of 0 the data state must be skipped, otherwise the parser would take the
    // checksum byte for data.
    QTest::newRow("short, no data goes from id to checksum")
        << FrameKind::Short << QByteArray::fromHex("FFC0404080") << QVector<int>{0, 1, 2, 4, 255};
    QTest::newRow("extended, one word") << FrameKind::Extended << QByteArray::fromHex("FFC0C14153616800110530A4")
                                        << QVector<int>{0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 7, 255};
    QTest::newRow("extended, no data goes from id to checksum")
        << FrameKind::Extended << QByteArray::fromHex("FFC0C04040606080") << QVector<int>{0, 1, 2, 3, 4, 5, 7, 255};
}

void IinpTest::stepsThroughStatesOfAFrame()
{
    QFETCH(FrameKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QVector<int>, states);

    CheckedParser parser(kind, IINP::kExtMaxWords, 0, {});
    QVector<int> seen;
    QCOMPARE(feedAll(parser, bytes, &seen), QString());
    QCOMPARE(seen, states);
}

// Each row stops at the offending byte, so the last state shows what that byte alone did. None of
// these bytes is 0xFF, which would restart the frame instead of dropping it.
void IinpTest::dropsPartialFrameOnByteOutOfPlace_data()
{
    QTest::addColumn<FrameKind>("kind");
    QTest::addColumn<QByteArray>("bytes");

    const auto S = FrameKind::Short;
    const auto E = FrameKind::Extended;
    QTest::newRow("short, length byte without top bits 11") << S << QByteArray::fromHex("FF81");
    QTest::newRow("short, command byte with length marker") << S << QByteArray::fromHex("FFC1CA");
    QTest::newRow("short, id byte with checksum marker") << S << QByteArray::fromHex("FFC14A83");
    QTest::newRow("short, data byte above 0x3F") << S << QByteArray::fromHex("FFC14A430040");
    QTest::newRow("short, checksum byte without top bits 10") << S << QByteArray::fromHex("FFC04040C0");
    QTest::newRow("short, checksum where data belongs") << S << QByteArray::fromHex("FFC14A43000090");
    // A short parser would read 0xE0 as a count of 32. Extended length bytes carry only 5 bits and
    // must start with bits 110.
    QTest::newRow("extended, length byte 0xE0") << E << QByteArray::fromHex("FFE0");
    QTest::newRow("extended, command byte with id marker") << E << QByteArray::fromHex("FFC0C161");
    QTest::newRow("extended, id byte with command marker") << E << QByteArray::fromHex("FFC0C1415341");
    QTest::newRow("extended, data byte above 0x3F") << E << QByteArray::fromHex("FFC0C141536168004B");
    QTest::newRow("extended, checksum byte 0xC4") << E << QByteArray::fromHex("FFC0C14153616800110530C4");
}

void IinpTest::dropsPartialFrameOnByteOutOfPlace()
{
    QFETCH(FrameKind, kind);
    QFETCH(QByteArray, bytes);

    CheckedParser parser(kind, IINP::kExtMaxWords, 0, {});
    QVector<int> states;
    QCOMPARE(feedAll(parser, bytes, &states), QString());
    QVERIFY(!states.contains(255));
    QCOMPARE(states.last(), 0);
    // Dropping a frame must clear the whole record, not just the state, or the next frame would
    // inherit an old sum or data index.
    QVERIFY(iinptest::sameState(parser.record(), IINPState_Ex()));

    // The next start byte finds the next frame.
    const QByteArray next = frame(kind, 12, 5, Words{42, 43});
    QCOMPARE(feedAll(parser, next), QString());
    QVERIFY(parser.lastByteCompletedFrame());
    QCOMPARE(int(parser.record().bValid), 1);
    QCOMPARE(storedWords(parser), (Words{42, 43}));
}

// The byte that follows a completed frame only takes the parser back to state 0. Frames sent back
// to back still work, because that byte is then the next start byte and the parser accepts a
// length byte straight after a reset.
void IinpTest::byteAfterCompletedFrameIsLost()
{
    CheckedParser parser = boardChannel();
    const QByteArray first = shortFrame(10, 3, Words{65});
    const QByteArray second = shortFrame(11, 4, Words{66});

    // Without its start byte, the second frame loses its length byte C1 instead. None of its
    // remaining bytes can pass as a length byte, so the parser stays in state 0 and the frame is
    // gone.
    QCOMPARE(feedAll(parser, first + second.mid(1)), QString());
    QCOMPARE(parser.goodFrames(), 1);
    QCOMPARE(parser.record().nState, quint8(0));

    QCOMPARE(feedAll(parser, second), QString());
    QCOMPARE(parser.goodFrames(), 2);
    QCOMPARE(parser.record().nCmd, 11);
}

void IinpTest::anyChangedDataBitFailsTheChecksum_data()
{
    QTest::addColumn<FrameKind>("kind");
    QTest::newRow("short") << FrameKind::Short;
    QTest::newRow("extended") << FrameKind::Extended;
}

// Flipping one of the six data bits changes the byte sum by 1 to 32, never by a multiple of 64, so
// the 6-bit checksum must differ. The byte also stays at or below 0x3F, so the frame completes
// with validity 0 instead of being dropped.
void IinpTest::anyChangedDataBitFailsTheChecksum()
{
    QFETCH(FrameKind, kind);
    const QByteArray good = frame(kind, 26, 2, Words{1, 300, 0xABCDEF});
    // Data starts after 4 header bytes in a short frame and after 7 in an extended one. The loop
    // stops before the checksum byte.
    const int firstData = kind == FrameKind::Short ? 4 : 7;

    for (int at = firstData; at < good.size() - 1; ++at) {
        for (int bit = 0; bit < 6; ++bit) {
            QByteArray bad = good;
            bad[at] = char(bad.at(at) ^ (1 << bit));
            CheckedParser parser(kind, IINP::kExtMaxWords, 0, {});
            QCOMPARE(feedAll(parser, bad), QString());
            QVERIFY2(parser.lastByteCompletedFrame(), qPrintable(QString("byte %1 bit %2").arg(at).arg(bit)));
            QCOMPARE(int(parser.record().bValid), 0);
            QCOMPARE(parser.record().nCmd, 26);
            QCOMPARE(parser.goodFrames(), 0);
        }
    }
}

// One IINP object keeps separate records for short and extended frames, and ResetState() clears
// just the one whose Advance function was called last.
void IinpTest::resetActsOnTheParserThatRanLast()
{
    GuardedWords words(IINP::kExtMaxWords);
    IINP parser;
    parser.setRcvIntDataBuffer(words.data(), words.capacity());

    // Leaves the short record in data state 3 with one of four data bytes taken, so a reset that
    // reached it would be visible.
    for (char c : QByteArray::fromHex("FFC14A4300"))
        parser.Advance(static_cast<uint8_t>(c));
    for (char c : QByteArray::fromHex("FFC0C1415361"))
        parser.Advance_Ex(static_cast<uint8_t>(c));
    QCOMPARE(int(parser.stateEx().nState), 5);

    parser.ResetState();
    QVERIFY(iinptest::sameState(parser.stateEx(), IINPState_Ex()));
    QCOMPARE(int(parser.state().nState), 3);
    QCOMPARE(parser.state().nCmd, 10);
    QCOMPARE(parser.state().nIndex, 1);

    // One more short byte makes the short parser the latest again, so the second reset now clears
    // its record.
    parser.Advance(0x00);
    parser.ResetState();
    QVERIFY(iinptest::sameState(parser.state(), IINPState_Ex()));
}

void IinpTest::gathersMultiFrameCommandInAnyOrder_data()
{
    QTest::addColumn<QVector<int>>("order");
    QTest::newRow("in order") << QVector<int>{0, 1, 2};
    QTest::newRow("last first") << QVector<int>{2, 0, 1};
    QTest::newRow("reversed") << QVector<int>{2, 1, 0};
}

// The id gives a frame's place: word i of frame id lands at 62 * id + i, whatever the order of
// arrival. Ids 0 to 2 fill words 0 to 185.
void IinpTest::gathersMultiFrameCommandInAnyOrder()
{
    QFETCH(QVector<int>, order);
    CheckedParser parser = boardChannel();

    for (int id : order) {
        QCOMPARE(feedAll(parser, shortFrame(1, id, rampWords(62, 1000 * (id + 1)))), QString());
        QVERIFY(parser.lastByteCompletedFrame());
        QCOMPARE(int(parser.record().bValid), 1);
        QCOMPARE(parser.record().nID, id);
    }
    for (int id = 0; id < 3; ++id) {
        const Words expected = rampWords(62, 1000 * (id + 1));
        for (int i = 0; i < 62; ++i)
            QCOMPARE(parser.mulWords().at(62 * id + i), expected.at(i));
    }
    // Word 186 is the first one past the three frames. The receive buffer must be untouched too,
    // as command 1 is on the multi-frame list.
    QCOMPARE(parser.mulWords().at(186), kUntouchedWord);
    QCOMPARE(parser.intWords().at(0), kUntouchedWord);

    // An ordinary command on the same channel lands in the receive buffer and leaves the gathered words.
    QCOMPARE(feedAll(parser, shortFrame(5, 1, Words{7, 8})), QString());
    // Command 5 is not on the list, so its id of 1 does not shift the words; they start at 0.
    QCOMPARE(parser.intWords().at(0), 7);
    QCOMPARE(parser.intWords().at(1), 8);
    QCOMPARE(parser.mulWords().at(62), 1000 * 2);
}

void IinpTest::gathersCalibrationRecordFromTwoExtendedFrames()
{
    QByteArray record(4096, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(4096);
    for (char &c : record)
        c = char(random() & 0xFF);
    Words words(IINP::packedWordCount(record.size()));
    QCOMPARE(IINP::GetIINPLongFromStructData(words.data(), record.constData(), record.size()), 1366);

    CheckedParser parser = hostChannel();
    // 1366 words make one full frame of 1023 and a rest of 343. The rest is sent first, under id
    // 1, and must land at word 1023 for the record to unpack correctly.
    const Words second = words.mid(1023);
    const Words first = words.mid(0, 1023);
    QCOMPARE(feedAll(parser, extFrame(11, 1, second) + extFrame(11, 0, first)), QString());
    QCOMPARE(parser.goodFrames(), 2);

    QByteArray back(4096, '\0');
    IINP::GetStructDataFromIINPLong(back.data(), parser.mulWords().data(), back.size());
    QCOMPARE(back, record);
    QCOMPARE(parser.mulWords().at(1366), kUntouchedWord);
}

void IinpTest::storesNoWordBeyondOwnerCapacity_data()
{
    QTest::addColumn<FrameKind>("kind");
    QTest::addColumn<int>("intCapacity");
    QTest::addColumn<int>("mulCapacity");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stored"); // words of the frame that must land, the rest must not
    QTest::addColumn<int>("firstAt");

    const auto S = FrameKind::Short;
    const auto E = FrameKind::Extended;
    QTest::newRow("short frame into a 10-word buffer") << S << 10 << 2048 << 5 << 0 << 62 << 10 << 0;
    // 33 * 62 is 2046, so two words fit below 2048 and the other 60 must be dropped. For id 40 the
    // start is 2480, and nothing is stored.
    QTest::newRow("short multi-frame id 33 passes 2048") << S << 62 << 2048 << 2 << 33 << 62 << 2 << 2046;
    QTest::newRow("short multi-frame id 40 starts beyond 2048") << S << 62 << 2048 << 13 << 40 << 62 << 0 << 0;
    // Frame 1 starts at word 62, which leaves 100 - 62 = 38 words of room. Here the owner's
    // capacity is the limit, not the fixed 2048.
    QTest::newRow("short multi-frame into a 100-word buffer") << S << 62 << 100 << 1 << 1 << 62 << 38 << 62;
    QTest::newRow("short multi-frame without a buffer") << S << 62 << 0 << 1 << 0 << 62 << 0 << 0;
    QTest::newRow("extended frame into a board-size buffer") << E << 62 << 0 << 7 << 0 << 1023 << 62 << 0;
    QTest::newRow("extended multi-frame id 2 passes 2048") << E << 1023 << 2048 << 14 << 2 << 50 << 2 << 2046;
    // The offset would be 1023 * 1023 = 1046529, far beyond the buffer. In rows that store
    // nothing, firstAt has no effect.
    QTest::newRow("extended multi-frame id 1023") << E << 1023 << 2048 << 11 << 1023 << 3 << 0 << 0;
    QTest::newRow("extended frame into a zero-capacity buffer") << E << 0 << 0 << 7 << 0 << 10 << 0 << 0;
}

void IinpTest::storesNoWordBeyondOwnerCapacity()
{
    QFETCH(FrameKind, kind);
    QFETCH(int, intCapacity);
    QFETCH(int, mulCapacity);
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(int, count);
    QFETCH(int, stored);
    QFETCH(int, firstAt);

    CheckedParser parser(kind, intCapacity, mulCapacity, {1, 2, 13, 11, 14});
    const Words words = rampWords(count, 17);
    QCOMPARE(feedAll(parser, frame(kind, cmd, id, words)), QString());
    QVERIFY(parser.lastByteCompletedFrame());
    // Validity covers the bytes on the line, not the storage: a cut frame is still good and still
    // announces its full length. A reader has to compare that length with its own capacity.
    QCOMPARE(int(parser.record().bValid), 1);
    QCOMPARE(parser.record().nDataLen, count);

    QCOMPARE(storedWords(parser), words.mid(0, stored));
    const bool mul = parser.parser().isMulCmd(cmd);
    const GuardedWords &target = mul ? parser.mulWords() : parser.intWords();
    const GuardedWords &other = mul ? parser.intWords() : parser.mulWords();
    for (int i = 0; i < target.capacity(); ++i) {
        // Checks every word of the target, so words put in the wrong place fail as well as missing
        // ones.
        const bool landed = i >= firstAt && i < firstAt + stored;
        QCOMPARE(target.at(i), landed ? words.at(i - firstAt) : kUntouchedWord);
    }
    for (int i = 0; i < other.capacity(); ++i)
        QCOMPARE(other.at(i), kUntouchedWord);
}

// Ten commands are kept in full. A second call replaces the list instead of adding to it, so
// command 1 is no longer a multi-frame command afterwards.
void IinpTest::keepsAtMostTenMultiFrameCommands()
{
    IINP parser;
    parser.setMulCmdList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QCOMPARE(parser.mulCmdNum(), 10);
    QVERIFY(parser.isMulCmd(10));
    QVERIFY(!parser.isMulCmd(0));

    parser.setMulCmdList({201});
    QCOMPARE(parser.mulCmdNum(), 1);
    QVERIFY(parser.isMulCmd(201));
    QVERIFY(!parser.isMulCmd(1));
}

void IinpTest::packsBytesThreeToAWord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Words>("words");

    // The first byte goes into the lowest 8 bits, so 01 02 03 becomes 0x030201. The last word is
    // filled up with zeros, which means the byte count is not recoverable from the words and must
    // be passed when unpacking.
    QTest::newRow("five bytes") << QByteArray::fromHex("0102030405") << Words{0x030201, 0x000504};
    QTest::newRow("one byte") << QByteArray::fromHex("AB") << Words{0xAB};
    QTest::newRow("three bytes fill one word") << QByteArray::fromHex("FFFFFF") << Words{0xFFFFFF};
    QTest::newRow("six bytes") << QByteArray::fromHex("102030405060") << Words{0x302010, 0x605040};
    QTest::newRow("nothing") << QByteArray() << Words{};
}

void IinpTest::packsBytesThreeToAWord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Words, words);

    // Two spare words, and two spare bytes below, show that neither direction writes past its
    // result.
    Words packed(words.size() + 2, kUntouchedWord);
    QCOMPARE(IINP::GetIINPLongFromStructData(packed.data(), bytes.constData(), bytes.size()), words.size());
    QCOMPARE(packed.mid(0, words.size()), words);
    QCOMPARE(packed.at(words.size()), kUntouchedWord);

    QByteArray back(bytes.size() + 2, '\x77');
    IINP::GetStructDataFromIINPLong(back.data(), words.constData(), bytes.size());
    QCOMPARE(back, bytes + QByteArray(2, '\x77'));
}

void IinpTest::packs4096BytesInto1366Words()
{
    QByteArray record(4096, '\0');
    for (int i = 0; i < record.size(); ++i)
        record[i] = char((i * 37 + 11) & 0xFF);
    // 4095 is 3 * 1365, so this byte sits alone in word 1365. Its top bit is set, so a packer that
    // sign-extended char would give something other than 0x9C.
    record[4095] = '\x9C';

    Words words(1367, kUntouchedWord);
    QCOMPARE(IINP::GetIINPLongFromStructData(words.data(), record.constData(), record.size()), 1366);
    QCOMPARE(words.at(1365), 0x9C);
    QCOMPARE(words.at(1366), kUntouchedWord);

    QByteArray back(4096, '\0');
    IINP::GetStructDataFromIINPLong(back.data(), words.constData(), back.size());
    QCOMPARE(back, record);
}

void IinpTest::unpackStopsAfterLenBytesAndIgnoresHighBits()
{
    // The top byte of each word is set to junk that must not reach the output. Five bytes take all
    // three from the first word and two from the second.
    const Words words{int32_t(0x7F030201), int32_t(0xAB000504)};
    QByteArray out(8, '\x55');
    IINP::GetStructDataFromIINPLong(out.data(), words.constData(), 5);
    QCOMPARE(out.toHex(' '), QByteArray("01 02 03 04 05 55 55 55"));
}

// The size is 4 bytes per packed word plus 8 per frame, with a new frame after every 1023 words
// and at least one frame even for no data.
void IinpTest::extendedPacketSize_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("size");

    QTest::newRow("nothing is one empty frame") << 0 << 8;
    QTest::newRow("one byte") << 1 << 12;
    QTest::newRow("three bytes") << 3 << 12;
    QTest::newRow("four bytes") << 4 << 16;
    QTest::newRow("one full frame") << 3069 << 4100;
    // 3070 bytes need 1024 words, one more than a frame holds: 4 * 1024 + 2 * 8 = 4112. For 4096
    // bytes it is 4 * 1366 + 16 = 5480.
    QTest::newRow("one word into a second frame") << 3070 << 4112;
    QTest::newRow("calibration record") << 4096 << 5480;
    QTest::newRow("two full frames") << 6138 << 8200;
}

void IinpTest::extendedPacketSize()
{
    QFETCH(int, bytes);
    QFETCH(int, size);
    QCOMPARE(IINP::GetPacketExSize(bytes), size);
}

READER_CORE_TEST_MAIN(IinpTest)
#include "tst_iinp.moc"
