#pragma once

#include "boardlink/iinp.h"
#include "core/dataengine.h"
#include "core/globals.h"
#include "hostlink/updatehelper.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"
#include "platform/rootpath.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

// Server frames from raw bytes into the reply handler, with the checks after every frame; shared by the bounded
// random-input test and the libFuzzer entry. The caller provides the root, an open database and the hub; no
// link, board or worker is needed, so nothing leaves.
//
// Byte layout of one frame: a command selector (an index into kCommands), the id in two bytes (low 10 bits),
// the value count in two bytes (at most 1023, at most what the bytes left hold), then three bytes a value, first
// byte lowest, as the server packs byte blocks.
namespace replyfuzz {

// The server's commands, and a few others.
inline constexpr int kCommands[] = {3, 4, 34, 41, 48, 51, 58, 74, 76, 78, 79, 82, 86, 0, 87, 1023};
inline constexpr int kFrameHeadBytes = 5;

// Empty while the state the reply handler keeps stays inside its bounds, else what broke.
inline QString checkState(const ServerCommunication &hub)
{
    if (hub.pushInfoIdCount() < 0 || hub.pushInfoIdCount() > ServerCommunication::kMaxPushIds)
        return QStringLiteral("push ids beyond their slots");
    if (g_DataEngine.data_biaoquNum < 0 || g_DataEngine.data_biaoquNum > kBiaoquSlots)
        return QStringLiteral("pushed curves beyond their slots");
    if (hub.m_bRomPushed.load()) {
        const int start = g_partitionStartID.load();
        const int end = g_partitionEndID.load();
        const int cur = curPartitionID.load();
        if (start < 0 || end <= start || cur < start || cur > end)
            return QStringLiteral("pushed download chunks %1..%2 due %3").arg(start).arg(end).arg(cur);
        if (g_partitionRomSize.load() <= 0 || g_partitionRomSize.load() > updatehelper::kMaxPackageBytes ||
            g_partitionSize.load() <= 0)
            return QStringLiteral("pushed download sizes %1 / %2")
                .arg(g_partitionRomSize.load())
                .arg(g_partitionSize.load());
    }
    const QFileInfo pack(platform::resolvePath(QString::fromLatin1(updatehelper::kPackagePath)));
    if (pack.exists() && pack.size() > updatehelper::kMaxPackageBytes)
        return QStringLiteral("pack file beyond the largest package");
    return QString();
}

// Hands every frame of `data` to the reply handler; empty when the state held after each, else what broke.
inline QString feedFrames(ServerCommunication &hub, const uint8_t *data, size_t size)
{
    std::vector<int32_t> values(IINP::kExtMaxWords);
    size_t at = 0;
    for (int frame = 0; at + kFrameHeadBytes <= size; ++frame) {
        IINPState_Ex state;
        state.bValid = 1;
        state.nState = IINP::kFrameComplete;
        state.nCmd = kCommands[data[at] % std::size(kCommands)];
        state.nID = (data[at + 1] | data[at + 2] << 8) & 0x3FF;
        const size_t announced = std::min<size_t>(size_t(data[at + 3] | data[at + 4] << 8), IINP::kExtMaxWords);
        at += kFrameHeadBytes;
        const size_t count = std::min(announced, (size - at) / 3);
        for (size_t i = 0; i < count; ++i, at += 3)
            values[i] = int32_t(data[at] | data[at + 1] << 8 | data[at + 2] << 16);
        state.nDataLen = int32_t(count);
        hub.HandleServerReponse(&state, values.data(), int(count));
        const QString broken = checkState(hub);
        if (!broken.isEmpty())
            return QStringLiteral("frame %1 (command %2, id %3): %4")
                .arg(frame)
                .arg(state.nCmd)
                .arg(state.nID)
                .arg(broken);
    }
    return QString();
}

} // namespace replyfuzz
