#pragma once

// Registers the widgets' icons (":/res/delete.png", ":/res/deleteIcon.png", ":/res/back.png",
// ":/res/itemSelected.png"). The library is static, so its
// resources are linked only when something calls this; widgets that show an icon call it first.
// Idempotent; user-interface thread.
void ensureWidgetResources();
