/*
 * Sends printouts to a serial printer and reports whether the port took all of the bytes.
 * init_PrintSerial has to open the port before a printout can leave; postThreadMessage then
 * carries a request to onThreadMessage, which prints a report framed by a reset and a code page
 * selection at both ends. Writes share one flag, m_writeShort, that turns a short write into an
 * Incomplete result, and g_printerCodePage remembers the page that text lines are encoded for.
 */
#include "printthread.h"

#include "core/globals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

PrintThread *g_pPrintThread = nullptr;
std::atomic<int32_t> g_printerCodePage{kCodePageNone};

namespace {

// 1D 64 01 opens and 1D 64 00 closes the set-up and every printout; 1B 40 resets the printer.
const QByteArray kPrintoutOpen = QByteArrayLiteral("\x1D\x64\x01");
// The literal's length comes from its array size, so the final zero byte is sent too; a conversion
// through a C string would drop it.
const QByteArray kPrintoutClose = QByteArrayLiteral("\x1D\x64\x00");
const QByteArray kPrinterReset = QByteArrayLiteral("\x1B\x40");
constexpr int kClosingLineFeeds = 5;

} // namespace

QString printStatusText(PrintStatus status)
{
    switch (status) {
    case PrintStatus::Printed:
        return QString();
    case PrintStatus::PortNotOpen:
        return QCoreApplication::translate("PrintThread", "Printer port is not open: nothing was printed.");
    case PrintStatus::Incomplete:
        return QCoreApplication::translate("PrintThread", "The printer did not take the whole printout.");
    }
    return QString();
}

PrintThread::PrintThread() : QObject(nullptr) {}

// The port stays open until the process ends: the printer may still be draining the last printout.
PrintThread::~PrintThread() = default;

bool PrintThread::init_PrintSerial()
{
    if (serial_open(&m_serial, kPrinterPortNumber, kPrinterBaud) != 0) {
        qWarning("Error: printThread Opening Com Port false");
        return false;
    }
    const CodePageChoice choice = printerCodePageFor(g_Language, CodePageMoment::PortSetUp);
    QByteArray setUp = kPrintoutOpen;
    if (choice.send)
        setUp += codePageSelection(choice.page);
    setUp += kPrintoutClose;
    writeToPrinter(setUp);
    // The page is recorded even when no selection was sent, so later lines are encoded for the
    // page the printer is taken to be using.
    g_printerCodePage.store(choice.page);
    return true;
}

PrintStatus PrintThread::postThreadMessage(int msg)
{
    qDebug() << "void PrintThread::postThreadMessage(int)" << msg;
    QThread *worker = thread();
    // A blocking queued call to the caller's own thread would deadlock, and one to a stopped
    // thread would wait without end, so both cases run the printout directly.
    if (!worker || worker == QThread::currentThread() || !worker->isRunning())
        return onThreadMessage(msg);
    PrintStatus status = PrintStatus::Incomplete;
    QMetaObject::invokeMethod(
        this, [this, msg] { return onThreadMessage(msg); }, Qt::BlockingQueuedConnection, &status);
    return status;
}

void PrintThread::setPrintRecord(const sqlTestRecordStruct records[kResultsPerCard])
{
    m_bRecordSet = true;
    // The array parameter is really a pointer, so the caller must supply all kResultsPerCard
    // entries.
    for (int i = 0; i < kResultsPerCard; ++i)
        m_records[i] = records[i];
}

void PrintThread::setVerificationRecord(const _QC_pemzo_Result &record)
{
    m_qcResult = record;
}

PrintStatus PrintThread::onThreadMessage(int param)
{
    qDebug() << "PrintThread::onThreadMessage" << param;
    if (!isPortOpen()) {
        qWarning("printer: port %d is not open, printout %d not printed", kPrinterPortNumber, param);
        return PrintStatus::PortNotOpen;
    }
    // Cleared for each printout, so an earlier failure does not colour this result.
    m_writeShort.store(false);
    if (param == kPrintTestReport)
        Print_Record();
    else
        printVerificationReport();
    if (m_writeShort.load()) {
        qWarning("printer: the port did not take printout %d whole", param);
        return PrintStatus::Incomplete;
    }
    return PrintStatus::Printed;
}

void PrintThread::_towhFrenchPrinter(const QString &line, int)
{
    const int32_t page = g_printerCodePage.load();
    if (escCodePageNumber(page) < 0)
        return;
    writeToPrinter(encodePrinterLine(line, page) + '\n');
}

int PrintThread::writeToPrinter(const QByteArray &bytes)
{
    const int written = serial_write(&m_serial, bytes.constData(), bytes.size());
    // A negative result from a failed write differs from the size as well, so failures and partial
    // writes raise the same flag.
    if (written != bytes.size())
        m_writeShort.store(true);
    return written;
}

void PrintThread::selectCodePage(PrinterCodePage page)
{
    writeToPrinter(codePageSelection(page));
    g_printerCodePage.store(page);
}

void PrintThread::selectCodePage(CodePageMoment moment)
{
    selectCodePage(printerCodePageFor(g_Language, moment).page);
}

void PrintThread::beginPrintout(CodePageMoment moment)
{
    writeToPrinter(kPrintoutOpen + kPrinterReset);
    selectCodePage(moment);
}

void PrintThread::endPrintout(CodePageMoment moment)
{
    // The reset comes first and the page is selected again after it, because a reset puts the
    // printer back to its default settings.
    writeToPrinter(kPrinterReset);
    selectCodePage(moment);
    writeToPrinter(QByteArray(kClosingLineFeeds, '\n') + kPrintoutClose);
}

// The report's own lines are not built yet: the printout carries its opening (with the line feed that
// follows the code page) and its closing.
void PrintThread::Print_Record()
{
    beginPrintout(CodePageMoment::ReportStart);
    writeToPrinter(QByteArrayLiteral("\n"));
    endPrintout(CodePageMoment::ReportEnd);
}

// The report's own lines are not built yet: the printout carries its opening and its closing.
void PrintThread::printVerificationReport()
{
    beginPrintout(CodePageMoment::Verification);
    endPrintout(CodePageMoment::Verification);
}
