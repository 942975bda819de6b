#pragma once

#include "core/lockedvalue.h"

#include <QByteArray>
#include <QString>

#include <atomic>

// The network firmware download that both roads to the cloud share (the framework's network stack in the
// cloud worker, the module socket in the hub's jobs): reading the offer (the chunked-version answer and the
// manifest), the decision whether it is newer, the resumable state of the download (the pack file
// "/home/root/Update/qzpack" and the "RAWROM/" keys), the store of one chunk and the finish.
//
// Threads: the cloud worker's or the Wi-Fi worker's, one step at a time: a step posts the next request only
// after storing its chunk, and the idle resume fires only after 30 s without a stored chunk, longer than
// either road's longest wait.

// The running download: first chunk index (always 0), chunk count, the chunk being fetched, and the manifest
// sizes and version text taken at its start (the board firmware's text is never set).
extern std::atomic<int> g_partitionStartID;
extern std::atomic<int> g_partitionEndID;
extern std::atomic<int> curPartitionID;
extern std::atomic<int> g_partitionRomSize;
extern std::atomic<int> g_partitionSize;
extern LockedValue<QString> g_downloadVersionText;
extern QString g_downloadVersionText_stm32;

// The sort key of a chunk address: the decimal number of its file name "<n>.bin" (query cut off); -1 when
// the name is not of that form or the number is negative or beyond 32 bits.
int getChunkVersionFromUrl(const QString &url);
// The chunk check: the 32-bit sum of the first length - 4 bytes (each 0..255) equals the last four bytes read
// big-endian. Fewer than 4 bytes fail.
bool checkPack(const QByteArray &data, int length);
// The "RAWROM/" keys; absent keys read as 0 or empty.
void write_download_ids(int start, int end, int cur);
void read_download_ids(int &start, int &end, int &cur);
void write_download_version(const QString &version);
void read_download_version(QString &version);
// Deletes the pack file (and its signature) and empties the "RAWROM/" keys.
void clear_download_pack();
// The finish of a download: the downloaded version, the build ids and the offered build are recorded, the
// manifest's signature is saved beside the pack file, and the install question is announced
// (emitNetUpdateFinish). Always true.
bool HandleSaveBin2Flash();

namespace netupdate {

// The chunked-version request below the cloud host.
inline constexpr char kVersionPath[] = "/api/v2/Firmware/DovozadAdidoz/latest/chunked";
// Beyond this many chunks an offer is refused.
inline constexpr int kMaxChunks = 65536;
// A step of the module road that the user's abort ended.
inline constexpr int kAbortedStatus = 12345;
// What the module road says when its link does not open.
QString noNetworkText();
// The outcome texts of a version check.
QString urlErrorText();
QString versionInfoFailedText();

// The chunked-version answer: on success the sorted chunk addresses, the offered build's identity, the
// manifest address and the build id are stored; otherwise `tip` names the first rule that failed (`emptyTip`
// for an empty answer).
bool parseChunkedVersion(const QByteArray &answer, const QString &emptyTip, QString &tip);
// The manifest: on success its fields, the download kind and the signature are stored. Its sizes must be
// positive and give at most kMaxChunks chunks of a package the installer accepts.
bool parseManifest(const QByteArray &answer, const QString &emptyTip, QString &tip);
// The decision after a good manifest: true (and `text` empty) when the offer is newer than this program;
// false with "Failed to get the version update information" when the chunk count does not fit the sizes;
// false with `text` empty when it is not newer (the build id then counts as known).
bool decideOffer(QString &text);
// Whether a check may stop before the manifest: the build id is known and no completed download waits.
bool offerAlreadyKnown();
// < 0, 0, > 0 as `offered` is older, equal or newer than `own`: by their dotted numbers when both are
// "v"/"V" and numbers joined by dots, else as texts.
int compareVersions(const QString &offered, const QString &own);

// The first steps of a start: the partition from the manifest, then resume from the "RAWROM/" keys or start
// over at chunk 0 with a cleared pack. False (logged) when the offer has no chunk for every index.
bool beginDownload();
// Payload bytes of chunk `index` of the running download.
int chunkLength(int index);
// The whole answer chunk `index` needs: its payload and the 4-byte sum; a longer answer is refused unread.
int chunkAnswerBytes(int index);
// The address of chunk `index`, empty outside the list.
QString chunkUrl(int index);

enum class ChunkResult
{
    Stored,     // written; the next chunk was asked for, or the download finished
    Rejected,   // not this chunk's answer: wrong length, failed check, or an index no longer current
    WriteFailed // the pack file could not be written
};
// Stores `answer` as chunk `index`: checked, written at its offset, the ids (and with `recordVersion` the
// build) saved; then the next chunk is posted to the cloud worker, or the download finishes. `road` names
// the step in the log.
ChunkResult storeChunk(const QByteArray &answer, int index, bool recordVersion, const char *road);

} // namespace netupdate
