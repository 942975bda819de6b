// CDataEngine: the action command of the serial H0 board (declared in dataengine.h).

#include "core/dataengine.h"

#include "core/boardcommandh0.h"
#include "core/globals.h"

#include <QDebug>

using namespace h0cmd;

namespace {

constexpr int kWordMicroSwitch = 0;
constexpr int kWordLineType = 1;
constexpr int kWordFirstPosition = 2;

// The six positions of `row` into words 2..7, each logged. A row outside the tables leaves them 0.
void putPositions(QVector<int32_t> &words, const uint32_t (*table)[kLinePositions], int row)
{
    if (row < 0 || row >= kLineLayouts)
        return;
    for (int line = 0; line < kLinePositions; ++line) {
        words[kWordFirstPosition + line] = static_cast<int32_t>(table[row][line]);
        qDebug() << "linenum:" << row << "pos:" << line << "value:" << table[row][line];
    }
}

} // namespace

BoardCommand CDataEngine::SendActionCmd_H0(int action, int kind)
{
    QVector<int32_t> block(kActionBlockWords, 0);
    // This board reports its positions unshifted, whatever the last CAN action asked for.
    data_pemzo_bCurveReversal = 0;

    if (kind == kKindCtPositionTest) {
        block[kWordLineType] = data_ctPosTestLine;
        putPositions(block, g_ctLinePosTest, data_ctPosTestLine);
        data_ctPosTesting = 1;
        data_runTestKind = 1;
        block.resize(kCtPositionWords);
        return BoardCommand::make(boardcmd::kTestBoard, CMD_H0_ACTION_SCAN, 0, block);
    }

    data_bCardOut = action == kActionCardOut ? 1 : 0;
    const CalibrationRecord params = kind == kKindRunningTest ? g_EntireParamsOut.record() : g_EntireParams.record();
    block[kWordMicroSwitch] = data_microSwitch;
    if (data_bQCTest) {
        block[kWordLineType] = g_nQCTestType;
        putPositions(block, g_ctLinePosQR, g_nQCTestType < 0 ? 0 : g_nQCTestType);
    } else {
        const int row = params.lineType(0);
        block[kWordLineType] = row;
        if (params.cardMode() == 0)
            putPositions(block, params.isQuantitative() != 0 ? g_ctLinePos : g_ctLinePosQR, row);
    }
    data_runTestKind = data_bQuantitative.load();
    block.resize(kActionWords);
    return BoardCommand::make(boardcmd::kTestBoard, CMD_H0_ACTION_SCAN, 0, block);
}
