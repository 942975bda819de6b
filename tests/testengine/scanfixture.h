#pragma once

// What the test-engine tests share: a scan as the board link hands it over (the 434-word reply of the
// simulated board's curve with the card index in word 372, and the line report in the data engine), the
// running test's record, and a run state with known values. Header-only; the tests link boardsim.

#include "calibrationbuilder.h"

#include "board-sim/simcurve.h"
#include "boardlink/canobject.h"
#include "core/globals.h"
#include "core/textcodec.h"
#include "testengine/ctestbase.h"

#include <QVector>
#include <QtTest>

#include <algorithm>
#include <cstring>

Q_DECLARE_METATYPE(TestStage)

namespace testengine {

// A fixed-width GBK field of a record as text.
template <int N> QString text(const char (&field)[N])
{
    return readGbkField(field);
}

inline const QString kOperator = QStringLiteral("OP-7");
inline const QString kSampleId = QStringLiteral("S-0001");
inline const QString kCassette = QStringLiteral("QR-4711-0042");
inline const QString kOwner = QStringLiteral("Farm 12");

// Line heights of a bright card: ratios T/C of the scenario exactly (control 400000, positive T 240000 = 0.6),
// on a baseline high enough for the 0x0508 signal check.
inline SimCurve brightCurve(SimScenario scenario,
                            const std::array<int32_t, kSimLines> &positions = {100, 200, 0, 0, 0, 0})
{
    SimCurveSpec spec;
    spec.scenario = scenario;
    spec.linePositions = positions;
    spec.baseline = 600000;
    spec.controlHeight = 400000;
    spec.noise = 500;
    return makeSimulatedCurve(spec);
}

// The scan reply of `card` as CanObject emits it, and the line report it sends before.
inline QVector<int32_t> boardReply(const SimCurve &curve, int card)
{
    QVector<int32_t> words(CanObject::kCurveReplyWords, 0);
    std::copy(curve.points.cbegin(), curve.points.cend(), words.begin());
    words[CanObject::kCurveCardIndexWord] = card;
    for (int j = 0; j < kLinePositions; ++j) {
        g_DataEngine.data_boardCTPos[j] = uint16_t(curve.positions[std::size_t(j)]);
        g_DataEngine.data_boardCTValue[j] = curve.heights[std::size_t(j)];
    }
    return words;
}

// What the main window does with a scan reply: card index into the run state, then the engine.
inline TestOutcome dispatchScan(CTestBase &engine, const QVector<int32_t> &words)
{
    int card = 0;
    if (!CTestBase::scanCardIndex(words, card))
        qWarning("mulcard test: recv data error!");
    g_DataEngine.data_CurMulCardTest = card;
    return engine.ProcessTestData(words);
}

inline bool loadRunningRecord(const readertest::CalibrationBuilder &builder)
{
    CalibrationLoadStatus status;
    const bool loaded = g_EntireParamsOut.setCalibrationStruct(builder.bytes(), true, &status);
    if (!loaded)
        qWarning() << "running record refused:" << status.message;
    return loaded;
}

// An ordinary, qualitative-kind run of sample type 0 with known sample data and line-position tables, no
// hand-off switches, no confirmation chain.
inline void resetRun()
{
    CDataEngine &e = g_DataEngine;
    e.data_testMode = -1;
    e.data_fastKitType = 0;
    e.data_fastNegative = 0;
    e.data_checkTestResult = 0;
    e.data_runSampleType = 0;
    e.data_runTestKind = 1;
    e.data_ctPosTesting = 0;
    e.data_ctPosTestLine = 0;
    e.data_bQCTest = 0;
    e.g_nQCTestType = 3;
    e.data_pemzo_bCurveReversal = 0;
    e.data_bChannelInvalid = 0;
    e.data_channelNum = 1;
    e.data_accountID = 3;
    e.data_autoPrint = 0;
    e.data_lisUpload = 0;
    e.data_resultPending = 1;
    e.data_newGroupPending = 0;
    e.data_groupID = 41;
    e.data_confirmFirst = 0;
    e.data_confirmRetest = 0;
    e.data_incubatedTest = 0;
    std::memset(e.data_curSampleID, 0, sizeof e.data_curSampleID);
    QStringToGBK(kSampleId, e.data_curSampleID);
    e.data_sampleInfo.clear();
    e.data_sampleInfo.OwnerName = kOwner;
    e.data_sampleInfo.SampleName = QStringLiteral("raw milk");
    e.data_sampleInfo2.clear();
    e.g_strOperatorID = kOperator;
    e.g_strSampleID = kSampleId;
    e.g_strCassetteQR = kCassette;
    for (int row = 0; row < kLineLayouts; ++row) {
        for (int j = 0; j < kLinePositions; ++j) {
            e.g_ctLinePos[row][j] = 0;
            e.g_ctLinePosQR[row][j] = 0;
            e.g_ctLinePosTest[row][j] = 0;
        }
    }
    for (auto &row : g_CurRecordInfo)
        std::fill(std::begin(row), std::end(row), TestRecordStruct{});
    std::fill(std::begin(g_CurveData), std::end(g_CurveData), CurveDataStruct{});
}

} // namespace testengine
