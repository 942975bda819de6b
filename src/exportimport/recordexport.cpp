// The customer edition's record export: record workbooks, result-line workbooks and the record CSV file, all
// run by ExportThread::onExportRecord in the worker's thread.

#include "exportimport/exportthread.h"
#include "exportimport/recordcolumns.h"

#include "core/globals.h"
#include "database/sqloperation.h"
#include "platform/commandrunner.h"
#include "platform/readerclock.h"
#include "workbook/workbook.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr char kLineTimeFormat[] = "yyyy/MM/dd hh:mm:ss";
constexpr char kRecordStamp[] = "yyyyMMddhhmmss";
// The quoted letters are literal, giving for example 2024-03-05 14h07m09s.
constexpr char kLineStamp[] = "yyyy-MM-dd hh'h'mm'm'ss's'";

// Headers of the result-line workbook, written as they stand.
const char *const kLineHeaders[] = {"记录条数", "序号", "样本编号", "项目名称", "测试浓度", "测试结论", "测试时间"};

// Any access level other than 0 counts. The exports ask once and keep the answer, so the header
// and all rows of a run have the same columns even if the level changes meanwhile.
bool factoryColumns()
{
    return g_DataEngine.g_accessLevel != 0;
}

// The number appears only when the run makes several workbooks: the second of three gives
// Records_20240305140709(2).xls, a single one Records_20240305140709.xls.
QString recordFileName(const QDateTime &stamp, int number, int workbooks, const char *extension)
{
    const QString suffix = workbooks > 1 ? QStringLiteral("(%1)").arg(number) : QString();
    return QStringLiteral("Records_") + stamp.toString(QLatin1String(kRecordStamp)) + suffix + QLatin1String(extension);
}

} // namespace

// Chooses the export from the type and from whether the map is empty; apart from its first key,
// the map's content is not used. The filter, not the map, decides which records are read.
void ExportThread::onExportRecord(const intMap &map, const RecordFilter &filter, QString path, int type)
{
    beginRun(RunKind::Records);
    // The history screen sends its count of the matching tests as the map's first key.
    m_totalCount = map.isEmpty() ? 0 : std::max(0, map.firstKey());
    // For workbooks an empty map is a valid request: it selects the result-line layout, which
    // counts its rows itself and replaces the total of 0 set above.
    if (type == kTypeWorkbook) {
        if (map.isEmpty())
            exportResultLineWorkbooks(filter, path);
        else
            exportRecordWorkbooks(filter, path);
        return;
    }
    if (map.isEmpty()) {
        // A CSV file of nothing: no file, and the dialog must not stay open.
        emit closeDialog();
        emit saveExcel(false);
        return;
    }
    exportRecordCsv(filter, path);
}

// The returned reader keeps a reference to the filter and the bare pointer to the groups, so both
// must outlive it. The array must have kRowsPerPage groups, as each call resets that many before
// the query fills them.
ExportThread::PageReader ExportThread::recordPageReader(const RecordFilter &filter, RecordGroup *groups) const
{
    return [&filter, groups](int offset, int limit, int &count) {
        // The reader leaves what it does not reach (the sample data of a test without any) as the element held
        // it, so no test shows what an earlier one left there.
        for (int i = 0; i < kRowsPerPage; ++i)
            std::fill(std::begin(groups[i]), std::end(groups[i]), sqlTestRecordStruct());
        return SqlOperation::selectExportRecord_pemzo(offset, limit, filter, groups, kRowsPerPage, count);
    };
}

// Sheet 0 takes the records, and factory workbooks get further sheets for the curves, their number
// depending on the rows planned for this book. Headers are translated here, whereas the CSV writes
// their source texts.
bool ExportThread::beginRecordBook(YExcel::Workbook &book, int rows, bool factory, const QVector<const char *> &headers)
{
    book.create(1 + (factory ? curveSheetCount(rows) : 0));
    if (!book.sheet(0))
        return false;
    for (int column = 0; column < headers.size(); ++column)
        setText(book, 0, 0, column, QCoreApplication::translate("ExportThread", headers[column]));
    if (factory)
        nameCurveSheets(book, rows, QStringLiteral("Curve%1"), QStringLiteral("DataCount:%1"));
    return true;
}

// Holds references to the filter and the vector, which must outlive the reader. The vector's size
// is the page capacity given to the query, so it has to be sized before the first read.
ExportThread::PageReader ExportThread::linePageReader(const RecordFilter &filter,
                                                      std::vector<sqlTestRecordStruct> &rows) const
{
    return [&filter, &rows](int offset, int limit, int &count) {
        // Each page starts from default elements, so a field the query leaves alone cannot show a
        // value from the page before.
        std::fill(rows.begin(), rows.end(), sqlTestRecordStruct());
        return SqlOperation::selectRecordPage(offset, limit, filter, rows.data(), int(rows.size()), count);
    };
}

// Supplies the file name, sheet setup, page reader and row writer, and leaves the paging to
// exportWorkbooks(). The callbacks refer to locals of this method, so they must not be kept beyond
// that call.
void ExportThread::exportRecordWorkbooks(const RecordFilter &filter, const QString &dir)
{
    const bool factory = factoryColumns();
    // Taken once, so that all workbooks of a run share one time and differ only in their number.
    const QDateTime stamp = platform::ReaderClock::now();
    const QVector<const char *> headers = recordcolumns::headers(factory);
    const std::unique_ptr<RecordGroup[]> groups(new RecordGroup[kRowsPerPage]);
    int32_t curve[kCurvePoints];

    WorkbookLayout layout;
    layout.fileName = [&stamp](int number, int workbooks) { return recordFileName(stamp, number, workbooks, ".xls"); };
    layout.begin = [&](YExcel::Workbook &book, int rows) { return beginRecordBook(book, rows, factory, headers); };
    layout.readPage = recordPageReader(filter, groups.get());
    // The index is the position in the page just read, while the row is the sheet row, where row 0
    // already holds the headers.
    layout.writeRow = [&](YExcel::Workbook &book, int index, int row) {
        const RecordGroup &group = groups[index];
        const QStringList values = recordcolumns::values(group, factory);
        for (int column = 0; column < values.size(); ++column)
            setText(book, 0, row, column, values[column]);
        if (!factory)
            return;
        // A test without a stored curve exports zeros.
        SqlOperation::selectRecordCurve(group[0].id, curve);
        writeCurve(book, row, curve);
    };
    exportWorkbooks(dir, layout);
}

// Writes one row per result line instead of one per test. The total has to come from its own count
// query; a failed count ends the run as a read failure, and a count of 0 closes the dialog without
// making a file.
void ExportThread::exportResultLineWorkbooks(const RecordFilter &filter, const QString &dir)
{
    int lines = 0;
    if (!SqlOperation::getRecordExCount(lines, filter)) {
        endExport(PagesEnd::ReadFailed);
        return;
    }
    m_totalCount = lines;
    if (m_totalCount < 1) {
        emit closeDialog();
        return;
    }
    const QDateTime stamp = platform::ReaderClock::now();
    std::vector<sqlTestRecordStruct> rows(kRowsPerPage);

    WorkbookLayout layout;
    // The number is always part of the name here, even for a single workbook: 2024-03-05
    // 14h07m09sTestRecords(1).xls.
    layout.fileName = [&stamp](int number, int) {
        return stamp.toString(QLatin1String(kLineStamp)) + QStringLiteral("TestRecords(%1).xls").arg(number);
    };
    layout.begin = [this](YExcel::Workbook &book, int) {
        book.create(1);
        if (!book.sheet(0))
            return false;
        // The order of kLineHeaders has to match columns 0 to 6 filled by writeRow below.
        int column = 0;
        for (const char *header : kLineHeaders)
            setText(book, 0, 0, column++, QString::fromUtf8(header));
        return true;
    };
    layout.readPage = linePageReader(filter, rows);
    layout.writeRow = [&](YExcel::Workbook &book, int index, int row) {
        const sqlTestRecordStruct &line = rows[std::size_t(index)];
        YExcel::Worksheet *const sheet = book.sheet(0);
        // Column 0 is filled once per workbook, on the first row under the header; it stays blank
        // in the rows after it.
        if (row == 1)
            sheet->cell(row, 0)->setInteger(m_curFileCount);
        // The serial number builds on m_exportedCount, which this callback reads but does not
        // advance.
        sheet->cell(row, 1)->setInteger(m_exportedCount + 1);
        setText(book, 0, row, 2, line.SampleID);
        setText(book, 0, row, 3, line.ItemName);
        setText(book, 0, row, 4, line.Concentration);
        // Concentration and judgement go out as stored, without the translation that
        // recordcolumns::values() applies.
        setText(book, 0, row, 5, line.JudgeResult);
        const QDateTime time = QDateTime::fromString(line.TestTime, QLatin1String(kTimeFormat));
        setText(book, 0, row, 6, time.isValid() ? time.toString(QLatin1String(kLineTimeFormat)) : QString());
    };
    exportWorkbooks(dir, layout);
}

// Writes all tests into one file, hence number 1 of 1 and no suffix in the name. In factory mode
// the curve points follow the named columns on the same line, each with its own comma.
void ExportThread::exportRecordCsv(const RecordFilter &filter, const QString &dir)
{
    const bool factory = factoryColumns();
    const std::unique_ptr<RecordGroup[]> groups(new RecordGroup[kRowsPerPage]);
    int32_t curve[kCurvePoints];
    exportCsv(dir, recordFileName(platform::ReaderClock::now(), 1, 1, ".csv"),
              recordcolumns::csvHeader(recordcolumns::headers(factory)), recordcolumns::kCsvLineEnd,
              recordPageReader(filter, groups.get()), [&](QTextStream &out, int index) {
                  const RecordGroup &group = groups[index];
                  for (const QString &value : recordcolumns::values(group, factory))
                      out << recordcolumns::csvField(value) << ',';
                  if (factory) {
                      SqlOperation::selectRecordCurve(group[0].id, curve);
                      for (int32_t point : curve)
                          out << point << ',';
                  }
              });
}

// Writes the header, then one line per element the pages deliver; writeLine adds the fields and
// this method the line end. A stopped run keeps its file, a failed one removes it. The counters
// and the result signal are reached through m_run, which has to be set up before the call.
void ExportThread::exportCsv(const QString &dir, const QString &name, const QString &header, const char *lineEnd,
                             const PageReader &read, const std::function<void(QTextStream &, int)> &writeLine)
{
    *m_run.curFileCount = *m_run.totalCount;
    // QFile hands the file system the local 8-bit form of the path, the bytes filePath gives the workbooks.
    QFile file(dir + QLatin1Char('/') + name);
    // Nothing has been written yet, so this path resets the counters and reports the failure
    // itself; the result signal is optional and is tested first.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        qDebug() << "file open field!";
        clearCounters();
        emit closeDialog();
        if (m_run.result)
            emit(this->*m_run.result)(false);
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    // Has to be set before the first output, since the mark can only stand at the start of the
    // file.
    out.setGenerateByteOrderMark(true);
    out << header << lineEnd;

    const PagesEnd pages = runPages(0, *m_run.totalCount, read, [&](int index) {
        writeLine(out, index);
        out << lineEnd;
    });
    out.flush();
    // The stream was flushed into the file first, so errors of buffered text show up here. The
    // state is taken before close(), whose own error is tested separately below.
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError && file.flush();
    file.close();
    // Tested before the failure case, which would otherwise delete the partial file of a stopped
    // run.
    if (pages == PagesEnd::Stopped) {
        endExport(pages); // the lines written so far stay
        return;
    }
    if (pages != PagesEnd::Done || !written || file.error() != QFileDevice::NoError) {
        qWarning() << "export: the CSV file could not be written";
        file.remove();
        stopOnFailure();
        return;
    }
    // Synced before the run is ended as done, so that success is not reported ahead of it.
    platform::syncDisks();
    endExport(PagesEnd::Done);
}
