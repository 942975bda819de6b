#pragma once

#include <QByteArray>

#include <functional>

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
