#pragma once

#include "answershapes.h"
#include "heapmeter.h"
#include "queryrows.h"
#include "testroot.h"
#include "wifireadloop.h"

#include "boardlink/iinp.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "hostlink/updatehelper.h"
#include "network/cloudtesttypes.h"
#include "network/http_pemzo.h"
#include "network/jsonanswer.h"
#include "network/netupdate.h"
#include "network/servercommunication.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <json/reader.h>

// The check every random answer goes through, shared by the bounded random-input test and the libFuzzer entry:
// the answer is handed to every reader of outside JSON (the cloud's token, current-user, grouped-record, site,
// test-type, chunk-list and manifest answers on both roads, and the data server's push info). An answer the
// scan refuses under a reader's budget must leave that reader's state as it was; an answer a reader accepts
// must leave what that reader promises. Whatever the scan lets through, Qt's reader and JsonCpp read within
// the bounds of what the scan counted, and the scan within its own. The caller provides an open database and
// the hub; no link or worker is needed.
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
        e.data_chunkUrlList.get().join(QLatin1Char(' ')),
        e.data_chunkedPath,
        e.data_versionJsonUrl,
        QString::number(e.data_netVersion_new),
        e.data_netVersionNumber + e.data_netVersionName + e.data_netVersionLog,
        QStringLiteral("%1 %2 %3").arg(e.data_netRomSize).arg(e.data_netPartionSize).arg(e.data_downloadKind),
        QString::fromLatin1(e.data_netSignature.get().toHex()),
        QStringLiteral("%1 %2").arg(e.data_biaoquNum).arg(hub.romPushPending()),
        readSettingString(QLatin1String(settingskeys::kTopInitAccessToken)),
        readSettingString(QLatin1String(settingskeys::kTopInitAccountOwner)),
        readSettingString(QLatin1String(settingskeys::kTopInitAccountSiteId)),
    };
    state << readertest::queryRows(QStringLiteral("select * from GroupIDTable"))
          << readertest::queryRows(QStringLiteral("select * from SiteInfoItemTable order by itemid"))
          << readertest::queryRows(QStringLiteral("select itemID from CalDataTable order by itemID"));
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
    const jsonanswer::Budget *budget;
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
        {"token", &jsonanswer::kTokenAnswer,
         [message](const QByteArray &a) mutable { return http_pemzo::parseHttpData_pemzo_getToken(a, message); },
         tokenKept},
        {"module token", &jsonanswer::kTokenAnswer,
         [message](const QByteArray &a) mutable { return http_pemzo::parseHttpData_pemzo_getToken(a, message, true); },
         tokenKept},
        {"current user", &jsonanswer::kCurrentUserAnswer,
         [message](const QByteArray &a) mutable { return http_pemzo::parseHttpData_pemzo_getMe(a, message); },
         [](const QJsonObject &answer) {
             const QJsonValue site =
                 answer.value(QLatin1String("currentUser")).toObject().value(QLatin1String("siteId"));
             return site.toDouble() == g_DataEngine.data_accountSiteID ? QString()
                                                                       : QStringLiteral("the site is not the answer's");
         }},
        {"grouped record", &jsonanswer::kGroupedRecordAnswer,
         [message](const QByteArray &a) mutable {
             return http_pemzo::parseGroupID(a, message, kGroup, false, QStringLiteral("not int"));
         },
         [](const QJsonObject &answer) {
             const QString row = QStringLiteral("%1|%2").arg(kGroup).arg(answer.value(QLatin1String("id")).toInt());
             return readertest::queryRows(QStringLiteral("select * from GroupIDTable")).contains(row)
                        ? QString()
                        : QStringLiteral("the group pair is not stored");
         }},
        {"site", &jsonanswer::kSiteAnswer,
         [message](const QByteArray &a) mutable { return http_pemzo::storeSiteAnswer(a, message); }, none},
        {"chunk list", &jsonanswer::kChunkListAnswer,
         [message](const QByteArray &a) mutable { return netupdate::parseChunkedVersion(a, QString(), message); },
         [](const QJsonObject &) {
             const CDataEngine &e = g_DataEngine;
             const QStringList urls = e.data_chunkUrlList;
             if (urls.isEmpty() || !urls.first().startsWith(e.data_chunkedPath.get() + '?'))
                 return QStringLiteral("the build's identity is not its first chunk's address");
             for (int i = 1; i < urls.size(); ++i) {
                 if (unsigned(getChunkVersionFromUrl(urls[i - 1])) > unsigned(getChunkVersionFromUrl(urls[i])))
                     return QStringLiteral("chunk addresses out of order");
             }
             return QString();
         }},
        {"manifest", &jsonanswer::kManifestAnswer,
         [message](const QByteArray &a) mutable { return netupdate::parseManifest(a, QString(), message); },
         [](const QJsonObject &) {
             const CDataEngine &e = g_DataEngine;
             const qint64 rom = e.data_netRomSize;
             const qint64 part = e.data_netPartionSize;
             return rom > 0 && part > 0 && rom <= updatehelper::kMaxPackageBytes &&
                            (rom + part - 1) / part <= netupdate::kMaxChunks && e.data_downloadKind == 1
                        ? QString()
                        : QStringLiteral("sizes accepted that no download can serve");
         }},
        {"test types", &jsonanswer::kTestTypesAnswer, [](const QByteArray &a) { return saveTestTypesAnswer(a); }, none},
        {"push info", &jsonanswer::kPushInfo, [&hub](const QByteArray &a) { return handPushInfo(hub, a); },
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

// What `value` holds below it: its arrays and objects, their elements and members, its depth.
inline void addShape(const QJsonValue &value, int depth, jsonanswer::Usage &shape)
{
    if (!value.isArray() && !value.isObject())
        return;
    ++shape.containers;
    shape.depth = std::max(shape.depth, depth);
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        shape.values += object.size();
        for (auto it = object.begin(); it != object.end(); ++it)
            addShape(it.value(), depth + 1, shape);
    } else {
        const QJsonArray array = value.toArray();
        shape.values += array.size();
        for (const QJsonValue &item : array)
            addShape(item, depth + 1, shape);
    }
}

// Empty when `document` holds what the scan counted: the budgets count what the readers build.
inline QString sameShapeAsScan(const QJsonDocument &document, const jsonanswer::Usage &scanned)
{
    jsonanswer::Usage read;
    addShape(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()), 1, read);
    if (read.containers == scanned.containers && read.values == scanned.values && read.depth == scanned.depth)
        return QString();
    return QStringLiteral("the scan counted %1 arrays and objects, %2 values, %3 deep; the document holds %4, %5, %6")
        .arg(scanned.containers)
        .arg(scanned.values)
        .arg(scanned.depth)
        .arg(read.containers)
        .arg(read.values)
        .arg(read.depth);
}

// The heap JsonCpp takes at its peak for `text`, read as the test-type answer is read (the reader is made before
// the meter starts).
inline qint64 jsonCppPeak(const QByteArray &text)
{
    const std::unique_ptr<Json::CharReader> reader = jsonanswer::jsonCppReader();
    std::string errors;
    readertest::HeapMeter meter;
    Json::Value answer;
    reader->parse(text.constData(), text.constData() + text.size(), &answer, &errors);
    return meter.peak();
}

// Empty when the scan under `budget` and, for a text it lets through, the reader that answer type goes to
// stayed within the bounds of what the scan counted; the document Qt's reader made goes to `document`.
inline QString readWithinBounds(const QByteArray &text, const jsonanswer::Budget &budget, bool jsonCpp,
                                QJsonDocument *document = nullptr)
{
    jsonanswer::Usage usage;
    qint64 scanPeak = 0;
    jsonanswer::Scan verdict;
    {
        readertest::HeapMeter meter;
        verdict = jsonanswer::scan(text, budget, &usage);
        scanPeak = meter.peak();
    }
    if (scanPeak > jsonanswer::scanBound(usage))
        return QStringLiteral("the scan took %1 bytes, beyond its bound of %2")
            .arg(scanPeak)
            .arg(jsonanswer::scanBound(usage));
    if (verdict != jsonanswer::Scan::Readable)
        return QString();
    qint64 peak = 0;
    qint64 bound = 0;
    if (jsonCpp) {
        peak = jsonCppPeak(text);
        bound = jsonanswer::jsonCppReaderBound(usage);
    } else {
        readertest::HeapMeter meter;
        const QJsonDocument read = QJsonDocument::fromJson(text);
        peak = meter.peak();
        bound = jsonanswer::qtReaderBound(usage);
        if (document)
            *document = read;
    }
    if (peak > bound)
        return QStringLiteral("%1 took %2 bytes for %3 bytes, %4 arrays and objects and %5 values, beyond its "
                              "bound of %6")
            .arg(QLatin1String(jsonCpp ? "JsonCpp" : "Qt's reader"))
            .arg(peak)
            .arg(usage.bytes)
            .arg(usage.containers)
            .arg(usage.values)
            .arg(bound);
    return QString();
}

// Empty when every invariant held for `answer`, else the one that broke.
inline QString checkAnswer(ServerCommunication &hub, const QByteArray &answer)
{
    const std::vector<Reader> all = readers(hub);
    std::vector<int> scanned;
    jsonanswer::Usage usage;
    if (jsonanswer::scan(answer, answershapes::kQtLimits, &usage, &scanned) == jsonanswer::Scan::Readable) {
        // Only a text the scan lets through may reach Qt's reader here too; what the scan counted in a text
        // Qt's reader takes is what the document holds.
        QJsonDocument document;
        QString broken = readWithinBounds(answer, answershapes::kQtLimits, false, &document);
        if (broken.isEmpty())
            broken = readWithinBounds(answer, jsonanswer::kTestTypesAnswer, true);
        if (broken.isEmpty() && !document.isNull())
            broken = sameKeysAsScan(document, scanned);
        if (broken.isEmpty() && !document.isNull())
            broken = sameShapeAsScan(document, usage);
        if (!broken.isEmpty())
            return broken;
    }
    resetReaderState();
    const QStringList before = readerState(hub);
    std::vector<const Reader *> admitted;
    for (const Reader &reader : all) {
        if (jsonanswer::scan(answer, *reader.budget) == jsonanswer::Scan::Readable) {
            admitted.push_back(&reader);
        } else if (reader.read(answer)) {
            return QStringLiteral("%1: an answer the scan refuses was read").arg(QLatin1String(reader.name));
        }
    }
    if (readerState(hub) != before)
        return QStringLiteral("an answer the scan refuses changed the state");
    const QJsonObject object = jsonanswer::read(answer, answershapes::kQtLimits).object();
    for (const Reader *reader : admitted) {
        resetReaderState();
        if (!reader->read(answer))
            continue;
        const QString broken = reader->promise(object);
        if (!broken.isEmpty())
            return QStringLiteral("%1: %2").arg(QLatin1String(reader->name), broken);
    }
    return QString();
}

} // namespace answerfuzz
