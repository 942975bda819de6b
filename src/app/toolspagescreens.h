#pragma once

// The screens that each Tools page owns but that live above its library, wired from here: every Tools page
// built from then on gets its C/T position page (built with it, fed by its DISP_CURVE_CTPOS_TEST, destroyed
// with it), and the page's "CTPos Set" opens that page with the stored positions. Install before the main
// window builds its screens. User-interface thread.
void installToolsPageScreens();
