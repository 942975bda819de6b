/*
 * Turns the cloud's chunk list and manifest into a firmware offer and gathers the offer's chunks
 * in one package file. The two parsers fill g_DataEngine, decideOffer judges what they stored, and
 * beginDownload derives the shared partition values from it, so chunk lengths and storeChunk are
 * meaningful only after beginDownload. storeChunk checks, writes and advances one chunk at a time,
 * and the last one leads into HandleSaveBin2Flash. Progress is kept in the settings, which lets a
 * later beginDownload resume instead of starting again.
 */
#include "netupdate.h"

#include "http_pemzo.h"
#include "jsonanswer.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "core/version.h"
#include "hostlink/updatehelper.h"
#include "platform/commandrunner.h"
#include "platform/rootpath.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

// Chunk numbers run from start up to, but not including, end. curPartitionID is the next chunk due
// and equals end once all are stored.
std::atomic<int> g_partitionStartID{0};
std::atomic<int> g_partitionEndID{0};
std::atomic<int> curPartitionID{0};
// Bytes of the whole package and of one full chunk, both without the sums that follow the chunks'
// payloads.
std::atomic<int> g_partitionRomSize{0};
std::atomic<int> g_partitionSize{0};
LockedValue<QString> g_downloadVersionText;
QString g_downloadVersionText_stm32;

namespace {

using namespace settingskeys;

// The three members of a chunk list beside its addresses.
static_assert(jsonanswer::kChunkListAnswer.values >= netupdate::kMaxChunks + 3,
              "a chunk list's budget takes every chunk an offer may have");

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

QString packPath()
{
    return platform::resolvePath(QString::fromLatin1(updatehelper::kPackagePath));
}

QString signaturePath()
{
    return packPath() + QLatin1String(updatehelper::kSignatureSuffix);
}

// A JSON number that is a whole 32-bit value.
bool wholeInt(const QJsonValue &value, int &out)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. 12.5 and 3000000000 are both refused, and `out` then keeps its value.
    if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return false;
    out = int(number);
    return true;
}

// The answer as a JSON object within its type's budget; otherwise the tip of an empty answer or of one that is
// no JSON object.
bool answerObject(const QByteArray &answer, const jsonanswer::Budget &budget, const QString &emptyTip, QString &tip,
                  QJsonObject &object)
{
    if (answer.isEmpty()) {
        tip = emptyTip;
        return false;
    }
    const QJsonDocument document = jsonanswer::read(answer, budget);
    if (!document.isObject()) {
        tip = QStringLiteral("return json error");
        return false;
    }
    object = document.object();
    return true;
}

// A chunk's payload is followed by its byte sum.
constexpr int kChunkSumBytes = 4;

// Rounds up, so a shorter last chunk counts: 1000 bytes in parts of 300 give 3 + 1 = 4, while 900
// bytes give 3. A part size of 0 or less gives 0 and avoids the division.
int chunkCount(int romSize, int partSize)
{
    if (partSize <= 0)
        return 0;
    return romSize / partSize + (romSize % partSize != 0 ? 1 : 0);
}

// Digit strings compared as numbers of any length.
int compareDigits(QString a, QString b)
{
    // One digit is always left, so "000" becomes "0" and "007" becomes "7".
    while (a.size() > 1 && a.startsWith(QLatin1Char('0')))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(QLatin1Char('0')))
        b.remove(0, 1);
    // Without leading zeros the longer number is the larger: "10" beats "9", which a plain text
    // comparison would order the other way round.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

// Reads the chunk number at the start of the file name: "a/b/12.bin?k=1" is cut to "12.bin", then
// "12", and gives 12. -1 stands for no usable number; parseChunkedVersion relies on it to sort
// such addresses last.
int getChunkVersionFromUrl(const QString &url)
{
    if (url.isEmpty() || !url.contains(QLatin1Char('/')) || url.endsWith(QLatin1Char('/')))
        return -1;
    QString name = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    const int query = name.indexOf(QLatin1Char('?'));
    if (query >= 0)
        name.truncate(query);
    const QLatin1String ending(".bin");
    if (!name.endsWith(ending) || name.size() <= ending.size())
        return -1;
    // A number from the start: white space and one sign, then digits up to the first other character.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?)(\\d+)"));
    const QRegularExpressionMatch match = leading.match(name.left(name.size() - ending.size()));
    if (!match.hasMatch() || match.captured(1) == QLatin1String("-"))
        return -1;
    bool ok = false;
    const qlonglong value = match.captured(2).toLongLong(&ok);
    // toLongLong fails beyond 64 bits; the second test refuses what fits there but not in an int.
    if (!ok || value > std::numeric_limits<int>::max())
        return -1;
    return int(value);
}

// The last four bytes hold the sum of all bytes before them, highest byte first. For 01 02 03 00
// 00 00 06 the first three add up to 6 and the last four read 6, so the pack passes. The sum wraps
// at 32 bits.
bool checkPack(const QByteArray &data, int length)
{
    // A length beyond the data is cut to it, so the loops cannot read past the end.
    length = std::min(length, int(data.size()));
    if (length < 4)
        return false;
    quint32 sum = 0;
    // The cast to quint8 matters where char is signed: byte 0xFF has to add 255, not -1.
    for (int i = 0; i < length - 4; ++i)
        sum += quint8(data[i]);
    const auto byte = [&](int back) { return quint32(quint8(data[length - back])); };
    const quint32 expected = byte(4) << 24 | byte(3) << 16 | byte(2) << 8 | byte(1);
    qDebug() << "len:" << length;
    qDebug() << "checksum" << sum;
    qDebug() << "check:" << expected;
    for (int back = 4; back >= 1; --back)
        qDebug("str[%d-%d] 0x%x", length, back, unsigned(byte(back)));
    return sum == expected;
}

// storeChunk passes the last chunk stored as `cur`, not the next one due; beginDownload therefore
// resumes at `cur` + 1.
void write_download_ids(int start, int end, int cur)
{
    writeSettingInt(key(kRawRomStartId), start);
    writeSettingInt(key(kRawRomEndId), end);
    writeSettingInt(key(kRawRomCurId), cur);
}

void read_download_ids(int &start, int &end, int &cur)
{
    start = readSettingInt(key(kRawRomStartId), 0);
    end = readSettingInt(key(kRawRomEndId), 0);
    cur = readSettingInt(key(kRawRomCurId), 0);
}

// The text kept here is the chunk path that storeChunk passes, not a version number. beginDownload
// matches it against the current offer.
void write_download_version(const QString &version)
{
    writeSettingString(key(kRawRomVersion), version);
}

void read_download_version(QString &version)
{
    version = readSettingString(key(kRawRomVersion));
}

void clear_download_pack()
{
    QFile::remove(packPath());
    QFile::remove(signaturePath());
    // Zeroed ids cannot be resumed: beginDownload requires cur < end - 1, and 0 < -1 fails.
    write_download_ids(0, 0, 0);
    write_download_version(QString());
}

// Runs after the last chunk is stored: copies the offer's versions and path into the saved state,
// puts the signature beside the package and announces the finish.
bool HandleSaveBin2Flash()
{
    CDataEngine &e = g_DataEngine;
    const int kind = e.data_downloadKind;
    // Kind 3 takes its contents from data_releaseContents; any other kind stands for itself. 1
    // records the first version text, 2 the stm32 one and 3 both. parseManifest sets kind 1 for a
    // usable offer.
    const int subKind = kind == 3 ? e.data_releaseContents.load() : kind;
    if (subKind == 1 || subKind == 3) {
        e.data_downLoadVersion = g_downloadVersionText;
        writeSettingString(key(kInitDownloadVersion), e.data_downLoadVersion);
        qDebug().noquote() << "g_DataEngine.data_downLoadVersion:" << e.data_downLoadVersion;
    }
    if (subKind == 2 || subKind == 3) {
        e.data_downLoadVersion_stm32 = g_downloadVersionText_stm32;
        writeSettingString(key(kInitDownloadVersionStm32), e.data_downLoadVersion_stm32);
    }
    e.data_localVersion = e.data_pendingLocalVersion;
    writeSettingInt(key(kTopInitLocalVersion), e.data_localVersion);
    e.data_localVersionNew = e.data_netVersion_new.load();
    writeSettingInt(key(kTopInitLocalVersionNew), e.data_localVersionNew);
    e.data_savedChunkedPath = e.data_chunkedPath;
    writeSettingString(key(kInitChunkedPath), e.data_savedChunkedPath);

    // The install question checks the package against this signature when a key is configured.
    const QByteArray netSignature = e.data_netSignature;
    // An offer without a signature removes the file, so one left from an earlier package cannot
    // stay beside the new package.
    if (netSignature.isEmpty()) {
        QFile::remove(signaturePath());
    } else {
        // QSaveFile puts the file in place only at commit, so a failed write leaves no
        // half-written signature.
        QSaveFile signature(signaturePath());
        if (!signature.open(QIODevice::WriteOnly) || signature.write(netSignature) != netSignature.size() ||
            !signature.commit())
            qWarning() << "download: the package signature cannot be saved";
    }
    // The sync comes before the finish signal, so whoever reacts to the signal finds the settings
    // and files already handed to the disk.
    platform::syncDisks();
    if (http_pemzo *const client = g_http_pemzo) {
        emit client->emitNetUpdateFinish();
        client->m_bDownload.store(0);
    }
    return true;
}

namespace netupdate {

QString noNetworkText()
{
    return QCoreApplication::translate("NetUpdate", "No network");
}

QString urlErrorText()
{
    return QCoreApplication::translate("NetUpdate", "Get version download url error!");
}

QString versionInfoFailedText()
{
    return QCoreApplication::translate("NetUpdate", "Failed to get the version update information");
}

// Stops at the first member that fails and names it in `tip`. The version id and the manifest
// address are stored only after every check has passed.
bool parseChunkedVersion(const QByteArray &answer, const QString &emptyTip, QString &tip)
{
    CDataEngine &e = g_DataEngine;
    QJsonObject object;
    if (!answerObject(answer, jsonanswer::kChunkListAnswer, emptyTip, tip, object))
        return false;
    if (!object.contains(QLatin1String("desktopVersionId"))) {
        tip = QStringLiteral("return json error no member:  desktopVersionId");
        return false;
    }
    if (!object.contains(QLatin1String("manifest"))) {
        tip = QStringLiteral("return json error no member:  manifest");
        return false;
    }
    if (!object.value(QLatin1String("manifest")).isString()) {
        tip = QStringLiteral("return json error manifest is not string");
        return false;
    }
    int versionId = 0;
    if (!wholeInt(object.value(QLatin1String("desktopVersionId")), versionId)) {
        tip = QStringLiteral("return json error desktopVersionId is not int");
        return false;
    }
    if (!object.contains(QLatin1String("chunks"))) {
        tip = QStringLiteral("return json error no member:  chunks");
        return false;
    }
    if (!object.value(QLatin1String("chunks")).isArray()) {
        tip = QStringLiteral("return json error chunks is not array");
        return false;
    }
    QStringList urls;
    const QJsonArray chunks = object.value(QLatin1String("chunks")).toArray();
    for (const QJsonValue &chunk : chunks) {
        // Entries that are not strings are dropped; the shorter list then shows up in
        // decideOffer's count.
        if (chunk.isString())
            urls << chunk.toString();
    }
    // Numbered chunks in their order; the ones without a number after them.
    std::stable_sort(urls.begin(), urls.end(), [](const QString &a, const QString &b) {
        // The cast turns -1 into 4294967295, which puts unnumbered addresses last, and the stable
        // sort keeps their received order. Numbers 2, 10, none, 1 become 1, 2, 10, none. The
        // position in this list is the chunk index that chunkUrl uses.
        const unsigned keyA = unsigned(getChunkVersionFromUrl(a));
        const unsigned keyB = unsigned(getChunkVersionFromUrl(b));
        return keyA < keyB;
    });
    e.data_chunkUrlList = urls;
    if (urls.isEmpty()) {
        e.data_chunkedPath.clear();
        tip = QStringLiteral("return json error chunks url array error");
        return false;
    }
    // The first address needs exactly one '?'. The part before it identifies the download when
    // resuming, so a changed query alone does not force a new start.
    const QStringList parts = urls.first().split(QLatin1Char('?'), Qt::KeepEmptyParts);
    if (parts.size() != 2) {
        tip = QStringLiteral("return json error chunks url error");
        return false;
    }
    e.data_chunkedPath = parts.first();
    e.data_versionJsonUrl = object.value(QLatin1String("manifest")).toString();
    e.data_netVersion_new = versionId;
    qDebug().noquote() << "chunkedPath_net:" << e.data_chunkedPath;
    qDebug().noquote() << "versionJsonUrl:" << e.data_versionJsonUrl;
    qDebug() << "netVersion_new:" << e.data_netVersion_new;
    return true;
}

bool parseManifest(const QByteArray &answer, const QString &emptyTip, QString &tip)
{
    CDataEngine &e = g_DataEngine;
    qDebug() << "manifest:" << answer.size() << "bytes"; // its addresses may carry access tokens
    QJsonObject object;
    if (!answerObject(answer, jsonanswer::kManifestAnswer, emptyTip, tip, object))
        return false;
    const struct
    {
        const char *name;
        const char *tip;
    } members[] = {
        {"versionNumber", "return json error no member:  versionNumber"},
        {"versionName", "return json error no member:  versionName"},
        {"RomSize", "return json error no member:  RomSize"},
        {"PartionSize", "return json error no member:  PartionSize"},
        {"VersionLog", "return json error no member: VersionLog"},
    };
    for (const auto &member : members) {
        if (!object.contains(QLatin1String(member.name))) {
            tip = QLatin1String(member.tip);
            return false;
        }
    }
    // Going through QVariant accepts numbers as well as strings: a versionNumber of 12 becomes
    // "12".
    const auto text = [&](const char *name) { return object.value(QLatin1String(name)).toVariant().toString(); };
    e.data_netVersionNumber = text("versionNumber");
    e.data_netVersionName = text("versionName");
    e.data_netVersionLog = text("VersionLog");
    // wholeInt leaves these at 0 when a member is no whole number, which makes the offer unusable
    // below.
    int romSize = 0;
    int partSize = 0;
    wholeInt(object.value(QLatin1String("RomSize")), romSize);
    wholeInt(object.value(QLatin1String("PartionSize")), partSize);
    e.data_netRomSize = romSize;
    e.data_netPartionSize = partSize;
    // Sizes that would index outside the pack file or promise no chunk at all offer nothing to download.
    const bool usable = romSize > 0 && partSize > 0 && romSize <= updatehelper::kMaxPackageBytes &&
                        chunkCount(romSize, partSize) <= kMaxChunks;
    // Kind 0 marks an offer with nothing to download; with it HandleSaveBin2Flash would record no
    // version text.
    e.data_downloadKind = usable ? 1 : 0;
    // Cleared first, so a manifest without a readable signature does not keep the one from an
    // earlier manifest.
    e.data_netSignature.clear();
    const QJsonValue signature = object.value(QLatin1String("Signature"));
    if (signature.isString()) {
        // By default Qt skips characters that are not Base64; the abort flag turns them into a
        // decoding error instead, and the signature stays empty.
        const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
            signature.toString().toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            e.data_netSignature = *decoded;
        else
            qWarning("manifest: the signature is no Base64");
    }
    qDebug().noquote() << "versionName" << e.data_netVersionName;
    qDebug() << "RomSize" << romSize;
    qDebug() << "PartionSize" << partSize;
    if (!usable) {
        tip = QStringLiteral("return json error :  RomSize or PartionSize error");
        return false;
    }
    return true;
}

// Needs the results of both parsers: the address list from the chunk list, and the sizes and
// version from the manifest. True means the offered version is newer than the running program.
bool decideOffer(QString &text)
{
    CDataEngine &e = g_DataEngine;
    const int count = chunkCount(e.data_netRomSize, e.data_netPartionSize);
    const int urls = e.data_chunkUrlList.get().size();
    // Every chunk needs its own address: 1000 bytes in parts of 300 require 4, and a list of 3 or
    // 5 is refused.
    if (urls != count) {
        qWarning() << "packNumError>>> "
                   << "packNum:" << count << " url list size:" << urls;
        text = versionInfoFailedText();
        return false;
    }
    text.clear();
    if (compareVersions(e.data_netVersionNumber, QLatin1String(kProgramVersion)) > 0)
        return true;
    // An offer that is not newer is remembered by its version id, so offerAlreadyKnown can end the
    // next check before the manifest is fetched.
    e.data_localVersionNew = e.data_netVersion_new.load();
    writeSettingInt(key(kTopInitLocalVersionNew), e.data_localVersionNew);
    platform::syncDisks();
    return false;
}

bool offerAlreadyKnown()
{
    const CDataEngine &e = g_DataEngine;
    // A recorded downloaded version keeps this false, so the check then goes on to the manifest
    // even for an id already seen.
    return e.data_localVersionNew >= e.data_netVersion_new && e.data_downLoadVersion.isEmpty();
}

// Compares part by part as numbers when both texts are a v or V followed by dotted digits: "v1.10"
// is above "v1.9", and "v1.2" equals "V1.2.0". If either has another form, both are compared as
// plain text. Returns -1, 0 or 1.
int compareVersions(const QString &offered, const QString &own)
{
    static const QRegularExpression dotted(QStringLiteral("^[vV](\\d+(?:\\.\\d+)*)$"));
    const QRegularExpressionMatch a = dotted.match(offered);
    const QRegularExpressionMatch b = dotted.match(own);
    if (!a.hasMatch() || !b.hasMatch()) {
        const int byText = offered.compare(own, Qt::CaseSensitive);
        return byText < 0 ? -1 : (byText > 0 ? 1 : 0);
    }
    const QStringList left = a.captured(1).split(QLatin1Char('.'));
    const QStringList right = b.captured(1).split(QLatin1Char('.'));
    for (int i = 0; i < std::max(left.size(), right.size()); ++i) {
        // A missing part counts as 0, which makes versions of different lengths comparable.
        const int order = compareDigits(i < left.size() ? left[i] : QStringLiteral("0"),
                                        i < right.size() ? right[i] : QStringLiteral("0"));
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

// Sets the partition values from the current offer, then chooses between resuming and starting
// over. On false the values are already changed, but no chunk may be requested.
bool beginDownload()
{
    const CDataEngine &e = g_DataEngine;
    const int romSize = e.data_netRomSize;
    const int partSize = e.data_netPartionSize;
    g_partitionEndID.store(chunkCount(romSize, partSize));
    g_partitionRomSize.store(romSize);
    g_partitionSize.store(partSize);
    g_partitionStartID.store(0);
    g_downloadVersionText = e.data_netVersionName.get() + e.data_netVersionNumber.get();

    int savedStart = 0;
    int savedEnd = 0;
    int savedCur = 0;
    QString savedVersion;
    read_download_ids(savedStart, savedEnd, savedCur);
    read_download_version(savedVersion);
    qWarning() << "save_startid" << savedStart << "save_endid" << savedEnd << "save_curid" << savedCur << "save_version"
               << savedVersion;
    qWarning() << "g_partitionStartID" << g_partitionStartID.load() << "g_partitionEndID" << g_partitionEndID.load()
               << "chunkedPath" << e.data_chunkedPath;
    const int start = g_partitionStartID.load();
    const int end = g_partitionEndID.load();
    // A resume needs the same range, the same chunk path and at least one chunk left. Saved ids 0,
    // 10, 4 continue at chunk 5; with a saved 9 everything was stored already, so the download
    // starts over.
    if (savedStart == start && savedEnd == end && savedStart <= savedCur && savedCur < savedEnd - 1 &&
        savedVersion == e.data_chunkedPath) {
        curPartitionID.store(savedCur + 1);
    } else {
        curPartitionID.store(start);
        // The old package and its saved progress go together, so chunks of two offers do not mix
        // in one file.
        clear_download_pack();
    }
    qDebug() << "curPartitionID" << curPartitionID.load();
    // Without a version check before it, the offer may not hold an address for every chunk.
    const int urls = e.data_chunkUrlList.get().size();
    if (end <= 0 || end > kMaxChunks || urls != end) {
        qWarning() << "download: the offer holds" << urls << "chunk addresses for" << end << "chunks";
        return false;
    }
    return true;
}

int chunkLength(int index)
{
    const int start = g_partitionStartID.load();
    // The last chunk holds what the full ones leave: for 1000 bytes in parts of 300, chunk 3 has
    // 1000 - 300 * 3 = 100 bytes.
    if (index == g_partitionEndID.load() - 1)
        return g_partitionRomSize.load() - g_partitionSize.load() * (index - start);
    return g_partitionSize.load();
}

// The body limit for one chunk request: a 300-byte chunk allows 304 bytes. A negative length
// counts as 0, so the limit never falls below the sum's size.
int chunkAnswerBytes(int index)
{
    return std::max(0, chunkLength(index)) + kChunkSumBytes;
}

// An index outside the list gives an empty address instead of an out-of-range access.
QString chunkUrl(int index)
{
    const QStringList &urls = g_DataEngine.data_chunkUrlList;
    return index >= 0 && index < urls.size() ? urls.at(index) : QString();
}

// Rejected means the answer was not due, had the wrong size or failed its sum; WriteFailed means
// the package file could not take it. In both cases curPartitionID is unchanged, so the chunk can
// be requested again.
ChunkResult storeChunk(const QByteArray &answer, int index, bool recordVersion, const char *road)
{
    // Both roads store chunks (cloud worker and hub thread), and the idle resume may ask for a chunk the other
    // road is still fetching: checking, writing and advancing are one step, so a chunk is stored once.
    static std::mutex storeMutex;
    std::unique_lock<std::mutex> claim(storeMutex);
    // An answer that outlived the idle resume must not land at another chunk's offset.
    if (index != curPartitionID.load()) {
        qWarning() << "download: an answer for chunk" << index << "while chunk" << curPartitionID.load() << "is due";
        return ChunkResult::Rejected;
    }
    // Set here, under the claim, so a late duplicate cannot raise the flag again after the last chunk cleared it.
    http_pemzo *const client = g_http_pemzo;
    if (client)
        client->m_bDownload.store(1);
    const int length = chunkLength(index);
    // The size has to match exactly, because `length` bytes are written below and a shorter answer
    // would be read past its end.
    if (length <= 0 || answer.size() != qint64(length) + kChunkSumBytes) {
        qWarning() << "download: chunk" << index << "has" << answer.size() << "bytes, expected" << length << "+ 4";
        return ChunkResult::Rejected;
    }
    if (!checkPack(answer, answer.size()))
        return ChunkResult::Rejected;
    // Computed in 64 bits so the product cannot overflow before the range test. Chunk 3 with parts
    // of 300 lands at byte 900; the four sum bytes are not written.
    const qint64 offset = qint64(index) * g_partitionSize.load();
    if (offset > std::numeric_limits<int>::max() ||
        !updatehelper::write_raw_rom(QString(), answer.constData(), int(offset), length)) {
        qWarning("write_raw_rom error!");
        return ChunkResult::WriteFailed;
    }
    if (client)
        client->m_nIdleSeconds.store(0);
    // Saved only after the write succeeded, so the settings never name a chunk that is not in the
    // file. A stop between the two merely fetches that chunk again.
    write_download_ids(g_partitionStartID.load(), g_partitionEndID.load(), index);
    if (recordVersion)
        write_download_version(g_DataEngine.data_chunkedPath);
    const int next = index + 1;
    // Advanced while the claim is held: a second answer for the same index then fails the test at
    // the top.
    curPartitionID.store(next);
    // Released before the signals: a directly connected slot that came back into storeChunk would
    // otherwise block on this non-recursive mutex.
    claim.unlock();
    qDebug() << road << "g_partitionStartID" << g_partitionStartID.load() << "curPartitionID" << next
             << "g_partitionEndID" << g_partitionEndID.load();
    if (next == g_partitionEndID.load()) {
        // Every step reports the chunks stored before it; the last one has no step after it, so its report
        // (all of them) comes here: progress ends at 100 %.
        if (client) {
            emit client->emitNetUpdateDownloadInfo(next, next);
            emit client->emitNetUpdateCheckInfo(true, QString());
        }
        HandleSaveBin2Flash();
    } else if (client) {
        // Carries the number of the next chunk due.
        emit client->PostMessage(http_pemzo::MSG_UPDATEBIN, 1, next);
    }
    return ChunkResult::Stored;
}

} // namespace netupdate
