#include "faults.h"

#include <cstdio>
#include <cstring>

// faultingprogram segv|bus|fpe|ill|abrt [worker]: dies of that fault beside a blocked thread (faults.h), a program
// without Qt Test, as the reader and the simulators are.
int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: faultingprogram segv|bus|fpe|ill|abrt [worker]\n");
        return 2;
    }
    faults::faultBesideABlockedThread(argv[1], argc > 2 && std::strcmp(argv[2], "worker") == 0);
    std::fprintf(stderr, "faultingprogram: no fault named %s\n", argv[1]);
    return 2;
}
