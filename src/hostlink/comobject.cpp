// The host link over its transports: threads, the UART poll, the socket, frame parsing and writing. The command
// handler and the answer senders are in comobjectcommands.cpp.

#include "comobject.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "platform/threadhandover.h"

#include <QDebug>
#include <QHostAddress>
#include <QMetaType>
#include <QThread>

ComObject *g_pComObject = nullptr;

namespace {

// The timer makes an attempt only for an address it can use as it is.
bool usableAddress(const QString &addr, int port)
{
    return !addr.isEmpty() && !QHostAddress(addr).isNull() && port > 0 && port <= 0xFFFF;
}

} // namespace

ComObject::ParseChannel::ParseChannel() : words(new int32_t[kFrameWords]()), mulWords(new int32_t[kMulFrameWords]())
{
    iinp.setRcvIntDataBuffer(words.get(), kFrameWords);
    iinp.setRcvMulDataBuffer(mulWords.get(), kMulFrameWords);
    iinp.setMulCmdList({kHostCaliRecord, kHostCardRecord});
}

ComObject::ComObject() : QObject(nullptr), m_romRecv(new char[kRomRecvBytes]())
{
    qRegisterMetaType<HostWords>("HostWords");
    m_net.setPeer(readSettingString(QString::fromLatin1(settingskeys::kPortsetReaderServerIp)),
                  readSettingInt(QString::fromLatin1(settingskeys::kPortsetReaderServerPort), 0));
    // Queued also from the worker thread itself: a message the handler posts runs after the frame that
    // caused it, so the program update never runs inside the handler.
    connect(this, &ComObject::PostMessage, this, &ComObject::onThreadMessage, Qt::QueuedConnection);
    // The poll reads the UART in the timer thread; the default connection hands the bytes to this thread.
    connect(&m_serial, &ByteTransport::bytesArrived, this, &ComObject::readDataCom);
    connect(&m_net, &ByteTransport::bytesArrived, this, &ComObject::readDataNet);
    connect(&m_net, &ByteTransport::peerClosed, this, &ComObject::onSocketDisconnected);
}

ComObject::~ComObject()
{
    m_serial.close();
}

// UART

bool ComObject::initCom()
{
    return m_serial.open();
}

void ComObject::closeCom()
{
    m_serial.close();
}

bool ComObject::isComOpen() const
{
    return m_serial.isOpen();
}

void ComObject::BaudrateSet(int32_t baudrate)
{
    if (!m_serial.reopen(baudrate))
        qWarning("host link: port %d did not open at %d baud", kHostPort, baudrate);
}

void ComObject::setTransport(Transport transport)
{
    const Transport before = m_transport.exchange(transport);
    // Not only when connected: a reconnect may be under way in the link's thread, and the close queued behind
    // it then drops the socket it opens.
    if (before == Transport::Network && transport != Transport::Network)
        disconnectInWorker();
}

// Poll and parse

void ComObject::onTimer()
{
    if (transport() == Transport::Network && !m_bNetConnected.load()) {
        if (m_reconnectTicks <= kReconnectWaitTicks) {
            ++m_reconnectTicks;
        } else {
            m_reconnectTicks = 0;
            const auto [addr, port] = serverAddr();
            if (usableAddress(addr, port))
                connectInWorker(addr, port);
        }
    }
    pollSerial();
}

void ComObject::pollSerial()
{
    // The program update blocks the worker thread while it waits for packets, so its bytes go to the ring
    // here instead of being handed to that thread.
    if (!m_bUpdating.load()) {
        m_serial.poll();
        return;
    }
    for (;;) {
        const int n = m_serial.read(m_recvBuf, kSerialReadChunk, 0, 0);
        if (n <= 0)
            return;
        QMutexLocker ring(&g_hostRingMutex);
        const int kept = m_romBuffer.write(m_recvBuf, n);
        if (kept < n)
            qWarning("host link: update ring full, %d bytes dropped", n - kept);
    }
}

void ComObject::readDataCom(const QByteArray &bytes)
{
    tranceframe(m_serialChannel, bytes.constData(), bytes.size());
}

void ComObject::readDataNet(const QByteArray &bytes)
{
    tranceframe(m_netChannel, bytes.constData(), bytes.size());
}

void ComObject::tranceframe(ParseChannel &channel, const char *data, int len)
{
    for (int i = 0; i < len; ++i) {
        channel.iinp.Advance_Ex(uint8_t(data[i]));
        const IINPState_Ex &state = channel.iinp.stateEx();
        if (state.nState != IINP::kFrameComplete || state.bValid != 1)
            continue;
        const IINPState_Ex frame = state;
        HostFrameWords words;
        if (!channel.iinp.isMulCmd(frame.nCmd)) {
            words.data = channel.words.get();
            words.count = std::max(0, std::min(frame.nDataLen, kFrameWords));
        } else if (!collectCaliFrame(channel, frame)) {
            continue;
        } else {
            words.data = channel.mulWords.get();
            words.count = kCaliRecordWords;
        }
        QMutexLocker handler(&m_handlerMutex);
        AnswerOneFrame(frame, words);
    }
}

bool ComObject::collectCaliFrame(ParseChannel &channel, const IINPState_Ex &frame)
{
    // A record is handed on only when frame ids 0 and 1 of one transfer arrived whole; id 0 opens a
    // transfer, so words of an earlier transfer are never taken.
    int &frames = frame.nCmd == kHostCardRecord ? channel.cardFrames : channel.caliFrames;
    if (frame.nID == 0)
        frames = frame.nDataLen >= kFrameWords ? 1 : 0;
    else if (frame.nID == 1 && frame.nDataLen >= kCaliRecordWords - kFrameWords)
        frames |= 2;
    else
        frames = 0;
    if (frames != 3)
        return false;
    frames = 0;
    return true;
}

int ComObject::readUpdateBytes(char *buf, int len)
{
    QMutexLocker ring(&g_hostRingMutex);
    return m_romBuffer.read(buf, len);
}

// Writing

bool ComObject::write(const char *data, int len)
{
    if (len <= 0)
        return true;
    switch (transport()) {
    case Transport::Serial:
        return m_serial.write(data, len) == len;
    case Transport::Network:
        if (inWorkerThread())
            return writeNet(data, len);
        queueNet(data, len);
        return true;
    case Transport::None:
        break;
    }
    return false;
}

bool ComObject::sendFrame(int cmd, int id, const int32_t *words, int count)
{
    if (count < 0 || count > IINP::kExtMaxWords || cmd < 0 || cmd > IINP::kExtMaxWords || id < 0 ||
        id > IINP::kExtMaxWords)
        return false;
    char frame[IINP::kExtMaxBytes];
    const int size = IINP::IINP_Packet_Ex(frame, cmd, id, words, count);
    return size > 0 && write(frame, size);
}

bool ComObject::writeNet(const char *data, int len)
{
    if (!m_bNetConnected.load()) {
        const auto [addr, port] = serverAddr();
        if (!onNetConnect(addr, port))
            return false;
    }
    if (!m_net.isOpen())
        return false;
    if (m_net.write(data, len) != len) {
        qWarning("host link: socket write failed: %s", qPrintable(m_net.errorString()));
        return false;
    }
    return true;
}

void ComObject::queueNet(const char *data, int len)
{
    QMutexLocker lock(&m_netQueueMutex);
    m_netQueue.append(data, len);
    if (m_netFlushScheduled)
        return;
    m_netFlushScheduled = true;
    QMetaObject::invokeMethod(this, [this] { flushQueuedNet(); }, Qt::QueuedConnection);
}

void ComObject::flushQueuedNet()
{
    QByteArray bytes;
    {
        QMutexLocker lock(&m_netQueueMutex);
        bytes.swap(m_netQueue);
        m_netFlushScheduled = false;
    }
    // Bytes queued before the transport changed are not for the new one.
    if (transport() != Transport::Network) {
        qWarning("host link: %d queued bytes dropped, the link left the network", int(bytes.size()));
        return;
    }
    // One connect attempt for everything queued: a host that is away costs one time-out, not one per frame.
    if (!writeNet(bytes.constData(), bytes.size()))
        qWarning("host link: %d queued bytes not sent", int(bytes.size()));
}

// TCP

bool ComObject::inWorkerThread() const
{
    return thread() == QThread::currentThread();
}

void ComObject::setServerAddr(const QString &addr, int port)
{
    m_net.setPeer(addr, port);
    if (m_bNetConnected.load())
        disconnectInWorker();
}

std::pair<QString, int> ComObject::serverAddr() const
{
    return m_net.peer();
}

bool ComObject::connectInWorker(const QString &addr, int port)
{
    if (inWorkerThread())
        return onNetConnect(addr, port);
    if (!thread() || !thread()->isRunning())
        return false;
    return platform::callInThreadOf(this, [this, addr, port] { return onNetConnect(addr, port); }, false);
}

void ComObject::disconnectInWorker()
{
    if (inWorkerThread()) {
        onNetDisconnect();
    } else if (thread() && thread()->isRunning()) {
        platform::runInThreadOf(this, [this] { onNetDisconnect(); });
    }
}

bool ComObject::onNetConnect(const QString &addr, int port)
{
    if (!inWorkerThread()) {
        qWarning("host link: connect outside the link's thread refused");
        return false;
    }
    qDebug() << "host link: connecting to" << addr << port;
    m_net.setPeer(addr, port);
    m_net.close();
    m_bNetConnected.store(false);
    if (!usableAddress(addr, port))
        return false;
    const bool up = m_net.open();
    m_bNetConnected.store(up);
    qDebug() << "connected" << up;
    return up;
}

void ComObject::onNetDisconnect()
{
    m_net.close();
    m_bNetConnected.store(false);
}

void ComObject::onSocketDisconnected()
{
    qDebug("void ComObject::onSocketDisconnected()");
    m_bNetConnected.store(false);
}

// Screenshot hand-shake

void ComObject::setScreenshotHook(std::function<void()> request)
{
    QMutexLocker lock(&m_screenshotMutex);
    m_screenshotRequest = std::move(request);
}

void ComObject::screenshotDone(bool saved)
{
    QMutexLocker lock(&m_screenshotMutex);
    if (!m_screenshotPending)
        return;
    m_screenshotPending = false;
    m_screenshotSaved = saved;
    m_screenshotCond.wakeAll();
}
