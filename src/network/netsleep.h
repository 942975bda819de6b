#pragma once

// The fixed waits of the module dialogues (AT polls, power-key pulses, command-mode entry). They all go
// through here so a test can shrink them: with a scale of 0.01 a 33 s join time-out passes in a third of a
// second. The instrument and the desktop run keep the scale at 1. Callable from any thread.
namespace network {

// Sleeps `ms` milliseconds times the current scale (nothing for ms <= 0).
void sleepMs(int ms);

// Factor applied to every later wait; values below 0 count as 0.
void setSleepScale(double scale);
double sleepScale();

// Sets a scale for the lifetime of the object and puts the previous one back.
class ScopedSleepScale
{
public:
    explicit ScopedSleepScale(double scale) : m_previous(sleepScale()) { setSleepScale(scale); }
    ~ScopedSleepScale() { setSleepScale(m_previous); }
    ScopedSleepScale(const ScopedSleepScale &) = delete;
    ScopedSleepScale &operator=(const ScopedSleepScale &) = delete;

private:
    double m_previous;
};

} // namespace network
