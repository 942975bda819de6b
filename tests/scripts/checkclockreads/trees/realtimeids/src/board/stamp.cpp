// clang-format off
// The real-time clock asked for by its other names: its coarse id, and its number.
#include <time.h>

long coarseStamp(void)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now.tv_sec;
}

long numberedStamp(void)
{
    struct timespec now;
    clock_gettime(0, &now);
    return now.tv_sec;
}

long elapsedStamp(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    clock_gettime(1, &now);
    return now.tv_sec;
}
