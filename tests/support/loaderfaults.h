#pragma once

#include "board-sim/simfirmwareloader.h"

#include <QString>

namespace readertest {

// The simulated board loader's fault that a test's data row names: "erase" (an erase error), "beyond end" (a page
// asked past the image), "repeat" (page 1 asked again and again); any other name, none.
inline SimLoaderFaults loaderFaults(const QString &fault)
{
    SimLoaderFaults faults;
    faults.eraseError = fault == QLatin1String("erase");
    faults.askBeyondEnd = fault == QLatin1String("beyond end");
    faults.repeatPage = fault == QLatin1String("repeat") ? 1 : -1;
    return faults;
}

} // namespace readertest
