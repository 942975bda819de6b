#pragma once

// The screens that each Tools page owns but that live above its library, wired from here: every Tools page
// built from then on gets its C/T position page (built with it, fed by its DISP_CURVE_CTPOS_TEST, destroyed
// with it) and its QC dialog (fed by its QC relays, starting the page's QCTest, destroyed with it); the page's
// "CTPos Set" opens that page with the stored positions and its QC button runs that dialog. Install before the
// main window builds its screens. User-interface thread.
void installToolsPageScreens();
