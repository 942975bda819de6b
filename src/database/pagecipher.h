#pragma once

#include <QByteArray>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct evp_cipher_st;
struct evp_cipher_ctx_st;
struct evp_md_st;
struct evp_md_ctx_st;

// The AES-256 page format of the application database: a master key derived from the password, and per page
// a key and IV derived from the page number; page 1 keeps bytes 16..23 of its header in clear in the current
// layout. Immutable after construction, so one object may be shared by every thread and file that uses the
// same password. It holds the derived key only (wiped on destruction), never the password.
//
// Setting libcrypto up costs more than enciphering a page, so the page operations take a Context that a file
// keeps for its lifetime; the forms without one build a Context for the call. The key and IV of a page are
// derived once per cipher and kept (wiped with it), so that every connection sharing the cipher (forPassword)
// pays one AES pass per page read and nothing else.
class PageCipher
{
public:
    // The algorithms, fetched once, one cipher and one digest context that every page resets, and a page of
    // scratch. Not shared: one file (or one caller) uses it from one thread at a time.
    class Context
    {
    public:
        Context();
        ~Context();
        Context(const Context &) = delete;
        Context &operator=(const Context &) = delete;

    private:
        friend class PageCipher;
        evp_cipher_st *m_aes = nullptr;
        evp_md_st *m_sha256 = nullptr;
        evp_md_st *m_md5 = nullptr;
        evp_cipher_ctx_st *m_cipher = nullptr;
        evp_md_ctx_st *m_digest = nullptr;
        std::vector<uint8_t> m_scratch;
    };

    static constexpr int kKeySize = 32;
    static constexpr int kIvSize = 16;
    static constexpr int kMinPageSize = 512;
    static constexpr int kMaxPageSize = 65536;

    using Key = std::array<uint8_t, kKeySize>;
    using Iv = std::array<uint8_t, kIvSize>;

    enum class PageOneLayout
    {
        Current, // header bytes 16..23 in clear: what we write
        Legacy   // the whole page enciphered: read, and written only to make test files
    };

    // Only the first 32 bytes of the password count (the format cuts longer ones).
    explicit PageCipher(const QByteArray &password);
    // The cipher of `password`, shared: the process keeps the one made last, so each new connection with the same
    // password (one per thread, and every reopening) skips the 4002 digests of the master key and finds the page
    // keys already derived. It remembers the password only as a digest of its padded block. Any thread.
    static std::shared_ptr<const PageCipher> forPassword(const QByteArray &password);
    ~PageCipher();
    PageCipher(const PageCipher &) = delete;
    PageCipher &operator=(const PageCipher &) = delete;

    const Key &masterKey() const { return m_masterKey; }
    Key pageKey(uint32_t pageNumber) const;
    static Iv pageIv(uint32_t pageNumber);

    static bool isValidPageSize(int pageSize);

    // Enciphers one plain page into out (both pageSize bytes). False only for an invalid page size or a
    // failure inside libcrypto.
    bool encryptPage(uint32_t pageNumber, const uint8_t *plain, uint8_t *out, int pageSize,
                     PageOneLayout layout = PageOneLayout::Current) const;
    bool encryptPage(Context &context, uint32_t pageNumber, const uint8_t *plain, uint8_t *out, int pageSize,
                     PageOneLayout layout = PageOneLayout::Current) const;

    // Deciphers one page from the file into out. For page 1 either layout is accepted; false when the password
    // check of page 1 fails (wrong password, or not this format) or libcrypto fails. out is then unspecified.
    // out may be stored itself: the page is then deciphered in place.
    bool decryptPage(uint32_t pageNumber, const uint8_t *stored, uint8_t *out, int pageSize) const;
    bool decryptPage(Context &context, uint32_t pageNumber, const uint8_t *stored, uint8_t *out, int pageSize) const;

    // The page size of a database from the first 32 stored bytes of page 1 (either layout); 0 when those bytes
    // do not decipher to a database header with this password.
    int pageSizeFromPageOne(const uint8_t *stored32) const;

    // True when stored page-1 bytes carry the current layout's clear header (size test of the format).
    static bool hasCurrentLayout(const uint8_t *stored24);

private:
    struct PageSecrets
    {
        Key key;
        Iv iv;
    };
    // Page secrets by page number, filled as pages are first used; entries are written once, under the mutex,
    // and published by their flag, so readers of a ready entry take no lock. Pages past the table are derived
    // on each use.
    class SecretTable
    {
    public:
        static constexpr uint32_t kChunkPages = 1024;
        static constexpr uint32_t kChunks = 256; // a 1 GiB file of 4 KiB pages

        SecretTable() = default;
        ~SecretTable();
        SecretTable(const SecretTable &) = delete;
        SecretTable &operator=(const SecretTable &) = delete;

        bool find(uint32_t pageNumber, PageSecrets &out) const;
        void keep(uint32_t pageNumber, const PageSecrets &secrets);

    private:
        struct Chunk
        {
            PageSecrets entries[kChunkPages];
            std::atomic<bool> ready[kChunkPages] = {};
        };
        std::array<std::atomic<Chunk *>, kChunks> m_chunks = {};
        std::mutex m_mutex;
    };

    bool pageSecrets(Context &context, uint32_t pageNumber, PageSecrets &secrets) const;
    static bool pageKeyAndIv(Context &context, uint32_t pageNumber, const Key &masterKey, Key &key, Iv &iv);
    static bool cbc(Context &context, bool encrypt, const Key &key, const Iv &iv, const uint8_t *in, uint8_t *out,
                    int length);

    Key m_masterKey{};
    mutable SecretTable m_secrets;
};
