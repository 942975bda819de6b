/*
 * Keeps one calibration record behind a mutex so that several threads can share it. Loads are
 * parsed into a local record and swapped in whole only after they succeed, while getters and
 * setters forward to the record's own accessors, getters through read() and setters through
 * modifyRecord(). Each call stands alone, so code that needs several fields from the same record
 * takes one snapshot with record() and reads from that.
 */
#include "calibrationstructhelper.h"

#include "core/globals.h"

#include <QDebug>

CalibrationStructHelper::CalibrationStructHelper(QObject *parent) : QObject(parent) {}

// QObject cannot be copied, so the base is built fresh: the copy has no parent and inherits no
// signal connections. Only the record is carried over, as a snapshot.
CalibrationStructHelper::CalibrationStructHelper(const CalibrationStructHelper &other)
    : QObject(nullptr), m_record(other.record())
{
}

CalibrationStructHelper &CalibrationStructHelper::operator=(const CalibrationStructHelper &other)
{
    if (this != &other)
        replace(other.record()); // the other's lock is released before ours is taken
    return *this;
}

CalibrationStructHelper::~CalibrationStructHelper() = default;

bool CalibrationStructHelper::setCalibrationStruct(const uint8_t *data, std::size_t size, bool check,
                                                   CalibrationLoadStatus *status)
{
    qDebug("CalibrationStructHelper::setCalibrationStruct(data, check = %d)", int(check));
    // Parsing into a local keeps the held record untouched when the load is refused, and keeps
    // m_mutex free during the checks and conversion.
    CalibrationRecord loaded;
    // The language matters only when a checked load converts an old layout, whose sample-type
    // names are then filled in.
    if (!loadCalibrationRecord(data, size, check, g_Language, loaded, status))
        return false;
    replace(loaded);
    return true;
}

bool CalibrationStructHelper::setCalibrationStruct(const QByteArray &record, bool check, CalibrationLoadStatus *status)
{
    // The bytes are passed without a copy; an empty array arrives as size 0 and is refused as
    // WrongSize.
    return setCalibrationStruct(reinterpret_cast<const uint8_t *>(record.constData()), std::size_t(record.size()),
                                check, status);
}

void CalibrationStructHelper::replace(const CalibrationRecord &record)
{
    // Bytes and version word change under one lock; a mix of the two would make accessors apply
    // the wrong layout's offsets.
    QMutexLocker locker(&m_mutex);
    m_record = record;
}

CalibrationRecord CalibrationStructHelper::record() const
{
    return read([](const CalibrationRecord &r) { return r; });
}

QByteArray CalibrationStructHelper::toByteArray() const
{
    return read([](const CalibrationRecord &r) { return r.toByteArray(); });
}

uint16_t CalibrationStructHelper::version() const
{
    return read([](const CalibrationRecord &r) { return r.version(); });
}

// The callback runs with m_mutex held, so it should be short and work only on the record it is
// given; this object's own setters would lock the mutex again.
void CalibrationStructHelper::modifyRecord(const std::function<void(CalibrationRecord &)> &change)
{
    QMutexLocker locker(&m_mutex);
    change(m_record);
}

int CalibrationStructHelper::itemID() const
{
    return read([](const CalibrationRecord &r) { return r.itemID(); });
}

int CalibrationStructHelper::batchDay() const
{
    return read([](const CalibrationRecord &r) { return r.batchDay(); });
}

int CalibrationStructHelper::batchYear() const
{
    return read([](const CalibrationRecord &r) { return r.batchYear(); });
}

int CalibrationStructHelper::batchMonth() const
{
    return read([](const CalibrationRecord &r) { return r.batchMonth(); });
}

QString CalibrationStructHelper::batchStr() const
{
    return read([](const CalibrationRecord &r) { return r.batchStr(); });
}

QString CalibrationStructHelper::cardName() const
{
    return read([](const CalibrationRecord &r) { return r.cardName(); });
}

// One less than the count: with three sample types this gives 2, so loops run while i <=
// sampleTypeNum().
int CalibrationStructHelper::sampleTypeNum() const
{
    return read([](const CalibrationRecord &r) { return r.sampleTypeNum(); });
}

QString CalibrationStructHelper::sampleTypeName(int i) const
{
    return read([i](const CalibrationRecord &r) { return r.sampleTypeName(i); });
}

int CalibrationStructHelper::sampleTypeCode(int i) const
{
    return read([i](const CalibrationRecord &r) { return r.sampleTypeCode(i); });
}

int CalibrationStructHelper::isQuantitative() const
{
    return read([](const CalibrationRecord &r) { return r.isQuantitative(); });
}

int CalibrationStructHelper::cardMode() const
{
    return read([](const CalibrationRecord &r) { return r.cardMode(); });
}

// The number of lines is the type plus 2, so type 4 means six lines.
int CalibrationStructHelper::lineType(int card) const
{
    return read([card](const CalibrationRecord &r) { return r.lineType(card); });
}

int CalibrationStructHelper::retNum(int card) const
{
    return read([card](const CalibrationRecord &r) { return r.retNum(card); });
}

int CalibrationStructHelper::incubationTime() const
{
    return read([](const CalibrationRecord &r) { return r.incubationTime(); });
}

int CalibrationStructHelper::factoryID() const
{
    return read([](const CalibrationRecord &r) { return r.factoryID(); });
}

int CalibrationStructHelper::ctPos(int i) const
{
    return read([i](const CalibrationRecord &r) { return r.ctPos(i); });
}

QString CalibrationStructHelper::resultName(int result, int card) const
{
    return read([result, card](const CalibrationRecord &r) { return r.resultName(result, card); });
}

QString CalibrationStructHelper::resultRefRange(int result, int card) const
{
    return read([result, card](const CalibrationRecord &r) { return r.resultRefRange(result, card); });
}

// Only the low byte is kept, so 300 is stored as 44. The field lies inside the checksum range:
// after the last setter, call storeChecksum() through modifyRecord() if the record must pass a
// checked load.
void CalibrationStructHelper::setItemID(int id)
{
    modifyRecord([id](CalibrationRecord &r) { r.setItemID(id); });
}

void CalibrationStructHelper::setBatchDay(int day)
{
    modifyRecord([day](CalibrationRecord &r) { r.setBatchDay(day); });
}

void CalibrationStructHelper::setBatchYear(int year)
{
    modifyRecord([year](CalibrationRecord &r) { r.setBatchYear(year); });
}

void CalibrationStructHelper::setBatchMonth(int month)
{
    modifyRecord([month](CalibrationRecord &r) { r.setBatchMonth(month); });
}

// In layout 0x0308, setting the type for card 2 changes it for every card.
void CalibrationStructHelper::setLineType(int card, int type)
{
    modifyRecord([card, type](CalibrationRecord &r) { r.setLineType(card, type); });
}

void CalibrationStructHelper::setCtPos(int i, int pos)
{
    modifyRecord([i, pos](CalibrationRecord &r) { r.setCtPos(i, pos); });
}
