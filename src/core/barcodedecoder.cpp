#include "barcodedecoder.h"

#include <QDebug>

#include <algorithm>
#include <mutex>
#include <string>

namespace {

// Samples 150..549 (the middle of the card, where the code lies) give the dark and light levels.
constexpr int kLevelScanFirst = 150;
constexpr int kLevelScanCount = 400;
constexpr int kExtremes = 8;
constexpr int kInitialLargest = 0;
constexpr int kInitialSmallest = 32767;
// A scan whose light and dark levels differ by less than this has no contrast: the threshold becomes 0.
constexpr int kMinContrast = 100;

constexpr int kAboveThreshold = 100;
constexpr int kBelowThreshold = -100;
constexpr int kMaxRuns = 64;
constexpr int kNoiseRun = 3;       // runs narrower than this are noise
constexpr int kWidestElement = 90; // a wide bar or space is at most this many samples
constexpr int kModuleSlots = 32;

// One n-of-m width code; widths in samples.
struct CodeSpec
{
    BarcodeDecoder::CodeType type;
    int elements;    // m
    int wide;        // w
    int narrow;      // m - w
    int modules;     // L = m + w
    int runsNeeded;  // R
    int highestCode; // C(m, w)
    int rankLimit;   // the rank count looks at numbers below this
    int narrowSpace; // a space up to this wide is narrow, beyond it wide
    int narrowBar;   // the same for a bar
    int32_t codeKind;
};

constexpr CodeSpec kCodeSpecs[] = {
    {BarcodeDecoder::kCodeType4, 15, 6, 9, 21, 15, 5005, 32767, 31, 39, BarcodeDecoder::kCodeKindType4},
    {BarcodeDecoder::kCodeType1, 13, 5, 8, 18, 13, 1287, 8191, 36, 47, BarcodeDecoder::kCodeKindType1},
};

const CodeSpec &specOf(BarcodeDecoder::CodeType type)
{
    return type == BarcodeDecoder::kCodeType4 ? kCodeSpecs[0] : kCodeSpecs[1];
}

// Run lengths of one threshold: even entries above it, odd entries below it (entry 0 is a 0 placeholder
// when the scan starts below the threshold). The run still open at the end of the scan is not stored.
struct RunTable
{
    int16_t length[kMaxRuns] = {};
    int count = 0;
};

float thresholdOf(const BarcodeDecoder::Samples &samples, float factor)
{
    int largest[kExtremes];
    int smallest[kExtremes];
    for (int i = 0; i < kExtremes; ++i) {
        largest[i] = kInitialLargest;
        smallest[i] = kInitialSmallest;
    }
    for (int k = kLevelScanFirst; k < kLevelScanFirst + kLevelScanCount; ++k) {
        const int sample = samples[size_t(k)];

        int minIndex = 0;
        for (int i = 1; i < kExtremes; ++i) {
            if (largest[i] < largest[minIndex])
                minIndex = i;
        }
        if (sample > largest[minIndex])
            largest[minIndex] = sample;

        // The search for the largest kept value starts from 0 at entry 0, so while every kept value is
        // below 1 the first entry is the one compared and replaced.
        int maxIndex = 0;
        int maxValue = 0;
        for (int i = 0; i < kExtremes; ++i) {
            if (smallest[i] > maxValue) {
                maxValue = smallest[i];
                maxIndex = i;
            }
        }
        if (sample < maxValue)
            smallest[maxIndex] = sample;
    }

    int largestSum = 0;
    int smallestSum = 0;
    for (int i = 0; i < kExtremes; ++i) {
        largestSum += largest[i];
        smallestSum += smallest[i];
    }
    const int hi = largestSum / kExtremes;
    const int lo = smallestSum / kExtremes;
    const int contrast = hi - lo;
    if (contrast < kMinContrast)
        return 0.0f;
    return float(hi + lo) / 2.0f + float(contrast) * factor;
}

RunTable runsOf(const BarcodeDecoder::Samples &samples, float threshold)
{
    int level[kCodeCurvePoints];
    for (int k = 0; k < kCodeCurvePoints; ++k) {
        const auto v = static_cast<int16_t>(static_cast<int32_t>(float(samples[size_t(k)]) - threshold));
        level[k] = v > 0 ? kAboveThreshold : kBelowThreshold;
    }

    RunTable runs;
    if (level[0] == kBelowThreshold)
        runs.length[runs.count++] = 0;
    int length = 1;
    for (int k = 1; k < kCodeCurvePoints; ++k) {
        if (level[k] == level[k - 1]) {
            ++length;
            continue;
        }
        if (runs.count < kMaxRuns)
            runs.length[runs.count++] = static_cast<int16_t>(length);
        length = 1;
    }
    return runs;
}

// Replaces each `from` by `to`, left to right, going on after each replacement.
void replaceAll(std::string &text, const char *from, const char *to)
{
    const std::string pattern(from);
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1))
        text.replace(at, pattern.size(), to);
}

// Rank of `pattern` among the m-bit numbers with w ones, counted upwards from 0; 0 when the count does
// not reach it within the code's limits.
int32_t rankOf(int pattern, const CodeSpec &spec)
{
    int32_t count = 0;
    for (int b = 0; b < spec.rankLimit; ++b) {
        if (__builtin_popcount(unsigned(b)) != spec.wide)
            continue;
        ++count;
        if (b == pattern)
            return count <= spec.highestCode ? count : 0;
    }
    return 0;
}

// Reads the code from the runs starting at bar run `start`. Returns kFound with the code number, or the
// status the failure leaves (`status` itself when the runs end too early).
int readFromStart(const RunTable &runs, int start, const CodeSpec &spec, int status, int32_t &codeNumber)
{
    char modules[kModuleSlots];
    std::fill(modules, modules + kModuleSlots, '0');
    int filled = 0;
    int phase = 0;
    bool complete = false;
    for (int t = start; t < runs.count; ++t) {
        phase ^= 1;
        const int width = runs.length[t];
        if (width < kNoiseRun)
            continue; // skipped, but the phase has changed
        const bool bar = phase == 1;
        const int narrowLimit = bar ? spec.narrowBar : spec.narrowSpace;
        int count = 1;
        if (width > narrowLimit) {
            if (width > kWidestElement)
                return bar ? BarcodeDecoder::kBarTooWide : BarcodeDecoder::kSpaceTooWide;
            count = 2;
        }
        // At most L + 1 (22) modules are ever filled: reading stops as soon as L are.
        for (int i = 0; i < count; ++i)
            modules[filled++] = bar ? '1' : '0';
        if (filled >= spec.modules) {
            complete = true;
            break;
        }
    }
    if (!complete)
        return status;

    // The code starts with its first bar module and must end with a bar module L modules later.
    const std::string moduleText(modules, kModuleSlots);
    const size_t firstBar = moduleText.find('1');
    if (firstBar == std::string::npos)
        return BarcodeDecoder::kNoPattern;
    std::string elements = moduleText.substr(firstBar, size_t(spec.modules));
    if (elements.size() < size_t(spec.modules) || elements[size_t(spec.modules) - 1] != '1')
        return BarcodeDecoder::kNoPattern;

    // Two equal modules make one wide element ("1"), a single module a narrow one ("0").
    replaceAll(elements, "11", "L");
    replaceAll(elements, "00", "L");
    int narrow = 0;
    int wide = 0;
    int pattern = 0;
    for (char module : elements) {
        const bool isWide = module == 'L';
        if (isWide)
            ++wide;
        else
            ++narrow;
        pattern = (pattern << 1) | (isWide ? 1 : 0);
    }
    if (narrow != spec.narrow || wide != spec.wide)
        return BarcodeDecoder::kNoPattern;

    codeNumber = rankOf(pattern, spec);
    return codeNumber > 0 ? BarcodeDecoder::kFound : BarcodeDecoder::kNoPattern;
}

} // namespace

BarcodeDecoder::Result BarcodeDecoder::decodeAttempt(const Samples &samples, CodeType type, float factor)
{
    const CodeSpec &spec = specOf(type);
    const RunTable runs = runsOf(samples, thresholdOf(samples, factor));
    Result result;
    if (runs.count < spec.runsNeeded) {
        result.status = kTooFewRuns;
        return result;
    }

    int status = kNoPattern;
    for (int start = 1;; start += 2) {
        int32_t codeNumber = 0;
        status = readFromStart(runs, start, spec, status, codeNumber);
        if (status == kFound) {
            result.codeNumber = codeNumber;
            result.codeKind = spec.codeKind;
            break;
        }
        if (runs.count - (start + 1) < spec.runsNeeded)
            break;
    }
    result.status = status;
    return result;
}

BarcodeDecoder::Result BarcodeDecoder::decode(const Samples &samples)
{
    Result result;
    for (const CodeSpec &spec : kCodeSpecs) {
        float factor = kFirstFactor;
        for (int attempt = 0; attempt < kFactorTries; ++attempt) {
            result = decodeAttempt(samples, spec.type, factor);
            if (result.status == kFound)
                return result;
            factor -= kFactorStep;
        }
    }
    return result;
}

BarcodeDecoder::Result BarcodeDecoder::onCodeScan(const int32_t *words, int wordCount, CDataEngine &engine)
{
    if (!words || wordCount < kCodeCurvePoints) {
        qWarning("code scan refused: %d words, %d expected", words ? wordCount : 0, kCodeCurvePoints);
        return Result();
    }
    for (int k = 0; k < kCodeCurvePoints; ++k)
        m_codeSamples[size_t(k)] = static_cast<int16_t>(words[k]);
    {
        std::lock_guard<std::mutex> locker(engine.data_codeCurveMutex);
        std::copy(words, words + kCodeCurvePoints, engine.data_codeCurve);
    }
    const Result result = decode(m_codeSamples);
    engine.data_codeValue = result.codeNumber;
    if (result.status == kFound)
        engine.data_codeKind = result.codeKind;
    return result;
}
