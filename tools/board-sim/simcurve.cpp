/*
 * Turns a scenario into the scan curve of a simulated strip and the line values that go with it.
 * The ratio functions give heights as shares of the control height; makeSimulatedCurve first fixes
 * the position and height of each line, then adds the bells and an optional ripple to the
 * background, and finally computes the line values from the heights rather than from the points.
 * Nothing is kept between calls, so equal specs give equal curves. The name table at the end
 * serves lookups in both directions.
 */
#include "simcurve.h"

#include <algorithm>
#include <cmath>

namespace {

// The negative ratio every test line shows that the scenario does not single out (SimCurveSpec::testLine).
constexpr double kNegativeTestRatio = 0.02;
// A lens that lets a third of the light through.
constexpr double kPollutedLensLight = 0.35;

} // namespace

double simControlRatio(SimScenario scenario)
{
    switch (scenario) {
    case SimScenario::Invalid:
    case SimScenario::NoCard:
        return 0.0;
    default:
        return 1.0;
    }
}

double simTestRatio(SimScenario scenario)
{
    switch (scenario) {
    case SimScenario::Negative:
    case SimScenario::LowSignal:
        return kNegativeTestRatio;
    case SimScenario::Weak:
        return 0.53;
    case SimScenario::Positive:
    case SimScenario::Level3:
        return 0.6;
    case SimScenario::Invalid:
        return 0.5;
    case SimScenario::NoCard:
        return 0.0;
    case SimScenario::Level1:
        return 0.1;
    case SimScenario::Level2:
        return 0.3;
    case SimScenario::Level4:
        return 1.0;
    case SimScenario::Level5:
        return 1.4;
    }
    // Reached only by a value outside the enumerators, since each of them has a case above.
    return 0.0;
}

double simLightRatio(SimScenario scenario)
{
    return scenario == SimScenario::LowSignal ? kPollutedLensLight : 1.0;
}

SimCurve makeSimulatedCurve(const SimCurveSpec &spec)
{
    SimCurve curve;
    const double light = simLightRatio(spec.scenario);
    for (int line = 0; line < kSimLines; ++line) {
        const int32_t position = spec.linePositions[size_t(line)];
        // An absent line keeps the zeros its position and height started with.
        if (position <= 0)
            continue;
        curve.positions[size_t(line)] = std::min(position, int32_t(kSimCurvePoints - 1));
        double ratio = simControlRatio(spec.scenario);
        if (line > 0)
            ratio = (spec.testLine == 0 || spec.testLine == line) ? simTestRatio(spec.scenario) : kNegativeTestRatio;
        if (spec.developed)
            curve.heights[size_t(line)] = static_cast<int32_t>(std::lround(ratio * light * spec.controlHeight));
    }

    // The floor keeps the division below away from zero.
    const double width = std::max(spec.peakWidth, 0.5);
    uint32_t state = spec.seed;
    for (int i = 0; i < kSimCurvePoints; ++i) {
        double value = light * spec.baseline;
        for (int line = 0; line < kSimLines; ++line) {
            if (curve.heights[size_t(line)] == 0)
                continue;
            const double distance = (i - curve.positions[size_t(line)]) / width;
            value += curve.heights[size_t(line)] * std::exp(-0.5 * distance * distance);
        }
        if (spec.noise > 0) {
            // Unsigned arithmetic wraps, so the sequence depends on the seed alone. With noise
            // 1000 the remainder is 0..2000 and the offset -1000..1000; the cast to signed comes
            // before the subtraction, which would otherwise wrap.
            state = state * 1664525u + 1013904223u;
            value += static_cast<int32_t>((state >> 8) % uint32_t(2 * spec.noise + 1)) - spec.noise;
        }
        curve.points[size_t(i)] = static_cast<int32_t>(std::clamp(std::lround(value), 0L, long(kSimMaxWord)));
    }
    // The area of each bell as the board fits it to its readings, so the ripple does not shift the ratios.
    const double bellArea = width * std::sqrt(2.0 * M_PI);
    // A height of 400000 at width 5 gives 400000 * 12.533 / 1000, rounded to 5013.
    for (int line = 0; line < kSimLines; ++line)
        curve.lineValues[size_t(line)] =
            int32_t(std::lround(curve.heights[size_t(line)] * bellArea / kSimLineValueDivisor));
    return curve;
}

namespace {
struct ScenarioName
{
    SimScenario scenario;
    const char *name;
};
constexpr ScenarioName kScenarioNames[] = {
    {SimScenario::Negative, "negative"}, {SimScenario::Weak, "weak"},     {SimScenario::Positive, "positive"},
    {SimScenario::Invalid, "invalid"},   {SimScenario::NoCard, "nocard"}, {SimScenario::LowSignal, "lowsignal"},
    {SimScenario::Level1, "level1"},     {SimScenario::Level2, "level2"}, {SimScenario::Level3, "level3"},
    {SimScenario::Level4, "level4"},     {SimScenario::Level5, "level5"},
};
} // namespace

QString simScenarioName(SimScenario scenario)
{
    for (const ScenarioName &entry : kScenarioNames) {
        if (entry.scenario == scenario)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

std::optional<SimScenario> simScenarioFromName(const QString &name)
{
    for (const ScenarioName &entry : kScenarioNames) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.scenario;
    }
    return std::nullopt;
}
