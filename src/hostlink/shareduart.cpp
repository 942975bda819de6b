/*
 * Decides from the two port settings which link holds the shared serial port and switches both
 * links accordingly. The rule stands in sharedUartHolder alone; the transport choice and the
 * switching both ask it, so they cannot disagree.
 */
#include "shareduart.h"

#include "peripherals/listhread.h"

#include <QtGlobal>

SharedUartHolder sharedUartHolder(int32_t lisPort, int32_t readerPort)
{
    // Tested first, so the LIS link wins when both settings name the serial line.
    if (lisPort == kLisPortSerial)
        return SharedUartHolder::LisLink;
    if (readerPort == ComObject::kPortSerial)
        return SharedUartHolder::HostLink;
    return SharedUartHolder::Nobody;
}

ComObject::Transport hostLinkTransport(int32_t lisPort, int32_t readerPort)
{
    if (sharedUartHolder(lisPort, readerPort) == SharedUartHolder::HostLink)
        return ComObject::Transport::Serial;
    if (readerPort == ComObject::kPortNetwork)
        return ComObject::Transport::Network;
    return ComObject::Transport::None;
}

void followPortSettings(ComObject &host, LisThread &lis, int32_t lisPort, int32_t readerPort)
{
    host.setTransport(hostLinkTransport(lisPort, readerPort));
    switch (sharedUartHolder(lisPort, readerPort)) {
    case SharedUartHolder::LisLink:
        // The closing comes first because both links open the same device.
        host.closeCom();
        lis.initCom();
        break;
    case SharedUartHolder::HostLink:
        lis.closeCom();
        if (!host.initCom())
            qWarning("host link: port %d cannot be opened", ComObject::kHostPort);
        break;
    case SharedUartHolder::Nobody:
        host.closeCom();
        lis.closeCom();
        break;
    }
}
