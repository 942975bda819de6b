/*
 * Turns a list of equally sized images into the bytes of a GIF89a animation that repeats forever.
 * The frames are first mapped to indices into one shared palette, because its final size sets both
 * the global colour table and the LZW starting width. Header, palette and loop extension follow,
 * then for each frame a control block, an image descriptor and its compressed indices cut into
 * sub-blocks. Failures are caught before any output is built and give an empty array, with the
 * reason in the error string if one was passed.
 */
#include "gifwriter.h"

#include <QHash>
#include <QVector>

namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;
constexpr quint8 kTransparentIndex = 0;

void putU16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Packs variable-width codes least significant bit first, as GIF's LZW stream wants them.
class CodeWriter
{
public:
    void put(int code, int width)
    {
        // At most 7 bits are left from the previous call, so even a 12-bit code fits easily in the
        // 32-bit buffer.
        m_bits |= quint32(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    QByteArray finish()
    {
        // The last byte is padded with zero high bits, so nothing more belonging to the same
        // stream can be put after this.
        if (m_count > 0)
            m_bytes.append(char(m_bits & 0xFF));
        m_bits = 0;
        m_count = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_bits = 0;
    int m_count = 0;
};

// The decoder builds its table one code behind the encoder; widening the code right after the entry that
// needs the extra bit is added, and clearing once the last 12-bit entry is taken, keeps both in step.
QByteArray lzwCompress(const QVector<quint8> &indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    QHash<quint32, int> table; // (prefix code << 8 | next index) -> code
    int nextCode = endCode + 1;
    int codeSize = minCodeSize + 1;
    CodeWriter writer;
    writer.put(clearCode, codeSize);
    // prefix is the code of the longest run matched so far but not yet written. With minCodeSize
    // 2, the indices 1, 1, 1 give clear (4), then 1 while entry 6 is added for "1 1", then 6.
    int prefix = indices.value(0);
    for (int i = 1; i < indices.size(); ++i) {
        // Prefix codes stay below 4096 and an index fills exactly 8 bits, so two different pairs
        // cannot share a key.
        const quint32 key = quint32(prefix) << 8 | indices.at(i);
        const auto known = table.constFind(key);
        if (known != table.cend()) {
            prefix = known.value();
            continue;
        }
        writer.put(prefix, codeSize);
        const int added = nextCode++;
        table.insert(key, added);
        if (added == kMaxCodes - 1) {
            writer.put(clearCode, codeSize);
            table.clear();
            nextCode = endCode + 1;
            codeSize = minCodeSize + 1;
        } else if (added >= (1 << codeSize)) {
            ++codeSize;
        }
        prefix = indices.at(i);
    }
    writer.put(prefix, codeSize);
    writer.put(endCode, codeSize);
    return writer.finish();
}

void putSubBlocks(QByteArray &out, const QByteArray &data)
{
    // A sub-block's length is one byte, hence the 255 limit: 600 bytes become blocks of 255, 255
    // and 90. The zero length after the loop ends the chain.
    for (int at = 0; at < data.size(); at += 255) {
        const int length = qMin(255, data.size() - at);
        out.append(char(length));
        out.append(data.constData() + at, length);
    }
    out.append('\0');
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    // Always false, so a bool function can return the call directly.
    return false;
}

// Maps every frame onto one palette whose entry 0 is transparent.
bool indexFrames(const QList<QImage> &frames, QVector<QRgb> &palette, QList<QVector<quint8>> &indexed, QString *error)
{
    palette = {qRgba(0, 0, 0, 0)};
    QHash<QRgb, quint8> indexOf;
    for (const QImage &frame : frames) {
        // One common pixel format lets colours from differently stored frames compare equal as
        // plain QRgb values.
        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        QVector<quint8> indices;
        indices.reserve(argb.width() * argb.height());
        for (int y = 0; y < argb.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb pixel = line[x];
                // Tested before the lookup, so fully transparent pixels share entry 0 whatever
                // their hidden RGB is.
                if (qAlpha(pixel) == 0) {
                    indices.append(kTransparentIndex);
                    continue;
                }
                if (qAlpha(pixel) != 255)
                    return fail(error, QStringLiteral("pixel (%1, %2) is partly transparent").arg(x).arg(y));
                auto known = indexOf.constFind(pixel);
                if (known == indexOf.cend()) {
                    // Entry 0 is taken, leaving 255 opaque colours across all frames together.
                    // Stopping here also keeps the new index within quint8.
                    if (palette.size() == 256)
                        return fail(error, QStringLiteral("more than 255 colours"));
                    known = indexOf.insert(pixel, quint8(palette.size()));
                    palette.append(pixel);
                }
                indices.append(known.value());
            }
        }
        indexed.append(indices);
    }
    return true;
}

} // namespace

QByteArray encodeLoopingGif(const QList<QImage> &frames, int delayMs, QString *error)
{
    if (frames.isEmpty() || frames.first().isNull()) {
        fail(error, QStringLiteral("no frames"));
        return {};
    }
    const QSize size = frames.first().size();
    if (size.width() > 0xFFFF || size.height() > 0xFFFF) {
        fail(error, QStringLiteral("too large"));
        return {};
    }
    for (const QImage &frame : frames) {
        if (frame.size() != size) {
            fail(error, QStringLiteral("frames differ in size"));
            return {};
        }
    }
    QVector<QRgb> palette;
    QList<QVector<quint8>> indexed;
    if (!indexFrames(frames, palette, indexed, error))
        return {};

    int tableBits = 1; // the table holds 2^tableBits entries
    // Five palette entries, for example, give 3 bits and a table of 8; the resize below fills the
    // unused places.
    while ((1 << tableBits) < palette.size())
        ++tableBits;
    palette.resize(1 << tableBits);
    // GIF's LZW needs a minimum code size of at least 2, even when the table has just two colours.
    const int minCodeSize = qMax(2, tableBits);

    QByteArray out("GIF89a");
    putU16(out, size.width());
    putU16(out, size.height());
    // The low three bits store the table size as the exponent minus one, so 4 entries (tableBits
    // 2) give 0xF1.
    out.append(char(0x80 | (7 << 4) | (tableBits - 1))); // global table, 8-bit colour resolution
    out.append(char(kTransparentIndex));                 // background
    out.append('\0');                                    // no aspect ratio
    for (const QRgb colour : qAsConst(palette)) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }

    // Application extension: repeat forever.
    out.append("\x21\xFF\x0B", 3);
    out.append("NETSCAPE2.0", 11);
    out.append("\x03\x01", 2);
    // A repeat count of 0 means endless.
    putU16(out, 0);
    out.append('\0');

    // GIF delays are in hundredths of a second, so milliseconds are rounded to the nearest ten: 44
    // gives 4, 45 gives 5. Negative delays become 0.
    const int delay = qBound(0, (delayMs + 5) / 10, 0xFFFF);
    constexpr int kRestoreBackground = 2; // a transparent pixel must not show the frame before
    for (const QVector<quint8> &indices : qAsConst(indexed)) {
        out.append("\x21\xF9\x04", 3);
        // The disposal method sits above the two lowest bits, making this byte 9.
        out.append(char(kRestoreBackground << 2 | 1)); // transparent index given
        putU16(out, delay);
        out.append(char(kTransparentIndex));
        out.append('\0');

        out.append('\x2C');
        putU16(out, 0);
        putU16(out, 0);
        putU16(out, size.width());
        putU16(out, size.height());
        out.append('\0'); // no local table, not interlaced
        out.append(char(minCodeSize));
        putSubBlocks(out, lzwCompress(indices, minCodeSize));
    }
    out.append('\x3B');
    return out;
}
