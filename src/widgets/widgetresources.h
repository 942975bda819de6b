#pragma once

// Registers the widgets' icons (":/res/delete.png", ":/res/deleteIcon.png", ":/res/back.png" and its
// mirrored twin ":/res/back-rtl.png",
// ":/res/itemSelected.png", ":/res/cloud.png", the check-box indicators ":/res/unchecked3.bmp" and
// ":/res/checked3.bmp" of the shared check-box style, and the on/off switch images ":/res/开.png", ":/res/关.png",
// ":/res/开.bmp", ":/res/关.bmp"). The library is static, so its resources are linked only when something calls
// this; widgets that show an icon call it first. Idempotent; user-interface thread.
void ensureWidgetResources();
