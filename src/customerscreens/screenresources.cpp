/*
 * Each call runs ensureWidgetResources, while the static's initializer registers customerscreens
 * only once.
 */
#include "screenresources.h"

#include "widgets/widgetresources.h"

#include <QtGlobal>

void ensureScreenResources()
{
    ensureWidgetResources();
    static const bool registered = [] {
        Q_INIT_RESOURCE(customerscreens);
        return true;
    }();
    Q_UNUSED(registered)
}
