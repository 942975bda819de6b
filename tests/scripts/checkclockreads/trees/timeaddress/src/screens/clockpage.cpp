// clang-format off
// The C library's time() handed a place for its answer.
#include <ctime>

long stampOf()
{
    std::time_t now = 0;
    time(&now);
    return long(now);
}

long stampAt(std::time_t *at)
{
    return long(std::time(at));
}
