#pragma once

#include <QByteArray>
#include <QMutex>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

// The wire side of a simulated serial module, as its serving session (WifiSimSession) drives it. Every
// member may be called from any thread.
class SimulatedModule
{
public:
    virtual ~SimulatedModule() = default;
    // Bytes the host sent while its line ran at lineBaud; returns what the module answers.
    virtual QByteArray receive(const QByteArray &bytes, int lineBaud) = 0;
    // Where the module's own reports are written; the serving session sets it.
    virtual void setReportSink(std::function<void(const QByteArray &)> sink) = 0;
    // Replies go out in pieces of this many bytes (0: whole), this far apart.
    virtual int splitPieceBytes() const = 0;
    virtual int splitGapMs() const = 0;
};

// For a module slow to finish its commands: `said` (what the module has yet to send) and `answer` up to its
// final result (its OK, ERROR or FAIL line and what follows it) go out at once through `send`, and the final
// result is returned `lateMs` later for the caller to send, the module's `mutex` (held) let go meanwhile, so
// lines sent in the meantime wait their turn as at a busy module. An answer without a final result, or a
// lateMs of 0, comes back whole after `said` at once.
inline QByteArray finishLate(const QByteArray &said, const QByteArray &answer, int lateMs, QMutex &mutex,
                             const std::function<void(const QByteArray &)> &send)
{
    int at = -1;
    for (const char *result : {"\r\nOK\r\n", "\r\nERROR\r\n", "\r\nFAIL\r\n"})
        at = std::max(at, int(answer.lastIndexOf(result)));
    if (lateMs <= 0 || at < 0)
        return said + answer;
    send(said + answer.left(at));
    mutex.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
    mutex.lock();
    return answer.mid(at);
}
