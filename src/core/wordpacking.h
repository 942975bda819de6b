#pragma once

#include <cstdint>

// Byte blocks travel on the board and host links packed three bytes to a 32-bit word: byte 3k in bits 0..7
// of word k, byte 3k+1 in bits 8..15, byte 3k+2 in bits 16..23; bits 24..31 are 0 (and ignored when
// unpacking). Kept in core so that the builders of board commands and the link's frame codec share them.
// Pure functions; any thread.

// Words that len bytes occupy.
constexpr int packedWordCount(int len)
{
    return len > 0 ? (len + 2) / 3 : 0;
}

// Packs len bytes of src into exactly packedWordCount(len) words of dst and returns that count.
inline int packBytesToWords(int32_t *dst, const uint8_t *src, int len)
{
    const int words = packedWordCount(len);
    for (int k = 0; k < words; ++k)
        dst[k] = 0;
    for (int i = 0; i < len; ++i)
        dst[i / 3] |= static_cast<int32_t>(src[i]) << (8 * (i % 3));
    return words;
}

// The inverse: len bytes of dst from packedWordCount(len) words of src.
inline void unpackWordsToBytes(uint8_t *dst, const int32_t *src, int len)
{
    for (int i = 0; i < len; ++i)
        dst[i] = static_cast<uint8_t>(static_cast<uint32_t>(src[i / 3]) >> (8 * (i % 3)));
}
