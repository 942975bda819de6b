/*
 * Pins down the state a CDataEngine has straight after construction, and that of the globals
 * before anything has filled them. The type checks run at compile time. Most tests build an engine
 * of their own, so they do not depend on each other, while the test of the globals holds only as
 * long as no other test here changes them.
 */
#include "testroot.h"

#include "core/dataengine.h"
#include "core/globals.h"
#include "core/littleendian.h"

#include <QtTest>

#include <type_traits>

// Flags one thread writes while another reads: a plain byte there is a data race.
static_assert(std::is_same<decltype(CDataEngine::data_bQCTest), std::atomic<uint8_t>>::value,
              "the verification flag is read by the board link's thread");
static_assert(std::is_same<decltype(CDataEngine::data_bQCDlgOpen), std::atomic<uint8_t>>::value,
              "the QC dialog flag is read by the scanner's thread");

class DataEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void constructorSetsTheDocumentedDefaults();
    void secondMotorBlockCarriesItsBitFieldDefault();
    void everythingElseStartsZeroOrEmpty();
    void globalsStartEmptyBeforeStartUp();
    void uploadMutexIsNotRecursive();
};

// These are the defaults that differ from plain zero, with a few zero ones beside them. The four
// record IDs start out equal at -2, so a fresh engine's current and last uploaded IDs match.
// Atomic members are read with load(), which hands QCOMPARE a plain value to compare and print.
void DataEngineTest::constructorSetsTheDocumentedDefaults()
{
    const CDataEngine engine;
    QCOMPARE(engine.data_testMode, -1);
    QCOMPARE(engine.data_RecordID.load(), -2);
    QCOMPARE(engine.data_RecordID_qc.load(), -2);
    QCOMPARE(engine.data_lastUploadedID.load(), -2);
    QCOMPARE(engine.data_lastUploadedID_qc.load(), -2);
    QCOMPARE(engine.g_nConfirmStep, -1);
    QCOMPARE(engine.g_nReadyTestType, -1);
    QCOMPARE(engine.g_nQCTestType, 3);
    QCOMPARE(engine.data_targetTemp, 28.0f);
    QCOMPARE(engine.data_bQuantitative.load(), uint8_t(1));
    QCOMPARE(engine.data_newGroupPending, uint8_t(1));
    QCOMPARE(engine.data_pemzo_qrActive_out, uint8_t(1));
    QCOMPARE(engine.data_resultPending, uint8_t(1));
    QCOMPARE(engine.data_bSampleIDUsed, uint8_t(1));
    QCOMPARE(engine.data_accountSiteID.load(), -1);
    QCOMPARE(engine.data_lisPort.load(), -1); // the LIS link is not configured until the settings say so
    QCOMPARE(engine.data_PCCMD, 0);
    QCOMPARE(engine.data_codeValue.load(), 0);
    QCOMPARE(int(engine.data_bChangeBoard), 0);
    QCOMPARE(engine.data_pUploadRecord, nullptr);
}

// Bytes 4 and 5 form the little-endian word 0xB1A4, which packs six bit fields, lowest first, each
// holding its own index. The widths add up to 16, so the fields fill the word exactly.
void DataEngineTest::secondMotorBlockCarriesItsBitFieldDefault()
{
    const CDataEngine engine;
    QCOMPARE(engine.data_MotorParamsEx[4], uint8_t(0xA4));
    QCOMPARE(engine.data_MotorParamsEx[5], uint8_t(0xB1));
    const uint16_t fields = readU16le(engine.data_MotorParamsEx, 4);
    const int widths[] = {2, 2, 3, 3, 3, 3};
    int shift = 0;
    for (int field = 0; field < 6; ++field) {
        // Shifts the field down to bit 0 and masks it to its width. Field 3 starts at bit 7 and
        // spans both bytes: 0xB1A4 >> 7 is 0x163, and the low three bits of that are 3.
        QCOMPARE(int((fields >> shift) & ((1 << widths[field]) - 1)), field);
        shift += widths[field];
    }
    for (int i = 0; i < kMotorParamsExSize; ++i) {
        // Outside the packed word the block must be zero, so a default added elsewhere in it fails
        // here.
        if (i != 4 && i != 5)
            QCOMPARE(engine.data_MotorParamsEx[i], uint8_t(0));
    }
}

// isNull() asks for more than isEmpty(): a string set to "" is empty but not null, so these checks
// also catch a member that was assigned an empty text. For several arrays a late element is
// probed, since clearing that stops short would leave it unset.
void DataEngineTest::everythingElseStartsZeroOrEmpty()
{
    const CDataEngine engine;
    QVERIFY(engine.data_stm32Version.isNull());
    QVERIFY(engine.data_AccessToken.get().isNull());
    QVERIFY(engine.data_cloudPassword.get().isNull());
    QVERIFY(engine.data_incubationStartTime.get().isNull());
    QVERIFY(engine.data_pemzo_itemList.isEmpty());
    QVERIFY(engine.data_sampleTypeMap.isEmpty());
    QCOMPARE(engine.data_deviceIdText[0], '\0');
    QCOMPARE(engine.data_ConstentParams[kConstentParamsSize - 1], uint8_t(0));
    QCOMPARE(engine.data_sdBuffer[kCalibrationRecordSize - 1], uint8_t(0));
    QCOMPARE(engine.data_lastCurve[kCurvePoints - 1], 0);
    QCOMPARE(engine.g_ctLinePos[4][5], uint32_t(0));
    QCOMPARE(engine.data_BoardInfo.value, 0);
    QCOMPARE(engine.data_microSwitch2.load(), uint8_t(0));
    QCOMPARE(engine.data_printConfig, uint64_t(0));
    QCOMPARE(engine.data_CurMulCardTest, 0);
    QVERIFY(engine.data_sampleInfo.PetName.isNull());
    QCOMPARE(engine.data_sampleInfo.SampleNum, 0);
    // A range loop by reference visits each saved record without copying it.
    for (const TestRecordStruct &record : engine.data_SaveRecordInfo) {
        QCOMPARE(record.TestResult.RetValid, uint8_t(0));
        QVERIFY(record.TestTime.isNull());
    }
}

// The global engine must show the same default as a locally built one, here -1 for data_testMode.
// The nested loops take references, so they read the global records themselves.
void DataEngineTest::globalsStartEmptyBeforeStartUp()
{
    QCOMPARE(g_Language.load(), 0);
    QCOMPARE(g_DataEngine.data_testMode, -1);
    int records = 0;
    for (const auto &card : g_CurRecordInfo) {
        for (const TestRecordStruct &record : card) {
            QCOMPARE(record.TestResult.RetValid, uint8_t(0));
            QCOMPARE(record.RetNum, uint8_t(0));
            QCOMPARE(record.CardName[0], '\0');
            QCOMPARE(record.TestResult.JudgeResult[0], '\0');
            QVERIFY(record.CusInfo.Tester.isNull());
            ++records;
        }
    }
    // Counts the records actually visited, so a changed array size is noticed even though the
    // loops would adapt to it without a word.
    QCOMPARE(records, 25);
    for (const auto &line : g_CurResultNames)
        for (const QString &name : line)
            QVERIFY(name.isNull());
    for (const CurveDataStruct &curve : g_CurveData)
        QCOMPARE(curve.CurveData[kCurvePoints - 1], 0);
}

// The second tryLock() comes from the thread that already holds the mutex: a recursive mutex would
// grant it, a plain one refuses. lock() in its place would hang the test for good. One unlock() is
// enough, as one attempt succeeded, and it must come before the engine and its mutex are
// destroyed.
void DataEngineTest::uploadMutexIsNotRecursive()
{
    CDataEngine engine;
    QVERIFY(engine.g_uploadMutex.tryLock());
    QVERIFY(!engine.g_uploadMutex.tryLock());
    engine.g_uploadMutex.unlock();
    QVERIFY(engine.g_httpRecvMutex.tryLock());
    QVERIFY(!engine.g_httpRecvMutex.tryLock());
    engine.g_httpRecvMutex.unlock();
}

READER_CORE_TEST_MAIN(DataEngineTest)
#include "tst_dataengine.moc"
