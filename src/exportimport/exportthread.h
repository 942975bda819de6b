#pragma once

#include "core/intmap.h"
#include "core/temperaturelog.h"
#include "core/testrecord.h"
#include "database/recordfilter.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <atomic>
#include <functional>
#include <vector>

class QTextStream;

namespace YExcel {
class Workbook;
}

// The one worker that writes database contents to files on the USB stick. Created once per process by the
// main window's worker set-up, moved to a thread of its own and never destroyed; every export slot runs in that
// thread, one request at a time (later requests wait in its event queue). It reads the database only through
// SqlOperation, which gives its thread a connection of its own, and touches no widget: progress, the end of an
// export and its result leave as signals, which reach the progress dialog and the screens queued.
//
// The counters belong to the worker thread. The two stop flags (record exports, verification export) are the
// only state another thread writes: the progress dialog's Cancel reaches on_stopExport or on_stopExport_qc
// through a direct connection, in the user-interface thread, while an export runs; the export reads its flag
// between records.
class ExportThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRowsPerWorkbook = 1000;
    static constexpr int kRowsPerPage = 100;
    static constexpr int kCurvesPerSheet = 250;
    // Every cell text passes through one buffer of this many wide characters, its terminator included.
    static constexpr int kTextBufferChars = 1024;
    // Request types of onExportRecord: workbooks; any other value writes one CSV file.
    static constexpr int kTypeWorkbook = 0;
    static constexpr int kTypeCsv = 1;

    explicit ExportThread(QObject *parent = nullptr);

    // The bytes under which a file of the stick's folder `dir` reaches the file system: the local 8-bit form
    // of dir + "/" + name (UTF-8, which start-up sets), as every file the program reads or writes.
    static QByteArray filePath(const QString &dir, const QString &name);

signals:
    // Progress in percent, 0..100; never decreasing within one export, 100 just before closeDialog.
    void changeValue(int value);
    // The export has ended: completed, stopped or failed.
    void closeDialog();
    // The result of a record export; not sent when the export was stopped.
    void saveExcel(bool ok);
    // The result of a verification-record export; not sent when the export was stopped.
    void saveExcel_qc(bool ok);
    // The result of a temperature-log export requested with tips 1.
    void saveTmpRet(bool ok);

public slots:
    void on_stopExport();
    void on_stopExport_qc();
    // The customer edition's record export: `map`'s first key is the number of records to export (the newest
    // the filter takes); type kTypeWorkbook writes record workbooks of at most kRowsPerWorkbook records, or,
    // for an empty map, workbooks of the result lines the filter takes; any other type writes one CSV file.
    // Files go to `path`, the stick's folder. Access levels above 0 add the factory columns and the curves.
    void onExportRecord(const intMap &map, const RecordFilter &filter, QString path, int type);
    // The verification-record export: `map`'s first key is the number of records to export, the newest that
    // `condition` (an SQL fragment after "where 1 ", its "?" bound to `conditionValues`) takes; type
    // kTypeWorkbook writes workbooks of at most kRowsPerWorkbook records, any other type one CSV file. Its
    // counters, stop flag and result signal are its own.
    void onExportRecord_qc(const intMap &map, QString condition, QVariantList conditionValues, QString path, int type);
    // The base edition's QC-record export: the records whose ids `map` holds (its keys) when it holds any, else
    // every record `condition` (an SQL fragment after "where 1 ", its "?" bound to `conditionValues`) takes,
    // newest first, into one CSV file in `path` (UTF-8, the QCRecord column names as header, CRLF lines).
    // Progress through changeValue, stopped by on_stopExport, ended by closeDialog; it has no result signal.
    void onExportQCRecord(const intMap &map, QString condition, QVariantList conditionValues, QString path);
    // The base edition's export of every result line the filter takes (an empty filter: all) to workbooks in
    // `pathStr`, 7 columns at access level 0, else 29 columns and curve sheets; the level is read as each
    // workbook is begun.
    void writeRecords(const RecordFilter &filter, QString pathStr);
    // The temperature log and the PID parameters in one workbook in `pathStr`: with tips 1 under a stamped
    // name and reported through saveTmpRet, otherwise as "Temperatue.xls", unreported. No progress, no dialog.
    void writeTemperture(const TemperatureLog &log, QString pathStr, int tips);

private:
    using RecordGroup = sqlTestRecordStruct[kResultsPerCard];

    // Reads the page of rows at `offset` (at most `limit`); false when the query failed. `count`: rows read.
    using PageReader = std::function<bool(int offset, int limit, int &count)>;
    // Writes row `index` of the page read last.
    using RowWriter = std::function<void(int index)>;

    // What one paged workbook export asks of its layout.
    struct WorkbookLayout
    {
        std::function<QString(int number, int workbooks)> fileName;
        // Makes the sheets of a new workbook that will hold `rows` rows and writes its header; false when the
        // workbook has no sheet 0.
        std::function<bool(YExcel::Workbook &book, int rows)> begin;
        PageReader readPage;
        // Writes row `index` of the page read last into data row `row` (1 for a workbook's first).
        std::function<void(YExcel::Workbook &book, int index, int row)> writeRow;
    };

    enum class PagesEnd
    {
        Done,
        Stopped,
        ReadFailed,
    };

    // The export of m_totalCount rows in workbooks of at most kRowsPerWorkbook, page by page, with progress,
    // stop and the end signals. Workbooks saved before a stop or a failure stay on the stick.
    void exportWorkbooks(const QString &dir, const WorkbookLayout &layout);
    // Pages of `rows` rows from `firstOffset`: a progress report before each read, the stop flag read when a
    // page has rows, before its first and after each row but the last.
    PagesEnd runPages(int firstOffset, int rows, const PageReader &read, const RowWriter &write);
    void reportProgress();
    // Counters to 0, then closeDialog and, unless the export was stopped, the run's result signal.
    void endExport(PagesEnd how);
    void finishExport(bool ok);
    void stopOnFailure();
    void clearCounters();
    enum class RunKind
    {
        Records,      // the record exports' counters, stop flag and saveExcel
        Verification, // the verification export's own counters, stop flag and saveExcel_qc
        BaseQC,       // the record exports' counters and stop flag, no result signal
    };
    // Starts a request of that kind: counters 0, stop flag cleared.
    void beginRun(RunKind kind);
    bool stopRequested() const;

    void exportRecordWorkbooks(const RecordFilter &filter, const QString &dir);
    void exportResultLineWorkbooks(const RecordFilter &filter, const QString &dir);
    void exportRecordCsv(const RecordFilter &filter, const QString &dir);
    // One CSV file `name` in `dir` of the run's total rows: `header`, then a line per row (`writeLine` writes its
    // fields), each line closed by `lineEnd`; progress, stop and end as the workbooks.
    void exportCsv(const QString &dir, const QString &name, const QString &header, const char *lineEnd,
                   const PageReader &read, const std::function<void(QTextStream &, int)> &writeLine);
    // The page reader of the record layouts: clears the groups, then reads them newest test first.
    PageReader recordPageReader(const RecordFilter &filter, RecordGroup *groups) const;

    // Names curve sheets 1..count of `book` with `nameFormat` (%1: the sheet's number) and writes the number of
    // curves each holds (of a workbook of `rows` rows, kCurvesPerSheet a sheet) with `countFormat` into A1.
    void nameCurveSheets(YExcel::Workbook &book, int rows, const QString &nameFormat, const QString &countFormat);
    static int curveSheetCount(int rows) { return (rows + kCurvesPerSheet - 1) / kCurvesPerSheet; }
    // The curve of data row `row` (1-based) into its curve sheet's column, points from row 1, as integers.
    static void writeCurve(YExcel::Workbook &book, int row, const int32_t (&curve)[kCurvePoints]);
    // A workbook of the record layouts: sheet 0 with the translated `headers` in row 0 and, with the factory
    // columns, the curve sheets "Curve%1" with their "DataCount:%1"; false without a sheet 0.
    bool beginRecordBook(YExcel::Workbook &book, int rows, bool factory, const QVector<const char *> &headers);
    // The page reader of the result-line layouts: clears `rows` (kRowsPerPage long), then reads lines into it.
    PageReader linePageReader(const RecordFilter &filter, std::vector<sqlTestRecordStruct> &rows) const;
    // Sets `cell` to `text` through the wide-text buffer (an empty text leaves the cell blank).
    void setText(YExcel::Workbook &book, int sheet, int row, int column, const QString &text);
    // The text as zero-terminated UCS-4 in `wch` (kTextBufferChars long): converted to the local 8-bit form and
    // back from UTF-8, cut at kTextBufferChars - 1 code points.
    static void QString2wchar_t(wchar_t *wch, const QString &utfStr);

    int m_curFileCount = 0;  // rows of the workbook being written
    int m_exportedCount = 0; // rows written so far in this export
    int m_totalCount = 0;    // rows this export writes
    std::atomic<bool> m_bStopExport{true};
    int m_curFileCount_qc = 0;
    int m_exportedCount_qc = 0;
    int m_totalCount_qc = 0;
    std::atomic<bool> m_bStopExport_qc{true};

    // The counters, stop flag and result signal of the request being run (worker thread only).
    struct Run
    {
        int *curFileCount;
        int *exportedCount;
        int *totalCount;
        std::atomic<bool> *stop;
        void (ExportThread::*result)(bool); // none for a run that reports no result
    };
    Run m_run{&m_curFileCount, &m_exportedCount, &m_totalCount, &m_bStopExport, &ExportThread::saveExcel};
    std::vector<wchar_t> m_text;
};

// The worker, created by the main window's worker set-up; empty until then.
extern ExportThread *g_pExportThread;
