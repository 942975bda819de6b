/*
 * Makes the QC screens' pictures available, with their registration in a static initialiser that
 * runs once.
 */
#include "qcresources.h"

#include "widgets/widgetresources.h"

#include <QtGlobal>

void ensureQCScreenResources()
{
    ensureWidgetResources();
    static const bool registered = [] {
        Q_INIT_RESOURCE(qcscreens);
        return true;
    }();
    Q_UNUSED(registered)
}
