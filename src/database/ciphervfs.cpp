#include "database/ciphervfs.h"

#include "database/pagecipher.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr char kVfsName[] = "reader-aes256";
constexpr int kMaxSectorSize = 4096; // a larger one would make SQLite pick pages above 4096 bytes
constexpr int kJournalWordSize = 4;
constexpr int kJournalHeaderMinimum = 28;
constexpr int kJournalNonceOffset = 12;
constexpr int kJournalPageSizeOffset = 24;
constexpr sqlite3_int64 kLockBytePageOffset = 1073741824;
// Read-ahead: a whole-page read a little past the previous one (a scan, which may skip the pages of other
// tables in between) fetches stored pages at once: kFirstReadAheadBytes, doubling with each such read in a row
// up to kReadAheadBytes.
constexpr int kReadAheadBytes = 128 * 1024;
constexpr int kFirstReadAheadBytes = 16 * 1024;
const uint8_t kJournalMagic[8] = {0xD9, 0xD5, 0x05, 0xF9, 0x20, 0xA1, 0x63, 0xD7};

uint32_t readBe32(const uint8_t *data)
{
    return uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 | uint32_t(data[3]);
}

void writeBe32(uint8_t *data, uint32_t value)
{
    data[0] = uint8_t(value >> 24);
    data[1] = uint8_t(value >> 16);
    data[2] = uint8_t(value >> 8);
    data[3] = uint8_t(value);
}

// The bytes of a page image that SQLite's journal checksum adds up: offsets P-200, P-400, ... above 0.
uint32_t journalSampleSum(const uint8_t *image, int pageSize)
{
    uint32_t sum = 0;
    for (int i = pageSize - 200; i > 0; i -= 200)
        sum += image[i];
    return sum;
}

// Follows the access pattern of journal records, "page number (4 bytes) at r, page image at r+4, checksum
// (4 bytes) at r+4+P", separately for reads and writes; every other access resets it.
struct RecordTracker
{
    enum class Step
    {
        Idle,
        PageNumber,
        Image
    };
    Step step = Step::Idle;
    sqlite3_int64 next = 0;
    uint32_t pageNumber = 0;
    uint32_t cipherSum = 0;
    uint32_t plainSum = 0;
};

// Stored (still enciphered) bytes of consecutive pages of a main database, read in one call while SQLite scans.
// Valid only while this connection holds at least a shared lock without a break, when no other connection can
// write the file; the connection's own writes drop it.
struct ReadAhead
{
    std::vector<uint8_t> buffer;
    sqlite3_int64 start = 0;
    sqlite3_int64 length = 0;      // 0: nothing held
    sqlite3_int64 lastOffset = -1; // of the previous whole-page read
    int forwardReads = 0;          // whole-page reads in a row, each a short way after the one before

    void drop() { length = 0; }
    const uint8_t *find(sqlite3_int64 offset, int amount) const
    {
        return offset >= start && offset + amount <= start + length ? buffer.data() + (offset - start) : nullptr;
    }
};

enum class FileKind
{
    Plain,
    MainDatabase,
    MainJournal
};

// Whether page 1 of a main database passed the password check with the file's key.
enum class KeyCheck
{
    NotYet,
    Passed,
    Failed
};

// Lives in the memory SQLite allocates for a file (szOsFile bytes); the wrapped file follows it.
struct CipherFile
{
    sqlite3_file base; // first member: SQLite knows only this part
    sqlite3_file *real = nullptr;
    FileKind kind = FileKind::Plain;
    std::shared_ptr<const PageCipher> cipher;
    std::unique_ptr<PageCipher::Context> codec; // set up once for all pages of this file
    const char *databaseName = nullptr;         // main database: the name it was opened under (journals find it by it)
    int pageSize = 0;                     // main database: learned from page 1 or the first write; journal: header
    KeyCheck keyCheck = KeyCheck::NotYet; // main database
    int lockLevel = SQLITE_LOCK_NONE;
    ReadAhead readAhead;            // main database
    CipherFile *database = nullptr; // journal: its main database file, closed after the journal
    std::vector<uint8_t> scratch;
    RecordTracker reads;
    RecordTracker writes;
    sqlite3_int64 readHeaderOffset = -1;
    uint32_t readNonce = 0;
    bool readNonceKnown = false;
};

constexpr size_t kCipherFileSize = (sizeof(CipherFile) + 7) & ~size_t(7);

struct Registry
{
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const PageCipher>> offers;
    std::vector<CipherFile *> openDatabases;
};

Registry &registry()
{
    static Registry *instance = new Registry; // never destroyed: connections may close during exit
    return *instance;
}

sqlite3_vfs g_vfs;

sqlite3_vfs *rootVfs()
{
    return static_cast<sqlite3_vfs *>(g_vfs.pAppData);
}

CipherFile *cipherFile(sqlite3_file *file)
{
    return reinterpret_cast<CipherFile *>(file);
}

int pageSizeOf(const CipherFile *file)
{
    if (file->kind == FileKind::MainJournal && file->database && file->database->pageSize)
        return file->database->pageSize;
    return file->pageSize;
}

uint8_t *scratchPage(CipherFile *file, int pageSize)
{
    if (file->scratch.size() < size_t(pageSize))
        file->scratch.resize(size_t(pageSize));
    return file->scratch.data();
}

// ---- main database file ----

// Learns the page size from the first stored bytes of page 1; stays 0 for an empty file or a wrong password.
int ensureDatabasePageSize(CipherFile *file)
{
    if (file->pageSize)
        return file->pageSize;
    uint8_t head[32];
    if (file->real->pMethods->xRead(file->real, head, sizeof head, 0) == SQLITE_OK)
        file->pageSize = file->cipher->pageSizeFromPageOne(head);
    return file->pageSize;
}

// The stored bytes of the whole page at `offset` from the read-ahead, fetching the next stretch of the file when the
// read continues a scan; nullptr when the page is to be read on its own (random access, no shared lock, the
// end of the file).
const uint8_t *readAheadPage(CipherFile *file, sqlite3_int64 offset, int pageSize)
{
    ReadAhead &ahead = file->readAhead;
    const sqlite3_int64 previous = ahead.lastOffset;
    ahead.lastOffset = offset;
    // Only forward: a read just before the previous one is as often a b-tree's way down as a descending scan,
    // and a stretch fetched for it would be dropped again by the next forward read.
    const bool forward = previous >= 0 && offset > previous && offset - previous <= kReadAheadBytes;
    ahead.forwardReads = forward ? ahead.forwardReads + 1 : 0;
    if (file->lockLevel < SQLITE_LOCK_SHARED || pageSize > kReadAheadBytes)
        return nullptr;
    if (const uint8_t *held = ahead.find(offset, pageSize))
        return held;
    if (!forward)
        return nullptr;
    // A scan shows itself by going on forward, so the stretch grows with the forward reads in a row: one forward
    // step is as often a single probe of a b-tree, for which a long stretch would be copied for nothing.
    const sqlite3_int64 stretch = std::max<sqlite3_int64>(
        pageSize, std::min<sqlite3_int64>(kReadAheadBytes, sqlite3_int64(kFirstReadAheadBytes)
                                                               << std::min(ahead.forwardReads - 1, 3)));
    const sqlite3_int64 start = offset;
    ahead.buffer.resize(size_t(kReadAheadBytes));
    ahead.drop();
    sqlite3_int64 length = stretch;
    const int rc = file->real->pMethods->xRead(file->real, ahead.buffer.data(), int(length), start);
    if (rc == SQLITE_IOERR_SHORT_READ) {
        // The stretch reaches past the end of the file: only the whole pages before it count.
        sqlite3_int64 size = 0;
        if (file->real->pMethods->xFileSize(file->real, &size) != SQLITE_OK)
            return nullptr;
        length = std::min(length, std::max<sqlite3_int64>(0, size - start) / pageSize * pageSize);
    } else if (rc != SQLITE_OK) {
        return nullptr;
    }
    ahead.start = start;
    ahead.length = length;
    return ahead.find(offset, pageSize);
}

int readDatabase(CipherFile *file, uint8_t *out, int amount, sqlite3_int64 offset)
{
    const int pageSize = ensureDatabasePageSize(file);
    if (!pageSize) {
        // Nothing that deciphers: hand SQLite zeros, which it reports as "file is not a database" (or as an
        // empty database when the file is empty), never the stored bytes.
        const int rc = file->real->pMethods->xRead(file->real, out, amount, offset);
        std::memset(out, 0, size_t(amount));
        return rc;
    }
    if (amount == pageSize && offset % pageSize == 0 && offset > 0) {
        // What SQLite asks for nearly always: one whole page other than page 1, deciphered where it lands.
        if (const uint8_t *stored = readAheadPage(file, offset, pageSize)) {
            if (!file->cipher->decryptPage(*file->codec, uint32_t(offset / pageSize) + 1, stored, out, pageSize))
                std::memset(out, 0, size_t(pageSize));
            return SQLITE_OK;
        }
        const int rc = file->real->pMethods->xRead(file->real, out, amount, offset);
        if (rc == SQLITE_IOERR_SHORT_READ)
            std::memset(out, 0, size_t(amount)); // past the end: zeros, nothing to decipher
        if (rc != SQLITE_OK)
            return rc;
        if (!file->cipher->decryptPage(*file->codec, uint32_t(offset / pageSize) + 1, out, out, pageSize))
            std::memset(out, 0, size_t(pageSize));
        return SQLITE_OK;
    }
    uint8_t *stored = scratchPage(file, 2 * pageSize);
    uint8_t *plain = stored + pageSize;
    bool shortRead = false;
    sqlite3_int64 position = offset;
    const sqlite3_int64 end = offset + amount;
    while (position < end) {
        const sqlite3_int64 pageStart = position - position % pageSize;
        const uint32_t pageNumber = uint32_t(pageStart / pageSize) + 1;
        const int rc = file->real->pMethods->xRead(file->real, stored, pageSize, pageStart);
        if (rc == SQLITE_IOERR_SHORT_READ) {
            std::memset(plain, 0, size_t(pageSize)); // past the end: zeros, nothing to decipher
            shortRead = true;
        } else if (rc != SQLITE_OK) {
            return rc;
        } else {
            const bool ok = file->cipher->decryptPage(*file->codec, pageNumber, stored, plain, pageSize);
            if (pageNumber == 1)
                file->keyCheck = ok ? KeyCheck::Passed : KeyCheck::Failed;
            if (!ok)
                std::memset(plain, 0, size_t(pageSize)); // wrong password: no header magic, so SQLITE_NOTADB
        }
        const sqlite3_int64 copyEnd = std::min(end, pageStart + pageSize);
        std::memcpy(out + (position - offset), plain + (position - pageStart), size_t(copyEnd - position));
        position = copyEnd;
    }
    return shortRead ? SQLITE_IOERR_SHORT_READ : SQLITE_OK;
}

// True once page 1 of the database deciphered with the file's key; checks it when nothing has read it yet.
bool databaseKeyPassed(CipherFile *file)
{
    if (file->keyCheck == KeyCheck::NotYet) {
        const int pageSize = ensureDatabasePageSize(file);
        if (!pageSize)
            return false;
        std::vector<uint8_t> page(2 * size_t(pageSize));
        if (file->real->pMethods->xRead(file->real, page.data(), pageSize, 0) != SQLITE_OK)
            return false;
        const bool ok = file->cipher->decryptPage(*file->codec, 1, page.data(), page.data() + pageSize, pageSize);
        file->keyCheck = ok ? KeyCheck::Passed : KeyCheck::Failed;
    }
    return file->keyCheck == KeyCheck::Passed;
}

int writeDatabase(CipherFile *file, const uint8_t *data, int amount, sqlite3_int64 offset)
{
    file->readAhead.drop();
    // SQLite writes whole pages at page boundaries; page 1 decides the page size.
    if (!PageCipher::isValidPageSize(amount) || offset % amount != 0)
        return SQLITE_IOERR_WRITE;
    if (offset == 0 || !file->pageSize)
        file->pageSize = amount;
    if (amount != file->pageSize)
        return SQLITE_IOERR_WRITE;
    uint8_t *stored = scratchPage(file, amount);
    const uint32_t pageNumber = uint32_t(offset / amount) + 1;
    if (!file->cipher->encryptPage(*file->codec, pageNumber, data, stored, amount))
        return SQLITE_IOERR_WRITE;
    return file->real->pMethods->xWrite(file->real, stored, amount, offset);
}

// ---- rollback journal ----

bool isJournalPageNumber(uint32_t pageNumber, int pageSize)
{
    // The lock-byte page is never journaled; its number marks the super-journal trailer instead.
    return pageNumber >= 1 && (!pageSize || pageNumber != uint32_t(kLockBytePageOffset / pageSize) + 1);
}

void learnJournalPageSize(CipherFile *file, const uint8_t *data, int amount)
{
    if (amount >= kJournalHeaderMinimum && std::memcmp(data, kJournalMagic, sizeof kJournalMagic) == 0) {
        const uint32_t size = readBe32(data + kJournalPageSizeOffset);
        if (PageCipher::isValidPageSize(int(size)))
            file->pageSize = int(size);
    }
}

// SQLite journals a page's content from before the transaction, which is the page the database file still
// holds: the file's ciphertext is the enciphered image, with no need to encipher it again. Not for page 1 of a
// legacy-layout file, whose journal image takes the current layout; false then, or when the page cannot be read.
bool storedDatabaseImage(CipherFile *file, uint32_t pageNumber, uint8_t *out, int pageSize)
{
    CipherFile *database = file->database;
    if (!database || database->pageSize != pageSize)
        return false;
    const sqlite3_int64 offset = sqlite3_int64(pageNumber - 1) * pageSize;
    if (database->real->pMethods->xRead(database->real, out, pageSize, offset) != SQLITE_OK)
        return false;
    return pageNumber != 1 || PageCipher::hasCurrentLayout(out);
}

int writeJournal(CipherFile *file, const uint8_t *data, int amount, sqlite3_int64 offset)
{
    RecordTracker &track = file->writes;
    const int pageSize = pageSizeOf(file);
    sqlite3_io_methods const *real = file->real->pMethods;

    if (track.step == RecordTracker::Step::PageNumber && pageSize && amount == pageSize && offset == track.next) {
        uint8_t *stored = scratchPage(file, pageSize);
        if (!storedDatabaseImage(file, track.pageNumber, stored, pageSize) &&
            !file->cipher->encryptPage(*file->codec, track.pageNumber, data, stored, pageSize))
            return SQLITE_IOERR_WRITE;
        track.cipherSum = journalSampleSum(stored, pageSize);
        track.plainSum = journalSampleSum(data, pageSize);
        track.step = RecordTracker::Step::Image;
        track.next = offset + pageSize;
        return real->xWrite(file->real, stored, amount, offset);
    }
    if (track.step == RecordTracker::Step::Image && amount == kJournalWordSize && offset == track.next) {
        // SQLite summed the plain image; store the sum of the enciphered one, as the format's writers do.
        uint8_t checksum[kJournalWordSize];
        writeBe32(checksum, readBe32(data) + track.cipherSum - track.plainSum);
        track.step = RecordTracker::Step::Idle;
        return real->xWrite(file->real, checksum, amount, offset);
    }
    track.step = RecordTracker::Step::Idle;
    learnJournalPageSize(file, data, amount);
    if (amount == kJournalWordSize && isJournalPageNumber(readBe32(data), pageSize)) {
        track.step = RecordTracker::Step::PageNumber;
        track.pageNumber = readBe32(data);
        track.next = offset + kJournalWordSize;
    }
    return real->xWrite(file->real, data, amount, offset);
}

int readJournal(CipherFile *file, uint8_t *out, int amount, sqlite3_int64 offset)
{
    RecordTracker &track = file->reads;
    const int pageSize = pageSizeOf(file);
    const int rc = file->real->pMethods->xRead(file->real, out, amount, offset);
    if (rc != SQLITE_OK) {
        track.step = RecordTracker::Step::Idle;
        return rc;
    }
    if (track.step == RecordTracker::Step::PageNumber && pageSize && amount == pageSize && offset == track.next) {
        // With a wrong key every image would decipher to garbage whose checksum we would still make match,
        // and SQLite would play it back into the file: refuse before that.
        track.step = RecordTracker::Step::Idle;
        if (!file->database || !databaseKeyPassed(file->database))
            return SQLITE_NOTADB;
        track.cipherSum = journalSampleSum(out, pageSize);
        if (!file->cipher->decryptPage(*file->codec, track.pageNumber, out, out, pageSize))
            std::memset(out, 0, size_t(pageSize)); // its checksum will not match: SQLite ends the playback
        track.plainSum = journalSampleSum(out, pageSize);
        track.step = RecordTracker::Step::Image;
        track.next = offset + pageSize;
        return rc;
    }
    if (track.step == RecordTracker::Step::Image && amount == kJournalWordSize && offset == track.next) {
        // Our journals (and the 2017-era ones) sum the enciphered image; a journal that summed the plain image
        // already matches what SQLite expects.
        const uint32_t stored = readBe32(out);
        if (!(file->readNonceKnown && stored == file->readNonce + track.plainSum))
            writeBe32(out, stored - (track.cipherSum - track.plainSum));
        track.step = RecordTracker::Step::Idle;
        return rc;
    }
    track.step = RecordTracker::Step::Idle;
    if (amount == int(sizeof kJournalMagic) && std::memcmp(out, kJournalMagic, sizeof kJournalMagic) == 0)
        file->readHeaderOffset = offset;
    learnJournalPageSize(file, out, amount);
    if (amount == kJournalWordSize) {
        const uint32_t word = readBe32(out);
        if (file->readHeaderOffset >= 0 && offset == file->readHeaderOffset + kJournalNonceOffset) {
            file->readNonce = word;
            file->readNonceKnown = true;
        }
        if (file->readHeaderOffset >= 0 && offset == file->readHeaderOffset + kJournalPageSizeOffset &&
            PageCipher::isValidPageSize(int(word)))
            file->pageSize = int(word);
        if (isJournalPageNumber(word, pageSize)) {
            track.step = RecordTracker::Step::PageNumber;
            track.pageNumber = word;
            track.next = offset + kJournalWordSize;
        }
    }
    return rc;
}

// ---- io methods ----

int fileClose(sqlite3_file *pFile)
{
    CipherFile *file = cipherFile(pFile);
    if (file->kind == FileKind::MainDatabase) {
        Registry &reg = registry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        auto &open = reg.openDatabases;
        open.erase(std::remove(open.begin(), open.end(), file), open.end());
    }
    const int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
    file->~CipherFile();
    return rc;
}

int fileRead(sqlite3_file *pFile, void *buffer, int amount, sqlite3_int64 offset)
{
    CipherFile *file = cipherFile(pFile);
    switch (file->kind) {
    case FileKind::MainDatabase:
        return readDatabase(file, static_cast<uint8_t *>(buffer), amount, offset);
    case FileKind::MainJournal:
        return readJournal(file, static_cast<uint8_t *>(buffer), amount, offset);
    case FileKind::Plain:
        break;
    }
    return file->real->pMethods->xRead(file->real, buffer, amount, offset);
}

int fileWrite(sqlite3_file *pFile, const void *buffer, int amount, sqlite3_int64 offset)
{
    CipherFile *file = cipherFile(pFile);
    switch (file->kind) {
    case FileKind::MainDatabase:
        return writeDatabase(file, static_cast<const uint8_t *>(buffer), amount, offset);
    case FileKind::MainJournal:
        return writeJournal(file, static_cast<const uint8_t *>(buffer), amount, offset);
    case FileKind::Plain:
        break;
    }
    return file->real->pMethods->xWrite(file->real, buffer, amount, offset);
}

int fileTruncate(sqlite3_file *pFile, sqlite3_int64 size)
{
    CipherFile *file = cipherFile(pFile);
    file->readAhead.drop();
    if (size == 0 && file->kind == FileKind::MainDatabase)
        file->pageSize = 0;
    return file->real->pMethods->xTruncate(file->real, size);
}

int fileSync(sqlite3_file *pFile, int flags)
{
    sqlite3_file *real = cipherFile(pFile)->real;
    return real->pMethods->xSync(real, flags);
}

int fileSize(sqlite3_file *pFile, sqlite3_int64 *size)
{
    sqlite3_file *real = cipherFile(pFile)->real;
    return real->pMethods->xFileSize(real, size);
}

int fileLock(sqlite3_file *pFile, int level)
{
    CipherFile *file = cipherFile(pFile);
    const int rc = file->real->pMethods->xLock(file->real, level);
    if (rc == SQLITE_OK)
        file->lockLevel = level;
    return rc;
}

int fileUnlock(sqlite3_file *pFile, int level)
{
    CipherFile *file = cipherFile(pFile);
    // Without a lock, another connection may write the file: what was read ahead may be stale from here on.
    if (level == SQLITE_LOCK_NONE)
        file->readAhead.drop();
    const int rc = file->real->pMethods->xUnlock(file->real, level);
    file->lockLevel = std::min(file->lockLevel, level);
    return rc;
}

int fileCheckReservedLock(sqlite3_file *pFile, int *result)
{
    sqlite3_file *real = cipherFile(pFile)->real;
    return real->pMethods->xCheckReservedLock(real, result);
}

int fileControl(sqlite3_file *pFile, int op, void *arg)
{
    CipherFile *file = cipherFile(pFile);
    if (op == SQLITE_FCNTL_PRAGMA && file->kind == FileKind::MainDatabase) {
        char **pragma = static_cast<char **>(arg);
        if (pragma[1] && pragma[2] && sqlite3_stricmp(pragma[1], "journal_mode") == 0 &&
            sqlite3_stricmp(pragma[2], "wal") == 0) {
            pragma[0] = sqlite3_mprintf("an enciphered database stays in rollback-journal mode");
            return SQLITE_ERROR;
        }
    }
    if (op == SQLITE_FCNTL_VFSNAME) {
        const int rc = file->real->pMethods->xFileControl(file->real, op, arg);
        char **name = static_cast<char **>(arg);
        char *inner = rc == SQLITE_OK ? *name : nullptr;
        *name = inner ? sqlite3_mprintf("%s/%z", kVfsName, inner) : sqlite3_mprintf("%s", kVfsName);
        return SQLITE_OK;
    }
    return file->real->pMethods->xFileControl(file->real, op, arg);
}

int fileSectorSize(sqlite3_file *pFile)
{
    sqlite3_file *real = cipherFile(pFile)->real;
    return std::min(real->pMethods->xSectorSize(real), kMaxSectorSize);
}

int fileDeviceCharacteristics(sqlite3_file *pFile)
{
    CipherFile *file = cipherFile(pFile);
    const int characteristics = file->real->pMethods->xDeviceCharacteristics(file->real);
    if (file->kind == FileKind::Plain)
        return characteristics;
    // Atomic or batched writes would let SQLite skip the journal or write it in other pieces.
    const int atomic = SQLITE_IOCAP_ATOMIC | SQLITE_IOCAP_ATOMIC512 | SQLITE_IOCAP_ATOMIC1K | SQLITE_IOCAP_ATOMIC2K |
                       SQLITE_IOCAP_ATOMIC4K | SQLITE_IOCAP_ATOMIC8K | SQLITE_IOCAP_ATOMIC16K | SQLITE_IOCAP_ATOMIC32K |
                       SQLITE_IOCAP_ATOMIC64K | SQLITE_IOCAP_BATCH_ATOMIC;
    return characteristics & ~atomic;
}

int fileShmMap(sqlite3_file *pFile, int region, int size, int extend, void volatile **memory)
{
    sqlite3_file *real = cipherFile(pFile)->real;
    if (real->pMethods->iVersion < 2 || !real->pMethods->xShmMap)
        return SQLITE_IOERR_SHMMAP;
    return real->pMethods->xShmMap(real, region, size, extend, memory);
}

int fileShmLock(sqlite3_file *pFile, int offset, int n, int flags)
{
    sqlite3_file *real = cipherFile(pFile)->real;
    if (real->pMethods->iVersion < 2 || !real->pMethods->xShmLock)
        return SQLITE_IOERR_SHMLOCK;
    return real->pMethods->xShmLock(real, offset, n, flags);
}

void fileShmBarrier(sqlite3_file *pFile)
{
    sqlite3_file *real = cipherFile(pFile)->real;
    if (real->pMethods->iVersion >= 2 && real->pMethods->xShmBarrier)
        real->pMethods->xShmBarrier(real);
}

int fileShmUnmap(sqlite3_file *pFile, int deleteFlag)
{
    sqlite3_file *real = cipherFile(pFile)->real;
    if (real->pMethods->iVersion < 2 || !real->pMethods->xShmUnmap)
        return SQLITE_OK;
    return real->pMethods->xShmUnmap(real, deleteFlag);
}

int fileFetch(sqlite3_file *pFile, sqlite3_int64 offset, int amount, void **page)
{
    CipherFile *file = cipherFile(pFile);
    *page = nullptr; // no memory map of enciphered pages: SQLite falls back to xRead
    if (file->kind != FileKind::Plain || file->real->pMethods->iVersion < 3 || !file->real->pMethods->xFetch)
        return SQLITE_OK;
    return file->real->pMethods->xFetch(file->real, offset, amount, page);
}

int fileUnfetch(sqlite3_file *pFile, sqlite3_int64 offset, void *page)
{
    CipherFile *file = cipherFile(pFile);
    if (file->kind != FileKind::Plain || file->real->pMethods->iVersion < 3 || !file->real->pMethods->xUnfetch)
        return SQLITE_OK;
    return file->real->pMethods->xUnfetch(file->real, offset, page);
}

const sqlite3_io_methods kIoMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

// ---- vfs methods ----

CipherFile *findOpenDatabase(const char *databaseName)
{
    for (CipherFile *file : registry().openDatabases) {
        if (file->databaseName == databaseName)
            return file;
    }
    return nullptr;
}

int vfsOpen(sqlite3_vfs *, const char *name, sqlite3_file *pFile, int flags, int *outFlags)
{
    FileKind kind = FileKind::Plain;
    std::shared_ptr<const PageCipher> cipher;
    CipherFile *database = nullptr;
    if (name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL))) {
        Registry &reg = registry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        if (flags & SQLITE_OPEN_MAIN_DB) {
            auto offer = reg.offers.find(name);
            if (offer != reg.offers.end() && offer->second) {
                kind = FileKind::MainDatabase;
                cipher = offer->second;
            }
        } else {
            // Journal and WAL names share one allocation with their database's name.
            database = findOpenDatabase(sqlite3_filename_database(name));
            if (database && (flags & SQLITE_OPEN_WAL))
                return SQLITE_CANTOPEN;
            if (database) {
                kind = FileKind::MainJournal;
                cipher = database->cipher;
            }
        }
    }

    CipherFile *file = new (pFile) CipherFile;
    file->real = reinterpret_cast<sqlite3_file *>(reinterpret_cast<char *>(pFile) + kCipherFileSize);
    file->real->pMethods = nullptr;
    const int rc = rootVfs()->xOpen(rootVfs(), name, file->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (file->real->pMethods)
            file->real->pMethods->xClose(file->real);
        file->~CipherFile();
        pFile->pMethods = nullptr;
        return rc;
    }
    file->base.pMethods = &kIoMethods;
    file->kind = kind;
    file->cipher = std::move(cipher);
    if (kind != FileKind::Plain)
        file->codec = std::make_unique<PageCipher::Context>();
    file->database = database;
    if (kind == FileKind::MainDatabase) {
        file->databaseName = name;
        Registry &reg = registry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        reg.openDatabases.push_back(file);
    }
    return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    return rootVfs()->xDelete(rootVfs(), name, syncDir);
}

int vfsAccess(sqlite3_vfs *, const char *name, int flags, int *result)
{
    return rootVfs()->xAccess(rootVfs(), name, flags, result);
}

int vfsFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return rootVfs()->xFullPathname(rootVfs(), name, size, out);
}

void *vfsDlOpen(sqlite3_vfs *, const char *name)
{
    return rootVfs()->xDlOpen(rootVfs(), name);
}

void vfsDlError(sqlite3_vfs *, int size, char *out)
{
    rootVfs()->xDlError(rootVfs(), size, out);
}

void (*vfsDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return rootVfs()->xDlSym(rootVfs(), handle, symbol);
}

void vfsDlClose(sqlite3_vfs *, void *handle)
{
    rootVfs()->xDlClose(rootVfs(), handle);
}

int vfsRandomness(sqlite3_vfs *, int size, char *out)
{
    return rootVfs()->xRandomness(rootVfs(), size, out);
}

int vfsSleep(sqlite3_vfs *, int microseconds)
{
    return rootVfs()->xSleep(rootVfs(), microseconds);
}

int vfsCurrentTime(sqlite3_vfs *, double *now)
{
    return rootVfs()->xCurrentTime(rootVfs(), now);
}

int vfsGetLastError(sqlite3_vfs *, int size, char *out)
{
    return rootVfs()->xGetLastError ? rootVfs()->xGetLastError(rootVfs(), size, out) : 0;
}

int vfsCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *now)
{
    return rootVfs()->xCurrentTimeInt64(rootVfs(), now);
}

int vfsSetSystemCall(sqlite3_vfs *, const char *name, sqlite3_syscall_ptr call)
{
    return rootVfs()->xSetSystemCall(rootVfs(), name, call);
}

sqlite3_syscall_ptr vfsGetSystemCall(sqlite3_vfs *, const char *name)
{
    return rootVfs()->xGetSystemCall(rootVfs(), name);
}

const char *vfsNextSystemCall(sqlite3_vfs *, const char *name)
{
    return rootVfs()->xNextSystemCall(rootVfs(), name);
}

bool registerOnce()
{
    sqlite3_vfs *root = sqlite3_vfs_find(nullptr);
    if (!root || root->iVersion < 3)
        return false;
    g_vfs.iVersion = 3;
    g_vfs.szOsFile = int(kCipherFileSize) + root->szOsFile;
    g_vfs.mxPathname = root->mxPathname;
    g_vfs.zName = kVfsName;
    g_vfs.pAppData = root;
    g_vfs.xOpen = vfsOpen;
    g_vfs.xDelete = vfsDelete;
    g_vfs.xAccess = vfsAccess;
    g_vfs.xFullPathname = vfsFullPathname;
    g_vfs.xDlOpen = vfsDlOpen;
    g_vfs.xDlError = vfsDlError;
    g_vfs.xDlSym = vfsDlSym;
    g_vfs.xDlClose = vfsDlClose;
    g_vfs.xRandomness = vfsRandomness;
    g_vfs.xSleep = vfsSleep;
    g_vfs.xCurrentTime = vfsCurrentTime;
    g_vfs.xGetLastError = vfsGetLastError;
    g_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    g_vfs.xSetSystemCall = vfsSetSystemCall;
    g_vfs.xGetSystemCall = vfsGetSystemCall;
    g_vfs.xNextSystemCall = vfsNextSystemCall;
    return sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK;
}

} // namespace

const char *CipherVfs::name()
{
    return kVfsName;
}

bool CipherVfs::registerVfs()
{
    static const bool registered = registerOnce();
    return registered;
}

QString CipherVfs::fullPathname(const QString &path)
{
    sqlite3_vfs *root = sqlite3_vfs_find(nullptr);
    if (!root)
        return path;
    std::vector<char> out(size_t(root->mxPathname) + 1, '\0');
    if (root->xFullPathname(root, path.toUtf8().constData(), root->mxPathname + 1, out.data()) != SQLITE_OK)
        return path;
    return QString::fromUtf8(out.data());
}

void CipherVfs::offerKey(const QString &fullPath, const QByteArray &password)
{
    std::shared_ptr<const PageCipher> cipher;
    if (!password.isEmpty())
        cipher = PageCipher::forPassword(password);
    Registry &reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    reg.offers[fullPath.toStdString()] = std::move(cipher);
}

void CipherVfs::withdrawKey(const QString &fullPath)
{
    Registry &reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    reg.offers.erase(fullPath.toStdString());
}
