#pragma once

// Registers the widgets' icons (":/res/delete.png", ":/res/deleteIcon.png", ":/res/back.png",
// ":/res/itemSelected.png", ":/res/cloud.png", and the check-box indicators ":/res/unchecked3.bmp" and
// ":/res/checked3.bmp" of the shared check-box style). The library is static, so its resources are linked only when
// something calls this; widgets that show an icon call it first. Idempotent; user-interface thread.
void ensureWidgetResources();
