#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The scan curve the simulated board sends: 350 readings on a flat background, with a bell-shaped peak at
// each configured line position (C, T1..T5), and the line values a board reports beside it (the area of
// each peak above the background, as the board fits it). The scenario sets the peak heights relative to the
// control height and how much light the optic gets. Pure functions; any thread.
//
// Magnitudes are those the reader's own checks expect of a real card:
// - The low-signal check sums the brightest 100 readings of points 30..319 and wants at least 50,000,000,
//   an average of 500,000 a reading. A clean optic's background of 600,000 clears it by a fifth; a lens that
//   lets a third of the light through (LowSignal) fails it.
// - Line values are counts in the hundreds to thousands: the C-line check before an incubation takes a C
//   value above 49 for a developed cassette, the weak-line check wants C at 100 or more, the quick checks of
//   two kits want T values of 200 and 500, a quantitative kit a C value of at least its minimum (100 for the
//   README's kit). A full control line 400,000 counts high with a standard deviation of 5 points (about 12 of
//   the 350 points wide at half height) has an area of 5,000,000 counts, reported as C of about 5000 with
//   kSimLineValueDivisor.
// - The test-line heights give the T/C ratios the calibrations judge: the desktop run's cloud item
//   (Beta-lactam) is negative up to T/C 0.5 and positive above; the README's quantitative kit (Demo CRP)
//   maps T/C 0..1.625 onto 0..200 mg/L.

enum class SimScenario
{
    Negative,  // strong control line, test lines barely there
    Weak,      // strong control line, test lines just above the cut-off of T/C 0.5: a weak positive
    Positive,  // strong control and test lines
    Invalid,   // no control line, test lines present
    NoCard,    // no strip in the slot: background only
    LowSignal, // a polluted lens: a negative card seen with a third of the light
    Level1,    // quantitative levels across a calibration range: T/C 0.1, 0.3, 0.6, 1.0 and 1.4
    Level2,
    Level3,
    Level4,
    Level5,
};

constexpr int kSimCurvePoints = 350;
constexpr int kSimLines = 6;              // C, T1..T5
constexpr int32_t kSimMaxWord = 0xFFFFFF; // a reading travels as a 24-bit word
// A line value is its peak's area above the background divided by this.
constexpr int32_t kSimLineValueDivisor = 1000;

struct SimCurveSpec
{
    SimScenario scenario = SimScenario::Negative;
    // Point index of each line; 0 means the card has no such line. Indexes past the last point are capped.
    std::array<int32_t, kSimLines> linePositions{{100, 200, 0, 0, 0, 0}};
    int32_t baseline = 600000;      // background of a clean optic
    int32_t controlHeight = 400000; // peak height of a full control line above the background
    double peakWidth = 5.0;         // standard deviation of a peak, in points
    int32_t noise = 0;              // amplitude of a fixed pseudo-random ripple (0: none)
    uint32_t seed = 1;
    // 0: every test line shows the scenario's test line; 1..5: only that test line does, the others are
    // negative.
    int testLine = 0;
    // False for a cassette whose sample has not yet run up the strip: background only, whatever the scenario.
    bool developed = true;
};

struct SimCurve
{
    std::array<int32_t, kSimCurvePoints> points{};
    std::array<int32_t, kSimLines> positions{};  // as used (capped), 0 for an absent line
    std::array<int32_t, kSimLines> heights{};    // peak height above the background, 0 for an absent line
    std::array<int32_t, kSimLines> lineValues{}; // what the board reports for each line: its peak's area
};

// The ripple of a real board's detector, about a sixth of a percent of a clean background.
constexpr int32_t kSimBoardNoise = 1000;

// The curve a board sends: SimCurveSpec's clean optic with the detector's ripple.
inline SimCurveSpec boardCurveSpec()
{
    SimCurveSpec spec;
    spec.noise = kSimBoardNoise;
    return spec;
}

// Peak heights as fractions of SimCurveSpec::controlHeight.
double simControlRatio(SimScenario scenario);
double simTestRatio(SimScenario scenario);
// The share of a clean optic's light the scenario's optic gets.
double simLightRatio(SimScenario scenario);

SimCurve makeSimulatedCurve(const SimCurveSpec &spec);

// "negative", "weak", "positive", "invalid", "nocard", "lowsignal", "level1".."level5".
QString simScenarioName(SimScenario scenario);
std::optional<SimScenario> simScenarioFromName(const QString &name);
