/*
 * Checks how system initialisation turns the settings file into the members of the global data
 * engine. A table pairs each covered key with its default, a sample value and a function that
 * reads the member back, and several tests walk that table. The tests that call SysInit() first
 * make a readertest::TestRoot, put settings in place, run SysInit() and compare the members, the
 * settings file or other files it writes. The engine is one global object whose values outlive a
 * test, so a test must not take a member's earlier value for granted.
 */
#include "testfiles.h"
#include "testroot.h"

#include "app/sysinit.h"
#include "core/calibrationstructhelper.h"
#include "core/globals.h"
#include "core/settingshelpers.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <sys/stat.h>

namespace {

// Names the typed writer that store() uses for a key. It must suit the QVariants in the same row,
// because store() converts the value to this type before writing it.
enum Kind
{
    Int,
    UInt,
    Float,
    ULongLong,
    Text
};

// One key that system initialisation reads: the value it must load when the key is absent, a value to
// store and what the member must then hold.
struct KeyRow
{
    // The full key as written, including its separator: "INIT/..." lies in a group, while
    // "INIT_..." is a plain key at the top level. The two forms are not interchangeable.
    QString key;
    Kind kind;
    // Compared with the result of member() as a QVariant, so both should hold the same type. That
    // is why the table writes 50.0f for a float member and an unsigned value for a line position.
    QVariant defaultValue;
    // Must differ from defaultValue, or loading it would prove nothing; storedValuesLoad() checks
    // this.
    QVariant stored;
    // Reads the member at the moment of the call, so one row can be built before SysInit() runs
    // and still report what it loaded.
    std::function<QVariant()> member;
};

// A namespace-scope reference, which is why the functions in the table can use it with an empty
// capture list.
CDataEngine &e = g_DataEngine;

// Widens an 8-bit member to int, so that it compares with the int values in the table and prints
// as a number in a failure message.
QVariant u8(uint8_t value)
{
    return int(value);
}

// Builds the table afresh on each call, in the same order every time. storedValuesLoad() depends
// on that order, since it is handed only an index. A key added here is covered by both the default
// test and the load test.
QList<KeyRow> keyRows()
{
    // Taken from the constant, so the expected default follows when the built-in address changes.
    const QString cloudUrl = QString::fromLatin1(kDefaultCloudTestRecordsUrl);
    // Some samples are picked to expose a narrowing load: 0x1FFFFFFFF needs 33 bits, so a 32-bit
    // read of INIT/PRINTCONFIG would lose the top one, and -56 for INIT/PUSHSTEP needs a signed
    // read. The Chinese hospital name needs text that survives beyond Latin-1.
    QList<KeyRow> rows = {
        {"INIT/IDMakeMode", Int, 1, 0, [] { return u8(e.data_IDMakeMode); }},
        {"INIT/MicroSwitch_2", Int, 1, 0, [] { return u8(e.data_microSwitch2); }},
        {"INIT/AutoPrint", Int, 0, 1, [] { return u8(e.data_autoPrint); }},
        {"INIT/LisPort", Int, -1, 1, [] { return e.data_lisPort.load(); }},
        {"PORTSET/READERPORT", Int, 1, 0, [] { return e.data_readerPort.load(); }},
        {"INIT/LISUPLOAD", Int, 0, 1, [] { return u8(e.data_lisUpload); }},
        {"INIT/TempCtrl", Int, 1, 0, [] { return u8(e.data_tempCtrl); }},
        {"INIT/TargetTemp", Float, 50.0f, 37.5f, [] { return e.data_targetTemp.load(); }},
        {"INIT/TempCompensation", Float, -3.5f, 1.25f, [] { return e.data_tempCompensation.load(); }},
        {"INIT/TempCompensation_2", Float, 0.0f, -0.75f, [] { return e.data_tempCompensation2.load(); }},
        {"INIT/BRIGHTNESS", Int, 7, 3, [] { return e.g_brightnessLevel; }},
        {"INIT/LANGUAGE", Int, 1, 0, [] { return g_Language.load(); }},
        {"INIT/ITEM_ID", Int, 0, 42, [] { return int(g_EntireParams.itemID()); }},
        {"INIT/BATCH_ID", Int, 0, 17, [] { return int(g_EntireParams.batchDay()); }},
        {"INIT/PROYEAR", Int, 0, 25, [] { return int(g_EntireParams.batchYear()); }},
        {"INIT/PROMONTH", Int, 0, 11, [] { return int(g_EntireParams.batchMonth()); }},
        {"INIT/PRINTCONFIG", ULongLong, qulonglong(65177), qulonglong(0x1FFFFFFFFULL),
         [] { return qulonglong(e.data_printConfig); }},
        {"INIT/HOSNAME", Text, QString(), QString::fromUtf8("第一医院"), [] { return e.data_hosName; }},
        {"INIT/HOSADDR", Text, QString(), "Main Street 1", [] { return e.data_hosAddr; }},
        {"INIT/HOSCONTACT", Text, QString(), "+1 555 0100", [] { return e.data_hosContact; }},
        {"INIT/MODEL", Text, QString(), "R-100", [] { return e.data_model; }},
        {"INIT/SNCODE", Text, QString(), "SN0042", [] { return e.data_snCode.get(); }},
        {"INIT/BARCODESTEP", Int, 0, 1234, [] { return e.data_barcodeStep; }},
        {"INIT/PUSHSTEP", Int, 0, -56, [] { return e.data_pushStep; }},
        {"INIT/EMERGENCYMODE", Int, 0, 1, [] { return u8(e.data_emergencyMode); }},
        {"INIT/SAMPLEINDEX", Int, 0, 7, [] { return u8(e.data_curSampleTypeCode); }},
        {"INIT/SAMPLEINFOINPUT", Int, 0, 1, [] { return u8(e.data_sampleInfoInput); }},
        {"INIT/INSTITUTEMODE", Int, 0, 1, [] { return u8(e.data_instituteMode); }},
        {"INIT/SWITCHCONFIRM", Int, 0, 1, [] { return u8(e.data_switchConfirm); }},
        {"INIT/CLIENTID_ON", Int, 0, 1, [] { return u8(e.data_clientIdOn); }},
        {"INIT/AUTOUPDATE", Int, 0, 1, [] { return u8(e.data_autoUpdate); }},
        {"INIT/ITEMDOWNLOAD", Int, 0, 1, [] { return u8(e.data_itemDownload); }},
        {"INIT/4GMODE", Int, 0, 2, [] { return e.data_4GMode.load(); }},
        {"INIT/PUSH_UPDATE", Int, 0, 1, [] { return u8(e.data_pushUpdate); }},
        {"INIT/PUSH_UPDATE_MSGID", Int, -1, 77, [] { return e.data_pushUpdateMsgID; }},
        {"INIT_PUSH_ROM_ID", Int, -1, 88, [] { return e.data_pushRomID; }},
        {"INIT/PIDPVALUE", Float, 10.0f, 12.5f, [] { return e.data_pidP.load(); }},
        {"INIT/PIDIVALUE", Float, 0.01f, 0.02f, [] { return e.data_pidI.load(); }},
        {"INIT/PIDDVALUE", Float, 0.0f, 0.5f, [] { return e.data_pidD.load(); }},
        {"INIT/PIDIMAXVALUE", Float, 0.6f, 0.8f, [] { return e.data_pidIMax.load(); }},
        {"INIT/PIDSTARTDIFF", Float, 2.0f, 3.0f, [] { return e.data_pidStartDiff.load(); }},
        {"INIT_HTTPIP", Text, cloudUrl, "http://lab.example/api/v2/TestRecords", [] { return e.data_httpURL.get(); }},
        {"INIT_ACCESSTOKEN", Text, QString(), "token-value", [] { return e.data_AccessToken.get(); }},
        {"INIT_ACCOUNT_OWNER", Text, QString(), "Ada Lovelace", [] { return e.data_accountOwner.get(); }},
        {"INIT_ACCOUNT_SITEID", Int, -1, 5, [] { return e.data_accountSiteID.load(); }},
        {"INIT_PEMZO_HTTP_USERNAME", Text, QString(), "ada", [] { return e.data_cloudUserName.get(); }},
        {"INIT_PEMZO_HTTP_PASSWORD", Text, QString(), "password-value", [] { return e.data_cloudPassword.get(); }},
        {"INIT_PEMZO_HTTP_CLIENTID", Text, "8b1e04ac-59d2-4f7a-b3c6-72d9e1f0a485", "client-2",
         [] { return e.data_cloudClientID.get(); }},
        {"INIT_LOGIN_SUCCESS", Int, 0, 1, [] { return u8(e.data_loginSuccess); }},
        {"INIT_SOUNDVALUE", Int, 2, 3, [] { return e.data_soundValue; }},
        {"INIT/DOWNLOADVERSION", Text, QString(), "v1.6.0", [] { return e.data_downLoadVersion.get(); }},
        {"INIT/DOWNLOADVERSION_STM32", Text, QString(), "bb3.1", [] { return e.data_downLoadVersion_stm32.get(); }},
        {"INIT_SETUP_WIZARD", Int, 1, 0, [] { return u8(e.data_setupWizard); }},
        {"INIT_LOCAL_VERSION", Int, 0, 12, [] { return e.data_localVersion.load(); }},
        {"INIT_LOCAL_VERSION_NEW", Int, 0, 13, [] { return e.data_localVersionNew.load(); }},
        {"INIT/CHUNKED_PATH", Text, QString(), "/fw/manifest", [] { return e.data_savedChunkedPath.get(); }},
        {"INIT_QR_ACTIVE", Int, 1, 0, [] { return u8(e.data_qrActive); }},
        {"INIT/GROUPID", Int, 0, 9, [] { return e.data_groupID; }},
        {"INIT/NEEDQC", Int, 0, 1, [] { return u8(e.data_needQC); }},
        {"INIT/TESTCOUNTSET", Int, 250, 100, [] { return e.data_testCountSet; }},
        {"INIT/TESTCOUNT", Int, 0, 42, [] { return e.data_testCount; }},
        {"INIT/ENABLE_SAMPLEID", Int, 1, 0, [] { return u8(e.data_enableSampleID); }},
        {"INIT/ENABLE_OPERATORID", Int, 1, 0, [] { return u8(e.data_enableOperatorID); }},
        {"INIT/BACKUPBITINFO", Int, 0, 0x15, [] { return e.data_backupBitInfo.load(); }},
        {"INIT/INNER_QR_CODE_MODE", Int, 0, 1, [] { return u8(e.data_innerQRCodeMode); }},
        {"INIT/INCUBATION_READONLY", Int, 1, 0, [] { return u8(e.data_incubationReadOnly); }},
        {"INIT/INCUBATION_START", Int, 5, 3, [] { return e.data_incubation_start.load(); }},
        {"INIT/INCUBATION_SLEEP", Int, 2, 8, [] { return e.data_incubationSleep.load(); }},
    };

    // The C/T line positions: every line of each card layout, bare strips and cassettes.
    const uint32_t defaults[5][6] = {
        {150, 256}, {120, 272, 196}, {106, 288, 228, 167}, {52, 294, 233, 173, 112}, {47, 275, 230, 185, 139, 94}};
    // Row r describes the layout with r + 2 lines, so it fills r + 2 columns: two for row 0 and
    // six for row 4. The remaining entries of defaults are zero and get no key.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < row + 2; ++column) {
            // Column 0 is the C line and later columns are T1, T2 and so on. Row 0 gives
            // INIT_LINE2CPOS and INIT_LINE2T1POS; row 4, column 5 gives INIT_LINE6T5POS.
            const QString name = QStringLiteral("INIT_LINE%1%2")
                                     .arg(row + 2)
                                     .arg(column == 0 ? QStringLiteral("CPOS") : QStringLiteral("T%1POS").arg(column));
            // Different for every position within a table, so a value loaded into the wrong cell
            // shows up: row 1, column 2 gives 312 and row 4, column 5 gives 345. All are at least
            // 300, above the largest default of 294, so none equals its default.
            const uint stored = uint(300 + 10 * row + column);
            // Row and column are captured by value because the function runs long after the loop
            // has ended.
            rows.append({name, UInt, defaults[row][column], stored,
                         [row, column] { return uint(e.g_ctLinePos[row][column]); }});
            // The second table has the same defaults under a "_QR" key. Its sample is one higher,
            // 313 against 312, so a load that mixed up the two tables at the same position would
            // fail.
            rows.append({name + "_QR", UInt, defaults[row][column], stored + 1,
                         [row, column] { return uint(e.g_ctLinePosQR[row][column]); }});
        }
    }
    return rows;
}

// Writes through the helper for the given kind, converting the QVariant first. Text that is not a
// number would become 0 here, so a test that needs such text in a numeric key must write it with
// QSettings itself.
void store(const QString &key, Kind kind, const QVariant &value)
{
    switch (kind) {
    case Int:
        writeSettingInt(key, value.toInt());
        break;
    case UInt:
        writeSettingUInt(key, value.toUInt());
        break;
    case Float:
        writeSettingFloat(key, value.toFloat());
        break;
    case ULongLong:
        writeSettingULongLong(key, value.toULongLong());
        break;
    case Text:
        writeSettingString(key, value.toString());
        break;
    }
}

// Asks a default QSettings for its path, so the tests look at the file that the application's own
// names select.
QString settingsFile()
{
    return QSettings().fileName();
}

// Lists the keys with their group, as in "SERVER/IP", and sorts them so that a test can compare
// the whole list at once. An unexpected extra key then fails as surely as a missing one.
QStringList keysInFile()
{
    QSettings file(settingsFile(), QSettings::IniFormat);
    QStringList keys = file.allKeys();
    keys.sort();
    return keys;
}

// Keeps only the nine permission bits. A file that cannot be examined gives 0, which can never
// equal the expected 0600, so a missing file fails the comparison.
mode_t modeOf(const QString &path)
{
    struct stat status{};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Global because a Qt message handler is a plain function and cannot carry a list of its own.
QStringList g_messages;

// Takes messages of every level, so a debug line counts as much as a warning.
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class SysInitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void emptyFileGivesEveryDefault();
    void emptyFileGetsOnlyTheCloudServer();
    // Qt Test runs the function ending in _data first and then calls the test of the same name
    // once for each row it added.
    void storedValuesLoad_data();
    void storedValuesLoad();
    void configuredCloudUrlWritesNothing();
    void storedTextsConvertAsTheirType_data();
    void storedTextsConvertAsTheirType();
    void someMembersIgnoreTheirKeys();
    void lineTablesKeepUnusedColumnsZero();
    void incubationTimesAreDerived_data();
    void incubationTimesAreDerived();
    void soundLevelSetsTheBuzzerDuty_data();
    void soundLevelSetsTheBuzzerDuty();
    void settingsFileIsOwnerOnly();
    void secretsNeverReachTheLog();

    void cloudServerComesFromTheUrl_data();
    void cloudServerComesFromTheUrl();
};

void SysInitTest::initTestCase()
{
    // As `main` does: the names select the settings file.
}

// Needs two roots: the first fills the members with samples, the second starts without settings.
// Without the first pass, a member that SysInit() forgot to set could still hold a fitting value
// from its construction.
void SysInitTest::emptyFileGivesEveryDefault()
{
    const QList<KeyRow> rows = keyRows();
    {
        // Load stored values first, so that each default below is really loaded, not left over.
        readertest::TestRoot root;
        for (const KeyRow &row : rows)
            store(row.key, row.kind, row.stored);
        SysInit();
    }
    readertest::TestRoot root;
    SysInit();
    for (const KeyRow &row : rows)
        QVERIFY2(row.member() == row.defaultValue,
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(row.key, row.member().toString(), row.defaultValue.toString())));
    // These members have no row in the table. The last two are derived: start step 5 is five half
    // hours, 2:30, and sleep step 2 is 3600 + 2 * 1800 = 7200 seconds.
    QCOMPARE(e.data_microSwitch.load(), uint8_t(0));
    QCOMPARE(e.data_innerCode, uint8_t(0));
    QCOMPARE(e.data_wifi.load(), uint8_t(1));
    QCOMPARE(e.data_commenting.load(), uint8_t(1));
    QCOMPARE(e.data_faceCapture, uint8_t(0));
    QCOMPARE(e.data_incubationStartTime.get(), QTime(2, 30));
    QCOMPARE(e.data_incubationSleepSec.load(), 7200);
}

// Defaults are loaded but not written back. Only the server's host and port are saved, both worked
// out from the default address; it names no port, so https gives 443.
void SysInitTest::emptyFileGetsOnlyTheCloudServer()
{
    readertest::TestRoot root;
    SysInit();
    QCOMPARE(keysInFile(), QStringList({"SERVER/IP", "SERVER/PORT"}));
    QSettings file(settingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value("SERVER/IP").toString(), QUrl(QString::fromLatin1(kDefaultCloudTestRecordsUrl)).host());
    QCOMPARE(file.value("SERVER/PORT").toInt(), 443);
    QVERIFY(QString::fromLatin1(kDefaultCloudTestRecordsUrl).startsWith("https://"));
    QVERIFY(QString::fromLatin1(kDefaultCloudTestRecordsUrl).endsWith("/api/v2/TestRecords"));
}

void SysInitTest::storedValuesLoad_data()
{
    // Only the index travels through the test data; the test fetches the row itself from
    // keyRows().
    QTest::addColumn<int>("index");
    const QList<KeyRow> rows = keyRows();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows[i].key)) << i;
}

void SysInitTest::storedValuesLoad()
{
    QFETCH(int, index);
    const KeyRow row = keyRows().at(index);
    readertest::TestRoot root;
    // Puts the member at its default before the key is stored, so the sample found at the end can
    // only come from the second SysInit().
    SysInit(); // every member at its default
    QVERIFY(row.stored != row.defaultValue);

    store(row.key, row.kind, row.stored);
    SysInit();

    QCOMPARE(row.member(), row.stored);
}

// Once an address is configured, the SERVER keys are not written, so the file still holds just the
// one key that the test stored.
void SysInitTest::configuredCloudUrlWritesNothing()
{
    readertest::TestRoot root;
    writeSettingString("INIT_HTTPIP", "http://lab.example/api/v2/TestRecords");
    SysInit();
    QCOMPARE(e.data_httpURL.get(), QStringLiteral("http://lab.example/api/v2/TestRecords"));
    QCOMPARE(keysInFile(), QStringList({"INIT_HTTPIP"}));
}

void SysInitTest::storedTextsConvertAsTheirType_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");

    // A key that is present but unreadable as a number gives zero, not the default. The text rows
    // use keys whose default is not zero, such as 1 for INIT/TempCtrl and 250 for
    // INIT/TESTCOUNTSET, so the two outcomes differ.
    QTest::newRow("flag: any non-zero is on") << "INIT/AutoPrint" << QVariant(5) << QVariant(1);
    QTest::newRow("flag: text is off") << "INIT/TempCtrl" << QVariant("yes") << QVariant(0);
    // 258 is 256 + 2, and an 8-bit member keeps the 2. Unlike the flag above, where 5 becomes 1,
    // this member is not reduced to on or off.
    QTest::newRow("8-bit: low byte kept") << "INIT/IDMakeMode" << QVariant(258) << QVariant(2);
    QTest::newRow("int: text is 0") << "INIT/TESTCOUNTSET" << QVariant("many") << QVariant(0);
    QTest::newRow("int: negative") << "INIT_ACCOUNT_SITEID" << QVariant(-7) << QVariant(-7);
    QTest::newRow("unsigned: text is 0") << "INIT_LINE2CPOS" << QVariant("left") << QVariant(0u);
    QTest::newRow("float: text is 0") << "INIT/TargetTemp" << QVariant("hot") << QVariant(0.0f);
    QTest::newRow("float: decimal text") << "INIT/PIDIVALUE" << QVariant("0.25") << QVariant(0.25f);
}

void SysInitTest::storedTextsConvertAsTheirType()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    readertest::TestRoot root;
    // Written directly, because store() would turn "yes" into 0 before it reached the file.
    QSettings().setValue(key, stored);

    SysInit();

    // The table supplies the function that reads the member belonging to the key.
    for (const KeyRow &row : keyRows()) {
        if (row.key == key)
            QCOMPARE(row.member(), loaded);
    }
}

void SysInitTest::someMembersIgnoreTheirKeys()
{
    readertest::TestRoot root;
    // Each key holds the opposite of the value expected below, so the test fails if SysInit()
    // starts to honour one of them.
    writeSettingInt("INIT/MicroSwitch", 1);
    writeSettingInt("INIT/InnerCode", 1);
    writeSettingInt("INIT/WIFI", 0);
    writeSettingInt("INIT_COMMENTING", 0);
    writeSettingInt("INIT/FACECAPTURE", 1);
    // Set by hand so that the 0 expected below shows that SysInit() resets the member.
    e.data_faceCapture = 1;

    SysInit();

    QCOMPARE(e.data_microSwitch.load(), uint8_t(0));
    QCOMPARE(e.data_innerCode, uint8_t(0));
    QCOMPARE(e.data_wifi.load(), uint8_t(1));
    QCOMPARE(e.data_commenting.load(), uint8_t(1));
    QCOMPARE(e.data_faceCapture, uint8_t(0));
}

void SysInitTest::lineTablesKeepUnusedColumnsZero()
{
    readertest::TestRoot root;
    // Fills both tables with a value that is neither a default nor zero, so any cell SysInit()
    // does not touch stays visible.
    for (int row = 0; row < kLineLayouts; ++row) {
        for (int column = 0; column < kLinePositions; ++column) {
            e.g_ctLinePos[row][column] = 999;
            e.g_ctLinePosQR[row][column] = 999;
        }
    }
    // Changes one cell of the QR table only. The checks at the end expect 51 there and the default
    // 47 in the same cell of the plain table.
    writeSettingUInt("INIT_LINE6CPOS_QR", 51);

    SysInit();

    for (int row = 0; row < kLineLayouts; ++row) {
        // Starts just past the columns in use: row 0 uses columns 0 and 1, so checking begins at
        // 2.
        for (int column = row + 2; column < kLinePositions; ++column) {
            QCOMPARE(e.g_ctLinePos[row][column], 0u);
            QCOMPARE(e.g_ctLinePosQR[row][column], 0u);
        }
    }
    QCOMPARE(e.g_ctLinePosQR[4][0], 51u);
    QCOMPARE(e.g_ctLinePos[4][0], 47u);
    QCOMPARE(e.g_ctLinePos[4][5], 94u);
}

void SysInitTest::incubationTimesAreDerived_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("sleep");
    QTest::addColumn<QTime>("startTime");
    QTest::addColumn<int>("sleepSeconds");

    // A start step counts half hours from midnight; a sleep step adds half an hour to a base of
    // one hour. So sleep 0 gives 3600 seconds and sleep 8 gives 3600 + 8 * 1800 = 18000.
    QTest::newRow("first steps") << 0 << 0 << QTime(0, 0) << 3600;
    QTest::newRow("half hours") << 3 << 8 << QTime(1, 30) << 18000;
    QTest::newRow("last start") << 47 << 1 << QTime(23, 30) << 5400;
    // Out of range, the two differ: start 48 would be 24:00 and gives an invalid time, while sleep
    // 9 falls back to the 7200 seconds of the default step 2.
    QTest::newRow("out of range") << 48 << 9 << QTime() << 7200;
}

void SysInitTest::incubationTimesAreDerived()
{
    QFETCH(int, start);
    QFETCH(int, sleep);
    QFETCH(QTime, startTime);
    QFETCH(int, sleepSeconds);
    readertest::TestRoot root;
    writeSettingInt("INIT/INCUBATION_START", start);
    writeSettingInt("INIT/INCUBATION_SLEEP", sleep);

    SysInit();

    QCOMPARE(e.data_incubationStartTime.get(), startTime);
    QCOMPARE(e.data_incubationSleepSec.load(), sleepSeconds);
}

void SysInitTest::soundLevelSetsTheBuzzerDuty_data()
{
    QTest::addColumn<QVariant>("level"); // absent when not valid
    QTest::addColumn<QByteArray>("duty");

    // Without the key the default level 2 applies, so the duty is written just as if 2 had been
    // stored.
    QTest::newRow("absent: level 2") << QVariant() << QByteArray("500000");
    QTest::newRow("1 silent") << QVariant(1) << QByteArray("0");
    QTest::newRow("2") << QVariant(2) << QByteArray("500000");
    QTest::newRow("3") << QVariant(3) << QByteArray("100000");
    // Levels outside 1 to 3 write no duty, so the 123 that the test put in the file must survive.
    QTest::newRow("0 leaves the duty") << QVariant(0) << QByteArray("123");
    QTest::newRow("4 leaves the duty") << QVariant(4) << QByteArray("123");
}

void SysInitTest::soundLevelSetsTheBuzzerDuty()
{
    QFETCH(QVariant, level);
    QFETCH(QByteArray, duty);
    readertest::TestRoot root;
    const QString exportFile = root.file("/sys/class/pwm/pwmchip4/export");
    const QString dutyFile = root.file("/sys/class/pwm/pwmchip4/pwm0/duty_cycle");
    // Both files are made beforehand, the duty file with a value that no level writes, so that an
    // untouched file can be told from a written one.
    QVERIFY(readertest::writeFileBytes(exportFile, ""));
    QVERIFY(readertest::writeFileBytes(dutyFile, "123"));
    if (level.isValid())
        writeSettingInt("INIT_SOUNDVALUE", level.toInt());

    SysInit();

    // The length 2 takes in the literal's terminating null, so the expected content is the digit 0
    // followed by a zero byte.
    QCOMPARE(readertest::fileBytes(exportFile), QByteArray("0", 2)); // the channel is exported whatever the level
    QCOMPARE(readertest::fileBytes(dutyFile), duty);
}

void SysInitTest::settingsFileIsOwnerOnly()
{
    {
        readertest::TestRoot root;
        QVERIFY(!QFile::exists(settingsFile()));
        SysInit();
        // The file did not exist before, so this checks the mode it gets when SysInit() itself
        // causes it to be created.
        QCOMPARE(modeOf(settingsFile()), mode_t(0600));
        writeSettingString("INIT_ACCESSTOKEN", "token-value"); // a later save keeps the mode
        QCOMPARE(modeOf(settingsFile()), mode_t(0600));
    }
    readertest::TestRoot root;
    // The file must exist before its mode can be changed. It is then opened up to 0644, and
    // SysInit() has to narrow it to 0600 without losing the stored password.
    writeSettingString("INIT_PEMZO_HTTP_PASSWORD", "password-value");
    QVERIFY(QFile::setPermissions(settingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadGroup | QFileDevice::ReadOther));
    SysInit();
    QCOMPARE(modeOf(settingsFile()), mode_t(0600));
    QCOMPARE(e.data_cloudPassword.get(), QStringLiteral("password-value"));
}

void SysInitTest::secretsNeverReachTheLog()
{
    readertest::TestRoot root;
    // All three values share the marker 7f3a, so one search per message finds any of them, even if
    // only the end of a value was printed.
    writeSettingString("INIT_ACCESSTOKEN", "token-7f3a");
    writeSettingString("INIT_PEMZO_HTTP_PASSWORD", "password-7f3a");
    writeSettingString("INIT_PEMZO_HTTP_USERNAME", "user-7f3a");
    writeSettingInt("INIT/INCUBATION_SLEEP", 9); // at least one warning line is written
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);

    SysInit();

    // Restored before the first check, because a failing QVERIFY returns from the function at once
    // and would leave the collector installed for later tests.
    qInstallMessageHandler(previous);
    // An empty list would pass the search below without testing anything. The out-of-range sleep
    // step ensures that there is something to search.
    QVERIFY(!g_messages.isEmpty());
    for (const QString &message : qAsConst(g_messages))
        QVERIFY2(!message.contains("7f3a"), qPrintable(message));
    // Shows that the token was really loaded, so its absence from the messages is not due to the
    // key being skipped.
    QCOMPARE(e.data_AccessToken.get(), QStringLiteral("token-7f3a"));
}

void SysInitTest::cloudServerComesFromTheUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    // Without a port in the address the scheme decides, 443 for https and 80 for http; a port that
    // is given wins, as 8443 does over 443.
    QTest::newRow("https without port") << "https://cloud.example/api/v2/TestRecords"
                                        << "cloud.example" << 443;
    QTest::newRow("http without port") << "http://cloud.example/api/v2/TestRecords"
                                       << "cloud.example" << 80;
    QTest::newRow("explicit port") << "https://cloud.example:8443/api"
                                   << "cloud.example" << 8443;
    QTest::newRow("address") << "http://192.168.1.20:8080/x"
                             << "192.168.1.20" << 8080;
}

// Calls the function directly with an address, so neither SysInit() nor a settings file takes
// part.
void SysInitTest::cloudServerComesFromTheUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, host);
    QFETCH(int, port);
    const CloudServerAddress server = cloudServerAddress(url);
    QCOMPARE(server.host, host);
    QCOMPARE(server.port, port);
}

READER_CORE_TEST_MAIN(SysInitTest)
#include "tst_sysinit.moc"
