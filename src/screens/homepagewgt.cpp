/*
 * Gives the home page its id and status position, and refreshes it when raised.
 */
#include "homepagewgt.h"

#include "screens/pemzopageids.h"

homePageWgt::homePageWgt(QWidget *parent) : PemzoPage(PEMZO_INTERFACE_HOME, parent) {}

std::optional<QPoint> homePageWgt::statusGroupPlace() const
{
    return kStatusOnHome;
}

void homePageWgt::onRaised()
{
    updateWgt();
}
