#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

// The frame of the bounded random-input tests: a fixed seed that READER_FUZZ_SEED overrides to replay a
// run, and a budget of rounds and time, so a run is repeatable and takes a few seconds even under the
// sanitizers on a loaded machine.
namespace readertest {

inline quint32 fuzzSeed(quint32 fallback)
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("READER_FUZZ_SEED").toUInt(&ok);
    return ok ? seed : fallback;
}

class FuzzBudget
{
public:
    explicit FuzzBudget(int maxRounds, qint64 budgetMs = 1500, int minRounds = 200)
        : m_maxRounds(maxRounds), m_budgetMs(budgetMs), m_minRounds(minRounds)
    {
        m_clock.start();
    }

    // At least the minimum rounds whatever the machine's load, then until the time or the rounds are spent.
    bool keepGoing(int rounds) const
    {
        return rounds < m_minRounds || (rounds < m_maxRounds && m_clock.elapsed() < m_budgetMs);
    }

private:
    int m_maxRounds;
    qint64 m_budgetMs;
    int m_minRounds;
    QElapsedTimer m_clock;
};

} // namespace readertest
