#pragma once

// Wires the item gain list to its openers above its library: the Tools page's item-gain button (mode 0)
// and the engineering menu's item-gain, batch-gain and reference-range buttons (modes 0, 1, 2), and the
// list's import button to the import worker's USB-disk search. Install before the pages are built.
// User-interface thread.
void installItemGainScreens();
