#include "database/pagecipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace {

constexpr int kHeaderSize = 16;
constexpr int kClearHeaderBegin = 16;
constexpr int kClearHeaderLength = 8;
constexpr int kKeyRounds = 4001; // SHA-256 applications after the first one
constexpr int64_t kIvModulus = 2147483399;
constexpr int64_t kIvMultiplier = 40692;

const uint8_t kSqliteMagic[kHeaderSize] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                           'o', 'r', 'm', 'a', 't', ' ', '3', 0};

// The password padding string of the PDF standard security handler; the format fills short passwords with it.
const uint8_t kPasswordPad[PageCipher::kKeySize] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                                    0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                                    0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

const uint8_t kPageKeySalt[4] = {'s', 'A', 'l', 'T'};

void putLe32(uint8_t *out, uint32_t value)
{
    out[0] = uint8_t(value);
    out[1] = uint8_t(value >> 8);
    out[2] = uint8_t(value >> 16);
    out[3] = uint8_t(value >> 24);
}

bool digest(const EVP_MD *md, const uint8_t *data, size_t length, uint8_t *out)
{
    unsigned int outLength = 0;
    return EVP_Digest(data, length, out, &outLength, md, nullptr) == 1;
}

// The page-size field of a database header: big-endian 16 bits, where 1 stands for 65536.
int headerPageSize(const uint8_t *header)
{
    const int value = header[16] * 256 + header[17] * 65536;
    return PageCipher::isValidPageSize(value) ? value : 0;
}

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

PageCipher::PageCipher(const QByteArray &password)
{
    uint8_t block[kKeySize];
    const int used = std::min<int>(password.size(), kKeySize);
    std::memcpy(block, password.constData(), size_t(used));
    std::memcpy(block + used, kPasswordPad, size_t(kKeySize - used));

    bool ok = digest(EVP_sha256(), block, kKeySize, m_masterKey.data());
    for (int round = 0; ok && round < kKeyRounds; ++round) {
        std::memcpy(block, m_masterKey.data(), kKeySize);
        ok = digest(EVP_sha256(), block, kKeySize, m_masterKey.data());
    }
    OPENSSL_cleanse(block, sizeof block);
    if (!ok) // a key no password can produce: every page check fails
        m_masterKey.fill(0);
}

PageCipher::~PageCipher()
{
    OPENSSL_cleanse(m_masterKey.data(), m_masterKey.size());
}

PageCipher::Key PageCipher::pageKey(uint32_t pageNumber) const
{
    uint8_t input[kKeySize + 8];
    std::memcpy(input, m_masterKey.data(), kKeySize);
    putLe32(input + kKeySize, pageNumber);
    std::memcpy(input + kKeySize + 4, kPageKeySalt, sizeof kPageKeySalt);
    Key key{};
    digest(EVP_sha256(), input, sizeof input, key.data());
    OPENSSL_cleanse(input, sizeof input);
    return key;
}

PageCipher::Iv PageCipher::pageIv(uint32_t pageNumber)
{
    uint8_t input[16];
    int64_t z = int64_t(pageNumber) + 1;
    for (int i = 0; i < 4; ++i) {
        z = (kIvMultiplier * z) % kIvModulus;
        putLe32(input + 4 * i, uint32_t(z));
    }
    Iv iv{};
    digest(EVP_md5(), input, sizeof input, iv.data());
    return iv;
}

bool PageCipher::isValidPageSize(int pageSize)
{
    return pageSize >= kMinPageSize && pageSize <= kMaxPageSize && (pageSize & (pageSize - 1)) == 0;
}

bool PageCipher::hasCurrentLayout(const uint8_t *stored24)
{
    return headerPageSize(stored24) != 0 && stored24[21] == 0x40 && stored24[22] == 0x20 && stored24[23] == 0x20;
}

bool PageCipher::cbc(bool encrypt, const Key &key, const Iv &iv, const uint8_t *in, uint8_t *out, int length) const
{
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context || length % 16 != 0)
        return false;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, in, length) != 1 || written != length)
        return false;
    int tail = 0;
    return EVP_CipherFinal_ex(context.get(), out + written, &tail) == 1 && tail == 0;
}

bool PageCipher::encryptPage(uint32_t pageNumber, const uint8_t *plain, uint8_t *out, int pageSize,
                             PageOneLayout layout) const
{
    if (!isValidPageSize(pageSize))
        return false;
    const Key key = pageKey(pageNumber);
    const Iv iv = pageIv(pageNumber);
    if (pageNumber != 1 || layout == PageOneLayout::Legacy)
        return cbc(true, key, iv, plain, out, pageSize);

    // Current layout: the magic and the rest of the page are two chains that both start from the page's IV;
    // the first 8 bytes of the rest move to offset 8 so that bytes 16..23 can stay in clear.
    uint8_t magic[kHeaderSize];
    std::unique_ptr<uint8_t[]> rest(new uint8_t[size_t(pageSize - kHeaderSize)]);
    if (!cbc(true, key, iv, plain, magic, kHeaderSize) ||
        !cbc(true, key, iv, plain + kHeaderSize, rest.get(), pageSize - kHeaderSize))
        return false;
    std::memcpy(out, magic, 8);
    std::memcpy(out + 8, rest.get(), 8);
    std::memcpy(out + kClearHeaderBegin, plain + kClearHeaderBegin, kClearHeaderLength);
    std::memcpy(out + 24, rest.get() + 8, size_t(pageSize - 24));
    return true;
}

bool PageCipher::decryptPage(uint32_t pageNumber, const uint8_t *stored, uint8_t *out, int pageSize) const
{
    if (!isValidPageSize(pageSize))
        return false;
    const Key key = pageKey(pageNumber);
    const Iv iv = pageIv(pageNumber);
    if (pageNumber != 1)
        return cbc(false, key, iv, stored, out, pageSize);

    if (!hasCurrentLayout(stored)) {
        return cbc(false, key, iv, stored, out, pageSize) && std::memcmp(out, kSqliteMagic, kHeaderSize) == 0;
    }
    std::unique_ptr<uint8_t[]> rest(new uint8_t[size_t(pageSize - kHeaderSize)]);
    std::memcpy(rest.get(), stored + 8, 8);
    std::memcpy(rest.get() + 8, stored + 24, size_t(pageSize - 24));
    if (!cbc(false, key, iv, rest.get(), out + kHeaderSize, pageSize - kHeaderSize))
        return false;
    // The deciphered bytes 16..23 must repeat the clear ones: that is the password check.
    if (std::memcmp(out + kHeaderSize, stored + kClearHeaderBegin, kClearHeaderLength) != 0)
        return false;
    std::memcpy(out, kSqliteMagic, kHeaderSize);
    return true;
}

int PageCipher::pageSizeFromPageOne(const uint8_t *stored32) const
{
    if (hasCurrentLayout(stored32)) {
        // The check needs the whole chain; the size itself is in clear.
        return headerPageSize(stored32);
    }
    // CBC lets a prefix be deciphered on its own.
    uint8_t plain[32];
    if (!cbc(false, pageKey(1), pageIv(1), stored32, plain, sizeof plain))
        return 0;
    if (std::memcmp(plain, kSqliteMagic, kHeaderSize) != 0)
        return 0;
    return headerPageSize(plain);
}
