#pragma once

#include "core/testrecord.h"

#include <QMetaType>

#include <array>
#include <cstdint>

// One completed scan as a board link hands it over: the card the board says it scanned, the curve and the
// line positions and values the board found on it. A value: the link fills its own copy in its parser
// thread and emits it; the receiver owns what it got.
struct BoardScan
{
    int32_t card = 0; // as reported, not checked: the run controller refuses a card outside 0..kCardCount-1
    std::array<int32_t, kCurvePoints> curve{};
    std::array<uint16_t, kLinePositions> linePositions{}; // C, T1..T5
    std::array<int32_t, kLinePositions> lineValues{};
    bool boardAlgorithm = false; // the board judged the lines with its own algorithm
};

Q_DECLARE_METATYPE(BoardScan)
