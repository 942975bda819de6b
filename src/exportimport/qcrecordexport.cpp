// The base edition's QC-record export: one CSV file of QCRecord rows, run by ExportThread::onExportQCRecord in
// the worker's thread.

#include "exportimport/exportthread.h"
#include "exportimport/recordcolumns.h"

#include "core/qcrecord.h"
#include "database/sqloperation.h"
#include "platform/readerclock.h"

#include <QDateTime>
#include <QDebug>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The table's columns, in its order; the file's header row.
const char *const kColumns[] = {"id",           "BatchID",         "CalMode",  "ExpirationDate", "CPOS",     "TPOS",
                                "CValueTarget", "CValueThreshold", "TCTarget", "TCThreshold",    "CRealPos", "TRealPos",
                                "CValue",       "TValue",          "TCValue",  "TestTime",       "Result"};
constexpr char kLineEnd[] = "\r\n";

// Six significant digits hide the noise of widening a float: 0.1f gives "0.1", not 0.10000000149.
// From a million upwards the form turns exponential, so 1234567 becomes "1.23457e+06".
QString number(float value)
{
    return QString::number(double(value), 'g', 6);
}

// The 17 fields must stay in the order of kColumns, because header and rows are matched by
// position alone; a column added to one has to be added to the other.
QStringList values(const _QC_Result &rec)
{
    return {QString::number(rec.id),
            QString::number(rec.BatchID),
            QString::number(rec.CalMode),
            QString::number(rec.ExpirationDate),
            QString::number(rec.CPOS),
            QString::number(rec.TPOS),
            QString::number(rec.CValueTarget),
            number(rec.CValueThreshold),
            number(rec.TCTarget),
            number(rec.TCThreshold),
            QString::number(rec.CRealPos),
            QString::number(rec.TRealPos),
            QString::number(rec.CValue),
            QString::number(rec.TValue),
            number(rec.TCValue),
            rec.TestTime,
            rec.Result};
}

} // namespace

void ExportThread::onExportQCRecord(const intMap &map, QString condition, QVariantList conditionValues, QString path)
{
    // This has to come before m_totalCount is filled, since it sets the counters to 0.
    beginRun(RunKind::BaseQC);
    // Ticked records are taken by id, newest first, a page of ids at a time (each id a bound value).
    QVector<int> ids = map.keys().toVector();
    // Sorting the whole list before it is cut into pages keeps the order across pages. When ids
    // are ticked, the condition is not used at all.
    std::sort(ids.begin(), ids.end(), std::greater<int>());
    if (!ids.isEmpty()) {
        m_totalCount = ids.size();
    } else if (!SqlOperation::getQCRecordCount(m_totalCount, condition, conditionValues)) {
        qWarning() << "export: the QC records could not be counted";
        stopOnFailure();
        return;
    }
    // An empty selection ends here, before exportCsv is called. The dialog still has to be closed,
    // as it waits for that signal.
    if (m_totalCount <= 0) {
        qDebug() << "export: no QC record to write";
        clearCounters();
        emit closeDialog();
        return;
    }

    std::vector<_QC_Result> page(kRowsPerPage);
    // The reader refers to locals of this method, so it must not be kept beyond the call of
    // exportCsv.
    const PageReader read = [&](int offset, int limit, int &count) {
        // Clearing the rows first keeps values of the previous page from showing up in a shorter
        // one.
        std::fill(page.begin(), page.end(), _QC_Result());
        if (ids.isEmpty())
            return SqlOperation::selectQCRecordPage(offset, limit, count, page.data(), int(page.size()), condition,
                                                    conditionValues);
        QStringList marks;
        QVariantList pageIds;
        // With 250 ids the pages start at 0, 100 and 200, and the upper bound cuts the last one to
        // ids 200 to 249 of the list.
        for (int i = offset; i < std::min(offset + limit, int(ids.size())); ++i) {
            marks << QStringLiteral("?");
            pageIds << ids[i];
        }
        // The ids are already cut to the page, so the query starts at offset 0; passing the offset
        // again would skip rows. Three ids give " and id in (?,?,?)" with three bound values.
        return SqlOperation::selectQCRecordPage(0, limit, count, page.data(), int(page.size()),
                                                QStringLiteral(" and id in (%1)").arg(marks.join(QLatin1Char(','))),
                                                pageIds);
    };
    QStringList header;
    for (const char *column : kColumns)
        header << QLatin1String(column);
    const QString stamp = platform::ReaderClock::now().toString(QStringLiteral("yyyyMMddhhmmss"));
    exportCsv(path, QStringLiteral("QCRecord_%1.csv").arg(stamp), header.join(QLatin1Char(',')), kLineEnd, read,
              [&page](QTextStream &out, int index) {
                  // Each value passes through csvField before the separating commas are added, so
                  // those commas are not treated as part of a field.
                  QStringList fields;
                  for (const QString &value : values(page[std::size_t(index)]))
                      fields << recordcolumns::csvField(value);
                  out << fields.join(QLatin1Char(','));
              });
}
