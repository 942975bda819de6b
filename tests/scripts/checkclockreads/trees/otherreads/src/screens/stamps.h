// clang-format off
// The C library's other wall-clock reads, and time() handed a pointer.
#pragma once

#include <sys/timeb.h>

#include <ctime>

inline long isoStamp()
{
    std::timespec now;
    timespec_get(&now, TIME_UTC);
    return long(now.tv_sec);
}

inline long oldStamp()
{
    struct timeb now;
    ftime(&now);
    return long(now.time);
}

inline long storedStamp(std::time_t *at)
{
    return long(time(at));
}

inline void stampInto(std::time_t *at)
{
    time(at);
}

inline std::size_t printedStamp(char *out, std::size_t size, const std::tm *at)
{
    return std::strftime(out, size, "%F", at);
}
