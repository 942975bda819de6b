#pragma once

#include <cstdint>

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
