#pragma once

// Registers the base settings' pictures (basesettings.qrc under ":/res/": the four tab icons and the combo
// boxes' arrow) together with the widgets' own (the switches, the check boxes). The library is static, so its
// resources are linked only when something calls this; the pages that show them do. Idempotent; user-interface
// thread.
void ensureSettingsResources();
