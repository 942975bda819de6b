#pragma once

#include "basesettings/systemsettings.h"

// The network menu's openers, wired from above: the system page's "网络连接" runs the one network menu of the
// process (built here on the first call, with its Wi-Fi dialog), and the functions page's WLAN switch
// toggles Wi-Fi through that dialog. Call after the Wi-Fi worker exists, which the dialog listens to.
// User-interface thread.
void installNetworkMenuHooks(SystemSettings::Dialogs &dialogs);
