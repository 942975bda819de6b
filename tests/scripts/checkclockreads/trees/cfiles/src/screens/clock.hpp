// clang-format off
// A header ending in .hpp reads it too.
#pragma once

#include <sys/time.h>

inline long headerStamp()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return long(now.tv_sec);
}
