// The host link's transport: threads, the UART poll, the socket, frame parsing and writing. The command
// handler and the answer senders are in comobjectcommands.cpp.

#include "comobject.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"

#include <QDebug>
#include <QHostAddress>
#include <QMetaType>
#include <QReadLocker>
#include <QTcpSocket>
#include <QThread>
#include <QWriteLocker>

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
    m_serverIP = readSettingString(QString::fromLatin1(settingskeys::kPortsetReaderServerIp));
    m_serverPort = readSettingInt(QString::fromLatin1(settingskeys::kPortsetReaderServerPort), 0);
    connect(this, &ComObject::PostMessage, this, &ComObject::onThreadMessage);
}

ComObject::~ComObject()
{
    QWriteLocker lock(&m_portLock);
    if (m_serialPort.fd >= 0)
        serial_close(&m_serialPort);
}

// UART

bool ComObject::initCom()
{
    QWriteLocker lock(&m_portLock);
    return serial_open(&m_serialPort, kHostPort, kHostBaud) == 0;
}

void ComObject::closeCom()
{
    QWriteLocker lock(&m_portLock);
    if (m_serialPort.fd >= 0)
        serial_close(&m_serialPort);
}

bool ComObject::isComOpen() const
{
    return m_serialPort.fd >= 0;
}

void ComObject::BaudrateSet(int32_t baudrate)
{
    QWriteLocker lock(&m_portLock);
    if (m_serialPort.fd >= 0)
        serial_close(&m_serialPort);
    if (serial_open(&m_serialPort, kHostPort, baudrate) != 0)
        qWarning("host link: port %d did not open at %d baud", kHostPort, baudrate);
}

int32_t ComObject::portMode() const
{
    return g_DataEngine.data_readerPort;
}

// Poll and parse

void ComObject::onTimer()
{
    if (portMode() == kPortNetwork && !m_bNetConnected.load()) {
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
    QReadLocker lock(&m_portLock);
    if (m_serialPort.fd < 0)
        return;
    for (;;) {
        const int n = serial_read(&m_serialPort, m_recvBuf, kSerialReadChunk, 0, 0);
        if (n <= 0)
            return;
        if (m_bUpdating.load()) {
            QMutexLocker ring(&g_hostRingMutex);
            const int kept = m_romBuffer.write(m_recvBuf, n);
            if (kept < n)
                qWarning("host link: update ring full, %d bytes dropped", n - kept);
        } else {
            tranceframe(m_serialChannel, m_recvBuf, n);
        }
    }
}

void ComObject::readDataNet()
{
    if (!m_pTcpSocket)
        return;
    char buf[kNetReadChunk];
    for (;;) {
        const qint64 n = m_pTcpSocket->read(buf, kNetReadChunk);
        if (n <= 0)
            return;
        tranceframe(m_netChannel, buf, int(n));
    }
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
    switch (portMode()) {
    case kPortSerial:
        return writeSerial(data, len);
    case kPortNetwork:
        if (inWorkerThread())
            return writeNet(data, len);
        queueNet(data, len);
        return true;
    default:
        return false;
    }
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

bool ComObject::writeSerial(const char *data, int len)
{
    QReadLocker lock(&m_portLock);
    if (m_serialPort.fd < 0)
        return false;
    QMutexLocker writing(&m_serialWriteMutex);
    return serial_write(&m_serialPort, data, len) == len;
}

bool ComObject::writeNet(const char *data, int len)
{
    if (!m_bNetConnected.load()) {
        const auto [addr, port] = serverAddr();
        if (!onNetConnect(addr, port))
            return false;
    }
    if (!m_pTcpSocket || m_pTcpSocket->state() != QAbstractSocket::ConnectedState)
        return false;
    if (m_pTcpSocket->write(data, len) != len) {
        qWarning("host link: socket write failed: %s", qPrintable(m_pTcpSocket->errorString()));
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
    QMetaObject::invokeMethod(
        this, [this] { flushQueuedNet(); }, Qt::QueuedConnection);
}

void ComObject::flushQueuedNet()
{
    QByteArray bytes;
    {
        QMutexLocker lock(&m_netQueueMutex);
        bytes.swap(m_netQueue);
        m_netFlushScheduled = false;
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
    {
        QMutexLocker lock(&m_addrMutex);
        m_serverIP = addr;
        m_serverPort = port;
    }
    if (m_bNetConnected.load())
        disconnectInWorker();
}

std::pair<QString, int> ComObject::serverAddr() const
{
    QMutexLocker lock(&m_addrMutex);
    return {m_serverIP, m_serverPort};
}

bool ComObject::connectInWorker(const QString &addr, int port)
{
    if (inWorkerThread())
        return onNetConnect(addr, port);
    if (!thread() || !thread()->isRunning())
        return false;
    bool up = false;
    QMetaObject::invokeMethod(
        this, [this, addr, port] { return onNetConnect(addr, port); }, Qt::BlockingQueuedConnection, &up);
    return up;
}

void ComObject::disconnectInWorker()
{
    if (inWorkerThread()) {
        onNetDisconnect();
    } else if (thread() && thread()->isRunning()) {
        QMetaObject::invokeMethod(
            this, [this] { onNetDisconnect(); }, Qt::BlockingQueuedConnection);
    }
}

bool ComObject::onNetConnect(const QString &addr, int port)
{
    if (!inWorkerThread()) {
        qWarning("host link: connect outside the link's thread refused");
        return false;
    }
    if (!m_pTcpSocket) {
        m_pTcpSocket = new QTcpSocket(this);
        connect(m_pTcpSocket, &QTcpSocket::readyRead, this, &ComObject::readDataNet);
        connect(m_pTcpSocket, &QTcpSocket::disconnected, this, &ComObject::onSocketDisconnected);
    }
    qDebug() << "host link: connecting to" << addr << port;
    {
        QMutexLocker lock(&m_addrMutex);
        m_serverIP = addr;
        m_serverPort = port;
    }
    if (m_pTcpSocket->state() != QAbstractSocket::UnconnectedState)
        m_pTcpSocket->abort();
    m_bNetConnected.store(false);
    if (!usableAddress(addr, port))
        return false;
    m_pTcpSocket->connectToHost(addr, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    const bool up = m_pTcpSocket->waitForConnected(m_netTimeoutMs.load());
    if (!up)
        m_pTcpSocket->abort();
    m_bNetConnected.store(up);
    qDebug() << "connected" << up;
    return up;
}

void ComObject::onNetDisconnect()
{
    if (m_pTcpSocket)
        m_pTcpSocket->abort();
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
