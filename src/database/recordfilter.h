#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QStringList>

#include <cstdint>
#include <optional>

// Which stored tests a test-record query or count takes: the typed form of a search, so that what a user
// typed or a peer sent reaches SQL only as bound values. Every part that is set narrows the selection; an
// empty filter takes every test. A plain value: copy it freely, also across threads (queued signals carry it
// once the metatype is registered).
struct RecordFilter
{
    std::optional<int64_t> recordId; // only the test with this id (any value, also 0 or negative)
    QStringList cardNames;           // not empty: only tests whose card name is one of these
    QDateTime testTimeFrom;          // valid: only tests at this time or later
    QDateTime testTimeTo;            // valid: only tests at this time or earlier

    bool isEmpty() const
    {
        return !recordId && cardNames.isEmpty() && !testTimeFrom.isValid() && !testTimeTo.isValid();
    }

    static RecordFilter forRecord(int64_t id)
    {
        RecordFilter filter;
        filter.recordId = id;
        return filter;
    }
};

Q_DECLARE_METATYPE(RecordFilter)
