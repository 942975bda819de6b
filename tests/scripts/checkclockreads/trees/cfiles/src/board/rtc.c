/* clang-format off */
/* A C source reads the machine's clock as C++ would. */
#include <time.h>

long boardStamp(void)
{
    return (long)time(NULL);
}
