#include "iinpharness.h"

#include <cstdio>
#include <cstdlib>

// libFuzzer entry: every input is fed byte by byte to a short-frame and an extended-frame parser set up as
// the board channel and the host link, and to two with buffers smaller than the frames they meet.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using iinptest::CheckedParser;
    using iinptest::FrameKind;
    CheckedParser parsers[] = {
        CheckedParser(FrameKind::Short, IINP::kShortMaxWords, IINP::MAX_RECV_MULBUFFER, {1, 2, 13}),
        CheckedParser(FrameKind::Short, 7, 100, {1, 5}),
        CheckedParser(FrameKind::Extended, IINP::kExtMaxWords, IINP::MAX_RECV_MULBUFFER, {11, 14}),
        CheckedParser(FrameKind::Extended, IINP::kShortMaxWords, 300, {201, 3}),
    };
    for (CheckedParser &parser : parsers) {
        for (size_t i = 0; i < size; ++i) {
            const std::string error = parser.feed(data[i]);
            if (!error.empty()) {
                std::fprintf(stderr, "IINP invariant broken at byte %zu: %s\n", i, error.c_str());
                std::abort();
            }
        }
    }
    return 0;
}
