// The base edition's result-line workbooks, run by ExportThread::writeRecords in the worker's thread.

#include "exportimport/exportthread.h"

#include "core/deviceserial.h"
#include "core/globals.h"
#include "database/sqloperation.h"
#include "platform/readerclock.h"
#include "workbook/workbook.h"

#include <QDateTime>

#include <vector>

namespace {

// The form in which test times are stored; timeText parses with it, and the factory layout also
// writes it.
constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

// Headers written as they stand.
const char *const kShortHeaders[] = {"记录条数", "序号", "样本编号", "项目名称", "测试时间", "测试浓度", "测试结论"};
// The position in this array is the column number, while writeRow addresses columns by number:
// entry 8 is T1值, 12 is C值 and 28 is 检测人员. An entry added or moved here needs the same change
// there.
const char *const kFactoryHeaders[] = {
    "记录条数",   "样本编号",   "项目编号",   "条码批号",   "试剂批号",   "测试时间",  "项目名称",   "单位",
    "T1值",       "T2值",       "T3值",       "T4值",       "C值",        "测量值",    "测试浓度",   "参考范围",
    "测试结论",   "T1参考位置", "T2参考位置", "T3参考位置", "T4参考位置", "C参考位置", "T1真实位置", "T2真实位置",
    "T3真实位置", "T4真实位置", "C真实位置",  "样本名称",   "检测人员"};

QString timeText(const QString &stored, const char *format)
{
    // A stored time that does not parse gives an empty cell, not a made-up date.
    const QDateTime time = QDateTime::fromString(stored, QLatin1String(kTimeFormat));
    return time.isValid() ? time.toString(QLatin1String(format)) : QString();
}

} // namespace

void ExportThread::writeRecords(const RecordFilter &filter, QString pathStr)
{
    // Has to come first: it selects the counters and the stop flag of this run and zeroes them, so
    // a total set earlier would be lost.
    beginRun(RunKind::Records);
    int lines = 0;
    // With no matching line, or a failed count, the dialog is closed without a file and without a
    // result signal.
    if (!SqlOperation::getRecordExCount(lines, filter) || lines < 1) {
        emit closeDialog();
        return;
    }
    m_totalCount = lines;
    // Taken once, so all workbooks of a run carry the same time and differ only in their number,
    // as in 09h30m05sTestRecords(2).xls.
    const QDateTime stamp = platform::ReaderClock::now();
    // Holds one page at a time. The layout's callbacks refer to this and the other locals, which
    // is sound because exportWorkbooks returns before they go out of scope.
    std::vector<sqlTestRecordStruct> rows(kRowsPerPage);
    int32_t curve[kCurvePoints];
    bool factory = false; // the layout of the workbook being filled

    WorkbookLayout layout;
    layout.fileName = [&stamp](int number, int) {
        return stamp.toString(QStringLiteral("yyyy-MM-dd hh'h'mm'm'ss's'")) +
               QStringLiteral("TestRecords(%1).xls").arg(number);
    };
    layout.begin = [&](YExcel::Workbook &book, int count) {
        // Read once per workbook, so its headers, sheets and rows agree even if the access level
        // changes during the run.
        factory = g_DataEngine.g_accessLevel != 0;
        book.create(1 + (factory ? curveSheetCount(count) : 0));
        // Returning false makes exportWorkbooks end the run as failed.
        if (!book.sheet(0))
            return false;
        QString2wchar_t(m_text.data(), QStringLiteral("结果 ") + deviceSerialText(g_DataEngine));
        book.renameSheet(0, m_text.data());
        int column = 0;
        if (factory) {
            for (const char *header : kFactoryHeaders)
                setText(book, 0, 0, column++, QString::fromUtf8(header));
        } else {
            for (const char *header : kShortHeaders)
                setText(book, 0, 0, column++, QString::fromUtf8(header));
        }
        if (factory)
            nameCurveSheets(book, count, QStringLiteral("曲线%1"), QStringLiteral("本页数据量:%1条"));
        return true;
    };
    layout.readPage = linePageReader(filter, rows);
    // index is the place within the current page and row the line on the sheet. On a second page
    // index starts at 0 again while row goes on counting.
    layout.writeRow = [&](YExcel::Workbook &book, int index, int row) {
        const sqlTestRecordStruct &line = rows[std::size_t(index)];
        // A test without a sample-data row gets an empty tester cell.
        CustomerInfo info;
        if (!SqlOperation::selectRecordCusInfo(line.id, info))
            info = CustomerInfo();
        YExcel::Worksheet *const sheet = book.sheet(0);
        // The number of records in this workbook is written once, in the first line under the
        // headers.
        if (row == 1)
            sheet->cell(row, 0)->setInteger(m_curFileCount);
        if (!factory) {
            // runPages raises m_exportedCount only after the row is written, hence the + 1. The
            // number runs on across workbooks.
            sheet->cell(row, 1)->setInteger(m_exportedCount + 1);
            setText(book, 0, row, 2, line.SampleID);
            setText(book, 0, row, 3, line.ItemName);
            setText(book, 0, row, 4, timeText(line.TestTime, "yyyy/MM/dd hh:mm:ss"));
            setText(book, 0, row, 5, line.Concentration);
            setText(book, 0, row, 6, line.JudgeResult);
            return;
        }
        const auto integer = [&](int column, int32_t value) { sheet->cell(row, column)->setInteger(value); };
        setText(book, 0, row, 1, line.SampleID);
        integer(2, line.ItemID);
        integer(3, line.BatchID);
        setText(book, 0, row, 4, line.BatchStr);
        setText(book, 0, row, 5, timeText(line.TestTime, kTimeFormat));
        setText(book, 0, row, 6, line.ItemName);
        setText(book, 0, row, 7, line.ItemUnit);
        // Element 0 of the CT arrays belongs to C and elements 1 to 4 to T1 to T4, but the sheet
        // puts C last: t = 0 writes CTValue[1] to column 8, and CTValue[0] goes to column 12.
        for (int t = 0; t < 4; ++t)
            integer(8 + t, line.CTValue[t + 1]);
        integer(12, line.CTValue[0]);
        sheet->cell(row, 13)->setDouble(double(line.NeedCaliValue));
        setText(book, 0, row, 14, line.Concentration);
        setText(book, 0, row, 15, line.Range);
        setText(book, 0, row, 16, line.JudgeResult);
        // Reference positions fill columns 17 to 20 and real positions 22 to 25; their C values
        // follow in 21 and 26.
        for (int t = 0; t < 4; ++t) {
            integer(17 + t, line.CTPos[t + 1]);
            integer(22 + t, line.CTRealPos[t + 1]);
        }
        integer(21, line.CTPos[0]);
        integer(26, line.CTRealPos[0]);
        setText(book, 0, row, 27, line.SampleName);
        setText(book, 0, row, 28, info.Tester);
        // A test without a stored curve exports zeros.
        SqlOperation::selectRecordCurve(line.id, curve);
        writeCurve(book, row, curve);
    };
    exportWorkbooks(pathStr, layout);
}
