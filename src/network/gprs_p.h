#pragma once

// Helpers the cellular worker's files share.

#include "commonatcmd.h"
#include "gprsthread.h"
#include "netsleep.h"
#include "wificmd.h"

#include <QByteArray>

#include <cstring>
#include <functional>
#include <mutex>

namespace gprs {

// Poll period of Quectel commands.
constexpr int kQcPollMs = 30;
// A connection's open: the poll period of its command and of its link state, and the most link polls.
constexpr int kOpenPollMs = 200;
constexpr int kOpenLinkPolls = 41;
// How long a serial-to-TCP module takes to restart after saving its parameters.
constexpr int kSaveRestartMs = 10000;

// Sends one command and, while its answer is awaited, sends it again every pollMs (the AT layer refuses
// and counts, ending the wait in a time-out). Returns the final state.
inline int32_t converse(int channel, const std::function<void()> &send, int pollMs)
{
    send();
    for (;;) {
        network::sleepMs(pollMs);
        const int32_t state = g_atChannel[channel].state.load();
        if (state != AT_RES_WAIT)
            return state;
        send();
    }
}

// AT_SendCmd of `type` with at most one parameter, conversed.
inline int32_t command(int channel, int type, const char *name, const QByteArray &param, int pollMs)
{
    return converse(
        channel,
        [&] {
            AT_SendCmd(type, name, int(std::strlen(name)), param.constData(), uint8_t(param.size()), nullptr, 0,
                       nullptr, 0, nullptr, 0, nullptr, 0, channel);
        },
        pollMs);
}

inline bool isPortText(const QByteArray &port)
{
    bool valid = false;
    const int value = port.toInt(&valid);
    return valid && !port.isEmpty() && port.size() <= kAtPortMaxChars && port.at(0) != '+' && value >= 1 &&
           value <= 65535;
}

// The configured server (AT_GetHostIPPort, which checks it), host unquoted; false when refused.
inline bool configuredServer(QByteArray *host, QByteArray *port)
{
    if (!AT_GetHostIPPort())
        return false;
    *host = QByteArray(g_atHost);
    if (host->size() >= 2 && host->startsWith('"') && host->endsWith('"'))
        *host = host->mid(1, host->size() - 2);
    *port = QByteArray(g_atPort, g_atPortLen);
    return true;
}

// The standby server while `standby`, else the configured one; false (logged) when refused.
bool serverFor(bool standby, QByteArray *host, QByteArray *port);

// The unconsumed bytes of a receive record; *full when it holds all it can.
inline QByteArray unconsumedText(UartRevATStruct &record, bool *full = nullptr)
{
    std::lock_guard<std::mutex> guard(record.lock);
    QByteArray text(record.count, '\0');
    for (int i = 0; i < record.count; ++i)
        text[i] = record.data[(record.readPos + i) % UartRevATStruct::kSize];
    if (full)
        *full = record.count >= UartRevATStruct::kSize;
    return text;
}

// The SOCKA parameters: the 4G module's host without quotes, the GPRS module's in quotes.
inline QByteArray sockaParameter(int type, const QByteArray &host, const QByteArray &port)
{
    return type == kCell4GDtu ? "TCP," + host + "," + port : "\"TCP\",\"" + host + "\"," + port;
}

} // namespace gprs
