#pragma once

#include "peripherals/serialtextgatherer.h"
#include "peripherals/serialtransport.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

// The built-in code reader: serial port 4 ("/dev/ttymxc3") at 9600 baud, powered through GPIO 1, which is
// set to 1 before the port is opened and again after each code.
constexpr int kInnerCodePort = 4;
constexpr int kInnerCodeBaud = 9600;
constexpr int kInnerCodeGpioPin = 1;
constexpr int kInnerCodeBufferSize = 512;
// How long a polling pass waits for a code before it ends (a 512-byte read's wait at 9600 baud).
constexpr int kInnerCodePassWaitMs = 1000;

// Results of sendQRInfo(result, 0).
enum QRInfoResult : int
{
    kQRInfoSelected = 0,  // the code named a stored calibration; it is now g_EntireParams
    kQRInfoNotStored = 1, // a cassette code, but no calibration of its item and batch is stored
    kQRInfoNotACode = 2,  // not a cassette code (wrong form, bad base-62 character, too long)
};

// The value of a text as base 62 ('0'-'9' = 0-9, 'A'-'Z' = 10-35, 'a'-'z' = 36-61, most significant first,
// local 8-bit characters, any length; an empty text gives 0). -1 when a character is not a base-62 digit or
// the value does not fit an int.
int base62ToInt(const QString &text);

// The fields of a four-character cassette code's value: bits 0-4 batch number (day), 5-8 batch month,
// 9-11 year code, 15-22 item identifier.
struct CassetteCode
{
    int item = 0;
    int day = 0;
    int month = 0;
    int yearCode = 0;
};
CassetteCode decodeCassetteCode(int value);

// The two-digit batch year of a year code read in `currentYear`: the first year of the series
// 2013 + yearCode + 7k that lies at most six years in the past (counting stops once the year passes 99).
int cassetteBatchYear(int yearCode, int currentYear);

// The worker of the code reader built into the instrument, which reads the code printed on a test cassette.
// It owns the reader's port. A cassette code names a stored calibration, either as an item-and-batch text
// ("QZ" item "," batch "," ..., containing "HZ") or as four base-62 characters; the worker makes that record
// the selected item's calibration g_EntireParams and answers every code with sendQRInfo.
//
// Threads: built in the user-interface thread and moved to a thread of its own, where onThreadMessage runs.
// onTimer (readData, tranceframe) runs in a separate timer thread through a direct connection; initCom and
// setClock run before the timer starts. Records reach the user-interface thread only as whole records through
// the calibration holders, the code text under g_DataEngine.data_codeTextMutex; the signals are queued to
// receivers in other threads.
class InnerCodeThread : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QDate()>;

    explicit InnerCodeThread(QObject *parent = nullptr);
    ~InnerCodeThread() override; // closes the port
    InnerCodeThread(const InnerCodeThread &) = delete;
    InnerCodeThread &operator=(const InnerCodeThread &) = delete;

    // Opens the reader's port; 0, or -1 (logged) when it cannot be opened. The worker keeps running either
    // way: its passes end at once while the port is closed. GPIO 1 is the caller's (see the header).
    int initCom();

    // One polling pass: reads codes until the reader has been quiet for the pass wait (or a read fails). For
    // each code: g_DataEngine.data_strCodeText := its trimmed text, data_bCodeRead := 1, tranceframe, then
    // GPIO 1 := 1.
    void readData();

    // Classifies one code (`len` bytes at `buf`, room for buf[len] = 0) and answers it with sendQRInfo;
    // see QRInfoResult. A "QZ" text containing "HZ" that is longer than 19 characters or lacks its two
    // commas gets no answer.
    void tranceframe(char *buf, int len);

    // Today's date for the year rule of base-62 codes (default: the system clock).
    void setClock(Clock clock);
    // Ends the polling pass under way at once, and every later one: the end of the process does not wait out a pass
    // wait for the code reader's next text. Any thread.
    void stopWaiting() { m_com.stopWaiting(); }
    // The pass wait (default kInnerCodePassWaitMs); tests shorten it.
    void setPassWaitMs(int ms) { m_passWaitMs.store(ms); }

signals:
    void TestItem_Update();                 // a code changed the selected item's calibration g_EntireParams
    void setSampleID();                     // declared for the main window's wiring; never emitted here
    void errorMsg(int type, QString err);   // declared for the main window's wiring; never emitted here
    void sendQRInfo(int result, int param); // result: QRInfoResult; param 0

public slots:
    void onThreadMessage(int cmd, int param, int param2); // no messages are defined
    void onTimer();                                       // runs readData

private:
    void handleCode(char *text, int len);
    void takeItemAndBatchText(const char *text);
    void takeBase62Code(const char *text);
    void select(int item, int day, int year, int month);

    SerialTransport m_com{kInnerCodePort, kInnerCodeBaud, this};
    int m_nLen = 0; // bytes of the last code
    SerialTextGatherer m_gatherer{kInnerCodeBufferSize};
    std::atomic<int> m_passWaitMs{kInnerCodePassWaitMs};
    Clock m_clock;
};

// The one reader worker, created by the main window when the board first reports a built-in reader.
extern InnerCodeThread *g_pInnerCodeThread;
