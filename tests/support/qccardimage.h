#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstring>

// QC ID card images as the board reads them, written byte by byte at the card's offsets: "QC", the version,
// then version 1 (76 bytes: one slot) or version 2 (652 bytes: header and five 60-byte slots from byte 48),
// each ending in the 32-bit sum of its bytes with the sum field counted as 0. The board answers a card read
// with a 4096-byte record, so images are padded to that size.
namespace readertest {

struct QcCardSlot
{
    uint8_t calMode = 0;
    int32_t cPos = 150;
    int32_t tPos = 256;
    int32_t cTarget = 1000;
    float cThreshold = 10.0f;
    float tcTarget = 0.5f;
    float tcThreshold = 20.0f;
};

class QcCardImage
{
public:
    static constexpr int kRecordBytes = 4096;

    static QcCardImage version1(uint32_t expiry, int32_t batch, const QcCardSlot &slot)
    {
        QcCardImage card(0x0100, 76);
        putU32(card.m_bytes, 8, expiry);
        putU32(card.m_bytes, 12, uint32_t(batch));
        card.m_bytes[4] = char(slot.calMode);
        putU32(card.m_bytes, 16, uint32_t(slot.cPos));
        putU32(card.m_bytes, 20, uint32_t(slot.tPos));
        putU32(card.m_bytes, 24, uint32_t(slot.cTarget));
        putF32(card.m_bytes, 28, slot.cThreshold);
        putF32(card.m_bytes, 32, slot.tcTarget);
        putF32(card.m_bytes, 36, slot.tcThreshold);
        return card;
    }

    static QcCardImage version2(uint32_t expiry, int32_t batch, uint8_t slotNum, const QcCardSlot (&entries)[5])
    {
        QcCardImage card(0x0200, 652);
        putU32(card.m_bytes, 4, expiry);
        putU32(card.m_bytes, 8, uint32_t(batch));
        card.m_bytes[12] = char(slotNum);
        for (int i = 0; i < 5; ++i) {
            const int base = 48 + 60 * i;
            card.m_bytes[base] = char(entries[i].calMode);
            putU32(card.m_bytes, base + 4, uint32_t(entries[i].cPos));
            putU32(card.m_bytes, base + 8, uint32_t(entries[i].tPos));
            putU32(card.m_bytes, base + 12, uint32_t(entries[i].cTarget));
            putF32(card.m_bytes, base + 16, entries[i].cThreshold);
            putF32(card.m_bytes, base + 20, entries[i].tcTarget);
            putF32(card.m_bytes, base + 24, entries[i].tcThreshold);
        }
        return card;
    }

    // Sets the version field (after the sum: the sum is recomputed by bytes()).
    QcCardImage &withVersion(uint16_t version)
    {
        m_bytes[2] = char(version & 0xFF);
        m_bytes[3] = char(version >> 8);
        return *this;
    }
    // The stored sum is off by one.
    QcCardImage &withWrongSum()
    {
        m_sumError = 1;
        return *this;
    }

    // The padded record with its sum.
    QByteArray bytes() const
    {
        QByteArray out = m_bytes;
        uint32_t sum = 0;
        for (int i = 0; i < m_layoutBytes - 4; ++i)
            sum += uint8_t(out[i]);
        putU32(out, m_layoutBytes - 4, sum + m_sumError);
        return out;
    }

private:
    QcCardImage(uint16_t version, int layoutBytes) : m_bytes(kRecordBytes, '\0'), m_layoutBytes(layoutBytes)
    {
        m_bytes[0] = 'Q';
        m_bytes[1] = 'C';
        withVersion(version);
    }

    static void putU32(QByteArray &bytes, int offset, uint32_t value) { qToLittleEndian(value, bytes.data() + offset); }
    static void putF32(QByteArray &bytes, int offset, float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        putU32(bytes, offset, bits);
    }

    QByteArray m_bytes;
    int m_layoutBytes;
    uint32_t m_sumError = 0;
};

} // namespace readertest
