#pragma once

#include <QMutex>

#include <atomic>
#include <cstdint>
#include <functional>

// One record-upload slot (data_RecordID or data_RecordID_qc) with its generation. An upload claims the slot
// and keeps the generation it got; its release frees the slot only while that generation still holds, so
// an upload that the watchdog released meanwhile cannot free or mark a newer upload's slot. Every change
// happens under the data engine's g_uploadMutex; readers read the atomics without it. Any thread.
struct UploadSlot
{
    static constexpr int32_t kIdle = -2;

    std::atomic<int32_t> &id;
    std::atomic<uint32_t> &generation;
    QMutex &mutex;

    // Test records (data_RecordID) and verification records (data_RecordID_qc) of g_DataEngine.
    static UploadSlot records();
    static UploadSlot qcRecords();

    // Sets the slot to `value`; the caller holds `mutex`. Returns the generation of this claim.
    uint32_t claim(int32_t value);
    // Sets the slot to `value` (for instance "changed while uploading") while `claimed` still holds.
    bool update(uint32_t claimed, int32_t value);
    // Frees the slot while `claimed` still holds; false when the watchdog freed it meanwhile.
    bool release(uint32_t claimed) { return update(claimed, kIdle); }
    // While `claimed` still holds: runs `whileHeld` with the slot's value, then frees the slot, all under the
    // mutex, so a change of the slot waits until what `whileHeld` writes is written. False (nothing run)
    // when the watchdog freed the slot meanwhile.
    bool finish(uint32_t claimed, const std::function<void(int32_t value)> &whileHeld);
    // The watchdog's release: frees the slot and ends the current claim's generation.
    void expire();
};
