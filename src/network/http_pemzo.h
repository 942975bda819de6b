#pragma once

#include "database/sqloperation.h"
#include "network/jsonanswer.h"

#include <QByteArray>
#include <QHostInfo>
#include <QObject>
#include <QQueue>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

struct TestRecordStruct;
struct _QC_pemzo_Result;

// The URL of the next cloud request: every caller assigns it before http_pemzo::Get or Post.
extern QString g_httpUrl;

// Addresses of the customer cloud. The REST paths hang below "https://" and the host (and port) of the
// record URL g_DataEngine.data_httpURL; the token endpoint lies on the identity host of the settings.
namespace cloudapi {

constexpr int kDefaultTimeoutMs = 15000;
// The largest answers the cloud's calls need, on both roads; a longer answer ends its request as a transport
// error does, with that call's failure. Sign-in, the current user, grouped and test records and the manifest
// are short objects; the lists (test types, the site's items, the chunk list) are fetched with the caps of
// their budgets (jsonanswer.h).
constexpr int kMaxAnswerBytes = jsonanswer::kShortAnswerBytes;
extern const char kDefaultIdentityHost[];
extern const char kDefaultTenant[];

QString apiUrl(const QString &path);
QString tokenUrl();
// The token request's members in their fixed order, each value percent-encoded: a form body.
QByteArray tokenRequestBody(const QString &userName, const QString &password, const QString &clientId);
// `text` with the values of passwords, tokens and secrets (form fields and JSON members) replaced.
QString redactedForLog(const QByteArray &text);

// Looks the cloud host (the host of data_httpURL) up through the network probe. `answered` runs in
// `context`'s thread with the answer; `late` runs there with the look-up's id once the look-up guard of the
// settings has passed, answered or not. Returns the look-up's id. Called in `context`'s thread: a guard timer
// armed from another thread is dropped when an event loop ends (QCoreApplication::aboutToQuit).
int lookUpCloudHost(QObject *context, std::function<void(const QHostInfo &)> answered,
                    std::function<void(int id)> late);

// The look-up of a network check (the cloud client's and the online check's): marks it pending and keeps its
// id; the answer goes to the checker's onLookupHost, the guard to its onAbortHostLookup while the look-up is
// still the current one.
template <typename Checker> void startCloudHostLookUp(Checker *checker)
{
    checker->m_bLookupPending = 1;
    checker->m_nLookupId = lookUpCloudHost(
        checker, [checker](const QHostInfo &info) { checker->onLookupHost(info); },
        [checker](int id) {
            if (id == checker->m_nLookupId)
                checker->onAbortHostLookup();
        });
}

} // namespace cloudapi

// The customer cloud client: HTTPS requests on the framework road (Get, Post: one HttpExchange each) and the REST
// calls and sign-in built on them. A request is refused (out = 1, nothing sent) unless a network interface is
// up and the cloud host resolved at the last network check (g_netOK); the caller then hands the job to the
// server hub. TLS peers are verified against the system store plus the CA file of the settings. No password,
// token or "Authorization" value reaches a log line.
//
// Threads: the calls run in the client's own thread and block it, each in a nested event loop, for up to the
// request time-out (setting, 15 s); m_bAbortDownload and emitStartNewNetUpdate come from the user-interface
// thread. The g_DataEngine members it writes are read by the screens after the hub's result signal.
//
// As a worker (creatThread) it lives in a thread of its own and takes jobs as posted messages (PostMessage).
// Jobs never overlap: a job posted while another waits in its nested event loop, by any thread or by the
// worker's own 1 s timer, is held and runs after the current job ends, in posting order.
class http_pemzo : public QObject
{
    Q_OBJECT

public:
    enum Message
    {
        MSG_SIGNIN = 0,
        MSG_GETITEMINFO = 1,
        MSG_UPLOADRECORD = 2,
        MSG_CHECKNET = 3,
        MSG_GETVERSION = 4,
        MSG_UPDATEBIN = 5,
        MSG_GETSITEINFO = 6,
        MSG_USBUPDATE = 7,
    };
    enum GetKind
    {
        kGetPlain = 0,
        kGetBearer = 1,
        kGetChunk = 2,  // also ended by emitStartNewNetUpdate
        kGetStatus = 4, // the HTTP status into `out`
    };
    enum PostKind
    {
        kPostForm = 1,
        kPostBearerJson = 2,
    };

    // What one sign-in (or re-login) left behind: the transport results of the token and current-user
    // requests and the parse message of the last parse, made detailed by the message rule.
    struct SigninAttempt
    {
        int tokenStatus = -1;
        QString tokenMessage;
        int tokenOut = 0;
        bool tokenStored = false;
        QString meMessage;
        int meOut = 0;
        bool meStored = false;
        QString parseMessage;

        bool signedIn() const { return tokenStored && meStored; }
    };

    explicit http_pemzo(QObject *parent = nullptr);

    // Creates the process's worker (g_http_pemzo) with its 1 s timer in a thread of its own; once, while
    // g_http_pemzo is empty. User-interface thread.
    static http_pemzo *creatThread();
    // Ends the worker's thread, then empties g_http_pemzo and deletes the worker. End of the process only.
    static void stopThread();
    // The two steps of stopThread, for an end in which other workers (the Wi-Fi worker's jobs) reach the client
    // through g_http_pemzo while they run: endThread ends the client's thread and keeps the client and
    // g_http_pemzo; release, once those workers have ended, empties g_http_pemzo and deletes the client.
    static void endThread();
    static void release();

    // At least one interface is up, running, not loopback and has an address entry (the network probe).
    static bool isNetworkInterfaceUp();

    // GET of g_httpUrl: the body, or empty. `message` only on time-out, transport error, an HTTP status of 400 or
    // more, or a kind-2 stop; `out` 1 on refusal and for kind 4 the HTTP status of a whole answer, else 0. An answer
    // whose body announces or brings more than maxBytes, or whose head or framing passes its bounds, is a
    // transport error.
    QByteArray Get(const QString &token, QString &message, int &out, int kind,
                   qint64 maxBytes = cloudapi::kMaxAnswerBytes);
    // POST of `body` to g_httpUrl: the body, or empty. `status` the HTTP status of a whole answer, untouched on a
    // transport error; `message` as for Get; `out` 1 on refusal. maxBytes as for Get.
    QByteArray Post(const QByteArray &body, int &status, QString &message, int &out, int kind,
                    qint64 maxBytes = cloudapi::kMaxAnswerBytes);

    // The sign-in of MSG_SIGNIN with the working credentials; the result goes out as the hub's signinMsg, or,
    // when the transport refused, as hub job 73.
    bool SigninCould();
    // Token request, then (after a stored token) the current user.
    SigninAttempt signIn(const QString &userName, const QString &password, const QString &clientId);
    // signIn with the saved account: the re-login before an upload's retry.
    SigninAttempt reLogin();

    // MSG_UPLOADRECORD of a test record: which 0 the current result (data_uploadRecord), otherwise the record
    // loaded for re-upload (data_reuploadRecord).
    void UploadRecord(int which);
    // MSG_UPLOADRECORD of the verification record data_uploadQCRecord; which goes only to the fallback.
    void UploadRecord_qc(int which);

    // MSG_GETITEMINFO: downloads the cloud's test types and stores them as calibration records; the result goes
    // out as the hub's GetCaliDataFinished, or, when the transport refused, as hub job 76 (2, 0).
    bool GetItemInfo();
    // MSG_GETSITEINFO: downloads the signed-in user's site and rebuilds the offered items and their cassette-QR
    // requirement from it; the result goes out as the hub's getSiteInfoFinish, or as hub job 76 (2, 1).
    bool parseHttpData_pemzo_getSiteInfo();

    // MSG_GETVERSION: the newest build's chunk list and manifest; the outcome goes out as the hub's
    // netUpdateMsg (true: a newer version is offered), or, when the transport refused, as hub job 48 (0, 1).
    int GetVersionInfoUrl_new();
    // MSG_UPDATEBIN (0): starts or resumes the download with the chunk due; hands the start to hub job 48
    // (0, 0) when this transport gets no answer.
    void RequestROMAbstract_Partition_wired();
    // MSG_UPDATEBIN (1, n): chunk n, while no upload or other cloud job holds the cloud; hands it to hub job
    // 48 (1, n) when this transport gets no answer.
    void HandleGetPartitionROM_wired(int n);

    // The answer parsers serve both roads to the cloud (this transport and the module socket's).
    // A token answer: the token stored; `requireExpiry` also asks for "expires_in" (the module socket's rule).
    static bool parseHttpData_pemzo_getToken(const QByteArray &reply, QString &message, bool requireExpiry = false);
    bool getMe(QString &transportMessage, QString &parseMessage, int &out);
    // A current-user answer: owner name and site id stored.
    static bool parseHttpData_pemzo_getMe(const QByteArray &reply, QString &message);
    static bool parseHttpData_pemzo_getGroupID(const QByteArray &reply, QString &message, int groupID);
    static bool parseHttpData_pemzo_getGroupID_qc(const QByteArray &reply, QString &message, int groupID);
    // A grouped-record answer: the pair (groupID, the cloud's id) stored; `notIntText` names an "id" that is
    // no 32-bit integer.
    static bool parseGroupID(const QByteArray &reply, QString &message, int groupID, bool qc,
                             const QString &notIntText);
    // A site answer: the items it lists (elements without an integer "testTypeId" passed over, "qrActive" true
    // unless it is false) replace both item tables; an empty list keeps them. False when the answer is no JSON,
    // lacks "availableTestTypes" or the tables were not rebuilt, each with its message, and, with `message`
    // empty, when "availableTestTypes" is no array.
    static bool storeSiteAnswer(const QByteArray &reply, QString &message);

    // Set by the software-update screen to stop the firmware chunk request under way.
    std::atomic<uint8_t> m_bAbortDownload{0};
    // A firmware download is in progress; seconds it has waited for its next chunk; an upload was pending
    // meanwhile, so the module transport reopens its link before the next chunk.
    std::atomic<uint8_t> m_bDownload{0};
    std::atomic<int> m_nIdleSeconds{0};
    std::atomic<uint8_t> m_bReconnectBeforeChunk{0};
    // The network check's host look-up.
    uint8_t m_bLookupPending = 0;
    int m_nLookupId = -1;

signals:
    void PostMessage(int msg, int wparam, int lparam);
    void emitNetUpdateFinish();
    void emitNetUpdatePackInfo(int stardid, int endid, int curid);
    void emitUsbUpdateMsg();
    void emitNetUpdateDownloadInfo(qlonglong received, qlonglong total);
    void emitNetUpdateCheckInfo(bool bcheck, QString info);
    void emitStartNewNetUpdate();
    void emitGetVersionInfo();
    void emitShowRebootWgt();

public slots:
    void onThreadMessage(int msg, int wparam, int lparam);
    void onLookupHost(const QHostInfo &host);
    void onAbortHostLookup();
    void onCountTimer();
    void onRecvUpdateInfo(qlonglong revBytes, qlonglong allBytes);

private:
    struct Job
    {
        int msg;
        int wparam;
        int lparam;
    };

    void runJob(const Job &job);
    // The upload behind UploadRecord (qc false) and UploadRecord_qc (qc true).
    void upload(bool qc, int which);
    void checkNetwork();
    void startupActions();
    // POST of `body` to the API path with Bearer and the token rule: sent only with a token; without one, or
    // on 401, one re-login with the saved account and one retry. `refused` when the transport refused any
    // of the requests.
    QByteArray postWithToken(const QString &path, const QByteArray &body, int &status, bool &refused);
    // The cloud id of the local group, from the group table or a new grouped record; false without one.
    bool netGroupFor(int groupID, bool qc, bool &refused);
    void reportSigninFailure(const SigninAttempt &attempt);

    QQueue<Job> m_heldJobs;
    bool m_bJobRunning = false;
    bool m_bStartupSignin = true;
    bool m_bStartupVersionCheck = true;
};

// The process's cloud worker, set once by http_pemzo::creatThread and emptied only after every thread that
// reaches it has ended (http_pemzo::release).
extern http_pemzo *g_http_pemzo;

// The one way to start a cloud record upload (result page, verification run, re-upload worker, curve
// dialog). Under g_uploadMutex (taken with a try-lock: a starter never waits for another), signed in, both
// slots idle and no cloud job busy, it claims the slot, fills the upload buffers and posts MSG_UPLOADRECORD;
// false (nothing posted) otherwise. Any thread.
namespace cloudupload {

// A test record's result lines (kResultsPerCard) and its curve (kCurvePoints): which 0 the current result
// (slot -1), 1 a record loaded for re-upload (slot = the record's id).
bool startRecordUpload(int which, const TestRecordStruct *lines, const int32_t *curve);
// The same for a stored record (slot = the record's id), handed to the job hub as job 16 (0, 1), which
// uploads over the module socket; no sign-in gate. False (nothing posted) when no hub exists.
bool startModuleRecordUpload(const TestRecordStruct *lines, const int32_t *curve);
// A verification record (slot = its id); `curve` may be null.
bool startVerificationUpload(int which, const _QC_pemzo_Result &record, const int32_t *curve);

// Slot values with a meaning of their own: the current result, and "changed while uploading" (the upload runs
// but leaves the record's mark).
constexpr int32_t kCurrentResult = -1;
constexpr int32_t kChangedWhileUploading = -3;

// The claim an upload serves (its slot's generation and value as the upload begins), the record it marks
// (none below 0) and the record's local group. Both roads to the cloud run their uploads on it.
struct Claim
{
    uint32_t generation = 0;
    int32_t value = -2;
};
struct UploadJob
{
    Claim claim;
    int64_t recordId = -1;
    int groupId = 0;
};

// Takes the claim of a starting upload and, for a test record, chooses data_pUploadRecord: which 0 the
// current result, otherwise the re-upload buffer. False (nothing to upload) when the slot is idle: the
// watchdog freed it before the upload began.
bool beginUpload(bool qc, int which, UploadJob &job);
// The end of an accepted upload: under its claim the slot's value becomes the last uploaded id, the claimed
// record is marked `mark` (not while the slot says "changed while uploading") and the slot is freed; then the
// upload-state signal goes out and the failure flag is cleared.
void finishAccepted(bool qc, const UploadJob &job, int32_t mark);
// The end of a failed upload: its claim's slot freed, the failure flag set, `warning` logged.
void finishFailed(bool qc, const UploadJob &job, const char *warning);

} // namespace cloudupload
