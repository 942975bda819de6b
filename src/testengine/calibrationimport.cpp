/*
 * Vets an incoming calibration record and puts it into the store. An empty text from load is the
 * condition for calling store.
 */
#include "testengine/calibrationimport.h"

#include "core/calibrationstructhelper.h"
#include "core/kitorigin.h"
#include "database/sqloperation.h"
#include "hostlink/comobject.h"

#include <QDebug>

namespace calibrationimport {

QString load(const QByteArray &bytes, CalibrationStructHelper &record)
{
    // Tested first, so foreign data leaves the record untouched.
    if (!bytes.startsWith("QZ"))
        return QStringLiteral("version error!");
    if (!record.setCalibrationStruct(bytes, true))
        return QStringLiteral("check error!");
    // Follows the load because the id is read from the loaded record.
    if (record.factoryID() != 0 && !isAcceptedKitFactoryId(record.factoryID()))
        return QStringLiteral("f version error!");
    return QString();
}

bool store(CalibrationStructHelper &record)
{
    const bool stored = SqlOperation::addCaliData(record, 0);
    if (!stored)
        qWarning() << "calibration record not stored:" << SqlOperation::lastErrorText();
    // The host hears of failures too; without a host object only the message is skipped.
    if (g_pComObject)
        emit g_pComObject->PostMessage(ComObject::kMsgResult, ComObject::kResultCaliImported, stored ? 1 : 0);
    return stored;
}

} // namespace calibrationimport
