#pragma once

// Registers the customer screens' pictures (customerscreens.qrc under ":/res/": the home button, the verdict
// discs, the result-line marks, the chevrons of text buttons) together with the widgets' own. The library is
// static, so its resources are linked only when something calls this; every page's form set-up does.
// Idempotent; user-interface thread.
void ensureScreenResources();
