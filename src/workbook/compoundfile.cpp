/*
 * Turns the bytes of a workbook stream into a complete compound file image in memory, and extracts
 * that stream again from such an image. Packing works out the whole sector layout first, allocates
 * a zero-filled image once, and then writes tables, header, directory and data at the offsets the
 * layout gave. Unpacking checks the header, collects the FAT, reads the directory through it, and
 * then follows the stream's chain through the FAT or, for a small stream, the mini FAT. Each step
 * relies on the tables read before it, and an inconsistency met on the way ends the read with
 * false.
 */
#include "biff.h"

#include "core/littleendian.h"

#include <algorithm>
#include <cstring>

// The compound file around the workbook stream: a 512-byte header, sectors chained through the FAT (whose
// own sectors are listed in the header and, past 109 of them, in DIFAT sectors), a directory, and a mini
// stream of 64-byte sectors for streams under 4096 bytes. The writer makes version 3 files holding the
// root and one "Workbook" stream; the reader also takes version 4 (4096-byte sectors) and any directory.
namespace YExcel {

namespace {

constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// Table values above this are markers, not sector numbers, so followChain must not use them as an
// index.
constexpr uint32_t kMaxRegular = 0xFFFFFFFA;
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFree = 0xFFFFFFFF;
// Same value as kFree but used for directory links, where it means "no entry here".
constexpr uint32_t kNoStream = 0xFFFFFFFF;

constexpr size_t kHeaderDifat = 109; // FAT sector numbers the header itself holds
constexpr size_t kMiniSector = 64;
constexpr size_t kEntryBytes = 128;

constexpr uint8_t kTypeStream = 2;
constexpr uint8_t kTypeRoot = 5;

// Header fields.
constexpr size_t kHMinorVersion = 24, kHMajorVersion = 26, kHByteOrder = 28, kHSectorShift = 30, kHMiniShift = 32,
                 kHFatCount = 44, kHFirstDir = 48, kHMiniCutoff = 56, kHFirstMiniFat = 60, kHMiniFatCount = 64,
                 kHFirstDifat = 68, kHDifatCount = 72, kHDifat = 76;
// Directory entry fields.
constexpr size_t kENameLength = 64, kEType = 66, kEColour = 67, kELeft = 68, kERight = 72, kEChild = 76, kEStart = 116,
                 kESize = 120;

// --- writing ---

constexpr size_t kSector = 512;
constexpr size_t kPerSector = kSector / 4;

// Rounds up: 513 bytes in 512-byte sectors need 2, and 0 bytes need 0.
size_t sectorsFor(size_t bytes, size_t sectorBytes)
{
    return (bytes + sectorBytes - 1) / sectorBytes;
}

// Overwrites bytes in place and does not grow the array, so the image must have its full size
// before the first call.
void putU32(QByteArray &file, size_t offset, uint32_t value)
{
    writeU32le(reinterpret_cast<uint8_t *>(file.data()), size_t(file.size()), offset, value);
}

void putU16(QByteArray &file, size_t offset, uint16_t value)
{
    writeU16le(reinterpret_cast<uint8_t *>(file.data()), size_t(file.size()), offset, value);
}

// The header takes the place of one sector, so sector 0 starts at byte 512 and sector 1 at byte
// 1024.
size_t sectorOffset(uint32_t sector)
{
    return (size_t(sector) + 1) * kSector;
}

void putEntry(QByteArray &file, size_t at, const char16_t *name, uint8_t type, uint32_t child, uint32_t start,
              uint32_t size)
{
    size_t units = 0;
    for (; name[units]; ++units)
        putU16(file, at + 2 * units, uint16_t(name[units]));
    // The stored length is in bytes and counts the terminating zero: "Workbook" has 8 units,
    // giving 2 * 9 = 18. The terminator itself is not written; it comes from the zero-filled
    // image.
    putU16(file, at + kENameLength, uint16_t(2 * (units + 1)));
    file[int(at + kEType)] = char(type);
    file[int(at + kEColour)] = 1; // black
    // No siblings on either side, so each entry written here is a tree of one node. A second
    // stream would have to be linked through these fields to be found.
    putU32(file, at + kELeft, kNoStream);
    putU32(file, at + kERight, kNoStream);
    putU32(file, at + kEChild, child);
    putU32(file, at + kEStart, start);
    putU32(file, at + kESize, size);
}

// --- reading ---

// Sectors of one file, every access bounded by the bytes that are there.
class SectorFile
{
public:
    // Keeps a pointer into `file` and copies nothing, so the array must outlive this object and
    // stay unmodified.
    SectorFile(const QByteArray &file, size_t sectorBytes)
        : m_data(reinterpret_cast<const uint8_t *>(file.constData())), m_size(size_t(file.size())),
          m_sectorBytes(sectorBytes)
    {
        // A cut-off last sector still counts. With 512-byte sectors a 1300-byte file has 788 bytes
        // after the header and so 2 sectors, the second holding only 276 bytes; copy() refuses
        // reads that go past those.
        m_sectors = m_size > m_sectorBytes ? sectorsFor(m_size - m_sectorBytes, m_sectorBytes) : 0;
    }

    size_t sectorBytes() const { return m_sectorBytes; }
    size_t sectors() const { return m_sectors; }

    // `length` bytes of sector `sector` from `offset` into it; false when the file ends before them.
    bool copy(uint32_t sector, size_t offset, size_t length, uint8_t *to) const
    {
        if (sector >= m_sectors || offset + length > m_sectorBytes)
            return false;
        // The header occupies a whole sector here too, so with 4096-byte sectors the first one
        // starts at byte 4096, not 512.
        const size_t at = (size_t(sector) + 1) * m_sectorBytes + offset;
        if (!fitsLe(m_size, at, length))
            return false;
        std::memcpy(to, m_data + at, length);
        return true;
    }

    bool u32(uint32_t sector, size_t index, uint32_t &value) const
    {
        uint8_t raw[4];
        if (!copy(sector, 4 * index, 4, raw))
            return false;
        value = readU32le(raw, 0);
        return true;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_sectorBytes;
    size_t m_sectors;
};

// Follows a chain from `start` through `table`; false when it leaves the table or `limit`, meets a special
// value before its end, or loops. At most `wanted` links are taken (all of them when 0).
bool followChain(const std::vector<uint32_t> &table, uint32_t start, size_t limit, size_t wanted,
                 std::vector<uint32_t> &chain)
{
    chain.clear();
    // An index must lie inside both the table and `limit`, so the smaller of the two sizes the
    // marks and one comparison below checks both.
    std::vector<bool> seen(std::min(table.size(), limit), false);
    uint32_t at = start;
    while (at != kEndOfChain && (wanted == 0 || chain.size() < wanted)) {
        if (at >= seen.size() || seen[at])
            return false;
        seen[at] = true;
        chain.push_back(at);
        at = table[at];
        // The value after the last wanted link is checked as well, so a chain that runs into a
        // free or FAT marker fails even when enough sectors were collected.
        if (at > kMaxRegular && at != kEndOfChain)
            return false;
    }
    // A chain that ends early is caught here: with `wanted` 3 and only 2 links before the end
    // marker, the result is false. A chain longer than `wanted` is accepted and its tail ignored.
    return wanted == 0 || chain.size() == wanted;
}

// The bytes of a chain of regular sectors, cut to `size`.
bool readSectors(const SectorFile &file, const std::vector<uint32_t> &chain, size_t size, QByteArray &out)
{
    if (size > chain.size() * file.sectorBytes())
        return false;
    out.resize(int(size));
    uint8_t *to = reinterpret_cast<uint8_t *>(out.data());
    for (size_t i = 0; i < chain.size() && size > 0; ++i) {
        // Only the bytes still needed are requested, so a file cut off after the stream's last
        // byte can still be read. For 1000 bytes in 512-byte sectors the steps are 512 and 488.
        const size_t take = std::min(size, file.sectorBytes());
        if (!file.copy(chain[i], 0, take, to))
            return false;
        to += take;
        size -= take;
    }
    return true;
}

// The 32-bit entries of a table kept in a chain of sectors (the FAT's sectors, or the mini FAT's).
bool readTable(const SectorFile &file, const std::vector<uint32_t> &sectors, std::vector<uint32_t> &table)
{
    const size_t perSector = file.sectorBytes() / 4;
    table.clear();
    table.reserve(sectors.size() * perSector);
    // The order of `sectors` decides the index of each entry: the first entry of the second sector
    // has index 128 with 512-byte sectors. Each sector must be present in full, since one missing
    // entry fails the table.
    for (uint32_t sector : sectors) {
        for (size_t i = 0; i < perSector; ++i) {
            uint32_t value;
            if (!file.u32(sector, i, value))
                return false;
            table.push_back(value);
        }
    }
    return true;
}

// One decoded directory entry. The three links are indexes into the directory, not sector numbers.
// `start` is a regular sector for the root and for large streams, but a mini sector for small
// streams.
struct Entry
{
    std::u16string name;
    uint8_t type = 0;
    uint32_t left = kNoStream, right = kNoStream, child = kNoStream;
    uint32_t start = 0;
    uint64_t size = 0;
};

// Folds the case of ASCII letters only, on both sides, so "WORKBOOK" matches "Workbook"; other
// characters must be equal.
bool sameAsciiName(const std::u16string &name, const char *ascii)
{
    const size_t length = std::strlen(ascii);
    if (name.size() != length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        char16_t c = name[i];
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        char a = ascii[i];
        if (a >= 'a' && a <= 'z')
            a = char(a - 'a' + 'A');
        if (c != char16_t(a))
            return false;
    }
    return true;
}

// The stream entry named `name` among the children of the root, or -1. The children form a tree through
// their sibling links; a link that loops or leaves the directory fails the search.
bool findRootStream(const std::vector<Entry> &entries, const char *name, int &found)
{
    // Needs at least one entry, because the root is read without a check. A missing name is not a
    // failure of the walk: the result is then true with `found` at -1, so the caller has to test
    // both.
    found = -1;
    std::vector<bool> seen(entries.size(), false);
    std::vector<uint32_t> pending{entries[0].child};
    while (!pending.empty()) {
        const uint32_t at = pending.back();
        pending.pop_back();
        if (at == kNoStream)
            continue;
        if (at >= entries.size() || seen[at])
            return false;
        seen[at] = true;
        const Entry &e = entries[at];
        // The first match is kept, but the walk goes on, so a broken link elsewhere in the tree
        // still fails the search. The entries' own child links are not followed, which keeps
        // streams inside nested storages out of the result.
        if (e.type == kTypeStream && found < 0 && sameAsciiName(e.name, name))
            found = int(at);
        pending.push_back(e.left);
        pending.push_back(e.right);
    }
    return true;
}

} // namespace

// Lays the sectors out in the order FAT, DIFAT, directory, mini FAT, mini stream, regular stream,
// with unused parts taking no sectors. A 4096-byte stream needs 8 sectors and the directory 1; one
// FAT sector covers these 9 and itself, so the image is 10 sectors plus the header, 5632 bytes.
QByteArray packCompoundFile(const QByteArray &stream)
{
    const size_t size = size_t(stream.size());
    const bool mini = size < kMiniStreamCutoff;
    const size_t miniSectors = mini ? sectorsFor(size, kMiniSector) : 0;
    const size_t miniStreamBytes = miniSectors * kMiniSector;
    const size_t miniStreamSectors = sectorsFor(miniStreamBytes, kSector);
    const size_t miniFatSectors = sectorsFor(miniSectors * 4, kSector);
    const size_t streamSectors = mini ? 0 : sectorsFor(size, kSector);
    const size_t dirSectors = 1;
    const size_t dataSectors = dirSectors + miniFatSectors + miniStreamSectors + streamSectors;

    // The FAT lists every sector, its own and the DIFAT's included; grow both until they settle.
    size_t fatSectors = 0, difatSectors = 0;
    for (;;) {
        // Adding a FAT sector can itself call for another one. With 128 data sectors the first
        // pass gives 1 FAT sector, the second must list 129 sectors and gives 2, and the third
        // lists 130 and confirms 2.
        const size_t fat = sectorsFor(dataSectors + fatSectors + difatSectors, kPerSector);
        const size_t difat = fat > kHeaderDifat ? sectorsFor(fat - kHeaderDifat, kPerSector - 1) : 0;
        if (fat == fatSectors && difat == difatSectors)
            break;
        fatSectors = fat;
        difatSectors = difat;
    }
    const uint32_t firstDifat = uint32_t(fatSectors);
    const uint32_t dirSector = uint32_t(fatSectors + difatSectors);
    const uint32_t firstMiniFat = dirSector + uint32_t(dirSectors);
    const uint32_t firstMiniStream = firstMiniFat + uint32_t(miniFatSectors);
    const uint32_t firstStream = firstMiniStream + uint32_t(miniStreamSectors);
    const size_t totalSectors = fatSectors + difatSectors + dataSectors;

    // Later steps rely on the zero fill: name terminators, the high half of entry sizes, the type
    // of unused directory slots and the tail of the last data sector are not written separately.
    QByteArray file(int((totalSectors + 1) * kSector), '\0');

    std::vector<uint32_t> fat(fatSectors * kPerSector, kFree);
    // Links `count` consecutive sectors: first 2 and count 3 set entry 2 to 3, entry 3 to 4 and
    // entry 4 to the end marker. A count of 0 writes nothing, so the calls below need no test for
    // absent parts.
    const auto chain = [&fat](uint32_t first, size_t count) {
        for (size_t i = 0; i < count; ++i)
            fat[first + i] = i + 1 < count ? uint32_t(first + i + 1) : kEndOfChain;
    };
    for (size_t i = 0; i < fatSectors; ++i)
        fat[i] = kFatSector;
    for (size_t i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = kDifatSector;
    chain(dirSector, dirSectors);
    chain(firstMiniFat, miniFatSectors);
    chain(firstMiniStream, miniStreamSectors);
    chain(firstStream, streamSectors);
    // FAT sectors start at sector 0 and are contiguous, so an entry's position follows from its
    // index: entry 130 is in sector 1 at byte 1024 + 4 * 2 = 1032.
    for (size_t i = 0; i < fat.size(); ++i)
        putU32(file, sectorOffset(uint32_t(i / kPerSector)) + 4 * (i % kPerSector), fat[i]);

    // Header.
    std::memcpy(file.data(), kSignature, sizeof kSignature);
    putU16(file, kHMinorVersion, 0x003E);
    putU16(file, kHMajorVersion, 3);
    putU16(file, kHByteOrder, 0xFFFE);
    // Sector sizes are stored as powers of two: 1 << 9 is kSector and 1 << 6 is kMiniSector. These
    // values must change together with the constants.
    putU16(file, kHSectorShift, 9);
    putU16(file, kHMiniShift, 6);
    putU32(file, kHFatCount, uint32_t(fatSectors));
    putU32(file, kHFirstDir, dirSector);
    putU32(file, kHMiniCutoff, kMiniStreamCutoff);
    putU32(file, kHFirstMiniFat, mini ? firstMiniFat : kEndOfChain);
    putU32(file, kHMiniFatCount, uint32_t(miniFatSectors));
    putU32(file, kHFirstDifat, difatSectors ? firstDifat : kEndOfChain);
    putU32(file, kHDifatCount, uint32_t(difatSectors));
    // FAT sector numbers: 109 in the header, the rest in DIFAT sectors, each ending with the next one's number.
    for (size_t i = 0; i < kHeaderDifat; ++i)
        putU32(file, kHDifat + 4 * i, i < fatSectors ? uint32_t(i) : kFree);
    for (size_t d = 0; d < difatSectors; ++d) {
        const size_t base = sectorOffset(firstDifat + uint32_t(d));
        for (size_t i = 0; i + 1 < kPerSector; ++i) {
            // The last slot of a DIFAT sector is its link, leaving 127 for FAT sector numbers. The
            // first DIFAT sector therefore starts at FAT index 109 and the second at 236.
            const size_t fatIndex = kHeaderDifat + d * (kPerSector - 1) + i;
            putU32(file, base + 4 * i, fatIndex < fatSectors ? uint32_t(fatIndex) : kFree);
        }
        putU32(file, base + kSector - 4, d + 1 < difatSectors ? firstDifat + uint32_t(d) + 1 : kEndOfChain);
    }

    // Directory: the root (owning the mini stream) and the workbook; the other two slots stay unused.
    const size_t dir = sectorOffset(dirSector);
    // Child 1 is the directory index of the workbook entry written next, so the two entries must
    // keep these positions.
    putEntry(file, dir, u"Root Entry", kTypeRoot, 1, mini ? firstMiniStream : kEndOfChain, uint32_t(miniStreamBytes));
    putEntry(file, dir + kEntryBytes, u"Workbook", kTypeStream, kNoStream, mini ? 0 : firstStream, uint32_t(size));
    // Zero would be a valid link to entry 0, the root, so the links of unused slots must be set
    // explicitly.
    for (size_t e = 2; e < kSector / kEntryBytes; ++e) {
        putU32(file, dir + e * kEntryBytes + kELeft, kNoStream);
        putU32(file, dir + e * kEntryBytes + kERight, kNoStream);
        putU32(file, dir + e * kEntryBytes + kEChild, kNoStream);
    }

    // A 100-byte stream takes 2 mini sectors: mini FAT entry 0 holds 1, entry 1 holds the end
    // marker and the rest are free. Its 128 bytes of mini stream fit in one regular sector.
    if (mini) {
        const size_t miniFat = sectorOffset(firstMiniFat);
        for (size_t i = 0; i < miniFatSectors * kPerSector; ++i)
            putU32(file, miniFat + 4 * i,
                   i < miniSectors ? (i + 1 < miniSectors ? uint32_t(i + 1) : kEndOfChain) : kFree);
        std::memcpy(file.data() + sectorOffset(firstMiniStream), stream.constData(), size);
    } else {
        std::memcpy(file.data() + sectorOffset(firstStream), stream.constData(), size);
    }
    return file;
}

// On false the contents of `stream` are unspecified, since it may already have been resized or
// partly filled.
bool unpackWorkbookStream(const QByteArray &bytes, QByteArray &stream)
{
    const uint8_t *head = reinterpret_cast<const uint8_t *>(bytes.constData());
    const size_t headSize = size_t(bytes.size());
    // The size test comes first because the signature comparison and the fixed-offset header reads
    // depend on it.
    if (headSize < 512 || std::memcmp(head, kSignature, sizeof kSignature) != 0 ||
        readU16le(head, headSize, kHByteOrder) != 0xFFFE || readU16le(head, headSize, kHMiniShift) != 6)
        return false;
    const uint16_t major = readU16le(head, headSize, kHMajorVersion);
    const uint16_t shift = readU16le(head, headSize, kHSectorShift);
    if (!((major == 3 && shift == 9) || (major == 4 && shift == 12)))
        return false;
    const SectorFile file(bytes, size_t(1) << shift);
    const size_t perSector = file.sectorBytes() / 4;

    // FAT sectors: from the header, then from the DIFAT chain.
    const uint32_t fatCount = readU32le(head, headSize, kHFatCount);
    // The count comes from the file, so it is held to the number of sectors present before it
    // controls the lists and loops below.
    if (fatCount == 0 || fatCount > file.sectors())
        return false;
    std::vector<uint32_t> fatSectors;
    for (size_t i = 0; i < kHeaderDifat && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(readU32le(head, headSize, kHDifat + 4 * i));
    uint32_t difat = readU32le(head, headSize, kHFirstDifat);
    std::vector<bool> seenDifat(file.sectors(), false);
    // Runs only when the header's 109 numbers were not enough. A count of 110 takes a single
    // number from the first DIFAT sector.
    while (fatSectors.size() < fatCount) {
        if (difat >= file.sectors() || seenDifat[difat])
            return false;
        seenDifat[difat] = true;
        for (size_t i = 0; i + 1 < perSector && fatSectors.size() < fatCount; ++i) {
            uint32_t value;
            if (!file.u32(difat, i, value))
                return false;
            fatSectors.push_back(value);
        }
        // `difat` goes in by value as the sector and by reference as the result, so the link
        // replaces it only after it has been used.
        if (!file.u32(difat, perSector - 1, difat))
            return false;
    }
    std::vector<uint32_t> fat;
    if (!readTable(file, fatSectors, fat))
        return false;

    // Directory.
    std::vector<uint32_t> chain;
    QByteArray dirBytes;
    if (!followChain(fat, readU32le(head, headSize, kHFirstDir), file.sectors(), 0, chain) ||
        !readSectors(file, chain, chain.size() * file.sectorBytes(), dirBytes))
        return false;
    const uint8_t *dir = reinterpret_cast<const uint8_t *>(dirBytes.constData());
    const size_t dirSize = size_t(dirBytes.size());
    std::vector<Entry> entries(dirSize / kEntryBytes);
    for (size_t e = 0; e < entries.size(); ++e) {
        const size_t at = e * kEntryBytes;
        Entry &entry = entries[e];
        // The length includes the terminator, which is left out: 18 bytes give the 8 units of
        // "Workbook". The second limit keeps an oversized length inside the 64-byte name field, at
        // 31 units at most.
        const size_t nameBytes = readU16le(dir, dirSize, at + kENameLength);
        for (size_t i = 0; i + 2 < nameBytes && i < kENameLength - 2; i += 2)
            entry.name.push_back(char16_t(readU16le(dir, dirSize, at + i)));
        entry.type = dir[at + kEType];
        entry.left = readU32le(dir, dirSize, at + kELeft);
        entry.right = readU32le(dir, dirSize, at + kERight);
        entry.child = readU32le(dir, dirSize, at + kEChild);
        entry.start = readU32le(dir, dirSize, at + kEStart);
        // Version 3 files may leave garbage in the high half of the size.
        entry.size = readU32le(dir, dirSize, at + kESize);
        if (major == 4)
            entry.size |= uint64_t(readU32le(dir, dirSize, at + kESize + 4)) << 32;
    }
    // Must precede findRootStream, which reads entry 0 unconditionally.
    if (entries.empty() || entries[0].type != kTypeRoot)
        return false;
    int workbook = -1;
    if (!findRootStream(entries, "Workbook", workbook) || workbook < 0)
        return false; // a BIFF5 file has a "Book" stream only
    const Entry &entry = entries[size_t(workbook)];
    // A stream cannot be larger than the file that holds it. This also keeps the later conversions
    // of the size to int in range.
    if (entry.size > uint64_t(bytes.size()))
        return false;
    const size_t size = size_t(entry.size);

    // The size alone decides which table `start` refers to; the cutoff comes from the constant,
    // not from the header field.
    if (size >= kMiniStreamCutoff) {
        return followChain(fat, entry.start, file.sectors(), sectorsFor(size, file.sectorBytes()), chain) &&
               readSectors(file, chain, size, stream);
    }

    // A small stream lives in the mini stream, which the root entry holds in regular sectors.
    const Entry &root = entries[0];
    if (root.size > uint64_t(bytes.size()))
        return false;
    std::vector<uint32_t> miniFatChain;
    std::vector<uint32_t> miniFat;
    QByteArray miniStream;
    const size_t miniStreamSize = size_t(root.size);
    if (!followChain(fat, readU32le(head, headSize, kHFirstMiniFat), file.sectors(), 0, miniFatChain) ||
        !readTable(file, miniFatChain, miniFat) ||
        !followChain(fat, root.start, file.sectors(), sectorsFor(miniStreamSize, file.sectorBytes()), chain) ||
        !readSectors(file, chain, miniStreamSize, miniStream))
        return false;
    // The limit is rounded down, so each accepted mini sector lies wholly inside the mini stream
    // and the copy below needs no bounds check. A mini stream of 200 bytes allows mini sectors 0
    // to 2.
    if (!followChain(miniFat, entry.start, miniStreamSize / kMiniSector, sectorsFor(size, kMiniSector), chain))
        return false;
    stream.resize(int(size));
    size_t left = size;
    char *to = stream.data();
    for (uint32_t sector : chain) {
        // The last mini sector is usually partial: a 100-byte stream copies 64 bytes and then 36.
        const size_t take = std::min(left, kMiniSector);
        std::memcpy(to, miniStream.constData() + size_t(sector) * kMiniSector, take);
        to += take;
        left -= take;
    }
    return true;
}

} // namespace YExcel
