/*
 * Counts each beep request first, then passes its length to the installed function if there is
 * one.
 */
#include "buzzerhook.h"

#include <atomic>
#include <utility>

namespace widgets {
namespace {

std::function<void(int)> &installedBuzzer()
{
    // Built on first use, so even a call during static initialisation finds a constructed, empty
    // function.
    static std::function<void(int)> buzzer;
    return buzzer;
}

std::atomic<int> g_beepCount{0};

} // namespace

void setBuzzer(std::function<void(int milliseconds)> beep)
{
    installedBuzzer() = std::move(beep);
}

void beep(int milliseconds)
{
    ++g_beepCount;
    if (installedBuzzer())
        installedBuzzer()(milliseconds);
}

int beepCount()
{
    return g_beepCount.load();
}

} // namespace widgets
