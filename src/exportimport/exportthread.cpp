/*
 * Provides the steps shared by the export runs: paging, progress, stopping, splitting into
 * workbooks and reporting the end. beginRun points m_run at one kind of run's counters, stop flag
 * and result signal and has to come first; the caller then sets the total and hands a layout to
 * exportWorkbooks. That drives runPages, which reads page by page and writes row by row through
 * the layout's callbacks. However exportWorkbooks ends, closeDialog is emitted.
 */
#include "exportimport/exportthread.h"

#include "workbook/workbook.h"

#include <QDebug>
#include <QTextCodec>

#include <algorithm>

ExportThread *g_pExportThread = nullptr;

ExportThread::ExportThread(QObject *parent) : QObject(parent), m_text(kTextBufferChars, L'\0')
{
    // Queued signals and slots copy their arguments between threads, which Qt can do only for
    // types registered by name.
    qRegisterMetaType<intMap>("intMap");
    qRegisterMetaType<RecordFilter>("RecordFilter");
    qRegisterMetaType<TemperatureLog>("TemperatureLog");
    qRegisterMetaType<QVariantList>("QVariantList");
}

QByteArray ExportThread::filePath(const QString &dir, const QString &name)
{
    return (dir + QLatin1Char('/') + name).toLocal8Bit();
}

void ExportThread::on_stopExport()
{
    // Relaxed order is enough, since the flag stands alone and no other data is handed over with
    // it.
    m_bStopExport.store(true, std::memory_order_relaxed);
}

void ExportThread::on_stopExport_qc()
{
    m_bStopExport_qc.store(true, std::memory_order_relaxed);
}

void ExportThread::QString2wchar_t(wchar_t *wch, const QString &utfStr)
{
    const QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    const QVector<uint> codePoints = utf8->toUnicode(utfStr.toLocal8Bit()).toUcs4();
    // Longer text is cut to leave room for the terminator. The target has to hold kTextBufferChars
    // characters, as m_text does.
    const int length = std::min(codePoints.size(), kTextBufferChars - 1);
    for (int i = 0; i < length; ++i)
        wch[i] = wchar_t(codePoints[i]);
    wch[length] = L'\0';
}

void ExportThread::setText(YExcel::Workbook &book, int sheet, int row, int column, const QString &text)
{
    YExcel::Worksheet *const target = book.sheet(sheet);
    YExcel::Cell *const cell = target ? target->cell(row, column) : nullptr;
    // Text for a sheet or cell that cannot be had is skipped without a report.
    if (!cell)
        return;
    // m_text is one scratch buffer for all conversions, so its content lasts only until the next
    // call.
    QString2wchar_t(m_text.data(), text);
    cell->setWideText(m_text.data());
}

void ExportThread::nameCurveSheets(YExcel::Workbook &book, int rows, const QString &nameFormat,
                                   const QString &countFormat)
{
    const int sheets = curveSheetCount(rows);
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        QString2wchar_t(m_text.data(), nameFormat.arg(sheet));
        book.renameSheet(sheet, m_text.data());
        // The last sheet takes the remainder: were kCurvesPerSheet 250, 600 rows would give 250,
        // 250 and 100.
        const int curves = sheet < sheets ? kCurvesPerSheet : rows - kCurvesPerSheet * (sheet - 1);
        setText(book, sheet, 0, 0, countFormat.arg(curves));
    }
}

void ExportThread::writeCurve(YExcel::Workbook &book, int row, const int32_t (&curve)[kCurvePoints])
{
    // Sheet 0 holds the result lines, so curves start on sheet 1. With 250 curves to a sheet, row
    // 250 gives 499 / 250 = 1 and row 251 gives 500 / 250 = 2, where the column starts again at 1.
    YExcel::Worksheet *const sheet = book.sheet((row + kCurvesPerSheet - 1) / kCurvesPerSheet);
    if (!sheet)
        return;
    const int column = (row - 1) % kCurvesPerSheet + 1;
    for (int point = 0; point < kCurvePoints; ++point) {
        if (YExcel::Cell *const cell = sheet->cell(point + 1, column))
            cell->setInteger(curve[point]);
    }
}

void ExportThread::beginRun(RunKind kind)
{
    switch (kind) {
    case RunKind::Records:
        m_run = Run{&m_curFileCount, &m_exportedCount, &m_totalCount, &m_bStopExport, &ExportThread::saveExcel};
        break;
    case RunKind::Verification:
        m_run = Run{&m_curFileCount_qc, &m_exportedCount_qc, &m_totalCount_qc, &m_bStopExport_qc,
                    &ExportThread::saveExcel_qc};
        break;
    case RunKind::BaseQC:
        // This kind has no result signal; finishExport tests for the null pointer.
        m_run = Run{&m_curFileCount, &m_exportedCount, &m_totalCount, &m_bStopExport, nullptr};
        break;
    }
    // Clears a stop left by an earlier run, which would otherwise end this one at its first page.
    m_run.stop->store(false, std::memory_order_relaxed);
    *m_run.curFileCount = 0;
    *m_run.exportedCount = 0;
    *m_run.totalCount = 0;
}

bool ExportThread::stopRequested() const
{
    return m_run.stop->load(std::memory_order_relaxed);
}

void ExportThread::reportProgress()
{
    const int total = *m_run.totalCount;
    // Rounded down, so 199 of 200 shows 99; a total of 0 shows 0 and avoids the division.
    const int percent = total > 0 ? int(double(*m_run.exportedCount) / total * 100) : 0;
    emit changeValue(percent);
}

ExportThread::PagesEnd ExportThread::runPages(int firstOffset, int rows, const PageReader &read, const RowWriter &write)
{
    for (int done = 0; done < rows; done += kRowsPerPage) {
        reportProgress();
        int count = 0;
        // The last page asks only for the rows still left, so it does not reach into the next
        // workbook's range.
        if (!read(firstOffset + done, std::min(kRowsPerPage, rows - done), count))
            return PagesEnd::ReadFailed;
        if (count > 0 && stopRequested())
            return PagesEnd::Stopped;
        for (int i = 0; i < count; ++i) {
            write(i);
            ++*m_run.exportedCount;
            // Not tested after a page's last row: a stop arriving there is seen after the next
            // read, and with no page left the run counts as done.
            if (i + 1 < count && stopRequested())
                return PagesEnd::Stopped;
        }
    }
    return PagesEnd::Done;
}

void ExportThread::clearCounters()
{
    *m_run.curFileCount = 0;
    *m_run.exportedCount = 0;
    *m_run.totalCount = 0;
}

void ExportThread::finishExport(bool ok)
{
    clearCounters();
    if (ok)
        emit changeValue(100);
    emit closeDialog();
    // The signal is called through its member pointer, after the dialog has been told to close.
    if (m_run.result)
        emit(this->*m_run.result)(ok);
}

void ExportThread::stopOnFailure()
{
    // The flag stays raised after a failure until the next beginRun lowers it.
    m_run.stop->store(true, std::memory_order_relaxed);
    finishExport(false);
}

void ExportThread::endExport(PagesEnd how)
{
    switch (how) {
    case PagesEnd::Done:
        finishExport(true);
        break;
    case PagesEnd::Stopped:
        // A stop by the user closes the dialog without showing 100 and without a result signal.
        clearCounters();
        emit closeDialog();
        break;
    case PagesEnd::ReadFailed:
        qWarning() << "export: a page of the database could not be read";
        stopOnFailure();
        break;
    }
}

void ExportThread::exportWorkbooks(const QString &dir, const WorkbookLayout &layout)
{
    const int total = *m_run.totalCount;
    // Rounds up: were kRowsPerWorkbook 1000, 2500 rows would give 3 workbooks, the last with 2500
    // - 2000 = 500. A total of 0 gives none and ends as done.
    const int workbooks = (total + kRowsPerWorkbook - 1) / kRowsPerWorkbook;
    for (int number = 1; number <= workbooks; ++number) {
        *m_run.curFileCount = number < workbooks ? kRowsPerWorkbook : total - kRowsPerWorkbook * (workbooks - 1);
        YExcel::Workbook book;
        if (!layout.begin(book, *m_run.curFileCount)) {
            stopOnFailure();
            return;
        }
        // Row 0 holds the headers. The counter lives outside runPages' page loop, so it runs on
        // from page to page.
        int row = 1;
        const PagesEnd pages = runPages(kRowsPerWorkbook * (number - 1), *m_run.curFileCount, layout.readPage,
                                        [&](int index) { layout.writeRow(book, index, row++); });
        // A workbook cut short is not saved, while those finished earlier stay on the disk.
        if (pages != PagesEnd::Done) {
            endExport(pages);
            return;
        }
        if (!book.save(filePath(dir, layout.fileName(number, workbooks)))) {
            qWarning() << "save excel false";
            stopOnFailure();
            return;
        }
    }
    endExport(PagesEnd::Done);
}
