// The temperature log export, run by ExportThread::writeTemperture in the worker's thread.

#include "exportimport/exportthread.h"

#include "core/globals.h"
#include "platform/readerclock.h"
#include "workbook/workbook.h"

#include <QDateTime>

#include <algorithm>

// Writes a single sheet without a header row: A1 the number of temperatures, column B the
// temperatures, column C the values, and D1 to F1 the three PID settings. With tips 1 the file
// name carries the time and the outcome is signalled; otherwise the name is fixed and a failure
// stays silent.
void ExportThread::writeTemperture(const TemperatureLog &log, QString pathStr, int tips)
{
    YExcel::Workbook book;
    book.create(1);
    YExcel::Worksheet *const sheet = book.sheet(0);
    bool ok = sheet != nullptr;
    if (ok) {
        QString2wchar_t(m_text.data(), QStringLiteral("温度"));
        book.renameSheet(0, m_text.data());
        sheet->cell(0, 0)->setInteger(int32_t(std::min(log.tempCount, TemperatureLog::kCapacity)));
        sheet->cell(0, 3)->setDouble(g_DataEngine.data_pidP);
        sheet->cell(0, 4)->setDouble(g_DataEngine.data_pidI);
        sheet->cell(0, 5)->setDouble(g_DataEngine.data_pidD);
        // The counts come from the watch; the arrays bound them.
        const int temps = int(std::min(log.tempCount, TemperatureLog::kCapacity));
        // Both columns start in row 0 and have their own length: 5 temperatures and 3 values fill
        // B1 to B5 and C1 to C3.
        const int values = int(std::min(log.valueCount, TemperatureLog::kCapacity));
        for (int r = 0; r < temps; ++r)
            sheet->cell(r, 1)->setDouble(log.temps[std::size_t(r)]);
        for (int r = 0; r < values; ++r)
            sheet->cell(r, 2)->setDouble(log.values[std::size_t(r)]);
        const QString name = tips == 1
                                 ? platform::ReaderClock::now().toString(QStringLiteral("yyyy-MM-dd hh'h'mm'm'ss's'")) +
                                       QStringLiteral(" Temperatue.xls")
                                 : QStringLiteral("Temperatue.xls");
        // From here the outcome is that of saving; without a sheet it stays false.
        ok = book.save(filePath(pathStr, name));
    }
    if (tips == 1)
        emit saveTmpRet(ok);
}
