#pragma once

#include "boardlink/canobject.h" // BoardWords
#include "boardlink/iinp.h"
#include "core/boardcommand.h"
#include "core/boardcommandh0.h"
#include "core/boardscan.h"
#include "peripherals/serialtransport.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>

// The link to the serial-attached "H0" measurement board: serial port 8 ("/dev/ttyUSB0") at 115200 baud,
// extended IINP frames. It owns the port, the frame parser and its buffers, and the mask of the parts of a
// measurement that have arrived. It sends the scan command (message 200, words from
// CDataEngine::SendActionCmd_H0) and the state request (204), and turns the board's replies into
// postUiThreadMessage calls, as the CAN link does for its boards:
//   201 (data frame, multi-frame) and 202 (line positions and values) together make one measurement, in
//   either order: postScan with the curve, the lines and card 0; 203 micro switch, 204 state (param = frame
//   id), 205 error report: message with the frame's words.
// Data frames with an id other than 0 are ignored, so a stray one cannot keep a measurement from completing.
//
// Threads: the composition root that creates it gives it a thread of its own, where onThreadMessage runs,
// and a 100 ms timer in a separate timer thread that calls onTimer through a direct connection, so reading,
// parsing and the signals run there. Both signals carry copies, so they may be connected queued or
// waiting (platform::connectWaiting). The frame mask is atomic. The port's transport serialises sends, so two frames
// never interleave whichever threads send them.
class ComObject_H0 : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPort = 8;
    static constexpr int kBaud = 115200;
    static constexpr int kPollMs = 100;
    static constexpr int kReadChunk = 255; // bytes per read; a full read is followed by another
    static constexpr int kRecvBufBytes = 1024;
    static constexpr int kMulWords = IINP::MAX_RECV_MULBUFFER; // frame id k of reply 201 at word 1023 k
    static constexpr int kFrameWords = IINP::kExtMaxWords;

    // m_frameMask: bit 0 the result frame (202), bit 1 data frame 0 (201).
    static constexpr int kResultFrameBit = 1;
    static constexpr int kDataFrameBit = 2;
    static constexpr int kMeasurementComplete = kResultFrameBit | kDataFrameBit;

    // Words handed over with each message: the frame's own words, zeros after them up to kFrameWords. The
    // curve of a scan is data frame 0's words 0..349.
    static constexpr int kMessageWords = kFrameWords;
    static constexpr int kLinePositionWords = 6; // reply 202: words 0..5 positions, 6..11 values

    ComObject_H0();
    // Closes the port.
    ~ComObject_H0() override;
    ComObject_H0(const ComObject_H0 &) = delete;
    ComObject_H0 &operator=(const ComObject_H0 &) = delete;

    // Opens port 8 at 115200 baud; 0, or -1 with the port closed. Either result is logged as a warning; the
    // link works the same way after both (with a closed port the poll reads nothing and sends are dropped).
    int initCom();
    // Closes the port; call once the poll has ended.
    void closeCom();
    bool isPortOpen() const { return m_serialPort.isOpen(); }

    // Writes len bytes to the board: the count written, or -1 when the port is closed.
    int write(const char *data, int len);
    // One extended frame of `count` (0..1023) words; -1 for a count or code out of range or a failed write.
    int sendCommand(int cmd, int id, const int32_t *words, int count);
    int sendBoardCommand(const BoardCommand &command);

    int frameMask() const { return m_frameMask.load(); }

signals:
    // A board reply for the main window (see the class comment); the words are the receiver's copy.
    void postUiThreadMessage(int cmd, const BoardWords &words, int param);
    // A measurement is complete (see the class comment); the board has one card, so card is 0.
    void postScan(const BoardScan &scan);
    // Work for the link; connected to onThreadMessage.
    void PostMessage(int msg, int wparam, int lparam);

public slots:
    // 200 (action, kind): the scan command built by CDataEngine::SendActionCmd_H0. 204: the state request
    // (command 204, id 0, no words). Anything else is ignored.
    void onThreadMessage(int cmd, int param1, int param2);
    // The poll: reads what the board sent and handles every complete, checksum-good frame.
    void onTimer();

private:
    void answerFrame(const IINPState_Ex &state);
    void checkMeasurement();
    // The frame's own words from `words`, zeros after them up to kMessageWords.
    static BoardWords frameWords(const int32_t *words, int count);

    SerialTransport m_serialPort{kPort, kBaud, this};
    IINP m_iinp;
    std::atomic<int> m_frameMask{0};

    // The timer thread's alone.
    char m_recvBuf[kRecvBufBytes] = {};
    int32_t m_mulWords[kMulWords] = {};
    int32_t m_rcvWords[kFrameWords] = {};
    int m_recvLen = 0;
    BoardScan m_scan; // the measurement under way: each part taken when it arrived
};

// The process's second-board link: made by the main window's worker set-up and kept until the process ends.
extern ComObject_H0 *g_pComObject_H0;
