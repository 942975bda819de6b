/*
 * Pins down values that the rest of the core shares: the texts of the settings keys, the initial
 * calibration records, the list of nations and the kind of mutex used for the host ring. One
 * hand-written table of keys feeds two tests, one comparing each text and one writing all keys to
 * a settings file to count them by group. The key tables for line positions are instead checked
 * against names built from row and column. Slots run in the order they are declared, which matters
 * for the calibration test because it looks at untouched globals.
 */
#include "testroot.h"

#include "core/globals.h"
#include "core/settingskeys.h"

#include <QSet>
#include <QSettings>
#include <QtTest>

#include <utility>
#include <vector>

namespace {

// Every key of the settings file that start-up builds, with the text it must have.
const std::vector<std::pair<const char *, const char *>> &expectedKeys()
{
    // Built at the first call and kept, so the returned reference stays valid and each caller sees
    // the same table. The texts are written out again on purpose: a changed constant no longer
    // matches its partner here. A new key needs a row here and also new totals in
    // settingsKeysAreDistinctAndLandInTheirGroups().
    static const std::vector<std::pair<const char *, const char *>> keys{
        {settingskeys::kInitIdMakeMode, "INIT/IDMakeMode"},
        {settingskeys::kInitSampleInfoInput, "INIT/SAMPLEINFOINPUT"},
        {settingskeys::kInitInnerCode, "INIT/InnerCode"},
        {settingskeys::kInitItemSelect, "INIT/ItemSelect"},
        {settingskeys::kInitMicroSwitch, "INIT/MicroSwitch"},
        {settingskeys::kInitMicroSwitch2, "INIT/MicroSwitch_2"},
        {settingskeys::kInitAutoPrint, "INIT/AutoPrint"},
        {settingskeys::kInitTempCtrl, "INIT/TempCtrl"},
        {settingskeys::kInitTargetTemp, "INIT/TargetTemp"},
        {settingskeys::kInitTempCompensation, "INIT/TempCompensation"},
        {settingskeys::kInitTempCompensation2, "INIT/TempCompensation_2"},
        {settingskeys::kInitGrps, "INIT/GRPS"},
        {settingskeys::kInitWifi, "INIT/WIFI"},
        {settingskeys::kInitSampleChangeHint, "INIT/SAMPLECHANGEHINT"},
        {settingskeys::kInitExpireHint, "INIT/EXPIREHINT"},
        {settingskeys::kInitCodeAbnormalHint, "INIT/CODEABNORMALHINT"},
        {settingskeys::kInitInstituteMode, "INIT/INSTITUTEMODE"},
        {settingskeys::kInitSwitchConfirm, "INIT/SWITCHCONFIRM"},
        {settingskeys::kInitFaceCapture, "INIT/FACECAPTURE"},
        {settingskeys::kInitLisPort, "INIT/LisPort"},
        {settingskeys::kInitLisUpload, "INIT/LISUPLOAD"},
        {settingskeys::kInitComFunction, "INIT/ComFunction"},
        {settingskeys::kInitPrinterType, "INIT/PRINTERTYPE"},
        {settingskeys::kInitLanguage, "INIT/LANGUAGE"},
        {settingskeys::kInitIdDate, "INIT/ID_DATE"},
        {settingskeys::kInitIdNum, "INIT/ID_NUM"},
        {settingskeys::kInitBrightness, "INIT/BRIGHTNESS"},
        {settingskeys::kInitItemId, "INIT/ITEM_ID"},
        {settingskeys::kInitBatchId, "INIT/BATCH_ID"},
        {settingskeys::kInitProYear, "INIT/PROYEAR"},
        {settingskeys::kInitProMonth, "INIT/PROMONTH"},
        {settingskeys::kInitReset, "INIT/RESET"},
        {settingskeys::kInitHosName, "INIT/HOSNAME"},
        {settingskeys::kInitHosAddr, "INIT/HOSADDR"},
        {settingskeys::kInitHosContact, "INIT/HOSCONTACT"},
        {settingskeys::kInitModel, "INIT/MODEL"},
        {settingskeys::kInitSnCode, "INIT/SNCODE"},
        {settingskeys::kInitInsName, "INIT/INSNAME"},
        {settingskeys::kInitDbDate, "INIT/DBDATE"},
        {settingskeys::kInitBarcodeStep, "INIT/BARCODESTEP"},
        {settingskeys::kInitPushStep, "INIT/PUSHSTEP"},
        {settingskeys::kInitEmergencyMode, "INIT/EMERGENCYMODE"},
        {settingskeys::kInitLocalIpDhcp, "INIT/LOCALIPDHCP"},
        {settingskeys::kInitLocalIpAddress, "INIT/LOCALIPADDRESS"},
        {settingskeys::kInitLocalIpMask, "INIT/LOCALIPMASK"},
        {settingskeys::kInitLocalIpGateway, "INIT/LOCALIPGATEWAY"},
        {settingskeys::kInitDownloadVersion, "INIT/DOWNLOADVERSION"},
        {settingskeys::kInitDownloadVersionStm32, "INIT/DOWNLOADVERSION_STM32"},
        {settingskeys::kInitAutoUpdate, "INIT/AUTOUPDATE"},
        {settingskeys::kInitItemDownload, "INIT/ITEMDOWNLOAD"},
        {settingskeys::kInit4GMode, "INIT/4GMODE"},
        {settingskeys::kInitSampleIndex, "INIT/SAMPLEINDEX"},
        {settingskeys::kInitPidPValue, "INIT/PIDPVALUE"},
        {settingskeys::kInitPidIValue, "INIT/PIDIVALUE"},
        {settingskeys::kInitPidDValue, "INIT/PIDDVALUE"},
        {settingskeys::kInitPidIMaxValue, "INIT/PIDIMAXVALUE"},
        {settingskeys::kInitPidStartDiff, "INIT/PIDSTARTDIFF"},
        {settingskeys::kInitPrintConfig, "INIT/PRINTCONFIG"},
        {settingskeys::kInitRecordNum, "INIT/RECORDNUM"},
        {settingskeys::kInitUpdateFirstBoot, "INIT/UPDATEFIRSTBOOT"},
        {settingskeys::kInitUsbUpdateFirstBoot, "INIT/USBUPDATEFIRSTBOOT"},
        {settingskeys::kInitMulChannelChoice, "INIT/MULCHANNELCHOICE"},
        {settingskeys::kInitLbLisMode, "INIT/LBLISMODE"},
        {settingskeys::kInitPushUpdate, "INIT/PUSH_UPDATE"},
        {settingskeys::kInitPushUpdateMsgId, "INIT/PUSH_UPDATE_MSGID"},
        {settingskeys::kInitClientIdOn, "INIT/CLIENTID_ON"},
        {settingskeys::kInitClientId, "INIT/CLIENTID"},
        {settingskeys::kInitGroupId, "INIT/GROUPID"},
        {settingskeys::kInitNeedQc, "INIT/NEEDQC"},
        {settingskeys::kInitTestCountSet, "INIT/TESTCOUNTSET"},
        {settingskeys::kInitTestCount, "INIT/TESTCOUNT"},
        {settingskeys::kInitEnableSampleId, "INIT/ENABLE_SAMPLEID"},
        {settingskeys::kInitEnableOperatorId, "INIT/ENABLE_OPERATORID"},
        {settingskeys::kInitBackupBitInfo, "INIT/BACKUPBITINFO"},
        {settingskeys::kInitInnerQrCodeMode, "INIT/INNER_QR_CODE_MODE"},
        {settingskeys::kInitIncubationStart, "INIT/INCUBATION_START"},
        {settingskeys::kInitIncubationSleep, "INIT/INCUBATION_SLEEP"},
        {settingskeys::kInitIncubationReadOnly, "INIT/INCUBATION_READONLY"},
        {settingskeys::kInitChunkedPath, "INIT/CHUNKED_PATH"},
        {settingskeys::kPortsetReaderPort, "PORTSET/READERPORT"},
        {settingskeys::kPortsetIcCardPort, "PORTSET/ICCARDPORT"},
        {settingskeys::kPortsetReaderServerIp, "PORTSET/READERSERVERIP"},
        {settingskeys::kPortsetReaderServerPort, "PORTSET/READERSERVERPORT"},
        {settingskeys::kLisIp, "LIS/IP"},
        {settingskeys::kLisPort, "LIS/PORT"},
        {settingskeys::kServerIp, "SERVER/IP"},
        {settingskeys::kServerPort, "SERVER/PORT"},
        {settingskeys::kHttpHttpUrl, "HTTP/HTTPURL"},
        {settingskeys::kHttpHttpUserName, "HTTP/HTTPUSERNAME"},
        {settingskeys::kHttpHttpPassword, "HTTP/HTTPPASSWORD"},
        {settingskeys::kHttpHttpUserCode, "HTTP/HTTPUSERCODE"},
        {settingskeys::kHttpHttpUserCode2, "HTTP/HTTPUSERCODE2"},
        {settingskeys::kPrintDepartment, "PRINT/DEPARTMENT"},
        {settingskeys::kPrintTester, "PRINT/TESTER"},
        {settingskeys::kPrintChecker, "PRINT/CHECKER"},
        {settingskeys::kPrintSubmit, "PRINT/SUBMIT"},
        {settingskeys::kTopInitHttpIp, "INIT_HTTPIP"},
        {settingskeys::kTopInitAccessToken, "INIT_ACCESSTOKEN"},
        {settingskeys::kTopInitAccountOwner, "INIT_ACCOUNT_OWNER"},
        {settingskeys::kTopInitAccountSiteId, "INIT_ACCOUNT_SITEID"},
        {settingskeys::kTopInitPemzoHttpUserName, "INIT_PEMZO_HTTP_USERNAME"},
        {settingskeys::kTopInitPemzoHttpPassword, "INIT_PEMZO_HTTP_PASSWORD"},
        {settingskeys::kTopInitPemzoHttpClientId, "INIT_PEMZO_HTTP_CLIENTID"},
        {settingskeys::kTopInitSetupWizard, "INIT_SETUP_WIZARD"},
        {settingskeys::kTopInitLoginSuccess, "INIT_LOGIN_SUCCESS"},
        {settingskeys::kTopInitCommenting, "INIT_COMMENTING"},
        {settingskeys::kTopInitSoundValue, "INIT_SOUNDVALUE"},
        {settingskeys::kTopInitLocalVersion, "INIT_LOCAL_VERSION"},
        {settingskeys::kTopInitLocalVersionNew, "INIT_LOCAL_VERSION_NEW"},
        {settingskeys::kTopInitQrActive, "INIT_QR_ACTIVE"},
        {settingskeys::kTopInitPushRomId, "INIT_PUSH_ROM_ID"},
        {settingskeys::kTopInitLine2CPos, "INIT_LINE2CPOS"},
        {settingskeys::kTopInitLine2T1Pos, "INIT_LINE2T1POS"},
        {settingskeys::kTopInitLine3CPos, "INIT_LINE3CPOS"},
        {settingskeys::kTopInitLine3T1Pos, "INIT_LINE3T1POS"},
        {settingskeys::kTopInitLine3T2Pos, "INIT_LINE3T2POS"},
        {settingskeys::kTopInitLine4CPos, "INIT_LINE4CPOS"},
        {settingskeys::kTopInitLine4T1Pos, "INIT_LINE4T1POS"},
        {settingskeys::kTopInitLine4T2Pos, "INIT_LINE4T2POS"},
        {settingskeys::kTopInitLine4T3Pos, "INIT_LINE4T3POS"},
        {settingskeys::kTopInitLine5CPos, "INIT_LINE5CPOS"},
        {settingskeys::kTopInitLine5T1Pos, "INIT_LINE5T1POS"},
        {settingskeys::kTopInitLine5T2Pos, "INIT_LINE5T2POS"},
        {settingskeys::kTopInitLine5T3Pos, "INIT_LINE5T3POS"},
        {settingskeys::kTopInitLine5T4Pos, "INIT_LINE5T4POS"},
        {settingskeys::kTopInitLine6CPos, "INIT_LINE6CPOS"},
        {settingskeys::kTopInitLine6T1Pos, "INIT_LINE6T1POS"},
        {settingskeys::kTopInitLine6T2Pos, "INIT_LINE6T2POS"},
        {settingskeys::kTopInitLine6T3Pos, "INIT_LINE6T3POS"},
        {settingskeys::kTopInitLine6T4Pos, "INIT_LINE6T4POS"},
        {settingskeys::kTopInitLine6T5Pos, "INIT_LINE6T5POS"},
        {settingskeys::kTopInitLine2CPosQr, "INIT_LINE2CPOS_QR"},
        {settingskeys::kTopInitLine2T1PosQr, "INIT_LINE2T1POS_QR"},
        {settingskeys::kTopInitLine3CPosQr, "INIT_LINE3CPOS_QR"},
        {settingskeys::kTopInitLine3T1PosQr, "INIT_LINE3T1POS_QR"},
        {settingskeys::kTopInitLine3T2PosQr, "INIT_LINE3T2POS_QR"},
        {settingskeys::kTopInitLine4CPosQr, "INIT_LINE4CPOS_QR"},
        {settingskeys::kTopInitLine4T1PosQr, "INIT_LINE4T1POS_QR"},
        {settingskeys::kTopInitLine4T2PosQr, "INIT_LINE4T2POS_QR"},
        {settingskeys::kTopInitLine4T3PosQr, "INIT_LINE4T3POS_QR"},
        {settingskeys::kTopInitLine5CPosQr, "INIT_LINE5CPOS_QR"},
        {settingskeys::kTopInitLine5T1PosQr, "INIT_LINE5T1POS_QR"},
        {settingskeys::kTopInitLine5T2PosQr, "INIT_LINE5T2POS_QR"},
        {settingskeys::kTopInitLine5T3PosQr, "INIT_LINE5T3POS_QR"},
        {settingskeys::kTopInitLine5T4PosQr, "INIT_LINE5T4POS_QR"},
        {settingskeys::kTopInitLine6CPosQr, "INIT_LINE6CPOS_QR"},
        {settingskeys::kTopInitLine6T1PosQr, "INIT_LINE6T1POS_QR"},
        {settingskeys::kTopInitLine6T2PosQr, "INIT_LINE6T2POS_QR"},
        {settingskeys::kTopInitLine6T3PosQr, "INIT_LINE6T3POS_QR"},
        {settingskeys::kTopInitLine6T4PosQr, "INIT_LINE6T4POS_QR"},
        {settingskeys::kTopInitLine6T5PosQr, "INIT_LINE6T5POS_QR"},
    };
    return keys;
}

} // namespace

// New tests belong after the first slot. Put before it, one that changes a calibration global
// would break the check of the initial state.
class GlobalsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, before any test has touched the globals.
    void calibrationHoldersStartAsEmpty0508Records();
    void nationListHoldsTheFiftySixNationsInOrder();
    void nationNameOfAnIdentityCardCode_data();
    void nationNameOfAnIdentityCardCode();
    void settingsKeysHaveTheirExactTexts_data();
    void settingsKeysHaveTheirExactTexts();
    void settingsKeysAreDistinctAndLandInTheirGroups();
    void ctLinePosKeysFollowTheLinesOfEachCard();
    void hostRingMutexIsNotRecursive();
};

// Reads the three global holders as start-up leaves them, so it holds only while nothing in this
// program has written to them.
void GlobalsTest::calibrationHoldersStartAsEmpty0508Records()
{
    // Loops over addresses so that the globals themselves are examined and not copies of them.
    for (const CalibrationStructHelper *holder : {&g_EntireParamsTemp, &g_EntireParams, &g_EntireParamsOut}) {
        QCOMPARE(holder->version(), calrecord::kLayout0508);
        // Compares length and content together: the record must be exactly kCalibrationRecordSize
        // bytes long and all of them zero.
        QCOMPARE(holder->toByteArray(), QByteArray(kCalibrationRecordSize, '\0'));
    }
    // Two holders with equal content could still be one object under two names. Different
    // addresses prove that a write to one does not change the other.
    QVERIFY(&g_EntireParams != &g_EntireParamsOut);
}

// Checks the length, four positions (first, second, 29th and last) and that no name occurs twice.
// An entry inserted or dropped in the middle shifts the later ones and shows up at index 28 or 55.
void GlobalsTest::nationListHoldsTheFiftySixNationsInOrder()
{
    QCOMPARE(int(std::size(g_Nations)), 56);
    QCOMPARE(QString::fromUtf8(g_Nations[0]), QString::fromUtf8("汉"));
    QCOMPARE(QString::fromUtf8(g_Nations[1]), QString::fromUtf8("蒙古"));
    QCOMPARE(QString::fromUtf8(g_Nations[28]), QString::fromUtf8("柯尔克孜"));
    QCOMPARE(QString::fromUtf8(g_Nations[55]), QString::fromUtf8("基诺"));
    QSet<QString> distinct;
    for (const char *nation : g_Nations)
        distinct.insert(QString::fromUtf8(nation));
    // A duplicate name would make the set smaller than the array. The comparison also ties
    // kNationCount to the real number of names.
    QCOMPARE(distinct.size(), kNationCount);
}

// Codes count from 1 and the array from 0, so code 1 reads g_Nations[0] and code 56 reads
// g_Nations[55].
void GlobalsTest::nationNameOfAnIdentityCardCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("nation");
    QTest::newRow("1") << 1 << QString::fromUtf8("汉");
    QTest::newRow("2") << 2 << QString::fromUtf8("蒙古");
    QTest::newRow("44") << 44 << QString::fromUtf8("俄罗斯");
    QTest::newRow("56") << 56 << QString::fromUtf8("基诺");
    // Codes outside 1 to 56 give the first name instead of an error or a read past the array. The
    // rows 0 and 57 sit just beyond each end, and -3 covers negative input.
    QTest::newRow("0") << 0 << QString::fromUtf8("汉");
    QTest::newRow("57") << 57 << QString::fromUtf8("汉");
    QTest::newRow("-3") << -3 << QString::fromUtf8("汉");
}

void GlobalsTest::nationNameOfAnIdentityCardCode()
{
    QFETCH(int, code);
    QFETCH(QString, nation);
    QCOMPARE(nationName(code), nation);
}

// Makes one row for each key and uses the expected text as the row name, so a failure names the
// key at once.
void GlobalsTest::settingsKeysHaveTheirExactTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    for (const auto &[key, text] : expectedKeys())
        QTest::newRow(text) << QString::fromLatin1(key) << QString::fromLatin1(text);
}

void GlobalsTest::settingsKeysHaveTheirExactTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    // The comparison is exact, including case. That matters because the texts mix styles, as in
    // INIT/LisPort beside INIT/LISUPLOAD.
    QCOMPARE(key, text);
}

// Lets QSettings itself split the keys at the slash, so the test sees the same groups as a real
// settings file would have. The file lies under the test root.
void GlobalsTest::settingsKeysAreDistinctAndLandInTheirGroups()
{
    // The fixed total catches a row added or removed without adjusting the group sizes below.
    QCOMPARE(int(expectedKeys().size()), 151);
    readertest::TestRoot root;
    QSettings settings(root.file(QStringLiteral("keys.ini")), QSettings::IniFormat);
    // The value 1 does not matter, only the key does. Writing the same key twice overwrites it, so
    // a duplicate would leave fewer than 151 keys after the loop.
    for (const auto &entry : expectedKeys())
        settings.setValue(QString::fromLatin1(entry.first), 1);
    settings.sync();

    QCOMPARE(settings.allKeys().size(), 151);
    QStringList groups = settings.childGroups();
    // Sorted first so that the comparison does not depend on the order in which QSettings returns
    // the groups.
    groups.sort();
    QCOMPARE(groups, (QStringList{"HTTP", "INIT", "LIS", "PORTSET", "PRINT", "SERVER"}));
    // These sizes add up to 79 + 4 + 2 + 2 + 5 + 4 = 96 keys that have a group.
    const std::pair<const char *, int> groupSizes[] = {{"INIT", 79},  {"PORTSET", 4}, {"LIS", 2},
                                                       {"SERVER", 2}, {"HTTP", 5},    {"PRINT", 4}};
    for (const auto &[group, size] : groupSizes) {
        settings.beginGroup(QString::fromLatin1(group));
        QCOMPARE(settings.childKeys().size(), size);
        // Must match the beginGroup() above. Without it the next group would be looked up inside
        // this one, and the count at the end would not be taken at the top level.
        settings.endGroup();
    }
    // Back at the top level, childKeys() lists just the keys without a slash: 15 single ones and
    // 40 line positions. The 40 are 2 + 3 + 4 + 5 + 6 = 20 for cards of two to six lines, once
    // plain and once with _QR. Together with the 96 grouped keys that makes 151.
    QCOMPARE(settings.childKeys().size(), 15 + 40);
}

// Row r stands for a card with r + 2 lines; column 0 is its C line and column n its T line number
// n. The expected name is built from these two numbers, so a key placed in the wrong cell fails
// even if its text exists elsewhere.
void GlobalsTest::ctLinePosKeysFollowTheLinesOfEachCard()
{
    for (int row = 0; row < settingskeys::kCtLinePosRows; ++row) {
        for (int column = 0; column < settingskeys::kCtLinePosColumns; ++column) {
            const char *key = settingskeys::kCtLinePosKeys[row][column];
            const char *qrKey = settingskeys::kCtLinePosQrKeys[row][column];
            // A card with row + 2 lines uses columns 0 to row + 1. In row 1, a card of three
            // lines, columns 0 to 2 hold keys and column 3 must be null, so code that walks a row
            // has to expect null entries.
            if (column > row + 1) {
                QCOMPARE(key, nullptr);
                QCOMPARE(qrKey, nullptr);
                continue;
            }
            const QString line = column == 0 ? QStringLiteral("C") : QStringLiteral("T%1").arg(column);
            // The first arg() fills %1 and the second %2: row 1 and column 2 give INIT_LINE3T2POS.
            const QString expected = QStringLiteral("INIT_LINE%1%2POS").arg(row + 2).arg(line);
            QCOMPARE(QString::fromLatin1(key), expected);
            // Both tables share one layout, so a row and column found for the plain key also fit
            // the QR key.
            QCOMPARE(QString::fromLatin1(qrKey), expected + QStringLiteral("_QR"));
        }
    }
}

// Code that holds this mutex must not call anything that locks it again on the same thread, as
// that would wait for itself forever.
void GlobalsTest::hostRingMutexIsNotRecursive()
{
    QVERIFY(!g_hostRingMutex.isRecursive());
    QVERIFY(g_hostRingMutex.tryLock());
    // The same thread already holds the lock. A recursive mutex would grant it a second time,
    // while this one must refuse; tryLock() returns at once where lock() would hang the test.
    QVERIFY(!g_hostRingMutex.tryLock());
    // Releases the one lock that was taken, so the global mutex is free again for whatever uses it
    // later.
    g_hostRingMutex.unlock();
}

// The moc output included after this line supplies the meta-object through which Qt Test finds the
// private slots.
READER_CORE_TEST_MAIN(GlobalsTest)
#include "tst_globals.moc"
