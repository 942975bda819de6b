#include "fuzzroot.h"
#include "replyharness.h"

#include <cstdio>
#include <cstdlib>

// libFuzzer entry: every input is a run of server frames (the layout in replyharness.h) handed to a fresh hub's
// reply handler in a private root; the state must stay inside its bounds after each frame.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    readertest::enterFuzzRoot(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ServerCommunication hub;
    hub.countTimer()->stop();
    g_pServerCommunication = &hub;
    const QString broken = replyfuzz::feedFrames(hub, data, size);
    g_pServerCommunication = nullptr;
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "reply handler invariant broken: %s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
