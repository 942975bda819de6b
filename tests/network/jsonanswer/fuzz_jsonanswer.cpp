#include "answerharness.h"
#include "fuzzroot.h"

#include <cstdio>
#include <cstdlib>

// libFuzzer entry: every input is an answer handed to every reader of outside JSON in a private root (the
// checks in answerharness.h); the leak check reports an answer whose memory a reader keeps.
namespace {
ServerCommunication *hub = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    readertest::enterFuzzRoot(argc, argv);
    static ServerCommunication theHub;
    theHub.countTimer()->stop();
    hub = &theHub;
    g_pServerCommunication = hub;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString broken = answerfuzz::checkAnswer(*hub, QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "JSON answer invariant broken: %s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
