// The verification-record export: workbooks and the CSV file of QCRecord2, run by
// ExportThread::onExportRecord_qc in the worker's thread.

#include "exportimport/exportthread.h"
#include "exportimport/recordcolumns.h"

#include "core/deviceserial.h"
#include "core/globals.h"
#include "core/qcrecord.h"
#include "core/version.h"
#include "database/sqloperation.h"
#include "platform/readerclock.h"
#include "workbook/workbook.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Translated in the workbook, as they stand in the CSV (recordcolumns::csvHeader).
const char *const kHeaders[] = {
    QT_TRANSLATE_NOOP("ExportThread", "Reader serial no."),
    QT_TRANSLATE_NOOP("ExportThread", "Reader software version"),
    QT_TRANSLATE_NOOP("ExportThread", "Time&Date"),
    QT_TRANSLATE_NOOP("ExportThread", "Comment"),
    QT_TRANSLATE_NOOP("ExportThread", "Test interval"),
    QT_TRANSLATE_NOOP("ExportThread", "Temperature"),
    QT_TRANSLATE_NOOP("ExportThread", "Reading"),
    QT_TRANSLATE_NOOP("ExportThread", "T1_Ratio"),
    QT_TRANSLATE_NOOP("ExportThread", "T2_Ratio"),
    QT_TRANSLATE_NOOP("ExportThread", "T3_Ratio"),
    QT_TRANSLATE_NOOP("ExportThread", "T4_Ratio"),
    QT_TRANSLATE_NOOP("ExportThread", "Line intensity"),
};
// These follow the twelve common columns as columns 12 to 17, so their order must match the
// factory loop in values().
const char *const kFactoryHeaders[] = {
    QT_TRANSLATE_NOOP("ExportThread", "C_Value"),    QT_TRANSLATE_NOOP("ExportThread", "C_RealPos"),
    QT_TRANSLATE_NOOP("ExportThread", "T1_RealPos"), QT_TRANSLATE_NOOP("ExportThread", "T2_RealPos"),
    QT_TRANSLATE_NOOP("ExportThread", "T3_RealPos"), QT_TRANSLATE_NOOP("ExportThread", "T4_RealPos"),
};
// Columns written as integer cells in the workbook.
constexpr int kTestIntervalColumn = 4;
// Both numbers are zero-based positions in kHeaders and in the list values() builds. Inserting or
// moving a column means changing all three together, or the integer lands under the wrong header.
constexpr int kLineIntensityColumn = 11;

// Gives 12 headers, or 18 with the factory ones. values() must yield the same number of fields for
// the same flag.
QVector<const char *> headers(bool factory)
{
    QVector<const char *> list(std::begin(kHeaders), std::end(kHeaders));
    if (factory)
        list += QVector<const char *>(std::begin(kFactoryHeaders), std::end(kFactoryHeaders));
    return list;
}

// Only 0 counts as success; every other code, negative ones included, reads as failed.
QString passText(int32_t result)
{
    return result == 0 ? QCoreApplication::translate("ExportThread", "Successful")
                       : QCoreApplication::translate("ExportThread", "Failed");
}

// One record as text in the column order of headers(), used by both the CSV and the workbook rows
// so that the two formats cannot drift apart.
QStringList values(const _QC_pemzo_Result &rec, const QString &serial, bool factory)
{
    // The stored text must fit this pattern exactly: "2024-03-05 14:07:09" comes out as
    // "05-03-2024 14:07:09". Anything else gives an empty field, which keeps the later columns in
    // place.
    const QDateTime time = QDateTime::fromString(rec.TestTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QStringList list{serial,
                     QString::fromLatin1(kProgramVersion),
                     time.isValid() ? time.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : QString(),
                     rec.Comment,
                     QString::number(rec.TestCount),
                     passText(rec.TempResult),
                     passText(rec.RatioResult)};
    // Fixed notation with two decimals, so 1.5 is written as "1.50".
    for (float ratio : {rec.TCValue1, rec.TCValue2, rec.TCValue3, rec.TCValue4})
        list << QString::number(double(ratio), 'f', 2);
    list << QString::number(rec.SignalValue);
    if (factory) {
        for (int32_t value : {rec.CValue, rec.CRealPos, rec.T1RealPos, rec.T2RealPos, rec.T3RealPos, rec.T4RealPos})
            list << QString::number(value);
    }
    return list;
}

// The number appears only when the run makes several files: number 2 of 3 gives
// "QC_Records_20240305140709(2).xls", a single file has no suffix.
QString fileName(const QDateTime &stamp, int number, int files, const char *extension)
{
    const QString suffix = files > 1 ? QStringLiteral("(%1)").arg(number) : QString();
    return QStringLiteral("QC_Records_") + stamp.toString(QStringLiteral("yyyyMMddhhmmss")) + suffix +
           QLatin1String(extension);
}

} // namespace

void ExportThread::onExportRecord_qc(const intMap &map, QString condition, QVariantList conditionValues, QString path,
                                     int type)
{
    beginRun(RunKind::Verification);
    if (map.isEmpty()) {
        // No count to export: nothing is written, and the dialog must not stay open.
        emit closeDialog();
        emit saveExcel_qc(false);
        return;
    }
    // The record count arrives as the map's first key, not as its size; a negative key is taken as
    // 0.
    m_totalCount_qc = std::max(0, map.firstKey());
    // Read once, so the headers and all rows of a run agree even if the access level changes
    // meanwhile.
    const bool factory = g_DataEngine.g_accessLevel != 0;
    const QString serial = deviceSerialText(g_DataEngine);
    // Taken once, so all workbooks of a run carry the same time in their names.
    const QDateTime stamp = platform::ReaderClock::now();
    // Shared by the page reader and both row writers: a row index is a position in the page last
    // read, not in the whole export.
    std::vector<_QC_pemzo_Result> page(kRowsPerPage);
    int32_t curve[kCurvePoints];
    const PageReader read = [&](int offset, int limit, int &count) {
        // Clears the whole page first, so a short page leaves no records of the one before.
        std::fill(page.begin(), page.end(), _QC_pemzo_Result());
        return SqlOperation::selectQCRecordPage_pemzo(offset, limit, count, page.data(), int(page.size()), condition,
                                                      conditionValues);
    };
    const auto readCurve = [&curve](int id) {
        // The buffer is reused for each record; points the query does not fill stay 0 instead of
        // showing the previous record's curve.
        std::fill(std::begin(curve), std::end(curve), 0);
        SqlOperation::selectQCRecordCurve_pemzo(id, curve, kCurvePoints);
    };

    // Any type other than the workbook one ends up as CSV.
    if (type != kTypeWorkbook) {
        exportCsv(path, fileName(stamp, 1, 1, ".csv"), recordcolumns::csvHeader(headers(factory)),
                  recordcolumns::kCsvLineEnd, read, [&](QTextStream &out, int index) {
                      const _QC_pemzo_Result &rec = page[std::size_t(index)];
                      // A comma follows every field, the last one included.
                      for (const QString &value : values(rec, serial, factory))
                          out << recordcolumns::csvField(value) << ',';
                      if (factory) {
                          readCurve(rec.id);
                          for (int32_t point : curve)
                              out << point << ',';
                      }
                  });
        return;
    }

    const QVector<const char *> columns = headers(factory);
    // The callbacks hold references to locals of this method, so they are valid only until it
    // returns.
    WorkbookLayout layout;
    layout.fileName = [&stamp](int number, int workbooks) { return fileName(stamp, number, workbooks, ".xls"); };
    layout.begin = [&](YExcel::Workbook &book, int rows) { return beginRecordBook(book, rows, factory, columns); };
    layout.readPage = read;
    layout.writeRow = [&](YExcel::Workbook &book, int index, int row) {
        const _QC_pemzo_Result &rec = page[std::size_t(index)];
        const QStringList cells = values(rec, serial, factory);
        YExcel::Worksheet *const sheet = book.sheet(0);
        for (int column = 0; column < cells.size(); ++column) {
            // These two cells take the number from the record itself, not its text from values();
            // the ratios and factory values stay text cells.
            if (column == kTestIntervalColumn)
                sheet->cell(row, column)->setInteger(rec.TestCount);
            else if (column == kLineIntensityColumn)
                sheet->cell(row, column)->setInteger(rec.SignalValue);
            else
                setText(book, 0, row, column, cells[column]);
        }
        if (!factory)
            return;
        readCurve(rec.id);
        writeCurve(book, row, curve);
    };
    exportWorkbooks(path, layout);
}
