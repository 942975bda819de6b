/*
 * Reads and writes 16-bit, 32-bit and float fields at byte offsets, least significant byte first
 * whatever the processor's own order. The unsigned functions on a pointer and size do the bounds
 * check and the byte work; signed and float forms convert and pass through them. The overloads for
 * arrays and QByteArray supply the size and forward. The append functions build a buffer from its
 * end and need no offset.
 */
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>

// Explicit little-endian access to byte layouts that leave the process (blobs, board blocks, frames).
// Every field is read and written by offset and width, never by copying a struct. A field that does not
// lie wholly inside the buffer is not touched: reads give 0 and writes return false. Parsers of outside
// input check the whole size first (fitsLe) so that a short input is refused, not read as zeros.

inline bool fitsLe(std::size_t size, std::size_t offset, std::size_t width)
{
    // Comparing the offset first keeps the subtraction from wrapping below zero, and no sum is
    // formed that could overflow. Size 10, offset 8, width 4: 4 exceeds the 2 bytes left, so it
    // does not fit.
    return offset <= size && width <= size - offset;
}

inline uint16_t readU16le(const uint8_t *data, std::size_t size, std::size_t offset)
{
    // A 0 from here looks the same as a stored 0; a caller that must tell them apart checks
    // fitsLe() itself.
    if (!data || !fitsLe(size, offset, 2))
        return 0;
    // Bytes 34 12 (hex) give 0x1234.
    return uint16_t(data[offset] | (uint16_t(data[offset + 1]) << 8));
}

inline uint32_t readU32le(const uint8_t *data, std::size_t size, std::size_t offset)
{
    if (!data || !fitsLe(size, offset, 4))
        return 0;
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return uint32_t(data[offset]) | (uint32_t(data[offset + 1]) << 8) | (uint32_t(data[offset + 2]) << 16) |
           (uint32_t(data[offset + 3]) << 24);
}

inline int16_t readI16le(const uint8_t *data, std::size_t size, std::size_t offset)
{
    // The same 16 bits taken as signed: bytes FE FF read as 0xFFFE, which is -2.
    return int16_t(readU16le(data, size, offset));
}

inline int32_t readI32le(const uint8_t *data, std::size_t size, std::size_t offset)
{
    return int32_t(readU32le(data, size, offset));
}

inline float readF32le(const uint8_t *data, std::size_t size, std::size_t offset)
{
    const uint32_t bits = readU32le(data, size, offset);
    float value;
    // Copying the bits avoids the undefined behaviour of reading an integer through a float
    // pointer. Bytes 00 00 80 3F become 0x3F800000, which is 1.0; a field outside the buffer gives
    // bits 0, so 0.0.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline bool writeU16le(uint8_t *data, std::size_t size, std::size_t offset, uint16_t value)
{
    // Checked before the first byte is stored, so a refused write leaves no half-written field.
    if (!data || !fitsLe(size, offset, 2))
        return false;
    data[offset] = uint8_t(value);
    data[offset + 1] = uint8_t(value >> 8);
    return true;
}

inline bool writeU32le(uint8_t *data, std::size_t size, std::size_t offset, uint32_t value)
{
    if (!data || !fitsLe(size, offset, 4))
        return false;
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        data[offset + i] = uint8_t(value >> (8 * i));
    return true;
}

inline bool writeI16le(uint8_t *data, std::size_t size, std::size_t offset, int16_t value)
{
    // Conversion to unsigned is modulo 65536, so -2 goes out as 0xFFFE and readI16le() restores
    // it.
    return writeU16le(data, size, offset, uint16_t(value));
}

inline bool writeI32le(uint8_t *data, std::size_t size, std::size_t offset, int32_t value)
{
    return writeU32le(data, size, offset, uint32_t(value));
}

inline bool writeF32le(uint8_t *data, std::size_t size, std::size_t offset, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return writeU32le(data, size, offset, bits);
}

// Fixed-size arrays (board blocks, record blocks) carry their size with them.
template <std::size_t N> uint16_t readU16le(const uint8_t (&block)[N], std::size_t offset)
{
    // N is deduced from the array, so a plain pointer does not match this overload; the three
    // arguments select the pointer version.
    return readU16le(block, N, offset);
}
template <std::size_t N> uint32_t readU32le(const uint8_t (&block)[N], std::size_t offset)
{
    return readU32le(block, N, offset);
}
template <std::size_t N> int16_t readI16le(const uint8_t (&block)[N], std::size_t offset)
{
    return readI16le(block, N, offset);
}
template <std::size_t N> int32_t readI32le(const uint8_t (&block)[N], std::size_t offset)
{
    return readI32le(block, N, offset);
}
template <std::size_t N> float readF32le(const uint8_t (&block)[N], std::size_t offset)
{
    return readF32le(block, N, offset);
}
template <std::size_t N> bool writeU16le(uint8_t (&block)[N], std::size_t offset, uint16_t value)
{
    // The offset is checked at run time, not by the compiler: a 2-byte write at N - 1 returns
    // false and changes nothing.
    return writeU16le(block, N, offset, value);
}
template <std::size_t N> bool writeU32le(uint8_t (&block)[N], std::size_t offset, uint32_t value)
{
    return writeU32le(block, N, offset, value);
}
template <std::size_t N> bool writeI16le(uint8_t (&block)[N], std::size_t offset, int16_t value)
{
    return writeI16le(block, N, offset, value);
}
template <std::size_t N> bool writeI32le(uint8_t (&block)[N], std::size_t offset, int32_t value)
{
    return writeI32le(block, N, offset, value);
}
template <std::size_t N> bool writeF32le(uint8_t (&block)[N], std::size_t offset, float value)
{
    return writeF32le(block, N, offset, value);
}

// Byte arrays received from outside (blobs, frames, files).
inline uint16_t readU16le(const QByteArray &bytes, std::size_t offset)
{
    // constData() gives access without detaching a shared array, so reading never copies the
    // bytes.
    return readU16le(reinterpret_cast<const uint8_t *>(bytes.constData()), std::size_t(bytes.size()), offset);
}
inline uint32_t readU32le(const QByteArray &bytes, std::size_t offset)
{
    return readU32le(reinterpret_cast<const uint8_t *>(bytes.constData()), std::size_t(bytes.size()), offset);
}
inline int32_t readI32le(const QByteArray &bytes, std::size_t offset)
{
    return int32_t(readU32le(bytes, offset));
}
inline float readF32le(const QByteArray &bytes, std::size_t offset)
{
    return readF32le(reinterpret_cast<const uint8_t *>(bytes.constData()), std::size_t(bytes.size()), offset);
}

inline void appendU16le(QByteArray &bytes, uint16_t value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
}
inline void appendU32le(QByteArray &bytes, uint32_t value)
{
    // Appends the bytes in the order readU32le() expects, so a value appended at the old size
    // reads back from that offset.
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}
inline void appendI32le(QByteArray &bytes, int32_t value)
{
    appendU32le(bytes, uint32_t(value));
}
inline void appendF32le(QByteArray &bytes, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    appendU32le(bytes, bits);
}
