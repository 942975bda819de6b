#include "exportimport/exportthread.h"

#include "workbook/workbook.h"

#include <QDebug>
#include <QTextCodec>

#include <algorithm>

ExportThread *g_pExportThread = nullptr;

ExportThread::ExportThread(QObject *parent) : QObject(parent), m_text(kTextBufferChars, L'\0')
{
    qRegisterMetaType<intMap>("intMap");
    qRegisterMetaType<RecordFilter>("RecordFilter");
}

QByteArray ExportThread::filePath(const QString &dir, const QString &name)
{
    return (dir + QLatin1Char('/') + name).toLocal8Bit();
}

void ExportThread::on_stopExport()
{
    m_bStopExport.store(true, std::memory_order_relaxed);
}

void ExportThread::QString2wchar_t(wchar_t *wch, const QString &utfStr)
{
    const QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    const QVector<uint> codePoints = utf8->toUnicode(utfStr.toLocal8Bit()).toUcs4();
    const int length = std::min(codePoints.size(), kTextBufferChars - 1);
    for (int i = 0; i < length; ++i)
        wch[i] = wchar_t(codePoints[i]);
    wch[length] = L'\0';
}

void ExportThread::setText(YExcel::Workbook &book, int sheet, int row, int column, const QString &text)
{
    YExcel::Worksheet *const target = book.sheet(sheet);
    YExcel::Cell *const cell = target ? target->cell(row, column) : nullptr;
    if (!cell)
        return;
    QString2wchar_t(m_text.data(), text);
    cell->setWideText(m_text.data());
}

void ExportThread::reportProgress()
{
    const int percent = m_totalCount > 0 ? int(double(m_exportedCount) / m_totalCount * 100) : 0;
    emit changeValue(percent);
}

ExportThread::PagesEnd ExportThread::runPages(int firstOffset, int rows, const PageReader &read, const RowWriter &write)
{
    for (int done = 0; done < rows; done += kRowsPerPage) {
        reportProgress();
        int count = 0;
        if (!read(firstOffset + done, std::min(kRowsPerPage, rows - done), count))
            return PagesEnd::ReadFailed;
        if (count > 0 && m_bStopExport.load(std::memory_order_relaxed))
            return PagesEnd::Stopped;
        for (int i = 0; i < count; ++i) {
            write(i);
            ++m_exportedCount;
            if (i + 1 < count && m_bStopExport.load(std::memory_order_relaxed))
                return PagesEnd::Stopped;
        }
    }
    return PagesEnd::Done;
}

void ExportThread::finishExport(bool ok)
{
    m_curFileCount = 0;
    m_exportedCount = 0;
    m_totalCount = 0;
    if (ok)
        emit changeValue(100);
    emit closeDialog();
    emit saveExcel(ok);
}

void ExportThread::stopOnFailure()
{
    m_bStopExport.store(true, std::memory_order_relaxed);
    finishExport(false);
}

void ExportThread::endExport(PagesEnd how)
{
    switch (how) {
    case PagesEnd::Done:
        finishExport(true);
        break;
    case PagesEnd::Stopped:
        m_curFileCount = 0;
        m_exportedCount = 0;
        m_totalCount = 0;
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
    const int workbooks = (m_totalCount + kRowsPerWorkbook - 1) / kRowsPerWorkbook;
    for (int number = 1; number <= workbooks; ++number) {
        m_curFileCount = number < workbooks ? kRowsPerWorkbook : m_totalCount - kRowsPerWorkbook * (workbooks - 1);
        YExcel::Workbook book;
        if (!layout.begin(book, m_curFileCount)) {
            stopOnFailure();
            return;
        }
        int row = 1;
        const PagesEnd pages = runPages(kRowsPerWorkbook * (number - 1), m_curFileCount, layout.readPage,
                                        [&](int index) { layout.writeRow(book, index, row++); });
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
