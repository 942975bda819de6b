/*
 * Decides which link holds the shared serial port; the LIS setting wins when both ask for it.
 */
#include "shareduart.h"

#include "links/comobject.h"
#include "links/listhread.h"

SharedUartHolder sharedUartHolder(int32_t lisPort, int32_t readerPort)
{
    if (lisPort == kLisPortSerial)
        return SharedUartHolder::LisLink;
    if (readerPort == ComObject::kPortSerial)
        return SharedUartHolder::HostLink;
    return SharedUartHolder::Nobody;
}
