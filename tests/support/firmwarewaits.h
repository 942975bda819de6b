#pragma once

#include "engineering/updateprogram.h"

namespace readertest {

// The update dialog's waits around a board update cut to what a test waits for: the board's install and
// settling, and how long a failure's reason shows. The wait for the board to take the update over stays
// the product's unless given: a board that answers at all takes over well within it.
inline void shortenFirmwareWaits(updateProgram &dialog, int boardTakeOverMs = updateProgram::kBoardTakeOverMs)
{
    updateProgram::FirmwareWaits waits;
    waits.boardTakeOverMs = boardTakeOverMs;
    waits.installMs = 20;
    waits.settleMs = 20;
    waits.failureShownMs = 20;
    dialog.setFirmwareWaits(waits);
}

} // namespace readertest
