#pragma once

#include "core/qcrecord.h"
#include "core/testrecord.h"
#include "peripherals/serialtransport.h"
#include "printing/printerencoding.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>

struct TestReportContent;
struct TestReportTexts;

// The printer sits on serial port 5 at 9600 baud.
constexpr int kPrinterPortNumber = 5;
constexpr int kPrinterBaud = 9600;

// Messages of postThreadMessage: 0 prints the test report, 2 the engineering test page, any other value the
// verification report.
constexpr int kPrintTestReport = 0;
constexpr int kPrintVerificationReport = 1;
constexpr int kPrintTestPage = 2;
// The organisation line of the test page, centred on a line of this many single-width characters.
inline constexpr char kTestPageHospital[] = "customHosName";
constexpr int kTestPageLineWidth = 32;

// How one printout went, for the caller to show.
enum class PrintStatus
{
    Printed,     // every byte went out to the printer port
    PortNotOpen, // the printer port did not open at start-up: nothing was printed
    Incomplete,  // the port did not take every byte in time: the printout is cut
};

// A line for the user; empty for Printed.
QString printStatusText(PrintStatus status);

// The receipt printer's worker: owns the printer port (a serial transport), the test record and the verification record
// to print, and writes each printout on request.
//
// Threads: constructed and set up (init_PrintSerial) in the user-interface thread, then moved to a thread
// of its own, in which every printout runs. Other threads reach it only through postThreadMessage, which
// blocks until the printout has been written; since every poster waits, printouts never interleave and the
// records handed over just before a post are not touched while the worker reads them. The engineering
// printer test is a printout like the others (kPrintTestPage).
class PrintThread : public QObject
{
    Q_OBJECT

public:
    PrintThread();
    ~PrintThread() override;
    PrintThread(const PrintThread &) = delete;
    PrintThread &operator=(const PrintThread &) = delete;

    // Opens the printer port and sends the set-up bytes: 1D 64 01, the code page of the display language
    // (1B 38 n; the Baltic languages only note theirs), 1D 64 00. On failure logs "Error: printThread
    // Opening Com Port false", leaves the port closed and g_printerCodePage unchanged, and gives false.
    bool init_PrintSerial();

    // Runs printout `msg` in the worker's thread and returns once it has been written (or has failed).
    // A failure is also logged as a warning. Called from the worker's own thread, or before the worker has
    // a running thread, the printout runs in the caller's thread instead of deadlocking.
    PrintStatus postThreadMessage(int msg);

    // The five result lines of the test report to print with message 0 (element 0 carries the
    // record-level fields). Call just before posting.
    void setPrintRecord(const sqlTestRecordStruct records[kResultsPerCard]);

    // The verification record to print with a non-zero message; it stays until replaced, so a later post
    // without a new record prints it again.
    void setVerificationRecord(const _QC_pemzo_Result &record);

    // Sends one text line in the current code page (g_printerCodePage), then 0A; sends nothing at all
    // while no page is selected. The second argument is not used.
    void _towhFrenchPrinter(const QString &line, int = 0);

    // Sends one line as GBK bytes (then 0A) whatever code page is selected, leaving the page alone: the
    // engineering printer test's line. The text ends at a zero character; control characters are dropped.
    // Runs in the caller's thread: the worker's, or one that cannot overlap a printout.
    void printLine(const QString &line);

    // Raw bytes to the printer (commands, bit images). The count written, -1 while the port is closed.
    int writeToPrinter(const QByteArray &bytes);

    // Sends 1B 38 n for `page` and makes it the current page.
    void selectCodePage(PrinterCodePage page);
    // Selects the page of the display language for `moment`.
    void selectCodePage(CodePageMoment moment);

    bool isPortOpen() const { return m_port.isOpen(); }
    // Closes the printer port (the worker set-up at the end of the process); later printouts report
    // PortNotOpen.
    void closePort() { m_port.close(); }

public slots:
    PrintStatus onThreadMessage(int param);

private:
    // A printout's opening (1D 64 01, 1B 40, code page) and closing (1B 40, code page, five 0A, 1D 64 00).
    void beginPrintout(CodePageMoment moment);
    void endPrintout(CodePageMoment moment);

    // The test report of m_records in the display language (English texts where the language has none of
    // its own), as text or, for Arabic, Lithuanian and Estonian, as one bit image.
    void Print_Record();
    void printReportText(const TestReportContent &content, const TestReportTexts &texts);
    void printReportImage(const TestReportContent &content, const TestReportTexts &texts);
    void sendTestTypeLine(const TestReportContent &content, const TestReportTexts &texts);
    // Sends a report line in the current page, wrapped at the report's width.
    void sendWrapped(const QString &line);

    // The verification report of m_qcResult, its texts from the installed translation.
    void printVerificationReport();
    // The engineering test page: the time and fixed sample lines in GBK, and kTestPageHospital centred.
    void printTestPage();

    bool m_bRecordSet = false;
    SerialTransport m_port{kPrinterPortNumber, kPrinterBaud, this};
    sqlTestRecordStruct m_records[kResultsPerCard];
    _QC_pemzo_Result m_qcResult;
    // Set when a write of the running printout did not go out whole.
    std::atomic<bool> m_writeShort{false};
};

// The one printer worker, created by the main window's worker set-up before any other thread uses it.
extern PrintThread *g_pPrintThread;

// A printout the user asked for: posts `msg` to g_pPrintThread (its record handed over before) and returns
// what the user must be told, as the automatic printout tells it (printStatusText): empty when it went out
// whole. Without a worker nothing is printed, as with a port that did not open.
QString printOnRequest(int msg);

// The code page selected last on the printer (PrinterCodePage; kCodePageNone until the port set-up).
extern std::atomic<int32_t> g_printerCodePage;
