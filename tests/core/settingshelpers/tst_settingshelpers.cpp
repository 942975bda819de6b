/*
 * Checks the typed settings helpers by writing through them and reading the values back, through
 * the same helpers or through a separate QSettings object on the file. The cases that touch
 * settings each create their own TestRoot first, so keys written by one case are absent in the
 * next. The mirrored cases also involve the global g_DataEngine, which outlives a case, so they
 * set its fields to known values before acting.
 */
#include "testroot.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"

#include <QSettings>
#include <QtTest>

#include <limits>

namespace {
// Selects the pair of helpers a data row goes through; the value itself travels as a QVariant.
enum ValueKind
{
    Int,
    UInt,
    Float,
    ULongLong,
    Text
};
}
// QtTest stores column values through the meta-type system, so the enum must be declared to it
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(ValueKind)

class SettingsHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void valuesRoundTripThroughTheFile_data();
    void valuesRoundTripThroughTheFile();

    void absentKeysGiveTheDefault();
    void textThatDoesNotConvertGivesZero();
    void eachWriteReachesTheFile();
    void resetMicroSwitchTurnsBothKeysAndTheMirrorOn();
    void mirroredWriteSetsTheKeyAndTheMirror();
};

void SettingsHelpersTest::initTestCase()
{
    // As `main` does: the names select the settings file.
}

void SettingsHelpersTest::valuesRoundTripThroughTheFile_data()
{
    QTest::addColumn<ValueKind>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("int grouped") << Int << "INIT/LANGUAGE" << QVariant(27);
    QTest::newRow("int top level negative") << Int << "INIT_ACCOUNT_SITEID" << QVariant(-1);
    QTest::newRow("int minimum") << Int << "INIT/TESTCOUNT" << QVariant(std::numeric_limits<int>::min());
    QTest::newRow("int maximum") << Int << "INIT/TESTCOUNT" << QVariant(std::numeric_limits<int>::max());
    QTest::newRow("unsigned line position") << UInt << "INIT_LINE6T5POS_QR" << QVariant(94u);
    // 4000000000 is above the int maximum of 2147483647; a detour through int would turn it into
    // -294967296.
    QTest::newRow("unsigned above int range") << UInt << "INIT_LINE2CPOS" << QVariant(4000000000u);
    QTest::newRow("float compensation") << Float << "INIT/TempCompensation" << QVariant(-3.5f);
    QTest::newRow("float pid integral") << Float << "INIT/PIDIVALUE" << QVariant(0.01f);
    // One third has no finite decimal form, so the text in the file must carry enough digits.
    // QCOMPARE on floats accepts a relative difference of about 1 in 100000.
    QTest::newRow("float not a short decimal") << Float << "INIT/TargetTemp" << QVariant(1.0f / 3.0f);
    QTest::newRow("64-bit print mask") << ULongLong << "INIT/PRINTCONFIG" << QVariant(qulonglong(65177));
    QTest::newRow("64-bit all bits") << ULongLong << "INIT/PRINTCONFIG"
                                     << QVariant(std::numeric_limits<qulonglong>::max());
    // Cut to 32 bits, this value would come back as 0x23456789.
    QTest::newRow("64-bit above 32 bits") << ULongLong << "INIT/PRINTCONFIG" << QVariant(qulonglong(0x123456789ULL));
    QTest::newRow("text site name") << Text << "INIT/HOSNAME" << QVariant(QString::fromUtf8("第一医院 Lab"));
    // The comma matters here: in an INI file QSettings splits an unquoted value at commas into a
    // list, so the text must be stored in a way that keeps it whole.
    QTest::newRow("text url with separators")
        << Text << "INIT_HTTPIP" << QVariant(QStringLiteral("https://example.invalid:8443/api/v2/TestRecords?a=1,b=2"));
    QTest::newRow("text empty") << Text << "PRINT/TESTER" << QVariant(QString());
}

void SettingsHelpersTest::valuesRoundTripThroughTheFile()
{
    QFETCH(ValueKind, kind);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // A fresh root per row, because several rows write the same key.
    readertest::TestRoot root;

    switch (kind) {
    case Int:
        writeSettingInt(key, value.toInt());
        // The defaults passed to the numeric reads (12345, 1, 99 and 7) occur in no row of their
        // kind, so a lost write cannot pass as a successful read.
        QCOMPARE(readSettingInt(key, 12345), value.toInt());
        break;
    case UInt:
        writeSettingUInt(key, value.toUInt());
        QCOMPARE(readSettingUInt(key, 1u), value.toUInt());
        break;
    case Float:
        writeSettingFloat(key, value.toFloat());
        QCOMPARE(readSettingFloat(key, 99.0f), value.toFloat());
        break;
    case ULongLong:
        writeSettingULongLong(key, value.toULongLong());
        QCOMPARE(readSettingULongLong(key, 7), uint64_t(value.toULongLong()));
        break;
    case Text:
        writeSettingString(key, value.toString());
        QCOMPARE(readSettingString(key), value.toString());
        break;
    }
}

void SettingsHelpersTest::absentKeysGiveTheDefault()
{
    readertest::TestRoot root;
    // The rows above write some of these same keys, for example 27 to INIT/LANGUAGE; getting 1
    // here depends on the new root.
    QCOMPARE(readSettingInt("INIT/LANGUAGE", 1), 1);
    QCOMPARE(readSettingUInt("INIT_LINE2CPOS", 150u), 150u);
    QCOMPARE(readSettingFloat("INIT/TargetTemp", 50.0f), 50.0f);
    QCOMPARE(readSettingULongLong("INIT/PRINTCONFIG", 65177), uint64_t(65177));
    QVERIFY(readSettingString("INIT/SNCODE").isEmpty());
}

void SettingsHelpersTest::textThatDoesNotConvertGivesZero()
{
    readertest::TestRoot root;
    writeSettingString("INIT/TESTCOUNTSET", "many");
    // The key exists, so the default of 250 is not used and the failed conversion gives 0. Callers
    // therefore cannot rely on the default to cover damaged text.
    QCOMPARE(readSettingInt("INIT/TESTCOUNTSET", 250), 0);
    // The tolerance of a float comparison shrinks to nothing at 0, so only zero passes.
    QCOMPARE(readSettingFloat("INIT/TESTCOUNTSET", 1.5f), 0.0f);
}

void SettingsHelpersTest::eachWriteReachesTheFile()
{
    readertest::TestRoot root;
    writeSettingInt("INIT/BRIGHTNESS", 4);
    writeSettingString("SERVER/IP", "cloud.example.invalid");
    // The settings file itself, read by a separate object in the root's settings folder.
    const QString file = root.file("/home/root/.config/dovek/lumoreader.conf");
    // Checked before reading, since QSettings accepts a missing file and would simply report no
    // values.
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QSettings reader(file, QSettings::IniFormat);
    QCOMPARE(reader.value("INIT/BRIGHTNESS").toInt(), 4);
    QCOMPARE(reader.value("SERVER/IP").toString(), QStringLiteral("cloud.example.invalid"));
}

void SettingsHelpersTest::resetMicroSwitchTurnsBothKeysAndTheMirrorOn()
{
    readertest::TestRoot root;
    // Both keys and the mirror start at 0, so each 1 found below must come from the reset.
    writeSettingInt(settingskeys::kInitMicroSwitch, 0);
    writeSettingInt(settingskeys::kInitMicroSwitch2, 0);
    g_DataEngine.data_microSwitch2 = 0;

    resetMicroSwitchSettings();

    QCOMPARE(g_DataEngine.data_microSwitch2.load(), uint8_t(1));
    // The default is 0, so a key the reset failed to write would also be caught.
    QCOMPARE(readSettingInt(settingskeys::kInitMicroSwitch, 0), 1);
    QCOMPARE(readSettingInt(settingskeys::kInitMicroSwitch2, 0), 1);
}

void SettingsHelpersTest::mirroredWriteSetsTheKeyAndTheMirror()
{
    readertest::TestRoot root;
    g_DataEngine.data_microSwitch2 = 0;
    // 3 differs from the value written below, so an untouched mirror fails the check.
    g_DataEngine.data_lisPort = 3;

    writeSettingIntMirrored(g_DataEngine.data_microSwitch2, settingskeys::kInitMicroSwitch2, 1);
    // The mirrors differ in type: the switch is compared as uint8_t, where -1 would become 255,
    // while the port must keep -1 with its sign.
    writeSettingIntMirrored(g_DataEngine.data_lisPort, settingskeys::kInitLisPort, -1);

    QCOMPARE(g_DataEngine.data_microSwitch2.load(), uint8_t(1));
    QCOMPARE(readSettingInt(settingskeys::kInitMicroSwitch2, 0), 1);
    QCOMPARE(g_DataEngine.data_lisPort.load(), -1);
    QCOMPARE(readSettingInt(settingskeys::kInitLisPort, 0), -1);
}

READER_CORE_TEST_MAIN(SettingsHelpersTest)
#include "tst_settingshelpers.moc"
