#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The cloud calls the server hub runs over the Wi-Fi module's own socket when the framework's network stack
// refused them: sign-in with the current user (job 73), the test types and the site's items (job 76) and the
// record uploads with their token renewal (job 16). Every request points data_moduleUrl at its endpoint, opens
// the module's link to that host (WiFiThread::resetIP; the module terminates the TLS) and makes one exchange
// through HttpSocket. The answers are read with the framework road's parsers; the results go out as the hub's
// signals. These are the data engine's cloud calls of the system; they live here, above the data engine.
//
// Threads: the Wi-Fi worker's thread, one call at a time under the hub's job mutex (the wired upload of
// ServerThread takes that mutex too). A call blocks for up to its HTTP time-outs plus the link set-ups. The
// g_DataEngine members and settings written here are read by the screens after the result signal, which reaches
// them queued.
class ModuleCloud
{
    Q_DECLARE_TR_FUNCTIONS(CDataEngine)

public:
    // Time-outs in the HTTP client's 100 ms polls.
    static constexpr int kPostTimeout = 100;
    static constexpr int kGetTimeout = 120;
    // Before the token request of a renewal, and again before the retry.
    static constexpr int kRenewalWaitMs = 3000;
    // Longest sign-in values in UTF-8 bytes; a longer one is refused, never cut.
    static constexpr int kMaxCredentialBytes = 49;
    static constexpr int kMaxClientIdBytes = 99;
    // The mark of a record the cloud accepted on this road.
    static constexpr int kUploadedMark = 201;

    // Job 73: token request with the sign-in entries, then the current user (owner and site stored); reports
    // signinMsg. True when signed in.
    static bool SigninCould();
    // Job 76 (0): the test types stored as calibration records; `status` the HTTP status. False (reported with
    // GetCaliDataFinished) when the link did not open or the answer was no JSON.
    static bool GetItemInfo(int &status);
    // Job 76 (1): the site's items; reports getSiteInfoFinish, then closes the link.
    static void GetSiteInfo();
    // Job 16 (0): uploads a test record, source 0 the current result (data_uploadRecord), any other the
    // re-upload buffer; the second argument has no effect. Frees the slot; on success marks the record and
    // emits updateGPRSUploadState. Closes the link.
    static void UploadRecordGPRS_HTTP(int source, int unused);
    // Job 16 (1): the same for data_uploadQCRecord (QCRecord2, updateGPRSUploadState_qc).
    static void UploadRecordGPRS_HTTP_qc(int unused1, int unused2);
    // The grouped record of the local group: true when the cloud's id was stored with it; `status` the HTTP
    // status (-1 without a complete answer).
    static bool GetGroupID(int &status, int groupId);
    static bool GetGroupID_qc(int &status, int groupId);
    // The record's body posted: true when a complete answer arrived; `status` its HTTP status.
    static bool Velmora_uploadTestRecord(int &status);
    static bool Velmora_uploadTestRecord_qc(int &status);

    // The network firmware download over the module socket (job 48). A chunk waits this many polls.
    static constexpr int kChunkTimeout = 150;
    // Job 48 (0, 1): the version check; reports netUpdateMsg (nothing when the chunk list request got no
    // status), then closes the link.
    static void GetUpdateVersion_new();
    // Job 48 (0, 0): starts or resumes the download with the chunk due; false when no chunk was stored.
    static bool RequestROMAbstract_Partition_wifi();
    // Job 48 (1, n): chunk n on the open link (reopened first when the reconnect flag is set).
    static void HandleGetPartitionROM_wifi(int n);
    // One chunk GET on the open link, no extra header; true when an answer of at most maxBody body bytes arrived
    // (`data` its `length` body bytes, `status` its HTTP status). The user's abort ends the wait: false, status
    // 12345, link closed.
    static bool Velmora_getRomPart(QByteArray &data, int &status, const QString &url, int &length, int maxBody);
};

namespace modulecloud {
// What the module road reports when an answer does not come in time (the update page compares with it).
QString timeoutText();
// What the module road reports of a user name or password longer than its token request holds (kMaxCredentialBytes).
QString credentialsTooLongText();
} // namespace modulecloud

// The token request on the open link to data_moduleUrl: a multipart form of user, password, scope, client id,
// response and grant type. True when a token came and was stored (data_AccessToken, INIT_ACCESSTOKEN). Values
// holding CR or LF are refused (false, `error` set, nothing sent). With a complete answer `reply` gets its body
// and `status` its HTTP status (not judged here); a malformed answer sets `error`. Without one `error` stays.
bool __velmora_test_login(QByteArray &reply, const char *user, const char *password, const char *clientId,
                          QString &error, int &status);
// The token renewal: __velmora_test_login with the saved account (UTF-8) on the open link; false when a saved
// value is too long for the request.
bool velmora_loginWithSettings(QByteArray &reply);
