/*
 * Turns each text from the built-in code reader into a choice of stored calibration. The timer
 * drives readData, whose gatherer hands each text to handleCode; that publishes the text in
 * g_DataEngine and lets tranceframe pick one of two decoders by prefix and length. Both decoders
 * end in select, which looks the calibration up and signals the outcome. The free functions hold
 * the base-62 arithmetic and the year rule and keep no state.
 */
#include "innercodethread.h"

#include "core/globals.h"
#include "core/textcodec.h"
#include "peripherals/gpiohelpers.h"
#include "peripherals/kitqrtext.h"
#include "platform/readerclock.h"

#include <QByteArray>
#include <QMutexLocker>
#include <QtDebug>

#include <climits>
#include <cstring>

InnerCodeThread *g_pInnerCodeThread = nullptr;

namespace {

constexpr char kKitPrefix[] = "QZ";
constexpr char kItemAndBatchMark[] = "HZ";
constexpr int kKitPrefixLength = 2;
constexpr int kBase62CodeLength = 4;
constexpr int kBase62 = 62;

// Fields of a cassette code's value.
constexpr int kDayMask = 0x1F;
constexpr int kMonthShift = 5;
constexpr int kMonthMask = 0x0F;
constexpr int kYearCodeShift = 9;
constexpr int kYearCodeMask = 0x07;
constexpr int kItemShift = 15;
constexpr int kItemMask = 0xFF;

// Year rule: year codes count from 2013 in series of seven years; a code names the first year of its series
// that is at most this many years old.
constexpr int kYearCodeBase = 13;
constexpr int kYearCodeCycle = 7;
constexpr int kCenturyStart = 2000;
constexpr int kMaxBatchAgeYears = 6;
constexpr int kLastTwoDigitYear = 99;

int base62Digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 36;
    return -1;
}

} // namespace

int base62ToInt(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    int value = 0;
    for (const char c : bytes) {
        const int digit = base62Digit(c);
        // The limit is tested before multiplying, since signed overflow is undefined. "10" gives 1
        // * 62 + 0 = 62; four characters reach at most 14776335 and always fit.
        if (digit < 0 || value > (INT_MAX - digit) / kBase62)
            return -1;
        value = value * kBase62 + digit;
    }
    return value;
}

// "0h4e" has the value 165580, which splits into day 12, month 6, year code 3 and item 5. Bits 12
// to 14 and those above 22 are ignored, and no field is checked for a plausible range, so month
// can be 0 or 15.
CassetteCode decodeCassetteCode(int value)
{
    CassetteCode code;
    code.day = value & kDayMask;
    code.month = (value >> kMonthShift) & kMonthMask;
    code.yearCode = (value >> kYearCodeShift) & kYearCodeMask;
    code.item = (value >> kItemShift) & kItemMask;
    return code;
}

int cassetteBatchYear(int yearCode, int currentYear)
{
    int year = yearCode + kYearCodeBase;
    // Year code 3 read in 2025 starts at 16, is nine years old and moves on to 23. Code 6 stays at
    // 19, because exactly six years is still allowed. The bound on year ends the loop even when
    // the clock is far in the future.
    while (currentYear - (kCenturyStart + year) > kMaxBatchAgeYears && year <= kLastTwoDigitYear)
        year += kYearCodeCycle;
    return year;
}

InnerCodeThread::InnerCodeThread(QObject *parent)
    : QObject(parent), m_clock([] { return platform::ReaderClock::currentDate(); })
{
}

// The port closes with its transport.
InnerCodeThread::~InnerCodeThread() = default;

int InnerCodeThread::initCom()
{
    const int result = m_com.open() ? 0 : -1;
    if (result < 0)
        qWarning("Error: InnerCodeThread Opening Com Port false");
    else
        qDebug("InnerCodeThread Opening Com Port success");
    return result;
}

void InnerCodeThread::setClock(Clock clock)
{
    // An empty function is replaced by the default clock, because calling an empty std::function
    // throws.
    m_clock = clock ? std::move(clock) : Clock([] { return platform::ReaderClock::currentDate(); });
}

void InnerCodeThread::onThreadMessage(int /*cmd*/, int /*param*/, int /*param2*/) {}

void InnerCodeThread::onTimer()
{
    readData();
}

void InnerCodeThread::readData()
{
    m_gatherer.readPass(m_com, m_passWaitMs.load(), [this](char *text, int len) { handleCode(text, len); });
}

void InnerCodeThread::handleCode(char *text, int len)
{
    m_nLen = len;
    const QString code = GBKToQString(text, len).trimmed();
    {
        // The text is stored before data_bCodeRead is set, so the flag does not announce a text
        // that is not there yet. The lock ends with this block, before tranceframe emits signals
        // whose direct receivers may want the same mutex.
        QMutexLocker lock(&g_DataEngine.data_codeTextMutex);
        g_DataEngine.data_strCodeText = code;
    }
    qDebug() << "bool InnerCodeThread::tranceframe(char*, int)" << code;
    g_DataEngine.data_bCodeRead = 1;
    tranceframe(text, len);
    gpio_write(kInnerCodeGpioPin, 1);
}

void InnerCodeThread::tranceframe(char *buf, int len)
{
    if (!buf || len < 0)
        return;
    // The decoders take the text as a C string and read up to this terminator.
    buf[len] = '\0';
    // The prefix is tested first because "Q" and "Z" are base-62 digits too: "QZ12" goes to the
    // item-and-batch decoder and is answered as not a code.
    if (std::strncmp(buf, kKitPrefix, kKitPrefixLength) == 0) {
        takeItemAndBatchText(buf);
        return;
    }
    if (len <= kitqr::kShortTextMaxBytes) {
        takeBase62Code(buf);
        return;
    }
    qDebug("sendQRInfo");
    emit sendQRInfo(kQRInfoNotACode, 0);
}

void InnerCodeThread::takeItemAndBatchText(const char *text)
{
    const QString code = GBKToQString(text);
    if (!code.contains(QLatin1String(kItemAndBatchMark))) {
        emit sendQRInfo(kQRInfoNotACode, 0);
        return;
    }
    if (code.size() > kitqr::kShortTextMaxBytes)
        return;
    int item = 0;
    int batch = 0;
    if (!kitqr::parseItemAndBatch(code.mid(kKitPrefixLength), &item, &batch))
        return;
    // This form carries only an item and a batch, so year and month are passed as 0.
    select(item, batch, 0, 0);
}

void InnerCodeThread::takeBase62Code(const char *text)
{
    const QString code = GBKToQString(text).trimmed();
    // Trimming comes before the length test, so a trailing line end does not spoil a
    // four-character code. A wrong length and a bad digit both become -1 and share one answer.
    const int value = code.size() == kBase62CodeLength ? base62ToInt(code) : -1;
    if (value < 0) {
        emit sendQRInfo(kQRInfoNotACode, 0);
        return;
    }
    const CassetteCode fields = decodeCassetteCode(value);
    // The clock is asked for every code, so the year rule follows a date change while the worker
    // runs.
    const int year = cassetteBatchYear(fields.yearCode, m_clock().year());
    qDebug() << "cassette code: item" << fields.item << "day" << fields.day << "year" << year << "month"
             << fields.month;
    select(fields.item, fields.day, year, fields.month);
}

void InnerCodeThread::select(int item, int day, int year, int month)
{
    if (!kitqr::selectStoredCalibration(item, day, year, month)) {
        emit sendQRInfo(kQRInfoNotStored, 0);
        return;
    }
    qDebug("select true");
    // Emitted before the result, so a receiver of both signals refreshes the item first.
    emit TestItem_Update();
    emit sendQRInfo(kQRInfoSelected, 0);
}
