#pragma once

#include "hostlink/comobject.h"

#include <cstdint>

class LisThread;

// Port 7 ("/dev/ttymxc6") is wired to one connector that the host link and the LIS link share. Which link
// opens it follows from the two port settings by one rule: a LIS on a serial line takes the port (the host
// link then talks over TCP or not at all); otherwise the host link has it when it talks over the serial
// line; otherwise it stays closed.
enum class SharedUartHolder
{
    Nobody,
    HostLink,
    LisLink,
};

// lisPort: "INIT/LisPort" (g_DataEngine.data_lisPort); readerPort: "PORTSET/READERPORT"
// (g_DataEngine.data_readerPort).
SharedUartHolder sharedUartHolder(int32_t lisPort, int32_t readerPort);

// The host link's transport for the two settings: the UART when the rule gives it port 7, TCP when its port
// mode says so, else none.
ComObject::Transport hostLinkTransport(int32_t lisPort, int32_t readerPort);

// Puts both links on what the two settings say: the host link gets its transport, the link that must not
// hold port 7 closes it, then the one that holds it opens it (again, when it was open). Runs the links'
// calls in the calling thread (their transports guard the ports).
void followPortSettings(ComObject &host, LisThread &lis, int32_t lisPort, int32_t readerPort);
