/*
 * Cuts a printer's byte stream into receipts and writes them to disk. Incoming bytes wait in
 * m_pending until takeOne can take a whole command or a plain byte; what it takes moves to m_raw,
 * while text lines and image bands gather in order of arrival. endPrintout turns these into a
 * receipt in m_done, and feed and flush hand that list over. The parsing state lasts between
 * calls, so a command may arrive split across several feeds.
 */
#include "receiptprinter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kGs = 0x1D;
constexpr uint8_t kPrintout = 0x64; // GS d n: 1 opens, 0 closes a printout
constexpr uint8_t kReset = 0x40;    // ESC @
constexpr uint8_t kCodePage = 0x38; // ESC 8 n
constexpr uint8_t kAlign = 0x61;    // ESC a n
constexpr uint8_t kBitImage = 0x2A; // ESC * m nL nH data
constexpr int kBitImageHeader = 5;  // ESC * m nL nH
constexpr uint8_t kTallBands = 32;  // m of 32 and above: 24 dots, three bytes a column
constexpr int kTallBandRows = 24;
constexpr int kShortBandRows = 8;
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kDelete = 0x7F;

// Null when Qt has no such codec; endLine then reads the bytes as Latin-1.
QTextCodec *chineseMode()
{
    return QTextCodec::codecForName("GBK");
}

// The single-byte page of ESC 8 n; null for a number that names none.
QTextCodec *codePage(uint8_t n)
{
    switch (n) {
    case 2:
        return QTextCodec::codecForName("windows-1252");
    case 4: // DOS Portuguese; read as Latin-1 where the framework has no table of its own
        if (QTextCodec *cp860 = QTextCodec::codecForName("IBM 860"))
            return cp860;
        return QTextCodec::codecForName("ISO-8859-1");
    case 5:
        return QTextCodec::codecForName("windows-1254");
    case 6:
        return QTextCodec::codecForName("windows-1250");
    case 7:
        return QTextCodec::codecForName("IBM 866");
    case 10:
        return QTextCodec::codecForName("windows-1251");
    case 11:
        return QTextCodec::codecForName("windows-1253");
    case 12:
        return QTextCodec::codecForName("windows-1256");
    default:
        return nullptr;
    }
}

QString receiptBaseName(int number)
{
    return QStringLiteral("receipt-%1").arg(number, 4, 10, QLatin1Char('0'));
}

} // namespace

ReceiptPrinter::ReceiptPrinter()
{
    resetPrinter();
}

QVector<Receipt> ReceiptPrinter::feed(const QByteArray &bytes)
{
    m_pending += bytes;
    while (!m_pending.isEmpty() && takeOne()) {
    }
    QVector<Receipt> done;
    done.swap(m_done);
    return done;
}

QVector<Receipt> ReceiptPrinter::flush()
{
    // An incomplete command is kept in the raw bytes but never carried out. This comes before
    // endPrintout, which copies and clears m_raw.
    m_raw += m_pending;
    m_pending.clear();
    endPrintout();
    QVector<Receipt> done;
    done.swap(m_done);
    return done;
}

bool ReceiptPrinter::takeOne()
{
    // Unsigned, because a plain char may be negative from 0x80 up and would spoil the comparisons
    // and the width below.
    const auto at = [this](int i) { return static_cast<uint8_t>(m_pending.at(i)); };
    const uint8_t first = at(0);
    int used = 1;
    if (first == kEsc || first == kGs) {
        // Commands are at least three bytes long, except ESC @, which is complete with two and
        // must not wait for a third.
        if (m_pending.size() < 3 && !(first == kEsc && m_pending.size() == 2 && at(1) == kReset))
            return false;
        const uint8_t command = at(1);
        used = 3;
        if (first == kGs && command == kPrintout) {
            if (at(2) == 1) {
                // The opening bytes are still in m_pending here, so they count towards the new
                // printout. With nothing printed yet, earlier bytes such as a code page choice
                // stay in m_raw and go with it too.
                if (m_printed)
                    endPrintout(); // a printout never closed ends where the next one opens
                resetPrinter();
            } else {
                // The closing bytes must be in m_raw before endPrintout copies it. The early
                // return keeps the common ending below from removing bytes a second time.
                m_raw += m_pending.left(used);
                m_pending.remove(0, used);
                endPrintout();
                return true;
            }
        } else if (first == kEsc && command == kReset) {
            used = 2;
            resetPrinter();
        } else if (first == kEsc && command == kCodePage) {
            // A number without a codec leaves the current one in force.
            if (QTextCodec *page = codePage(at(2)))
                m_codec = page;
        } else if (first == kEsc && command == kAlign) {
            m_centred = at(2) == 1;
        } else if (first == kEsc && command == kBitImage) {
            if (m_pending.size() < kBitImageHeader)
                return false;
            const bool tall = at(2) >= kTallBands;
            // Low byte first: 80 01 gives 0x0180, 384 columns. A tall band of that width takes 5 +
            // 384 * 3 = 1157 bytes.
            const int width = at(3) | (at(4) << 8);
            const int columnBytes = tall ? kTallBandRows / 8 : 1;
            used = kBitImageHeader + width * columnBytes;
            // Nothing has been removed yet, so the next feed reads the command again from its
            // first byte.
            if (m_pending.size() < used)
                return false;
            addBand(tall ? kTallBandRows : kShortBandRows, width,
                    m_pending.mid(kBitImageHeader, used - kBitImageHeader));
        }
    } else if (first == kLineFeed) {
        endLine();
    } else if (first >= 0x20 && first != kDelete) {
        m_line += char(first);
    } // a carriage return and other control bytes put nothing on the paper
    m_raw += m_pending.left(used);
    m_pending.remove(0, used);
    return true;
}

void ReceiptPrinter::resetPrinter()
{
    m_codec = chineseMode();
    m_centred = false;
}

void ReceiptPrinter::endLine()
{
    // Decoded only at the line's end, so a two-byte GBK character split between feeds is whole
    // again. The codec and alignment in force now count for the entire line.
    const QString text = m_codec ? m_codec->toUnicode(m_line) : QString::fromLatin1(m_line);
    m_line.clear();
    m_printed = m_printed || !text.trimmed().isEmpty();
    m_lines.append(Line{text, m_centred});
}

void ReceiptPrinter::addBand(int dotRows, int width, const QByteArray &data)
{
    if (width <= 0)
        return;
    QImage band(width, dotRows, QImage::Format_RGB32);
    band.fill(Qt::white);
    const int columnBytes = dotRows / 8;
    for (int x = 0; x < width; ++x) {
        for (int row = 0; row < dotRows; ++row) {
            // Data runs column by column, the top dot in the highest bit. In a tall band, x 2 and
            // row 13 fall in byte 3 * 2 + 1 = 7, under mask 0x80 >> 5 = 0x04.
            const auto byte = static_cast<uint8_t>(data.at(columnBytes * x + row / 8));
            if (byte & (0x80 >> (row % 8))) {
                band.setPixel(x, row, qRgb(0, 0, 0));
                m_printed = true;
            }
        }
    }
    m_bands.append(band);
}

void ReceiptPrinter::endPrintout()
{
    // A last line without its line feed still counts; endLine may set m_printed, so it has to run
    // before the test below.
    if (!m_line.isEmpty())
        endLine();
    if (m_printed)
        m_done.append(finishReceipt());
    // Cleared even when no receipt came of it, so a blank printout's bytes do not leak into the
    // next. Codec and alignment stay as they are.
    m_raw.clear();
    m_lines.clear();
    m_bands.clear();
    m_printed = false;
}

Receipt ReceiptPrinter::finishReceipt()
{
    Receipt receipt;
    receipt.raw = m_raw;
    // Sent last, on top of the paper.
    for (auto line = m_lines.crbegin(); line != m_lines.crend(); ++line) {
        QString text = line->text;
        // Ten characters get (32 - 10) / 2 = 11 spaces in front; text wider than the paper gets
        // none.
        if (line->centred)
            text = QString(std::max(0, (kPaperColumns - int(text.trimmed().size())) / 2), QLatin1Char(' ')) +
                   text.trimmed();
        receipt.lines.append(text);
    }
    while (!receipt.lines.isEmpty() && receipt.lines.first().trimmed().isEmpty())
        receipt.lines.removeFirst();
    while (!receipt.lines.isEmpty() && receipt.lines.last().trimmed().isEmpty())
        receipt.lines.removeLast();
    if (!m_bands.isEmpty()) {
        int width = 0;
        int height = 0;
        // The widest band sets the width; narrower ones stand at the left with white beside them.
        for (const QImage &band : qAsConst(m_bands)) {
            width = std::max(width, band.width());
            height += band.height();
        }
        receipt.image = QImage(width, height, QImage::Format_RGB32);
        receipt.image.fill(Qt::white);
        int top = 0;
        for (auto band = m_bands.crbegin(); band != m_bands.crend(); ++band) {
            for (int y = 0; y < band->height(); ++y) {
                for (int x = 0; x < band->width(); ++x)
                    receipt.image.setPixel(x, top + y, band->pixel(x, y));
            }
            top += band->height();
        }
    }
    return receipt;
}

bool saveReceipt(const Receipt &receipt, const QString &folder, int number)
{
    if (!QDir().mkpath(folder))
        return false;
    const QString base = QDir(folder).filePath(receiptBaseName(number));
    QFile raw(base + QStringLiteral(".bin"));
    QFile text(base + QStringLiteral(".txt"));
    bool ok = raw.open(QIODevice::WriteOnly) && raw.write(receipt.raw) == receipt.raw.size();
    // A receipt with only an image still gets a text file, an empty one.
    const QByteArray lines =
        receipt.lines.isEmpty() ? QByteArray() : (receipt.lines.join(QLatin1Char('\n')) + '\n').toUtf8();
    ok = ok && text.open(QIODevice::WriteOnly) && text.write(lines) == lines.size();
    if (!receipt.image.isNull())
        ok = ok && receipt.image.save(base + QStringLiteral(".png"));
    return ok;
}

int nextReceiptNumber(const QString &folder)
{
    static const QRegularExpression kName(QStringLiteral("^receipt-(\\d+)\\.bin$"));
    int highest = 0;
    // Goes by the highest number, not the count: with 3 and 7 present the next is 8, so gaps stay
    // open and no saved receipt is overwritten. A missing folder lists nothing and gives 1.
    for (const QString &name : QDir(folder).entryList({QStringLiteral("receipt-*.bin")}, QDir::Files)) {
        const QRegularExpressionMatch match = kName.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest + 1;
}
