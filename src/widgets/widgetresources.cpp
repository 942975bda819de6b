/*
 * Runs the Qt resource initializer once, on first call, through a function-local static.
 */
#include "widgetresources.h"

#include <QtGlobal>

void ensureWidgetResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(widgets);
        return true;
    }();
    Q_UNUSED(registered)
}
