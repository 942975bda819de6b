#pragma once

#include "core/qcinfo.h"

#include <QByteArray>

#include <cstdint>

// The QC ID card as the board reads it: "QC", a 16-bit version, then the layout of that version (0x0100: one
// slot in 76 bytes; 0x0200: five slots in 652 bytes), each ending in a 32-bit sum of all its bytes with the sum
// field counted as 0. Fields are read one by one at their offsets, little-endian.
namespace qccard {

constexpr uint16_t kVersion1 = 0x0100;
constexpr uint16_t kVersion2 = 0x0200;
constexpr int kVersion1Bytes = 76;
constexpr int kVersion2Bytes = 652;

enum class Status
{
    Imported1,    // a version-1 card: header and slot 0 taken, SlotNum 1
    Imported2,    // a version-2 card: every field taken
    VersionError, // no "QC" or an unknown version
    CheckError,   // the sum does not match (or the image is shorter than its layout)
};

// Whether the image begins with the QC card's magic "QC".
bool hasMagic(const QByteArray &image);

// What decode would return for `image`, without decoding it.
Status check(const QByteArray &image);

// Decodes `image` into `info`. `info` changes only when the magic, the version and the sum are right: a
// version-1 card then sets Version, ExpirationDate, BatchID, SlotNum := 1 and slot 0 (slots 1..4 keep their
// values); a version-2 card sets every field. Bytes after the layout's end are ignored.
Status decode(const QByteArray &image, _QC_Info &info);

// The 32-bit sum of the first `size` bytes as unsigned bytes, the four at `sumOffset` counted as 0.
uint32_t checksum(const uint8_t *data, int size, int sumOffset);

} // namespace qccard
