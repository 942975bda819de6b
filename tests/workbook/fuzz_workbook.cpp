#include "bookfuzz.h"

#include <cstdio>
#include <cstdlib>

// libFuzzer entry: every input is loaded as a workbook file and, packed into a sound compound file, as a
// workbook stream; a load must fail cleanly or give a workbook that saves and loads again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString broken = bookfuzz::checkFileAndStream(bytes);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "workbook invariant broken: %s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
