#pragma once

#include <cstdint>

// Names of keys in the settings file, spelled exactly as the file holds them (case-sensitive). A key with a
// slash lives in that group ("INIT/MicroSwitch" is MicroSwitch in [INIT]); one without lives at the top.
// Compile-time texts: they exist before any static initialiser runs, so no global built before `main`
// can see an empty key. Naming: k + group (Init, Portset, Lis, Server, Http, Print, Rawrom; TopInit for the
// "INIT_..." keys at the top level) + the key's own name in CamelCase.
namespace settingskeys {

// "INIT/" group.
inline constexpr char kInitIdMakeMode[] = "INIT/IDMakeMode";
inline constexpr char kInitSampleInfoInput[] = "INIT/SAMPLEINFOINPUT";
inline constexpr char kInitInnerCode[] = "INIT/InnerCode";
inline constexpr char kInitItemSelect[] = "INIT/ItemSelect";
inline constexpr char kInitMicroSwitch[] = "INIT/MicroSwitch";
inline constexpr char kInitMicroSwitch2[] = "INIT/MicroSwitch_2";
inline constexpr char kInitAutoPrint[] = "INIT/AutoPrint";
inline constexpr char kInitTempCtrl[] = "INIT/TempCtrl";
inline constexpr char kInitTargetTemp[] = "INIT/TargetTemp";
inline constexpr char kInitTempCompensation[] = "INIT/TempCompensation";
inline constexpr char kInitTempCompensation2[] = "INIT/TempCompensation_2";
inline constexpr char kInitGrps[] = "INIT/GRPS";
inline constexpr char kInitWifi[] = "INIT/WIFI";
inline constexpr char kInitSampleChangeHint[] = "INIT/SAMPLECHANGEHINT";
inline constexpr char kInitExpireHint[] = "INIT/EXPIREHINT";
inline constexpr char kInitCodeAbnormalHint[] = "INIT/CODEABNORMALHINT";
inline constexpr char kInitInstituteMode[] = "INIT/INSTITUTEMODE";
inline constexpr char kInitSwitchConfirm[] = "INIT/SWITCHCONFIRM";
inline constexpr char kInitFaceCapture[] = "INIT/FACECAPTURE";
inline constexpr char kInitLisPort[] = "INIT/LisPort";
inline constexpr char kInitLisUpload[] = "INIT/LISUPLOAD";
inline constexpr char kInitComFunction[] = "INIT/ComFunction";
inline constexpr char kInitPrinterType[] = "INIT/PRINTERTYPE";
inline constexpr char kInitLanguage[] = "INIT/LANGUAGE";
// The factory access code of the base settings (a secret: compared, never logged or shown).
inline constexpr char kInitFactoryAccessCode[] = "INIT/FACTORYACCESSCODE";
// The customer settings' access code, the second code the home page's settings button takes (a secret too).
inline constexpr char kInitSettingsAccessCode[] = "INIT/SETTINGSACCESSCODE";
// The administrator code the settings menu's long press also takes (a secret too).
inline constexpr char kInitAdminAccessCode[] = "INIT/ADMINACCESSCODE";
// The update page's access code of the reset that makes the database anew (a secret too).
inline constexpr char kInitDatabaseResetCode[] = "INIT/DATABASERESETCODE";
// The login screen's built-in maintenance account and its factory-reset phrase (secrets: compared, never
// logged or shown).
inline constexpr char kInitMaintenanceUser[] = "INIT/MAINTENANCEUSER";
inline constexpr char kInitMaintenancePassword[] = "INIT/MAINTENANCEPASSWORD";
inline constexpr char kInitResetPhrase[] = "INIT/RESETPHRASE";
inline constexpr char kInitIdDate[] = "INIT/ID_DATE";
inline constexpr char kInitIdNum[] = "INIT/ID_NUM";
inline constexpr char kInitBrightness[] = "INIT/BRIGHTNESS";
inline constexpr char kInitItemId[] = "INIT/ITEM_ID";
inline constexpr char kInitBatchId[] = "INIT/BATCH_ID";
inline constexpr char kInitProYear[] = "INIT/PROYEAR";
inline constexpr char kInitProMonth[] = "INIT/PROMONTH";
inline constexpr char kInitReset[] = "INIT/RESET";
inline constexpr char kInitHosName[] = "INIT/HOSNAME";
inline constexpr char kInitHosAddr[] = "INIT/HOSADDR";
inline constexpr char kInitHosContact[] = "INIT/HOSCONTACT";
inline constexpr char kInitModel[] = "INIT/MODEL";
inline constexpr char kInitSnCode[] = "INIT/SNCODE";
inline constexpr char kInitInsName[] = "INIT/INSNAME";
inline constexpr char kInitDbDate[] = "INIT/DBDATE";
inline constexpr char kInitBarcodeStep[] = "INIT/BARCODESTEP";
inline constexpr char kInitPushStep[] = "INIT/PUSHSTEP";
inline constexpr char kInitEmergencyMode[] = "INIT/EMERGENCYMODE";
inline constexpr char kInitLocalIpDhcp[] = "INIT/LOCALIPDHCP";
inline constexpr char kInitLocalIpAddress[] = "INIT/LOCALIPADDRESS";
inline constexpr char kInitLocalIpMask[] = "INIT/LOCALIPMASK";
inline constexpr char kInitLocalIpGateway[] = "INIT/LOCALIPGATEWAY";
inline constexpr char kInitDownloadVersion[] = "INIT/DOWNLOADVERSION";
inline constexpr char kInitDownloadVersionStm32[] = "INIT/DOWNLOADVERSION_STM32";
inline constexpr char kInitAutoUpdate[] = "INIT/AUTOUPDATE";
inline constexpr char kInitItemDownload[] = "INIT/ITEMDOWNLOAD";
inline constexpr char kInit4GMode[] = "INIT/4GMODE";
inline constexpr char kInitSampleIndex[] = "INIT/SAMPLEINDEX";
inline constexpr char kInitPidPValue[] = "INIT/PIDPVALUE";
inline constexpr char kInitPidIValue[] = "INIT/PIDIVALUE";
inline constexpr char kInitPidDValue[] = "INIT/PIDDVALUE";
inline constexpr char kInitPidIMaxValue[] = "INIT/PIDIMAXVALUE";
inline constexpr char kInitPidStartDiff[] = "INIT/PIDSTARTDIFF";
inline constexpr char kInitPrintConfig[] = "INIT/PRINTCONFIG";
inline constexpr char kInitRecordNum[] = "INIT/RECORDNUM";
inline constexpr char kInitUpdateFirstBoot[] = "INIT/UPDATEFIRSTBOOT";
inline constexpr char kInitUsbUpdateFirstBoot[] = "INIT/USBUPDATEFIRSTBOOT";
// PEM public key that application packages must be signed with; empty: packages are not signed.
inline constexpr char kUpdatePublicKey[] = "UPDATE/PUBLICKEY";
inline constexpr char kInitMulChannelChoice[] = "INIT/MULCHANNELCHOICE";
inline constexpr char kInitLbLisMode[] = "INIT/LBLISMODE";
inline constexpr char kInitPushUpdate[] = "INIT/PUSH_UPDATE";
inline constexpr char kInitPushUpdateMsgId[] = "INIT/PUSH_UPDATE_MSGID";
inline constexpr char kInitClientIdOn[] = "INIT/CLIENTID_ON";
inline constexpr char kInitClientId[] = "INIT/CLIENTID";
inline constexpr char kInitGroupId[] = "INIT/GROUPID";
inline constexpr char kInitNeedQc[] = "INIT/NEEDQC";
inline constexpr char kInitTestCountSet[] = "INIT/TESTCOUNTSET";
inline constexpr char kInitTestCount[] = "INIT/TESTCOUNT";
inline constexpr char kInitEnableSampleId[] = "INIT/ENABLE_SAMPLEID";
inline constexpr char kInitEnableOperatorId[] = "INIT/ENABLE_OPERATORID";
inline constexpr char kInitBackupBitInfo[] = "INIT/BACKUPBITINFO";
inline constexpr char kInitInnerQrCodeMode[] = "INIT/INNER_QR_CODE_MODE";
inline constexpr char kInitIncubationStart[] = "INIT/INCUBATION_START";
inline constexpr char kInitIncubationSleep[] = "INIT/INCUBATION_SLEEP";
inline constexpr char kInitIncubationReadOnly[] = "INIT/INCUBATION_READONLY";
inline constexpr char kInitChunkedPath[] = "INIT/CHUNKED_PATH";

// "RAWROM/" group: the chunks of a network download stored so far.
inline constexpr char kRawRomStartId[] = "RAWROM/STARTID";
inline constexpr char kRawRomEndId[] = "RAWROM/ENDID";
inline constexpr char kRawRomCurId[] = "RAWROM/CURID";
inline constexpr char kRawRomVersion[] = "RAWROM/VERSION";

// Overrides of the kit origin (core/kitorigin.h); secrets, never logged. Absent: the built-in values.
inline constexpr char kInitKitDescramblerKey[] = "INIT/KitDescramblerKey";
inline constexpr char kInitKitFactoryId[] = "INIT/KitFactoryId";

// "PRESETBIN/" group: one key per preset board firmware image start-up has tried and not yet installed or set
// aside, named by the image's SHA-256 in hex (app/presetfirmware.h).
inline constexpr char kPresetBinGroup[] = "PRESETBIN";
// "PRESETBINWITHDRAWN/" group: why each image start-up keeps passing by was withdrawn, under the same names.
inline constexpr char kPresetBinWithdrawnGroup[] = "PRESETBINWITHDRAWN";

// "PORTSET/" group.
inline constexpr char kPortsetReaderPort[] = "PORTSET/READERPORT";
inline constexpr char kPortsetIcCardPort[] = "PORTSET/ICCARDPORT";
inline constexpr char kPortsetReaderServerIp[] = "PORTSET/READERSERVERIP";
inline constexpr char kPortsetReaderServerPort[] = "PORTSET/READERSERVERPORT";

// "LIS/" group.
inline constexpr char kLisIp[] = "LIS/IP";
inline constexpr char kLisPort[] = "LIS/PORT";

// "SERVER/" group.
inline constexpr char kServerIp[] = "SERVER/IP";
inline constexpr char kServerPort[] = "SERVER/PORT";
// The data server used when "SERVER/IP" is empty (the Wi-Fi module's plain TCP link).
inline constexpr char kServerDefaultIp[] = "SERVER/DEFAULT_IP";

// "GPRS/" group: the serial-to-TCP cellular modules' command password, never logged, and the standby
// data server the cellular module can switch to.
inline constexpr char kGprsCmdPassword[] = "GPRS/CMDPASSWORD";
inline constexpr char kGprsStandbyIp[] = "GPRS/STANDBYIP";
inline constexpr char kGprsStandbyPort[] = "GPRS/STANDBYPORT";

// "HTTP/" group.
inline constexpr char kHttpHttpUrl[] = "HTTP/HTTPURL";
inline constexpr char kHttpHttpUserName[] = "HTTP/HTTPUSERNAME";
inline constexpr char kHttpHttpPassword[] = "HTTP/HTTPPASSWORD";
inline constexpr char kHttpHttpUserCode[] = "HTTP/HTTPUSERCODE";
inline constexpr char kHttpHttpUserCode2[] = "HTTP/HTTPUSERCODE2";

// "PRINT/" group.
inline constexpr char kPrintDepartment[] = "PRINT/DEPARTMENT";
inline constexpr char kPrintTester[] = "PRINT/TESTER";
inline constexpr char kPrintChecker[] = "PRINT/CHECKER";
inline constexpr char kPrintSubmit[] = "PRINT/SUBMIT";

// Top level ("INIT_..." without a group).
inline constexpr char kTopInitHttpIp[] = "INIT_HTTPIP";
inline constexpr char kTopInitAccessToken[] = "INIT_ACCESSTOKEN";
inline constexpr char kTopInitAccountOwner[] = "INIT_ACCOUNT_OWNER";
inline constexpr char kTopInitAccountSiteId[] = "INIT_ACCOUNT_SITEID";
inline constexpr char kTopInitPemzoHttpUserName[] = "INIT_PEMZO_HTTP_USERNAME";
inline constexpr char kTopInitPemzoHttpPassword[] = "INIT_PEMZO_HTTP_PASSWORD";
inline constexpr char kTopInitPemzoHttpClientId[] = "INIT_PEMZO_HTTP_CLIENTID";
inline constexpr char kTopInitSetupWizard[] = "INIT_SETUP_WIZARD";
inline constexpr char kTopInitLoginSuccess[] = "INIT_LOGIN_SUCCESS";
inline constexpr char kTopInitCommenting[] = "INIT_COMMENTING";
inline constexpr char kTopInitSoundValue[] = "INIT_SOUNDVALUE";
inline constexpr char kTopInitLocalVersion[] = "INIT_LOCAL_VERSION";
inline constexpr char kTopInitLocalVersionNew[] = "INIT_LOCAL_VERSION_NEW";
inline constexpr char kTopInitQrActive[] = "INIT_QR_ACTIVE";
inline constexpr char kTopInitPushRomId[] = "INIT_PUSH_ROM_ID";
// The cloud's identity provider ("host" or "host:port"), its tenant domain, a CA file trusted beside the
// system's store (empty: the store alone) and the time a cloud request may take.
inline constexpr char kTopInitPemzoIdentityHost[] = "INIT_PEMZO_IDENTITY_HOST";
inline constexpr char kTopInitPemzoTenant[] = "INIT_PEMZO_TENANT";
inline constexpr char kTopInitPemzoCaFile[] = "INIT_PEMZO_CA_FILE";
inline constexpr char kTopInitPemzoTimeoutMs[] = "INIT_PEMZO_TIMEOUT_MS";
inline constexpr char kTopInitPemzoLookupGuardMs[] = "INIT_PEMZO_LOOKUP_GUARD_MS";

// C/T line positions, top level: for a card of n lines (n = 2..6) the C line and T1..T(n-1); the same names with "_QR"
// hold the positions of qualitative items and verification tests.
inline constexpr char kTopInitLine2CPos[] = "INIT_LINE2CPOS";
inline constexpr char kTopInitLine2T1Pos[] = "INIT_LINE2T1POS";
inline constexpr char kTopInitLine3CPos[] = "INIT_LINE3CPOS";
inline constexpr char kTopInitLine3T1Pos[] = "INIT_LINE3T1POS";
inline constexpr char kTopInitLine3T2Pos[] = "INIT_LINE3T2POS";
inline constexpr char kTopInitLine4CPos[] = "INIT_LINE4CPOS";
inline constexpr char kTopInitLine4T1Pos[] = "INIT_LINE4T1POS";
inline constexpr char kTopInitLine4T2Pos[] = "INIT_LINE4T2POS";
inline constexpr char kTopInitLine4T3Pos[] = "INIT_LINE4T3POS";
inline constexpr char kTopInitLine5CPos[] = "INIT_LINE5CPOS";
inline constexpr char kTopInitLine5T1Pos[] = "INIT_LINE5T1POS";
inline constexpr char kTopInitLine5T2Pos[] = "INIT_LINE5T2POS";
inline constexpr char kTopInitLine5T3Pos[] = "INIT_LINE5T3POS";
inline constexpr char kTopInitLine5T4Pos[] = "INIT_LINE5T4POS";
inline constexpr char kTopInitLine6CPos[] = "INIT_LINE6CPOS";
inline constexpr char kTopInitLine6T1Pos[] = "INIT_LINE6T1POS";
inline constexpr char kTopInitLine6T2Pos[] = "INIT_LINE6T2POS";
inline constexpr char kTopInitLine6T3Pos[] = "INIT_LINE6T3POS";
inline constexpr char kTopInitLine6T4Pos[] = "INIT_LINE6T4POS";
inline constexpr char kTopInitLine6T5Pos[] = "INIT_LINE6T5POS";
inline constexpr char kTopInitLine2CPosQr[] = "INIT_LINE2CPOS_QR";
inline constexpr char kTopInitLine2T1PosQr[] = "INIT_LINE2T1POS_QR";
inline constexpr char kTopInitLine3CPosQr[] = "INIT_LINE3CPOS_QR";
inline constexpr char kTopInitLine3T1PosQr[] = "INIT_LINE3T1POS_QR";
inline constexpr char kTopInitLine3T2PosQr[] = "INIT_LINE3T2POS_QR";
inline constexpr char kTopInitLine4CPosQr[] = "INIT_LINE4CPOS_QR";
inline constexpr char kTopInitLine4T1PosQr[] = "INIT_LINE4T1POS_QR";
inline constexpr char kTopInitLine4T2PosQr[] = "INIT_LINE4T2POS_QR";
inline constexpr char kTopInitLine4T3PosQr[] = "INIT_LINE4T3POS_QR";
inline constexpr char kTopInitLine5CPosQr[] = "INIT_LINE5CPOS_QR";
inline constexpr char kTopInitLine5T1PosQr[] = "INIT_LINE5T1POS_QR";
inline constexpr char kTopInitLine5T2PosQr[] = "INIT_LINE5T2POS_QR";
inline constexpr char kTopInitLine5T3PosQr[] = "INIT_LINE5T3POS_QR";
inline constexpr char kTopInitLine5T4PosQr[] = "INIT_LINE5T4POS_QR";
inline constexpr char kTopInitLine6CPosQr[] = "INIT_LINE6CPOS_QR";
inline constexpr char kTopInitLine6T1PosQr[] = "INIT_LINE6T1POS_QR";
inline constexpr char kTopInitLine6T2PosQr[] = "INIT_LINE6T2POS_QR";
inline constexpr char kTopInitLine6T3PosQr[] = "INIT_LINE6T3POS_QR";
inline constexpr char kTopInitLine6T4PosQr[] = "INIT_LINE6T4POS_QR";
inline constexpr char kTopInitLine6T5PosQr[] = "INIT_LINE6T5POS_QR";

// The C/T line-position keys by row (line type 0..4 = cards of 2..6 lines) and column (C, T1..T5), as
// g_ctLinePos and g_ctLinePosQR of the data engine hold them; null where the card has no such line.
inline constexpr int kCtLinePosRows = 5;
inline constexpr int kCtLinePosColumns = 6;
inline constexpr const char *kCtLinePosKeys[kCtLinePosRows][kCtLinePosColumns] = {
    {kTopInitLine2CPos, kTopInitLine2T1Pos, nullptr, nullptr, nullptr, nullptr},
    {kTopInitLine3CPos, kTopInitLine3T1Pos, kTopInitLine3T2Pos, nullptr, nullptr, nullptr},
    {kTopInitLine4CPos, kTopInitLine4T1Pos, kTopInitLine4T2Pos, kTopInitLine4T3Pos, nullptr, nullptr},
    {kTopInitLine5CPos, kTopInitLine5T1Pos, kTopInitLine5T2Pos, kTopInitLine5T3Pos, kTopInitLine5T4Pos, nullptr},
    {kTopInitLine6CPos, kTopInitLine6T1Pos, kTopInitLine6T2Pos, kTopInitLine6T3Pos, kTopInitLine6T4Pos,
     kTopInitLine6T5Pos},
};
inline constexpr const char *kCtLinePosQrKeys[kCtLinePosRows][kCtLinePosColumns] = {
    {kTopInitLine2CPosQr, kTopInitLine2T1PosQr, nullptr, nullptr, nullptr, nullptr},
    {kTopInitLine3CPosQr, kTopInitLine3T1PosQr, kTopInitLine3T2PosQr, nullptr, nullptr, nullptr},
    {kTopInitLine4CPosQr, kTopInitLine4T1PosQr, kTopInitLine4T2PosQr, kTopInitLine4T3PosQr, nullptr, nullptr},
    {kTopInitLine5CPosQr, kTopInitLine5T1PosQr, kTopInitLine5T2PosQr, kTopInitLine5T3PosQr, kTopInitLine5T4PosQr,
     nullptr},
    {kTopInitLine6CPosQr, kTopInitLine6T1PosQr, kTopInitLine6T2PosQr, kTopInitLine6T3PosQr, kTopInitLine6T4PosQr,
     kTopInitLine6T5PosQr},
};

// The factory C/T line positions, the same for both tables, by row and column as the keys above; 0 where
// the card has no such line.
inline constexpr uint32_t kCtLinePosDefaults[kCtLinePosRows][kCtLinePosColumns] = {
    {150, 256, 0, 0, 0, 0},      // 2 lines
    {120, 272, 196, 0, 0, 0},    // 3 lines
    {106, 288, 228, 167, 0, 0},  // 4 lines
    {52, 294, 233, 173, 112, 0}, // 5 lines
    {47, 275, 230, 185, 139, 94} // 6 lines
};

} // namespace settingskeys
