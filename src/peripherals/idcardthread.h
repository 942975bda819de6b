#pragma once

#include "peripherals/serialtransport.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

// What the reader took from one identity card.
struct IDCardInfo
{
    QString name;
    QString sex; // "未知", "男", "女", "未说明", or empty for another code
    QString nation;
    QString birth; // 8 digits
    QString address;
    QString idNumber; // 18 characters
    QString authority;
    QString validFrom;   // 8 digits
    QString validTo;     // 8 characters as on the card
    int32_t sexCode = 0; // code 9 (not stated) is kept as 0
};

// The worker of the serial reader module for resident identity cards on port 6 ("/dev/ttymxc5"): on
// request it finds a card, selects it, reads its text and photo block and splits the text into the holder's
// fields. It owns the port and the fields of the last card read. The process does not create one; a user
// creates it, opens the port with BaudrateSet and posts to it.
//
// Threads: meant to live in a worker thread, where BaudrateSet, onThreadMessage and onTimer run (a read
// blocks that thread for up to a few seconds). info() may be called from any thread; the fields are guarded
// by a mutex of their own.
class IDCardThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPort = 6;
    static constexpr int kBaud = 115200;         // until BaudrateSet gives the rate
    static constexpr int kReadChunk = 100;       // bytes per read
    static constexpr int kReplyCapacity = 2000;  // bytes kept of the read reply; more are dropped
    static constexpr int kLeadSearchBytes = 100; // where the reply's first 0xAA is looked for
    static constexpr int kMaxTextBytes = 256;
    static constexpr int kMaxPhotoBytes = 1024;
    static constexpr int kTextChars = 128; // UTF-16 characters of the text block that are decoded
    static constexpr int kStatusOnlyLength = 4;
    static constexpr int kAnswerWaitMs = 500; // per read of an answer
    static constexpr int kReadDelayMs = 700;  // after the read request, before its reply is read

    // The request frames: preamble AA AA AA 96 69, length 00 03, command, parameter, XOR of the last five.
    static const QByteArray &findCardFrame();
    static const QByteArray &selectCardFrame();
    static const QByteArray &readCardFrame();

    // readIDInfo values.
    enum ReadResult : int
    {
        kCardRead = 0,
        kNoAnswer = 1,
        kUnusableReply = 2,
    };

    explicit IDCardThread(QObject *parent = nullptr);
    ~IDCardThread() override; // closes the port
    IDCardThread(const IDCardThread &) = delete;
    IDCardThread &operator=(const IDCardThread &) = delete;

    // The fields of the last card read (empty until one was).
    IDCardInfo info() const;

    // The answer wait and the delay before the read reply (defaults above); tests shorten them.
    void setWaits(int answerWaitMs, int readDelayMs);

    // Splits the reply to the read request (`len` bytes as received, the frame starting at its first 0xAA
    // among the first kLeadSearchBytes) into `info`. kCardRead, or kUnusableReply for a status-only reply,
    // a text or photo beyond its limit, or a reply that ends before its text does (info untouched).
    static int parseReadReply(const char *reply, int len, IDCardInfo *info);

signals:
    void PostMessage(int msg);
    // A ReadResult: kCardRead once the fields are set.
    void readIDInfo(int info);

public slots:
    // Closes the port and opens it again at `baudrate`.
    void BaudrateSet(int32_t baudrate);
    // Reads a card, whatever cmd is: find, select, read; then readIDInfo (see ReadResult). A reply to the
    // read request that never comes ends it without a signal.
    void onThreadMessage(int cmd);
    // Reads what the port holds and logs it in hexadecimal.
    void onTimer();

private:
    // Sends `frame` and reads the answer; the byte count, 0 or less when none came.
    int request(const QByteArray &frame);
    // The reply to the read request, gathered until the line stays quiet (at most kReplyCapacity bytes).
    QByteArray readReply();

    SerialTransport m_com{kPort, kBaud, this};
    char m_recvBuf[kReadChunk] = {};
    std::atomic<int> m_answerWaitMs{kAnswerWaitMs};
    std::atomic<int> m_readDelayMs{kReadDelayMs};

    mutable QMutex m_infoMutex;
    QString m_name;
    QString m_sex;
    QString m_nation;
    QString m_birth;
    QString m_address;
    QString m_idNumber;
    QString m_authority;
    QString m_validFrom;
    QString m_validTo;
    int32_t m_sexCode = 0;
};
