/*
 * Stores the callbacks through which the settings pages reach the network widgets.
 */
#include "networkmenuhook.h"

#include "basesettings/functionwidget.h"
#include "engineering/netconfigwidget.h"
#include "engineering/wifimanagerwidget.h"

void installNetworkMenuHooks(SystemSettings::Dialogs &dialogs)
{
    NetConfigWidget *menu = NetConfigWidget::instance();
    dialogs.networkMenu = [menu] { menu->exec(); };
    FunctionWidget::setWlanSwitch([] {
        // The pointer is read at each call, so without a dialog the switch does nothing.
        if (g_pWifiManagerWidget)
            g_pWifiManagerWidget->on_pushButton_WLAN_clicked();
    });
}
