#include "simcurve.h"

#include <algorithm>
#include <cmath>

double simControlRatio(SimScenario scenario)
{
    switch (scenario) {
    case SimScenario::Negative:
    case SimScenario::Weak:
    case SimScenario::Positive:
        return 1.0;
    case SimScenario::Invalid:
    case SimScenario::NoCard:
        break;
    }
    return 0.0;
}

double simTestRatio(SimScenario scenario)
{
    switch (scenario) {
    case SimScenario::Negative:
        return 0.02;
    case SimScenario::Weak:
        return 0.12;
    case SimScenario::Positive:
        return 0.6;
    case SimScenario::Invalid:
        return 0.5;
    case SimScenario::NoCard:
        break;
    }
    return 0.0;
}

SimCurve makeSimulatedCurve(const SimCurveSpec &spec)
{
    SimCurve curve;
    for (int line = 0; line < kSimLines; ++line) {
        const int32_t position = spec.linePositions[size_t(line)];
        if (position <= 0)
            continue;
        curve.positions[size_t(line)] = std::min(position, int32_t(kSimCurvePoints - 1));
        const double ratio = line == 0 ? simControlRatio(spec.scenario) : simTestRatio(spec.scenario);
        curve.heights[size_t(line)] = static_cast<int32_t>(std::lround(ratio * spec.controlHeight));
    }

    const double width = std::max(spec.peakWidth, 0.5);
    uint32_t state = spec.seed;
    for (int i = 0; i < kSimCurvePoints; ++i) {
        double value = spec.baseline;
        for (int line = 0; line < kSimLines; ++line) {
            if (curve.heights[size_t(line)] == 0)
                continue;
            const double distance = (i - curve.positions[size_t(line)]) / width;
            value += curve.heights[size_t(line)] * std::exp(-0.5 * distance * distance);
        }
        if (spec.noise > 0) {
            state = state * 1664525u + 1013904223u;
            value += static_cast<int32_t>((state >> 8) % uint32_t(2 * spec.noise + 1)) - spec.noise;
        }
        curve.points[size_t(i)] = static_cast<int32_t>(std::clamp(std::lround(value), 0L, long(kSimMaxWord)));
    }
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
    {SimScenario::Invalid, "invalid"},   {SimScenario::NoCard, "nocard"},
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
