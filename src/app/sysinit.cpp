/*
 * Fills the global engine object and a few other globals from the settings file at start-up. The
 * file is first created if need be and closed to other users; then one QSettings wrapper supplies
 * value after value, with a default for each absent key. Some results depend on values read
 * earlier: the cloud URL and its copy, the incubation times and the buzzer level, so the order of
 * those steps matters. QSettings finds its file by the organisation and application names, which
 * have to be set before this runs.
 */
#include "sysinit.h"

#include "basesettings/functionwidget.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "peripherals/gpiohelpers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

const char kDefaultCloudTestRecordsUrl[] = "https://api.pemzo.example/api/v2/TestRecords";

const char kDefaultCloudClientId[] = "8b1e04ac-59d2-4f7a-b3c6-72d9e1f0a485";

namespace {

using namespace settingskeys;
// The key tables' bounds drive the loops in readLinePositions, which also index the defaults and
// the engine's arrays; a table resized alone stops the build here instead of misaligning keys and
// entries.
static_assert(kCtLinePosRows == kLineLayouts && kCtLinePosColumns == kLinePositions,
              "one line-position key per table entry");

constexpr int kHttpsPort = 443;
constexpr int kHttpPort = 80;

// One settings object for the whole run, read key by key with the conversions of the settings file: a
// value that does not convert gives 0 (0.0, false, empty).
class SettingsReader
{
public:
    // Any non-zero number gives 1, so a stored 5 reads as 1. The default serves an absent key
    // only: a stored word such as "true" is no number and gives 0, even where the default is true.
    uint8_t flag(const char *key, bool defaultValue = false)
    {
        return m_settings.value(QLatin1String(key), defaultValue ? 1 : 0).toInt() != 0 ? 1 : 0;
    }
    // Keeps the low eight bits of the number without a range check: 255 stays 255, while 256 gives
    // 0 and 300 gives 44.
    uint8_t int8(const char *key, int defaultValue = 0) { return static_cast<uint8_t>(int32(key, defaultValue)); }
    int32_t int32(const char *key, int defaultValue = 0)
    {
        return m_settings.value(QLatin1String(key), defaultValue).toInt();
    }
    uint32_t uint32(const char *key, uint32_t defaultValue = 0)
    {
        return m_settings.value(QLatin1String(key), defaultValue).toUInt();
    }
    float real(const char *key, float defaultValue = 0.0f)
    {
        return m_settings.value(QLatin1String(key), defaultValue).toFloat();
    }
    uint64_t uint64(const char *key, uint64_t defaultValue = 0)
    {
        // The cast picks one QVariant constructor: where uint64_t is unsigned long, QVariant has
        // none for it and the call would be ambiguous.
        return m_settings.value(QLatin1String(key), qulonglong(defaultValue)).toULongLong();
    }
    QString text(const char *key, const QString &defaultValue = QString())
    {
        return m_settings.value(QLatin1String(key), defaultValue).toString();
    }

private:
    // Default-constructed, so it opens the same file whose path protectSettingsFile asks for; both
    // follow the application's names at that moment.
    QSettings m_settings;
};

// The file holds the cloud token and password: readable by its owner only. Creating it empty first
// makes every later save keep these permissions.
void protectSettingsFile()
{
    const QString path = QSettings().fileName();
    // Opening a QFile for writing does not create missing folders, so on a first start the path
    // has to be made beforehand.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // The existence test comes first because WriteOnly empties a file it opens; without it every
    // start would wipe the stored settings. A failure is only warned about, and the start goes on
    // with defaults.
    if (!file.exists() && !file.open(QIODevice::WriteOnly))
        qWarning("cannot create the settings file %s", qPrintable(path));
    file.close();
    // Done at every start, not just after creation, so an existing file with wider permissions is
    // narrowed as well.
    if (file.exists() && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qWarning("cannot restrict the settings file %s", qPrintable(path));
}

void readLinePositions(SettingsReader &in, CDataEngine &engine)
{
    // Entries beyond a card's lines have no key and stay 0.
    for (int row = 0; row < kLineLayouts - 1; ++row) {
        for (int column = 0; column < kLinePositions; ++column) {
            engine.g_ctLinePos[row][column] = 0;
            engine.g_ctLinePosQR[row][column] = 0;
        }
    }
    for (int row = 0; row < kLineLayouts; ++row) {
        // The first null key ends a row, so keys must fill a row from the left without gaps. Only
        // kCtLinePosKeys is tested: each key there needs its partner at the same place in
        // kCtLinePosQrKeys. Both tables share one default per entry.
        for (int column = 0; column < kLinePositions && kCtLinePosKeys[row][column]; ++column) {
            const uint32_t defaultValue = kCtLinePosDefaults[row][column];
            engine.g_ctLinePos[row][column] = in.uint32(kCtLinePosKeys[row][column], defaultValue);
            engine.g_ctLinePosQR[row][column] = in.uint32(kCtLinePosQrKeys[row][column], defaultValue);
        }
    }
}

// With no cloud URL configured, the default one is used and its server written back for the network
// module's socket connection.
void fillDefaultCloudUrl(CDataEngine &engine)
{
    // A configured URL leaves the stored server host and port as they are. The default URL itself
    // is not saved, so a later start that still finds none comes through here again.
    if (!engine.data_httpURL.isEmpty())
        return;
    engine.data_httpURL = QLatin1String(kDefaultCloudTestRecordsUrl);
    const CloudServerAddress server = cloudServerAddress(engine.data_httpURL);
    writeSettingString(QLatin1String(kServerIp), server.host);
    writeSettingInt(QLatin1String(kServerPort), server.port);
    qDebug() << "url parse" << server.host << server.port;
}

} // namespace

CloudServerAddress cloudServerAddress(const QString &url)
{
    const QUrl parsed(url);
    CloudServerAddress server;
    server.host = parsed.host();
    // The -1 marks a URL without a port, so an explicit one wins: "http" with port 8080 gives
    // 8080, plain "https" goes on to the test below and gives 443.
    server.port = parsed.port(-1);
    // The length test guards at(4), which must not be called past the end; an empty or very short
    // URL therefore gets port 80, with whatever host QUrl found.
    if (server.port < 0)
        server.port = url.size() > 4 && url.at(4) == QLatin1Char('s') ? kHttpsPort : kHttpPort;
    return server;
}

void SysInit()
{
    // Comes before the reader and before the write-back in fillDefaultCloudUrl, so that the file
    // already has its narrow permissions when something is saved.
    protectSettingsFile();
    SettingsReader in;
    CDataEngine &e = g_DataEngine;

    FunctionWidget::loadSwitches();
    e.data_microSwitch = in.flag(kInitMicroSwitch, true);
    // The screens switch the cassette micro-switch through data_microSwitch2 only; this one stays off.
    e.data_microSwitch = 0;
    // With -1 as default, an absent key can be told from a stored 0.
    e.data_lisPort = in.int32(kInitLisPort, -1);
    e.data_readerPort = in.int32(kPortsetReaderPort, 1);
    e.data_lisUpload = in.int8(kInitLisUpload, 0);
    e.data_tempCtrl = in.flag(kInitTempCtrl, true);
    e.data_targetTemp = in.real(kInitTargetTemp, 50.0f);
    e.data_tempCompensation = in.real(kInitTempCompensation, -3.5f);
    e.data_tempCompensation2 = in.real(kInitTempCompensation2, 0.0f);
    e.data_wifi = in.flag(kInitWifi, false);
    e.data_wifi = 1; // Wi-Fi is always enabled at start
    e.g_brightnessLevel = in.int32(kInitBrightness, 7);
    g_Language = in.int32(kInitLanguage, kLanguageEnglish);
    g_EntireParams.setItemID(in.int32(kInitItemId));
    g_EntireParams.setBatchDay(in.int32(kInitBatchId));
    g_EntireParams.setBatchYear(in.int8(kInitProYear));
    g_EntireParams.setBatchMonth(in.int8(kInitProMonth));
    e.data_printConfig = in.uint64(kInitPrintConfig, 65177);
    e.data_hosName = in.text(kInitHosName);
    e.data_hosAddr = in.text(kInitHosAddr);
    e.data_hosContact = in.text(kInitHosContact);
    e.data_model = in.text(kInitModel);
    e.data_snCode = in.text(kInitSnCode);
    e.data_barcodeStep = in.int32(kInitBarcodeStep, 0);
    e.data_pushStep = in.int32(kInitPushStep, 0);
    e.data_curSampleTypeCode = in.int8(kInitSampleIndex);
    e.data_instituteMode = in.flag(kInitInstituteMode, false);
    e.data_switchConfirm = in.flag(kInitSwitchConfirm, false);
    e.data_clientIdOn = in.flag(kInitClientIdOn, false);
    e.data_autoUpdate = 0;
    e.data_itemDownload = 0;
    e.data_4GMode = 0;
    e.data_autoUpdate = in.flag(kInitAutoUpdate);
    e.data_itemDownload = in.flag(kInitItemDownload, false);
    e.data_4GMode = in.int32(kInit4GMode);
    e.data_pushUpdate = in.flag(kInitPushUpdate, false);
    e.data_pushUpdateMsgID = in.int32(kInitPushUpdateMsgId, -1);
    e.data_pushRomID = in.int32(kTopInitPushRomId, -1);
    e.data_pidP = in.real(kInitPidPValue, 10.0f);
    e.data_pidI = in.real(kInitPidIValue, 0.01f);
    e.data_pidD = in.real(kInitPidDValue, 0.0f);
    e.data_pidIMax = in.real(kInitPidIMaxValue, 0.6f);
    e.data_pidStartDiff = in.real(kInitPidStartDiff, 2.0f);
    e.data_httpURL = in.text(kTopInitHttpIp);
    e.data_AccessToken = in.text(kTopInitAccessToken);
    e.data_accountOwner = in.text(kTopInitAccountOwner);
    e.data_accountSiteID = in.int32(kTopInitAccountSiteId, -1);
    e.data_cloudUserName = in.text(kTopInitPemzoHttpUserName);
    e.data_cloudPassword = in.text(kTopInitPemzoHttpPassword);
    // This default replaces an absent key only; a key stored with an empty value stays empty,
    // unlike the cloud URL, which is also filled in when empty.
    e.data_cloudClientID = in.text(kTopInitPemzoHttpClientId, QLatin1String(kDefaultCloudClientId));
    e.data_loginSuccess = in.flag(kTopInitLoginSuccess, false);
    e.data_commenting = in.flag(kTopInitCommenting, true);
    e.data_commenting = 1; // comments are always offered
    readLinePositions(in, e);
    e.data_soundValue = in.int32(kTopInitSoundValue, 2);
    pwm_export();
    // Uses the level read two lines above, so it must stay below that read.
    buzzer_set_sound_level(e.data_soundValue);
    e.data_downLoadVersion = in.text(kInitDownloadVersion);
    e.data_downLoadVersion_stm32 = in.text(kInitDownloadVersionStm32);
    e.data_setupWizard = in.flag(kTopInitSetupWizard, true);
    e.data_localVersion = in.int32(kTopInitLocalVersion, 0);
    e.data_localVersionNew = in.int32(kTopInitLocalVersionNew, 0);
    e.data_savedChunkedPath = in.text(kInitChunkedPath);
    e.data_qrActive = in.flag(kTopInitQrActive, true);
    e.data_groupID = in.int32(kInitGroupId, 0);
    e.data_needQC = in.flag(kInitNeedQc, false);
    e.data_testCountSet = in.int32(kInitTestCountSet, 250);
    e.data_testCount = in.int32(kInitTestCount, 0);
    e.data_enableSampleID = in.flag(kInitEnableSampleId, true);
    e.data_enableOperatorID = in.flag(kInitEnableOperatorId, true);
    // Needs data_httpURL as read above and has to precede the copy into data_moduleUrl, which
    // would otherwise be empty when no URL is configured.
    fillDefaultCloudUrl(e);
    e.data_moduleUrl = e.data_httpURL;
    e.data_backupBitInfo = in.int32(kInitBackupBitInfo, 0);
    e.data_incubationReadOnly = in.flag(kInitIncubationReadOnly, true);
    e.data_incubation_start = in.int32(kInitIncubationStart, 5);
    e.data_incubationSleep = in.int32(kInitIncubationSleep, 2);

    // Both times are worked out from the two settings just read, so these calls stay after them.
    // They are computed once here; changing data_incubation_start or data_incubationSleep alone
    // does not update them.
    e.data_incubationStartTime = getIncubationStartTime(e.data_incubation_start);
    e.data_incubationSleepSec = getIncubationSleepTime_sec(e.data_incubationSleep);
}
