#pragma once

#include "hostframes.h"
#include "linkthreads.h"
#include "ptypeer.h"

#include "hostlink/comobject.h"
#include "platform/serialportmap.h"

#include <memory>

namespace readertest {

// The host program behind a host link of its own (serial, on a pseudo-terminal), which stands in the process's
// link (g_pComObject) while the peer lives: what the code under test posts to the host link reaches the peer as
// frames. Serial port overrides are cleared when it goes. User-interface thread only.
class HostLinkPeer
{
public:
    HostLinkPeer()
    {
        if (!m_host.isValid())
            return;
        platform::setSerialPortOverride(ComObject::kHostPort, m_host.slavePath());
        m_link.setTransport(ComObject::Transport::Serial);
        m_threads = std::make_unique<LinkThreads>(&m_link);
        m_valid = m_link.initCom();
        m_previous = g_pComObject;
        g_pComObject = &m_link;
    }
    ~HostLinkPeer()
    {
        g_pComObject = m_previous;
        platform::clearSerialPortOverrides();
    }
    HostLinkPeer(const HostLinkPeer &) = delete;
    HostLinkPeer &operator=(const HostLinkPeer &) = delete;

    bool isValid() const { return m_valid; }
    // The frames sent so far, once the link has handled what was posted to it: read until the line stays quiet,
    // for at most `waitMs` (long when a frame is due, short when none should come).
    HostFrames takeFrames(int waitMs)
    {
        waitForLinkThread(&m_link);
        return decodeHostFrames(m_host.takeUntilQuiet(100, waitMs));
    }

private:
    PtyPeer m_host;
    ComObject m_link;
    std::unique_ptr<LinkThreads> m_threads; // goes first: it hands the link back to this thread
    ComObject *m_previous = nullptr;
    bool m_valid = false;
};

} // namespace readertest
