#include "testroot.h"

#include "core/globals.h"
#include "core/settingshelpers.h"
#include "core/settingskeys.h"

#include <QSettings>
#include <QtTest>

#include <limits>

class SettingsHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void intRoundTrips_data();
    void intRoundTrips();
    void unsignedRoundTrips_data();
    void unsignedRoundTrips();
    void floatRoundTrips_data();
    void floatRoundTrips();
    void sixtyFourBitRoundTrips_data();
    void sixtyFourBitRoundTrips();
    void textRoundTrips_data();
    void textRoundTrips();

    void absentKeysGiveTheDefault();
    void textThatDoesNotConvertGivesZero();
    void eachWriteReachesTheFile();
    void resetMicroSwitchTurnsBothKeysAndTheMirrorOn();
};

void SettingsHelpersTest::initTestCase()
{
    // As `main` does: the names select the settings file.
    QCoreApplication::setOrganizationName(QStringLiteral("dovek"));
    QCoreApplication::setApplicationName(QStringLiteral("lumoreader"));
}

void SettingsHelpersTest::intRoundTrips_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("grouped") << "INIT/LANGUAGE" << 27;
    QTest::newRow("top level negative") << "INIT_ACCOUNT_SITEID" << -1;
    QTest::newRow("minimum") << "INIT/TESTCOUNT" << std::numeric_limits<int>::min();
    QTest::newRow("maximum") << "INIT/TESTCOUNT" << std::numeric_limits<int>::max();
}

void SettingsHelpersTest::intRoundTrips()
{
    QFETCH(QString, key);
    QFETCH(int, value);
    readertest::TestRoot root;
    writeSettingInt(key, value);
    QCOMPARE(readSettingInt(key, 12345), value);
}

void SettingsHelpersTest::unsignedRoundTrips_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<uint>("value");
    QTest::newRow("line position") << "INIT_LINE6T5POS_QR" << 94u;
    QTest::newRow("above int range") << "INIT_LINE2CPOS" << 4000000000u;
}

void SettingsHelpersTest::unsignedRoundTrips()
{
    QFETCH(QString, key);
    QFETCH(uint, value);
    readertest::TestRoot root;
    writeSettingUInt(key, value);
    QCOMPARE(readSettingUInt(key, 1u), value);
}

void SettingsHelpersTest::floatRoundTrips_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<float>("value");
    QTest::newRow("compensation") << "INIT/TempCompensation" << -3.5f;
    QTest::newRow("pid integral") << "INIT/PIDIVALUE" << 0.01f;
    QTest::newRow("not a short decimal") << "INIT/TargetTemp" << 1.0f / 3.0f;
}

void SettingsHelpersTest::floatRoundTrips()
{
    QFETCH(QString, key);
    QFETCH(float, value);
    readertest::TestRoot root;
    writeSettingFloat(key, value);
    QCOMPARE(readSettingFloat(key, 99.0f), value);
}

void SettingsHelpersTest::sixtyFourBitRoundTrips_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<quint64>("value");
    QTest::newRow("print mask") << "INIT/PRINTCONFIG" << quint64(65177);
    QTest::newRow("all bits") << "INIT/PRINTCONFIG" << std::numeric_limits<quint64>::max();
    QTest::newRow("above 32 bits") << "INIT/PRINTCONFIG" << quint64(0x1'2345'6789ULL);
}

void SettingsHelpersTest::sixtyFourBitRoundTrips()
{
    QFETCH(QString, key);
    QFETCH(quint64, value);
    readertest::TestRoot root;
    writeSettingULongLong(key, value);
    QCOMPARE(readSettingULongLong(key, 7), uint64_t(value));
}

void SettingsHelpersTest::textRoundTrips_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("site name") << "INIT/HOSNAME" << QString::fromUtf8("第一医院 Lab");
    QTest::newRow("url with separators") << "INIT_HTTPIP"
                                         << "https://example.invalid:8443/api/v2/TestRecords?a=1,b=2";
    QTest::newRow("empty") << "PRINT/TESTER" << QString();
}

void SettingsHelpersTest::textRoundTrips()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    readertest::TestRoot root;
    writeSettingString(key, value);
    QCOMPARE(readSettingString(key), value);
}

void SettingsHelpersTest::absentKeysGiveTheDefault()
{
    readertest::TestRoot root;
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
    QCOMPARE(readSettingInt("INIT/TESTCOUNTSET", 250), 0);
    QCOMPARE(readSettingFloat("INIT/TESTCOUNTSET", 1.5f), 0.0f);
}

void SettingsHelpersTest::eachWriteReachesTheFile()
{
    readertest::TestRoot root;
    writeSettingInt("INIT/BRIGHTNESS", 4);
    writeSettingString("SERVER/IP", "cloud.example.invalid");
    // The settings file itself, read by a separate object in the root's settings folder.
    const QString file = root.file("/home/root/.config/dovek/lumoreader.conf");
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QSettings reader(file, QSettings::IniFormat);
    QCOMPARE(reader.value("INIT/BRIGHTNESS").toInt(), 4);
    QCOMPARE(reader.value("SERVER/IP").toString(), QStringLiteral("cloud.example.invalid"));
}

void SettingsHelpersTest::resetMicroSwitchTurnsBothKeysAndTheMirrorOn()
{
    readertest::TestRoot root;
    writeSettingInt(settingskeys::kInitMicroSwitch, 0);
    writeSettingInt(settingskeys::kInitMicroSwitch2, 0);
    g_DataEngine.data_microSwitch2 = 0;

    resetMicroSwitchSettings();

    QCOMPARE(g_DataEngine.data_microSwitch2, uint8_t(1));
    QCOMPARE(readSettingInt(settingskeys::kInitMicroSwitch, 0), 1);
    QCOMPARE(readSettingInt(settingskeys::kInitMicroSwitch2, 0), 1);
}

READER_TEST_MAIN(SettingsHelpersTest)
#include "tst_settingshelpers.moc"
