#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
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
// keeps for its lifetime; the forms without one build a Context for the call.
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
    static bool pageKeyAndIv(Context &context, uint32_t pageNumber, const Key &masterKey, Key &key, Iv &iv);
    static bool cbc(Context &context, bool encrypt, const Key &key, const Iv &iv, const uint8_t *in, uint8_t *out,
                    int length);

    Key m_masterKey{};
};
