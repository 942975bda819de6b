#include "testroot.h"

#include "core/barcodedecoder.h"

#include <QtTest>

#include <vector>

namespace {

using Samples = BarcodeDecoder::Samples;

// The scans below: light card 3000, dark bars 500, code starting at sample 150; bars and spaces of 20
// samples when narrow and 50 when wide (inside the narrow and wide ranges of both codes).
constexpr int kLight = 3000;
constexpr int kDark = 500;
constexpr int kCodeStart = 150;
constexpr int kNarrow = 20;
constexpr int kWide = 50;

// Run widths of an element pattern ('0' narrow, '1' wide), bar first.
QVector<int> widthsOf(const QString &elements)
{
    QVector<int> widths;
    for (QChar element : elements)
        widths.append(element == '1' ? kWide : kNarrow);
    return widths;
}

// Alternating dark and light runs from `start` (dark first); light before and after. `ramp` > 0 makes
// each edge a linear slope of that many samples instead of a step.
Samples scanOf(const QVector<int> &widths, int start = kCodeStart, int ramp = 0)
{
    std::vector<int> level(kCodeCurvePoints, kLight);
    int at = start;
    bool dark = true;
    for (int width : widths) {
        for (int k = at; k < at + width && k < kCodeCurvePoints; ++k)
            level[size_t(k)] = dark ? kDark : kLight;
        at += width;
        dark = !dark;
    }
    Samples samples{};
    for (int k = 0; k < kCodeCurvePoints; ++k) {
        if (ramp <= 0) {
            samples[size_t(k)] = int16_t(level[size_t(k)]);
            continue;
        }
        // Moving average over `ramp` samples: every edge becomes a slope.
        int sum = 0;
        for (int j = k - ramp / 2; j < k - ramp / 2 + ramp; ++j)
            sum += level[size_t(qBound(0, j, kCodeCurvePoints - 1))];
        samples[size_t(k)] = int16_t(sum / ramp);
    }
    return samples;
}

Samples withNoise(Samples samples, int amplitude)
{
    uint32_t state = 12345;
    for (int16_t &sample : samples) {
        state = state * 1103515245u + 12345u;
        sample = int16_t(sample + int((state >> 16) % uint32_t(2 * amplitude + 1)) - amplitude);
    }
    return samples;
}

Samples flat(int value)
{
    Samples samples{};
    samples.fill(int16_t(value));
    return samples;
}

int64_t binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// The code number of an element pattern, counted combinatorially: 1 + the number of smaller m-bit
// numbers with as many ones.
int32_t codeNumberOf(const QString &elements)
{
    const int m = elements.size();
    int onesLeft = elements.count('1');
    int64_t smaller = 0;
    for (int i = 0; i < m; ++i) {
        if (elements[i] == '1') {
            smaller += binomial(m - 1 - i, onesLeft);
            --onesLeft;
        }
    }
    return int32_t(smaller + 1);
}

} // namespace

Q_DECLARE_METATYPE(Samples)

class BarcodeDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void codeNumberOracleMatchesTheCodeLimits();

    void decodesCodeScans_data();
    void decodesCodeScans();
    void attemptReportsWhyItFailed_data();
    void attemptReportsWhyItFailed();

    void replyStoresScanAndCode();
    void replyWithoutCodeKeepsTheKind();
    void shortReplyIsRefused();
};

void BarcodeDecoderTest::codeNumberOracleMatchesTheCodeLimits()
{
    QCOMPARE(codeNumberOf("000000000111111"), 1);
    QCOMPARE(codeNumberOf("111111000000000"), 5005);
    QCOMPARE(codeNumberOf("0000000011111"), 1);
    QCOMPARE(codeNumberOf("1111100000000"), 1287);
    QCOMPARE(codeNumberOf("000000001011111"), 2);
}

void BarcodeDecoderTest::decodesCodeScans_data()
{
    QTest::addColumn<Samples>("scan");
    QTest::addColumn<int>("kind");        // 0: no code
    QTest::addColumn<QString>("pattern"); // the element pattern whose code number is expected

    // Worked scans of both codes.
    for (const char *pattern : {"000000000111111", "111111000000000", "010010100110001", "101010101010000"})
        QTest::newRow(qPrintable(QStringLiteral("type 4 %1").arg(pattern)))
            << scanOf(widthsOf(pattern)) << 60 << pattern;
    for (const char *pattern : {"0000000011111", "1111100000000", "0110001010010"})
        QTest::newRow(qPrintable(QStringLiteral("type 1 %1").arg(pattern)))
            << scanOf(widthsOf(pattern)) << 24 << pattern;

    const QString code = QStringLiteral("010010100110001");
    QTest::newRow("noise that never crosses the threshold") << withNoise(scanOf(widthsOf(code)), 150) << 60 << code;
    QTest::newRow("sloped edges") << scanOf(widthsOf(code), kCodeStart, 6) << 60 << code;
    // The scan begins inside the first bar: run 0 is a placeholder and the bar is run 1.
    QTest::newRow("scan starting below the threshold") << scanOf(widthsOf(code), 0) << 60 << code;

    // A 2-sample spike splits a wide bar into two narrow ones; the skipped spike still turns the phase, so
    // both halves are bars and together read as the wide bar.
    QVector<int> split = widthsOf(code);
    split.remove(10); // element 10: a wide bar
    split.insert(10, 24);
    split.insert(11, 2);
    split.insert(12, 24);
    QTest::newRow("spike inside a wide bar") << scanOf(split) << 60 << code;

    // The same spike in the narrow first bar makes it read as a wide bar: the pattern shifts by one module
    // and the last wide bar is cut to one module, which still happens to be a valid pattern.
    const QString low = QStringLiteral("000000000111111");
    QVector<int> spiked = widthsOf(low);
    spiked.remove(0);
    spiked.insert(0, 9);
    spiked.insert(1, 2);
    spiked.insert(2, 9);
    QTest::newRow("spike inside a narrow bar misreads") << scanOf(spiked) << 60 << "100000000111110";
    // Fifteen elements with only five wide are no type-4 code, but their last thirteen are a type-1 code.
    QTest::newRow("type-1 code inside a wrong type-4 scan")
        << scanOf(widthsOf("000000000011111")) << 24 << "0000000011111";

    // No code.
    QTest::newRow("flat scan") << flat(2000) << 0 << QString();
    // Light and dark differ by 90 only: the threshold is 0 and everything is above it.
    Samples faint = scanOf(widthsOf(code));
    for (int16_t &sample : faint)
        sample = int16_t(sample == kDark ? 1000 : 1090);
    QTest::newRow("too little contrast") << faint << 0 << QString();
    QVector<int> tooWide = widthsOf("111111000000000");
    tooWide[0] = 91;
    QTest::newRow("first bar 91 wide") << scanOf(tooWide) << 0 << QString();
    QVector<int> flicker(64, 1);
    QTest::newRow("one-sample flicker") << scanOf(flicker) << 0 << QString();
}

void BarcodeDecoderTest::decodesCodeScans()
{
    QFETCH(Samples, scan);
    QFETCH(int, kind);
    QFETCH(QString, pattern);

    const BarcodeDecoder::Result result = BarcodeDecoder::decode(scan);
    QCOMPARE(result.codeKind, kind);
    if (kind == 0) {
        QCOMPARE(result.codeNumber, 0);
        QVERIFY(result.status != BarcodeDecoder::kFound);
    } else {
        QCOMPARE(result.codeNumber, codeNumberOf(pattern));
        QCOMPARE(result.status, int(BarcodeDecoder::kFound));
    }
}

void BarcodeDecoderTest::attemptReportsWhyItFailed_data()
{
    QTest::addColumn<Samples>("scan");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");

    const QString code = QStringLiteral("111111000000000");
    QTest::newRow("found") << scanOf(widthsOf(code)) << int(BarcodeDecoder::kCodeType4) << int(BarcodeDecoder::kFound);
    QVector<int> widths = widthsOf(code);
    widths[0] = 91;
    QTest::newRow("bar of 91") << scanOf(widths) << int(BarcodeDecoder::kCodeType4) << int(BarcodeDecoder::kBarTooWide);
    widths = widthsOf(code);
    widths[1] = 91;
    QTest::newRow("space of 91") << scanOf(widths) << int(BarcodeDecoder::kCodeType4)
                                 << int(BarcodeDecoder::kSpaceTooWide);
    widths = widthsOf(code);
    widths[0] = 90;
    widths[1] = 90;
    QTest::newRow("bar and space of 90 are wide")
        << scanOf(widths, 100) << int(BarcodeDecoder::kCodeType4) << int(BarcodeDecoder::kFound);
    QTest::newRow("flat scan has one open run")
        << flat(2000) << int(BarcodeDecoder::kCodeType4) << int(BarcodeDecoder::kTooFewRuns);
    QTest::newRow("type-1 scan has too few runs for type 4")
        << scanOf(widthsOf("0110001010010")) << int(BarcodeDecoder::kCodeType4) << int(BarcodeDecoder::kTooFewRuns);
    // Five wide elements: the runs end before 21 modules.
    QTest::newRow("five wide elements are no type-4 code")
        << scanOf(widthsOf("000000000011111")) << int(BarcodeDecoder::kCodeType4) << int(BarcodeDecoder::kNoPattern);
    // Seven wide elements: the code's last module is that of a space.
    QTest::newRow("seven wide elements are no type-4 code")
        << scanOf(widthsOf("000000011111110")) << int(BarcodeDecoder::kCodeType4) << int(BarcodeDecoder::kNoPattern);
    QVector<int> flicker(64, 1);
    QTest::newRow("noise runs are skipped")
        << scanOf(flicker) << int(BarcodeDecoder::kCodeType4) << int(BarcodeDecoder::kNoPattern);
}

void BarcodeDecoderTest::attemptReportsWhyItFailed()
{
    QFETCH(Samples, scan);
    QFETCH(int, type);
    QFETCH(int, status);
    const BarcodeDecoder::Result result =
        BarcodeDecoder::decodeAttempt(scan, BarcodeDecoder::CodeType(type), BarcodeDecoder::kFirstFactor);
    QCOMPARE(result.status, status);
    QCOMPARE(result.codeNumber != 0, status == BarcodeDecoder::kFound);
}

void BarcodeDecoderTest::replyStoresScanAndCode()
{
    const QString code = QStringLiteral("0110001010010");
    const Samples scan = scanOf(widthsOf(code));
    // The board's words carry more than 16 bits; only the low 16 bits are decoded.
    std::vector<int32_t> words(kCodeCurvePoints);
    for (int k = 0; k < kCodeCurvePoints; ++k)
        words[size_t(k)] = int32_t(0x70000 + k % 3 * 0x10000) + scan[size_t(k)];
    CDataEngine engine;
    engine.data_codeKind = 60;
    BarcodeDecoder decoder;

    const BarcodeDecoder::Result result = decoder.onCodeScan(words.data(), int(words.size()), engine);

    QCOMPARE(result.status, int(BarcodeDecoder::kFound));
    QCOMPARE(engine.data_codeValue.load(), codeNumberOf(code));
    QCOMPARE(engine.data_codeKind, 24);
    for (int k = 0; k < kCodeCurvePoints; ++k) {
        QCOMPARE(engine.data_codeCurve[k], words[size_t(k)]);
        QCOMPARE(decoder.samples()[size_t(k)], scan[size_t(k)]);
    }
}

void BarcodeDecoderTest::replyWithoutCodeKeepsTheKind()
{
    std::vector<int32_t> words(kCodeCurvePoints, 2000);
    CDataEngine engine;
    engine.data_codeValue = 1234;
    engine.data_codeKind = 60;
    BarcodeDecoder decoder;

    decoder.onCodeScan(words.data(), int(words.size()), engine);

    QCOMPARE(engine.data_codeValue.load(), 0);
    QCOMPARE(engine.data_codeKind, 60);
    QCOMPARE(engine.data_codeCurve[699], 2000);
}

void BarcodeDecoderTest::shortReplyIsRefused()
{
    std::vector<int32_t> words(kCodeCurvePoints - 1, 2000);
    CDataEngine engine;
    engine.data_codeValue = 1234;
    engine.data_codeCurve[0] = 7;
    BarcodeDecoder decoder;

    QTest::ignoreMessage(QtWarningMsg, "code scan refused: 699 words, 700 expected");
    decoder.onCodeScan(words.data(), int(words.size()), engine);
    QTest::ignoreMessage(QtWarningMsg, "code scan refused: 0 words, 700 expected");
    decoder.onCodeScan(nullptr, kCodeCurvePoints, engine);

    QCOMPARE(engine.data_codeValue.load(), 1234);
    QCOMPARE(engine.data_codeCurve[0], 7);
    QCOMPARE(decoder.samples()[0], int16_t(0));
}

READER_CORE_TEST_MAIN(BarcodeDecoderTest)
#include "tst_barcodedecoder.moc"
