#include "shareduart.h"

#include "hostlink/comobject.h"
#include "peripherals/listhread.h"

SharedUartHolder sharedUartHolder(int32_t lisPort, int32_t readerPort)
{
    if (lisPort == kLisPortSerial)
        return SharedUartHolder::LisLink;
    if (readerPort == ComObject::kPortSerial)
        return SharedUartHolder::HostLink;
    return SharedUartHolder::Nobody;
}

void lendSharedUartToLis()
{
    callInLinkThread(g_pComObject, [](ComObject *host) { host->closeCom(); });
    callInLinkThread(g_pLisThread, [](LisThread *lis) { lis->initCom(); });
}

void returnSharedUartToHost()
{
    callInLinkThread(g_pLisThread, [](LisThread *lis) { lis->closeCom(); });
    callInLinkThread(g_pComObject, [](ComObject *host) { host->initCom(); });
}
