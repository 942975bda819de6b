#pragma once

#include <cstdint>

// The QC information of the quality-control screens: expiry and batch of the QC material and the targets of
// up to five card slots. One process-wide instance, g_qcInfo (core/globals.h), filled from a QC ID card, by
// typing, or by a scanned verification code. A plain value; the instance is read and written only under
// g_qcInfoMutex, because the scanner fills it from its timer thread while the screens read it.
constexpr int kQcSlotCapacity = 5;

struct _QC_SlotInfo
{
    uint8_t CalMode = 0; // 0 judges the T/C ratio, any other value the T value
    int32_t CPOS = 0;    // C-line reference position (curve point index)
    int32_t TPOS = 0;    // T-line reference position
    int32_t CValueTarget = 0;
    float CValueThreshold = 0.0f; // allowed deviation of the C value, percent of CValueTarget
    float TCTarget = 0.0f;
    float TCThreshold = 0.0f; // allowed deviation, percent of TCTarget
};

struct _QC_Info
{
    uint16_t Version = 0;        // 0x0100 / 0x0200 for the card versions
    uint32_t ExpirationDate = 0; // packed date-time (core/packeddatetime.h), compared unsigned
    int32_t BatchID = 0;
    uint8_t SlotNum = 0; // slots to check, 1..kQcSlotCapacity
    _QC_SlotInfo Slot[kQcSlotCapacity];
};
