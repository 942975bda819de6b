/*
 * Guards a shared upload slot with a generation number, so that a holder whose claim has ended can
 * no longer change it. If claim() returns 8 and expire() then makes the generation 9, update(8,
 * ...) and finish(8, ...) return false.
 */
#include "uploadslot.h"

#include "core/globals.h"

#include <QMutexLocker>

UploadSlot UploadSlot::records()
{
    return {g_DataEngine.data_RecordID, g_DataEngine.data_RecordIDGeneration, g_DataEngine.g_uploadMutex};
}

UploadSlot UploadSlot::qcRecords()
{
    return {g_DataEngine.data_RecordID_qc, g_DataEngine.data_RecordIDGeneration_qc, g_DataEngine.g_uploadMutex};
}

uint32_t UploadSlot::claim(int32_t value)
{
    // No lock is taken here: the load and store pair relies on the caller's.
    const uint32_t claimed = generation.load() + 1;
    generation.store(claimed);
    id.store(value);
    return claimed;
}

bool UploadSlot::update(uint32_t claimed, int32_t value)
{
    QMutexLocker guard(&mutex);
    if (generation.load() != claimed)
        return false;
    id.store(value);
    return true;
}

bool UploadSlot::finish(uint32_t claimed, const std::function<void(int32_t)> &whileHeld)
{
    QMutexLocker guard(&mutex);
    if (generation.load() != claimed)
        return false;
    whileHeld(id.load());
    id.store(kIdle);
    return true;
}

void UploadSlot::expire()
{
    QMutexLocker guard(&mutex);
    generation.fetch_add(1);
    id.store(kIdle);
}
