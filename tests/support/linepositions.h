#pragma once

#include "core/globals.h"
#include "core/settingskeys.h"

namespace readertest {

// Both C/T position tables (bare strips and cassettes) at the factory positions, as the start-up reads them from
// settings that hold none: where the reader tells the board to look for the lines.
inline void useFactoryLinePositions()
{
    for (int row = 0; row < kLineLayouts; ++row) {
        for (int line = 0; line < kLinePositions; ++line) {
            g_DataEngine.g_ctLinePos[row][line] = settingskeys::kCtLinePosDefaults[row][line];
            g_DataEngine.g_ctLinePosQR[row][line] = settingskeys::kCtLinePosDefaults[row][line];
        }
    }
}

} // namespace readertest
