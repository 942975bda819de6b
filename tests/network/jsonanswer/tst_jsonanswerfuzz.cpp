#include "answerharness.h"
#include "fuzzbudget.h"

#include "network/jsonanswer.h"

#include <QtTest>

#include <random>

// Bounded random answers into every reader of outside JSON: a fixed seed (READER_FUZZ_SEED overrides it to
// replay a run) and a time budget, so the run is repeatable and short under the sanitizers. Generated answers
// carry the members the readers look for, with values of every type, and sometimes a key named twice in one
// object (as written, or with one character escaped, half a surrogate pair standing for U+FFFD), or text JSON
// does not allow that Qt's reader takes (an escape JSON does not define, a control character in a key);
// the generator knows which, so the scan's verdict is checked against it. Mutated answers then reach the scan
// and the readers with broken syntax. Every answer the scan lets through and Qt's reader takes must give
// objects with the keys and the shape the scan counted, and every reading must stay within the heap bounds of
// what the scan counted (answerharness.h). Random limits around a generated answer decide the scan's verdict.
namespace {

constexpr int kMaxRounds = 20000;

const char *const kMembers[] = {
    "access_token",
    "expires_in",
    "currentUser",
    "firstName",
    "lastName",
    "siteId",
    "id",
    "availableTestTypes",
    "testTypeId",
    "qrActive",
    "desktopVersionId",
    "manifest",
    "chunks",
    "versionNumber",
    "versionName",
    "RomSize",
    "PartionSize",
    "VersionLog",
    "Signature",
    "ROMID",
    "MSGID",
    "biaoqu",
    "msgid",
    "data",
    "Gr\xC3\xB6\xC3\x9F"
    "e",
    "\xF0\x9F\x98\x80", // U+1F600, a surrogate pair in UTF-16
    "\xEF\xBF\xBD",     // U+FFFD, which Qt's reader sees in half a surrogate pair
};

// Escapes JSON does not define; Qt's reader takes each.
const char *const kUnknownEscapes[] = {"\\x", "\\'", "\\a", "\\\xC3", "\\\xBF", "\\\xFF"};

class AnswerFuzzer
{
public:
    explicit AnswerFuzzer(quint32 seed) : m_random(seed) {}

    int below(int n) { return n <= 0 ? 0 : int(m_random() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // A top-level object; `repeated` tells whether some object of it names a key twice, `odd` whether some
    // string of it holds what oddly() puts in.
    QByteArray answer(bool &repeated, bool &odd)
    {
        repeated = false;
        m_odd = false;
        const QByteArray text = object(3, repeated);
        odd = m_odd;
        return text;
    }

    // Arrays or objects nested `levels` deep.
    QByteArray nested(int levels)
    {
        QByteArray open, close;
        for (int i = 0; i < levels; ++i) {
            const bool isObject = chance(50);
            open += isObject ? "{\"a\":" : "[";
            close.prepend(isObject ? '}' : ']');
        }
        return open + "1" + close;
    }

    void mutate(QByteArray &text)
    {
        static const char kSyntax[] = "{}[]\",:\\u0123456789aex -.\xC3\xBF";
        for (int ops = 1 + below(4); ops > 0 && !text.isEmpty(); --ops) {
            const int at = below(text.size());
            switch (below(5)) {
            case 0:
                text[at] = char(text[at] ^ (1 << below(8)));
                break;
            case 1:
                text[at] = kSyntax[below(int(sizeof kSyntax) - 1)];
                break;
            case 2:
                text.insert(at, kSyntax[below(int(sizeof kSyntax) - 1)]);
                break;
            case 3:
                text.insert(below(text.size()), text.mid(at, 1 + below(24)));
                break;
            default:
                text.truncate(at);
                break;
            }
        }
    }

private:
    QByteArray quoted(const QByteArray &text) { return '"' + text + '"'; }

    // The key as written, or with one of its characters as a "\u" escape (a surrogate pair beyond U+FFFF,
    // half a pair for U+FFFD): the same key to a JSON reader. Now and then with an escape JSON does not define.
    QByteArray spelled(const QByteArray &key)
    {
        QByteArray text = key;
        const QString units = QString::fromUtf8(key);
        if (!units.isEmpty() && chance(40)) {
            int at = below(units.size());
            if (units[at].isLowSurrogate())
                --at;
            const int width = units[at].isHighSurrogate() ? 2 : 1;
            QByteArray escaped;
            if (units[at] == QChar::ReplacementCharacter && chance(50)) {
                escaped = "\\u" + QByteArray::number(0xD800 + below(0x800), 16);
            } else {
                for (int k = 0; k < width; ++k)
                    escaped += "\\u" + QByteArray::number(units[at + k].unicode(), 16).rightJustified(4, '0');
            }
            text = units.left(at).toUtf8() + escaped + units.mid(at + width).toUtf8();
        }
        return quoted(oddly(text, true));
    }

    // `text` now and then with what JSON does not allow there and Qt's reader takes: an escape JSON does not
    // define, or in a key a control character not escaped (a zero byte among them).
    QByteArray oddly(const QByteArray &text, bool key)
    {
        if (!chance(2))
            return text;
        m_odd = true;
        const QByteArray odd = key && chance(50) ? QByteArray(1, char(below(0x20)))
                                                 : QByteArray(kUnknownEscapes[below(int(std::size(kUnknownEscapes)))]);
        // Not inside an escape already there: at the front or the end.
        return chance(50) ? odd + text : text + odd;
    }

    QByteArray number()
    {
        static const char *const kEdges[] = {"0",    "-1",   "1",  "2147483647", "2147483648", "-2147483649",
                                             "12.0", "12.5", "-0", "3e9",        "134217728",  "1.5e-7"};
        return chance(50) ? QByteArray(kEdges[below(int(std::size(kEdges)))]) : QByteArray::number(below(5000));
    }

    QByteArray text()
    {
        switch (below(5)) {
        case 0:
            return quoted("https://h/" + QByteArray::number(below(12)) + ".bin?s=" + QByteArray::number(below(9)));
        case 1:
            return quoted("v1." + QByteArray::number(below(9)) + '.' + QByteArray::number(below(2000)));
        case 2:
            return quoted("a\\\"b\\\\c\\u00e4\\ud83d\\ude00");
        case 3:
            return quoted("\\\",\\\"access_token\\\":"); // key text inside a value
        default:
            return quoted(oddly(QByteArray(below(12), char('a' + below(26))), false));
        }
    }

    QByteArray value(int depth, bool &repeated)
    {
        const int kind = below(depth > 0 ? 8 : 5);
        switch (kind) {
        case 0:
            return number();
        case 1:
        case 2:
            return text();
        case 3:
            return chance(50) ? QByteArray("true") : QByteArray("false");
        case 4:
            return "null";
        case 5:
        case 6: {
            QByteArray out = "[";
            for (int n = below(4), i = 0; i < n; ++i)
                out += (i ? "," : "") + value(depth - 1, repeated);
            return out + ']';
        }
        default:
            return object(depth - 1, repeated);
        }
    }

    QByteArray object(int depth, bool &repeated)
    {
        QByteArrayList named; // a list, not a hash: the same seed must give the same answers in every process
        QByteArrayList members;
        for (int n = below(7), i = 0; i < n; ++i) {
            QByteArray key;
            if (!named.isEmpty() && chance(8)) {
                key = named.at(below(named.size())); // named again, as written or escaped
            } else {
                key = chance(85) ? QByteArray(kMembers[below(int(std::size(kMembers)))])
                                 : QByteArray(1 + below(3), char('A' + below(3)));
            }
            if (named.contains(key))
                repeated = true;
            named << key;
            // An array or object before a repetition is what a leaky reader would keep.
            const QByteArray member = depth > 0 && chance(30) ? value(depth, repeated) : value(0, repeated);
            members << spelled(key) + ':' + member;
        }
        return '{' + members.join(',') + '}';
    }

    std::mt19937 m_random;
    bool m_odd = false;
};

} // namespace

class JsonAnswerFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void generatedAnswersKeepReadersSound();
    void mutatedAnswersKeepReadersSound();
    void budgetsDecideTheScan();

private:
    std::unique_ptr<answerfuzz::ReaderRoot> m_readers;
};

void JsonAnswerFuzzTest::init()
{
    m_readers = std::make_unique<answerfuzz::ReaderRoot>();
    QVERIFY(m_readers->isOpen());
}

void JsonAnswerFuzzTest::cleanup()
{
    m_readers.reset();
}

void JsonAnswerFuzzTest::generatedAnswersKeepReadersSound()
{
    const quint32 seed = readertest::fuzzSeed(0xA115u);
    AnswerFuzzer fuzz(seed);
    readertest::FuzzBudget budget(kMaxRounds);
    int rounds = 0;
    int repeats = 0;
    int odd = 0;
    for (; budget.keepGoing(rounds); ++rounds) {
        bool repeated = false;
        bool escaped = false;
        QByteArray answer = fuzz.answer(repeated, escaped);
        jsonanswer::Scan expected = repeated ? jsonanswer::Scan::RepeatedKey : jsonanswer::Scan::Readable;
        if (fuzz.chance(3)) {
            // Wrapped in arrays just short of the depth Qt's reader takes (a generated answer nests at most 4
            // deep), or so deep that the answer itself lies beyond it.
            const bool tooDeep = fuzz.chance(50);
            const int levels =
                tooDeep ? jsonanswer::kMaxDepth + fuzz.below(2) : jsonanswer::kMaxDepth - 4 - fuzz.below(2);
            answer = QByteArray(levels, '[') + answer + QByteArray(levels, ']');
            if (tooDeep)
                expected = jsonanswer::Scan::TooDeep;
        }
        const QString where =
            QStringLiteral("seed %1 round %2: %3").arg(seed).arg(rounds).arg(QString(answer.left(300)));
        const jsonanswer::Scan scan = jsonanswer::scan(answer, answershapes::kQtLimits);
        if (escaped && expected != jsonanswer::Scan::TooDeep) {
            // Refused at whichever comes first: the odd text or a repeated key.
            QVERIFY2(scan == jsonanswer::Scan::NotJson || (repeated && scan == jsonanswer::Scan::RepeatedKey),
                     qPrintable(where));
            expected = scan;
        } else {
            QVERIFY2(scan == expected, qPrintable(where));
        }
        // What the generator made Qt's reader takes, unless the scan refused it.
        QVERIFY2(jsonanswer::read(answer, answershapes::kQtLimits).isNull() == (expected != jsonanswer::Scan::Readable),
                 qPrintable(where));
        repeats += repeated ? 1 : 0;
        odd += escaped ? 1 : 0;
        const QString broken = answerfuzz::checkAnswer(m_readers->hub(), answer);
        QVERIFY2(broken.isEmpty(), qPrintable(where + QStringLiteral(": ") + broken));
    }
    QVERIFY(repeats > 0);
    QVERIFY(odd > 0);
    qInfo("seed %u: %d generated answers, %d with a repeated key, %d with text that is no JSON", seed, rounds, repeats,
          odd);
}

void JsonAnswerFuzzTest::mutatedAnswersKeepReadersSound()
{
    const quint32 seed = readertest::fuzzSeed(0xA116u);
    AnswerFuzzer fuzz(seed);
    readertest::FuzzBudget budget(kMaxRounds);
    int rounds = 0;
    for (; budget.keepGoing(rounds); ++rounds) {
        bool repeated = false;
        bool escaped = false;
        QByteArray answer =
            fuzz.chance(10) ? fuzz.nested(1 + fuzz.below(jsonanswer::kMaxDepth + 8)) : fuzz.answer(repeated, escaped);
        fuzz.mutate(answer);
        const QString broken = answerfuzz::checkAnswer(m_readers->hub(), answer);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1 round %2: %3: %4")
                                                  .arg(seed)
                                                  .arg(rounds)
                                                  .arg(QString(answer.left(300)), broken)));
    }
    qInfo("seed %u: %d mutated answers", seed, rounds);
}

void JsonAnswerFuzzTest::budgetsDecideTheScan()
{
    using jsonanswer::Scan;
    const quint32 seed = readertest::fuzzSeed(0xA117u);
    AnswerFuzzer fuzz(seed);
    readertest::FuzzBudget budget(kMaxRounds);
    int rounds = 0;
    int refused = 0;
    for (; budget.keepGoing(rounds); ++rounds) {
        bool repeated = false;
        bool escaped = false;
        QByteArray answer = fuzz.answer(repeated, escaped);
        const int wrap = fuzz.below(4);
        answer = QByteArray(wrap, '[') + answer + QByteArray(wrap, ']');
        jsonanswer::Usage usage;
        if (jsonanswer::scan(answer, answershapes::kQtLimits, &usage) != Scan::Readable)
            continue;
        // Each limit a little below what the answer holds, at it, or above it.
        const auto around = [&](int held) { return std::max(0, held - 1 + fuzz.below(3) + 2 * fuzz.below(2)); };
        const jsonanswer::Budget limits{"random", around(usage.bytes), around(usage.containers), around(usage.values),
                                        around(usage.depth)};
        QList<Scan> exceeded;
        if (usage.bytes > limits.bytes)
            exceeded << Scan::TooLong;
        if (usage.containers > limits.containers)
            exceeded << Scan::TooManyContainers;
        if (usage.values > limits.values)
            exceeded << Scan::TooManyValues;
        if (usage.depth > limits.depth)
            exceeded << Scan::TooDeep;
        const Scan scan = jsonanswer::scan(answer, limits);
        const QString where = QStringLiteral("seed %1 round %2: %3 with limits %4 %5 %6 %7: %8")
                                  .arg(seed)
                                  .arg(rounds)
                                  .arg(QString(answer.left(300)))
                                  .arg(limits.bytes)
                                  .arg(limits.containers)
                                  .arg(limits.values)
                                  .arg(limits.depth)
                                  .arg(int(scan));
        QVERIFY2(exceeded.isEmpty() ? scan == Scan::Readable : exceeded.contains(scan), qPrintable(where));
        // The bytes are judged before anything else.
        QVERIFY2(!exceeded.contains(Scan::TooLong) || scan == Scan::TooLong, qPrintable(where));
        refused += exceeded.isEmpty() ? 0 : 1;
    }
    QVERIFY(refused > 0 && refused < rounds);
    qInfo("seed %u: %d answers, %d beyond their limits", seed, rounds, refused);
}

READER_CORE_TEST_MAIN(JsonAnswerFuzzTest)
#include "tst_jsonanswerfuzz.moc"
