#pragma once

#include "core/intmap.h"
#include "core/testrecord.h"
#include "database/recordfilter.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace YExcel {
class Workbook;
}

// The one worker that writes database contents to files on the USB stick. Created once per process by the
// main window's worker set-up, moved to a thread of its own and never destroyed; every export slot runs in that
// thread, one request at a time (later requests wait in its event queue). It reads the database only through
// SqlOperation, which gives its thread a connection of its own, and touches no widget: progress, the end of an
// export and its result leave as signals, which reach the progress dialog and the screens queued.
//
// The counters belong to the worker thread. The stop flag is the only state another thread writes: the
// progress dialog's Cancel reaches on_stopExport through a direct connection, in the user-interface thread,
// while an export runs; the export reads the flag between records.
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

public slots:
    void on_stopExport();
    // The customer edition's record export: `map`'s first key is the number of records to export (the newest
    // the filter takes); type kTypeWorkbook writes record workbooks of at most kRowsPerWorkbook records, or,
    // for an empty map, workbooks of the result lines the filter takes; any other type writes one CSV file.
    // Files go to `path`, the stick's folder. Access levels above 0 add the factory columns and the curves.
    void onExportRecord(const intMap &map, const RecordFilter &filter, QString path, int type);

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
    // Counters to 0, then closeDialog and, unless the export was stopped, saveExcel with the result.
    void endExport(PagesEnd how);
    void finishExport(bool ok);
    void stopOnFailure();

    void exportRecordWorkbooks(const RecordFilter &filter, const QString &dir);
    void exportResultLineWorkbooks(const RecordFilter &filter, const QString &dir);
    void exportRecordCsv(const RecordFilter &filter, const QString &dir);
    // The page reader of the record layouts: clears the groups, then reads them newest test first.
    PageReader recordPageReader(const RecordFilter &filter, RecordGroup *groups) const;

    // Sets `cell` to `text` through the wide-text buffer (an empty text leaves the cell blank).
    void setText(YExcel::Workbook &book, int sheet, int row, int column, const QString &text);
    // The text as zero-terminated UCS-4 in `wch` (kTextBufferChars long): converted to the local 8-bit form and
    // back from UTF-8, cut at kTextBufferChars - 1 code points.
    static void QString2wchar_t(wchar_t *wch, const QString &utfStr);

    int m_curFileCount = 0;  // rows of the workbook being written
    int m_exportedCount = 0; // rows written so far in this export
    int m_totalCount = 0;    // rows this export writes
    std::atomic<bool> m_bStopExport{true};
    std::vector<wchar_t> m_text;
};

// The worker, created by the main window's worker set-up; empty until then.
extern ExportThread *g_pExportThread;
