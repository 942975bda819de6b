/*
 * Sends test reports, verification reports and a test page to a receipt printer as command bytes
 * and encoded text. A request enters through postThreadMessage, moves to the object's own thread
 * if that is running, and onThreadMessage picks the printout. Ordinary text goes through
 * _towhFrenchPrinter, which encodes it for the page in g_printerCodePage, so the page has to be
 * selected before the line is sent; GBK lines and bit images bypass that page. All bytes meet in
 * writeToPrinter, where a short write raises m_writeShort, and onThreadMessage turns that flag
 * into the returned status. The port must be open, and a report's record handed over, before the
 * post.
 */
#include "printthread.h"

#include "core/globals.h"
#include "platform/readerclock.h"
#include "platform/threadhandover.h"
#include "printing/reportbitimage.h"
#include "printing/testreport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <QTextCodec>
#include <QThread>

PrintThread *g_pPrintThread = nullptr;
std::atomic<int32_t> g_printerCodePage{kCodePageNone};

namespace {

// 1D 64 01 opens and 1D 64 00 closes the set-up and every printout; 1B 40 resets the printer.
const QByteArray kPrintoutOpen = QByteArrayLiteral("\x1D\x64\x01");
// The literal macro takes its length from the array, so the final zero byte is kept; built from a
// plain char pointer, the command would end after 1D 64.
const QByteArray kPrintoutClose = QByteArrayLiteral("\x1D\x64\x00");
const QByteArray kPrinterReset = QByteArrayLiteral("\x1B\x40");
const QByteArray kCentred = QByteArrayLiteral("\x1B\x61\x01");
const QByteArray kLineFeed = QByteArrayLiteral("\n");
constexpr int kClosingLineFeeds = 5;
// Five line feeds advance the paper (there is no cut command), then the printout is closed.
const QByteArray kPrintoutTail = QByteArray(kClosingLineFeeds, '\n') + kPrintoutClose;

// Judgement lines of the text form are indented by six blanks.
constexpr int kJudgementIndent = 6;

// The verification report prints up to four ratios (T1..T4); a check value 0 means passed.
constexpr int kVerificationRatios = 4;
constexpr int32_t kCheckPassed = 0;

} // namespace

QString printStatusText(PrintStatus status)
{
    // There is no default branch, so a compiler that checks switches over enums can warn when a
    // new status has no text here.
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

QString printOnRequest(int msg)
{
    PrintThread *const printer = g_pPrintThread;
    // A missing worker is reported as PortNotOpen, so the caller has one kind of failure to show
    // whether the worker or the port is absent.
    const PrintStatus status = printer ? printer->postThreadMessage(msg) : PrintStatus::PortNotOpen;
    if (status != PrintStatus::Printed)
        qWarning() << "printout" << msg << "on request:" << printStatusText(status);
    return printStatusText(status);
}

PrintThread::PrintThread() : QObject(nullptr) {}

// The worker set-up closes the port at the end of the process (closePort); the transport closes it
// otherwise.
PrintThread::~PrintThread() = default;

bool PrintThread::init_PrintSerial()
{
    if (!m_port.open()) {
        qWarning("Error: printThread Opening Com Port false");
        return false;
    }
    const CodePageChoice choice = printerCodePageFor(g_Language, CodePageMoment::PortSetUp);
    QByteArray setUp = kPrintoutOpen;
    // With send false the page is still stored below: lines are then encoded for it although the
    // printer received no selection command.
    if (choice.send)
        setUp += codePageSelection(choice.page);
    setUp += kPrintoutClose;
    // The result of this write is not part of the return value: true means that the port opened. A
    // short write only raises m_writeShort, which the next printout clears.
    writeToPrinter(setUp);
    g_printerCodePage.store(choice.page);
    return true;
}

PrintStatus PrintThread::postThreadMessage(int msg)
{
    qDebug() << "void PrintThread::postThreadMessage(int)" << msg;
    QThread *worker = thread();
    // The direct call also covers a worker thread that has finished, whose event loop could no
    // longer take up the request.
    if (!worker || worker == QThread::currentThread() || !worker->isRunning())
        return onThreadMessage(msg);
    return platform::callInThreadOf(this, [this, msg] { return onThreadMessage(msg); }, PrintStatus::Incomplete);
}

void PrintThread::setPrintRecord(const sqlTestRecordStruct records[kResultsPerCard])
{
    // Nothing lowers this flag again; Print_Record passes it to reportLineCount, which decides how
    // many of the records are used.
    m_bRecordSet = true;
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
    // Cleared before the first byte, so the status speaks for this printout alone. A short write
    // does not stop the printout: the remaining writes are still tried, and the flag is read once
    // at the end.
    m_writeShort.store(false);
    if (param == kPrintTestReport)
        Print_Record();
    else if (param == kPrintTestPage)
        printTestPage();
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
    // Loaded once, so the check and the encoding use the same page even if the global changes in
    // between.
    const int32_t page = g_printerCodePage.load();
    if (escCodePageNumber(page) < 0)
        return;
    // The line feed is added after encoding because the encoder drops every byte below 0x20. An
    // empty line therefore still sends a single 0A.
    writeToPrinter(encodePrinterLine(line, page) + '\n');
}

int PrintThread::writeToPrinter(const QByteArray &bytes)
{
    const int written = m_port.write(bytes.constData(), bytes.size());
    // The -1 of a closed port differs from the size as well, so it counts as a short write, even
    // for an empty array.
    if (written != bytes.size())
        m_writeShort.store(true);
    return written;
}

void PrintThread::selectCodePage(PrinterCodePage page)
{
    // Command and record belong together: storing a page without sending it, or the reverse, would
    // make later lines come out in the wrong characters.
    writeToPrinter(codePageSelection(page));
    g_printerCodePage.store(page);
}

void PrintThread::selectCodePage(CodePageMoment moment)
{
    // g_Language is read at each selection, so a changed language takes effect with the next
    // printout, without opening the port again.
    selectCodePage(printerCodePageFor(g_Language, moment).page);
}

void PrintThread::beginPrintout(CodePageMoment moment)
{
    // The reset comes before the page selection because 1B 40 puts the printer back to its
    // defaults, which would undo a page chosen earlier.
    writeToPrinter(kPrintoutOpen + kPrinterReset);
    selectCodePage(moment);
}

void PrintThread::endPrintout(CodePageMoment moment)
{
    // This reset also ends the centring that the title line switched on; the page must then be
    // selected again.
    writeToPrinter(kPrinterReset);
    selectCodePage(moment);
    writeToPrinter(kPrintoutTail);
}

void PrintThread::sendWrapped(const QString &line)
{
    for (const QString &part : wrapReportLine(line))
        _towhFrenchPrinter(part);
}

void PrintThread::Print_Record()
{
    const TestReportTexts &texts = testReportTexts(g_Language);
    // The content is composed before the first byte goes out, and both the text and the image form
    // are built from it.
    const TestReportContent content = composeTestReport(m_records, reportLineCount(m_records, m_bRecordSet), texts);

    beginPrintout(CodePageMoment::ReportStart);
    writeToPrinter(kLineFeed);
    if (usesReportImageForm(g_Language))
        printReportImage(content, texts);
    else
        printReportText(content, texts);
}

// The paper comes out bottom first: the date goes first, the title last.
void PrintThread::printReportText(const TestReportContent &content, const TestReportTexts &texts)
{
    sendWrapped(content.dateTimeLine);
    _towhFrenchPrinter(QString::fromLatin1(kReportSeparator));
    switch (content.resultForm) {
    case ReportResultForm::Nothing:
        break;
    case ReportResultForm::Invalid:
        // The separator has already ended its line, so these are two blank lines; with the two
        // after the text, the block is five lines high.
        writeToPrinter(kLineFeed + kLineFeed);
        _towhFrenchPrinter(texts.invalidLine);
        writeToPrinter(kLineFeed + kLineFeed);
        break;
    case ReportResultForm::Values:
    case ReportResultForm::Judgements: {
        const QString indent = content.resultForm == ReportResultForm::Judgements
                                   ? QString(kJudgementIndent, QLatin1Char(' '))
                                   : QString();
        // Sent in reverse so that the finished paper reads in order: lines A, B, C go out as C, B,
        // A. The indent is joined on before wrapping, so wrapReportLine sees it as part of the
        // line.
        for (auto line = content.resultLines.crbegin(); line != content.resultLines.crend(); ++line)
            sendWrapped(indent + *line);
        break;
    }
    }
    sendWrapped(content.overallLine);
    sendWrapped(content.sampleIdLine);
    sendWrapped(content.operatorIdLine);
    sendTestTypeLine(content, texts);
    _towhFrenchPrinter(QString::fromLatin1(kReportSeparator));
    writeToPrinter(kCentred);
    _towhFrenchPrinter(texts.title);
    endPrintout(CodePageMoment::ReportEnd);
}

// Item names are Latin text: on the Russian, French and Portuguese pages the test-type line goes out in
// Windows-1252, and the page of the language comes back afterwards.
void PrintThread::sendTestTypeLine(const TestReportContent &content, const TestReportTexts &texts)
{
    switch (g_Language) {
    case kLanguageRussian:
        // Value and label need different pages here, so they are two lines. The value goes first,
        // which puts it below its label on the paper, and the second reset ends its centring
        // before the label is sent.
        writeToPrinter(kPrinterReset);
        selectCodePage(kCodePageWin1252);
        writeToPrinter(kCentred);
        _towhFrenchPrinter(content.testType);
        writeToPrinter(kPrinterReset);
        selectCodePage(kCodePageCp866);
        _towhFrenchPrinter(texts.testTypeLabel);
        break;
    case kLanguageFrench:
        writeToPrinter(kPrinterReset);
        selectCodePage(kCodePageWin1252);
        sendWrapped(content.testTypeLine);
        selectCodePage(kCodePageWin1252);
        break;
    case kLanguagePortuguese:
        writeToPrinter(kPrinterReset);
        selectCodePage(kCodePageWin1252);
        sendWrapped(content.testTypeLine);
        writeToPrinter(kPrinterReset);
        selectCodePage(kCodePageCp860);
        break;
    default:
        sendWrapped(content.testTypeLine);
        break;
    }
}

// The whole report as one bit image; it has no closing reset and code page of its own.
void PrintThread::printReportImage(const TestReportContent &content, const TestReportTexts &texts)
{
    const QImage picture = renderTestReportPicture(content, texts, g_Language);
    writeToPrinter(kPrintoutOpen);
    // The bands go out raw, since the text encoder would drop their control bytes. bitImageBands
    // starts with the picture's lowest band, in keeping with paper that comes out bottom first.
    writeToPrinter(bitImageBands(picture));
    writeToPrinter(kPrintoutTail);
}

// Unlike the test report, the verification report's texts come from the installed translation.
void PrintThread::printVerificationReport()
{
    const _QC_pemzo_Result &qc = m_qcResult;
    const QString separator = QString::fromLatin1(kReportSeparator);
    // Any value other than 0 reads as failed, negative ones included.
    const auto checkWord = [this](int32_t check) { return check == kCheckPassed ? tr("Successful") : tr("Failed"); };

    beginPrintout(CodePageMoment::Verification);
    _towhFrenchPrinter(tr("Date/Time: ") + reportDateTime(qc.TestTime));
    _towhFrenchPrinter(separator);
    const QString ratioLabels[kVerificationRatios] = {tr("T1: "), tr("T2: "), tr("T3: "), tr("T4: ")};
    const float ratios[kVerificationRatios] = {qc.TCValue1, qc.TCValue2, qc.TCValue3, qc.TCValue4};
    // QCType is the number of ratios minus one and indexes the arrays here, so it must lie in
    // 0..3. For other values the ratio block and its padding are left out, and the test type is
    // printed as a label without a value.
    const bool knownType = qc.QCType >= 0 && qc.QCType < kVerificationRatios;
    if (knownType) {
        // The block is always four lines high: a card with fewer lines is padded above its ratios.
        writeToPrinter(QByteArray(kVerificationRatios - 1 - qc.QCType, '\n'));
        // With QCType 1, two line feeds went out above, then T2 and T1 follow, four lines in all;
        // the test type below reads "3 lines".
        for (int line = qc.QCType; line >= 0; --line)
            _towhFrenchPrinter(ratioLabels[line] + QString::number(double(ratios[line]), 'f', 2));
    }
    _towhFrenchPrinter(tr("Verification: ") + checkWord(qc.RatioResult));
    _towhFrenchPrinter(tr("Temperature: ") + checkWord(qc.TempResult));
    const QString lineCounts[kVerificationRatios] = {tr("2 lines"), tr("3 lines"), tr("4 lines"), tr("5 lines")};
    _towhFrenchPrinter(tr("Test Type: ") + (knownType ? lineCounts[qc.QCType] : QString()));
    _towhFrenchPrinter(separator);
    writeToPrinter(kCentred);
    _towhFrenchPrinter(tr("Test report"));
    endPrintout(CodePageMoment::Verification);
}

// The paper comes out bottom first, so the title line goes last; the code page is left as it was.
void PrintThread::printTestPage()
{
    // No page is selected because printLine converts to GBK itself and does not consult
    // g_printerCodePage.
    writeToPrinter(kPrintoutOpen + kLineFeed);
    printLine(QStringLiteral("检测时间: ") +
              platform::ReaderClock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    printLine(QStringLiteral("检测结论: JudgeResult"));
    printLine(QStringLiteral("检测项目: ItemName"));
    printLine(QStringLiteral("  "));
    printLine(QStringLiteral("           检测报告"));
    const QByteArray hospital = QByteArray(kTestPageHospital);
    const int halfWidth = kTestPageLineWidth / 2;
    // The 13 bytes of "customHosName" give 16 - 6 = 10 blanks. A name of 32 bytes or more gets no
    // indent, which keeps the count from going negative. Bytes equal columns only for single-width
    // characters.
    const int indent = hospital.size() / 2 < halfWidth ? halfWidth - hospital.size() / 2 : 0;
    writeToPrinter(QByteArray(indent, ' ') + hospital);
    // The organisation line was sent without a line feed, so the first of these five ends it and
    // the other four advance the paper.
    writeToPrinter(QByteArray(" \n").repeated(kClosingLineFeeds) + kPrintoutClose);
}

void PrintThread::printLine(const QString &line)
{
    // Without a zero character indexOf gives -1, and left(-1) returns the whole string.
    QString text = line.left(line.indexOf(QChar(0)));
    // Removing controls before the conversion is enough: the second byte of a GBK character is
    // never below 0x40 and never 0x7F.
    text.remove(QRegularExpression(QStringLiteral("[\\x{0001}-\\x{001F}\\x{007F}]")));
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    // If the framework offers no GBK codec, the line goes out empty but keeps its line feed, so
    // the page keeps its height.
    const QByteArray bytes = gbk ? gbk->fromUnicode(text) : QByteArray();
    writeToPrinter(bytes + kLineFeed);
}
