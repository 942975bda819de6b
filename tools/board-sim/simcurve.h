#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The scan curve the simulated board sends: 350 readings on a flat baseline, with a bell-shaped peak at
// each configured line position (C, T1..T5). The scenario sets the peak heights relative to the control
// height. Pure functions; any thread.

enum class SimScenario
{
    Negative, // strong control line, test lines barely there
    Weak,     // strong control line, faint test lines
    Positive, // strong control and test lines
    Invalid,  // no control line, test lines present
    NoCard,   // no strip in the slot: baseline only
};

constexpr int kSimCurvePoints = 350;
constexpr int kSimLines = 6;              // C, T1..T5
constexpr int32_t kSimMaxWord = 0xFFFFFF; // a reading travels as a 24-bit word

struct SimCurveSpec
{
    SimScenario scenario = SimScenario::Negative;
    // Point index of each line; 0 means the card has no such line. Indexes past the last point are capped.
    std::array<int32_t, kSimLines> linePositions{{100, 200, 0, 0, 0, 0}};
    int32_t baseline = 2000;
    int32_t controlHeight = 40000; // peak height of a full control line above the baseline
    double peakWidth = 5.0;        // standard deviation of a peak, in points
    int32_t noise = 0;             // amplitude of a fixed pseudo-random ripple (0: none)
    uint32_t seed = 1;
};

struct SimCurve
{
    std::array<int32_t, kSimCurvePoints> points{};
    std::array<int32_t, kSimLines> positions{}; // as used (capped), 0 for an absent line
    std::array<int32_t, kSimLines> heights{};   // peak height above the baseline, 0 for an absent line
};

// Peak heights as fractions of SimCurveSpec::controlHeight.
double simControlRatio(SimScenario scenario);
double simTestRatio(SimScenario scenario);

SimCurve makeSimulatedCurve(const SimCurveSpec &spec);

// "negative", "weak", "positive", "invalid", "nocard".
QString simScenarioName(SimScenario scenario);
std::optional<SimScenario> simScenarioFromName(const QString &name);
