/*
 * Puts a fixed set of settings back in one straight pass, changing the value in memory together
 * with the stored one for nearly all of them. Derived incubation values are recomputed from the
 * defaults and set in memory only. Order matters around the LIS upload: its previous state is read
 * before it is overwritten, because that decides whether the running links are told about the new
 * ports.
 */
#include "firststartsettings.h"

#include "core/dataengine.h"
#include "core/generalfunctions.h"
#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"
#include "hostlink/comobject.h"
#include "hostlink/shareduart.h"
#include "peripherals/listhread.h"

namespace {

using namespace settingskeys;

constexpr int kDefaultLanguage = 1;
constexpr float kDefaultTargetTemp = 50.0f;
constexpr int kDefaultIncubationStart = 5;
constexpr int kDefaultIncubationSleep = 2;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// A null alias is for texts that have just one copy in memory; the stored key is emptied in either
// case.
void setText(LockedValue<QString> &member, LockedValue<QString> *alias, const char *name)
{
    member.clear();
    if (alias)
        alias->clear();
    writeSettingString(key(name), QString());
}

} // namespace

void restoreFirstStartSettings(bool language)
{
    CDataEngine &e = g_DataEngine;
    writeSettingIntMirrored(e.data_setupWizard, kTopInitSetupWizard, 1);
    writeSettingIntMirrored(e.data_autoPrint, kInitAutoPrint, 0);
    writeSettingIntMirrored(e.data_commenting, kTopInitCommenting, 0);
    writeSettingIntMirrored(e.data_tempCtrl, kInitTempCtrl, 1);
    e.data_targetTemp = kDefaultTargetTemp;
    writeSettingFloat(key(kInitTargetTemp), kDefaultTargetTemp);
    writeSettingIntMirrored(e.data_microSwitch2, kInitMicroSwitch2, 1);
    writeSettingIntMirrored(e.data_microSwitch, kInitMicroSwitch, 1);
    // Has to be read before the next line writes 0, or the port handover below would never run.
    const bool lisUploadWasOn = e.data_lisUpload != 0;
    writeSettingIntMirrored(e.data_lisUpload, kInitLisUpload, 0);
    writeSettingIntMirrored(e.data_lisPort, kInitLisPort, -1);
    writeSettingIntMirrored(e.data_readerPort, kPortsetReaderPort, 1);
    // Runs after both port values are reset, so the links receive the new ones. If either link
    // object is absent, just this live handover is skipped.
    if (lisUploadWasOn) {
        // Port 7 goes back from the LIS link to the host link.
        if (g_pComObject && g_pLisThread)
            followPortSettings(*g_pComObject, *g_pLisThread, e.data_lisPort, e.data_readerPort);
    }
    writeSettingInt(key(kInitLocalIpDhcp), 1);
    // Signed out of the cloud: the saved account and the token go.
    setText(e.data_cloudUserName, &e.data_pemzo_userName, kTopInitPemzoHttpUserName);
    setText(e.data_cloudPassword, &e.data_pemzo_password, kTopInitPemzoHttpPassword);
    setText(e.data_AccessToken, nullptr, kTopInitAccessToken);
    setText(e.data_accountOwner, nullptr, kTopInitAccountOwner);
    writeSettingIntMirrored(e.data_accountSiteID, kTopInitAccountSiteId, -1);
    writeSettingIntMirrored(e.data_loginSuccess, kTopInitLoginSuccess, 0);
    // With the flag false the current language survives the reset.
    if (language)
        writeSettingIntMirrored(g_Language, kInitLanguage, kDefaultLanguage);
    writeSettingIntMirrored(e.data_incubationReadOnly, kInitIncubationReadOnly, 1);
    writeSettingIntMirrored(e.data_incubation_start, kInitIncubationStart, kDefaultIncubationStart);
    // The choice and the time computed from it are separate members, so they change together;
    // writing the choice alone would leave the old time in memory.
    e.data_incubationStartTime = getIncubationStartTime(kDefaultIncubationStart);
    writeSettingIntMirrored(e.data_incubationSleep, kInitIncubationSleep, kDefaultIncubationSleep);
    e.data_incubationSleepSec = getIncubationSleepTime_sec(kDefaultIncubationSleep);
}
