/*
 * Blocks the calling thread for a wait multiplied by one process-wide atomic factor, read once as
 * the wait starts.
 */
#include "netsleep.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace network {

namespace {
std::atomic<double> g_sleepScale{1.0};
} // namespace

void sleepMs(int ms)
{
    if (ms <= 0)
        return;
    // In microseconds: 50 ms at scale 0.01 gives 500.
    const double scaled = double(ms) * g_sleepScale.load() * 1000.0;
    if (scaled >= 1.0)
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(scaled)));
}

void setSleepScale(double scale)
{
    g_sleepScale.store(scale < 0.0 ? 0.0 : scale);
}

double sleepScale()
{
    return g_sleepScale.load();
}

} // namespace network
