/*
 * Registers both resource sets; the static's initializer runs Q_INIT_RESOURCE just once per
 * process.
 */
#include "settingsresources.h"

#include "widgets/widgetresources.h"

#include <QtGlobal>

void ensureSettingsResources()
{
    ensureWidgetResources();
    static const bool registered = [] {
        Q_INIT_RESOURCE(basesettings);
        return true;
    }();
    Q_UNUSED(registered)
}
