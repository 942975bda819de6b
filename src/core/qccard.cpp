/*
 * Recognises a QC card image by its magic and version, verifies its byte sum and copies its fields
 * into an _QC_Info. decode runs check first and reads fields only after it succeeds, so a rejected
 * image leaves the target untouched. Both work from the same CardLayout tables, which give each
 * version its length and the places of its shared fields. No lock is taken here: a caller that
 * passes g_qcInfo must hold g_qcInfoMutex.
 */
#include "core/qccard.h"

#include "core/littleendian.h"

namespace qccard {

namespace {

// Read before the layout is known, so it must be the same for every version.
constexpr int kVersionOffset = 2;

// Version 2: the header, then five slot entries of kSlotBytes from kSlotsOffset; the sum at the end.
constexpr int kV2Expiry = 4;
constexpr int kV2Batch = 8;
constexpr int kV2SlotNum = 12;
constexpr int kV2Slots = 48;
constexpr int kSlotBytes = 60;
// The slots end at 48 + 5 * 60 = 348; the bytes from there up to 648 are not decoded but still
// count in the sum. 648 + 4 gives kVersion2Bytes.
constexpr int kV2Sum = 648;

// Offsets within a version-2 slot entry.
constexpr int kSlotCalMode = 0;
constexpr int kSlotCPos = 4;
constexpr int kSlotTPos = 8;
constexpr int kSlotCTarget = 12;
constexpr int kSlotCThreshold = 16;
constexpr int kSlotTcTarget = 20;
constexpr int kSlotTcThreshold = 24;

// Version 1: one slot, its fields in their own places.
constexpr int kV1CalMode = 4;
constexpr int kV1Expiry = 8;
constexpr int kV1Batch = 12;
constexpr int kV1CPos = 16;
constexpr int kV1TPos = 20;
constexpr int kV1CTarget = 24;
constexpr int kV1CThreshold = 28;
constexpr int kV1TcTarget = 32;
constexpr int kV1TcThreshold = 36;
constexpr int kV1Sum = 72;

struct SlotOffsets
{
    int calMode, cPos, tPos, cTarget, cThreshold, tcTarget, tcThreshold;
};

_QC_SlotInfo readSlot(const uint8_t *data, std::size_t size, const SlotOffsets &at)
{
    _QC_SlotInfo slot;
    // This byte is indexed directly, so it needs its own bounds test; out of range it reads as 0.
    slot.CalMode = fitsLe(size, std::size_t(at.calMode), 1) ? data[at.calMode] : 0;
    slot.CPOS = readI32le(data, size, std::size_t(at.cPos));
    slot.TPOS = readI32le(data, size, std::size_t(at.tPos));
    slot.CValueTarget = readI32le(data, size, std::size_t(at.cTarget));
    slot.CValueThreshold = readF32le(data, size, std::size_t(at.cThreshold));
    slot.TCTarget = readF32le(data, size, std::size_t(at.tcTarget));
    slot.TCThreshold = readF32le(data, size, std::size_t(at.tcThreshold));
    return slot;
}

// Turns entry-relative offsets into image offsets: index 4 gives base 48 + 4 * 60 = 288, so its
// TCThreshold lies at 288 + 24 = 312.
SlotOffsets v2Slot(int index)
{
    const int base = kV2Slots + index * kSlotBytes;
    return {base + kSlotCalMode,    base + kSlotCPos,     base + kSlotTPos,       base + kSlotCTarget,
            base + kSlotCThreshold, base + kSlotTcTarget, base + kSlotTcThreshold};
}

// Where the fields that both versions carry lie, and how long each layout is.
struct CardLayout
{
    int bytes, sum, expiry, batch;
};
constexpr CardLayout kLayout1{kVersion1Bytes, kV1Sum, kV1Expiry, kV1Batch};
constexpr CardLayout kLayout2{kVersion2Bytes, kV2Sum, kV2Expiry, kV2Batch};

bool sumMatches(const uint8_t *data, int size, int sumOffset)
{
    return checksum(data, size, sumOffset) == readU32le(data, std::size_t(size), std::size_t(sumOffset));
}

} // namespace

bool hasMagic(const QByteArray &image)
{
    return image.size() >= 2 && image[0] == 'Q' && image[1] == 'C';
}

uint32_t checksum(const uint8_t *data, int size, int sumOffset)
{
    uint32_t sum = 0;
    for (int i = 0; i < size; ++i) {
        // The stored sum cannot include itself; in version 1 this leaves out bytes 72..75.
        if (i >= sumOffset && i < sumOffset + 4)
            continue;
        sum += data[i];
    }
    return sum;
}

Status check(const QByteArray &image)
{
    // Four bytes are needed before the version can be read: two of magic, two of version.
    if (!hasMagic(image) || image.size() < kVersionOffset + 2)
        return Status::VersionError;
    const auto *data = reinterpret_cast<const uint8_t *>(image.constData());
    const uint16_t version = readU16le(data, std::size_t(image.size()), kVersionOffset);
    const CardLayout *layout = version == kVersion1 ? &kLayout1 : version == kVersion2 ? &kLayout2 : nullptr;
    if (!layout)
        return Status::VersionError;
    // The length test must come first, because the sum runs over layout->bytes whatever the image
    // holds.
    if (image.size() < layout->bytes || !sumMatches(data, layout->bytes, layout->sum))
        return Status::CheckError;
    return version == kVersion1 ? Status::Imported1 : Status::Imported2;
}

Status decode(const QByteArray &image, _QC_Info &info)
{
    const Status status = check(image);
    if (status != Status::Imported1 && status != Status::Imported2)
        return status;
    const bool first = status == Status::Imported1;
    const uint16_t version = first ? kVersion1 : kVersion2;
    const CardLayout &layout = first ? kLayout1 : kLayout2;
    const auto *data = reinterpret_cast<const uint8_t *>(image.constData());
    // The layout's length, not the image's, bounds the reads, so fields come only from bytes the
    // sum covers.
    const auto size = std::size_t(layout.bytes);
    info.Version = version;
    info.ExpirationDate = readU32le(data, size, std::size_t(layout.expiry));
    info.BatchID = readI32le(data, size, std::size_t(layout.batch));
    if (first) {
        info.SlotNum = 1;
        info.Slot[0] = readSlot(data, size,
                                {kV1CalMode, kV1CPos, kV1TPos, kV1CTarget, kV1CThreshold, kV1TcTarget, kV1TcThreshold});
        return Status::Imported1;
    }
    info.SlotNum = data[kV2SlotNum];
    // All five entries are read whatever SlotNum says, so no slot keeps values from an earlier
    // card.
    for (int i = 0; i < kQcSlotCapacity; ++i)
        info.Slot[i] = readSlot(data, size, v2Slot(i));
    return Status::Imported2;
}

} // namespace qccard
