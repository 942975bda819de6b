#pragma once

#include "core/calibrationrecord.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

// Owns one calibration record and gives layout-independent access to its fields. Records reach it only
// through setCalibrationStruct (which verifies, repairs and converts them, see loadCalibrationRecord) and
// by assignment from another holder.
//
// Threads: any. The process-wide instances (g_EntireParams and friends, core/globals.h) are assigned by
// worker threads while the user-interface thread reads them, so every operation takes the instance's own
// mutex and works on the whole record at once: a reader sees the record before or after an assignment,
// never a mixture. Separate getter calls may straddle an assignment; code that needs several fields of one
// record takes a snapshot with record() and reads them from it. No operation holds two instances' locks at
// once, so assignments in both directions between two instances cannot deadlock.
class CalibrationStructHelper : public QObject
{
    Q_OBJECT

public:
    // Version 0x0508 with an all-zero block.
    explicit CalibrationStructHelper(QObject *parent = nullptr);
    // A new object (no parent) holding a copy of the other's record and version word.
    CalibrationStructHelper(const CalibrationStructHelper &other);
    // Copies the 4096 bytes and the version word, nothing else.
    CalibrationStructHelper &operator=(const CalibrationStructHelper &other);
    ~CalibrationStructHelper() override;

    // Loads exactly 4096 bytes. Without check any record starting with "QZ" is taken; with check the
    // checksum is verified, 0x0408 repaired and old layouts converted to 0x0308 (their sample-type names
    // in the language g_Language). A record of a current layout whose counts do not fit is refused either
    // way. On refusal (false) the holder keeps what it had and `status` says why.
    bool setCalibrationStruct(const uint8_t *data, std::size_t size, bool check,
                              CalibrationLoadStatus *status = nullptr);
    bool setCalibrationStruct(const QByteArray &record, bool check, CalibrationLoadStatus *status = nullptr);
    template <std::size_t N>
    bool setCalibrationStruct(const uint8_t (&block)[N], bool check, CalibrationLoadStatus *status = nullptr)
    {
        static_assert(N == std::size_t(kCalibrationRecordSize), "a calibration record is 4096 bytes");
        return setCalibrationStruct(block, N, check, status);
    }
    template <std::size_t N>
    bool setCalibrationStruct(const char (&block)[N], bool check, CalibrationLoadStatus *status = nullptr)
    {
        static_assert(N == std::size_t(kCalibrationRecordSize), "a calibration record is 4096 bytes");
        return setCalibrationStruct(reinterpret_cast<const uint8_t *>(block), N, check, status);
    }

    // A consistent copy of the record and its version word.
    CalibrationRecord record() const;
    // The 4096 bytes as stored in the database or sent to the board and the host.
    QByteArray toByteArray() const;
    uint16_t version() const;
    // Runs `change` on the record under the lock (for code that patches fields by offset, such as the
    // host's re-calculation request). The version word is not changed by writing bytes 2 and 3. `change`
    // must not call back into this holder: the lock is not recursive.
    void modifyRecord(const std::function<void(CalibrationRecord &)> &change);

    // Layout-independent fields (CalibrationRecord has the same accessors for snapshots).
    int itemID() const;
    int batchDay() const;
    int batchYear() const;
    int batchMonth() const;
    QString batchStr() const;
    QString cardName() const;
    int sampleTypeNum() const;
    QString sampleTypeName(int i) const;
    int sampleTypeCode(int i) const;
    int isQuantitative() const;
    int cardMode() const;
    int lineType(int card) const;
    int retNum(int card) const;
    int incubationTime() const;
    int factoryID() const;
    int ctPos(int i) const;
    QString resultName(int result, int card) const;
    QString resultRefRange(int result, int card) const;

    void setItemID(int id);
    void setBatchDay(int day);
    void setBatchYear(int year);
    void setBatchMonth(int month);
    void setLineType(int card, int type);
    void setCtPos(int i, int pos);

private:
    template <typename F> auto read(F f) const
    {
        QMutexLocker locker(&m_mutex);
        return f(m_record);
    }
    void replace(const CalibrationRecord &record);

    mutable QMutex m_mutex;
    CalibrationRecord m_record; // the record and its version word (m_data and m_version)
};
