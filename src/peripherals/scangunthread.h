#pragma once

#include "peripherals/serialtextgatherer.h"
#include "peripherals/serialtransport.h"

#include <QObject>
#include <QString>

#include <atomic>

// The barcode scanner: serial port 2 ("/dev/ttymxc1") at 9600 baud; it only sends text.
constexpr int kScanGunPort = 2;
constexpr int kScanGunBaud = 9600;
// The longest text taken in one piece.
constexpr int kScanGunBufferSize = 1024;
// How long a polling pass waits for a text before it ends.
constexpr int kScanGunPassWaitMs = 3000;

// The message of a short code whose item and batch are not stored (%1 item, %2 batch number); translated
// when it is sent.
inline constexpr char kScanGunNoItemText[] = QT_TRANSLATE_NOOP("ScanGunThread", "没有项目 %1 ,批次 %2 信息");

// The worker of the serial barcode and QR scanner. It owns the scanner's port and turns every text the
// scanner sends into what it is: a scrambled kit code carrying a whole calibration record ("QZ05"), which it
// stores and selects; a short item-and-batch code ("QZ" item "," batch ","), which selects a stored record;
// a verification code ("QC01"), which fills g_qcInfo while the QC dialog is open; one of three codes that are
// only logged ("ZHST", "ZH01", "ZH02"); or a sample identifier. What cannot be used is reported with its raw
// text through errorMsg; a sample identifier the record cannot keep whole (idfield.h: too long, or with a
// character it lacks) is refused with a message that says why, never cut or changed. Only a text that would
// have been an identifier is told so: a kit-like text or one longer than a port read is shown raw.
//
// Threads: built in the user-interface thread and moved to a thread of its own, where onThreadMessage runs.
// onTimer (readData, tranceframe) runs in a separate timer thread through a direct connection, so all
// reading and parsing happens there; initCom runs before the timer starts. Records reach the
// user-interface thread only as whole records through the calibration holders (g_EntireParams,
// g_EntireParamsTemp), the QC information under g_qcInfoMutex and the sample identifier under
// g_DataEngine.data_codeTextMutex; the signals are queued to receivers in other threads.
class ScanGunThread : public QObject
{
    Q_OBJECT

public:
    explicit ScanGunThread(QObject *parent = nullptr);
    ~ScanGunThread() override; // closes the port
    ScanGunThread(const ScanGunThread &) = delete;
    ScanGunThread &operator=(const ScanGunThread &) = delete;

    // Opens the scanner's port; 0, or -1 (logged) when it cannot be opened. The worker keeps running either
    // way: its passes end at once while the port is closed.
    int initCom();

    // One polling pass: reads texts until the scanner has been quiet for the pass wait (or a read fails) and
    // hands each whole text to tranceframe. A text tranceframe refuses is logged and sent to errorMsg(0, ...)
    // with a line feed after every 60 characters.
    void readData();

    // Classifies one text and acts on it: `len` bytes at `buf`, which must have room for buf[len] = 0;
    // leading zero bytes are skipped. True when the text was used or answered (a kit code stored or from a
    // foreign factory, a short code looked up, a verification code taken, a sample identifier, an empty
    // text, a sample identifier refused, which is told through errorMsg); false when it is to be shown as raw
    // text (not usable, invalid, a failed store, or too long to have been an identifier).
    bool tranceframe(char *buf, int len);

    // Ends the polling pass under way at once, and every later one: the end of the process does not wait out a pass
    // wait for the scanner's next text. Any thread.
    void stopWaiting() { m_com.stopWaiting(); }
    // The pass wait (default kScanGunPassWaitMs); tests shorten it.
    void setPassWaitMs(int ms) { m_passWaitMs.store(ms); }
    // The pass wait a worker made later starts with. Tests shorten it before a window makes the worker: its
    // first pass begins at once, and stopping the worker waits for the pass in progress.
    static void setDefaultPassWaitMs(int ms);

signals:
    void TestItem_Update();               // a code changed the selected item's calibration g_EntireParams
    void setSampleID();                   // a sample identifier is in g_DataEngine.data_scanSampleID
    void scangunInput(QString text);      // ... and its text, for the on-screen keyboard's input line
    void errorMsg(int type, QString err); // type 0
    void sendQRInfo(int result);          // declared for the main window's wiring; never emitted here
    void showRevText(QString text);       // the raw text, while g_DataEngine.data_bShowScanText is set
    void setQCValue(int value);           // a verification code filled g_qcInfo; value 1

public slots:
    void onThreadMessage(int cmd, int param, int param2); // no messages are defined
    void onTimer();                                       // runs readData

private:
    bool takeShortCode(const char *text);
    bool takeKitCode(const char *text);
    bool takeVerificationCode(const char *text);
    // A text that is no code: a sample identifier. `mayBeId` is false for a kit-like text ("QZ") that is no
    // code either, which is never told as an identifier refused.
    bool takePlainText(const char *text, bool mayBeId);
    void handleText(char *text, int len);

    SerialTransport m_com{kScanGunPort, kScanGunBaud, this};
    int m_nLen = 0; // bytes of the last text
    SerialTextGatherer m_gatherer{kScanGunBufferSize};
    std::atomic<int> m_passWaitMs;
};

// The one scanner worker, created by the main window's worker set-up and kept for the process.
extern ScanGunThread *g_pScanGunThread;

// The raw-text message of a text that was not used: the text with a line feed inserted at 60, 120, ... 600
// (positions in the growing text, each only while it is inside the text).
QString rawTextMessage(const QString &text);

// The message of a scanned sample identifier the record cannot keep whole (idfield.h): why, a byte of the `scanned`
// line that is no GBK character named by its value, then the text in lines as long as each other, of 24 characters at
// most.
QString refusedIdMessage(const QString &text, const QByteArray &scanned);
