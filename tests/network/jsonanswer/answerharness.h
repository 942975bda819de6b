#pragma once

#include "queryrows.h"
#include "testroot.h"
#include "wifireadloop.h"

#include "boardlink/iinp.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "hostlink/updatehelper.h"
#include "network/http_pemzo.h"
#include "network/jsonanswer.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

// The check every random answer goes through, shared by the bounded random-input test and the libFuzzer entry:
// the answer is handed to every reader of outside JSON (the cloud's token, current-user, grouped-record, site,
// chunk-list and manifest answers on both roads, and the data server's push info). An answer the scan refuses
// must leave each reader's state as it was; an answer a reader accepts must leave what that reader promises.
// The caller provides an open database and the hub; no link or worker is needed.
namespace answerfuzz {

constexpr int kGroup = 41;

// The readers' surroundings for a test: a private root with an open database and a hub (no link, no worker).
class ReaderRoot
{
public:
    ReaderRoot()
    {
        readertest::resetNetworkState();
        m_open = SqlOperation::openDatabase();
        m_hub.countTimer()->stop();
        g_pServerCommunication = &m_hub;
    }
    ~ReaderRoot()
    {
        g_pServerCommunication = nullptr;
        SqlOperation::closeDatabase();
    }
    ReaderRoot(const ReaderRoot &) = delete;
    ReaderRoot &operator=(const ReaderRoot &) = delete;

    bool isOpen() const { return m_open; }
    ServerCommunication &hub() { return m_hub; }

private:
    readertest::TestRoot m_root;
    ServerCommunication m_hub;
    bool m_open = false;
};

// Known values for everything the readers write, so a change shows.
inline void resetReaderState()
{
    CDataEngine &e = g_DataEngine;
    e.data_AccessToken = QStringLiteral("token before");
    e.data_accountOwner = QStringLiteral("owner before");
    e.data_accountSiteID = -1;
    e.data_chunkUrlList = QStringList{QStringLiteral("https://before/0.bin?a")};
    e.data_chunkedPath = QStringLiteral("https://before/0.bin");
    e.data_versionJsonUrl = QStringLiteral("https://before/manifest.json");
    e.data_netVersion_new = -5;
    e.data_netVersionNumber = e.data_netVersionName = e.data_netVersionLog = QStringLiteral("before");
    e.data_netRomSize = e.data_netPartionSize = -5;
    e.data_downloadKind = -5;
    e.data_netSignature = "before";
    e.data_biaoquNum = 0;
}

// What the readers may change, one line each.
inline QStringList readerState(const ServerCommunication &hub)
{
    const CDataEngine &e = g_DataEngine;
    QStringList state{
        e.data_AccessToken,
        e.data_accountOwner,
        QString::number(e.data_accountSiteID),
        e.data_chunkUrlList.join(QLatin1Char(' ')),
        e.data_chunkedPath,
        e.data_versionJsonUrl,
        QString::number(e.data_netVersion_new),
        e.data_netVersionNumber + e.data_netVersionName + e.data_netVersionLog,
        QStringLiteral("%1 %2 %3").arg(e.data_netRomSize).arg(e.data_netPartionSize).arg(e.data_downloadKind),
        QString::fromLatin1(e.data_netSignature.toHex()),
        QStringLiteral("%1 %2").arg(e.data_biaoquNum).arg(hub.romPushPending()),
        readSettingString(QLatin1String(settingskeys::kTopInitAccessToken)),
        readSettingString(QLatin1String(settingskeys::kTopInitAccountOwner)),
        readSettingString(QLatin1String(settingskeys::kTopInitAccountSiteId)),
    };
    state << readertest::queryRows(QStringLiteral("select * from GroupIDTable"))
          << readertest::queryRows(QStringLiteral("select * from SiteInfoItemTable order by itemid"));
    return state;
}

// The data server's push info as the reply handler receives it: the text and its end, three bytes a value. A
// text with a zero byte inside or too long for one frame is not handed (the server's text would end there).
inline bool handPushInfo(ServerCommunication &hub, const QByteArray &answer)
{
    const QByteArray text = answer + '\0';
    if (answer.contains('\0') || text.size() > 3 * IINP::kExtMaxWords)
        return false;
    std::vector<int32_t> values(size_t((text.size() + 2) / 3), 0);
    for (int i = 0; i < text.size(); ++i)
        values[size_t(i / 3)] |= int32_t(uint8_t(text[i])) << (8 * (i % 3));
    IINPState_Ex state;
    state.bValid = 1;
    state.nState = IINP::kFrameComplete;
    state.nCmd = PCCMD_PUSH_INFO;
    state.nID = 1;
    state.nDataLen = int32_t(values.size());
    const int before = g_DataEngine.data_biaoquNum;
    const bool pendingBefore = hub.romPushPending();
    hub.HandleServerReponse(&state, values.data(), int(values.size()));
    return g_DataEngine.data_biaoquNum != before || hub.romPushPending() != pendingBefore;
}

struct Reader
{
    const char *name;
    std::function<bool(const QByteArray &)> read;
    // For an accepted answer and the document it holds: empty when the reader left what it promises.
    std::function<QString(const QJsonObject &)> promise;
};

inline std::vector<Reader> readers(ServerCommunication &hub)
{
    QString message;
    const auto none = [](const QJsonObject &) { return QString(); };
    const auto tokenKept = [](const QJsonObject &answer) {
        return g_DataEngine.data_AccessToken == answer.value(QLatin1String("access_token")).toString()
                   ? QString()
                   : QStringLiteral("the stored token is not the answer's");
    };
    return {
        {"token",
         [message](const QByteArray &a) mutable { return http_pemzo::parseHttpData_pemzo_getToken(a, message); },
         tokenKept},
        {"module token",
         [message](const QByteArray &a) mutable { return http_pemzo::parseHttpData_pemzo_getToken(a, message, true); },
         tokenKept},
        {"current user",
         [message](const QByteArray &a) mutable { return http_pemzo::parseHttpData_pemzo_getMe(a, message); },
         [](const QJsonObject &answer) {
             const QJsonValue site =
                 answer.value(QLatin1String("currentUser")).toObject().value(QLatin1String("siteId"));
             return site.toDouble() == g_DataEngine.data_accountSiteID ? QString()
                                                                       : QStringLiteral("the site is not the answer's");
         }},
        {"grouped record",
         [message](const QByteArray &a) mutable {
             return http_pemzo::parseGroupID(a, message, kGroup, false, QStringLiteral("not int"));
         },
         [](const QJsonObject &answer) {
             const QString row = QStringLiteral("%1|%2").arg(kGroup).arg(answer.value(QLatin1String("id")).toInt());
             return readertest::queryRows(QStringLiteral("select * from GroupIDTable")).contains(row)
                        ? QString()
                        : QStringLiteral("the group pair is not stored");
         }},
        {"site", [message](const QByteArray &a) mutable { return http_pemzo::storeSiteAnswer(a, message); }, none},
        {"chunk list",
         [message](const QByteArray &a) mutable { return netupdate::parseChunkedVersion(a, QString(), message); },
         [](const QJsonObject &) {
             const CDataEngine &e = g_DataEngine;
             if (e.data_chunkUrlList.isEmpty() || !e.data_chunkUrlList.first().startsWith(e.data_chunkedPath + '?'))
                 return QStringLiteral("the build's identity is not its first chunk's address");
             for (int i = 1; i < e.data_chunkUrlList.size(); ++i) {
                 if (unsigned(getChunkVersionFromUrl(e.data_chunkUrlList[i - 1])) >
                     unsigned(getChunkVersionFromUrl(e.data_chunkUrlList[i])))
                     return QStringLiteral("chunk addresses out of order");
             }
             return QString();
         }},
        {"manifest", [message](const QByteArray &a) mutable { return netupdate::parseManifest(a, QString(), message); },
         [](const QJsonObject &) {
             const CDataEngine &e = g_DataEngine;
             const qint64 rom = e.data_netRomSize;
             const qint64 part = e.data_netPartionSize;
             return rom > 0 && part > 0 && rom <= updatehelper::kMaxPackageBytes &&
                            (rom + part - 1) / part <= netupdate::kMaxChunks && e.data_downloadKind == 1
                        ? QString()
                        : QStringLiteral("sizes accepted that no download can serve");
         }},
        {"push info", [&hub](const QByteArray &a) { return handPushInfo(hub, a); },
         [](const QJsonObject &) {
             return g_DataEngine.data_biaoquNum >= 0 && g_DataEngine.data_biaoquNum <= kBiaoquSlots
                        ? QString()
                        : QStringLiteral("more curves than slots");
         }},
    };
}

// The number of keys of every object in `value` and below it.
inline void collectKeyCounts(const QJsonValue &value, std::vector<int> &counts)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        counts.push_back(object.size());
        for (auto it = object.begin(); it != object.end(); ++it)
            collectKeyCounts(it.value(), counts);
    } else if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectKeyCounts(item, counts);
    }
}

// Empty when every object of `document` has as many keys as the scan saw in one of the text's objects: Qt's
// reader merged no keys the scan took for two. Qt orders an object's keys, so the counts are compared as sets.
inline QString sameKeysAsScan(const QJsonDocument &document, std::vector<int> scanned)
{
    std::vector<int> read;
    collectKeyCounts(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()), read);
    std::sort(read.begin(), read.end());
    std::sort(scanned.begin(), scanned.end());
    if (read == scanned)
        return QString();
    QStringList shown;
    for (const std::vector<int> *counts : {&scanned, &read}) {
        QStringList numbers;
        for (int n : *counts)
            numbers << QString::number(n);
        shown << numbers.join(QLatin1Char(' '));
    }
    return QStringLiteral("keys per object: the scan saw %1, Qt's reader returned %2").arg(shown[0], shown[1]);
}

// Empty when every invariant held for `answer`, else the one that broke.
inline QString checkAnswer(ServerCommunication &hub, const QByteArray &answer)
{
    const std::vector<Reader> all = readers(hub);
    std::vector<int> scanned;
    if (jsonanswer::scan(answer, &scanned) != jsonanswer::Scan::Readable) {
        resetReaderState();
        const QStringList before = readerState(hub);
        for (const Reader &reader : all) {
            if (reader.read(answer))
                return QStringLiteral("%1: an answer the scan refuses was read").arg(QLatin1String(reader.name));
        }
        return readerState(hub) == before ? QString() : QStringLiteral("an answer the scan refuses changed the state");
    }
    // Only a text the scan lets through may reach Qt's reader here too.
    const QJsonDocument document = jsonanswer::read(answer);
    if (!document.isNull()) {
        const QString merged = sameKeysAsScan(document, scanned);
        if (!merged.isEmpty())
            return merged;
    }
    for (const Reader &reader : all) {
        resetReaderState();
        if (!reader.read(answer))
            continue;
        const QString broken = reader.promise(document.object());
        if (!broken.isEmpty())
            return QStringLiteral("%1: %2").arg(QLatin1String(reader.name), broken);
    }
    return QString();
}

} // namespace answerfuzz
