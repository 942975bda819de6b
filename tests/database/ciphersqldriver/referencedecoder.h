/*
 * Deciphers a whole database file page by page into plain SQLite bytes. decipherFile derives one
 * master key from the password and hands each 4096-byte slice, with its 1-based page number, to
 * decipherPage, which derives a key and an IV for that page alone and runs AES-256-CBC over it.
 * Failure travels up as an empty QByteArray, and one bad page empties the whole result. Nothing is
 * kept between calls.
 */
#pragma once

#include <QByteArray>

#include <openssl/evp.h>

#include <cstdint>

// A reader of the AES-256 page format written for the tests from the format's description alone, with one-shot
// libcrypto calls and nothing of PageCipher or the VFS: what it reads, any reader of the format reads.
namespace referencedecoder {

inline QByteArray sha256(const QByteArray &data)
{
    QByteArray out(32, '\0');
    unsigned int length = 0;
    EVP_Digest(data.constData(), size_t(data.size()), reinterpret_cast<unsigned char *>(out.data()), &length,
               EVP_sha256(), nullptr);
    return out;
}

// Low byte first whatever the host's byte order: 1 gives 01 00 00 00.
inline QByteArray le32(uint32_t value)
{
    const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    return QByteArray(bytes, 4);
}

// The password is cut to 32 bytes or filled up from the start of the pad, so 9 bytes take 23 pad
// bytes. One hash of that block and 4001 rounds more make 4002 SHA-256 runs.
inline QByteArray masterKey(const QByteArray &password)
{
    static const unsigned char pad[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                          0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                          0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};
    QByteArray block = password.left(32);
    block += QByteArray(reinterpret_cast<const char *>(pad), 32 - block.size());
    QByteArray key = sha256(block);
    for (int i = 0; i < 4001; ++i)
        key = sha256(key);
    return key;
}

inline QByteArray decipherCbc(const QByteArray &key, const QByteArray &iv, const QByteArray &data)
{
    QByteArray out(data.size(), '\0');
    EVP_CIPHER_CTX *context = EVP_CIPHER_CTX_new();
    int written = 0;
    const bool ok = EVP_DecryptInit_ex(context, EVP_aes_256_cbc(), nullptr,
                                       reinterpret_cast<const unsigned char *>(key.constData()),
                                       reinterpret_cast<const unsigned char *>(iv.constData())) == 1 &&
                    EVP_CIPHER_CTX_set_padding(context, 0) == 1 &&
                    EVP_DecryptUpdate(context, reinterpret_cast<unsigned char *>(out.data()), &written,
                                      reinterpret_cast<const unsigned char *>(data.constData()), data.size()) == 1 &&
                    written == data.size();
    EVP_CIPHER_CTX_free(context);
    return ok ? out : QByteArray();
}

// Page n of a file deciphered; empty when page 1 fails the password check of its layout.
inline QByteArray decipherPage(const QByteArray &key, uint32_t n, const QByteArray &stored)
{
    const QByteArray pageKey = sha256(key + le32(n) + QByteArray("sAlT"));
    QByteArray zs;
    // Page 1 starts from 2, so its first value is 81384. The product outgrows 32 bits, hence
    // int64_t.
    int64_t z = int64_t(n) + 1;
    for (int i = 0; i < 4; ++i) {
        z = 40692 * z % 2147483399;
        zs += le32(uint32_t(z));
    }
    QByteArray iv(16, '\0');
    unsigned int length = 0;
    EVP_Digest(zs.constData(), size_t(zs.size()), reinterpret_cast<unsigned char *>(iv.data()), &length, EVP_md5(),
               nullptr);
    const QByteArray magic("SQLite format 3\0", 16);
    if (n != 1)
        return decipherCbc(pageKey, iv, stored);
    // Bytes 10 00 give 4096, and 00 01 give 65536, which has no direct 16-bit form.
    const int size = uchar(stored[16]) * 256 + uchar(stored[17]) * 65536;
    const bool current =
        size >= 512 && size <= 65536 && (size & (size - 1)) == 0 && stored.mid(21, 3) == "\x40\x20\x20";
    // Here the whole page is ciphertext, and the deciphered magic is the password check.
    if (!current) {
        const QByteArray plain = decipherCbc(pageKey, iv, stored);
        return plain.startsWith(magic) ? plain : QByteArray();
    }
    // Bytes 16..23 stand in the clear, and the ciphertext they displaced sits at 8..15. Joined
    // again it is 8 + 4072 = 4080 bytes, whose first 8 must decipher to the clear ones.
    const QByteArray rest = decipherCbc(pageKey, iv, stored.mid(8, 8) + stored.mid(24));
    return rest.left(8) == stored.mid(16, 8) ? magic + rest : QByteArray();
}

// The plain SQLite file of an enciphered one with 4096-byte pages; empty when it does not decipher.
inline QByteArray decipherFile(const QByteArray &file, const QByteArray &password)
{
    constexpr int kPageSize = 4096;
    if (file.isEmpty() || file.size() % kPageSize != 0)
        return QByteArray();
    const QByteArray key = masterKey(password);
    QByteArray plain;
    for (int page = 0; page * kPageSize < file.size(); ++page) {
        const QByteArray out = decipherPage(key, uint32_t(page + 1), file.mid(page * kPageSize, kPageSize));
        if (out.size() != kPageSize)
            return QByteArray();
        plain += out;
    }
    return plain;
}

} // namespace referencedecoder
