#pragma once

#include "algorithm/alg_paramsstruct.h"
#include "core/testrecord.h"

#include <QStringList>

#include <array>
#include <cstdint>

class CalibrationRecord;

// How the test engine turns the running test's calibration record into the parameter block of one card:
// which fields of each layout feed which member, with every count, sample type and curve index of the
// record bounded before it indexes anything. Free functions without state of their own; they write only
// what they are given, so any thread may call them on its own block (the engine calls them in the
// user-interface thread on g_AlgParams).

// Entries of a gain text a layout carries (one per result line of the record), 0 for other layouts.
constexpr int kGainEntries0308 = 12;
constexpr int kGainEntries0408 = 15;
constexpr int kGainEntries0508 = 10;
constexpr int kMaxGainEntries = kGainEntries0408;
int gainEntryCount(uint16_t layout);

// The stored gains of an item (its item gain text) and of its batch (the batch gain text), parsed with
// ReagentAlgorithm::ParseCaliDataGain. A missing text leaves factor 1 and offset 0.
struct StoredGains
{
    StoredGains()
    {
        itemFactor.fill(1.0f);
        batchFactor.fill(1.0f);
    }
    std::array<float, kMaxGainEntries> itemFactor;
    std::array<float, kMaxGainEntries> itemOffset{};
    std::array<float, kMaxGainEntries> batchFactor;
    std::array<float, kMaxGainEntries> batchOffset{};
};

// What fillAlgParams works from besides the record.
struct CardScan
{
    int card = 0;                                     // card position 0..4 of the record (0x0408 / 0x0508)
    int sampleType = 0;                               // data_runSampleType
    std::array<int32_t, kLinePositions> lineValues{}; // C, T1..T5 as the board reported them
};

// Most calibration points a record's curve or parameter entry holds; a larger stored count counts as this.
constexpr int kRecordCaliPoints = 16;

// Clears `params`, fills it from `record` (layouts 0x0308, 0x0408, 0x0508; any other leaves it cleared) for
// the scan, the gains and the record's calibration, and presets every nLineStatus to linestatus::kInvalid,
// as the direct-value step expects. A line whose parameter entry, result entry or curve entry lies outside
// the record's tables for this card and sample type is left without calibration points (no result). Returns
// whether the layout was one of the three.
bool fillAlgParams(Alg_ParamsStruct &params, const CalibrationRecord &record, const CardScan &scan,
                   const StoredGains &gains);

// Result lines the block carries for `card`: 0x0308 five while the record has at most three sample types,
// else three; 0x0408 / 0x0508 the card's result count, at most kAlgResults; 0 for other layouts.
int resultLinesOf(const CalibrationRecord &record, int card);

// The record's seven class names (15-byte texts), empty for other layouts; and whether each result line
// takes its own row of names (0x0508) or every line the first row.
QStringList classNamesOf(const CalibrationRecord &record);
bool namesPerResultLine(const CalibrationRecord &record);

// The 0x0508 transform code of a curve entry split into the x and the y transform: codes up to 9 name both,
// larger codes carry x + 1 in the tens and y in the units.
struct TransformPair
{
    uint8_t x = 0;
    uint8_t y = 0;
};
TransformPair splitTransformCode0508(uint8_t code);
