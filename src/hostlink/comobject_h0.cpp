/*
 * Polls the serial board for extended IINP frames and gathers two of them into one scan. onTimer
 * feeds the bytes one at a time to the parser, which fills the word buffers registered in the
 * constructor; a complete, valid frame goes to answerFrame and then to checkMeasurement. Data and
 * result frames fill m_scan and set bits in m_frameMask, while status frames are forwarded at
 * once. In the other direction, onThreadMessage turns posted messages into frames through
 * sendCommand and write.
 */
#include "hostlink/comobject_h0.h"

#include "core/globals.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <vector>

using namespace h0cmd;

ComObject_H0 *g_pComObject_H0 = nullptr;

namespace {
constexpr int kMaxCode = 1023; // command codes and ids an extended frame carries
}

ComObject_H0::ComObject_H0()
{
    // Both types travel as signal arguments, and a queued connection can only carry types
    // registered with Qt's meta-object system.
    qRegisterMetaType<BoardWords>("BoardWords");
    qRegisterMetaType<BoardScan>("BoardScan");
    connect(this, &ComObject_H0::PostMessage, this, &ComObject_H0::onThreadMessage);
    m_iinp.setRcvIntDataBuffer(m_rcvWords, kFrameWords);
    m_iinp.setRcvMulDataBuffer(m_mulWords, kMulWords);
    // Words of this command collect in m_mulWords, so answerFrame takes the curve from there and
    // other replies from m_rcvWords.
    m_iinp.setMulCmdList({CMD_H0_SOURCE_DATA});
}

ComObject_H0::~ComObject_H0()
{
    closeCom();
}

int ComObject_H0::initCom()
{
    const int result = m_serialPort.open() ? 0 : -1;
    if (result < 0)
        qWarning("Error: comthread_h0 Opening Com Port false");
    else
        qWarning("comthread_h0 Opening Com Port success");
    return result;
}

void ComObject_H0::closeCom()
{
    // Waits for a send from the link's thread that is still under way.
    m_serialPort.close();
}

int ComObject_H0::write(const char *data, int len)
{
    return m_serialPort.write(data, len);
}

int ComObject_H0::sendCommand(int cmd, int id, const int32_t *words, int count)
{
    // A null pointer is accepted with a count of 0, which is how the state request is sent.
    if (count < 0 || count > kFrameWords || cmd < 0 || cmd > kMaxCode || id < 0 || id > kMaxCode ||
        (count > 0 && !words))
        return -1;
    std::vector<char> frame(std::size_t(IINP::extFrameSize(count)));
    const int size = IINP::IINP_Packet_Ex(frame.data(), cmd, id, words, count);
    return write(frame.data(), size) == size ? 0 : -1;
}

int ComObject_H0::sendBoardCommand(const BoardCommand &command)
{
    return sendCommand(command.cmd, command.id, command.words.constData(), command.words.size());
}

void ComObject_H0::onThreadMessage(int cmd, int param1, int param2)
{
    switch (cmd) {
    case CMD_H0_ACTION_SCAN:
        qDebug() << "发送CMD_H0_ACTION_SCAN指令＝" << param1;
        sendBoardCommand(g_DataEngine.SendActionCmd_H0(param1, param2));
        break;
    case CMD_H0_CHECK_STATE:
        qDebug() << "发送CheckState_H0指令＝" << param1;
        sendCommand(CMD_H0_CHECK_STATE, 0, nullptr, 0);
        break;
    default:
        break;
    }
}

void ComObject_H0::onTimer()
{
    if (!m_serialPort.isOpen())
        return;
    int got = 0;
    do {
        // A full read suggests that more is waiting: 600 waiting bytes can come as 255, 255 and
        // 90, and the short read ends the poll.
        got = m_serialPort.read(m_recvBuf, kReadChunk, 0, 0);
        if (got <= 0)
            break;
        m_recvLen = got;
        for (int i = 0; i < m_recvLen; ++i) {
            m_iinp.Advance_Ex(static_cast<uint8_t>(m_recvBuf[i]));
            const IINPState_Ex &state = m_iinp.stateEx();
            if (state.nState == IINP::kFrameComplete && state.bValid == 1) {
                const IINPState_Ex frame = state;
                qDebug() << "h0 frame: cmd" << frame.nCmd << "id" << frame.nID;
                // Handled before the next byte reaches the parser, because later frames reuse the
                // same word buffers.
                answerFrame(frame);
                checkMeasurement();
            }
        }
    } while (got == kReadChunk);
}

void ComObject_H0::answerFrame(const IINPState_Ex &state)
{
    const int count = std::clamp(state.nDataLen, 0, kFrameWords);
    switch (state.nCmd) {
    case CMD_H0_SOURCE_DATA:
        if (state.nID != 0) {
            qDebug() << "data frame with id" << state.nID << "ignored";
            break;
        }
        // Cleared first so that a short frame leaves zeros, not the previous scan's tail: 300
        // words fill points 0..299.
        m_scan.curve.fill(0);
        std::copy_n(m_mulWords, std::min(count, kCurvePoints), m_scan.curve.begin());
        m_frameMask |= kDataFrameBit;
        qDebug() << "data num:" << m_frameMask.load();
        break;
    case CMD_ALGRET_INFO: {
        m_frameMask |= kResultFrameBit;
        qDebug() << "CMD_ALGRET_INFO:" << m_frameMask.load();
        // The padded copy makes words 0..11 readable even when the frame carried fewer.
        const BoardWords words = frameWords(m_rcvWords, count);
        for (int i = 0; i < kLinePositionWords; ++i) {
            m_scan.linePositions[std::size_t(i)] = static_cast<uint16_t>(words[i] & 0xFFFF);
            m_scan.lineValues[std::size_t(i)] = words[kLinePositionWords + i];
        }
        break;
    }
    case CMD_H0_MICROSWITCH_INFO:
    case CMD_H0_ERROR_INFO:
        emit postUiThreadMessage(state.nCmd, frameWords(m_rcvWords, count), 0);
        break;
    case CMD_H0_CHECK_STATE:
        emit postUiThreadMessage(state.nCmd, frameWords(m_rcvWords, count), state.nID);
        break;
    default:
        break;
    }
}

void ComObject_H0::checkMeasurement()
{
    // A repeated frame replaces its own part and leaves its bit set, so two data frames give 2,
    // not 3.
    if (m_frameMask.load() != kMeasurementComplete)
        return;
    emit postScan(m_scan);
    qDebug("trance frame success");
    m_frameMask = 0;
}

BoardWords ComObject_H0::frameWords(const int32_t *words, int count)
{
    BoardWords copy(kMessageWords, 0);
    std::copy(words, words + std::min(count, kMessageWords), copy.begin());
    return copy;
}
