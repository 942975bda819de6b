// The cloud's REST calls: sign-in (token request, current user), grouped-record answers, and the item and site
// synchronisation.
#include "cloudtesttypes.h"
#include "http_pemzo.h"
#include "jsonanswer.h"
#include "servercommunication.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "database/sqloperation.h"
#include "platform/commandrunner.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

// A JSON number that is a whole 32-bit signed integer.
bool toInt32(const QJsonValue &value, int &result)
{
    // A string such as "12", null or a missing member fails here. On each refusal `result` is left
    // untouched, so the value the caller gave it stands.
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // The range test must come before the cast, because converting a double outside the range of
    // int is undefined behaviour. 7.0 passes, 7.5 fails the floor comparison, and 2147483648 fails
    // the upper bound by one.
    if (std::floor(number) != number || number < double(std::numeric_limits<int32_t>::min()) ||
        number > double(std::numeric_limits<int32_t>::max()))
        return false;
    result = int(number);
    return true;
}

// Parses a reply as a JSON object within its answer type's budget: empty and unparseable replies give their
// messages.
bool replyObject(const QByteArray &reply, const jsonanswer::Budget &budget, QJsonObject &object, QString &message)
{
    // Get and Post return an empty body when they were refused or the transport failed, so this
    // branch also turns those cases into a parse message. Callers therefore look at the transport
    // message and `out` before they use this text.
    if (reply.isEmpty()) {
        message = http_pemzo::tr("接口通讯故障");
        return false;
    }
    const QJsonDocument document = jsonanswer::read(reply, budget);
    if (document.isNull()) {
        message = http_pemzo::tr("返回数据非json格式");
        return false;
    }
    // A document whose top level is an array gives an empty object here and still returns true.
    // The callers' checks for their required members are what reject it.
    object = document.object();
    return true;
}

// The message rule: the cause only for an access level above the ordinary user's.
QString detailed(const QString &prefix, const QString &plain, const QString &cause)
{
    // Level 0 gets the plain text; any other level gets the prefix with the cause appended.
    return g_DataEngine.g_accessLevel != 0 ? prefix + cause : plain;
}

// The hub job that runs an item or site request over the module socket when this transport refused it.
void handItemJobToHub(int lparam)
{
    // `lparam` tells the hub which request to repeat: 0 for the test types, 1 for the site. The
    // callers leave their busy flag set on this path, since the job goes on in the hub.
    if (ServerCommunication *const hub = g_pServerCommunication)
        hub->postThreadMessage(PCCMD_CLOUD_ITEMINFO, 2, lparam);
    else
        qWarning("item request refused and no hub to hand it to");
}

void emitSigninMsg(bool ret, const QString &msg)
{
    ServerCommunication *const hub = g_pServerCommunication;
    if (!hub) {
        qWarning("sign-in result without a hub");
        return;
    }
    emit hub->signinMsg(ret, msg);
}

} // namespace

// Nothing is stored until every check has passed, so a bad answer leaves the previous token in
// memory and in the settings. The parser is static and works through g_DataEngine, which lets the
// other road to the cloud call it without a client object.
bool http_pemzo::parseHttpData_pemzo_getToken(const QByteArray &reply, QString &message, bool requireExpiry)
{
    QJsonObject object;
    if (!replyObject(reply, jsonanswer::kTokenAnswer, object, message))
        return false;
    // "expires_in" is tested for presence alone; its value is not read.
    if (!object.contains(QLatin1String("access_token")) ||
        (requireExpiry && !object.contains(QLatin1String("expires_in")))) {
        message = tr("返回json数据格式错误");
        return false;
    }
    const QJsonValue token = object.value(QLatin1String("access_token"));
    if (!token.isString()) {
        message = tr("access_token is not string");
        return false;
    }
    // The copy in memory is what getMe sends as its bearer token right afterwards; the settings
    // entry is the stored copy.
    g_DataEngine.data_AccessToken = token.toString();
    writeSettingString(QLatin1String(settingskeys::kTopInitAccessToken), g_DataEngine.data_AccessToken);
    platform::syncDisks();
    return true;
}

// Needs the token already stored in g_DataEngine, so it runs after a successful token parse. When
// the transport fails, both messages can be filled: the transport's own, and the one the parser
// gives for an empty body.
bool http_pemzo::getMe(QString &transportMessage, QString &parseMessage, int &out)
{
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/Users/me"));
    const QByteArray reply = Get(g_DataEngine.data_AccessToken, transportMessage, out, kGetBearer);
    return parseHttpData_pemzo_getMe(reply, parseMessage);
}

bool http_pemzo::parseHttpData_pemzo_getMe(const QByteArray &reply, QString &message)
{
    QJsonObject object;
    if (!replyObject(reply, jsonanswer::kCurrentUserAnswer, object, message))
        return false;
    if (!object.contains(QLatin1String("currentUser"))) {
        message = tr("返回json数据格式错误 currentUser");
        return false;
    }
    // If "currentUser" is not an object, toObject gives an empty one and the "firstName" check
    // below rejects it.
    const QJsonObject user = object.value(QLatin1String("currentUser")).toObject();
    if (!user.contains(QLatin1String("firstName"))) {
        message = tr("返回json数据格式错误 firstName");
        return false;
    }
    if (!user.contains(QLatin1String("lastName"))) {
        message = tr("返回json数据格式错误 lastName");
        return false;
    }
    if (!user.contains(QLatin1String("siteId"))) {
        message = tr("Return json data format error siteId");
        return false;
    }
    int siteId = 0;
    if (!toInt32(user.value(QLatin1String("siteId")), siteId)) {
        message = tr("Return json data format error!");
        return false;
    }
    // The two names must be present but need not be strings: a null one is left out of the owner
    // name. The parts are joined without a space, so "Li" and "Wei" become "LiWei".
    const QJsonValue first = user.value(QLatin1String("firstName"));
    const QJsonValue last = user.value(QLatin1String("lastName"));
    QString owner;
    if (first.isString())
        owner = first.toString();
    if (last.isString())
        owner += last.toString();
    // Owner and site id change together, after the last check, so a rejected answer cannot pair a
    // new name with an old site.
    g_DataEngine.data_accountOwner = owner;
    g_DataEngine.data_accountSiteID = siteId;
    writeSettingString(QLatin1String(settingskeys::kTopInitAccountOwner), owner);
    writeSettingInt(QLatin1String(settingskeys::kTopInitAccountSiteId), siteId);
    platform::syncDisks();
    return true;
}

bool http_pemzo::parseHttpData_pemzo_getGroupID(const QByteArray &reply, QString &message, int groupID)
{
    return parseGroupID(reply, message, groupID, false, tr("eturn json data format error id is not int"));
}

bool http_pemzo::parseHttpData_pemzo_getGroupID_qc(const QByteArray &reply, QString &message, int groupID)
{
    return parseGroupID(reply, message, groupID, true, tr("eturn json data format error id is not int"));
}

bool http_pemzo::parseGroupID(const QByteArray &reply, QString &message, int groupID, bool qc,
                              const QString &notIntText)
{
    QJsonObject object;
    if (!replyObject(reply, jsonanswer::kGroupedRecordAnswer, object, message))
        return false;
    if (!object.contains(QLatin1String("id"))) {
        message = tr("Return json data format error id");
        return false;
    }
    int netGroupID = 0;
    if (!toInt32(object.value(QLatin1String("id")), netGroupID)) {
        message = notIntText;
        return false;
    }
    qDebug() << "GroupID:" << groupID << "NetGroupID:" << netGroupID;
    // The result is that of the database call, so false is also possible after a well-formed
    // answer; `message` is then left as it was.
    return qc ? SqlOperation::addGroupID_qc(groupID, netGroupID) : SqlOperation::addGroupID(groupID, netGroupID);
}

http_pemzo::SigninAttempt http_pemzo::signIn(const QString &userName, const QString &password, const QString &clientId)
{
    SigninAttempt attempt;
    // g_httpUrl is shared by all requests, so it is set immediately before the Post; getMe points
    // it at its own path later.
    g_httpUrl = cloudapi::tokenUrl();
    const QByteArray reply = Post(cloudapi::tokenRequestBody(userName, password, clientId), attempt.tokenStatus,
                                  attempt.tokenMessage, attempt.tokenOut, kPostForm);
    qDebug() << "token request status:" << attempt.tokenStatus;

    QString parse;
    // The reply is parsed whatever the request's outcome. An empty one fails with a message, so
    // `parse` is non-empty exactly when no token was stored.
    attempt.tokenStored = parseHttpData_pemzo_getToken(reply, parse);
    if (!parse.isEmpty())
        parse = detailed(tr("Login error, error message:"), tr("Login error"), parse);
    if (attempt.tokenStored) {
        parse.clear();
        // Runs only with a fresh token. Without one, the me fields keep their defaults (no
        // message, out 0, not stored), which reportSigninFailure relies on.
        attempt.meStored = getMe(attempt.meMessage, parse, attempt.meOut);
        if (!parse.isEmpty())
            parse = detailed(tr("Error in obtaining user information,error message:"),
                             tr("Failed to obtain user information"), parse);
    }
    attempt.parseMessage = parse;
    return attempt;
}

// Uses the saved data_cloud credentials, where SigninCould takes the data_pemzo ones. It emits no
// signal and hands nothing to the hub; the caller judges the returned attempt.
http_pemzo::SigninAttempt http_pemzo::reLogin()
{
    const CDataEngine &e = g_DataEngine;
    return signIn(e.data_cloudUserName, e.data_cloudPassword, e.data_cloudClientID);
}

bool http_pemzo::SigninCould()
{
    // Raised before the requests, which block this thread for as long as they run.
    if (g_pServerCommunication)
        g_pServerCommunication->m_bSigninBusy.store(true);
    const CDataEngine &e = g_DataEngine;
    const SigninAttempt attempt = signIn(e.data_pemzo_userName, e.data_pemzo_password, e.data_pemzo_clientId);
    if (attempt.signedIn()) {
        emitSigninMsg(true, QString());
        return true;
    }
    reportSigninFailure(attempt);
    return false;
}

void http_pemzo::reportSigninFailure(const SigninAttempt &attempt)
{
    const bool detailedLevel = g_DataEngine.g_accessLevel != 0;
    const auto handToHub = [] {
        if (g_pServerCommunication)
            g_pServerCommunication->postThreadMessage(PCCMD_CLOUD_SIGNIN, 0, 0);
        else
            qWarning("sign-in refused and no hub to hand it to");
    };
    // The order of the tests decides the outcome. Status 400 comes first because it also fills
    // tokenMessage, and it is reported with an empty text; a 401 falls to the next branch and
    // shows its message or "Login error". The token results precede the current-user ones, as that
    // request depends on the token. The last branch is left for answers that arrived but could not
    // be used; their parseMessage was already fitted to the access level in signIn.
    if (attempt.tokenStatus == 400)
        emitSigninMsg(false, QString());
    else if (!attempt.tokenMessage.isEmpty())
        emitSigninMsg(false, detailedLevel ? attempt.tokenMessage : tr("Login error"));
    else if (attempt.tokenOut == 1)
        handToHub();
    else if (!attempt.meMessage.isEmpty())
        emitSigninMsg(false, detailedLevel ? attempt.meMessage : tr("Failed to obtain user information"));
    else if (attempt.meOut == 1)
        handToHub();
    else
        emitSigninMsg(false, attempt.parseMessage);
}

bool http_pemzo::GetItemInfo()
{
    ServerCommunication *const hub = g_pServerCommunication;
    g_httpUrl = cloudapi::apiUrl(testTypesPath());
    QString transportMessage;
    int out = 0;
    const QByteArray reply = Get(QString(), transportMessage, out, kGetPlain, jsonanswer::kTestTypesAnswer.bytes);

    // Tried before the transport results are examined; a refused or failed request arrives here as
    // an empty reply.
    if (saveTestTypesAnswer(reply)) {
        if (hub)
            hub->m_bItemListBusy.store(false);
        return true;
    }
    const QString parseMessage = reply.isEmpty() ? tr("接口通讯故障") : tr("返回数据非json格式");
    qWarning().noquote() << parseMessage;
    // A refusal is told from a transport failure by `out` 1 with no message. It emits no result
    // here, because the hub's own attempt follows.
    if (out == 1 && transportMessage.isEmpty()) {
        handItemJobToHub(0);
        return false;
    }
    // The transport message wins, since an empty reply always brings a parse message too, and that
    // one says less about the cause.
    const QString cause = transportMessage.isEmpty() ? parseMessage : transportMessage;
    const QString text = detailed(tr("Get test types error, error message:"), tr("Get test types error"), cause);
    if (hub) {
        // The result is signalled before the busy flag is lowered.
        emit hub->GetCaliDataFinished(text);
        hub->m_bItemListBusy.store(false);
    }
    return false;
}

bool http_pemzo::storeSiteAnswer(const QByteArray &reply, QString &message)
{
    QJsonObject object;
    if (!replyObject(reply, jsonanswer::kSiteAnswer, object, message))
        return false;
    if (!object.contains(QLatin1String("availableTestTypes"))) {
        message = tr("Return json data format error availableTestTypes");
        return false;
    }
    const QJsonValue available = object.value(QLatin1String("availableTestTypes"));
    // Returns with `message` still empty, which the caller passes on as an empty failure text.
    if (!available.isArray())
        return false;
    const QJsonArray listed = available.toArray();
    qDebug() << "productNums:" << listed.size();
    // An empty list keeps the items of the last synchronisation.
    if (listed.isEmpty())
        return true;
    QList<SqlOperation::SiteItem> items;
    for (const QJsonValue &entry : listed) {
        SqlOperation::SiteItem item;
        // One unusable entry does not spoil the list: with ids 5, "6" and 7, items 5 and 7 are
        // kept.
        if (!toInt32(entry.toObject().value(QLatin1String("testTypeId")), item.itemId))
            continue;
        const QJsonValue qrActive = entry.toObject().value(QLatin1String("qrActive"));
        // Only a boolean false switches the QR requirement off. A missing member, null or the
        // string "false" counts as true.
        item.qrActive = qrActive.isBool() ? qrActive.toBool() : true;
        items.append(item);
    }
    if (SqlOperation::rebuildSiteItemTables(items))
        return true;
    message = tr("site items not stored");
    return false;
}

bool http_pemzo::parseHttpData_pemzo_getSiteInfo()
{
    ServerCommunication *const hub = g_pServerCommunication;
    const CDataEngine &e = g_DataEngine;
    // The site id comes from the last current-user answer, so sign-in has to precede this call.
    // Site 42 gives "/api/v2/sites/42".
    g_httpUrl = cloudapi::apiUrl(QStringLiteral("/api/v2/sites/") + QString::number(e.data_accountSiteID));
    QString transportMessage;
    int out = 0;
    const QByteArray reply = Get(e.data_AccessToken, transportMessage, out, kGetBearer, jsonanswer::kSiteAnswer.bytes);

    QString parseMessage;
    // On a refusal the reply is empty, so this fails before it reaches the item tables and leaves
    // them as they were.
    const bool stored = storeSiteAnswer(reply, parseMessage);
    if (stored) {
        if (hub) {
            emit hub->getSiteInfoFinish(true, QString());
            hub->m_bSiteInfoBusy.store(false);
        }
        return true;
    }
    // The busy flag stays set here, as the hub takes over the request.
    if (out == 1 && transportMessage.isEmpty()) {
        handItemJobToHub(1);
        return false;
    }
    QString text;
    if (!transportMessage.isEmpty())
        text = detailed(tr("Get site info error, error message:"), tr("Get site info error"), transportMessage);
    else if (!parseMessage.isEmpty())
        text = detailed(tr("Get site info error, error message:"), tr("Get site info error"), parseMessage);
    if (hub) {
        emit hub->getSiteInfoFinish(false, text);
        hub->m_bSiteInfoBusy.store(false);
    }
    return false;
}
