#pragma once

#include "core/littleendian.h"
#include "workbook/biff.h"

#include <QByteArray>

// Byte-level access to workbook files for the reader tests: records of a BIFF8 stream, and the sectors and
// directory entries of a version 3 compound file as the layer lays it out.
namespace bookbytes {

inline void putU16(QByteArray &bytes, int offset, uint16_t value)
{
    writeU16le(reinterpret_cast<uint8_t *>(bytes.data()), size_t(bytes.size()), size_t(offset), value);
}

inline void putU32(QByteArray &bytes, int offset, uint32_t value)
{
    writeU32le(reinterpret_cast<uint8_t *>(bytes.data()), size_t(bytes.size()), size_t(offset), value);
}

inline void appendRecord(QByteArray &stream, uint16_t type, const QByteArray &data)
{
    appendU16le(stream, type);
    appendU16le(stream, uint16_t(data.size()));
    stream.append(data);
}

// Offset of the header of the nth record of `type` in a stream, or -1.
inline int findRecord(const QByteArray &stream, uint16_t type, int nth = 0)
{
    for (int at = 0; at + 4 <= stream.size(); at += 4 + readU16le(stream, size_t(at) + 2)) {
        if (readU16le(stream, size_t(at)) == type && nth-- == 0)
            return at;
    }
    return -1;
}

// Sectors and directory entries of the compound file, 512-byte sectors.
constexpr int kSector = 512;
inline int sectorOffset(uint32_t sector)
{
    return int(sector + 1) * kSector;
}
inline int fatEntryOffset(const QByteArray &file, uint32_t index)
{
    const uint32_t fatSector = readU32le(file, size_t(76 + 4 * (index / 128)));
    return sectorOffset(fatSector) + int(4 * (index % 128));
}
inline int entryOffset(const QByteArray &file, int entry)
{
    return sectorOffset(readU32le(file, 48)) + 128 * entry;
}
inline uint32_t entryStart(const QByteArray &file, int entry)
{
    return readU32le(file, size_t(entryOffset(file, entry) + 116));
}
inline int miniFatEntryOffset(const QByteArray &file, uint32_t index)
{
    return sectorOffset(readU32le(file, 60)) + int(4 * index);
}

} // namespace bookbytes
