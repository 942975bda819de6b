#include "database/pagecipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>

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

// Marks the digest by which forPassword recognises a password, so that it is never a step of the key itself.
const uint8_t kFingerprintLabel[] = {'r', 'e', 'u', 's', 'e'};

// The password as the format takes it: its first 32 bytes, filled up from kPasswordPad.
void padPassword(const QByteArray &password, uint8_t *block)
{
    const int used = std::min<int>(password.size(), PageCipher::kKeySize);
    std::memcpy(block, password.constData(), size_t(used));
    std::memcpy(block + used, kPasswordPad, size_t(PageCipher::kKeySize - used));
}

void putLe32(uint8_t *out, uint32_t value)
{
    out[0] = uint8_t(value);
    out[1] = uint8_t(value >> 8);
    out[2] = uint8_t(value >> 16);
    out[3] = uint8_t(value >> 24);
}

// One digest on a reused context; the algorithm comes fetched, so no lookup happens here.
bool digest(EVP_MD_CTX *context, const EVP_MD *md, const uint8_t *data, size_t length, uint8_t *out)
{
    unsigned int outLength = 0;
    return context && md && EVP_DigestInit_ex(context, md, nullptr) == 1 &&
           EVP_DigestUpdate(context, data, length) == 1 && EVP_DigestFinal_ex(context, out, &outLength) == 1;
}

// The page-size field of a database header: big-endian 16 bits, where 1 stands for 65536.
int headerPageSize(const uint8_t *header)
{
    const int value = header[16] * 256 + header[17] * 65536;
    return PageCipher::isValidPageSize(value) ? value : 0;
}

} // namespace

PageCipher::PageCipher(const QByteArray &password)
{
    uint8_t block[kKeySize];
    padPassword(password, block);

    Context context;
    bool ok = digest(context.m_digest, context.m_sha256, block, kKeySize, m_masterKey.data());
    for (int round = 0; ok && round < kKeyRounds; ++round) {
        std::memcpy(block, m_masterKey.data(), kKeySize);
        ok = digest(context.m_digest, context.m_sha256, block, kKeySize, m_masterKey.data());
    }
    OPENSSL_cleanse(block, sizeof block);
    if (!ok) // a key no password can produce: every page check fails
        m_masterKey.fill(0);
}

PageCipher::~PageCipher()
{
    OPENSSL_cleanse(m_masterKey.data(), m_masterKey.size());
}

std::shared_ptr<const PageCipher> PageCipher::forPassword(const QByteArray &password)
{
    uint8_t input[kKeySize + sizeof kFingerprintLabel];
    padPassword(password, input);
    std::memcpy(input + kKeySize, kFingerprintLabel, sizeof kFingerprintLabel);
    Key fingerprint{};
    Context context;
    const bool known = digest(context.m_digest, context.m_sha256, input, sizeof input, fingerprint.data());
    OPENSSL_cleanse(input, sizeof input);
    if (!known) // no digest, no way to recognise the password again
        return std::make_shared<const PageCipher>(password);

    // Never destroyed: connections may close during exit.
    static std::mutex *mutex = new std::mutex;
    static auto *lastFingerprint = new Key{};
    static auto *last = new std::shared_ptr<const PageCipher>;
    std::lock_guard<std::mutex> lock(*mutex);
    if (!*last || CRYPTO_memcmp(lastFingerprint->data(), fingerprint.data(), kKeySize) != 0) {
        *last = std::make_shared<const PageCipher>(password);
        *lastFingerprint = fingerprint;
    }
    OPENSSL_cleanse(fingerprint.data(), fingerprint.size());
    return *last;
}

PageCipher::SecretTable::~SecretTable()
{
    for (std::atomic<Chunk *> &slot : m_chunks) {
        Chunk *chunk = slot.load();
        if (!chunk)
            continue;
        OPENSSL_cleanse(chunk->entries, sizeof chunk->entries);
        delete chunk;
    }
}

bool PageCipher::SecretTable::find(uint32_t pageNumber, PageSecrets &out) const
{
    const uint32_t index = pageNumber - 1;
    if (pageNumber == 0 || index / kChunkPages >= kChunks)
        return false;
    const Chunk *chunk = m_chunks[index / kChunkPages].load(std::memory_order_acquire);
    if (!chunk || !chunk->ready[index % kChunkPages].load(std::memory_order_acquire))
        return false;
    out = chunk->entries[index % kChunkPages];
    return true;
}

void PageCipher::SecretTable::keep(uint32_t pageNumber, const PageSecrets &secrets)
{
    const uint32_t index = pageNumber - 1;
    if (pageNumber == 0 || index / kChunkPages >= kChunks)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::atomic<Chunk *> &slot = m_chunks[index / kChunkPages];
    Chunk *chunk = slot.load(std::memory_order_relaxed);
    if (!chunk) {
        chunk = new Chunk;
        slot.store(chunk, std::memory_order_release);
    }
    std::atomic<bool> &ready = chunk->ready[index % kChunkPages];
    if (ready.load(std::memory_order_relaxed))
        return;
    chunk->entries[index % kChunkPages] = secrets;
    ready.store(true, std::memory_order_release);
}

bool PageCipher::pageSecrets(Context &context, uint32_t pageNumber, PageSecrets &secrets) const
{
    if (m_secrets.find(pageNumber, secrets))
        return true;
    if (!pageKeyAndIv(context, pageNumber, m_masterKey, secrets.key, secrets.iv))
        return false;
    m_secrets.keep(pageNumber, secrets);
    return true;
}

PageCipher::Context::Context()
    : m_aes(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)), m_sha256(EVP_MD_fetch(nullptr, "SHA256", nullptr)),
      m_md5(EVP_MD_fetch(nullptr, "MD5", nullptr)), m_cipher(EVP_CIPHER_CTX_new()), m_digest(EVP_MD_CTX_new())
{
    // Bound to the algorithm and to whole blocks without padding once; each page then only sets key, IV and
    // direction. With padding, a decryption would hold its last block back for a final call.
    if (m_aes && m_cipher &&
        (EVP_CipherInit_ex2(m_cipher, m_aes, nullptr, nullptr, 1, nullptr) != 1 ||
         EVP_CIPHER_CTX_set_padding(m_cipher, 0) != 1)) {
        EVP_CIPHER_CTX_free(m_cipher);
        m_cipher = nullptr;
    }
}

PageCipher::Context::~Context()
{
    EVP_CIPHER_CTX_free(m_cipher); // wipes the key schedule
    EVP_MD_CTX_free(m_digest);
    EVP_CIPHER_free(m_aes);
    EVP_MD_free(m_sha256);
    EVP_MD_free(m_md5);
    if (!m_scratch.empty())
        OPENSSL_cleanse(m_scratch.data(), m_scratch.size());
}

bool PageCipher::pageKeyAndIv(Context &context, uint32_t pageNumber, const Key &masterKey, Key &key, Iv &iv)
{
    uint8_t input[kKeySize + 8];
    std::memcpy(input, masterKey.data(), kKeySize);
    putLe32(input + kKeySize, pageNumber);
    std::memcpy(input + kKeySize + 4, kPageKeySalt, sizeof kPageKeySalt);
    bool ok = digest(context.m_digest, context.m_sha256, input, sizeof input, key.data());
    OPENSSL_cleanse(input, sizeof input);

    int64_t z = int64_t(pageNumber) + 1;
    for (int i = 0; i < 4; ++i) {
        z = (kIvMultiplier * z) % kIvModulus;
        putLe32(input + 4 * i, uint32_t(z));
    }
    return digest(context.m_digest, context.m_md5, input, 16, iv.data()) && ok;
}

PageCipher::Key PageCipher::pageKey(uint32_t pageNumber) const
{
    Context context;
    Key key{};
    Iv iv{};
    pageKeyAndIv(context, pageNumber, m_masterKey, key, iv);
    return key;
}

PageCipher::Iv PageCipher::pageIv(uint32_t pageNumber)
{
    Context context;
    Key key{};
    Key none{};
    Iv iv{};
    pageKeyAndIv(context, pageNumber, none, key, iv);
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

bool PageCipher::cbc(Context &context, bool encrypt, const Key &key, const Iv &iv, const uint8_t *in, uint8_t *out,
                     int length)
{
    if (!context.m_cipher || length % 16 != 0)
        return false;
    // No cipher given: the context keeps the one it is bound to, and its padding, instead of being set up anew.
    if (EVP_CipherInit_ex2(context.m_cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        return false;
    // Whole blocks and no padding: the update does all the work, there is nothing to finish.
    int written = 0;
    return EVP_CipherUpdate(context.m_cipher, out, &written, in, length) == 1 && written == length;
}

bool PageCipher::encryptPage(uint32_t pageNumber, const uint8_t *plain, uint8_t *out, int pageSize,
                             PageOneLayout layout) const
{
    Context context;
    return encryptPage(context, pageNumber, plain, out, pageSize, layout);
}

bool PageCipher::encryptPage(Context &context, uint32_t pageNumber, const uint8_t *plain, uint8_t *out, int pageSize,
                             PageOneLayout layout) const
{
    if (!isValidPageSize(pageSize))
        return false;
    PageSecrets secrets;
    if (!pageSecrets(context, pageNumber, secrets))
        return false;
    const Key &key = secrets.key;
    const Iv &iv = secrets.iv;
    const bool ok = [&] {
        if (pageNumber != 1 || layout == PageOneLayout::Legacy)
            return cbc(context, true, key, iv, plain, out, pageSize);

        // Current layout: the magic and the rest of the page are two chains that both start from the page's IV;
        // the first 8 bytes of the rest move to offset 8 so that bytes 16..23 can stay in clear.
        uint8_t magic[kHeaderSize];
        context.m_scratch.resize(size_t(pageSize));
        uint8_t *rest = context.m_scratch.data();
        if (!cbc(context, true, key, iv, plain, magic, kHeaderSize) ||
            !cbc(context, true, key, iv, plain + kHeaderSize, rest, pageSize - kHeaderSize))
            return false;
        std::memcpy(out, magic, 8);
        std::memcpy(out + 8, rest, 8);
        std::memcpy(out + kClearHeaderBegin, plain + kClearHeaderBegin, kClearHeaderLength);
        std::memcpy(out + 24, rest + 8, size_t(pageSize - 24));
        return true;
    }();
    OPENSSL_cleanse(&secrets, sizeof secrets);
    return ok;
}

bool PageCipher::decryptPage(uint32_t pageNumber, const uint8_t *stored, uint8_t *out, int pageSize) const
{
    Context context;
    return decryptPage(context, pageNumber, stored, out, pageSize);
}

bool PageCipher::decryptPage(Context &context, uint32_t pageNumber, const uint8_t *stored, uint8_t *out,
                             int pageSize) const
{
    if (!isValidPageSize(pageSize))
        return false;
    PageSecrets secrets;
    if (!pageSecrets(context, pageNumber, secrets))
        return false;
    const Key &key = secrets.key;
    const Iv &iv = secrets.iv;
    const bool ok = [&] {
        if (pageNumber != 1)
            return cbc(context, false, key, iv, stored, out, pageSize);
        if (!hasCurrentLayout(stored)) {
            return cbc(context, false, key, iv, stored, out, pageSize) &&
                   std::memcmp(out, kSqliteMagic, kHeaderSize) == 0;
        }
        // The chain is stored bytes 8..15 and 24..P-1; it deciphers into out[16..P), which in place overlaps
        // the stored bytes, so the clear header is kept aside for the password check.
        uint8_t clear[kClearHeaderLength];
        std::memcpy(clear, stored + kClearHeaderBegin, kClearHeaderLength);
        context.m_scratch.resize(size_t(pageSize));
        uint8_t *chain = context.m_scratch.data();
        std::memcpy(chain, stored + 8, 8);
        std::memcpy(chain + 8, stored + 24, size_t(pageSize - 24));
        if (!cbc(context, false, key, iv, chain, out + kHeaderSize, pageSize - kHeaderSize))
            return false;
        // The deciphered bytes 16..23 must repeat the clear ones: that is the password check.
        if (std::memcmp(out + kHeaderSize, clear, kClearHeaderLength) != 0)
            return false;
        std::memcpy(out, kSqliteMagic, kHeaderSize);
        return true;
    }();
    OPENSSL_cleanse(&secrets, sizeof secrets);
    return ok;
}

int PageCipher::pageSizeFromPageOne(const uint8_t *stored32) const
{
    if (hasCurrentLayout(stored32)) {
        // The check needs the whole chain; the size itself is in clear.
        return headerPageSize(stored32);
    }
    // CBC lets a prefix be deciphered on its own.
    Context context;
    Key key{};
    Iv iv{};
    uint8_t plain[32];
    const bool ok = pageKeyAndIv(context, 1, m_masterKey, key, iv) && cbc(context, false, key, iv, stored32, plain, 32);
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok || std::memcmp(plain, kSqliteMagic, kHeaderSize) != 0)
        return 0;
    return headerPageSize(plain);
}
