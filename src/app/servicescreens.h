#pragma once

// Wires the item manager, the board-replacement dialog and the function options to their openers below
// them: the sample information form's item button (its chooser), the Tools page's "Board\nReplacement"
// (over the process's board link) and the engineering menu's function button. Install before the pages are
// built. User-interface thread.
void installServiceScreens();
